// rp16-cli show: the function options, the DTMF code and the digit code, one
// tab-separated line each, after the selectors.
#include "cli/cli_show.h"

#include "settings/digit_code.h"
#include "settings/dtmf_code.h"
#include "settings/function_settings.h"
#include "settings/setting_texts.h"

namespace rp16::cli {

void ShowFunctionSettings(const ShowContext& show, QStringList& lines)
{
    for (const OptionLayout& option : FunctionOptions()) {
        const int entry = ReadOptionEntry(show.image, option);
        lines.append(QStringLiteral("option\t%1\t%2\t%3")
                         .arg(option.id)
                         .arg(entry)
                         .arg(OptionEntryText(option.id, entry)));
    }
    lines.append(QStringLiteral("dtmf\t") + ReadDtmfCode(show.image));
    lines.append(QStringLiteral("digits\t") + PrintableDigitCode(ReadDigitCode(show.image)));
}

}  // namespace rp16::cli
