// The toolkit's own diagnostics ("QStandardPaths: ...", "QFSFileEngine: ...")
// are meant for developers; the programs tell the user what went wrong in
// their own words, so these stay off the user's terminal.
#pragma once

namespace rp16 {

// Set, the toolkit's messages are printed as usual.
inline constexpr const char* ToolkitMessagesVariable = "RP16_TOOLKIT_MESSAGES";

// Drops the toolkit's debug, info, warning and critical messages unless
// ToolkitMessagesVariable is set; a fatal one is still printed. Call first
// thing in main().
void KeepToolkitMessagesOffTheTerminal();

}  // namespace rp16
