/*
 * Carries out the exchange commands on the session's document. The file actions ask the chooser
 * for a path and hand it to a public method that does the work, so the same work can run without
 * that dialog; the radio comparison takes its port from the session instead. Export and comparison
 * use a copy of the image with pending edits stored in it, while import changes the working copy
 * and the image inside one history step. Failures are shown to the user and return false.
 */
#include "exchange/exchange_commands.h"

#include "editing/document_session.h"
#include "exchange/channel_csv.h"
#include "exchange/compare_dialog.h"
#include "exchange/csv_file.h"
#include "exchange/image_comparison.h"
#include "exchange/import_choice_dialog.h"
#include "exchange/import_report_dialog.h"
#include "exchange/radio_comparison_read.h"
#include "image/image_document.h"
#include "image/image_file.h"
#include "link/serial_port.h"
#include "program/reporter.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>

namespace rp16 {

namespace {

// QFileDialog takes ";;" as the border between two name filters, so the translated parts must not
// contain it.
QString CsvFilter()
{
    return ExchangeCommands::tr("CSV files (*.csv)") + QStringLiteral(";;") + ExchangeCommands::tr("All files (*)");
}

QString ImageFilter()
{
    return ExchangeCommands::tr("Radio images (*.%1)").arg(QLatin1String(ImageFileExtension)) + QStringLiteral(";;")
           + ExchangeCommands::tr("All files (*)");
}

}  // namespace

ExchangeFileChooser DefaultExchangeFileChooser()
{
    ExchangeFileChooser c;
    c.open = [](QWidget* parent, const QString& caption, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    };
    c.save = [](QWidget* parent, const QString& caption, const QString& suggested, const QString& filter,
                const QString& suffix) {
        // The dialog adds the suffix itself, so that it asks before it
        // replaces an existing "name.csv" typed as "name".
        QFileDialog dialog(parent, caption, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    return c;
}

// The four actions are children of this object and are freed with it. Their object names are not
// translated, so findChild gives the same action in any language.
ExchangeCommands::ExchangeCommands(DocumentSession& session, QObject* parent)
    : QObject(parent), session_(session), chooser_(DefaultExchangeFileChooser())
{
    exportAction_ = new QAction(tr("Export C&hannels..."), this);
    exportAction_->setObjectName(QStringLiteral("ExportChannelsAction"));
    exportAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    exportAction_->setStatusTip(tr("Write the channel table to a CSV file for a spreadsheet"));
    connect(exportAction_, &QAction::triggered, this, &ExchangeCommands::ExportChannels);

    importAction_ = new QAction(tr("&Import Channels..."), this);
    importAction_->setObjectName(QStringLiteral("ImportChannelsAction"));
    importAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    importAction_->setStatusTip(tr("Take the channels of a CSV file into the table"));
    connect(importAction_, &QAction::triggered, this, &ExchangeCommands::ImportChannels);

    compareFileAction_ = new QAction(tr("Compare With &File..."), this);
    compareFileAction_->setObjectName(QStringLiteral("CompareFileAction"));
    compareFileAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    compareFileAction_->setStatusTip(tr("List every difference between this window and an image file"));
    connect(compareFileAction_, &QAction::triggered, this, &ExchangeCommands::CompareWithChosenFile);

    compareRadioAction_ = new QAction(tr("Compare With Ra&dio..."), this);
    compareRadioAction_->setObjectName(QStringLiteral("CompareRadioAction"));
    compareRadioAction_->setStatusTip(tr("Read the radio (keeping a backup) and list every difference with this window"));
    connect(compareRadioAction_, &QAction::triggered, this, &ExchangeCommands::CompareWithRadio);
}

QList<QAction*> ExchangeCommands::Actions() const
{
    // The new separator gets this object as its parent and owner, which QAction takes as a
    // non-const QObject, hence the cast.
    auto* separator = new QAction(const_cast<ExchangeCommands*>(this));
    separator->setSeparator(true);
    return {separator, exportAction_, importAction_, compareFileAction_, compareRadioAction_};
}

CompareDialog* ExchangeCommands::ShownComparison() const
{
    // Null once the dialog is closed: it deletes itself on close, and the QPointer then clears
    // itself.
    return comparison_;
}

ImportReportDialog* ExchangeCommands::ShownImportReport() const
{
    return importReport_;
}

QWidget* ExchangeCommands::DialogParent() const
{
    return session_.Window();
}

void ExchangeCommands::Report(const QString& caption, const QString& text) const
{
    session_.Messages().Show({text, caption, MessageKind::Warning});
}

void ExchangeCommands::ShowStatus(const QString& text) const
{
    session_.Messages().ShowStatus(text, 8000);
}

MemoryImage ExchangeCommands::ShownImage() const
{
    // This comes first so that a value still being typed is in the working copy before that is
    // stored. The store goes into a copy, so the document's own image stays as it is.
    session_.CommitEdits();
    MemoryImage shown = session_.Image();
    session_.WorkingCopy().StoreInImage(shown);
    return shown;
}

void ExchangeCommands::ExportChannels()
{
    const QString document = session_.FileName();
    // completeBaseName drops only the last suffix: a document site.a.img suggests site.a.csv in
    // the same folder. A document without a name gets a translated default in the home folder.
    const QString base = document.isEmpty() ? tr("channels") : QFileInfo(document).completeBaseName();
    const QString folder = document.isEmpty() ? QDir::homePath() : QFileInfo(document).absolutePath();
    const QString path = chooser_.save(DialogParent(), tr("Export Channels"),
                                       QDir(folder).filePath(base + QStringLiteral(".csv")), CsvFilter(),
                                       QStringLiteral("csv"));
    if (!path.isEmpty())
        ExportChannelsTo(path);
}

bool ExchangeCommands::ExportChannelsTo(const QString& path)
{
    // English captions and texts, as rp16-cli export writes them: a file
    // that any copy of the program, and any script, reads alike.
    const CsvFileResult written = WriteCsvFile(path, ChannelTableCsv(ShownImage(), 0));
    if (!written.Ok()) {
        Report(tr("Export Channels"), CsvFileMessage(written));
        return false;
    }
    ShowStatus(tr("The channel table is in %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void ExchangeCommands::ImportChannels()
{
    const QString path = chooser_.open(DialogParent(), tr("Import Channels"), CsvFilter());
    if (!path.isEmpty())
        ImportChannelsFrom(path);
}

// Nothing is returned when the user cancels, which is distinct from either choice; the caller then
// stops the import.
std::optional<ChannelsNotInFile> ExchangeCommands::AskAboutChannelsNotInFile(const QString& name,
                                                                            const QList<int>& leftOut)
{
    ImportChoiceDialog dialog(name, leftOut, DialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Choice();
}

// Runs in up to two passes. Without a given choice, a trial import on a copy finds errors and the
// channels left out; then the real import runs on the working copy with the choice made. With a
// choice given, the trial is skipped and errors show up in the real pass.
bool ExchangeCommands::ImportChannelsFrom(const QString& path, std::optional<ChannelsNotInFile> others)
{
    session_.CommitEdits();
    QByteArray csv;
    const CsvFileResult read = ReadCsvFile(path, csv);
    if (!read.Ok()) {
        Report(tr("Import Channels"), CsvFileMessage(read));
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    CsvImportResult result;
    if (!others) {
        // A trial on a copy: errors are shown before anything is asked,
        // and nothing is asked when the file names every channel in use.
        ChannelWorkingCopy trial = session_.WorkingCopy();
        result = ImportChannelCsv(csv, trial);
        // With channels 1, 2 and 5 in use and a file that names 1 and 2, channel 5 is left out and
        // the question comes up.
        if (result.Ok() && !result.channelsLeftOut.isEmpty()) {
            others = AskAboutChannelsNotInFile(name, result.channelsLeftOut);
            if (!others)
                return false;
        }
    }
    // Relies on a fresh result being Ok when the trial was skipped; a failed trial goes straight
    // to the report below.
    if (result.Ok())
        // One step of the history, so that Undo takes the whole import back.
        session_.RecordStep(tr("Import %1").arg(name), [&] {
            // Replaces the trial's result, so that the summary and any errors below describe the
            // real import. When no question was needed, value_or falls back to Keep.
            result = ImportChannelCsv(csv, session_.WorkingCopy(), others.value_or(ChannelsNotInFile::Keep));
            // The image follows the working copy only after a successful import.
            if (result.Ok())
                session_.WorkingCopy().StoreInImage(session_.Image());
        });
    if (!result.Ok()) {
        auto* dialog = new ImportReportDialog(QDir::toNativeSeparators(path), CsvImportErrorLines(result),
                                              DialogParent());
        // open() returns at once, so the dialog must outlive this call and frees itself when
        // closed.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        importReport_ = dialog;
        dialog->open();
        return false;
    }
    session_.ShowImageInGrid();
    session_.MarkModified();
    const QStringList summary = CsvImportSummary(result);
    ShowStatus(tr("%1 imported: %2").arg(name, summary.join(QStringLiteral("; "))));
    // Frequencies that did not come in as written are worth a word.
    if (summary.size() > 1)
        Report(tr("Import Channels"), tr("%1 imported.").arg(name) + u'\n' + summary.join(u'\n'));
    return true;
}

void ExchangeCommands::CompareWithChosenFile()
{
    const QString path = chooser_.open(DialogParent(), tr("Compare With File"), ImageFilter());
    if (!path.isEmpty())
        CompareWithFile(path);
}

// The file is read into a separate image, so the document's own is left alone, and a failed read
// ends before any comparison window opens.
bool ExchangeCommands::CompareWithFile(const QString& path)
{
    MemoryImage other = DefaultImage();
    const ImageFileResult read = ReadImageFile(path, other);
    if (!read.Ok()) {
        Report(tr("Compare With File"), ImageFileMessage(read));
        return false;
    }
    ShowComparison(other, QFileInfo(path).fileName());
    return true;
}

// Needs a port chosen beforehand. A warning can come with a read that succeeded, so it is shown
// and the comparison still opens after it.
bool ExchangeCommands::CompareWithRadio()
{
    const QString port = session_.PortName();
    if (port.isEmpty()) {
        Report(tr("Compare With Radio"), tr("No serial port is chosen: pick the radio's port in the Radio menu."));
        return false;
    }
    MemoryImage radio = DefaultImage();
    const JobOutcome outcome =
        ReadRadioForComparison(DialogParent(), port, radio, OpenSerialPort);
    if (!outcome.succeeded) {
        Report(tr("Compare With Radio"), outcome.message);
        return false;
    }
    if (!outcome.backupPath.isEmpty())
        ShowStatus(tr("The radio's memory is kept in %1").arg(QDir::toNativeSeparators(outcome.backupPath)));
    if (!outcome.warning.isEmpty())
        Report(tr("Compare With Radio"), outcome.warning);
    ShowComparison(radio, tr("the radio on %1").arg(port), tr("The radio on %1").arg(port));
    return true;
}

// The window's image is the first one compared, so a in each difference is the window's text and b
// that of the file or radio. A second comparison makes comparison_ point to the newer dialog,
// while the older one stays open until the user closes it.
void ExchangeCommands::ShowComparison(const MemoryImage& other, const QString& otherName, const QString& otherHeading)
{
    const int language = session_.LanguageIndex();
    auto* dialog = new CompareDialog(CompareImages(ShownImage(), other, language), otherName, DialogParent(), otherHeading);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    comparison_ = dialog;
    dialog->show();
}

}  // namespace rp16
