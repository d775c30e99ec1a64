// A drop-down list tells a screen reader its value. Qt's own combo box
// offers the chosen entry only where some screen readers do not look for it
// (on Linux they ask for a selection, which Qt 6.4 does not give), so the
// chosen entry also goes into the list's accessible description: read after
// the list's name when the focus comes to it, and said again at every change
// (the description's change event). Toolkit-wide, so UI Automation on
// Windows gets it as well.
#pragma once

class QComboBox;
class QWidget;

namespace rp16 {

// From now on list's description follows its current entry.
void SpeakValueOf(QComboBox& list);
// The same for every drop-down list within root.
void SpeakValuesIn(QWidget& root);

}  // namespace rp16
