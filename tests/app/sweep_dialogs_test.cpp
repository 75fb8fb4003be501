// The new sweep and rename sweep dialogs, opened from the sweeps window: refusals, the name that
// follows the option picked, the types and stakes written, and renaming.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QLocale>
#include <QTest>
#include <QTreeWidget>

#include "app/kit/program.h"
#include "app/shell/frm_main.h"
#include "app/sweeps/frm_edit_sweep.h"
#include "app/sweeps/frm_new_sweep.h"
#include "app/sweeps/frm_sweeps.h"
#include "app/sweeps/money.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/program_fixture.h"
#include "tests/app/support/sweeps_files.h"
#include "tests/app/support/user_locale.h"

using namespace pitchlog;
using app_testing::MessageBoxes;
using app_testing::OnModal;
using app_testing::ProgramFolder;
using app_testing::StartToMainWindow;

namespace {

// Takes the main window only so the caller must have started the program first; the window itself
// comes straight from the frmSweeps::Get singleton and is shown directly, not through the menu.
frmSweeps& OpenSweeps(frmMain& main) {
  Q_UNUSED(main);
  frmSweeps& w = frmSweeps::Get();
  w.show();
  return w;
}

void Choose(frmSweeps& w, const char* sweep) {
  // findText gives -1 for a name the list lacks, and setCurrentIndex(-1) clears the selection, so
  // a misspelt sweep leaves no sweep chosen instead of failing here.
  w.cboSweepList->setCurrentIndex(w.cboSweepList->findText(QLatin1String(sweep)));
}

QStringList Entries(const QComboBox* combo) {
  // Collects the item texts in display order, so a whole list, order included, can be compared
  // with one QCOMPARE.
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

// The sweeps file without the blanks between its elements.
QString Saved(const ProgramFolder& folder) {
  // Lets a check match a run of adjacent elements as one string: for example "</name>\n    <type>"
  // reads as "</name><type>".
  return QString::fromUtf8(folder.Read(QStringLiteral("Data/sweeps.xml"))).replace(QRegularExpression(">\\s+<"), "><");
}

// Picks by display text; an option the box lacks gives index -1, which leaves no option picked.
void Pick(frmNewSweep& d, const char* option) { d.cboOptions->setCurrentIndex(d.cboOptions->findText(option)); }

// One member and two sweeps. "Office Pool" holds one choice (ARG for the member) and "Goals" holds
// none; the list shows them as "Goals", "Office Pool".
void WriteTwo(const ProgramFolder& folder) {
  app_testing::WriteMembers(folder, {{"Ann", "ann"}});
  app_testing::WriteSweeps(folder, {{"Office Pool", "office_pool", "tournament_winner", "fun", nullptr, {{"ARG", "ann"}}},
                                    {"Goals", "goals", "total_goals", "fun"}});
}

bool NewSweep(frmSweeps& w, const std::function<void(frmNewSweep&)>& action) {
  // Returns false when the dialog never opens, as when the save question before it is cancelled;
  // otherwise action runs while the dialog is modal.
  return OnModal<frmNewSweep>([&] { QTest::mouseClick(w.cmdNewSweep, Qt::LeftButton); }, action);
}

// A new fixed-stake sweep of the top scorer option.
bool NewStakeSweep(frmSweeps& w, const std::function<void(frmNewSweep&)>& action) {
  // The option is picked before the stake type so that the empty name box takes "Top Scorer";
  // clicking optStake is what enables txtStake.
  return NewSweep(w, [&](frmNewSweep& d) {
    Pick(d, "Top Scorer");
    d.optStake->click();
    action(d);
  });
}

bool Rename(frmSweeps& w, const std::function<void(frmEditSweep&)>& action) {
  // Same pattern as NewSweep, but through the Edit button and the rename dialog frmEditSweep.
  return OnModal<frmEditSweep>([&] { QTest::mouseClick(w.cmdEdit, Qt::LeftButton); }, action);
}

}  // namespace

// Each slot builds its own ProgramFolder and starts the program on it, so no slot sees another's
// sweeps file.
class SweepDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before all slots, so every slot shares the same temporary registry.
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() {
    // The window is unloaded and its pending deletions processed before the program is reset, so
    // the next slot's frmSweeps::Get builds a new window on fresh data.
    frmSweeps::Unload();
    app_testing::ProcessDeletions();
    app_testing::ResetProgram();
  }

