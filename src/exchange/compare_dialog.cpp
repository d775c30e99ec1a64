/*
 * Shows a list of image differences as a summary line and a three-column table, and copies table
 * rows as text. The constructor fills the table once and keeps no hold on the list; it sets the
 * window's size last, because that depends on the heights of the filled rows. With no differences
 * it shows the summary alone, with the table hidden and Copy disabled. CopyRows, reached from the
 * button and from the copy shortcut, reads only the table, so the clipboard gets the texts as
 * displayed.
 */
#include "exchange/compare_dialog.h"

#include "editing/cell_text_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace rp16 {

namespace {

// Rows in view when the window opens, as many as a table has channels.
constexpr int kRowsShown = 16;

}  // namespace

CompareDialog::CompareDialog(const QList<ImageDifference>& differences, const QString& otherName,
                             QWidget* parent, const QString& otherHeading)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CompareDialog"));
    setWindowTitle(tr("Compare with %1").arg(otherName));
    summary_ = new QLabel(differences.isEmpty() ? tr("This window and %1 hold the same image.").arg(otherName)
                                                : tr("Differences between this window and %1: %2")
                                                      .arg(otherName)
                                                      .arg(differences.size()),
                          this);
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);  // the other file's name, whatever it holds
    table_ = new QTableWidget(int(differences.size()), 3, this);
    table_->setObjectName(QStringLiteral("DifferenceTable"));
    table_->setHorizontalHeaderLabels({tr("Where"), tr("This window"), otherHeading.isEmpty() ? otherName : otherHeading});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // Rows as high as their text (the style's default is far taller).
    table_->verticalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Stands in for an empty text on either side, so that a blank cell is not mistaken for a
    // missing one. It is copied like any other text.
    const QString empty = tr("(empty)");
    for (int row = 0; row < differences.size(); ++row) {
        const ImageDifference& d = differences[row];
        const QStringList cells{DifferencePlaceText(d), d.a.isEmpty() ? empty : d.a,
                                d.b.isEmpty() ? empty : d.b};
        for (int column = 0; column < cells.size(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setVisible(!differences.isEmpty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in a QDialogButtonBox, so pressing it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    copyButton_ = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copyButton_->setObjectName(QStringLiteral("CopyButton"));
    copyButton_->setEnabled(!differences.isEmpty());
    connect(copyButton_, &QPushButton::clicked, this, &CompareDialog::CopyRows);
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the table itself has the focus.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &CompareDialog::CopyRows);
    table_->addAction(copy);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    if (differences.isEmpty()) {
        resize(560, 120);
        return;
    }
    // Tall enough for a table's worth of rows, where the screen allows.
    const int rows = std::min(int(differences.size()), kRowsShown);
    // The height that shows these rows without scrolling: the headings, the frame above and below,
    // and each row as measured.
    int tableHeight = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    for (int row = 0; row < rows; ++row)
        tableHeight += table_->rowHeight(row);
    // Swaps the table's own size hint for the height wanted. If the dialog's hint is 300, of which
    // the table has 192, and the table should get 400, the result is 508.
    const int height = sizeHint().height() - table_->sizeHint().height() + tableHeight;
    const QScreen* shown = screen();
    // The screen limit is applied after the minimum of 240, so it wins on a very low screen.
    resize(560, std::min(std::max(height, 240), shown ? shown->availableGeometry().height() * 9 / 10 : height));
}

void CompareDialog::CopyRows()
{
    // Gathered from top to bottom, so the copy follows the table's order whatever order the rows
    // were selected in.
    QList<int> rows;
    for (int row = 0; row < table_->rowCount(); ++row)
        if (table_->selectionModel()->isRowSelected(row, QModelIndex()))
            rows.append(row);
    if (rows.isEmpty())
        for (int row = 0; row < table_->rowCount(); ++row)
            rows.append(row);
    // An empty table leaves the clipboard as it was.
    if (rows.isEmpty())
        return;
    QList<QStringList> lines;
    QStringList headings;
    for (int column = 0; column < table_->columnCount(); ++column)
        headings.append(table_->horizontalHeaderItem(column)->text());
    lines.append(headings);
    for (int row : rows) {
        QStringList cells;
        // The constructor gave every cell an item, so item() is not null here.
        for (int column = 0; column < table_->columnCount(); ++column)
            cells.append(table_->item(row, column)->text());
        lines.append(cells);
    }
    QApplication::clipboard()->setText(CellTextTable(lines));
}

}  // namespace rp16
