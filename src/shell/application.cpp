/*
 * Starts the program, wires the document session to the main window, and ends it again. RunProgram
 * picks the kind of Qt application, and Start then settles the settings file, the language and the
 * command line before it creates any window. CreateView connects the view and all document
 * commands to the one session. Start returns false when the event loop is not to run, with the
 * exit code kept in exitCode_; End follows in either case, so it has to cope with a frame that was
 * never made.
 */
#include "shell/application.h"
#include "shell/desktop_identity.h"

#include "files/settings_file.h"

#include "channels/channel_print_commands.h"
#include "channels/channel_view.h"
#include "channels/preset_commands.h"
#include "editing/edit_commands.h"
#include "exchange/exchange_commands.h"
#include "link/connection_test_command.h"
#include "link/protocol_trace.h"
#include "link/radio_transfer_commands.h"
#include "settings/settings_commands.h"
#include "settings/settings_printout.h"
#include "backup/backup_folder.h"
#include "shell/document_recovery.h"
#include "shell/help_commands.h"
#include "shell/main_frame.h"
#include "shell/message_box_reporter.h"
#include "shell/protocol_log_command.h"
#include "program/program_command_line.h"
#include "program/startup_settings.h"
#include "program/version_text.h"
#include "widgets/announcement.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace rp16 {

