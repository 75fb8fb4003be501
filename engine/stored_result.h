// The road every stored result takes through the engine, whoever stores it: the score dialogs,
// the shoot-out and lots dialogs, the game's match results and the replay tool. Each hands it
// what to store.
#pragma once

#include <functional>
#include <string>

#include "engine/game_ids.h"
#include "engine/pitchlog_interface.h"

namespace kelvane {

// Once a game's figures are written: a game left without a score empties its knock-out winner's
// slot, which takes the later results that slot fed with it, or has its group ranked again; a
// stored score has done either already (KOScore, GroupScore), so a group is ranked once. Then the
// statistics are counted again.
inline void FinishStoredResult(IPitchlog& engine, const std::string& game_id, bool scored) {
  if (!scored && IsKnockoutGameID(game_id)) engine.SetProgression("_" + game_id, "");
  if (!scored && IsGroupGameID(game_id)) engine.CalcGroupTable(engine.GameStage(Variant(game_id)));
  engine.LoadStats();
}

// A game's result stored afresh: its old record goes, `write` stores the new figures and says
// whether it stored a score, and the rest follows as above.
inline void StoreGameResult(IPitchlog& engine, const std::string& game_id, const std::function<bool()>& write) {
  engine.RemoveResult(game_id);
  FinishStoredResult(engine, game_id, write());
}

// A knock-out game's shoot-out stored afresh over its stored score: the old kicks and figures of
// both teams go, also figures typed without kicks, which RemovePenalties leaves; `write` stores
// the new ones and says whether the game holds a score.
inline void StoreShootout(IPitchlog& engine, const std::string& game_id, const std::function<bool()>& write) {
  const Variant game(game_id);
  for (const std::string& team : {engine.HomeTeam(game), engine.AwayTeam(game)}) {
    engine.RemovePenalties(game_id, team);
    for (const char* field : {"pentakenf", "pentakena", "penscoredf", "penscoreda", "pw", "pl"})
      if (!engine.Results(game_id, field, team).ToString().empty())
        engine.SetResults(game_id, field, team, Variant(std::string()));
  }
  FinishStoredResult(engine, game_id, write());
}

// A group's four lots, in group order: the group is ranked with them.
inline void StoreGroupLots(IPitchlog& engine, const std::string& group, const Array& lots) {
  for (int16_t i = 0; i < 4; ++i) engine.SetGroupLots(group, static_cast<int16_t>(i + 1), lots.at(lots.LBound() + i));
  engine.CalcGroupTable(group);
  engine.LoadStats();
}

}  // namespace kelvane
