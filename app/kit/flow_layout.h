// A row of controls that goes on in a next row where its width runs out, as words do in a
// paragraph: a row of choices that a large font makes wider than its window stays whole and in
// reach instead of standing past the right edge.
#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

namespace pitchlog {

class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr);
  ~FlowLayout() override;
  FlowLayout(const FlowLayout&) = delete;
  FlowLayout& operator=(const FlowLayout&) = delete;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override;
  // As narrow as its widest item, and as high as its rows were at the width it was last given:
  // a height for width of its own, which scroll areas and box layouts would take for a
  // preferred height and so scroll or grow what needs neither.
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in rows in `rect`, and answers the height the rows take.
  int Arrange(const QRect& rect);
  int Gap(QStyle::PixelMetric metric) const;

  QList<QLayoutItem*> items_;
  int height_ = -1;  // the rows' height at the last width, -1 before the first
};

}  // namespace pitchlog
