// Key filter of the DTMF code field: only keys that type a DTMF character,
// edit the text or move the focus on reach it; every other key press is
// dropped without effect, Enter and Escape included.
#pragma once

#include <QObject>

namespace rp16 {

class CodeKeyFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace rp16
