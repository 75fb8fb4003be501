#include "app/shell/groups_view.h"

#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/kit/named_widget.h"
#include "app/kit/report_list.h"
#include "app/kit/score_text.h"
#include "app/kit/scorer_lines.h"
#include "app/shell/list_view_images.h"
#include "app/shell/view_colours.h"
#include "engine/pitchlog_interface.h"

namespace pitchlog {
namespace {

constexpr ListColumn kScheduleColumns[] = {
    // The texts widen their columns as they need (FitColumnsToWidth); these are the least widths, small
    // enough that the score columns' captions leave room for every column at the default size.
    {"GameTime", 2000, Qt::AlignLeft},  {"GameNo", 400, Qt::AlignLeft},      {"Stadium", 1200, Qt::AlignLeft},
    {"Home", 1200, Qt::AlignRight},     {"Home Score", 400, Qt::AlignRight}, {"v", 300, Qt::AlignHCenter},
    {"Away Score", 400, Qt::AlignLeft}, {"Away", 1200, Qt::AlignLeft},       {"GameID", 0, Qt::AlignLeft},
};

constexpr ListColumn kTableColumns[] = {
    {"Pos", 800, Qt::AlignLeft}, {"Team", 3050, Qt::AlignLeft}, {"P", 600, Qt::AlignRight},
    {"W", 600, Qt::AlignRight},  {"D", 600, Qt::AlignRight},    {"L", 600, Qt::AlignRight},
    {"F", 600, Qt::AlignRight},  {"A", 600, Qt::AlignRight},    {"GD", 800, Qt::AlignRight},
    {"Pts", 800, Qt::AlignRight}, {"Lot", 0, Qt::AlignLeft},    {"Rank", 0, Qt::AlignLeft},
};
constexpr int kLotWidth = 700;
constexpr int kGamesPerGroup = 6;
constexpr int kTeamsPerGroup = 4;

// The table is ordered by ranking score, highest first; ranking scores are numbers.
class TableRow : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& other) const override {
    return RankingScore(text(group_table_column::Rank)) < RankingScore(other.text(group_table_column::Rank));
  }
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Asks for no more than its least height, which the window counts on when it opens; the room
// the lists leave is its own.
class PanelArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override { return {QScrollArea::sizeHint().width(), minimumHeight()}; }
};

}  // namespace

GroupsView::GroupsView(QFrame* group_frame, QTabBar* group_tab, QGroupBox* game_facts, QGroupBox* score_frame,
                       QGroupBox* team_frame)
    : GameFactsPanel(game_facts, score_frame), game_facts_(game_facts), score_frame_(score_frame) {
  GroupSchedule = Named(new RowsHighList(kGamesPerGroup, group_frame), "GroupSchedule");
  SetUpReportList(GroupSchedule, kScheduleColumns);
  GroupSchedule->setIconSize(QSize(16, 16));
  GroupTable = Named(new RowsHighList(kTeamsPerGroup, group_frame), "GroupTable");
  SetUpReportList(GroupTable, kTableColumns);
  GroupTable->header()->setSectionsClickable(true);
  // Hidden until lots matter; this is its width when shown.
  GroupTable->headerItem()->setData(group_table_column::Lot, Qt::UserRole, Pixels(kLotWidth));
  game_facts->setTitle(QStringLiteral("Game Facts"));
  // A group game has no shoot-out.
  lblHomePenalties->hide();
  lblAwayPenalties->hide();

  // The panels take the room the lists leave; where a small screen leaves them less than they
  // need, they scroll rather than make the window taller than the screen.
  auto* sheet = new QWidget;
  auto* panels = new QHBoxLayout(sheet);
  panels->setContentsMargins(0, 0, 0, 0);
  // The facts take little room; the score panel's scorer lines need it, one line to a goal.
  panels->addWidget(game_facts, 2);
  panels->addWidget(score_frame, 3);
  panels->addWidget(team_frame, 1);
  auto* panel_area = Named(new PanelArea(group_frame), "GroupPanels");
  panel_area->setFrameShape(QFrame::NoFrame);
  panel_area->setWidgetResizable(true);
  panel_area->setWidget(sheet);
  // Enough for the facts' title and their first lines, and to scroll to the rest: on a low window
  // the lists give up rows first.
  panel_area->setMinimumHeight(4 * game_facts->fontMetrics().lineSpacing());
  auto* layout = new QVBoxLayout(group_frame);
  layout->addWidget(group_tab);
  layout->addWidget(GroupSchedule);
  layout->addWidget(GroupTable);
  layout->addWidget(panel_area, 1);
}

void GroupsView::LoadGroup(kelvane::IPitchlog& engine, char group) {
  LoadGames(engine, group);
  LoadTable(engine, group);
}

