// The sweepstake manager window with the real engine on a temporary copy of the shipped data: the
// team, player and number lists ranked by their options, the stake and bids frames, Remove's
// state, and Apply, OK and Cancel around the question about unsaved changes.
#include <clocale>
#include <functional>
#include <tuple>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QTemporaryDir>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>
#include <QLocale>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "app/kit/program.h"
#include "app/kit/report_list.h"
#include "app/shell/frm_main.h"
#include "app/sweeps/frm_new_sweep.h"
#include "app/sweeps/frm_sweeps.h"
#include "app/sweeps/money.h"
#include "app/sweeps/sweeps_kit.h"
#include "tests/app/support/list_cells.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/print_capture.h"
#include "tests/app/support/program_fixture.h"
#include "tests/app/support/sweeps_files.h"
#include "tests/support/process_locale.h"

using namespace pitchlog;
using app_testing::Column;
using app_testing::Row;
using app_testing::MessageBoxes;
using app_testing::PrintCapture;
using app_testing::ProgramFolder;
using app_testing::StartToMainWindow;
using app_testing::TestChoice;

namespace {

frmSweeps& OpenSweeps(frmMain& main) {
  // Opens the window through the main window's "Manage" action; a second call returns the same
  // window, as openedFromTheSweepsMenu checks.
  main.findChild<QAction*>(QStringLiteral("Manage"))->trigger();
  return frmSweeps::Get();
}

void Choose(frmSweeps& w, const char* sweep) {
  // Unlike a bare setCurrentIndex, an unknown name stops the whole run with qFatal, so a misspelt
  // sweep cannot pass unnoticed as "nothing chosen".
  const int index = w.cboSweepList->findText(QString::fromUtf8(sweep));
  if (index < 0) qFatal("no sweep %s", sweep);
  w.cboSweepList->setCurrentIndex(index);
}

// A4 printers writing PDF files into the folder: one for each printout, and one that measures.
std::function<std::unique_ptr<QPrinter>()> A4Printers(const QTemporaryDir& dir, const char* file) {
  // The lambda holds dir by reference, so the returned function must not outlive the
  // QTemporaryDir; each call makes a new printer writing to the same file.
  return [&dir, file] {
    auto printer = app_testing::PdfPrinter(dir.filePath(QLatin1String(file)));
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
  };
}

// The printable width of the printer's page, in twips.
double PageWidth(QPrinter& printer) {
  // Converts the paintable width from device pixels to twips at 1440 per inch; at 1200 dpi, 9600
  // pixels give 9600 * 1440 / 1200 = 11520 twips.
  return printer.pageLayout().paintRectPixels(printer.resolution()).width() * 1440.0 / printer.resolution();
}

// Names in alphabetical order, letter case ignored (the team names are plain letters).
QStringList Sorted(QStringList texts, Qt::SortOrder order) {
  // A case-insensitive compare puts "Uruguay" before "USA" ('r' before 's'), where a plain compare
  // would put the capital 'S' first; descending order is the ascending order reversed.
  std::sort(texts.begin(), texts.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  if (order == Qt::DescendingOrder) std::reverse(texts.begin(), texts.end());
  return texts;
}

// Team names as the teams file gives them.
QStringList TeamNames() {
  QStringList names;
  // The team list is a two-dimensional array; index 1 of the first dimension holds the names, and
  // the loop runs over the second dimension up to its inclusive upper bound.
  const kelvane::Variant teams = gobjKelvane->TeamList();
  for (int32_t i = 0; i <= teams.AsArray().UBound(2); ++i) names << ToQ(teams.AsArray().at(1, i).ToString());
  return names;
}

// An average as the engine writes it, with the decimal separator of the locale it runs under.
QString Average(const char* text) {
  // Takes the separator from the C library's localeconv, not QLocale, since a test below switches
  // only the C LC_NUMERIC category; under a decimal comma ".000" becomes ",000".
  return QString::fromLatin1(text).replace(QLatin1Char('.'), QString::fromLocal8Bit(std::localeconv()->decimal_point));
}

void WriteMembersAnnBobCat(const ProgramFolder& folder) {
  app_testing::WriteMembers(folder, {{"Ann", "ann"}, {"Bob", "bob"}, {"Cat", "cat"}});
}

void AddTestOptions(const ProgramFolder& folder) {
  // Each entry gives id, display name, source, list kind, order and value caption; the captions
  // "Average" and "Goals" are what the value column headers show below.
  app_testing::AddSweepOptions(
      folder, {
                  {"winner_desc", "Winner Descending", "Place(1)", "teamlist", "desc", nullptr},
                  {"average_asc", "Average Asc", "TeamAverage(0,?,14)", "teamlist", "asc", "Average"},
                  {"average_desc", "Average Desc", "TeamAverage(0,?,14)", "teamlist", "desc", "Average"},
                  {"scorer_asc", "Scorer Asc", "PlayerTotals(0,0,?)", "playerlist", "asc", "Goals"},
              });
}

bool SavedChoice(const ProgramFolder& folder, const char* value, const char* member) {
  // Searches the raw file bytes, so it sees only what was saved, not what the engine holds; the
  // attributes must appear in this order.
  return folder.Read(QStringLiteral("Data/sweeps.xml"))
      .contains(QByteArray("<choice value=\"") + value + "\" memberid=\"" + member + "\"");
}

bool Holds(const char* sweep, const char* value) {
  // Reads the engine's choices in memory, pending ones included; index 1 of the first dimension
  // holds each choice's value.
  const kelvane::Variant choices = gobjKelvane->SweepMembers(sweep);
  const kelvane::Array& c = choices.AsArray();
  for (int32_t k = 0; k <= c.UBound(2); ++k)
    if (c.at(1, k).ToString() == value) return true;
  return false;
}

}  // namespace

class SweepsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() {
    // One test sets a German default QLocale; restoring the system locale keeps it from reaching
    // the slots after it.
    QLocale::setDefault(QLocale::system());
    frmSweeps::Unload();
    app_testing::ProcessDeletions();
    app_testing::ResetProgram();
  }

