/*
 * Turns the engine's stored game figures into the texts and colours the views show. Kick-off times
 * are parsed and compared against a clock shifted to the zone they are stored in. Scores add
 * extra-time goals to the figures, mark the side that won extra time and place penalties beside
 * them. Small formatters cover stage headings, ranking scores, goal differences, points, scorer
 * lines and links. Row and team colours come from packed RGB values, chosen by whether a team is
 * one of the user's two teams.
 */
#include "app/kit/score_text.h"

#include <cmath>

#include <QLocale>
#include <QUrl>

#include "engine/game_ids.h"
#include "platform/component/error.h"

namespace pitchlog {
namespace {

// Hours east of UTC of the zone the games file's kick-off times are written in.
constexpr double kStoredTimesUtcOffset = 1;

// "0" in front, so that an empty figure counts 0 and a stray text is a type mismatch.
int Goals(const kelvane::Variant& figure) { return kelvane::Variant("0" + figure.ToString()).ToInt32(); }

// An empty figure means no score yet, so that side's text stays empty.
bool Blank(const kelvane::Variant& figure) { return figure.ToString().empty(); }

// An empty wanted name matches no team, so an unset team colours nothing.
bool IsTeam(const std::string& team, const std::string& wanted) { return !wanted.empty() && team == wanted; }

}  // namespace

// Only the exact form "yyyy-MM-dd HH:mm:ss" (19 characters, a space at index 10) passes; anything
// else throws a type mismatch.
QDateTime ParseGameTime(const std::string& text) {
  const QString s = QString::fromStdString(text);
  const QDate date = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
  const QTime time = QTime::fromString(s.mid(11), QStringLiteral("HH:mm:ss"));
  if (s.size() != 19 || s[10] != QLatin1Char(' ') || !date.isValid() || !time.isValid())
    throw kelvane::Error(kelvane::ErrorKind::TypeMismatch, "not a kick-off time: \"" + text + "\"");
  // Labelled UTC but holding the stored zone's clock; GameClockNow moves now onto that same clock,
  // so the two compare directly.
  return QDateTime(date, time, Qt::UTC);
}

QDateTime GameClockNow(double time_difference) {
  // For example, a time_difference of 0.5 adds (1 + 0.5) * 3600 = 5400 seconds to UTC now, rounded
  // to whole seconds.
  return QDateTime::currentDateTimeUtc().addSecs(std::llround((kStoredTimesUtcOffset + time_difference) * 3600));
}

QString KickOffText(const QDateTime& kick_off, DayName day) {
  return QLocale().toString(kick_off, day == DayName::Short ? QStringLiteral("ddd MMMM d h:mm ap")
                                                             : QStringLiteral("dddd MMMM d h:mm ap"));
}

// Each total is figure plus extra-time figure, e.g. home 1+1 and away 1+0 give "2*" and "1"; equal
// extra-time goals mark neither side.
ScoreTexts GameScores(const SideFigures& home, const SideFigures& away, bool extra_time) {
  ScoreTexts texts;
  if (!Blank(home.f)) texts.home = QString::number(Goals(home.f) + Goals(home.etf));
  if (!Blank(away.f)) texts.away = QString::number(Goals(away.f) + Goals(away.etf));
  if (extra_time) {
    const int home_extra = Goals(home.etf);
    const int away_extra = Goals(away.etf);
    if (home_extra > away_extra) texts.home += QLatin1Char('*');
    if (away_extra > home_extra) texts.away += QLatin1Char('*');
  }
  return texts;
}

ScoreTexts ListScores(const SideFigures& home, const SideFigures& away, bool extra_time) {
  ScoreTexts texts = GameScores(home, away, extra_time);
  // Home penalties follow its score and away penalties precede it, so they meet in the middle,
  // e.g. "2 (4)" and "(3) 2".
  if (!Blank(home.pens)) texts.home += QStringLiteral(" (") + QString::fromStdString(home.pens.ToString()) + QLatin1Char(')');
  if (!Blank(away.pens)) texts.away = QLatin1Char('(') + QString::fromStdString(away.pens.ToString()) + QStringLiteral(") ") + texts.away;
  return texts;
}

QString StageHeading(const std::string& stage) {
  const kelvane::KnockoutStage* knockout = kelvane::KnockoutStageOf(stage);
  // Empty for a stage that is not a knock-out stage.
  return knockout ? QString::fromLatin1(knockout->heading.data(), static_cast<qsizetype>(knockout->heading.size()))
                  : QString();
}

double RankingScore(const QString& rank) {
  // A score has no thousands separators, so a comma can only be the decimal one.
  return QLocale::c().toDouble(QString(rank).replace(QLatin1Char(','), QLatin1Char('.')));
}

QString GoalDifferenceText(int goals_for, int goals_against) {
  const int difference = goals_for - goals_against;
  // A positive difference gets "+", zero reads "0", and a negative one keeps its minus sign.
  return difference > 0 ? QStringLiteral("+%1").arg(difference) : QString::number(difference);
}

QString PointsText(int points, int deduction) {
  // Any nonzero deduction, of either sign, marks the points with "*".
  return QString::number(points) + (deduction != 0 ? QStringLiteral("*") : QString());
}

QString BracketName(const std::string& team_name) {
  // Every " and " becomes "/", which shortens joint names for the bracket.
  return QString::fromStdString(team_name).replace(QStringLiteral(" and "), QStringLiteral("/"));
}

QString ScorerLine(const std::string& name, const std::string& minutes, const std::string& og,
                   const std::string& pen) {
  QString line = QString::fromStdString(name);
  if (!minutes.empty()) line += QLatin1Char(' ') + QString::fromStdString(minutes);
  if (!og.empty()) line += QStringLiteral(" (og)");
  if (!pen.empty()) line += QStringLiteral(" (pen)");
  return line;
}

// The low byte is red, the next green, then blue: 0x0000FF gives pure red.
QColor LongColour(int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

QColor GameRowColour(const std::string& home, const std::string& away, bool past, const TeamColours& colours,
                     const QColor& grey) {
  // The first team wins when a game involves both of the user's teams; past games take the faded
  // colours.
  if (IsTeam(home, colours.my_team) || IsTeam(away, colours.my_team))
    return LongColour(past ? colours.my_ghost : colours.my);
  if (IsTeam(home, colours.my_other_team) || IsTeam(away, colours.my_other_team))
    return LongColour(past ? colours.other_ghost : colours.other);
  return past ? grey : QColor(Qt::black);
}

QColor TeamColour(const std::string& team, const TeamColours& colours, const QColor& otherwise) {
  if (IsTeam(team, colours.my_team)) return LongColour(colours.my);
  if (IsTeam(team, colours.my_other_team)) return LongColour(colours.other);
  return otherwise;
}

bool IsWebAddress(const QString& address) {
  // Trimmed and strictly parsed; the scheme must be http or https in any case, and the host must
  // not be empty.
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

}  // namespace pitchlog
