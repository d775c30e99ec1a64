// The document's unsaved changes on disk while the program runs (see
// image/image_recovery.h): kept a moment after each change, dropped when the
// document is saved, undone to its file or replaced, and offered back at the
// next start when the program ended without either.
#pragma once

#include "image/image_recovery.h"

#include <QObject>
#include <QTimer>

namespace rp16 {

class DocumentSession;
class MainFrame;

class DocumentRecovery : public QObject {
    Q_OBJECT
public:
    DocumentRecovery(DocumentSession& session, QString folder, QObject* parent = nullptr);

    // At start, the window shown: asks about the newest changes a copy that
    // is gone left behind. Restore opens their file (or a new document when
    // it has none, or is gone) and puts them in as one step that Undo takes
    // back; Discard removes them; Later keeps them for the next start. The
    // question goes to the session's Reporter.
    void OfferLeftChanges(MainFrame& frame);
    // Program end, after the question about unsaved changes: the person
    // saved them or gave them up.
    void Drop() { recovery_.Drop(); }

    // Writes the changes now rather than a moment later.
    void KeepNow();

private:
    void FollowModifiedFlag();

    DocumentSession& session_;
    ImageRecovery recovery_;
    QTimer delay_;
};

// "… on 2026-12-20 at 14:02 without saving the changes to club.rp16 …".
QString RestoreQuestion(const LeftRecovery& left);

}  // namespace rp16
