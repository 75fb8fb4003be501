// A pool organiser's road through the sweepstake windows, on the real engine and a copy of the
// shipped data: members, a stake sweep and a bid sweep, choices with bids, payments; then every
// place that shows a member's money (accounts window, member details, the engine's total and its
// generated pages, a fresh engine on the saved files) must tell the same figures to the cent.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include "app/kit/program.h"
#include "app/shell/frm_main.h"
#include "app/sweeps/frm_accounts.h"
#include "app/sweeps/frm_member_details.h"
#include "app/sweeps/frm_members.h"
#include "app/sweeps/frm_new_member.h"
#include "app/sweeps/frm_new_sweep.h"
#include "app/sweeps/frm_number_list_entry.h"
#include "app/sweeps/frm_player_list_entry.h"
#include "app/sweeps/frm_sweeps.h"
#include "app/sweeps/frm_team_list_entry.h"
#include "app/sweeps/money.h"
#include "app/sweeps/sweeps_kit.h"
#include "platform/component/create_object.h"
#include "tests/app/support/list_cells.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/print_capture.h"
#include "tests/app/support/program_fixture.h"
#include "tests/app/support/sweeps_files.h"
#include "tests/engine/names_apart.h"
#include "tests/support/process_locale.h"

using namespace pitchlog;
using app_testing::MessageBoxes;
using app_testing::OnModal;
using app_testing::ProgramFolder;
using app_testing::Row;
using app_testing::StartToMainWindow;
using app_testing::TipShown;

namespace {

// An amount as shown anywhere, reduced to its sign, digits and point: "-¤1.50" and "-1.50" agree.
// An amount as plain decimal text, whatever the user's separators.
QString Plain(const QString& shown) {
  const QLocale locale;
  QString plain = shown;
  plain.remove(locale.groupSeparator()).replace(locale.decimalPoint(), QStringLiteral("."));
  return plain.remove(QRegularExpression(QStringLiteral("[^0-9.-]")));
}

// One member's money as a place shows it; owes is whether it is marked as still owing.
struct Figures {
  QString total, paid, balance;
  bool owes;
  bool operator==(const Figures& o) const {
    return total == o.total && paid == o.paid && balance == o.balance && owes == o.owes;
  }
};
char* toString(const Figures& f) {
  return QTest::toString(QStringLiteral("total %1 paid %2 balance %3%4")
                             .arg(f.total, f.paid, f.balance, f.owes ? QStringLiteral(" owing") : QString()));
}

// An amount as the user types it, with the decimal point of the locale the test runs under.
QString Typed(const QString& amount) { return QString(amount).replace(QLatin1Char('.'), QLocale().decimalPoint()); }

void Trigger(frmMain& main, const char* action) { main.findChild<QAction*>(QLatin1String(action))->trigger(); }

void DoubleClick(QTreeWidget* list, const QString& first_cell) {
  QTreeWidgetItem* row = Row(list, first_cell);
  list->setCurrentItem(row);
  emit list->itemDoubleClicked(row, 0);
}

void AddMembers(frmMain& main, const QStringList& names) {
  QVERIFY(OnModal<frmMembers>([&] { Trigger(main, "Members"); },
                              [&](frmMembers& m) {
                                for (const QString& name : names)
                                  QVERIFY(OnModal<frmNewMember>([&] { DoubleClick(m.MemberList, "[New]"); },
                                                                [&](frmNewMember& n) {
                                                                  n.txtName->insert(name);  // as pasted
                                                                  QTest::mouseClick(n.cmdOK, Qt::LeftButton);
                                                                }));
                                QTest::mouseClick(m.cmdOK, Qt::LeftButton);
                              }));
}

// Fills the new sweep dialog; ok false leaves it through Cancel.
void NewSweep(frmSweeps& w, const char* option, QRadioButton* frmNewSweep::*type, const char* stake, bool ok = true) {
  QVERIFY(OnModal<frmNewSweep>([&] { QTest::mouseClick(w.cmdNewSweep, Qt::LeftButton); },
                               [&](frmNewSweep& d) {
                                 d.cboOptions->setCurrentIndex(d.cboOptions->findText(QLatin1String(option)));
                                 QRadioButton* button = d.*type;
                                 // On its mark: the button's box runs on past its caption.
                                 QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
                                 QVERIFY(button->isChecked());
                                 QTest::keyClicks(d.txtStake, Typed(QLatin1String(stake)));
                                 QTest::mouseClick(ok ? d.cmdOK : d.cmdCancel, Qt::LeftButton);
                               }));
}

void GiveTeam(frmSweeps& w, const char* team, const char* member) {
  QVERIFY(OnModal<frmTeamListEntry>([&] { DoubleClick(w.TeamList, team); },
                                    [&](frmTeamListEntry& d) {
                                      d.cboMember->setEditText(QLatin1String(member));
                                      QTest::mouseClick(d.cmdOK, Qt::LeftButton);
                                    }));
}

void GivePlayer(frmSweeps& w, const char* player, const char* member, const char* bid) {
  QVERIFY(OnModal<frmPlayerListEntry>([&] { DoubleClick(w.PlayerList, "[New]"); },
                                      [&](frmPlayerListEntry& d) {
                                        const int index = d.cboPlayer->findText(QLatin1String(player));
                                        QVERIFY(index >= 0);
                                        d.cboPlayer->setCurrentIndex(index);
                                        d.cboMember->setEditText(QLatin1String(member));
                                        QTest::keyClicks(d.txtBid, Typed(QLatin1String(bid)));
                                        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
                                      }));
}

void Choose(frmSweeps& w, const char* sweep) {
  const int index = w.cboSweepList->findText(QLatin1String(sweep));
  QVERIFY(index >= 0);
  w.cboSweepList->setCurrentIndex(index);
}

bool Red(const QTreeWidgetItem* row) { return row->foreground(0).color() == QColor(255, 0, 0); }

Figures AccountsRow(const frmAccounts& a, const QString& member) {
  const QTreeWidgetItem* row = Row(a.lvwMembers, member);
  return {Plain(row->text(1)), Plain(row->text(2)), Plain(row->text(3)), Red(row)};
}

// The details window's figures; the balance is owed while it is above 0.
Figures DetailsOf(const frmMemberDetails& d) {
  const QString balance = Plain(d.lblBalanceValue->text());
  return {Plain(d.lblTotalStake->text()), Plain(d.txtPaid->text()), balance, balance.toDouble() > 0};
}

std::shared_ptr<kelvane::IPitchlog> FreshEngine(const ProgramFolder& folder) {
  auto engine = kelvane::QueryInterface<kelvane::IPitchlog>(kelvane::CreateObject(kelvane::kPitchlogProgId),
                                                            kelvane::kPitchlogInterface);
  engine->SetAppPath(ToStd(folder.Path()));
  return engine;
}

QString Page(kelvane::IPitchlog& engine, const char* name, const QString& parm = {}) {
  engine.GeneratePage(name, ToStd(parm));
  QString page;
  for (int i = 0; i <= engine.ScriptUBound(); ++i) page += ToQ(engine.ScriptLine(kelvane::Variant(int32_t{i})));
  return page;
}

// The accounts page's total, paid and balance cells of the member, as written.
QStringList AccountsPageCells(const QString& page, const QString& member) {
  const int at = page.indexOf(QStringLiteral(">%1</a>").arg(member));
  if (at < 0) qFatal("no accounts row for %s", qPrintable(member));
  const QString row = page.mid(at, page.indexOf(QStringLiteral("</tr>"), at) - at);
  const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
  QStringList cells;
  for (auto it = cell.globalMatch(row); it.hasNext();) cells << it.next().captured(1);
  if (cells.size() != 3) qFatal("accounts row of %s: %s", qPrintable(member), qPrintable(row));
  return cells;
}

// The same as a browser shows them.
QStringList AccountsPageTexts(const QString& page, const QString& member) {
  QStringList texts;
  for (QString cell : AccountsPageCells(page, member))
    texts << cell.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).replace(QStringLiteral("&nbsp;"), QString());
  return texts;
}

