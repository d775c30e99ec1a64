/*
 * Ties a checkable action to a flag in the shared program state: the profile supplies its first
 * value, and each toggle updates the flag and then the profile.
 */
#include "shell/protocol_log_command.h"

#include <QAction>
#include <QDir>

#include <utility>

namespace rp16 {

ProtocolLogCommand::ProtocolLogCommand(AppState& state, QString directory, QObject* parent)
    : QObject(parent), state_(state), directory_(std::move(directory))
{
    state_.keepProtocolLog =
        state_.profile.Read(QLatin1String(LinkSection), QLatin1String(ProtocolLogKey)) == QLatin1String("1");
    action_ = new QAction(tr("Keep a &Protocol Log"), this);
    action_->setObjectName(QStringLiteral("KeepProtocolLog"));
    action_->setCheckable(true);
    // Set before toggled is connected, so that restoring the choice does not write it straight
    // back.
    action_->setChecked(state_.keepProtocolLog);
    action_->setStatusTip(tr("Write every byte of each transfer into a file of its own in %1")
                              .arg(QDir::toNativeSeparators(directory_)));
    connect(action_, &QAction::toggled, this, [this](bool on) {
        state_.keepProtocolLog = on;
        state_.profile.Write(QLatin1String(LinkSection), QLatin1String(ProtocolLogKey),
                             on ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

}  // namespace rp16
