#include "settings/settings_commands.h"

#include "settings/digit_code_dialog.h"
#include "settings/function_settings_dialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QWidget>

namespace rp16 {

SettingsCommands CreateSettingsCommands(QWidget* window, MemoryImage& image, int languageIndex,
                                        std::function<void()> imageChanged, StepRunner recordStep)
{
    SettingsCommands commands;
    // The desktop's icon where it has one; otherwise the toolbar shows the
    // short text, which no generic icon would say as clearly.
    commands.functionSettings = new QAction(
        QIcon::fromTheme(QStringLiteral("preferences-other")),
        QCoreApplication::translate("rp16::SettingsCommands", "&Function Settings..."), window);
    commands.functionSettings->setObjectName(QStringLiteral("FunctionSettingsAction"));
    commands.functionSettings->setIconText(QCoreApplication::translate("rp16::SettingsCommands", "Settings"));
    commands.functionSettings->setToolTip(QCoreApplication::translate("rp16::SettingsCommands", "Function settings"));
    commands.functionSettings->setStatusTip(
        QCoreApplication::translate("rp16::SettingsCommands", "Edit the function options and the DTMF code"));
    QObject::connect(commands.functionSettings, &QAction::triggered, window,
                     [window, &image, languageIndex, imageChanged, recordStep] {
                         bool changed = false;
                         RunStep(recordStep,
                                 QCoreApplication::translate("rp16::SettingsCommands", "Function settings"),
                                 [&] { changed = FunctionSettingsDialog::Run(image, languageIndex, window); });
                         if (changed && imageChanged)
                             imageChanged();
                     });

    commands.digitCode = new QAction(QCoreApplication::translate("rp16::SettingsCommands", "&Digit Code..."), window);
    commands.digitCode->setObjectName(QStringLiteral("DigitCodeAction"));
    commands.digitCode->setIconText(QCoreApplication::translate("rp16::SettingsCommands", "Digit Code"));
    commands.digitCode->setStatusTip(
        QCoreApplication::translate("rp16::SettingsCommands", "Edit the code of up to 16 digits"));
    QObject::connect(commands.digitCode, &QAction::triggered, window, [window, &image, imageChanged, recordStep] {
        bool changed = false;
        RunStep(recordStep, QCoreApplication::translate("rp16::SettingsCommands", "Digit code"),
                [&] { changed = DigitCodeDialog::Run(image, window); });
        if (changed && imageChanged)
            imageChanged();
    });
    return commands;
}

}  // namespace rp16
