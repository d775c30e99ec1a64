// Radio > Backups...: the backups in the backup folder, newest first, each
// with the time it was kept, the port and what it was (read from the radio,
// or the radio's memory before a write), so that one can be told from the
// next. Open makes the chosen one the document; Other File... picks any
// file of the folder in the file dialog.
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTreeWidget;

namespace rp16 {

class BackupsDialog : public QDialog {
    Q_OBJECT
public:
    explicit BackupsDialog(const QString& folder, QWidget* parent = nullptr);

    // After OK: the backup to open.
    QString ChosenPath() const { return chosen_; }

    QTreeWidget* List() const { return list_; }
    QPushButton* OpenButton() const { return openButton_; }
    QPushButton* OtherFileButton() const { return otherButton_; }

    void accept() override;

private:
    void FillList();
    void FitWidth();
    void ChooseOtherFile();

    const QString folder_;
    QTreeWidget* list_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* otherButton_ = nullptr;
    QString chosen_;
};

}  // namespace rp16