// The accounts page's row of the member: its total, paid and balance cells, and the balance's style.
Figures AccountsPageRow(const QString& page, const QString& member) {
  QStringList cells = AccountsPageCells(page, member);
  return {Plain(cells[0]), Plain(cells[1].replace(QStringLiteral("&nbsp;"), QString())), Plain(cells[2]),
          cells[2].contains(QStringLiteral("owing"))};
}

Figures MemberPage(const QString& page) {
  const QRegularExpression figure(QStringLiteral("<th>(Total|Paid|Balance)</th><td class=\"amount\">(.*?)</td>"));
  QStringList cells;
  for (auto it = figure.globalMatch(page); it.hasNext();) cells << it.next().captured(2);
  if (cells.size() != 3) qFatal("member page: %s", qPrintable(page));
  return {Plain(cells[0]), Plain(cells[1]), Plain(cells[2]), cells[2].contains(QStringLiteral("owing"))};
}

// Every member's figures as the member details window shows them.
QMap<QString, Figures> DetailsFigures(frmAccounts& a, const QStringList& members) {
  QMap<QString, Figures> figures;
  for (const QString& member : members)
    OnModal<frmMemberDetails>([&] { DoubleClick(a.lvwMembers, member); },
                              [&](frmMemberDetails& d) { figures[member] = DetailsOf(d); });
  return figures;
}

// The pool's site as the site tool writes it: page file name to its text.
QMap<QString, QString> WrittenSite(const ProgramFolder& folder, const QString& site) {
  QProcess tool;
  tool.start(QStringLiteral(PYTHON3), {QStringLiteral(PITCHLOG_PAGES), folder.Path(), site, QStringLiteral("--kelvane-call"),
                                       QStringLiteral(KELVANE_CALL)});
  if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
    qFatal("the site tool failed: %s", tool.readAllStandardError().constData());
  QMap<QString, QString> pages;
  for (const QString& file : QDir(site).entryList({QStringLiteral("*.html")}, QDir::Files)) {
    QFile page(QDir(site).filePath(file));
    if (!page.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file));
    pages[file] = QString::fromUtf8(page.readAll());
  }
  return pages;
}


