// rp16-cli read PORT FILE and rp16-cli write PORT FILE: a whole transfer
// between the radio and an image file.
#pragma once

#include "cli/cli_common.h"

namespace rp16::cli {

extern const CliCommand ReadCommand;   // cli_transfer.cpp
extern const CliCommand WriteCommand;  // cli_transfer.cpp

}  // namespace rp16::cli
