/*
 * Replays recorded tournament results into an IPitchlog engine. LoadFacts parses the JSON facts
 * file; GameIds and TeamIds build lookups from the engine's schedule and team list; PlayAll
 * matches each game's number to an id and hands it to PlayGame, which runs WriteGame inside
 * StoreGameResult. WriteGame enters the score, then each side's goals in time order, then the
 * shoot-out kicks, and sets the result flag last. An unknown team name or game number, or a goal
 * or kick the engine refuses, throws Error with ErrorKind::Other and ends the replay part way,
 * with earlier games already entered.
 */
#include "tools/tournament_replay.h"

#include <algorithm>
#include <fstream>

#include "engine/game_ids.h"
#include "engine/stored_result.h"
#include "platform/component/error.h"

namespace kelvane::replay {
namespace {

// Pads to two digits: 7 gives "07", 10 gives "10"; appended to a team id it forms a player id.
std::string Shirt(int shirt) { return (shirt < 10 ? "0" : "") + std::to_string(shirt); }

// Returns a reference into ids, valid while the map lives; an unknown name throws instead of
// inserting an entry.
const std::string& Id(const std::map<std::string, std::string>& ids, const std::string& name) {
  auto it = ids.find(name);
  if (it == ids.end()) throw Error(ErrorKind::Other, "no team named " + name);
  return it->second;
}

}  // namespace

nlohmann::json LoadFacts(const std::string& path) {
  std::ifstream in(path);
  // A missing or unreadable file throws ErrorKind::File; malformed JSON throws from the parser.
  if (!in) throw Error(ErrorKind::File, "cannot read " + path);
  return nlohmann::json::parse(in);
}

std::map<int, std::string> GameIds(IPitchlog& engine) {
  std::map<int, std::string> ids;
  const int16_t count = engine.LoadSchedule();
  for (int16_t i = 0; i < count; ++i) {
    const Variant index(i);
    // Keyed by the game's gameno field read as an int, so the map is ordered by game number
    // whatever the schedule order; a repeated number keeps the last id.
    ids[Variant(engine.Games(index, "gameno")).ToInt32()] = engine.ScheduleGameID(index);
  }
  return ids;
}

std::map<std::string, std::string> TeamIds(IPitchlog& engine) {
  std::map<std::string, std::string> ids;
  Variant list = engine.TeamList();
  const Array& a = list.AsArray();
  // The team list is a two-dimensional array walked along its second dimension: row 1 of each
  // column is the name used as key, row 0 the id.
  for (int32_t j = a.LBound(2); j <= a.UBound(2); ++j) ids[a.at(1, j).ToString()] = a.at(0, j).ToString();
  return ids;
}

namespace {

// Writes the game's score, goals and kicks into a record that has none yet.
void WriteGame(IPitchlog& engine, const nlohmann::json& game, const std::string& game_id,
               const std::map<std::string, std::string>& team_ids) {
  // These engine team ids name the side for AddGoal and AddPenalty and prefix shoot-out taker ids.
  const std::string home = engine.HomeTeam(Variant(game_id));
  const std::string away = engine.AwayTeam(Variant(game_id));
  const auto home_score = game["score"][0].get<int16_t>();
  const auto away_score = game["score"][1].get<int16_t>();

  const bool knockout = IsKnockoutGameID(game_id);
  if (!knockout) {
    engine.GroupScore(game_id, home_score, away_score);
  } else {
    const bool extra_time = !game["et"].is_null();
    // et holds the score after extra time, so extra-time goals are the difference: score [1,1] and
    // et [2,1] give home_et 1 and away_et 0.
    const int16_t home_et = extra_time ? game["et"][0].get<int16_t>() - home_score : 0;
    const int16_t away_et = extra_time ? game["et"][1].get<int16_t>() - away_score : 0;
    // Taken and scored stay empty strings unless pens is set; then taken counts shoot-out entries
    // per side and scored comes from pens. With 5 home entries, 4 away and pens [4,2], taken is
    // 5,4 and scored 4,2.
    Variant taken[2] = {Variant(""), Variant("")}, scored[2] = {Variant(""), Variant("")};
    if (!game["pens"].is_null()) {
      int16_t kicks[2] = {0, 0};
      for (const auto& kick : game["shootout"]) ++kicks[kick["team"] == "home" ? 0 : 1];
      for (int side = 0; side < 2; ++side) {
        taken[side] = kicks[side];
        scored[side] = game["pens"][side].get<int16_t>();
      }
    }
    engine.KOScore(game_id, home_score, away_score, taken[0], taken[1], scored[0], scored[1], home_et, away_et,
                   extra_time);
  }

  // Goals go in one side at a time, home first; stable_sort orders each side by (minute, added)
  // and keeps file order among equal times.
  for (const char* side : {"home", "away"}) {
    std::vector<nlohmann::json> goals;
    for (const auto& goal : game["goals"])
      if (goal["team"] == side) goals.push_back(goal);
    std::stable_sort(goals.begin(), goals.end(), [](const auto& a, const auto& b) {
      return std::pair{a["minute"].template get<int>(), a["added"].template get<int>()} <
             std::pair{b["minute"].template get<int>(), b["added"].template get<int>()};
    });
    for (const auto& goal : goals) {
      // The scorer's team comes from player_team, which may differ from the side the goal counts
      // for.
      const std::string scorer =
          Id(team_ids, goal["player_team"].get<std::string>()) + Shirt(goal["shirt"].get<int>());
      const int minute = goal["minute"].get<int>();
      // Only the minute is passed; added time serves just for ordering.
      if (!engine.AddGoal(game_id, side == std::string("home") ? home : away, scorer, goal["penalty"].get<bool>(),
                          goal["own_goal"].get<bool>(), Variant(), Variant(static_cast<int16_t>(minute))))
        throw Error(ErrorKind::Other, "game " + game_id + ": the engine refused a goal");
    }
  }
  // is_array skips the kicks when shootout is absent or null; takers take the engine's team id,
  // not a name lookup.
  if (game["shootout"].is_array())
    for (const auto& kick : game["shootout"]) {
      const bool home_kick = kick["team"] == "home";
      const std::string taker = (home_kick ? home : away) + Shirt(kick["shirt"].get<int>());
      if (!engine.AddPenalty(game_id, home_kick ? home : away, kick["scored"].get<bool>(), taker))
        throw Error(ErrorKind::Other, "game " + game_id + ": the engine refused a shoot-out kick");
    }
  // The result flag is set only after every goal and kick has gone in.
  engine.SetResult(game_id, true);
}

}  // namespace

// Stored as the windows store a result: the old record goes, the group is ranked once by its
// score, and the statistics are counted again.
void PlayGame(IPitchlog& engine, const nlohmann::json& game, const std::string& game_id,
              const std::map<std::string, std::string>& team_ids) {
  StoreGameResult(engine, game_id, [&] {
    WriteGame(engine, game, game_id, team_ids);
    return true;
  });
}

void PlayAll(IPitchlog& engine, const nlohmann::json& facts,
             const std::function<void(const nlohmann::json& game, const std::string& game_id)>& after_each) {
  const auto game_ids = GameIds(engine);
  // Both lookups are read from the engine once, before any game is entered.
  const auto team_ids = TeamIds(engine);
  for (const auto& game : facts["games"]) {
    const int number = game["no"].get<int>();
    auto it = game_ids.find(number);
    if (it == game_ids.end()) throw Error(ErrorKind::Other, "no game number " + std::to_string(number));
    PlayGame(engine, game, it->second, team_ids);
    // after_each gets the game's facts and id; an empty function is skipped.
    if (after_each) after_each(game, it->second);
  }
}

}  // namespace kelvane::replay
