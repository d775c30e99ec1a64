#include "widgets/input_method_refusal.h"

#include <QInputMethodQueryEvent>

namespace rp16 {

bool RefuseInputMethodQuery(QEvent* event)
{
    if (event->type() != QEvent::InputMethodQuery)
        return false;
    // Qt decides whether to hand keys to an input method by asking for
    // ImEnabled alone; other queries are the field's to answer.
    auto* query = static_cast<QInputMethodQueryEvent*>(event);
    if (query->queries() != Qt::ImEnabled)
        return false;
    query->setValue(Qt::ImEnabled, false);
    query->accept();
    return true;
}

}  // namespace rp16
