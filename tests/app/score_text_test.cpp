// The rules the tournament views share: kick-off texts, score texts, table figures, colours and
// which addresses may be opened.
#include <QLocale>
#include <QTest>

#include "app/kit/score_text.h"
#include "engine/game_ids.h"
#include "platform/component/error.h"
#include "tests/app/support/local_zone.h"

using namespace pitchlog;
using kelvane::Variant;

// Registering SideFigures as a metatype lets scores_data declare it as a column type and lets
// scores fetch it with QFETCH.
Q_DECLARE_METATYPE(pitchlog::SideFigures)

namespace {

// Side builds one team's figures in the order normal time, extra time, penalties. For example,
// Side("2", "1", "4") means 2 in normal time, 1 in extra time and 4 in the shoot-out, and
// Side("1") leaves extra time and penalties unset.
SideFigures Side(const char* f, const char* etf = "", const char* pens = "") {
  // Testing the first character turns an empty text into a default Variant, so a missing figure
  // reaches the score functions as no value rather than as an empty string.
  const auto figure = [](const char* text) { return *text ? Variant(text) : Variant(); };
  return {figure(f), figure(etf), figure(pens)};
}

// LongColour reads the low byte as red (see teamColoursHaveNoGhosts). So kMy is a full red, kOther
// a full blue, and each ghost is a lighter shade of the same colour.
constexpr int32_t kMy = 0x0000FF, kMyGhost = 0x7F7FFF, kOther = 0xFF0000, kOtherGhost = 0xFF7F7F;
// ARG is my team, drawn in kMy and kMyGhost, and FRA is the other team, drawn in kOther and
// kOtherGhost. The rows in gameRowColours_data check exactly this pairing.
const TeamColours kColours{"ARG", "FRA", kMy, kMyGhost, kOther, kOtherGhost};

}  // namespace

class ScoreTextTest : public QObject {
  Q_OBJECT

 private slots:
  // A fixed US English default locale keeps the day names, month names and am/pm markers in the
  // expected strings the same on any machine.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

  // The short day name is the default and DayName::Long spells the day out. The hour uses a
  // 12-hour clock with no leading zeros, so 00:05 reads "12:05 am" and 12:00 reads "12:00 pm".
  void kickOffTexts() {
    const QDateTime evening = ParseGameTime("2022-11-20 17:00:00");
    QCOMPARE(KickOffText(evening), QStringLiteral("Sun November 20 5:00 pm"));
    QCOMPARE(KickOffText(evening, DayName::Long), QStringLiteral("Sunday November 20 5:00 pm"));
    QCOMPARE(KickOffText(ParseGameTime("2022-12-03 00:05:00")), QStringLiteral("Sat December 3 12:05 am"));
    QCOMPARE(KickOffText(ParseGameTime("2022-12-18 12:00:00")), QStringLiteral("Sun December 18 12:00 pm"));
  }

  // A game time is a wall-clock time: an hour that the machine's clocks skip or repeat is shown
  // as it is written, and the present is read on that clock, not on the machine's.
  void kickOffsAreWallClockTimes() {
    // In the POSIX rule, M11.4.0/17 means the fourth Sunday of November at 17:00, and M12.5.0/3
    // means the last Sunday of December at 03:00, when the clocks go back.
    const app_testing::LocalZone zone("XST0XDT,M11.4.0/17,M12.5.0/3");  // forward at 17:00 on Nov 27
    // 17:00 and 17:59:59 do not exist on this machine's clock, yet both are shown unchanged.
    QCOMPARE(KickOffText(ParseGameTime("2022-11-27 17:00:00")), QStringLiteral("Sun November 27 5:00 pm"));
    QCOMPARE(KickOffText(ParseGameTime("2022-11-27 17:59:59")), QStringLiteral("Sun November 27 5:59 pm"));
    // Two wall-clock hours across the skipped hour still count as 7200 seconds. If the local zone
    // were used, the gap would shrink to 3600.
    QCOMPARE(ParseGameTime("2022-11-27 18:00:00").toSecsSinceEpoch() - ParseGameTime("2022-11-27 16:00:00").toSecsSinceEpoch(),
             7200);
    // Integer division into whole minutes absorbs the moment between the two clock reads.
    // GameClockNow is always read second, so the difference cannot fall below the expected figure.
    QCOMPARE(QDateTime::currentDateTimeUtc().secsTo(GameClockNow(4.5)) / 60, 330);
    // A figure of -1 leaves the game clock on UTC, to the minute.
    QCOMPARE(QDateTime::currentDateTimeUtc().secsTo(GameClockNow(-1)) / 60, 0);
  }

