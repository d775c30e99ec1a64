/*
 * Supplies the file dialogs for images as two replaceable functions, both returning an empty
 * string on cancel, and derives an image's file name from another file's.
 */
#include "shell/image_file_chooser.h"

#include "image/image_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace rp16 {

namespace {

QString ImageFilter()
{
    // Two semicolons separate the entries of a Qt file filter; the first entry is the one
    // preselected.
    return QCoreApplication::translate("rp16::MainFrame", "Radio images (*.%1)").arg(QLatin1String(ImageFileExtension))
        + QStringLiteral(";;") + QCoreApplication::translate("rp16::MainFrame", "All files (*)");
}

}  // namespace

FileChooser DefaultFileChooser()
{
    FileChooser c;
    c.open = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("rp16::MainFrame", "Open radio image"),
                                            QString(), ImageFilter());
    };
    c.save = [](QWidget* parent, const QString& suggested) {
        // Built by hand for the default suffix, which is added only to a typed name that has none.
        QFileDialog dialog(parent, QCoreApplication::translate("rp16::MainFrame", "Save radio image"), suggested,
                           ImageFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QLatin1String(ImageFileExtension));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    return c;
}

// Only the last suffix is replaced: "club.v2.txt" keeps "club.v2" and gets the image extension, in
// the same folder. The comparison is case-sensitive.
QString ImageNameBeside(const QString& path)
{
    const QFileInfo info(path);
    const QString extension = QLatin1String(ImageFileExtension);
    if (info.suffix() == extension)
        return path;
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + extension);
}

}  // namespace rp16
