#include "settings/settings_commands.h"

#include "editing/document_session.h"
#include "settings/digit_code_dialog.h"
#include "settings/function_settings_dialog.h"
#include "widgets/command_icon.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QWidget>

namespace rp16 {

namespace {

// Runs one of the dialogs (run says whether it changed a byte) as step name.
void RunDialog(DocumentSession& session, const QString& name, const std::function<bool()>& run)
{
    bool changed = false;
    session.RecordStep(name, [&] { changed = run(); });
    if (changed)
        session.MarkModified();
}

}  // namespace

SettingsCommands CreateSettingsCommands(DocumentSession& session)
{
    // The window that shows them owns them, as the main window's own.
    QObject* owner = session.Window() ? static_cast<QObject*>(session.Window()) : &session;
    SettingsCommands commands;
    // The desktop's icon where it has one; otherwise the toolbar shows the
    // short text, which no generic icon would say as clearly.
    commands.functionSettings = new QAction(
        CommandIcon(QStringLiteral("preferences-other")),
        QCoreApplication::translate("rp16::SettingsCommands", "&Function Settings..."), owner);
    commands.functionSettings->setObjectName(QStringLiteral("FunctionSettingsAction"));
    commands.functionSettings->setIconText(QCoreApplication::translate("rp16::SettingsCommands", "Settings"));
    commands.functionSettings->setToolTip(QCoreApplication::translate("rp16::SettingsCommands", "Function settings"));
    commands.functionSettings->setStatusTip(
        QCoreApplication::translate("rp16::SettingsCommands", "Edit the function options and the DTMF code"));
    QObject::connect(commands.functionSettings, &QAction::triggered, &session, [&session] {
        RunDialog(session, QCoreApplication::translate("rp16::SettingsCommands", "Function settings"), [&session] {
            return FunctionSettingsDialog::Run(session.Image(), session.Window());
        });
    });

    commands.digitCode =
        new QAction(QCoreApplication::translate("rp16::SettingsCommands", "&Digit Code..."), owner);
    commands.digitCode->setObjectName(QStringLiteral("DigitCodeAction"));
    commands.digitCode->setIconText(QCoreApplication::translate("rp16::SettingsCommands", "Digit Code"));
    commands.digitCode->setStatusTip(
        QCoreApplication::translate("rp16::SettingsCommands", "Edit the code of up to 16 digits"));
    QObject::connect(commands.digitCode, &QAction::triggered, &session, [&session] {
        RunDialog(session, QCoreApplication::translate("rp16::SettingsCommands", "Digit code"),
                  [&session] { return DigitCodeDialog::Run(session.Image(), session.Window()); });
    });
    return commands;
}

}  // namespace rp16
