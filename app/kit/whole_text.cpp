#include "app/kit/whole_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include "app/kit/report_list.h"

namespace pitchlog {

namespace {

// The toolkit's own margin either side of a line edit's text, and the cursor after it.
constexpr int kTextMargin = 2;
constexpr int kCursor = 1;

// The width of the box that shows the edit's text (the edit, or the editable combo box it is
// part of) at which the text shows whole.
int BoxNeeds(const QLineEdit& edit, const QWidget& box) {
  const QMargins margins = edit.textMargins();
  const int text = edit.fontMetrics().horizontalAdvance(edit.displayText()) + 2 * kTextMargin + kCursor +
                   margins.left() + margins.right();
  if (const auto* combo = qobject_cast<const QComboBox*>(&box)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = true;
    option.frame = combo->hasFrame();
    option.rect = QRect(QPoint(0, 0), combo->sizeHint());
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return text + option.rect.width() - field.width();
  }
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QMargins contents = edit.contentsMargins();
  return edit.style()
      ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text + contents.left() + contents.right(), edit.height()),
                         &edit)
      .width();
}

}  // namespace

void GrowForText(QLineEdit& edit) {
  QWidget* window = edit.window();
  QWidget* box = qobject_cast<QComboBox*>(edit.parentWidget()) ? edit.parentWidget() : &edit;
  // A window not shown yet opens at the size its layout asks for.
  if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized)) window->adjustSize();
  // At its layout's preferred width every box has its preferred width, and what the window has
  // beyond goes to the stretching box.
  const int wanted = window->sizeHint().width() + qMax(0, BoxNeeds(edit, *box) - box->sizeHint().width());
  GrowWindow(window, QSize(wanted - window->width(), 0));
}

}  // namespace pitchlog
