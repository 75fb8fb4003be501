// The Downloads menu against a web site on a local HTTP server, with the real engine on a
// temporary copy of the shipped data: the backup before a results download, the results
// download with and without players, a failed one, the data-file downloads with their report,
// and the server's message.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProgressBar>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/kit/program.h"
#include "app/shell/frm_download.h"
#include "app/shell/frm_download_progress.h"
#include "app/shell/frm_download_results.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_message.h"
#include "app/shell/web_browser.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/program_fixture.h"
#include "tests/support/local_http_server.h"
#include "tests/support/thread_clock.h"

using namespace pitchlog;
using app_testing::MessageBoxes;
using app_testing::ModalDialog;
using app_testing::ProgramFolder;

namespace {

const QString kTitle = QStringLiteral("Zintorra Orvessa Pitchlog 2006");
const QString kAdvice = QStringLiteral("Please make sure you are connected to the Internet, and try again");
const QString kMissingResults = QStringLiteral("Could not download Results.xml: the server answered with status 404.");
const QByteArray kEntered = "gameid=\"A1\"";
const QByteArray kPlayersDtd =
    "<!DOCTYPE players [<!ATTLIST team teamid ID #REQUIRED><!ATTLIST player playerid ID #REQUIRED>]>";

// The web site: every file the program asks for, made from the shipped data with a mark each.
class Site {
 public:
  explicit Site(const ProgramFolder& data) {
    Write("Results.xml", data.Read("Results/Tournament 2022.xml"));
    Write("players.xml", kPlayersDtd + "<players><team teamid=\"QAT\"><player playerid=\"QAT99\">"
                                       "<playername>NEW MAN</playername><shirt>99</shirt></player></team></players>");
    Write("games.xml", data.Read("Data/games.xml").replace("20 November 2022 17:00", "20 November 2022 16:00"));
    Write("teams.xml", data.Read("Data/teams.xml").replace("<name>Qatar</name>", "<name>Qatar Site</name>"));
    Write("stadia.xml", data.Read("Data/stadia.xml"));
    Write("sweepoptions.xml", data.Read("Data/sweepoptions.xml"));
    Write("statscolumns.xml", data.Read("Data/statscolumns.xml"));
    Write("links.xml", "<links/>");
    Write("locallink.xml", "<locallink><html><body>Site bar</body></html></locallink>");
    Write("HomeVersion.xml", "<home version=\"1\"/>");
    Write("Home.xml", "<home><html><body>Site home</body></html></home>");
    Write("message.xml", "<message>Kick-off#EOL#tonight</message>");
    server_ = std::make_unique<testing_support::LocalHttpServer>(dir_.path().toStdString());
  }
  void Write(const QString& name, const QByteArray& content) const {
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(name));
    file.write(content);
  }
  void Remove(const QString& name) const { QFile::remove(dir_.filePath(name)); }
  QByteArray Url() const { return QByteArray::fromStdString(server_->Url()); }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<testing_support::LocalHttpServer> server_;
};

// The program folder pointed at the site, with a stored message when given.
void UseSite(const ProgramFolder& folder, const Site& site, const QByteArray& message = {}) {
  QByteArray properties = folder.Read("Data/properties.xml");
  properties.replace("<downloadurl></downloadurl>", "<downloadurl>" + site.Url() + "</downloadurl>");
  properties.replace("<message></message>", "<message>" + message + "</message>");
  folder.Write("Data/properties.xml", properties);
}

// The program folder pointed at the server at `url`.
void UseServer(const ProgramFolder& folder, const std::string& url) {
  QByteArray properties = folder.Read("Data/properties.xml");
  properties.replace("<downloadurl></downloadurl>", "<downloadurl>" + QByteArray::fromStdString(url) + "</downloadurl>");
  folder.Write("Data/properties.xml", properties);
}

// The program folder pointed at a server that takes connections and never answers.
void UseSilentServer(const ProgramFolder& folder, const testing_support::SilentServer& server) {
  UseServer(folder, server.Url());
}

// Every file of the program folder with its content.
QMap<QString, QByteArray> AllFiles(const ProgramFolder& folder) {
  QMap<QString, QByteArray> files;
  const QDir root(folder.File(""));
  QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) files[root.relativeFilePath(path)] = file.readAll();
  }
  return files;
}

// How long the program went without handling its events, and the main window without being
// painted, while it lives: a timer asks for a repaint every 10 ms. Time the program's thread
// only waited for a CPU the machine gave to others is no gap of the program's.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& window) : window_(window) {
    window.installEventFilter(this);
    connect(&ticker_, &QTimer::timeout, this, [this] {
      Note(last_tick_, longest_tick_gap_);
      window_.update();
    });
    ticker_.start(10);
  }
  qint64 LongestTickGap() const { return longest_tick_gap_; }
  qint64 LongestPaintGap() const { return longest_paint_gap_; }
  int Paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint) {
      ++paints_;
      Note(last_paint_, longest_paint_gap_);
    }
    return false;
  }

 private:
  void Note(qint64& last, qint64& longest) {
    const qint64 now = clock_.ElapsedMs();
    longest = std::max(longest, now - last);
    last = now;
  }

  QWidget& window_;
  testing_support::ThreadClock clock_;
  QTimer ticker_;
  qint64 last_tick_ = 0, longest_tick_gap_ = 0, last_paint_ = 0, longest_paint_gap_ = 0;
  int paints_ = 0;
};

// The longest the program may go without handling its events during a download, on the program
// thread's own clock. Shipped, the work on a 20 MB file leaves gaps of some 50 ms, under a full
// load some 150 ms; done on the program's thread, it stalls for 700 ms and more. Sanitizers make
// every step several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
constexpr qint64 kLongestStallMs = kSanitized ? 600 : 250;

// The file grown to some 19.9 MB, near the size cap, with notes that the readers pass over.
QByteArray Padded(QByteArray file, const QByteArray& root_end) {
  QByteArray notes;
  for (int i = 0; notes.size() < 19'900'000 - file.size(); ++i)
    notes += "<note n=\"" + QByteArray::number(i) + "\">a note the program does not read</note>\n";
  return file.insert(file.lastIndexOf(root_end), notes);
}

