/*
 * Knock-out score dialog. It has the shared ScoreDialog score boxes, arrows and goal rows, plus a
 * shoot-out box and arrows for each side and a Penalties button that opens the shoot-out dialog.
 * Form_Load shows each side's total of normal and extra-time goals and, for a level score, the
 * stored shoot-out figures, writing through the boxes' own handlers. The change handlers keep the
 * shoot-out enabled only while the score is level, and show the result flag only for a decided
 * game. On save, RefuseSave checks the entries; SaveKOScore then splits goals into normal and
 * extra time by minute, rewrites the game and re-adds the recorded kicks when the shoot-out is
 * unchanged.
 */
#include "app/entry/frm_ko_score.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/entry/frm_ko_game_facts.h"
#include "app/entry/frm_penalties.h"
#include "app/entry/scorer_rows.h"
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
using entry::SpinControl;

// Minutes 0 to 120: after 90 a goal belongs to extra time.
const entry::GoalRowLayout kGoalRows{{GoalColumn::OG, GoalColumn::Player, GoalColumn::Pen, GoalColumn::Mins}, 121};
// A goal in a minute above this one counts as extra time.
constexpr int kLastNormalMinute = 90;

}  // namespace

frmKOScore::frmKOScore() : ScoreDialog(kGoalRows) {
  setObjectName(QStringLiteral("frmKOScore"));
  // Shoot-out boxes take up to two digits, with values below 100.
  txtHomePenalties = Named(new DigitBox(2, 100, this), "txtHomePenalties");
  vscHomePenalties = Named(new SpinControl(this), "vscHomePenalties");
  vscAwayPenalties = Named(new SpinControl(this), "vscAwayPenalties");
  txtAwayPenalties = Named(new DigitBox(2, 100, this), "txtAwayPenalties");
  LayTopLine({lblHomeTeam, txtHomePenalties, vscHomePenalties, txtHomeScore, vscHomeScore, lblVS, vscAwayScore,
              txtAwayScore, vscAwayPenalties, txtAwayPenalties, lblAwayTeam});
  // The shoot-out controls and the Penalties button start disabled; EnableShootout opens them only
  // for a level score.
  for (QWidget* w : {static_cast<QWidget*>(txtHomePenalties), static_cast<QWidget*>(vscHomePenalties),
                     static_cast<QWidget*>(txtAwayPenalties), static_cast<QWidget*>(vscAwayPenalties)})
    w->setEnabled(false);
  MakeButtonStrip({{&cmdClear, "cmdClear", "Clear", QDialogButtonBox::ResetRole},
                   {&cmdPenalties, "cmdPenalties", "Penalties", QDialogButtonBox::ActionRole},
                   {&cmdOK, "cmdOK", "OK", QDialogButtonBox::AcceptRole},
                   {&cmdApply, "cmdApply", "Apply", QDialogButtonBox::ApplyRole},
                   {&cmdCancel, "cmdCancel", "Cancel", QDialogButtonBox::RejectRole}});
  cmdPenalties->setEnabled(false);

  WireDialog();
  connect(txtHomePenalties, &QLineEdit::textChanged, this, Handler(this, &frmKOScore::txtHomePenalties_Change));
  connect(txtAwayPenalties, &QLineEdit::textChanged, this, Handler(this, &frmKOScore::txtAwayPenalties_Change));
  connect(vscHomePenalties, &QScrollBar::valueChanged, this, Handler(this, &frmKOScore::vscHomePenalties_Change));
  connect(vscAwayPenalties, &QScrollBar::valueChanged, this, Handler(this, &frmKOScore::vscAwayPenalties_Change));
  connect(cmdPenalties, &QPushButton::clicked, this, Handler(this, &frmKOScore::cmdPenalties_Click));
  // The dialog registers itself with the shoot-out dialog here and withdraws in the destructor.
  frmPenalties::SetOpener(this);
}

