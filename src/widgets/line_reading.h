// A read-only list of text lines (errors, failures) that the keyboard can
// walk: the arrow keys, Home, End and Page keys move a caret through the
// lines, so that a screen reader reads the line the caret comes to. Qt's
// read-only text fields take no keys for that by default.
#pragma once

class QPlainTextEdit;
class QString;

namespace rp16 {

// text stays read-only; name is what a screen reader calls it.
void ReadLineByLine(QPlainTextEdit& text, const QString& name);

}  // namespace rp16
