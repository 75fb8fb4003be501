// The windows on a real desktop: an X server of the screen size the test is given, a window
// manager that frames every window, and a panel strip it keeps free. Each window's frame, not
// only its client area, lies in the free area.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/entry/frm_group_score.h"
#include "app/entry/frm_ko_game_facts.h"
#include "app/entry/frm_ko_score.h"
#include "app/entry/frm_lots.h"
#include "app/entry/frm_penalties.h"
#include "app/kit/msg_box.h"
#include "app/kit/program.h"
#include "app/kit/screen_position.h"
#include "app/shell/frm_about.h"
#include "app/shell/frm_help.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_message.h"
#include "app/shell/frm_players.h"
#include "app/shell/frm_properties.h"
#include "app/shell/frm_splash.h"
#include "app/shell/start.h"
#include "app/shell/stats_view.h"
#include "app/sweeps/frm_accounts.h"
#include "app/sweeps/frm_members.h"
#include "app/sweeps/frm_sweeps.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/program_fixture.h"
#include "tests/app/support/sweeps_files.h"
#include "tests/app/support/text_fit.h"
#include "tests/app/support/x_session.h"
#include "tests/support/local_http_server.h"

using namespace pitchlog;
using app_testing::ProgramFolder;

// Opens a dialog over the main window; says what was wrong.
using OpenDialog = std::function<QString(frmMain&)>;
Q_DECLARE_METATYPE(OpenDialog)

namespace {

// A slow machine gets ample room.
constexpr int kFrameWaitMs = 3000;

QRect FreeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Qt may measure a frame smaller than the window while the window manager is making it: that
// is no frame yet.
bool Framed(const QWidget& window) {
  return window.frameGeometry() != window.geometry() && window.frameGeometry().contains(window.geometry());
}

// The window's frame as the X server has it, which Qt's measure may lag: the window's ancestor
// that is a child of the root window.
QRect ServerFrame(const QWidget& window) {
  xcb_connection_t* server = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  auto frame = static_cast<xcb_window_t>(window.winId());
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(server, xcb_query_tree(server, frame), nullptr);
    if (!tree) return {};
    const bool top = tree->parent == tree->root;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (top) break;
    frame = parent;
  }
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(server, xcb_get_geometry(server, frame), nullptr);
  if (!geometry) return {};
  const QRect area(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                   geometry->height + 2 * geometry->border_width);
  std::free(geometry);
  const qreal ratio = window.devicePixelRatioF();  // the server counts the screen's own pixels
  return QRect((QPointF(area.topLeft()) / ratio).toPoint(), (QSizeF(area.size()) / ratio).toSize());
}

// The window with its frame, or its client area while no frame is measured.
QRect Frame(const QWidget& window) { return Framed(window) ? window.frameGeometry() : window.geometry(); }

// The window manager answers within a few round trips: waits until `problem` finds none, and
// says the last it found.
template <typename Problem>
QString Settled(Problem problem) {
  QString found;
  static_cast<void>(QTest::qWaitFor([&] { return (found = problem()).isEmpty(); }, kFrameWaitMs));
  return found;
}

// Waits until the window manager has made `window` the active window, as a user's click in it
// does before the click reaches a button. QTest's own wait takes a window for active while the
// window it stands over still has the focus, and a dialog opened then belongs to that one.
QString MadeActive(QWidget& window) {
  if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, kFrameWaitMs)) return {};
  return window.objectName() + QStringLiteral(" was not made active");
}

// Waits for the window manager's frame, then for the window to settle inside the free area.
// Qt measures a frame only after the window manager configured the window; one that it mapped
// without configuring it after the frame was made shows no frame to Qt (rarely, on a loaded
// machine), and then only its client area can be checked.
QString FramedInside(QWidget& window) {
  if (!QTest::qWaitForWindowExposed(&window, kFrameWaitMs)) return window.objectName() + QStringLiteral(" not shown");
  if (!QTest::qWaitFor([&] { return Framed(window); }, kFrameWaitMs))
    qWarning("%s: Qt measured no frame", qPrintable(window.objectName()));
  return Settled([&] {
    if (FreeArea().contains(Frame(window))) return QString();
    return window.objectName() + QStringLiteral(" stands at ") + Describe(Frame(window)) +
           QStringLiteral(" out of ") + Describe(FreeArea());
  });
}

// The control inside its window's client area, the window with its frame inside the free area.
QString OnScreen(QWidget& control) {
  QWidget& window = *control.window();
  const QString framed = FramedInside(window);
  if (!framed.isEmpty()) return framed;
  const QRect shown(control.mapTo(&window, QPoint(0, 0)), control.size());
  if (control.isVisible() && window.rect().contains(shown)) return {};
  return control.objectName() + QStringLiteral(" at ") + Describe(shown) + QStringLiteral(" out of its window, ") +
         Describe(window.rect());
}

