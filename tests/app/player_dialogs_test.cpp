// The add-player dialog (shirts on offer, refusals, Esc, the call back into its opener) against a
// small stand-in opener, and the rename dialog of the players editor with the player it is given.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/entry/frm_add_player.h"
#include "app/entry/frm_new_player.h"
#include "app/kit/program.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/program_fixture.h"

using namespace pitchlog;
using app_testing::MessageBoxes;
using app_testing::ModalDialog;
using app_testing::ProgramFolder;

namespace {

// The refusal shown when the name or the shirt is missing; on its own it is expected only when the
// team still has a vacant shirt to offer.
const QString kPleaseEnter = QStringLiteral("Please enter both the name and shirt number of the player to be added");
// Appended to kPleaseEnter only when no shirt is offered at all, as for Ecuador below, whose
// shirts 1 to 26 are all taken.
const QString kNoShirt =
    QStringLiteral("\n\nIf you do not know the player's shirt number, you can exit this form and enter the name "
                   "directly");

}  // namespace

// A score dialog as the add-player dialog sees it: a list that asked, and ResetPlayers.
class Opener : public QWidget {
  Q_OBJECT

 public:
  // The list starts on "[New]" (index 2), as if the user had just picked it to ask for a player;
  // Esc in the dialog is expected to move it back to the empty item at index 0.
  Opener() {
    list->addItems({QString(), QStringLiteral("Enner VALENCIA"), QStringLiteral("[New]")});
    list->setCurrentIndex(2);
  }
  // Invokable so the dialog can call it by name on FromForm. It reads AddedPlayerID and txtName
  // from the dialog at call time, so each call is recorded as, for example, "away home QAT19
  // Almoez ALI".
  Q_INVOKABLE void ResetPlayers(QString HomeAway, QString Side) {
    calls << HomeAway + QLatin1Char(' ') + Side + QLatin1Char(' ') + ToQ(frmAddPlayer::Get().AddedPlayerID) +
                 QLatin1Char(' ') + frmAddPlayer::Get().txtName->text();
  }

  // Parented to the opener, so it is destroyed with it; the dialog gets it as Calling.
  QComboBox* list = new QComboBox(this);
  QStringList calls;
};

class PlayerDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() {
    app_testing::ProcessDeletions();
    app_testing::ResetProgram();
  }

  void addPlayer() {
    ProgramFolder folder;
    // Qatar keeps the shirts 1 and 7 only; Ecuador wears 1 to 26.
    QString players = QString::fromUtf8(folder.Read(QStringLiteral("Data/players.xml")));
    // Drops Qatar's players 02 to 06, 08 and 09 through 0[2-689], and 10 to 29 through [12]\d,
    // leaving only 01 and 07. The lazy .*? stops each match at its own </player>.
    players.remove(QRegularExpression(QStringLiteral("<player playerid=\"QAT(0[2-689]|[12]\\d)\">.*?</player>\\s*"),
                                      QRegularExpression::DotMatchesEverythingOption));
    folder.Write(QStringLiteral("Data/players.xml"), players.toUtf8());
    app_testing::StartToMainWindow(folder);

    Opener opener;
    // Sets the dialog's opener fields before ShowModal, because ShowModal blocks until the dialog
    // closes. The ModalDialog runs the action while the dialog is up; afterwards the action must
    // have run and the dialog must no longer be in use.
    auto open = [&](const std::string& team, std::function<void(frmAddPlayer&)> action) {
      frmAddPlayer& add = frmAddPlayer::Get();
      add.Calling = opener.list;
      add.FromForm = &opener;
      add.HomeAway = QStringLiteral("away");
      add.Side = QStringLiteral("home");
      add.IndexNo = 3;
      add.TeamID = team;
      ModalDialog drive(QStringLiteral("frmAddPlayer"), [&](QWidget& w) { action(static_cast<frmAddPlayer&>(w)); });
      add.ShowModal();
      QVERIFY(drive.Seen());
      QVERIFY(!frmAddPlayer::InUse());
    };

    // A full squad offers no shirt, and OK says how to go on without one.
    open("ECU", [&](frmAddPlayer& add) {
      QCOMPARE(add.windowTitle(), QStringLiteral("Add Player to ") + ToQ(gobjKelvane->TeamName("ECU")));
      // Ecuador keeps all 26 shirts, so none is vacant and the shirt list is empty.
      QCOMPARE(add.cboShirt->count(), 0);
      add.txtName->setText(QStringLiteral("Somebody"));
      MessageBoxes boxes({QMessageBox::Ok});
      QTest::mouseClick(add.cmdOK, Qt::LeftButton);
      QCOMPARE(boxes.Text(), kPleaseEnter + kNoShirt);
      QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
      QVERIFY(add.isVisible());
      QTest::keyClick(&add, Qt::Key_Escape);
    });
    QCOMPARE(opener.list->currentIndex(), 0);  // Esc put the asking list back to its empty item
    QVERIFY(opener.calls.isEmpty());

    open("QAT", [&](frmAddPlayer& add) {
      QStringList shirts;
      for (int i = 0; i < add.cboShirt->count(); ++i) shirts << add.cboShirt->itemText(i);
      QStringList expected;
      // Shirts 2 to 26 without 7 give 24 entries, in rising order.
      for (int s = 2; s <= 26; ++s)
        if (s != 7) expected << QString::number(s);
      QCOMPARE(shirts, expected);
      MessageBoxes boxes({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
      // A name the asking list holds, in other letter case: refused on leaving the box and on OK.
      // Leaving the box is checked only once the dialog really has the focus.
      add.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&add));
      add.txtName->setFocus();
      add.txtName->setText(QStringLiteral("enner valencia"));
      // Leaving the box is the first check, so the refusal must come before OK is clicked; a
      // refused name is cleared from the box.
      QTest::keyClick(add.txtName, Qt::Key_Tab);
      QTRY_COMPARE(boxes.Seen().size(), 1);
      QCOMPARE(boxes.Text(0), QStringLiteral("enner valencia already exists"));
      QVERIFY(add.txtName->text().isEmpty());
      add.txtName->setText(QStringLiteral("ENNER VALENCIA"));
      QTest::mouseClick(add.cmdOK, Qt::LeftButton);
      QCOMPARE(boxes.Text(1), QStringLiteral("ENNER VALENCIA already exists"));
      // "[New]" counts as no name. Shirts are on offer here, so the message has no kNoShirt tail.
      add.txtName->setText(QStringLiteral("[New]"));
      QTest::mouseClick(add.cmdOK, Qt::LeftButton);
      QCOMPARE(boxes.Text(2), kPleaseEnter);
      QVERIFY(add.isVisible());
      add.txtName->setText(QStringLiteral("Almoez ALI"));
      add.cboShirt->setCurrentText(QStringLiteral("19"));
      QTest::mouseClick(add.cmdOK, Qt::LeftButton);
    });
    // The only call back comes after the accepted OK: side "away", "home", the id built from team
    // QAT and shirt 19, and the typed name.
    QCOMPARE(opener.calls, QStringList{"away home QAT19 Almoez ALI"});
    QVERIFY(gobjKelvane->PlayerExists("QAT19"));
    QCOMPARE(ToQ(gobjKelvane->PlayerName("QAT19")), QStringLiteral("Almoez ALI"));
    QVERIFY(folder.Read(QStringLiteral("Data/players.xml")).contains("Almoez ALI"));
  }

  // renamed lists each name the callback received: an empty name on a player is still reported as
  // "", but on a vacant shirt nothing is reported.
  void renamePlayer_data() {
    QTest::addColumn<QString>("shirt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("renamed");
    QTest::newRow("rename") << "11" << "AKRAM AFIF" << "Akram AFIF" << QStringList{"Akram AFIF"};
    QTest::newRow("empty name on a player") << "11" << "AKRAM AFIF" << "" << QStringList{""};
    QTest::newRow("name on a vacant shirt") << "23" << "" << "New Man" << QStringList{"New Man"};
    QTest::newRow("empty name on a vacant shirt") << "23" << "" << "" << QStringList{};
  }
  void renamePlayer() {
    QFETCH(QString, shirt);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QStringList, renamed);
    QStringList names;
    QString caption, shown;
    // The driver must exist before ShowModal, which blocks until the dialog closes.
    ModalDialog drive(QStringLiteral("frmNewPlayer"), [&](QWidget& w) {
      auto& dialog = static_cast<frmNewPlayer&>(w);
      caption = dialog.windowTitle();
      shown = dialog.txtName->text();
      dialog.txtName->setText(typed);
      QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    });
    // The caption is built from the team name and the shirt, so "Qatar" and "11" give "Qatar No
    // 11".
    frmNewPlayer::Get().ShowModal({QStringLiteral("Qatar"), shirt, name, [&](const QString& n) { names << n; }});
    QVERIFY(drive.Seen());
    QVERIFY(!frmNewPlayer::IsLoaded());
    QCOMPARE(caption, QStringLiteral("Qatar No ") + shirt);
    QCOMPARE(shown, name);
    QCOMPARE(names, renamed);
  }

  void escRenamesNothing() {
    QStringList names;
    ModalDialog drive(QStringLiteral("frmNewPlayer"), [&](QWidget& w) {
      auto& dialog = static_cast<frmNewPlayer&>(w);
      dialog.txtName->setText(QStringLiteral("Other"));
      // Esc after typing closes the dialog without calling the callback, so the typed "Other" is
      // never reported.
      QTest::keyClick(dialog.txtName, Qt::Key_Escape);
    });
    frmNewPlayer::Get().ShowModal({QStringLiteral("Qatar"), QStringLiteral("11"), QStringLiteral("AKRAM AFIF"),
                                   [&](const QString& n) { names << n; }});
    QVERIFY(drive.Seen());
    QVERIFY(!frmNewPlayer::IsLoaded());
    QVERIFY(names.isEmpty());
  }
};

// The moc include is needed because Opener and PlayerDialogsTest declare Q_OBJECT inside this
// .cpp.
QTEST_MAIN(PlayerDialogsTest)
#include "player_dialogs_test.moc"
