#include "app/shell/results_backup.h"

#include <chrono>
#include <future>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "app/kit/program.h"
#include "engine/pitchlog_interface.h"
#include "platform/threads/apart.h"

namespace pitchlog::results_backup {
namespace {

// The setting that holds the fingerprint of the default set's file as the last download saved it.
constexpr char kDownloadedSetting[] = "downloadedresults";

QString FingerprintHere(const QString& program_folder) {
  const QDir folder(program_folder + QStringLiteral("/Results"));
  const QStringList names =
      folder.entryList({QStringLiteral("Results.xml")}, QDir::Files | QDir::CaseSensitive) +
      folder.entryList({QStringLiteral("Results.xml")}, QDir::Files);
  if (names.isEmpty()) return {};
  QFile file(folder.filePath(names.first()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return QString::fromLatin1(hash.result().toHex());
}

// Of the default set's file, found in any letter case; "" when it can't be read. A large file
// takes a while: the program's events flow meanwhile.
QString Fingerprint(const QString& program_folder) {
  std::future<QString> hashing = kelvane::threads::RunApart([program_folder] { return FingerprintHere(program_folder); });
  while (hashing.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return hashing.get();
}

}  // namespace

QString Name() { return QStringLiteral("Results Backup"); }

void BeforeDownload(kelvane::IPitchlog& engine, const QString& program_folder, bool unsaved) {
  const std::string current = engine.ResultsSet();
  const bool default_current = ToQ(current).toLower() == QLatin1String("results");
  if (!(default_current && unsaved)) {
    const QString downloaded = ToQ(engine.Properties(kDownloadedSetting).ToString());
    if (!downloaded.isEmpty() && downloaded == Fingerprint(program_folder)) return;
  }
  std::string backup = ToStd(Name());
  // The backup open as the current set holds what the user sees: that is what it keeps.
  if (default_current || ToQ(current).toLower() == Name().toLower()) {
    engine.SaveScenario(backup);
    engine.SetResultsSet(current);
  } else {
    engine.CopyResultsSet("Results", backup);
  }
}

void NoteDownloaded(kelvane::IPitchlog& engine, const QString& program_folder) {
  engine.SetProperties(kDownloadedSetting, ToStd(Fingerprint(program_folder)));
  engine.SaveProperties();
}

}  // namespace pitchlog::results_backup