// Whether the window system answered a request to give a window the size `asked`. It answers
// requests in turn, and its answer to an earlier one may come after this request was made: a
// size nearer the one asked for than the one before answers this one (the nearest size the
// window manager allows, a pixel off on a scaled desktop).
class SizeReported : public QObject {
 public:
  SizeReported(QWindow& window, QSize asked) : window_(&window), before_(window.size()), asked_(asked) {
    window.installEventFilter(this);
  }
  ~SizeReported() override {
    if (window_) window_->removeEventFilter(this);
  }
  bool operator()() const { return reported_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Resize) {
      const QSize size = static_cast<QResizeEvent*>(event)->size();
      reported_ = reported_ || Apart(size, asked_) < Apart(size, before_);
    }
    return false;
  }

 private:
  static int Apart(QSize a, QSize b) { return std::abs(a.width() - b.width()) + std::abs(a.height() - b.height()); }

  QPointer<QWindow> window_;
  QSize before_;
  QSize asked_;
  bool reported_ = false;
};

// Resizes a shown window and waits until the window manager has answered with the new size (or
// the nearest it allows). Until then its late answer to an earlier request may report the old
// size again for a moment, and a dialog opened meanwhile is centred on that.
QString ResizedBy(QWidget& window, QSize size) {
  if (window.size() == size) return {};
  const SizeReported reported(*window.windowHandle(), size);
  window.resize(size);
  if (QTest::qWaitFor(std::cref(reported), kFrameWaitMs)) return {};
  return window.objectName() + QStringLiteral(" was not resized");
}

// Tells the window that its client area stands at `client`, as the window manager tells a window
// it moved or resized; its answer to an earlier request may come after a later one was made.
void ReportPlace(const QWidget& window, const QRect& client) {
  const qreal ratio = window.devicePixelRatioF();  // the server counts the screen's own pixels
  const QRect area((QPointF(client.topLeft()) * ratio).toPoint(), (QSizeF(client.size()) * ratio).toSize());
  xcb_configure_notify_event_t report{};
  report.response_type = XCB_CONFIGURE_NOTIFY;
  report.event = report.window = static_cast<xcb_window_t>(window.winId());
  report.above_sibling = XCB_NONE;
  report.x = static_cast<int16_t>(area.x());
  report.y = static_cast<int16_t>(area.y());
  report.width = static_cast<uint16_t>(area.width());
  report.height = static_cast<uint16_t>(area.height());
  char event[32] = {};  // every event the server sends is 32 bytes long
  std::memcpy(event, &report, sizeof report);
  xcb_connection_t* server = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  // To the program alone (no event mask), unseen by the window manager: Qt keeps only the latest
  // of the reports it has not read yet.
  xcb_send_event(server, 0, report.window, XCB_EVENT_MASK_NO_EVENT, event);
  xcb_flush(server);
}

// Runs `then` once, as soon as the window system reports `window` at `place` (its frame's
// corner), or now when it already does.
class WhenReportedAt : public QObject {
 public:
  WhenReportedAt(QWidget& window, QPoint place, std::function<void()> then)
      : window_(&window), place_(place), then_(std::move(then)) {
    window.installEventFilter(this);
    if (window.pos() == place) Run();
  }
  ~WhenReportedAt() override {
    if (window_) window_->removeEventFilter(this);
  }
  bool operator()() const { return done_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Move && event->spontaneous() && window_->pos() == place_) Run();
    return false;
  }

 private:
  void Run() {
    if (done_) return;
    done_ = true;
    then_();
  }

  QPointer<QWidget> window_;
  QPoint place_;
  std::function<void()> then_;
  bool done_ = false;
};

// The window's least size, which its layouts set, with its frame inside the free area.
QString LeastSizeFits(const QWidget& window) {
  const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize()) + window.frameGeometry().size() -
                      window.size();
  if (least.width() <= FreeArea().width() && least.height() <= FreeArea().height()) return {};
  return QStringLiteral("%1 needs %2x%3 with its frame in %4")
      .arg(window.objectName())
      .arg(least.width())
      .arg(least.height())
      .arg(Describe(FreeArea()));
}

// The dialog's frame centred on its owner's, as far as the free area lets it.
QString OffCentre(const QWidget& dialog, const QWidget& owner) {
  const QRect frame = Frame(dialog);
  const QRect over = Frame(owner);
  const QRect centred(over.left() + (over.width() - frame.width()) / 2, over.top() + (over.height() - frame.height()) / 2,
                      frame.width(), frame.height());
  QRect expected = centred;
  expected.moveRight(std::min(expected.right(), FreeArea().right()));
  expected.moveBottom(std::min(expected.bottom(), FreeArea().bottom()));
  expected.moveLeft(std::max(expected.left(), FreeArea().left()));
  expected.moveTop(std::max(expected.top(), FreeArea().top()));
  // A dialog whose frame Qt never measured (see FramedInside) shows only its client area.
  const int slack = 4 + (Framed(dialog) ? 0 : owner.geometry().top() - over.top());
  if ((frame.topLeft() - expected.topLeft()).manhattanLength() <= slack) return {};
  return dialog.objectName() + QStringLiteral(" stands at ") + Describe(frame) + QStringLiteral(" over ") +
         Describe(over);
}

