#include "app/kit/eliding_combo_box.h"

#include <utility>

#include <QStyleOptionComboBox>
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

void ElidingComboBox::showEvent(QShowEvent* event) {
  QComboBox::showEvent(event);
  if (std::exchange(opened_, true)) return;  // once, as it first shows with its window
  if (const int short_by = sizeHint().width() - width(); short_by > 0 && window() != this)
    window()->resize(window()->width() + short_by, window()->height());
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
