// The group score dialog with the real engine on a temporary copy of the shipped data: entering,
// changing and clearing a result, the entry rules, the refusals and questions, players added
// through "[New]", and a stored game that survives the dialog unchanged.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/entry/frm_add_player.h"
#include "app/entry/frm_group_score.h"
#include "app/kit/program.h"
#include "app/shell/frm_main.h"
#include "app/shell/groups_view.h"
#include "app/shell/schedule_view.h"
#include "tests/app/support/controls.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/program_fixture.h"

using namespace pitchlog;
using app_testing::Control;
using app_testing::MessageBoxes;
using app_testing::ModalDialog;
using app_testing::ProgramFolder;
using app_testing::StartToMainWindow;

namespace {

// Text of the refusal shown when only one score box is filled; it is compared in full against the
// message box text, so a change of wording in the dialog must be made here as well.
const QString kCannotSave = QStringLiteral("Cannot save score unless either both scores are entered, or neither");

// Sets GameID on the main window before frmGroupScore::Get is called, then shows the dialog;
// callers keep the returned reference until OK, Cancel or cleanup unloads the dialog.
frmGroupScore& OpenScore(frmMain& main, const std::string& game_id) {
  main.GameID = game_id;
  frmGroupScore& dialog = frmGroupScore::Get();
  dialog.show();
  return dialog;
}

// Finds a goal row's player list by object name, built from the side and a zero-based row, e.g.
// "Away" and 1 give "cboAwayPlayer_1".
QComboBox* Scorer(QWidget& d, const char* side, int row) {
  return Control<QComboBox>(d, QStringLiteral("cbo%1Player_%2").arg(QLatin1String(side)).arg(row));
}
// Same naming scheme for the OG check box of a row, e.g. "Home" and 0 give "chkHomeOG_0".
QCheckBox* OG(QWidget& d, const char* side, int row) {
  return Control<QCheckBox>(d, QStringLiteral("chk%1OG_%2").arg(QLatin1String(side)).arg(row));
}
// Same naming scheme for the Pen check box of a row, e.g. "Away" and 1 give "chkAwayPen_1".
QCheckBox* Pen(QWidget& d, const char* side, int row) {
  return Control<QCheckBox>(d, QStringLiteral("chk%1Pen_%2").arg(QLatin1String(side)).arg(row));
}
// Same naming scheme for the minutes box of a row, e.g. "Home" and 0 give "txtHomeMins_0".
QLineEdit* Mins(QWidget& d, const char* side, int row) {
  return Control<QLineEdit>(d, QStringLiteral("txt%1Mins_%2").arg(QLatin1String(side)).arg(row));
}
// Selects by item data, the player id, not by the shown name; qFatal stops the whole run when the
// id is not in the list, so a list that fails to offer a player aborts rather than leaving a wrong
// choice in place.
void Choose(QComboBox* list, const char* player_id) {
  const int index = list->findData(QLatin1String(player_id));
  if (index < 0) qFatal("%s is not offered", player_id);
  list->setCurrentIndex(index);
}
// Reads one stored field of goal n, counted from 1, for a team in a game; the fields read here are
// playerid, og, pen, minutes and playername.
QString GoalText(const std::string& game, const std::string& team, int n, const char* key) {
  return ToQ(gobjKelvane->Goal(game, team, static_cast<int16_t>(n), key).ToString());
}
// Every goal of a side as "playerid og pen minutes", in stored order.
QStringList Goals(const std::string& game, const std::string& team) {
  // Fields are joined by single spaces, so empty fields leave runs of spaces: "ECU13  1 16" is
  // playerid ECU13, empty og, pen 1 and minute 16, and "ECU02 1  70" has og 1 and an empty pen.
  QStringList goals;
  // The goal count is the team's "f" result; an empty result reads as 0 through toInt, so a game
  // without a result gives an empty list.
  const int n = ToQ(gobjKelvane->Results(game, "f", team).ToString()).toInt();
  // Runs from 1 to n inclusive to match the 1-based goal index that Goal takes.
  for (int i = 1; i <= n; ++i)
    goals << QStringList{GoalText(game, team, i, "playerid"), GoalText(game, team, i, "og"),
                         GoalText(game, team, i, "pen"), GoalText(game, team, i, "minutes")}
                 .join(QLatin1Char(' '));
  return goals;
}
// Joins the home team's "f" result and the away team's with a hyphen, e.g. "0-2" after
// EnterQatarEcuador stores Qatar 0, Ecuador 2 for A1.
QString Score(const std::string& game) {
  return ToQ(gobjKelvane->Results(game, "f", gobjKelvane->HomeTeam(kelvane::Variant(game))).ToString()) +
         QLatin1Char('-') +
         ToQ(gobjKelvane->Results(game, "f", gobjKelvane->AwayTeam(kelvane::Variant(game))).ToString());
}
// The group row of a team: points and goals for and against.
QString GroupRow(const std::string& team) {
  // Scans only the four positions of group A, so a team of another group always comes back empty;
  // a found team gives "pts F:A", e.g. "3 2:0" for Ecuador after the 2-0 win.
  for (int16_t i = 1; i <= 4; ++i)
    if (gobjKelvane->GroupTeamID("A", i) == team)
      return QStringLiteral("%1 %2:%3")
          .arg(gobjKelvane->GroupPts("A", i))
          .arg(gobjKelvane->GroupF("A", i))
          .arg(gobjKelvane->GroupA("A", i));
  // An empty string makes any QCOMPARE against a real row fail, instead of passing silently.
  return QString();
}
// The mark counts as shown only when both the SaveResults control and the toolbar action
// "tbrMain_1" are enabled.
bool ResultsMarkShown(frmMain& main) {
  // findChild gives null when no such action exists, and the null check below then reports the
  // mark as not shown instead of crashing.
  QAction* button = main.tbrMain->findChild<QAction*>(QStringLiteral("tbrMain_1"));
  return main.SaveResults->isEnabled() && button && button->isEnabled();
}

// Qatar 0-2 Ecuador, the goals typed in the wrong order: the save puts them in minute order.
void EnterQatarEcuador(frmMain& main) {
  // In A1 Qatar is the home side and Ecuador the away side, as aGameWithoutResultOpensAtNilNil
  // checks through the team labels.
  frmGroupScore& d = OpenScore(main, "A1");
  // An away score of 2 makes two away rows, indexes 0 and 1, which the next lines fill.
  d.txtAwayScore->setText(QStringLiteral("2"));
  Choose(Scorer(d, "Away", 0), "ECU13");
  // Row 0 gets minute 31 and row 1 minute 16, so after the save the penalty at 16 is expected
  // first in the stored order.
  Mins(d, "Away", 0)->setText(QStringLiteral("31"));
  Choose(Scorer(d, "Away", 1), "ECU13");
  Pen(d, "Away", 1)->setChecked(true);
  Mins(d, "Away", 1)->setText(QStringLiteral("16"));
  // With chkResult checked the game counts as having a result afterwards, which Result("A1")
  // confirms in the callers.
  d.chkResult->setChecked(true);
  // OK saves and unloads the dialog; callers check the unload with frmGroupScore::IsLoaded.
  QTest::mouseClick(d.cmdOK, Qt::LeftButton);
}

}  // namespace

