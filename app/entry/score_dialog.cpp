/*
 * A score-entry dialog base built from two ScoreSide records: score box, spin control, team label
 * and goal-row panel. Both sides' goal frames sit in one scroll area above a button strip. A
 * derived dialog calls LayTopLine, then MakeButtonStrip, which installs the window layout, then
 * WireDialog. Every signal reaches its handler through RunHandler. FitToRows sizes the window to
 * its rows within the room the screen leaves. event() refits whenever that room differs from the
 * one last fitted for, but only once the button strip exists.
 */
#include "app/entry/score_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "app/entry/scorer_rows.h"
#include "app/kit/msg_box.h"
#include "app/kit/named_widget.h"
#include "app/kit/program.h"
#include "app/kit/screen_position.h"

namespace pitchlog::entry {

namespace {

// The rows' area asks for all its rows, so that the window grows with them; it may be as low as
// the headings and one row, and as narrow as the screen makes it, and scrolls then.
class RowsArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

  // The room for the scroll bar once the rows are cut.
  void SetCut(bool cut) {
    // An unchanged flag returns early. Otherwise updateGeometry makes the layout ask for the
    // area's size hint afresh.
    if (cut == cut_) return;
    cut_ = cut;
    updateGeometry();
  }

  QSize sizeHint() const override { return Room(widget()->sizeHint()); }
  QSize minimumSizeHint() const override {
    const QSize rows = widget()->minimumSizeHint();
    // Four font heights stand for the headings plus one row. The area's minimum height is the
    // smaller of that and the height all rows need. Example: a font height of 15 gives 60; rows
    // needing 40 give 40.
    const int one_row = 4 * fontMetrics().height();
    return Room(QSize(QScrollArea::minimumSizeHint().width(), std::min(rows.height(), one_row)));
  }

 private:
  // With the room for the scroll bars that show: the one beside the rows once they are cut, the
  // one below them where the screen is too narrow for the rows.
  QSize Room(QSize rows) const {
    const int frame = 2 * frameWidth();
    const int bar = cut_ ? verticalScrollBar()->sizeHint().width() : 0;
    const QWidget& dialog = *window();
    const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
    // The screen's client width minus the dialog layout's side margins. A room of 0 or less adds
    // no bar below.
    const int room = ClientRoom(dialog).width() - margins.left() - margins.right();
    // The bar below is counted only when the rows' minimum width, plus frame and side bar, exceeds
    // the room. Example: with a room of 500, rows at 480 and a 16 px bar, 496 fits and no bar is
    // added.
    const int below =
        room > 0 && widget()->minimumSizeHint().width() + frame + bar > room ? horizontalScrollBar()->sizeHint().height() : 0;
    return {rows.width() + frame + bar, rows.height() + frame + below};
  }

  bool cut_ = false;
};

}  // namespace

// Both sides are built in the initializer list, each with its own score box, spin control, team
// label and goal-row panel. The two trailing fields are value-initialized.
ScoreDialog::ScoreDialog(const GoalRowLayout& rows)
    : home_{QStringLiteral("home"), new DigitBox(2, 100, this), new SpinControl(this), new QLabel(this),
            GoalRowPanel(this, QStringLiteral("Home"), rows), {}, {}},
      away_{QStringLiteral("away"), new DigitBox(2, 100, this), new SpinControl(this), new QLabel(this),
            GoalRowPanel(this, QStringLiteral("Away"), rows), {}, {}} {
  // The named members and the side records point at the same widgets, so code can reach a control
  // either way.
  lblHomeTeam = Named(home_.team, "lblHomeTeam");
  lblHomeTeam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtHomeScore = Named(home_.score, "txtHomeScore");
  vscHomeScore = Named(home_.spin, "vscHomeScore");
  lblVS = Named(new QLabel(QStringLiteral("v"), this), "lblVS");
  lblVS->setAlignment(Qt::AlignCenter);
  vscAwayScore = Named(away_.spin, "vscAwayScore");
  txtAwayScore = Named(away_.score, "txtAwayScore");
  lblAwayTeam = Named(away_.team, "lblAwayTeam");
  HomeGoalFrame = home_.rows.Frame();
  AwayGoalFrame = away_.rows.Frame();

  GoalArea = Named(new RowsArea(this), "GoalArea");
  GoalArea->setFrameShape(QFrame::NoFrame);
  GoalArea->setFocusPolicy(Qt::NoFocus);  // Tab goes from row to row, the area follows
  // The resizable sheet follows the area's width, so the frames share whatever width the window
  // has.
  GoalArea->setWidgetResizable(true);
  auto* sheet = new QWidget;
  MidFrame = Named(new QFrame(sheet), "MidFrame");
  auto* mid = new QVBoxLayout(MidFrame);
  // The layout's horizontal spacing is put on both sides of the middle frame, which separates the
  // home frame from the away frame.
  const int gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
  mid->setContentsMargins(gap, 0, gap, 0);
  auto* frames = new QHBoxLayout(sheet);
  frames->setContentsMargins(0, 0, 0, 0);
  frames->setSpacing(0);
  // Each side frame takes stretch 1 and hugs the top. The sides split the width equally, and a
  // side with fewer rows is not stretched down to match the other.
  frames->addWidget(HomeGoalFrame, 1, Qt::AlignTop);
  frames->addWidget(MidFrame);
  frames->addWidget(AwayGoalFrame, 1, Qt::AlignTop);
  GoalArea->setWidget(sheet);
}

