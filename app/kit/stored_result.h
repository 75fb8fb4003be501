// The windows' road for a stored result: the engine's road (engine/stored_result.h) runs on the
// results held aside; when it removed the results of knock-out games, one question names them and
// No puts everything back. Then the main window, when there is one, redraws the views that show
// the change with the stored game as the current row, and the unsaved mark follows the engine.
#pragma once

#include <functional>
#include <string>

#include <QString>

#include "app/kit/main_window_link.h"
#include "platform/component/variant.h"

namespace pitchlog {

// Removes the game's old record, runs `write` (true when it stored a score) and goes on. `loss`
// names what else the store drops, to be asked with the removed results even when there are none.
// False when the user kept the results as they were.
bool StoreResult(const std::string& game_id, unsigned views, const std::function<bool()>& write,
                 const QString& loss = QString());
// A knock-out game's shoot-out over its stored score: the old kicks and figures go, `write`
// stores the new ones (true when the game holds a score).
bool StoreShootout(const std::string& game_id, unsigned views, const std::function<bool()>& write,
                   const QString& loss = QString());
// A group's four lots, in group order, and the group ranked with them; a team that moves
// redraws every view. Lots given must part the teams that are level.
bool StoreLots(const std::string& group, const kelvane::Array& lots, unsigned views);
// For a result stored while the results are held aside to be taken back whole, as during a match
// played into them: no question, nothing held.
void StoreHeldResult(const std::string& game_id, unsigned views, const std::function<bool()>& write);
// After the results held aside came back: only the redraw.
void ResultsRestored(const std::string& game_id, unsigned views);

}  // namespace pitchlog
