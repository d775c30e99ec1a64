// How a command hands a change of the document to the undo history: the
// runner runs change and records what it did as one step named name, which
// Undo takes back as a whole. Commands outside the channel grid (settings
// dialogs, a read from the radio, an import) take one, so that every change
// goes through the same place.
#pragma once

#include <QString>

#include <functional>

namespace rp16 {

using StepRunner = std::function<void(const QString& name, const std::function<void()>& change)>;

// Runs change as step name through runner, or plainly when there is none.
inline void RunStep(const StepRunner& runner, const QString& name, const std::function<void()>& change)
{
    if (runner)
        runner(name, change);
    else
        change();
}

}  // namespace rp16
