// The sweeps windows read whole at the font sizes people choose and in German: every caption,
// label, box and button shows its text and stands inside its window, with the 2022 results, long
// member names, large bids and the notes that appear on a refused amount or on pending changes.
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "app/shell/frm_main.h"
#include "app/sweeps/frm_accounts.h"
#include "app/sweeps/frm_edit_sweep.h"
#include "app/sweeps/frm_member_details.h"
#include "app/sweeps/frm_members.h"
#include "app/sweeps/frm_new_member.h"
#include "app/sweeps/frm_new_sweep.h"
#include "app/sweeps/frm_number_list_entry.h"
#include "app/sweeps/frm_player_list_entry.h"
#include "app/sweeps/frm_sweeps.h"
#include "app/sweeps/frm_team_list_entry.h"
#include "app/sweeps/money.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/program_fixture.h"
#include "tests/app/support/sweeps_files.h"
#include "tests/app/support/text_fit.h"
#include "tests/app/support/user_locale.h"

using namespace pitchlog;
using app_testing::CutControls;
using app_testing::OnModal;
using app_testing::ProgramFolder;

namespace {

// The longest member name in the pool, used again to find that member's row in the accounts list.
const char* const kLongName = "Featherstonehaugh-Worthington";

// The test data is the 2022 result set with these members and sweeps, to show long names, large
// amounts and every kind of list the sweeps window has.
void WritePool(const ProgramFolder& folder) {
  app_testing::WriteMembers(folder, {{kLongName, "featherstonehaugh_worthington"},
                                     {"Maximiliane Mustermann-Luedenscheid", "maximiliane_mustermann_luedenscheid",
                                      "123456.78"},
                                     {"Bob", "bob"}});
  // One sweep per list kind: teams (FRA, ARG), players (FRA10), numbers (172, 160). The last, with
  // the longest name and no entries, is for the edit dialog's caption.
  app_testing::WriteSweeps(
      folder,
      {{"The Office Auction Of The Year", "the_office_auction_of_the_year", "most_goals_scored", "bid", nullptr,
        {{"FRA", "featherstonehaugh_worthington", "98765.43"}, {"ARG", "bob", "12345.67"}}},
       {"Golden Boot", "golden_boot", "top_scorer", "stake", "2.5",
        {{"FRA10", "maximiliane_mustermann_luedenscheid"}, {"ARG10", "featherstonehaugh_worthington"}}},
       {"Scorers Auction", "scorers_auction", "top_scorer", "bid", nullptr,
        {{"FRA10", "featherstonehaugh_worthington", "250"}}},
       {"Total Goals Guess", "total_goals_guess", "total_goals", "bid", nullptr,
        {{"172", "bob", "3"}, {"160", "featherstonehaugh_worthington", "1234.5"}}},
       {"The Grand Office Sweepstake of the Second Floor Accounts Department",
        "the_grand_office_sweepstake_of_the_second_floor_accounts_department", "runner_up", "fun", nullptr, {}}});
}

// Finds a top-level row by its first column.
QTreeWidgetItem* Row(const QTreeWidget* list, const QString& text) {
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (list->topLevelItem(i)->text(0) == text) return list->topLevelItem(i);
  // qFatal ends the whole test run, so a missing row stops there and nothing after this line runs.
  qFatal("no row %s", qPrintable(text));
}

void DoubleClick(QTreeWidget* list, const QString& text) {
  QTreeWidgetItem* row = Row(list, text);
  list->setCurrentItem(row);
  // Emitting the signal runs the list's double-click handler whatever the row's position on
  // screen. The current item is set first so a handler that reads it sees this row.
  emit list->itemDoubleClicked(row, 0);
}

// The faults of a window, each led by the window's name.
void Collect(QStringList& faults, const QWidget& window, const QString& what = QString()) {
  // The layouts answer a change of contents in posted events, a window's new size in more: on a
  // busy machine they may take a while to settle.
  QTest::qWait(20);
  // The result is dropped on purpose: after at most a second, whatever is still cut gets reported
  // below.
  static_cast<void>(QTest::qWaitFor([&] { return CutControls(window).isEmpty(); }, 1000));
  // With a label the name reads, for example, "frmSweeps Golden Boot", so each sweep's faults are
  // told apart.
  const QString name = what.isEmpty() ? window.objectName() : window.objectName() + QLatin1Char(' ') + what;
  for (const QString& fault : CutControls(window)) faults << name + QStringLiteral(": ") + fault;
  // A window that would fit its screen stands inside it.
  const QRect screen = window.screen()->availableGeometry();
  // The screen check applies only when the minimum size fits the screen. With a 1920x1040 area and
  // a 800x600 minimum, expandedTo keeps 1920x1040 and the frame must lie inside. A 2000-wide
  // minimum gives 2000x1040, which differs, and the check is skipped.
  if (screen.size().expandedTo(window.minimumSize()) == screen.size() && !screen.contains(window.frameGeometry()))
    faults << name + QStringLiteral(": stands outside the screen");
}

// Opens a modal dialog through `open`, lets `prepare` put it in the state to measure, then
// collects its faults while it is still shown.
template <typename Dialog>
void CollectModal(QStringList& faults, const std::function<void()>& open,
                  const std::function<void(Dialog&)>& prepare = {}) {
  const bool seen = OnModal<Dialog>(open, [&](Dialog& d) {
    if (prepare) prepare(d);
    Collect(faults, d);
  });
  // A dialog that never appeared is a fault too, named by its Qt class name.
  if (!seen) faults << QLatin1String(Dialog::staticMetaObject.className()) + QStringLiteral(" did not open");
  // Closed dialogs are deleted before the next one opens, so stale windows are not measured or
  // found again.
  app_testing::ProcessDeletions();
}

frmSweeps& OpenSweeps() {
  // One shared instance; cleanup unloads it between test functions.
  frmSweeps& w = frmSweeps::Get();
  w.show();
  return w;
}

void Choose(frmSweeps& w, const char* sweep) {
  // findText gives -1 for an unknown name, and index -1 leaves no sweep chosen rather than
  // failing.
  w.cboSweepList->setCurrentIndex(w.cboSweepList->findText(QString::fromUtf8(sweep)));
}

// A refused amount shows its note.
void Refuse(sweeps::MoneyBox* box) {
  box->setFocus();
  // Mixed separators that the box refuses. Focus comes before the text and Settle after it, so the
  // box's note is showing when Collect measures the dialog.
  box->setText(QStringLiteral("1.2.3,4"));
  box->Settle();
}

QString RowLocale() {
  QFETCH(QString, locale);
  // An empty locale in a data row means the "C" locale.
  return locale.isEmpty() ? QStringLiteral("C") : locale;
}

qreal RowPoints() {
  QFETCH(qreal, points);
  return points;
}

// The data row's locale and font size, and a program folder with the pool, while it lives.
class RowSetting {
 public:
  // Members start in declaration order: locale, then font size, then folder. The pool is written
  // only after all three exist, and they are undone in reverse when the row ends.
  RowSetting() : user_(RowLocale()), font_(RowPoints()) { WritePool(folder_); }
  // False when the locale could not be set up, which the tests report with the hint to install
  // dependencies.
  bool ok() const { return user_.ok(); }
  const ProgramFolder& folder() const { return folder_; }

