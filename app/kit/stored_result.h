// The windows' road for a stored result: the engine's road (engine/stored_result.h), then the
// main window, when there is one, redraws the views that show it with the stored game as the
// current row, and the unsaved mark follows the engine.
#pragma once

#include <functional>
#include <string>

#include "app/kit/main_window_link.h"

namespace pitchlog {

// Removes the game's old record, runs `write` (true when it stored a score) and goes on.
void StoreResult(const std::string& game_id, unsigned views, const std::function<bool()>& write);
// For figures written into the game's record as it stands: a shoot-out's kicks, a match's goals.
void ResultStored(const std::string& game_id, unsigned views);
// For a group's lots, which rank the group themselves.
void GroupRanked(unsigned views);

}  // namespace pitchlog
