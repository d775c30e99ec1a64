// The COM ports Windows lists under HARDWARE\DEVICEMAP\SERIALCOMM, with
// what the device manager knows of each: its description, maker, and for a
// USB cable the vendor and product id and the serial number.
#include "ports/port_listing.h"
#include "ports/serial_comm_win.h"
#include "ports/usb_device_ids.h"

#include <QHash>

#include <windows.h>
#include <setupapi.h>
#include <devguid.h>

#include <algorithm>
#include <vector>

namespace rp16 {

namespace {

struct SerialCommEntry {
    QString device;  // \Device\Serial0
    QString name;    // COM1
};

// The COM ports the system has now: the value names are the devices, the
// data their COM names.
QList<SerialCommEntry> SerialCommEntries()
{
    QList<SerialCommEntry> entries;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE, &key)
        != ERROR_SUCCESS)
        return entries;
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[512];
        // Goes in as the capacity in characters and comes back as the length without the
        // terminator, so it is set afresh for every value; dataBytes counts bytes instead.
        DWORD valueNameLength = DWORD(std::size(valueName));
        wchar_t data[256];
        // One wchar_t is held back because registry strings need not end in a NUL: at most 510 of
        // the 512 bytes are filled, so the terminator written below lands at index 255 at the
        // latest.
        DWORD dataBytes = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG r = RegEnumValueW(key, index, valueName, &valueNameLength, nullptr, &type,
                                     reinterpret_cast<BYTE*>(data), &dataBytes);
        if (r == ERROR_NO_MORE_ITEMS)
            break;
        if (r != ERROR_SUCCESS || type != REG_SZ)
            continue;
        data[dataBytes / sizeof(wchar_t)] = L'\0';
        SerialCommEntry entry{QString::fromWCharArray(valueName, int(valueNameLength)),
                              QString::fromWCharArray(data).trimmed()};
        // Two devices may carry the same COM name, in whatever case; the first one enumerated is
        // kept, so a name appears once in the list.
        const bool listed = std::any_of(entries.cbegin(), entries.cend(), [&](const SerialCommEntry& e) {
            return e.name.compare(entry.name, Qt::CaseInsensitive) == 0;
        });
        if (!entry.name.isEmpty() && !listed)
            entries.append(entry);
    }
    RegCloseKey(key);
    return entries;
}

// Reads one property as text, or returns empty when the device lacks it. A value too long for the
// first 512 characters is fetched again in a buffer sized from the byte count the first call
// reported.
QString DeviceProperty(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property)
{
    std::vector<wchar_t> buffer(512);
    DWORD type = 0;
    DWORD needed = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type, reinterpret_cast<BYTE*>(buffer.data()),
                                           DWORD(buffer.size() * sizeof(wchar_t)), &needed)) {
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
        // needed is in bytes: 1200 bytes make 600 characters, and the one added leaves room for
        // the NUL set below without cutting the text.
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

// The COM name is kept in the device's hardware key, not among its setup properties. Empty when
// the key cannot be opened or holds no PortName string.
QString DevicePortName(HDEVINFO set, SP_DEVINFO_DATA& device)
{
    const HKEY key = SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_QUERY_VALUE);
    // This call reports failure as INVALID_HANDLE_VALUE, unlike RegOpenKeyExW, so a null check
    // would miss it.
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

// Joins two sources: SerialCommEntries decides which ports are listed, and the device manager's
// records only add details to them. A port without such a record is still listed, with its name
// alone.
QList<PresentPort> ListPresentPorts(const PortRoots&)
{
    // What the device manager knows, by COM name.
    QHash<QString, PresentPort> known;
    const HDEVINFO set = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (set != INVALID_HANDLE_VALUE) {
        SP_DEVINFO_DATA device{};
        // SetupDiEnumDeviceInfo fails unless the size is filled in beforehand.
        device.cbSize = sizeof device;
        for (DWORD index = 0; SetupDiEnumDeviceInfo(set, index, &device); ++index) {
            PresentPort port;
            port.name = DevicePortName(set, device);
            // Without a COM name there is nothing to match the record to a listed port by.
            if (port.name.isEmpty())
                continue;
            port.description = DeviceProperty(set, device, SPDRP_DEVICEDESC);
            if (port.description.isEmpty())
                port.description = DeviceProperty(set, device, SPDRP_FRIENDLYNAME);
            port.manufacturer = DeviceProperty(set, device, SPDRP_MFG);
            FillUsbIdentity(port, DeviceProperty(set, device, SPDRP_HARDWAREID), InstanceId(set, device));
            // Upper case here and in the lookup below makes the match ignore case.
            known.insert(port.name.toUpper(), port);
        }
        SetupDiDestroyDeviceInfoList(set);
    }

    QList<PresentPort> ports;
    for (const SerialCommEntry& entry : SerialCommEntries()) {
        PresentPort port = known.value(entry.name.toUpper());
        // Needed when the lookup found nothing and gave an empty record; otherwise it keeps the
        // spelling SERIALCOMM uses.
        port.name = entry.name;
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

// Accepts COM12 as well as \\.\COM12, whose four-character prefix is cut off before comparing. The
// registry is read anew on each call, and a port not present gives an empty string.
QString SerialCommDeviceFor(const QString& comName)
{
    const QString bare = comName.startsWith(QLatin1String("\\\\.\\")) ? comName.mid(4) : comName;
    for (const SerialCommEntry& entry : SerialCommEntries())
        if (entry.name.compare(bare, Qt::CaseInsensitive) == 0)
            return entry.device;
    return {};
}

}  // namespace rp16
