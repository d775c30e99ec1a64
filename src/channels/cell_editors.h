// The grid's three in-place editors and when their text goes in: an editor
// opens over the current cell (an empty channel's at its first frequency),
// takes its text into the cell when the focus leaves it or its cell scrolls
// out of sight, and closes without it on Escape or when the table is
// replaced. What the text becomes is the model's business.
#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace rp16 {

class CellDelegate;
class ChannelGrid;
class ChannelTableModel;
class FrequencyDelegate;
class ListDelegate;
enum class ColumnKind;

class CellEditors : public QObject {
    Q_OBJECT

public:
    // Sets the delegates of grid's columns; the editors lie in its viewport.
    CellEditors(ChannelGrid& grid, ChannelTableModel& model, int languageIndex);

    QLineEdit* FrequencyEditor() const;
    QComboBox* ToneEditor() const;
    QComboBox* OptionEditor() const;
    // The tone editor's entries, the ToneTable.
    void SetToneTable(const QStringList& toneTable);

    // Opens the editor of the current cell, after taking in one still open.
    void Open();
    // The open editor's text goes to its cell; the grid has the focus.
    void Commit();
    // The open editor closes; its cell keeps its text.
    void Drop();
    // The editor open over a cell; nullptr when none is.
    QWidget* OpenEditor() const;
    bool AnyVisible() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CellDelegate* DelegateOf(ColumnKind kind) const;
    // A cell scrolled out of sight takes the text typed so far.
    void FollowEditedCell();

    ChannelGrid& grid_;
    ChannelTableModel& model_;
    FrequencyDelegate* frequency_ = nullptr;
    ListDelegate* tone_ = nullptr;
    ListDelegate* option_ = nullptr;
    QPersistentModelIndex edited_;  // the cell of the editor last opened
};

}  // namespace rp16
