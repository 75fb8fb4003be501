#include "tests/app/support/text_fit.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

namespace app_testing {

namespace {

QString Describe(const QWidget& control) {
  QString name = control.objectName();
  if (name.isEmpty()) name = QStringLiteral("(unnamed)");
  return name + QStringLiteral(" (") + QLatin1String(control.metaObject()->className()) + QLatin1Char(')');
}

QString Sizes(QSize need, QSize has) {
  return QStringLiteral("needs %1x%2, has %3x%4").arg(need.width()).arg(need.height()).arg(has.width()).arg(has.height());
}

bool Smaller(QSize has, QSize need) { return has.width() < need.width() || has.height() < need.height(); }

// Parts of composite controls (a combo box's edit, a spin box's buttons, a list's scroll bars, a
// tool bar's handle) are placed by their control, and the contents of a scroll area may stand
// outside its viewport on purpose.
enum class Place { Own, Inside, Scrolled };

Place PlaceOf(const QWidget& control, const QWidget& window) {
  for (const QWidget* up = control.parentWidget(); up && up != &window; up = up->parentWidget()) {
    if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
        qobject_cast<const QTabBar*>(up) || qobject_cast<const QToolBar*>(up) || qobject_cast<const QMenuBar*>(up) ||
        qobject_cast<const QHeaderView*>(up))
      return Place::Inside;
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget()); area && area->viewport() == up)
      return Place::Scrolled;
    if (qobject_cast<const QAbstractScrollArea*>(up)) return Place::Inside;
  }
  return Place::Own;
}

QString PushButtonCut(const QPushButton& button) {
  if (button.text().isEmpty()) return {};
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  if (button.isFlat()) option.features |= QStyleOptionButton::Flat;
  const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  QSize need = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
  if (!button.icon().isNull()) need.rwidth() += button.iconSize().width() + 4;
  if (Smaller(room.size(), need)) return QStringLiteral("text \"%1\" %2").arg(button.text(), Sizes(need, room.size()));
  return {};
}

QString LabelCut(const QLabel& label) {
  if (label.text().isEmpty()) return {};
  if (label.wordWrap()) {
    const int need = label.heightForWidth(label.width());
    if (need > label.height())
      return QStringLiteral("text \"%1\" needs %2 px high at its width, has %3").arg(label.text()).arg(need).arg(label.height());
    return {};
  }
  const QSize need = label.minimumSizeHint();
  if (Smaller(label.size(), need)) return QStringLiteral("text \"%1\" %2").arg(label.text(), Sizes(need, label.size()));
  return {};
}

QString HeaderCut(const QHeaderView& header) {
  const QSize need = header.sizeHint();
  if (header.orientation() == Qt::Horizontal && header.height() < need.height())
    return QStringLiteral("headings need %1 px high, have %2").arg(need.height()).arg(header.height());
  const QAbstractItemModel* model = header.model();
  if (!model) return {};
  for (int s = 0; s < header.count(); ++s) {
    if (header.isSectionHidden(s) || header.sectionSize(s) == 0) continue;
    const QString text = model->headerData(s, header.orientation()).toString();
    const int need = header.fontMetrics().horizontalAdvance(text);
    if (header.orientation() == Qt::Horizontal && header.sectionSize(s) < need)
      return QStringLiteral("heading \"%1\" needs %2 px, has %3").arg(text).arg(need).arg(header.sectionSize(s));
  }
  return {};
}

// Whether `window` could be `wider` pixels wider on its screen.
bool ScreenHasRoom(const QWidget& window, int wider) {
  return !window.screen() || window.frameGeometry().width() + wider <= window.screen()->availableGeometry().width();
}

// A line edit shows its text whole where its window could be wide enough for it on its screen;
// else from its start where it is longer than the box, or where the user types in it.
QString EditCut(const QLineEdit& edit) {
  if (edit.text().isEmpty()) return {};
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QMargins margins = edit.textMargins();
  // The toolkit keeps 2 px either side of the text.
  const int room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).width() - margins.left() -
                   margins.right() - 4;
  const int need = edit.fontMetrics().horizontalAdvance(edit.displayText());
  if (need <= room) return {};
  if (ScreenHasRoom(*edit.window(), need - room))
    return QStringLiteral("text \"%1\" needs %2 px, has %3, while its screen has room").arg(edit.text()).arg(need).arg(room);
  if (edit.hasFocus()) return {};
  const int cursor = const_cast<QLineEdit&>(edit).inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  if (edit.cursorPosition() == 0 || cursor < edit.width() / 4) return {};
  return QStringLiteral("text \"%1\" shows its end, not its start").arg(edit.text());
}

