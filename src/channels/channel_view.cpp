#include "channels/channel_view.h"

#include "channels/channel_grid.h"
#include "channels/channel_printing.h"
#include "channels/channel_table.h"
#include "channels/channel_texts.h"
#include "channels/frequency_delegate.h"
#include "channels/list_delegate.h"
#include "channels/view_key_filter.h"
#include "editing/document_history.h"
#include "editing/edit_commands.h"
#include "image/preset_image.h"
#include "texts/program_texts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace rp16 {

namespace {

const Texts3 PresetMissingCaptionTexts{
    "Preset missing",
    "Vorgabe fehlt",
    "预设缺失",
};

const Texts3 PresetUnreadableCaptionTexts{
    "Preset unreadable",
    "Vorgabe nicht lesbar",
    "预设无法读取",
};

}  // namespace

QString ChannelView::PresetUnreadableCaption(int languageIndex)
{
    return TextFor(PresetUnreadableCaptionTexts, languageIndex);
}

QString ChannelView::PresetMissingCaption(int languageIndex)
{
    return TextFor(PresetMissingCaptionTexts, languageIndex);
}

ChannelView::ChannelView(MemoryImage& image, int languageIndex, QString programDirectory,
                         QWidget* parent)
    : ImageView(parent), image_(image), languageIndex_(languageIndex),
      programDirectory_(std::move(programDirectory)), copy_(languageIndex), model_(copy_)
{
    setObjectName(QStringLiteral("ChannelView"));

    grid_ = new ChannelGrid(this);
    grid_->setObjectName(QStringLiteral("ChannelGrid"));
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

    SetUpDelegates();
    new ViewKeyFilter(*this);  // a child of the view, which owns it
    // An editor scrolled out of sight takes the text typed so far.
    for (QScrollBar* bar : {grid_->verticalScrollBar(), grid_->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &ChannelView::FollowEditedCell);
    grid_->installEventFilter(this);

    connect(grid_, &ChannelGrid::Pressed, this, &ChannelView::OnGridPressed);
    connect(grid_, &ChannelGrid::Released, this, &ChannelView::ApplyHighLightRule);
    // A selector the user sets to another entry changes what is stored.
    connect(firstSelector_, &QComboBox::activated, this, [this](int index) {
        ApplyEdit(tr("Channel plan %1").arg(firstSelector_->itemText(index)),
                  [this, index] { return copy_.SetFirstSelector(index); });
    });
    connect(bandSelector_, &QComboBox::activated, this, [this](int index) {
        ApplyEdit(tr("Band %1 MHz").arg(bandSelector_->itemText(index)),
                  [this, index] { return copy_.SetBandSelector(index); });
    });
    connect(&model_, &ChannelTableModel::Edited, this, &ImageView::Edited);
    connect(&model_, &ChannelTableModel::SelectorsChanged, this, &ChannelView::ShowSelectors);
    connect(&model_, &ChannelTableModel::AboutToBeReplaced, this, &ChannelView::DiscardOpenEditor);
    connect(&model_, &ChannelTableModel::PendingEditsWanted, this, &ChannelView::CommitOpenEditor);

    history_ = new DocumentHistory(image_, copy_, this);
    model_.SetStepRecorder([history = history_](const QString& name, const std::function<void()>& change,
                                                StepKind kind) { return history->Record(name, change, kind); });
    connect(history_, &DocumentHistory::Restored, &model_, &ChannelTableModel::Refresh);
    BuildActions();
    editCommands_ = new EditCommands(*this, *history_);
}

ChannelView::~ChannelView() = default;

void ChannelView::SetUpDelegates()
{
    QWidget* cells = grid_->viewport();
    frequency_ = new FrequencyDelegate(cells, this);
    tone_ = new ListDelegate(cells, QStringLiteral("ToneEditor"), this);
    option_ = new ListDelegate(cells, QStringLiteral("OptionEditor"), this);
    // The style's own popup would fill the screen's height with 261 entries.
    ToneEditor()->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    ToneEditor()->setMaxVisibleItems(20);
    option_->SetEntriesOfColumn([this](int column) { return OptionEditorEntries(column, languageIndex_); });
    for (int column = 1; column <= LastColumn; ++column) {
        grid_->setItemDelegateForColumn(column - 1, DelegateOf(ColumnKindOf(column)));
    }
    for (CellDelegate* delegate : {static_cast<CellDelegate*>(frequency_), static_cast<CellDelegate*>(tone_),
                                   static_cast<CellDelegate*>(option_)})
        delegate->Editor()->installEventFilter(this);  // commits on loss of focus
}

CellDelegate* ChannelView::DelegateOf(ColumnKind kind) const
{
    switch (kind) {
    case ColumnKind::Frequency:
        return frequency_;
    case ColumnKind::Tone:
        return tone_;
    case ColumnKind::Option:
    case ColumnKind::Channel:
        break;
    }
    return option_;
}

QLineEdit* ChannelView::FrequencyEditor() const { return frequency_->LineEditor(); }
QComboBox* ChannelView::ToneEditor() const { return tone_->ListEditor(); }
QComboBox* ChannelView::OptionEditor() const { return option_->ListEditor(); }

void ChannelView::BuildActions()
{
    loadPresetAction_ = new QAction(tr("Load P&reset Image"), this);
    loadPresetAction_->setObjectName(QStringLiteral("LoadPresetAction"));
    loadPresetAction_->setToolTip(tr("Load the preset image of the selected channel plan"));
    loadPresetAction_->setIcon(QIcon::fromTheme(QStringLiteral("document-import")));
    loadPresetAction_->setIconText(tr("Preset"));
    connect(loadPresetAction_, &QAction::triggered, this, &ChannelView::LoadPresetImage);

    printAction_ = new QAction(QIcon::fromTheme(QStringLiteral("document-print")), tr("&Print..."), this);
    printAction_->setIconText(tr("Print"));
    printAction_->setToolTip(tr("Print the channel table"));
    printAction_->setObjectName(QStringLiteral("PrintAction"));
    printAction_->setShortcut(QKeySequence::Print);
    connect(printAction_, &QAction::triggered, this, &ChannelView::Print);

    printPreviewAction_ = new QAction(QIcon::fromTheme(QStringLiteral("document-print-preview")),
                                      tr("Print Pre&view..."), this);
    printPreviewAction_->setObjectName(QStringLiteral("PrintPreviewAction"));
    connect(printPreviewAction_, &QAction::triggered, this, &ChannelView::PrintPreview);

    exportPdfAction_ = new QAction(QIcon::fromTheme(QStringLiteral("document-export")),
                                   tr("&Export as PDF..."), this);
    exportPdfAction_->setObjectName(QStringLiteral("ExportPdfAction"));
    connect(exportPdfAction_, &QAction::triggered, this, &ChannelView::ExportPdf);
}

ViewCommands ChannelView::Commands()
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    ViewCommands commands = added_;
    commands.file = QList<QAction*>{loadPresetAction_, separator, printAction_, printPreviewAction_,
                                    exportPdfAction_}
                    + added_.file;
    commands.toolBar = QList<QAction*>{editCommands_->UndoAction(), editCommands_->RedoAction(), loadPresetAction_}
                       + added_.toolBar + QList<QAction*>{printAction_};
    commands.edit = editCommands_->EditMenu();
    return commands;
}