// Started on the set, the scenario "Mine" unless given, with a result not yet saved.
frmMain& StartWithUnsavedResults(const ProgramFolder& folder, const QString& set = QStringLiteral("Mine")) {
  if (set != QLatin1String("Results")) folder.Write("Results/" + set + ".xml", folder.Read("Results/Results.xml"));
  frmMain& window = app_testing::StartToMainWindow(folder);
  window.OpenResultsSet(ToStd(set));
  window.objKelvane->RemoveResult("A1");
  window.objKelvane->GroupScore("A1", 2, 1);
  window.SaveResults->setEnabled(window.objKelvane->ResultsChanged());
  return window;
}

QString HomeGoalsInMemory() { return ToQ(gobjKelvane->Results("A1", "f", "QAT").ToString()); }

void Click(QWidget& dialog, const char* button) {
  auto* b = dialog.findChild<QPushButton*>(QLatin1String(button));
  if (!b) qFatal("no button %s", button);
  QTest::mouseClick(b, Qt::LeftButton);
}

QCheckBox* Check(QWidget& dialog, const QString& name) {
  auto* box = dialog.findChild<QCheckBox*>(name);
  if (!box) qFatal("no check box %s", qPrintable(name));
  return box;
}

// Presses OK in the results dialog, then closes it if the download left it open.
ModalDialog OkThenClose() {
  return ModalDialog("frmDownloadResults", [](QWidget& d) {
    Click(d, "cmdOk");
    if (d.isVisible()) QTest::keyClick(&d, Qt::Key_Escape);
  });
}

// Presses OK in the dialog of the command, Results or DownloadOthers (with Games chosen), then
// closes it if the download left it open.
ModalDialog OkInTheDialogOf(const QString& command) {
  if (command == "Results") return OkThenClose();
  return ModalDialog("frmDownload", [](QWidget& d) {
    Check(d, "chkGames")->setChecked(true);
    Click(d, "cmbOK");
    if (d.isVisible()) Click(d, "cmdCancel");
  });
}

// Closes the message window that a finished download opens, remembering its text.
ModalDialog CloseMessageWindow(QString& shown) {
  return ModalDialog("frmMessage", [&shown](QWidget& w) {
    shown = w.findChild<QPlainTextEdit*>("txtMessage")->toPlainText();
    w.close();
  });
}

}  // namespace

class DownloadsWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() { app_testing::ResetProgram(); }

  // The default set is backed up before the dialog opens: as held, when it is current, else as
  // its file stands. Cancelling the dialog leaves the window, the mark and the set that Save
  // Results writes to as they were.
  void resultsCommandBacksUpThenCancel_data() {
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("answer");
    for (const char* set : {"Results", "Mine"}) {
      QTest::addRow("%s, Yes", set) << QString(set) << int(QMessageBox::Yes);
      QTest::addRow("%s, No", set) << QString(set) << int(QMessageBox::No);
      QTest::addRow("%s, Cancel", set) << QString(set) << int(QMessageBox::Cancel);
    }
  }
  void resultsCommandBacksUpThenCancel() {
    QFETCH(QString, set);
    QFETCH(int, answer);
    const bool scenario = set != QLatin1String("Results");
    const QString file = "Results/" + set + ".xml";
    ProgramFolder folder;
    Site site(folder);
    UseSite(folder, site);
    const QByteArray results = folder.Read("Results/Results.xml");
    frmMain& window = StartWithUnsavedResults(folder, set);

    MessageBoxes boxes({QMessageBox::StandardButton(answer)});
    ModalDialog dialog("frmDownloadResults", [](QWidget& d) {
      QCOMPARE(d.findChild<QLabel*>("lblHeading")->text(),
               QStringLiteral("You must be connected to the Internet before starting the download"));
      QVERIFY(!Check(d, "chkPlayers")->isChecked());
      Click(d, "cmdCancel");
    });
    window.findChild<QAction*>("Results")->trigger();
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Text(), QStringLiteral("Would you like to save your current results first?"));
    QCOMPARE(boxes.Seen()[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(dialog.Seen(), answer != QMessageBox::Cancel);
    QCOMPARE(folder.Read(file).contains(kEntered), answer == QMessageBox::Yes);
    if (scenario) QCOMPARE(folder.Read("Results/Results.xml"), results);
    const QByteArray backup = folder.Read("Results/Results Backup.xml");
    if (answer == QMessageBox::Cancel)
      QVERIFY(backup.isEmpty());
    else if (scenario)
      QCOMPARE(backup, results);
    else
      QVERIFY(backup.contains(kEntered));

    QCOMPARE(HomeGoalsInMemory(), QStringLiteral("2"));
    QCOMPARE(ToQ(gobjKelvane->ResultsSet()), set);
    QCOMPARE(window.windowTitle(), scenario ? kTitle + " [" + set + "]" : kTitle);
    QCOMPARE(window.SaveResults->isEnabled(), answer != QMessageBox::Yes);
    if (answer == QMessageBox::No) {
      window.SaveResults->trigger();
      QVERIFY(folder.Read(file).contains(kEntered));
    }
  }

  // Without a backup there is no download: the error is shown and the dialog never opens.
  void resultsCommandStopsWhenTheBackupFails() {
    ProgramFolder folder;
    Site site(folder);
    UseSite(folder, site);
    QVERIFY(QDir().mkpath(folder.File("Results/Results Backup.xml")));
    const QByteArray results = folder.Read("Results/Results.xml");
    frmMain& window = StartWithUnsavedResults(folder);

    MessageBoxes boxes({QMessageBox::No, QMessageBox::Ok});
    ModalDialog dialog("frmDownloadResults", [](QWidget& d) { Click(d, "cmdOk"); });
    window.findChild<QAction*>("Results")->trigger();
    QVERIFY(!dialog.Seen());
    QCOMPARE(boxes.Seen().size(), 2);
    QCOMPARE(boxes.Seen()[1].icon, QMessageBox::Critical);
    QCOMPARE(folder.Read("Results/Results.xml"), results);
    QCOMPARE(ToQ(gobjKelvane->ResultsSet()), QStringLiteral("Mine"));
    QCOMPARE(HomeGoalsInMemory(), QStringLiteral("2"));
    QVERIFY(window.SaveResults->isEnabled());
  }

  // Typed results stay in the backup through any run of downloads: a cancelled, a failed and a
  // second successful one find the default set as the last download brought it and keep the
  // backup; results typed and saved after a download are kept at the next one.
  void typedResultsOutliveRepeatedDownloads() {
    ProgramFolder folder;
    Site site(folder);
    UseSite(folder, site);
    frmMain& window = StartWithUnsavedResults(folder, QStringLiteral("Results"));
    const auto download = [&](bool completes, QList<QMessageBox::StandardButton> answers) {
      MessageBoxes boxes(answers);
      QString message;
      ModalDialog message_window = CloseMessageWindow(message);
      ModalDialog dialog("frmDownloadResults", [completes](QWidget& d) {
        if (completes)
          Click(d, "cmdOk");
        else
          Click(d, "cmdCancel");
      });
      window.findChild<QAction*>("Results")->trigger();
      QVERIFY(dialog.Seen());
      app_testing::ProcessDeletions();
    };
    const auto backup = [&] { return folder.Read("Results/Results Backup.xml"); };

    download(true, {QMessageBox::Yes, QMessageBox::Ok});
    const QByteArray typed = backup();
    QVERIFY(typed.contains(kEntered));
    QVERIFY(typed != folder.Read("Results/Tournament 2022.xml"));
    QCOMPARE(HomeGoalsInMemory(), QStringLiteral("0"));
    download(false, {});
    QCOMPARE(backup(), typed);
    site.Remove("Results.xml");
    {
      MessageBoxes boxes({QMessageBox::Ok});
      ModalDialog dialog = OkThenClose();
      window.findChild<QAction*>("Results")->trigger();
      QCOMPARE(boxes.Text(), QStringLiteral("Cannot download\n\n") + kMissingResults);
    }
    QCOMPARE(backup(), typed);
    site.Write("Results.xml", folder.Read("Results/Tournament 2022.xml"));
    download(true, {QMessageBox::Ok});
    QCOMPARE(backup(), typed);

    // Typed after the download, not saved (No): the results on screen are kept.
    window.objKelvane->RemoveResult("A2");
    window.objKelvane->GroupScore("A2", 13, 12);
    window.SaveResults->setEnabled(true);
    download(false, {QMessageBox::No});
    QVERIFY(backup().contains("<f>13</f>"));
  }

  // Results typed into the backup set itself, open as the current set, are what the backup keeps:
  // the default set's file is not copied over them, whether the download then runs or not.
  void resultsTypedIntoTheBackupSetStayInIt_data() {
    QTest::addColumn<bool>("completes");
    QTest::newRow("cancelled") << false;
    QTest::newRow("downloaded") << true;
  }
  void resultsTypedIntoTheBackupSetStayInIt() {
    QFETCH(bool, completes);
    ProgramFolder folder;
    Site site(folder);
    UseSite(folder, site);
    frmMain& window = StartWithUnsavedResults(folder, QStringLiteral("Results Backup"));
    MessageBoxes boxes({QMessageBox::Yes, QMessageBox::Ok});
    QString message;
    ModalDialog message_window = CloseMessageWindow(message);
    ModalDialog dialog("frmDownloadResults", [completes](QWidget& d) { Click(d, completes ? "cmdOk" : "cmdCancel"); });
    window.findChild<QAction*>("Results")->trigger();
    QVERIFY(dialog.Seen());
    QVERIFY(folder.Read("Results/Results Backup.xml").contains(kEntered));
    QCOMPARE(ToQ(gobjKelvane->ResultsSet()), completes ? QStringLiteral("Results") : QStringLiteral("Results Backup"));
  }

  // Without a download address nothing can start: the user is told so, and no backup is taken
  // and no file touched.
  void noDownloadAddress_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"Results", "DownloadOthers", "GetMessage"}) QTest::newRow(command) << QString(command);
  }
  void noDownloadAddress() {
    QFETCH(QString, command);
    ProgramFolder folder;
    frmMain& window = StartWithUnsavedResults(folder, QStringLiteral("Results"));
    const auto before = AllFiles(folder);
    MessageBoxes boxes({QMessageBox::Ok});
    window.findChild<QAction*>(command)->trigger();
    QCOMPARE(boxes.Seen().size(), 1);
    QVERIFY2(boxes.Text().startsWith("No download address is set"), qPrintable(boxes.Text()));
    QVERIFY(!frmDownloadResults::IsLoaded() && !frmDownload::IsLoaded() && !frmMessage::IsLoaded());
    QCOMPARE(AllFiles(folder), before);
    QVERIFY(window.SaveResults->isEnabled());
  }

  void resultsDownloadReplacesTheDefaultSet_data() {
    QTest::addColumn<bool>("players_on_site");
    QTest::newRow("with players") << true;
    QTest::newRow("players missing") << false;
  }
  void resultsDownloadReplacesTheDefaultSet() {
    QFETCH(bool, players_on_site);
    ProgramFolder folder;
    Site site(folder);
    if (!players_on_site) site.Remove("players.xml");
    UseSite(folder, site);
    const QByteArray results = folder.Read("Results/Results.xml");
    frmMain& window = StartWithUnsavedResults(folder);

    MessageBoxes boxes({QMessageBox::No});
    if (!players_on_site) boxes.Then(QMessageBox::Ok);
    boxes.Then(QMessageBox::Ok);
    QString message;
    ModalDialog message_window = CloseMessageWindow(message);
    ModalDialog dialog("frmDownloadResults", [](QWidget& d) {
      // The label is a second handle on the check box.
      QTest::mouseClick(d.findChild<QLabel*>("lblPlayers"), Qt::LeftButton);
      QVERIFY(Check(d, "chkPlayers")->isChecked());
      Click(d, "cmdOk");
    });
    window.findChild<QAction*>("Results")->trigger();
    QVERIFY(dialog.Seen());
    app_testing::ProcessDeletions();
    QVERIFY(!frmDownloadResults::IsLoaded());

    QStringList seen;
    for (const auto& box : boxes.Seen()) seen << box.text;
    QStringList expected{"Would you like to save your current results first?"};
    if (!players_on_site)
      expected << "Cannot download players\n\nCould not download players.xml: the server answered with status 404.";
    expected << "Download Complete";
    QCOMPARE(seen, expected);
    if (!players_on_site) QCOMPARE(boxes.Seen()[1].icon, QMessageBox::Critical);
    QCOMPARE(boxes.Seen().last().icon, QMessageBox::NoIcon);

    // The server's results are the default set, on disk and shown; the backup holds the default
    // set's file that they replaced, and the scenario keeps its own.
    QCOMPARE(folder.Read("Results/Results.xml"), folder.Read("Results/Tournament 2022.xml"));
    QCOMPARE(folder.Read("Results/Results Backup.xml"), results);
    QCOMPARE(folder.Read("Results/Mine.xml"), results);
    QCOMPARE(ToQ(gobjKelvane->ResultsSet()), QStringLiteral("Results"));
    QCOMPARE(HomeGoalsInMemory(), QStringLiteral("0"));
    QCOMPARE(window.windowTitle(), kTitle);
    QCOMPARE(window.SaveResults->text(), QStringLiteral("Save Results"));
    QVERIFY(!window.SaveResults->isEnabled());
    QCOMPARE(folder.Read("Data/players.xml").contains("QAT99"), players_on_site);

    // Then the server's message, and the info bar and home pages.
    QVERIFY(message_window.Seen());
    QCOMPARE(message, QStringLiteral("Kick-off\ntonight"));
    QVERIFY(window.LastMessage->isEnabled());
    QVERIFY(window.wbBar->toPlainText().contains("Site bar"));
    QVERIFY(folder.Read("WBHome/index.htm").contains("Site home"));
    QVERIFY(window.wbHome->toPlainText().contains("Site home"));
  }

  void failedResultsDownloadKeepsTheResults() {
    ProgramFolder folder;
    Site site(folder);
    site.Remove("Results.xml");
    UseSite(folder, site);
    const QByteArray results = folder.Read("Results/Results.xml");
    frmMain& window = StartWithUnsavedResults(folder);

    MessageBoxes boxes({QMessageBox::No, QMessageBox::Ok});
    ModalDialog dialog("frmDownloadResults", [](QWidget& d) {
      Click(d, "cmdOk");
      QVERIFY(d.isVisible());
      QVERIFY(d.findChild<QPushButton*>("cmdOk")->isEnabled());
      QTest::keyClick(&d, Qt::Key_Escape);
    });
    window.findChild<QAction*>("Results")->trigger();
    QVERIFY(dialog.Seen());
    QCOMPARE(boxes.Seen().size(), 2);
    QCOMPARE(boxes.Text(1), QStringLiteral("Cannot download\n\n") + kMissingResults);
    QCOMPARE(boxes.Seen()[1].icon, QMessageBox::Critical);

    QCOMPARE(folder.Read("Results/Results.xml"), results);
    QCOMPARE(HomeGoalsInMemory(), QStringLiteral("2"));
    QCOMPARE(ToQ(gobjKelvane->ResultsSet()), QStringLiteral("Mine"));
    QCOMPARE(window.windowTitle(), kTitle + QStringLiteral(" [Mine]"));
    QVERIFY(window.SaveResults->isEnabled());
    // The local pages are fetched whatever became of the results.
    QVERIFY(window.wbBar->toPlainText().contains("Site bar"));
  }

  void otherDownloads_data() {
    QTest::addColumn<QStringList>("checked");  // "all": the Select All button
    QTest::addColumn<bool>("links_on_site");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("completes");
    QTest::newRow("nothing chosen") << QStringList() << true << "Please select at least one download" << false;
    QTest::newRow("teams only") << QStringList{"chkTeams"} << true << "Teams downloaded\n\nDownload Complete" << true;
    QTest::newRow("links fail after games")
        << QStringList{"chkGames", "chkLinks"} << false
        << "Games downloaded\n\nCannot download Links\n\nCould not download locallink.xml: the server answered with "
           "status 404."
        << false;
    QTest::newRow("select all") << QStringList{"all"} << true
                                << "Games downloaded\nTeams downloaded\nStadia downloaded\nSweep Options downloaded\n"
                                   "Stats Layouts downloaded\nLinks downloaded\n\nDownload Complete"
                                << true;
  }
  void otherDownloads() {
    QFETCH(QStringList, checked);
    QFETCH(bool, links_on_site);
    QFETCH(QString, report);
    QFETCH(bool, completes);
    ProgramFolder folder;
    Site site(folder);
    if (!links_on_site) site.Remove("locallink.xml");
    UseSite(folder, site);
    frmMain& window = app_testing::StartToMainWindow(folder);

    MessageBoxes boxes({QMessageBox::Ok});
    QString message;
    ModalDialog message_window = CloseMessageWindow(message);
    ModalDialog dialog("frmDownload", [&](QWidget& d) {
      for (const char* name : {"chkGames", "chkTeams", "chkStadia", "chkSweepOptions", "chkStatsLayout", "chkLinks"})
        QVERIFY(!Check(d, name)->isChecked());
      if (checked == QStringList{"all"}) {
        Click(d, "cmdClearAll");
        Click(d, "cmbAll");
      } else {
        for (const QString& name : checked) Check(d, name)->setChecked(true);
      }
      Click(d, "cmbOK");
      if (d.isVisible()) Click(d, "cmdCancel");
    });
    window.findChild<QAction*>("DownloadOthers")->trigger();
    QVERIFY(dialog.Seen());
    app_testing::ProcessDeletions();
    QVERIFY(!frmDownload::IsLoaded());
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Text(), report);
    QCOMPARE(boxes.Seen()[0].icon, completes ? QMessageBox::NoIcon : QMessageBox::Critical);
    QCOMPARE(message_window.Seen(), completes);

    // Fetched files are saved; only a completed download loads them and refreshes the pages.
    const bool games = checked.contains("chkGames") || checked.contains("all");
    const bool teams = checked.contains("chkTeams") || checked.contains("all");
    QCOMPARE(folder.Read("Data/games.xml").contains("20 November 2022 16:00"), games);
    QCOMPARE(folder.Read("Data/teams.xml").contains("Qatar Site"), teams);
    QCOMPARE(ToQ(gobjKelvane->TeamName("QAT")), QString(teams && completes ? "Qatar Site" : "Qatar"));
    QCOMPARE(ToQ(gobjKelvane->Games(kelvane::Variant(std::string("A1")), "gametime")),
             QString(games && completes ? "20 November 2022 16:00" : "20 November 2022 17:00"));
    QCOMPARE(window.wbBar->toPlainText().contains("Site bar"), completes);
  }

  // A file that arrived and was refused is named with its fault; the connection is not blamed,
  // and the file it would have replaced stays.
  void refusedFileSaysWhy_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<QString>("told");
    QTest::newRow("stadia") << "DownloadOthers" << "Data/stadia.xml"
                            << QByteArray("<!DOCTYPE stadia [<!ATTLIST stadium stadiumid ID #REQUIRED>]><stadia/>")
                            << "Cannot download Stadia\n\nThe downloaded file stadia.xml holds no stadiums; your own "
                               "file is kept.";
    QTest::newRow("results") << "Results" << "Results/Results.xml" << QByteArray("<results/>")
                             << "Cannot download\n\nThe downloaded file Results.xml holds no groups; your results are "
                                "kept.";
    QTest::newRow("results with a score that is no number")
        << "Results" << "Results/Results.xml"
        << QByteArray("<!DOCTYPE results [<!ATTLIST game gameid ID #REQUIRED><!ATTLIST koteam koteamid ID #REQUIRED>]>"
                      "<results><groups/><games><game gameid=\"A1\"><team teamid=\"QAT\"><f>abc</f></team></game>"
                      "</games></results>")
        << "Cannot download\n\nThe downloaded file Results.xml holds a figure that is not a number (f of QAT in game "
           "A1: \"abc\"); your results are kept.";
    QTest::newRow("results of another tournament")
        << "Results" << "Results/Results.xml"
        << QByteArray("<!DOCTYPE results [<!ATTLIST game gameid ID #REQUIRED><!ATTLIST koteam koteamid ID #REQUIRED>]>"
                      "<results><groups><group groupid=\"A\"><groupteam teamid=\"RUS\"/></group></groups><games/>"
                      "</results>")
        << "Cannot download\n\nThe downloaded file Results.xml names the team \"RUS\", which is not in this "
           "tournament's teams; your results are kept.";
    QTest::newRow("results over the size cap")
        << "Results" << "Results/Results.xml" << QByteArray(kelvane::net::kMaxReplyBytes + 1, ' ')
        << "Cannot download\n\nThe downloaded file Results.xml is larger than 20 MB, the most the program takes; your "
           "results are kept.";
    QTest::newRow("players") << "Results" << "Data/players.xml" << kPlayersDtd + "<players/>"
                             << "Cannot download players\n\nThe downloaded file players.xml holds no players; your "
                                "squads are kept.";
  }
  void refusedFileSaysWhy() {
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QByteArray, served);
    QFETCH(QString, told);
    ProgramFolder folder;
    Site site(folder);
    site.Write(QFileInfo(file).fileName(), served);
    UseSite(folder, site);
    const QByteArray kept = folder.Read(file);
    frmMain& window = StartWithUnsavedResults(folder);

    // The results command first asks to save (no).
    MessageBoxes boxes(command == "Results"
                           ? QList<QMessageBox::StandardButton>{QMessageBox::No, QMessageBox::Ok, QMessageBox::Ok}
                           : QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QString message;
    ModalDialog message_window = CloseMessageWindow(message);
    ModalDialog dialog(command == "Results" ? "frmDownloadResults" : "frmDownload", [&](QWidget& d) {
      Check(d, command == "Results" ? "chkPlayers" : "chkStadia")->setChecked(true);
      Click(d, command == "Results" ? "cmdOk" : "cmbOK");
      if (d.isVisible()) QTest::keyClick(&d, Qt::Key_Escape);
    });
    window.findChild<QAction*>(command)->trigger();
    QVERIFY(dialog.Seen());
    QStringList seen;
    for (const auto& box : boxes.Seen()) seen << box.text;
    QVERIFY2(seen.contains(told), qPrintable(seen.join(" | ")));
    QVERIFY2(!seen.join(" ").contains(kAdvice), qPrintable(seen.join(" | ")));
    QCOMPARE(folder.Read(file), kept);
  }

  // A server that never answers: the progress window shows what is fetched, the program keeps
  // painting, the first transfer gives up after the silence and the rest of the command does
  // not wait on the server again. Nothing on disk or in memory changes.
  void silentServerEndsTheResultsCommandSoon() {
    ProgramFolder folder;
    testing_support::SilentServer server;
    UseSilentServer(folder, server);
    frmMain& window = StartWithUnsavedResults(folder);
    // Under the sanitizers a busy machine can hold the program up for most of a second: the
    // silence is longer there, and a stall still shorter than it shows no wait on the server.
    const kelvane::net::Limits limits{10, 60, kSanitized ? 3 : 1};
    const qint64 silence = limits.silent_seconds * 1000;
    gobjKelvane->SetDownloadLimits(limits);
    MessageBoxes boxes({QMessageBox::No, QMessageBox::Ok});  // no save first; "Cannot download"
    QString shown;
    ModalDialog progress("frmDownloadProgress", [&](QWidget& w) {
      shown = w.findChild<QLabel*>("lblFile")->text();
      // The tray menu still reaches the download commands; they wait their turn.
      for (const char* command : {"Results", "DownloadOthers", "GetMessage"})
        window.findChild<QAction*>(command)->trigger();
      QVERIFY(!frmMessage::IsLoaded());
      QVERIFY(!frmDownload::IsLoaded());
    });
    ModalDialog dialog = OkThenClose();
    folder.Remove("Results/Results Backup.xml");
    const auto before = AllFiles(folder);
    QElapsedTimer clock;
    testing_support::ThreadClock own;
    clock.start();
    PaintWatch paints(window);
    window.findChild<QAction*>("Results")->trigger();
    const qint64 took = clock.elapsed(), took_own = own.ElapsedMs();
    qInfo("results command against a silent server: %lld ms; longest time without events %lld ms, "
          "without a repaint of the main window %lld ms (%d paints)",
          took, paints.LongestTickGap(), paints.LongestPaintGap(), paints.Paints());

    QVERIFY(dialog.Seen());
    QVERIFY(progress.Seen());
    QCOMPARE(shown, QStringLiteral("Downloading Results.xml"));
    QCOMPARE(boxes.Seen().size(), 2);
    // The connection was there: the server did not answer.
    QCOMPARE(boxes.Text(1), QStringLiteral("Cannot download\n\nThe server did not answer. Please try again later"));
    // The silence runs on the wall clock; the program's own time shows it did not wait twice.
    QVERIFY2(took >= silence && took_own < 2 * silence, qPrintable(QString("%1, %2").arg(took).arg(took_own)));
    const qint64 stall = kSanitized ? 1000 : 500;
    QVERIFY2(paints.LongestTickGap() < stall, qPrintable(QString::number(paints.LongestTickGap())));
    QVERIFY2(paints.LongestPaintGap() < stall, qPrintable(QString::number(paints.LongestPaintGap())));
    auto after = AllFiles(folder);
    after.remove("Results/Results Backup.xml");
    QCOMPARE(after, before);
    QCOMPARE(HomeGoalsInMemory(), QStringLiteral("2"));
  }

  // Cancel stops the transfer at once and the rest of the command with it; every file and the
  // results in memory stay as they were, and the user is told the download was cancelled, not
  // that the machine is off line.
  void cancelStopsTheDownloadAtOnce_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");
    QTest::newRow("results") << "Results" << "Results.xml" << "Download cancelled";
    QTest::newRow("other files") << "DownloadOthers" << "games.xml" << "Download of Games cancelled";
  }
  void cancelStopsTheDownloadAtOnce() {
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, told);
    const bool results = command == "Results";
    ProgramFolder folder;
    testing_support::SilentServer server;
    UseSilentServer(folder, server);
    frmMain& window = StartWithUnsavedResults(folder);
    // The results command first asks to save (no).
    MessageBoxes boxes(results ? QList<QMessageBox::StandardButton>{QMessageBox::No, QMessageBox::Ok}
                               : QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    testing_support::ThreadClock clock;
    qint64 cancelled_at = -1;
    ModalDialog progress("frmDownloadProgress", [&](QWidget& w) {
      QCOMPARE(w.findChild<QLabel*>("lblFile")->text(), QStringLiteral("Downloading ") + file);
      cancelled_at = clock.ElapsedMs();
      QTest::mouseClick(w.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    ModalDialog dialog = OkInTheDialogOf(command);
    folder.Remove("Results/Results Backup.xml");
    const auto before = AllFiles(folder);
    clock.Restart();
    window.findChild<QAction*>(command)->trigger();
    const qint64 took = clock.ElapsedMs();

    QVERIFY(progress.Seen());
    QVERIFY2(took - cancelled_at < 1000, qPrintable(QString::number(took - cancelled_at)));
    QCOMPARE(boxes.Seen().size(), results ? 2 : 1);
    QCOMPARE(boxes.Text(boxes.Seen().size() - 1), told);
    QCOMPARE(boxes.Seen().back().icon, QMessageBox::Information);
    auto after = AllFiles(folder);
    after.remove("Results/Results Backup.xml");
    QCOMPARE(after, before);
    QCOMPARE(HomeGoalsInMemory(), QStringLiteral("2"));
    app_testing::ProcessDeletions();
    QVERIFY(!frmDownloadProgress::IsLoaded());
  }

  // A data file or results of nearly the size cap: the program keeps handling its events through
  // the transfer, the checks, the save and the reload, up to the box that tells the outcome, and
  // the file is taken.
  void largeFileKeepsTheProgramAnswering_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::newRow("games") << "DownloadOthers" << "Data/games.xml";
    QTest::newRow("results") << "Results" << "Results/Results.xml";
  }
  void largeFileKeepsTheProgramAnswering() {
    QFETCH(QString, command);
    QFETCH(QString, file);
    const bool results = command == "Results";
    ProgramFolder folder;
    Site site(folder);
    QByteArray served = results ? Padded(folder.Read("Results/Tournament 2022.xml"), "</results>")
                                : Padded(folder.Read(file), "</games>");
    served.replace("20 November 2022 17:00", "20 November 2022 16:00");
    site.Write(QFileInfo(file).fileName(), served);
    UseSite(folder, site);
    frmMain& window = app_testing::StartToMainWindow(folder);

    MessageBoxes boxes({QMessageBox::Ok});
    QString message;
    ModalDialog message_window = CloseMessageWindow(message);
    ModalDialog dialog = results ? ModalDialog("frmDownloadResults", [](QWidget& d) { Click(d, "cmdOk"); })
                                 : ModalDialog("frmDownload", [](QWidget& d) {
                                     Check(d, "chkGames")->setChecked(true);
                                     Click(d, "cmbOK");
                                   });
    testing_support::ThreadClock clock;
    QElapsedTimer wall;
    qint64 last_tick = 0, longest_until_told = 0;
    bool told = false;  // at the last tick: a gap that began before the outcome was told counts
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] {
      const qint64 now = clock.ElapsedMs();
      if (!told) longest_until_told = std::max(longest_until_told, now - last_tick);
      last_tick = now;
      told = !boxes.Seen().isEmpty();
    });
    ticker.start(10);
    clock.Restart();
    wall.start();
    PaintWatch paints(window);
    window.findChild<QAction*>(command)->trigger();
    qInfo("%s of %lld bytes: %lld ms, %lld ms of them waiting for a CPU; longest time without events %lld ms until "
          "the outcome was told, %lld ms in the whole command with its redraw",
          qPrintable(file), static_cast<long long>(served.size()), wall.elapsed(), wall.elapsed() - clock.ElapsedMs(),
          longest_until_told, paints.LongestTickGap());
    QCOMPARE(boxes.Text(), results ? QStringLiteral("Download Complete")
                                   : QStringLiteral("Games downloaded\n\nDownload Complete"));
    QCOMPARE(folder.Read(file).size() > 19'000'000, true);
    if (results)
      QCOMPARE(HomeGoalsInMemory(), QStringLiteral("0"));
    else
      QCOMPARE(ToQ(gobjKelvane->Games(kelvane::Variant(std::string("A1")), "gametime")),
               QStringLiteral("20 November 2022 16:00"));
    QVERIFY2(longest_until_told < kLongestStallMs, qPrintable(QString::number(longest_until_told)));
  }

  // The progress window stands over the long work on a large file too: its Cancel drops a file
  // not yet checked; one that passed is taken whole.
  void cancelWhileALargeFileIsChecked() {
    ProgramFolder folder;
    Site site(folder);
    site.Write("games.xml", Padded(folder.Read("Data/games.xml"), "</games>"));
    UseSite(folder, site);
    frmMain& window = app_testing::StartToMainWindow(folder);
    const QByteArray games = folder.Read("Data/games.xml");

    MessageBoxes boxes({QMessageBox::Ok});
    QString message;
    ModalDialog message_window = CloseMessageWindow(message);
    QString shown;
    ModalDialog progress("frmDownloadProgress", [&](QWidget& w) {
      shown = w.findChild<QLabel*>("lblFile")->text();
      QTest::mouseClick(w.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    ModalDialog dialog("frmDownload", [](QWidget& d) {
      Check(d, "chkGames")->setChecked(true);
      Click(d, "cmbOK");
    });
    window.findChild<QAction*>("DownloadOthers")->trigger();
    qInfo("the progress window said \"%s\" when Cancel was pressed", qPrintable(shown));
    // Under a heavy load the window is sometimes not caught in front before the work ends; the
    // file must then have been taken whole.
    if (progress.Seen() && (shown == "Checking games.xml" || shown == "Downloading games.xml")) {
      QCOMPARE(boxes.Text(), QStringLiteral("Download of Games cancelled"));
      QCOMPARE(folder.Read("Data/games.xml"), games);
    } else {
      QVERIFY2(!progress.Seen() || shown == "Saving games.xml" || shown == "Reading games.xml", qPrintable(shown));
      QCOMPARE(boxes.Text(), QStringLiteral("Games downloaded\n\nDownload Complete"));
      QVERIFY(folder.Read("Data/games.xml").size() > 19'000'000);
    }
  }

  // The tray menu's Close reaches the main window while a download runs: the download stops as
  // with Cancel, every file stays as it was, and once the command has ended the program closes
  // as it would have, asking first about the unsaved results.
  void trayCloseDuringADownloadCancelsItThenCloses_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("told");
    QTest::newRow("results") << "Results" << "Download cancelled";
    QTest::newRow("other files") << "DownloadOthers" << "Download of Games cancelled";
    QTest::newRow("message") << "GetMessage" << "";
  }
  void trayCloseDuringADownloadCancelsItThenCloses() {
    QFETCH(QString, command);
    QFETCH(QString, told);
    ProgramFolder folder;
    testing_support::SilentServer server;
    UseSilentServer(folder, server);
    frmMain& window = StartWithUnsavedResults(folder);
    // The results command first asks to save (no); the close asks again (yes).
    MessageBoxes boxes;
    if (command == "Results") boxes.Then(QMessageBox::No);
    if (!told.isEmpty()) boxes.Then(QMessageBox::Ok);
    boxes.Then(QMessageBox::Yes);
    QString shown;
    ModalDialog progress("frmDownloadProgress", [&](QWidget&) {
      window.findChild<QAction*>("TCM_Close")->trigger();
      QVERIFY(frmMain::IsLoaded());
    });
    ModalDialog dialog = OkInTheDialogOf(command);
    folder.Remove("Results/Results Backup.xml");
    const auto before = AllFiles(folder);
    window.findChild<QAction*>(command)->trigger();
    if (command == "GetMessage") shown = frmMessage::Get().txtMessage->toPlainText();
    QTRY_VERIFY(!frmMain::IsLoaded());
    app_testing::ProcessDeletions();

    QVERIFY(progress.Seen());
    QStringList seen;
    for (const auto& box : boxes.Seen()) seen << box.text;
    QStringList expected = command == "Results" ? QStringList{"Would you like to save your current results first?"}
                                                : QStringList();
    if (!told.isEmpty()) expected << told;
    expected << "Would you like to save your results?";
    QCOMPARE(seen, expected);
    if (command == "GetMessage") QCOMPARE(shown, QStringLiteral("Download of the message cancelled"));
    // The typed results are saved at the close's question; nothing else changed.
    auto after = AllFiles(folder);
    after.remove("Results/Results Backup.xml");
    QVERIFY(after.take("Results/Mine.xml").contains(kEntered));
    auto kept = before;
    kept.remove("Results/Mine.xml");
    QCOMPARE(after, kept);
  }

  // A download that did not arrive is told in the engine's words, alike on every road: the
  // connection is blamed only where nothing answered at the server's address.
  void failedDownloadSaysWhy_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("why");  // S stands for the server, F for the file
    QTest::newRow("untrusted certificate")
        << "https" << "Could not download F: the server S showed a certificate that can't be trusted, so no safe "
                      "connection was made.";
    QTest::newRow("redirect loop") << "loop"
                                   << "Could not download F: the server S sent the download on to another address "
                                      "more than 5 times, round in a loop; check the download address.";
    QTest::newRow("no such file") << "empty" << "Could not download F: the server answered with status 404.";
    QTest::newRow("connection refused") << "down"
                                        << "Could not download F: the server S could not be reached.\n\n" + kAdvice;
    QTest::newRow("server that sends nothing") << "mute" << "The server did not answer. Please try again later";
  }
  void failedDownloadSaysWhy() {
    QFETCH(QString, server);
    QFETCH(QString, why);
    QTemporaryDir empty;
    std::unique_ptr<testing_support::LocalHttpServer> site;
    std::unique_ptr<testing_support::CannedServer> canned;
    std::unique_ptr<testing_support::RefusingPort> down;
    std::string url;
    if (server == "https" || server == "empty") {
      site = std::make_unique<testing_support::LocalHttpServer>(empty.path().toStdString(), server == "https");
      url = site->Url();
    } else if (server == "down") {
      down = std::make_unique<testing_support::RefusingPort>();
      url = down->Url();
    } else {
      canned = std::make_unique<testing_support::CannedServer>(
          server == "loop" ? "HTTP/1.1 302 Found\r\nLocation: /x\r\nContent-Length: 0\r\n\r\n" : "",
          testing_support::CannedServer::After::kClose);
      url = canned->Url();
    }
    QVERIFY(!url.empty());
    ProgramFolder folder;
    UseServer(folder, url);
    frmMain& window = app_testing::StartToMainWindow(folder);
    const auto told = [&](const char* file) {
      return QString(why)
          .replace("server S", "server " + QString::fromStdString(url))
          .replace("download F:", QStringLiteral("download ") + file + ':');
    };
    for (const QString command : {"Results", "DownloadOthers"}) {
      MessageBoxes boxes({QMessageBox::Ok});
      ModalDialog dialog = OkInTheDialogOf(command);
      window.findChild<QAction*>(command)->trigger();
      QVERIFY(dialog.Seen());
      app_testing::ProcessDeletions();
      QCOMPARE(boxes.Seen().size(), 1);
      QCOMPARE(boxes.Text(), command == "Results" ? "Cannot download\n\n" + told("Results.xml")
                                                  : "Cannot download Games\n\n" + told("games.xml"));
    }
    window.findChild<QAction*>("GetMessage")->trigger();
    QCOMPARE(frmMessage::Get().txtMessage->toPlainText(), "Unable to download message\n" + told("message.xml"));
  }

  void cancelledMessageSaysSo() {
    ProgramFolder folder;
    testing_support::SilentServer server;
    UseSilentServer(folder, server);
    frmMain& window = app_testing::StartToMainWindow(folder);
    ModalDialog progress("frmDownloadProgress",
                         [&](QWidget& w) { QTest::mouseClick(w.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton); });
    window.findChild<QAction*>("GetMessage")->trigger();
    QVERIFY(progress.Seen());
    QCOMPARE(frmMessage::Get().txtMessage->toPlainText(), QStringLiteral("Download of the message cancelled"));
  }

  // The connection was there: the message window says the server did not answer.
  void silentServerMessageSaysSo() {
    ProgramFolder folder;
    testing_support::SilentServer server;
    UseSilentServer(folder, server);
    frmMain& window = app_testing::StartToMainWindow(folder);
    gobjKelvane->SetDownloadLimits(kelvane::net::Limits{10, 60, 1});
    window.findChild<QAction*>("GetMessage")->trigger();
    QCOMPARE(frmMessage::Get().txtMessage->toPlainText(),
             QStringLiteral("Unable to download message\nThe server did not answer. Please try again later"));
  }

  void serverMessage() {
    ProgramFolder folder;
    Site site(folder);
    site.Write("message.xml", "<message>One#EOL#Two#EOL#Three</message>");
    UseSite(folder, site, "Old");
    frmMain& window = app_testing::StartToMainWindow(folder);
    QVERIFY(window.LastMessage->isEnabled());
    const auto shown = [] { return frmMessage::Get().txtMessage->toPlainText(); };

    // A new message: shown line by line, stored with its tokens, saved.
    window.findChild<QAction*>("GetMessage")->trigger();
    QVERIFY(frmMessage::Get().isVisible());
    QCOMPARE(shown(), QStringLiteral("One\nTwo\nThree"));
    QCOMPARE(ToQ(gobjKelvane->Properties("message").ToString()), QStringLiteral("One#EOL#Two#EOL#Three"));
    QVERIFY(folder.Read("Data/properties.xml").contains("<message>One#EOL#Two#EOL#Three</message>"));
    QVERIFY(window.LastMessage->isEnabled());
    QTest::keyClick(frmMessage::Get().txtMessage, Qt::Key_Escape);
    app_testing::ProcessDeletions();
    QVERIFY(!frmMessage::IsLoaded());

    window.LastMessage->trigger();
    QVERIFY(frmMessage::Get().isVisible());
    QCOMPARE(shown(), QStringLiteral("One\nTwo\nThree"));

    // The site has no message: said so in the window, and nothing else changes.
    site.Remove("message.xml");
    window.findChild<QAction*>("GetMessage")->trigger();
    QCOMPARE(shown(), QStringLiteral("Unable to download message\nCould not download message.xml: the server answered "
                                     "with status 404."));
    QVERIFY(window.LastMessage->isEnabled());
    QCOMPARE(ToQ(gobjKelvane->Properties("message").ToString()), QStringLiteral("One#EOL#Two#EOL#Three"));

    // The site answers with something that is no message: said so, without the connection advice.
    site.Write("message.xml", "Kick-off tonight");
    window.findChild<QAction*>("GetMessage")->trigger();
    QCOMPARE(shown(), QStringLiteral("Unable to download message\nThe downloaded file message.xml is not a readable "
                                     "XML file; nothing was changed."));
    QCOMPARE(ToQ(gobjKelvane->Properties("message").ToString()), QStringLiteral("One#EOL#Two#EOL#Three"));

    // Nor is a server's error document.
    site.Write("message.xml", "<error>Service unavailable</error>");
    window.findChild<QAction*>("GetMessage")->trigger();
    QCOMPARE(shown(), QStringLiteral("Unable to download message\nThe downloaded file message.xml is the server's "
                                     "error \"Service unavailable\", not a message; nothing was changed."));
    QCOMPARE(ToQ(gobjKelvane->Properties("message").ToString()), QStringLiteral("One#EOL#Two#EOL#Three"));

    // A server's error page sent with a success status is no message either.
    site.Write("message.xml", "<html><head><title>Error</title></head><body>Service unavailable</body></html>");
    window.findChild<QAction*>("GetMessage")->trigger();
    QCOMPARE(shown(), QStringLiteral("Unable to download message\nThe downloaded file message.xml is a web page, not "
                                     "a message; nothing was changed."));
    QCOMPARE(ToQ(gobjKelvane->Properties("message").ToString()), QStringLiteral("One#EOL#Two#EOL#Three"));

    // An empty message: Last Message goes off, the stored message stays.
    site.Write("message.xml", "<message/>");
    window.findChild<QAction*>("GetMessage")->trigger();
    QCOMPARE(shown(), QString());
    QVERIFY(!window.LastMessage->isEnabled());
    QVERIFY(folder.Read("Data/properties.xml").contains("<message>One#EOL#Two#EOL#Three</message>"));
  }
};

QTEST_MAIN(DownloadsWindowsTest)
#include "downloads_windows_test.moc"
