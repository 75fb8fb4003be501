// Results mode: a two-player match played as a tournament game. Its score and goals show in the
// results as they fall, on the results held aside; at its end the results come back and the
// match stores what it ended with through the road every result takes, as the score dialogs do.
// Nothing is saved.
#pragma once

#include <string>
#include <vector>

namespace kelvane {
class IPitchlog;
}

namespace pitchlog::rallet {

struct MatchGame {
  std::string id;
  bool group = false;
};

// A goal of the match: the home side's (player 1) or the away side's, its minute, and whether it
// was the decider, which wins a knock-out game in extra time; the other goals are normal time.
struct MatchGoal {
  bool home = false;
  int minute = 0;
  bool decider = false;
};

// The game starts from nothing: an earlier result with its goals and kicks goes, and the score
// is 0-0. The results as they were are held until the match ends or is left.
void StartResult(kelvane::IPitchlog& engine, const MatchGame& game);

// The match so far, shown in the held results.
void RecordGoal(const MatchGame& game, const std::vector<MatchGoal>& goals);

// A match played to its end: the results as they were come back and the final score is stored
// over them, the result flag set (a knock-out game's once it has a winner). The road asks before
// it removes later results; false when the user kept them, and then nothing is stored.
bool EndResult(kelvane::IPitchlog& engine, const MatchGame& game, const std::vector<MatchGoal>& goals);

// A match left before its end: the results are put back as they were before it started, with
// the game's stored result and every result that its score removed.
void DropResult(kelvane::IPitchlog& engine, const MatchGame& game);

}  // namespace pitchlog::rallet
