// How the shell tells the user something or asks about unsaved changes. The
// desktop program uses message boxes; tests record and answer instead.
#pragma once

#include <QString>

namespace rp16 {

enum class SaveChoice { Save, Discard, Cancel };

class Reporter {
public:
    virtual ~Reporter() = default;
    // A failure or notice, with an OK button.
    virtual void ShowMessage(const QString& text) = 0;
    // Whether to save the changes to the named document first.
    virtual SaveChoice AskToSave(const QString& documentName) = 0;
};

}  // namespace rp16
