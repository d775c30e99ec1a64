// The channel table as Qt's views see it: the 16 channels of the working
// copy as rows, its seven columns (Frequency 1 .. Option C) as columns, the
// captions and channel numbers as headers. Text given to a cell goes through
// the working copy's commit rules and, once a recorder is set, becomes one
// named step of the undo history. The grid, printing, PDF, CSV export and
// copy all read the table through here or the working copy beneath.
#pragma once

#include "channels/channel_working_copy.h"
#include "channels/step_recorder.h"
#include "image/memory_image.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace rp16 {

class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // True on a frequency cell whose value lies outside the chosen band; such
    // a cell also gives its colours (Qt::BackgroundRole, Qt::ForegroundRole),
    // a tooltip saying so, and that remark as Qt::AccessibleDescriptionRole.
    static constexpr int OutsideBandRole = Qt::UserRole + 8;
    // "Channel 3, Tone 1": what a cell and its editor are called for a
    // screen reader. A cell's Qt::AccessibleTextRole is that name with the
    // cell's text ("Channel 3, Tone 1: 88.5"), the channel numbers' is
    // "Channel 3".
    static constexpr int CellNameRole = Qt::UserRole + 1;

    explicit ChannelTableModel(ChannelWorkingCopy& copy, QObject* parent = nullptr);

    // Where the steps go; without one, a change is made as it is.
    void SetStepRecorder(StepRecorder recorder) { recorder_ = std::move(recorder); }

    ChannelWorkingCopy& WorkingCopy() { return copy_; }
    const ChannelWorkingCopy& WorkingCopy() const { return copy_; }

    // The cell of channel 1..16, column 1..7; the model's rows and columns
    // count from 0.
    QModelIndex CellIndex(int channel, int column) const { return index(channel - 1, column - 1); }
    static int ChannelOf(const QModelIndex& index) { return index.row() + 1; }
    static int ColumnOf(const QModelIndex& index) { return index.column() + 1; }
    // The caption above the channel numbers ("Channel").
    QString NumberCaption() const { return numberCaption_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Text for a cell, as typing it and pressing Enter gives it: one step
    // named after the cell. False when the rules refuse the text.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // An empty channel is started from its first frequency: every cell of it
    // is edited there.
    QModelIndex buddy(const QModelIndex& index) const override;

    // Runs change (on the working copy, and on the image where it moves whole
    // channels) as one step named stepName; when change says it changed
    // something, the cells and selectors are shown again and, unless kind
    // keeps the unsaved mark, Edited() follows. The way in for every command
    // that edits the channel table.
    bool Apply(const QString& stepName, const std::function<bool()>& change, StepKind kind = StepKind::Change);
    // The table of image, in place of the one shown; an edit still open
    // belongs to the table replaced and is dropped. No step.
    void ShowImage(const MemoryImage& image);
    // An edit still open is taken in first; then the table goes into image.
    void StoreInImage(MemoryImage& image);
    // An edit still open in a view is taken in now (PendingEditsWanted).
    void TakePendingEdits();
    // The working copy was put back from outside (undo, redo): show it.
    void Refresh();

    // The table as rows of texts: the captions (the numbers' first), then
    // each channel's number and seven texts. What the printout shows.
    QList<QStringList> TextRows() const;

    // "Frequency 1 of channel 3": the name of a step that edits one cell.
    QString CellStepName(int channel, int column) const;
    // What a screen reader adds to the cell's text: "outside the band 136-174
    // MHz", or nothing.
    QString CellRemark(int channel, int column) const;
    // Says which channels lie outside the band now (Notice), if any: after the
    // band changed.
    void TellChannelsOutsideBand();
    // "Channel 3, Tone 1" (CellNameRole).
    QString CellName(int channel, int column) const;

Q_SIGNALS:
    // A change that the document counts as one (the unsaved mark).
    void Edited();
    // The table is about to be replaced as a whole: open edits are void.
    void AboutToBeReplaced();
    // Someone reads the table as a whole: open edits are to come in now.
    void PendingEditsWanted();
    // The selectors may show other entries.
    void SelectorsChanged();
    // A passing word about an edit that did not take a text as written ("9
    // is below the band: set to the band edge 400.00000"), for the status line.
    void Notice(const QString& text);

private:
    void ShowAll();
    // What a screen reader says of a cell (Qt::AccessibleTextRole).
    QString SpokenCellText(int channel, int column) const;

    ChannelWorkingCopy& copy_;
    StepRecorder recorder_;
    QStringList captions_;  // columns 1..7
    QString numberCaption_;
};

}  // namespace rp16
