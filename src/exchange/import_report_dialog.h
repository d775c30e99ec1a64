// Why a CSV file was not imported: its errors, one a line as
// LINE:COLUMN: reason, under a heading that says nothing was changed.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace rp16 {

class ImportReportDialog : public QDialog {
    Q_OBJECT
public:
    ImportReportDialog(const QString& fileName, const QStringList& errorLines, QWidget* parent = nullptr);

    QPlainTextEdit* ErrorList() const { return list_; }
    QLabel* Heading() const { return heading_; }

private:
    QLabel* heading_ = nullptr;
    QPlainTextEdit* list_ = nullptr;
};

}  // namespace rp16
