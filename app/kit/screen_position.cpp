#include "app/kit/screen_position.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace pitchlog {

QPoint CentredPosition(QSize screen, QSize window) {
  const int left = (screen.width() - window.width()) / 2;
  const int top = (screen.height() - window.height()) / 2;
  return QPoint(left, std::max(top, 0));
}

QSize FittedSize(QSize free_area, QSize wanted, QSize least) {
  return QSize(std::max(std::min(wanted.width(), free_area.width()), least.width()),
               std::max(std::min(wanted.height(), free_area.height()), least.height()));
}

QPoint MovedInside(const QRect& free_area, const QRect& frame) {
  // The far edges first, so that a frame too large for the area ends at its near edges.
  const int left = std::max(std::min(frame.left(), free_area.right() - frame.width() + 1), free_area.left());
  const int top = std::max(std::min(frame.top(), free_area.bottom() - frame.height() + 1), free_area.top());
  return QPoint(left, top);
}

QPoint CentredIn(const QRect& free_area, QSize frame) {
  const QPoint centred(free_area.left() + (free_area.width() - frame.width()) / 2,
                       free_area.top() + (free_area.height() - frame.height()) / 2);
  return MovedInside(free_area, QRect(centred, frame));
}

QRect FreeArea(const QWidget& window) {
  if (const QScreen* screen = window.screen()) return screen->availableGeometry();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
  return {};
}

QWidget* FrontWindow() {
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  QWidget* active = QApplication::activeWindow();
  return active && active->isVisible() ? active : nullptr;
}

void OpenOver(QWidget& dialog, QWidget& owner) {
  dialog.winId();
  QWidget& window = *owner.window();
  if (dialog.windowHandle() && window.windowHandle()) dialog.windowHandle()->setTransientParent(window.windowHandle());
}

namespace {

// Qt measures a window's frame once after each configure of the window and keeps the measure:
// asked before the window manager has framed a shown window, it would keep "no frame" until
// the window is next configured. Until the window is on screen its frame is not asked for.
bool FrameMeasurable(const QWidget& window) {
  if (!window.testAttribute(Qt::WA_WState_Created)) return true;
  const QWindow* handle = window.windowHandle();
  return handle && handle->isExposed();
}

}  // namespace

QRect FrameOf(const QWidget& window) {
  if (!FrameMeasurable(window)) return window.geometry();
  // While the window manager is still making the frame, Qt may measure one smaller than the
  // window (1x1): a dialog centred with it would stand with its corner at its owner's centre.
  const QRect frame = window.frameGeometry();
  return frame.contains(window.geometry()) ? frame : window.geometry();
}

QSize FrameExtra(const QWidget& window) { return FrameOf(window).size() - window.size(); }

QSize ClientRoom(const QWidget& window) { return FreeArea(window).size() - FrameExtra(window); }

namespace {

bool FixedSize(const QWidget& window) { return window.minimumSize() == window.maximumSize(); }

}  // namespace

namespace {

// A window opened in its free area before its frame was known: centred again once it is.
constexpr const char* kOpenedUnframed = "pitchlogOpenedUnframed";

}  // namespace

void OpenInFreeArea(QWidget& window, QSize designed) {
  const QRect free_area = FreeArea(window);
  if (free_area.isEmpty()) return;
  const QSize extra = FrameExtra(window);
  const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize()) + extra;
  const QSize frame = FittedSize(free_area.size(), designed + extra, least);
  window.resize(frame - extra);
  window.move(CentredIn(free_area, frame));
  window.setProperty(kOpenedUnframed, extra == QSize(0, 0));
}

void KeepInFreeArea(QWidget& window) {
  // A hidden window is placed when it is shown; moved now, it would count as placed by code and
  // a dialog would no longer be centred on its owner.
  if (!window.isVisible()) return;
  const QRect free_area = FreeArea(window);
  if (free_area.isEmpty()) return;
  QRect frame = FrameOf(window);
  if (free_area.contains(frame)) return;
  if (!FixedSize(window) && (frame.width() > free_area.width() || frame.height() > free_area.height())) {
    const QSize extra = FrameExtra(window);
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize()) + extra;
    window.resize(FittedSize(free_area.size(), frame.size(), least) - extra);
    frame = FrameOf(window);
  }
  window.move(MovedInside(free_area, frame));
}

