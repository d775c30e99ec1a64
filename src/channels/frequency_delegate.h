// The editor of the frequency columns: a line centred in the cell that takes
// digits and a decimal point, typed, pasted or dropped. Its text goes to the
// model, which normalises it within the band.
#pragma once

#include "channels/cell_delegate.h"

class QLineEdit;

namespace rp16 {

class FrequencyDelegate : public CellDelegate {
    Q_OBJECT

public:
    // viewport: the grid's viewport, where the editor lies.
    explicit FrequencyDelegate(QWidget* viewport, QObject* parent = nullptr);

    QLineEdit* LineEditor() const;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // A cell left as it opened keeps its value, even one outside the band.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace rp16
