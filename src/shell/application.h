// Start-up and program end of the desktop program: settings file, language,
// translations, command line, the main window with its document and view.
#pragma once

#include "editing/document_session.h"
#include "image/image_document.h"
#include "image/memory_image.h"
#include "program/app_state.h"
#include "program/program_translation.h"
#include "program/reporter.h"

#include <QPointer>
#include <QStringList>

#include <memory>

namespace rp16 {

class DocumentRecovery;
class ImageView;
class MainFrame;

class Application {
public:
    explicit Application(Reporter& reporter);
    ~Application();

    // Start-up, in order: program directory, settings file, language and
    // port, translations, command line, then New or the named file, and the
    // window shown. False when the program is to end now with ExitCode()
    // (the reason has been reported, or help or version printed).
    bool Start(const QStringList& arguments);
    // Program end: the port in use goes into the settings file, and the
    // unsaved changes kept for a crash go (they were saved or given up).
    void End();
    int ExitCode() const { return exitCode_; }

    AppState& State() { return state_; }
    MemoryImage& Image() { return session_.Image(); }
    ImageDocument& Document() { return session_.Document(); }
    DocumentSession& Session() { return session_; }
    MainFrame* Frame() const { return frame_.get(); }

private:
    bool LoadTranslations();
    // --help or --version on stdout, in the locale's language.
    bool PrintHelpOrVersion(const QStringList& arguments);
    // The view at the centre of the window; the channel grid goes here.
    ImageView* CreateView();
    bool Fail(int exitCode, const QString& message);

    Reporter& reporter_;
    AppState state_;
    DocumentSession session_;
    RecentFileList recent_;
    ProgramTranslation translation_;
    std::unique_ptr<MainFrame> frame_;
    QPointer<DocumentRecovery> recovery_;  // owned by the view
    int exitCode_ = 0;
};

// The whole program; main() calls it.
int RunProgram(int argc, char* argv[]);

}  // namespace rp16
