/*
 * Builds the main window and runs the document, port and language commands behind its menus,
 * toolbar and status bar. New, Open, a recent file, a language change and closing first pass
 * through MaySaveChanges(), which may lead on into saving: SaveDocument() or SaveDocumentAs()
 * brings the view's grid into the image, and SaveTo() asks, writes and reports. Opening runs the
 * other way, from the document to the grid. UpdateStatus() redraws the title and the panes when
 * the document signals a change or a port is chosen. The state, document, recent files and
 * reporter are held by reference and must outlive the window.
 */
#include "shell/main_frame.h"

#include "image/image_document.h"
#include "widgets/command_icon.h"
#include "shell/about_dialog.h"
#include "shell/fitted_status_bar.h"
#include "shell/frame_placement.h"
#include "image/image_view.h"
#include "shell/language_dialog.h"
#include "shell/port_menu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace rp16 {

namespace {

// A toolbar too narrow for its buttons hides the rest behind a button of
// its own that Qt leaves without a name; a screen reader would call it
// nothing.
void NameOverflowButton(QToolBar& toolBar)
{
    auto* more = toolBar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (!more)
        return;
    more->setAccessibleName(MainFrame::tr("More tools"));
    more->setToolTip(MainFrame::tr("More tools"));
}

QKeySequence StandardOr(QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    // Some platforms bind no key to a standard command, as Windows does for Quit; the sequence is
    // empty there and fallback is used.
    const QKeySequence standard(key);
    return standard.isEmpty() ? fallback : standard;
}

}  // namespace

MainFrame::MainFrame(AppState& state, ImageDocument& document, RecentFileList& recent,
                     Reporter& reporter, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      document_(document),
      recent_(recent),
      reporter_(reporter),
      chooser_(DefaultFileChooser()),
      restarter_(DefaultRestarter())
{
    setObjectName(QStringLiteral("MainFrame"));
    resize(610, 540);
    startSize_ = size();
    // The order counts: menus and toolbar add the actions made first, UpdateRecentFiles() needs
    // those actions and the File menu's separator, and UpdateStatus() writes into the status bar's
    // panes.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    connect(&document_, &ImageDocument::StateChanged, this, &MainFrame::UpdateStatus);
    UpdateRecentFiles();
    UpdateStatus();
    // The reporter's passing notices land in this window's status bar.
    reporter_.SetStatusLine([this](const QString& text, int timeoutMs) { ShowPassingMessage(text, timeoutMs); });
}

MainFrame::~MainFrame()
{
    // The callback given in the constructor captures this window, so it is taken back before the
    // window goes; a later notice would otherwise reach a destroyed object.
    reporter_.SetStatusLine({});
}

void MainFrame::CreateActions()
{
    newAction_ = new QAction(CommandIcon(QStringLiteral("document-new")), tr("&New"), this);
    newAction_->setShortcut(QKeySequence::New);
    newAction_->setToolTip(tr("New image"));
    newAction_->setStatusTip(tr("Start a new image with the default settings"));
    connect(newAction_, &QAction::triggered, this, [this] { NewDocument(); });

    openAction_ = new QAction(CommandIcon(QStringLiteral("document-open")), tr("&Open..."), this);
    openAction_->setShortcut(QKeySequence::Open);
    openAction_->setToolTip(tr("Open image"));
    openAction_->setStatusTip(tr("Open a radio image file"));
    connect(openAction_, &QAction::triggered, this, [this] { OpenDocument(); });

    saveAction_ = new QAction(CommandIcon(QStringLiteral("document-save")), tr("&Save"), this);
    saveAction_->setShortcut(QKeySequence::Save);
    saveAction_->setToolTip(tr("Save image"));
    saveAction_->setStatusTip(tr("Save the image to its file"));
    connect(saveAction_, &QAction::triggered, this, [this] { SaveDocument(); });

    saveAsAction_ = new QAction(tr("Save &As..."), this);
    saveAsAction_->setShortcut(StandardOr(QKeySequence::SaveAs, QKeySequence(tr("Ctrl+Shift+S"))));
    saveAsAction_->setStatusTip(tr("Save the image to a new file"));
    connect(saveAsAction_, &QAction::triggered, this, [this] { SaveDocumentAs(); });

    exitAction_ = new QAction(tr("E&xit"), this);
    exitAction_->setShortcut(StandardOr(QKeySequence::Quit, QKeySequence(tr("Ctrl+Q"))));
    exitAction_->setStatusTip(tr("End the program"));
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);

    // A fixed set of hidden entries is made once; UpdateRecentFiles() later gives them text and
    // path and shows as many as there are files. OpenFile() does not ask about unsaved changes, so
    // the entry does it first.
    for (int i = 0; i < RecentFileList::MaxFiles; ++i) {
        auto* a = new QAction(this);
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, a] {
            if (MaySaveChanges())
                OpenFile(a->data().toString());
        });
        recentActions_.append(a);
    }

    languageAction_ = new QAction(tr("&Choose language..."), this);
    languageAction_->setStatusTip(tr("Choose the language of the program; it starts again"));
    connect(languageAction_, &QAction::triggered, this, &MainFrame::ChangeLanguage);

    aboutAction_ = new QAction(tr("&About rp16..."), this);
    aboutAction_->setStatusTip(tr("Show the program's version and licence"));
    connect(aboutAction_, &QAction::triggered, this, &MainFrame::ShowAboutBox);
}

