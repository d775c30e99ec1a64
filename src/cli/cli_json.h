// What `show --json`, `diff --json` and `ports --json` print: one JSON
// document for scripts. The keys are English and stay as they are; every
// value the channel table shows is the text it shows ("446.00625", "88.5",
// "Off"), so that a script reads exactly what a person sees.
#pragma once

#include "cli/cli_common.h"
#include "exchange/image_comparison.h"
#include "image/memory_image.h"
#include "ports/port_listing.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

namespace rp16::cli {

// The key of a channel table column: its English caption in lower case,
// words joined by "_" ("frequency_1", "option_a"; column 0 "channel").
QString ColumnKey(int column);

// {"channels": [{"channel": 1, "frequency_1": "446.00625", …}, … 16],
//  "first_selector": {"index": 0, "text": "PMR446"},
//  "band": {"index": 0, "text": "400-470"},
//  "options": [{"id": 1081, "entry": 0, "text": "…"}, …],
//  "dtmf": "…", "digits": "…"}; the cells' texts in languageIndex, the
// options' in the language of the translations in use (ScriptTexts).
QJsonObject ImageJson(const MemoryImage& image, int languageIndex);

// [{"kind": "channel", "channel": 3, "column": "tone_1", "a": "Off", "b": "88.5"},
//  {"kind": "first_selector" | "band" | "dtmf" | "digits", "a": …, "b": …},
//  {"kind": "option", "id": 1081, "a": …, "b": …},
//  {"kind": "byte", "offset": 300, "a": "12", "b": "3F"}] (bytes in hex)
QJsonArray DifferencesJson(const QList<ImageDifference>& differences);

// [{"port": "/dev/ttyUSB0", "description": …, "manufacturer": …,
//   "usb_id": "067b:2303", "serial_number": …, "stable_name": …}]; a field a
// port does not have is the empty text.
QJsonArray PortsJson(const QList<PresentPort>& ports);

// The command's "json" option: true when given. Refuses it beside "tsv"
// (a usage error, *refused set) since one output has one form.
bool WantsJson(const CliCommand& command, const ParsedArgs& parsed, CliContext& context, bool* refused);

// The document indented, UTF-8, ending in a newline.
QByteArray JsonText(const QJsonObject& object);
QByteArray JsonText(const QJsonArray& array);

}  // namespace rp16::cli
