// The File menu's result sets with the real engine on a temporary copy of the shipped data: the
// scenario lists, Save As Scenario's refusals and overwrite question, Open Results and Open
// Scenario with unsaved results, and a set that can't be read.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/kit/program.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_open_scenario.h"
#include "app/shell/frm_save_scenario.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/program_fixture.h"

using namespace pitchlog;
using app_testing::MessageBoxes;
using app_testing::ModalDialog;
using app_testing::ProgramFolder;
using app_testing::StartToMainWindow;

namespace {

// The main window's title while the default set "Results" is current; a scenario adds its name in
// brackets, as the checks below compare kTitle + " [name]".
const QString kTitle = QStringLiteral("Zintorra Orvessa Pitchlog 2006");
// This text appears in a saved results file only after EnterAResult, so the tests look for it to
// tell whether the entered result reached a given file.
const QByteArray kEntered = "gameid=\"A1\"";

// What a result entry dialog does: the game's result replaced, then the engine's flag copied
// into the mark.
void EnterAResult(frmMain& window, int16_t home = 2) {
  window.objKelvane->RemoveResult("A1");
  // The home score defaults to 2, which HomeGoalsInMemory later reads back as "2"; callers passing
  // 5 or 9 then look for <f>5</f> or <f>9</f> in the written file.
  window.objKelvane->GroupScore("A1", home, 1);
  // The action's state comes from the engine's own changed flag, so later checks on SaveResults
  // see whatever the engine reports after the edit.
  window.SaveResults->setEnabled(window.objKelvane->ResultsChanged());
}

// Reads through the global gobjKelvane rather than a window; the tests expect an empty string here
// once another set has been opened.
QString HomeGoalsInMemory() { return ToQ(gobjKelvane->Results("A1", "f", "QAT").ToString()); }

// Looks the box up by object name, so callers rely on each scenario dialog having a "cboName"
// child.
QComboBox* NameBox(QWidget& dialog) { return dialog.findChild<QComboBox*>(QStringLiteral("cboName")); }

// Collects the items in the box's own order, so a QCOMPARE against a QStringList checks the order
// as well as the contents.
QStringList Listed(QComboBox* box) {
  QStringList names;
  for (int i = 0; i < box->count(); ++i) names << box->itemText(i);
  return names;
}

// Picks an entry the way the user does: from the open list, with the mouse.
void Pick(QComboBox* box, const QString& name) {
  // findText matches exact, case-sensitive text by default, so the name must be spelled as it is
  // listed.
  const int index = box->findText(name);
  // qFatal aborts the whole run rather than failing one row, because nothing sensible can follow a
  // missing entry.
  if (index < 0) qFatal("%s is not listed", qPrintable(name));
  box->showPopup();
  QAbstractItemView* view = box->view();
  // The popup has to be on screen before visualRect gives a rectangle that a click can hit.
  if (!QTest::qWaitForWindowExposed(view->window())) qFatal("the list did not open");
  // The row from findText is mapped into the view's model at column 0, and its centre, in viewport
  // coordinates, is clicked.
  const QRect item = view->visualRect(view->model()->index(index, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  // Confirms that the click landed, since a click outside any item would close the list without
  // changing the selection.
  if (box->currentText() != name) qFatal("could not pick %s", qPrintable(name));
}

// Letters beyond ASCII go as the text of a key that has no code of its own, as a keyboard
// layout sends them.
void Type(QComboBox* box, const QString& text) {
  // Clearing first makes the typed text replace any name the box starts with, such as the current
  // scenario; the box must be editable for lineEdit to exist.
  box->lineEdit()->clear();
  for (const QChar c : text) {
    // Below 0x80 a character is sent as its own key; the long s U+017F, for example, goes through
    // the other branch as Key_unknown carrying the text "ſ".
    if (c.unicode() < 0x80)
      QTest::keyClick(box, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void ClickOK(QWidget& dialog) {
  // Only clicks; whether the dialog then closes or stays open is checked by each caller.
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
}

}  // namespace

// Every test builds its own ProgramFolder and reaches the main window through StartToMainWindow;
// cleanup resets the program after each test and each data row.
class ResultSetsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before any test.
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() { app_testing::ResetProgram(); }

  void dialogsListTheScenariosInOrder_data() {
    QTest::addColumn<bool>("only_default");
    QTest::addColumn<QStringList>("listed");
    // With Tournament 2022 removed only Results.xml is left, so both lists are empty: the default
    // set itself is not offered.
    QTest::newRow("only the default set") << true << QStringList();
    // The expected order ignores letter case ("alpha" before "Results Backup", "Zulu" last) and
    // drops the extension; "Zulu.XML" is accepted in upper case, while notes.txt and the default
    // set are left out.
    QTest::newRow("several") << false
                             << QStringList{"alpha", "Results Backup", "Tournament 2022", "Zulu"};
  }
  void dialogsListTheScenariosInOrder() {
    QFETCH(bool, only_default);
    QFETCH(QStringList, listed);
    ProgramFolder folder;
    // Copies of the default file's bytes give every listed set readable content.
    const QByteArray results = folder.Read("Results/Results.xml");
    if (only_default) {
      folder.Remove("Results/Tournament 2022.xml");
    } else {
      // A set whose name can't be opened ("a.b") is not offered.
      for (const char* file : {"Zulu.XML", "alpha.xml", "Results Backup.xml", "notes.txt", "a.b.xml"})
        folder.Write(QStringLiteral("Results/") + QLatin1String(file), results);
    }
    frmMain& window = StartToMainWindow(folder);

    ModalDialog save("frmSaveScenario", [&](QWidget& d) {
      QCOMPARE(Listed(NameBox(d)), listed);
      // With the default set current, the save dialog starts with nothing filled in.
      QCOMPARE(NameBox(d)->currentText(), QString());
      QTest::keyClick(NameBox(d), Qt::Key_Escape);
    });
    // The action is triggered as the user would trigger it; save.Seen() afterwards confirms that
    // the handler and its checks actually ran.
    window.findChild<QAction*>("SaveScenario")->trigger();
    QVERIFY(save.Seen());
    QVERIFY(!frmSaveScenario::IsLoaded());

    // Nothing is preselected; OK without a choice only asks for one.
    MessageBoxes boxes({QMessageBox::Ok});
    ModalDialog open("frmOpenScenario", [&](QWidget& d) {
      QCOMPARE(Listed(NameBox(d)), listed);
      QCOMPARE(NameBox(d)->currentIndex(), -1);
      // With index -1, OK raises the single "Please select a scenario" box, answered with the one
      // queued Ok, and the dialog must still be showing.
      ClickOK(d);
      QVERIFY(d.isVisible());
      QTest::keyClick(&d, Qt::Key_Escape);
    });
    window.findChild<QAction*>("OpenScenario")->trigger();
    QVERIFY(open.Seen());
    // Exactly one box is seen: Escape closes the dialog without asking anything.
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Text(), QStringLiteral("Please select a scenario"));
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
    QVERIFY(!frmOpenScenario::IsLoaded());
    // Cancelling keeps the default set "Results" current and leaves the title without brackets.
    QCOMPARE(ToQ(gobjKelvane->ResultsSet()), QStringLiteral("Results"));
    QCOMPARE(window.windowTitle(), kTitle);
  }

  void saveAsRefusesAndStaysOpen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("question");  // else a critical refusal
    QTest::addColumn<QString>("left");   // the name box afterwards
    const QString main = QStringLiteral("Cannot overwrite main results");
    // Refusals that name the main set empty the box (left ""), while a bad or too-long name and an
    // overwrite answered No leave the text so it can be edited.
    QTest::newRow("empty") << "" << false << "Please enter a scenario name" << false << "";
    // "Results" and "Results Backup" both count as the main results whatever their letter case,
    // and the long s U+017F counts as s.
    QTest::newRow("RESULTS") << "RESULTS" << false << main << false << "";
    QTest::newRow("results backup typed") << "results BACKUP" << false << main << false << "";
    QTest::newRow("Results with a long s") << "Re\u017Fults" << false << main << false << "";
    QTest::newRow("Results Backup with a long s") << "Re\u017Fults Backup" << false << main << false << "";
    QTest::newRow("Results Backup picked") << "Results Backup" << true << main << false << "";
    QTest::newRow("forbidden character")
        << "What.if" << false << "Invalid name. Must not contain:\n\n\\ / : * ? \" < > | ." << false << "What.if";
    // An existing set matches regardless of letter case, accents written apart, or ß typed as SS,
    // and the question names the set as its file spells it, for example "Été 2022" for "été 2022".
    QTest::newRow("existing typed, No") << "Tournament 2022" << false
                                        << "Are you sure you want to overwrite scenario \"Tournament 2022\"?" << true
                                        << "Tournament 2022";
    QTest::newRow("existing in other letter case, No")
        << "\u00e9t\u00e9 2022" << false << "Are you sure you want to overwrite scenario \"\u00c9t\u00e9 2022\"?" << true
        << "\u00e9t\u00e9 2022";
    QTest::newRow("existing with its accents written apart, No")
        << "E\u0301te\u0301 2022" << false << "Are you sure you want to overwrite scenario \"\u00c9t\u00e9 2022\"?"
        << true << "E\u0301te\u0301 2022";
    QTest::newRow("existing with ss for \u00df, No")
        << "STRASSE" << false << "Are you sure you want to overwrite scenario \"Stra\u00dfe\"?" << true << "STRASSE";
    // Spaces alone count as no name, yet they stay in the box.
    QTest::newRow("only spaces") << "   " << false << "Please enter a scenario name" << false << "   ";
    // 245 letters is one more than the 244 that the message allows.
    const QString long_name(245, QLatin1Char('a'));
    QTest::newRow("too long") << long_name << false
                              << "Name too long. A scenario name may have up to 244 English letters, fewer with others"
                              << false << long_name;
  }
  void saveAsRefusesAndStaysOpen() {
    QFETCH(QString, name);
    QFETCH(bool, picked);
    QFETCH(QString, box);
    QFETCH(bool, question);
    QFETCH(QString, left);
    ProgramFolder folder;
    // Sets the typed names can collide with: Results Backup and two names with non-ASCII letters,
    // all copies of the default file.
    folder.Write("Results/Results Backup.xml", folder.Read("Results/Results.xml"));
    folder.Write(QStringLiteral("Results/\u00c9t\u00e9 2022.xml"), folder.Read("Results/Results.xml"));
    folder.Write(QStringLiteral("Results/Stra\u00dfe.xml"), folder.Read("Results/Results.xml"));
    // Kept so the test can prove afterwards that no save overwrote this file.
    const QByteArray tournament = folder.Read("Results/Tournament 2022.xml");
    frmMain& window = StartToMainWindow(folder);
    // The entered result is unsaved, so any save that slipped through would put kEntered into some
    // file.
    EnterAResult(window);

    // One answer is queued: No to an overwrite question, Ok to a refusal. A count of 1 below
    // proves that no second box followed.
    MessageBoxes boxes({question ? QMessageBox::No : QMessageBox::Ok});
    ModalDialog save("frmSaveScenario", [&](QWidget& d) {
      if (picked)
        Pick(NameBox(d), name);
      else
        Type(NameBox(d), name);
      ClickOK(d);
      // After the box the dialog stays open for another try; d.close() ends it.
      QVERIFY(d.isVisible());
      QCOMPARE(NameBox(d)->currentText(), left);
      d.close();
    });
    window.findChild<QAction*>("SaveScenario")->trigger();
    QVERIFY(save.Seen());
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Text(), box);
    // Questions show no icon and offer Yes and No; refusals are Critical with only Ok.
    QCOMPARE(boxes.Seen()[0].icon, question ? QMessageBox::NoIcon : QMessageBox::Critical);
    QCOMPARE(boxes.Seen()[0].buttons,
             question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok));
    // Nothing saved, nothing renamed.
    QCOMPARE(folder.Read("Results/Tournament 2022.xml"), tournament);
    QVERIFY(!folder.Read("Results/Results Backup.xml").contains(kEntered));
    // "What.if" would have produced this file if the forbidden "." had been accepted.
    QVERIFY(!QFile::exists(folder.File("Results/What.if.xml")));
    QCOMPARE(ToQ(gobjKelvane->ResultsSet()), QStringLiteral("Results"));
    QCOMPARE(window.windowTitle(), kTitle);
    // Save Results stays enabled because the entered result is still unsaved.
    QVERIFY(window.SaveResults->isEnabled());
  }

