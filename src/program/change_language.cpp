#include "program/change_language.h"

#include "program/startup_settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace rp16 {

Restarter DefaultRestarter()
{
    Restarter r;
    r.start = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    r.quit = [](int status) { QCoreApplication::exit(status); };
    return r;
}

QStringList RestartArguments(const QStringList& base, const QString& documentFile)
{
    QStringList arguments = base;
    // A file that has gone would end the new copy at its start.
    if (!documentFile.isEmpty() && QFileInfo(documentFile).isFile())
        arguments << QStringLiteral("--") << documentFile;
    return arguments;
}

LanguageChange ApplyLanguageChange(const AppState& state, int chosenLanguage,
                                   const QString& program, const QStringList& arguments,
                                   const Restarter& restarter)
{
    if (chosenLanguage < 0 || chosenLanguage >= LanguageValues().size()
        || chosenLanguage == state.languageIndex)
        return LanguageChange::Unchanged;
    WritePortName(state);
    // A copy started on an unchanged file would come up in the old language
    // as if nothing had been asked; staying and saying so is clearer.
    if (!state.profile.Write(QString::fromLatin1(LanguageSection), QString::fromLatin1(LanguageKey),
                             LanguageValues()[chosenLanguage]))
        return LanguageChange::NotStored;
    // The program would otherwise vanish without a word; the choice is
    // stored, so it takes effect at the next start anyway.
    if (!restarter.start(program, arguments))
        return LanguageChange::StartFailed;
    restarter.quit(0);
    return LanguageChange::Restarted;
}

}  // namespace rp16
