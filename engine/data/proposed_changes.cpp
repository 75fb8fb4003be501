// What a proposed change of a group would do to the knock-out bracket, found by making the
// change on a copy of the results: the ranking and the bracket decide it, and they only run on
// a document.
#include <algorithm>
#include <cstdlib>

#include "engine/game_ids.h"
#include "engine/pitchlog.h"

namespace kelvane {
namespace {

// A group score counts as given only when it is neither empty nor null and its text is not empty;
// otherwise the game is treated as unscored.
bool Given(const Variant& v) { return !v.IsEmpty() && !v.IsNull() && !v.ToString().empty(); }


}  // namespace

// Notes every knock-out game that has a team record with a non-empty "f" figure, runs `change` on
// a copy of the results, and returns the ids of those games whose records are gone afterwards. It
// returns an empty Variant when no game is cleared.
Variant Pitchlog::KnockoutResultsClearedBy(const std::function<void()>& change) {
  if (!results_ || !results_->HasRoot()) throw kelvane::Error(ErrorKind::ObjectMissing, "no results are loaded");
  std::vector<std::string> scored;
  for (const xml::Node& games : results_->Root().Children("games"))
    for (const xml::Node& game : games.Children("game")) {
      const std::string id = game.Attribute("gameid");
      if (!IsKnockoutGameID(id)) continue;
      for (const xml::Node& team : game.Children("team"))
        if (xml::Node f = team.FirstChild("f"); f && !f.Text().empty()) {
          scored.push_back(id);
          break;
        }
    }

  // The destructor runs on every way out, including an exception from `change`. It puts back the
  // caller's document and group node, and undoes any results_changed_ that the trial set.
  struct Restore {
    Pitchlog& engine;
    DocumentPtr results;
    xml::Node groups;
    bool changed;
    ~Restore() {
      engine.results_ = results;
      engine.groups_ = groups;
      engine.results_changed_ = changed;
    }
  } restore{*this, results_, groups_, results_changed_};
  // `groups_` must point into the copy, because CalcGroupTable looks groups up through it;
  // otherwise the trial would recompute the loaded document.
  results_ = std::make_shared<xml::Document>(restore.results->Copy());
  groups_ = results_->Root().FirstChild("groups");
  change();

  std::vector<std::pair<int, std::string>> cleared;
  for (const std::string& id : scored)
    if (!GameRecord(id)) cleared.emplace_back(std::atoi(Games(Variant(id), "gameno").c_str()), id);
  if (cleared.empty()) return Variant();
  std::sort(cleared.begin(), cleared.end());
  // The array runs from 0 to n-1, and n is at least 1 here.
  Array ids(0, static_cast<int32_t>(cleared.size()) - 1, Array::Elements::String);
  for (size_t i = 0; i < cleared.size(); ++i) ids.Set(static_cast<int32_t>(i), Variant(cleared[i].second));
  return Variant(std::move(ids));
}

Variant Pitchlog::GroupScoreClears(const std::string& game_id, const Variant& home_score,
                                   const Variant& away_score) {
  const bool scored = Given(home_score) && Given(away_score);
  // The scores are converted before the trial, so a score that does not convert fails with nothing
  // copied or changed.
  const int16_t home = scored ? home_score.ToInt16() : 0;
  const int16_t away = scored ? away_score.ToInt16() : 0;
  return KnockoutResultsClearedBy([&] {
    RemoveResult(game_id);
    if (scored)
      GroupScore(game_id, home, away);
    else
      CalcGroupTable(GameStage(Variant(game_id)));
  });
}

Variant Pitchlog::GroupLotsClear(const std::string& group, const Variant& lots) {
  if (!lots.IsArray() || lots.AsArray().Dimensions() != 1 || lots.AsArray().size() != 4)
    throw kelvane::Error(ErrorKind::TypeMismatch, "the lots are four texts, one per team");
  const Array& four = lots.AsArray();
  return KnockoutResultsClearedBy([&] {
    // Team numbers 1 to 4 take the elements from the array's own lower bound, whatever that bound
    // is.
    for (int16_t i = 0; i < 4; ++i) SetGroupLots(group, static_cast<int16_t>(i + 1), four.at(four.LBound() + i));
    CalcGroupTable(group);
  });
}

}  // namespace kelvane
