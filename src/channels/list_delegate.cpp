/*
 * Edits a cell through one drop-down list, filled either once by SetEntries or anew for the cell's
 * column each time setEditorData runs. Whichever of the two setters was called last decides.
 * setEditorData selects the matching entry, and setModelData passes on a different choice.
 */
#include "channels/list_delegate.h"

#include <QComboBox>

namespace rp16 {

namespace {

QComboBox* MakeListEditor(QWidget* viewport, const QString& name)
{
    auto* editor = new QComboBox(viewport);
    editor->setObjectName(name);
    return editor;
}

// Index of the first entry that begins with text, -1 when none does.
int FirstEntryBeginningWith(const QComboBox* list, const QString& text)
{
    // The order of the entries matters, as the first match wins; an empty text matches entry 0.
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(text))
            return i;
    return -1;
}

}  // namespace

ListDelegate::ListDelegate(QWidget* viewport, const QString& name, QObject* parent)
    : CellDelegate(MakeListEditor(viewport, name), parent)
{
}

QComboBox* ListDelegate::ListEditor() const
{
    return static_cast<QComboBox*>(Editor());
}

void ListDelegate::SetEntries(const QStringList& entries)
{
    // Without this, the next setEditorData would replace the fixed entries with those of the
    // column function.
    entriesOf_ = nullptr;
    ListEditor()->clear();
    ListEditor()->addItems(entries);
}

void ListDelegate::SetEntriesOfColumn(std::function<QStringList(int column)> entriesOf)
{
    entriesOf_ = std::move(entriesOf);
}

void ListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* list = static_cast<QComboBox*>(editor);
    if (entriesOf_) {
        list->clear();
        // Model columns count from 0, the function's from 1.
        list->addItems(entriesOf_(index.column() + 1));
    }
    // Without a match the index is -1 and the list shows no choice, which setModelData takes as
    // nothing to store.
    list->setCurrentIndex(FirstEntryBeginningWith(list, index.data(Qt::EditRole).toString()));
}

void ListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* list = static_cast<QComboBox*>(editor);
    const QString chosen = list->currentIndex() >= 0 ? list->currentText() : QString();
    if (!chosen.isEmpty() && chosen != index.data(Qt::EditRole).toString())
        model->setData(index, chosen, Qt::EditRole);
}

}  // namespace rp16
