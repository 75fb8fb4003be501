// How a penalty shoot-out runs: the teams kick in turn, five each, and then in pairs until a pair
// parts them; it ends as soon as one team can no longer be caught, so no kick follows that.
#pragma once

#include <vector>

#include <QString>

namespace pitchlog::entry {

inline const QString kShootoutGoesOn = QStringLiteral(
    "A shoot-out goes on until one team can no longer catch up: a winner is known only then\n\n"
    "Please check the penalties taken and those scored");

// Whether kicks were entered that could not have been taken: each side's kicks in order (true:
// scored). Either team may have kicked first; the counts may differ by one at most, and a
// shoot-out that is still going on is no fault.
bool KickedAfterTheEnd(const std::vector<bool>& home, const std::vector<bool>& away);

// Whether the kicks make a whole shoot-out: one that a kick ended, none taken after that.
bool ShootoutFinished(const std::vector<bool>& home, const std::vector<bool>& away);

// Whether some whole shoot-out ends with these scored kicks: 5-0 or 7-3 none does.
bool ShootoutCanEnd(int home_scored, int away_scored);

}  // namespace pitchlog::entry
