// The one way a message reaches the person: a failure, a notice or a
// question (a message box in the desktop program), or a passing word in the
// status line. Tests record the texts and answer instead.
#pragma once

#include "image/image_document.h"

#include <QList>
#include <QString>

#include <functional>

namespace rp16 {

// What a message is, and so which icon its box shows (Plain: none).
enum class MessageKind { Plain, Information, Warning, Error };

struct Message {
    QString text;
    QString caption;  // the box's title: the command it comes from; empty for the program's name
    MessageKind kind = MessageKind::Warning;
};

// A button offered beside OK. text carries its mnemonic ("Write the &Backup
// Back"); name is the button's object name.
struct MessageChoice {
    QString text;
    QString name;
};

// How long a command's result stays in the status line, unless the document
// changes first.
inline constexpr int ResultStatusMs = 10000;

enum class SaveChoice { Save, Discard, Cancel };
enum class ReplaceChoice { SaveAs, Replace, Cancel };
enum class RestoreChoice { Restore, Discard, Later };

class Reporter {
public:
    virtual ~Reporter() = default;
    // A failure or notice, with an OK button, under the program's name.
    virtual void ShowMessage(const QString& text) = 0;
    // The same with its caption and kind. A reporter that shows no more
    // than the text takes it as ShowMessage does.
    virtual void Show(const Message& message) { ShowMessage(message.text); }
    // The message with further buttons beside OK: the index of the choice
    // taken, or -1 for OK (and for Escape, and where nobody can answer).
    virtual int Choose(const Message& message, const QList<MessageChoice>& choices)
    {
        Q_UNUSED(choices);
        Show(message);
        return -1;
    }
    // A question whose safe answer is no: the message with a button for
    // going ahead and Cancel, which is the default (Enter and Escape take
    // it). True when proceed was pressed; false where nobody can answer.
    virtual bool Confirm(const Message& message, const MessageChoice& proceed)
    {
        Q_UNUSED(proceed);
        Show(message);
        return false;
    }
    // A passing notice that asks for nothing (the empty text clears it),
    // gone after timeoutMs, or at the next one when 0. It goes to the status
    // line that the main window hands in, unless a reporter takes it itself.
    virtual void ShowStatus(const QString& text, int timeoutMs = 0)
    {
        if (statusLine_)
            statusLine_(text, timeoutMs);
        if (announce_ && !text.isEmpty())
            announce_(text);
    }
    using StatusLine = std::function<void(const QString& text, int timeoutMs)>;
    void SetStatusLine(StatusLine line) { statusLine_ = std::move(line); }
    // Also told each passing notice: a screen reader is not told what the
    // status line shows, so the window announces it as well.
    using Announcer = std::function<void(const QString& text)>;
    void SetAnnouncer(Announcer announce) { announce_ = std::move(announce); }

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

private:
    StatusLine statusLine_;
    Announcer announce_;
};

}  // namespace rp16