  void saveAsWritesTheSetAndMakesItCurrent_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<bool>("asked");
    // The "&" in the name checks that the Save action's text doubles it, so Qt shows an ampersand
    // and not a mnemonic.
    QTest::newRow("new name typed") << "Final & more" << false << false;
    // Picking an existing name from the list saves without a question; only typing it asks.
    QTest::newRow("existing name picked") << "Tournament 2022" << true << false;
    QTest::newRow("existing name typed, Yes") << "Tournament 2022" << false << true;
  }
  void saveAsWritesTheSetAndMakesItCurrent() {
    QFETCH(QString, name);
    QFETCH(bool, picked);
    QFETCH(bool, asked);
    ProgramFolder folder;
    frmMain& window = StartToMainWindow(folder);
    EnterAResult(window);
    // tbrMain_1 is enabled while results are unsaved, and the checks below expect it disabled
    // after the save.
    QVERIFY(window.findChild<QAction*>("tbrMain_1")->isEnabled());

    MessageBoxes boxes;
    // A Yes is queued only for the typed existing name; the count below proves that the other rows
    // asked nothing.
    if (asked) boxes.Then(QMessageBox::Yes);
    ModalDialog save("frmSaveScenario", [&](QWidget& d) {
      if (picked)
        Pick(NameBox(d), name);
      else
        Type(NameBox(d), name);
      ClickOK(d);
    });
    window.findChild<QAction*>("SaveScenario")->trigger();
    QVERIFY(save.Seen());
    QCOMPARE(boxes.Seen().size(), asked ? 1 : 0);
    app_testing::ProcessDeletions();
    QVERIFY(!frmSaveScenario::IsLoaded());

    // For example, "Final & more" is written to "Results/Final & more.xml".
    const QString file = QStringLiteral("Results/") + name + QStringLiteral(".xml");
    QVERIFY(folder.Read(file).contains(kEntered));
    QVERIFY(!folder.Read("Results/Results.xml").contains(kEntered));
    // The saved name becomes the current set, shown in brackets in the title and in the Save
    // action's text.
    QCOMPARE(ToQ(gobjKelvane->ResultsSet()), name);
    QCOMPARE(window.windowTitle(), kTitle + QStringLiteral(" [") + name + QStringLiteral("]"));
    QCOMPARE(window.SaveResults->text(), QStringLiteral("Save ") + QString(name).replace("&", "&&"));
    QVERIFY(!window.SaveResults->isEnabled());
    QVERIFY(!window.findChild<QAction*>("tbrMain_1")->isEnabled());

    // Save Results now writes the scenario, not the default set.
    EnterAResult(window, 5);
    // Writes 5 home goals, which must appear as <f>5</f> in the scenario's file while the default
    // file stays without kEntered.
    window.SaveResults->trigger();
    QVERIFY(folder.Read(file).contains("<f>5</f>"));
    QVERIFY(!folder.Read("Results/Results.xml").contains(kEntered));
  }

  // Typed in another spelling, the set stays the one it was: its file and its name.
  void saveAsOverASetSpelledOtherwiseKeepsItsName() {
    ProgramFolder folder;
    // Only the ß spelling exists on disk, and typing STRASSE must land in that file once Yes is
    // given.
    folder.Write(QStringLiteral("Results/Stra\u00dfe.xml"), folder.Read("Results/Results.xml"));
    frmMain& window = StartToMainWindow(folder);
    EnterAResult(window);
    MessageBoxes boxes({QMessageBox::Yes});
    ModalDialog save("frmSaveScenario", [&](QWidget& d) {
      Type(NameBox(d), QStringLiteral("STRASSE"));
      ClickOK(d);
    });
    window.findChild<QAction*>("SaveScenario")->trigger();
    QVERIFY(save.Seen());
    QCOMPARE(boxes.Seen().size(), 1);
    QVERIFY(folder.Read(QStringLiteral("Results/Stra\u00dfe.xml")).contains(kEntered));
    // No second file is created under the typed spelling.
    QVERIFY(!QFile::exists(folder.File("Results/STRASSE.xml")));
    QCOMPARE(ToQ(gobjKelvane->ResultsSet()), QStringLiteral("Stra\u00dfe"));
    QCOMPARE(window.windowTitle(), kTitle + QStringLiteral(" [Stra\u00dfe]"));
  }

  // The current scenario is offered and counts as typed: Enter asks before overwriting it.
  void saveAsOffersTheCurrentScenario() {
    ProgramFolder folder;
    frmMain& window = StartToMainWindow(folder);
    // Opens the scenario directly through the window, without going through the dialog.
    window.OpenResultsSet("Tournament 2022");
    EnterAResult(window, 9);
    MessageBoxes boxes({QMessageBox::Yes});
    ModalDialog save("frmSaveScenario", [&](QWidget& d) {
      QCOMPARE(NameBox(d)->currentText(), QStringLiteral("Tournament 2022"));
      // Return without editing counts as typing the name, so the overwrite question appears and
      // the queued Yes answers it.
      QTest::keyClick(NameBox(d), Qt::Key_Return);
    });
    window.findChild<QAction*>("SaveScenario")->trigger();
    QVERIFY(save.Seen());
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Text(), QStringLiteral("Are you sure you want to overwrite scenario \"Tournament 2022\"?"));
    QVERIFY(folder.Read("Results/Tournament 2022.xml").contains("<f>9</f>"));
    QVERIFY(!window.SaveResults->isEnabled());
  }

  void openCommandsOfferToSaveFirst_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");  // NoButton: nothing unsaved, no question
    // Eight rows: each command with nothing unsaved, and with each of the three answers to the
    // save question.
    for (const char* command : {"OpenResults", "OpenScenario"}) {
      for (const auto& [label, answer] : {std::pair{"nothing unsaved", QMessageBox::NoButton},
                                          std::pair{"Yes", QMessageBox::Yes}, std::pair{"No", QMessageBox::No},
                                          std::pair{"Cancel", QMessageBox::Cancel}})
        QTest::addRow("%s, %s", command, label) << QString(command) << int(answer);
    }
  }
  void openCommandsOfferToSaveFirst() {
    QFETCH(QString, command);
    QFETCH(int, answer);
    ProgramFolder folder;
    // "Mine" becomes the current set that may or may not be saved, and "Results Backup" is what
    // the dialog picks.
    folder.Write("Results/Mine.xml", folder.Read("Results/Results.xml"));
    folder.Write("Results/Results Backup.xml", folder.Read("Results/Results.xml"));
    frmMain& window = StartToMainWindow(folder);
    window.OpenResultsSet("Mine");
    // The NoButton row leaves nothing unsaved, so no question should be asked.
    if (answer != QMessageBox::NoButton) EnterAResult(window);

    MessageBoxes boxes;
    if (answer != QMessageBox::NoButton) boxes.Then(QMessageBox::StandardButton(answer));
    // OpenResults never shows this dialog (open.Seen() is expected false for it), so the handler
    // runs only for OpenScenario.
    ModalDialog open("frmOpenScenario", [&](QWidget& d) {
      Pick(NameBox(d), QStringLiteral("Results Backup"));
      ClickOK(d);
    });
    window.findChild<QAction*>(command)->trigger();
    if (answer != QMessageBox::NoButton) {
      QCOMPARE(boxes.Seen().size(), 1);
      QCOMPARE(boxes.Text(), QStringLiteral("Would you like to save your current results first?"));
      QCOMPARE(boxes.Seen()[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      QCOMPARE(boxes.Seen()[0].icon, QMessageBox::NoIcon);
    } else {
      QVERIFY(boxes.Seen().isEmpty());
    }
    // Only Yes writes the entered result, and it goes into the current set "Mine", not into the
    // default file.
    QCOMPARE(folder.Read("Results/Mine.xml").contains(kEntered), answer == QMessageBox::Yes);

    // Cancel stops the command before anything opens: the set, the entered score of 2, the enabled
    // Save and the title all stay.
    if (answer == QMessageBox::Cancel) {
      QVERIFY(!open.Seen());
      QCOMPARE(ToQ(gobjKelvane->ResultsSet()), QStringLiteral("Mine"));
      QCOMPARE(HomeGoalsInMemory(), QStringLiteral("2"));
      QVERIFY(window.SaveResults->isEnabled());
      QCOMPARE(window.windowTitle(), kTitle + QStringLiteral(" [Mine]"));
      QCOMPARE(window.SaveResults->text(), QStringLiteral("Save Mine"));
      return;
    }
    const bool scenario = command == QLatin1String("OpenScenario");
    QCOMPARE(open.Seen(), scenario);
    // OpenResults returns to the default set "Results", while OpenScenario opens the picked
    // "Results Backup".
    const QString opened = scenario ? QStringLiteral("Results Backup") : QStringLiteral("Results");
    QCOMPARE(ToQ(gobjKelvane->ResultsSet()), opened);
    // After either open the entered result is gone, even after No, so the unsaved score is
    // dropped.
    QCOMPARE(HomeGoalsInMemory(), QString());
    QVERIFY(!window.SaveResults->isEnabled());
    QCOMPARE(window.windowTitle(), scenario ? kTitle + QStringLiteral(" [Results Backup]") : kTitle);
    // The text now names the set, for example "Save Results", unlike the initial "&Save Results"
    // checked in the last test.
    QCOMPARE(window.SaveResults->text(), QStringLiteral("Save ") + opened);
  }

  // A set that can't be read is reported; the results, their set and their mark stay.
  void setThatCannotBeReadChangesNothing() {
    ProgramFolder folder;
    // The elements are never closed, so the set can't be read.
    folder.Write("Results/Broken.xml", "<results><groups>");
    frmMain& window = StartToMainWindow(folder);
    EnterAResult(window);
    // No answers the save-first question and Ok answers the error, in that order.
    MessageBoxes boxes({QMessageBox::No, QMessageBox::Ok});
    ModalDialog open("frmOpenScenario", [&](QWidget& d) {
      Pick(NameBox(d), QStringLiteral("Broken"));
      ClickOK(d);
      // The dialog stays open after the error, and closing it ends the command.
      QVERIFY(d.isVisible());
      d.close();
    });
    window.findChild<QAction*>("OpenScenario")->trigger();
    QVERIFY(open.Seen());
    QCOMPARE(boxes.Seen().size(), 2);
    QCOMPARE(boxes.Seen()[1].icon, QMessageBox::Critical);
    // Text(1) is the second box; QVERIFY2 prints it if the set's name is missing from it.
    QVERIFY2(boxes.Text(1).contains("Broken"), qPrintable(boxes.Text(1)));
    QCOMPARE(ToQ(gobjKelvane->ResultsSet()), QStringLiteral("Results"));
    QCOMPARE(HomeGoalsInMemory(), QStringLiteral("2"));
    QVERIFY(window.SaveResults->isEnabled());
    QCOMPARE(window.windowTitle(), kTitle);
    // The initial text "&Save Results" stays because no set was opened.
    QCOMPARE(window.SaveResults->text(), QStringLiteral("&Save Results"));
  }
};

// QTEST_MAIN creates the application and runs each private slot in turn, with every _data function
// feeding its test one row at a time.
QTEST_MAIN(ResultSetsTest)
#include "result_sets_test.moc"
