// The differences between the document and another image (a file or the
// radio), one row each: where, the text in this window, the text in the other.
// Copy (and Ctrl+C) puts the chosen rows, or all of them, on the clipboard as
// tab-separated lines under the headings, for a spreadsheet or a message.
#pragma once

#include "exchange/image_comparison.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace rp16 {

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    // otherName: the file's name or "the radio on PORT", as a sentence names
    // it; otherHeading: the third column's heading (the name, if empty).
    CompareDialog(const QList<ImageDifference>& differences, const QString& otherName,
                  QWidget* parent = nullptr, const QString& otherHeading = QString());

    QTableWidget* Table() const { return table_; }
    QLabel* Summary() const { return summary_; }
    QPushButton* CopyButton() const { return copyButton_; }

public Q_SLOTS:
    void CopyRows();

private:
    QPushButton* copyButton_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* summary_ = nullptr;
};

}  // namespace rp16
