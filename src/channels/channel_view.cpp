#include "channels/channel_view.h"

#include "channels/channel_printing.h"
#include "channels/channel_table.h"
#include "channels/channel_texts.h"
#include "channels/view_key_filter.h"
#include "editing/document_history.h"
#include "editing/edit_commands.h"
#include "image/preset_image.h"
#include "platform/grid_control.h"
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

// Index of the first entry that begins with text, -1 when none does.
int FirstEntryBeginningWith(const QComboBox* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(text))
            return i;
    return -1;
}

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
      programDirectory_(std::move(programDirectory)), copy_(languageIndex)
{
    setObjectName(QStringLiteral("ChannelView"));

    grid_ = new GridControl(this);
    grid_->setObjectName(QStringLiteral("ChannelGrid"));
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

    // The editors lie over the grid, outside the layout, hidden while no
    // edit is in progress.
    frequencyEditor_ = new QLineEdit(this);
    frequencyEditor_->setObjectName(QStringLiteral("FrequencyEditor"));
    frequencyEditor_->setAlignment(Qt::AlignCenter);
    // Typed keys are filtered; pasted and dropped text must obey the same rule.
    frequencyEditor_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9.]*")), frequencyEditor_));
    frequencyEditor_->setContextMenuPolicy(Qt::NoContextMenu);
    frequencyEditor_->setAcceptDrops(false);
    toneEditor_ = new QComboBox(this);
    toneEditor_->setObjectName(QStringLiteral("ToneEditor"));
    // The style's own popup would fill the screen's height with 261 entries.
    toneEditor_->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    toneEditor_->setMaxVisibleItems(20);
    optionEditor_ = new QComboBox(this);
    optionEditor_->setObjectName(QStringLiteral("OptionEditor"));
    for (QWidget* editor : {static_cast<QWidget*>(frequencyEditor_),
                            static_cast<QWidget*>(toneEditor_),
                            static_cast<QWidget*>(optionEditor_)}) {
        editor->hide();
        editor->installEventFilter(this);  // commits on loss of focus
    }

    new ViewKeyFilter(*this);  // a child of the view, which owns it
    // An open editor follows its cell when the grid scrolls or resizes.
    for (QScrollBar* bar : {grid_->verticalScrollBar(), grid_->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &ChannelView::FollowEditedCell);
    grid_->installEventFilter(this);

    connect(grid_, &GridControl::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int, int) {
                OnGridMouseDown(button, modifiers);
            });
    connect(grid_, &GridControl::Click, this, &ChannelView::ApplyHighLightRule);
    // A selector the user sets to another entry changes what is stored.
    connect(firstSelector_, &QComboBox::activated, this, [this](int index) {
        ApplyEdit(tr("Channel plan %1").arg(firstSelector_->itemText(index)),
                  [this, index] { return copy_.SetFirstSelector(index); });
    });
    connect(bandSelector_, &QComboBox::activated, this, [this](int index) {
        ApplyEdit(tr("Band %1 MHz").arg(bandSelector_->itemText(index)),
                  [this, index] { return copy_.SetBandSelector(index); });
    });
    // A text written into a cell through the grid's own interface is a text
    // of the working copy, as the grid shows it.
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (showingCopy_ || !item)
            return;
        const int channel = item->row() + grid_->FixedRows();
        const int column = item->column() + grid_->FixedCols();
        copy_.SetText(channel, column, item->text());
    });

    history_ = new DocumentHistory(image_, copy_, this);
    connect(history_, &DocumentHistory::Restored, this, [this] {
        DiscardOpenEditor();
        ShowWorkingCopy();
    });
    BuildActions();
    editCommands_ = new EditCommands(*this, *history_);
}

ChannelView::~ChannelView() = default;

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
    // Once per process: a later New or Open keeps the captions, widths and
    // lists of the first, the ToneTable's tone-off entry included.
    if (setUpDone_)
        return;
    setUpDone_ = true;
    SetUpGrid();
    FillToneTable();
    firstSelector_->clear();
    firstSelector_->addItems(FirstSelectorEntries());
    toneEditor_->clear();
    toneEditor_->addItems(toneTable_);
    FitGridToTexts();
    grid_->setCurrentCell(0, 0);
    grid_->setFocus();
}