void MainFrame::CreateMenus()
{
    fileMenu_ = menuBar()->addMenu(tr("&File"));
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    fileMenu_->addAction(newAction_);
    fileMenu_->addAction(openAction_);
    fileMenu_->addAction(saveAction_);
    fileMenu_->addAction(saveAsAction_);
    // Kept as an anchor: InsertFileActions() places further commands before it, so they stay above
    // the recent files.
    fileCommandsEnd_ = fileMenu_->addSeparator();
    fileMenu_->addActions(recentActions_);
    recentEnd_ = fileMenu_->addSeparator();
    fileMenu_->addAction(exitAction_);

    radioMenu_ = menuBar()->addMenu(tr("&Radio"));
    radioMenu_->setObjectName(QStringLiteral("RadioMenu"));
    radioCommandsEnd_ = radioMenu_->addSeparator();
    // Hidden while no radio command stands above it, so the menu does not open with a line over
    // the ports.
    radioCommandsEnd_->setVisible(false);
    portMenu_ = new PortMenu(radioMenu_, state_.portName, [this] { PortChosen(); }, this);

    languageMenu_ = menuBar()->addMenu(tr("&Language"));
    languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
    languageMenu_->addAction(languageAction_);

    helpMenu_ = menuBar()->addMenu(tr("&Help"));
    helpMenu_->setObjectName(QStringLiteral("HelpMenu"));
    helpMenu_->addAction(aboutAction_);
}

void MainFrame::CreateToolBar()
{
    toolBar_ = new QToolBar(tr("Toolbar"), this);
    toolBar_->setObjectName(QStringLiteral("MainToolBar"));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    NameOverflowButton(*toolBar_);
    toolBar_->addAction(newAction_);
    toolBar_->addAction(openAction_);
    toolBar_->addAction(saveAction_);
    toolBarViewStart_ = toolBar_->addSeparator();
    toolBarViewStart_->setVisible(false);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    setDockOptions(dockOptions() | QMainWindow::AnimatedDocks);
}

void MainFrame::CreateStatusBar()
{
    auto* bar = new FittedStatusBar(this);
    setStatusBar(bar);
    messagePane_ = new QLabel(tr("Ready"), this);
    messagePane_->setObjectName(QStringLiteral("MessagePane"));
    filePane_ = new QLabel(this);
    filePane_->setObjectName(QStringLiteral("FilePane"));
    changesPane_ = new QLabel(this);
    changesPane_->setObjectName(QStringLiteral("ChangesPane"));
    portPane_ = new QLabel(this);
    portPane_->setObjectName(QStringLiteral("PortPane"));
    // With stretch 1 this pane takes the width the others leave. A passing message covers a pane
    // added by addWidget(), but not the permanent ones.
    statusBar()->addWidget(messagePane_, 1);
    messagePane_->setTextFormat(Qt::PlainText);
    for (QLabel* pane : {filePane_, changesPane_, portPane_}) {
        pane->setTextFormat(Qt::PlainText);  // a file's or a port's name, whatever it holds
        // Sunken panes, so that neighbouring texts read apart in every style.
        pane->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        pane->setContentsMargins(4, 0, 4, 0);
        statusBar()->addPermanentWidget(pane);
    }
    // Whether there are unsaved changes stays in sight beside any message;
    // the file (named in the title too) and the port make room.
    bar->KeepInSight(changesPane_);
}

