/*
 * Builds the label and value rows of the settings page from the image, using the same entry lookup
 * and texts as the dialog, so paper and screen agree.
 */
#include "settings/settings_printout.h"

#include "settings/digit_code.h"
#include "settings/dtmf_code.h"
#include "settings/function_settings.h"
#include "settings/setting_texts.h"

#include <QCoreApplication>

namespace rp16 {

namespace {

QString OrNone(const QString& text)
{
    return text.isEmpty() ? QCoreApplication::translate("settings", "(none)") : text;
}

}  // namespace

QList<QStringList> FunctionSettingsPrintRows(const MemoryImage& image)
{
    QList<QStringList> rows;
    // A stored 0 in option 1089 reads as NoEntry, whose text is empty, and so prints as "(none)".
    for (const OptionLayout& option : FunctionOptions())
        rows.append({QCoreApplication::translate("settings", "Option %1").arg(option.id),
                     OrNone(OptionEntryText(option.id, ReadOptionEntry(image, option)))});
    // A row without cells, setting the codes apart from the options.
    rows.append(QStringList());
    rows.append({QCoreApplication::translate("settings", "DTMF code"), OrNone(ReadDtmfCode(image))});
    rows.append({QCoreApplication::translate("settings", "Digit code"), OrNone(PrintableDigitCode(ReadDigitCode(image)))});
    return rows;
}

}  // namespace rp16