// Each test builds its own ProgramFolder and main window; the engine and the dialog are shared
// state, which cleanup resets after every test.
class GroupScoreTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before any test so that settings go to a temporary store.
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  // Runs after every test, failed ones included: it unloads a dialog left open, then handles
  // pending deletions, then resets the program, so the next test starts with no dialog and a fresh
  // engine.
  void cleanup() {
    if (frmGroupScore::IsLoaded()) frmGroupScore::Unload();
    app_testing::ProcessDeletions();
    app_testing::ResetProgram();
  }

  void aGameWithoutResultOpensAtNilNil() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "A1");
    QCOMPARE(d.windowTitle(), QStringLiteral("Group A Score"));
    QCOMPARE(d.lblHomeTeam->text(), ToQ(gobjKelvane->TeamName("QAT")));
    QCOMPARE(d.lblAwayTeam->text(), ToQ(gobjKelvane->TeamName("ECU")));
    QCOMPARE(d.txtHomeScore->text(), QStringLiteral("0"));
    QCOMPARE(d.txtAwayScore->text(), QStringLiteral("0"));
    // At 0-0 neither side has goal rows and the middle frame is hidden, yet the result frame stays
    // visible.
    QVERIFY(d.HomeGoalFrame->isHidden() && d.AwayGoalFrame->isHidden() && d.MidFrame->isHidden());
    QVERIFY(!d.ResultFrame->isHidden());
    QVERIFY(!d.chkResult->isChecked());
    QVERIFY(d.cmdApply->isEnabled());
    // The 0-0 height is kept so that the growth from one home goal row can be measured.
    const int nil_nil = d.height();
    d.txtHomeScore->setText(QStringLiteral("1"));
    // Lets queued layout and resize events run before heights and positions are read.
    QApplication::processEvents();
    QVERIFY(d.height() >= nil_nil + d.HomeGoalFrame->height());
    // The button frame must start below the bottom edge of the home goal frame, mapped into dialog
    // coordinates, so the new row never covers the buttons.
    QVERIFY(d.ButtonFrame->y() > d.HomeGoalFrame->mapTo(&d, QPoint(0, d.HomeGoalFrame->height())).y());
  }

  void enterChangeAndClearAResult() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    // Before anything is entered the unsaved mark must be off, so the later check shows the save
    // turned it on.
    QVERIFY(!ResultsMarkShown(main));

    EnterQatarEcuador(main);
    QVERIFY(!frmGroupScore::IsLoaded());
    QCOMPARE(Score("A1"), QStringLiteral("0-2"));
    // Typed as 31 then 16, the goals come back in minute order: 16 first with Pen checked, then
    // 31.
    QCOMPARE(Goals("A1", "ECU"), (QStringList{"ECU13  1 16", "ECU13   31"}));
    QVERIFY(gobjKelvane->Result("A1"));
    // A 2-0 win gives Ecuador 3 points with goals 2 for and 0 against.
    QCOMPARE(GroupRow("ECU"), QStringLiteral("3 2:0"));
    QCOMPARE(GroupRow("QAT"), QStringLiteral("0 0:2"));
    QVERIFY(ResultsMarkShown(main));

    // Reopened, the stored goals fill the rows; Qatar gets an own goal by an Ecuador player.
    frmGroupScore& d = OpenScore(main, "A1");
    // Reopened without changes, Apply starts disabled, unlike a game with no stored result.
    QVERIFY(!d.cmdApply->isEnabled());
    QVERIFY(d.chkResult->isChecked());
    // Row 0 holds the 16-minute goal with Pen checked, confirming that the rows load in stored
    // order.
    QCOMPARE(ToStd(Scorer(d, "Away", 0)->currentData().toString()), std::string("ECU13"));
    QVERIFY(Pen(d, "Away", 0)->isChecked());
    QCOMPARE(Mins(d, "Away", 1)->text(), QStringLiteral("31"));
    d.txtHomeScore->setText(QStringLiteral("1"));
    // OG is checked before the scorer is chosen because, as ownGoalAndPenaltyExcludeEachOther
    // shows, OG switches the list to the other side's players; Choose would stop on ECU02
    // otherwise.
    OG(d, "Home", 0)->setChecked(true);
    Choose(Scorer(d, "Home", 0), "ECU02");
    Mins(d, "Home", 0)->setText(QStringLiteral("70"));
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    QCOMPARE(Score("A1"), QStringLiteral("1-2"));
    // The goal counts for Qatar but is stored under Ecuador's ECU02 with og set to 1.
    QCOMPARE(Goals("A1", "QAT"), QStringList{"ECU02 1  70"});
    QCOMPARE(Goals("A1", "ECU"), (QStringList{"ECU13  1 16", "ECU13   31"}));
    // Qatar now has 1 goal for and 2 against and still no points.
    QCOMPARE(GroupRow("QAT"), QStringLiteral("0 1:2"));

    // Clear, then OK: the result goes and the group is recomputed without it.
    frmGroupScore& again = OpenScore(main, "A1");
    // Clear empties both score boxes instead of setting them to "0", hides every goal row and
    // unchecks the result.
    QTest::mouseClick(again.cmdClear, Qt::LeftButton);
    QVERIFY(again.txtHomeScore->text().isEmpty() && again.txtAwayScore->text().isEmpty());
    QVERIFY(again.HomeGoalFrame->isHidden() && again.AwayGoalFrame->isHidden());
    QVERIFY(again.ResultFrame->isHidden() && !again.chkResult->isChecked());
    QVERIFY(again.cmdApply->isEnabled());
    QTest::mouseClick(again.cmdOK, Qt::LeftButton);
    // After OK with cleared boxes no result is stored for Qatar and the game no longer counts as
    // played.
    QVERIFY(gobjKelvane->Results("A1", "f", "QAT").IsEmpty());
    QVERIFY(!gobjKelvane->Result("A1"));
    // The group is recomputed without the game, so Ecuador falls back to "0 0:0".
    QCOMPARE(GroupRow("ECU"), QStringLiteral("0 0:0"));
  }

  void oneEmptyScoreIsRefusedByOkAndApply_data() {
    // Each row names a button by object name, which the test fetches with Control.
    QTest::addColumn<QString>("button");
    QTest::newRow("OK") << "cmdOK";
    QTest::newRow("Apply") << "cmdApply";
  }
  void oneEmptyScoreIsRefusedByOkAndApply() {
    QFETCH(QString, button);
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    // A stored 0-2 comes first so the refusal can be shown to leave it untouched.
    EnterQatarEcuador(main);
    // SaveResults is disabled by hand so that the last check proves a refused save does not turn
    // the unsaved mark on.
    main.SaveResults->setEnabled(false);
    frmGroupScore& d = OpenScore(main, "A1");
    d.txtHomeScore->setText(QStringLiteral("1"));  // a change, so Apply is enabled
    d.txtHomeScore->setText(QString());
    d.txtHomeScore->setText(QString());  // the first emptying leaves "0"
    QVERIFY(d.txtHomeScore->text().isEmpty());
    // The queued Ok answers the one expected message box.
    MessageBoxes boxes({QMessageBox::Ok});
    QTest::mouseClick(Control<QPushButton>(d, button), Qt::LeftButton);
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Text(), kCannotSave);
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
    // After the refusal the dialog stays open with Apply still enabled, so the entry can be
    // corrected.
    QVERIFY(frmGroupScore::IsLoaded());
    QVERIFY(d.cmdApply->isEnabled());
    // The stored result and both Ecuador goals are unchanged by the refused click.
    QCOMPARE(Score("A1"), QStringLiteral("0-2"));
    QCOMPARE(Goals("A1", "ECU").size(), 2);
    QVERIFY(!main.SaveResults->isEnabled());
  }

  void applySavesAndKeepsTheDialogOpen() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "A2");
    // Only the home box changes; the away box keeps the "0" it opened with, so 3-0 is stored.
    d.txtHomeScore->setText(QStringLiteral("3"));
    QTest::mouseClick(d.cmdApply, Qt::LeftButton);
    QVERIFY(frmGroupScore::IsLoaded());
    QVERIFY(!d.cmdApply->isEnabled());
    QCOMPARE(Score("A2"), QStringLiteral("3-0"));
    // Three home goals are stored with every field empty, so each one joins to three spaces.
    QCOMPARE(Goals("A2", gobjKelvane->HomeTeam(kelvane::Variant("A2"))), (QStringList{"   ", "   ", "   "}));
    // Nothing pending: Cancel and Esc close without a question.
    MessageBoxes boxes;
    QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    QVERIFY(!frmGroupScore::IsLoaded());
    QVERIFY(boxes.Seen().isEmpty());
  }

  void cancelAndEscAskWhileChangesArePending_data() {
    QTest::addColumn<bool>("esc");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Esc") << true;
  }
  void cancelAndEscAskWhileChangesArePending() {
    QFETCH(bool, esc);
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "A1");
    d.txtHomeScore->setText(QStringLiteral("4"));
    // Esc goes as a key press to the home score box, Cancel as a mouse click, so both ways of
    // leaving meet the same question.
    auto cancel = [&] {
      if (esc)
        QTest::keyClick(d.txtHomeScore, Qt::Key_Escape);
      else
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    };
    // Answers are used in order: No to the first question, Yes to the second.
    MessageBoxes boxes({QMessageBox::No, QMessageBox::Yes});
    cancel();
    // The question is the plain "Are you sure?" with no icon.
    QCOMPARE(boxes.Text(0), QStringLiteral("Are you sure?"));
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::NoIcon);
    QVERIFY(frmGroupScore::IsLoaded());
    // After No the dialog stays open and keeps the pending 4.
    QCOMPARE(d.txtHomeScore->text(), QStringLiteral("4"));
    // The second attempt is answered Yes, which closes the dialog without saving the 4.
    cancel();
    QCOMPARE(boxes.Seen().size(), 2);
    QVERIFY(!frmGroupScore::IsLoaded());
    QVERIFY(gobjKelvane->Results("A1", "f", "QAT").IsEmpty());
    // The engine reports no unsaved changes, so the discarded entry left no trace.
    QVERIFY(!gobjKelvane->ResultsChanged());
  }

  void closeBoxSavesAndAsksNothing() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "A1");
    d.txtHomeScore->setText(QStringLiteral("4"));
    MessageBoxes boxes;
    // close() ends the dialog while a 4 is pending; no message box is expected and nothing is
    // stored for Qatar.
    d.close();
    QVERIFY(!frmGroupScore::IsLoaded());
    QVERIFY(boxes.Seen().isEmpty());
    QVERIFY(gobjKelvane->Results("A1", "f", "QAT").IsEmpty());
  }

  // What a score box keeps after each text; "" means the text was taken back.
  void scoreBoxRules_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Each of these texts has a sign, a space, a decimal point, an exponent, three digits or a
    // letter, and must leave the previous "3" in place.
    for (const char* bad : {"-0", "+5", " 5", ".5", "9e1", "123", "x"}) QTest::newRow(bad) << bad << "3";
    QTest::newRow("07, written back by the arrows") << "07" << "7";
    // Two digits are kept as typed; the question about a high score starts only at 11, as
    // scoreQuestionAndSpin shows.
    QTest::newRow("10") << "10" << "10";
  }
  void scoreBoxRules() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "A1");
    // Starting from 3 gives a known value to fall back to and three goal rows whose height is
    // kept.
    d.txtHomeScore->setText(QStringLiteral("3"));
    const int rows_height = d.HomeGoalFrame->height();
    d.txtHomeScore->setText(typed);
    QCOMPARE(d.txtHomeScore->text(), shown);
    // The arrows follow the box: "7" puts them at 7, "10" at 10, and a refused text leaves them at
    // 3.
    QCOMPARE(d.vscHomeScore->Value(), shown.toInt());
    // A refused text must not change the number of goal rows, so the frame keeps its height.
    if (shown == QLatin1String("3")) QCOMPARE(d.HomeGoalFrame->height(), rows_height);
  }

  void minuteBoxRules() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "A1");
    d.txtHomeScore->setText(QStringLiteral("1"));
    // Apply is disabled by hand so the next check shows that a valid minute enables it again.
    d.cmdApply->setEnabled(false);
    QLineEdit* mins = Mins(d, "Home", 0);
    mins->setText(QStringLiteral("45"));
    QVERIFY(d.cmdApply->isEnabled());
    // Each refused minute leaves "45" in place and must not count as a change, so Apply stays
    // disabled.
    for (const char* bad : {"-1", "x", "1234", "4.5", " 9"}) {
      d.cmdApply->setEnabled(false);
      mins->setText(QLatin1String(bad));
      QCOMPARE(mins->text(), QStringLiteral("45"));
      QVERIFY2(!d.cmdApply->isEnabled(), bad);
    }
    // The range ends 90 and 0 are accepted, and so is an empty box.
    for (const char* good : {"90", "0", ""}) {
      mins->setText(QLatin1String(good));
      QCOMPARE(mins->text(), QLatin1String(good));
    }
  }

  // Typed key by key, "91" stays in the box as typed, marked, instead of a stored "9": OK and
  // Apply refuse it and store nothing until the minute is mended.
  void aMinuteOutOfRangeIsKeptAndRefused() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "A1");
    // A second show of the dialog returned by OpenScore, which is already shown.
    d.show();
    d.txtHomeScore->setText(QStringLiteral("1"));
    d.txtAwayScore->setText(QStringLiteral("0"));
    Choose(Scorer(d, "Home", 0), "QAT19");
    QLineEdit* mins = Mins(d, "Home", 0);
    // The plain base color is read before typing so the marking and its removal can be compared
    // against it.
    const QColor plain = mins->palette().color(QPalette::Base);
    mins->setFocus();
    // keyClicks types one key at a time, so "91" passes through "9" to an out-of-range value that
    // stays in the box instead of being taken back.
    QTest::keyClicks(mins, QStringLiteral("91"));
    QCOMPARE(mins->text(), QStringLiteral("91"));
    QVERIFY(mins->palette().color(QPalette::Base) != plain);
    QCOMPARE(mins->toolTip(), QStringLiteral("Minutes run from 0 to 90"));
    {
      // One Ok for the refusal of Apply and one for the refusal of OK.
      MessageBoxes boxes({QMessageBox::Ok, QMessageBox::Ok});
      QTest::mouseClick(d.cmdApply, Qt::LeftButton);
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      QCOMPARE(boxes.Seen().size(), 2);
      for (int i = 0; i < 2; ++i) {
        QVERIFY(boxes.Text(i).startsWith(QStringLiteral("The minute of a goal must be from 0 to 90")));
        QCOMPARE(boxes.Seen()[i].icon, QMessageBox::Critical);
      }
    }
    QVERIFY(frmGroupScore::IsLoaded());
    // After the refusal, focus is back on the minutes box with the wrong minute selected.
    QCOMPARE(d.focusWidget(), mins);
    QVERIFY(gobjKelvane->Results("A1", "f", "QAT").IsEmpty());
    QTest::keyClicks(mins, QStringLiteral("9"));  // over the refused minute, which the refusal selected
    // Typing a valid minute removes the marking color and the tooltip.
    QCOMPARE(mins->palette().color(QPalette::Base), plain);
    QVERIFY(mins->toolTip().isEmpty());
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    QVERIFY(!frmGroupScore::IsLoaded());
    // The mended minute is stored as 9 for Qatar's first goal.
    QCOMPARE(GoalText("A1", "QAT", 1, "minutes"), QStringLiteral("9"));
  }

  void scoreQuestionAndSpin() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "A1");
    // Starting from 1 gives a value to fall back to when the question is answered No.
    d.txtHomeScore->setText(QStringLiteral("1"));
    {
      MessageBoxes boxes({QMessageBox::No});
      d.txtHomeScore->setText(QStringLiteral("11"));
      // The question names the team from the home label and the typed score.
      QCOMPARE(boxes.Text(), QStringLiteral("Are you sure %1 scored 11?").arg(d.lblHomeTeam->text()));
      // After No both the box and the arrows go back to 1.
      QCOMPARE(d.txtHomeScore->text(), QStringLiteral("1"));
      QCOMPARE(d.vscHomeScore->Value(), 1);
    }
    {
      MessageBoxes boxes({QMessageBox::Yes});
      // After Yes the box keeps 12 and the arrows move to 12, with exactly one question.
      d.txtHomeScore->setText(QStringLiteral("12"));
      QCOMPARE(boxes.Seen().size(), 1);
      QCOMPARE(d.txtHomeScore->text(), QStringLiteral("12"));
      QCOMPARE(d.vscHomeScore->Value(), 12);
    }
    MessageBoxes none;
    d.vscHomeScore->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // down: 11, no question
    QCOMPARE(d.txtHomeScore->text(), QStringLiteral("11"));
    QVERIFY(none.Seen().isEmpty());
    d.txtHomeScore->setText(QStringLiteral("2"));
    d.txtHomeScore->setText(QString());
    QCOMPARE(d.txtHomeScore->text(), QStringLiteral("0"));  // the arrows stood at 2
    // The second emptying, with the box already at "0", leaves it empty.
    d.txtHomeScore->setText(QString());
    QCOMPARE(d.txtHomeScore->text(), QString());
    // From an empty box one step up gives 1, so the arrows take the empty box as 0.
    d.vscHomeScore->triggerAction(QAbstractSlider::SliderSingleStepSub);  // up
    QCOMPARE(d.txtHomeScore->text(), QStringLiteral("1"));
  }

  void aStoredScoreOfElevenAsksAtLoad() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    // 11-0 is written straight into the engine, skipping the dialog's question, before the dialog
    // is opened.
    gobjKelvane->GroupScore("A1", 11, 0);
    // The question is asked while the game loads; No drops the stored 11.
    MessageBoxes boxes({QMessageBox::No});
    frmGroupScore& d = OpenScore(main, "A1");
    QCOMPARE(boxes.Seen().size(), 1);
    // The home box then shows 0, and since that differs from the stored score Apply is enabled.
    QCOMPARE(d.txtHomeScore->text(), QStringLiteral("0"));
    QVERIFY(d.cmdApply->isEnabled());
  }

  void rowsGrowAndHideWithTheirContents() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "A1");
    d.txtHomeScore->setText(QStringLiteral("2"));
    const int two_rows = d.height();
    // Row 1 is filled so that later lines can check that hiding it keeps its player and minute.
    Choose(Scorer(d, "Home", 1), "QAT19");
    Mins(d, "Home", 1)->setText(QStringLiteral("88"));
    d.txtHomeScore->setText(QStringLiteral("3"));
    const int three_rows = d.height();
    QVERIFY(three_rows > two_rows);
    // Row 1 ends above the top of row 2, so the rows do not overlap after the dialog grows.
    QVERIFY(Mins(d, "Home", 1)->geometry().bottom() < Mins(d, "Home", 2)->y());
    // Lowering the score to 1 hides rows 1 and 2 rather than clearing them; raising it back shows
    // the same entries.
    d.txtHomeScore->setText(QStringLiteral("1"));
    QVERIFY(Scorer(d, "Home", 1)->isHidden() && Mins(d, "Home", 2)->isHidden());
    d.txtHomeScore->setText(QStringLiteral("3"));
    QVERIFY(!Scorer(d, "Home", 1)->isHidden());
    QCOMPARE(ToStd(Scorer(d, "Home", 1)->currentData().toString()), std::string("QAT19"));
    QCOMPARE(Mins(d, "Home", 1)->text(), QStringLiteral("88"));
    // Goals on one side only: the taller side sets the height; both at 0 leave it.
    d.txtAwayScore->setText(QStringLiteral("1"));
    // One away row beside three home rows leaves the height at three rows.
    QCOMPARE(d.height(), three_rows);
    d.txtHomeScore->setText(QStringLiteral("0"));
    // With home at 0 only the single away row remains, so the dialog is shorter than with two
    // rows.
    QVERIFY(d.height() < two_rows);
    QVERIFY(d.HomeGoalFrame->isHidden() && !d.AwayGoalFrame->isHidden());
    d.txtAwayScore->setText(QStringLiteral("0"));
    QVERIFY(d.HomeGoalFrame->isHidden() && d.AwayGoalFrame->isHidden());
    QVERIFY(d.MidFrame->isHidden());
  }

  void ownGoalAndPenaltyExcludeEachOther() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "A1");
    d.txtHomeScore->setText(QStringLiteral("1"));
    Pen(d, "Home", 0)->setChecked(true);
    // Checking OG unchecks Pen and refills the list with the other side's players: ECU13 is
    // offered, Qatar's QAT19 is not.
    OG(d, "Home", 0)->setChecked(true);
    QVERIFY(!Pen(d, "Home", 0)->isChecked());
    QVERIFY(Scorer(d, "Home", 0)->findData(QStringLiteral("ECU13")) > 0);
    QCOMPARE(Scorer(d, "Home", 0)->findData(QStringLiteral("QAT19")), -1);
    Choose(Scorer(d, "Home", 0), "ECU13");
    // Checking Pen again unchecks OG and the list returns to Qatar's players.
    Pen(d, "Home", 0)->setChecked(true);
    QVERIFY(!OG(d, "Home", 0)->isChecked());
    QVERIFY(Scorer(d, "Home", 0)->findData(QStringLiteral("QAT19")) > 0);
    // The chosen ECU13 is not a Qatar player, so the list falls back to its first entry.
    QCOMPARE(Scorer(d, "Home", 0)->currentIndex(), 0);
    // A full squad offers no "[New]".
    QCOMPARE(Scorer(d, "Home", 0)->findText(QStringLiteral("[New]")), -1);
  }

  // Opening a stored game changes nothing; a re-save keeps scorers by id (also two of one name
  // and one no longer in the squad), goal order and marks.
  void aStoredGameSurvivesTheDialog() {
    ProgramFolder folder;
    QByteArray players = folder.Read(QStringLiteral("Data/players.xml"));
    // The renamed player gives the copied squad two players of one name.
    players.replace("Youssef EN NESYRI", "Hakim ZIYECH");
    folder.Write(QStringLiteral("Data/players.xml"), players);
    QByteArray results = folder.Read(QStringLiteral("Results/Tournament 2022.xml"));
    // The stored goal now points at MAR88 instead of MAR05.
    results.replace("<playerid>MAR05</playerid>", "<playerid>MAR88</playerid>");
    folder.Write(QStringLiteral("Results/Tournament 2022.xml"), results);
    frmMain& main = StartToMainWindow(folder);
    // Opens the results set read from the copied folder, so the edited file is the one loaded.
    main.OpenResultsSet("Tournament 2022");
    // Canada's one goal is MAR88 with og 1 at minute 40; Morocco's goals are at minutes 4 and 23.
    const QStringList canada{"MAR88 1  40"};
    const QStringList morocco{"MAR07   4", "MAR19   23"};
    QCOMPARE(Goals("F6", "CAN"), canada);
    QCOMPARE(Goals("F6", "MAR"), morocco);

    // In F6 Canada is the home side, so the MAR88 goal is in home row 0.
    frmGroupScore& d = OpenScore(main, "F6");
    QVERIFY(!d.cmdApply->isEnabled());
    // Row 0 shows the stored scorer name for MAR88.
    QCOMPARE(Scorer(d, "Home", 0)->currentText(), QStringLiteral("Nayef AGUERD"));
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    // OK with no change must not mark the results as changed.
    QVERIFY(!gobjKelvane->ResultsChanged());

    frmGroupScore& again = OpenScore(main, "F6");
    // Unchecking and checking the result again counts as a change, enabling Apply, so OK performs
    // a real re-save of the same data.
    again.chkResult->setChecked(false);
    again.chkResult->setChecked(true);
    QVERIFY(again.cmdApply->isEnabled());
    QTest::mouseClick(again.cmdOK, Qt::LeftButton);
    QCOMPARE(Score("F6"), QStringLiteral("1-2"));
    QCOMPARE(Goals("F6", "CAN"), canada);
    QCOMPARE(Goals("F6", "MAR"), morocco);
    // The stored player name for MAR88 survives the re-save.
    QCOMPARE(GoalText("F6", "CAN", 1, "playername"), QStringLiteral("Nayef AGUERD"));
    QVERIFY(gobjKelvane->Result("F6"));
  }

  // The main window follows a save: the schedule, group A's table and game panels, the
  // statistics and the unsaved mark.
  void theMainWindowFollowsTheSave() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    // Switches the main window to the groups tab so that group A's table and game panels are the
    // ones drawn.
    main.MainTab->setCurrentIndex(1);
    main.GroupTab->setCurrentIndex(7);  // group A
    // Shows A1's facts before the save so that the score panel checks below prove it was redrawn.
    main.ShowGameFacts("A1");
    EnterQatarEcuador(main);

    QTreeWidgetItem* game = nullptr;
    // Walks the schedule rows by the game id column; the last row matching A1 is kept.
    for (int i = 0; i < main.ScheduleList->topLevelItemCount(); ++i)
      if (main.ScheduleList->topLevelItem(i)->text(schedule_column::GameID) == QLatin1String("A1"))
        game = main.ScheduleList->topLevelItem(i);
    QVERIFY(game);
    // The schedule row shows home and away goals as 0 and 2.
    QCOMPARE(game->text(schedule_column::H) + QLatin1Char('-') + game->text(schedule_column::A), QStringLiteral("0-2"));

    QTreeWidget* table = main.groupsView->GroupTable;
    QCOMPARE(table->topLevelItemCount(), 4);
    // Ecuador leads the table with 3 points and 2 goals for.
    QTreeWidgetItem* top = table->topLevelItem(0);
    QCOMPARE(top->text(group_table_column::Team), ToQ(gobjKelvane->TeamName("ECU")));
    QCOMPARE(top->text(group_table_column::Pts), QStringLiteral("3"));
    QCOMPARE(top->text(group_table_column::F), QStringLiteral("2"));
    QVERIFY(!main.ScoreFrame->isHidden());
    QCOMPARE(main.groupsView->lblAwayScore->text(), QStringLiteral("2"));

    // The totals index of ECU13 must be positive before it is used to read the totals.
    const int16_t valencia = gobjKelvane->PlayerTotalsIndex("ECU13");
    QVERIFY(valencia > 0);
    // The two totals read for that index are expected to be 2 and 1 after the save.
    QCOMPARE(gobjKelvane->PlayerTotals(0, 0, valencia), int16_t(2));
    QCOMPARE(gobjKelvane->PlayerTotals(0, 1, valencia), int16_t(1));
    QVERIFY(ResultsMarkShown(main));
  }

  // Enter Score, Change Score and a double click on the group's game open the dialog, modal.
  void theGroupsViewOpensTheDialog() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    main.MainTab->setCurrentIndex(1);
    main.GroupTab->setCurrentIndex(7);
    QTreeWidget* games = main.groupsView->GroupSchedule;
    // value(0) gives null when no row matches, which the next QVERIFY catches.
    QTreeWidgetItem* a1 = games->findItems(QStringLiteral("A1"), Qt::MatchExactly, kGroupScheduleGameIDColumn).value(0);
    QVERIFY(a1);
    games->setCurrentItem(a1);
    // The click signal is emitted directly so the view sets GameID as a real click would.
    emit games->itemClicked(a1, 0);
    QCOMPARE(main.GameID, std::string("A1"));
    // Builds a handler that types the away score and clicks OK; ModalDialog runs it when a dialog
    // named frmGroupScore appears and Seen reports whether it did.
    auto enter = [](const char* score) {
      return [score](QWidget& w) {
        auto& d = static_cast<frmGroupScore&>(w);
        d.txtAwayScore->setText(QLatin1String(score));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      };
    };
    {
      // Each ModalDialog lives in its own block, so it is gone before the next button opens the
      // dialog again.
      ModalDialog dialog(QStringLiteral("frmGroupScore"), enter("1"));
      QTest::mouseClick(main.groupsView->cmdGFEnterScore, Qt::LeftButton);
      QVERIFY(dialog.Seen());
    }
    QCOMPARE(Score("A1"), QStringLiteral("0-1"));
    QVERIFY(!main.ScoreFrame->isHidden());
    {
      ModalDialog dialog(QStringLiteral("frmGroupScore"), enter("2"));
      QTest::mouseClick(main.groupsView->cmdChangeScore, Qt::LeftButton);
      QVERIFY(dialog.Seen());
    }
    QCOMPARE(Score("A1"), QStringLiteral("0-2"));
    {
      ModalDialog dialog(QStringLiteral("frmGroupScore"), enter("3"));
      // The A1 row is looked up again rather than reusing the pointer found before the two saves.
      a1 = games->findItems(QStringLiteral("A1"), Qt::MatchExactly, kGroupScheduleGameIDColumn).value(0);
      emit games->itemDoubleClicked(a1, 0);
      QVERIFY(dialog.Seen());
    }
    QCOMPARE(Score("A1"), QStringLiteral("0-3"));
    QCOMPARE(main.groupsView->lblAwayScore->text(), QStringLiteral("3"));
  }

  // The panel is redrawn for a stored score and hidden once the result is removed.
  void scorePanelFollowsTheSave() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    EnterQatarEcuador(main);
    // The panel is shown by hand first, so the final check proves that removing the result hid it.
    main.ScoreFrame->show();
    frmGroupScore& d = OpenScore(main, "A1");
    QTest::mouseClick(d.cmdClear, Qt::LeftButton);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    QVERIFY(main.ScoreFrame->isHidden());
  }

  void aPlayerAddedThroughNew() {
    ProgramFolder folder;
    // Qatar's squad cut to 20, so its lists offer "[New]".
    QString players = QString::fromUtf8(folder.Read(QStringLiteral("Data/players.xml")));
    // Removes the entries QAT21 to QAT26; the lazy .*? stops at each entry's own end tag and
    // DotMatchesEverythingOption lets it span lines.
    players.remove(QRegularExpression(QStringLiteral("<player playerid=\"QAT2[1-6]\">.*?</player>\\s*"),
                                      QRegularExpression::DotMatchesEverythingOption));
    folder.Write(QStringLiteral("Data/players.xml"), players.toUtf8());
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "A1");
    d.txtHomeScore->setText(QStringLiteral("2"));
    d.txtAwayScore->setText(QStringLiteral("1"));
    Choose(Scorer(d, "Home", 0), "QAT19");
    // With OG checked the away list offers Qatar players, which later shows that the new player
    // reaches that list too.
    OG(d, "Away", 0)->setChecked(true);  // an Ecuador own goal by a Qatar player
    // Apply is disabled by hand so that the check after the add shows the new player counts as a
    // change.
    d.cmdApply->setEnabled(false);

    QString caption;
    // The handler records the caption, types a name, picks shirt 22 and confirms.
    ModalDialog add(QStringLiteral("frmAddPlayer"), [&](QWidget& w) {
      auto& dialog = static_cast<frmAddPlayer&>(w);
      caption = dialog.windowTitle();
      dialog.txtName->setText(QStringLiteral("New Striker"));
      dialog.cboShirt->setCurrentText(QStringLiteral("22"));
      QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    });
    QComboBox* asking = Scorer(d, "Home", 1);
    // Selecting "[New]" opens the add dialog modally while the index changes.
    asking->setCurrentIndex(asking->findText(QStringLiteral("[New]")));
    QVERIFY(add.Seen());
    QCOMPARE(caption, QStringLiteral("Add Player to ") + d.lblHomeTeam->text());
    // The new player's id, QAT22, is Qatar's code with the chosen shirt 22, and the list selects
    // it.
    QCOMPARE(ToStd(asking->currentData().toString()), std::string("QAT22"));
    QCOMPARE(asking->currentText(), QStringLiteral("New Striker"));
    // Row 0 keeps its scorer while row 1's list is refilled.
    QCOMPARE(ToStd(Scorer(d, "Home", 0)->currentData().toString()), std::string("QAT19"));
    QVERIFY(Scorer(d, "Away", 0)->findData(QStringLiteral("QAT22")) > 0);
    QVERIFY(d.cmdApply->isEnabled());
    // The player is written to the copied players file, not only to memory.
    QVERIFY(folder.Read(QStringLiteral("Data/players.xml")).contains("New Striker"));
    QVERIFY(gobjKelvane->PlayerExists("QAT22"));

    // Esc out of the add dialog: the list goes back to its empty item and nothing is added.
    d.cmdApply->setEnabled(false);
    // The handler only presses Esc in the add dialog.
    ModalDialog esc(QStringLiteral("frmAddPlayer"), [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    QComboBox* other = Scorer(d, "Away", 0);
    other->setCurrentIndex(other->findText(QStringLiteral("[New]")));
    QVERIFY(esc.Seen());
    // The list falls back to its first entry and Apply stays disabled, since nothing was added.
    QCOMPARE(other->currentIndex(), 0);
    QVERIFY(!d.cmdApply->isEnabled());
    // The add dialog is no longer in use after Esc.
    QVERIFY(!frmAddPlayer::InUse());
  }

  // A minute typed "05" is stored and shown as 5, as the score boxes are.
  void aMinuteIsSavedAsItsNumber() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    // In B1 England is the home side, so the minute belongs to England's first goal.
    frmGroupScore& d = OpenScore(main, "B1");
    d.txtHomeScore->setText(QStringLiteral("1"));
    d.txtAwayScore->setText(QStringLiteral("0"));
    // The same box that Mins(d, "Home", 0) finds, fetched by its full name.
    QLineEdit* minute = Control<QLineEdit>(d, QStringLiteral("txtHomeMins_0"));
    minute->setText(QStringLiteral("05"));
    QTest::mouseClick(d.cmdApply, Qt::LeftButton);
    // The stored minute is 5, not "05".
    QCOMPARE(gobjKelvane->Goal("B1", "ENG", 1, "minutes").ToString(), std::string("5"));
    QCOMPARE(minute->text(), QStringLiteral("5"));
    // After Apply has saved, nothing is pending, so Apply is disabled again.
    QVERIFY(!d.cmdApply->isEnabled());
  }

  // The shipped Iran squad has 25 players: its lists offer "[New]" and shirt 26.
  void aShippedSquadOfTwentyFiveGainsAPlayer() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    frmGroupScore& d = OpenScore(main, "B1");
    // Home is set to 0 explicitly so that only the away side has a goal row.
    d.txtHomeScore->setText(QStringLiteral("0"));
    d.txtAwayScore->setText(QStringLiteral("1"));
    QComboBox* asking = Scorer(d, "Away", 0);
    // 25 players plus two more entries, the empty first item and "[New]".
    QCOMPARE(Scorer(d, "Away", 0)->count(), 25 + 2);
    QStringList shirts;
    ModalDialog add(QStringLiteral("frmAddPlayer"), [&](QWidget& w) {
      auto& dialog = static_cast<frmAddPlayer&>(w);
      for (int i = 0; i < dialog.cboShirt->count(); ++i) shirts << dialog.cboShirt->itemText(i);
      dialog.txtName->setText(QStringLiteral("New Striker"));
      dialog.cboShirt->setCurrentText(QStringLiteral("26"));
      QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    });
    asking->setCurrentIndex(asking->findText(QStringLiteral("[New]")));
    QVERIFY(add.Seen());
    // Only shirt 26 is offered, the one number the squad does not use yet.
    QCOMPARE(shirts, QStringList{QStringLiteral("26")});
    QCOMPARE(ToStd(asking->currentData().toString()), std::string("IRN26"));
    // With 26 players the squad is full, so "[New]" is no longer offered.
    QCOMPARE(asking->findText(QStringLiteral("[New]")), -1);  // the squad is full now
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    QCOMPARE(gobjKelvane->Goal("B1", "IRN", 1, "playerid").ToString(), std::string("IRN26"));
    // The new player is stored with shirt 26.
    QCOMPARE(gobjKelvane->PlayerShirt("IRN26"), std::string("26"));
    QVERIFY(folder.Read(QStringLiteral("Data/players.xml")).contains("New Striker"));
  }
};

// Creates the application object and runs every private slot of GroupScoreTest; the moc include
// below is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(GroupScoreTest)
#include "group_score_test.moc"
