// The central widget of the main window: the channel grid with its two
// selectors. The grid shows and edits the working copy of the 16 channels
// (ChannelWorkingCopy) through its model; its editors, the printout and the
// presets are objects of their own that the view puts together.
// StoreGridInImage writes the table back into the memory image before the
// image is used as a whole, ShowImageInGrid refills it from the image.
#pragma once

#include "channels/channel_codec.h"
#include "channels/channel_table_model.h"
#include "channels/channel_working_copy.h"
#include "image/memory_image.h"
#include "shell/image_view.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QMenu;

namespace rp16 {

class CellEditors;
class ChannelGrid;
class ChannelPrintCommands;
class DocumentHistory;
class EditCommands;
class PresetCommands;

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

    // After every New and Open: the one-time set-up (widths and the lists),
    // then ShowImageInGrid.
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
    // The grid's context menu for the cell at row and col (col 0: the
    // channel number), after the open edit is taken in; a cell outside the
    // selection becomes the selection first.
    void OpenContextMenu(int row, int col, const QPoint& globalPos);

    ChannelGrid* Grid() const { return grid_; }
    ChannelTableModel& Model() { return model_; }
    const ChannelTableModel& Model() const { return model_; }
    QComboBox* FirstSelector() const { return firstSelector_; }
    QComboBox* BandSelector() const { return bandSelector_; }
    QLineEdit* FrequencyEditor() const;
    QComboBox* ToneEditor() const;
    QComboBox* OptionEditor() const;
    const QStringList& ToneTableTexts() const { return toneTable_; }
    BandLimits CurrentBandLimits() const { return copy_.Limits(); }
    // The channel table as the grid shows it.
    const ChannelWorkingCopy& WorkingCopy() const { return copy_; }
    ChannelWorkingCopy& WorkingCopy() { return copy_; }
    MemoryImage& Image() const { return image_; }
    int LanguageIndex() const { return languageIndex_; }
    // Every change of the document goes through it as a named step.
    DocumentHistory& History() const { return *history_; }
    EditCommands& Edits() const { return *editCommands_; }
    // The way in for every command that edits the channel table; see
    // ChannelTableModel::Apply.
    bool ApplyEdit(const QString& stepName, const std::function<bool()>& change);

    // The view's commands, for the main window's menus and toolbar.
    PresetCommands& Presets() const { return *presets_; }
    ChannelPrintCommands& Printing() const { return *printing_; }

    // How failures reach the user: a message box with an OK button unless
    // replaced (tests record them instead).
    using MessageSink = std::function<void(const QString& caption, const QString& text)>;
    void SetMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }
    void Report(const QString& caption, const QString& text);

private:
    void LayOut();
    void SetUpOnce();
    void ShowSelectors();
    void OnGridPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void ApplyHighLightRule();

    MemoryImage& image_;
    const int languageIndex_;
    bool setUpDone_ = false;  // widths and lists are built once
    ViewCommands added_;
    ChannelWorkingCopy copy_;
    ChannelTableModel model_;
    DocumentHistory* history_ = nullptr;
    EditCommands* editCommands_ = nullptr;
    QStringList toneTable_;

    ChannelGrid* grid_ = nullptr;
    QComboBox* firstSelector_ = nullptr;
    QComboBox* bandSelector_ = nullptr;
    CellEditors* editors_ = nullptr;
    PresetCommands* presets_ = nullptr;
    ChannelPrintCommands* printing_ = nullptr;
    MessageSink messageSink_;
};

}  // namespace rp16
