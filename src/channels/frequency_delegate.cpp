/*
 * Edits a frequency cell in one line editor, made at construction and handed to the base class.
 * setEditorData copies the cell's text in, and setModelData passes a changed text to the model
 * unparsed. The casts to QLineEdit rely on that editor being the only one used.
 */
#include "channels/frequency_delegate.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace rp16 {

namespace {

QLineEdit* MakeFrequencyEditor(QWidget* viewport)
{
    // The pattern set below also lets through an empty text and several points, such as "1.2.3";
    // judging those is left to the model.
    auto* editor = new QLineEdit(viewport);
    editor->setObjectName(QStringLiteral("FrequencyEditor"));
    editor->setAlignment(Qt::AlignCenter);
    // Typed keys are filtered; pasted and dropped text must obey the same rule.
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), editor));
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setAcceptDrops(false);
    return editor;
}

}  // namespace

FrequencyDelegate::FrequencyDelegate(QWidget* viewport, QObject* parent)
    : CellDelegate(MakeFrequencyEditor(viewport), parent)
{
}

QLineEdit* FrequencyDelegate::LineEditor() const
{
    return static_cast<QLineEdit*>(Editor());
}

void FrequencyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

void FrequencyDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Compared as texts, not as numbers: "446.0" typed over "446.00000" counts as a change.
    const QString typed = static_cast<QLineEdit*>(editor)->text();
    if (typed != index.data(Qt::EditRole).toString())
        model->setData(index, typed, Qt::EditRole);
}

}  // namespace rp16