// Runs `open`, which opens a modal dialog over `owner` and waits on it. Once the dialog is on
// screen it is checked, `within` runs on it (to open the boxes it opens in turn), and it is
// closed. Says what was wrong, or that no dialog came.
QString OpensCentred(QWidget& owner, const std::function<void()>& open,
                     const std::function<QString(QWidget&)>& within = {}) {
  QString problem = QStringLiteral("no dialog came over ") + owner.objectName();
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == &owner || !dialog->isVisible()) return;
    poll.stop();
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QLatin1String(dialog->metaObject()->className()));
    problem = FramedInside(*dialog);
    if (problem.isEmpty()) problem = Settled([&] { return OffCentre(*dialog, owner); });
    if (problem.isEmpty() && within) problem = MadeActive(*dialog);
    if (problem.isEmpty() && within) problem = within(*dialog);
    // A dialog that holds changes asks before it closes: they are dropped.
    const app_testing::MessageBoxes discard({QMessageBox::Yes});
    if (auto* box = qobject_cast<QDialog*>(dialog)) box->reject();
  });
  poll.start();
  open();
  return problem;
}

// A window shown over `owner` without waiting on it: checked, `within` run on it, and closed.
QString ShownCentred(QWidget& owner, QWidget& window, const std::function<QString(QWidget&)>& within = {}) {
  QString problem = FramedInside(window);
  if (problem.isEmpty()) problem = Settled([&] { return OffCentre(window, owner); });
  if (problem.isEmpty() && within) problem = MadeActive(window);
  if (problem.isEmpty() && within) problem = within(window);
  window.close();
  return problem;
}

// A message box opened over `owner`.
QString BoxOpensCentred(QWidget& owner) {
  return OpensCentred(owner, [] { MsgBox(QStringLiteral("Lots are numbers from 0 to 9"), msgbox::Critical); });
}

// A dialog whose contents come as it shows, as a colour dialog's do: it grows after Qt showed it.
class GrowingDialog : public QDialog {
 public:
  GrowingDialog() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_ = new QLabel(QStringLiteral("Wait")));
  }
  bool Grown() const { return height() > 300; }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    QTimer::singleShot(300, this, [this] { label_->setText(QStringLiteral("A long line of text\n").repeated(20)); });
  }

 private:
  QLabel* label_;
};

// What the dialogs open on: members, a sweep of each kind with a choice each (a team's sweep
// with a stake, a scorers' sweep with bids, a guess for fun), and an Ecuador squad short of a
// shirt, whose scorer lists offer "[New]".
void PrepareFolder(const ProgramFolder& folder) {
  app_testing::WriteMembers(folder, {{"Ann", "ann"}, {"Bob", "bob"}});
  app_testing::WriteSweeps(folder, {{"Winner", "winner", "tournament_winner", "stake", "5", {{"ARG", "ann"}}},
                                    {"Scorers", "scorers", "top_scorer", "bid", nullptr, {{"ARG23", "bob", "1"}}},
                                    {"Guess", "guess", "total_goals", "fun", nullptr, {{"150", "ann"}}}});
  QString players = QString::fromUtf8(folder.Read(QStringLiteral("Data/players.xml")));
  players.remove(QRegularExpression(QStringLiteral("<player playerid=\"ECU26\">.*?</player>\\s*"),
                                    QRegularExpression::DotMatchesEverythingOption));
  folder.Write(QStringLiteral("Data/players.xml"), players.toUtf8());
}

QTreeWidgetItem* RowOf(const QTreeWidget& list, const QString& first) {
  for (int i = 0; i < list.topLevelItemCount(); ++i)
    if (list.topLevelItem(i)->text(0) == first) return list.topLevelItem(i);
  return nullptr;
}

// The dialog a double-click on the list's row opens over the list's window.
QString RowOpensCentred(QTreeWidget& list, const QString& first) {
  QTreeWidgetItem* row = RowOf(list, first);
  if (!row) return list.objectName() + QStringLiteral(" has no row ") + first;
  list.setCurrentItem(row);
  return OpensCentred(*list.window(), [&] { emit list.itemDoubleClicked(row, 0); });
}

