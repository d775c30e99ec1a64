// How a change of the channel table reaches the undo history without the
// table knowing the history: the owner of the history hands over a recorder
// that runs change and records what it did to the document as one step
// named name. True when the document came out different.
#pragma once

#include <QString>

#include <functional>

namespace rp16 {

enum class StepKind {
    Change,            // makes the document differ from its file
    KeepsModifiedFlag  // loading a preset: the unsaved mark stays as it was
};

using StepRecorder =
    std::function<bool(const QString& name, const std::function<void()>& change, StepKind kind)>;

}  // namespace rp16
