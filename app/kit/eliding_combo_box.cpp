#include "app/kit/eliding_combo_box.h"

#include <utility>

#include <QEvent>
#include <QStyleOptionComboBox>
#include <QWindow>
#include <QStylePainter>

namespace pitchlog {

ElidingComboBox::ElidingComboBox(int least_characters, QWidget* parent)
    : QComboBox(parent), least_characters_(least_characters) {
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

QSize ElidingComboBox::minimumSizeHint() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QSize text(least_characters_ * fontMetrics().averageCharWidth(), fontMetrics().height());
  return {style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width(),
          QComboBox::minimumSizeHint().height()};
}

namespace {

// Widens a window by `by` once the window has shown: resized while it is still being shown, it
// would be placed before it is on screen, and a dialog so placed is no longer centred on its owner.
class WidenOnShow : public QObject {
 public:
  WidenOnShow(QWidget* window, int by) : QObject(window), by_(by) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* window = static_cast<QWidget*>(watched);
      window->resize(window->width() + by_, window->height());
      deleteLater();
    }
    return false;
  }

 private:
  int by_;
};

}  // namespace

void ElidingComboBox::showEvent(QShowEvent* event) {
  QComboBox::showEvent(event);
  if (std::exchange(opened_, true)) return;  // once, as it first shows with its window
  const int short_by = sizeHint().width() - width();
  if (short_by <= 0 || window() == this) return;
  // A box shown inside a window already on screen widens it at once; one shown with its window
  // as the window shows.
  const QWindow* handle = window()->windowHandle();
  if (handle && handle->isVisible())
    window()->resize(window()->width() + short_by, window()->height());
  else
    new WidenOnShow(window(), short_by);
}

void ElidingComboBox::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  int room = field.width();
  if (!option.currentIcon.isNull()) room -= option.iconSize.width() + 4;
  option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, room);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace pitchlog
