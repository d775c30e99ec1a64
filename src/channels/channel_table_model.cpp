/*
 * Puts a channel working copy behind Qt's table model interface. The model itself keeps only
 * captions; cell texts are read from the copy whenever a view asks, so there is no second set to
 * keep in step. An edit runs from setData through Apply, which lets the recorder wrap it if one is
 * set, to the copy's Commit, and ShowAll then tells the views. Replacing the table is announced
 * first, so that open editors can let go, and storing it first asks for open edits.
 */
#include "channels/channel_table_model.h"

#include "channels/channel_columns.h"
#include "channels/commit_notice.h"

#include <QBrush>
#include <QColor>

namespace rp16 {

ChannelTableModel::ChannelTableModel(ChannelWorkingCopy& copy, QObject* parent)
    : QAbstractTableModel(parent), copy_(copy)
{
    // Caption 0 belongs to the channel numbers and is kept apart, so captions_ starts with column
    // 1: column 3 is found at captions_[2].
    numberCaption_ = ColumnCaption(0, copy_.LanguageIndex());
    for (int column = 1; column <= ChannelTextCount; ++column)
        captions_.append(ColumnCaption(column, copy_.LanguageIndex()));
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ChannelCount;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ChannelTextCount;
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return copy_.Text(ChannelOf(index), ColumnOf(index));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::AccessibleTextRole:
        return SpokenCellText(ChannelOf(index), ColumnOf(index));
    case CellNameRole:
        return CellName(ChannelOf(index), ColumnOf(index));
    default:
        break;
    }
    // The roles above are answered for each valid cell. Those below exist only for a marked one;
    // elsewhere they give an invalid QVariant, which leaves the view its default look.
    if (!copy_.IsOutsideBand(ChannelOf(index), ColumnOf(index)))
        return {};
    switch (role) {
    case OutsideBandRole:
        return true;
    case Qt::BackgroundRole:
        return QBrush(QColor(255, 222, 222));
    case Qt::ForegroundRole:
        return QBrush(QColor(150, 0, 0));
    case Qt::ToolTipRole:
        return OutsideBandText(copy_.Text(ChannelOf(index), ColumnOf(index)), copy_.BandText());
    case Qt::AccessibleDescriptionRole:
        return CellRemark(ChannelOf(index), ColumnOf(index));
    default:
        return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::AccessibleTextRole && orientation == Qt::Vertical && section >= 0 && section < ChannelCount)
        return tr("Channel %1").arg(section + 1);
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return captions_.value(section);
    if (section >= 0 && section < ChannelCount)
        return QString::number(section + 1);
    return {};
}

bool ChannelTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0
        || section >= captions_.size())
        return false;
    captions_[section] = value.toString();
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    const int channel = ChannelOf(index);
    const int column = ColumnOf(index);
    const QString text = value.toString();
    // Filled inside the step and read after it. The result says whether the text was taken, not
    // whether the table changed: giving a cell the tone it already has changes nothing, yet is no
    // refusal.
    CommitReport report;
    Apply(CellStepName(channel, column), [&] {
        report = copy_.Commit(channel, column, text);
        return report.changed;
    });
    // The cell is read again after the commit, so the notice can set the typed text beside what
    // the cell holds now.
    if (report.Taken() && IsFrequencyMove(report.frequency))
        Q_EMIT Notice(FrequencyMoveText(text, report.frequency, copy_.Text(channel, column)));
    return report.Taken();
}

QModelIndex ChannelTableModel::buddy(const QModelIndex& index) const
{
    // Commit refuses every other column of an empty channel, so an edit begun at row 4, column 5
    // is led to row 4, column 0.
    if (index.isValid() && copy_.IsEmpty(ChannelOf(index)))
        return this->index(index.row(), 0);
    return index;
}

bool ChannelTableModel::Apply(const QString& stepName, const std::function<bool()>& change, StepKind kind)
{
    // The recorder says whether the document came out different; change
    // itself says so within a larger step.
    bool said = false;
    bool changed = false;
    // A recorder's yes is not enough: said must be true as well, so a step in which change
    // reported nothing, or was not run, shows nothing and emits no Edited.
    if (recorder_)
        changed = recorder_(stepName, [&] { said = change(); }, kind) && said;
    else
        changed = said = change();
    if (changed) {
        ShowAll();
        if (kind == StepKind::Change)
            Q_EMIT Edited();
    }
    return changed;
}

void ChannelTableModel::ShowImage(const MemoryImage& image)
{
    // Has to come before the copy is overwritten, or an editor still open could put its old text
    // into the new table.
    Q_EMIT AboutToBeReplaced();
    copy_.ShowImage(image);
    ShowAll();
}

void ChannelTableModel::StoreInImage(MemoryImage& image)
{
    // Handlers connected directly run before this call returns, so their edits are in the copy
    // when it is stored.
    TakePendingEdits();
    copy_.StoreInImage(image);
}

void ChannelTableModel::TakePendingEdits()
{
    Q_EMIT PendingEditsWanted();
}

QList<QStringList> ChannelTableModel::TextRows() const
{
    QList<QStringList> rows;
    rows.append(QStringList{numberCaption_} + captions_);
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        QStringList cells{QString::number(channel)};
        for (int column = 1; column <= ChannelTextCount; ++column)
            cells.append(copy_.Text(channel, column));
        rows.append(cells);
    }
    return rows;
}

void ChannelTableModel::Refresh()
{
    Q_EMIT AboutToBeReplaced();
    ShowAll();
}

void ChannelTableModel::ShowAll()
{
    // Rows and columns stay as they are, so that the current cell and the
    // selection keep their places. Every role: a band chosen anew marks
    // other cells.
    Q_EMIT dataChanged(index(0, 0), index(ChannelCount - 1, ChannelTextCount - 1));
    // Sent with every refresh, also after the edit of a single cell, so listeners have to bear
    // repeated calls.
    Q_EMIT SelectorsChanged();
}

QString ChannelTableModel::CellRemark(int channel, int column) const
{
    return copy_.IsOutsideBand(channel, column) ? OutsideBandRemark(copy_.BandText()) : QString();
}

void ChannelTableModel::TellChannelsOutsideBand()
{
    const QString text = ChannelsOutsideBandText(copy_.ChannelsOutsideBand(), copy_.BandText());
    if (!text.isEmpty())
        Q_EMIT Notice(text);
}

QString ChannelTableModel::CellStepName(int channel, int column) const
{
    // Takes the caption from ColumnCaption, not captions_, so a header replaced through
    // setHeaderData changes the spoken cell names but not the step names.
    return tr("%1 of channel %2").arg(ColumnCaption(column, copy_.LanguageIndex())).arg(channel);
}

QString ChannelTableModel::CellName(int channel, int column) const
{
    return tr("Channel %1, %2").arg(channel).arg(captions_.value(column - 1));
}

QString ChannelTableModel::SpokenCellText(int channel, int column) const
{
    const QString text = copy_.Text(channel, column);
    const QString caption = captions_.value(column - 1);
    if (text.isEmpty())
        return tr("Channel %1, %2: empty").arg(channel).arg(caption);
    // The two-argument arg fills %2 and %3 in one pass, so a percent sign within the caption is
    // not taken for a place marker.
    const QString spoken = tr("Channel %1, %2: %3").arg(channel).arg(caption, text);
    // A mark seen in the cell's colour is heard after its value.
    const QString remark = CellRemark(channel, column);
    return remark.isEmpty() ? spoken : tr("%1, %2").arg(spoken, remark);
}

}  // namespace rp16
