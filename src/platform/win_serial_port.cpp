#include "platform/win_serial_port.h"

#include "files/win_error_text.h"

#include <algorithm>
#include <thread>

namespace rp16 {

namespace {

const QString kDevicePrefix = QStringLiteral("\\\\.\\");

PortOpenFailure FailureFromError(DWORD error, const QString& portName)
{
    PortOpenFailure failure;
    failure.path = portName;
    failure.systemText = WinErrorText(error);
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_UNIT:
    case ERROR_DEV_NOT_EXIST:
        failure.reason = PortOpenReason::NoSuchPort;
        break;
    // A COM port is opened without sharing: while another program has it
    // open, the system answers "access denied".
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY:
        failure.reason = PortOpenReason::Busy;
        break;
    default:
        failure.reason = PortOpenReason::Other;
        break;
    }
    return failure;
}

}  // namespace

QString WinSerialPort::PathForName(const QString& portName)
{
    if (portName.startsWith(kDevicePrefix))
        return portName;
    return kDevicePrefix + portName;
}

std::unique_ptr<WinSerialPort> WinSerialPort::Open(const QString& portName, PortOpenFailure& failure)
{
    if (portName.isEmpty()) {
        failure = FailureFromError(ERROR_FILE_NOT_FOUND, portName);
        failure.reason = PortOpenReason::NoPortNamed;
        return nullptr;
    }
    // A name with a path in it (C:\radio.rp16, ..\x) names no device; the
    // device namespace would otherwise open whatever it resolves to.
    const QString bare = portName.startsWith(kDevicePrefix) ? portName.mid(kDevicePrefix.size()) : portName;
    if (bare.isEmpty() || bare.contains(QLatin1Char('\\')) || bare.contains(QLatin1Char('/'))
        || bare.contains(QLatin1Char(':'))) {
        failure = FailureFromError(ERROR_FILE_NOT_FOUND, portName);
        failure.reason = PortOpenReason::NotATerminal;
        return nullptr;
    }

    const std::wstring path = PathForName(portName).toStdWString();
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        failure = FailureFromError(GetLastError(), portName);
        return nullptr;
    }
    auto port = std::unique_ptr<WinSerialPort>(new WinSerialPort(handle));
    // Only a communications device has line settings; a printer port or a
    // console opened by the same name is refused before a byte goes out.
    port->original_.DCBlength = sizeof(DCB);
    port->hasOriginal_ = GetFileType(handle) == FILE_TYPE_CHAR && GetCommState(handle, &port->original_);
    if (!port->hasOriginal_) {
        failure = FailureFromError(GetLastError(), portName);
        failure.reason = PortOpenReason::NotATerminal;
        return nullptr;
    }
    port->hasOriginalTimeouts_ = GetCommTimeouts(handle, &port->originalTimeouts_);
    return port;
}

WinSerialPort::~WinSerialPort()
{
    if (handle_ == INVALID_HANDLE_VALUE)
        return;
    // Bytes a write could not send in time (flow control holding the line)
    // are of no use once the transfer is over.
    if (BytesToSend() > 0)
        PurgeComm(handle_, PURGE_TXABORT | PURGE_TXCLEAR);
    // The line as we found it, for whoever uses the port next.
    if (hasOriginal_)
        SetCommState(handle_, &original_);
    if (hasOriginalTimeouts_)
        SetCommTimeouts(handle_, &originalTimeouts_);
    CloseHandle(handle_);
}

DCB WinSerialPort::ConfiguredSettings(const DCB& asRead)
{
    DCB d = asRead;
    d.DCBlength = sizeof(DCB);
    d.BaudRate = LineBaudRate;
    d.ByteSize = 8;
    d.Parity = NOPARITY;
    d.StopBits = ONESTOPBIT;
    // Raw bytes both ways: binary mode, no parity check, no software flow
    // control (XON and XOFF would swallow 0x11 and 0x13), NUL bytes kept,
    // no byte replaced on an error, and a line error does not stop reads.
    d.fBinary = TRUE;
    d.fParity = FALSE;
    d.fOutX = FALSE;
    d.fInX = FALSE;
    d.fNull = FALSE;
    d.fErrorChar = FALSE;
    d.fAbortOnError = FALSE;
    // Received bytes are never dropped for the state of DSR (the carrier is
    // ignored on POSIX alike). Hardware flow control and the DTR and RTS
    // lines stay as they were.
    d.fDsrSensitivity = FALSE;
    return d;
}

