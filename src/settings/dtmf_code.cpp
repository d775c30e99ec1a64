#include "settings/dtmf_code.h"

namespace rp16 {

namespace {

constexpr char kDtmfChars[] = "0123456789ABCD*#";

}  // namespace

std::uint8_t DtmfCharToCode(QChar c)
{
    for (int code = 0; code < 16; ++code)
        if (c == QLatin1Char(kDtmfChars[code]))
            return static_cast<std::uint8_t>(code);
    return Unset;
}

std::optional<QChar> DtmfCodeToChar(std::uint8_t code)
{
    if (code >= 16)
        return std::nullopt;
    return QChar(QLatin1Char(kDtmfChars[code]));
}

QString ReadDtmfCode(const MemoryImage& image)
{
    QString text;
    for (int position = 0; position < CodeFieldLength; ++position) {
        const std::optional<QChar> c = DtmfCodeToChar(image[DtmfCodeOffset + position]);
        if (!c)
            break;
        text.append(*c);
    }
    return text;
}

void WriteDtmfCode(MemoryImage& image, const QString& text)
{
    for (int position = 0; position < CodeFieldLength; ++position)
        image[DtmfCodeOffset + position] = Unset;
    const int count = std::min<int>(static_cast<int>(text.size()), CodeFieldLength);
    for (int i = 0; i < count; ++i)
        image[DtmfCodeOffset + i] = DtmfCharToCode(text.at(i));
}

bool CodeKeyPasses(int key, Qt::KeyboardModifiers modifiers)
{
    // Alt combinations are menu and mnemonic keys, not typing.
    if (modifiers & Qt::AltModifier)
        return true;
    if (key >= Qt::Key_A && key <= Qt::Key_D)
        return true;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    // Tab types nothing; without it a keyboard user could not leave the
    // field, as Enter and Escape are dropped and the buttons have no
    // mnemonics.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    // What Shift+3 and Shift+8 report on the US layout, and the # and * keys
    // of other layouts.
    case Qt::Key_NumberSign:
    case Qt::Key_Asterisk:
        return true;
    default:
        break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (modifiers & Qt::KeypadModifier)
            return true;
        // Platforms that report the digit key itself under Shift: only 3 and 8
        // then give characters of the code.
        if (!(modifiers & Qt::ShiftModifier))
            return true;
        return key == Qt::Key_3 || key == Qt::Key_8;
    }
    return false;
}

}  // namespace rp16
