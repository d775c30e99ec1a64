// The central widget of the main window: the channel grid with its two
// selectors. It shows and edits a model of the channel table that it does
// not own (the document session's); its editors, the printout and the
// presets are objects of their own that the view puts together.
// StoreGridInImage writes the table back into the memory image before the
// image is used as a whole, ShowImageInGrid refills it from the image.
#pragma once

#include "channels/channel_codec.h"
#include "channels/channel_table_model.h"
#include "channels/channel_working_copy.h"
#include "image/image_view.h"
#include "image/memory_image.h"

#include <QStringList>

class QComboBox;
class QLineEdit;
class QMenu;

namespace rp16 {

class CellEditors;
class ChannelGrid;
class ChannelPrintCommands;
class PresetCommands;
class Reporter;

class ChannelView : public ImageView {
    Q_OBJECT

public:
    static constexpr int LastRow = 16;
    static constexpr int LastColumn = 7;

    // Edited() is emitted when the user changes a cell or a selector.
    // image: the image the model's table comes from and goes to;
    // programDirectory: the preset image files are looked for from there;
    // messages: where failures are said.
    ChannelView(ChannelTableModel& model, MemoryImage& image, QString programDirectory, Reporter& messages,
                QWidget* parent = nullptr);
    ~ChannelView() override;

    // After every New and Open: the one-time set-up (widths and the lists),
    // then ShowImageInGrid.
    void InitialUpdate();
    // Refills cells and selectors from the image. The main window calls it
    // after New and Open, so it runs the one-time set-up first if need be.
    void ShowImageInGrid() override;
    void StoreGridInImage() override;
    // The commands the main window places: the view's own (Presets(),
    // Printing()) and those of the document around it, as whoever builds
    // the window arranges them.
    ViewCommands Commands() override { return commands_; }
    void SetCommands(const ViewCommands& commands) { commands_ = commands; }
    // The menu that the grid's right button opens.
    void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }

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
    ChannelTableModel& Model() const { return model_; }
    QComboBox* FirstSelector() const { return firstSelector_; }
    QComboBox* BandSelector() const { return bandSelector_; }
    QLineEdit* FrequencyEditor() const;
    QComboBox* ToneEditor() const;
    QComboBox* OptionEditor() const;
    const QStringList& ToneTableTexts() const { return toneTable_; }
    BandLimits CurrentBandLimits() const { return model_.WorkingCopy().Limits(); }

    // The view's own commands, for the main window's menus and toolbar.
    PresetCommands& Presets() const { return *presets_; }
    ChannelPrintCommands& Printing() const { return *printing_; }

private:
    void LayOut();
    void SetUpOnce();
    void ShowSelectors();
    void OnGridPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void ApplyHighLightRule();

    ChannelTableModel& model_;
    MemoryImage& image_;
    const int languageIndex_;
    bool setUpDone_ = false;  // widths and lists are built once
    ViewCommands commands_;
    QMenu* contextMenu_ = nullptr;
    QStringList toneTable_;

    ChannelGrid* grid_ = nullptr;
    QComboBox* firstSelector_ = nullptr;
    QComboBox* bandSelector_ = nullptr;
    CellEditors* editors_ = nullptr;
    PresetCommands* presets_ = nullptr;
    ChannelPrintCommands* printing_ = nullptr;
};

}  // namespace rp16
