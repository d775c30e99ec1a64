// Fields whose keys pass a key filter must not take text from an input
// method: composed text (a Chinese one turns the full stop into "。") would
// reach the field past the filter. Setting Qt::WA_InputMethodEnabled to
// false does not stop a QLineEdit, which answers the platform's query itself;
// an event filter that answers it first does.
#pragma once

class QEvent;

namespace rp16 {

// For an event filter: answers the platform's "does this field take
// input-method text?" query with no. True when the event was that query.
bool RefuseInputMethodQuery(QEvent* event);

}  // namespace rp16