void ChannelView::AddCommands(const ViewCommands& commands)
{
    added_.file += commands.file;
    added_.radio += commands.radio;
    added_.toolBar += commands.toolBar;
    added_.menus += commands.menus;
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
    tone_->SetEntries(toneTable_);
    firstSelector_->clear();
    firstSelector_->addItems(FirstSelectorEntries());
    FitGridToTexts();
    grid_->SetCurrentCell(1, 1);
    grid_->setFocus();
}

void ChannelView::FitGridToTexts()
{
    // Widths and heights that fit the texts, so that the whole table shows
    // in the window's initial size: the caption, the widest value a column
    // can hold and, for the list columns, the drop-down list laid over it.
    const QFontMetrics cellMetrics = grid_->fontMetrics();
    const QFontMetrics captionMetrics = grid_->horizontalHeader()->fontMetrics();
    const int padding = 2 * grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 10;
    const int rowHeight = qMax(cellMetrics.height(), captionMetrics.height()) + 6;
    QComboBox* list = ToneEditor();

    auto listWidth = [list, &cellMetrics](const QStringList& texts) {
        int widest = 0;
        for (const QString& text : texts)
            widest = qMax(widest, cellMetrics.horizontalAdvance(text));
        QStyleOptionComboBox option;
        option.initFrom(list);
        return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, cellMetrics.height()), list)
            .width();
    };

    const int numbersWidth = qMax(captionMetrics.horizontalAdvance(model_.NumberCaption()),
                                  cellMetrics.horizontalAdvance(QStringLiteral("16")))
                             + padding;
    grid_->verticalHeader()->setFixedWidth(numbersWidth);
    int tableWidth = 2 * grid_->frameWidth();
    for (int column = 1; column <= LastColumn; ++column) {
        int width = captionMetrics.horizontalAdvance(model_.headerData(column - 1, Qt::Horizontal).toString())
                    + padding;
        switch (ColumnKindOf(column)) {
        case ColumnKind::Frequency:
            width = qMax(width, cellMetrics.horizontalAdvance(QStringLiteral("888.88888")) + padding);
            break;
        case ColumnKind::Tone:
            width = qMax(width, listWidth(toneTable_));
            break;
        case ColumnKind::Option:
            width = qMax(width, listWidth(OptionEditorEntries(column, languageIndex_)));
            break;
        case ColumnKind::Channel:
            break;
        }
        grid_->setColumnWidth(column - 1, width);
        tableWidth += width;
    }
    grid_->horizontalHeader()->setFixedHeight(rowHeight);
    for (int row = 0; row < LastRow; ++row)
        grid_->setRowHeight(row, rowHeight);
    grid_->setMinimumWidth(qMin(tableWidth, 560));
    grid_->setMinimumHeight(qMin(rowHeight * (LastRow + 1) + 2 * grid_->frameWidth(), 400));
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
    firstSelector_->setCurrentIndex(copy_.FirstSelector() < firstSelector_->count() ? copy_.FirstSelector() : 0);
    bandSelector_->setCurrentIndex(copy_.BandSelector() < bandSelector_->count() ? copy_.BandSelector() : 0);
}

