// Whether a window shows every text whole: what a user with a larger font or a longer language
// sees cut, measured from the fonts the controls really use.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace app_testing {

// One line per control of `window` whose text is cut (narrower or lower than its text needs:
// labels, buttons, check and radio boxes, group-box titles, list header sections, line edits and
// combo boxes lower than their least height, a combo box's current text or a line edit's text
// (an editable combo box's too) cut while the window could be wide enough for it on its screen,
// or else showing its end rather than its start, a list's cells cut while the window could be
// wide enough for them on its screen), a dialog's list that scrolls down while the dialog could be high enough
// for its rows, or a control that stands outside the window or its parent.
// Hidden controls and the insides of scroll areas are skipped.
QStringList CutControls(const QWidget& window);

// The data rows of a test over font sizes, columns "points" and "locale": the default size, the
// larger size of a desktop set for larger text, and German at `german_points`, whose money,
// numbers and captions are written otherwise.
void FontSizeRows(qreal german_points = 15);

// Sets the application font to `points` for its lifetime, then puts the old one back.
class AppFontSize {
 public:
  explicit AppFontSize(qreal points);
  ~AppFontSize();
  AppFontSize(const AppFontSize&) = delete;
  AppFontSize& operator=(const AppFontSize&) = delete;

 private:
  QFont old_;
};

}  // namespace app_testing