 private:
  app_testing::UserLocale user_;
  app_testing::AppFontSize font_;
  ProgramFolder folder_;
};

// Names each fault on its own line, then fails on any.
void VerifyWhole(const QStringList& faults) {
  // Each fault goes to the log first, so the single failure below can list them all.
  for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
  // Three faults, for example, fail with "3 controls cut or outside".
  QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 controls cut or outside").arg(faults.size())));
}

}  // namespace

class FontSizesSweepsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  // Unloads the windows, then processes pending deletions, then resets the program, so each data
  // row starts from a fresh program.
  void cleanup() {
    frmSweeps::Unload();
    frmMembers::Unload();
    app_testing::ProcessDeletions();
    app_testing::ResetProgram();
  }

  // Supplies the locale and points columns that RowLocale and RowPoints fetch.
  void sweepsWindowAndChoiceDialogs_data() { app_testing::FontSizeRows(); }
  void sweepsWindowAndChoiceDialogs() {
    const RowSetting row;
    QVERIFY2(row.ok(), "run scripts/install-deps");
    const ProgramFolder& folder = row.folder();
    frmMain& main = app_testing::StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    frmSweeps& w = OpenSweeps();
    QStringList faults;
    // The empty window is measured first, then once per list kind.
    Collect(faults, w, QStringLiteral("without a sweep"));
    for (const char* sweep : {"The Office Auction Of The Year", "Golden Boot", "Scorers Auction", "Total Goals Guess"}) {
      Choose(w, sweep);
      Collect(faults, w, QString::fromUtf8(sweep));
    }
    // The auction sweep shows a team list; its FRA bid dialog is measured with a refused bid note.
    Choose(w, "The Office Auction Of The Year");
    CollectModal<frmTeamListEntry>(faults, [&] { DoubleClick(w.TeamList, QStringLiteral("FRA")); },
                                   [](frmTeamListEntry& d) { Refuse(d.txtBid); });
    Choose(w, "Golden Boot");
    // "[New]" opens the entry dialog empty, and an existing row opens it filled, so both layouts
    // are measured.
    CollectModal<frmPlayerListEntry>(faults, [&] { DoubleClick(w.PlayerList, QStringLiteral("[New]")); });
    CollectModal<frmPlayerListEntry>(faults, [&] { DoubleClick(w.PlayerList, QStringLiteral("FRA10")); });
    Choose(w, "Scorers Auction");
    CollectModal<frmPlayerListEntry>(faults, [&] { DoubleClick(w.PlayerList, QStringLiteral("[New]")); });
    Choose(w, "Total Goals Guess");
    CollectModal<frmNumberListEntry>(faults, [&] { DoubleClick(w.NumberList, QStringLiteral("[New]")); },
                                     [](frmNumberListEntry& d) { Refuse(d.txtBid); });
    // The existing 160 guess holds a large bid.
    CollectModal<frmNumberListEntry>(faults, [&] { DoubleClick(w.NumberList, QStringLiteral("160")); });
    VerifyWhole(faults);
  }

  void newAndRenamedSweep_data() { app_testing::FontSizeRows(); }
  void newAndRenamedSweep() {
    const RowSetting row;
    QVERIFY2(row.ok(), "run scripts/install-deps");
    const ProgramFolder& folder = row.folder();
    app_testing::StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps();
    Choose(w, "The Office Auction Of The Year");
    QStringList faults;
    // The new-sweep dialog is measured after switching to a stake and entering a refused stake, so
    // the stake box and its note are both shown.
    CollectModal<frmNewSweep>(faults, [&] { w.cmdNewSweep->click(); }, [](frmNewSweep& d) {
      d.cboOptions->setCurrentIndex(d.cboOptions->findText(QStringLiteral("Fewest Goals Conceded")));
      d.optStake->click();
      Refuse(d.txtStake);
    });
    CollectModal<frmEditSweep>(faults, [&] { w.cmdEdit->click(); });
    // Editing the sweep with the longest name tests the dialog's caption and name box.
    Choose(w, "The Grand Office Sweepstake of the Second Floor Accounts Department");
    CollectModal<frmEditSweep>(faults, [&] { w.cmdEdit->click(); });
    VerifyWhole(faults);
  }

  // Twenty members are more than the window shows at once: the list scrolls down to the last,
  // which then stands whole above the list's lower edge, and shows every column without
  // scrolling sideways, also where a desktop scaled by a fraction gave the window a pixel or two
  // less than it asked for.
  void accountsOfTwentyMembers_data() { app_testing::FontSizeRows(); }
  void accountsOfTwentyMembers() {
    const RowSetting row;
    QVERIFY2(row.ok(), "run scripts/install-deps");
    std::vector<std::string> names;
    std::vector<app_testing::TestMember> members;
    // Every name is added before any c_str is taken. Growing the vector may move the strings,
    // which would leave earlier pointers dangling. `names` outlives `members` for the same reason.
    for (int m = 1; m <= 20; ++m) names.push_back("Member " + std::to_string(m));
    for (const std::string& name : names) members.push_back({name.c_str(), name.c_str(), "1234.5"});
    app_testing::WriteMembers(row.folder(), members);
    frmMain& main = app_testing::StartToMainWindow(row.folder());
    const bool seen = OnModal<frmAccounts>([&] { main.findChild<QAction*>(QStringLiteral("Accounts"))->trigger(); },
                                           [](frmAccounts& a) {
      // Opened high enough for the twenty where the screen has room.
      QTest::qWait(20);
      QCOMPARE(CutControls(a), QStringList());
      // Two pixels fewer than the window asked for, as a fractional desktop scale can give.
      a.resize(a.width() - 2, a.height());
      QTest::qWait(20);
      QTreeWidget& list = *a.lvwMembers;
      QCOMPARE(list.topLevelItemCount(), 20);
      // The columns' total width must fit the viewport, so no column needs a sideways scroll.
      QVERIFY2(list.header()->length() <= list.viewport()->width(),
               qPrintable(QStringLiteral("columns %1 px in a list %2 px wide").arg(list.header()->length()).arg(list.viewport()->width())));
      QTRY_COMPARE(list.horizontalScrollBar()->maximum(), 0);
      // Index 19 is the twentieth member.
      QTreeWidgetItem* last = list.topLevelItem(19);
      list.scrollToItem(last);
      // Events are handled so the scroll is applied before the row's rectangle is read.
      QApplication::processEvents();
      QVERIFY2(list.viewport()->rect().contains(list.visualItemRect(last)),
               qPrintable(QStringLiteral("the last row at %1 px to %2 px of %3")
                              .arg(list.visualItemRect(last).top())
                              .arg(list.visualItemRect(last).bottom())
                              .arg(list.viewport()->height())));
      // Narrowed until the names give way, a cut name shows whole as its tooltip; widened
      // again, the names are whole and need none.
      const auto tip = [&] { return last->data(accounts_column::Member, Qt::ToolTipRole).toString(); };
      QCOMPARE(tip(), QString());
      const int wide = a.width();
      // At the minimum width the member column shrinks below the width of "Member 20" in the
      // list's font.
      a.resize(a.minimumWidth(), a.height());
      QTRY_VERIFY(list.columnWidth(accounts_column::Member) <
                  list.fontMetrics().horizontalAdvance(last->text(accounts_column::Member)));
      QCOMPARE(tip(), QStringLiteral("Member 20"));
      a.resize(wide, a.height());
      QTRY_COMPARE(tip(), QString());
    });
    QVERIFY(seen);
  }

  void membersAndAccounts_data() { app_testing::FontSizeRows(); }
  // Members are rewritten with balances. "Nobody Yet" has no amount, so the details dialog is
  // measured for a member with nothing paid.
  void membersAndAccounts() {
    const RowSetting row;
    QVERIFY2(row.ok(), "run scripts/install-deps");
    const ProgramFolder& folder = row.folder();
    app_testing::WriteMembers(folder, {{kLongName, "featherstonehaugh_worthington", "100"},
                                       {"Maximiliane Mustermann-Luedenscheid", "maximiliane_mustermann_luedenscheid",
                                        "123456.78"},
                                       {"Bob", "bob"},
                                       {"Nobody Yet", "nobody_yet"}});
    frmMain& main = app_testing::StartToMainWindow(folder);
    frmSweeps& w = OpenSweeps();
    QStringList faults;
    // The member dialogs open from within the members window, so they are collected while it is
    // still shown.
    CollectModal<frmMembers>(faults, [&] { w.cmdMembers->click(); }, [&](frmMembers& m) {
      CollectModal<frmNewMember>(faults, [&] { DoubleClick(m.MemberList, QStringLiteral("[New]")); });
      CollectModal<frmMemberDetails>(faults, [&] { DoubleClick(m.MemberList, QStringLiteral("Nobody Yet")); });
    });
    // With sweep changes pending, both money windows say so.
    w.cmdApply->setEnabled(true);
    // The accounts window opens from the main window's "Accounts" action, with the apply button
    // enabled to stand for pending sweep changes.
    CollectModal<frmAccounts>(faults, [&] { main.findChild<QAction*>(QStringLiteral("Accounts"))->trigger(); },
                              [&](frmAccounts& a) {
                                CollectModal<frmMemberDetails>(faults,
                                                               [&] { DoubleClick(a.lvwMembers, QLatin1String(kLongName)); });
                              });
    // The button is turned off again so the second accounts window shows no pending note.
    w.cmdApply->setEnabled(false);
    // Leaving with the refused payment asks whether to save it: no.
    const app_testing::MessageBoxes unsaved({QMessageBox::No});
    // The payment is refused in the member details, so closing it raises the save question that
    // `unsaved` answers No.
    CollectModal<frmAccounts>(faults, [&] { main.findChild<QAction*>(QStringLiteral("Accounts"))->trigger(); },
                              [&](frmAccounts& a) {
                                CollectModal<frmMemberDetails>(
                                    faults, [&] { DoubleClick(a.lvwMembers, QLatin1String(kLongName)); },
                                    [](frmMemberDetails& d) { Refuse(d.txtPaid); });
                              });
    VerifyWhole(faults);
  }
};

// Runs each slot once per font-size row in a test application.
QTEST_MAIN(FontSizesSweepsTest)
#include "font_sizes_sweeps_test.moc"
