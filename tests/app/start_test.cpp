// Start-up: the engine created by ProgID and loaded, the splash window, and the way to the main
// window; an incomplete database or a missing engine ends the start with a message.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/kit/main_window_link.h"
#include "app/kit/program.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_splash.h"
#include "app/shell/start.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/program_fixture.h"

using namespace pitchlog;
using app_testing::MessageBoxes;
using app_testing::ProgramFolder;

class StartTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() { app_testing::ResetProgram(); }

  // The start must leave the engine object set, the paths and title filled in, the colour settings
  // read into the program-wide variables, and only the splash on screen, with no main window and
  // so no link for other windows to see.
  void startsThroughTheProgId() {
    ProgramFolder folder;
    QVERIFY(StartProgram(folder.Path()));
    QVERIFY(gobjKelvane);
    QCOMPARE(ToQ(gobjKelvane->AppPath()), folder.Path());
    QCOMPARE(App.Path, folder.Path());
    QCOMPARE(App.HelpFile, folder.Path() + "/Help/index.html");
    QCOMPARE(gstrAppTitle, QStringLiteral("Zintorra Orvessa Pitchlog 2006"));
    // The shipped colour settings, in the program-wide variables.
    QCOMPARE(glngMyTeamColour, 255);
    QCOMPARE(glngMyTeamGhost, 8355839);
    QCOMPARE(glngMyOtherTeamColour, 16711680);
    QCOMPARE(glngMyOtherTeamGhost, 16744319);
    QVERIFY(frmSplash::IsLoaded());
    QVERIFY(frmSplash::Get().isVisible());
    QVERIFY(!frmMain::IsLoaded());
    QVERIFY(!LoadedMainWindow());
  }

  // The Time Zone button shows only while the settings hold no time difference: an empty or absent
  // element shows it, while 0 or 1 hides it.
  void timeZoneButtonShowsWhileNoTimeDifference_data() {
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<bool>("shown");
    QTest::newRow("empty") << QByteArray("<timedifference></timedifference>") << true;
    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("zero") << QByteArray("<timedifference>0</timedifference>") << false;
    QTest::newRow("one hour") << QByteArray("<timedifference>1</timedifference>") << false;
  }
  void timeZoneButtonShowsWhileNoTimeDifference() {
    QFETCH(QByteArray, setting);
    QFETCH(bool, shown);
    ProgramFolder folder;
    QByteArray properties = folder.Read("Data/properties.xml");
    // Each row replaces the empty element in the copied settings with its own text. The "empty"
    // row puts back the same text, and the "missing" row's empty array deletes the element
    // outright. The replace only has an effect if the copied file holds that exact empty element.
    properties.replace("<timedifference></timedifference>", setting);
    folder.Write("Data/properties.xml", properties);
    QVERIFY(StartProgram(folder.Path()));
    QPushButton* button = frmSplash::Get().cmdTimeZone;
    QCOMPARE(button->isVisible(), shown);
    QCOMPARE(button->text(), QStringLiteral("Time Zone"));
  }

  void splashLeadsToTheMainWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Continue") << "Continue";
    QTest::newRow("click on the picture") << "picture";
    QTest::newRow("click on the window") << "window";
    QTest::newRow("key") << "key";
  }
  // Each of the four rows leaves the splash a different way, and every way must unload the splash
  // and show the main window titled with the program title.
  void splashLeadsToTheMainWindow() {
    QFETCH(QString, how);
    ProgramFolder folder;
    QVERIFY(StartProgram(folder.Path()));
    frmSplash& splash = frmSplash::Get();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    if (how == "Continue") QTest::mouseClick(splash.Continue, Qt::LeftButton);
    if (how == "picture") QTest::mouseClick(splash.Picture1, Qt::LeftButton);
    // QTest clicks a widget's centre unless given a point, so the point near the top-left corner
    // aims the click at the splash window itself rather than at a child.
    if (how == "window") QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(2, 2));
    if (how == "key") QTest::keyClick(&splash, Qt::Key_X);
    QVERIFY(!frmSplash::IsLoaded());
    QVERIFY(frmMain::IsLoaded());
    QVERIFY(frmMain::Get().isVisible());
    QCOMPARE(frmMain::Get().windowTitle(), gstrAppTitle);
    // The other windows see it through its link while it exists, and nothing once it is gone.
    QCOMPARE(LoadedMainWindow(), static_cast<MainWindowLink*>(&frmMain::Get()));
    // After the reset the link must read null, so a window can't reach a main window that no
    // longer exists.
    app_testing::ResetProgram();
    QVERIFY(!LoadedMainWindow());
  }

  // The five seconds are read off the timer rather than waited for; what its firing does is
  // seen by letting it fire at once.
  void timerOpensTheMainWindowAfterFiveSeconds() {
    ProgramFolder folder;
    QVERIFY(StartProgram(folder.Path()));
    QTimer* timer = frmSplash::Get().Timer1;
    QVERIFY(timer->isActive());
    // The interval is checked in milliseconds, so 5000 is the five seconds.
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(!frmMain::IsLoaded());
    timer->setInterval(0);  // restarts it
    // QTRY_VERIFY polls while processing events, for up to its default five seconds, until the
    // main window is loaded and visible.
    QTRY_VERIFY(frmMain::IsLoaded() && frmMain::Get().isVisible());
    QVERIFY(!frmSplash::IsLoaded());
  }

  // Every row names a file to break, what to write (a null array deletes it) and the tail the
  // message must end with after the file name.
  void incompleteDatabaseEndsTheStart_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");  // null: the file is removed
    const QByteArray broken("<?xml version=\"1.0\"?>\n<broken><unclosed></broken>");
    const QString mismatch(" could not be read: line 2, column 28: Opening and ending tag mismatch: unclosed line 2 and broken");
    QTest::addColumn<QString>("why");
    // The loop adds two rows for each of the two data files, one for broken XML and one for a
    // deleted file.
    for (const char* name : {"Data/teams.xml", "Data/games.xml"}) {
      QTest::addRow("%s broken", name) << name << broken << mismatch;
      QTest::addRow("%s missing", name) << name << QByteArray() << " is missing.";
    }
    QTest::newRow("teams.xml without teams")
        << "Data/teams.xml" << QByteArray("<?xml version=\"1.0\"?>\n<teams/>") << " could not be read.";
    QTest::newRow("games.xml without games")
        << "Data/games.xml" << QByteArray("<?xml version=\"1.0\"?>\n<games/>") << " could not be read.";
    QTest::newRow("Results.xml missing") << "Results/Results.xml" << QByteArray() << " is missing.";
    QTest::newRow("Results.xml broken") << "Results/Results.xml" << broken << mismatch;
    QTest::newRow("Results.xml cut short")
        << "Results/Results.xml" << QByteArray("<?xml version=\"1.0\"?>\n<results><groups><group groupid=\"A\">")
        << " could not be read: line 2, column 37: the file ends in the middle of its content, as if it was cut short";
    // A real teams file, well-formed but of another kind, is written as the results file and must
    // be rejected with the plain "could not be read." tail.
    QFile teams(QStringLiteral(PITCHLOG_DATA_DIR "/Data/teams.xml"));
    QVERIFY(teams.open(QIODevice::ReadOnly));
    QTest::newRow("Results.xml holding teams") << "Results/Results.xml" << teams.readAll() << " could not be read.";
  }
  void incompleteDatabaseEndsTheStart() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    ProgramFolder folder;
    // QByteArray() is null while an empty literal is not, so only the rows built with QByteArray()
    // delete the file.
    if (content.isNull())
      folder.Remove(file);
    else
      folder.Write(file, content);
    MessageBoxes boxes({QMessageBox::Ok});
    QVERIFY(!StartProgram(folder.Path()));
    // Exactly one box must appear, critical, with the short program name as title and only an Ok
    // button. After it, neither the splash nor the main window may be loaded, because the start
    // ended.
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Text(), QStringLiteral("Incomplete database. Please reload\n\n") + file + why);
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.Seen()[0].title, QStringLiteral("Orvessa Pitchlog"));
    QCOMPARE(boxes.Seen()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!frmSplash::IsLoaded());
    QVERIFY(!frmMain::IsLoaded());
  }

  // One box names every file the start could read no record from, why, and where it is kept; the
  // start goes on to the splash.
  void unreadableDataFilesAreNamedAndTheStartGoesOn() {
    ProgramFolder folder;
    // According to the expected message, the name's byte does not fit the encoding the file
    // declares. Meanwhile players.xml holds only a newline, which counts as an empty file.
    folder.Write("Data/members.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<members><member "
                                     "memberid=\"jos_\"><name>Jos\xE9</name></member></members>\n");
    folder.Write("Data/players.xml", "\n");
    MessageBoxes boxes({QMessageBox::Ok});
    QVERIFY(StartProgram(folder.Path()));
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Warning);
    const QString text = boxes.Text();
    // Both problems go into one box, one line per file, with players before members. Each line
    // gives the name the unreadable file is kept under and the reason.
    QVERIFY2(text.contains("Data/players.xml (kept as Data/players (unreadable).xml): the file is empty\n"
                           "Data/members.xml (kept as Data/members (unreadable).xml): line 2, column 43: the text is "
                           "not in the encoding the file declares (UTF-8 where it declares none)"),
             qPrintable(text));
    QVERIFY(frmSplash::IsLoaded());
    // The unreadable file must still exist at its own path after the start.
    QVERIFY(QFileInfo::exists(folder.File("Data/members.xml")));
  }

  // A file whose records can't be told apart is named with the two names to mend, beside a file
  // that could not be read; neither is written over.
  void recordsUnderOneKeyAreNamedWithTheirNames() {
    ProgramFolder folder;
    // Two records with distinct ids whose names differ only in case must be reported as one name,
    // quoting both spellings as typed.
    const QByteArray members = "<?xml version=\"1.0\"?>\n<members><member memberid=\"alice\"><name>Alice</name>"
                               "<paid>3</paid></member><member memberid=\"alice_2\"><name>ALICE</name><paid>9</paid>"
                               "</member></members>\n";
    folder.Write("Data/members.xml", members);
    folder.Write("Data/players.xml", "\n");
    MessageBoxes boxes({QMessageBox::Ok});
    QVERIFY(StartProgram(folder.Path()));
    QCOMPARE(boxes.Seen().size(), 1);
    const QString text = boxes.Text();
    QVERIFY2(text.contains("could not be read, and the program goes on without what they hold:\n\n"
                           "Data/players.xml (kept as Data/players (unreadable).xml): the file is empty\n\n"),
             qPrintable(text));
    QVERIFY2(text.contains("Data/members.xml holds two records whose names the program reads as one, \"Alice\" and "
                           "\"ALICE\", and the program goes on without what the file holds (kept as Data/members "
                           "(unreadable).xml). Change one of the two names in the file by hand"),
             qPrintable(text));
    // A byte-for-byte comparison proves the start did not rewrite the file it could not use.
    QCOMPARE(folder.Read("Data/members.xml"), members);
  }

  // Names are quoted as typed, never drawn as markup; a name too long to key is cut short.
  void namesInTheNoticeArePlainText_data() {
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QString>("named");
    QTest::newRow("markup") << QByteArray("<member memberid=\"a\"><name>&lt;b&gt;Al</name></member>"
                                          "<member memberid=\"b\"><name>&lt;B&gt;AL</name></member>")
                            << "two records whose names the program reads as one, \"<b>Al\" and \"<B>AL\", and";
    // 40000 letters are cut to the first 40, followed by an ellipsis (U+2026).
    QTest::newRow("too long") << "<member><name>" + QByteArray(40000, 'x') + "</name></member>"
                              << "holds a name too long for the program to tell it from others, \"" +
                                     QString(40, 'x') + QChar(0x2026) + "\", and";
    // Cut between letters, not between the two halves of an emoji.
    const QByteArray smile("\xF0\x9F\x98\x80");  // 😀
    // The leading x makes the cut fall inside an emoji: x plus 19 emoji take 39 UTF-16 units, and
    // a 20th emoji would need units 40 and 41. The cut therefore stops at 39 units.
    QTest::newRow("too long, emoji") << "<member><name>x" + smile.repeated(33000) + "</name></member>"
                                     << "\"x" + QString::fromUtf8(smile.repeated(19)) + QChar(0x2026) + "\", and";
  }
  void namesInTheNoticeArePlainText() {
    QFETCH(QByteArray, records);
    QFETCH(QString, named);
    ProgramFolder folder;
    folder.Write("Data/members.xml", "<?xml version=\"1.0\"?>\n<members>" + records + "</members>\n");
    MessageBoxes boxes({QMessageBox::Ok});
    QVERIFY(StartProgram(folder.Path()));
    QCOMPARE(boxes.Seen().size(), 1);
    // The notice must open with the file name, and the failure message shows only its first 300
    // characters so the long names don't flood the log.
    QVERIFY2(boxes.Text().startsWith("Data/members.xml ") && boxes.Text().contains(named),
             qPrintable(boxes.Text().left(300)));
    // The box must be plain text, so the <b> in the names is shown rather than drawn as bold.
    QVERIFY(!boxes.Seen()[0].rich);
  }

  // Without its settings file the program starts on the defaults and says so; a settings file
  // that can't be read is named like any other.
  void missingOrUnreadableSettingsStartOnTheDefaults_data() {
    QTest::addColumn<QByteArray>("content");  // null: the file is removed
    QTest::addColumn<QString>("named");
    QTest::newRow("missing") << QByteArray() << "Data/properties.xml is missing: the program starts with its default settings.";
    QTest::newRow("broken") << QByteArray("<properties><unclosed></properties>")
                            << "Data/properties.xml (kept as Data/properties (unreadable).xml)";
  }
  void missingOrUnreadableSettingsStartOnTheDefaults() {
    QFETCH(QByteArray, content);
    QFETCH(QString, named);
    ProgramFolder folder;
    if (content.isNull())
      folder.Remove("Data/properties.xml");
    else
      folder.Write("Data/properties.xml", content);
    MessageBoxes boxes({QMessageBox::Ok});
    QVERIFY(StartProgram(folder.Path()));
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Warning);
    QVERIFY2(boxes.Text().contains(named), qPrintable(boxes.Text()));
    // The default colour is 0, not the 255 read from the shipped settings, which proves the
    // defaults were used.
    QCOMPARE(glngMyTeamColour, 0);
    // The defaults hold no time difference, so the Time Zone button shows, and Continue still
    // reaches the main window.
    QVERIFY(frmSplash::Get().cmdTimeZone->isVisible());
    QTest::mouseClick(frmSplash::Get().Continue, Qt::LeftButton);
    QVERIFY(frmMain::IsLoaded());
  }

  // Without the sweep options or the squads the sweeps would show empty lists or player ids.
  void missingSweepOptionsOrSquadsAreNamed_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("sweep options") << "Data/sweepoptions.xml";
    QTest::newRow("squads") << "Data/players.xml";
  }
  void missingSweepOptionsOrSquadsAreNamed() {
    QFETCH(QString, file);
    ProgramFolder folder;
    folder.Remove(file);
    MessageBoxes boxes({QMessageBox::Ok});
    QVERIFY(StartProgram(folder.Path()));
    QCOMPARE(boxes.Seen().size(), 1);
    QVERIFY2(boxes.Text().startsWith(file + " is missing: "), qPrintable(boxes.Text()));
    QVERIFY(frmSplash::IsLoaded());
  }

  // A save that ended after the unreadable file was set aside left only the kept copy: the next
  // start names it instead of showing an empty pool without a word.
  void aMissingFileWithAKeptCopyIsNamed() {
    ProgramFolder folder;
    folder.Write("Data/members (unreadable).xml", "\n");
    // With two kept copies present, the message names the one numbered 2 as the last copy.
    folder.Write("Data/members (unreadable 2).xml", "\n");
    folder.Write("Data/sweeps (unreadable).xml", "\n");  // sweeps.xml is there: nothing to tell
    folder.Remove("Data/members.xml");
    MessageBoxes boxes({QMessageBox::Ok});
    QVERIFY(StartProgram(folder.Path()));
    QCOMPARE(boxes.Seen().size(), 1);
    // The whole text is compared, so members.xml must be the only file named. The sweeps file's
    // kept copy must add nothing.
    QCOMPARE(boxes.Text(), QStringLiteral("Data/members.xml is missing, and the program goes on without it. Its last "
                                          "copy, which could not be read, is kept as Data/members (unreadable 2).xml."));
  }

  void unregisteredEngineIsReported() {
    ProgramFolder folder;
    // The registry variable is saved, pointed at a path that doesn't exist, and put back before
    // any check, so a failing check can't leave it changed for later tests.
    const QByteArray registry = qgetenv("KELVANE_REGISTRY");
    qputenv("KELVANE_REGISTRY", folder.File("no-registry").toLocal8Bit());
    MessageBoxes boxes({QMessageBox::Ok});
    const bool started = StartProgram(folder.Path());
    qputenv("KELVANE_REGISTRY", registry);
    QVERIFY(!started);
    QCOMPARE(boxes.Seen().size(), 1);
    // The message must name the ProgID the engine is created by, carry the critical icon, and end
    // the start before the splash loads.
    QVERIFY2(boxes.Text().contains("Kelvane.Pitchlog"), qPrintable(boxes.Text()));
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
    QVERIFY(!frmSplash::IsLoaded());
  }
};

QTEST_MAIN(StartTest)
#include "start_test.moc"
