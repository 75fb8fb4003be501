#include "app/shell/knockout_view.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include "app/kit/report_list.h"
#include "app/kit/score_text.h"
#include "app/shell/view_colours.h"
#include "engine/pitchlog_interface.h"
#include "platform/component/error.h"

namespace pitchlog {
namespace {

constexpr int kFinal = 15;

// Where each game's panel stands in the bracket, by knock-out index: its column (the round) and
// its rows on a grid of half-panels, each game level with the middle of the two that feed it;
// the Round of 16 in the order that pairs each quarter-final with its two feeding games.
struct Cell {
  int column;
  int row;
  int rows;
};
constexpr Cell kGameCells[kKnockoutGames] = {
    {0, 0, 2},  {0, 2, 2},  {0, 8, 2},  {0, 10, 2}, {0, 4, 2},  {0, 6, 2},  {0, 12, 2}, {0, 14, 2},
    {1, 1, 2},  {1, 5, 2},  {1, 9, 2},  {1, 13, 2}, {2, 3, 2},  {2, 11, 2}, {3, 10, 2}, {3, 6, 3},
};

// A game's number: as narrow as its two digits, where a push button is made at least as wide
// as a word.
class NumberButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QSize sizeHint() const override {
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) +
                             style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
    return {fontMetrics().horizontalAdvance(text()) + margins + fontMetrics().averageCharWidth(),
            QPushButton::sizeHint().height()};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }
};

QString IndexedName(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

QLabel* GameLabel(QFrame* game, const char* name, int index, Qt::Alignment align) {
  auto* label = new QLabel(game);
  label->setObjectName(IndexedName(name, index));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

void SetColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

KnockoutView::KnockoutView(QFrame* ko_frame) : QObject(ko_frame) {
  auto* bracket = new QGridLayout(ko_frame);
  for (int i = 0; i < kKnockoutGames; ++i) {
    auto* game = new QFrame(ko_frame);
    game->setObjectName(IndexedName("KOGame", i));
    game->setFrameShape(QFrame::StyledPanel);
    if (i == kFinal) {
      QFont bold = game->font();
      bold.setBold(true);
      game->setFont(bold);
    }
    KOGame[i] = game;
    cmdKOGameNo[i] = new NumberButton(QString::number(kelvane::KnockoutGameNumber(i)), game);
    cmdKOGameNo[i]->setObjectName(IndexedName("cmdKOGameNo", i));
    lblKOHomeTeam[i] = GameLabel(game, "lblKOHomeTeam", i, Qt::AlignLeft);
    lblKOAwayTeam[i] = GameLabel(game, "lblKOAwayTeam", i, Qt::AlignLeft);
    lblKOHomeScore[i] = GameLabel(game, "lblKOHomeScore", i, Qt::AlignRight);
    lblKOAwayScore[i] = GameLabel(game, "lblKOAwayScore", i, Qt::AlignRight);
    lblKOHomePenalties[i] = GameLabel(game, "lblKOHomePenalties", i, Qt::AlignHCenter);
    lblKOAwayPenalties[i] = GameLabel(game, "lblKOAwayPenalties", i, Qt::AlignHCenter);
    auto* panel = new QGridLayout(game);
    // A panel's margins are those of a frame, not of a window: sixteen panels share the view.
    const int margin = game->style()->pixelMetric(QStyle::PM_LayoutLeftMargin) / 2;
    panel->setContentsMargins(margin, margin / 2, margin, margin / 2);
    panel->setVerticalSpacing(0);
    panel->addWidget(cmdKOGameNo[i], 0, 0, 2, 1);
    // The names stand a little apart from the game's number button.
    panel->setColumnMinimumWidth(1, panel->horizontalSpacing());
    panel->addWidget(lblKOHomeTeam[i], 0, 2);
    panel->addWidget(lblKOAwayTeam[i], 1, 2);
    panel->addWidget(lblKOHomeScore[i], 0, 3);
    panel->addWidget(lblKOAwayScore[i], 1, 3);
    panel->addWidget(lblKOHomePenalties[i], 0, 4);
    panel->addWidget(lblKOAwayPenalties[i], 1, 4);
    panel->setColumnStretch(2, 1);
    const Cell& cell = kGameCells[i];
    bracket->addWidget(game, cell.row, cell.column, cell.rows, 1, Qt::AlignVCenter);
  }
  // Tab goes round by round, down each column, as the bracket reads; not in game-number order,
  // which jumps up and down the first round.
  std::array<int, kKnockoutGames> on_screen;
  std::iota(on_screen.begin(), on_screen.end(), 0);
  std::sort(on_screen.begin(), on_screen.end(), [](int a, int b) {
    return std::pair(kGameCells[a].column, kGameCells[a].row) < std::pair(kGameCells[b].column, kGameCells[b].row);
  });
  for (size_t k = 1; k < on_screen.size(); ++k)
    QWidget::setTabOrder(cmdKOGameNo[on_screen[k - 1]], cmdKOGameNo[on_screen[k]]);
  // The bracket keeps its shape in a larger view: the room goes round it.
  bracket->setRowStretch(16, 1);
  bracket->setColumnStretch(4, 1);
}

void KnockoutView::LoadKO(kelvane::IPitchlog& engine, std::span<const std::string> ko_game_ids) {
  if (ko_game_ids.size() != kKnockoutGames)
    throw kelvane::Error(kelvane::ErrorKind::SubscriptOutOfRange, "the bracket has sixteen games");
  const TeamColours colours = CurrentTeamColours(engine);
  const QColor grey = PlaceholderText();
  const QColor window_text = WindowText();
  for (int i = 0; i < kKnockoutGames; ++i) {
    const std::string& game_id = ko_game_ids[static_cast<size_t>(i)];
    const kelvane::Variant game(game_id);
    cmdKOGameNo[i]->setText(QString::number(kelvane::KnockoutGameNumber(i)));
    const std::string home = engine.HomeTeam(game);
    const std::string away = engine.AwayTeam(game);
    const auto figures = [&](const std::string& team) {
      return SideFigures{engine.Results(game_id, "f", team), engine.Results(game_id, "etf", team),
                         engine.Results(game_id, "penscoredf", team)};
    };
    const SideFigures home_figures = figures(home);
    const SideFigures away_figures = figures(away);
    const ScoreTexts score = GameScores(home_figures, away_figures, engine.ExtraTime(game_id));
    struct Side {
      const std::string& team;
      const std::string name;
      const QString& score;
      const SideFigures& figures;
      QLabel* name_label;
      QLabel* score_label;
      QLabel* pens_label;
    };
    const Side sides[] = {
        {home, engine.HomeTeamName(game), score.home, home_figures, lblKOHomeTeam[i], lblKOHomeScore[i],
         lblKOHomePenalties[i]},
        {away, engine.AwayTeamName(game), score.away, away_figures, lblKOAwayTeam[i], lblKOAwayScore[i],
         lblKOAwayPenalties[i]},
    };
    for (const Side& side : sides) {
      side.name_label->setText(BracketName(side.name));
      side.score_label->setText(side.score);
      side.pens_label->setText(QString::fromStdString(side.figures.pens.ToString()));
      // An undecided slot is a placeholder, paler but readable; the user's teams stand out in their colours.
      const QColor name_colour = side.team.starts_with('_') ? grey : window_text;
      SetColour(side.name_label, TeamColour(side.team, colours, name_colour));
      const QColor figures_colour = TeamColour(side.team, colours, QColor(Qt::black));
      SetColour(side.score_label, figures_colour);
      SetColour(side.pens_label, figures_colour);
    }
  }
}

}  // namespace pitchlog
