// The entry windows and the main window's views at the font sizes people pick, and under a
// German locale: every caption, label, box and button shows its text whole, inside its window.
// They hold the 2022 tournament's longest texts: England 6-2 Iran's scorers, the final's goals
// and kicks, the stadia's narratives.
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTest>

#include "app/entry/frm_add_player.h"
#include "app/entry/frm_group_score.h"
#include "app/entry/frm_ko_game_facts.h"
#include "app/entry/frm_ko_score.h"
#include "app/entry/frm_lots.h"
#include "app/entry/frm_new_player.h"
#include "app/entry/frm_penalties.h"
#include "app/shell/frm_main.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/program_fixture.h"
#include "tests/app/support/text_fit.h"
#include "tests/app/support/user_locale.h"

using namespace pitchlog;
using app_testing::ModalDialog;
using app_testing::ProgramFolder;

namespace {

constexpr int16_t kFinal = 15;

// The window on screen and laid out, then what it shows cut, each line named by the window.
QStringList Cut(QWidget& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return {window.objectName() + QStringLiteral(" not shown")};
  QApplication::processEvents();
  QStringList cut;
  for (const QString& fault : app_testing::CutControls(window))
    cut << window.objectName() + QStringLiteral(": ") + fault;
  return cut;
}

// The scorer boxes show every line whole, on one line and without scrolling, where the screen
// leaves their window the room.
QStringList ScorersCut(QWidget& window) {
  QStringList cut;
  const QRect free_area = window.screen()->availableGeometry();
  const QSize frame = window.frameGeometry().size();
  for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
    if (!box->isVisible() || !box->objectName().contains(QLatin1String("Goals"))) continue;
    box->grab();  // lays its lines out
    const QString name = window.objectName() + QStringLiteral(": ") + box->objectName();
    if (box->verticalScrollBar()->maximum() > 0 && frame.height() < free_area.height())
      cut << name + QStringLiteral(" scrolls while its screen has room");
    if (box->document()->lineCount() > box->document()->blockCount() && frame.width() < free_area.width())
      cut << name + QStringLiteral(" breaks a line while its screen has room");
  }
  return cut;
}

}  // namespace

class FontSizesEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() {
    app_testing::UnloadEntryDialogs();
    app_testing::ProcessDeletions();
    app_testing::ResetProgram();
  }

  void everyTextWhole_data() { app_testing::FontSizeRows(12); }
  void everyTextWhole() {
    QFETCH(qreal, points);
    QFETCH(QString, locale);
    std::optional<app_testing::UserLocale> user;
    if (!locale.isEmpty()) {
      user.emplace(locale);
      if (!user->ok()) QSKIP("the machine lacks the locale");
    }
    const app_testing::AppFontSize size(points);
    ProgramFolder folder;
    frmMain& main = app_testing::StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    QStringList cut;

    for (int view = 0; view < main.MainTab->count(); ++view) {
      main.MainTab->setCurrentIndex(view);
      if (view == 1) main.ShowGameFacts("B1");  // England 6-2 Iran
      cut << Cut(main);
    }

    main.GameID = "B1";
    cut << Cut(frmGroupScore::Get());
    frmGroupScore::Unload();

    main.KOIndex = kFinal;  // Argentina 3-3 France, 4-2 on penalties
    cut << Cut(frmKOGameFacts::Get()) << ScorersCut(frmKOGameFacts::Get());
    const app_testing::MessageBoxes kicks_entered({QMessageBox::Ok});
    cut << Cut(frmKOScore::Get());
    cut << Cut(frmPenalties::Get());
    frmPenalties::Unload();
    frmKOScore::Unload();
    frmKOGameFacts::Unload();

    cut << Cut(frmLots::Get());
    frmLots::Unload();

    frmAddPlayer& add = frmAddPlayer::Get();
    add.TeamID = "ENG";
    {
      const ModalDialog drive(QStringLiteral("frmAddPlayer"), [&](QWidget& w) {
        cut << Cut(w);
        QTest::keyClick(&w, Qt::Key_Escape);
      });
      add.ShowModal();
      QVERIFY(drive.Seen());
    }
    {
      const ModalDialog drive(QStringLiteral("frmNewPlayer"), [&](QWidget& w) {
        cut << Cut(w);
        QTest::keyClick(&w, Qt::Key_Escape);
      });
      frmNewPlayer::Get().ShowModal({QStringLiteral("England"), QStringLiteral("19"),
                                     QStringLiteral("Trent ALEXANDER-ARNOLD"), [](const QString&) {}});
      QVERIFY(drive.Seen());
    }
    for (const QString& line : cut) qInfo().noquote() << line;
    QCOMPARE(cut, QStringList());
  }

  // England 6-2 Iran's scorers side by side are wider than a small screen at a larger font: the
  // dialog still opens inside the screen with OK, Apply and Cancel on it, and its rows scroll
  // sideways to Iran's last goal.
  void scoreDialogInsideANarrowScreen_data() { app_testing::FontSizeRows(12); }
  void scoreDialogInsideANarrowScreen() {
    QFETCH(qreal, points);
    const app_testing::AppFontSize size(points);
    ProgramFolder folder;
    frmMain& main = app_testing::StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    main.GameID = "B1";
    frmGroupScore& dialog = frmGroupScore::Get();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    const QRect free_area = dialog.screen()->availableGeometry();
    const auto describe = [](const QRect& r) {
      return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(free_area.contains(dialog.frameGeometry()),
             qPrintable(describe(dialog.frameGeometry()) + QStringLiteral(" in ") + describe(free_area)));
    for (const QPushButton* button : {dialog.cmdOK, dialog.cmdApply, dialog.cmdCancel}) {
      const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
      QVERIFY2(free_area.contains(shown), qPrintable(button->objectName() + QStringLiteral(" at ") + describe(shown)));
    }
    auto* area = dialog.findChild<QScrollArea*>(QStringLiteral("GoalArea"));
    QVERIFY(area);
    QWidget* last = dialog.findChild<QWidget*>(QStringLiteral("txtAwayMins_1"));
    QVERIFY(last && last->isVisible());
    const QPoint centre = last->mapTo(area->widget(), last->rect().center());
    area->ensureVisible(centre.x(), centre.y(), last->width() / 2 + 1, last->height() / 2 + 1);
    const QRect in_area(last->mapTo(area->viewport(), QPoint(0, 0)), last->size());
    QVERIFY2(area->viewport()->rect().contains(in_area), qPrintable(describe(in_area)));
  }
};

QTEST_MAIN(FontSizesEntryTest)
#include "font_sizes_entry_test.moc"