namespace {

// Windows and dialogs only: menus, tool tips and the like place themselves.
bool Placed(const QWidget& widget) {
  if (!widget.isWindow()) return false;
  const Qt::WindowType type = widget.windowType();
  return type == Qt::Window || type == Qt::Dialog;
}

// The frame a window was last placed with: where its corner stands from the client area's, and
// how much larger it is. The window manager may make a frame around the client area and measure
// it again later: the same size, but with the client area elsewhere in it.
constexpr const char* kPlacedFrame = "pitchlogPlacedFrame";
// A dialog centred before the window manager framed it: centred again once its frame is known.
constexpr const char* kCentredUnframed = "pitchlogCentredUnframed";
// Where a window's client area stood when it was last placed.
constexpr const char* kPlacedClient = "pitchlogPlacedClient";
// Where a dialog was centred, the latest last: one still at such a place is centred again when
// its size changes. The window manager answers each move and resize in turn, so for a moment it
// may report a dialog at a place it was centred at before.
constexpr const char* kCentredAt = "pitchlogCentredAt";
constexpr qsizetype kCentredPlaces = 4;

// A window's own moves and resizes while it is being placed come back at once as events: they
// are the placing's own, not a new frame nor the user's. Placed again from inside, a window whose
// centring and whose keeping inside the free area disagree (a frame measured mid-framing) would
// be moved back and forth without end.
QSet<const QWidget*>& BeingPlaced() {
  static QSet<const QWidget*> windows;
  return windows;
}

class Placing {
 public:
  explicit Placing(const QWidget& window) : window_(&window) { BeingPlaced().insert(window_); }
  ~Placing() { BeingPlaced().remove(window_); }
  Placing(const Placing&) = delete;
  Placing& operator=(const Placing&) = delete;

 private:
  const QWidget* window_;
};

// While the window manager is still putting a window into its frame, Qt may measure the frame
// with the client area in its corner; placed with that, the window would have its client area
// where its frame was to stand, the title bar above. The frame is looked at until it is done.
bool ClientInFrameCorner(const QWidget& window) {
  const QRect frame = FrameOf(window);
  return frame.size() != window.size() && frame.topLeft() == window.geometry().topLeft();
}

// Measured with its frame done: on screen, and neither without a frame nor in a frame's corner.
bool FrameDone(const QWidget& window) {
  return FrameMeasurable(window) && FrameExtra(window) != QSize(0, 0) && !ClientInFrameCorner(window);
}

QRect FrameAround(const QWidget& window) {
  return QRect(FrameOf(window).topLeft() - window.geometry().topLeft(), FrameExtra(window));
}

void WatchForFrame(QWidget& window);

void Place(QWidget& window) {
  KeepInFreeArea(window);
  window.setProperty(kPlacedFrame, FrameAround(window));
  window.setProperty(kPlacedClient, window.geometry().topLeft());
  if (ClientInFrameCorner(window)) WatchForFrame(window);
  // Placed: what its own windows do about it is theirs, and may call for placing again.
  const bool placing = BeingPlaced().remove(&window);
  QEvent placed(FramePlacedEvent());
  QCoreApplication::sendEvent(&window, &placed);
  if (placing) BeingPlaced().insert(&window);
}

bool NewFrame(const QWidget& window) {
  const QVariant placed = window.property(kPlacedFrame);
  return !placed.isValid() || placed.toRect() != FrameAround(window);
}

QWidget* WidgetOf(const QWindow* handle) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowHandle() == handle) return widget;
  return nullptr;
}

bool IsDialog(const QWidget& window) { return window.windowType() == Qt::Dialog; }

// The program's main window where it is on screen.
QWidget* ShownMainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(widget) && widget->isVisible()) return widget;
  return nullptr;
}

// The window a dialog belongs to: its parent's, the one it was opened over, the one in front, or
// the main window when that has just gone (a dialog that hides as it opens the next).
QWidget* OwnerOf(const QWidget& dialog) {
  if (QWidget* parent = dialog.parentWidget()) return parent->window();
  if (const QWindow* handle = dialog.windowHandle(); handle && handle->transientParent())
    return WidgetOf(handle->transientParent());
  QWidget* front = FrontWindow();
  if (front && front != &dialog) return front;
  QWidget* main = ShownMainWindow();
  return main != &dialog ? main : nullptr;
}

// Centres a dialog on the window it belongs to, or without one in the free area, inside the
// free area. Until the window manager has framed the dialog, its frame is taken to be as thick
// as its owner's.

void CentreOnOwner(QWidget& dialog) {
  QWidget* owner = OwnerOf(dialog);
  // The window manager keeps a dialog over the window it belongs to.
  if (QWindow* handle = dialog.windowHandle(); owner && handle && !handle->transientParent() && owner->windowHandle())
    handle->setTransientParent(owner->windowHandle());
  // A frame with the client area still in its corner is not done: its size is no measure either.
  const bool framed = FrameDone(dialog);
  const QSize frame = dialog.size() + (framed || !owner ? FrameExtra(dialog) : FrameExtra(*owner));
  const QRect over = owner ? FrameOf(*owner) : FreeArea(dialog);
  const QPoint centred(over.left() + (over.width() - frame.width()) / 2,
                       over.top() + (over.height() - frame.height()) / 2);
  dialog.move(MovedInside(FreeArea(dialog), QRect(centred, frame)));
  dialog.setProperty(kCentredUnframed, !framed);
  if (!framed) WatchForFrame(dialog);
  QVariantList at = dialog.property(kCentredAt).toList();
  at.removeAll(dialog.pos());
  at.append(dialog.pos());
  if (at.size() > kCentredPlaces) at.removeFirst();
  dialog.setProperty(kCentredAt, at);
}

