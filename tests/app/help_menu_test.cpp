// The Help menu: the help file, the forum page, the About box with its contact boxes and the
// system information tool, and the licence terms.
#include <optional>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/entry/frm_group_score.h"
#include "app/entry/frm_new_player.h"
#include "app/game/frm_rallet.h"
#include "app/kit/program.h"
#include "app/shell/frm_about.h"
#include "app/shell/frm_contact.h"
#include "app/shell/frm_help.h"
#include "app/shell/frm_licence.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_properties.h"
#include "app/shell/frm_splash.h"
#include "app/shell/start.h"
#include "app/shell/groups_view.h"
#include "app/shell/help_topics.h"
#include "tests/app/support/controls.h"
#include "tests/app/support/game_driver.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/opened_urls.h"
#include "tests/app/support/program_fixture.h"

using namespace pitchlog;
using app_testing::Control;
using app_testing::OpenedUrls;
using app_testing::MessageBoxes;
using app_testing::ModalDialog;
using app_testing::ProgramFolder;
using app_testing::StartToMainWindow;

namespace {

const QString kNoSysInfo = QStringLiteral("System Information Is Unavailable At This Time");

// Finds a menu or toolbar action by its object name and fires it as a user would. A missing action
// aborts the whole run with qFatal. A disabled one fails through QVERIFY2, which returns from this
// helper only, so the calling test carries on.
void Trigger(const QWidget& window, const char* name) {
  auto* action = window.findChild<QAction*>(QLatin1String(name));
  if (!action) qFatal("no action %s", name);
  QVERIFY2(action->isEnabled(), name);
  action->trigger();
}

// The page the help window shows.
QString PageShown() {
  // An unloaded help window counts as showing no page, so Get() is never called on a window that
  // is not there.
  if (!frmHelp::IsLoaded()) return QString();
  // Only the file name is kept, because source() is a local file URL inside the test's temporary
  // program folder; any path ending in "Help/index.html" compares as "index.html".
  return QFileInfo(frmHelp::Get().wbHelp->source().toLocalFile()).fileName();
}

// A null pixmap means no picture; the credits picture is expected to become null after its double
// click.
bool HasPicture(const QLabel* label) { return !label->pixmap().isNull(); }


// A PATH of only a temporary folder, with stand-in tools that note their name when they run.
class ToolPath {
 public:
  // The old PATH is saved before the temporary folder replaces it, so only tools added here can be
  // found; the destructor puts the saved value back.
  ToolPath() : saved_(qgetenv("PATH")) { qputenv("PATH", dir_.path().toLocal8Bit()); }
  ~ToolPath() { qputenv("PATH", saved_); }
  void Add(const QString& name, bool executable = true) const {
    QFile tool(dir_.filePath(name));
    if (!tool.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
    tool.write(QStringLiteral("#!/bin/sh\necho %1 > '%2'\n").arg(name, Started()).toLocal8Bit());
    tool.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    tool.setPermissions(permissions);
  }
  // One note file is shared by all tools, so a later start overwrites an earlier name.
  QString Started() const { return dir_.filePath(QStringLiteral("started")); }

 private:
  // dir_ is declared first, so it is built before the constructor body reads its path, and it is
  // removed only after the destructor body has restored PATH.
  QTemporaryDir dir_;
  QByteArray saved_;
};

}  // namespace

// Qt Test runs each private slot as one test and calls cleanup after every one.
class HelpMenuTest : public QObject {
  Q_OBJECT

 private slots:
  // Settings go to a temporary store for the whole run, so no test reads or changes the user's own
  // settings.
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  // Every window these tests may leave open is unloaded, and pending deletions are processed
  // before the program is reset, so the next test does not find a window from the previous one.
  void cleanup() {
    frmContact::Unload();
    frmHelp::Unload();
    frmProperties::Unload();
    frmLicence::Unload();
    frmAbout::Unload();
    app_testing::ProcessDeletions();
    app_testing::ResetProgram();
  }

  // Help Topics and the toolbar's Help button open the guide at its contents.
  void helpTopicsOpensTheContents() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    // The menu command and the toolbar button are tried in turn. The help window is unloaded
    // before each, so the second pass proves the toolbar opens it rather than finding it already
    // open.
    for (const char* command : {"HelpTopics", "tbrMain_13"}) {
      frmHelp::Unload();
      Trigger(main, command);
      QVERIFY(frmHelp::IsLoaded() && frmHelp::Get().isVisible());
      QCOMPARE(PageShown(), QStringLiteral("index.html"));
      QVERIFY(frmHelp::Get().wbHelp->toPlainText().contains("Contents"));
    }
    // The help file setting must point at the index page inside this test's program folder.
    QCOMPARE(App.HelpFile, folder.File("Help/index.html"));
  }

