/*
 * Enters a knock-out game's shoot-out kick by kick. Each side's score box holds the penalties
 * taken, with one row per kick for the taker and a scored tick, and the label beside it counts the
 * ticks. Form_Load takes the game and title from the opener and lets it step aside, then reads the
 * stored counts and kicks with loading_ set, so the filled rows are not taken as edits. Count,
 * tick and score changes recount both sides, set edited_ and decide again whether the result frame
 * shows. OK and Apply first test the kicks against the shoot-out rules; SavePenalties then stores
 * the new shoot-out figures and kicks and emits shootoutStored, and every close emits closed.
 */
#include "app/entry/frm_penalties.h"

#include <algorithm>
#include <cstdlib>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "app/entry/frm_ko_game_facts.h"
#include "app/entry/shootout_rules.h"
#include "app/kit/main_window_link.h"
#include "app/kit/stored_result.h"
#include "app/kit/msg_box.h"
#include "app/kit/named_widget.h"
#include "app/kit/program.h"

namespace pitchlog {

namespace {

using entry::DigitBox;
using entry::GoalColumn;
using entry::ScoreSide;

const entry::GoalRowLayout kKickRows{{GoalColumn::Taker, GoalColumn::Scored}, 0, "Penalties"};

// Bold, and at least as large as designed; never smaller than the user's own font.
void Embolden(QWidget* widget, double points) {
  QFont font = widget->font();
  font.setBold(true);
  // For example, a user font of 14 points against a designed 13.5 stays at 14.
  font.setPointSizeF(std::max(points, font.pointSizeF()));
  widget->setFont(font);
}

}  // namespace

frmPenalties::frmPenalties() : ScoreDialog(kKickRows) {
  setObjectName(QStringLiteral("frmPenalties"));
  lblHomeScored = Named(new QLabel(QStringLiteral("0"), this), "lblHomeScored");
  lblAwayScored = Named(new QLabel(QStringLiteral("0"), this), "lblAwayScored");
  lblHomeTeam->setText(QStringLiteral("Home Team"));
  lblAwayTeam->setText(QStringLiteral("Away Team"));
  LayTopLine({lblHomeTeam, txtHomeScore, vscHomeScore, lblHomeScored, lblVS, lblAwayScored, vscAwayScore,
              txtAwayScore, lblAwayTeam});
  for (QLabel* label : {lblHomeScored, lblAwayScored}) {
    Embolden(label, 13.5);
    label->setAlignment(Qt::AlignCenter);
  }
  for (QLabel* label : {lblHomeTeam, lblAwayTeam}) Embolden(label, 12);
  for (DigitBox* box : {txtHomeScore, txtAwayScore}) {
    Embolden(box, 13.5);
    box->setAlignment(Qt::AlignCenter);
  }

  GoalHeight = Named(new QFrame(MidFrame), "GoalHeight");
  MidFrame->layout()->addWidget(GoalHeight);

  MakeButtonStrip({{&cmdClear, "cmdClear", "Clear", QDialogButtonBox::ResetRole},
                   {&cmdOK, "cmdOK", "OK", QDialogButtonBox::AcceptRole},
                   {&cmdApply, "cmdApply", "Apply", QDialogButtonBox::ApplyRole},
                   {&cmdCancel, "cmdCancel", "Cancel", QDialogButtonBox::RejectRole}});
  QFont bold = chkResult->font();
  bold.setBold(true);
  chkResult->setFont(bold);
  WireDialog();
}

void frmPenalties::Form_Load() {
  kelvane::IPitchlog& engine = *gobjKelvane;
  loading_ = true;
  // Without an opener, GameID and the title stay as they were. ShootoutOpened runs before the
  // teams and stored figures are read.
  if (opener_) {
    GameID = opener_->ShootoutGameID();
    setWindowTitle(opener_->ShootoutCaption() + QStringLiteral(" - Penalties Taken"));
    opener_->ShootoutOpened(*this);
  }
  LoadTeams();

  // pentakenf fills each side's count box; the next loop puts penscoredf into its scored label.
  for (ScoreSide* side : {&home_, &away_})
    side->score->setText(ToQ(engine.Results(GameID, "pentakenf", side->team_id).ToString()));
  for (ScoreSide* side : {&home_, &away_})
    Scored(*side)->setText(ToQ(engine.Results(GameID, "penscoredf", side->team_id).ToString()));
  // A side without a stored count shows 0 kicks, to be stored with Apply once the user enters
  // the kicks; an untouched dialog stores nothing, so figures typed in the score dialog stay.
  const bool unstored = ShowZeroScores();
  // The tick is only set here, never cleared; ApplyResultFrameRule below unticks it when the frame
  // cannot show.
  if (engine.Result(GameID)) chkResult->setChecked(true);
  for (ScoreSide* side : {&home_, &away_}) {
    // The arrows follow the loaded count, so the next arrow step starts from the stored figure.
    side->spin->SetValue(side->score->Number());
    side->score->Take();
  }
  // FromLoad true makes the rows take their takers and ticks from the stored kicks.
  SetPenalties(home_, true);
  SetPenalties(away_, true);
  // Shoot-out figures typed in the score dialog have no kicks behind them: they show as stored
  // until the kicks are entered.
  if (!engine.GameHasPenalties(GameID))
    for (ScoreSide* side : {&home_, &away_})
      Scored(*side)->setText(QString::number(StoredNumber(engine.Results(GameID, "penscoredf", side->team_id))));
  // Apply starts enabled only when ShowZeroScores filled in a count that was not stored.
  cmdApply->setEnabled(unstored);
  ApplyResultFrameRule();
  loading_ = false;
}

bool frmPenalties::ScoredDiffer() const {
  return entry::NumberOf(lblHomeScored->text()) != entry::NumberOf(lblAwayScored->text());
}

void frmPenalties::ApplyResultFrameRule() {
  // The result tick matters only when both counts are entered and the scored figures differ.
  // Otherwise it is cleared, so a hidden tick is never saved.
  if (BothScores() && ScoredDiffer()) {
    ResultFrame->show();
  } else {
    chkResult->setChecked(false);
    ResultFrame->hide();
  }
}

void frmPenalties::SetPenalties(ScoreSide& side, bool FromLoad) {
  kelvane::IPitchlog& engine = *gobjKelvane;
  int n = 0;
  // An empty box means no rows; non-digit text returns early and leaves the rows as they were.
  if (side.score->HoldsText()) {
    if (!entry::IsDigits(side.score->text())) return;
    n = side.score->Number();
  }
  ShowRows(side, n);
  if (!FromLoad) return;
  for (int i = 0; i < n; ++i) {
    // Stored kicks are numbered from 1, while the rows count from 0.
    const auto kick = static_cast<int16_t>(i + 1);
    const std::string taker = engine.Penalty(GameID, side.team_id, kick, "takerid").ToString();
    if (!taker.empty()) {
      QString name = ToQ(engine.PlayerName(taker));
      // When the player ID has no name, the name stored with the kick is shown instead.
      if (name.isEmpty()) name = ToQ(engine.Penalty(GameID, side.team_id, kick, "takername").ToString());
      entry::SelectPlayer(side.rows.Player(i), taker, name);
    }
    side.rows.Pen(i)->setChecked(StoredNumber(engine.Penalty(GameID, side.team_id, kick, "scored")) != 0);
  }
}

void frmPenalties::CountScored(const ScoreSide& side) {
  const int n = side.score->Number();
  int scored = 0;
  // Only ticks in rows that both exist and are within the count are counted; with a count of 5 and
  // 3 rows, 3 rows are checked.
  for (int i = 0; i < n && i < side.rows.Rows(); ++i)
    if (side.rows.Pen(i)->isChecked()) ++scored;
  Scored(side)->setText(QString::number(scored));
}

void frmPenalties::ScoreChange(ScoreSide& side) {
  const QString text = side.score->text();
  // When NumberAllowed turns the entry down, the rows, counts and Apply stay as they were.
  if (!NumberAllowed(side.score, side.spin, 11,
                     QStringLiteral("Are you sure ") + side.team->text() + QStringLiteral(" took ") + text +
                         QStringLiteral(" penalties?")))
    return;
  side.score->Take();
  SetPenalties(side, false);
  // An emptied box whose arrows stood above 0 gets "0" back from them.
  side.spin->SetValue(side.score->Number());
  CountScored(home_);
  CountScored(away_);
  // Counts set by Form_Load are not edits, but Apply is enabled either way.
  if (!loading_) edited_ = true;
  cmdApply->setEnabled(true);
  ApplyResultFrameRule();
}

void frmPenalties::PenClick(ScoreSide& side, int row) {
  Q_UNUSED(row);
  Q_UNUSED(side);
  // Once kicks are entered both figures are counted from them.
  CountScored(home_);
  CountScored(away_);
  // The stored kicks are ticked while the window loads: that is no change.
  if (loading_) return;
  ApplyResultFrameRule();
  edited_ = true;
  cmdApply->setEnabled(true);
}

void frmPenalties::EnableApplyWhenScored() {
  // Outside loading, an entry counts as an edit only once both boxes hold figures.
  if (!loading_ && BothScores()) edited_ = true;
  ScoreDialog::EnableApplyWhenScored();
}

std::vector<bool> frmPenalties::Kicks(const ScoreSide& side) const {
  std::vector<bool> kicks;
  // Gives one entry per taken penalty in kick order: true for scored, false for missed.
  for (int i = 0; i < side.score->Number(); ++i) kicks.push_back(side.rows.Pen(i)->isChecked());
  return kicks;
}

// OK and Apply alike: a save of one side's kicks would store a decided game without a winner.
bool frmPenalties::RefuseKicks() const {
  const std::vector<bool> home = Kicks(home_), away = Kicks(away_);
  QString refusal;
  if (txtHomeScore->HoldsText() != txtAwayScore->HoldsText())
    refusal = QStringLiteral("Must enter penalties taken for both teams or neither");
  else if (std::abs(txtHomeScore->Number() - txtAwayScore->Number()) >= 2)
    refusal = QStringLiteral("Both teams must take the same number of penalties, or a difference of one");
  else if (entry::KickedAfterTheEnd(home, away))
    refusal = QStringLiteral("A shoot-out ends as soon as one team can no longer catch up: no more penalties "
                             "are taken after that\n\nPlease check the penalties taken and those scored");
  // Kicks entered make a winner only once one team leads after the same number of kicks.
  else if (!(home.empty() && away.empty()) && !entry::ShootoutFinished(home, away))
    refusal = entry::kShootoutGoesOn;
  if (refusal.isEmpty()) return false;
  MsgBox(refusal, msgbox::Critical);
  return true;
}

void frmPenalties::cmdOK_Click() {
  if (RefuseKicks()) return;
  // Saving happens only when there is an unsaved edit; a failed or declined save keeps the dialog
  // open.
  if (cmdApply->isEnabled() && edited_ && !SavePenalties()) return;
  Close();
}

void frmPenalties::cmdApply_Click() {
  if (RefuseKicks()) return;
  // An unedited Apply stores nothing and only disables the button.
  if (!edited_ || SavePenalties()) cmdApply->setEnabled(false);
}

// An untouched dialog has nothing to lose, even with Apply enabled from the load.
void frmPenalties::cmdCancel_Click() {
  if (!edited_ || entry::MayDiscard(cmdApply)) Close();
}

void frmPenalties::cmdClear_Click() {
  // Emptying a box whose arrows stood above 0 gets "0" written back from them, so the second pass
  // empties the boxes again with the arrows now at 0.
  for (int pass = 0; pass < 2; ++pass)
    for (DigitBox* box : {txtHomeScore, txtAwayScore}) box->setText(QString());
}

bool frmPenalties::SavePenalties() {
  kelvane::IPitchlog& engine = *gobjKelvane;
  // With 0 taken on both sides there is no shoot-out, and its four figures are stored empty.
  const bool shootout = txtHomeScore->Number() + txtAwayScore->Number() > 0;
  // The score stays as the score dialog stored it: normal time, extra time and their scorers.
  auto stored = [&](const char* attb, const std::string& team) {
    return StoredNumber(engine.Results(GameID, attb, team));
  };
  auto text = [](const QString& t) { return kelvane::Variant(ToStd(t)); };
  const unsigned views = MainWindowLink::kRedrawStats | MainWindowLink::kRedrawSchedule | MainWindowLink::kRedrawKnockout;
  // When the store does not go ahead, edited_ stays set and no signal is sent, so the entries
  // remain to be saved.
  const bool kept = StoreShootout(GameID, views, [&] {
    // No kicks over no stored score store no score either.
    if (!shootout && engine.Results(GameID, "f", home_.team_id).ToString().empty()) return false;
    // Normal-time and extra-time scores are read back from storage, so only the shoot-out figures
    // change.
    engine.KOScore(GameID, stored("f", home_.team_id), stored("f", away_.team_id),
                 shootout ? text(txtHomeScore->text()) : kelvane::Variant(),
                 shootout ? text(txtAwayScore->text()) : kelvane::Variant(),
                 shootout ? text(lblHomeScored->text()) : kelvane::Variant(),
                 shootout ? text(lblAwayScored->text()) : kelvane::Variant(), stored("etf", home_.team_id),
                 stored("etf", away_.team_id), engine.ExtraTime(GameID));
    // Kicks are added only when both counts hold text, each with the taker chosen in its row.
    if (shootout && BothScores())
      for (const ScoreSide* side : {&home_, &away_})
        for (int i = 0; i < side->score->Number(); ++i)
          engine.AddPenalty(GameID, side->team_id, side->rows.Pen(i)->isChecked(),
                            entry::ChosenPlayerID(side->rows.Player(i)));
    // The result flag is stored whether or not there was a shoot-out.
    engine.SetResult(GameID, chkResult->isChecked());
    return true;
  });
  if (!kept) return false;
  edited_ = false;
  // The opener hears of the stored kicks through this signal.
  emit shootoutStored();
  return true;
}

void frmPenalties::Form_Unload() { emit closed(); }

void frmPenalties::Close() {
  // OK, Cancel and the close box all end here, so closed follows the unload each time.
  Unload();
  Form_Unload();
}

void frmPenalties::closeEvent(QCloseEvent* event) {
  event->accept();
  Close();
}

}  // namespace pitchlog
