/*
 * Fills the schedule list with one row per game, in the engine's schedule order, and adds a bold
 * heading wherever the stage changes. ChosenGame turns a row back into a group or knock-out
 * choice. It reads the Group, GameID and GameNo cells by their schedule_column indices, so those
 * indices and the order of kColumns have to agree.
 */
#include "app/shell/schedule_view.h"

#include <QDateTime>
#include <QTreeWidget>

#include "app/kit/report_list.h"
#include "app/kit/score_text.h"
#include "app/shell/group_team_menus.h"
#include "app/shell/list_view_images.h"
#include "app/shell/view_colours.h"
#include "engine/game_ids.h"
#include "engine/pitchlog_interface.h"

namespace pitchlog {
namespace {

// GameID has width 0: it carries the id that ChosenGame reads back, not text for the user.
constexpr ListColumn kColumns[] = {
    {"Game Time", 2200, Qt::AlignLeft}, {"GameNo", 400, Qt::AlignRight}, {"Stadium", 1700, Qt::AlignLeft},
    {"Home", 2000, Qt::AlignRight},     {"H", 550, Qt::AlignRight},      {"v", 300, Qt::AlignHCenter},
    {"A", 550, Qt::AlignLeft},          {"Away", 2000, Qt::AlignLeft},   {"Group", 400, Qt::AlignHCenter},
    {"GameID", 0, Qt::AlignLeft},
};

// Gives one side's three result figures for the game ("f", "etf", "penscoredf" for the team),
// which ListScores turns into the score text.
SideFigures Figures(kelvane::IPitchlog& engine, const std::string& game, const std::string& team) {
  return {engine.Results(game, "f", team), engine.Results(game, "etf", team), engine.Results(game, "penscoredf", team)};
}

// The blank row added first leaves a gap above each heading; only column 0 is made bold.
void AddHeading(QTreeWidget* list, const QString& heading) {
  new QTreeWidgetItem(list);
  auto* row = new QTreeWidgetItem(list, QStringList{heading});
  QFont bold = row->font(0);
  bold.setBold(true);
  row->setFont(0, bold);
}

}  // namespace

void SetUpScheduleList(QTreeWidget* list) {
  SetUpReportList(list, kColumns);
  KeepRoomForFootball(list);
}

void FillScheduleList(QTreeWidget* list, kelvane::IPitchlog& engine) {
  // The count drives the loop, so a count of 0 or less leaves the list empty after the clear.
  const int games = engine.LoadSchedule();
  list->clear();
  const TeamColours colours = CurrentTeamColours(engine);
  const QColor grey = GreyText();
  const QDateTime now = GameClockNow(engine.TimeDifference());
  std::string previous_stage;
  for (int i = 0; i < games; ++i) {
    const kelvane::Variant position(static_cast<int32_t>(i));
    const std::string stage = engine.GameStage(position);
    // A heading is added only on a change of stage, so a run of games in one stage shares a
    // heading. A stage whose StageHeading is empty gets none.
    if (stage != previous_stage) {
      previous_stage = stage;
      if (const QString heading = StageHeading(stage); !heading.isEmpty()) AddHeading(list, heading);
    }
    const std::string id = engine.ScheduleGameID(position);
    const kelvane::Variant game(id);
    const QDateTime kick_off = ParseGameTime(engine.GameTime(game));
    const std::string home = engine.HomeTeam(game);
    const std::string away = engine.AwayTeam(game);
    const ScoreTexts score =
        ListScores(Figures(engine, id, home), Figures(engine, id, away), engine.ExtraTime(id));
    // Knock-out stage ids leave the Group cell empty; ChosenGame uses that empty cell to tell a
    // knock-out row from a group row.
    QTreeWidgetItem* row = AddRow(
        list, {KickOffText(kick_off), QString::fromStdString(engine.Games(game, "gameno")),
               QString::fromStdString(engine.Stadia(engine.GameStadiumID(game), "town")),
               QString::fromStdString(engine.HomeTeamName(game)), score.home, QStringLiteral("v"), score.away,
               QString::fromStdString(engine.AwayTeamName(game)),
               kelvane::IsKnockoutGameID(stage) ? QString() : QString::fromStdString(stage), QString::fromStdString(id)});
    row->setData(0, Qt::UserRole, QString::fromStdString(id));
    if (engine.Result(id)) row->setIcon(0, Football());
    // A game counts as past when its kick-off is before the game clock's now, which is shifted by
    // the engine's time difference; this picks the row colour.
    ColourRow(row, GameRowColour(home, away, kick_off < now, colours, grey));
  }
  FitColumnsToWidth(list);
}

// A null row, or a row that fits neither branch, returns the default-constructed choice.
ScheduleChoice ChosenGame(const QTreeWidgetItem* row) {
  ScheduleChoice choice;
  if (!row) return choice;
  const QString group = row->text(schedule_column::Group);
  const std::string id = row->text(schedule_column::GameID).toStdString();
  if (!group.isEmpty()) {
    // A stage letter outside "A" to "H" has no tab to go to.
    choice.group_tab = GroupTabIndex(group.toStdString());
    if (choice.group_tab < 0) return choice;
    choice.kind = ScheduleChoice::Kind::GroupGame;
    choice.game_id = id;
    return choice;
  }
  if (id.empty()) return choice;
  choice.kind = ScheduleChoice::Kind::KnockoutGame;
  choice.game_id = id;
  // Only the sixteen numbers of the bracket name a knock-out game that the dialogs know.
  const int number = kelvane::Variant("0" + row->text(schedule_column::GameNo).toStdString()).ToInt32();
  // The upper end is exclusive: it is the game number just past the last bracket game.
  if (number >= kelvane::kFirstKnockoutGame && number < kelvane::KnockoutGameNumber(kelvane::kKnockoutGames))
    choice.ko_index = number - kelvane::kFirstKnockoutGame;
  return choice;
}

}  // namespace pitchlog
