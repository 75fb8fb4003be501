#include "app/kit/stored_result.h"

#include <algorithm>
#include <vector>

#include <QStringList>

#include "app/kit/msg_box.h"
#include "app/kit/program.h"
#include "engine/game_ids.h"
#include "engine/stored_result.h"

namespace pitchlog {
namespace {

constexpr int kGroupGames = 3;  // each team's games in its group

void Redraw(const std::string& game_id, unsigned views) {
  if (MainWindowLink* main = LoadedMainWindow())
    main->RedrawResults(views, MainWindowLink::ResultsMark::FromEngine, game_id);
}

// "game 57", or "games 57, 61, 63 and 64" for more.
QString ListedGames(const std::vector<int>& games) {
  QStringList numbers;
  for (int game : games) numbers << QString::number(game);
  if (numbers.size() == 1) return QStringLiteral("game ") + numbers.front();
  const QString last = numbers.takeLast();
  return QStringLiteral("games ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// The knock-out games that hold a result, by game number.
std::vector<std::pair<int, std::string>> ScoredKnockoutGames(kelvane::IPitchlog& engine) {
  std::vector<std::pair<int, std::string>> games;
  for (const kelvane::KnockoutStage& stage : kelvane::kKnockoutStages)
    for (int k = 0; k < stage.games; ++k) {
      const std::string id = stage.letter + std::to_string(k + 1);
      const kelvane::Variant game(id);
      if (!engine.Results(id, "f", engine.HomeTeam(game)).ToString().empty() ||
          !engine.Results(id, "f", engine.AwayTeam(game)).ToString().empty())
        games.emplace_back(kelvane::KnockoutGameNumber(stage.first_index + k), id);
    }
  return games;
}

// The change runs on the results held aside, so what it removed is seen, not foretold, and the
// group is ranked once. game_id is the stored game ("" for a group's lots); `refusal` says why
// the changed results cannot stand, "" when they can. views are read once the change has run.
bool StoreChange(const std::string& game_id, const unsigned& views, const std::function<void()>& change,
                 const QString& loss, const std::function<QString()>& refusal = {}) {
  kelvane::IPitchlog& engine = *gobjKelvane;
  const auto before = ScoredKnockoutGames(engine);
  engine.HoldResults(true);
  change();
  if (const QString refused = refusal ? refusal() : QString(); !refused.isEmpty()) {
    engine.RestoreHeldResults();
    MsgBox(refused, msgbox::Critical);
    return false;
  }
  const auto after = ScoredKnockoutGames(engine);
  std::vector<int> removed;
  for (const auto& [number, id] : before)
    if (id != game_id && std::find(after.begin(), after.end(), std::pair{number, id}) == after.end())
      removed.push_back(number);
  if (!removed.empty() || !loss.isEmpty()) {
    QString text = loss;
    if (!removed.empty()) {
      if (!text.isEmpty()) text += QStringLiteral("\n\n");
      text += (game_id.empty() || kelvane::IsGroupGameID(game_id)
                   ? QStringLiteral("Changing the places of this group removes the results of ")
                   : QStringLiteral("Changing the winner of this game removes the results of ")) +
              ListedGames(removed);
    }
    if (MsgBox(text + QStringLiteral("\n\nAre you sure?"), msgbox::YesNo | msgbox::Exclamation) != msgbox::Yes) {
      engine.RestoreHeldResults();
      return false;
    }
  }
  engine.HoldResults(false);
  Redraw(game_id, views);
  return true;
}

}  // namespace

bool StoreResult(const std::string& game_id, unsigned views, const std::function<bool()>& write,
                 const QString& loss) {
  return StoreChange(game_id, views, [&] { kelvane::StoreGameResult(*gobjKelvane, game_id, write); }, loss);
}

bool StoreShootout(const std::string& game_id, unsigned views, const std::function<bool()>& write,
                   const QString& loss) {
  return StoreChange(game_id, views, [&] { kelvane::StoreShootout(*gobjKelvane, game_id, write); }, loss);
}

bool StoreLots(const std::string& group, const kelvane::Array& lots, unsigned views) {
  kelvane::IPitchlog& engine = *gobjKelvane;
  bool given = false;
  for (int32_t i = lots.LBound(); i <= lots.UBound(); ++i) given = given || !lots.at(i).ToString().empty();
  // Lots are the last tie-break: given for a group that has played its games, they must leave
  // no two teams level. Before that, teams are level only for want of results.
  auto level = [&] {
    for (int16_t i = 1; i <= 4; ++i)
      if (engine.GroupP(group, i) < kGroupGames) return QString();
    for (int16_t i = 1; i <= 4; ++i)
      if (const std::string place = engine.GroupPos(group, i); !place.empty() && place.back() == '=')
        return QStringLiteral("The lots must part the teams that are level: give each of them a different lot");
    return QString();
  };
  auto places = [&] {
    std::vector<std::string> pos;
    for (int16_t i = 1; i <= 4; ++i) pos.push_back(engine.GroupPos(group, i));
    return pos;
  };
  const std::vector<std::string> before = places();
  unsigned redrawn = views;
  auto change = [&] {
    kelvane::StoreGroupLots(engine, group, lots);
    // A team that moves may change a knock-out slot, which the schedule shows too.
    if (places() != before) redrawn = MainWindowLink::kRedrawAll;
  };
  return StoreChange(std::string(), redrawn, change, QString(),
                     given ? std::function<QString()>(level) : std::function<QString()>());
}

void StoreHeldResult(const std::string& game_id, unsigned views, const std::function<bool()>& write) {
  kelvane::StoreGameResult(*gobjKelvane, game_id, write);
  Redraw(game_id, views);
}

void ResultsRestored(const std::string& game_id, unsigned views) {
  gobjKelvane->LoadStats();
  Redraw(game_id, views);
}

}  // namespace pitchlog
