/*
 * Asks before a knock-out change removes results further down the bracket. CollectFed follows a
 * game's slots through ProgressionGame, gathering the game numbers of fed games that hold a
 * result. LaterResults sorts and de-duplicates them, ListedGames words the list, and
 * MayChangeWinner and MayClearKnockoutGames ask a yes/no question with it. DecidedWinner picks the
 * winning team from goals and then kicks.
 */
#include "app/kit/bracket_guard.h"

#include <algorithm>
#include <cstdlib>

#include <QString>
#include <QStringList>

#include "app/kit/msg_box.h"
#include "app/kit/program.h"
#include "engine/game_ids.h"

namespace pitchlog::entry {

namespace {

bool HoldsResult(kelvane::IPitchlog& engine, const std::string& game_id) {
  const kelvane::Variant game(game_id);
  // A result is held when either team has a normal-time figure.
  return !engine.Results(game_id, "f", engine.HomeTeam(game)).ToString().empty() ||
         !engine.Results(game_id, "f", engine.AwayTeam(game)).ToString().empty();
}

int GameNumber(kelvane::IPitchlog& engine, const kelvane::Variant& game_id) {
  // A game with no number reads as 0.
  return std::atoi(engine.Games(game_id, "gameno").c_str());
}

// The slots a game decides: its winner's, and a semi-final's loser's.
std::vector<std::string> Slots(const std::string& game_id) {
  // Slots are named "_" plus the game's id; a semi-final's loser slot adds "2", so game G decides
  // "_G" and "_G2".
  std::vector<std::string> decided{"_" + game_id};
  if (kelvane::IsSemiFinalGameID(game_id)) decided.push_back("_" + game_id + "2");
  return decided;
}

// As the engine's bracket does: a changed slot removes the game it feeds and empties that game's
// own slots, which goes on down the bracket while they held a team.
void CollectFed(kelvane::IPitchlog& engine, const std::string& game_id, std::vector<int>& games) {
  for (const std::string& slot : Slots(game_id)) {
    const std::string fed = engine.ProgressionGame(slot);
    // A slot that feeds no game is passed over.
    if (fed.empty()) continue;
    // A fed game without a result is not listed, yet the walk may still go on through it.
    if (HoldsResult(engine, fed)) games.push_back(GameNumber(engine, kelvane::Variant(fed)));
    // The walk goes on only while the fed game's winner slot holds a team.
    if (!engine.ProgressionTeam("_" + fed).empty()) CollectFed(engine, fed, games);
  }
}

}  // namespace

QString ListedGames(const std::vector<int>& games) {
  QStringList numbers;
  for (int game : games) numbers << QString::number(game);
  // One number gives "game 7"; more give "games 3, 5 and 9".
  if (numbers.size() == 1) return QStringLiteral("game ") + numbers.front();
  const QString last = numbers.takeLast();
  return QStringLiteral("games ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

std::vector<int> LaterResults(const std::string& game_id) {
  std::vector<int> games;
  CollectFed(*gobjKelvane, game_id, games);
  std::sort(games.begin(), games.end());
  // A game reached through more than one slot appears only once: {9, 5, 9} becomes {5, 9}.
  games.erase(std::unique(games.begin(), games.end()), games.end());
  return games;
}

bool MayChangeWinner(const std::string& game_id, const std::string& winner) {
  // The same winner as the slot already holds changes nothing below, so nothing is asked.
  if (gobjKelvane->ProgressionTeam("_" + game_id) == winner) return true;
  const std::vector<int> games = LaterResults(game_id);
  if (games.empty()) return true;
  return MsgBox(QStringLiteral("Changing the winner of this game removes the results of ") + ListedGames(games) +
                    QStringLiteral("\n\nAre you sure?"),
                msgbox::YesNo | msgbox::Exclamation) == msgbox::Yes;
}

bool MayClearKnockoutGames(const kelvane::Variant& cleared) {
  // A value that is not an array means no knock-out game was cleared.
  if (!cleared.IsArray()) return true;
  const kelvane::Array& ids = cleared.AsArray();
  std::vector<int> games;
  for (int32_t i = ids.LBound(); i <= ids.UBound(); ++i)
    games.push_back(GameNumber(*gobjKelvane, ids.at(i)));
  if (games.empty()) return true;
  return MsgBox(QStringLiteral("Changing the places of this group removes the results of ") + ListedGames(games) +
                    QStringLiteral("\n\nAre you sure?"),
                msgbox::YesNo | msgbox::Exclamation) == msgbox::Yes;
}

std::string DecidedWinner(const std::string& home, const std::string& away, int home_goals, int away_goals,
                          bool shootout, int home_kicks, int away_kicks) {
  // Goals decide first; when level, a shoot-out with unequal kicks decides: 1-1 with kicks 4-2 is
  // the home side's, and 1-1 without a shoot-out is nobody's.
  if (home_goals != away_goals) return home_goals > away_goals ? home : away;
  if (shootout && home_kicks != away_kicks) return home_kicks > away_kicks ? home : away;
  return "";
}

}  // namespace pitchlog::entry
