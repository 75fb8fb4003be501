// A line edit (a box of its own, an editable combo box's or a list's editor) that is given a
// text longer than it shows that text from its start, where names and titles differ, not from
// its end: when it is shown, when it takes the focus and when an editable combo box's entry is
// chosen. A text selected whole stays selected.
#pragma once

class QLineEdit;

namespace pitchlog {

// Brings the start of the edit's text into sight, keeping a whole selection.
void ShowTextStart(QLineEdit& edit);

// For every line edit of the application. Later calls do nothing.
void InstallTextStartRule();

}  // namespace pitchlog
