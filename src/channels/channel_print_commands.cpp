#include "channels/channel_print_commands.h"

#include "channels/channel_printing.h"
#include "channels/channel_table.h"
#include "channels/channel_table_model.h"
#include "program/reporter.h"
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

namespace rp16 {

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
}

void ChannelPrintCommands::Say(const QString& caption, const QString& text)
{
    messages_.Show(Message{text, caption, MessageKind::Warning});
}

QString ChannelPrintCommands::PrintJobName() const
{
    const QString path = documentFileName_ ? documentFileName_() : QString();
    return path.isEmpty() ? tr("New image") : QFileInfo(path).fileName();
}

QString ChannelPrintCommands::PrintTitle() const
{
    const ChannelWorkingCopy& copy = model_.WorkingCopy();
    ChannelPageTitle title;
    title.documentName = PrintJobName();
    title.date = QDate::currentDate();
    title.channelPlanLabel = tr("Channel plan:");
    title.channelPlan = FirstSelectorEntries().value(copy.FirstSelector());
    title.bandLabel = tr("Band (MHz):");
    title.band = BandSelectorEntries().value(copy.BandSelector());
    return ChannelPageTitleText(title);
}

void ChannelPrintCommands::Print()
{
    model_.TakePendingEdits();
    QPrinter printer(QPrinter::HighResolution);
    PrepareChannelPage(printer);
    printer.setFromTo(1, 1);
    printer.setDocName(PrintJobName());
    QPrintDialog dialog(&printer, window_);
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        Say(tr("Print"), tr("The printer could not be started."));
        return;
    }
    PaintChannelPage(painter, model_.TextRows(), PrintTitle());
}

void ChannelPrintCommands::PrintPreview()
{
    model_.TakePendingEdits();
    QPrinter printer(QPrinter::HighResolution);
    PrepareChannelPage(printer);
    printer.setFromTo(1, 1);
    printer.setDocName(PrintJobName());
    QPrintPreviewDialog preview(&printer, window_);
    preview.setWindowTitle(tr("Print Preview: %1").arg(PrintJobName()));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QPainter painter(target);
        PaintChannelPage(painter, model_.TextRows(), PrintTitle());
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

bool ChannelPrintCommands::ExportPdfTo(const QString& path, FileResult* result)
{
    // Painted in memory first: the file then gets the whole PDF or stays as it was.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(600);
        const bool usLetter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageSize(QPageSize(usLetter ? QPageSize::Letter : QPageSize::A4));
        PrepareChannelPage(writer);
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
        PaintChannelPage(painter, model_.TextRows(), PrintTitle());
        painter.end();
    }
    const FileResult written = WriteWholeFile(path, pdf.data());
    if (result)
        *result = written;
    return written.Ok();
}

}  // namespace rp16