namespace {

void PrintToStdout(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

Application::Application(Reporter& reporter) : reporter_(reporter), session_(state_, reporter) {}

// Defined here, where MainFrame is a complete type, as the owning pointer needs in order to delete
// it.
Application::~Application() = default;

// Returns false so that Start can leave with "return Fail(...)". An empty message shows nothing,
// and exit code 0 is used for a normal early end.
bool Application::Fail(int exitCode, const QString& message)
{
    exitCode_ = exitCode;
    if (!message.isEmpty())
        reporter_.ShowMessage(message);
    return false;
}

bool Application::LoadTranslations()
{
    return translation_.Install(state_.programDirectory, state_.languageValue, true);
}

bool Application::PrintHelpOrVersion(const QStringList& arguments)
{
    // Neither reads nor writes the settings file: the texts follow the locale.
    state_.languageValue = LanguageValues()[LocaleLanguageIndex()];
    // The result is ignored: help and version are printed even when no translation could be
    // installed.
    LoadTranslations();
    PrintToStdout(ParseProgramCommandLine(arguments).IsSet(u"help")
                      ? ProgramHelpText()
                      : VersionText(QStringLiteral("rp16")));
    return Fail(0, QString());
}

bool Application::Start(const QStringList& arguments)
{
    // Set first, because LoadTranslations and the default settings location both depend on it.
    state_.programDirectory = ProgramDirectory(QCoreApplication::applicationFilePath());
    if (AsksForHelpOrVersion(arguments))
        return PrintHelpOrVersion(arguments);
    if (SettingsArgumentIsEmpty(arguments)) {
        // No settings file to say the language: the locale's, as for --help.
        state_.languageValue = LanguageValues()[LocaleLanguageIndex()];
        LoadTranslations();
        return Fail(2, FileMessage({FileStatus::NoName, {}, {}, {}, {}, {}}));
    }
    // Made absolute, so that the copy a language change starts finds the
    // same file wherever it runs.
    const QString givenSettings = SettingsArgument(arguments);
    // A missing argument stays empty, which selects the default location below and later leaves
    // the restart arguments unset.
    const QString settingsArgument =
        givenSettings.isEmpty() ? QString() : QFileInfo(givenSettings).absoluteFilePath();
    state_.profile.SetFileName(
        !settingsArgument.isEmpty()
            ? settingsArgument
            : SettingsFileLocation(state_.programDirectory));
    // A settings file that cannot be read is said once; nothing then reads or
    // writes it (see ProfileStore), so it stays as it is.
    const FileResult settingsFile = CheckSettingsFile(state_.profile.FileName());
    // Needs the file name set above. The language read here decides how all later messages of
    // Start are worded.
    const StartupSettings settings = ReadStartupSettings(state_.profile);
    state_.languageValue = settings.languageValue;
    state_.portName = settings.portName;
    state_.languageIndex = settings.languageIndex;
    recent_.SetSettingsFile(state_.profile.FileName());

    if (!LoadTranslations())
        return Fail(1, LibraryLoadFailedMessage(state_.languageIndex, state_.languageValue,
                                                state_.profile.FileName()));

    // Checked after the translations are loaded, so that the complaint appears in the chosen
    // language.
    if (const QString wrong = ProgramCommandLineError(arguments); !wrong.isEmpty())
        return Fail(2, wrong);
    const QStringList files = ParseProgramCommandLine(arguments).positional;
    // Widgets need a QApplication. RunProgram makes a plain QCoreApplication for console-only
    // arguments, and a start that gets this far with one ends with code 2.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return Fail(2, QString());
    // The check was made earlier, but its message waits until the language is loaded and a message
    // box can be shown.
    if (!settingsFile.Ok())
        reporter_.ShowMessage(SettingsUnusableMessage(settingsFile));

    // The frame must exist before CreateView runs, which hands it to the session as its window.
    frame_ = std::make_unique<MainFrame>(state_, session_.Document(), recent_, reporter_);
    if (!settingsArgument.isEmpty())
        frame_->SetRestartArguments({QStringLiteral("--settings"), settingsArgument});
    frame_->SetView(CreateView());
    frame_->InsertHelpActions(
        (new HelpCommands(state_.programDirectory, BackupFolder(), ProtocolLogDirectory(), reporter_, frame_.get()))
            ->Actions());
    // A message of an earlier command goes once the document changes.
    QObject::connect(&session_, &DocumentSession::Edited, frame_.get(), &MainFrame::DocumentChanged);
    // Undo history is watched as well as edits, so a change of its steps also reaches the frame.
    QObject::connect(&session_.History(), &DocumentHistory::StepsChanged, frame_.get(), &MainFrame::DocumentChanged);
    // What the status line shows is announced to a screen reader as well.
    QPointer<Announcement> announcement = new Announcement(*frame_);
    // The reporter belongs to RunProgram and outlives the frame. The QPointer turns null when the
    // announcement is deleted, so a later message skips it instead of using a dangling pointer.
    reporter_.SetAnnouncer([announcement](const QString& text) {
        if (announcement)
            announcement->Say(text);
    });

    if (files.isEmpty()) {
        frame_->NewDocument();
    } else if (!frame_->OpenFile(files.first())) {
        // With the frame gone, End does not store a placement, so a window that was never shown
        // cannot replace the remembered one.
        frame_.reset();
        return Fail(1, QString());
    }

    // Done before show, so that the window does not appear in one place and then jump to another.
    frame_->RestorePlacement();
    SetWindowIconOnceDrawn(*frame_);
    frame_->show();
    frame_->raise();
    frame_->activateWindow();
    // Follows show, when there is a window for the hint to belong to.
    frame_->ShowFirstStartHint();
    // Asked once the window is up and the program runs, over the window.
    QTimer::singleShot(0, frame_.get(), [this] {
        if (recovery_)
            recovery_->OfferLeftChanges(*frame_);
    });
    return true;
}

ImageView* Application::CreateView()
{
    // Comes first, as the view below is built on the session's model and image.
    session_.OpenTable();
    auto* view = new ChannelView(session_.Model(), session_.Image(), state_.programDirectory, reporter_);
    ChannelPrintCommands& printing = view->Printing();
    // These callbacks ask the session at the time of printing, so a document renamed, edited or
    // replaced since then prints with its current name, state and settings.
    printing.SetDocumentFileName([this] { return session_.FileName(); });
    printing.SetDocumentModified([this] { return session_.Document().IsModified(); });
    printing.SetFunctionSettingsRows([this] { return FunctionSettingsPrintRows(session_.Image()); });
    // The choice of the second page is kept, as the transfer safeguards are.
    QAction* settingsPage = printing.FunctionSettingsPageAction();
    // Anything but "1", a missing entry included, leaves the page off. The box is set before
    // toggled is connected, so restoring the choice does not write it back.
    settingsPage->setChecked(session_.Profile().Read(QStringLiteral("Print"), QStringLiteral("FunctionSettingsPage"))
                             == QLatin1String("1"));
    QObject::connect(settingsPage, &QAction::toggled, view, [this](bool on) {
        session_.Profile().Write(QStringLiteral("Print"), QStringLiteral("FunctionSettingsPage"),
                                 on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    auto* edits = new EditCommands(session_, *view);
    MainFrame* frame = frame_.get();
    // Must precede CreateSettingsCommands, which makes the session's window the owner of its
    // actions and falls back to the session when there is none.
    session_.SetWindow(frame);
    // The order of the two calls matters: when MaySaveChanges returns false, && stops there and
    // the current document stays open.
    session_.SetDocumentOpener([frame](const QString& path) { return frame->MaySaveChanges() && frame->OpenFile(path); });
    recovery_ = new DocumentRecovery(session_, RecoveryFolder(), view);

    // The commands of the document beside the view's own: the transfers,
    // the test, the log, the settings dialogs, the exchange.
    auto* transfers = new RadioTransferCommands(session_, view);
    auto* test = new ConnectionTestCommand(session_, view);
    auto* log = new ProtocolLogCommand(state_, ProtocolLogDirectory(), view);
    const SettingsCommands settings = CreateSettingsCommands(session_);

    auto separator = [view] {
        // A new action for each call, because an action can stand only once in a given menu.
        auto* a = new QAction(view);
        a->setSeparator(true);
        return a;
    };
    ViewCommands commands;
    commands.radio = transfers->RadioMenuActions();
    // The test beside the transfers, before the first separator; the log
    // with the safeguards, at their end.
    const auto firstSeparator = std::find_if(commands.radio.begin(), commands.radio.end(),
                                             [](QAction* a) { return a->isSeparator(); });
    commands.radio.insert(firstSeparator, test->Action());
    // The two settings actions also go into the toolbar below. Sharing one QAction keeps text,
    // enabled state and effect the same in both places.
    commands.radio += {log->Action(), separator(), settings.functionSettings, settings.digitCode};
    // The view's own and the Edit menu's around them.
    QAction* preset = view->Presets().LoadPresetAction();
    commands.toolBar = {edits->UndoAction(), edits->RedoAction(), preset, transfers->ReadAction(),
                        transfers->WriteAction(), settings.functionSettings, settings.digitCode,
                        printing.PrintAction()};
    commands.file = QList<QAction*>{preset, separator(), printing.PrintAction(), printing.PrintPreviewAction(),
                                    printing.ExportPdfAction(), settingsPage}
                    + (new ExchangeCommands(session_, view))->Actions();
    commands.edit = edits->EditMenu();
    // Handed over last, when the lists for menu and toolbar are complete.
    view->SetCommands(commands);
    return view;
}

void Application::End()
{
    WritePortName(state_);
    // Null after an early end of Start, such as for help, a wrong argument or a file that did not
    // open.
    if (frame_)
        frame_->StorePlacement();
    if (recovery_)
        recovery_->End();
}

int RunProgram(int argc, char* argv[])
{
    // Gathered from argv by hand, since the kind of application object depends on them and
    // QCoreApplication::arguments() needs that object to exist.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    std::unique_ptr<QCoreApplication> app;
    // A QCoreApplication needs no display, so help and similar requests also work in a bare
    // terminal.
    if (WantsConsoleOnly(arguments))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    // Set before the Application object is created, so that everything it starts already sees the
    // name and version.
    QCoreApplication::setApplicationName(QStringLiteral("rp16"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RP16_VERSION));
    SetDesktopIdentity();

    // Declared outside the inner block, so it outlives the Application that holds a reference to
    // it.
    MessageBoxReporter reporter;
    int status = 0;
    {
        Application application(reporter);
        if (application.Start(QCoreApplication::arguments())) {
            reporter.SetParent(application.Frame());
            status = QCoreApplication::exec();
            // The frame dies at the end of this block while the reporter lives on, so its parent
            // is cleared first.
            reporter.SetParent(nullptr);
        } else {
            status = application.ExitCode();
        }
        // Called while the frame still exists, as its placement is read from it; the destructor
        // runs right after.
        application.End();
    }
    return status;
}

}  // namespace rp16
