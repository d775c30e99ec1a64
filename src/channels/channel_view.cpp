#include "channels/channel_view.h"

#include "channels/cell_editors.h"
#include "channels/channel_grid.h"
#include "channels/channel_print_commands.h"
#include "channels/channel_table.h"
#include "channels/channel_texts.h"
#include "channels/column_sizing.h"
#include "channels/preset_commands.h"
#include "channels/view_key_filter.h"
#include "widgets/spoken_value.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace rp16 {

ChannelView::ChannelView(ChannelTableModel& model, MemoryImage& image, QString programDirectory,
                         Reporter& messages, QWidget* parent)
    : ImageView(parent), model_(model), image_(image), languageIndex_(model.WorkingCopy().LanguageIndex())
{
    setObjectName(QStringLiteral("ChannelView"));
    LayOut();
    editors_ = new CellEditors(*grid_, model_, languageIndex_);
    for (QComboBox* list : {firstSelector_, bandSelector_, ToneEditor(), OptionEditor()})
        SpeakValueOf(*list);
    new ViewKeyFilter(*this);  // a child of the view, which owns it

    connect(grid_, &ChannelGrid::Pressed, this, &ChannelView::OnGridPressed);
    connect(grid_, &ChannelGrid::Released, this, &ChannelView::ApplyHighLightRule);
    // A selector the user sets to another entry changes what is stored.
    ChannelWorkingCopy& copy = model_.WorkingCopy();
    connect(firstSelector_, &QComboBox::activated, this, [this, &copy](int index) {
        model_.Apply(tr("Channel plan %1").arg(firstSelector_->itemText(index)),
                     [&copy, index] { return copy.SetFirstSelector(index); });
    });
    connect(bandSelector_, &QComboBox::activated, this, [this, &copy](int index) {
        if (model_.Apply(tr("Band %1 MHz").arg(bandSelector_->itemText(index)),
                         [&copy, index] { return copy.SetBandSelector(index); }))
            model_.TellChannelsOutsideBand();
    });
    connect(&model_, &ChannelTableModel::Edited, this, &ImageView::Edited);
    connect(&model_, &ChannelTableModel::SelectorsChanged, this, &ChannelView::ShowSelectors);

    presets_ = new PresetCommands(
        model_, image_, std::move(programDirectory), [this] { return firstSelector_->currentText(); }, messages, this);
    printing_ = new ChannelPrintCommands(model_, messages, this);
}

ChannelView::~ChannelView()
{
    // An edit still open goes with the view: the loss of focus that taking
    // the window down brings must not reach the table, which outlives the
    // view, nor may the table's signals reach a view half taken down.
    editors_->Drop();
    disconnect(&model_, nullptr, this, nullptr);
}

void ChannelView::LayOut()
{
    grid_ = new ChannelGrid(this);
    grid_->setObjectName(QStringLiteral("ChannelGrid"));
    grid_->setAccessibleName(tr("Channels"));
    grid_->setModel(&model_);
    grid_->SetCornerText(model_.NumberCaption());
    firstSelector_ = new QComboBox(this);
    firstSelector_->setObjectName(QStringLiteral("FirstSelector"));
    bandSelector_ = new QComboBox(this);
    bandSelector_->setObjectName(QStringLiteral("BandSelector"));
    bandSelector_->addItems(BandSelectorEntries());

    auto* firstLabel = new QLabel(tr("Channel &plan:"), this);
    firstLabel->setBuddy(firstSelector_);
    auto* bandLabel = new QLabel(tr("&Band (MHz):"), this);
    bandLabel->setBuddy(bandSelector_);

    auto* selectors = new QHBoxLayout;
    selectors->addWidget(firstLabel);
    selectors->addWidget(firstSelector_);
    selectors->addSpacing(16);
    selectors->addWidget(bandLabel);
    selectors->addWidget(bandSelector_);
    selectors->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addLayout(selectors);
    layout->addWidget(grid_, 1);
    setTabOrder(grid_, firstSelector_);
    setTabOrder(firstSelector_, bandSelector_);
}

void ChannelView::InitialUpdate()
{
    SetUpOnce();
    ShowImageInGrid();
}

void ChannelView::SetUpOnce()
{
    // Once per process: a later New or Open keeps the widths and lists of
    // the first, the ToneTable's tone-off entry included.
    if (setUpDone_)
        return;
    setUpDone_ = true;
    toneTable_ = ToneTable(languageIndex_);
    editors_->SetToneTable(toneTable_);
    firstSelector_->clear();
    firstSelector_->addItems(FirstSelectorEntries());
    FitGridToTexts(*grid_, *ToneEditor(), toneTable_, languageIndex_);
    grid_->SetCurrentCell(1, 1);
    grid_->setFocus();
}

void ChannelView::ShowImageInGrid()
{
    SetUpOnce();
    // An edit still open belongs to the image being replaced: the model
    // says so before it shows the new table.
    model_.ShowImage(image_);
}

void ChannelView::ShowSelectors()
{
    // The first selector's choice has no further effect on the view: both
    // selectors are stored as they stand.
    const ChannelWorkingCopy& copy = model_.WorkingCopy();
    firstSelector_->setCurrentIndex(copy.FirstSelector() < firstSelector_->count() ? copy.FirstSelector() : 0);
    bandSelector_->setCurrentIndex(copy.BandSelector() < bandSelector_->count() ? copy.BandSelector() : 0);
}

void ChannelView::StoreGridInImage()
{
    // An open editor commits its text before the table is read.
    model_.StoreInImage(image_);
}

QLineEdit* ChannelView::FrequencyEditor() const { return editors_->FrequencyEditor(); }
QComboBox* ChannelView::ToneEditor() const { return editors_->ToneEditor(); }
QComboBox* ChannelView::OptionEditor() const { return editors_->OptionEditor(); }

void ChannelView::OpenCellEditor() { editors_->Open(); }
void ChannelView::CommitOpenEditor() { editors_->Commit(); }
void ChannelView::CancelOpenEditor() { editors_->Drop(); }
bool ChannelView::EditorOpen() const { return editors_->AnyVisible(); }

void ChannelView::OnGridPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::LeftButton)
        return;
    ApplyHighLightRule();
    // Shift and Ctrl clicks select cells; they open no editor.
    if (!grid_->PressedOnNumbers() && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
        OpenCellEditor();
}

void ChannelView::ApplyHighLightRule()
{
    const SelectionDrawing drawing =
        grid_->PressedOnNumbers() ? SelectionDrawing::WhileFocused : SelectionDrawing::Never;
    if (grid_->Drawing() != drawing)
        grid_->SetDrawing(drawing);
}

void ChannelView::OpenContextMenu(int row, int col, const QPoint& globalPos)
{
    CommitOpenEditor();
    if (row >= 1 && row <= LastRow && col >= 0 && col <= LastColumn && !grid_->IsSelected(row, qMax(col, 1))) {
        if (col == 0)
            grid_->selectRow(row - 1);
        else
            grid_->SelectCell(row, col);
    }
    if (contextMenu_)
        contextMenu_->popup(globalPos);
}

}  // namespace rp16
