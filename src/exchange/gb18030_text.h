// Text in GB18030 (GBK), the Chinese code page that spreadsheet programs
// save CSV files in: through ICU where Qt has it, through the system's own
// code page 54936 on Windows, whose Qt has no ICU.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace rp16 {

// The text; hadErrors when some bytes were no GB18030 (they read as
// U+FFFD). Empty when the system cannot read GB18030 at all.
std::optional<QString> DecodeGb18030(QByteArrayView data, bool& hadErrors);

}  // namespace rp16
