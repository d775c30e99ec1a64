// The printed channel table as commands: Print, Print Preview and Export as
// PDF, each painting the table as the model holds it (an edit still open
// taken in first) through the one page painter; with Print Function
// Settings checked, a second page of the function settings and both codes.
#pragma once

#include "files/whole_file.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace rp16 {

class ChannelTableModel;
class Reporter;

class ChannelPrintCommands : public QObject {
    Q_OBJECT

public:
    // messages: where failures are said; window: the widget the dialogs
    // sit over, which owns the commands.
    ChannelPrintCommands(ChannelTableModel& model, Reporter& messages, QWidget* window);

    QAction* PrintAction() const { return print_; }
    QAction* PrintPreviewAction() const { return preview_; }
    QAction* ExportPdfAction() const { return exportPdf_; }
    // File > Print Function Settings: checkable, off until checked.
    QAction* FunctionSettingsPageAction() const { return settingsPage_; }

    // Where the document's file name comes from (empty for a new image), for
    // the printout's title line and the print job's and PDF's title.
    void SetDocumentFileName(std::function<QString()> fileName) { documentFileName_ = std::move(fileName); }
    // Whether the document has changes not saved, for the title line's mark.
    void SetDocumentModified(std::function<bool()> modified) { documentModified_ = std::move(modified); }
    // The second page's lines (a label and a value each), given by whoever
    // knows the function settings; without it there is no second page.
    void SetFunctionSettingsRows(std::function<QList<QStringList>()> rows) { settingsRows_ = std::move(rows); }
    // The pages a printout has now: 1, or 2 with the function settings.
    int PageCount() const;
    // The file name without its folder, or "Untitled", as the window names it.
    QString PrintJobName() const;
    // The page's title line: that name (marked when unsaved), today's date,
    // the channel plan and the band.
    QString PrintTitle() const;
    // The function settings page's title line.
    QString FunctionSettingsTitle() const;

    // Paints the channel table into a PDF file, written whole or not at all;
    // false when it cannot be written (result, if given, says why).
    bool ExportPdfTo(const QString& path, FileResult* result = nullptr);

public Q_SLOTS:
    void Print();
    void PrintPreview();
    void ExportPdf();

private:
    void Say(const QString& caption, const QString& text);
    // Every page of the printout, those from first to last (1-based, 0 for
    // all), the next one begun on device.
    void PaintPages(QPainter& painter, QPagedPaintDevice& device, int first = 0, int last = 0);
    void PreparePrinter(QPrinter& printer) const;
    QLocale::Script Script() const;

    ChannelTableModel& model_;
    Reporter& messages_;
    QWidget* window_;
    std::function<QString()> documentFileName_;
    std::function<bool()> documentModified_;
    std::function<QList<QStringList>()> settingsRows_;
    QAction* print_ = nullptr;
    QAction* preview_ = nullptr;
    QAction* exportPdf_ = nullptr;
    QAction* settingsPage_ = nullptr;
};

}  // namespace rp16