  // F1 opens the guide at the page of the window, view or control that has focus; over a modal
  // dialog the help window is modal itself, so it can be read and closed.
  void f1OpensTheTopicOfTheFocusedWindow() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    // Tab 1 is the groups view; F1 on the main window must pick that view's page.
    main.MainTab->setCurrentIndex(1);
    QTest::keyClick(&main, Qt::Key_F1);
    QCOMPARE(PageShown(), QStringLiteral("groups.html"));
    frmHelp::Unload();

    main.GroupTab->setCurrentIndex(7);
    QTreeWidget* games = main.groupsView->GroupSchedule;
    QTreeWidgetItem* a1 = games->findItems(QStringLiteral("A1"), Qt::MatchExactly, kGroupScheduleGameIDColumn).value(0);
    QVERIFY(a1);
    games->setCurrentItem(a1);
    // setCurrentItem does not emit itemClicked, so the signal is sent by hand to make the main
    // window take A1 as its game.
    emit games->itemClicked(a1, 0);
    QString shown;
    bool modal = false;
    bool closed = false;
    // The handler runs inside the score dialog's own event loop, so results are stored in locals
    // and checked after the click returns. F1 goes to the focused control when there is one, since
    // that control decides the topic.
    ModalDialog dialog(QStringLiteral("frmGroupScore"), [&](QWidget& box) {
      QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_F1);
      shown = PageShown();
      modal = frmHelp::Get().isModal();
      QTest::keyClick(frmHelp::Get().wbHelp, Qt::Key_Escape);
      closed = !frmHelp::IsLoaded();
      // Cancel may ask for confirmation; the queued Yes lets the dialog close so the mouse click
      // returns.
      MessageBoxes discard({QMessageBox::Yes});
      static_cast<frmGroupScore&>(box).cmdCancel->click();
    });
    QTest::mouseClick(main.groupsView->cmdGFEnterScore, Qt::LeftButton);
    QVERIFY(dialog.Seen());
    QCOMPARE(shown, QStringLiteral("enter-group.html"));
    QVERIFY(modal);
    QVERIFY(closed);

    // A control's topic number names its page.
    frmProperties& settings = frmProperties::Get();
    settings.show();
    // With focus on the time zone box, F1 looks up that control's topic rather than the window's.
    settings.cboTimeZone->setFocus();
    QTest::keyClick(settings.cboTimeZone, Qt::Key_F1);
    QCOMPARE(PageShown(), QStringLiteral("settings.html"));
    frmProperties::Unload();

    // The players editor's rename dialog has the squads page.
    QCOMPARE(HelpPageFor(&frmNewPlayer::Get()), QStringLiteral("players.html"));
    frmNewPlayer::Unload();
  }

  // F1 on the splash opens the start page, and the guide stays in front when the main window
  // takes the splash's place.
  void f1OnTheSplashKeepsTheGuideInFront() {
    ProgramFolder folder;
    // The program is stopped at the splash rather than run to the main window, so F1 reaches the
    // splash while its timer still runs.
    QVERIFY(StartProgram(folder.Path()));
    frmSplash& splash = frmSplash::Get();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTest::keyClick(&splash, Qt::Key_F1);
    QCOMPARE(PageShown(), QStringLiteral("starting.html"));
    frmHelp& help = frmHelp::Get();
    QTRY_COMPARE(QApplication::activeWindow(), &help);
    // With an interval of zero, the splash's timer fires on the next pass of the event loop.
    splash.Timer1->setInterval(0);  // its five seconds are up
    QTRY_VERIFY(frmMain::IsLoaded() && frmMain::Get().isVisible());
    QVERIFY(help.isVisible());
    // The short wait lets any late activation from the main window settle before the active window
    // is checked again.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &help);
  }

  // Every page a window names is shipped, and every link of every page opens a page that is
  // there, at an anchor that is there.
  void everyLinkOfTheGuideOpensAPage() {
    ProgramFolder folder;
    const QDir help(folder.File("Help"));
    // More than ten pages must be found, so an empty or wrong folder fails instead of passing with
    // nothing to check.
    const QStringList pages = help.entryList({"*.html"}, QDir::Files);
    QVERIFY(pages.size() > 10);
    // Returns every id or name attribute value in a page. A file that cannot be opened gives an
    // empty optional, which check treats as a broken link; a page without anchors gives an empty
    // list.
    const auto anchors_of = [&](const QString& page) {
      QFile file(help.filePath(page));
      if (!file.open(QIODevice::ReadOnly)) return std::optional<QStringList>();
      const QString text = QString::fromUtf8(file.readAll());
      QStringList ids;
      for (const auto& m : QRegularExpression(R"re((?:id|name)="([^"]+)")re").globalMatch(text)) ids << m.captured(1);
      return std::optional<QStringList>(ids);
    };
    const auto check = [&](const QString& from, const QString& link) {
      // A link such as "#top" has nothing before the hash, so it points into its own page.
      // "ranking.html#lots" gives the page "ranking.html" and the anchor "lots".
      const QString target = link.section('#', 0, 0).isEmpty() ? from : link.section('#', 0, 0);
      const auto anchors = anchors_of(target);
      // QVERIFY2 returns from the lambda only, so a broken link is recorded and the loop goes on
      // to the next link.
      QVERIFY2(anchors, qPrintable(from + " -> " + link));
      if (link.contains('#')) QVERIFY2(anchors->contains(link.section('#', 1)), qPrintable(from + " -> " + link));
    };
    // Each page named by the program's windows is checked as if linked from the index page.
    for (const QString& page : HelpPagesNamed()) check(QStringLiteral("index.html"), page);
    int links = 0;
    for (const QString& page : pages) {
      QFile file(help.filePath(page));
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QString text = QString::fromUtf8(file.readAll());
      // Only double-quoted href values are matched; href="" captures an empty string, which fails
      // just below.
      for (const auto& m : QRegularExpression(R"re(href="([^"]*)")re").globalMatch(text)) {
        const QString link = m.captured(1);
        // Any link containing a colon is skipped, so only relative links between the shipped pages
        // are checked.
        if (link.contains(':')) continue;  // web and mail addresses go to the desktop
        QVERIFY2(!link.isEmpty(), qPrintable(page));
        check(page, link);
        ++links;
      }
    }
    // There must be more links than pages, so a pattern that stops matching fails instead of
    // checking nothing.
    QVERIFY(links > pages.size());

    // Followed in the help window, a link shows its page.
    StartToMainWindow(folder);
    frmHelp& window = frmHelp::Get();
    // The index is shown first so that following a link leaves it in the history, which enables
    // Back.
    window.ShowTopic("index.html");
    // Emitting anchorClicked runs the window's own link handling without clicking on rendered
    // text.
    emit window.wbHelp->anchorClicked(QUrl("ranking.html#lots"));
    QCOMPARE(PageShown(), QStringLiteral("ranking.html"));
    QVERIFY(window.wbHelp->toPlainText().contains("lots"));
    QVERIFY(window.cmdBack->isEnabled());
    window.cmdBack->click();
    QCOMPARE(PageShown(), QStringLiteral("index.html"));
  }

  // Each row gives the download address setting, the one URL the forum command must open ("" for
  // none) and the message box text expected ("" for none).
  void forumOpensThePageBelowTheDownloadAddress_data() {
    QTest::addColumn<QString>("download_url");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("message");
    QTest::newRow("web site") << "https://pitchlog.example/results" << "https://pitchlog.example/results/forum.html"
                              << "";
    QTest::newRow("spaces around, as a hand edit leaves them")
        << " https://pitchlog.example/results\n" << "https://pitchlog.example/results/forum.html" << "";
    // Even an empty setting gets "/forum.html" appended, and the result is refused as not a web
    // address.
    QTest::newRow("empty setting") << "" << ""
                                   << "The forum cannot be opened: \"/forum.html\" is not a web address.";
    QTest::newRow("not the web") << "file:///etc" << ""
                                 << "The forum cannot be opened: \"file:///etc/forum.html\" is not a web address.";
  }
  void forumOpensThePageBelowTheDownloadAddress() {
    QFETCH(QString, download_url);
    QFETCH(QString, opened);
    QFETCH(QString, message);
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    main.objKelvane->SetProperties("downloadurl", ToStd(download_url));
    // OpenedUrls records the URLs passed on to the desktop, and MessageBoxes answers any box with
    // OK and keeps its text.
    OpenedUrls urls;
    MessageBoxes boxes({QMessageBox::Ok});
    Trigger(main, "OpenForum");
    // An empty expected value means no URL may be opened at all.
    QCOMPARE(urls.urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
    QCOMPARE(boxes.Text(), message);
  }

  // Modeless, one instance however often it is asked for; closing it opens nothing else.
  void theAboutBoxShowsTitleVersionAndCredits() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    // The command is triggered twice, yet only one About box may exist, and it is reached through
    // Get().
    Trigger(main, "About");
    Trigger(main, "About");
    frmAbout& about = frmAbout::Get();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(!about.isModal());
    // No modal widget may be active, so the main window stays usable behind the About box.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(about.windowTitle(), QStringLiteral("About Zintorra Orvessa Pitchlog 2006"));
    QCOMPARE(about.lblTitle->text(), QStringLiteral("Zintorra Orvessa Pitchlog 2006"));
    // The label must read "Version " and three dot-separated numbers, such as "Version 1.2.3"; its
    // text is printed on failure.
    QVERIFY2(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$")).match(about.lblVersion->text()).hasMatch(),
             qPrintable(about.lblVersion->text()));
    QVERIFY(!about.fraAbout->title().isEmpty());
    QVERIFY(!about.lblNotice->text().isEmpty());
    QVERIFY(HasPicture(about.imgLogo) && HasPicture(about.imgCredits));
    QCOMPARE(about.cmdSysInfo->text(), QStringLiteral("System Info..."));

    {
      // This MessageBoxes lives only in this block, so it records boxes from the single click
      // alone.
      MessageBoxes none;
      QTest::mouseClick(about.imgCredits, Qt::LeftButton);  // leads nowhere while it shows its picture
      QVERIFY(none.Seen().isEmpty());
    }
    QTest::mouseClick(about.cmdOK, Qt::LeftButton);
    QVERIFY(!frmAbout::IsLoaded());
    // Pending deletions are processed so the closed About box is gone before the top-level windows
    // are listed.
    app_testing::ProcessDeletions();
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) shown << window;
    // Only the main window may be visible after OK.
    QCOMPARE(shown, QWidgetList{&main});
  }

  // A double click empties the credits picture and opens the hidden game over the About box.
  void theCreditsPictureLeadsIntoTheGame() {
    ProgramFolder folder;
    app_testing::TemporaryDataFolder scores;
    frmMain& main = StartToMainWindow(folder);
    Trigger(main, "About");
    frmAbout& about = frmAbout::Get();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    bool played = false;
    // The driver's callback runs on each turn of the game; played proves the game ran, and RanAway
    // is checked afterwards.
    app_testing::GameDriver driver([&](frmRallet& game, int turn) {
      played = true;
      if (turn == 20) game.keyesc = 1;  // as the About box does when it closes
    });
    MessageBoxes notice({QMessageBox::Ok});
    // The size is taken before the double click so the layout can be compared once the picture is
    // emptied.
    const QSize size = about.size();
    QTest::mouseDClick(about.imgCredits, Qt::LeftButton);
    // The double click alone shows no notice; the notice comes only when the button is released.
    QVERIFY(notice.Seen().isEmpty());
    QTest::qWait(50);
    QCOMPARE(about.size(), size);  // the emptied picture keeps its place
    QTest::mouseRelease(about.imgCredits, Qt::LeftButton);  // the button let go ends the double click
    QCOMPARE(notice.Text(), QStringLiteral("Easter Egg Activated!"));
    // The notice must carry the warning icon; MessageBoxes answers it with OK.
    QCOMPARE(notice.Seen().first().icon, QMessageBox::Warning);
    QVERIFY(played && !driver.RanAway());
    QVERIFY(!HasPicture(about.imgCredits));
    QVERIFY(frmAbout::IsLoaded());
  }

  // Each row names a contact button on the About box and the name and e-mail its contact box must
  // show.
  void eachCreditOpensItsContactBox_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::newRow("developer") << "cmdDeveloperContact" << "Zintorra" << "pitchlog@zintorra.example";
    QTest::newRow("illustrator") << "cmdIllustratorContact" << "Quillmere Studio" << "studio@quillmere.example";
  }
  void eachCreditOpensItsContactBox() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, email);
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    Trigger(main, "About");
    frmAbout& about = frmAbout::Get();
    // The credit label beside each button must end with the same name; the developer's label is
    // lblDeveloper, the other's is Label1.
    QVERIFY(about.findChild<QLabel*>(button == "cmdDeveloperContact" ? "lblDeveloper" : "Label1")->text().endsWith(name));
    // The checks run inside the modal contact box and end with OK, which lets the button click
    // return.
    ModalDialog contact(QStringLiteral("frmContact"), [&](QWidget& box) {
      const auto& c = static_cast<frmContact&>(box);
      QCOMPARE(c.windowTitle(), name);
      QCOMPARE(c.lblName->text(), name);
      QCOMPARE(c.lblEmail->text(), email);
      QVERIFY(c.lblURL->text().startsWith(QStringLiteral("https://")));
      QVERIFY(!c.lblDescription->text().isEmpty());
      // Every address line is followed by a line break.
      QVERIFY(c.lblAddress->text().endsWith(QLatin1Char('\n')));
      // Each address line ends with a break, so three or more breaks means three or more lines.
      QVERIFY(c.lblAddress->text().count(QLatin1Char('\n')) >= 3);
      QVERIFY(HasPicture(c.imgLogo));
      QTest::mouseClick(c.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(about.findChild<QPushButton*>(button), Qt::LeftButton);
    QVERIFY(contact.Seen());
    QVERIFY(!frmContact::IsLoaded());
    // Closing the contact box leaves the About box open and visible.
    QVERIFY(frmAbout::Get().isVisible());
  }

  // The first known tool on the PATH that can run starts; without one the box says so.
  void systemInfoStartsTheFirstToolFound_data() {
    // A name starting with "-" is added without execute permission and without the dash. The
    // started column holds the name expected in the note, or "" when the unavailable message must
    // show.
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<QString>("started");
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("one") << QStringList{"hardinfo"} << "hardinfo";
    QTest::newRow("the first of two") << QStringList{"hardinfo", "kinfocenter"} << "kinfocenter";
    QTest::newRow("one that can't run") << QStringList{"-kinfocenter", "hardinfo2"} << "hardinfo2";
    QTest::newRow("none that can run") << QStringList{"-hardinfo"} << "";
  }
  void systemInfoStartsTheFirstToolFound() {
    QFETCH(QStringList, tools);
    QFETCH(QString, started);
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    Trigger(main, "About");
    // The PATH is narrowed only after the About box is open, so it affects just the system info
    // search, and it is restored when the test returns.
    ToolPath path;
    for (const QString& tool : tools) {
      const bool runs = !tool.startsWith(QLatin1Char('-'));
      path.Add(runs ? tool : tool.mid(1), runs);
    }
    MessageBoxes boxes({QMessageBox::Ok});
    QTest::mouseClick(frmAbout::Get().cmdSysInfo, Qt::LeftButton);
    if (started.isEmpty()) {
      // When nothing can start there is exactly one box, with the unavailable text, no icon and
      // only an OK button.
      QCOMPARE(boxes.Seen().size(), 1);
      QCOMPARE(boxes.Text(), kNoSysInfo);
      QCOMPARE(boxes.Seen()[0].icon, QMessageBox::NoIcon);
      QCOMPARE(boxes.Seen()[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
      return;
    }
    // A missing note reads as an empty string, and QTRY_COMPARE keeps retrying while the started
    // script may still be running.
    const auto note = [&] {
      QFile file(path.Started());
      return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
    };
    QTRY_COMPARE(note(), started);
    // A tool that starts must bring up no message box.
    QVERIFY(boxes.Seen().isEmpty());
  }

  void licenceTermsShowModally() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    ModalDialog licence(QStringLiteral("frmLicence"), [](QWidget& box) {
      const auto& l = static_cast<frmLicence&>(box);
      QCOMPARE(l.windowTitle(), QStringLiteral("About Orvessa Pitchlog"));
      QCOMPARE(l.lblTitle->text(), QStringLiteral("Zintorra Orvessa Pitchlog 2006"));
      QCOMPARE(l.lblSubTitle->text(),
               QStringLiteral("You agreed to these terms and conditions when you installed this software:"));
      // The terms must be read-only, so they can be read but not changed.
      QVERIFY(l.txtTerms->isReadOnly());
      QVERIFY(l.txtTerms->toPlainText().contains(QStringLiteral("licence")));
      QVERIFY(HasPicture(l.picIcon));
      QTest::mouseClick(l.cmdOK, Qt::LeftButton);
    });
    Trigger(main, "LicenceTerms");
    QVERIFY(licence.Seen());
    // OK must unload the licence box, not merely hide it.
    QVERIFY(!frmLicence::IsLoaded());
  }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(HelpMenuTest)
#include "help_menu_test.moc"
