/*
 * Asks Windows for the message of an error code and falls back to the decimal number when no text
 * comes back.
 */
#include "files/win_error_text.h"

#include <windows.h>

namespace rp16 {

QString WinErrorText(unsigned long error)
{
    wchar_t* buffer = nullptr;
    // The system allocates the buffer and stores its address, hence the cast; LocalFree must
    // release it.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, DWORD(error), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    QString text;
    if (length > 0 && buffer)
        text = QString::fromWCharArray(buffer, int(length)).trimmed();
    LocalFree(buffer);
    if (text.isEmpty())
        text = QString::number(error);
    return text;
}

}  // namespace rp16