void ChannelView::StoreGridInImage()
{
    // An open editor commits its text before the table is read.
    model_.StoreInImage(image_);
}

bool ChannelView::ApplyEdit(const QString& stepName, const std::function<bool()>& change)
{
    return model_.Apply(stepName, change);
}

QList<QStringList> ChannelView::GridTexts() const
{
    QList<QStringList> rows;
    QStringList captions{model_.NumberCaption()};
    for (int column = 1; column <= LastColumn; ++column)
        captions.append(model_.headerData(column - 1, Qt::Horizontal).toString());
    rows.append(captions);
    for (int channel = 1; channel <= LastRow; ++channel) {
        QStringList cells{model_.headerData(channel - 1, Qt::Vertical).toString()};
        for (int column = 1; column <= LastColumn; ++column)
            cells.append(model_.CellIndex(channel, column).data().toString());
        rows.append(cells);
    }
    return rows;
}

// ---- in-place editing ----

void ChannelView::OpenCellEditor()
{
    CommitOpenEditor();
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return;
    // An empty channel can only be started from its first frequency.
    const QModelIndex cell = model_.buddy(current);
    if (cell != current)
        grid_->setCurrentIndex(cell);
    grid_->scrollTo(cell);
    edited_ = cell;
    grid_->edit(cell);
}

QWidget* ChannelView::OpenEditor() const
{
    for (const CellDelegate* delegate : {static_cast<const CellDelegate*>(frequency_),
                                         static_cast<const CellDelegate*>(tone_),
                                         static_cast<const CellDelegate*>(option_)})
        if (delegate->InUse())
            return delegate->Editor();
    return nullptr;
}

void ChannelView::FollowEditedCell()
{
    QWidget* editor = OpenEditor();
    if (!editor)
        return;
    // The editor moves with its cell; a cell scrolled out of sight takes the
    // text typed so far.
    const QRect cell = grid_->visualRect(edited_);
    if (!grid_->viewport()->rect().contains(cell))
        CommitOpenEditor();
}

void ChannelView::CancelOpenEditor()
{
    DiscardOpenEditor();
}

void ChannelView::DiscardOpenEditor()
{
    if (QWidget* editor = OpenEditor())
        grid_->DropEditor(editor);
}

bool ChannelView::EditorOpen() const
{
    return FrequencyEditor()->isVisible() || ToneEditor()->isVisible() || OptionEditor()->isVisible();
}

void ChannelView::CommitOpenEditor()
{
    if (QWidget* editor = OpenEditor())
        grid_->TakeEditor(editor);
}

bool ChannelView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_) {
        if (event->type() == QEvent::Resize)
            FollowEditedCell();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusOut && watched == OpenEditor() && !grid_->ClosingEditor()) {
        // Opening a list's drop-down or a menu is no loss of focus to the
        // edit, nor is the focus going into the drop-down's entries.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            return false;
        auto* list = qobject_cast<QComboBox*>(watched);
        QWidget* now = QApplication::focusWidget();
        if (list && now && (now == list->view() || list->view()->isAncestorOf(now)))
            return false;
        CommitOpenEditor();
    }
    return QWidget::eventFilter(watched, event);
}

