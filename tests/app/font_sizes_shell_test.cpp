// The shell's dialogs at the font sizes desktops use (12 points, and 15 for people who need larger
// text) and in German, filled with the 2022 tournament: every caption, label, check box and
// button shows its text whole and inside its window; Customise Stats shows its descriptions whole.
#include <functional>
#include <optional>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "app/kit/program.h"
#include "app/shell/analysis_view.h"
#include "app/shell/frm_about.h"
#include "app/shell/frm_contact.h"
#include "app/shell/frm_customise.h"
#include "app/shell/frm_download.h"
#include "app/shell/frm_download_progress.h"
#include "app/shell/frm_download_results.h"
#include "app/shell/frm_help.h"
#include "app/shell/frm_licence.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_message.h"
#include "app/shell/frm_open_scenario.h"
#include "app/shell/frm_players.h"
#include "app/shell/frm_properties.h"
#include "app/shell/frm_save_scenario.h"
#include "app/shell/frm_save_stats.h"
#include "app/shell/frm_splash.h"
#include "app/shell/groups_view.h"
#include "app/shell/stats_view.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/program_fixture.h"
#include "tests/app/support/stats_view_steps.h"
#include "tests/app/support/text_fit.h"
#include "tests/app/support/user_locale.h"

using namespace pitchlog;
using app_testing::AppFontSize;
using app_testing::CutControls;
using app_testing::ProgramFolder;

namespace {

// A scenario with a long name, current when the windows open.
const std::string kScenario = "If Morocco had beaten France in the semi-final";

struct ShellWindow {
  const char* name;
  // Opens the window as the user finds it, filled; the window is shown and left open.
  std::function<QWidget&()> open;
  std::function<void()> unload;
};

template <typename Window>
std::function<void()> UnloadOf() {
  return [] { Window::Unload(); };
}

template <typename Window>
QWidget& Shown() {
  Window& window = Window::Get();
  window.show();
  return window;
}

QWidget& PlayersOfCameroon() {
  frmPlayers& editor = frmPlayers::Get();
  editor.show();
  // Chosen as a user does, once the editor stands on the screen.
  if (!QTest::qWaitForWindowExposed(&editor)) qFatal("the players editor is not shown");
  editor.cboTeam->setCurrentIndex(editor.cboTeam->findText(ToQ(gobjKelvane->TeamName("CMR"))));
  return editor;
}

QWidget& ProgressOfPlayers() {
  frmDownloadProgress& progress = frmDownloadProgress::Get();
  progress.ShowTransfer(QStringLiteral("players.xml"), 120 * 1024, 480 * 1024);
  progress.show();
  return progress;
}

QWidget& MessageOfThreeLines() {
  frmMessage& message = frmMessage::Get();
  message.txtMessage->setPlainText(frmMessage::Shown(
      QStringLiteral("Argentina are the champions#EOL#Results up to the final are in#EOL#Thank you for playing")));
  message.show();
  return message;
}

QWidget& HelpContents() {
  frmHelp::Get().ShowTopic(QStringLiteral("index.html"));
  return frmHelp::Get();
}

QWidget& CustomiseTeamsOverview() {
  app_testing::Choose(frmMain::Get(), QStringLiteral("Teams Overview"));
  return Shown<frmCustomise>();
}

QWidget& SaveTopScorers() {
  app_testing::Choose(frmMain::Get(), QStringLiteral("Top Scorers"));
  frmMain::Get().SaveTable();
  return Shown<frmSaveStats>();
}

const ShellWindow kWindows[] = {
    {"Splash", Shown<frmSplash>, UnloadOf<frmSplash>()},
    {"Options", Shown<frmProperties>, UnloadOf<frmProperties>()},
    {"Players", PlayersOfCameroon, UnloadOf<frmPlayers>()},
    {"Open Scenario", Shown<frmOpenScenario>, UnloadOf<frmOpenScenario>()},
    {"Save As Scenario", Shown<frmSaveScenario>, UnloadOf<frmSaveScenario>()},
    {"Customise Stats", CustomiseTeamsOverview, UnloadOf<frmCustomise>()},
    {"Save Stats Layout", SaveTopScorers, UnloadOf<frmSaveStats>()},
    {"Download Results", Shown<frmDownloadResults>, UnloadOf<frmDownloadResults>()},
    {"Download", Shown<frmDownload>, UnloadOf<frmDownload>()},
    {"Downloading", ProgressOfPlayers, UnloadOf<frmDownloadProgress>()},
    {"Message", MessageOfThreeLines, UnloadOf<frmMessage>()},
    {"About", Shown<frmAbout>, UnloadOf<frmAbout>()},
    {"Licence", Shown<frmLicence>, UnloadOf<frmLicence>()},
    {"Help", HelpContents, UnloadOf<frmHelp>()},
};

// Each window's cut controls, one line each, with the window's name in front.
QStringList CutInEveryWindow() {
  QStringList cut;
  for (const ShellWindow& shell : kWindows) {
    QWidget& window = shell.open();
    if (!QTest::qWaitForWindowExposed(&window)) cut << QLatin1String(shell.name) + QStringLiteral(": not shown");
    QApplication::processEvents();
    for (const QString& line : CutControls(window)) cut << QLatin1String(shell.name) + QStringLiteral(": ") + line;
    if (!window.screen()->availableGeometry().contains(window.frameGeometry()))
      cut << QLatin1String(shell.name) + QStringLiteral(": the window stands out of the screen");
    shell.unload();
    app_testing::ProcessDeletions();
  }
  // The contact box opens modally from the About box, filled with the developer's details.
  frmAbout& about = frmAbout::Get();
  about.show();
  const bool contact = app_testing::OnModal<frmContact>([&] { about.cmdDeveloperContact->click(); },
                                                        [&](frmContact& box) {
                                                          for (const QString& line : CutControls(box))
                                                            cut << QStringLiteral("Contact: ") + line;
                                                        });
  if (!contact) cut << QStringLiteral("Contact: not shown");
  frmAbout::Unload();
  return cut;
}

}  // namespace

class FontSizesShellTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() { app_testing::ResetProgram(); }

  void everyWindowWhole_data() { app_testing::FontSizeRows(); }
  void everyWindowWhole() {
    QFETCH(qreal, points);
    QFETCH(QString, locale);
    std::optional<app_testing::UserLocale> german;
    if (!locale.isEmpty()) {
      german.emplace(locale);
      if (!german->ok()) QSKIP("the machine lacks the locale");
    }
    const AppFontSize size(points);
    ProgramFolder folder;
    frmMain& main = app_testing::StartOnStats(folder);
    std::string scenario = kScenario;
    gobjKelvane->SaveScenario(scenario);
    main.OpenResultsSet(scenario);
    const QStringList cut = CutInEveryWindow();
    for (const QString& line : cut) qInfo().noquote() << line;
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 controls cut or outside").arg(cut.size())));
  }

  // The descriptions read whole whatever the font: the dialog opens wide enough where the screen
  // has the room, grows them as it is widened, and scrolls sideways rather than cut them when it
  // is narrowed.
  void customiseShowsItsDescriptionsWhole_data() { app_testing::FontSizeRows(); }
  void customiseShowsItsDescriptionsWhole() {
    QFETCH(qreal, points);
    const AppFontSize size(points);
    ProgramFolder folder;
    app_testing::StartOnStats(folder);
    QWidget& dialog = CustomiseTeamsOverview();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QTreeWidget& rows = *frmCustomise::Get().lvwColumns;
    const auto whole = [&rows] {
      QApplication::processEvents();
      return rows.columnWidth(1) >= static_cast<const QAbstractItemView&>(rows).sizeHintForColumn(1);
    };
    QVERIFY(whole());
    const QRect free_area = dialog.screen()->availableGeometry();
    QVERIFY2(free_area.contains(dialog.frameGeometry()) || rows.horizontalScrollBar()->maximum() > 0,
             "the dialog is narrower than its descriptions and does not scroll to them");

    dialog.resize(dialog.minimumSizeHint());
    QVERIFY(whole());
    QVERIFY(rows.horizontalScrollBar()->maximum() > 0);

    // Widened, the list leaves no room unused.
    dialog.resize(free_area.width() - 20, dialog.height());
    QVERIFY(whole());
    QVERIFY(rows.columnWidth(0) + rows.columnWidth(1) + rows.columnWidth(2) >= rows.viewport()->width());
  }

  // The main window made as small as a 1024 x 600 screen, the least the program is made for: the
  // choices above the stats table and the chart stand within their view's width, so that none of
  // them is out of sight until the view is scrolled sideways.
  void choicesOfTheViewsWithinASmallWindow_data() { app_testing::FontSizeRows(); }
  void choicesOfTheViewsWithinASmallWindow() {
    QFETCH(qreal, points);
    const AppFontSize size(points);
    ProgramFolder folder;
    frmMain& main = app_testing::StartOnStats(folder);
    app_testing::Choose(main, QStringLiteral("Teams Overview"));  // shows the stage and the values
    const QSize least = main.minimumSizeHint().expandedTo(main.minimumSize());
    QVERIFY2(least.width() <= 1024 && least.height() <= 600,
             qPrintable(QStringLiteral("the window goes no smaller than %1x%2").arg(least.width()).arg(least.height())));
    main.resize(1024, 600);
    const StatsView& stats = *main.statsView;
    const AnalysisView& analysis = *main.analysisView;
    const struct {
      int view;
      std::vector<const QWidget*> choices;
    } views[] = {
        {app_testing::kStatsTab,
         {stats.StatsTablesFrame, stats.StageFrame, stats.StatsValuesFrame, stats.cmdSave, stats.cmdCustomise,
          stats.cmdRemove}},
        {app_testing::kStatsTab + 1, {analysis.ChartFrame, analysis.AnanlysisStageFrame}},
    };
    for (const auto& [view, choices] : views) {
      main.MainTab->setCurrentIndex(view);
      QTest::qWait(20);  // the layouts answer the new size in posted events
      const auto* area = qobject_cast<const QScrollArea*>(main.MainTab->currentWidget());
      QVERIFY(area);
      for (const QWidget* choice : choices) {
        const int right = choice->mapTo(area->viewport(), QPoint(choice->width(), 0)).x();
        QVERIFY2(right <= area->viewport()->width(),
                 qPrintable(QStringLiteral("%1 ends at %2 px in a view %3 px wide")
                                .arg(choice->objectName())
                                .arg(right)
                                .arg(area->viewport()->width())));
      }
      QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    }
  }

  // A window as low as a 600 px screen leaves it: the Groups view's lists give up rows before
  // the game's facts below them shrink to a sliver that can't be read or scrolled.
  void groupsViewKeepsRoomForTheGameFacts_data() { app_testing::FontSizeRows(); }
  void groupsViewKeepsRoomForTheGameFacts() {
    QFETCH(qreal, points);
    const AppFontSize size(points);
    ProgramFolder folder;
    frmMain& main = app_testing::StartToMainWindow(folder);
    main.OpenResultsSet("Tournament 2022");
    main.resize(1000, 575);
    main.MainTab->setCurrentIndex(1);
    QTreeWidget* games = main.groupsView->GroupSchedule;
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, games->visualItemRect(games->topLevelItem(0)).center());
    QTest::qWait(20);  // the layouts answer in posted events
    QVERIFY(main.GameFacts->isVisible());
    const auto* panels = main.findChild<const QScrollArea*>(QStringLiteral("GroupPanels"));
    QVERIFY(panels);
    const int lines = panels->viewport()->height() / main.GameFacts->fontMetrics().lineSpacing();
    QVERIFY2(lines >= 4, qPrintable(QStringLiteral("the game facts have %1 px").arg(panels->viewport()->height())));
    QVERIFY(main.groupsView->GroupSchedule->height() > 0);
  }

  // Cameroon's squad has the longest names: the editor, standing at the screen's right edge,
  // widens to show them without scrolling and stays on the screen.
  void playersEditorShowsTheSquadWhole_data() { app_testing::FontSizeRows(); }
  void playersEditorShowsTheSquadWhole() {
    QFETCH(qreal, points);
    const AppFontSize size(points);
    ProgramFolder folder;
    app_testing::StartToMainWindow(folder);
    frmPlayers& editor = frmPlayers::Get();
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QRect free_area = editor.screen()->availableGeometry();
    editor.move(free_area.right() + 1 - editor.frameGeometry().width(), editor.frameGeometry().top());
    editor.cboTeam->setCurrentIndex(editor.cboTeam->findText(ToQ(gobjKelvane->TeamName("CMR"))));
    QApplication::processEvents();
    const QTreeWidget& squad = *editor.PlayerList;
    QVERIFY(squad.columnWidth(player_list_column::Name) >=
            static_cast<const QAbstractItemView&>(squad).sizeHintForColumn(player_list_column::Name));
    QVERIFY2(squad.header()->length() <= squad.viewport()->width(),
             qPrintable(QStringLiteral("columns %1 px, list %2 px").arg(squad.header()->length()).arg(squad.viewport()->width())));
    QVERIFY(free_area.contains(editor.frameGeometry()));
  }
};

QTEST_MAIN(FontSizesShellTest)
#include "font_sizes_shell_test.moc"
