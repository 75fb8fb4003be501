#include "app/entry/shootout_rules.h"

#include <algorithm>
#include <cstddef>

namespace pitchlog::entry {

namespace {

constexpr int kRounds = 5;

struct Tally {
  int taken = 0;
  int scored = 0;
};

// Neither can catch the other any more: five kicks each, or as many as a side has begun.
bool Over(const Tally& a, const Tally& b) {
  const int last = std::max({kRounds, a.taken, b.taken});
  return a.scored > b.scored + (last - b.taken) || b.scored > a.scored + (last - a.taken);
}

Tally Count(const std::vector<bool>& kicks) {
  return {static_cast<int>(kicks.size()), static_cast<int>(std::count(kicks.begin(), kicks.end(), true))};
}

// Who may have kicked first: the side with more kicks, or either when the counts are level.
bool MayKickFirst(const std::vector<bool>& side, const std::vector<bool>& other) {
  return side.size() == other.size() || side.size() == other.size() + 1;
}

// The kicks taken alternately, first's before second's; true when a kick follows the end.
bool GoesOn(const std::vector<bool>& first, const std::vector<bool>& second) {
  Tally a, b;
  const std::size_t kicks = first.size() + second.size();
  for (std::size_t k = 0; k < kicks; ++k) {
    if (k > 0 && Over(a, b)) return true;
    const bool firsts_turn = k % 2 == 0;
    const std::vector<bool>& side = firsts_turn ? first : second;
    Tally& tally = firsts_turn ? a : b;
    tally.scored += side[static_cast<std::size_t>(tally.taken)] ? 1 : 0;
    ++tally.taken;
  }
  return false;
}

}  // namespace

bool KickedAfterTheEnd(const std::vector<bool>& home, const std::vector<bool>& away) {
  const bool home_first = MayKickFirst(home, away);
  const bool away_first = MayKickFirst(away, home);
  if (!home_first && !away_first) return false;  // another rule refuses counts further apart
  return !((home_first && !GoesOn(home, away)) || (away_first && !GoesOn(away, home)));
}

bool ShootoutFinished(const std::vector<bool>& home, const std::vector<bool>& away) {
  if (!MayKickFirst(home, away) && !MayKickFirst(away, home)) return false;
  return Over(Count(home), Count(away)) && !KickedAfterTheEnd(home, away);
}

bool ShootoutCanEnd(int home_scored, int away_scored) {
  const int high = std::max(home_scored, away_scored);
  const int low = std::min(home_scored, away_scored);
  // Level after five kicks each, then the first pair that parts them.
  if (high - low == 1) return true;
  if (high == low || high > kRounds) return false;
  // Any other end comes within five kicks each: try every way of taking them.
  for (int first = 0; first <= kRounds; ++first)
    for (int second = std::max(0, first - 1); second <= first; ++second)
      for (unsigned marks = 0; marks < (1u << (first + second)); ++marks) {
        std::vector<bool> a, b;
        for (int k = 0; k < first; ++k) a.push_back(marks >> k & 1u);
        for (int k = 0; k < second; ++k) b.push_back(marks >> (first + k) & 1u);
        const int sa = Count(a).scored, sb = Count(b).scored;
        if (((sa == home_scored && sb == away_scored) || (sa == away_scored && sb == home_scored)) &&
            ShootoutFinished(a, b))
          return true;
      }
  return false;
}

}  // namespace pitchlog::entry
