// The seam between the main window and the view at its centre (the channel
// grid).
//
// A view derives from ImageView and:
//  - ShowImageInGrid(): refills itself from the memory image. The main window
//    calls it after New and after a successful Open.
//  - StoreGridInImage(): writes its working copy back into the memory image.
//    The main window calls it before Save and Save As.
//  - CommitEdits(): ends an edit still in progress (an open cell editor), so
//    that it counts as a change; the main window calls it before it asks
//    whether to save changes.
//  - emits Edited() whenever something changed that should be saved (a cell
//    edit, a read from the radio, a settings dialog): the document
//    becomes modified. Loading a preset leaves the modified flag as it was.
//  - offers its own commands through Commands(); MainFrame::SetView puts them
//    in place: `file` after Save As in the File menu (print, export),
//    `radio` at the top of the Radio menu above the ports (read, write,
//    settings dialogs), `toolBar` after the file buttons, `edit` as the Edit
//    menu after File, and `menus` as whole menus before the Language menu.
//    The view keeps ownership.
// The view reaches the image through the references it was constructed with
// (see Application::CreateView).
#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QMenu;

namespace rp16 {

struct ViewCommands {
    QList<QAction*> file;
    QList<QAction*> radio;
    QList<QAction*> toolBar;
    QMenu* edit = nullptr;
    QList<QMenu*> menus;
};

class ImageView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void ShowImageInGrid() = 0;
    virtual void StoreGridInImage() = 0;
    virtual void CommitEdits() {}
    virtual ViewCommands Commands() { return {}; }

Q_SIGNALS:
    void Edited();
};

}  // namespace rp16