// A script's engine in a process of its own on the program folder: each request, ["Member",
// arg, ...], is answered without an error.
void RunScript(const ProgramFolder& folder, const QStringList& requests) {
  QProcess script;
  script.start(QStringLiteral(KELVANE_CALL), {QStringLiteral("--app-path"), folder.Path()});
  script.write((QStringList{QStringLiteral(R"(["LoadAll"])")} + requests).join(QLatin1Char('\n')).toUtf8() + '\n');
  script.closeWriteChannel();
  if (!script.waitForFinished(60000) || script.exitCode() != 0)
    qFatal("the script failed: %s", script.readAllStandardError().constData());
  const QByteArray replies = script.readAllStandardOutput();
  if (!replies.startsWith("true\n") || replies.contains("\"error\"")) qFatal("the script failed: %s", replies.constData());
}

// An amount in cents as plain decimal text.
QString Cents(int cents) { return QString::number(cents / 100.0, 'f', 2); }

// The texts printed on the line of the one text that reads exactly so; empty when it is printed
// not once but never or more often.
QStringList PrintedLine(const QString& text) {
  const PrintedItem* found = nullptr;
  for (const PrintedItem& item : app_testing::PrintCapture::Drawn())
    if (item.kind == PrintedItem::Kind::Text && item.text == text) {
      if (found) return {};
      found = &item;
    }
  QStringList line;
  for (const PrintedItem& item : app_testing::PrintCapture::Drawn())
    if (found && item.kind == PrintedItem::Kind::Text && item.page == found->page && item.y == found->y)
      line << item.text;
  return line;
}
}  // namespace

class PoolEndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() {
    frmMemberDetails::Unload();
    frmAccounts::Unload();
    frmMembers::Unload();
    frmSweeps::Unload();
    app_testing::ProcessDeletions();
    app_testing::ResetProgram();
  }

  // One amount reads the same in the accounts window and on the accounts page, in the C
  // library's currency format of the user's locale: its symbol, grouping and negative form.
  void oneAmountReadsTheSameInAWindowAndOnAPage_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QStringList>("shown");  // total, paid, balance
    QTest::newRow("C") << QByteArray("C") << QStringList{"10.00", "12345.60", "-12335.60"};
    QTest::newRow("en_GB") << QByteArray("en_GB.UTF-8") << QStringList{"£10.00", "£12,345.60", "-£12,335.60"};
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << QStringList{"10,00 €", "12.345,60 €", "-12.335,60 €"};
  }
  void oneAmountReadsTheSameInAWindowAndOnAPage() {
    QFETCH(QByteArray, locale);
    QFETCH(QStringList, shown);
    // The user's environment, and the program's locale taken from it as it starts.
    const testing_support::EnvironmentVariable environment("LC_ALL", locale.constData());
    const testing_support::ProcessLocale user(locale.constData());
    QVERIFY2(user.ok(), ("no " + locale + ": run scripts/install-deps").constData());
    ProgramFolder folder;
    app_testing::WriteMembers(folder, {{"Ann", "ann", "12345.6"}});
    app_testing::WriteSweeps(folder,
                             {{"Pool", "pool", "tournament_winner", "stake", "5", {{"ARG", "ann"}, {"FRA", "ann"}}}});
    frmMain& main = StartToMainWindow(folder);
    QCOMPARE(AccountsPageTexts(Page(*gobjKelvane, "accounts.html"), "Ann"), shown);
    QVERIFY(OnModal<frmAccounts>([&] { Trigger(main, "Accounts"); },
                                 [&](frmAccounts& a) {
                                   const QTreeWidgetItem* ann = Row(a.lvwMembers, "Ann");
                                   QCOMPARE((QStringList{ann->text(1), ann->text(2), ann->text(3)}), shown);
                                 }));
  }

  void aPoolFromMembersToResults() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    const QStringList members = {"Ann", "Bob", "Cat"};
    AddMembers(main, members);
    QCOMPARE(sweeps::Names(gobjKelvane->MembersList()), members);
    // A new member left with Esc is no member.
    const QByteArray members_before = folder.Read("Data/members.xml");
    QVERIFY(OnModal<frmMembers>([&] { Trigger(main, "Members"); },
                                [&](frmMembers& m) {
                                  QVERIFY(OnModal<frmNewMember>([&] { DoubleClick(m.MemberList, "[New]"); },
                                                                [&](frmNewMember& n) {
                                                                  QTest::keyClicks(n.txtName, "Dan");
                                                                  QTest::keyClick(&n, Qt::Key_Escape);
                                                                }));
                                }));
    QCOMPARE(folder.Read("Data/members.xml"), members_before);

    Trigger(main, "Manage");
    frmSweeps& w = frmSweeps::Get();
    QByteArray sweeps_file = folder.Read("Data/sweeps.xml");
    NewSweep(w, "Tournament Winner", &frmNewSweep::optStake, "2.50", false);
    QCOMPARE(folder.Read("Data/sweeps.xml"), sweeps_file);
    NewSweep(w, "Tournament Winner", &frmNewSweep::optStake, "2.50");
    NewSweep(w, "Top Scorer", &frmNewSweep::optBid, "");
    QVERIFY(gobjKelvane->SweepExists("Tournament Winner") && gobjKelvane->SweepExists("Top Scorer"));
    QCOMPARE(gobjKelvane->Sweeps("Tournament Winner", "stake").ToDouble(), 2.5);

    Choose(w, "Tournament Winner");
    QCOMPARE(w.StakeLabel->text(), sweeps::Currency(2.5));
    GiveTeam(w, "ARG", "Ann");
    GiveTeam(w, "FRA", "Ann");
    GiveTeam(w, "BRA", "Bob");
    QVERIFY(w.cmdApply->isEnabled());
    QTest::mouseClick(w.cmdApply, Qt::LeftButton);

    Choose(w, "Top Scorer");
    GivePlayer(w, "Kylian MBAPPE (France)", "Ann", "0.10");
    GivePlayer(w, "Lionel MESSI (Argentina)", "Ann", "0.20");
    GivePlayer(w, "NEYMAR (Brazil)", "Bob", "0.70");
    GivePlayer(w, "Harry KANE (England)", "Bob", "0.10");
    GivePlayer(w, "Olivier GIROUD (France)", "Cat", "0.70");
    GivePlayer(w, "RICHARLISON (Brazil)", "Cat", "0.10");
    QCOMPARE(Plain(w.BidsLabel->text()), QStringLiteral("1.90"));

    // Cancel with the bids pending, answered No: the files stay as they were.
    sweeps_file = folder.Read("Data/sweeps.xml");
    {
      MessageBoxes boxes({QMessageBox::No});
      QTest::mouseClick(w.cmdCancel, Qt::LeftButton);
      QCOMPARE(boxes.Seen().size(), 1);
    }
    QCOMPARE(folder.Read("Data/sweeps.xml"), sweeps_file);
    QCOMPARE(gobjKelvane->MemberTotal("Bob"), 2.5);
    app_testing::ProcessDeletions();

    Trigger(main, "Manage");
    frmSweeps& again = frmSweeps::Get();
    Choose(again, "Top Scorer");
    GivePlayer(again, "Kylian MBAPPE (France)", "Ann", "0.10");
    GivePlayer(again, "Lionel MESSI (Argentina)", "Ann", "0.20");
    GivePlayer(again, "NEYMAR (Brazil)", "Bob", "0.70");
    GivePlayer(again, "Harry KANE (England)", "Bob", "0.10");
    GivePlayer(again, "Olivier GIROUD (France)", "Cat", "0.70");
    GivePlayer(again, "RICHARLISON (Brazil)", "Cat", "0.10");
    QTest::mouseClick(again.cmdOK, Qt::LeftButton);
    app_testing::ProcessDeletions();

    // Ann 5.30 and Bob 3.30 settle in full, Cat 0.80 pays 1.00: nobody owes anything.
    const QMap<QString, QString> payments = {{"Ann", "5.30"}, {"Bob", "3.30"}, {"Cat", "1.00"}};
    const QMap<QString, Figures> expected = {{"Ann", {"5.30", "5.30", "0.00", false}},
                                             {"Bob", {"3.30", "3.30", "0.00", false}},
                                             {"Cat", {"0.80", "1.00", "-0.20", false}}};
    QByteArray members_file;
    QMap<QString, Figures> details;
    QVERIFY(OnModal<frmAccounts>([&] { Trigger(main, "Accounts"); }, [&](frmAccounts& a) {
      // Cancel on a changed payment, answered No, saves nothing.
      members_file = folder.Read("Data/members.xml");
      MessageBoxes boxes({QMessageBox::No});
      QVERIFY(OnModal<frmMemberDetails>([&] { DoubleClick(a.lvwMembers, "Ann"); },
                                        [&](frmMemberDetails& d) {
                                          d.txtPaid->setText(QStringLiteral("9"));
                                          QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
                                        }));
      QCOMPARE(boxes.Seen().size(), 1);
      QCOMPARE(folder.Read("Data/members.xml"), members_file);

      for (auto it = payments.begin(); it != payments.end(); ++it)
        QVERIFY(OnModal<frmMemberDetails>([&] { DoubleClick(a.lvwMembers, it.key()); },
                                          [&](frmMemberDetails& d) {
                                            d.txtPaid->clear();
                                            QTest::keyClicks(d.txtPaid, Typed(it.value()));
                                            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
                                          }));
      for (const QString& member : members) QCOMPARE(AccountsRow(a, member), expected[member]);
      details = DetailsFigures(a, members);
    }));
    for (const QString& member : members) {
      QCOMPARE(details[member], expected[member]);
      QCOMPARE(sweeps::StoredText(gobjKelvane->MemberTotal(ToStd(member))), expected[member].total);
    }

    // The pages, and the saved files read by an engine of their own.
    const auto fresh = FreshEngine(folder);
    const QString accounts = Page(*fresh, "accounts.html");
    for (const QString& member : members) {
      QCOMPARE(AccountsPageRow(accounts, member), expected[member]);
      QCOMPARE(MemberPage(Page(*fresh, "member.html", member)), expected[member]);
      QCOMPARE(sweeps::StoredText(fresh->MemberTotal(ToStd(member))), expected[member].total);
      QCOMPARE(sweeps::StoredAmount(fresh->Members(ToStd(member), "paid")), expected[member].paid.toDouble());
    }

    // After the tournament: the winner is placed, and the top scorer heads his list.
    main.OpenResultsSet("Tournament 2022");
    Trigger(main, "Manage");
    frmSweeps& after = frmSweeps::Get();
    Choose(after, "Tournament Winner");
    const QTreeWidgetItem* first = after.TeamList->topLevelItem(0);
    QCOMPARE(first->text(team_column::Team), QStringLiteral("*** Argentina ***"));
    QCOMPARE(first->text(team_column::Member), QStringLiteral("Ann"));
    Choose(after, "Top Scorer");
    const QTreeWidgetItem* top = after.PlayerList->topLevelItem(0);
    QCOMPARE(top->text(player_column::Player), QStringLiteral("Kylian MBAPPE (France)"));
    QCOMPARE(top->text(player_column::Value), QStringLiteral("8"));
    QCOMPARE(top->text(player_column::Member), QStringLiteral("Ann"));
    QCOMPARE(Plain(top->text(player_column::Bid)), QStringLiteral("0.10"));
  }
  // A script saves a member, a sweep and a choice while the program runs: the accounts, sweeps
  // and members windows open on them. While the sweeps window holds a choice unsaved, the pool
  // is left as the program holds it, for its save to take in the script's next save: the
  // members window opens on that save's member once the choice is applied.
  void windowsOpenOnWhatAScriptSaved() {
    ProgramFolder folder;
    app_testing::WriteMembers(folder, {{"Ann", "ann"}, {"Bob", "bob"}});
    app_testing::WriteSweeps(folder, {{"A", "a", "tournament_winner", "fun", nullptr, {{"ARG", "ann"}}}});
    frmMain& main = StartToMainWindow(folder);
    RunScript(folder, {R"(["AddMember", "Cleo"])", R"(["SaveMembers"])",
                       R"(["AddSweep", "B", "tournament_winner", "fun", 0])", R"(["Let", "SweepMember", "A", "BRA", "Cleo"])",
                       R"(["SaveSweeps"])"});

    const auto accounts_shown = [&] {
      QStringList shown;
      OnModal<frmAccounts>([&] { Trigger(main, "Accounts"); }, [&](frmAccounts& a) {
        shown = app_testing::Column(a.lvwMembers, 0);
        QTest::mouseClick(a.cmdOK, Qt::LeftButton);
      });
      return shown;
    };
    QVERIFY(accounts_shown().contains("Cleo"));
    Trigger(main, "Manage");
    frmSweeps& w = frmSweeps::Get();
    QVERIFY(w.cboSweepList->findText(QStringLiteral("B")) >= 0);
    Choose(w, "A");
    QCOMPARE(Row(w.TeamList, "BRA")->text(team_column::Member), QStringLiteral("Cleo"));
    // Read under the sweeps window, the pool is shown there as read: a choice is not made over
    // one the window does not show.
    RunScript(folder, {R"(["Let", "SweepMember", "A", "CRO", "Ann"])", R"(["SaveSweeps"])"});
    accounts_shown();
    QCOMPARE(Row(w.TeamList, "CRO")->text(team_column::Member), QStringLiteral("Ann"));

    GiveTeam(w, "CRO", "Bob");
    QVERIFY(w.cmdApply->isEnabled());
    RunScript(folder, {R"(["AddMember", "Dan"])", R"(["SaveMembers"])",
                       R"(["AddSweep", "C", "tournament_winner", "fun", 0])", R"(["SaveSweeps"])"});
    const auto members_shown = [&] {
      QStringList shown;
      OnModal<frmMembers>([&] { Trigger(main, "Members"); }, [&](frmMembers& m) {
        shown = app_testing::Column(m.MemberList, 0);
        QTest::mouseClick(m.cmdOK, Qt::LeftButton);
      });
      return shown;
    };
    QVERIFY(!members_shown().contains("Dan"));
    QCOMPARE(Row(w.TeamList, "CRO")->text(team_column::Member), QStringLiteral("Bob"));
    QTest::mouseClick(w.cmdApply, Qt::LeftButton);
    const QByteArray saved = folder.Read("Data/sweeps.xml");
    QVERIFY(saved.contains("<name>C</name>"));
    QVERIFY(saved.contains(R"(value="CRO" memberid="bob")"));
    QVERIFY(members_shown().contains("Dan"));
  }

  // Names in many scripts, with an emoji and with what looks like markup, beside a Latin name:
  // each keeps its choices through the sweeps window and its choice dialogs, Member Details and
  // Accounts, and has its page on the site, every link of which opens a written page.
  void namesOfEveryScriptKeepTheirChoicesOnEveryRoad() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    const QStringList members = {
        QString::fromUtf8("Zo\u00eb \U0001F389 Party"), QString::fromUtf8("\u05e9\u05e8\u05d4 \u05db\u05d4\u05df"),
        QString::fromUtf8("Ivan \u0418\u0432\u0430\u043d\u043e\u0432"), QString::fromUtf8("\u039d\u03af\u03ba\u03bf\u03c2"),
        QString::fromUtf8("\u738b\u4f1f"), QString::fromUtf8("\u0639\u0644\u064a"),
        QString::fromUtf8("\u0930\u093e\u092e \u0936\u0930\u094d\u092e\u093e"), QStringLiteral("Plain Pat"),
        QStringLiteral("Script <img src=x onerror=alert(2)> with a name so long that the windows cut it short, and the "
                       "tips show it whole")};
    const char* teams[] = {"ARG", "FRA", "BRA", "ENG", "ESP", "GER", "POR", "NED", "CRO"};
    AddMembers(main, members);
    QCOMPARE(sweeps::Names(gobjKelvane->MembersList()), members);

    Trigger(main, "Manage");
    frmSweeps& w = frmSweeps::Get();
    NewSweep(w, "Tournament Winner", &frmNewSweep::optFun, "");
    NewSweep(w, "Top Scorer", &frmNewSweep::optBid, "");
    Choose(w, "Tournament Winner");
    for (int i = 0; i < members.size(); ++i)
      QVERIFY(OnModal<frmTeamListEntry>([&] { DoubleClick(w.TeamList, QLatin1String(teams[i])); },
                                        [&](frmTeamListEntry& d) {
                                          d.cboMember->setEditText(members[i]);
                                          QTest::mouseClick(d.cmdOK, Qt::LeftButton);
                                        }));
    QTest::mouseClick(w.cmdApply, Qt::LeftButton);
    Choose(w, "Top Scorer");
    for (const QString& member : members)
      QVERIFY(OnModal<frmPlayerListEntry>([&] { DoubleClick(w.PlayerList, "[New]"); }, [&](frmPlayerListEntry& d) {
        d.cboPlayer->setCurrentIndex(0);
        d.cboMember->setEditText(member);
        QTest::keyClicks(d.txtBid, Typed(QStringLiteral("1.25")));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      }));
    QTest::mouseClick(w.cmdApply, Qt::LeftButton);
    const QByteArray applied = folder.Read("Data/sweeps.xml");

    // Each row names its member, and its dialog opens with the name: OK there keeps the choice.
    const auto every_row = [&](const char* sweep, QTreeWidget* list, int member_column, auto open) {
      Choose(w, sweep);
      QStringList shown;
      for (int r = 0; r < list->topLevelItemCount(); ++r) {
        const QString member = list->topLevelItem(r)->text(member_column);
        if (member.isEmpty()) continue;
        shown << member;
        const QString tip = list->topLevelItem(r)->toolTip(member_column);
        if (!tip.isEmpty()) QCOMPARE(TipShown(tip), member);
        QVERIFY(open(list->topLevelItem(r)->text(0), member));
      }
      shown.sort();
      QStringList wanted = members;
      wanted.sort();
      QCOMPARE(shown, wanted);
    };
    every_row("Tournament Winner", w.TeamList, team_column::Member, [&](const QString& row, const QString& member) {
      return OnModal<frmTeamListEntry>([&] { DoubleClick(w.TeamList, row); }, [&](frmTeamListEntry& d) {
        QCOMPARE(d.cboMember->currentText(), member);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      });
    });
    every_row("Top Scorer", w.PlayerList, player_column::Member, [&](const QString& row, const QString& member) {
      return OnModal<frmPlayerListEntry>([&] { DoubleClick(w.PlayerList, row); }, [&](frmPlayerListEntry& d) {
        QCOMPARE(d.cboMember->currentText(), member);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      });
    });
    QVERIFY(!w.cmdApply->isEnabled());
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    app_testing::ProcessDeletions();
    QCOMPARE(folder.Read("Data/sweeps.xml"), applied);

    // Every member owes the one bid, pays it, and reads as settled; names show as typed.
    const Figures settled = {"1.25", "1.25", "0.00", false};
    QVERIFY(OnModal<frmAccounts>([&] { Trigger(main, "Accounts"); }, [&](frmAccounts& a) {
      for (const QString& member : members) {
        const QString tip = Row(a.lvwMembers, member)->toolTip(accounts_column::Member);
        QVERIFY(!tip.isEmpty() || member.size() < 60);
        if (!tip.isEmpty()) QCOMPARE(TipShown(tip), member);
        QVERIFY(OnModal<frmMemberDetails>([&] { DoubleClick(a.lvwMembers, member); }, [&](frmMemberDetails& d) {
          QCOMPARE(d.MemberChoices->topLevelItemCount(), 2);
          for (int r = 0; r < 2; ++r) {
            const QTreeWidgetItem* choice = d.MemberChoices->topLevelItem(r);
            if (!choice->toolTip(0).isEmpty()) QCOMPARE(TipShown(choice->toolTip(0)), choice->text(0));
          }
          QCOMPARE(Plain(d.lblTotalStake->text()), settled.total);
          d.txtPaid->clear();
          QTest::keyClicks(d.txtPaid, Typed(settled.paid));
          QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        }));
        QCOMPARE(AccountsRow(a, member), settled);
      }
    }));

    // The saved files, read afresh, and the site written from them.
    const auto fresh = FreshEngine(folder);
    QVERIFY(fresh->LoadAll().ToBool());
    for (const QString& member : members)
      QCOMPARE(sweeps::StoredAmount(fresh->Members(ToStd(member), "paid")), 1.25);
    QTemporaryDir site;
    const QMap<QString, QString> pages = WrittenSite(folder, site.path());
    QStringList member_pages;
    const QRegularExpression link(QStringLiteral("href=\"\\./([^\"#]+)\""));
    for (auto page = pages.begin(); page != pages.end(); ++page) {
      for (auto it = link.globalMatch(page.value()); it.hasNext();) {
        const QString target = it.next().captured(1);
        if (target.endsWith(QLatin1String(".html")))
          QVERIFY2(pages.contains(target), qPrintable(page.key() + " links to " + target));
      }
      if (page.key().startsWith(QLatin1String("member-"))) {
        member_pages << page.key();
        QCOMPARE(MemberPage(page.value()), settled);
      }
    }
    QCOMPARE(member_pages.size(), members.size());
    for (const QString& member : members) {
      const QString shown = member.toHtmlEscaped();
      for (const char* sweep_page : {"accounts.html", "index.html"})
        QVERIFY2(pages[QLatin1String(sweep_page)].contains(shown), qPrintable(member));
      int sweeps_naming = 0;
      for (auto page = pages.begin(); page != pages.end(); ++page)
        if (page.key().startsWith(QLatin1String("sweep-")) && page.value().contains(">" + shown + "</a>")) ++sweeps_naming;
      QVERIFY2(sweeps_naming == 2, qPrintable(member));
    }
  }

  // Names from many languages that differ in one letter or accent: each is a member of its own
  // through the Members window and every choice dialog, with its own team, player, guess and
  // payment in Member Details, Accounts, the printed lists and every page of the site.
  void namesApartInOneLetterStayApartOnEveryRoad() {
    struct Member {
      QString name, team, player, guess;
      int bid, paid;  // cents
      QString scorer() const { return player.left(player.lastIndexOf(QLatin1String(" ("))); }  // without the country
      Figures figures() const {
        const int total = 100 + bid;
        return {Cents(total), Cents(paid), Cents(total - paid), total > paid};
      }
    };
    QList<Member> members;
    for (const auto& [one, other] : testing_support::kNamesApart)
      for (const char* name : {one, other}) {
        const int i = int(members.size());
        members.append({QString::fromUtf8(name), {}, {}, QString::number(100 + i), 5 * (i + 1), 50 * (i + 1)});
      }
    QStringList names;
    for (const Member& m : members) names << m.name;
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    // No name is taken for another's, so nothing asks; a box that does is closed and told.
    MessageBoxes boxes(QList<QMessageBox::StandardButton>(200, QMessageBox::Ok));
    AddMembers(main, names);
    QVERIFY2(boxes.Seen().isEmpty(), qPrintable(boxes.Text()));
    QCOMPARE(sweeps::Names(gobjKelvane->MembersList()), names);

    Trigger(main, "Manage");
    frmSweeps& w = frmSweeps::Get();
    NewSweep(w, "Tournament Winner", &frmNewSweep::optStake, "1.00");
    NewSweep(w, "Top Scorer", &frmNewSweep::optBid, "");
    NewSweep(w, "Total Goals", &frmNewSweep::optFun, "");
    Choose(w, "Tournament Winner");
    QVERIFY(w.TeamList->topLevelItemCount() >= members.size());
    for (int i = 0; i < members.size(); ++i) {
      members[i].team = w.TeamList->topLevelItem(i)->text(team_column::Team);
      QVERIFY(OnModal<frmTeamListEntry>([&] { DoubleClick(w.TeamList, w.TeamList->topLevelItem(i)->text(0)); },
                                        [&](frmTeamListEntry& d) {
                                          d.cboMember->setEditText(members[i].name);
                                          QTest::mouseClick(d.cmdOK, Qt::LeftButton);
                                        }));
    }
    QTest::mouseClick(w.cmdApply, Qt::LeftButton);
    Choose(w, "Top Scorer");
    for (int i = 0; i < members.size(); ++i)
      QVERIFY(OnModal<frmPlayerListEntry>([&] { DoubleClick(w.PlayerList, "[New]"); }, [&](frmPlayerListEntry& d) {
        d.cboPlayer->setCurrentIndex(0);
        members[i].player = d.cboPlayer->currentText();
        d.cboMember->setEditText(members[i].name);
        QTest::keyClicks(d.txtBid, Typed(Cents(members[i].bid)));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      }));
    QTest::mouseClick(w.cmdApply, Qt::LeftButton);
    Choose(w, "Total Goals");
    for (const Member& m : members)
      QVERIFY(OnModal<frmNumberListEntry>([&] { DoubleClick(w.NumberList, "[New]"); }, [&](frmNumberListEntry& d) {
        QTest::keyClicks(d.txtChoice, m.guess);
        d.cboMember->setEditText(m.name);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
      }));
    QTest::mouseClick(w.cmdApply, Qt::LeftButton);

    // Each row of the sweeps window, on screen and printed, names the member it was given to.
    app_testing::PrintCapture capture;
    const auto printed_with = [&](QTreeWidget* list, int choice_column, int member_column, auto choice_of) {
      QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
      for (const Member& m : members) {
        const QList<QTreeWidgetItem*> rows = list->findItems(m.name, Qt::MatchExactly, member_column);
        QVERIFY2(rows.size() == 1, qPrintable(m.name));
        QCOMPARE(rows[0]->text(choice_column), choice_of(m));
        const QStringList line = PrintedLine(m.name);
        QVERIFY2(line.contains(choice_of(m)), qPrintable(m.name + ": " + line.join(" | ")));
      }
    };
    Choose(w, "Tournament Winner");
    printed_with(w.TeamList, team_column::Team, team_column::Member, [](const Member& m) { return m.team; });
    Choose(w, "Top Scorer");
    printed_with(w.PlayerList, player_column::Player, player_column::Member, [](const Member& m) { return m.player; });
    Choose(w, "Total Goals");
    printed_with(w.NumberList, number_column::Number, number_column::Member, [](const Member& m) { return m.guess; });
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    app_testing::ProcessDeletions();

    // Each pays an amount of their own; Member Details shows their choices, Accounts their row.
    QVERIFY(OnModal<frmAccounts>([&] { Trigger(main, "Accounts"); }, [&](frmAccounts& a) {
      for (const Member& m : members) {
        QVERIFY(OnModal<frmMemberDetails>([&] { DoubleClick(a.lvwMembers, m.name); }, [&](frmMemberDetails& d) {
          QStringList choices;
          for (int r = 0; r < d.MemberChoices->topLevelItemCount(); ++r)
            choices << d.MemberChoices->topLevelItem(r)->text(1);
          choices.sort();
          QStringList wanted = {m.team, m.scorer(), m.guess};
          wanted.sort();
          QCOMPARE(choices, wanted);
          d.txtPaid->clear();
          QTest::keyClicks(d.txtPaid, Typed(Cents(m.paid)));
          QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        }));
        QCOMPARE(AccountsRow(a, m.name), m.figures());
      }
      for (const Member& m : members) {
        QVERIFY(OnModal<frmMemberDetails>([&] { DoubleClick(a.lvwMembers, m.name); },
                                          [&](frmMemberDetails& d) { QCOMPARE(DetailsOf(d), m.figures()); }));
      }
      QTest::mouseClick(a.cmdPrint, Qt::LeftButton);
      for (const Member& m : members) {
        const QTreeWidgetItem* row = Row(a.lvwMembers, m.name);
        QCOMPARE(PrintedLine(m.name), (QStringList{row->text(0), row->text(1), row->text(2), row->text(3)}));
      }
    }));
    QVERIFY2(boxes.Seen().isEmpty(), qPrintable(boxes.Text()));

    // The saved files, read afresh, and the site written from them: a page for each member
    // under a file name of its own, titled with the name, showing that member's figures and choices.
    const auto fresh = FreshEngine(folder);
    QVERIFY(fresh->LoadAll().ToBool());
    QTemporaryDir site;
    const QMap<QString, QString> pages = WrittenSite(folder, site.path());
    QMap<QString, QString> member_pages;  // member to file name
    for (auto page = pages.begin(); page != pages.end(); ++page) {
      if (!page.key().startsWith(QLatin1String("member-"))) continue;
      const QString title = QRegularExpression(QStringLiteral("<title>(.*?)</title>")).match(page.value()).captured(1);
      const auto m = std::find_if(members.begin(), members.end(), [&](const Member& m) { return title == m.name.toHtmlEscaped(); });
      QVERIFY2(m != members.end(), qPrintable(page.key() + ": " + title));
      QVERIFY2(!member_pages.contains(m->name), qPrintable(page.key()));
      member_pages[m->name] = page.key();
      QCOMPARE(MemberPage(page.value()), m->figures());
      for (const QString& choice : {m->team, m->scorer(), m->guess})
        QVERIFY2(page.value().contains(choice.toHtmlEscaped()), qPrintable(page.key() + ": " + choice));
    }
    QCOMPARE(member_pages.size(), members.size());
    const QString accounts = pages[QStringLiteral("accounts.html")];
    for (const Member& m : members) {
      QCOMPARE(sweeps::StoredAmount(fresh->Members(ToStd(m.name), "paid")), m.paid / 100.0);
      QCOMPARE(AccountsPageRow(accounts, m.name), m.figures());
      QVERIFY2(pages[QStringLiteral("index.html")].contains(">" + m.name.toHtmlEscaped() + "</a>"), qPrintable(m.name));
      // Each sweep's page holds the member's choice on the row that links the member's page.
      for (auto page = pages.begin(); page != pages.end(); ++page) {
        if (!page.key().startsWith(QLatin1String("sweep-"))) continue;
        const QString link = QStringLiteral("href=\"./%1\"").arg(member_pages[m.name]);
        const int at = page.value().indexOf(link);
        QVERIFY2(at >= 0 && page.value().indexOf(link, at + 1) < 0, qPrintable(page.key() + ": " + m.name));
        const int row = page.value().lastIndexOf(QLatin1String("<tr"), at);
        const QString cells = page.value().mid(row, page.value().indexOf(QLatin1String("</tr>"), at) - row);
        QVERIFY2(cells.contains(">" + m.name.toHtmlEscaped() + "</a>"), qPrintable(cells));
        const QString choice = page.key().contains(QLatin1String("winner"), Qt::CaseInsensitive)   ? m.team
                               : page.key().contains(QLatin1String("scorer"), Qt::CaseInsensitive) ? m.player
                                                                                                    : m.guess;
        QVERIFY2(cells.contains(">" + choice.toHtmlEscaped() + "<"), qPrintable(cells));
      }
    }
  }
};

QTEST_MAIN(PoolEndToEndTest)
#include "pool_end_to_end_test.moc"