// The sweeps window, once on screen, shows `sweep` and stays centred as its lists widen it;
// the dialog `open` opens over it.
OpenDialog OverSweep(const char* sweep, const std::function<QString(frmSweeps&)>& open) {
  return [sweep, open](frmMain& main) {
    main.findChild<QAction*>(QStringLiteral("Manage"))->trigger();
    frmSweeps& sweeps = frmSweeps::Get();
    return ShownCentred(main, sweeps, [&](QWidget&) {
      sweeps.cboSweepList->setCurrentIndex(sweeps.cboSweepList->findText(QLatin1String(sweep)));
      const QString shown = Settled([&] { return OffCentre(sweeps, main); });
      return shown.isEmpty() ? open(sweeps) : shown;
    });
  };
}

#define CHECK_EMPTY(problem)                                  \
  do {                                                        \
    const QString found = (problem);                          \
    QVERIFY2(found.isEmpty(), qPrintable(found));             \
  } while (false)

}  // namespace

class WindowManagerTest : public QObject {
  Q_OBJECT

 public:
  WindowManagerTest(QString problem, bool panel) : problem_(std::move(problem)), panel_(panel) {}

 private slots:
  void initTestCase() {
    if (!problem_.isEmpty()) QSKIP(qPrintable(problem_));
    app_testing::UseTemporaryRegistry();
    // The panel is announced once the window manager has taken over the screen.
    if (panel_) QTRY_VERIFY_WITH_TIMEOUT(FreeArea() != QGuiApplication::primaryScreen()->geometry(), kFrameWaitMs);
  }
  void cleanup() {
    app_testing::UnloadEntryDialogs();
    frmKOGameFacts::Unload();
    frmProperties::Unload();
    frmPlayers::Unload();
    frmAbout::Unload();
    frmSweeps::Unload();
    frmMembers::Unload();
    frmAccounts::Unload();
    frmMessage::Unload();
    app_testing::ProcessDeletions();
    app_testing::ResetProgram();
  }

  // Placed before the frame exists, placed again once it does, and on every later show.
  void mainWindowWithItsFrameInside() {
    ProgramFolder folder;
    frmMain& window = app_testing::StartToMainWindow(folder);
    window.OpenResultsSet("Tournament 2022");
    CHECK_EMPTY(FramedInside(window));
    window.hide();
    window.show();
    CHECK_EMPTY(FramedInside(window));
  }