frmKOScore::~frmKOScore() { frmPenalties::WithdrawOpener(this); }

frmKOScore::Shootout frmKOScore::PensOf(const ScoreSide& side) const {
  // Sides are told apart by address: home_ gets the home pair, and any other side the away pair.
  return &side == &home_ ? Shootout{txtHomePenalties, vscHomePenalties} : Shootout{txtAwayPenalties, vscAwayPenalties};
}

void frmKOScore::Form_Load() {
  kelvane::IPitchlog& engine = *gobjKelvane;
  MainWindowLink& main = MainWindow();
  // loading_ stays true through every handler the writes below run, and is cleared at the end.
  loading_ = true;
  // The facts window is hidden, not closed, while this dialog is open; Close unloads it.
  if (frmKOGameFacts::IsLoaded()) frmKOGameFacts::Get().hide();

  GameID = main.KOGameID(main.ShownKOIndex()).ToString();
  setWindowTitle(KOGameCaption(main.ShownKOIndex()));
  LoadTeams();
  // The shoot-out boxes stand without a caption beside the score boxes.
  for (const ScoreSide* side : {&home_, &away_}) {
    const QString tip =
        QStringLiteral("Penalties scored by %1 in the shoot-out (a level score only)").arg(side->team->text());
    PensOf(*side).pens->setToolTip(tip);
    PensOf(*side).spin->setToolTip(tip);
  }

  // Each write below runs the boxes' own handling, as typing would.
  for (ScoreSide* side : {&home_, &away_}) {
    // The box shows the total: stored full-time 1 and extra-time 1 load as 2, and SaveKOScore
    // splits it again by minute.
    const int goals = StoredNumber(engine.Results(GameID, "f", side->team_id)) +
                      StoredNumber(engine.Results(GameID, "etf", side->team_id));
    side->score->setText(QString::number(goals));
  }
  // Stored shoot-out figures are loaded only for a level score, and the controls are then enabled.
  if (BothScores() && LevelScores()) {
    for (ScoreSide* side : {&home_, &away_})
      PensOf(*side).pens->setText(ToQ(engine.Results(GameID, "penscoredf", side->team_id).ToString()));
    EnableShootout(true);
  }
  // The arrows follow the loaded figures without running handlers: "4" sets 4, and an empty box
  // sets 0.
  for (ScoreSide* side : {&home_, &away_}) PensOf(*side).spin->SetValueSilently(PensOf(*side).pens->Number());
  if (engine.Result(GameID)) chkResult->setChecked(true);
  ShowLoadedGoals(ShowZeroScores());
  ApplyResultFrameRule();
  if (engine.GameHasPenalties(GameID))
    MsgBox(QStringLiteral("Penalty details have alreay been entered for this game\n\n"
                          "If you change the shoot-out figures, or the score so that the game is no longer level, "
                          "penalty details will be cleared"),
           msgbox::Critical);
  // The score takes the keys first, not the shoot-out box that stands before it on the line.
  txtHomeScore->setFocus();
  loading_ = false;
}

// Only a decided game can carry the result flag: a shoot-out decides only with both figures.
void frmKOScore::ApplyResultFrameRule() {
  const bool shootout = txtHomePenalties->HoldsText() && txtAwayPenalties->HoldsText();
  // At 1-1 the frame shows only when both shoot-out boxes hold different numbers, such as 4-3. At
  // 2-1 it shows at once. One empty score hides it and unchecks the flag.
  if (BothScores() && (!LevelScores() || (shootout && txtHomePenalties->Number() != txtAwayPenalties->Number()))) {
    ResultFrame->show();
  } else {
    chkResult->setChecked(false);
    ResultFrame->hide();
  }
}

