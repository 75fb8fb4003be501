/*
 * Composes the texts the program shows about data files it could not use, from the engine's list
 * of unreadable files and from the files present in the Data and Results folders. The engine's
 * list is a two-dimensional array whose second index counts files: element 0 is the file, 1 the
 * name it is kept under, 2 and 3 the record names that clash, and 4 why it failed. StartNoticeText
 * gathers the missing-file notices, the kept copies and the unreadable files into one text, and
 * IncompleteDatabaseText explains a refused start.
 */
#include "app/shell/unreadable_files.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include "app/kit/program.h"
#include "app/kit/whole_letters.h"

namespace pitchlog {

namespace {

// A name as the notice quotes it: a name long enough to break the box is cut short.
QString Quoted(const QString& name) {
  // A name longer than 40 characters is cut by LeftWholeLetters to 40 and given an ellipsis; a
  // name of exactly 40 is shown whole.
  constexpr int kShown = 40;
  const QString shown = name.size() > kShown ? LeftWholeLetters(name, kShown) + QChar(0x2026) : name;
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Why a file whose records could not be told apart was set aside, and what mends it.
QString SetAsideText(const QString& file, const QString& kept, const QString& first, const QString& second) {
  // An empty second name means a single over-long name; otherwise the two names that read as one
  // are quoted.
  const QString why =
      second.isEmpty()
          ? QStringLiteral("%1 holds a name too long for the program to tell it from others, %2")
                .arg(file, Quoted(first))
          : QStringLiteral("%1 holds two records whose names the program reads as one, %2 and %3")
                .arg(file, Quoted(first), Quoted(second));
  return why + QStringLiteral(", and the program goes on without what the file holds (kept as %1). Change %2 "
                              "in the file by hand, then start the program again.")
                   .arg(kept, second.isEmpty() ? QStringLiteral("the name") : QStringLiteral("one of the two names"));
}

}  // namespace

QString UnreadableFilesText(kelvane::IPitchlog& engine) {
  const kelvane::Variant files = engine.UnreadableFiles();
  // Anything other than an array means there is nothing to report, and the empty result tells
  // callers to skip the notice.
  if (!files.IsArray()) return {};
  const kelvane::Array& list = files.AsArray();
  QStringList unread;
  QStringList set_aside;
  for (int32_t i = list.LBound(2); i <= list.UBound(2); ++i) {
    const QString file = ToQ(list.at(0, i).ToString());
    const QString kept = ToQ(list.at(1, i).ToString());
    const QString first = ToQ(list.at(2, i).ToString());
    const QString why = ToQ(list.at(4, i).ToString());
    // A row without a clashing name is an unreadable file; all such rows share one heading, while
    // each set-aside file gets a paragraph of its own.
    if (first.isEmpty())
      unread << QStringLiteral("%1 (kept as %2)").arg(file, kept) + (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
    else
      set_aside << SetAsideText(file, kept, first, ToQ(list.at(3, i).ToString()));
  }
  QStringList notices;
  if (!unread.isEmpty())
    notices << QStringLiteral("These files could not be read, and the program goes on without what they hold:\n\n") +
                   unread.join(QLatin1Char('\n'));
  notices << set_aside;
  // The closing sentence about renamed files follows every notice built here.
  return notices.join(QStringLiteral("\n\n")) +
         QStringLiteral("\n\nNothing is deleted: before the program saves such a file again, it renames the old "
                        "one as shown, in the same folder.");
}

namespace {

// Files missing from Data and Results while copies kept as unreadable stand beside them (a save
// that ended between keeping the old file and writing the new one): each with its latest copy.
QStringList MissingWithKeptCopy(const QString& program_folder) {
  // For example, "players (unreadable).xml" names players.xml with number 1, and "players
  // (unreadable 3).xml" names it with number 3.
  static const QRegularExpression kept(QStringLiteral(R"(^(.+) \(unreadable(?: (\d+))?\)\.xml$)"));
  QStringList lines;
  for (const QString& folder : {QStringLiteral("Data"), QStringLiteral("Results")}) {
    // Being a QMap, it gives the lines in file-name order within each folder, Data before Results.
    QMap<QString, std::pair<int, QString>> latest;  // file -> number and name of its latest copy
    const QDir dir(program_folder + QLatin1Char('/') + folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
      const QRegularExpressionMatch match = kept.match(name);
      if (!match.hasMatch()) continue;
      const QString file = match.captured(1) + QStringLiteral(".xml");
      const int number = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
      // A copy counts only while the file itself is absent; the highest number wins, so with
      // "(unreadable)" and "(unreadable 2)" the second is reported, and an equal number keeps the
      // one met first.
      if (!dir.exists(file) && (!latest.contains(file) || latest[file].first < number)) latest[file] = {number, name};
    }
    for (auto it = latest.cbegin(); it != latest.cend(); ++it)
      lines << QStringLiteral("%1/%2 is missing, and the program goes on without it. Its last copy, which could "
                                  "not be read, is kept as %1/%3.")
                   .arg(folder, it.key(), it.value().second);
  }
  return lines;
}

}  // namespace

QString StartNoticeText(kelvane::IPitchlog& engine, const QString& program_folder) {
  QStringList notices;
  if (!QFileInfo::exists(program_folder + QStringLiteral("/Data/properties.xml")))
    notices << QStringLiteral("Data/properties.xml is missing: the program starts with its default settings.");
  const QStringList kept_copies = MissingWithKeptCopy(program_folder);
  // Without these the sweeps window would show empty lists and player ids without a word.
  const std::pair<QString, QString> needed[] = {
      {QStringLiteral("Data/sweepoptions.xml"), QStringLiteral("the sweeps have no lists of choices until it is back")},
      {QStringLiteral("Data/players.xml"), QStringLiteral("the program goes on without the squads")},
  };
  // A needed file gets its own line only when no kept-copy line already says "Data/players.xml is
  // missing" or the like, so the file is not reported twice.
  for (const auto& [file, without] : needed)
    if (!QFileInfo::exists(program_folder + QLatin1Char('/') + file) &&
        !kept_copies.join(QLatin1Char('\n')).contains(file + QStringLiteral(" is missing")))
      notices << QStringLiteral("%1 is missing: %2.").arg(file, without);
  notices << kept_copies;
  if (const QString unreadable = UnreadableFilesText(engine); !unreadable.isEmpty()) notices << unreadable;
  return notices.join(QStringLiteral("\n\n"));
}

QString IncompleteDatabaseText(kelvane::IPitchlog& engine, const QString& program_folder, const QString& file) {
  const QString refusal = QStringLiteral("Incomplete database. Please reload");
  // With no file named there is nothing to add to the refusal.
  if (file.isEmpty()) return refusal;
  if (!QFileInfo::exists(program_folder + QLatin1Char('/') + file))
    return refusal + QStringLiteral("\n\n") + file + QStringLiteral(" is missing.");
  QString why;
  if (const kelvane::Variant files = engine.UnreadableFiles(); files.IsArray()) {
    const kelvane::Array& list = files.AsArray();
    // Should the file appear in more than one row, the reason from the last of them is the one
    // shown.
    for (int32_t i = list.LBound(2); i <= list.UBound(2); ++i)
      if (ToQ(list.at(0, i).ToString()) == file) why = ToQ(list.at(4, i).ToString());
  }
  return refusal + QStringLiteral("\n\n") + file +
         (why.isEmpty() ? QStringLiteral(" could not be read.") : QStringLiteral(" could not be read: ") + why);
}

}  // namespace pitchlog
