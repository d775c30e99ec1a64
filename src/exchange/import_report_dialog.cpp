/*
 * Builds the window that lists why an import failed: a wrapped heading, a text box with the error
 * lines and a Close button. All of it happens in the constructor, which takes the errors as
 * finished text and shows them in the order given.
 */
#include "exchange/import_report_dialog.h"

#include "widgets/line_reading.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace rp16 {

ImportReportDialog::ImportReportDialog(const QString& fileName, const QStringList& errorLines, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ImportReportDialog"));
    setWindowTitle(tr("Import Channels"));
    heading_ = new QLabel(tr("%1 was not imported; the channels are as they were. Line and column of each "
                             "error (the header is line 1):")
                              .arg(fileName),
                          this);
    heading_->setWordWrap(true);
    heading_->setTextFormat(Qt::PlainText);  // the file's name, whatever it holds
    list_ = new QPlainTextEdit(errorLines.join(u'\n'), this);
    list_->setObjectName(QStringLiteral("ImportErrorList"));
    ReadLineByLine(*list_, tr("Errors"));
    // A long error (the list of every column caption) wraps at the edge
    // rather than running off it.
    list_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    list_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // With text broken even inside a word, no line is wider than the box, so there is nothing to
    // scroll sideways.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box emits rejected() for it; without this
    // connection the button would leave the window open.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    resize(640, 320);
}

}  // namespace rp16