  void openedFromTheSweepsMenu() {
    ProgramFolder folder;
    // Written out of order and in mixed case; the list shows them in case-insensitive name order.
    app_testing::WriteSweeps(folder, {{"beta", "beta", "tournament_winner", "fun"},
                                      {"Gamma", "gamma", "tournament_winner", "fun"},
                                      {"Alpha", "alpha", "tournament_winner", "fun"}});
    frmMain& main = StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps(main);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Opening again from the menu brings up the same window, not a second one.
    QCOMPARE(&OpenSweeps(main), &w);
    QVERIFY(main.tbrMain->findChild<QAction*>(QStringLiteral("tbrMain_6"))->isEnabled());

    QStringList entries;
    for (int i = 0; i < w.cboSweepList->count(); ++i) entries << w.cboSweepList->itemText(i);
    QCOMPARE(entries, (QStringList{"Alpha", "beta", "Gamma"}));
    // Nothing is chosen when the window opens, so every list and frame is hidden and the buttons
    // that need a sweep are disabled.
    QCOMPARE(w.cboSweepList->currentIndex(), -1);
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.TeamList, w.PlayerList, w.NumberList, w.BidsFrame, w.StakeFrame})
      QVERIFY(hidden->isHidden());
    for (QPushButton* off : {w.cmdEdit, w.cmdPrint, w.cmdRemove, w.cmdApply}) QVERIFY(!off->isEnabled());
    // OK is the default button, so Enter in the window presses it.
    QVERIFY(w.cmdOK->isDefault());

    Choose(w, "beta");
    QVERIFY(w.TeamList->isVisible());
    QVERIFY(w.cmdEdit->isEnabled() && w.cmdPrint->isEnabled());
  }

  // Before the final every team is listed by name in the option's order; afterwards the winner
  // stands out in bold and heads the ascending list.
  void teamListOnAPlacing() {
    ProgramFolder folder;
    AddTestOptions(folder);
    WriteMembersAnnBobCat(folder);
    app_testing::WriteSweeps(
        folder, {{"Winner", "winner", "tournament_winner", "fun", nullptr, {{"ARG", "ann"}, {"FRA", "bob"}}},
                 {"Winner Down", "winner_down", "winner_desc", "fun"}});
    frmMain& main = StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "Winner");
    QCOMPARE(w.TeamList->topLevelItemCount(), 32);
    // A placing has no value to show, so its value column is hidden; a fun sweep takes no bids.
    QVERIFY(w.TeamList->isColumnHidden(team_column::Value));
    QVERIFY(!frmSweeps::TakesBids(w.TeamList));
    QCOMPARE(Column(w.TeamList, team_column::Team), Sorted(TeamNames(), Qt::AscendingOrder));
    const QStringList names = Column(w.TeamList, team_column::Team);
    QVERIFY(names.indexOf("Uruguay") < names.indexOf("USA"));
    QCOMPARE(Row(w.TeamList, "ARG")->text(team_column::Member), QStringLiteral("Ann"));
    QCOMPARE(Row(w.TeamList, "FRA")->text(team_column::Member), QStringLiteral("Bob"));
    QVERIFY(Row(w.TeamList, "BRA")->text(team_column::Member).isEmpty());
    QVERIFY(w.BidsFrame->isHidden() && w.StakeFrame->isHidden());
    // Remove stays disabled because this sweep holds choices; the next sweep holds none.
    QVERIFY(!w.cmdRemove->isEnabled());

    Choose(w, "Winner Down");
    QCOMPARE(Column(w.TeamList, team_column::Team), Sorted(TeamNames(), Qt::DescendingOrder));
    QVERIFY(w.cmdRemove->isEnabled());

    main.OpenResultsSet("Tournament 2022");
    // The list is reloaded by hand after the result set changes; once the final is decided the
    // winner is marked with asterisks and bold and heads the list.
    w.LoadTeamList("Winner");
    const QTreeWidgetItem* first = w.TeamList->topLevelItem(0);
    QCOMPARE(first->text(team_column::Team), QStringLiteral("*** Argentina ***"));
    QVERIFY(first->font(team_column::Team).bold());
    QCOMPARE(first->text(team_column::Member), QStringLiteral("Ann"));
  }

  // A statistic ranks the teams by value; teams without one come last in both orders, and the value
  // column is back after a placing sweep hid it.
  void teamListOnAStatistic() {
    ProgramFolder folder;
    AddTestOptions(folder);
    app_testing::WriteSweeps(folder, {{"Winner", "winner", "tournament_winner", "fun"},
                                      {"Up", "up", "average_asc", "stake", "2.5"},
                                      {"Down", "down", "average_desc", "fun"}});
    frmMain& main = StartToMainWindow(folder);
    // One group result gives two teams an average: the winning side 2.000 and the losing side
    // .000, with every other team left blank.
    gobjKelvane->GroupScore("A1", 2, 0);
    gobjKelvane->LoadStats();
    frmSweeps& w = OpenSweeps(main);
    // Choosing the placing sweep first hides the value column, so the next choice shows that a
    // statistic brings it back.
    Choose(w, "Winner");
    Choose(w, "Up");
    QVERIFY(!w.TeamList->isColumnHidden(team_column::Value));
    QVERIFY(w.TeamList->columnWidth(team_column::Value) >= Pixels(2000));
    QCOMPARE(w.TeamList->headerItem()->text(team_column::Value), QStringLiteral("Average"));
    QStringList ids = Column(w.TeamList, team_column::TeamID);
    // Ascending puts the .000 team before the 2.000 team, and the blank teams follow; descending
    // swaps the two, and the blanks still come last.
    QCOMPARE(ids.mid(0, 2), (QStringList{"ECU", "QAT"}));
    QCOMPARE(Column(w.TeamList, team_column::Value).mid(0, 3), (QStringList{Average(".000"), Average("2.000"), ""}));
    // A stake sweep shows the stake frame with its amount.
    QVERIFY(w.StakeFrame->isVisible() && w.BidsFrame->isHidden());
    QCOMPARE(w.StakeLabel->text(), sweeps::Currency(2.5));

    Choose(w, "Down");
    ids = Column(w.TeamList, team_column::TeamID);
    QCOMPARE(ids.mid(0, 2), (QStringList{"QAT", "ECU"}));
    QCOMPARE(Column(w.TeamList, team_column::Value).mid(1, 2), (QStringList{Average(".000"), ""}));
    QVERIFY(w.StakeFrame->isHidden());
  }

  // Guesses ranked by their distance from the target, nearest first, with their bids.
  void numberList() {
    ProgramFolder folder;
    WriteMembersAnnBobCat(folder);
    frmMain& main = StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    // The target is read from the engine before the sweeps file is written, so the guesses can be
    // set relative to it.
    const int target = static_cast<int>(gobjKelvane->SweepSource("TeamTotals(0,0,14)").ToDouble());
    // Bob's and Cat's guesses are as near: they rank by name, not as the file holds them.
    const QByteArray near = QByteArray::number(target + 2), fair = QByteArray::number(target - 2),
                     far = QByteArray::number(target + 50);
    // The program is reset and started again so that it reads the sweeps file written with those
    // guesses.
    app_testing::ResetProgram();
    // If the target were 172, the guesses would be 174, 170 and 222; the first two are both 2
    // away, and the tie is broken by member name, not by order in the file.
    app_testing::WriteSweeps(folder, {{"Goals", "goals", "total_goals", "bid", nullptr,
                                       {{fair.constData(), "cat"}, {near.constData(), "bob", "1"},
                                        {far.constData(), "ann", "2.50"}}},
                                      {"Empty", "empty", "total_goals", "fun"}});
    frmMain& again = StartToMainWindow(folder);
    again.OpenResultsSet("Tournament 2022");
    frmSweeps& w = OpenSweeps(again);
    Choose(w, "Goals");
    QCOMPARE(Column(w.NumberList, number_column::Number),
             (QStringList{QString(near), QString(fair), QString(far), QString()}));
    // An empty "[New]" row always closes the list.
    QCOMPARE(w.NumberList->topLevelItem(3)->text(0), QStringLiteral("[New]"));
    QCOMPARE(Column(w.NumberList, number_column::Member), (QStringList{"Bob", "Cat", "Ann", "[New]"}));
    QCOMPARE(w.NumberList->headerItem()->text(number_column::Number), QStringLiteral("Total goals (%1)").arg(target));
    QVERIFY(frmSweeps::TakesBids(w.NumberList));
    // The member with no bid shows Currency(0); the total is 1 + 0 + 2.50 = 3.5.
    QCOMPARE(Column(w.NumberList, number_column::Bid).mid(0, 3),
             (QStringList{sweeps::Currency(1), sweeps::Currency(0), sweeps::Currency(2.5)}));
    QVERIFY(w.BidsFrame->isVisible() && w.StakeFrame->isHidden());
    QCOMPARE(w.BidsLabel->text(), sweeps::Currency(3.5));
    // Remove stays disabled for a sweep with choices and is enabled for the empty one.
    QVERIFY(!w.cmdRemove->isEnabled());

    Choose(w, "Empty");
    QCOMPARE(Column(w.NumberList, 0), QStringList{"[New]"});
    QVERIFY(!frmSweeps::TakesBids(w.NumberList));
    QVERIFY(w.cmdRemove->isEnabled());
  }

  // Scorers by goals, chosen players without a goal after them (before them while ascending),
  // "[New]" last; the shipped player pick ("_player_list_") shows the chosen players only.
  void playerList() {
    ProgramFolder folder;
    AddTestOptions(folder);
    WriteMembersAnnBobCat(folder);
    // The two choices' bids are 3 and 1.25, giving the total of 4.25 checked below.
    const std::vector<TestChoice> chosen = {{"ARG10", "ann", "3"}, {"ARG23", "bob", "1.25"}};
    app_testing::WriteSweeps(folder, {{"Scorer", "scorer", "top_scorer", "bid", nullptr, chosen},
                                      {"Scorer Up", "scorer_up", "scorer_asc", "fun", nullptr, chosen},
                                      {"Chosen", "chosen", "_player_list_", "fun", nullptr, chosen},
                                      {"Nobody", "nobody", "top_scorer", "fun"}});
    frmMain& main = StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    frmSweeps& w = OpenSweeps(main);

    Choose(w, "Scorer");
    QStringList ids = Column(w.PlayerList, player_column::PlayerID);
    // FRA10 ranks above ARG10, whose value is 7 goals; ARG23 has no goal and sits just before
    // "[New]".
    QCOMPARE(ids.first(), QStringLiteral("FRA10"));
    QCOMPARE(ids[1], QStringLiteral("ARG10"));
    QCOMPARE(ids.mid(ids.size() - 2), (QStringList{"ARG23", "[New]"}));
    const QTreeWidgetItem* messi = Row(w.PlayerList, "ARG10");
    QCOMPARE(messi->text(player_column::Player), QStringLiteral("Lionel MESSI (Argentina)"));
    QCOMPARE(messi->text(player_column::Value), QStringLiteral("7"));
    QCOMPARE(messi->text(player_column::Member), QStringLiteral("Ann"));
    QVERIFY(Row(w.PlayerList, "ARG23")->text(player_column::Value).isEmpty());
    QCOMPARE(w.PlayerList->headerItem()->text(player_column::Value), QStringLiteral("Goals"));
    QVERIFY(frmSweeps::TakesBids(w.PlayerList));
    QCOMPARE(w.BidsLabel->text(), sweeps::Currency(4.25));
    QVERIFY(!w.cmdRemove->isEnabled());

    Choose(w, "Scorer Up");
    ids = Column(w.PlayerList, player_column::PlayerID);
    // Ascending puts the chosen player without a goal first, and "[New]" still comes last.
    QCOMPARE(ids.first(), QStringLiteral("ARG23"));
    QCOMPARE(ids.last(), QStringLiteral("[New]"));
    QVERIFY(!frmSweeps::TakesBids(w.PlayerList));

    Choose(w, "Chosen");
    // The player pick lists only its two chosen players plus "[New]", and hides the value column.
    QCOMPARE(Column(w.PlayerList, player_column::PlayerID).size(), 3);
    QCOMPARE(Column(w.PlayerList, player_column::PlayerID).last(), QStringLiteral("[New]"));
    QVERIFY(w.PlayerList->isColumnHidden(player_column::Value));

    // No choice yet: it may go, though its list shows the scorers.
    Choose(w, "Nobody");
    QVERIFY(w.PlayerList->topLevelItemCount() > 1);
    QVERIFY(w.cmdRemove->isEnabled());
  }

  // Averages in the user's format; a scorer whose average is 0 is left out, whatever the format.
  void playerListByAnAverage() {
    ProgramFolder folder;
    app_testing::AddSweepOptions(
        folder, {{"penalty_share", "Penalty Share", "PlayerAverage(0,1,?)", "playerlist", "desc", "Share"}});
    app_testing::WriteSweeps(folder, {{"Spot Kicks", "spot_kicks", "penalty_share", "fun"}});
    // Only LC_NUMERIC is switched, so the engine's C-library formatting writes a decimal comma.
    const testing_support::ProcessLocale german(testing_support::kDecimalCommaLocale, LC_NUMERIC);
    QVERIFY2(german.ok(), "no decimal-comma locale: run scripts/install-deps");
    frmMain& main = StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "Spot Kicks");
    // 4 of 7 is 0.571…, written with three decimals and no leading zero as ",571".
    QCOMPARE(Row(w.PlayerList, "ARG10")->text(player_column::Value), QStringLiteral(",571"));  // 4 of 7
    // A player with no penalty has average 0 and is left out of the list.
    QVERIFY(!Column(w.PlayerList, player_column::PlayerID).contains(QStringLiteral("FRA09")));  // no penalty
  }

  // A choice of a team that the teams file no longer holds keeps its member and bid in sight.
  void choiceOfAnUnknownTeam() {
    ProgramFolder folder;
    WriteMembersAnnBobCat(folder);
    app_testing::WriteSweeps(
        folder, {{"Goals", "goals", "most_goals_scored", "bid", nullptr, {{"XYZ", "ann", "4"}, {"ARG", "bob", "1"}}}});
    frmMain& main = StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "Goals");
    // 32 known teams plus the unknown choice, which is appended as row 32 and keeps its member;
    // the bids total counts it too: 4 + 1 = 5.
    QCOMPARE(w.TeamList->topLevelItemCount(), 33);
    const QTreeWidgetItem* lost = w.TeamList->topLevelItem(32);
    QCOMPARE(lost->text(team_column::TeamID), QStringLiteral("XYZ"));
    QCOMPARE(lost->text(team_column::Member), QStringLiteral("Ann"));
    QCOMPARE(w.BidsLabel->text(), sweeps::Currency(5));
  }

  // Another sweep while changes are pending: Cancel keeps everything; No drops the changes, Yes
  // saves them; the sweep already shown asks nothing.
  void choosingAnotherSweepWithChangesPending() {
    ProgramFolder folder;
    WriteMembersAnnBobCat(folder);
    app_testing::WriteSweeps(folder, {{"A", "a", "tournament_winner", "fun"}, {"B", "b", "runner_up", "fun"}});
    frmMain& main = StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "A");
    // Sets up the window's pending state as the window itself would: engine changed, list
    // reloaded, Apply enabled and Edit disabled.
    auto change = [&](const char* team) {
      gobjKelvane->SetSweepMember("A", kelvane::Variant(team), "Ann");
      w.LoadTeamList("A");
      w.cmdApply->setEnabled(true);
      w.cmdEdit->setEnabled(false);
    };

    change("ARG");
    {
      MessageBoxes boxes({QMessageBox::Cancel});
      // Cancel turns the combo back to "A" and keeps the mark and the shown choice.
      Choose(w, "B");
      QCOMPARE(boxes.Seen().size(), 1);
      QCOMPARE(boxes.Text(), QStringLiteral("Do you want to save changes?"));
      QCOMPARE(boxes.Seen()[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      QCOMPARE(w.cboSweepList->currentText(), QStringLiteral("A"));
      QVERIFY(w.cmdApply->isEnabled());
      QCOMPARE(Row(w.TeamList, "ARG")->text(team_column::Member), QStringLiteral("Ann"));
      // Choosing the sweep already shown asks nothing: the box count stays at 1.
      Choose(w, "A");
      QCOMPARE(boxes.Seen().size(), 1);
      QVERIFY(Holds("A", "ARG"));
    }
    {
      MessageBoxes boxes({QMessageBox::No});
      // No drops the change from the engine and writes nothing.
      Choose(w, "B");
      QCOMPARE(boxes.Seen().size(), 1);
      QVERIFY(!w.cmdApply->isEnabled());
      QVERIFY(!Holds("A", "ARG"));
      QVERIFY(!SavedChoice(folder, "ARG", "ann"));
    }
    Choose(w, "A");
    change("BRA");
    {
      MessageBoxes boxes({QMessageBox::Yes});
      // Yes saves the change and restores the buttons: Apply disabled, Edit enabled.
      Choose(w, "B");
      QCOMPARE(boxes.Seen().size(), 1);
      QVERIFY(!w.cmdApply->isEnabled());
      QVERIFY(w.cmdEdit->isEnabled());
      QVERIFY(SavedChoice(folder, "BRA", "ann"));
    }
  }

  void applyAndOk() {
    ProgramFolder folder;
    WriteMembersAnnBobCat(folder);
    app_testing::WriteSweeps(folder, {{"A", "a", "tournament_winner", "fun"}});
    frmMain& main = StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "A");
    gobjKelvane->SetSweepMember("A", kelvane::Variant("ARG"), "Ann");
    w.cmdApply->setEnabled(true);
    w.cmdEdit->setEnabled(false);
    // Apply saves, clears the mark and re-enables Edit; the window stays open.
    QTest::mouseClick(w.cmdApply, Qt::LeftButton);
    QVERIFY(SavedChoice(folder, "ARG", "ann"));
    QVERIFY(!w.cmdApply->isEnabled());
    QVERIFY(w.cmdEdit->isEnabled());
    QVERIFY(frmSweeps::IsLoaded());

    // OK saves even without the mark.
    gobjKelvane->SetSweepMember("A", kelvane::Variant("BRA"), "Bob");
    // OK writes the engine's sweeps even when Apply is disabled, and closes the window.
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    QVERIFY(SavedChoice(folder, "BRA", "bob"));
    QVERIFY(!frmSweeps::IsLoaded());
  }

  // A script saves the sweeps while choices wait here: Apply keeps its choice and shows it; where
  // it chose the team chosen here too, Apply is refused, naming the file, and the list shows the
  // script's choice.
  void applyKeepsAnotherProgramsChoices() {
    ProgramFolder folder;
    WriteMembersAnnBobCat(folder);
    app_testing::WriteSweeps(folder, {{"A", "a", "tournament_winner", "fun"}});
    frmMain& main = StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "A");
    gobjKelvane->SetSweepMember("A", kelvane::Variant("ARG"), "Ann");
    w.cmdApply->setEnabled(true);
    // Another program rewrites the file between the change and Apply.
    app_testing::WriteSweeps(folder, {{"A", "a", "tournament_winner", "fun", nullptr, {{"BRA", "bob"}}}});
    // Apply merges the file with the pending change: both choices end up saved, and the list shows
    // the one read from the file.
    QTest::mouseClick(w.cmdApply, Qt::LeftButton);
    QVERIFY(SavedChoice(folder, "ARG", "ann"));
    QVERIFY(SavedChoice(folder, "BRA", "bob"));
    QCOMPARE(app_testing::Row(w.TeamList, "BRA")->text(team_column::Member), QStringLiteral("Bob"));

    // This time the file and the pending change both choose ARG, for different members.
    app_testing::WriteSweeps(folder, {{"A", "a", "tournament_winner", "fun", nullptr, {{"ARG", "cat"}, {"BRA", "bob"}}}});
    gobjKelvane->SetSweepMember("A", kelvane::Variant("ARG"), "Bob");
    w.cmdApply->setEnabled(true);
    MessageBoxes boxes({QMessageBox::Ok});
    QTest::mouseClick(w.cmdApply, Qt::LeftButton);
    // The clash refuses the whole Apply; the file keeps its own choice, and the list is reloaded
    // to show it.
    QVERIFY(boxes.Text().contains("sweeps.xml was changed by another program"));
    QVERIFY(SavedChoice(folder, "ARG", "cat"));
    QCOMPARE(app_testing::Row(w.TeamList, "ARG")->text(team_column::Member), QStringLiteral("Cat"));

    // OK refused the same way keeps the window open on the script's choice.
    app_testing::WriteSweeps(folder, {{"A", "a", "tournament_winner", "fun", nullptr, {{"ARG", "ann"}, {"BRA", "bob"}}}});
    gobjKelvane->SetSweepMember("A", kelvane::Variant("ARG"), "Bob");
    // Then queues an answer for a second box on the same MessageBoxes.
    boxes.Then(QMessageBox::Ok);
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    QVERIFY(boxes.Text(1).contains("sweeps.xml was changed by another program"));
    QVERIFY(frmSweeps::IsLoaded());
    QCOMPARE(app_testing::Row(w.TeamList, "ARG")->text(team_column::Member), QStringLiteral("Ann"));
  }

  // Without a sweeps file, or with an empty one, OK with nothing changed closes quietly and
  // writes nothing.
  void okWithoutSweepsWritesNothing_data() {
    // One row with no sweeps file and one with an empty file.
    QTest::addColumn<bool>("file");
    QTest::newRow("missing") << false;
    QTest::newRow("empty") << true;
  }
  void okWithoutSweepsWritesNothing() {
    QFETCH(bool, file);
    ProgramFolder folder;
    if (file)
      folder.Write(QStringLiteral("Data/sweeps.xml"), QByteArray());
    else
      folder.Remove(QStringLiteral("Data/sweeps.xml"));
    MessageBoxes boxes({QMessageBox::Ok, QMessageBox::Ok});  // the start names an empty file
    frmMain& main = StartToMainWindow(folder);
    // Boxes seen during start are counted, so only a box from the window's OK fails the check.
    const auto at_start = boxes.Seen().size();
    frmSweeps& w = OpenSweeps(main);
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    // On failure, the message is the text of the first unexpected box.
    QVERIFY2(boxes.Seen().size() == at_start, qPrintable(boxes.Text(int(at_start))));
    QVERIFY(!frmSweeps::IsLoaded());
    // The file's presence is unchanged, and an empty file stays empty.
    QCOMPARE(QFile::exists(folder.File(QStringLiteral("Data/sweeps.xml"))), file);
    if (file) QVERIFY(folder.Read(QStringLiteral("Data/sweeps.xml")).isEmpty());
  }

  // Cancel, Esc and the close box: with changes pending they ask; No drops the changes and closes,
  // Cancel keeps the window open. Without pending changes they close and reload.
  void cancelEscAndCloseBox() {
    ProgramFolder folder;
    WriteMembersAnnBobCat(folder);
    app_testing::WriteSweeps(folder, {{"A", "a", "tournament_winner", "fun"}});
    frmMain& main = StartToMainWindow(folder);
    // The three ways of closing run through the same checks in turn.
    const std::function<void(frmSweeps&)> ways[] = {
        [](frmSweeps& w) { QTest::mouseClick(w.cmdCancel, Qt::LeftButton); },
        [](frmSweeps& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](frmSweeps& w) { w.close(); },
    };
    for (const auto& cancel : ways) {
      frmSweeps& w = OpenSweeps(main);
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      Choose(w, "A");
      gobjKelvane->SetSweepMember("A", kelvane::Variant("ARG"), "Ann");
      w.cmdApply->setEnabled(true);
      {
        // Cancel keeps the window open and the change in the engine.
        MessageBoxes boxes({QMessageBox::Cancel});
        cancel(w);
        QCOMPARE(boxes.Text(), QStringLiteral("Do you want to save changes?"));
        QVERIFY(frmSweeps::IsLoaded());
        QVERIFY(w.isVisible());
        QVERIFY(Holds("A", "ARG"));
      }
      {
        MessageBoxes boxes({QMessageBox::No});
        // No closes and unloads the window and drops the change from the engine.
        cancel(w);
        QCOMPARE(boxes.Seen().size(), 1);
        QVERIFY(!frmSweeps::IsLoaded());
        QVERIFY(!Holds("A", "ARG"));
      }
      // Lets the unloaded window be deleted before the menu opens the next one.
      app_testing::ProcessDeletions();
      // Without the mark nothing is asked, and what was not applied is dropped.
      frmSweeps& again = OpenSweeps(main);
      // The engine is changed but Apply is not enabled, so no mark is set.
      gobjKelvane->SetSweepMember("A", kelvane::Variant("ARG"), "Ann");
      MessageBoxes none;
      cancel(again);
      QVERIFY(none.Seen().isEmpty());
      QVERIFY(!frmSweeps::IsLoaded());
      QVERIFY(!Holds("A", "ARG"));
      app_testing::ProcessDeletions();
    }
    // Across all three rounds nothing was ever saved.
    QVERIFY(!SavedChoice(folder, "ARG", "ann"));
  }

  // Only a sweep without choices may go; its removal saves every pending change with it. No sweep
  // is chosen afterwards, and the sweep that takes its place in the box can be chosen at once.
  void removingASweep() {
    ProgramFolder folder;
    WriteMembersAnnBobCat(folder);
    // "A" holds no choices, so it may go; "B" holds one.
    app_testing::WriteSweeps(folder, {{"A", "a", "tournament_winner", "stake", "3"},
                                      {"B", "b", "runner_up", "fun", nullptr, {{"ARG", "ann"}}}});
    frmMain& main = StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "B");
    QVERIFY(!w.cmdRemove->isEnabled());
    Choose(w, "A");
    QVERIFY(w.cmdRemove->isEnabled());
    // The pending change is on "B" while "A" is shown.
    gobjKelvane->SetSweepMember("B", kelvane::Variant("BRA"), "Bob");
    w.cmdApply->setEnabled(true);
    {
      MessageBoxes boxes({QMessageBox::No});
      // No keeps "A" and its list.
      QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
      QCOMPARE(boxes.Text(), QStringLiteral("Are you sure you want to remove this sweep?"));
      QCOMPARE(boxes.Seen()[0].buttons, QMessageBox::Yes | QMessageBox::No);
      QVERIFY(gobjKelvane->SweepExists("A"));
      QVERIFY(w.TeamList->isVisible());
    }
    MessageBoxes boxes({QMessageBox::Yes});
    QTest::mouseClick(w.cmdRemove, Qt::LeftButton);
    // The removal is saved with the pending change on the other sweep.
    QVERIFY(!folder.Read("Data/sweeps.xml").contains("<name>A</name>"));
    QVERIFY(SavedChoice(folder, "BRA", "bob"));
    QCOMPARE(w.cboSweepList->count(), 1);
    // After removal the box still holds one sweep but has none chosen.
    QCOMPARE(w.cboSweepList->currentIndex(), -1);
    QVERIFY(w.TeamList->isHidden() && w.TeamList->topLevelItemCount() == 0);
    // With no sweep shown there is nothing to rename or print, and no stake.
    for (QPushButton* off : {w.cmdRemove, w.cmdEdit, w.cmdPrint, w.cmdApply}) QVERIFY(!off->isEnabled());
    QVERIFY(w.StakeFrame->isHidden() && w.BidsFrame->isHidden());

    // With no index chosen, picking the one remaining sweep is a change, so it loads at once.
    Choose(w, "B");
    QVERIFY(w.TeamList->isVisible());
    QVERIFY(w.cmdEdit->isEnabled() && w.cmdPrint->isEnabled());
    QCOMPARE(Row(w.TeamList, "BRA")->text(team_column::Member), QStringLiteral("Bob"));
  }

  void printingASweep() {
    ProgramFolder folder;
    WriteMembersAnnBobCat(folder);
    app_testing::WriteSweeps(folder, {{"Pool", "pool", "tournament_winner", "stake", "2.5", {{"ARG", "ann"}}},
                                      {"Bids", "bids", "most_goals_scored", "bid", nullptr, {{"ARG", "bob", "7"}}},
                                      {"Fun", "fun", "runner_up", "fun"},
                                      {"Scorers", "scorers", "top_scorer", "fun"}});
    frmMain& main = StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "Pool");
    {
      // A cancelled print dialog draws nothing, writes no PDF and shows no message.
      PrintCapture cancelled(PrintCapture::Answer::Cancel);
      MessageBoxes none;
      QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
      QCOMPARE(cancelled.Dialogs(), 1);
      QVERIFY(PrintCapture::Drawn().empty());
      QVERIFY(none.Seen().isEmpty());
      QVERIFY(cancelled.Pdf().isEmpty());
    }
    {
      // A failing printer ends in one critical message box.
      PrintCapture failing(PrintCapture::Answer::Fail);
      MessageBoxes boxes({QMessageBox::Ok});
      QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
      QVERIFY(boxes.Text().startsWith("Printer error occured. Please ensure that your default printer"));
      QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
    }
    PrintCapture capture;
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    QVERIFY(capture.Pdf().startsWith("%PDF"));
    const QStringList texts = PrintCapture::Texts();
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The first eight texts of the page head are blanks, title, date, blank, stake line and
    // blanks; the date is in the locale's short format.
    QCOMPARE(texts.mid(0, 8), (QStringList{" ", " ", "Zintorra Orvessa Pitchlog 2006: Pool", "Printed on " + date, " ",
                                           "Stake (each): " + sweeps::Currency(2.5), " ", " "}));
    const PrintedItem* heading = PrintCapture::FindText("Zintorra Orvessa Pitchlog 2006: Pool");
    QCOMPARE(heading->font_size, 16.0);
    QVERIFY(heading->bold);
    QCOMPARE(PrintCapture::FindText("Printed on " + date)->font_size, 12.0);
    QVERIFY(PrintCapture::FindText("Team")->underline);
    QVERIFY(PrintCapture::FindText("*** Argentina ***"));
    QVERIFY(!PrintCapture::FindText("Brazil")->bold);
    QVERIFY(PrintCapture::FindText("Ann"));
    // The team id column, hidden on screen, is not printed either.
    QVERIFY(!PrintCapture::FindText("ARG"));  // the hidden id column

    Choose(w, "Bids");
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    // A bid sweep prints its total in the slot where a stake sweep prints its stake.
    QCOMPARE(PrintCapture::Texts()[5], "Total Bids: " + sweeps::Currency(7));
    QVERIFY(PrintCapture::FindText("Bid"));

    Choose(w, "Fun");
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    // A fun sweep has neither, so those slots stay blank.
    QCOMPARE(PrintCapture::Texts().mid(4, 4), (QStringList{" ", " ", " ", " "}));

    // A long list turns the page and repeats its captions.
    Choose(w, "Scorers");
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    int last_page = 1;
    bool caption_on_page_2 = false;
    // Finds the last page and whether the "Player" caption was drawn again on page 2.
    for (const PrintedItem& item : PrintCapture::Drawn()) {
      last_page = std::max(last_page, item.page);
      if (item.page == 2 && item.text == QLatin1String("Player")) caption_on_page_2 = true;
    }
    QVERIFY(last_page >= 2);
    QVERIFY(caption_on_page_2);
    // One dialog each for the four printouts since this capture began.
    QCOMPARE(capture.Dialogs(), 4);
  }

  // A sweep's name too long for a line of the page is printed whole in its heading, over as many
  // lines as it takes; a later page's head gives the page number its room.
  void aLongSweepNameIsPrintedWholeOnThePage() {
    // Золотая бутса: лучший бомбардир всего чемпионата мира, ставки офиса (Golden Boot ...)
    const QString name = QString::fromUtf8(
        "\xD0\x97\xD0\xBE\xD0\xBB\xD0\xBE\xD1\x82\xD0\xB0\xD1\x8F \xD0\xB1\xD1\x83\xD1\x82\xD1\x81\xD0\xB0: "
        "\xD0\xBB\xD1\x83\xD1\x87\xD1\x88\xD0\xB8\xD0\xB9 \xD0\xB1\xD0\xBE\xD0\xBC\xD0\xB1\xD0\xB0\xD1\x80"
        "\xD0\xB4\xD0\xB8\xD1\x80 \xD0\xB2\xD1\x81\xD0\xB5\xD0\xB3\xD0\xBE \xD1\x87\xD0\xB5\xD0\xBC\xD0\xBF"
        "\xD0\xB8\xD0\xBE\xD0\xBD\xD0\xB0\xD1\x82\xD0\xB0 \xD0\xBC\xD0\xB8\xD1\x80\xD0\xB0, \xD1\x81\xD1\x82"
        "\xD0\xB0\xD0\xB2\xD0\xBA\xD0\xB8 \xD0\xBE\xD1\x84\xD0\xB8\xD1\x81\xD0\xB0 "
        "(Golden Boot of the 2022 tournament, office bids)");
    const QByteArray key =
        "_-437--43e--43b--43e--442--430--44f-_-431--443--442--441--430-:_-43b--443--447--448--438--"
        "439-_-431--43e--43c--431--430--440--434--438--440-_-432--441--435--433--43e-_-447--435--43"
        "c--43f--438--43e--43d--430--442--430-_-43c--438--440--430-__-441--442--430--432--43a--438-"
        "_-43e--444--438--441--430-__golden_boot_of_the_2022_tournament__office_bids_";
    const QByteArray utf8 = name.toUtf8();
    ProgramFolder folder;
    app_testing::WriteMembers(folder, {{"Ann", "ann"}});
    app_testing::WriteSweeps(folder,
                             {{utf8.constData(), key.constData(), "top_scorer", "fun", nullptr, {{"ARG10", "ann"}}}});
    frmMain& main = StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    frmSweeps& w = OpenSweeps(main);
    Choose(w, utf8.constData());
    QTemporaryDir dir;
    // One printer from the factory is kept to measure the page; the factory itself answers the
    // print dialog.
    const auto a4_printer = A4Printers(dir, "long-sweep.pdf");
    const std::unique_ptr<QPrinter> a4 = a4_printer();
    printing_seam::AnswerPrinterDialog(a4_printer);
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);

    const QString title = "Zintorra Orvessa Pitchlog 2006: " + name;
    const double page_width = PageWidth(*a4);
    const std::vector<PrintedItem>& drawn = printing_seam::LastPrintout();
    QStringList heading;
    int pages = 1;
    for (const PrintedItem& item : drawn) {
      pages = std::max(pages, item.page);
      if (item.kind != PrintedItem::Kind::Text) continue;
      // Every text lies within the printable width of the A4 page.
      QVERIFY2(item.x >= 0 && item.x + item.width <= page_width, qPrintable(item.text));
      // The 16-point texts on page 1 are the heading's lines; joined with spaces they must give
      // the whole title, so the title breaks only at spaces and loses nothing.
      if (item.page == 1 && item.font_size == 16 && !item.text.trimmed().isEmpty()) heading << item.text.trimmed();
      // Texts on one line stand apart: a later page's title clears its number.
      for (const PrintedItem& other : drawn)
        if (&other != &item && other.kind == PrintedItem::Kind::Text && other.page == item.page && other.y == item.y &&
            other.x > item.x)
          QVERIFY2(item.x + item.width < other.x, qPrintable(item.text + " / " + other.text));
    }
    QVERIFY(heading.size() > 1);
    QCOMPARE(heading.join(QLatin1Char(' ')), title);
    QVERIFY(pages > 1);
    // Clears the dialog answer so later slots get the default behaviour.
    printing_seam::AnswerPrinterDialog(nullptr);
  }

  // Beside a 60-character member name every team and player shows whole, on screen and on an A4
  // page measured in the printer's font, with the bid of 150.00; the name gives way on screen and
  // shows whole as its tooltip.
  void aLongMemberNameLeavesTeamsAndPlayersWhole() {
    const char* name = "Maximiliane Auguste Viktoria von Hohenzollern-Sigmaringen Os";
    // The name is exactly 60 characters, the length the existing comment names.
    QCOMPARE(std::string(name).size(), size_t{60});
    const char* key = "maximiliane_auguste_viktoria_von_hohenzollern_sigmaringen_os";
    ProgramFolder folder;
    app_testing::WriteMembers(folder, {{name, key}});
    app_testing::WriteSweeps(folder, {{"Bids", "bids", "most_goals_scored", "bid", nullptr, {{"ARG", key, "150"}}},
                                      {"Scorers", "scorers", "top_scorer", "bid", nullptr, {{"ARG10", key, "150"}}}});
    frmMain& main = StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    frmSweeps& w = OpenSweeps(main);
    QTemporaryDir dir;
    const auto a4_printer = A4Printers(dir, "long-name.pdf");
    // The printout's own printer goes with the printout; this one measures as it did.
    const std::unique_ptr<QPrinter> measure = a4_printer();
    QPrinter* a4 = measure.get();
    printing_seam::AnswerPrinterDialog(a4_printer);
    // Runs the same checks on a team list and a player list, each with its whole-text column and
    // its member column.
    for (const auto& [sweep_name, list_name, whole_column, member_column] :
         {std::tuple{"Bids", "TeamList", int(team_column::Team), int(team_column::Member)},
          std::tuple{"Scorers", "PlayerList", int(player_column::Player), int(player_column::Member)}}) {
      const int whole = whole_column;  // clang 14 can't capture a structured binding
      Choose(w, sweep_name);
      auto* list = w.findChild<QTreeWidget*>(QLatin1String(list_name));
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      // A column at least as wide as its size hint shows every cell's text whole.
      QVERIFY(list->columnWidth(whole) >= static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(whole));
      const QTreeWidgetItem* held = nullptr;
      for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(member_column) == QLatin1String(name)) held = list->topLevelItem(i);
      QVERIFY(held);
      QCOMPARE(held->toolTip(member_column), QString::fromLatin1(name));
      // The bid is the column after the member column; 150 shows as Currency(150).
      QCOMPARE(held->text(member_column + 1), sweeps::Currency(150));

      QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
      // The job name is the printout's title.
      QCOMPARE(printing_seam::LastJobName(), "Zintorra Orvessa Pitchlog 2006: " + QLatin1String(sweep_name));
      const std::vector<PrintedItem>& drawn = printing_seam::LastPrintout();
      QFont font = list->font();
      for (const QString& text : {QString::fromLatin1(name), held->text(whole)})
        QVERIFY2(PrintCapture::FindText(text), qPrintable(text));
      QVERIFY(PrintCapture::FindText(sweeps::Currency(150)));
      const double page_width = PageWidth(*a4);
      for (const PrintedItem& item : drawn) {
        if (item.kind != PrintedItem::Kind::Text) continue;
        // No printed text is cut with an ellipsis.
        QVERIFY2(!item.text.endsWith(QLatin1String("...")), qPrintable(item.text));
        QVERIFY2(item.x >= 0 && item.x + item.width <= page_width, qPrintable(item.text));
        // Cells of one row stand apart, and the rule under the row clears the letters.
        for (const PrintedItem& other : drawn) {
          if (&other == &item || other.page != item.page) continue;
          if (other.kind == PrintedItem::Kind::Text && other.y == item.y && other.x > item.x)
            QVERIFY2(item.x + item.width < other.x, qPrintable(item.text + " / " + other.text));
        }
        // Only the 8-point texts are checked against the line under their row.
        if (item.font_size != 8) continue;
        font.setPointSizeF(item.font_size);
        // The font height in printer pixels is converted to twips; at 1200 dpi, 100 pixels give
        // 100 * 1440 / 1200 = 120 twips.
        const double letters = QFontMetricsF(font, a4).height() * 1440.0 / a4->logicalDpiY();
        // 1e9 stands for no line below; in that case the check is skipped.
        double rule_below = 1e9;
        for (const PrintedItem& line : drawn)
          if (line.kind == PrintedItem::Kind::Line && line.page == item.page && line.y > item.y)
            rule_below = std::min(rule_below, line.y);
        if (rule_below < 1e9) QVERIFY2(item.y + letters < rule_below, qPrintable(item.text));
      }
    }
    // Clears the dialog answer for the slots after this one.
    printing_seam::AnswerPrinterDialog(nullptr);
  }

  // A member's name cut for want of room shows whole as its tooltip, and once the user widens the
  // window, in its column; a name never cut has no tooltip.
  void aWiderWindowShowsTheMemberWhole() {
    const QString name = QStringLiteral("Maximiliane Auguste Viktoria von Hohenzollern-Sigmaringen Os");
    ProgramFolder folder;
    app_testing::WriteMembers(folder, {{"Maximiliane Auguste Viktoria von Hohenzollern-Sigmaringen Os",
                                        "maximiliane_auguste_viktoria_von_hohenzollern_sigmaringen_os"},
                                       {"Ana", "ana"}});
    app_testing::WriteSweeps(folder, {{"Bids", "bids", "most_goals_scored", "bid", nullptr,
                                       {{"ARG", "maximiliane_auguste_viktoria_von_hohenzollern_sigmaringen_os", "150"},
                                        {"BRA", "ana", "20"}}}});
    frmMain& main = StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "Bids");
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // findItems searches column 0 by default, which is where these rows' team ids are.
    const QTreeWidgetItem* held = w.TeamList->findItems(QStringLiteral("ARG"), Qt::MatchExactly).value(0);
    const QTreeWidgetItem* short_name = w.TeamList->findItems(QStringLiteral("BRA"), Qt::MatchExactly).value(0);
    QVERIFY(held && short_name);
    QCOMPARE(held->toolTip(team_column::Member), name);
    // A name that fits gets no tooltip.
    QCOMPARE(short_name->toolTip(team_column::Member), QString());
    // 300 pixels more; QTRY_VERIFY waits for the columns to be laid out again.
    w.resize(w.width() + 300, w.height());
    const auto* list = static_cast<const QAbstractItemView*>(w.TeamList);
    QTRY_VERIFY(w.TeamList->columnWidth(team_column::Member) >= list->sizeHintForColumn(team_column::Member));
    // The header never grows past the viewport, so no horizontal scrolling is needed.
    QVERIFY(w.TeamList->header()->length() <= w.TeamList->viewport()->width());
  }

  // Under a decimal comma: the sweeps by name as the language orders them; values and bids right
  // under their captions, the bids in sight without scrolling from the first load on, and a large
  // total of bids whole.
  void listsReadInTheUsersLanguage() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // QLocale and the C library's LC_MONETARY both use a decimal comma here.
    const testing_support::ProcessLocale money(testing_support::kDecimalCommaLocale, LC_MONETARY);
    QVERIFY2(money.ok(), "no decimal-comma locale: run scripts/install-deps");
    ProgramFolder folder;
    app_testing::WriteMembers(folder, {{"Maximiliane Mustermann-Lüdenscheid", "maximiliane_mustermann-l__denscheid"},
                                       {"Bob", "bob"}});
    const std::vector<TestChoice> bids = {{"FRA", "maximiliane_mustermann-l__denscheid", "98765.43"},
                                          {"ARG", "bob", "12345.67"}};
    app_testing::WriteSweeps(folder, {{"zeta", "zeta", "tournament_winner", "fun"},
                                      {"Équipe", "_quipe", "most_goals_scored", "bid", nullptr, bids},
                                      {"Alpha", "alpha", "tournament_winner", "fun"},
                                      {"Scorers", "scorers", "top_scorer", "bid", nullptr, {{"FRA10", "bob", "12345.67"}}}});
    frmMain& main = StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    frmSweeps& w = OpenSweeps(main);
    for (const char* sweep : {"Équipe", "Scorers"}) {
      Choose(w, sweep);
      QCoreApplication::processEvents();
      // Whichever list the chosen sweep shows.
      QTreeWidget* list = w.TeamList->isVisible() ? w.TeamList : w.PlayerList;
      QVERIFY2(list->header()->length() <= list->viewport()->width(), sweep);
      QTreeWidgetItem* row = list->topLevelItem(0);
      for (int column : {static_cast<int>(team_column::Value), static_cast<int>(team_column::Bid)}) {
        QVERIFY(row->textAlignment(column) & Qt::AlignRight);
        // Each value and bid column is wide enough for its first row's text.
        QVERIFY2(list->columnWidth(column) >= list->fontMetrics().horizontalAdvance(row->text(column)), sweep);
      }
      // The first row's bid is written with a decimal comma, whichever of the two bids heads the
      // list.
      QVERIFY(row->text(team_column::Bid).contains(QLatin1String("345,67")) ||
              row->text(team_column::Bid).contains(QLatin1String("765,43")));
    }
    Choose(w, "Équipe");
    // 98765.43 + 12345.67 = 111111.10, shown whole once the label has its room.
    QCOMPARE(w.BidsLabel->text(), sweeps::Currency(111111.10));
    QTRY_VERIFY(w.BidsLabel->sizeHint().width() <= w.BidsLabel->width());
    // The bids frame ends before the members button, and Remove ends before OK.
    QVERIFY(w.BidsFrame->geometry().right() < w.cmdMembers->x());
    QVERIFY(w.cmdRemove->geometry().right() < w.cmdOK->mapTo(&w, QPoint(0, 0)).x());
    QStringList entries;
    for (int i = 0; i < w.cboSweepList->count(); ++i) entries << w.cboSweepList->itemText(i);
    // By code point, "É" would sort after "zeta"; the language order puts it after "Alpha".
    QCOMPARE(entries, (QStringList{"Alpha", "Équipe", "Scorers", "zeta"}));
  }

  // The open window, and its printout, follow every change of the results and of the result set.
  void followsTheResults() {
    ProgramFolder folder;
    WriteMembersAnnBobCat(folder);
    app_testing::WriteSweeps(folder, {{"Winner", "winner", "tournament_winner", "fun", nullptr, {{"ARG", "ann"}}},
                                      {"Goals", "goals", "total_goals", "fun", nullptr, {{"150", "bob"}}}});
    frmMain& main = StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "Winner");
    QCOMPARE(w.TeamList->topLevelItem(0)->text(team_column::Team), QStringLiteral("*** Argentina ***"));

    // Switching result sets updates the open window without a reload: no winner is marked any
    // more, and the member stays.
    main.OpenResultsSet("Results");
    QCOMPARE(Row(w.TeamList, "ARG")->text(team_column::Team), QStringLiteral("Argentina"));
    QVERIFY(!Row(w.TeamList, "ARG")->font(team_column::Team).bold());
    QCOMPARE(Row(w.TeamList, "ARG")->text(team_column::Member), QStringLiteral("Ann"));
    PrintCapture capture;
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    QVERIFY(PrintCapture::FindText("Argentina"));
    QVERIFY(!PrintCapture::FindText("*** Argentina ***"));

    Choose(w, "Goals");
    // The target in the header follows the result set: (0) with no results, (172) with the
    // tournament's.
    QVERIFY(w.NumberList->headerItem()->text(number_column::Number).endsWith(QLatin1String("(0)")));
    main.OpenResultsSet("Tournament 2022");
    QVERIFY(w.NumberList->headerItem()->text(number_column::Number).endsWith(QLatin1String("(172)")));
  }

  // After New, a "No" to saving and no new sweep after all, the list shows the choices the sweeps
  // hold again, and nothing is pending.
  void newDroppingChangesShowsWhatIsLeft() {
    ProgramFolder folder;
    WriteMembersAnnBobCat(folder);
    app_testing::WriteSweeps(folder, {{"A", "a", "tournament_winner", "fun", nullptr, {{"FRA", "bob"}}}});
    frmMain& main = StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "A");
    gobjKelvane->SetSweepMember("A", kelvane::Variant("ARG"), "Ann");
    w.LoadTeamList("A");
    w.cmdApply->setEnabled(true);
    w.cmdEdit->setEnabled(false);
    MessageBoxes boxes({QMessageBox::No});
    // The dialog closes without making a sweep; the No before it dropped the pending change.
    QVERIFY(app_testing::OnModal<frmNewSweep>([&] { QTest::mouseClick(w.cmdNewSweep, Qt::LeftButton); },
                                              [](frmNewSweep&) {}));
    QCOMPARE(boxes.Text(), QStringLiteral("Do you want to save changes first?"));
    // The list is reloaded from the engine: the dropped choice is gone and the saved one shows.
    QVERIFY(Row(w.TeamList, "ARG")->text(team_column::Member).isEmpty());
    QCOMPARE(Row(w.TeamList, "FRA")->text(team_column::Member), QStringLiteral("Bob"));
    QVERIFY(!w.cmdApply->isEnabled());
    QVERIFY(w.cmdEdit->isEnabled());
  }

  // Ending the program does not drop unapplied sweep changes unasked.
  void programEndWithChangesPending() {
    ProgramFolder folder;
    WriteMembersAnnBobCat(folder);
    app_testing::WriteSweeps(folder, {{"A", "a", "tournament_winner", "fun"}});
    frmMain& main = StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps(main);
    Choose(w, "A");
    gobjKelvane->SetSweepMember("A", kelvane::Variant("ARG"), "Ann");
    w.cmdApply->setEnabled(true);
    // Behind the main window, with unsaved results too: the first question comes over the
    // sweeps window and says it is about the sweeps.
    main.SaveResults->setEnabled(true);
    main.raise();
    main.activateWindow();
    {
      MessageBoxes boxes({QMessageBox::Cancel});
      main.close();
      QCOMPARE(boxes.Text(), QStringLiteral("Do you want to save the changes to the sweeps?"));
      // The box is owned by the sweeps window even though the main window is in front.
      QCOMPARE(boxes.Seen()[0].owner, QStringLiteral("frmSweeps"));
      // Cancel stops the program from ending, and both windows stay loaded.
      QVERIFY(frmMain::IsLoaded() && frmSweeps::IsLoaded());
    }
    // With the results mark cleared, only the sweeps question is asked; Yes saves and lets the
    // program end.
    main.SaveResults->setEnabled(false);
    MessageBoxes boxes({QMessageBox::Yes});
    main.close();
    QCOMPARE(boxes.Seen().size(), 1);
    QVERIFY(!frmMain::IsLoaded());
    QVERIFY(SavedChoice(folder, "ARG", "ann"));
  }
};

QTEST_MAIN(SweepsWindowTest)
#include "sweeps_window_test.moc"