// Shows text for timeoutMs milliseconds, or with 0 until something replaces or clears it; an empty
// text clears what is shown. messageIsNew_ then guards the message against DocumentChanged() until
// the zero timer fires, back in the event loop.
void MainFrame::ShowPassingMessage(const QString& text, int timeoutMs)
{
    if (text.isEmpty()) {
        statusBar()->clearMessage();
        return;
    }
    statusBar()->showMessage(text, timeoutMs);
    // Until the window's events go on, the message belongs to what is being
    // done now (an edit that moved a value says so while it is made).
    messageIsNew_ = true;
    QTimer::singleShot(0, this, [this] { messageIsNew_ = false; });
}

void MainFrame::DocumentChanged()
{
    // What an earlier command said is past once the document changes.
    if (!messageIsNew_)
        statusBar()->clearMessage();
}

// The one source of the text, because PortChosen() compares the status bar's message with it to
// see whether the hint still shows.
QString MainFrame::FirstStartHint()
{
    return tr("Choose the radio's port in the Radio menu, then Test Connection");
}

void MainFrame::ShowFirstStartHint()
{
    if (state_.portName.isEmpty())
        ShowPassingMessage(FirstStartHint(), 0);
}

// Needs a view, not null; setCentralWidget() makes the window its owner. Menus go in before fixed
// anchors, which gives the menu bar the order File, Edit, Radio, the view's further menus,
// Language, Help. Nothing here takes an earlier view's commands out again, so a second call would
// add to them.
void MainFrame::SetView(ImageView* view)
{
    view_ = view;
    setCentralWidget(view);
    connect(view, &ImageView::Edited, this, [this] {
        document_.SetModified(true);
        DocumentChanged();
    });
    const ViewCommands c = view->Commands();
    InsertFileActions(c.file);
    InsertRadioActions(c.radio);
    if (!c.toolBar.isEmpty()) {
        toolBarViewStart_->setVisible(true);
        toolBar_->addActions(c.toolBar);
    }
    if (c.edit)
        menuBar()->insertMenu(radioMenu_->menuAction(), c.edit);
    for (QMenu* menu : c.menus)
        InsertMenu(menu);
}

// Everything goes in before fileCommandsEnd_, so the menu reads Save As, new separator, actions,
// fileCommandsEnd_. A second call adds a further group below the first; an empty list adds no
// stray separator.
void MainFrame::InsertFileActions(const QList<QAction*>& actions)
{
    if (actions.isEmpty())
        return;
    fileMenu_->insertSeparator(fileCommandsEnd_);
    fileMenu_->insertActions(fileCommandsEnd_, actions);
}

// A hidden separator still works as an insertion point. It becomes visible with the first
// commands, to part them from the ports below.
void MainFrame::InsertRadioActions(const QList<QAction*>& actions)
{
    if (actions.isEmpty())
        return;
    radioMenu_->insertActions(radioCommandsEnd_, actions);
    radioCommandsEnd_->setVisible(true);
}

void MainFrame::InsertMenu(QMenu* menu)
{
    menuBar()->insertMenu(languageMenu_->menuAction(), menu);
}

void MainFrame::InsertHelpActions(const QList<QAction*>& actions)
{
    helpMenu_->insertActions(aboutAction_, actions);
}

QString MainFrame::DocumentName() const
{
    return document_.FileName().isEmpty() ? tr("Untitled")
                                          : QFileInfo(document_.FileName()).fileName();
}