void ChannelView::OnGridPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::LeftButton)
        return;
    ApplyHighLightRule();
    // Shift and Ctrl clicks select cells; they open no editor.
    if (!grid_->PressedOnNumbers() && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
        OpenCellEditor();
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
    editCommands_->ContextMenu()->popup(globalPos);
}

void ChannelView::ApplyHighLightRule()
{
    const SelectionDrawing drawing =
        grid_->PressedOnNumbers() ? SelectionDrawing::WhileFocused : SelectionDrawing::Never;
    if (grid_->Drawing() != drawing)
        grid_->SetDrawing(drawing);
}

// ---- preset images ----

void ChannelView::LoadPresetImage()
{
    // The preset replaces the table; an edit still open is taken in first,
    // so that undoing the preset gives it back.
    CommitOpenEditor();
    const int index = PresetIndexForSelectorText(firstSelector_->currentText());
    PresetResult result;
    // The document's name and modified flag stay as they were.
    model_.Apply(
        tr("Load preset %1").arg(FirstSelectorEntries().value(index)),
        [&] {
            result = ReadPresetFile(PresetFilePath(programDirectory_, index), image_);
            if (result.status == PresetStatus::Ok)
                ShowImageInGrid();
            return result.status == PresetStatus::Ok;
        },
        StepKind::KeepsModifiedFlag);
    switch (result.status) {
    case PresetStatus::Ok:
        return;
    case PresetStatus::Missing:
        Report(PresetMissingCaption(languageIndex_), PresetFileMessage(result));
        return;
    case PresetStatus::CannotOpen:
        Report(PresetUnreadableCaption(languageIndex_), PresetFileMessage(result));
        return;
    }
}

// ---- printing ----

void ChannelView::Print()
{
    CommitOpenEditor();
    QPrinter printer(QPrinter::HighResolution);
    PrepareChannelPage(printer);
    printer.setFromTo(1, 1);
    printer.setDocName(PrintJobName());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        Report(tr("Print"), tr("The printer could not be started."));
        return;
    }
    PaintChannelPage(painter, GridTexts(), PrintTitle());
}

QString ChannelView::PrintJobName() const
{
    const QString path = documentFileName_ ? documentFileName_() : QString();
    return path.isEmpty() ? tr("New image") : QFileInfo(path).fileName();
}

QString ChannelView::PrintTitle() const
{
    ChannelPageTitle title;
    title.documentName = PrintJobName();
    title.date = QDate::currentDate();
    title.channelPlanLabel = tr("Channel plan:");
    title.channelPlan = firstSelector_->currentText();
    title.bandLabel = tr("Band (MHz):");
    title.band = bandSelector_->currentText();
    return ChannelPageTitleText(title);
}

void ChannelView::PrintPreview()
{
    CommitOpenEditor();
    QPrinter printer(QPrinter::HighResolution);
    PrepareChannelPage(printer);
    printer.setFromTo(1, 1);
    printer.setDocName(PrintJobName());
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Print Preview: %1").arg(PrintJobName()));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QPainter painter(target);
        PaintChannelPage(painter, GridTexts(), PrintTitle());
    });
    preview.exec();
}

void ChannelView::ExportPdf()
{
    CommitOpenEditor();
    // The dialog adds the suffix itself, so that it also asks before it
    // replaces an existing "name.pdf" typed as "name".
    QFileDialog dialog(this, tr("Export as PDF"), QDir::home().filePath(tr("channels") + QLatin1String(".pdf")),
                       tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    FileResult written;
    if (!ExportPdfTo(path, &written))
        Report(tr("Export as PDF"), FileMessage(written));
}

bool ChannelView::ExportPdfTo(const QString& path, FileResult* result)
{
    // Painted in memory first: the file then gets the whole PDF or stays as it was.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(600);
        const bool usLetter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageSize(QPageSize(usLetter ? QPageSize::Letter : QPageSize::A4));
        PrepareChannelPage(writer);
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setTitle(PrintJobName());
        writer.setCreator(QStringLiteral("rp16"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (result) {
                result->status = FileStatus::CannotWrite;
                result->path = path;
            }
            return false;
        }
        PaintChannelPage(painter, GridTexts(), PrintTitle());
        painter.end();
    }
    const FileResult written = WriteWholeFile(path, pdf.data());
    if (result)
        *result = written;
    return written.Ok();
}

void ChannelView::Report(const QString& caption, const QString& text)
{
    if (messageSink_) {
        messageSink_(caption, text);
        return;
    }
    QMessageBox::warning(this, caption, text, QMessageBox::Ok);
}

}  // namespace rp16
