// How the shell tells the user something or asks about unsaved changes. The
// desktop program uses message boxes; tests record and answer instead.
#pragma once

#include "image/image_document.h"

#include <QString>

namespace rp16 {

enum class SaveChoice { Save, Discard, Cancel };
enum class ReplaceChoice { SaveAs, Replace, Cancel };
enum class RestoreChoice { Restore, Discard, Later };

class Reporter {
public:
    virtual ~Reporter() = default;
    // A failure or notice, with an OK button.
    virtual void ShowMessage(const QString& text) = 0;
    // Whether to save the changes to the named document first.
    virtual SaveChoice AskToSave(const QString& documentName) = 0;
    // Whether a save may replace the file at path, for the given reason
    // (never None). Save As, a file of its own, is the safe answer.
    virtual ReplaceChoice AskToReplace(const QString& path, ReplaceReason reason)
    {
        Q_UNUSED(path);
        Q_UNUSED(reason);
        return ReplaceChoice::SaveAs;
    }
    // Whether to restore the unsaved changes that the question describes.
    // Later keeps them for the next start.
    virtual RestoreChoice AskToRestore(const QString& question)
    {
        Q_UNUSED(question);
        return RestoreChoice::Later;
    }
};

}  // namespace rp16
