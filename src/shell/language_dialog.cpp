/*
 * Offers the languages in a list and hands the picked index to the caller through
 * ChosenLanguage(). The constructor fills the list and selects the current language; accept()
 * alone moves the selection into chosenLanguage_, so Cancel leaves the caller's index as it was.
 */
#include "shell/language_dialog.h"

#include "texts/languages.h"
#include "widgets/spoken_value.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace rp16 {

LanguageDialog::LanguageDialog(int languageIndex, QWidget* parent)
    : QDialog(parent), languageList_(new QComboBox(this)), chosenLanguage_(languageIndex)
{
    setObjectName(QStringLiteral("LanguageDialog"));
    setWindowTitle(tr("Language"));
    languageList_->setObjectName(QStringLiteral("LanguageList"));
    // Each in its own language, so that whoever is stuck in one they cannot
    // read finds their own; the current language's word for it beside.
    for (const Language& language : Languages())
        languageList_->addItem(language.ownName);
    // Tooltips go in by row, so FullLanguageNames() must keep the order of Languages(); a row past
    // its end gets an empty tooltip from value().
    const QStringList names = FullLanguageNames();
    for (int i = 0; i < languageList_->count(); ++i)
        languageList_->setItemData(i, names.value(i), Qt::ToolTipRole);
    // An index outside the list selects the first row: with three languages, 3 or -1 gives 0.
    languageList_->setCurrentIndex(languageIndex >= 0 && languageIndex < languageList_->count()
                                       ? languageIndex
                                       : 0);

    auto* label = new QLabel(tr("&Language of the program:"), this);
    label->setBuddy(languageList_);
    auto* note = new QLabel(tr("rp16 starts again in the language you choose."), this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(languageList_);
    layout->addWidget(note);
    layout->addWidget(buttons);
    languageList_->setFocus();
    SpeakValueOf(*languageList_);
}

void LanguageDialog::accept()
{
    // currentIndex() is -1 in an empty list; that becomes 0, so OK yields no negative index.
    const int selected = languageList_->currentIndex();
    chosenLanguage_ = selected < 0 ? 0 : selected;
    QDialog::accept();
}

}  // namespace rp16