  // England 6-2 Iran's facts and score panel in the Groups view: the window still goes as small
  // as the free area, and maximised it fills it.
  void groupsViewWithItsScorePanelFits() {
    ProgramFolder folder;
    frmMain& window = app_testing::StartToMainWindow(folder);
    window.OpenResultsSet("Tournament 2022");
    window.MainTab->setCurrentIndex(1);
    window.ShowGameFacts("B1");
    QApplication::processEvents();  // the layouts take the panels' measures
    CHECK_EMPTY(FramedInside(window));
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize()) + window.frameGeometry().size() - window.size();
    QVERIFY2(least.width() <= FreeArea().width() && least.height() <= FreeArea().height(),
             qPrintable(QStringLiteral("%1x%2 with its frame").arg(least.width()).arg(least.height())));
    window.showMaximized();
    QVERIFY(QTest::qWaitFor([&] { return window.isMaximized(); }, kFrameWaitMs));
    CHECK_EMPTY(FramedInside(window));
  }

  // The layouts set the window's least size: at the default font and at 15 points it fits every
  // desktop, in every view with the longest panels of the 2022 tournament.
  void mainWindowFitsAtLargerFonts_data() {
    QTest::addColumn<qreal>("points");
    QTest::newRow("default font") << 0.0;
    QTest::newRow("15 points") << 15.0;
  }
  void mainWindowFitsAtLargerFonts() {
    QFETCH(qreal, points);
    std::optional<app_testing::AppFontSize> size;
    if (points > 0) size.emplace(points);
    ProgramFolder folder;
    frmMain& window = app_testing::StartToMainWindow(folder);
    window.OpenResultsSet("Tournament 2022");
    for (int view = 0; view < window.MainTab->count(); ++view) {
      window.MainTab->setCurrentIndex(view);
      if (view == 1) window.ShowGameFacts("B1");  // England 6-2 Iran
      QApplication::processEvents();
      CHECK_EMPTY(LeastSizeFits(window));
      CHECK_EMPTY(FramedInside(window));
    }
    // Where the screen has room for what a view needs at this font, with the bar beside the views
    // no wider than the logo, the window opens with it: the group's games and table show all their
    // rows, the panels below taking the rest, and the bracket stands whole. On a smaller screen the
    // lists scroll first.
    const QSize frame = window.frameGeometry().size() - window.size();
    const int bar_give = window.findChild<QWidget*>("wbBar")->width() - window.findChild<QWidget*>("picCorpLogo")->width();
    window.MainTab->setCurrentIndex(1);
    QApplication::processEvents();
    const QWidget& groups = *window.findChild<QWidget*>("GroupFrame");
    if (window.height() - groups.height() + groups.sizeHint().height() + frame.height() <= FreeArea().height())
      for (const char* name : {"GroupSchedule", "GroupTable"})
        QVERIFY2(window.findChild<QTreeWidget*>(name)->verticalScrollBar()->maximum() == 0, name);
    window.MainTab->setCurrentIndex(2);
    QApplication::processEvents();
    const auto& bracket = *window.findChild<QScrollArea*>("KOFrameArea");
    if (window.width() - bracket.width() - bar_give + bracket.widget()->sizeHint().width() + frame.width() <= FreeArea().width())
      QCOMPARE(bracket.horizontalScrollBar()->maximum(), 0);
  }

  void helpAndPlayersEditorInside() {
    ProgramFolder folder;
    app_testing::StartToMainWindow(folder);
    frmHelp& help = frmHelp::Get();
    help.ShowTopic(QStringLiteral("index.html"));
    CHECK_EMPTY(FramedInside(help));
    frmPlayers& players = frmPlayers::Get();
    players.show();
    CHECK_EMPTY(FramedInside(players));
  }

  // The guide that F1 opened on the splash stays inside the free area and in front when the main
  // window takes the splash's place.
  void helpFromTheSplashInsideAndInFront() {
    ProgramFolder folder;
    QVERIFY(StartProgram(folder.Path()));
    QVERIFY(frmSplash::IsLoaded());
    frmSplash& splash = frmSplash::Get();
    splash.Timer1->stop();  // its five seconds are up when the test says so, however slow the machine
    CHECK_EMPTY(FramedInside(splash));
    splash.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&splash, kFrameWaitMs));
    QTest::keyClick(&splash, Qt::Key_F1);
    QVERIFY(frmHelp::IsLoaded());
    frmHelp& help = frmHelp::Get();
    CHECK_EMPTY(FramedInside(help));
    splash.Timer1->start(0);
    QTRY_VERIFY_WITH_TIMEOUT(!frmSplash::IsLoaded(), kFrameWaitMs);
    CHECK_EMPTY(FramedInside(frmMain::Get()));
    CHECK_EMPTY(FramedInside(help));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget*>(&help), kFrameWaitMs);
    frmHelp::Unload();
  }

  // A short question's box is still wide enough for its title, which the title bar shows with its
  // icon and three buttons, each about as wide as the bar is high (measured on a plain window).
  void messageBoxShowsItsTitle() {
    QWidget plain;
    plain.resize(300, 200);
    plain.show();
    CHECK_EMPTY(FramedInside(plain));
    const int bar = plain.geometry().top() - plain.frameGeometry().top();
    QString problem = QStringLiteral("no box came");
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      QFont bold = box->font();
      bold.setBold(true);
      const int needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 4 * bar;
      problem = box->width() < needed ? QStringLiteral("%1 px wide, its title needs %2").arg(box->width()).arg(needed)
                                      : QString();
      box->close();
    });
    MsgBox(QStringLiteral("Are you sure?"), msgbox::YesNo, QStringLiteral("Orvessa Pitchlog"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
  }

  // Wherever the panel is, a dialog and a message box open centred on the window they belong to
  // (as far as the free area lets them), not pushed into a corner of the free area.
  void dialogsOpenCentredOnTheMainWindow() {
    ProgramFolder folder;
    frmMain& main = app_testing::StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    main.showNormal();
    CHECK_EMPTY(ResizedBy(main, main.minimumSizeHint()));
    CHECK_EMPTY(FramedInside(main));
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main, kFrameWaitMs));
    const auto off_centre = [&](const QWidget& dialog) {
      const QPoint apart = Frame(dialog).center() - Frame(main).center();
      // A dialog whose frame Qt never measured (see FramedInside) shows only its client area.
      const int slack = 4 + (Framed(dialog) ? 0 : main.geometry().top() - Frame(main).top());
      if (apart.manhattanLength() <= slack) return QString();
      return dialog.objectName() + QStringLiteral(" stands at ") + Describe(Frame(dialog)) +
             QStringLiteral(" over ") + Describe(Frame(main));
    };
    frmLots& lots = frmLots::Get();
    lots.show();
    CHECK_EMPTY(FramedInside(lots));
    CHECK_EMPTY(Settled([&] { return off_centre(lots); }));
    frmLots::Unload();
    app_testing::ProcessDeletions();
    main.activateWindow();
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, kFrameWaitMs));
    QString problem = QStringLiteral("no box came");
    QTimer::singleShot(0, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      box->setObjectName(QStringLiteral("box"));
      problem = FramedInside(*box);
      if (problem.isEmpty()) problem = Settled([&] { return off_centre(*box); });
      box->close();
    });
    MsgBox(QStringLiteral("Lots are numbers from 0 to 9"), msgbox::Critical);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
  }

  // A window opened in its free area before the window manager has framed it stands centred
  // there with its frame once framed, made smaller where its frame would not fit: not pushed to
  // an edge with the room its frame took.
  void windowOpenedInItsFreeAreaCentredWithItsFrame_data() {
    QTest::addColumn<int>("short_of_free_height");
    QTest::newRow("small") << 300;
    QTest::newRow("nearly as tall as the free area") << 10;
  }
  void windowOpenedInItsFreeAreaCentredWithItsFrame() {
    QFETCH(int, short_of_free_height);
    InstallScreenRules();
    QMainWindow window;
    window.setObjectName(QStringLiteral("window"));
    OpenInFreeArea(window, QSize(FreeArea().width() / 2, FreeArea().height() - short_of_free_height));
    window.show();
    CHECK_EMPTY(FramedInside(window));
    // Where the server has the frame, whether or not Qt has measured it yet.
    CHECK_EMPTY(Settled([&] {
      const QPoint apart = ServerFrame(window).center() - FreeArea().center();
      if (apart.manhattanLength() <= 3) return QString();
      return QStringLiteral("window stands at ") + Describe(ServerFrame(window)) + QStringLiteral(" in ") +
             Describe(FreeArea());
    }));
  }

  // A box that a dialog opens as it shows, before the window manager has made it active, is
  // centred on that dialog, not on the window that is still active.
  void boxFromADialogNotYetActive() {
    InstallScreenRules();
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.resize(300, 200);
    window.show();
    CHECK_EMPTY(FramedInside(window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, kFrameWaitMs));
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("dialog"));
    dialog.resize(400, 300);
    dialog.move(FreeArea().topLeft());  // away from the window's centre
    QString problem = QStringLiteral("no box came");
    QTimer::singleShot(0, &dialog, [&] {
      problem = BoxOpensCentred(dialog);
      dialog.reject();
    });
    dialog.exec();
    CHECK_EMPTY(problem);
  }

  // A dialog that code widens while the window manager still reports it where it was centred
  // before (its answer to an earlier move coming late) is centred again all the same.
  void dialogWidenedAsALateReportComesStaysCentred() {
    InstallScreenRules();
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.resize(600, 400);
    window.show();
    CHECK_EMPTY(FramedInside(window));
    QDialog dialog(&window);
    dialog.setObjectName(QStringLiteral("dialog"));
    dialog.resize(300, 200);
    dialog.show();
    CHECK_EMPTY(FramedInside(dialog));
    // Once the window manager has answered a resize, Qt knows the frame the dialog stands in.
    CHECK_EMPTY(ResizedBy(dialog, QSize(340, 200)));
    CHECK_EMPTY(Settled([&] { return OffCentre(dialog, window); }));
    const QPoint before = dialog.pos();
    const QPoint client_before = dialog.geometry().topLeft();
    CHECK_EMPTY(ResizedBy(dialog, QSize(380, 200)));
    CHECK_EMPTY(Settled([&] { return OffCentre(dialog, window); }));
    const WhenReportedAt widen(dialog, before, [&] { dialog.resize(420, 200); });
    // Told again while the window manager's own answers may still come after the report.
    for (int told = 0; told < 10 && !widen(); ++told) {
      ReportPlace(dialog, QRect(client_before, dialog.size()));
      static_cast<void>(QTest::qWaitFor(std::cref(widen), kFrameWaitMs / 10));
    }
    // Rarely Qt reads a later report of the window manager's first and drops this one unread.
    if (!widen()) QSKIP("no report showed the dialog where it was centred before");
    CHECK_EMPTY(Settled([&] { return OffCentre(dialog, window); }));
  }

  // Every dialog of the program, and the boxes opened from them, open centred on the window they
  // belong to and inside the free area, wherever the panel is and whatever size they come to.
  void everyDialogOpensCentredOnItsOwner_data() {
    using Open = OpenDialog;
    QTest::addColumn<Open>("open");
    const auto action = [](const char* name) {
      return [name](frmMain& main) {
        return OpensCentred(main, [&] { main.findChild<QAction*>(QLatin1String(name))->trigger(); });
      };
    };
    QTest::newRow("group score") << Open([](frmMain& main) {
      main.GameID = "B1";  // England 6-2 Iran
      return OpensCentred(main, [] { frmGroupScore::Get().exec(); }, BoxOpensCentred);
    });
    // A box the dialog opens before the window manager has made the dialog active.
    QTest::newRow("group score, not active yet") << Open([](frmMain& main) {
      main.GameID = "B1";
      return OpensCentred(main, [] { frmGroupScore::Get().exec(); }, [&main](QWidget& score) {
        QApplication::setActiveWindow(&main);
        return BoxOpensCentred(score);
      });
    });
    QTest::newRow("knock-out facts, score and shoot-out") << Open([](frmMain& main) {
      main.KOIndex = 7;  // Portugal 6-1 Switzerland
      // Each gives way to the next, which opens over the main window.
      return OpensCentred(main, [] { frmKOGameFacts::Get().exec(); }, [&main](QWidget&) {
        return OpensCentred(main, [] { frmKOScore::Get().exec(); }, [&main](QWidget&) {
          return OpensCentred(main, [] { frmPenalties::Get().exec(); }, BoxOpensCentred);
        });
      });
    });
    QTest::newRow("lots") << Open([](frmMain& main) { return OpensCentred(main, [] { frmLots::Get().exec(); }); });
    QTest::newRow("options and a colour") << Open([](frmMain& main) {
      return OpensCentred(main, [&] { main.findChild<QAction*>(QStringLiteral("Properties"))->trigger(); },
                          [](QWidget& options) {
                            return OpensCentred(options, [] { frmProperties::Get().CommonControls->exec(); });
                          });
    });
    QTest::newRow("about and contact") << Open([](frmMain& main) {
      main.findChild<QAction*>(QStringLiteral("About"))->trigger();
      return ShownCentred(main, frmAbout::Get(), [](QWidget& about) {
        return OpensCentred(about, [] { frmAbout::Get().cmdDeveloperContact->click(); });
      });
    });
    QTest::newRow("sweeps and a new sweep") << Open([](frmMain& main) {
      main.findChild<QAction*>(QStringLiteral("Manage"))->trigger();
      return ShownCentred(main, frmSweeps::Get(), [](QWidget& sweeps) {
        return OpensCentred(sweeps, [] { frmSweeps::Get().cmdNewSweep->click(); });
      });
    });
    QTest::newRow("members, a new member and a member's details") << Open([](frmMain& main) {
      return OpensCentred(main, [&] { main.findChild<QAction*>(QStringLiteral("Members"))->trigger(); },
                          [](QWidget&) {
                            QTreeWidget& list = *frmMembers::Get().MemberList;
                            const QString added = RowOpensCentred(list, QStringLiteral("[New]"));
                            return added.isEmpty() ? RowOpensCentred(list, QStringLiteral("Ann")) : added;
                          });
    });
    QTest::newRow("accounts and a member's details") << Open([](frmMain& main) {
      return OpensCentred(main, [&] { main.findChild<QAction*>(QStringLiteral("Accounts"))->trigger(); },
                          [](QWidget&) { return RowOpensCentred(*frmAccounts::Get().lvwMembers, QStringLiteral("Ann")); });
    });
    QTest::newRow("a sweep renamed") << OverSweep("Winner", [](frmSweeps& sweeps) {
      return OpensCentred(sweeps, [&] { sweeps.cmdEdit->click(); });
    });
    QTest::newRow("a team's choice with a stake") << OverSweep("Winner", [](frmSweeps& sweeps) {
      return RowOpensCentred(*sweeps.TeamList, QStringLiteral("ARG"));
    });
    QTest::newRow("a team's choice, the main window active") << OverSweep("Winner", [](frmSweeps& sweeps) {
      QApplication::setActiveWindow(frmMain::Get().window());  // the sweeps window not active yet
      return RowOpensCentred(*sweeps.TeamList, QStringLiteral("BRA"));
    });
    QTest::newRow("a new player's choice with a bid") << OverSweep("Scorers", [](frmSweeps& sweeps) {
      return RowOpensCentred(*sweeps.PlayerList, QStringLiteral("[New]"));
    });
    QTest::newRow("a guess for fun") << OverSweep("Guess", [](frmSweeps& sweeps) {
      return RowOpensCentred(*sweeps.NumberList, QStringLiteral("150"));
    });
    QTest::newRow("a sweep printed") << OverSweep("Winner", [](frmSweeps& sweeps) {
      return OpensCentred(sweeps, [&] { sweeps.cmdPrint->click(); });
    });
    QTest::newRow("players editor and a player's name") << Open([](frmMain& main) {
      return OpensCentred(main, [&] { main.findChild<QAction*>(QStringLiteral("Players"))->trigger(); },
                          [](QWidget&) {
                            frmPlayers& editor = frmPlayers::Get();
                            editor.cboTeam->setCurrentIndex(editor.cboTeam->findText(ToQ(gobjKelvane->TeamName("ARG"))));
                            return RowOpensCentred(*editor.PlayerList, QStringLiteral("Lionel MESSI"));
                          });
    });
    QTest::newRow("group score and a new player") << Open([](frmMain& main) {
      main.GameID = "A1";  // Qatar 0-2 Ecuador
      return OpensCentred(main, [] { frmGroupScore::Get().exec(); }, [&main](QWidget& score) {
        QApplication::setActiveWindow(&main);  // as above
        auto* scorer = score.findChild<QComboBox*>(QStringLiteral("cboAwayPlayer_0"));
        return OpensCentred(score, [&] { scorer->setCurrentIndex(scorer->findText(QStringLiteral("[New]"))); });
      });
    });
    QTest::newRow("message and its download") << Open([](frmMain& main) {
      // The progress stands over the message window, which says what is being downloaded.
      frmMessage& message = frmMessage::Get();
      // A window manager may not have made the message window active by then.
      QTimer::singleShot(100, &main, [&main] { main.activateWindow(); });
      const QString progress =
          OpensCentred(message, [&] { main.findChild<QAction*>(QStringLiteral("GetMessage"))->trigger(); });
      return progress.isEmpty() ? ShownCentred(main, message) : progress;
    });
    QTest::newRow("stats table saved and customised") << Open([](frmMain& main) {
      main.MainTab->setCurrentIndex(3);
      auto* tables = main.findChild<QComboBox*>(QStringLiteral("cboStatsTables"));
      tables->setCurrentIndex(tables->findText(QStringLiteral("Teams Overview")));
      main.statsView->optStageGroup->click();  // a table to save
      const QString save = OpensCentred(main, [&] { main.statsView->cmdSave->click(); });
      return save.isEmpty() ? OpensCentred(main, [&] { main.statsView->cmdCustomise->click(); }) : save;
    });
    QTest::newRow("download others") << Open(action("DownloadOthers"));
    QTest::newRow("download results") << Open(action("Results"));
    QTest::newRow("open scenario") << Open(action("OpenScenario"));
    QTest::newRow("save as scenario") << Open(action("SaveScenario"));
    QTest::newRow("players") << Open(action("Players"));
    QTest::newRow("members") << Open(action("Members"));
    QTest::newRow("accounts") << Open(action("Accounts"));
    QTest::newRow("licence") << Open(action("LicenceTerms"));
    QTest::newRow("growing as it shows") << Open([](frmMain& main) {
      return OpensCentred(
          main,
          [] {
            GrowingDialog dialog;
            dialog.exec();
          },
          [&main](QWidget& dialog) {
            if (!QTest::qWaitFor([&] { return static_cast<GrowingDialog&>(dialog).Grown(); }, kFrameWaitMs))
              return QStringLiteral("the dialog did not grow");
            const QString inside = FramedInside(dialog);
            return inside.isEmpty() ? Settled([&] { return OffCentre(dialog, main); }) : inside;
          });
    });
    QTest::newRow("message box") << Open([](frmMain& main) { return BoxOpensCentred(main); });
  }
  void everyDialogOpensCentredOnItsOwner() {
    QFETCH(OpenDialog, open);
    ProgramFolder folder;
    PrepareFolder(folder);
    frmMain& main = app_testing::StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    // The download commands open their windows; the server never answers, so nothing comes.
    const testing_support::SilentServer server;
    gobjKelvane->SetProperties("downloadurl", server.Url());
    main.showNormal();
    CHECK_EMPTY(ResizedBy(main, main.minimumSizeHint()));
    CHECK_EMPTY(FramedInside(main));
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main, kFrameWaitMs));
    CHECK_EMPTY(open(main));
  }

  // Denmark 0-0 Tunisia given 20 goals: the rows scroll, OK, Apply and Cancel stay on screen.
  void scoreDialogWithTwentyGoalsKeepsItsButtons() {
    ProgramFolder folder;
    frmMain& main = app_testing::StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    main.GameID = "D2";
    frmGroupScore& dialog = frmGroupScore::Get();
    dialog.show();
    CHECK_EMPTY(FramedInside(dialog));
    app_testing::MessageBoxes sure({QMessageBox::Yes});
    dialog.txtHomeScore->setText(QStringLiteral("20"));
    QTRY_COMPARE(sure.Seen().size(), 1);
    CHECK_EMPTY(FramedInside(dialog));
    for (QPushButton* button : {dialog.cmdOK, dialog.cmdApply, dialog.cmdCancel}) CHECK_EMPTY(OnScreen(*button));
  }

 private:
  QString problem_;
  bool panel_;
};

int main(int argc, char** argv) {
  const app_testing::DesktopSpec spec =
      app_testing::ParseDesktopSpec(qEnvironmentVariable("PITCHLOG_TEST_DESKTOP", QStringLiteral("1024x600,bottom=30")));
  app_testing::XSession session(spec);
  // Without a server the test only reports why it skipped.
  if (session.Display().isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  else
    session.UseForQt();
  QApplication app(argc, argv);
  WindowManagerTest test(session.Problem(), spec.panel_top + spec.panel_bottom + spec.panel_left > 0);
  return QTest::qExec(&test, argc, argv);
}

#include "window_manager_test.moc"
