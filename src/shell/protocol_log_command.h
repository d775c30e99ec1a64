// Radio -> Keep a Protocol Log: a choice kept in the settings file. While it
// is on, every transfer and connection test writes its bytes into a file of
// its own in $XDG_DATA_HOME/rp16/logs/.
#pragma once

#include "program/profile_store.h"

#include <QObject>
#include <QString>

class QAction;

namespace rp16 {

inline constexpr const char* LinkSection = "Link";
inline constexpr const char* ProtocolLogKey = "ProtocolLog";

class ProtocolLogCommand : public QObject {
    Q_OBJECT
public:
    // directory: where the logs go. The choice is read from profile now and
    // written there whenever it changes.
    ProtocolLogCommand(const ProfileStore& profile, QString directory, QObject* parent = nullptr);

    QAction* Action() const { return action_; }
    bool Keeping() const;
    // The file for the log of a new job ("read", "write", "test"), or empty
    // while no log is kept.
    QString NewLogPath(const QString& what) const;

private:
    const ProfileStore& profile_;
    const QString directory_;
    QAction* action_ = nullptr;
};

}  // namespace rp16
