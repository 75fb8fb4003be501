/*
 * Read-only window for the knock-out game the main window shows. Form_Load titles it and fills the
 * pairing, kick-off and stadium. It then picks one of three states: teams not yet known (no score
 * entry), result stored (score frame filled by SetScoreFrame) or ready for entry (Enter Score
 * shown). SetScoreFrame builds each side's total, shoot-out figure, scorer lines and kick-taker
 * lines and hands them to the GameFactsPanel. Both score buttons open the knock-out score dialog.
 */
#include "app/entry/frm_ko_game_facts.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "app/entry/frm_ko_score.h"
#include "app/entry/game_facts_panel.h"
#include "app/kit/main_window_link.h"
#include "app/kit/named_widget.h"
#include "app/kit/program.h"
#include "app/kit/report_list.h"
#include "app/kit/score_text.h"
#include "app/kit/scorer_lines.h"
#include "app/kit/shell_helpers.h"
#include "engine/game_ids.h"

namespace pitchlog {

namespace {

// The starting width, as designed.
constexpr int kDesignWidth = 560;

}  // namespace

QString KOGameCaption(int ko_index) {
  // The game number and the stage name both come from the knock-out index. The stage name is read
  // as Latin-1 with its explicit length, since a string_view need not end in a null.
  const std::string_view stage = kelvane::StageOfKnockoutIndex(ko_index).game_name;
  return QStringLiteral("Game %1: %2")
      .arg(kelvane::KnockoutGameNumber(ko_index))
      .arg(QString::fromLatin1(stage.data(), static_cast<qsizetype>(stage.size())));
}

int16_t StoredNumber(const kelvane::Variant& value) {
  // The value goes through its text, so an empty text is caught before ToInt16 is tried.
  const std::string text = value.ToString();
  return text.empty() ? 0 : kelvane::Variant(text).ToInt16();
}

frmKOGameFacts::frmKOGameFacts() {
  setObjectName(QStringLiteral("frmKOGameFacts"));
  GameFacts = Named(new QGroupBox(this), "GameFacts");
  ScoreFrame = Named(new QGroupBox(this), "ScoreFrame");
  // The panel creates the controls of both group boxes, and the window reaches them only through
  // it.
  Facts = new GameFactsPanel(GameFacts, ScoreFrame);
  auto* layout = new QVBoxLayout(this);
  // The scorers take the room the window is given; the facts, what they need.
  layout->addWidget(GameFacts);
  layout->addWidget(ScoreFrame, 1);

  for (QPushButton* button : {Facts->cmdStadiumWebSite, Facts->cmdGFEnterScore, Facts->cmdChangeScore})
    button->setAutoDefault(false);
  connect(Facts->cmdGFEnterScore, &QPushButton::clicked, this, Handler(this, &frmKOGameFacts::cmdGFEnterScore_Click));
  connect(Facts->cmdChangeScore, &QPushButton::clicked, this, Handler(this, &frmKOGameFacts::cmdChangeScore_Click));
  connect(Facts->cmdStadiumWebSite, &QPushButton::clicked, this,
          Handler(this, &frmKOGameFacts::cmdStadiumWebSite_Click));
}

void frmKOGameFacts::Form_Load() {
  kelvane::IPitchlog& engine = *gobjKelvane;
  const MainWindowLink& main = MainWindow();
  const int16_t index = main.ShownKOIndex();
  setWindowTitle(KOGameCaption(index));
  const std::string game_id = main.KOGameID(index).ToString();
  const kelvane::Variant game(game_id);
  // The pairing as the bracket shows it.
  GameFacts->setTitle(BracketName(engine.HomeTeamName(game)) + QStringLiteral(" v ") +
                      BracketName(engine.AwayTeamName(game)));
  Facts->lblGFAGameTime->setText(
      QLocale().toString(ParseGameTime(engine.GameTime(game)), QStringLiteral("dddd MMMM dd h:mm ap")));
  Facts->ShowStadium(engine, engine.GameStadiumID(game));

  const std::string home = engine.HomeTeam(game);
  const std::string away = engine.AwayTeam(game);
  if (home.starts_with('_') || away.starts_with('_')) {
    // The teams are not known yet: no result can be entered.
    Facts->cmdGFEnterScore->hide();
    ScoreFrame->hide();
  } else if (!engine.Results(game_id, "f", home).ToString().empty()) {
    ScoreFrame->show();
    Facts->cmdGFEnterScore->hide();
    SetScoreFrame(game_id);
  } else {
    Facts->cmdGFEnterScore->show();
    ScoreFrame->hide();
  }
  // Else the scorers' read-only box would take the focus, where it does not show and Enter
  // does nothing.
  QPushButton* action = ScoreFrame->isHidden() ? Facts->cmdGFEnterScore : Facts->cmdChangeScore;
  // A hidden button is skipped, leaving the focus where the toolkit puts it.
  if (!action->isHidden()) action->setFocus();
  // The designed width; as tall as the facts shown need.
  layout()->activate();
  resize(QSize(kDesignWidth, sizeHint().height()).expandedTo(minimumSizeHint()));
  // Then large enough for every scorer's line whole where the screen has room: the two boxes
  // share what the window gains across.
  if (ScoreFrame->isHidden()) return;
  LayOutNow(*this);
  const QSize short_by = Facts->LinesShortBy();
  // Each box is short by short_by.width(), and the two boxes share the window's gain, hence the
  // doubling: 40 pixels short per box asks for 80.
  GrowWindow(this, QSize(2 * short_by.width(), short_by.height()));
}

void frmKOGameFacts::SetScoreFrame(const std::string& GameID) {
  kelvane::IPitchlog& engine = *gobjKelvane;
  const kelvane::Variant game(GameID);
  const std::string home = engine.HomeTeam(game);
  const std::string away = engine.AwayTeam(game);
  Facts->lblHomeTeam->setText(BracketName(engine.HomeTeamName(game)));
  Facts->lblAwayTeam->setText(BracketName(engine.AwayTeamName(game)));

  struct Side {
    // A reference to the team id strings above, which outlive the array.
    const std::string& team;
    QLabel* score;
    QLabel* pens;
    int goals = 0;
    int extra = 0;
    QStringList lines;
  };
  Side sides[] = {{home, Facts->lblHomeScore, Facts->lblHomePenalties, 0, 0, {}},
                  {away, Facts->lblAwayScore, Facts->lblAwayPenalties, 0, 0, {}}};
  for (Side& side : sides) {
    side.extra = StoredNumber(engine.Results(GameID, "etf", side.team));
    // The score shown is full-time plus extra-time goals: stored figures of 1 and 1 show 2.
    side.goals = StoredNumber(engine.Results(GameID, "f", side.team)) + side.extra;
    side.score->setText(QString::number(side.goals));
    side.pens->clear();
  }
  // Shoot-out figures show only when the totals are level; otherwise the labels stay cleared.
  if (sides[0].goals == sides[1].goals)
    for (Side& side : sides)
      side.pens->setText(QString::number(StoredNumber(engine.Results(GameID, "penscoredf", side.team))));

  for (Side& side : sides) side.lines = ScorerLines(engine, GameID, side.team, side.goals);
  // The longer scorer list sets where both penalty headings start.
  const qsizetype scorer_lines = std::max(sides[0].lines.size(), sides[1].lines.size());

  if (engine.GameHasPenalties(GameID))
    for (Side& side : sides) {
      bool heading = false;
      // Kicks are numbered from 1 up to the stored count taken.
      const int kicks = StoredNumber(engine.Results(GameID, "pentakenf", side.team));
      for (int k = 1; k <= kicks; ++k) {
        const auto field = [&](const char* attb) {
          return engine.Penalty(GameID, side.team, static_cast<int16_t>(k), attb);
        };
        const QString name = ToQ(field("takername").ToString());
        // A kick with no taker name adds no line and does not start the heading either.
        if (name.isEmpty()) continue;
        if (!heading) {
          // Both sides' headings stand level below the longer list of scorers.
          while (side.lines.size() < scorer_lines) side.lines << QString();
          side.lines << QString() << QStringLiteral("Penalties");
          heading = true;
        }
        // A kick whose stored scored value is 0 shows its taker in brackets, as a miss.
        side.lines << (StoredNumber(field("scored")) == 0 ? QLatin1Char('[') + name + QLatin1Char(']') : name);
      }
    }

  Facts->ShowLines(sides[0].lines, sides[1].lines);
  // The star marks the side with more extra-time goals; equal counts mark neither. Home 2 with 1
  // in extra time against away 1 with none shows "2*".
  if (sides[0].extra > sides[1].extra) sides[0].score->setText(sides[0].score->text() + QLatin1Char('*'));
  if (sides[1].extra > sides[0].extra) sides[1].score->setText(sides[1].score->text() + QLatin1Char('*'));
}

// The score dialog closes this window when it closes itself.
void frmKOGameFacts::cmdGFEnterScore_Click() { frmKOScore::Get().exec(); }
void frmKOGameFacts::cmdChangeScore_Click() { frmKOScore::Get().exec(); }

void frmKOGameFacts::cmdStadiumWebSite_Click() {
  const QString link = Facts->lblGFLink->text();
  // Only text that IsWebAddress accepts is opened, and surrounding spaces are trimmed first.
  if (IsWebAddress(link)) ShellOpen(link.trimmed());
}

// Esc unloads the window like the close box.
void frmKOGameFacts::reject() { Unload(); }

void frmKOGameFacts::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace pitchlog
