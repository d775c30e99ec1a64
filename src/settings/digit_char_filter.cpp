#include "settings/digit_char_filter.h"

#include "settings/digit_code.h"

#include "widgets/input_method_refusal.h"

#include <QKeyEvent>

namespace rp16 {

namespace {

// Keys whose press carries a control character but acts as a key, not as
// typing.
bool IsDialogKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

bool TypesOnlyDigits(const QString& text)
{
    for (QChar c : text)
        if (!DigitCharPasses(c))
            return false;
    return true;
}

}  // namespace

bool DigitCharFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (RefuseInputMethodQuery(event))
        return true;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts such as copy and paste carry a control character or a letter
    // as their text, so they are dropped like any other non-digit.
    if (!key->text().isEmpty() && !IsDialogKey(key->key()) && !TypesOnlyDigits(key->text())) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace rp16
