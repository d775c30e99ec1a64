/*
 * Finds a preset by its index and copies it over the start of an image. PresetFilePath supplies
 * the path, ReadPresetFile does the copying and returns a PresetResult, and PresetFileMessage
 * turns that result into text for the user.
 */
#include "image/preset_image.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rp16 {

QString PresetFilePath(const QString& programDirectory, int index)
{
    // An index outside 0..2 picks the last preset: -1 and 3 both give lpd433.rp16.
    const QString name = QString::fromLatin1(PresetFileNames[static_cast<std::size_t>(
        index >= 0 && index < PresetCount ? index : PresetCount - 1)]);
    const QString beside = programDirectory + name;
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(programDirectory + QStringLiteral("../share/rp16/presets/") + name);
}

PresetResult ReadPresetFile(const QString& path, MemoryImage& image)
{
    PresetResult result;
    result.path = path;
    QFileInfo info(path);
    if (!info.exists()) {
        result.status = PresetStatus::Missing;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = PresetStatus::CannotOpen;
        result.reason = file.errorString();
        return result;
    }
    // At most 1024 bytes are taken, so a longer file cannot run past the end of the image.
    const QByteArray data = file.read(ImageSize);
    // An empty array can mean an empty file or a failed read; only error() tells them apart.
    // Nothing has been copied yet, so the image is still whole here.
    if (file.error() != QFileDevice::NoError) {
        result.status = PresetStatus::CannotOpen;
        result.reason = file.errorString();
        return result;
    }
    for (int i = 0; i < data.size(); ++i)
        image[i] = static_cast<std::uint8_t>(data[i]);
    result.bytesRead = data.size();
    return result;
}

QString PresetFileMessage(const PresetResult& result)
{
    const QString shownPath = QDir::toNativeSeparators(result.path);
    switch (result.status) {
    case PresetStatus::Ok:
        return QString();
    case PresetStatus::Missing:
        return QCoreApplication::translate("image", "The preset file %1 is missing. Reinstall rp16 to get it back.")
            .arg(shownPath);
    case PresetStatus::CannotOpen:
        return QCoreApplication::translate("image", "The preset file %1 cannot be read: %2").arg(shownPath, result.reason);
    }
    return QString();
}

}  // namespace rp16
