// The program's one window: menus, toolbar, status bar and the view at its
// centre, with the document, port and language commands.
//
// Adding commands: a view offers them through ImageView::Commands() and
// SetView() places them (see image_view.h). Commands that do not belong to a
// view go in through the accessors: FileMenu()/InsertFileActions() (placed
// after Save As), RadioMenu()/InsertRadioActions() (above the ports),
// MainToolBar(), InsertMenu() for a whole menu before Language, and
// InsertHelpActions() above About.
#pragma once

#include "program/app_state.h"
#include "program/change_language.h"
#include "program/reporter.h"
#include "shell/image_file_chooser.h"

#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QStringList>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace rp16 {

class ImageDocument;
class ImageView;
class PortMenu;
class RecentFileList;


class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    MainFrame(AppState& state, ImageDocument& document, RecentFileList& recent, Reporter& reporter,
              QWidget* parent = nullptr);
    ~MainFrame() override;

    // Takes the view as central widget and places its commands.
    void SetView(ImageView* view);
    ImageView* View() const { return view_; }

    QMenu* FileMenu() const { return fileMenu_; }
    QMenu* RadioMenu() const { return radioMenu_; }
    QMenu* LanguageMenu() const { return languageMenu_; }
    QMenu* HelpMenu() const { return helpMenu_; }
    QToolBar* MainToolBar() const { return toolBar_; }
    void InsertFileActions(const QList<QAction*>& actions);
    void InsertRadioActions(const QList<QAction*>& actions);
    void InsertMenu(QMenu* menu);
    void InsertHelpActions(const QList<QAction*>& actions);  // above About

    // The port commands, 1 to 8, in the Radio menu.
    QAction* PortAction(int k) const;
    PortMenu* Ports() const { return portMenu_; }

    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    void SetRestarter(Restarter restarter) { restarter_ = std::move(restarter); }
    // Arguments the new copy gets on a language change.
    void SetRestartArguments(const QStringList& arguments) { restartArguments_ = arguments; }

    // The document commands. Each returns false when it did not happen
    // (cancelled or failed; a failure has been reported).
    bool NewDocument();
    bool OpenDocument();
    bool OpenFile(const QString& path);  // without asking about changes first
    bool SaveDocument();
    bool SaveDocumentAs();
    // Asks whether to save unsaved changes; false when the user cancelled or
    // the save failed.
    bool MaySaveChanges();

    // PortName becomes name; no port is opened and nothing is written.
    void SelectPortName(const QString& name);
    void SelectPort(int k);
    void ChangeLanguage();
    void ShowAboutBox();

    // Refreshes the check marks, and the list of present ports without
    // waiting for it.
    void UpdatePortMenu();

    // The document changed (an edit, an undo, a dialog's OK): a passing
    // message of an earlier command goes.
    void DocumentChanged();
    // At start, while no port is chosen: what to do first, in the status bar.
    void ShowFirstStartHint();
    static QString FirstStartHint();

    // The window's position, size and toolbar place from the settings file,
    // before the window is shown; and back into it, at program end and
    // before a language change starts the next copy.
    void RestorePlacement();
    void StorePlacement();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void UpdateStatus();
    void ShowPassingMessage(const QString& text, int timeoutMs);
    void PortChosen();
    void UpdateRecentFiles();
    bool SaveTo(const QString& path);
    bool SaveDocumentAs(const QString& suggested);
    QString DocumentName() const;

    AppState& state_;
    ImageDocument& document_;
    RecentFileList& recent_;
    Reporter& reporter_;
    ImageView* view_ = nullptr;
    FileChooser chooser_;
    Restarter restarter_;
    QStringList restartArguments_;
    QSize startSize_;  // after RestorePlacement: a different size at the end was the person's

    QMenu* fileMenu_ = nullptr;
    QMenu* radioMenu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* fileCommandsEnd_ = nullptr;   // separator before the recent files
    QAction* recentEnd_ = nullptr;         // separator after the recent files
    QAction* exitAction_ = nullptr;
    QList<QAction*> recentActions_;
    QAction* radioCommandsEnd_ = nullptr;  // separator above the ports
    PortMenu* portMenu_ = nullptr;
    QAction* languageAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* toolBarViewStart_ = nullptr;

    QLabel* messagePane_ = nullptr;
    QLabel* filePane_ = nullptr;
    QLabel* changesPane_ = nullptr;
    QLabel* portPane_ = nullptr;
    bool messageIsNew_ = false;  // shown since the window's events last went on
};

}  // namespace rp16