void ChannelView::SetUpGrid()
{
    grid_->SetRows(GridRows);
    grid_->SetCols(GridCols);
    grid_->SetFixedRows(1);
    grid_->SetFixedCols(1);
    const QStringList captions = GridCaptions(languageIndex_);
    for (int col = 0; col < GridCols && col < captions.size(); ++col)
        grid_->SetTextMatrix(0, col, captions[col]);
    for (int col = 0; col < GridCols; ++col)
        grid_->SetColAlignment(col, GridControl::AlignCentre);
    for (int row = 1; row < GridRows; ++row)
        grid_->SetTextMatrix(row, 0, QString::number(row));
    grid_->SetSelectionMode(0);
    grid_->SetWordWrap(true);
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

    auto listWidth = [this, &cellMetrics](const QStringList& texts) {
        int widest = 0;
        for (const QString& text : texts)
            widest = qMax(widest, cellMetrics.horizontalAdvance(text));
        QStyleOptionComboBox option;
        option.initFrom(toneEditor_);
        return toneEditor_->style()
            ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, cellMetrics.height()),
                               toneEditor_)
            .width();
    };

    for (int col = 0; col < GridCols; ++col) {
        int width = captionMetrics.horizontalAdvance(grid_->TextMatrix(0, col)) + padding;
        if (col == 0)
            width = qMax(width, cellMetrics.horizontalAdvance(QStringLiteral("16")) + padding);
        else if (col <= 2)
            width = qMax(width, cellMetrics.horizontalAdvance(QStringLiteral("888.88888")) + padding);
        else if (col <= 4)
            width = qMax(width, listWidth(toneTable_));
        else
            width = qMax(width, listWidth(OptionEditorEntries(col, languageIndex_)));
        grid_->SetColWidth(col, width);
    }
    for (int row = 0; row < GridRows; ++row)
        grid_->SetRowHeight(row, rowHeight);

    const int frame = 2 * grid_->frameWidth();
    int tableWidth = frame;
    for (int col = 0; col < GridCols; ++col)
        tableWidth += grid_->ColWidth(col);
    grid_->setMinimumWidth(qMin(tableWidth, 560));
    grid_->setMinimumHeight(qMin(rowHeight * GridRows + frame, 400));
}

void ChannelView::FillToneTable()
{
    toneTable_ = ToneTable(languageIndex_);
}

void ChannelView::ShowImageInGrid()
{
    SetUpOnce();
    // An edit still open belongs to the image being replaced.
    DiscardOpenEditor();
    copy_.ShowImage(image_);
    ShowWorkingCopy();
}

void ChannelView::ShowWorkingCopy()
{
    showingCopy_ = true;
    // The first selector's choice has no further effect on the view: both
    // selectors are stored as they stand.
    firstSelector_->setCurrentIndex(copy_.FirstSelector() < firstSelector_->count() ? copy_.FirstSelector() : 0);
    bandSelector_->setCurrentIndex(copy_.BandSelector() < bandSelector_->count() ? copy_.BandSelector() : 0);
    for (int row = 1; row <= ChannelCount; ++row)
        SetRowTexts(row, copy_.Row(row));
    showingCopy_ = false;
}

void ChannelView::StoreGridInImage()
{
    // An open editor commits its text into the grid before the grid is read.
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->isVisible()
        && (focused == frequencyEditor_ || focused == toneEditor_ || focused == optionEditor_)) {
        QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(focused, &lost);
    }
    if (frequencyEditor_->isVisible())
        CommitFrequencyEditor();
    if (toneEditor_->isVisible())
        CommitToneEditor();
    if (optionEditor_->isVisible())
        CommitOptionEditor();
    copy_.StoreInImage(image_);
}

bool ChannelView::ApplyEdit(const QString& stepName, const std::function<bool()>& change)
{
    // The history says whether the document came out different; change
    // itself says so within a larger step.
    bool said = false;
    const bool changed = history_->Record(stepName, [&] { said = change(); }) && said;
    if (changed) {
        ShowWorkingCopy();
        Q_EMIT Edited();
    }
    return changed;
}

