// The game's rules as free functions: ball steps, hit zones, bounces and bat limits; the match
// clock and the texts of a match; the high-score tables and their file; the keys.
#include <QTemporaryDir>
#include <QTest>

#include "app/game/ball_and_bats.h"
#include "app/game/high_scores.h"
#include "app/game/key_state.h"
#include "app/game/match_rules.h"
#include "app/game/rallet_module.h"

using namespace pitchlog;
using namespace pitchlog::rallet;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty here
// instead of failing the test.
QByteArray FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY leaves only this helper when the open fails, and the calling test goes on. Truncate lets
// shorter content replace a longer earlier file.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Changes three of the default entries: initials with a space, digits and punctuation, and a
// two-player entry with two different numbers. Each call builds equal tables, so a fresh call
// serves as the expected value after a round trip.
HighScoreTables SomeScores() {
  HighScoreTables tables = DefaultHighScores();
  tables.hiScoresOne[0] = {QStringLiteral("ABC"), 1234};
  tables.hiScoresOne[4] = {QStringLiteral("Z Y"), 7};
  tables.hiScoresTwo[1] = {QStringLiteral("9.%"), 12, 3};
  return tables;
}

}  // namespace

// QTest runs each private slot in turn; a slot ending in _data supplies rows to the slot of the
// same name without the suffix.
class GameRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void directionRowsMirrorAndSpeedUp() {
    // Row 0 is left empty so that directions index the table directly (1 to 6), and speeds 1 to 3
    // index it as speed - 1.
    const int expected[7][3][2] = {{},
                                   {{3, -3}, {4, -4}, {5, -5}},
                                   {{4, -2}, {5, -3}, {6, -4}},
                                   {{5, -1}, {6, -2}, {7, -3}},
                                   {{5, 1}, {6, 2}, {7, 3}},
                                   {{4, 2}, {5, 3}, {6, 4}},
                                   {{3, 3}, {4, 4}, {5, 5}}};
    for (int row = 1; row <= 6; ++row)
      for (int speed = 1; speed <= 3; ++speed) {
        const Step step = DirStep(row, speed);
        QCOMPARE(step.dx, expected[row][speed - 1][0]);
        QCOMPARE(step.dy, expected[row][speed - 1][1]);
        // BallStep takes a signed direction: for row 2 at speed 3, direction -2 gives (-6, -4)
        // against DirStep's (6, -4), so only dx changes sign.
        QCOMPARE(BallStep(-row, speed).dx, -step.dx);
        QCOMPARE(BallStep(-row, speed).dy, step.dy);
        // 7 - row pairs 1 with 6, 2 with 5 and 3 with 4, giving the same dx and the opposite dy.
        QCOMPARE(DirStep(7 - row, speed).dy, -step.dy);
      }
    // InverseDir maps a row r to 7 - r and keeps the sign, so -3 gives -4 and -6 gives -1.
    QCOMPARE(InverseDir(1), 6);
    QCOMPARE(InverseDir(-3), -4);
    QCOMPARE(InverseDir(-6), -1);
  }

  void hitZonesAndTheBatsReach_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("meets");
    // A bat centred at 120 spans 100..140 and reaches 6 units beyond either end.
    QTest::newRow("6 beyond the top end") << 94 << 1 << true;
    // HitZone still names zone 1 at 93 and zone 6 at 147, beyond the reach; only MeetsBat decides
    // whether the ball is returned.
    QTest::newRow("7 beyond the top end") << 93 << 1 << false;
    QTest::newRow("top end") << 104 << 1 << true;
    QTest::newRow("upper zone") << 105 << 2 << true;
    QTest::newRow("just above the centre") << 112 << 2 << true;
    // Zone 3 is the single value at the centre: 119 and below fall in zone 2, and 121 falls in
    // zone 4.
    QTest::newRow("centre") << 120 << 3 << true;
    QTest::newRow("just below the centre") << 121 << 4 << true;
    QTest::newRow("lower zone") << 129 << 5 << true;
    QTest::newRow("16 below") << 136 << 5 << true;
    QTest::newRow("bottom end") << 137 << 6 << true;
    QTest::newRow("6 beyond the bottom end") << 146 << 6 << true;
    QTest::newRow("7 beyond the bottom end") << 147 << 6 << false;
  }
  void hitZonesAndTheBatsReach() {
    QFETCH(int, y);
    QFETCH(int, zone);
    QFETCH(bool, meets);
    const BatSpan bat = BatAt(120);
    QCOMPARE(HitZone(y, bat.centre), zone);
    QCOMPARE(MeetsBat(y, bat.y0, bat.y1), meets);
  }

  void bordersBatLimitsAndSlides() {
    // CheckBallY reports 0 while the ball is within 38..202, 3 at 37 above it and 4 at 203 below
    // it.
    QCOMPARE(CheckBallY(38), 0);
    QCOMPARE(CheckBallY(37), 3);
    QCOMPARE(CheckBallY(202), 0);
    QCOMPARE(CheckBallY(203), 4);

    // Pushed against the top a bat stops with its top end at 36; against the bottom, its
    // bottom end at 204.
    const BatSpan top = MoveBat(BatAt(58), -5);
    // A bat half-length is 20, so from centre 58 a step of -5 would put the top end at 33; it is
    // clamped to 36, leaving the centre at 56.
    QCOMPARE(top.y0, 36);
    QCOMPARE(top.centre, 56);
    QCOMPARE(top.y1, 76);
    QCOMPARE(MoveBat(BatAt(56), -7).y0, 36);
    // 181 + 7 would put the bottom end at 208; it is held at 204, so the centre becomes 184.
    const BatSpan bottom = MoveBat(BatAt(181), 7);
    QCOMPARE(bottom.y1, 204);
    QCOMPARE(bottom.centre, 184);
    QCOMPARE(MoveBat(BatAt(184), 5).y1, 204);
    // Away from both borders the whole step is taken.
    QCOMPARE(MoveBat(BatAt(120), 5).centre, 125);

    // SlideOffset adds the step and clamps to 0..kMaxSlide: 3 - 5 gives 0, 10 + 5 gives 15, and
    // 130 + 5 stops at kMaxSlide.
    QCOMPARE(SlideOffset(0, -5), 0);
    QCOMPARE(SlideOffset(3, -5), 0);
    QCOMPARE(SlideOffset(10, 5), 15);
    QCOMPARE(SlideOffset(130, 5), kMaxSlide);
    QCOMPARE(SlideOffset(kMaxSlide, -400), 0);
    // At the forward limit the contact line is where the bat is drawn.
    QCOMPARE(kCourtLeft + kMaxSlide, 149);
    // The two limits sum to kCourtLeft + kCourtRight, so the bats' forward limits mirror each
    // other about the middle of the court.
    QCOMPARE(kCourtRight - kMaxSlide, 170);
  }

  // Seven returns at one bat's previous height leave the row alone; the count's seventh step
  // (the eighth return in a row) turns it by one, towards the other vertical sense for 3.
  void theStalemateRuleTurnsTheEighthReturn() {
    // CheckInfinite updates count and height through references and returns the row to use. The
    // first call, at 100 against a stored 0, is a return at a new height and starts the count.
    int count = 0;
    int height = 0;
    QList<int> rows;
    // Calls 2 to 8 take the count from 1 to 7, and only the eighth result turns.
    for (int i = 0; i < 8; ++i) rows << CheckInfinite(count, height, 100, 3);
    QCOMPARE(rows, (QList<int>{3, 3, 3, 3, 3, 3, 3, 4}));
    // Rows 4 and above turn back up; a return at another height starts the count again.
    for (int i = 0; i < 6; ++i) QCOMPARE(CheckInfinite(count, height, 100, 5), 5);
    // 101 differs from the stored 100, so it becomes the new height and the count is reset to 0.
    QCOMPARE(CheckInfinite(count, height, 101, 5), 5);
    QCOMPARE(count, 0);
    // These six calls bring the count to 6. The next call makes it 7 and turns row 5 up to 4.
    for (int i = 0; i < 6; ++i) CheckInfinite(count, height, 101, 5);
    QCOMPARE(CheckInfinite(count, height, 101, 5), 4);

    // The result takes the sign of the first argument minus the second: 20 apart and 6 apart give
    // the full step of 5, while 4 apart gives 0.
    QCOMPARE(ChaseStep(100, 120, 5), -5);
    QCOMPARE(ChaseStep(116, 120, 5), 0);
    QCOMPARE(ChaseStep(126, 120, 5), 5);
  }

  void theMatchClock_data() {
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("level");
    QTest::addColumn<bool>("group_of_results_mode");
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("stops");
    QTest::addColumn<bool>("ends");
    // The flags read as follows: level score, group game in results mode, next minute, clock
    // stopped, game ended. Minute 90 is the last minute played; the decision is made when the
    // clock leaves 90.
    QTest::newRow("running") << 45 << true << false << 46 << false << false;
    QTest::newRow("minute 90 is still play") << 89 << false << false << 90 << false << false;
    QTest::newRow("decided after 90") << 90 << false << false << 91 << false << true;
    // A level match outside a results-mode group game goes to kDecider with its clock stopped, and
    // it does not end here.
    QTest::newRow("level after 90 runs to the next goal") << 90 << true << false << kDecider << true << false;
    QTest::newRow("a group game of results mode ends level") << 90 << true << true << 91 << false << true;
    QTest::newRow("and ends decided") << 90 << false << true << 91 << false << true;
  }
  void theMatchClock() {
    QFETCH(int, minute);
    QFETCH(bool, level);
    QFETCH(bool, group_of_results_mode);
    QFETCH(int, next);
    QFETCH(bool, stops);
    QFETCH(bool, ends);
    const ClockTick tick = TickClock(minute, level, group_of_results_mode);
    QCOMPARE(tick.minute, next);
    QCOMPARE(tick.stop_clock, stops);
    QCOMPARE(tick.end_game, ends);
  }

  void textsOfAMatch() {
    // kDecider is shown as text, and any other minute is shown as its number.
    QCOMPARE(ClockText(kDecider), QStringLiteral("GG"));
    QCOMPARE(ClockText(7), QStringLiteral("7"));
    // DeciderMinute(ms) is 91 plus the whole minutes elapsed, capped at 120: 5 minutes and 1 ms
    // gives 96, and 500 minutes gives 120.
    QCOMPARE(DeciderMinute(0), 91);
    QCOMPARE(DeciderMinute(kMinuteMs * 5 + 1), 96);
    QCOMPARE(DeciderMinute(kMinuteMs * 500), 120);
    // 999 is shown unchanged, while 1000 and 2000 are shown as 1 and 2.
    QCOMPARE(ShownScore(999), 999);
    QCOMPARE(ShownScore(1000), 1);
    QCOMPARE(ShownScore(2000), 2);

    const QString home = QStringLiteral("Ghana");
    const QString away = QStringLiteral("Korea");
    // Player 1 kicks off for the home side, with the arrow on the left; player 2 kicks off for the
    // away side, with the arrow on the right. With the flag false there is no margin line even at
    // 5 to 0.
    QCOMPARE(KickOffLines(1, home, away, true, 0, 0),
             (std::array<QString, 3>{QString(), QStringLiteral("<--  Ghana's Kick Off"), QString()}));
    QCOMPARE(KickOffLines(2, home, away, false, 5, 0),
             (std::array<QString, 3>{QString(), QStringLiteral("Korea's Kick Off  -->"), QString()}));
    // With the flag true and the scores apart, the kick-off moves to the top line and the margin
    // goes to the bottom, told from the kicker's side: player 2 at 3 to 1 is behind by 2.
    QCOMPARE(KickOffLines(2, home, away, true, 3, 1),
             (std::array<QString, 3>{QStringLiteral("Korea's Kick Off  -->"), QString(), QStringLiteral("Behind by 2")}));
    QCOMPARE(KickOffLines(1, home, away, true, 4, 1)[2], QStringLiteral("Ahead by 3"));
    QCOMPARE(FinalLines(home, away, 2, 1)[0], QStringLiteral("Ghana Wins"));
    QCOMPARE(FinalLines(home, away, 1, 2)[0], QStringLiteral("Korea Wins"));
    QCOMPARE(FinalLines(home, away, 1, 1),
             (std::array<QString, 3>{QStringLiteral("Drawn Game"), QString(), QStringLiteral("Game Over")}));

    // The match is case-insensitive, yet the short name comes out in title case. "DPR" is kept
    // while "PR" is dropped.
    QCOMPARE(ShortTeamName(QStringLiteral("Korea Republic")), QStringLiteral("Korea"));
    QCOMPARE(ShortTeamName(QStringLiteral("REPUBLIC OF IRELAND")), QStringLiteral("Ireland"));
    QCOMPARE(ShortTeamName(QStringLiteral("China PR")), QStringLiteral("China"));
    QCOMPARE(ShortTeamName(QStringLiteral("Korea DPR")), QStringLiteral("Korea DPR"));
    // The set name must contain the word unbroken, in any case and anywhere in the text.
    QVERIFY(IsResultsModeSet("Kestrova Cup"));
    QVERIFY(IsResultsModeSet("the kESTROVA replay"));
    QVERIFY(!IsResultsModeSet("Results"));
    QVERIFY(!IsResultsModeSet("Kestr ova"));
    // A leading V is refused in either case, and an empty ID is refused.
    QVERIFY(IsGroupGameID("H6"));
    QVERIFY(IsGroupGameID("b5"));
    QVERIFY(!IsGroupGameID("V1"));
    QVERIFY(!IsGroupGameID("v1"));
    QVERIFY(!IsGroupGameID(""));
  }

  void highScoresGoInBelowTheFirstLowerEntry() {
    // The defaults begin 100, 75, 50, 25, and their last entry is at least 10, since 10 earns no
    // place.
    HighScoreTables tables = DefaultHighScores();
    // Equal to an entry is not above it.
    QCOMPARE(OnePlayerPlace(tables, 75), 2);
    QCOMPARE(OnePlayerPlace(tables, 10), -1);
    QCOMPARE(OnePlayerPlace(tables, 101), 0);
    InsertOnePlayer(tables, 2, QStringLiteral("NEW"), 75);
    QList<int> scores;
    for (const OnePlayerScore& entry : tables.hiScoresOne) scores << entry.score;
    QCOMPARE(scores, (QList<int>{100, 75, 75, 50, 25}));
    QCOMPARE(tables.hiScoresOne[2].initials, QStringLiteral("NEW"));

    // Two-player places are ranked by the first of the two numbers: after AAA with 3 and 1, a 3
    // does not rank above AAA and gets place 2.
    QCOMPARE(TwoPlayerPlace(tables, 0), -1);
    QCOMPARE(TwoPlayerPlace(tables, 1), 0);
    InsertTwoPlayer(tables, 0, QStringLiteral("AAA"), 3, 1);
    // Inserting BBB at place 0 moves AAA to index 1, and the last default entry drops off the
    // table.
    InsertTwoPlayer(tables, TwoPlayerPlace(tables, 5), QStringLiteral("BBB"), 5, 5);
    QCOMPARE(TwoPlayerPlace(tables, 3), 2);
    QCOMPARE(tables.hiScoresTwo[0], (TwoPlayerScore{QStringLiteral("BBB"), 5, 5}));
    QCOMPARE(tables.hiScoresTwo[1], (TwoPlayerScore{QStringLiteral("AAA"), 3, 1}));
    QCOMPARE(tables.hiScoresTwo[4], (TwoPlayerScore{QStringLiteral("..."), 0, 0}));
  }

  void theFileLineAndItsShift() {
    const QString plain = PlainLine(DefaultHighScores());
    QCOMPARE(plain.size(), kHighScoreLineLength);
    // The defaults begin with the first one-player entry, three initials and 100 in six digits. A
    // two-player entry follows, with initials and two six-digit zeros.
    QCOMPARE(plain.left(24), QStringLiteral("...000100...000000000000"));
    // Shifts run 2, 3, 4, 1 from the first character: abc is stored as ceg, a dot at position 1
    // as a zero.
    QCOMPARE(ShiftLine(QStringLiteral("abcdabcd")), QStringLiteral("cegecege"));
    QCOMPARE(ShiftLine(QStringLiteral(".")), QStringLiteral("0"));
    // UnshiftLine undoes each position's shift, so a whole default line survives the round trip.
    QCOMPARE(UnshiftLine(ShiftLine(plain)), plain);
    QCOMPARE(ParsePlainLine(plain), DefaultHighScores());
    QCOMPARE(ParsePlainLine(PlainLine(SomeScores())), SomeScores());
    // Scores beyond six digits would make the line too long to read back.
    HighScoreTables huge = DefaultHighScores();
    // Only the length is checked here, not what the eight-digit score reads back as.
    huge.hiScoresOne[0].score = 12345678;
    QCOMPARE(PlainLine(huge).size(), kHighScoreLineLength);
  }

  void theFileRoundTripAndBadFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    const QString plain = PlainLine(SomeScores());
    // The file holds the shifted line in Latin-1. The "119 characters" and "121 characters" rows
    // show that a readable line is exactly 120 characters.
    const QByteArray good = ShiftLine(plain).toLatin1();
    QTest::newRow("as written") << good + "\r\n" << true;
    QTest::newRow("without a line break") << good << true;
    QTest::newRow("119 characters") << good.left(119) + "\r\n" << false;
    QTest::newRow("121 characters") << good + "x\r\n" << false;
    QTest::newRow("empty") << QByteArray() << false;
    // Position 5 lies inside the first score's six digits (positions 3 to 8). The copy is needed
    // because replace changes the string it is called on.
    QTest::newRow("a letter in a score") << ShiftLine(QString(plain).replace(5, 1, QLatin1Char('x'))).toLatin1() << false;
    QTest::newRow("a control character in the initials") << ShiftLine(QChar(1) + plain.mid(1)).toLatin1() << false;
    QTest::newRow("bytes below the shift") << QByteArray(120, '\0') << false;
    QTest::newRow("high bytes") << QByteArray(120, '\xff') << false;
    QTest::newRow("one long line") << QByteArray(1 << 20, 'A') << false;
  }
  void theFileRoundTripAndBadFiles() {
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    // Each data row gets its own directory, removed when the test function returns, so no row sees
    // another row's file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Rallet.dat"));
    WriteFile(path, content);
    const std::optional<HighScoreTables> read = ReadHighScoreFile(path);
    QCOMPARE(read.has_value(), readable);
    if (readable) QCOMPARE(*read, SomeScores());
  }

  // A space, a comma or a quote among the initials is kept like any other character.
  void initialsWithSpacesCommasAndQuotesReadBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/Rallet.dat"));
    // The folder "sub" does not exist yet. Reading gives no tables, but the write below still
    // succeeds, so the write creates the folder.
    QVERIFY(!ReadHighScoreFile(path));
    HighScoreTables tables = SomeScores();
    tables.hiScoresOne[1].initials = QStringLiteral(" ,\"");
    tables.hiScoresTwo[2].initials = QStringLiteral("  ,");
    QVERIFY(WriteHighScoreFile(path, tables));
    const QByteArray bytes = FileText(path);
    // 120 characters of line followed by CR LF.
    QCOMPARE(bytes.size(), 122);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(ReadHighScoreFile(path), tables);
    // An empty path makes the write report failure instead of writing anywhere.
    QVERIFY(!WriteHighScoreFile(QString(), tables));
  }

  // The program is named "pitchlog" like the default program folder: the file keeps apart from
  // it, in a folder of its own under the user's data.
  void theHighScoreFileLivesInNoProgramFolder() {
    QTemporaryDir home;
    // HOME and XDG_DATA_HOME are saved and changed so that the user data location resolves under
    // the temporary home. They are restored before any check, so a failed check leaves the
    // environment as it was.
    const QByteArray old_home = qgetenv("HOME"), old_data = qgetenv("XDG_DATA_HOME");
    const QString old_name = QCoreApplication::applicationName();
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    QCoreApplication::setApplicationName(QStringLiteral("pitchlog"));
    const QString folder = WindowsDirectoryPath();
    QCoreApplication::setApplicationName(old_name);
    qputenv("HOME", old_home);
    // If XDG_DATA_HOME was not set before, it is left unset.
    if (!old_data.isNull()) qputenv("XDG_DATA_HOME", old_data);
    const QString data = home.filePath(QStringLiteral(".local/share/"));
    // The folder must lie under the temporary home's .local/share and end with a slash.
    QVERIFY2(folder.startsWith(data) && folder.endsWith(QLatin1Char('/')), qPrintable(folder));
    QVERIFY2(folder != data + QStringLiteral("pitchlog/"), qPrintable(folder));
  }

  void keys() {
    // Letters and digits map to their character codes, Return and Enter share 13, and a key with
    // no mapping gives 0.
    QCOMPARE(VirtualKeyCode(Qt::Key_A), 65);
    QCOMPARE(VirtualKeyCode(Qt::Key_Z), 90);
    QCOMPARE(VirtualKeyCode(Qt::Key_2), 50);
    QCOMPARE(VirtualKeyCode(Qt::Key_Escape), 27);
    QCOMPARE(VirtualKeyCode(Qt::Key_Enter), 13);
    QCOMPARE(VirtualKeyCode(Qt::Key_Return), 13);
    QCOMPARE(VirtualKeyCode(Qt::Key_Semicolon), 186);
    QCOMPARE(VirtualKeyCode(Qt::Key_Left), 37);
    QCOMPARE(VirtualKeyCode(Qt::Key_F1), 112);
    QCOMPARE(VirtualKeyCode(Qt::Key_Eacute), 0);

    KeyState keys;
    // Poll returns an int16_t, which is 0 for a key that was never pressed.
    QCOMPARE(keys.Poll(65), int16_t(0));
    // A tap between two polls is seen once.
    keys.Press(65);
    // The release comes before the poll, yet the press is still reported once and then cleared.
    keys.Release(65);
    QVERIFY(keys.Poll(65) != 0);
    QCOMPARE(keys.Poll(65), int16_t(0));
    // A held key is seen at every poll.
    keys.Press(90);
    // A held key stays reported until it is released, and ReleaseAll clears it like a release.
    QVERIFY(keys.Poll(90) != 0);
    QVERIFY(keys.Poll(90) != 0);
    keys.ReleaseAll();
    QCOMPARE(keys.Poll(90), int16_t(0));
  }
};

// QTEST_MAIN supplies main(), which creates the application object and runs the test slots.
QTEST_MAIN(GameRulesTest)
#include "game_rules_test.moc"
