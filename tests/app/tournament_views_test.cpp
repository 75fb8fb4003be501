// The schedule, groups, team panel and bracket of the main window against the shipped 2022
// tournament, finished and at its start.
#include <memory>

#include <QApplication>
#include <QSystemTrayIcon>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>

#include "app/kit/program.h"
#include "app/kit/report_list.h"
#include "app/shell/frm_main.h"
#include "app/shell/view_colours.h"
#include "tests/app/support/controls.h"
#include "tests/app/support/local_zone.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/opened_urls.h"
#include "tests/app/support/program_fixture.h"
#include "tests/app/support/text_fit.h"

using namespace pitchlog;
using app_testing::Control;
using app_testing::OpenedUrls;
using app_testing::ProgramFolder;
using app_testing::StartToMainWindow;

namespace {

// Group tabs run from H at 0 down to A at 7, so E is tab 3; the tests below rely on the same order
// (tab 2 is F, 4 is D, 0 is H, 7 is A).
constexpr int kGroupE = 3;  // tab 3 is group "E"
// By the same reversed order, 7 for A down to 0 for H, group C sits on tab 5.
constexpr int kGroupC = 5;

// The texts one knock-out game shows in the bracket, each compared as it stands; the penalty
// strings are empty for games settled without a shoot-out.
struct Bracket {
  const char* home;
  const char* away;
  const char* home_score;
  const char* away_score;
  const char* home_pens;
  const char* away_pens;
};
// Index 0..15 is game 49..64.
constexpr Bracket kBracket2022[] = {
    {"Netherlands", "USA", "3", "1", "", ""},        {"Argentina", "Australia", "2", "1", "", ""},
    {"England", "Senegal", "3", "0", "", ""},        {"France", "Poland", "3", "1", "", ""},
    {"Japan", "Croatia", "1", "1", "1", "3"},        {"Brazil", "South Korea", "4", "1", "", ""},
    {"Morocco", "Spain", "0", "0", "3", "0"},        {"Portugal", "Switzerland", "6", "1", "", ""},
    {"Netherlands", "Argentina", "2", "2", "3", "4"}, {"Croatia", "Brazil", "1", "1", "4", "2"},
    {"England", "France", "1", "2", "", ""},         {"Morocco", "Portugal", "1", "0", "", ""},
    {"Argentina", "Croatia", "3", "0", "", ""},      {"France", "Morocco", "2", "0", "", ""},
    {"Croatia", "Morocco", "2", "1", "", ""},        {"Argentina", "France", "3", "3", "4", "2"},
};

// Finds a tree widget by object name; qFatal ends the whole test run rather than failing one
// check, so a renamed list stops every test at once.
QTreeWidget* List(const frmMain& window, const char* name) {
  auto* list = window.findChild<QTreeWidget*>(name);
  if (!list) qFatal("no list %s", name);
  return list;
}

// Builds the numbered control name and returns its text: "lblKOHomeTeam" with 15 reads
// "lblKOHomeTeam_15", the final's home label.
QString KOText(const frmMain& window, const char* name, int index) {
  return Control(window, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index))->text();
}

// Column 9 holds the game id and is hidden; heading and spacer rows have it empty, so only game
// rows can match, and an unknown id aborts the run.
QTreeWidgetItem* ScheduleRow(const frmMain& window, const QString& game_id) {
  const QTreeWidget* list = window.ScheduleList;
  for (int r = 0; r < list->topLevelItemCount(); ++r)
    if (list->topLevelItem(r)->text(9) == game_id) return list->topLevelItem(r);
  qFatal("no schedule row %s", qPrintable(game_id));
}

// Scrolls first so the row's visual rectangle lies inside the viewport, then clicks and
// double-clicks its centre.
void DoubleClick(QTreeWidget* list, QTreeWidgetItem* row) {
  list->scrollToItem(row);
  const QPoint at = list->visualItemRect(row).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A single click at the centre of the row after scrolling it into view, enough to make it current
// and fire the list's click handling.
void Click(QTreeWidget* list, QTreeWidgetItem* row) {
  list->scrollToItem(row);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
}

// Returns the first top-level row whose given column equals the text. Callers use column 8 for
// group game ids, 1 for team names, 2 for player names and 0 for headings.
QTreeWidgetItem* RowNamed(QTreeWidget* list, int column, const QString& text) {
  for (int r = 0; r < list->topLevelItemCount(); ++r)
    if (list->topLevelItem(r)->text(column) == text) return list->topLevelItem(r);
  qFatal("no row %s", qPrintable(text));
}

// Starts the program up to its main window, then loads the shipped finished results set by its
// name.
frmMain& OpenTournament2022(const ProgramFolder& folder) {
  frmMain& window = StartToMainWindow(folder);
  window.OpenResultsSet("Tournament 2022");
  return window;
}

// Creates the screenshot folder if needed and saves a grab of the widget as PNG; a failed save
// fails the test, but QVERIFY only returns from this helper, so the caller goes on.
void Save(QWidget& widget, const QString& name) {
  QDir().mkpath(QStringLiteral(PITCHLOG_SCREENSHOT_DIR));
  QVERIFY(widget.grab().save(QStringLiteral(PITCHLOG_SCREENSHOT_DIR) + "/" + name + ".png"));
}


}  // namespace

// Each slot starts its own program on a fresh ProgramFolder and drives the main window's Schedule
// (tab 0), Groups (tab 1), knock-out bracket (tab 2) and Stats (tab 3) views. Data-driven tests
// first rewrite the folder's XML files, then open the window, so the program reads the altered
// data. cleanup resets the program between runs so each starts clean.
class TournamentViewsTest : public QObject {
  Q_OBJECT

