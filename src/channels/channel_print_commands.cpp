/*
 * Puts Print, Print Preview and Export as PDF on one path: each takes in the open edit, sets up a
 * landscape device and lets PaintPages draw on it, so the three give the same pages. Rows, titles
 * and the font's script are read anew from the model and the callbacks at each painting. A
 * callback may be unset: then there is no second page, the name is "Untitled" or nothing is marked
 * as unsaved.
 */
#include "channels/channel_print_commands.h"

#include "channels/channel_printing.h"
#include "channels/channel_table.h"
#include "channels/channel_table_model.h"
#include "program/reporter.h"
#include "texts/languages.h"
#include "widgets/command_icon.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace rp16 {

// The actions are children of this object and it is a child of window, so they all go together;
// model and messages are held by reference and must outlive it.
ChannelPrintCommands::ChannelPrintCommands(ChannelTableModel& model, Reporter& messages, QWidget* window)
    : QObject(window), model_(model), messages_(messages), window_(window)
{
    print_ = new QAction(CommandIcon(QStringLiteral("document-print")), tr("&Print..."), this);
    print_->setIconText(tr("Print"));
    print_->setToolTip(tr("Print the channel table"));
    print_->setObjectName(QStringLiteral("PrintAction"));
    print_->setShortcut(QKeySequence::Print);
    connect(print_, &QAction::triggered, this, &ChannelPrintCommands::Print);

    preview_ = new QAction(MenuIcon(QStringLiteral("document-print-preview")), tr("Print Pre&view..."),
                           this);
    preview_->setObjectName(QStringLiteral("PrintPreviewAction"));
    connect(preview_, &QAction::triggered, this, &ChannelPrintCommands::PrintPreview);

    exportPdf_ = new QAction(MenuIcon(QStringLiteral("document-export")), tr("&Export as PDF..."), this);
    exportPdf_->setObjectName(QStringLiteral("ExportPdfAction"));
    connect(exportPdf_, &QAction::triggered, this, &ChannelPrintCommands::ExportPdf);

    // Not connected to any slot: PageCount reads the check mark whenever a printout is made.
    settingsPage_ = new QAction(tr("Print Function Se&ttings"), this);
    settingsPage_->setObjectName(QStringLiteral("PrintFunctionSettingsAction"));
    settingsPage_->setCheckable(true);
    settingsPage_->setStatusTip(tr("Print a second page with the function settings, the DTMF code and the digit code"));
}

int ChannelPrintCommands::PageCount() const
{
    // Testing settingsRows_ here is what lets PaintPages call it for page 2 without a test of its
    // own.
    return settingsRows_ && settingsPage_->isChecked() ? 2 : 1;
}

// Follows the language of the working copy; an index outside the language list falls back to
// Latin, which adds no Chinese faces to the font.
QLocale::Script ChannelPrintCommands::Script() const
{
    const int language = model_.WorkingCopy().LanguageIndex();
    const QList<Language>& languages = Languages();
    return language >= 0 && language < languages.size() ? QLocale(languages[language].code).script()
                                                        : QLocale::LatinScript;
}

// Bounds of 0 stand for the first and the last page, and last is cut to the page count: with two
// pages, 2 to 5 paints page 2 alone. A first page beyond last paints nothing.
void ChannelPrintCommands::PaintPages(QPainter& painter, QPagedPaintDevice& device, int first, int last)
{
    const int pages = PageCount();
    first = first > 0 ? first : 1;
    last = last > 0 ? std::min(last, pages) : pages;
    bool painted = false;
    for (int page = first; page <= last; ++page) {
        // The painter's begin has already opened a page, so newPage is due only between two
        // painted pages. Testing the page number instead would put a blank sheet before a range
        // that starts at 2.
        if (painted)
            device.newPage();
        if (page == 1)
            PaintChannelPage(painter, model_.TextRows(), PrintTitle(), Script());
        else
            PaintChannelPage(painter, settingsRows_(), FunctionSettingsTitle(), Script());
        painted = true;
    }
}

void ChannelPrintCommands::PreparePrinter(QPrinter& printer) const
{
    PrepareChannelPage(printer);
    printer.setFromTo(1, PageCount());
    printer.setDocName(PrintJobName());
}

