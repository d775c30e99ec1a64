/*
 * Builds the path form for Win32 calls, and sorts names into pipe, device or regular by the prefix
 * they resolve to. Both work on the name alone and open nothing.
 */
#include "files/win_path.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace rp16 {

std::wstring Win32Path(const QString& path)
{
    QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (native.size() >= MAX_PATH - 12) {
        if (!native.startsWith(QLatin1String("\\\\")))
            native = QStringLiteral("\\\\?\\") + native;
        else if (!native.startsWith(QLatin1String("\\\\?\\")) && !native.startsWith(QLatin1String("\\\\.\\")))
            native = QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
    }
    return native.toStdWString();
}

FileKind DeviceKindOfName(const QString& path)
{
    // The system's own answer: a device name resolves into \\.\ wherever it
    // stands.
    const std::wstring given = QDir::toNativeSeparators(path).toStdWString();
    wchar_t full[MAX_PATH * 4];
    const DWORD length = GetFullPathNameW(given.c_str(), DWORD(std::size(full)), full, nullptr);
    // A length of 0 means failure, and one beyond the buffer is the size needed; either way the
    // name as given is judged.
    const QString resolved = length > 0 && length < std::size(full) ? QString::fromWCharArray(full, int(length))
                                                                    : QDir::toNativeSeparators(path);
    if (resolved.startsWith(QLatin1String("\\\\.\\pipe\\"), Qt::CaseInsensitive)
        || resolved.startsWith(QLatin1String("\\\\?\\pipe\\"), Qt::CaseInsensitive))
        return FileKind::Fifo;
    if (resolved.startsWith(QLatin1String("\\\\.\\")))
        return FileKind::Device;
    if (resolved.startsWith(QLatin1String("\\\\?\\GLOBALROOT"), Qt::CaseInsensitive))
        return FileKind::Device;
    return FileKind::Regular;
}

}  // namespace rp16