bool StillCentred(const QWidget& window) {
  return window.property(kCentredAt).toList().contains(window.pos());
}

// A dialog that Qt would place itself is centred on its owner first: Qt skips a window the
// rules moved, and it centres a dialog without a parent on the screen.
void PlaceOnShow(QWidget& window) {
  if (IsDialog(window) && !window.testAttribute(Qt::WA_Moved)) CentreOnOwner(window);
  Place(window);
}

// A dialog that code made larger or smaller where it was centred stays centred; one the user
// resizes stays where he has it.
void PlaceOnResize(QWidget& window) {
  CentreOnOwner(window);
  Place(window);
}

// Once framed, a dialog centred before is centred again with its real frame, as is one whose
// frame the window manager made around where it stood, and a window opened in its free area
// (made smaller first where its frame does not fit).
void PlaceFramed(QWidget& window) {
  const bool stood = window.property(kCentredAt).isValid() &&
                     window.property(kPlacedClient).toPoint() == window.geometry().topLeft();
  if (window.property(kCentredUnframed).toBool() || stood) CentreOnOwner(window);
  if (window.property(kOpenedUnframed).toBool() && FrameDone(window)) {
    window.setProperty(kOpenedUnframed, false);
    if (!window.isMaximized() && !window.isFullScreen()) {
      KeepInFreeArea(window);
      window.move(CentredIn(FreeArea(window), FrameOf(window).size()));
    }
  }
  Place(window);
}

// Qt may learn a shown window's frame with no event to tell (no move, no paint): one placed
// before it had its finished frame is looked at again every little while until it has, for a
// few seconds.
constexpr const char* kWatchingFrame = "pitchlogWatchingFrame";
constexpr int kFrameLooks = 60;
constexpr int kFrameLookMs = 50;

void LookForFrame(const QPointer<QWidget>& dialog, int looks_left) {
  QTimer::singleShot(kFrameLookMs, dialog, [dialog, looks_left] {
    if (!dialog) return;
    if (dialog->isVisible() && FrameDone(*dialog)) {
      dialog->setProperty(kWatchingFrame, false);
      if (!BeingPlaced().contains(dialog) && NewFrame(*dialog)) {
        const Placing placing(*dialog);
        PlaceFramed(*dialog);
      }
    } else if (dialog->isVisible() && looks_left > 1) {
      LookForFrame(dialog, looks_left - 1);
    } else {
      dialog->setProperty(kWatchingFrame, false);
    }
  });
}

void WatchForFrame(QWidget& dialog) {
  if (!dialog.isVisible() || dialog.property(kWatchingFrame).toBool()) return;
  dialog.setProperty(kWatchingFrame, true);
  LookForFrame(QPointer<QWidget>(&dialog), kFrameLooks);
}

class ScreenRules : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose && watched->isWindowType()) {
      // On screen: the frame is there to measure.
      QWidget* widget = WidgetOf(static_cast<QWindow*>(watched));
      if (!widget || !Placed(*widget) || !widget->isVisible() || !FrameMeasurable(*widget)) return false;
      if (BeingPlaced().contains(widget)) return false;
      const Placing placing(*widget);
      if (NewFrame(*widget)) PlaceFramed(*widget);
    } else if ((type == QEvent::UpdateRequest || type == QEvent::WindowActivate) && watched->isWidgetType()) {
      // Qt may learn the frame without reporting a move: checked again whenever the window paints
      // and when it becomes active (a window manager activates a window it has framed).
      auto* widget = static_cast<QWidget*>(watched);
      if (BeingPlaced().contains(widget)) return false;
      const Placing placing(*widget);
      if (Placed(*widget) && widget->isVisible() && FrameMeasurable(*widget) && NewFrame(*widget))
        PlaceFramed(*widget);
    } else if ((type == QEvent::Show || type == QEvent::Resize || type == QEvent::Move) && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (BeingPlaced().contains(widget)) return false;
      const Placing placing(*widget);
      if (Placed(*widget) && (type == QEvent::Show || widget->isVisible())) {
        // The window manager frames a window after it is shown, and may frame it anew when it
        // is shown again: a frame other than the one placed with is placed again. Otherwise a
        // window the user may resize or move is his; only code resizes one of fixed size (a
        // size the window manager reports for one while framing it passes, and is no cause to
        // move it: its late answer to that move would undo the centring).
        if (type == QEvent::Show)
          PlaceOnShow(*widget);
        else if (NewFrame(*widget))
          PlaceFramed(*widget);
        else if (type == QEvent::Resize && !event->spontaneous() && StillCentred(*widget))
          PlaceOnResize(*widget);
        else if (type == QEvent::Resize && !event->spontaneous() && FixedSize(*widget))
          Place(*widget);
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

QEvent::Type FramePlacedEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void InstallScreenRules() {
  static QPointer<ScreenRules> rules;
  if (rules || !qApp) return;
  rules = new ScreenRules(qApp);
  qApp->installEventFilter(rules);
}

}  // namespace pitchlog
