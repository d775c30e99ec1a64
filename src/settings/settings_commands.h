// The commands that run the function settings and digit code dialogs, as
// actions for the main window's menus and toolbar.
#pragma once

#include "editing/step_runner.h"
#include "image/memory_image.h"

#include <functional>

class QAction;
class QWidget;

namespace rp16 {

struct SettingsCommands {
    QAction* functionSettings = nullptr;
    QAction* digitCode = nullptr;
};

// Actions owned by window. Each runs its dialog modally over window on image,
// in languageIndex, as one step through recordStep when given, and calls
// imageChanged when the dialog changed a byte.
SettingsCommands CreateSettingsCommands(QWidget* window, MemoryImage& image, int languageIndex,
                                        std::function<void()> imageChanged, StepRunner recordStep = {});

}  // namespace rp16