  // Each row is a text that ParseGameTime must reject: an empty text, a day-first text with no
  // seconds, and a date that does not exist.
  void textsThatAreNoKickOffFailAsTypeMismatch_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("stored form") << "20 November 2022 17:00";
    QTest::newRow("impossible day") << "2022-02-30 17:00:00";
  }
  // Rejection shows up as a thrown kelvane::Error of kind TypeMismatch. Reaching QFAIL means the
  // parse returned normally.
  void textsThatAreNoKickOffFailAsTypeMismatch() {
    QFETCH(QString, text);
    try {
      ParseGameTime(text.toStdString());
      QFAIL("no error");
    } catch (const kelvane::Error& e) {
      QCOMPARE(e.kind(), kelvane::ErrorKind::TypeMismatch);
    }
  }

  // Game texts add normal-time and extra-time goals and put "*" on an extra-time winner. List
  // texts also show the shoot-out in brackets on the inner side of each score, after the home
  // score and before the away score.
  void scores_data() {
    QTest::addColumn<SideFigures>("home");
    QTest::addColumn<SideFigures>("away");
    QTest::addColumn<bool>("extra_time");
    QTest::addColumn<QString>("game_home");
    QTest::addColumn<QString>("game_away");
    QTest::addColumn<QString>("list_home");
    QTest::addColumn<QString>("list_away");
    // With no figures on either side, every text is empty.
    QTest::newRow("no result") << Side("") << Side("") << false << "" << "" << "" << "";
    QTest::newRow("normal time") << Side("2") << Side("0") << false << "2" << "0" << "2" << "0";
    // Home scores 1+1=2 and away 1+0=1, and the flag is set, so the winning side's text gets the
    // "*".
    QTest::newRow("won in extra time") << Side("1", "1") << Side("1", "0") << true << "2*" << "1" << "2*" << "1";
    QTest::newRow("away won in extra time") << Side("0", "0") << Side("0", "2") << true << "0" << "2*" << "0" << "2*";
    // When extra time ends level there is no "*", and the shoot-out appears only in the list
    // texts.
    QTest::newRow("shoot-out, level extra time")
        << Side("1", "1", "4") << Side("1", "1", "3") << true << "2" << "2" << "2 (4)" << "(3) 2";
    // Here 2+1=3 on each side. The shoot-out of 4 to 2 is shown only in the list form, as "3 (4)"
    // and "(2) 3".
    QTest::newRow("the 2022 final") << Side("2", "1", "4") << Side("2", "1", "2") << true << "3" << "3" << "3 (4)"
                                    << "(2) 3";
    // Extra-time goals count in the score even where the flag was not set; only the mark needs it.
    QTest::newRow("extra goals without the flag") << Side("1", "1") << Side("1") << false << "2" << "1" << "2" << "1";
  }
  void scores() {
    QFETCH(SideFigures, home);
    QFETCH(SideFigures, away);
    QFETCH(bool, extra_time);
    QFETCH(QString, game_home);
    QFETCH(QString, game_away);
    QFETCH(QString, list_home);
    QFETCH(QString, list_away);
    // Both text pairs come from the same three inputs, so one data row checks both forms.
    const ScoreTexts game = GameScores(home, away, extra_time);
    QCOMPARE(game.home, game_home);
    QCOMPARE(game.away, game_away);
    const ScoreTexts list = ListScores(home, away, extra_time);
    QCOMPARE(list.home, list_home);
    QCOMPARE(list.away, list_away);
  }

  void aScoreThatIsNoNumberIsATypeMismatch() {
    // A figure that does not parse as a number makes GameScores throw rather than return a text.
    QVERIFY_THROWS_EXCEPTION(kelvane::Error, GameScores(Side("two"), Side("1"), false));
  }

  void stagesAndHeadings() {
    const std::pair<const char*, const char*> cases[] = {
        {"A", ""}, {"H", ""}, {"V", "Round of 16"}, {"W", "Quarterfinals"}, {"X", "Semifinals"},
        {"Y", "Third Place"}, {"Z", "Final"}, {"I", ""},
    };
    for (const auto& [stage, heading] : cases) QCOMPARE(StageHeading(stage), QString::fromLatin1(heading));
    // A group letter is a group stage in either case; the headings follow the letter's case too.
    for (const char* group : {"A", "H", "a", "h"}) QVERIFY2(!kelvane::IsKnockoutGameID(group), group);
    for (const char* knockout : {"I", "V", "Z", "v", "z"}) QVERIFY2(kelvane::IsKnockoutGameID(knockout), knockout);
    QCOMPARE(StageHeading("w"), QStringLiteral("Quarterfinals"));
  }

  void tableFigures() {
    // A positive difference gets an explicit "+", and zero stays a bare "0".
    QCOMPARE(GoalDifferenceText(4, 1), QStringLiteral("+3"));
    QCOMPARE(GoalDifferenceText(2, 2), QStringLiteral("0"));
    QCOMPARE(GoalDifferenceText(1, 3), QStringLiteral("-2"));
    QCOMPARE(PointsText(6, 0), QStringLiteral("6"));
    // A non-zero second argument adds the "*" mark. This holds even for negative points, so -1
    // with 2 gives "-1*".
    QCOMPARE(PointsText(4, 1), QStringLiteral("4*"));
    QCOMPARE(PointsText(-1, 2), QStringLiteral("-1*"));
  }

  void labels() {
    // Every " and " becomes "/", not only the first, so names with two joins get two slashes.
    QCOMPARE(BracketName("Bosnia and Herzegovina"), QStringLiteral("Bosnia/Herzegovina"));
    QCOMPARE(BracketName("Trinidad and Tobago and Co"), QStringLiteral("Trinidad/Tobago/Co"));
    QCOMPARE(BracketName("Andorra"), QStringLiteral("Andorra"));
    // The third argument marks an own goal and the fourth a penalty. An empty minute is left out
    // along with its space.
    QCOMPARE(ScorerLine("Lionel MESSI", "23", "", "1"), QStringLiteral("Lionel MESSI 23 (pen)"));
    QCOMPARE(ScorerLine("Own Goal", "", "1", ""), QStringLiteral("Own Goal (og)"));
    QCOMPARE(ScorerLine("Kylian MBAPPE", "80", "", ""), QStringLiteral("Kylian MBAPPE 80"));
  }

  void gameRowColours_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<bool>("past");
    QTest::addColumn<QColor>("colour");
    // Grey is the colour for past rows that involve neither team. It is the last argument passed
    // to GameRowColour below.
    const QColor grey(120, 120, 120);
    QTest::newRow("future, others") << "ENG" << "IRN" << false << QColor(Qt::black);
    QTest::newRow("past, others") << "ENG" << "IRN" << true << grey;
    // A team is matched whether it plays at home or away. A past game uses the team's ghost
    // colour.
    QTest::newRow("future, my team away") << "KSA" << "ARG" << false << LongColour(kMy);
    QTest::newRow("past, my team") << "ARG" << "KSA" << true << LongColour(kMyGhost);
    QTest::newRow("future, other team") << "FRA" << "AUS" << false << LongColour(kOther);
    QTest::newRow("past, other team") << "AUS" << "FRA" << true << LongColour(kOtherGhost);
    // When both chosen teams meet, my team's colour takes precedence over the other team's.
    QTest::newRow("both teams: mine wins") << "FRA" << "ARG" << false << LongColour(kMy);
    // Slot codes for teams not yet decided match neither chosen team, so the row stays black.
    QTest::newRow("undecided slot") << "_A1" << "_B2" << false << QColor(Qt::black);
  }
  void gameRowColours() {
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(bool, past);
    QFETCH(QColor, colour);
    QCOMPARE(GameRowColour(home.toStdString(), away.toStdString(), past, kColours, QColor(120, 120, 120)), colour);
  }

  void teamColoursHaveNoGhosts() {
    // TeamColour always gives the full colour, never the ghost, and falls back to the given
    // default for any other team.
    QCOMPARE(TeamColour("ARG", kColours, Qt::gray), LongColour(kMy));
    QCOMPARE(TeamColour("FRA", kColours, Qt::gray), LongColour(kOther));
    QCOMPARE(TeamColour("ENG", kColours, Qt::gray), QColor(Qt::gray));
    // No team chosen: an empty id is nobody's team.
    QCOMPARE(TeamColour("", TeamColours{}, Qt::gray), QColor(Qt::gray));
    // Traced: 0x00FF8040 gives red 0x40 from the low byte, green 0x80 from the next byte and blue
    // 0xFF from the third.
    QCOMPARE(LongColour(0x00FF8040), QColor(0x40, 0x80, 0xFF));
  }

  // Only http and https count as web addresses. The scheme is matched in any case, surrounding
  // spaces are trimmed, and a host is required.
  void onlyWebAddressesOpen_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("web");
    QTest::newRow("https") << "https://example.org/stadium" << true;
    QTest::newRow("http, upper case") << "HTTP://example.org/" << true;
    QTest::newRow("spaces around") << "  https://example.org/ " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("plain path") << "/usr/bin/xterm" << false;
    QTest::newRow("relative") << "Data/teams.xml" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("mail") << "mailto:someone@example.org" << false;
    QTest::newRow("no host") << "https:///path" << false;
  }
  void onlyWebAddressesOpen() {
    QFETCH(QString, address);
    QFETCH(bool, web);
    QCOMPARE(IsWebAddress(address), web);
  }
};

// These tests create no windows, so a core application is enough to run them.
QTEST_GUILESS_MAIN(ScoreTextTest)
#include "score_text_test.moc"
