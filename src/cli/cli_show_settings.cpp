// rp16-cli show: the function options, the DTMF code and the digit code, one
// tab-separated line each, after the selectors.
#include "cli/cli_show.h"

#include "settings/digit_code.h"
#include "settings/dtmf_code.h"
#include "settings/function_settings.h"
#include "settings/setting_texts.h"

namespace rp16::cli {

namespace {

// The digit code may hold any byte a file or the radio left there; control
// characters and backslashes are written as escapes so that they can neither
// break a tab-separated line nor reach the terminal as commands.
QString Printable(const QString& text)
{
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            out += QStringLiteral("\\\\");
        else if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

}  // namespace

void ShowFunctionSettings(const ShowContext& show, QStringList& lines)
{
    for (const OptionLayout& option : FunctionOptions()) {
        const int entry = ReadOptionEntry(show.image, option);
        lines.append(QStringLiteral("option\t%1\t%2\t%3")
                         .arg(option.id)
                         .arg(entry)
                         .arg(OptionEntryText(option.id, entry, show.languageIndex)));
    }
    lines.append(QStringLiteral("dtmf\t") + ReadDtmfCode(show.image));
    lines.append(QStringLiteral("digits\t") + Printable(ReadDigitCode(show.image)));
}

}  // namespace rp16::cli
