// The About box: name, version and licence.
#pragma once

#include <QDialog>

namespace rp16 {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace rp16
