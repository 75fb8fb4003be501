// A game's scorer lines as the views show them, read from the engine's goal records: one line to
// a goal that names its scorer, in the order the goals were stored.
#pragma once

#include <string>

#include <QStringList>

namespace kelvane {
class IPitchlog;
}

namespace pitchlog {

// The first `goals` goal records of the team in the game; a goal without a scorer has no line.
QStringList ScorerLines(kelvane::IPitchlog& engine, const std::string& game_id, const std::string& team, int goals);

}  // namespace pitchlog