void GroupsView::LoadGames(kelvane::IPitchlog& engine, char group) {
  GroupSchedule->clear();
  const TeamColours colours = CurrentTeamColours(engine);
  const QColor grey = GreyText();
  const QDateTime now = GameClockNow(engine.TimeDifference());
  for (int i = 1; i <= kGamesPerGroup; ++i) {
    const std::string id = std::string(1, group) + std::to_string(i);
    const kelvane::Variant game(id);
    const std::string home = engine.HomeTeam(game);
    if (home.empty()) break;
    const std::string away = engine.AwayTeam(game);
    const QDateTime kick_off = ParseGameTime(engine.GameTime(game));
    QTreeWidgetItem* row =
        AddRow(GroupSchedule, {KickOffText(kick_off), Q(engine.Games(game, "gameno")),
                               Q(engine.Stadia(engine.GameStadiumID(game), "town")), Q(engine.HomeTeamName(game)),
                               Q(engine.ResultF(id, home).ToString()), QStringLiteral("v"),
                               Q(engine.ResultF(id, away).ToString()), Q(engine.AwayTeamName(game)), Q(id)});
    row->setData(0, Qt::UserRole, Q(id));
    if (engine.Result(id)) row->setIcon(0, Football());
    ColourRow(row, GameRowColour(home, away, kick_off < now, colours, grey));
  }
  FitColumnsToWidth(GroupSchedule);
}

void GroupsView::LoadTable(kelvane::IPitchlog& engine, char group) {
  using namespace group_table_column;
  GroupTable->clear();
  const std::string g(1, group);
  const TeamColours colours = CurrentTeamColours(engine);
  bool complete = true;
  bool tie = false;
  bool lots = false;
  for (int16_t i = 1; i <= kTeamsPerGroup; ++i) {
    const std::string team = engine.GroupTeamID(g, i);
    if (team.empty()) {
      complete = false;
      break;
    }
    auto* row = new TableRow(GroupTable);
    const QString tag = Q(g) + QString::number(i);
    row->setData(0, Qt::UserRole, tag);
    const QString pos = Q(engine.GroupPos(g, i));
    if (pos == QLatin1String("1=") || pos == QLatin1String("2=")) tie = true;
    const int goals_for = engine.GroupF(g, i);
    const int goals_against = engine.GroupA(g, i);
    const QString lot = Q(engine.GroupLots(g, i).ToString());
    const QStringList cells = {pos,
                               Q(engine.TeamName(team)),
                               QString::number(engine.GroupP(g, i)),
                               QString::number(engine.GroupW(g, i)),
                               QString::number(engine.GroupD(g, i)),
                               QString::number(engine.GroupL(g, i)),
                               QString::number(goals_for),
                               QString::number(goals_against),
                               GoalDifferenceText(goals_for, goals_against),
                               PointsText(engine.GroupPts(g, i), engine.GroupDeduction(g, i)),
                               lot,
                               Q(engine.GroupRank(g, i))};
    SetCells(row, cells);
    if (cells[P] != QLatin1String("3")) complete = false;
    if (!lot.isEmpty()) lots = true;
    ColourRow(row, TeamColour(team, colours, QColor(Qt::black)));
  }
  if (tie && !lots) {
    for (int r = 0; r < GroupTable->topLevelItemCount(); ++r) {
      QTreeWidgetItem* row = GroupTable->topLevelItem(r);
      if (row->text(Pos) == QLatin1String("1=") || row->text(Pos) == QLatin1String("2=")) row->setText(Lot, QStringLiteral("?"));
    }
  }
  GroupTable->sortItems(Rank, Qt::DescendingOrder);
  // "?" marks of a group still being played stay out of sight until it is complete.
  const bool show_lots = (complete && tie) || lots;
  GroupTable->setColumnHidden(Lot, !show_lots);
  FitColumnsToWidth(GroupTable);
}

void GroupsView::ShowGameFacts(kelvane::IPitchlog& engine, const std::string& game_id) {
  const kelvane::Variant game(game_id);
  game_facts_->setTitle(QStringLiteral("Game ") + Q(engine.Games(game, "gameno")) + QStringLiteral(": ") +
                        Q(engine.HomeTeamName(game)) + QStringLiteral(" v ") + Q(engine.AwayTeamName(game)));
  lblGFAGameTime->setText(KickOffText(ParseGameTime(engine.GameTime(game)), DayName::Long));
  ShowStadium(engine, engine.GameStadiumID(game));
  game_facts_->show();
  if (engine.ResultF(game_id, engine.HomeTeam(game)).ToString().empty()) {
    cmdGFEnterScore->show();
    score_frame_->hide();
  } else {
    cmdGFEnterScore->hide();
    SetScoreFrame(engine, game_id);
    score_frame_->show();
  }
}

void GroupsView::SetScoreFrame(kelvane::IPitchlog& engine, const std::string& game_id) {
  const kelvane::Variant game(game_id);
  lblHomeTeam->setText(Q(engine.HomeTeamName(game)));
  lblAwayTeam->setText(Q(engine.AwayTeamName(game)));
  lblHomeScore->setText(Q(engine.Results(game_id, "f", engine.Games(game, "hometeam")).ToString()));
  lblAwayScore->setText(Q(engine.Results(game_id, "f", engine.Games(game, "awayteam")).ToString()));
  const auto goals = [](const QLabel* score) { return kelvane::Variant("0" + score->text().toStdString()).ToInt32(); };
  ShowLines(ScorerLines(engine, game_id, engine.HomeTeam(game), goals(lblHomeScore)),
            ScorerLines(engine, game_id, engine.AwayTeam(game), goals(lblAwayScore)));
}

}  // namespace pitchlog
