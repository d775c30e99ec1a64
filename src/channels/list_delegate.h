// The editor of the tone and option columns: a drop-down list of the texts
// the column can hold, opened on the entry that the cell's text begins with.
// The entry picked goes to the model.
#pragma once

#include "channels/cell_delegate.h"

#include <functional>

class QComboBox;

namespace rp16 {

class ListDelegate : public CellDelegate {
    Q_OBJECT

public:
    // viewport: the grid's viewport, where the editor lies; name: the
    // editor's object name.
    ListDelegate(QWidget* viewport, const QString& name, QObject* parent = nullptr);

    QComboBox* ListEditor() const;
    // The same entries for every column of the delegate (the tones)...
    void SetEntries(const QStringList& entries);
    // ... or entries of their own for each column 1..7 (the options).
    void SetEntriesOfColumn(std::function<QStringList(int column)> entriesOf);

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // A cell text that none of the entries begins with stays as it is unless
    // the user picks an entry.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::function<QStringList(int column)> entriesOf_;
};

}  // namespace rp16
