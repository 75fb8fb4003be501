/*
 * Asks the engine for each goal record of the team by its number, from 1 to `goals`, and formats
 * each one that names a scorer with ScorerLine.
 */
#include "app/kit/scorer_lines.h"

#include <cstdint>

#include "app/kit/score_text.h"
#include "engine/pitchlog_interface.h"

namespace pitchlog {

QStringList ScorerLines(kelvane::IPitchlog& engine, const std::string& game_id, const std::string& team, int goals) {
  QStringList lines;
  // Zero or negative `goals` gives an empty list.
  for (int k = 1; k <= goals; ++k) {
    const auto field = [&](const char* attb) {
      return engine.Goal(game_id, team, static_cast<int16_t>(k), attb).ToString();
    };
    const std::string name = field("playername");
    // An unnamed goal is skipped, so the list can be shorter than `goals`.
    if (!name.empty()) lines << ScorerLine(name, field("minutes"), field("og"), field("pen"));
  }
  return lines;
}

}  // namespace pitchlog
