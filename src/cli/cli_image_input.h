// The image a command reads: a file named on the command line, or standard
// input for "-", so that commands can stand in a pipe.
#pragma once

#include "image/image_file.h"

namespace rp16::cli {

// As ReadImageFile; "-" reads the first 1024 bytes of standard input, and a
// failure names it as standard input.
ImageFileResult ReadImageArgument(const QString& argument, MemoryImage& image);

bool IsStandardStream(const QString& argument);

}  // namespace rp16::cli