// A combo box shows its current text whole where its window could be wide enough for it on its
// screen; an editable one, as a line edit does.
QString ComboCut(const QComboBox& box) {
  if (box.isEditable()) return box.lineEdit() ? EditCut(*box.lineEdit()) : QString();
  if (box.currentText().isEmpty()) return {};
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.currentText = box.currentText();
  const QRect room = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
  const int need = box.fontMetrics().horizontalAdvance(box.currentText());
  if (room.width() < need && ScreenHasRoom(*box.window(), need - room.width())) return QStringLiteral("text \"%1\" needs %2 px, has %3").arg(box.currentText()).arg(need).arg(room.width());
  return {};
}

// A list's cells show whole, or are cut (an ellipsis) only where their window could not be wide
// enough for them on its screen.
QString CellsCut(const QTreeView& list) {
  const QAbstractItemModel* model = list.model();
  if (!model) return {};
  int missing = 0;
  QString first;
  for (int c = 0; c < model->columnCount(); ++c) {
    if (list.isColumnHidden(c) || list.columnWidth(c) == 0) continue;
    const int need = static_cast<const QAbstractItemView&>(list).sizeHintForColumn(c);
    if (need <= list.columnWidth(c)) continue;
    missing += need - list.columnWidth(c);
    if (first.isEmpty())
      first = QStringLiteral("column \"%1\" needs %2 px, has %3")
                  .arg(model->headerData(c, Qt::Horizontal).toString())
                  .arg(need)
                  .arg(list.columnWidth(c));
  }
  if (missing > 0 && ScreenHasRoom(*list.window(), missing)) return first;
  // Nor does a dialog's list scroll down where the dialog could be high enough for its rows (the
  // main window's views share its height, which is the user's).
  const QScrollBar* bar = list.verticalScrollBar();
  const QWidget& window = *list.window();
  if (!qobject_cast<const QDialog*>(&window)) return {};
  const int lower = bar->maximum() * list.viewport()->height() / qMax(1, bar->pageStep());
  if (bar->isVisible() && bar->maximum() > 0 && window.screen() &&
      window.frameGeometry().height() + lower <= window.screen()->availableGeometry().height())
    return QStringLiteral("scrolls down %1 px while its screen has room for its rows").arg(lower);
  return {};
}

QString TextCut(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelCut(*label);
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) return PushButtonCut(*button);
  if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control) ||
      qobject_cast<const QGroupBox*>(&control)) {
    // Their least size is their text (and a group box's contents) whole.
    const QSize need = control.minimumSizeHint();
    if (Smaller(control.size(), need)) return Sizes(need, control.size());
    return {};
  }
  if (const auto* header = qobject_cast<const QHeaderView*>(&control)) return HeaderCut(*header);
  if (qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QComboBox*>(&control) ||
      qobject_cast<const QAbstractSpinBox*>(&control)) {
    const int need = control.minimumSizeHint().height();
    if (control.height() < need) return QStringLiteral("needs %1 px high, has %2").arg(need).arg(control.height());
  }
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return EditCut(*edit);
  if (const auto* box = qobject_cast<const QComboBox*>(&control)) return ComboCut(*box);
  if (const auto* list = qobject_cast<const QTreeView*>(&control)) return CellsCut(*list);
  return {};
}

// A window resized a moment ago (placed on its screen, widened for a text) redoes its layouts in
// posted events, before it is drawn: the controls are measured as they will be drawn.
void RedoPendingLayouts(const QWidget& window) {
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(const_cast<QWidget*>(&window));
  for (int pass = 0; pass < 10; ++pass) {
    bool redone = false;
    for (QWidget* widget : widgets)
      if (widget->layout()) redone = widget->layout()->activate() || redone;
    if (!redone) return;
  }
}

}  // namespace

QStringList CutControls(const QWidget& window) {
  RedoPendingLayouts(window);
  QStringList faults;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() != &window || !control->isVisibleTo(&window)) continue;
    const Place place = PlaceOf(*control, window);
    if (place == Place::Inside && !qobject_cast<const QHeaderView*>(control)) continue;
    if (const QString cut = TextCut(*control); !cut.isEmpty()) faults << Describe(*control) + QStringLiteral(": ") + cut;
    if (place != Place::Own) continue;
    const QWidget* parent = control->parentWidget();
    if (!parent->rect().contains(control->geometry()))
      faults << Describe(*control) + QStringLiteral(": stands outside ") + Describe(*parent);
  }
  return faults;
}

AppFontSize::AppFontSize(qreal points) : old_(QApplication::font()) {
  QFont font = old_;
  font.setPointSizeF(points);
  QApplication::setFont(font);
}

AppFontSize::~AppFontSize() { QApplication::setFont(old_); }

void FontSizeRows(qreal german_points) {
  QTest::addColumn<qreal>("points");
  QTest::addColumn<QString>("locale");
  QTest::newRow("12 points") << 12.0 << QString();
  QTest::newRow("15 points") << 15.0 << QString();
  QTest::newRow(qPrintable(QStringLiteral("%1 points, German").arg(german_points))) << german_points
                                                                                  << QStringLiteral("de_DE");
}

}  // namespace app_testing