void ChannelPrintCommands::Say(const QString& caption, const QString& text)
{
    messages_.Show(Message{text, caption, MessageKind::Warning});
}

QString ChannelPrintCommands::PrintJobName() const
{
    const QString path = documentFileName_ ? documentFileName_() : QString();
    return path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName();
}

QString ChannelPrintCommands::PrintTitle() const
{
    const ChannelWorkingCopy& copy = model_.WorkingCopy();
    ChannelPageTitle title;
    title.documentName = PrintJobName();
    title.unsaved = documentModified_ && documentModified_();
    title.date = QDate::currentDate();
    title.channelPlanLabel = tr("Channel plan:");
    // An index outside the entries gives an empty text here; index 1 gives "FRS".
    title.channelPlan = FirstSelectorEntries().value(copy.FirstSelector());
    title.bandLabel = tr("Band (MHz):");
    title.band = BandSelectorEntries().value(copy.BandSelector());
    return ChannelPageTitleText(title);
}

QString ChannelPrintCommands::FunctionSettingsTitle() const
{
    ChannelPageTitle title;
    title.documentName = PrintJobName();
    title.unsaved = documentModified_ && documentModified_();
    title.date = QDate::currentDate();
    return FurtherPageTitleText(title, tr("Function settings"));
}

void ChannelPrintCommands::Print()
{
    // Comes before anything is read, so that the rows and the title include the open edit. It
    // stays taken in even when the dialog is cancelled.
    model_.TakePendingEdits();
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    QPrintDialog dialog(&printer, window_);
    dialog.setMinMax(1, PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        Say(tr("Print"), tr("The printer could not be started."));
        return;
    }
    // The printer's page numbers count only when the user chose a range; otherwise 0 and 0 ask for
    // all pages.
    const bool range = printer.printRange() == QPrinter::PageRange;
    PaintPages(painter, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
}

void ChannelPrintCommands::PrintPreview()
{
    model_.TakePendingEdits();
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    QPrintPreviewDialog preview(&printer, window_);
    preview.setWindowTitle(tr("Print Preview: %1").arg(PrintJobName()));
    // The preview can ask for its pages more than once while it is open, for instance after a
    // change of page setup, so each request paints everything again on the printer it hands over.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QPainter painter(target);
        PaintPages(painter, *target);
    });
    preview.exec();
}

void ChannelPrintCommands::ExportPdf()
{
    model_.TakePendingEdits();
    // The dialog adds the suffix itself, so that it also asks before it
    // replaces an existing "name.pdf" typed as "name".
    QFileDialog dialog(window_, tr("Export as PDF"),
                       QDir::home().filePath(tr("channels") + QLatin1String(".pdf")), tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    FileResult written;
    if (!ExportPdfTo(dialog.selectedFiles().constFirst(), &written))
        Say(tr("Export as PDF"), FileMessage(written));
}

// Does not take in an open edit; ExportPdf does that before calling. If given, result is filled on
// success as well as on failure.
bool ChannelPrintCommands::ExportPdfTo(const QString& path, FileResult* result)
{
    // Painted in memory first: the file then gets the whole PDF or stays as it was.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // Writer and painter live only in this block, so the PDF in the buffer is finished before
        // its bytes go to the file.
        QPdfWriter writer(&pdf);
        writer.setResolution(600);
        const bool usLetter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageSize(QPageSize(usLetter ? QPageSize::Letter : QPageSize::A4));
        PrepareChannelPage(writer);
        // With 15 mm on both sides a landscape Letter page keeps 249.4 mm, about 707 points, and
        // A4 about 757: enough for the table's 630 or so.
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(PrintJobName());
        writer.setCreator(QStringLiteral("rp16"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (result) {
                result->status = FileStatus::CannotWrite;
                result->path = path;
            }
            return false;
        }
        PaintPages(painter, writer);
        painter.end();
    }
    const FileResult written = WriteWholeFile(path, pdf.data());
    if (result)
        *result = written;
    return written.Ok();
}

}  // namespace rp16
