// One copy of the program per program folder: a second start brings the running copy forward
// and ends without a window of its own; a lock that a killed copy left does not stop a start;
// without a lock the next start still goes to the running copy; a lock that no copy answers to
// ends the start with a message that says why.
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/shell/frm_main.h"
#include "app/shell/frm_splash.h"
#include "app/shell/single_instance.h"
#include "app/shell/start.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/program_fixture.h"
#include "tests/support/thread_clock.h"

using namespace pitchlog;
using app_testing::ProgramFolder;

namespace {

// The program itself, copied into the folder: its program folder is the folder of its executable.
QString CopyProgramInto(const ProgramFolder& folder) {
  const QString program = folder.File(QStringLiteral("pitchlog"));
  if (!QFile::copy(QStringLiteral(PITCHLOG_PROGRAM), program)) qFatal("cannot copy the program");
  return program;
}

// No file can grow, as on a full disk: a lock file is made but its contents can't be written.
// Root is held to the limit too.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit none = before_;
    none.rlim_cur = 0;
    ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &before_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  // The command that starts a program under the same limit.
  static QStringList Command(const QString& program) {
    return {QStringLiteral("bash"), QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -S -f 0; exec \"$0\""),
            program};
  }

 private:
  rlimit before_{};
};

void StartCopy(QProcess& copy, const QString& program, bool full_disk = false) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  copy.setProcessEnvironment(environment);
  if (full_disk) {
    const QStringList command = FullDisk::Command(program);
    copy.start(command.first(), command.mid(1));
  } else {
    copy.start(program, {});
  }
  if (!copy.waitForStarted(5000)) qFatal("the copy did not start");
}

bool Listening(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  return socket.waitForConnected(100);
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() { app_testing::ResetProgram(); }

  void secondStartBringsTheFirstForwardAndEnds() {
    ProgramFolder folder;
    frmMain& window = app_testing::StartToMainWindow(folder);
    window.NoSysIcon(false);  // to the tray, or minimised where there is none
    QTRY_VERIFY(!window.isVisible() || window.isMinimized());

    QProcess second;
    StartCopy(second, CopyProgramInto(folder));
    // A copy that opened its own windows would run until it is closed.
    QVERIFY(second.waitForFinished(10000));
    // Handing over is no failure: a launcher shows no error for it.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY(window.isVisible() && !window.isMinimized());
  }

  void startAfterAKilledCopyWorks() {
    ProgramFolder folder;
    QProcess first;
    StartCopy(first, CopyProgramInto(folder));
    const QString name = InstanceServerName(folder.Path());
    QTRY_VERIFY_WITH_TIMEOUT(Listening(name), 10000);
    first.kill();
    QVERIFY(first.waitForFinished(5000));
    QVERIFY(QFile::exists(folder.File(QStringLiteral("pitchlog.lock"))));

    QVERIFY(StartProgram(folder.Path()));
    QVERIFY(frmSplash::IsLoaded());
    QVERIFY(Listening(name));
  }

  // Where no lock can be made the first copy runs and says so, and the next start goes to it
  // instead of running beside it.
  void withoutALockTheNextStartGoesToTheFirst() {
    ProgramFolder folder;
    const QString program = CopyProgramInto(folder);
    {
      FullDisk full;
      app_testing::MessageBoxes boxes({QMessageBox::Ok});
      QVERIFY(ClaimProgramFolder(folder.Path()));
      QVERIFY2(boxes.Text().contains(QStringLiteral("could not make its lock file")), qPrintable(boxes.Text()));
    }
    QVERIFY(!QFile::exists(folder.File(QStringLiteral("pitchlog.lock"))));
    QVERIFY(Listening(InstanceServerName(folder.Path())));

    QProcess second;
    StartCopy(second, program, true);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(Listening(InstanceServerName(folder.Path())));
    ReleaseProgramFolder();
  }

  // A lock that no copy here answers to: a copy of a folder in use (cp -a keeps the running
  // copy's lock), a copy on another machine, or one that another user runs here (it listens to
  // its own user only). The start ends at once and says why; a copy that runs is never called a
  // lock to delete.
  void aLockNoCopyAnswersToSaysWhy_data() {
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("why");
    QTest::newRow("copied folder") << "copied folder" << QStringLiteral("does not answer");
    QTest::newRow("other machine") << "other machine" << QStringLiteral("on the machine \"another-desk\"");
    QTest::newRow("other user") << "other user" << QStringLiteral("runs on it as the user nobody (process ");
  }
  void aLockNoCopyAnswersToSaysWhy() {
    QFETCH(QString, holder);
    QFETCH(QString, why);
    ProgramFolder folder;
    const QString lock_file = folder.File(QStringLiteral("pitchlog.lock"));
    QTemporaryDir in_use;
    QLockFile running(in_use.filePath(QStringLiteral("pitchlog.lock")));  // this process: alive
    QVERIFY(running.tryLock(0));
    pid_t other_user = -1;
    const auto end_other_user = qScopeGuard([&] {
      if (other_user > 0) {
        ::kill(other_user, SIGKILL);
        ::waitpid(other_user, nullptr, 0);
      }
    });
    if (holder == "other machine") {
      QFile file(lock_file);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("4242\npitchlog\nanother-desk\n");
    } else if (holder == "other user") {
      if (::geteuid() != 0) QSKIP("only root can run a process as another user");
      other_user = ::fork();
      QVERIFY(other_user >= 0);
      if (other_user == 0) {
        if (::setuid(65534) == 0)
          for (;;) ::pause();
        ::_exit(1);
      }
      // It runs as that user once it got to setuid, which a busy machine can hold up.
      QTRY_VERIFY(QFileInfo(QStringLiteral("/proc/%1").arg(other_user)).ownerId() == 65534);
      QFile file(lock_file);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::number(other_user) + '\n' +
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
                 QSysInfo::machineHostName().toUtf8() + '\n');
    } else {
      QVERIFY(QFile::copy(in_use.filePath(QStringLiteral("pitchlog.lock")), lock_file));
    }
    {
      QFile file(lock_file);
      QVERIFY(file.open(QIODevice::ReadWrite));
      QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }

    app_testing::MessageBoxes boxes({QMessageBox::Ok});
    // Not the seconds given to a copy that is starting: on the thread's own clock, as a loaded
    // machine may hold the start up for longer than it waits.
    const testing_support::ThreadClock clock;
    QVERIFY(!ClaimProgramFolder(folder.Path()));
    QVERIFY2(clock.ElapsedMs() < 1500, qPrintable(QString::number(clock.ElapsedMs())));
    QVERIFY(!HandedToRunningCopy());  // so the program ends as a failure
    QVERIFY2(boxes.Text().contains(why), qPrintable(boxes.Text()));
    QVERIFY(boxes.Text().contains(QDir::toNativeSeparators(lock_file)));
    QCOMPARE(boxes.Text().contains(QStringLiteral("delete")), holder != "other user");
    QVERIFY(QFile::exists(lock_file));
  }

  // The start of one run on its folder asks nothing of itself, and lets the folder go at the end.
  void aRunClaimsItsFolderOnceAndReleasesIt() {
    ProgramFolder folder;
    QVERIFY(ClaimProgramFolder(folder.Path()));
    QVERIFY(ClaimProgramFolder(folder.Path()));
    QVERIFY(Listening(InstanceServerName(folder.Path())));
    ReleaseProgramFolder();
    QVERIFY(!Listening(InstanceServerName(folder.Path())));
    QVERIFY(!QFile::exists(folder.File(QStringLiteral("pitchlog.lock"))));
  }
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
