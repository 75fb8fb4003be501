/*
 * Holds a tournament game's results aside while a two-player match is played into it, and settles
 * them when the match ends or is left. StartResult holds the engine's results and writes an empty
 * match. RecordGoal rewrites the game from the whole goal list after each goal through
 * StoreHeldResult. EndResult restores the held results and stores the final score through
 * StoreResult, and DropResult only restores them. WriteMatch is the one writer both paths share,
 * so the held view and the stored result are built the same way.
 */
#include "app/game/match_results.h"

#include <algorithm>
#include <cstdint>

#include "app/kit/program.h"
#include "app/kit/stored_result.h"
#include "engine/pitchlog_interface.h"

namespace pitchlog::rallet {
namespace {

// Clamping to 0..999 keeps the int16_t cast in range, e.g. -1 becomes 0.
int16_t Goals(int score) { return static_cast<int16_t>(std::clamp(score, 0, 999)); }

// No shoot-out: empty figures write none, so no game shows a shoot-out of 0-0.
const kelvane::Variant kNoKicks{std::string()};

// Writes the match's score and goals into the game's empty record; a score was stored.
bool WriteMatch(kelvane::IPitchlog& engine, const MatchGame& game, const std::vector<MatchGoal>& goals) {
  // Every goal adds to its side's total, and decider goals also to its extra-time count: home,
  // away, home decider gives home 2, away 1, home_extra 1.
  int home = 0, away = 0, home_extra = 0, away_extra = 0;
  for (const MatchGoal& goal : goals) {
    (goal.home ? home : away) += 1;
    if (goal.decider) (goal.home ? home_extra : away_extra) += 1;
  }
  // A knock-out game splits the totals: 2-1 with one home decider writes 1-1 in normal time, 1-0
  // in extra time, and the extra-time flag set.
  if (game.group)
    engine.GroupScore(game.id, Goals(home), Goals(away));
  else
    engine.KOScore(game.id, Goals(home - home_extra), Goals(away - away_extra), kNoKicks, kNoKicks, kNoKicks,
                   kNoKicks, Goals(home_extra), Goals(away_extra), home_extra + away_extra > 0);
  const kelvane::Variant id(game.id);
  // One goal row per goal in list order, with the side's team looked up from the game and the
  // minute as the time.
  for (const MatchGoal& goal : goals)
    engine.AddGoal(game.id, goal.home ? engine.HomeTeam(id) : engine.AwayTeam(id), "", false, false,
                   kelvane::Variant(), kelvane::Variant(static_cast<int32_t>(goal.minute)));
  return true;
}

}  // namespace

void StartResult(kelvane::IPitchlog& engine, const MatchGame& game) {
  engine.HoldResults(true);
  // An empty goal list writes 0-0 and no goals over whatever the game held.
  RecordGoal(game, {});
}

void RecordGoal(const MatchGame& game, const std::vector<MatchGoal>& goals) {
  // Each call writes the match again from the whole list rather than adding the last goal.
  StoreHeldResult(game.id, MainWindowLink::kRedrawAll, [&] { return WriteMatch(*gobjKelvane, game, goals); });
}

bool EndResult(kelvane::IPitchlog& engine, const MatchGame& game, const std::vector<MatchGoal>& goals) {
  // Restoring first puts the final score over the results as they were before the match, not over
  // the held copy.
  engine.RestoreHeldResults();
  const bool stored = StoreResult(game.id, MainWindowLink::kRedrawAll, [&] {
    WriteMatch(engine, game, goals);
    // Group games always get the flag; a knock-out game only when the write left a winner, so 1-1
    // with no decider stays unflagged.
    engine.SetResult(game.id, game.group || !engine.Results(game.id, "winner").ToString().empty());
    return true;
  });
  // With nothing stored, the results restored above are reported through ResultsRestored.
  if (!stored) ResultsRestored(game.id, MainWindowLink::kRedrawAll);
  return stored;
}

void DropResult(kelvane::IPitchlog& engine, const MatchGame& game) {
  if (engine.RestoreHeldResults()) ResultsRestored(game.id, MainWindowLink::kRedrawAll);
}

}  // namespace pitchlog::rallet
