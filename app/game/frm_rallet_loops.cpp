// The game's own loops: the attract loop with its stages, the start prompt and the match loop.
#include <array>

#include "app/game/ball_and_bats.h"
#include "app/game/frm_rallet.h"

namespace pitchlog {
namespace {

// The keys that ClearKeys forgets: Esc, A, Z, 186, Up, Down, Q, 1 and 2.
constexpr std::array<int, 9> pollKeys{vk::Escape, vk::A, vk::Z, vk::Oem1, vk::Up, vk::Down, vk::Q, vk::Key1, vk::Key2};

// matchTicks counts the turns of a block. When a block of 200 ends, speedBlocks goes up, and once
// it passes 10 (the eleventh block) ballSpeed and pSpeed each rise by one, up to ballSpeed 3. A
// goal sets speedBlocks back to 0.
constexpr int kTurnsPerBlock = 200;
constexpr int kBlocksBeforeSpeedUp = 10;
constexpr int kTopSpeed = 3;
// The credit roll runs until roll.line reaches 20. Each line scrolls for 16 frames (frame > 15),
// and a frame is drawn only every second call of stage 1.
constexpr int kRollLines = 20;
constexpr int kRollFrames = 15;

}  // namespace

// Reading each key once uses up any press held over from before, so that press does not act in the
// loop that follows.
void frmRallet::ClearKeys() {
  for (const int key : pollKeys) GetAsyncKeyState(key);
  DoEvents();
}

// bounded(limit + 1) gives 0..limit and the sign is then flipped by a coin toss. With limit 19 the
// result is -19..19, and 0 is twice as likely as any other value because either sign gives it.
int frmRallet::RandomOffset(int limit) {
  const int offset = static_cast<int>(random_.bounded(limit + 1));
  return random_.bounded(2) ? -offset : offset;
}

// Each turn yields, sleeps slp ms and only then reads Esc.
bool frmRallet::WaitTurns(int turns) {
  for (int turn = 0; turn < turns; ++turn) {
    DoEvents();
    Sleep(slp);
    if (GetAsyncKeyState(vk::Escape) != 0) return true;
  }
  return false;
}

// A zero step leaves the bat where it is.
void frmRallet::ChaseWithLeftBat(int target) {
  if (const int step = rallet::ChaseStep(ballY, target, pSpeed)) MoveP1(step);
}

void frmRallet::ChaseWithRightBat(int target) {
  if (const int step = rallet::ChaseStep(ballY, target, pSpeed)) MoveP2(step);
}

// Each pass of the outer loop starts attract mode over at stage 0. The inner loop plays the ball
// itself until a coin is in, then hands over to StartPrompt, which returns once a match is over or
// the prompt is left.
void frmRallet::DemoLoop() {
  for (;;) {
    ClearKeys();
    numPlayers = 0;
    demoLevel = 0;
    compOffset = RandomOffset(19);
    keyesc = 0;
    int last_dir = ballDir;
    for (;;) {
      if (keyesc != 0) {
        blnQuit = true;
        return;
      }
      if (credits > 0) break;
      DemoLevels();
      if (blnQuit) return;
      const int event = TickBall();
      if (event == 9) ScoreP1();
      if (event == 10) ScoreP2();
      if (blnQuit) return;
      // The aim is drawn again whenever the ball changes direction, so the bats do not meet the
      // ball at the same spot each time.
      if (ballDir != last_dir) {
        compOffset = RandomOffset(19);
        last_dir = ballDir;
      }
      // Only the bat the ball is heading for moves; ballDir 0 or more means rightwards.
      if (ballDir >= 0)
        ChaseWithRightBat(compOffset + p2Center);
      else
        ChaseWithLeftBat(compOffset + p1Center);
      DoEvents();
      Sleep(demoLevel == 1 || demoLevel == 4 ? demoSlp : slp);
      if (keyesc != 0) {
        blnQuit = true;
        return;
      }
      // Esc read here ends the loop at the next turn's first check.
      keyesc = GetAsyncKeyState(vk::Escape);
    }
    if (keyesc != 0) {
      blnQuit = true;
      return;
    }
    StartPrompt();
    if (blnQuit) return;
  }
}

// The stages run 0 (set-up), 1 (credit roll), 2 (instructions), 3 (250 calls of play), 4 (high
// scores for 1000 calls), then back to 1. Stage 0 is never seen again after the first pass.
void frmRallet::DemoLevels() {
  switch (demoLevel) {
    case 0:
      demoLevel = 1;
      InitVariables(false);
      canvas_.Cls();
      Update();
      roll = Roll{};
      break;
    case 1:
      // countdown starts at 2, so the first frame is drawn on the second call.
      if (roll.line < kRollLines && --roll.countdown < 1) {
        roll.countdown = 2;
        canvas_.Cls();
        Update();
        canvas_.CurrentY = roll.y;
        // Indexes outside the eight lines print as empty lines, so the roll scrolls off the top.
        for (int k = roll.line - 10; k <= roll.line; ++k) {
          const bool shown = k >= 1 && k <= 8;
          canvas_.CurrentX = shown ? creditLines[static_cast<size_t>(k)].x : 0;
          canvas_.Print(shown ? creditLines[static_cast<size_t>(k)].text : QString(), foreColor);
        }
        // The window of lines moves up one pixel per frame. When a new line enters, y goes back to
        // 40.
        --roll.y;
        if (++roll.frame > kRollFrames) {
          ++roll.line;
          roll.y = Roll{}.y;
          roll.frame = 0;
        }
      }
      if (roll.line >= kRollLines) demoLevel = 2;
      break;
    case 2:
      InitVariables(false);
      canvas_.Cls();
      Update();
      DspInstructions();
      if (blnQuit) return;
      demoLevel = 3;
      demoCounter = 0;
      InitVariables(false);
      canvas_.Cls();
      Update();
      break;
    case 3:
      if (++demoCounter > 250) {
        demoLevel = 4;
        demoCounter = 0;
      }
      break;
    case 4:
      DspHighScores();
      if (++demoCounter > 1000) {
        demoLevel = 1;
        roll = Roll{};
      }
      break;
    default:
      break;
  }
}

void frmRallet::DspInstructions() {
  PrintCentred(48, QStringLiteral("Press Q to deposit virtual coin for credit"), foreColor);
  canvas_.PrintAt(60, 96, strHomeName, foreColor);
  canvas_.PrintAt(186, 96, strAwayName, foreColor);
  static constexpr std::array<std::pair<const char*, const char*>, 4> kKeys{{
      {"A - Up", "Up Arrow"},
      {"Z - Down", "Down Arrow"},
      {"X - Back", "Right Arrow"},
      {"C - Forward", "Left Arrow"},
  }};
  // The key rows start one text height below the team names at y 96.
  const double line_height = canvas_.TextHeight(QStringLiteral("H"));
  double y = 96;
  for (const auto& [left, right] : kKeys) {
    y += line_height;
    canvas_.PrintAt(60, y, QLatin1String(left), foreColor);
    canvas_.PrintAt(183, y, QLatin1String(right), foreColor);
  }
  // This blocks for up to 500 turns. A coin returns early, so DemoLoop's credits check then opens
  // the start prompt.
  for (int turn = 0; turn < 500; ++turn) {
    DoEvents();
    Sleep(slp);
    if (GetAsyncKeyState(vk::Escape) != 0) {
      blnQuit = true;
      return;
    }
    if (credits != 0) return;
  }
}

// The prompt is redrawn every turn because the credit count can change while it waits.
void frmRallet::StartPrompt() {
  InitVariables(false);
  keyesc = 0;
  bool started = false;
  while (keyesc == 0 && !started) {
    canvas_.Cls();
    Update();
    if (credits == 1) {
      msgLines[6] = QStringLiteral("Press 1 for 1 Player Game");
      msgLines[7] = QString();
      msgLines[8] = QStringLiteral("Deposit Another Coin For");
      msgLines[9] = QStringLiteral("2 Player Game");
      Message(6, 4, true);
    } else {
      msgLines[6] = QStringLiteral("Press 1 for 1 Player Game");
      msgLines[7] = QString();
      msgLines[8] = QStringLiteral("Press 2 for 2 Player Game");
      Message(6, 3, true);
    }
    DoEvents();
    Sleep(slp);
    keyesc = GetAsyncKeyState(vk::Escape);
    // Both keys are read every turn, so a 2 pressed with one credit is forgotten.
    const bool one = GetAsyncKeyState(vk::Key1) != 0;
    const bool two = GetAsyncKeyState(vk::Key2) != 0;
    // Key 1 needs only one credit. The loop is entered with credits above 0, so that credit is
    // always there.
    if (one) {
      started = true;
      --credits;
      numPlayers = 1;
      Restart();
    } else if (two && credits >= 2) {
      started = true;
      credits -= 2;
      numPlayers = 2;
      Restart();
    }
    // After a match, Restart has returned; started ends the loop and control goes back to the
    // attract loop.
    if (started && blnQuit) return;
  }
  // Leaving the prompt with Esc, before any game starts, leaves the whole game.
  if (!started) blnQuit = true;
}

// The match runs inside this call, so it returns only once the match has ended.
void frmRallet::Restart() {
  InitVariables(false);
  GetReady();
  MainLoop();
}

void frmRallet::MainLoop() {
  ClearKeys();
  matchTicks = 0;
  speedBlocks = 0;
  ballSpeed = 1;
  pSpeed = 5;
  pMove = 1;
  // In the one-player game the computer's first aim is ±24 around its bat's centre.
  if (numPlayers == 1) compOffset = RandomOffset(24);
  bool escaped = false;
  while (!endGame) {
    if (GetAsyncKeyState(vk::Escape) != 0) {
      escaped = true;
      break;
    }
    MatchTurn();
  }
  // The attract loop reads Esc as "leave the game": a key still held from leaving the match
  // must not close the window as well.
  while (escaped && !blnQuit && keys_.IsDown(vk::Escape)) {
    DoEvents();
    Sleep(slp);
  }
  ballSpeed = 1;
  pSpeed = 5;
  DoEvents();
  // Only a match that ended by itself shows game over; leaving with Esc goes to LeaveMatch
  // instead.
  if (endGame && !blnQuit)
    GameOver();
  else
    LeaveMatch();
}

void frmRallet::MatchTurn() {
  // Every key is read every turn; two keys held together both act.
  const bool up1 = GetAsyncKeyState(vk::A) != 0;
  const bool down1 = (GetAsyncKeyState(vk::Z) | GetAsyncKeyState(vk::Oem1)) != 0;
  const bool back1 = GetAsyncKeyState(vk::X) != 0;
  const bool forward1 = GetAsyncKeyState(vk::C) != 0;
  if (up1) MoveP1(-pSpeed);
  if (down1) MoveP1(pSpeed);
  if (back1) SlideP1(-pSpeed);
  if (forward1) SlideP1(pSpeed);
  if (numPlayers == 2) {
    if (GetAsyncKeyState(vk::Up) != 0) MoveP2(-pSpeed);
    if (GetAsyncKeyState(vk::Down) != 0) MoveP2(pSpeed);
    if (GetAsyncKeyState(vk::Left) != 0) SlideP2(-pSpeed);
    if (GetAsyncKeyState(vk::Right) != 0) SlideP2(pSpeed);
  }
  // While the ball is not in play, the turn just yields and, when a serve is due, tests for it.
  if (movingBall) {
    BallTurn();
  } else {
    DoEvents();
    if (waitForServe) TestForServe();
  }
  QWidget::update();
  // matchTicks is raised after this test, so the first block ends on the 201st turn.
  if (matchTicks == kTurnsPerBlock) {
    DoEvents();
    matchTicks = 0;
    if (++speedBlocks > kBlocksBeforeSpeedUp) {
      if (ballSpeed < kTopSpeed) {
        ++ballSpeed;
        ++pSpeed;
      }
      speedBlocks = 0;
    }
  }
  Sleep(slp);
  ++matchTicks;
}

void frmRallet::BallTurn() {
  const int event = TickBall();
  if (event == 9) ScoreP1();
  if (event == 10) ScoreP2();
  if (event == 9 || event == 10) {
    ballSpeed = 1;
    pSpeed = 5;
    speedBlocks = 0;
  }
  // The computer plays only while the ball moves right, toward its bat. Each return by the player
  // counts through ScoreP1_1Player and draws a new aim: ±24 after contact rows 1 or 6, ±21 after
  // the others.
  if (numPlayers == 1 && ballDir >= 1) {
    if (event == 1) {
      ScoreP1_1Player();
      compOffset = RandomOffset(pHitOfs == 1 || pHitOfs == 6 ? 24 : 21);
    }
    // The computer never slides its bat.
    ChaseWithRightBat(compOffset + p2Center);
  }
}

}  // namespace pitchlog
