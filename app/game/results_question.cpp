/*
 * Builds the one question asked before a match replaces a game's stored result. StoredResult reads
 * the game's figures from the engine and words them as a score line, or returns empty when neither
 * team has a normal-time figure. ReplaceQuestion wraps that line in the question, and an empty
 * answer lets the caller play the match as a result without asking.
 */
#include "app/game/results_question.h"

#include <cstdlib>

#include "engine/pitchlog_interface.h"

namespace pitchlog::rallet {
namespace {

int Figure(kelvane::IPitchlog& engine, const std::string& id, const char* attb, const std::string& team) {
  // atoi makes an empty or non-numeric figure 0.
  return std::atoi(engine.Results(id, attb, team).ToString().c_str());
}

// "Wales 0-3 England", "Argentina 3-3 France after extra time, 4-2 on penalties"; "" for none.
QString StoredResult(kelvane::IPitchlog& engine, const std::string& id) {
  const kelvane::Variant game(id);
  const std::string home = engine.HomeTeam(game);
  const std::string away = engine.AwayTeam(game);
  // A result counts as stored when either team has a normal-time figure.
  if (engine.Results(id, "f", home).ToString().empty() && engine.Results(id, "f", away).ToString().empty())
    return {};
  const auto goals = [&](const std::string& team) {
    // A team's goals are its normal-time plus extra-time figures, e.g. 2 and 1 give 3.
    return Figure(engine, id, "f", team) + Figure(engine, id, "etf", team);
  };
  QString text = QStringLiteral("%1 %2-%3 %4")
                     .arg(QString::fromStdString(engine.HomeTeamName(game)))
                     .arg(goals(home))
                     .arg(goals(away))
                     .arg(QString::fromStdString(engine.AwayTeamName(game)));
  if (engine.ExtraTime(id)) text += QStringLiteral(" after extra time");
  // The shoot-out part is added only when the home side has a penalties figure; the away figure
  // then reads 0 if empty.
  if (!engine.Results(id, "penscoredf", home).ToString().empty())
    text += QStringLiteral(", %1-%2 on penalties")
                .arg(Figure(engine, id, "penscoredf", home))
                .arg(Figure(engine, id, "penscoredf", away));
  return text;
}

}  // namespace

QString ReplaceQuestion(kelvane::IPitchlog& engine, const MatchGame& game) {
  const QString stored = StoredResult(engine, game.id);
  // No stored result, no question: the match replaces nothing.
  if (stored.isEmpty()) return {};
  const kelvane::Variant id(game.id);
  return QStringLiteral("This match is played as %1 v %2. It replaces the stored result, %3, with everything "
                        "recorded for it.\n\nPlay it into the results? A match left before its end puts everything "
                        "back; with No the match is played and nothing is written.")
      .arg(QString::fromStdString(engine.HomeTeamName(id)), QString::fromStdString(engine.AwayTeamName(id)), stored);
}

}  // namespace pitchlog::rallet
