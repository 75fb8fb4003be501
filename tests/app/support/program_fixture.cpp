/*
 * Sets up and tears down the program under test. ProgramFolder copies every file under
 * PITCHLOG_DATA_DIR, subfolders included, into its own temporary directory, and reads, writes or
 * removes files there by relative path. UseTemporaryRegistry points the registry at a temporary
 * file, and StartToMainWindow starts the program on a folder and clicks through the splash. The
 * remaining functions unload the entry dialogs, release the program and flush deferred deletions.
 */
#include "tests/app/support/program_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "app/entry/frm_group_score.h"
#include "app/entry/frm_ko_game_facts.h"
#include "app/entry/frm_ko_score.h"
#include "app/entry/frm_lots.h"
#include "app/entry/frm_penalties.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_splash.h"
#include "app/shell/start.h"
#include "engine/pitchlog_interface.h"
#include "platform/component/registry.h"

namespace app_testing {

ProgramFolder::ProgramFolder() {
  const QDir source(QStringLiteral(PITCHLOG_DATA_DIR));
  QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    const QString to = dir_.filePath(source.relativeFilePath(from));
    // The target's folders are made first, since QFile::copy does not create missing directories.
    QDir().mkpath(QFileInfo(to).path());
    QFile::copy(from, to);
  }
}

void ProgramFolder::Write(const QString& relative, const QByteArray& content) const {
  QFile file(File(relative));
  // A file that cannot be opened ends the whole run rather than letting the test go on with the
  // old content.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(relative));
  file.write(content);
}

void ProgramFolder::Remove(const QString& relative) const { QFile::remove(File(relative)); }

QByteArray ProgramFolder::Read(const QString& relative) const {
  QFile file(File(relative));
  // A missing or unreadable file reads as an empty array.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void UseTemporaryRegistry() {
  // Static, so the directory lives until the process ends and every later start in the same
  // process uses the same registry file.
  static QTemporaryDir registry_dir;
  qputenv("KELVANE_REGISTRY", registry_dir.filePath(QStringLiteral("registry")).toLocal8Bit());
  kelvane::registry::Register(kelvane::kPitchlogProgId, KELVANE_LIBRARY);
}

pitchlog::frmMain& StartToMainWindow(const ProgramFolder& folder) {
  if (!pitchlog::StartProgram(folder.Path())) qFatal("the program did not start");
  // The main window is waited for only after the splash's Continue has been clicked; a window not
  // exposed in time ends the run.
  QTest::mouseClick(pitchlog::frmSplash::Get().Continue, Qt::LeftButton);
  pitchlog::frmMain& window = pitchlog::frmMain::Get();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the main window was not shown");
  return window;
}

void UnloadEntryDialogs() {
  pitchlog::frmPenalties::Unload();
  pitchlog::frmKOScore::Unload();
  pitchlog::frmKOGameFacts::Unload();
  pitchlog::frmGroupScore::Unload();
  pitchlog::frmLots::Unload();
}

void ResetProgram() { pitchlog::ReleaseProgram(); }

// Only deferred-delete events are sent, for every object; other posted events stay queued.
void ProcessDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace app_testing
