// Radio -> Keep a Protocol Log: a choice kept in the settings file. While it
// is on, every transfer and connection test writes its bytes into a file of
// its own in $XDG_DATA_HOME/rp16/logs/.
#pragma once

#include "program/app_state.h"

#include <QObject>
#include <QString>

class QAction;

namespace rp16 {

inline constexpr const char* LinkSection = "Link";
inline constexpr const char* ProtocolLogKey = "ProtocolLog";

class ProtocolLogCommand : public QObject {
    Q_OBJECT
public:
    // directory: where the logs go. The choice is read from the settings
    // file now and written there whenever it changes; state holds it.
    ProtocolLogCommand(AppState& state, QString directory, QObject* parent = nullptr);

    QAction* Action() const { return action_; }
    bool Keeping() const { return state_.keepProtocolLog; }

private:
    AppState& state_;
    const QString directory_;
    QAction* action_ = nullptr;
};

}  // namespace rp16
