// LoadStats: player totals and goal minutes from the goal and kick records of a team record.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/statistics_figures.h"
#include "engine/pitchlog.h"

namespace kelvane {
namespace {

constexpr int32_t kGoals = 0, kPenaltyGoals = 1, kOwnGoals = 2, kKicksScored = 3, kKicksMissed = 4;
constexpr int32_t kMinuteSeries = 5;

// Index 0 holds every record; a player below 0 (an empty id) counts there only. Every player
// has its column before its first count, so adding nothing changes nothing.
void AddPlayerTotal(stats::Store& s, int32_t stage, int32_t stat, int32_t player, int32_t value) {
  if (value == 0) return;
  for (int32_t at_stage : {0, stage}) {
    s.player_totals.Add({at_stage, stat, 0}, value);
    if (player > 0) s.player_totals.Add({at_stage, stat, player}, value);
  }
}

int32_t FigureOf(xml::Node record, const char* name) { return stats::Figure(record.FirstChild(name)).value_or(0); }

// The fields of a goal record, each the first element of its name, found in one walk.
enum GoalField { kMinutes, kPlayerID, kPlayerName, kPen, kOG, kGoalFields };
constexpr std::string_view kGoalFieldNames[] = {"minutes", "playerid", "playername", "pen", "og"};
const xml::NameTable kGoalFieldTable(kGoalFieldNames);

std::array<xml::Node, kGoalFields> GoalFields(xml::Node goal) {
  std::array<xml::Node, kGoalFields> fields;
  goal.ForEachChild(kGoalFieldTable, [&](int field, xml::Node child) {
    if (field >= 0 && !fields[static_cast<size_t>(field)]) fields[static_cast<size_t>(field)] = child;
  });
  return fields;
}

// The quarter hour of a goal: minutes 1-15 give 0, 16-30 give 1, and so on; nothing when the
// minute is not a number (a stoppage-time note, say).
std::optional<int32_t> MinuteSlot(xml::Node minutes) {
  if (!minutes) return std::nullopt;
  // Plain digits, as the entry dialogs write them, are read in place.
  if (const auto plain = minutes.PlainText(); plain && !plain->empty())
    if (const auto minute = stats::PlainDigits(*plain)) return std::max(*minute - 1, 0) / 15;
  const Variant text(minutes.Text());
  if (!text.IsNumeric()) return std::nullopt;
  try {
    return std::max<int32_t>(text.ToInt16() - 1, 0) / 15;
  } catch (const Error&) {
    return std::nullopt;
  }
}

// A player's id as the record holds it, read in place when it is one plain text.
std::string_view PlayerId(xml::Node field, std::string& gathered) {
  if (const auto plain = field.PlainText()) return *plain;
  gathered = field.Text();
  return gathered;
}

}  // namespace

void Pitchlog::CountGoal(xml::Node goal, int32_t stage, int16_t team) {
  const std::array<xml::Node, kGoalFields> fields = GoalFields(goal);
  if (const auto slot = MinuteSlot(fields[kMinutes]))
    for (int32_t at_stage : {0, stage}) stats_.chart.Count({at_stage, kMinuteSeries, *slot});
  if (!fields[kPlayerID]) return;
  std::string gathered;
  const std::string_view id = PlayerId(fields[kPlayerID], gathered);
  const int32_t player = id.empty() ? -1 : StatsPlayer(id, true, fields[kPlayerName], team);
  const int32_t pen = stats::Figure(fields[kPen]).value_or(0), own_goal = stats::Figure(fields[kOG]).value_or(0);
  // Every goal record counts in the totals; an own goal counts for its scorer as nothing but
  // an own goal, so it can't make a top scorer.
  AddPlayerTotal(stats_, stage, kGoals, 0, 1);
  AddPlayerTotal(stats_, stage, kPenaltyGoals, 0, pen);
  AddPlayerTotal(stats_, stage, kOwnGoals, player, own_goal);
  if (player > 0 && own_goal == 0) {
    for (int32_t at_stage : {0, stage}) {
      stats_.player_totals.Add({at_stage, kGoals, player}, 1);
      stats_.player_totals.Add({at_stage, kPenaltyGoals, player}, pen);
    }
  }
}

void Pitchlog::CountKick(xml::Node kick, int32_t stage, int16_t team) {
  xml::Node taker_id = kick.FirstChild("takerid");
  if (!taker_id) return;
  std::string gathered;
  const std::string_view id = PlayerId(taker_id, gathered);
  const int32_t player = id.empty() ? -1 : StatsPlayer(id, false, kick.FirstChild("takername"), team);
  AddPlayerTotal(stats_, stage, kKicksScored, player, FigureOf(kick, "scored"));
  AddPlayerTotal(stats_, stage, kKicksMissed, player, FigureOf(kick, "missed"));
}

// The players file knows a player's own team; the record that holds the first goal does not
// when that goal is an own goal, so the record's team is only the fallback. A player met before
// is found by the index alone, and a new one is looked up in the players file once.
int32_t Pitchlog::StatsPlayer(std::string_view player_id, bool named_by_players_file, xml::Node written_name,
                              int16_t team) {
  if (const auto known = stats_.player_index.find(player_id); known != stats_.player_index.end()) return known->second;
  const auto it = stats_.player_index.emplace(player_id, static_cast<int32_t>(stats_.player_info.size())).first;
  const stats::Store::PlayerFacts& own = PlayerFacts(player_id);
  std::string name = named_by_players_file ? own.name : std::string();
  if (name.empty() && written_name) name = written_name.Text();
  const std::string& own_team = own.team_id;
  const int16_t slot = own_team.empty() ? team : StatsTeamSlot(own_team);
  std::array<std::string, stats::kTeamInfoRows> unindexed;
  if (slot == 0 && !own_team.empty()) unindexed = {own_team, TeamName(own_team), Teams(own_team, "group")};
  const auto& team_info = slot == 0 && !own_team.empty() ? unindexed : stats_.team_info[slot];
  stats_.player_info.push_back({std::string(player_id), std::move(name), own.shirt, team_info[0], team_info[1], team_info[2]});
  stats_.player_totals.Extend(it->second);
  return it->second;
}

// Empty texts for a player the file does not hold.
const stats::Store::PlayerFacts& Pitchlog::PlayerFacts(std::string_view player_id) {
  if (stats_.players_revision != players_->Revision()) {
    stats_.player_facts.clear();
    stats_.players_revision = players_->Revision();
  }
  if (const auto kept = stats_.player_facts.find(player_id); kept != stats_.player_facts.end()) return kept->second;
  const xml::Node own = players_->ElementById(player_id);
  auto own_field = [&](std::string_view field) {
    const xml::Node value = own ? own.FirstChild(field) : xml::Node();
    return value ? value.Text() : std::string();
  };
  const xml::Node own_team = own ? own.Parent() : xml::Node();
  stats::Store::PlayerFacts facts{own_field("playername"), own_field("shirt"),
                                  own_team ? own_team.Attribute("teamid") : std::string()};
  return stats_.player_facts.emplace(std::string(player_id), std::move(facts)).first->second;
}

}  // namespace kelvane
