// Character filter of the digit code: a typed character that is not a digit
// (or Backspace) is dropped. Keys that type nothing, and Tab, Enter and
// Escape, keep their usual effect.
#pragma once

#include <QObject>

namespace rp16 {

class DigitCharFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace rp16
