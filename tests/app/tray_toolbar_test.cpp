// The tray icon with its menu and the toolbar: in a window that carries only the menu items they
// repeat, and in the main window with its question about unsaved results.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/shell/frm_main.h"
#include "app/shell/main_toolbar.h"
#include "app/shell/tray_icon.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/program_fixture.h"

using app_testing::MessageBoxes;
using app_testing::ProgramFolder;
using pitchlog::frmMain;
using pitchlog::MainToolbar;
using pitchlog::Tray;

namespace {

// Checks a Tray and a MainToolbar in two settings: over StandInFrame, a bare QMainWindow whose
// Commands menu holds one action per listed name and counts each trigger, and over frmMain started
// from the program fixture. Fixture attaches the tray and toolbar to the frame, shows it and puts
// the program in the tray, so every Fixture test starts with both in place. The toolbar tests
// cover button order, names, icon sizes, which command each button runs, and the enabled state it
// copies. The tray tests cover the context menu, click decoding, the delayed popup, the tip text
// and hiding. The frmMain tests cover minimising without a tray, the Save button and the
// unsaved-results question on Close.
const QStringList kMenuItems = {"SaveResults", "Results", "DownloadOthers", "GetMessage", "Manage",
                                "Members",     "Accounts", "Players",       "Properties", "HelpTopics"};

// Each action takes its name as its object name, which is how Item and the tests reach it with
// findChild.
class StandInFrame : public QMainWindow {
 public:
  StandInFrame() {
    QMenu* menu = menuBar()->addMenu("&Commands");
    for (const QString& name : kMenuItems) {
      QAction* item = menu->addAction(name);
      item->setObjectName(name);
      // Capturing name by value keeps each lambda's key after the loop ends; one trigger adds
      // exactly one, so a test can prove that one click ran one command.
      connect(item, &QAction::triggered, this, [this, name] { runs[name]++; });
    }
    // tipIsTheCaptionAtLoad expects the tray tip to equal this title.
    setWindowTitle("Zintorra Orvessa Pitchlog 2006");
  }
  QAction* Item(const QString& name) const { return findChild<QAction*>(name); }
  // Sums every count, so zero means no command ran at all, whatever its name.
  int TotalRuns() const {
    int total = 0;
    for (int n : runs) total += n;
    return total;
  }

  QMap<QString, int> runs;
};

// Passed where Fixture takes a Tray::TrayAvailable, letting a test decide whether a tray counts as
// present without a real system tray.
bool WithTray() { return true; }
bool WithoutTray() { return false; }

// Member order matters: frame is built before tray and toolbar, which take its address, and is
// destroyed after them; the toolbar's lambda uses tray, which already exists because it is
// declared earlier.
struct Fixture {
  explicit Fixture(Tray::TrayAvailable tray_available)
      : tray(&frame, std::move(tray_available)), toolbar(&frame, [this] { tray.NoSysIcon(false); }) {
    frame.show();
    tray.ShowProgramInTray();
  }
  // Finds the toolbar buttons and tray items as well, since all of them are created as children of
  // frame.
  QAction* Action(const QString& name) const { return frame.findChild<QAction*>(name); }
  // Tests emit activated on this icon directly to stand for a user's clicks on the tray.
  QSystemTrayIcon* Icon() const { return frame.findChild<QSystemTrayIcon*>(); }
  void Click(const QString& toolbar_action) {
    // Clicking the button widget goes through Qt's mouse handling instead of calling trigger, so a
    // disabled button ignores the click, as toolbarFollowsTheMenuItems needs.
    QWidget* button = toolbar.ToolBar()->widgetForAction(Action(toolbar_action));
    QTest::mouseClick(button, Qt::LeftButton);
  }

  StandInFrame frame;
  Tray tray;
  MainToolbar toolbar;
};

}  // namespace

class TrayToolbarTest : public QObject {
  Q_OBJECT

 private slots:
  // Set up once before any test; ResetProgram then runs after each test function.
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() { app_testing::ResetProgram(); }

