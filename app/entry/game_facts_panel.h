// The facts and score of one game, as the Groups view and the knock-out facts dialog show them:
// the kick-off, the stadium with its narrative and web site, and once there is a result the
// teams, the score and each side's scorers. It builds its controls into the two boxes it is
// given, with their given names; the owner places the boxes and fills the texts that differ
// (the title, the kick-off's form).
#pragma once

#include <string>

#include <QObject>
#include <QSize>
#include <QStringList>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kelvane {
class IPitchlog;
}

namespace pitchlog {

class GameFactsPanel : public QObject {
 public:
  // The boxes must not have a layout yet; the panel belongs to `facts`.
  GameFactsPanel(QGroupBox* facts, QGroupBox* score);

  // Stadium, location, capacity, narrative (hidden when there is none) and the web site, whose
  // button is offered only for a web address: it comes from a downloaded file.
  void ShowStadium(kelvane::IPitchlog& engine, const std::string& stadium_id);
  // A side's lines under its score: the short box, or from kScrollingLines lines on the box
  // with a scroll bar; none without lines.
  void ShowLines(const QStringList& home, const QStringList& away);

  // What the shown scorer boxes lack, across and down, to show every line whole on one line
  // without scrolling.
  QSize LinesShortBy() const;

  static constexpr int kScrollingLines = 7;

  QLabel* lblGFAGameTime;
  QLabel* lblGFAStadium;
  QLabel* lblGFALocation;
  QLabel* lblGFACapacity;
  QPlainTextEdit* txtGFNarrative;
  QLabel* lblGFLink;
  QPushButton* cmdStadiumWebSite;
  QPushButton* cmdGFEnterScore;

  QLabel* lblHomeTeam;
  QLabel* lblAwayTeam;
  QLabel* lblHomeScore;
  QLabel* lblAwayScore;
  QLabel* lblHomePenalties;  // the shoot-out's figures; empty without one
  QLabel* lblAwayPenalties;
  QLabel* lblScoreVS;
  QPlainTextEdit* txtHomeGoals;
  QPlainTextEdit* txtHomeGoalsSCR;
  QPlainTextEdit* txtAwayGoals;
  QPlainTextEdit* txtAwayGoalsSCR;
  QPushButton* cmdChangeScore;

 private:
  void BuildFacts(QGroupBox* facts);
  void BuildScore(QGroupBox* score);
};

}  // namespace pitchlog