void ChannelView::SetRowTexts(int row, const ChannelTexts& texts)
{
    for (int col = 1; col <= ChannelTextCount; ++col) {
        const QString& text = texts[size_t(col - 1)];
        if (grid_->TextMatrix(row, col) != text)
            grid_->SetTextMatrix(row, col, text);
    }
}

QList<QStringList> ChannelView::GridTexts() const
{
    QList<QStringList> rows;
    for (int row = 0; row < grid_->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < GridCols; ++col)
            cells.append(grid_->TextMatrix(row, col));
        rows.append(cells);
    }
    return rows;
}

// ---- in-place editing ----

void ChannelView::OpenCellEditor()
{
    const int row = grid_->Row();
    int col = grid_->Col();
    if (row < 1 || col < 1)
        return;
    // An empty channel can only be started from its first frequency.
    if (grid_->TextMatrix(row, 1).isEmpty()) {
        grid_->SetCol(1);
        col = 1;
    }
    grid_->scrollTo(grid_->currentIndex());
    const QString text = grid_->TextMatrix(row, col);
    openedText_ = text;
    editedRow_ = row;
    editedCol_ = col;
    if (col <= 2) {
        frequencyEditor_->setText(text);
        frequencyEditor_->show();
        frequencyEditor_->setFocus(Qt::OtherFocusReason);
        frequencyEditor_->selectAll();
        PlaceEditor(frequencyEditor_, row, col);
    } else if (col <= 4) {
        toneEditor_->setCurrentIndex(FirstEntryBeginningWith(toneEditor_, text));
        toneEditor_->show();
        toneEditor_->setFocus(Qt::OtherFocusReason);
        PlaceEditor(toneEditor_, row, col);
    } else {
        optionEditor_->clear();
        optionEditor_->addItems(OptionEditorEntries(col, languageIndex_));
        optionEditor_->setCurrentIndex(FirstEntryBeginningWith(optionEditor_, text));
        optionEditor_->show();
        optionEditor_->setFocus(Qt::OtherFocusReason);
        PlaceEditor(optionEditor_, row, col);
    }
}

void ChannelView::PlaceEditor(QWidget* editor, int row, int col)
{
    const QRect grid = grid_->geometry();
    editor->setGeometry(grid.left() + grid_->ColPos(col), grid.top() + grid_->RowPos(row),
                        grid_->ColWidth(col), grid_->RowHeight(row));
    editor->raise();
    editor->update();
}

void ChannelView::HideEditor(QWidget* editor)
{
    const bool hadFocus = editor->hasFocus();
    editor->hide();
    if (hadFocus)
        grid_->setFocus(Qt::OtherFocusReason);
}

void ChannelView::FollowEditedCell()
{
    QWidget* editor = frequencyEditor_->isVisible() ? static_cast<QWidget*>(frequencyEditor_)
                      : toneEditor_->isVisible()    ? static_cast<QWidget*>(toneEditor_)
                      : optionEditor_->isVisible()  ? static_cast<QWidget*>(optionEditor_)
                                                    : nullptr;
    if (!editor)
        return;
    const QRect cell = grid_->visualRect(grid_->model()->index(editedRow_ - grid_->FixedRows(),
                                                               editedCol_ - grid_->FixedCols()));
    // A cell scrolled out of sight takes the text typed so far.
    if (grid_->viewport()->rect().contains(cell))
        PlaceEditor(editor, editedRow_, editedCol_);
    else
        CommitOpenEditor();
}

void ChannelView::CancelOpenEditor()
{
    DiscardOpenEditor();
}

void ChannelView::DiscardOpenEditor()
{
    discarding_ = true;
    for (QWidget* editor : {static_cast<QWidget*>(frequencyEditor_),
                            static_cast<QWidget*>(toneEditor_),
                            static_cast<QWidget*>(optionEditor_)})
        if (editor->isVisible())
            HideEditor(editor);
    discarding_ = false;
}

