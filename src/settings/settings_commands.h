// The commands that run the function settings and digit code dialogs, as
// actions for the main window's menus and toolbar.
#pragma once

class QAction;

namespace rp16 {

class DocumentSession;

struct SettingsCommands {
    QAction* functionSettings = nullptr;
    QAction* digitCode = nullptr;
};

// Actions owned by the session's window (by session while it has none).
// Each runs its dialog modally over the session's
// window on its image, as one step of its history, and marks the document
// modified when the dialog changed a byte.
SettingsCommands CreateSettingsCommands(DocumentSession& session);

}  // namespace rp16