  void toolbarLayout() {
    Fixture f(WithoutTray);
    const QList<QAction*> buttons = f.toolbar.ToolBar()->actions();
    QStringList row;
    for (QAction* button : buttons) row << (button->isSeparator() ? "|" : button->data().toString());
    QCOMPARE(row, QStringList({"Save", "|", "Results", "Downloads", "|", "Sweeps", "Members", "Accounts", "|",
                               "Players", "Options", "|", "Help", "|", "Hide"}));
    // Numbering counts separators too, so tbrMain_2 is the first separator and Hide ends up as
    // tbrMain_15.
    for (int i = 0; i < buttons.size(); ++i) QCOMPARE(buttons[i]->objectName(), "tbrMain_" + QString::number(i + 1));
    // Every picture fills the toolbar's icon size, so the buttons stand level.
    const QSize size = f.toolbar.ToolBar()->iconSize();
    // Comparing the device-independent size keeps the check the same at any screen scale.
    for (QAction* button : buttons)
      if (!button->isSeparator())
        QVERIFY2(button->icon().pixmap(size).deviceIndependentSize().toSize() == size,
                 qPrintable(button->data().toString()));
  }

  // Separator numbers 2, 5, 9, 12 and 14 and Hide's 15 have no row, so the rows jump in step with
  // the layout checked above.
  void toolbarButtonsRunTheirMenuCommand_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menu_item");
    QTest::newRow("Save") << "tbrMain_1" << "SaveResults";
    QTest::newRow("Results") << "tbrMain_3" << "Results";
    QTest::newRow("Downloads") << "tbrMain_4" << "DownloadOthers";
    QTest::newRow("Sweeps") << "tbrMain_6" << "Manage";
    QTest::newRow("Members") << "tbrMain_7" << "Members";
    QTest::newRow("Accounts") << "tbrMain_8" << "Accounts";
    QTest::newRow("Players") << "tbrMain_10" << "Players";
    QTest::newRow("Options") << "tbrMain_11" << "Properties";
    QTest::newRow("Help") << "tbrMain_13" << "HelpTopics";
  }
  void toolbarButtonsRunTheirMenuCommand() {
    QFETCH(QString, button);
    QFETCH(QString, menu_item);
    Fixture f(WithoutTray);
    f.Click(button);
    QCOMPARE(f.frame.runs.value(menu_item), 1);
    // The total catches a button that runs its own command and another one as well.
    QCOMPARE(f.frame.TotalRuns(), 1);
  }

  void toolbarFollowsTheMenuItems() {
    Fixture f(WithoutTray);
    QAction* save_results = f.frame.Item("SaveResults");
    QAction* save_button = f.Action("tbrMain_1");
    // Disabling the menu item must disable the button, and the click that follows must count
    // nothing.
    save_results->setEnabled(false);
    QVERIFY(!save_button->isEnabled());
    f.Click("tbrMain_1");
    QCOMPARE(f.frame.TotalRuns(), 0);
    save_results->setEnabled(true);
    QVERIFY(save_button->isEnabled());
    f.Click("tbrMain_1");
    QCOMPARE(f.frame.runs.value("SaveResults"), 1);

    // Keys match exactly.
    f.toolbar.tbrMain_ButtonClick("save");
    f.toolbar.tbrMain_ButtonClick("Nothing");
    QCOMPARE(f.frame.TotalRuns(), 1);
  }

  void trayMenuItems() {
    Fixture f(WithoutTray);
    QMenu* menu = f.tray.Menu();
    QCOMPARE(menu->objectName(), QString("TrayContextMenu"));
    QStringList items;
    for (QAction* item : menu->actions()) items << (item->isSeparator() ? "-" : item->text());
    QCOMPARE(items, QStringList({"Hide", "Restore", "-", "Downloads", "Get Message", "-", "Close"}));
    // A double click on the tray runs this default item, Restore.
    QCOMPARE(menu->defaultAction(), f.Action("TCM_Restore"));
    // The submenu's Results and Others run the Results and DownloadOthers menu items, as the
    // triggers below show.
    auto* downloads = f.frame.findChild<QMenu*>("TCM_Downloads");
    QCOMPARE(downloads->actions().size(), 2);
    QCOMPARE(downloads->actions()[0]->text(), QString("Results"));
    QCOMPARE(downloads->actions()[1]->text(), QString("Others"));

    f.Action("TCMU_Results")->trigger();
    f.Action("TCMU_Others")->trigger();
    f.Action("TCM_GetMessage")->trigger();
    QCOMPARE(f.frame.runs.value("Results"), 1);
    QCOMPARE(f.frame.runs.value("DownloadOthers"), 1);
    QCOMPARE(f.frame.runs.value("GetMessage"), 1);
    QCOMPARE(f.frame.TotalRuns(), 3);

    // The tray item copies the menu item's enabled state, just as the toolbar button does.
    f.frame.Item("GetMessage")->setEnabled(false);
    QVERIFY(!f.Action("TCM_GetMessage")->isEnabled());
  }

  void trayGestures_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("gesture");
    QTest::newRow("left click") << int(QSystemTrayIcon::Trigger) << int(pitchlog::TrayGesture::PopUpMenu);
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << int(pitchlog::TrayGesture::Restore);
    QTest::newRow("right click") << int(QSystemTrayIcon::Context) << int(pitchlog::TrayGesture::None);
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << int(pitchlog::TrayGesture::None);
    QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << int(pitchlog::TrayGesture::None);
  }
  void trayGestures() {
    QFETCH(int, reason);
    QFETCH(int, gesture);
    // The data table holds plain ints, so each column is cast back to its enum here.
    QCOMPARE(int(pitchlog::DecodeTrayActivation(QSystemTrayIcon::ActivationReason(reason))), gesture);
  }

  // The menu waits the double-click time, so that a second click can still make a double click.
  void leftClickPopsTheMenuUp() {
    Fixture f(WithTray);
    emit f.Icon()->activated(QSystemTrayIcon::Trigger);
    // Right after the click the menu is still hidden; QTRY_VERIFY then polls until the delayed
    // popup appears.
    QVERIFY(!f.tray.Menu()->isVisible());
    QTRY_VERIFY(f.tray.Menu()->isVisible());
    // Hiding it stops the open menu from outliving this test's fixture.
    f.tray.Menu()->hide();
  }

  // However the tray reports a double click (two clicks, then perhaps the double click itself),
  // it brings the window back and no menu pops up: a menu up after the first click would take
  // the second.
  void doubleClickRestoresWithoutTheMenu_data() {
    QTest::addColumn<QList<int>>("reasons");
    const int click = QSystemTrayIcon::Trigger, twice = QSystemTrayIcon::DoubleClick;
    QTest::newRow("two clicks and the double click") << QList<int>{click, click, twice};
    QTest::newRow("two clicks") << QList<int>{click, click};
    QTest::newRow("a click and the double click") << QList<int>{click, twice};
  }
  void doubleClickRestoresWithoutTheMenu() {
    QFETCH(QList<int>, reasons);
    Fixture f(WithTray);
    // Hiding first means the visibility check below can only pass through a restore.
    f.Action("TCM_Hide")->trigger();
    QVERIFY(!f.frame.isVisible());
    for (int reason : reasons) emit f.Icon()->activated(QSystemTrayIcon::ActivationReason(reason));
    QVERIFY(f.frame.isVisible());
    // Waiting past the double-click time plus 100 ms gives any popup queued by the first click
    // time to show before the check.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QVERIFY(!f.tray.Menu()->isVisible());
  }

  void tipIsTheCaptionAtLoad() {
    Fixture f(WithoutTray);
    QCOMPARE(f.tray.Tip(), QString("Zintorra Orvessa Pitchlog 2006"));
    f.frame.setWindowTitle("Zintorra Orvessa Pitchlog 2006 [Tournament 2022]");
    // The tip is read once at load; a later title change leaves it as it was.
    QCOMPARE(f.tray.Tip(), QString("Zintorra Orvessa Pitchlog 2006"));
    // Eighty characters are cut to 63, and exactly 63 are kept whole.
    QCOMPARE(pitchlog::TrayTip(QString(80, 'x')), QString(63, 'x'));
    QCOMPARE(pitchlog::TrayTip(QString(63, 'x')), QString(63, 'x'));
    // A set named with emoji is cut between them, never between an emoji's two halves.
    const QString smiles = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(40);  // 😀
    // "xx" plus 40 emoji is 82 UTF-16 units; 30 emoji make 62, and a 31st would reach 64, so the
    // tip keeps "xx" and 60 units.
    QCOMPARE(pitchlog::TrayTip("xx" + smiles), "xx" + smiles.left(60));
  }

  void hideToTrayAndBack() {
    Fixture f(WithTray);
    QVERIFY(f.tray.IconShown());
    // While the icon is shown, the Hide button hides the frame rather than minimising it.
    f.Click("tbrMain_15");
    QVERIFY(!f.frame.isVisible());
    f.Action("TCM_Hide")->trigger();
    QVERIFY(!f.frame.isVisible());
    QVERIFY(!f.frame.isMinimized());

    emit f.Icon()->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(f.frame.isVisible());
    // Again while visible: it stays, and nothing asks anything.
    emit f.Icon()->activated(QSystemTrayIcon::DoubleClick);
    f.Action("TCM_Restore")->trigger();
    QVERIFY(f.frame.isVisible());
    QVERIFY(!QApplication::activeModalWidget());

    // With the icon gone, Hide can only minimise.
    f.tray.DeleteIcon();
    QVERIFY(!f.tray.IconShown());
    f.Action("TCM_Hide")->trigger();
    QVERIFY(f.frame.isVisible());
    QVERIFY(f.frame.isMinimized());
  }

  // The main window hides only where a tray can bring it back; offscreen there is none.
  void mainWindowHideWithoutTrayMinimises() {
    // The assertion makes the test fail at once on a platform that does have a tray, where hiding
    // would behave differently.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    ProgramFolder folder;
    frmMain& window = app_testing::StartToMainWindow(folder);
    window.findChild<QAction*>("TCM_Hide")->trigger();
    QVERIFY(window.isVisible());
    QVERIFY(window.isMinimized());
    window.findChild<QAction*>("TCM_Restore")->trigger();
    QVERIFY(!window.isMinimized());
    window.findChild<QAction*>("tbrMain_15")->trigger();
    QVERIFY(window.isVisible());
    QVERIFY(window.isMinimized());
    // NoSysIcon(true) brings the window back from minimised.
    window.NoSysIcon(true);
    QVERIFY(!window.isMinimized());
  }

  void mainWindowTipAndSave() {
    ProgramFolder folder;
    frmMain& window = app_testing::StartToMainWindow(folder);
    QSystemTrayIcon* icon = window.findChild<QSystemTrayIcon*>();
    QCOMPARE(icon->toolTip(), QString("Zintorra Orvessa Pitchlog 2006"));
    QVERIFY(!icon->icon().isNull());

    // Save follows the unsaved-results mark and runs the Save Results command itself.
    QAction* save = window.findChild<QAction*>("tbrMain_1");
    // A fresh start has no unsaved results, so Save begins disabled.
    QVERIFY(!save->isEnabled());
    window.objKelvane->GroupScore("A1", 2, 1);
    // The test sets the mark by hand from ResultsChanged, and the toolbar button follows it.
    window.SaveResults->setEnabled(window.objKelvane->ResultsChanged());
    QVERIFY(save->isEnabled());
    // One click saves, clears ResultsChanged and disables both the menu item and the button, and
    // the file then holds game A1.
    QTest::mouseClick(window.tbrMain->widgetForAction(save), Qt::LeftButton);
    QVERIFY(!window.SaveResults->isEnabled());
    QVERIFY(!save->isEnabled());
    QVERIFY(!window.objKelvane->ResultsChanged());
    QVERIFY(folder.Read("Results/Results.xml").contains("gameid=\"A1\""));
  }

  // The tray's Close is the window's own close: unsaved results are asked about first.
  void trayCloseAsksAboutUnsavedResults_data() {
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("answer");  // NoButton: no question
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("nothing unsaved") << false << int(QMessageBox::NoButton) << true << false;
    QTest::newRow("Yes") << true << int(QMessageBox::Yes) << true << true;
    QTest::newRow("No") << true << int(QMessageBox::No) << true << false;
    QTest::newRow("Cancel") << true << int(QMessageBox::Cancel) << false << false;
  }
  void trayCloseAsksAboutUnsavedResults() {
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    ProgramFolder folder;
    frmMain& window = app_testing::StartToMainWindow(folder);
    if (unsaved) {
      window.objKelvane->GroupScore("A1", 2, 1);
      window.SaveResults->setEnabled(window.objKelvane->ResultsChanged());
    }
    MessageBoxes boxes;
    // With no answer queued the row expects no box at all, and Seen checks how many boxes
    // appeared.
    if (answer != QMessageBox::NoButton) boxes.Then(QMessageBox::StandardButton(answer));
    window.findChild<QAction*>("TCM_Close")->trigger();
    QCOMPARE(boxes.Seen().size(), unsaved ? 1 : 0);
    if (unsaved) QCOMPARE(boxes.Text(), QString("Would you like to save your results?"));
    // IsLoaded turns false once the window has really closed; only Cancel keeps it loaded.
    QCOMPARE(!frmMain::IsLoaded(), closes);
    // Only the Yes row writes game A1 to the results file.
    QCOMPARE(folder.Read("Results/Results.xml").contains("gameid=\"A1\""), saved);
    if (!closes) QVERIFY(window.isVisible());
  }
};

// QTEST_MAIN supplies main with a QApplication, and the moc include is needed because the Q_OBJECT
// class is defined in this file.
QTEST_MAIN(TrayToolbarTest)
#include "tray_toolbar_test.moc"