  // Every failed check in one box, line by line; the dialog stays open with its boxes as they were.
  void newSweepRefusals() {
    ProgramFolder folder;
    WriteTwo(folder);
    frmSweeps& w = OpenSweeps(StartToMainWindow(folder));
    // One Ok answer for each of the three refused clicks on OK below.
    MessageBoxes boxes({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
    QVERIFY(NewSweep(w, [&](frmNewSweep& d) {
      QCOMPARE(d.windowTitle(), QStringLiteral("New Sweep"));
      // Eleven shipped options, none picked at first; Fun is the default type, so the stake box
      // starts disabled.
      QCOMPARE(d.cboOptions->count(), 11);
      QCOMPARE(d.cboOptions->currentIndex(), -1);
      QVERIFY(d.optFun->isChecked());
      QVERIFY(!d.txtStake->isEnabled());
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      // Each failed check ends with "\r\n", the last one too.
      QCOMPARE(boxes.Text(0), QStringLiteral("Please select an option\r\nPlease enter a name for your sweep\r\n"));
      QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
      // Differs from "Office Pool" only in letter case, yet is refused as in use, so the name
      // check ignores case.
      d.txtName->setText(QStringLiteral("office POOL"));
      d.optStake->click();
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      // The messages come in a fixed order: name in use, then option, then stake.
      QCOMPARE(boxes.Text(1), QStringLiteral("Name already in use\r\nPlease select an option\r\nPlease enter a stake value\r\n"));
      QVERIFY(frmNewSweep::IsLoaded());
      QCOMPARE(d.txtName->text(), QStringLiteral("office POOL"));
      // Blanks alone are no name.
      d.txtName->setText(QStringLiteral("   "));
      // Back to Fun, so the stake check no longer applies and the third box lists only option and
      // name.
      d.optFun->click();
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      QCOMPARE(boxes.Text(2), QStringLiteral("Please select an option\r\nPlease enter a name for your sweep\r\n"));
    }));
    // Three refusals and no sweep added: the list still holds the two written sweeps.
    QCOMPARE(Entries(w.cboSweepList), (QStringList{"Goals", "Office Pool"}));
  }

  // A pick fills the name box while it is empty or holds the previous pick's name.
  void nameFollowsThePick() {
    ProgramFolder folder;
    WriteTwo(folder);
    frmSweeps& w = OpenSweeps(StartToMainWindow(folder));
    QVERIFY(NewSweep(w, [&](frmNewSweep& d) {
      Pick(d, "Runner-up");
      QCOMPARE(d.txtName->text(), QStringLiteral("Runner-up"));
      Pick(d, "Top Scorer");
      QCOMPARE(d.txtName->text(), QStringLiteral("Top Scorer"));
      // Typing after the picked name makes the box hold text no pick gave, so the next pick must
      // leave it alone.
      QTest::keyClicks(d.txtName, " 2022");
      Pick(d, "Third Place");
      QCOMPARE(d.txtName->text(), QStringLiteral("Top Scorer 2022"));
      // An emptied box follows the picks again.
      d.txtName->clear();
      Pick(d, "Total Goals");
      QCOMPARE(d.txtName->text(), QStringLiteral("Total Goals"));
    }));
  }

  // Created and saved at once, listed in order and shown; only a fixed-stake sweep has a stake.
  void newSweepsOfEachType() {
    ProgramFolder folder;
    WriteTwo(folder);
    frmSweeps& w = OpenSweeps(StartToMainWindow(folder));
    QVERIFY(NewStakeSweep(w, [&](frmNewSweep& d) {
      QVERIFY(d.txtStake->isEnabled());
      // A third decimal is refused as a whole, never cut; the stake is mended in the box.
      const QString typed = "2" + QLocale().decimalPoint() + "505";
      QTest::keyClicks(d.txtStake, typed);
      QCOMPARE(d.txtStake->text(), typed);
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      // Refused() and the visible mark show the refusal on the box itself; the dialog stays open.
      QVERIFY(frmNewSweep::IsLoaded() && d.txtStake->Refused());
      QVERIFY(!d.txtStake->Mark()->isHidden());
      QTest::keyClick(d.txtStake, Qt::Key_End);
      QTest::keyClick(d.txtStake, Qt::Key_Backspace);
      // Backspace removes the third decimal, giving "2.50", which is accepted and saved as 2.5.
      QCOMPARE(d.txtStake->text(), typed.chopped(1));
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      QVERIFY(!frmNewSweep::IsLoaded());
    }));
    // The new sweep is listed in name order and chosen at once; a top scorer option shows the
    // player list.
    QCOMPARE(Entries(w.cboSweepList), (QStringList{"Goals", "Office Pool", "Top Scorer"}));
    QCOMPARE(w.cboSweepList->currentText(), QStringLiteral("Top Scorer"));
    QVERIFY(w.PlayerList->isVisible());
    QCOMPARE(w.StakeLabel->text(), sweeps::Currency(2.5));
    QVERIFY(Saved(folder).contains("<name>Top Scorer</name><sweepoption>top_scorer</sweepoption>"
                                                   "<type>stake</type><stake>2.5</stake>"));

    // Loops over pointers to members, so one body tries the Fun and the Bid button in turn.
    for (QRadioButton* frmNewSweep::*type : {&frmNewSweep::optFun, &frmNewSweep::optBid}) {
      QVERIFY(NewSweep(w, [&](frmNewSweep& d) {
        Pick(d, "Runner-up");
        d.optStake->click();
        QTest::keyClicks(d.txtStake, "4");
        (d.*type)->click();
        QVERIFY(!d.txtStake->isEnabled());
        QCOMPARE(d.txtStake->text(), QStringLiteral("4"));
        d.txtName->setText(type == &frmNewSweep::optFun ? QStringLiteral("A Fun") : QStringLiteral("A Bid"));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      }));
    }
    const QString saved = Saved(folder);
    // "</type></sweep>" straight after the type shows that no <stake> element is written for a fun
    // or bid sweep, even with text left in the box.
    QVERIFY(saved.contains("<name>A Fun</name><sweepoption>runner_up</sweepoption><type>fun</type></sweep>"));
    QVERIFY(saved.contains("<name>A Bid</name><sweepoption>runner_up</sweepoption><type>bid</type></sweep>"));
    // "A Bid" sorts before "A Fun" and "Goals", so the last sweep made is both chosen and first in
    // the list; a bid sweep shows the bids frame.
    QCOMPARE(w.cboSweepList->currentText(), QStringLiteral("A Bid"));
    QVERIFY(w.BidsFrame->isVisible());
    QCOMPARE(w.cboSweepList->itemText(0), QStringLiteral("A Bid"));
  }

  // A stake the locale does not write (a decimal comma in de_CH) is refused, never read as 1250.
  void aStakeInAnotherFormIsRefused() {
    const app_testing::UserLocale swiss(QStringLiteral("de_CH"));
    // ok() is false when the system lacks the locale; the message names the script that installs
    // it.
    QVERIFY2(swiss.ok(), "run scripts/install-deps");
    ProgramFolder folder;
    WriteTwo(folder);
    frmSweeps& w = OpenSweeps(StartToMainWindow(folder));
    QVERIFY(NewStakeSweep(w, [&](frmNewSweep& d) {
      // The box takes "12,50" as typed; only OK refuses it, and nothing reaches the file.
      QTest::keyClicks(d.txtStake, "12,50");
      QCOMPARE(d.txtStake->text(), QStringLiteral("12,50"));
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      QVERIFY(frmNewSweep::IsLoaded() && d.txtStake->Refused());
      QVERIFY(!Saved(folder).contains("Top Scorer"));
      d.txtStake->clear();
      // The same amount in the locale's own form is accepted and saved as 12.5.
      QTest::keyClicks(d.txtStake, "12.50");
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      QVERIFY(!frmNewSweep::IsLoaded());
    }));
    QVERIFY(Saved(folder).contains("<type>stake</type><stake>12.5</stake>"));
  }

  // Pending changes are settled before the new sweep's save: Cancel opens nothing, No drops them.
  void newSweepWithChangesPending() {
    ProgramFolder folder;
    WriteTwo(folder);
    frmSweeps& w = OpenSweeps(StartToMainWindow(folder));
    Choose(w, "Office Pool");
    // A pending change is made by hand: the engine is changed directly, and Apply is enabled
    // because its enabled state is the mark the window asks about.
    gobjKelvane->SetSweepMember("Office Pool", kelvane::Variant("BRA"), "Ann");
    w.cmdApply->setEnabled(true);
    {
      // Cancel to the question opens no dialog and keeps the mark.
      MessageBoxes boxes({QMessageBox::Cancel});
      QVERIFY(!NewSweep(w, [](frmNewSweep&) {}));
      QCOMPARE(boxes.Text(), QStringLiteral("Do you want to save changes first?"));
      QVERIFY(w.cmdApply->isEnabled());
    }
    MessageBoxes boxes({QMessageBox::No});
    QVERIFY(NewSweep(w, [&](frmNewSweep& d) {
      // No drops the changes before the dialog opens, so Apply is already disabled inside it.
      QVERIFY(!w.cmdApply->isEnabled());
      // The pick alone fills the name "Runner-up", so OK succeeds without typing a name.
      Pick(d, "Runner-up");
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    }));
    QVERIFY(!Saved(folder).contains("value=\"BRA\""));
    QVERIFY(Saved(folder).contains("<name>Runner-up</name>"));
  }

  void renaming() {
    ProgramFolder folder;
    WriteTwo(folder);
    frmSweeps& w = OpenSweeps(StartToMainWindow(folder));
    Choose(w, "Office Pool");
    // OK on the unchanged name must leave the file byte for byte as it was.
    const QString before = Saved(folder);
    QVERIFY(Rename(w, [&](frmEditSweep& d) {
      QCOMPARE(d.windowTitle(), QStringLiteral("Edit Sweep Name"));
      QCOMPARE(d.txtName->text(), QStringLiteral("Office Pool"));
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      QVERIFY(!frmEditSweep::IsLoaded());
    }));
    QCOMPARE(Saved(folder), before);

    // One Ok answer each for the empty-name and the name-in-use refusals.
    MessageBoxes boxes({QMessageBox::Ok, QMessageBox::Ok});
    QVERIFY(Rename(w, [&](frmEditSweep& d) {
      d.txtName->clear();
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      QCOMPARE(boxes.Text(0), QStringLiteral("Must enter a name"));
      QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
      d.txtName->setText(QStringLiteral("GOALS"));
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      QCOMPARE(boxes.Text(1), QStringLiteral("Name already in use"));
      // Unlike the empty-name box, the name-in-use box carries no icon.
      QCOMPARE(boxes.Seen()[1].icon, QMessageBox::NoIcon);
      QVERIFY(frmEditSweep::IsLoaded());
      // A change of letter case in the sweep's own name is not taken as a clash with itself.
      d.txtName->setText(QStringLiteral("office pool"));
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    }));
    QVERIFY(Saved(folder).contains("<name>office pool</name>"));
    QCOMPARE(w.cboSweepList->currentText(), QStringLiteral("office pool"));

    // Blanks around a name are no part of it.
    QVERIFY(Rename(w, [&](frmEditSweep& d) {
      d.txtName->setText(QStringLiteral(" Work Pool  "));
      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    }));
    QCOMPARE(Entries(w.cboSweepList), (QStringList{"Goals", "Work Pool"}));
    QCOMPARE(w.cboSweepList->currentText(), QStringLiteral("Work Pool"));
    const QString saved = Saved(folder);
    // The sweep id follows the new name, lower case with an underscore for the space ("Work Pool"
    // gives "work_pool"), and the trimmed name is stored.
    QVERIFY(saved.contains("<sweep sweepid=\"work_pool\"><name>Work Pool</name>"));
    // The choice made under the old name survives the rename.
    QVERIFY(saved.contains("<choice value=\"ARG\" memberid=\"ann\"/>"));
    // A rename is saved at once, so nothing is left pending.
    QVERIFY(!w.cmdApply->isEnabled());
    // The list shown is still the renamed sweep's.
    QCOMPARE(w.TeamList->topLevelItemCount(), 32);
  }
};

// QTEST_MAIN creates the application object and runs the slots in declaration order, calling
// cleanup after each test slot.
QTEST_MAIN(SweepDialogsTest)
#include "sweep_dialogs_test.moc"