// A shoot-out decides only a level game.
void frmKOScore::EnableShootout(bool enable) {
  for (ScoreSide* side : {&home_, &away_}) {
    PensOf(*side).pens->setEnabled(enable);
    PensOf(*side).spin->setEnabled(enable);
  }
  cmdPenalties->setEnabled(enable);
  // Disabling also empties the figures, so a score that is no longer level carries no shoot-out
  // into a save.
  if (enable) return;
  for (ScoreSide* side : {&home_, &away_}) PensOf(*side).pens->setText(QString());
  // Moving the arrows to 0 may write "0" back; the boxes end empty.
  for (ScoreSide* side : {&home_, &away_}) PensOf(*side).spin->SetValue(0);
  for (ScoreSide* side : {&home_, &away_}) PensOf(*side).pens->setText(QString());
}

void frmKOScore::ScoreChange(ScoreSide& side) {
  const QString text = side.score->text();
  if (!NumberAllowed(side.score, side.spin, 11,
                     QStringLiteral("Are you sure ") + side.team->text() + QStringLiteral(" scored ") + text +
                         QLatin1Char('?')))
    return;
  // A score that is no longer level empties the shoot-out boxes; the save asks before it drops
  // the recorded kicks.
  side.score->Take();
  SetGoals(side, false);
  // An emptied box whose arrows stood above 0 gets "0" back from them; emptied again it stays empty.
  side.spin->SetValue(side.score->Number());
  // 2-2 enables the shoot-out; 2-1 disables it, which empties its boxes.
  EnableShootout(BothScores() && LevelScores());
  // Any accepted score change leaves something to apply.
  cmdApply->setEnabled(true);
  ApplyResultFrameRule();
}

void frmKOScore::PenaltiesChange(ScoreSide& side) {
  const Shootout shootout = PensOf(side);
  // Recorded kicks are dropped only by a save, which asks once for everything it drops, so
  // Cancel keeps a game's shoot-out whole.
  if (!NumberAllowed(shootout.pens, shootout.spin, 6,
                     QStringLiteral("Are you sure ") + side.team->text() + QStringLiteral(" scored ") +
                         shootout.pens->text() + QStringLiteral(" penalties?")))
    return;
  shootout.pens->Take();
  // The arrows follow the accepted figure.
  shootout.spin->SetValue(shootout.pens->Number());
  const Shootout other = PensOf(Other(side));
  // The first figure on one side fills the other with "0" through its handler: typing 5 for home
  // with away empty gives 5-0.
  if (shootout.pens->HoldsText() && !other.pens->HoldsText()) other.pens->setText(QStringLiteral("0"));
  cmdApply->setEnabled(true);
  ApplyResultFrameRule();
}

void frmKOScore::cmdPenalties_Click() {
  // Kick details may be entered only when nothing is left to apply.
  if (cmdApply->isEnabled()) {
    QString text = QStringLiteral("You must apply changes to the score before entering details of penalties taken");
    // The extra line warns only when kicks are recorded and the figures in the boxes differ from
    // the stored ones.
    if (gobjKelvane->GameHasPenalties(GameID) && !ShootoutUnchanged())
      text += QStringLiteral("\n\nThis will clear penalty details for this game");
    MsgBox(text, msgbox::Critical);
    return;
  }
  // The shoot-out dialog closes this window when it closes.
  frmPenalties::Get().exec();
}

// Connected to the shoot-out dialog's shootoutStored signal: once it has stored, this dialog has
// nothing left to apply.
void frmKOScore::ShootoutStored() { cmdApply->setEnabled(false); }

void frmKOScore::ShootoutOpened(frmPenalties& kicks) {
  // This dialog hides while the shoot-out dialog is open, and closes with it through its closed
  // signal.
  hide();
  connect(&kicks, &frmPenalties::shootoutStored, this, &frmKOScore::ShootoutStored);
  connect(&kicks, &frmPenalties::closed, this, &frmKOScore::Close);
}

