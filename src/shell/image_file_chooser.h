// The file dialogs of the document commands (Open, Save As), replaceable
// so that tests can stand in for them.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace rp16 {

// Asks for a file name; the empty text means the user cancelled.
struct FileChooser {
    std::function<QString(QWidget* parent)> open;
    std::function<QString(QWidget* parent, const QString& suggested)> save;
};
FileChooser DefaultFileChooser();

// The image file name a Save As offers instead of path: the same name with
// the image extension, in the same folder.
QString ImageNameBeside(const QString& path);

}  // namespace rp16