 private slots:
  // A fixed US English locale makes the dates, times and numbers compared below come out the same
  // on any machine; the temporary registry keeps stored settings out of the runs.
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app_testing::UseTemporaryRegistry();
  }
  // Runs after every test function and every data row, so a window or setting from one run never
  // reaches the next.
  void cleanup() { app_testing::ResetProgram(); }

  // Checks the full schedule: 64 game rows, each with a result icon and "v" in column 5, plus a
  // spacer and a bold heading for each of the five knock-out stages.
  void scheduleListsEveryGameWithStageHeadings() {
    ProgramFolder folder;
    frmMain& window = OpenTournament2022(folder);
    const QTreeWidget* list = window.ScheduleList;
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Game Time"));
    QVERIFY(list->isColumnHidden(9));
    int games = 0;
    QStringList headings;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
      const QTreeWidgetItem* row = list->topLevelItem(r);
      // Rows with a game id are games; the rest are headings or spacers.
      if (!row->text(9).isEmpty()) {
        ++games;
        QVERIFY2(!row->icon(0).isNull(), qPrintable(row->text(9)));  // every game has its result
        QCOMPARE(row->text(5), QStringLiteral("v"));
        continue;
      }
      // Spacers have no text in column 0; the only other non-game rows are headings.
      if (row->text(0).isEmpty()) continue;  // a spacer
      headings << row->text(0);
      QVERIFY(row->font(0).bold());
      // A spacer always stands just above a heading; r - 1 is never negative because row 0 is the
      // opening game.
      QVERIFY(list->topLevelItem(r - 1)->text(0).isEmpty());
    }
    QCOMPARE(games, 64);
    QCOMPARE(headings, QStringList({"Round of 16", "Quarterfinals", "Semifinals", "Third Place", "Final"}));
    // 64 games plus one spacer and one heading for each of the five stages: 64 + 10 = 74 rows.
    QCOMPARE(list->topLevelItemCount(), 64 + 2 * 5);

    const QTreeWidgetItem* opener = list->topLevelItem(0);
    // The column layout, left to right: kick-off, game number, city, home team, home score, "v",
    // away score, away team, group, hidden game id.
    const QStringList opener_cells = {"Sun November 20 5:00 pm", "1", "Al Khor", "Qatar", "0", "v", "2", "Ecuador", "A", "A1"};
    for (int c = 0; c < opener_cells.size(); ++c) QCOMPARE(opener->text(c), opener_cells[c]);

    const QTreeWidgetItem* final = ScheduleRow(window, "Z1");
    QCOMPARE(final->text(0), QStringLiteral("Sun December 18 4:00 pm"));
    QCOMPARE(final->text(1), QStringLiteral("64"));
    QCOMPARE(final->text(3), QStringLiteral("Argentina"));
    // Penalties go in brackets after the home score and before the away score, so 3-3 with a 4-2
    // shoot-out reads "3 (4)" and "(2) 3". Knock-out games leave the group column empty.
    QCOMPARE(final->text(4), QStringLiteral("3 (4)"));
    QCOMPARE(final->text(6), QStringLiteral("(2) 3"));
    QCOMPARE(final->text(7), QStringLiteral("France"));
    QCOMPARE(final->text(8), QString());
    // Croatia v Brazil: 0-0, one goal each in extra time, so no "*".
    QCOMPARE(ScheduleRow(window, "W2")->text(4), QStringLiteral("1 (4)"));
    QCOMPARE(ScheduleRow(window, "W2")->text(6), QStringLiteral("(2) 1"));
  }

  // The lists are redrawn after every change: each redraw shows the one football, not a new
  // picture that would pile up in memory.
  void redrawsShowTheOneFootball() {
    // The cache key of a QIcon identifies its pixmap data, so equal keys across lists and redraws
    // show one shared icon and not a copy per row.
    ProgramFolder folder;
    frmMain& window = OpenTournament2022(folder);
    window.MainTab->setCurrentIndex(1);
    QTreeWidget* games = List(window, "GroupSchedule");
    const qint64 ball = window.ScheduleList->topLevelItem(0)->icon(0).cacheKey();
    QCOMPARE(games->topLevelItem(0)->icon(0).cacheKey(), ball);
    for (int redraw = 0; redraw < 3; ++redraw) {
      window.SetScheduleList();
      // Redraws the current group's lists as well, so the group game list is checked against the
      // shared icon too.
      window.LoadGroup(static_cast<int16_t>(window.GroupTab->currentIndex()));
    }
    QCOMPARE(window.ScheduleList->topLevelItem(0)->icon(0).cacheKey(), ball);
    QCOMPARE(window.ScheduleList->topLevelItem(1)->icon(0).cacheKey(), ball);
    QCOMPARE(games->topLevelItem(0)->icon(0).cacheKey(), ball);
  }

  // The difference is kept as text: empty means none, decimals give half hours, and 5:00 pm + 8
  // hours crosses midnight to 1:00 am the next day.
  void timeDifferenceMovesTheKickOffs_data() {
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("opener");
    QTest::newRow("none") << "" << "Sun November 20 5:00 pm";
    QTest::newRow("two hours on") << "2" << "Sun November 20 7:00 pm";
    QTest::newRow("half hours back") << "-1.5" << "Sun November 20 3:30 pm";
    QTest::newRow("into the next day") << "8" << "Mon November 21 1:00 am";
  }
  void timeDifferenceMovesTheKickOffs() {
    QFETCH(QString, difference);
    QFETCH(QString, opener);
    ProgramFolder folder;
    // No results set is opened; the kick-off times are there from the start.
    frmMain& window = StartToMainWindow(folder);
    // Sets the stored difference, then redraws the schedule so the new times show.
    window.objKelvane->SetProperties("timedifference", difference.toStdString());
    window.SetScheduleList();
    QCOMPARE(window.ScheduleList->topLevelItem(0)->text(0), opener);
  }

  void gamesOfTheUsersTeamsTakeTheirColours() {
    ProgramFolder folder;
    frmMain& window = OpenTournament2022(folder);
    // Marks Argentina as the user's team and France as the other team.
    window.objKelvane->SetProperties("myteam", std::string("ARG"));
    window.objKelvane->SetProperties("myotherteam", std::string("FRA"));
    window.SetScheduleList();
    // Reads the text colour of column 7, the away team's cell.
    const auto colour = [&](const char* game) { return ScheduleRow(window, game)->foreground(7).color(); };
    // Every game is past: ghosts for the user's teams, grey for the rest.
    QCOMPARE(colour("Z1"), QColor(0xFF, 0x7F, 0x7F));   // both teams: the my-team ghost
    QCOMPARE(colour("D1"), QColor(0x7F, 0x7F, 0xFF));  // France, the other team's ghost
    // A game with neither team, Qatar v Ecuador, takes the palette's disabled text colour.
    QCOMPARE(colour("A1"), QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    // Column 0 has the same colour as column 7, so the whole row is coloured, not just the team
    // cells.
    QCOMPARE(ScheduleRow(window, "Z1")->foreground(0).color(), colour("Z1"));

    // In the bracket the colours are full strength: red for the user's team, blue for the other
    // team, black for games with neither.
    window.LoadKO();
    QCOMPARE(Control(window, "lblKOHomeTeam_15")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QCOMPARE(Control(window, "lblKOAwayScore_15")->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    QCOMPARE(Control(window, "lblKOHomeScore_0")->palette().color(QPalette::WindowText), QColor(Qt::black));
  }

  // The stored ranking scores are read whichever decimal separator the locale that saved the
  // file used.
  void groupETableStandsBestFirst_data() {
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
  }
  // The regex rewrites each "<rank>digits.digits</rank>" with the row's separator between the two
  // digit groups; the point row leaves the file as it was.
  void groupETableStandsBestFirst() {
    QFETCH(QString, separator);
    ProgramFolder folder;
    QString results = QString::fromUtf8(folder.Read("Results/Tournament 2022.xml"));
    results.replace(QRegularExpression(QStringLiteral(R"(<rank>(\d+)\.(\d+)</rank>)")),
                    QStringLiteral("<rank>\\1%1\\2</rank>").arg(separator));
    folder.Write("Results/Tournament 2022.xml", results.toUtf8());
    frmMain& window = OpenTournament2022(folder);
    window.MainTab->setCurrentIndex(1);
    window.GroupTab->setCurrentIndex(kGroupE);
    QTreeWidget* table = List(window, "GroupTable");
    // Japan lead on 6 points; Spain and Germany both have 4 and stand apart on goal difference, +6
    // against +1.
    const QStringList expected[] = {
        {"1", "Japan", "3", "2", "0", "1", "4", "3", "+1", "6"},
        {"2", "Spain", "3", "1", "1", "1", "9", "3", "+6", "4"},
        {"3", "Germany", "3", "1", "1", "1", "6", "5", "+1", "4"},
        {"4", "Costa Rica", "3", "1", "0", "2", "3", "11", "-8", "3"},
    };
    QCOMPARE(table->topLevelItemCount(), 4);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < expected[r].size(); ++c) QCOMPARE(table->topLevelItem(r)->text(c), expected[r][c]);
    QVERIFY(table->isColumnHidden(10));
    QVERIFY(table->isColumnHidden(11));
    // Hidden column 11 holds the rank text as read, so it still contains the separator the file
    // was written with.
    QVERIFY(table->topLevelItem(0)->text(11).contains(separator));

    QTreeWidget* games = List(window, "GroupSchedule");
    // Each group of four plays six games.
    QCOMPARE(games->topLevelItemCount(), 6);
    // In the group game list the game id is in column 8, not 9 as in the main schedule.
    const QTreeWidgetItem* upset = RowNamed(games, 8, "E2");
    QCOMPARE(upset->text(3), QStringLiteral("Germany"));
    QCOMPARE(upset->text(4), QStringLiteral("1"));
    QCOMPARE(upset->text(6), QStringLiteral("2"));
    QCOMPARE(upset->text(7), QStringLiteral("Japan"));
  }

  // A double-click on a group game in the schedule switches to the Groups view, selects that
  // game's group tab and shows its facts and score panels in place of the team panel.
  void choosingAGroupGameShowsItsFactsAndScorers() {
    ProgramFolder folder;
    frmMain& window = OpenTournament2022(folder);
    window.MainTab->setCurrentIndex(0);
    DoubleClick(window.ScheduleList, ScheduleRow(window, "E2"));
    QCOMPARE(window.GroupTab->currentIndex(), kGroupE);
    QCOMPARE(window.MainTab->currentIndex(), 1);
    QCOMPARE(window.GameID, std::string("E2"));
    QVERIFY(window.GameFacts->isVisible());
    QVERIFY(!window.TeamFrame->isVisible());
    QCOMPARE(window.GameFacts->title(), QStringLiteral("Game 11: Germany v Japan"));
    QCOMPARE(Control(window, "lblGFAGameTime")->text(), QStringLiteral("Wednesday November 23 2:00 pm"));
    QCOMPARE(Control(window, "lblGFAStadium")->text(), QStringLiteral("Khalifa International Stadium"));
    QCOMPARE(Control(window, "lblGFALocation")->text(), QStringLiteral("Al Rayyan"));
    // No address in the shipped stadia: no button for it.
    QVERIFY(!Control<QPushButton>(window, "cmdStadiumWebSite")->isVisible());
    QVERIFY(!Control<QPushButton>(window, "cmdGFEnterScore")->isVisible());
    QVERIFY(window.ScoreFrame->isVisible());
    QCOMPARE(Control(window, "lblHomeTeam")->text(), QStringLiteral("Germany"));
    QCOMPARE(Control(window, "lblHomeScore")->text(), QStringLiteral("1"));
    QCOMPARE(Control(window, "lblAwayScore")->text(), QStringLiteral("2"));
    auto* home_goals = Control<QPlainTextEdit>(window, "txtHomeGoals");
    QVERIFY(home_goals->isVisible());
    QVERIFY(!Control<QPlainTextEdit>(window, "txtHomeGoalsSCR")->isVisible());
    // The home side has a single scorer line, a penalty; the away side's one newline means two
    // lines.
    QCOMPARE(home_goals->toPlainText().count('\n'), 0);
    QVERIFY(home_goals->toPlainText().contains("(pen)"));
    QCOMPARE(Control<QPlainTextEdit>(window, "txtAwayGoals")->toPlainText().count('\n'), 1);

    // A header click puts the panels away.
    QTreeWidget* table = List(window, "GroupTable");
    // Clicks 5 px inside the header section of column 1, halfway down the header.
    QTest::mouseClick(table->header()->viewport(), Qt::LeftButton, {},
                      QPoint(table->header()->sectionViewportPosition(1) + 5, table->header()->height() / 2));
    QVERIFY(!window.GameFacts->isVisible());
    QVERIFY(!window.ScoreFrame->isVisible());

    // A click in the group's game list shows that game.
    QTreeWidget* games = List(window, "GroupSchedule");
    // A single click is enough in the group game list, unlike the double-click the schedule needs.
    Click(games, RowNamed(games, 8, "E1"));
    QCOMPARE(window.GameID, std::string("E1"));
    QVERIFY(window.GameFacts->isVisible());
  }

  // Group A of the finished set, altered: Netherlands and Senegal level on first place.
  void lotsMarksAndDeductions_data() {
    QTest::addColumn<QByteArray>("senegal_row");
    QTest::addColumn<QString>("netherlands_lot");
    QTest::addColumn<QString>("senegal_lot");
    QTest::addColumn<bool>("lot_shown");
    QTest::addColumn<QString>("senegal_points");
    QTest::newRow("level, no lots: marked") << QByteArray("<groupteam teamid=\"SEN\">") << "?" << "?" << true << "6";
    QTest::newRow("lots drawn: shown, no marks")
        << QByteArray("<groupteam teamid=\"SEN\"><lots>2</lots>") << "" << "2" << true << "6";
    QTest::newRow("a deduction") << QByteArray("<groupteam teamid=\"SEN\" deduction=\"1\">") << "?" << "?" << true
                                 << "5*";
  }
  void lotsMarksAndDeductions() {
    QFETCH(QByteArray, senegal_row);
    QFETCH(QString, netherlands_lot);
    QFETCH(QString, senegal_lot);
    QFETCH(bool, lot_shown);
    QFETCH(QString, senegal_points);
    ProgramFolder folder;
    QByteArray results = folder.Read("Results/Tournament 2022.xml");
    // Guards the replacement below: if the file's text changed, replace would match nothing and
    // the test would pass on unedited data.
    QVERIFY(results.contains("<rank>2060000000.0105</rank>\n        <pos>2</pos>"));
    // Both first- and second-placed rows get position "1=", a shared first place.
    results.replace("<rank>2060000000.0105</rank>\n        <pos>2</pos>", "<rank>2060000000.0105</rank>\n        <pos>1=</pos>");
    results.replace("<rank>2070000000.0405</rank>\n        <pos>1</pos>", "<rank>2070000000.0405</rank>\n        <pos>1=</pos>");
    results.replace("<groupteam teamid=\"SEN\">", senegal_row);
    folder.Write("Results/Tournament 2022.xml", results);
    frmMain& window = OpenTournament2022(folder);
    window.MainTab->setCurrentIndex(1);
    // Tab 7 is group A.
    window.GroupTab->setCurrentIndex(7);
    QTreeWidget* table = List(window, "GroupTable");
    const QTreeWidgetItem* netherlands = RowNamed(table, 1, "Netherlands");
    const QTreeWidgetItem* senegal = RowNamed(table, 1, "Senegal");
    QCOMPARE(netherlands->text(10), netherlands_lot);
    QCOMPARE(senegal->text(10), senegal_lot);
    QCOMPARE(senegal->text(9), senegal_points);
    // Ecuador is not part of the tie, so its lots cell stays empty.
    QCOMPARE(RowNamed(table, 1, "Ecuador")->text(10), QString());
    QCOMPARE(!table->isColumnHidden(10), lot_shown);
    // Shown at least as wide as its heading: the offscreen screen leaves the table no room for more.
    QVERIFY(table->columnWidth(10) >= table->header()->sectionSizeHint(10));
  }

  // Removing a scorer's name leaves that goal with no line to show.
  void scorersWithoutANameAndLongScorerLists() {
    ProgramFolder folder;
    QByteArray results = folder.Read("Results/Tournament 2022.xml");
    results.replace("<playername>Ilkay GUENDOGAN</playername>", "");
    folder.Write("Results/Tournament 2022.xml", results);
    frmMain& window = OpenTournament2022(folder);
    window.ShowGameFacts("E2");
    // The score frame still shows the 1-0 home score, but with no named scorer both home goal
    // boxes stay hidden.
    QVERIFY(!window.ScoreFrame->isHidden());
    QCOMPARE(Control(window, "lblHomeScore")->text(), QStringLiteral("1"));
    QVERIFY(Control<QPlainTextEdit>(window, "txtHomeGoals")->isHidden());
    QVERIFY(Control<QPlainTextEdit>(window, "txtHomeGoalsSCR")->isHidden());
    // Spain 7 Costa Rica 0: seven scorer lines take the box with the scroll bar.
    window.ShowGameFacts("E1");
    // The boxes come in pairs: a plain one and an "SCR" one with a scroll bar for long scorer
    // lists.
    auto* long_list = Control<QPlainTextEdit>(window, "txtHomeGoalsSCR");
    QVERIFY(!long_list->isHidden());
    QVERIFY(Control<QPlainTextEdit>(window, "txtHomeGoals")->isHidden());
    // Seven goals, seven lines; Costa Rica scored none, so both away boxes stay hidden.
    QCOMPARE(long_list->toPlainText().split('\n').size(), 7);
    QVERIFY(Control<QPlainTextEdit>(window, "txtAwayGoals")->isHidden());
    QVERIFY(Control<QPlainTextEdit>(window, "txtAwayGoalsSCR")->isHidden());
  }

  // In a window made as small as it goes at a larger font, the scorer lines break between words,
  // never inside a name.
  void scorerNamesBreakBetweenWords() {
    // Raises the application font to 15 for this test's lifetime.
    const app_testing::AppFontSize size(15);
    ProgramFolder folder;
    frmMain& window = OpenTournament2022(folder);
    window.ShowGameFacts("E1");  // Spain 7-0 Costa Rica
    // The smallest size the layout allows, so the lines are as likely as possible to wrap.
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
    for (const char* name : {"txtHomeGoals", "txtHomeGoalsSCR", "txtAwayGoals", "txtAwayGoalsSCR"}) {
      auto* box = Control<QPlainTextEdit>(window, name);
      if (box->isHidden()) continue;
      box->grab();  // lays the lines out
      for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        // Every line but the last of a block ends at a break; its last character must be a space.
        // For example, a break after "Alvaro " passes, a break inside the surname fails.
        for (int i = 0; i + 1 < layout.lineCount(); ++i) {
          const QTextLine line = layout.lineAt(i);
          QVERIFY2(block.text().at(line.textStart() + line.textLength() - 1).isSpace(), qPrintable(block.text()));
        }
      }
    }
  }

  void choosingAKnockoutGameOrAHeading() {
    ProgramFolder folder;
    frmMain& window = OpenTournament2022(folder);
    // A knock-out game opens its facts dialog, here closed with Esc.
    QStringList opened;
    // Each call arms a handler for the next modal dialog named frmKOGameFacts, which records its
    // title and closes it; it is made before the double-click opens the dialog.
    auto facts = [&] {
      return std::make_unique<app_testing::ModalDialog>(QStringLiteral("frmKOGameFacts"), [&](QWidget& d) {
        opened << d.windowTitle();
        QTest::keyClick(&d, Qt::Key_Escape);
      });
    };
    window.MainTab->setCurrentIndex(0);
    // The handle stays alive until the dialog has been handled.
    auto first = facts();
    DoubleClick(window.ScheduleList, ScheduleRow(window, "V1"));
    // A knock-out game switches to the bracket; V1, game 49, is bracket index 0.
    QCOMPARE(window.MainTab->currentIndex(), 2);
    QCOMPARE(window.KOIndex, int16_t(0));
    window.MainTab->setCurrentIndex(0);
    auto second = facts();
    DoubleClick(window.ScheduleList, ScheduleRow(window, "Z1"));
    QCOMPARE(window.KOIndex, int16_t(15));
    QCOMPARE(opened, (QStringList{QStringLiteral("Game 49: Round of 16"), QStringLiteral("Game 64: The Final")}));
    // KOGameID maps bracket index 15 back to the final's id.
    QCOMPARE(window.KOGameID(window.KOIndex).ToString(), std::string("Z1"));
    window.MainTab->setCurrentIndex(0);
    // A stage heading has no game, so double-clicking it leaves the Schedule view on.
    DoubleClick(window.ScheduleList, RowNamed(window.ScheduleList, 0, "Final"));
    QCOMPARE(window.MainTab->currentIndex(), 0);
  }

  // Where the clocks go forward at 17:00 on November 27, when Croatia v Canada kicks off in the
  // stored times, the program still starts with every view drawn and shows that kick-off.
  void kickOffInAnHourTheClocksSkip() {
    const app_testing::LocalZone zone("XST0XDT,M11.4.0/17,M12.5.0/3");
    ProgramFolder folder;
    // The finished set is copied over Results.xml and the program is started with
    // StartToMainWindow, not OpenResultsSet, so the set is loaded during start-up itself.
    folder.Write("Results/Results.xml", folder.Read("Results/Tournament 2022.xml"));
    QByteArray properties = folder.Read("Data/properties.xml");
    // A time difference of 0 keeps the kick-offs at their stored times, so Croatia v Canada lands
    // right on the hour when the clocks change.
    properties.replace("<timedifference></timedifference>", "<timedifference>0</timedifference>");
    folder.Write("Data/properties.xml", properties);
    // Any message box is answered with Ok and its text recorded; an empty text means start-up
    // showed none.
    const app_testing::MessageBoxes boxes({QMessageBox::Ok});  // an error would show here
    frmMain& window = StartToMainWindow(folder);
    QCOMPARE(boxes.Text(), QString());
    int games = 0;
    for (int r = 0; r < window.ScheduleList->topLevelItemCount(); ++r)
      if (!window.ScheduleList->topLevelItem(r)->text(9).isEmpty()) ++games;
    QCOMPARE(games, 64);
    QCOMPARE(ScheduleRow(window, "F4")->text(0), QStringLiteral("Sun November 27 5:00 pm"));
    // The bracket filled from the start-up load matches the expected home teams.
    for (int i = 0; i < 16; ++i) QCOMPARE(KOText(window, "lblKOHomeTeam", i), QString::fromLatin1(kBracket2022[i].home));
    // The tray icon shows start-up ran to its end.
    QVERIFY(window.findChild<QSystemTrayIcon*>()->isVisible());
    window.MainTab->setCurrentIndex(1);
    window.GroupTab->setCurrentIndex(2);  // group "F"
    QCOMPARE(RowNamed(List(window, "GroupSchedule"), 8, "F4")->text(0), QStringLiteral("Sun November 27 5:00 pm"));
  }

  void bracketShowsEveryPairingAndWinner() {
    ProgramFolder folder;
    frmMain& window = OpenTournament2022(folder);
    window.MainTab->setCurrentIndex(2);
    for (int i = 0; i < 16; ++i) {
      const Bracket& game = kBracket2022[i];
      // Bracket index i carries game number 49 + i on its button.
      QCOMPARE(Control<QPushButton>(window, QStringLiteral("cmdKOGameNo_%1").arg(i))->text(), QString::number(49 + i));
      QCOMPARE(KOText(window, "lblKOHomeTeam", i), QString::fromLatin1(game.home));
      QCOMPARE(KOText(window, "lblKOAwayTeam", i), QString::fromLatin1(game.away));
      QCOMPARE(KOText(window, "lblKOHomeScore", i), QString::fromLatin1(game.home_score));
      QCOMPARE(KOText(window, "lblKOAwayScore", i), QString::fromLatin1(game.away_score));
      QCOMPARE(KOText(window, "lblKOHomePenalties", i), QString::fromLatin1(game.home_pens));
      QCOMPARE(KOText(window, "lblKOAwayPenalties", i), QString::fromLatin1(game.away_pens));
      QVERIFY(Control(window, QStringLiteral("lblKOHomeTeam_%1").arg(i))->isVisible());
    }
    // The final's winner, Argentina, is bold, but Netherlands, who won game 49, is not, so bold is
    // not every winner.
    QVERIFY(Control(window, "lblKOHomeTeam_15")->font().bold());
    QVERIFY(!Control(window, "lblKOHomeTeam_0")->font().bold());
    // The final stands to the right of both semi-finals.
    QVERIFY(Control<QFrame>(window, "KOGame_15")->x() > Control<QFrame>(window, "KOGame_12")->x());
  }

  void teamPanelListsTheSquad() {
    ProgramFolder folder;
    frmMain& window = OpenTournament2022(folder);
    window.MainTab->setCurrentIndex(1);
    window.GroupTab->setCurrentIndex(kGroupC);
    QTreeWidget* table = List(window, "GroupTable");
    // Clicking a team in the group table shows its team panel in place of the game facts.
    Click(table, RowNamed(table, 1, "Argentina"));
    QVERIFY(window.TeamFrame->isVisible());
    QVERIFY(!window.GameFacts->isVisible());
    QCOMPARE(window.TeamFrame->title(), QStringLiteral("Argentina"));
    QCOMPARE(Control(window, "lblTeamCoachName")->text(), QStringLiteral("Lionel SCALONI (ARG)"));
    // The shipped teams have no web address or narrative, so neither control shows.
    QVERIFY(!Control<QPushButton>(window, "cmdTeamWebSite")->isVisible());
    QVERIFY(!Control<QPlainTextEdit>(window, "txtTeamNarrative")->isVisible());
    QTreeWidget* squad = List(window, "lvwTeamPlayers");
    QVERIFY(squad->isVisible());
    QCOMPARE(squad->topLevelItemCount(), 26);
    // Squad columns: player id, shirt number, name.
    QCOMPARE(squad->topLevelItem(0)->text(0), QStringLiteral("ARG01"));
    QCOMPARE(squad->topLevelItem(0)->text(1), QStringLiteral("1"));
    QCOMPARE(squad->topLevelItem(0)->text(2), QStringLiteral("Franco ARMANI"));
    // The first player is current, yet the detail labels stay empty until a player is clicked.
    QCOMPARE(squad->currentItem(), squad->topLevelItem(0));
    QVERIFY(RowNamed(squad, 2, "Lionel MESSI"));
    QVERIFY(Control(window, "lblPlayerFullName")->text().isEmpty());

    // No shipped player has details, so no name is bold and no hint asks for a click.
    Click(squad, RowNamed(squad, 2, "Lionel MESSI"));
    // With no details for the clicked player, the full name stays empty and the narrative box
    // hidden.
    QCOMPARE(Control(window, "lblPlayerFullName")->text(), QString());
    QVERIFY(!Control<QPlainTextEdit>(window, "txtPlayerNarrative")->isVisible());
  }

  void teamDetailsAndOnlyWebAddressesOpen() {
    ProgramFolder folder;
    QByteArray teams = folder.Read("Data/teams.xml");
    // Argentina gets a web address and a narrative; France gets a file address.
    teams.replace("<name>Argentina</name>", "<name>Argentina</name><link>https://example.org/arg</link>"
                                            "<narrative>Three stars.</narrative>");
    teams.replace("<name>France</name>", "<name>France</name><link>file:///etc/passwd</link>");
    folder.Write("Data/teams.xml", teams);
    QByteArray players = folder.Read("Data/players.xml");
    // One player gets a full name and a narrative, so that row counts as having details.
    players.replace("<playername>Lionel MESSI</playername>",
                    "<playername>Lionel MESSI</playername><fullname>Lionel Andres MESSI</fullname>"
                    "<narrative>Captain.</narrative>");
    // Closes an empty KOR team element and moves KOR's players under the id "KOR-spare", leaving
    // South Korea with no players.
    players.replace("<team teamid=\"KOR\">", "<team teamid=\"KOR\"></team><team teamid=\"KOR-spare\">");
    folder.Write("Data/players.xml", players);
    // Records the URLs the program asks to open instead of opening them; it must exist before the
    // window starts.
    OpenedUrls opened;
    frmMain& window = OpenTournament2022(folder);
    window.MainTab->setCurrentIndex(1);
    window.GroupTab->setCurrentIndex(kGroupC);
    QTreeWidget* table = List(window, "GroupTable");
    Click(table, RowNamed(table, 1, "Argentina"));
    auto* site = Control<QPushButton>(window, "cmdTeamWebSite");
    QVERIFY(site->isVisible());
    QCOMPARE(Control<QPlainTextEdit>(window, "txtTeamNarrative")->toPlainText(), QStringLiteral("Three stars."));
    QTest::mouseClick(site, Qt::LeftButton);
    // Exactly one URL, the team's web address.
    QCOMPARE(opened.urls, QList<QUrl>{QUrl("https://example.org/arg")});

    QTreeWidget* squad = List(window, "lvwTeamPlayers");
    QTreeWidgetItem* captain = RowNamed(squad, 2, "Lionel MESSI");
    // Only the player with details is bold.
    QVERIFY(captain->font(2).bold());
    QVERIFY(!squad->topLevelItem(0)->font(2).bold());
    Click(squad, captain);
    QCOMPARE(Control(window, "lblPlayerFullName")->text(), QStringLiteral("Lionel Andres MESSI"));
    QVERIFY(Control<QPlainTextEdit>(window, "txtPlayerNarrative")->isVisible());

    // A downloaded address that is no web address gets no button, and a click opens nothing.
    window.GroupTab->setCurrentIndex(4);  // group "D"
    Click(table, RowNamed(table, 1, "France"));
    QVERIFY(!site->isVisible());
    // The label still shows the address text; only the button is withheld.
    QCOMPARE(Control(window, "lblTeamWebSite")->text(), QStringLiteral("file:///etc/passwd"));
    // click() works on a hidden, enabled button, so the count staying at 1 shows the handler
    // itself opens nothing for this address.
    site->click();
    QCOMPARE(opened.urls.size(), 1);

    // A team in the players file without players has no squad rows.
    window.GroupTab->setCurrentIndex(0);  // group "H"
    Click(table, RowNamed(table, 1, "South Korea"));
    QVERIFY(squad->isVisible());
    // The team's squad list shows but is empty.
    QCOMPARE(squad->topLevelItemCount(), 0);
  }

  void startOfTournamentShowsPlaceholders() {
    ProgramFolder folder;
    frmMain& window = StartToMainWindow(folder);
    window.MainTab->setCurrentIndex(2);  // the bracket, laid out
    QApplication::processEvents();
    for (int i = 0; i < 16; ++i) {
      for (const char* side : {"lblKOHomeTeam", "lblKOAwayTeam"}) {
        QLabel* name = Control(window, QStringLiteral("%1_%2").arg(QLatin1String(side)).arg(i));
        // Before any result, each slot names its source: "Winner Group A", "Runner-up Group B",
        // "Loser Match 61", "Winner Match 61" and the like.
        QVERIFY2(QRegularExpression("^(Winner|Runner-up|Loser) (Group [A-H]|Match \\d\\d)$").match(name->text()).hasMatch(),
                 qPrintable(name->text()));
        // Paler than a team's name, yet readable, and clear of the game's number button.
        const QColor text = name->palette().color(QPalette::WindowText);
        const QColor background = name->palette().color(QPalette::Window);
        // 4.5:1 is the WCAG minimum contrast ratio for normal text.
        QVERIFY2(Contrast(text, background) >= 4.5, qPrintable(QString::number(Contrast(text, background))));
        QVERIFY(text != QApplication::palette().color(QPalette::Active, QPalette::WindowText));
        const QWidget* number = Control<QPushButton>(window, QStringLiteral("cmdKOGameNo_%1").arg(i));
        // At least 4 px between the number button's right edge and the label.
        QVERIFY(name->geometry().left() >= number->geometry().right() + 4);
      }
      QVERIFY(KOText(window, "lblKOHomeScore", i).isEmpty());
      QVERIFY(KOText(window, "lblKOAwayPenalties", i).isEmpty());
    }
    // Game 49 pairs group A's winner with group B's runner-up; the third-place game (14) and final
    // (15) take the loser and winner of match 61.
    QCOMPARE(KOText(window, "lblKOHomeTeam", 0), QStringLiteral("Winner Group A"));
    QCOMPARE(KOText(window, "lblKOAwayTeam", 0), QStringLiteral("Runner-up Group B"));
    QCOMPARE(KOText(window, "lblKOHomeTeam", 14), QStringLiteral("Loser Match 61"));
    QCOMPARE(KOText(window, "lblKOHomeTeam", 15), QStringLiteral("Winner Match 61"));

    const QTreeWidgetItem* final = ScheduleRow(window, "Z1");
    QCOMPARE(final->text(3), QStringLiteral("Winner Match 61"));
    QCOMPARE(final->text(7), QStringLiteral("Winner Match 62"));
    QVERIFY(final->text(4).isEmpty());
    // No result yet, so no football icon.
    QVERIFY(final->icon(0).isNull());
    QCOMPARE(ScheduleRow(window, "V1")->text(3), QStringLiteral("Winner Group A"));
    const QTreeWidgetItem* opener = ScheduleRow(window, "A1");
    QVERIFY(opener->text(4).isEmpty());
    QCOMPARE(opener->text(5), QStringLiteral("v"));

    // Nothing played: the group is level and incomplete, so the lots marks stay out of sight.
    window.MainTab->setCurrentIndex(1);
    QTreeWidget* table = List(window, "GroupTable");
    QCOMPARE(table->topLevelItemCount(), 4);
    // Qatar first, with 0 games played, in each of the four rows.
    QCOMPARE(table->topLevelItem(0)->text(1), QStringLiteral("Qatar"));
    for (int r = 0; r < 4; ++r) QCOMPARE(table->topLevelItem(r)->text(2), QStringLiteral("0"));
    QVERIFY(table->isColumnHidden(10));
    // The shipped start holds the tables as the engine ranks them: every team shares first place.
    for (int group = 0; group < 8; ++group) {
      window.GroupTab->setCurrentIndex(group);
      // Every row of every group reads "1=".
      for (int r = 0; r < 4; ++r) QCOMPARE(table->topLevelItem(r)->text(0), QStringLiteral("1="));
    }
  }

  // At the main window's default size every list of the Schedule, Groups and Stats views fits
  // its columns without a horizontal scroll bar, on every group and every stats table of 2022.
  void listsFitWithoutScrolling() {
    ProgramFolder folder;
    frmMain& window = OpenTournament2022(folder);
    // Waits until the window is on screen so the layout has real sizes.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The test screen is smaller than the window's designed size, which it opens at where it fits.
    window.resize(1000, 720);
    QStringList scrolling;
    // Lets the layout settle, then treats a horizontal scroll bar with a maximum above 0 as
    // overflow and records how many pixels.
    const auto check = [&](QTreeWidget* list, const QString& where) {
      QApplication::processEvents();
      if (list->isVisible() && list->horizontalScrollBar()->maximum() > 0)
        scrolling << QStringLiteral("%1 (%2 px over)").arg(where).arg(list->horizontalScrollBar()->maximum());
    };
    window.MainTab->setCurrentIndex(0);
    check(window.ScheduleList, "schedule");
    window.MainTab->setCurrentIndex(1);
    for (int group = 0; group < 8; ++group) {
      window.GroupTab->setCurrentIndex(group);
      check(List(window, "GroupSchedule"), "group games " + window.GroupTab->tabText(group));
      check(List(window, "GroupTable"), "group table " + window.GroupTab->tabText(group));
    }
    // Every scorer line of a group game stands on one line of its box.
    QStringList wrapped;
    for (int group = 0; group < 8; ++group) {
      window.GroupTab->setCurrentIndex(group);
      QTreeWidget* games = List(window, "GroupSchedule");
      for (int r = 0; r < games->topLevelItemCount(); ++r) {
        // Clicking each game in turn shows its scorer boxes.
        Click(games, games->topLevelItem(r));
        QApplication::processEvents();
        for (const char* name : {"txtHomeGoals", "txtHomeGoalsSCR", "txtAwayGoals", "txtAwayGoalsSCR"}) {
          auto* box = window.findChild<QPlainTextEdit*>(name);
          if (!box->isVisible()) continue;
          // The width a line can use: the viewport minus the document margin on both sides.
          const int room = box->viewport()->width() - 2 * int(box->document()->documentMargin());
          for (const QString& text : box->toPlainText().split('\n'))
            if (box->fontMetrics().horizontalAdvance(text) > room) wrapped << text;
        }
      }
    }
    QVERIFY2(wrapped.isEmpty(), qPrintable(wrapped.join(", ")));
    window.MainTab->setCurrentIndex(3);
    auto* tables = window.findChild<QComboBox*>("cboStatsTables");
    for (int t = 0; t < tables->count(); ++t) {
      // Empty entries in the table chooser are skipped.
      if (tables->itemText(t).isEmpty()) continue;
      tables->setCurrentIndex(t);
      check(List(window, "lvwStats"), "stats " + tables->itemText(t));
    }
    // All overflowing lists are collected and reported in one failure.
    QVERIFY2(scrolling.isEmpty(), qPrintable(scrolling.join(", ")));
  }

  // Narrowed to the width its texts need, the Schedule's roomy columns give up their spare room
  // before the list scrolls sideways, and no caption or cell is cut; narrower still, the list
  // scrolls rather than cut them; widened again, they take the room back.
  void scheduleFitsTheLeastWidth() {
    ProgramFolder folder;
    frmMain& window = OpenTournament2022(folder);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.MainTab->setCurrentIndex(0);
    QTreeWidget* list = window.ScheduleList;
    // Lists every visible column narrower than ColumnNeeds says its text needs, with both widths.
    const auto cut = [&] {
      QStringList found;
      for (int c = 0; c < list->columnCount(); ++c)
        if (!list->isColumnHidden(c) && list->columnWidth(c) < ColumnNeeds(list, c))
          found << QStringLiteral("%1 %2 of %3 px").arg(list->headerItem()->text(c)).arg(list->columnWidth(c)).arg(ColumnNeeds(list, c));
      return found.join(", ");
    };
    window.resize(1000, window.height());
    QApplication::processEvents();
    // Column 2, the city, is one of the roomy columns; its width at 1000 px is kept to compare
    // later.
    const int roomy = list->columnWidth(2);
    // Shrinks the window by the list's spare room: a 1000 px window with a 900 px list whose
    // columns need 800 px becomes 900 px wide.
    window.resize(window.width() - list->width() + WholeColumnsWidth(list), window.height());
    QApplication::processEvents();
    QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    QVERIFY2(cut().isEmpty(), qPrintable(cut()));
    // Below the needed width the list must scroll, yet still cut nothing.
    window.resize(window.minimumSizeHint().width(), window.height());
    QApplication::processEvents();
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
    QVERIFY2(cut().isEmpty(), qPrintable(cut()));
    window.resize(1000, window.height());
    QApplication::processEvents();
    // Back at 1000 px, column 2 regains the exact width it had.
    QCOMPARE(list->columnWidth(2), roomy);
  }

  // Saves PNGs of the views from the finished set, then of the bracket at the tournament's start.
  void screenshots() {
    ProgramFolder folder;
    frmMain& window = OpenTournament2022(folder);
    window.MainTab->setCurrentIndex(0);
    Save(window, "views-schedule");
    window.ScheduleList->scrollToBottom();
    Save(window, "views-schedule-knockout");
    DoubleClick(window.ScheduleList, ScheduleRow(window, "E2"));
    Save(window, "views-groups-game");
    QTreeWidget* table = List(window, "GroupTable");
    window.GroupTab->setCurrentIndex(kGroupC);
    Click(table, RowNamed(table, 1, "Argentina"));
    Save(window, "views-groups-team");
    window.MainTab->setCurrentIndex(2);
    Save(window, "views-knockout");
    // A second program in one test needs the reset that cleanup does between tests.
    app_testing::ResetProgram();
    ProgramFolder start;
    frmMain& empty = StartToMainWindow(start);
    empty.MainTab->setCurrentIndex(2);
    Save(empty, "views-knockout-start");
  }
};

// Creates the application object and runs every private slot of the test class.
QTEST_MAIN(TournamentViewsTest)
#include "tournament_views_test.moc"