COMMTIMEOUTS WinSerialPort::ConfiguredTimeouts()
{
    COMMTIMEOUTS t{};
    t.ReadIntervalTimeout = ReadIntervalTimeoutMs;
    t.ReadTotalTimeoutMultiplier = ReadTotalPerByteMs;
    t.ReadTotalTimeoutConstant = ReadTotalConstantMs;
    t.WriteTotalTimeoutMultiplier = WriteTotalPerByteMs;
    t.WriteTotalTimeoutConstant = WriteTotalConstantMs;
    return t;
}

void WinSerialPort::Configure()
{
    SetupComm(handle_, 1024, 512);
    COMMTIMEOUTS timeouts = ConfiguredTimeouts();
    SetCommTimeouts(handle_, &timeouts);
    DCB d{};
    d.DCBlength = sizeof(DCB);
    if (!GetCommState(handle_, &d))
        return;
    DCB configured = ConfiguredSettings(d);
    SetCommState(handle_, &configured);
}

int WinSerialPort::BytesToSend()
{
    DWORD errors = 0;
    COMSTAT status{};
    return ClearCommError(handle_, &errors, &status) ? int(status.cbOutQue) : -1;
}

void WinSerialPort::Purge()
{
    // Output is thrown away only when the driver still holds unsent bytes:
    // a write has already waited for its bytes to leave, and on a line that
    // stands in for the real one they may still be on their way.
    if (BytesToSend() != 0)
        PurgeComm(handle_, PURGE_RXCLEAR | PURGE_TXCLEAR);
    else
        PurgeComm(handle_, PURGE_RXCLEAR);
}

void WinSerialPort::DrainOutput(ULONGLONG deadlineMs)
{
    // FlushFileBuffers would wait without a bound; the driver's queue is
    // watched against the write's deadline instead.
    for (;;) {
        const int pending = BytesToSend();
        if (pending <= 0)
            return;
        const ULONGLONG now = GetTickCount64();
        if (now >= deadlineMs)
            return;
        const ULONGLONG byteMs = std::max<ULONGLONG>(1, ULONGLONG(pending) * 10'000 / LineBaudRate);
        Sleep(DWORD(std::min(deadlineMs - now, byteMs)));
    }
}

int WinSerialPort::Write(const std::uint8_t* data, int count)
{
    if (count <= 0)
        return 0;
    const ULONGLONG deadline = GetTickCount64() + ULONGLONG(WriteTotalPerByteMs * count + WriteTotalConstantMs);
    DWORD written = 0;
    WriteFile(handle_, data, DWORD(count), &written, nullptr);
    // The purge before the next write must not discard these bytes.
    DrainOutput(deadline);
    return int(written);
}

int WinSerialPort::Read(std::uint8_t* buffer, int count)
{
    if (count <= 0)
        return 0;
    DWORD read = 0;
    if (!ReadFile(handle_, buffer, DWORD(count), &read, nullptr)) {
        // A line error (a framing error, a break) is cleared so that the
        // next read goes on.
        DWORD errors = 0;
        ClearCommError(handle_, &errors, nullptr);
    }
    return int(read);
}

int WinSerialPort::BytesWaiting()
{
    DWORD errors = 0;
    COMSTAT status{};
    return ClearCommError(handle_, &errors, &status) ? int(status.cbInQue) : 0;
}

QString SerialPortPath(const QString& portName)
{
    return WinSerialPort::PathForName(portName);
}

PortOpenResult OpenSerialPort(const QString& portName)
{
    PortOpenResult result;
    result.port = WinSerialPort::Open(portName, result.failure);
    if (!result.port)
        DiagnosePortOpenFailure(result.failure, GetCurrentProcessId());
    return result;
}

}  // namespace rp16
