/*
 * A timer polls every 10 ms for the active modal message box. It records the box's text, title,
 * icon, buttons, owner window and whether its text is drawn as markup. It then clicks the next
 * queued answer, or rejects the box when it lacks that button.
 */
#include "tests/app/support/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTextDocument>
#include <QWindow>

namespace app_testing {

MessageBoxes::MessageBoxes(QList<QMessageBox::StandardButton> answers) : answers_(std::move(answers)) {
  connect(&timer_, &QTimer::timeout, this, &MessageBoxes::Poll);
  timer_.start(10);
}

namespace {

// The window a box stands over: its parent's, or the one it is transient for.
const QWidget* OwnerOf(const QMessageBox* box) {
  // A parented box reports its parent's top-level window; otherwise the box's transient parent
  // QWindow is matched against each top-level widget's window handle.
  if (box->parentWidget()) return box->parentWidget()->window();
  const QWindow* over = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
  if (!over) return nullptr;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == over) return w;
  return nullptr;
}

}  // namespace

void MessageBoxes::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  // last_ keeps a box that is still closing from being recorded and answered again on later ticks;
  // with no answers queued, a box is neither recorded nor answered.
  if (!box || box == last_ || answers_.isEmpty()) return;
  last_ = box;
  const QWidget* owner = OwnerOf(box);
  seen_.append({box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
                owner ? owner->objectName() : QString(),
                box->textFormat() == Qt::RichText ||
                    (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(box->text()))});
  const QMessageBox::StandardButton answer = answers_.takeFirst();
  if (QAbstractButton* button = box->button(answer))
    button->click();
  else
    box->reject();  // not the buttons the test expected; Seen() tells it so
}

}  // namespace app_testing