void MainFrame::UpdateStatus()
{
    // "*club.rp16 — rp16": the file, and the toolkit's mark of unsaved changes.
    QString title = DocumentName();
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));  // a name's own "[*]" stays as it is
    // The leading "[*]" is where Qt shows its mark while the window counts as modified. The title
    // must hold it by then, so it is set before setWindowModified().
    setWindowTitle(QStringLiteral("[*]%1 \u2014 rp16").arg(title));
    setWindowModified(document_.IsModified());
    filePane_->setText(DocumentName());
    filePane_->setToolTip(QDir::toNativeSeparators(document_.FileName()));
    changesPane_->setText(document_.IsModified() ? tr("Unsaved changes") : tr("No changes"));
    portPane_->setText(state_.portName.isEmpty() ? tr("No port chosen")
                                                 : tr("Port: %1").arg(state_.portName));
}

void MainFrame::UpdateRecentFiles()
{
    const QStringList files = recent_.Files();
    for (int i = 0; i < recentActions_.size(); ++i) {
        QAction* a = recentActions_[i];
        if (i < files.size()) {
            // The number is filled in before the path, so a "%2" in a file name is not taken for a
            // place to fill. A single "&" would mark a key and vanish, hence the doubling:
            // a&b.rp16 in first place becomes "&1 a&&b.rp16" and reads "1 a&b.rp16", with 1 as its
            // key.
            a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(
                QDir::toNativeSeparators(files[i]).replace(QLatin1Char('&'),
                                                           QStringLiteral("&&"))));
            // The data keeps the path unaltered, since the text may have other separators and
            // doubled "&".
            a->setData(files[i]);
            a->setStatusTip(tr("Open this image"));
            a->setVisible(true);
        } else {
            a->setVisible(false);
        }
    }
    // Without recent files this separator would stand right beside fileCommandsEnd_.
    recentEnd_->setVisible(!files.isEmpty());
}

void MainFrame::PortChosen()
{
    // Kept at once, so that a crash or a second copy ending later does not
    // take the choice along.
    WritePortName(state_);
    if (!state_.portName.isEmpty() && statusBar()->currentMessage() == FirstStartHint())
        statusBar()->clearMessage();
    UpdateStatus();
}

QAction* MainFrame::PortAction(int k) const
{
    return portMenu_->PortAction(k);
}

void MainFrame::UpdatePortMenu()
{
    portMenu_->Update();
}

void MainFrame::SelectPortName(const QString& name)
{
    portMenu_->SelectPortName(name);
}

void MainFrame::SelectPort(int k)
{
    portMenu_->SelectPort(k);
}

bool MainFrame::NewDocument()
{
    if (!MaySaveChanges())
        return false;
    document_.New();
    if (view_)
        view_->ShowImageInGrid();
    return true;
}

bool MainFrame::OpenDocument()
{
    if (!MaySaveChanges())
        return false;
    const QString path = chooser_.open(this);
    if (path.isEmpty())
        return false;
    return OpenFile(path);
}

// On success the view shows the new image and the path joins the recent files; on failure the
// reason is reported. OpenDocument() and the recent entries settle unsaved changes before they
// call this.
bool MainFrame::OpenFile(const QString& path)
{
    const ImageFileResult result = document_.Open(path);
    if (!result.Ok()) {
        // Only a file that cannot be opened leaves the recent list; one that fails for another
        // reason keeps its entry. A relative path is made absolute before the removal.
        if (result.status == ImageFileStatus::CannotOpen)
            recent_.Remove(QFileInfo(path).absoluteFilePath());
        UpdateRecentFiles();
        reporter_.ShowMessage(ImageFileMessage(result));
        return false;
    }
    if (view_)
        view_->ShowImageInGrid();
    recent_.Add(path);
    UpdateRecentFiles();
    return true;
}

