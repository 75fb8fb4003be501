#include "app/kit/stored_result.h"

#include "app/kit/program.h"
#include "engine/stored_result.h"

namespace pitchlog {
namespace {

void Redraw(const std::string& game_id, unsigned views) {
  if (MainWindowLink* main = LoadedMainWindow())
    main->RedrawResults(views, MainWindowLink::ResultsMark::FromEngine, game_id);
}

}  // namespace

void StoreResult(const std::string& game_id, unsigned views, const std::function<bool()>& write) {
  kelvane::StoreGameResult(*gobjKelvane, game_id, write);
  Redraw(game_id, views);
}

void ResultStored(const std::string& game_id, unsigned views) {
  kelvane::FinishStoredResult(*gobjKelvane, game_id, true);
  Redraw(game_id, views);
}

void GroupRanked(unsigned views) {
  gobjKelvane->LoadStats();
  Redraw(std::string(), views);
}

}  // namespace pitchlog