int frmKOScore::ExtraTimeGoals(const ScoreSide& side) const {
  int goals = 0;
  // Only the first Number() goal rows count: a score of 3 with minutes 30, 95 and 110 gives 2.
  for (int row = 0; row < side.score->Number(); ++row)
    if (side.rows.Mins(row)->Number() > kLastNormalMinute) ++goals;
  return goals;
}

bool frmKOScore::ShootoutUnchanged() const {
  kelvane::IPitchlog& engine = *gobjKelvane;
  // A score that is not level, or not fully entered, is never an unchanged shoot-out.
  if (!BothScores() || !LevelScores()) return false;
  for (const ScoreSide* side : {&home_, &away_}) {
    const std::string stored = engine.Results(GameID, "penscoredf", side->team_id).ToString();
    // Each side needs a stored figure and a filled box holding the same number; an empty stored
    // figure counts as changed.
    if (stored.empty() || !PensOf(*side).pens->HoldsText() ||
        StoredNumber(kelvane::Variant(stored)) != PensOf(*side).pens->Number())
      return false;
  }
  return true;
}

std::vector<frmKOScore::Kick> frmKOScore::StoredKicks(const ScoreSide& side) const {
  kelvane::IPitchlog& engine = *gobjKelvane;
  std::vector<Kick> kicks;
  const int taken = StoredNumber(engine.Results(GameID, "pentakenf", side.team_id));
  for (int k = 1; k <= taken; ++k) {
    const auto kick = static_cast<int16_t>(k);
    const kelvane::Variant scored = engine.Penalty(GameID, side.team_id, kick, "scored");
    // Reading stops at the first kick without a stored scored value, so later kicks are not kept.
    if (scored.IsEmpty()) break;
    kicks.push_back({engine.Penalty(GameID, side.team_id, kick, "takerid").ToString(), StoredNumber(scored) != 0});
  }
  return kicks;
}

bool frmKOScore::RefuseSave() const {
  if (entry::RefuseHalfScore(txtHomeScore, txtAwayScore)) return true;
  // With both scores empty there is nothing more to check.
  if (!BothScores()) return false;
  if (entry::RefuseMinutes(home_, away_)) return true;
  if (txtHomePenalties->HoldsText() != txtAwayPenalties->HoldsText()) {
    MsgBox(QStringLiteral("Must enter penalties scored for both teams or neither"), msgbox::Critical);
    return true;
  }
  // Totals of 0 and 0 are no shoot-out; any other pair must be one that a shoot-out ends with,
  // which level totals never are.
  if (LevelScores() && txtHomePenalties->Number() + txtAwayPenalties->Number() > 0 &&
      !entry::ShootoutCanEnd(txtHomePenalties->Number(), txtAwayPenalties->Number())) {
    MsgBox(entry::kShootoutGoesOn, msgbox::Critical);
    return true;
  }
  const int home_extra = ExtraTimeGoals(home_);
  const int away_extra = ExtraTimeGoals(away_);
  // The score without extra-time goals must be level. Home 2 with a goal at 95 against away 1
  // leaves 1-1 and passes; home 3 with one goal at 100 against away 1 leaves 2-1 and is refused.
  if (home_extra + away_extra > 0 &&
      txtHomeScore->Number() - home_extra != txtAwayScore->Number() - away_extra) {
    MsgBox(QStringLiteral("Goals after the 90th minute are extra-time goals, but extra time is played only when "
                          "the score is level after 90 minutes\n\nPlease check the minutes of the goals"),
           msgbox::Critical);
    return true;
  }
  return false;
}

void frmKOScore::cmdOK_Click() {
  if (RefuseSave()) return;
  // With nothing to apply, OK just closes; a failed save keeps the dialog open.
  if (cmdApply->isEnabled() && !SaveKOScore()) return;
  Close();
}

void frmKOScore::cmdApply_Click() {
  if (RefuseSave()) return;
  if (SaveKOScore()) cmdApply->setEnabled(false);
}

void frmKOScore::cmdCancel_Click() {
  if (entry::MayDiscard(cmdApply)) Close();
}