// Writes the document to path and returns true only once that has succeeded. The view's grid must
// already be stored in the image, since Save() gets nothing but the path; both callers see to
// that.
bool MainFrame::SaveTo(const QString& path)
{
    // A file that is no image, or that someone changed since we had it,
    // would be lost without a word.
    const ReplaceReason reason = document_.ReasonToAskBeforeSaving(path);
    if (reason != ReplaceReason::None) {
        switch (reporter_.AskToReplace(path, reason)) {
        case ReplaceChoice::Replace: break;
        // Leads back into SaveTo() with the name picked there, so a second file that needs asking
        // about is asked about too.
        case ReplaceChoice::SaveAs: return SaveDocumentAs(ImageNameBeside(path));
        case ReplaceChoice::Cancel: return false;
        }
    }
    const ImageFileResult result = document_.Save(path);
    if (!result.Ok()) {
        reporter_.ShowMessage(ImageFileMessage(result));
        return false;
    }
    recent_.Add(path);
    UpdateRecentFiles();
    reporter_.ShowStatus(tr("Saved %1").arg(QDir::toNativeSeparators(path)), 4000);
    return true;
}

bool MainFrame::SaveDocument()
{
    if (document_.FileName().isEmpty())
        return SaveDocumentAs();
    if (view_)
        view_->StoreGridInImage();
    return SaveTo(document_.FileName());
}

bool MainFrame::SaveDocumentAs()
{
    return SaveDocumentAs(document_.FileName().isEmpty()
                              ? tr("untitled") + QLatin1Char('.') + QLatin1String(ImageFileExtension)
                              : document_.FileName());
}

bool MainFrame::SaveDocumentAs(const QString& suggested)
{
    // The grid is stored before the dialog opens, so this has happened even if the user then
    // cancels.
    if (view_)
        view_->StoreGridInImage();
    const QString path = chooser_.save(this, suggested);
    if (path.isEmpty())
        return false;
    return SaveTo(path);
}

// True means the caller may go on and replace or close the document. Save passes on the result of
// SaveDocument(), so a cancelled Save As or a failed write also stops the caller, whereas Discard
// goes on with the changes unsaved.
bool MainFrame::MaySaveChanges()
{
    // An edit still open in the view counts as a change: ending it first
    // lets the question below see it.
    if (view_)
        view_->CommitEdits();
    if (!document_.IsModified())
        return true;
    switch (reporter_.AskToSave(DocumentName())) {
    case SaveChoice::Save: return SaveDocument();
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: return false;
    }
    return false;
}

// A cancelled dialog or the same language ends it at once, before any question about changes.
// After that question the placement is stored and the new copy requested; a failed start and a
// setting that cannot be stored get different messages, since only after the first does the
// language change at the next start.
void MainFrame::ChangeLanguage()
{
    // Owned by the window, as the toolkit's own dialogs are, so it opens over it.
    LanguageDialog dialog(state_.languageIndex, this);
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenLanguage() == state_.languageIndex)
        return;
    if (!MaySaveChanges())
        return;
    // The next copy starts before this one ends and writes its own.
    StorePlacement();
    const LanguageChange change =
        ApplyLanguageChange(state_, dialog.ChosenLanguage(), QCoreApplication::applicationFilePath(),
                            RestartArguments(restartArguments_, document_.FileName()), restarter_);
    if (change == LanguageChange::StartFailed)
        reporter_.ShowMessage(tr("rp16 could not be started again. The new language takes "
                                 "effect the next time you start rp16."));
    else if (change == LanguageChange::NotStored)
        reporter_.ShowMessage(tr("The language cannot be stored in the settings file %1, so rp16 "
                                 "keeps running in the current language.")
                                  .arg(QDir::toNativeSeparators(state_.profile.FileName())));
}

void MainFrame::RestorePlacement()
{
    ApplyPlacement(*this, *toolBar_, ReadWindowPlacement(state_.profile));
    // Read back from the window and not from the settings, so it is the size ApplyPlacement()
    // really left; StorePlacement() hands it on beside the current placement.
    startSize_ = size();
}

void MainFrame::StorePlacement()
{
    WriteWindowPlacement(state_.profile, CurrentPlacement(*this, *toolBar_, startSize_));
}

void MainFrame::ShowAboutBox()
{
    AboutDialog dialog(this);
    dialog.exec();
}

// Exit arrives here too, through close(). Ignoring the event keeps the window open when the user
// cancels or the save fails.
void MainFrame::closeEvent(QCloseEvent* event)
{
    if (MaySaveChanges())
        event->accept();
    else
        event->ignore();
}

}  // namespace rp16