// Must run before MakeButtonStrip, which adds top_line_ to the window layout. Labels are kept out
// of the top line's tab order, and only the team labels stretch.
void ScoreDialog::LayTopLine(std::initializer_list<QWidget*> widgets) {
  top_line_ = new QHBoxLayout;
  for (QWidget* widget : widgets) {
    const bool team = widget == lblHomeTeam || widget == lblAwayTeam;
    top_line_->addWidget(widget, team ? 1 : 0);
    if (!qobject_cast<QLabel*>(widget)) top_tab_.push_back(widget);
  }
}

void ScoreDialog::FitToRows() {
  const bool home = !HomeGoalFrame->isHidden();
  const bool away = !AwayGoalFrame->isHidden();
  MidFrame->setVisible(home || away);
  GoalArea->setVisible(home || away);
  auto* area = static_cast<RowsArea*>(GoalArea);
  // The area is first measured uncut, without room for its scroll bar. It is cut only when the
  // window would then be taller than the room.
  area->SetCut(false);
  // The area asks its rows afresh: the window's layout keeps what it asked before.
  area->updateGeometry();
  layout()->activate();
  QSize wanted = sizeHint();
  fitted_for_ = ClientRoom(*this);
  // A room height of 0 skips the clamp. Example: with a room 700 high and a wanted height of 900,
  // the area is cut and the window gets height 700.
  if (fitted_for_.height() > 0 && wanted.height() > fitted_for_.height()) {
    area->SetCut(true);
    layout()->activate();
    wanted = QSize(sizeHint().width(), fitted_for_.height());
  }
  // The size is never below the minimum hint, and the window is never made narrower than its
  // current width.
  resize(wanted.expandedTo(minimumSizeHint()).expandedTo(QSize(width(), 0)));
  KeepInFreeArea(*this);
}

bool ScoreDialog::event(QEvent* event) {
  // The base class handles the event first; the refit runs afterwards.
  const bool handled = QDialog::event(event);
  const QEvent::Type type = event->type();
  // The type first: children made while the members are still being made send events too.
  if ((type == QEvent::Show || type == QEvent::Move || type == FramePlacedEvent()) && !fitting_ && buttons_ &&
      ClientRoom(*this) != fitted_for_) {
    // FitToRows resizes and moves the window, which sends Move events back here. The rollback
    // keeps such nested events from refitting and clears the flag on exit.
    const QScopedValueRollback<bool> fitting(fitting_, true);
    FitToRows();
  }
  return handled;
}

void ScoreDialog::MakeButtonStrip(std::initializer_list<StripButton> buttons) {
  ButtonFrame = Named(new QFrame(this), "ButtonFrame");
  ResultFrame = Named(new QFrame(ButtonFrame), "ResultFrame");
  chkResult = Named(new QCheckBox(QStringLiteral("Result"), ResultFrame), "chkResult");
  auto* result = new QHBoxLayout(ResultFrame);
  result->setContentsMargins(0, 0, 0, 0);
  result->addWidget(chkResult);
  buttons_ = new QDialogButtonBox(ButtonFrame);
  for (const StripButton& b : buttons) {
    *b.button = Named(new QPushButton(QLatin1String(b.caption)), b.name);
    buttons_->addButton(*b.button, static_cast<QDialogButtonBox::ButtonRole>(b.role));
  }
  auto* strip = new QHBoxLayout(ButtonFrame);
  strip->setContentsMargins(0, 0, 0, 0);
  strip->addWidget(ResultFrame);
  strip->addStretch();
  strip->addWidget(buttons_);
  // Tab takes the buttons as the box shows them.
  strip_tab_ = {chkResult};
  // Walking the box's own layout makes Tab follow the platform's button order, not the order of
  // the entries passed in.
  for (int i = 0; i < buttons_->layout()->count(); ++i)
    if (auto* button = qobject_cast<QPushButton*>(buttons_->layout()->itemAt(i)->widget()))
      strip_tab_.push_back(button);
  // cmdOK and cmdApply must be among the strip's buttons. Apply starts disabled until an edit or a
  // load enables it.
  cmdOK->setDefault(true);
  cmdApply->setEnabled(false);

  auto* window = new QVBoxLayout(this);
  window->addLayout(top_line_);
  window->addWidget(GoalArea, 1);
  window->addWidget(ButtonFrame);
  resize(kDesignWidth, sizeHint().height());
}