void frmKOScore::cmdClear_Click() {
  // The first pass may get "0" back from arrows that stood above 0; the second pass leaves every
  // box empty.
  for (int pass = 0; pass < 2; ++pass)
    for (DigitBox* box : {txtHomeScore, txtAwayScore, txtHomePenalties, txtAwayPenalties}) box->setText(QString());
}

bool frmKOScore::SaveKOScore() {
  kelvane::IPitchlog& engine = *gobjKelvane;
  // An unchanged shoot-out keeps its figures and its kicks through the rewrite of the game.
  const bool keep_kicks = ShootoutUnchanged();
  kelvane::Variant home_taken, away_taken;
  std::vector<Kick> home_kicks, away_kicks;
  if (keep_kicks) {
    // The stored counts taken and the kicks are read before StoreResult rewrites the game.
    home_taken = kelvane::Variant(engine.Results(GameID, "pentakenf", home_.team_id).ToString());
    away_taken = kelvane::Variant(engine.Results(GameID, "pentakenf", away_.team_id).ToString());
    home_kicks = StoredKicks(home_);
    away_kicks = StoredKicks(away_);
  }
  // Non-empty only when recorded kicks exist and will not be kept; it is handed to StoreResult.
  const QString loss = !keep_kicks && engine.GameHasPenalties(GameID)
                           ? QStringLiteral("Saving this result clears the details of penalties taken in this game")
                           : QString();
  // The main window views redrawn after the save.
  const unsigned views = MainWindowLink::kRedrawStats | MainWindowLink::kRedrawSchedule | MainWindowLink::kRedrawKnockout;
  return StoreResult(GameID, views, [&] {
    if (!BothScores()) return false;
    const int16_t home = txtHomeScore->Number();
    const int16_t away = txtAwayScore->Number();
    bool extra_time = home == away;
    // A score that is not level clears the shoot-out boxes through their handlers before the
    // figures are read below.
    if (!extra_time) EnableShootout(false);
    const auto home_extra = static_cast<int16_t>(ExtraTimeGoals(home_));
    const auto away_extra = static_cast<int16_t>(ExtraTimeGoals(away_));
    // Extra time is recorded for a level total or for any goal after minute 90, so 2-2 with no
    // late goal still counts as extra time played.
    if (home_extra + away_extra > 0) extra_time = true;
    // A shoot-out of no goals is no shoot-out.
    kelvane::Variant home_pens, away_pens;
    if (txtHomePenalties->Number() + txtAwayPenalties->Number() > 0) {
      home_pens = kelvane::Variant(ToStd(txtHomePenalties->text()));
      away_pens = kelvane::Variant(ToStd(txtAwayPenalties->text()));
    }
    // Normal-time figures are the totals minus extra-time goals: 3 with one goal at 105 is stored
    // as normal 2 and extra 1.
    engine.KOScore(GameID, static_cast<int16_t>(home - home_extra), static_cast<int16_t>(away - away_extra),
                   home_taken, away_taken, home_pens, away_pens, home_extra, away_extra, extra_time);
    SaveGoals(home_);
    SaveGoals(away_);
    // Kicks kept from before are added back after the rewrite, in their stored order.
    for (const Kick& kick : home_kicks) engine.AddPenalty(GameID, home_.team_id, kick.scored, kick.taker);
    for (const Kick& kick : away_kicks) engine.AddPenalty(GameID, away_.team_id, kick.scored, kick.taker);
    engine.SetResult(GameID, chkResult->isChecked());
    return true;
  }, loss);
}

void frmKOScore::Close() {
  // Unloading the facts window as well means this dialog does not return to the facts it hid.
  Unload();
  frmKOGameFacts::Unload();
}

// The close box saves nothing and asks nothing.
void frmKOScore::closeEvent(QCloseEvent* event) {
  event->accept();
  Close();
}

}  // namespace pitchlog
