#include "exchange/gb18030_text.h"

#include <windows.h>

namespace rp16 {

namespace {

// GB18030; where the system lacks it (Wine), GBK, its two-byte part,
// which holds every character a spreadsheet program saves in practice.
UINT CodePage()
{
    return IsValidCodePage(54936) ? 54936 : 936;
}

int Decode(QByteArrayView data, DWORD flags, wchar_t* out, int outSize)
{
    return MultiByteToWideChar(CodePage(), flags, data.data(), int(data.size()), out, outSize);
}

}  // namespace

std::optional<QString> DecodeGb18030(QByteArrayView data, bool& hadErrors)
{
    hadErrors = false;
    if (data.isEmpty())
        return QString();
    // Strictly first, so that bytes that are no GB18030 are noticed; then
    // once more with them replaced.
    int length = Decode(data, MB_ERR_INVALID_CHARS, nullptr, 0);
    if (length == 0) {
        if (GetLastError() != ERROR_NO_UNICODE_TRANSLATION)
            return std::nullopt;  // no such code page here
        hadErrors = true;
        length = Decode(data, 0, nullptr, 0);
        if (length == 0)
            return std::nullopt;
    }
    QString text(length, Qt::Uninitialized);
    Decode(data, hadErrors ? 0 : MB_ERR_INVALID_CHARS, reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}

}  // namespace rp16
