// A language change: store the port and the new language value, start the
// program again and end this copy. The starting and the ending are
// injectable so that tests can see what would be started.
#pragma once

#include "program/app_state.h"

#include <QStringList>

#include <functional>

namespace rp16 {

struct Restarter {
    // Starts program with arguments, detached; false when it could not start.
    std::function<bool(const QString& program, const QStringList& arguments)> start;
    // Ends this copy's event loop with the given status.
    std::function<void(int status)> quit;
};

// QProcess::startDetached and QCoreApplication::exit.
Restarter DefaultRestarter();

enum class LanguageChange { Unchanged, Restarted, StartFailed, NotStored };

// What the new copy is started with: base (the settings file, say), then the
// document's file when it has one that is still there, after "--" so that no
// file name can read as an option.
QStringList RestartArguments(const QStringList& base, const QString& documentFile);

// Steps after the dialog: nothing when chosenLanguage is the language in
// force; otherwise writes the port and the language value, starts program
// with arguments and, when it started, quits with status 0. When the
// language value cannot be written, nothing is started (NotStored).
LanguageChange ApplyLanguageChange(const AppState& state, int chosenLanguage,
                                   const QString& program, const QStringList& arguments,
                                   const Restarter& restarter);

}  // namespace rp16
