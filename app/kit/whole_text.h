// A box that is given a name or a title to show (a player's, a member's, a sweep's) widens its
// window to show it whole, as far as the screen has room: the dialogs were designed for a
// smaller font than most desktops use.
#pragma once

class QLineEdit;

namespace pitchlog {

// Widens the edit's window, within the screen's free area, to its layout's preferred width and
// so far beyond that the edit (or the editable combo box it is part of), the one box of its
// window that stretches, shows its text whole.
void GrowForText(QLineEdit& edit);

}  // namespace pitchlog
