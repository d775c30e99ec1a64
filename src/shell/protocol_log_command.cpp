#include "shell/protocol_log_command.h"

#include "link/protocol_trace.h"

#include <QAction>
#include <QDateTime>
#include <QDir>

#include <utility>

namespace rp16 {

ProtocolLogCommand::ProtocolLogCommand(const ProfileStore& profile, QString directory, QObject* parent)
    : QObject(parent), profile_(profile), directory_(std::move(directory))
{
    action_ = new QAction(tr("Keep a &Protocol Log"), this);
    action_->setObjectName(QStringLiteral("KeepProtocolLog"));
    action_->setCheckable(true);
    action_->setChecked(profile_.Read(QLatin1String(LinkSection), QLatin1String(ProtocolLogKey))
                        == QLatin1String("1"));
    action_->setStatusTip(tr("Write every byte of each transfer into a file of its own in %1")
                              .arg(QDir::toNativeSeparators(directory_)));
    connect(action_, &QAction::toggled, this, [this](bool on) {
        profile_.Write(QLatin1String(LinkSection), QLatin1String(ProtocolLogKey),
                       on ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

bool ProtocolLogCommand::Keeping() const
{
    return action_->isChecked();
}

QString ProtocolLogCommand::NewLogPath(const QString& what) const
{
    if (!Keeping())
        return {};
    return NewProtocolLogPath(directory_, what, QDateTime::currentDateTime());
}

}  // namespace rp16
