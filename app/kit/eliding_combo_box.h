// A drop-down list that asks for the room its longest entry needs, and widens its window by what
// it lacks as the window first opens (where the screen has the room: the screen rules keep the
// window inside), yet may be as narrow as `least_characters`: where it is narrower than its
// current entry, it ends the entry with an ellipsis instead of cutting it off.
#pragma once

#include <QComboBox>

namespace pitchlog {

class ElidingComboBox : public QComboBox {
 public:
  explicit ElidingComboBox(int least_characters, QWidget* parent = nullptr);
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  int least_characters_;
  bool opened_ = false;
};

}  // namespace pitchlog
