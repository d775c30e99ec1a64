// The File menu's exchange commands of the document: Export Channels… and
// Import Channels… (CSV), and Compare With… a file or the radio. The
// decisions are the core's (channel_csv.h, image_comparison.h); this class
// asks for the files, runs them on the session's working copy as one undo
// step, and shows what came of it.
#pragma once

#include "exchange/channel_csv.h"
#include "image/memory_image.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace rp16 {

class CompareDialog;
class DocumentSession;
class ImportReportDialog;

// Asks for a file name; the empty text means the user cancelled. Tests stand
// in for the dialogs.
struct ExchangeFileChooser {
    std::function<QString(QWidget* parent, const QString& caption, const QString& filter)> open;
    std::function<QString(QWidget* parent, const QString& caption, const QString& suggested,
                          const QString& filter, const QString& suffix)>
        save;
};
ExchangeFileChooser DefaultExchangeFileChooser();

class ExchangeCommands : public QObject {
    Q_OBJECT
public:
    explicit ExchangeCommands(DocumentSession& session, QObject* parent = nullptr);

    // For the File menu, in this order, after a separator.
    QList<QAction*> Actions() const;
    QAction* ExportAction() const { return exportAction_; }
    QAction* ImportAction() const { return importAction_; }
    QAction* CompareFileAction() const { return compareFileAction_; }
    QAction* CompareRadioAction() const { return compareRadioAction_; }

    void SetFileChooser(ExchangeFileChooser chooser) { chooser_ = std::move(chooser); }

    // Each returns true when it did what it says.
    bool ExportChannelsTo(const QString& path);
    // Without others, a file that leaves out channels in use asks first
    // whether to keep or clear them (Cancel imports nothing).
    bool ImportChannelsFrom(const QString& path, std::optional<ChannelsNotInFile> others = std::nullopt);
    bool CompareWithFile(const QString& path);
    bool CompareWithRadio();

    // The windows last opened, while they are open.
    CompareDialog* ShownComparison() const;
    ImportReportDialog* ShownImportReport() const;

private:
    void ExportChannels();
    void ImportChannels();
    void CompareWithChosenFile();
    // The image as the window shows it: the working copy stored into a copy
    // of the document's image.
    MemoryImage ShownImage() const;
    // otherHeading: the third column's heading, if it is not otherName.
    void ShowComparison(const MemoryImage& other, const QString& otherName, const QString& otherHeading = QString());
    QWidget* DialogParent() const;
    void Report(const QString& caption, const QString& text) const;
    void ShowStatus(const QString& text) const;
    std::optional<ChannelsNotInFile> AskAboutChannelsNotInFile(const QString& name, const QList<int>& leftOut);

    DocumentSession& session_;
    ExchangeFileChooser chooser_;
    QAction* exportAction_ = nullptr;
    QAction* importAction_ = nullptr;
    QAction* compareFileAction_ = nullptr;
    QAction* compareRadioAction_ = nullptr;
    QPointer<CompareDialog> comparison_;
    QPointer<ImportReportDialog> importReport_;
};

}  // namespace rp16
