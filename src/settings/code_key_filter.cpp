#include "settings/code_key_filter.h"

#include "settings/dtmf_code.h"

#include "widgets/input_method_refusal.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace rp16 {

bool CodeKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (RefuseInputMethodQuery(event))
        return true;
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    if (!CodeKeyPasses(key->key(), key->modifiers())) {
        // Claiming the shortcut override keeps a dropped key from firing a
        // shortcut; the key press that follows is then swallowed.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && key->key() >= Qt::Key_A && key->key() <= Qt::Key_D
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Only upper-case letters are DTMF characters; a typed "a" would be
        // lost when the code is stored.
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            edit->insert(QString(QChar(QLatin1Char('A' + (key->key() - Qt::Key_A)))));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace rp16
