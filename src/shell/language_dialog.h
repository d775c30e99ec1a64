// The dialog that picks one of the listed languages, each named in its own
// language.
#pragma once

#include <QDialog>

class QComboBox;

namespace rp16 {

class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(int languageIndex, QWidget* parent = nullptr);

    // The LanguageIndex picked; the current one until OK.
    int ChosenLanguage() const { return chosenLanguage_; }

    void accept() override;

private:
    QComboBox* languageList_;
    int chosenLanguage_;
};

}  // namespace rp16
