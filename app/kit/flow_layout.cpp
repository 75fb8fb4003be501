/*
 * Lays items out left to right, starting a new row where the width runs out. setGeometry runs
 * Arrange, which places each visible item and returns the height its rows took. When that height
 * changes it is kept in height_ and the layout invalidated, so parent layouts ask again and
 * minimumSize and sizeHint report the new height.
 */
#include "app/kit/flow_layout.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace pitchlog {

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

// A layout owns its items.
FlowLayout::~FlowLayout() { qDeleteAll(items_); }

// The layout takes the item and frees it in its destructor.
void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

int FlowLayout::count() const { return static_cast<int>(items_.size()); }

// Out-of-range indexes answer nullptr, as QLayout expects of itemAt and takeAt.
QLayoutItem* FlowLayout::itemAt(int index) const { return index >= 0 && index < count() ? items_[index] : nullptr; }

QLayoutItem* FlowLayout::takeAt(int index) { return index >= 0 && index < count() ? items_.takeAt(index) : nullptr; }

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

QSize FlowLayout::minimumSize() const {
  // Width is the widest visible item's minimum plus the side margins; height is the last arranged
  // height, or the one-row hint before the first arrangement.
  int widest = 0;
  for (const QLayoutItem* item : items_)
    if (!item->isEmpty()) widest = qMax(widest, item->minimumSize().width());
  const QMargins margins = contentsMargins();
  return {widest + margins.left() + margins.right(), height_ >= 0 ? height_ : sizeHint().height()};
}

// All items in one row, as high as the rows at the last width.
QSize FlowLayout::sizeHint() const {
  QSize row;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    // Items 80 and 60 wide with a gap of 6 and margins of 9 give 80+6+60+18 = 164.
    if (row.width() > 0) row.rwidth() += Gap(QStyle::PM_LayoutHorizontalSpacing);
    row.rwidth() += item->sizeHint().width();
    row.setHeight(qMax(row.height(), item->sizeHint().height()));
  }
  const QMargins margins = contentsMargins();
  row += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
  return {row.width(), qMax(row.height(), height_)};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  // Rows added or taken away change the least height: the layouts above measure again.
  if (const int height = Arrange(rect); height != height_) {
    height_ = height;
    invalidate();
  }
}

int FlowLayout::Arrange(const QRect& rect) {
  const QRect room = rect.marginsRemoved(contentsMargins());
  const int across = Gap(QStyle::PM_LayoutHorizontalSpacing);
  const int down = Gap(QStyle::PM_LayoutVerticalSpacing);
  int x = room.x();
  int y = room.y();
  int row_height = 0;
  for (QLayoutItem* item : items_) {
    // A hidden control that keeps its room is not empty, and keeps its place in the row.
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    // Width is the hint, cut to the room but never below the item's minimum: hint 200, room 150,
    // minimum 100 gives 150; room 80 gives 100.
    const int width = qMin(hint.width(), qMax(room.width(), item->minimumSize().width()));
    // A row breaks only once it holds an item, so an item wider than the room takes a row of its
    // own instead of leaving an empty one.
    if (x > room.x() && x + width > room.x() + room.width()) {
      x = room.x();
      y += row_height + down;
      row_height = 0;
    }
    item->setGeometry(QRect(x, y, width, hint.height()));
    x += width + across;
    row_height = qMax(row_height, hint.height());
  }
  const QMargins margins = contentsMargins();
  // Measured from the rect's top, so the top margin is included, with the bottom margin added.
  return y + row_height - rect.y() + margins.bottom();
}

int FlowLayout::Gap(QStyle::PixelMetric metric) const {
  // An explicit spacing overrides the style; otherwise the parent's style, or the application's
  // when there is no parent, gives the gap.
  if (spacing() >= 0) return spacing();
  const QWidget* parent = parentWidget();
  return (parent ? parent->style() : QApplication::style())->pixelMetric(metric, nullptr, parent);
}

}  // namespace pitchlog
