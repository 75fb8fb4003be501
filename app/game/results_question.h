// Before a match is played as a tournament game, the one question that lets the user keep what
// it would replace.
#pragma once

#include <QString>

#include "app/game/match_results.h"

namespace pitchlog::rallet {

// Names the game's stored result, which the match replaces. The knock-out results that the
// final score removes are asked at the end, as a score dialog asks. Empty when the match
// replaces nothing.
QString ReplaceQuestion(kelvane::IPitchlog& engine, const MatchGame& game);

}  // namespace pitchlog::rallet
