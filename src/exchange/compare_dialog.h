// The differences between the document and another image (a file or the
// radio), one row each: where, the text in this window, the text in the other.
#pragma once

#include "exchange/image_comparison.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace rp16 {

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    // otherName: the file name, or the radio's port, heading the third column.
    CompareDialog(const QList<ImageDifference>& differences, const QString& otherName, int languageIndex,
                  QWidget* parent = nullptr);

    QTableWidget* Table() const { return table_; }
    QLabel* Summary() const { return summary_; }

private:
    QTableWidget* table_ = nullptr;
    QLabel* summary_ = nullptr;
};

}  // namespace rp16
