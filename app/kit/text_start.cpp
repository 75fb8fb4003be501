#include "app/kit/text_start.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace pitchlog {

void ShowTextStart(QLineEdit& edit) {
  const int length = static_cast<int>(edit.text().size());
  if (edit.cursorPosition() != length || length == 0) return;  // the user's cursor stays
  if (edit.selectedText() == edit.text())
    edit.setSelection(length, -length);
  else if (!edit.hasSelectedText())
    edit.setCursorPosition(0);
}

namespace {

class TextStartRule : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::FocusIn) return false;
    if (auto* box = qobject_cast<QComboBox*>(watched); box && type == QEvent::Show) FollowChoices(*box);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || edit->fontMetrics().horizontalAdvance(edit->text()) <= edit->width()) return false;
    // After the edit's own handling: focus by Tab selects the whole text with the cursor at its end.
    QTimer::singleShot(0, edit, [edit] { ShowTextStart(*edit); });
    return false;
  }

 private:
  // An entry chosen from the list (with the arrows or the mouse) is put in the box with the
  // cursor at its end; it shows from its start too.
  static void FollowChoices(QComboBox& box) {
    static const char* const kFollowed = "pitchlogTextStartFollowed";
    if (!box.isEditable() || box.property(kFollowed).toBool()) return;
    box.setProperty(kFollowed, true);
    QObject::connect(&box, &QComboBox::currentIndexChanged, &box, [&box] {
      QLineEdit* edit = box.lineEdit();
      if (edit && edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width()) ShowTextStart(*edit);
    });
  }
};

}  // namespace

void InstallTextStartRule() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  qApp->installEventFilter(new TextStartRule(qApp));
}

}  // namespace pitchlog
