// Preset images: three image files that ship with the program, one per entry
// of the first selector (PMR446, FRS, LPD433). A preset replaces as many
// bytes of the image as it holds, up to 1024.
#pragma once

#include "image/memory_image.h"

#include <QString>

#include <array>

namespace rp16 {

inline constexpr int PresetCount = 3;

// File names of the presets, in the order of the first selector's entries.
inline constexpr std::array<const char*, PresetCount> PresetFileNames{
    "pmr446.rp16",
    "frs.rp16",
    "lpd433.rp16",
};

// Where preset `index` lies for a program in programDirectory (ending in a
// separator): beside the program when a copy lies there, otherwise in
// ../share/rp16/presets/, where the build tree and an installation keep them.
QString PresetFilePath(const QString& programDirectory, int index);

enum class PresetStatus {
    Ok,
    Missing,     // no file at the path
    CannotOpen,  // the file exists but cannot be read
};

struct PresetResult {
    PresetStatus status = PresetStatus::Ok;
    QString path;
    qint64 bytesRead = 0;
    QString reason;  // the system's reason, for CannotOpen

    bool Ok() const { return status == PresetStatus::Ok; }
};

// Reads min(length, 1024) bytes of the file into image from offset 0; the
// bytes after a short file's end keep their values, and an empty file
// changes nothing. On failure the image is left exactly as it was.
PresetResult ReadPresetFile(const QString& path, MemoryImage& image);

// The message for a failed read, in the translations in force; empty for Ok.
QString PresetFileMessage(const PresetResult& result);

}  // namespace rp16
