// The central widget of the main window: the channel grid with its two
// selectors and the three in-place editors. The grid shows and edits the
// working copy of the 16 channels (ChannelWorkingCopy) through its model;
// StoreGridInImage writes it back into the memory image before the image is
// used as a whole, ShowImageInGrid refills it from the image.
#pragma once

#include "files/whole_file.h"

#include "channels/channel_codec.h"
#include "channels/channel_table_model.h"
#include "channels/channel_working_copy.h"
#include "image/memory_image.h"
#include "shell/image_view.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QLineEdit;

namespace rp16 {

class CellDelegate;
class ChannelGrid;
class DocumentHistory;
class EditCommands;
class FrequencyDelegate;
class ListDelegate;

class ChannelView : public ImageView {
    Q_OBJECT

public:
    static constexpr int LastRow = 16;
    static constexpr int LastColumn = 7;

    // Edited() is emitted when the user changes a cell or a selector.
    // programDirectory: the preset image files are looked for from there.
    ChannelView(MemoryImage& image, int languageIndex, QString programDirectory,
                QWidget* parent = nullptr);
    ~ChannelView() override;

    // After every New and Open: the one-time set-up (captions, widths, the
    // ToneTable and the lists), then ShowImageInGrid.
    void InitialUpdate();
    // Refills cells and selectors from the image. The main window calls it
    // after New and Open, so it runs the one-time set-up first if need be.
    void ShowImageInGrid() override;
    void StoreGridInImage() override;
    ViewCommands Commands() override;
    // Further commands of the view that live elsewhere (transfers, settings
    // dialogs), offered together with its own.
    void AddCommands(const ViewCommands& commands);

    void OpenCellEditor();
    // The text of an open editor goes to its cell; the grid has the focus.
    void CommitOpenEditor();
    void CommitEdits() override { CommitOpenEditor(); }
    // Escape: the open editor closes and its cell keeps its text.
    void CancelOpenEditor();
    bool EditorOpen() const;

    // Texts of grid rows 0..16, columns 0..7 (row 0 the captions, column 0
    // the channel numbers), read from the model, as printing reads them.
    QList<QStringList> GridTexts() const;
    // Paints the channel table into a PDF file, written whole or not at all;
    // false when it cannot be written (result, if given, says why).
    bool ExportPdfTo(const QString& path, FileResult* result = nullptr);
    // Where the document's file name comes from (empty for a new image), for
    // the printout's title line and the print job's and PDF's title.
    void SetDocumentFileName(std::function<QString()> fileName) { documentFileName_ = std::move(fileName); }
    // The file name without its folder, or "New image".
    QString PrintJobName() const;
    // The page's title line: that name, today's date, the channel plan and the band.
    QString PrintTitle() const;

    ChannelGrid* Grid() const { return grid_; }
    ChannelTableModel& Model() { return model_; }
    const ChannelTableModel& Model() const { return model_; }
    QComboBox* FirstSelector() const { return firstSelector_; }
    QComboBox* BandSelector() const { return bandSelector_; }
    QLineEdit* FrequencyEditor() const;
    QComboBox* ToneEditor() const;
    QComboBox* OptionEditor() const;
    BandLimits CurrentBandLimits() const { return copy_.Limits(); }
    // The channel table as the grid shows it.
    const ChannelWorkingCopy& WorkingCopy() const { return copy_; }
    ChannelWorkingCopy& WorkingCopy() { return copy_; }
    MemoryImage& Image() const { return image_; }
    // Every change of the document goes through it as a named step.
    DocumentHistory& History() const { return *history_; }
    // Runs change (on the working copy, and on the image where it moves
    // whole channels) as one step named stepName; when change says it
    // changed something, the grid shows it and the document counts as
    // changed. The way in for every command that edits the channel table.
    bool ApplyEdit(const QString& stepName, const std::function<bool()>& change);
    // The grid's context menu for the cell at row and col (col 0: the
    // channel number), after the open edit is taken in; a cell outside the
    // selection becomes the selection first.
    void OpenContextMenu(int row, int col, const QPoint& globalPos);
    EditCommands& Edits() const { return *editCommands_; }
    const QStringList& ToneTableTexts() const { return toneTable_; }
    int LanguageIndex() const { return languageIndex_; }

    // The view's commands, for the main window's menus and toolbar.
    QAction* LoadPresetAction() const { return loadPresetAction_; }
    QAction* PrintAction() const { return printAction_; }
    QAction* PrintPreviewAction() const { return printPreviewAction_; }
    QAction* ExportPdfAction() const { return exportPdfAction_; }

    // How failures reach the user: a message box with an OK button unless
    // replaced (tests record them instead).
    using MessageSink = std::function<void(const QString& caption, const QString& text)>;
    void SetMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }

    void Report(const QString& caption, const QString& text);

    static QString PresetMissingCaption(int languageIndex);
    static QString PresetUnreadableCaption(int languageIndex);

public Q_SLOTS:
    void LoadPresetImage();
    void Print();
    void PrintPreview();
    void ExportPdf();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpOnce();
    void SetUpDelegates();
    CellDelegate* DelegateOf(ColumnKind kind) const;
    void BuildActions();
    void FitGridToTexts();
    void ShowSelectors();
    // The editor open over a cell; nullptr when none is.
    QWidget* OpenEditor() const;
    void DiscardOpenEditor();
    void FollowEditedCell();
    void OnGridPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void ApplyHighLightRule();

    MemoryImage& image_;
    const int languageIndex_;
    const QString programDirectory_;
    bool setUpDone_ = false;  // widths and lists are built once
    QPersistentModelIndex edited_;  // the cell of the editor last opened
    ViewCommands added_;
    ChannelWorkingCopy copy_;
    ChannelTableModel model_;
    DocumentHistory* history_ = nullptr;
    EditCommands* editCommands_ = nullptr;
    QStringList toneTable_;

    ChannelGrid* grid_ = nullptr;
    QComboBox* firstSelector_ = nullptr;
    QComboBox* bandSelector_ = nullptr;
    FrequencyDelegate* frequency_ = nullptr;
    ListDelegate* tone_ = nullptr;
    ListDelegate* option_ = nullptr;

    QAction* loadPresetAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* printPreviewAction_ = nullptr;
    QAction* exportPdfAction_ = nullptr;
    MessageSink messageSink_;
    std::function<QString()> documentFileName_;
};

}  // namespace rp16