void ChannelView::CommitFrequencyEditor()
{
    // A further loss of focus after the editor was hidden writes nothing.
    if (discarding_ || !frequencyEditor_->isVisible())
        return;
    const int row = grid_->Row();
    const int col = grid_->Col();
    const QString typed = frequencyEditor_->text();
    HideEditor(frequencyEditor_);
    // A cell left as it opened keeps its value, even one outside the band.
    if (typed == openedText_)
        return;
    ApplyEdit(CellStepName(row, col), [&] { return copy_.Commit(row, col, typed).changed; });
}

void ChannelView::CommitToneEditor() { CommitListEditor(toneEditor_); }

void ChannelView::CommitOptionEditor() { CommitListEditor(optionEditor_); }

void ChannelView::CommitListEditor(QComboBox* list)
{
    // Hiding the list can move the focus once more; only the first loss
    // commits.
    if (discarding_ || !list->isVisible())
        return;
    const int row = grid_->Row();
    const int col = grid_->Col();
    // A cell text that none of the entries begins with stays as it is
    // unless the user picks an entry.
    const QString chosen = list->currentIndex() >= 0 ? list->currentText() : QString();
    HideEditor(list);
    if (!chosen.isEmpty() && chosen != openedText_)
        ApplyEdit(CellStepName(row, col), [&] { return copy_.Commit(row, col, chosen).changed; });
}

QString ChannelView::CellStepName(int channel, int column) const
{
    return tr("%1 of channel %2").arg(GridCaptions(languageIndex_).value(column)).arg(channel);
}

bool ChannelView::EditorOpen() const
{
    return frequencyEditor_->isVisible() || toneEditor_->isVisible() || optionEditor_->isVisible();
}

void ChannelView::CommitOpenEditor()
{
    if (!EditorOpen())
        return;
    grid_->setFocus(Qt::OtherFocusReason);
    // Without an active window no focus events are delivered; commit here
    // then, which does nothing when the loss of focus already did.
    CommitFrequencyEditor();
    CommitToneEditor();
    CommitOptionEditor();
}

bool ChannelView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            FollowEditedCell();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusOut) {
        // Opening a list's drop-down or a menu is no loss of focus to the
        // edit, nor is the focus going into the drop-down's entries.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            return false;
        auto* list = qobject_cast<QComboBox*>(watched);
        QWidget* now = QApplication::focusWidget();
        if (list && now && (now == list->view() || list->view()->isAncestorOf(now)))
            return false;
        if (watched == frequencyEditor_)
            CommitFrequencyEditor();
        else if (watched == toneEditor_)
            CommitToneEditor();
        else if (watched == optionEditor_)
            CommitOptionEditor();
    }
    return QWidget::eventFilter(watched, event);
}

void ChannelView::OnGridMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::LeftButton)
        return;
    ApplyHighLightRule();
    // Shift and Ctrl clicks select cells; they open no editor.
    if (grid_->MouseCol() != 0 && !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier)))
        OpenCellEditor();
}

void ChannelView::OpenContextMenu(int row, int col, const QPoint& globalPos)
{
    CommitOpenEditor();
    if (row >= 1 && row <= LastRow && col >= 0 && col <= LastColumn
        && !grid_->IsSelected(row, qMax(col, 1))) {
        if (col == 0)
            grid_->selectRow(row - grid_->FixedRows());
        else
            grid_->SelectCell(row, col);
    }
    editCommands_->ContextMenu()->popup(globalPos);
}

void ChannelView::ApplyHighLightRule()
{
    const int mode =
        grid_->MouseCol() == 0 ? GridControl::HighLightWithFocus : GridControl::HighLightNever;
    if (grid_->HighLight() != mode)
        grid_->SetHighLight(mode);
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
    history_->Record(
        tr("Load preset %1").arg(FirstSelectorEntries().value(index)),
        [&] {
            result = ReadPresetFile(PresetFilePath(programDirectory_, index), image_);
            if (result.status == PresetStatus::Ok)
                ShowImageInGrid();
        },
        DocumentHistory::StepKind::KeepsModifiedFlag);
    switch (result.status) {
    case PresetStatus::Ok:
        return;
    case PresetStatus::Missing:
        Report(PresetMissingCaption(languageIndex_), PresetFileMessage(result, languageIndex_));
        return;
    case PresetStatus::CannotOpen:
        Report(PresetUnreadableCaption(languageIndex_), PresetFileMessage(result, languageIndex_));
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
