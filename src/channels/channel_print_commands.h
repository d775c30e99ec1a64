// The printed channel table as commands: Print, Print Preview and Export as
// PDF, each painting the table as the model holds it (an edit still open
// taken in first) through the one page painter.
#pragma once

#include "files/whole_file.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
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

    // Where the document's file name comes from (empty for a new image), for
    // the printout's title line and the print job's and PDF's title.
    void SetDocumentFileName(std::function<QString()> fileName) { documentFileName_ = std::move(fileName); }
    // The file name without its folder, or "New image".
    QString PrintJobName() const;
    // The page's title line: that name, today's date, the channel plan and the band.
    QString PrintTitle() const;

    // Paints the channel table into a PDF file, written whole or not at all;
    // false when it cannot be written (result, if given, says why).
    bool ExportPdfTo(const QString& path, FileResult* result = nullptr);

public Q_SLOTS:
    void Print();
    void PrintPreview();
    void ExportPdf();

private:
    void Say(const QString& caption, const QString& text);

    ChannelTableModel& model_;
    Reporter& messages_;
    QWidget* window_;
    std::function<QString()> documentFileName_;
    QAction* print_ = nullptr;
    QAction* preview_ = nullptr;
    QAction* exportPdf_ = nullptr;
};

}  // namespace rp16