void ScoreDialog::WireDialog() {
  // Only row 0 exists at this point; rows made later are wired in ShowRows' callback.
  for (ScoreSide* side : {&home_, &away_}) WireRow(*side, 0);
  SetTabOrder();
  for (ScoreSide* side : {&home_, &away_}) {
    connect(side->score, &QLineEdit::textChanged, this, [this, side] { RunHandler([&] { ScoreChange(*side); }); });
    connect(side->spin, &QScrollBar::valueChanged, this, [this, side] { RunHandler([&] { SpinChange(*side); }); });
  }
  connect(chkResult, &QCheckBox::toggled, this, Handler(this, &ScoreDialog::chkResult_Click));
  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &ScoreDialog::cmdOK_Click));
  connect(cmdApply, &QPushButton::clicked, this, Handler(this, &ScoreDialog::cmdApply_Click));
  connect(cmdCancel, &QPushButton::clicked, this, Handler(this, &ScoreDialog::cmdCancel_Click));
  connect(cmdClear, &QPushButton::clicked, this, Handler(this, &ScoreDialog::cmdClear_Click));
}

// The handlers of row k of a side, as for the rows made at design. Kick rows have no own-goal
// mark and no minute.
void ScoreDialog::WireRow(ScoreSide& side, int row) {
  ScoreSide* s = &side;
  // Builds a slot that runs the member handler for this side and row inside RunHandler. The call
  // through this->* is virtual, so a derived dialog's override, such as PenClick, is the one that
  // runs.
  auto on = [this, s, row](void (ScoreDialog::*handler)(ScoreSide&, int)) {
    return [this, s, row, handler] { RunHandler([&] { (this->*handler)(*s, row); }); };
  };
  // The own-goal mark and the minute box are connected only where the row has them.
  if (QCheckBox* og = side.rows.OG(row)) connect(og, &QCheckBox::toggled, this, on(&ScoreDialog::OGClick));
  connect(side.rows.Player(row), &QComboBox::currentIndexChanged, this, on(&ScoreDialog::PlayerClick));
  connect(side.rows.Pen(row), &QCheckBox::toggled, this, on(&ScoreDialog::PenClick));
  if (DigitBox* mins = side.rows.Mins(row)) connect(mins, &QLineEdit::textChanged, this, on(&ScoreDialog::MinsChange));
}

// Fills an empty score with "0" and hides the frame of any side scoring 0. It returns true when
// either side was empty.
bool ScoreDialog::ShowZeroScores() {
  bool was_empty = false;
  for (ScoreSide* side : {&home_, &away_}) {
    if (!side->score->HoldsText()) {
      side->score->setText(QStringLiteral("0"));
      was_empty = true;
    }
    if (side->score->text() == QLatin1String("0")) side->rows.Frame()->hide();
  }
  FitToRows();
  return was_empty;
}

void ScoreDialog::LoadTeams() {
  kelvane::IPitchlog& engine = *gobjKelvane;
  // The teams come from the game named by GameID, which must be set before this runs.
  const kelvane::Variant game(GameID);
  home_.team_id = engine.HomeTeam(game);
  away_.team_id = engine.AwayTeam(game);
  LoadSquads(home_, away_);
  // Only row 0's list is filled here; later rows get theirs in ShowRows' callback through
  // RowSquad.
  home_.squad.Fill(home_.rows.Player(0));
  away_.squad.Fill(away_.rows.Player(0));
  lblHomeTeam->setText(ToQ(engine.HomeTeamName(game)));
  lblAwayTeam->setText(ToQ(engine.AwayTeamName(game)));
}

void ScoreDialog::ShowLoadedGoals(bool unsaved) {
  // The spins take the loaded numbers before SetGoals lays out and fills the rows from the stored
  // goals.
  for (ScoreSide* side : {&home_, &away_}) side->spin->SetValue(side->score->Number());
  for (ScoreSide* side : {&home_, &away_}) side->score->Take();
  SetGoals(home_, true);
  SetGoals(away_, true);
  cmdApply->setEnabled(unsaved);
}

// The top line, the home rows, the away rows, then the button strip.
void ScoreDialog::SetTabOrder() {
  // The top line, then the home rows, the away rows and the strip. This is rebuilt each time rows
  // are made.
  std::vector<QWidget*> order = top_tab_;
  for (const ScoreSide* side : {&home_, &away_}) {
    const std::vector<QWidget*> rows = side->rows.TabOrder();
    order.insert(order.end(), rows.begin(), rows.end());
  }
  order.insert(order.end(), strip_tab_.begin(), strip_tab_.end());
  ChainTabOrder(order);
}

