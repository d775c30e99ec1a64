// The COM ports Windows lists under HARDWARE\DEVICEMAP\SERIALCOMM, with
// what the device manager knows of each: its description, maker, and for a
// USB cable the vendor and product id and the serial number.
#include "ports/port_listing.h"
#include "ports/usb_device_ids.h"

#include <QHash>

#include <windows.h>
#include <setupapi.h>
#include <devguid.h>

#include <vector>

namespace rp16 {

namespace {

// The COM names the system has now; the value names are the devices
// (\Device\Serial0, \Device\VCP0), the data their COM names.
QStringList SerialCommNames()
{
    QStringList names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE, &key)
        != ERROR_SUCCESS)
        return names;
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[512];
        DWORD valueNameLength = DWORD(std::size(valueName));
        wchar_t data[256];
        DWORD dataBytes = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG r = RegEnumValueW(key, index, valueName, &valueNameLength, nullptr, &type,
                                     reinterpret_cast<BYTE*>(data), &dataBytes);
        if (r == ERROR_NO_MORE_ITEMS)
            break;
        if (r != ERROR_SUCCESS || type != REG_SZ)
            continue;
        data[dataBytes / sizeof(wchar_t)] = L'\0';
        const QString name = QString::fromWCharArray(data).trimmed();
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    RegCloseKey(key);
    return names;
}

QString DeviceProperty(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property)
{
    std::vector<wchar_t> buffer(512);
    DWORD type = 0;
    DWORD needed = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type, reinterpret_cast<BYTE*>(buffer.data()),
                                           DWORD(buffer.size() * sizeof(wchar_t)), &needed)) {
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
        buffer.resize(needed / sizeof(wchar_t) + 1);
        if (!SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type,
                                               reinterpret_cast<BYTE*>(buffer.data()),
                                               DWORD(buffer.size() * sizeof(wchar_t)), &needed))
            return {};
    }
    buffer.back() = L'\0';
    // A multi-string (the hardware ids) gives its first entry, the most
    // precise one.
    return QString::fromWCharArray(buffer.data()).trimmed();
}

QString DevicePortName(HDEVINFO set, SP_DEVINFO_DATA& device)
{
    const HKEY key = SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_QUERY_VALUE);
    if (key == INVALID_HANDLE_VALUE)
        return {};
    wchar_t data[256];
    DWORD dataBytes = sizeof data - sizeof(wchar_t);
    DWORD type = 0;
    QString name;
    if (RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(data), &dataBytes)
            == ERROR_SUCCESS
        && type == REG_SZ) {
        data[dataBytes / sizeof(wchar_t)] = L'\0';
        name = QString::fromWCharArray(data).trimmed();
    }
    RegCloseKey(key);
    return name;
}

QString InstanceId(HDEVINFO set, SP_DEVINFO_DATA& device)
{
    wchar_t id[512];
    if (!SetupDiGetDeviceInstanceIdW(set, &device, id, DWORD(std::size(id)), nullptr))
        return {};
    return QString::fromWCharArray(id);
}

}  // namespace

QList<PresentPort> ListPresentPorts(const PortRoots&)
{
    // What the device manager knows, by COM name.
    QHash<QString, PresentPort> known;
    const HDEVINFO set = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (set != INVALID_HANDLE_VALUE) {
        SP_DEVINFO_DATA device{};
        device.cbSize = sizeof device;
        for (DWORD index = 0; SetupDiEnumDeviceInfo(set, index, &device); ++index) {
            PresentPort port;
            port.name = DevicePortName(set, device);
            if (port.name.isEmpty())
                continue;
            port.description = DeviceProperty(set, device, SPDRP_DEVICEDESC);
            if (port.description.isEmpty())
                port.description = DeviceProperty(set, device, SPDRP_FRIENDLYNAME);
            port.manufacturer = DeviceProperty(set, device, SPDRP_MFG);
            FillUsbIdentity(port, DeviceProperty(set, device, SPDRP_HARDWAREID), InstanceId(set, device));
            known.insert(port.name.toUpper(), port);
        }
        SetupDiDestroyDeviceInfoList(set);
    }

    QList<PresentPort> ports;
    for (const QString& name : SerialCommNames()) {
        PresentPort port = known.value(name.toUpper());
        port.name = name;
        ports.append(port);
    }
    SortPortsByName(ports);
    return ports;
}

// No stable names beside the COM number: the device manager keeps a cable's
// number when it comes back on the same socket.
QString ByIdNameFor(const QString&, const PortRoots&)
{
    return {};
}

QString DevicePathFor(const QString& portPath)
{
    return portPath;
}

}  // namespace rp16
