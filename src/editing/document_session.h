// The open document and what surrounds it, as one object that the commands
// take: the image and its file, the working copy of the channel table with
// the model the views show and the undo history, where messages go, the
// port, the language, the settings file and the window that dialogs sit
// over. The application owns it. A command reaches the channel table only
// through here, never through the view that shows it.
#pragma once

#include "channels/channel_table_model.h"
#include "channels/channel_working_copy.h"
#include "editing/document_history.h"
#include "image/image_document.h"
#include "image/memory_image.h"
#include "program/app_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace rp16 {

class Reporter;

class DocumentSession : public QObject {
    Q_OBJECT
public:
    // state: the port, the language, the settings file; it outlives the session.
    DocumentSession(AppState& state, Reporter& messages, QObject* parent = nullptr);
    ~DocumentSession() override;

    // The channel table in the language in force, made once start-up knows
    // it and before any view or command uses it: the working copy, the model
    // the views show, and the undo history that records its changes.
    void OpenTable();

    // The document.
    MemoryImage& Image() { return image_; }
    ImageDocument& Document() { return document_; }
    ChannelWorkingCopy& WorkingCopy() { return table_->copy; }
    ChannelTableModel& Model() { return table_->model; }
    DocumentHistory& History() { return table_->history; }
    // The document's file, empty for a new image.
    QString FileName() const { return document_.FileName(); }

    // Around it.
    Reporter& Messages() const { return messages_; }
    QString PortName() const { return state_.portName; }
    int LanguageIndex() const { return state_.languageIndex; }
    const ProfileStore& Profile() const { return state_.profile; }
    QString ProgramDirectory() const { return state_.programDirectory; }
    // Whether every transfer and test is to write a log of its bytes.
    bool KeepsProtocolLog() const { return state_.keepProtocolLog; }
    // Dialogs sit over it: the main window.
    QWidget* Window() const { return window_; }
    void SetWindow(QWidget* window) { window_ = window; }

    // An edit still open in a view of the table is taken in.
    void CommitEdits();
    // The table goes into the image (an open edit first), before the image
    // is used as a whole.
    void StoreGridInImage();
    // The table is refilled from the image; an open edit is dropped.
    void ShowImageInGrid();
    // Runs change on the table (and on the image, where it moves whole
    // channels) as one undo step named stepName; see ChannelTableModel::Apply.
    bool ApplyEdit(const QString& stepName, const std::function<bool()>& change);
    // Runs change (on the image, on the table) as one undo step named name.
    void RecordStep(const QString& name, const std::function<void()>& change);
    // The document has changed as a whole (a read, a dialog, an import).
    void MarkModified();

    // Opens path as the document the way the window does it: asking about
    // unsaved changes first. False when it did not happen.
    bool OpenDocument(const QString& path);
    void SetDocumentOpener(std::function<bool(const QString& path)> opener) { opener_ = std::move(opener); }

Q_SIGNALS:
    // The document has changed: a change of the table or MarkModified.
    void Edited();

private:
    AppState& state_;
    Reporter& messages_;
    MemoryImage image_;
    ImageDocument document_;
    struct Table {
        Table(int languageIndex, MemoryImage& image);
        ChannelWorkingCopy copy;
        ChannelTableModel model;
        DocumentHistory history;
    };
    std::unique_ptr<Table> table_;
    QPointer<QWidget> window_;
    std::function<bool(const QString& path)> opener_;
};

}  // namespace rp16
