/*
 * Configures the caller's text field in place and keeps no state.
 */
#include "widgets/line_reading.h"

#include <QPlainTextEdit>

namespace rp16 {

void ReadLineByLine(QPlainTextEdit& text, const QString& name)
{
    text.setReadOnly(true);
    // Must follow setReadOnly, which resets these flags and would undo them.
    text.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text.setAccessibleName(name);
}

}  // namespace rp16