void ScoreDialog::EnableApplyWhenScored() {
  // This only ever enables Apply, and only when BothScores holds.
  if (BothScores()) cmdApply->setEnabled(true);
}

// Score text that is not digits leaves the rows as they are. An empty score shows no rows, hides
// the result frame and clears Result. The frame is shown only once both sides hold text. With
// FromLoad, each shown row is filled from the stored goal.
void ScoreDialog::SetGoals(ScoreSide& side, bool FromLoad) {
  int n = 0;
  if (side.score->HoldsText()) {
    if (!IsDigits(side.score->text())) return;
    if (Other(side).score->HoldsText()) ResultFrame->show();
    n = side.score->Number();
  } else {
    ResultFrame->hide();
    chkResult->setChecked(false);
  }
  ShowRows(side, n);
  if (FromLoad)
    for (int row = 0; row < n; ++row) FillRowFromGoal(side, row, GameID);
}

// Rows made now get their handlers and their own player list. The tab order and the window's fit
// are redone because the row count may have changed.
void ScoreDialog::ShowRows(ScoreSide& side, int n) {
  side.rows.ShowRows(n, [&](int row) {
    WireRow(side, row);
    RowSquad(side, Other(side), row).Fill(side.rows.Player(row));
  });
  SetTabOrder();
  FitToRows();
}

// Text the box refuses is put back, while an empty box is accepted. The question is asked only
// when the number rises above the last accepted one and reaches ask_from. Example: with ask_from
// 10, going from 9 to 10 asks, but going from 11 to 10 does not.
bool ScoreDialog::NumberAllowed(DigitBox* box, SpinControl* spin, int ask_from, const QString& question) {
  const QString text = box->text();
  if (!box->Allows(text)) {
    PutBack(box, spin);
    return false;
  }
  if (text.isEmpty()) return true;
  const int now = box->Number();
  if (box->LastNumber() < now && now >= ask_from && MsgBox(question, msgbox::YesNo) == msgbox::No) {
    PutBack(box, spin);
    return false;
  }
  return true;
}

void ScoreDialog::PutBack(DigitBox* box, SpinControl* spin) {
  box->PutBack();
  // Setting the spin silently keeps valueChanged from running SpinChange again.
  spin->SetValueSilently(box->LastNumber());
}

// The minutes of all n rows are tidied and collected first, then goals are added in GoalOrder's
// order. goal_no counts only the goals the engine accepted, so it numbers the stored goals in that
// order.
void ScoreDialog::SaveGoals(ScoreSide& side) {
  kelvane::IPitchlog& engine = *gobjKelvane;
  const int n = side.score->Number();
  std::vector<QString> minutes;
  for (int row = 0; row < n; ++row) {
    side.rows.Mins(row)->Tidy();
    minutes.push_back(side.rows.Mins(row)->text());
  }
  int16_t goal_no = 0;
  for (int row : GoalOrder(minutes)) {
    const QComboBox* list = side.rows.Player(row);
    const std::string player_id = ChosenPlayerID(list);
    const bool added = engine.AddGoal(GameID, side.team_id, player_id, side.rows.Pen(row)->isChecked(),
                                      side.rows.OG(row)->isChecked(), kelvane::Variant(),
                                      kelvane::Variant(ToStd(minutes[row])));
    if (!added) continue;
    ++goal_no;
    // A scorer the players file no longer holds keeps the name he was stored with.
    if (!player_id.empty() && engine.PlayerName(player_id).empty())
      engine.SetGoal(GameID, side.team_id, goal_no, "playername", kelvane::Variant(ToStd(list->currentText())));
  }
}

// Each row handler enables Apply only when its helper reports a change.
void ScoreDialog::MinsChange(ScoreSide& side, int row) {
  if (MinuteEdited(side, row)) EnableApplyWhenScored();
}

void ScoreDialog::OGClick(ScoreSide& side, int row) {
  if (OwnGoalClicked(side, Other(side), row)) EnableApplyWhenScored();
}

void ScoreDialog::PenClick(ScoreSide& side, int row) {
  if (PenaltyClicked(side, row)) EnableApplyWhenScored();
}

void ScoreDialog::PlayerClick(ScoreSide& side, int row) {
  if (ScorerChosen(side, Other(side), row, this)) EnableApplyWhenScored();
}

// Refilling the lists runs inside RunHandler, like any signal handler.
void ScoreDialog::ResetPlayers(QString HomeAway, QString Side) {
  RunHandler([&] {
    RefillScorers(home_, away_, HomeAway, Side);
    EnableApplyWhenScored();
  });
}

// Escape and closing the window go through cmdCancel_Click, including a derived dialog's override,
// rather than straight to QDialog::reject.
void ScoreDialog::reject() { RunHandler([this] { cmdCancel_Click(); }); }

}  // namespace pitchlog::entry
