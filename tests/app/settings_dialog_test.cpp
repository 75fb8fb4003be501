// The settings dialog with the real engine on a temporary copy of the shipped data: the time
// zone chosen from the machine's zone or the stored settings, the team boxes, the colour picker
// answered by the test, what Apply, OK and Cancel store and redraw, and the two ways in.
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "app/kit/colour_values.h"
#include "app/kit/program.h"
#include "app/kit/score_text.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_properties.h"
#include "app/shell/frm_splash.h"
#include "app/shell/groups_view.h"
#include "app/shell/schedule_view.h"
#include "app/shell/start.h"
#include "app/shell/time_zones.h"
#include "tests/app/support/local_zone.h"
#include "tests/app/support/message_boxes.h"
#include "tests/app/support/modal_dialogs.h"
#include "tests/app/support/program_fixture.h"

using namespace pitchlog;
using app_testing::LocalZone;
using app_testing::MessageBoxes;
using app_testing::ModalDialog;
using app_testing::ProgramFolder;
using app_testing::StartToMainWindow;

namespace {

// The exact entry texts of the time zone list: Choose finds entries with findText, which matches
// the whole text, so a space or a comma out of place makes the test stop at qFatal. Zero carries a
// blank where the sign would be.
const QString kAmsterdam = QStringLiteral("( 00:00) Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna");
const QString kAthens = QStringLiteral("(+01:00) Athens, Istanbul, Minsk");
const QString kHelsinki = QStringLiteral("(+01:00) Helsinki, Kyiv, Riga, Sofia, Tallinn, Vilnius");
const QString kKathmandu = QStringLiteral("(+04:45) Kathmandu");
const QString kChennai = QStringLiteral("(+04:30) Chennai, Kolkata, Mumbai, New Delhi");

// Colours are packed with red in the low byte and blue in the third byte, so 255 is pure red and
// 16711680 is pure blue. The ghost rows below follow the same order.
constexpr int32_t kRed = 255;
constexpr int32_t kGreen = 65280;
constexpr int32_t kBlue = 16711680;
// The shipped colours.
constexpr int32_t kMyTeamColour = 255;
// The ghost of kMyTeamColour: each channel is moved halfway to 255, rounding down. Red 255 stays
// 255, and green and blue go from 0 to 127, giving 255 + 127*256 + 127*65536.
constexpr int32_t kMyTeamGhost = 8355839;
constexpr int32_t kMyOtherTeamColour = 16711680;
// The ghost of the shipped blue: red and green become 127 and blue stays 255, giving 127 + 127*256
// + 255*65536.
constexpr int32_t kMyOtherTeamGhost = 16744319;

// The shipped settings with the value of `key` replaced.
void SetStored(const ProgramFolder& folder, const char* key, const QByteArray& value) {
  QByteArray properties = folder.Read("Data/properties.xml");
  // Matches the element either with its text or in self-closing form, and replaces every match. A
  // key with no element leaves the file as it was. An empty value writes an open and close pair
  // with nothing between.
  const QRegularExpression element(QStringLiteral("<%1>[^<]*</%1>|<%1/>").arg(QLatin1String(key)));
  const QString replaced = QString::fromUtf8(properties).replace(
      element, QStringLiteral("<%1>%2</%1>").arg(QLatin1String(key), QString::fromUtf8(value)));
  folder.Write("Data/properties.xml", replaced.toUtf8());
}

// A setting as the settings file on disk holds it.
QString Saved(const ProgramFolder& folder, const char* key) {
  const QString text = QString::fromUtf8(folder.Read("Data/properties.xml"));
  // Only the open and close form is matched. A self-closing or absent element therefore reads as
  // an empty string, the same as an empty value.
  const QRegularExpression element(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(key)));
  const QRegularExpressionMatch match = element.match(text);
  return match.hasMatch() ? match.captured(1) : QString();
}

// Reads the value that the running program holds, not the file. Tests compare it with Saved to
// tell a change that was applied from one that was stored.
QString InMemory(const char* key) { return ToQ(gobjKelvane->Properties(key).ToString()); }

// Shows the dialog without a modal loop, so the test can go on to set its boxes and click its
// buttons directly.
frmProperties& OpenDialog() {
  frmProperties& d = frmProperties::Get();
  d.show();
  return d;
}

void Choose(QComboBox* box, const QString& text) {
  const int index = box->findText(text);
  // Stopping here keeps a text that is missing from the list from turning into index -1, which
  // would look like a deliberate empty selection. An empty text finds the blank first entry of the
  // team boxes.
  if (index < 0) qFatal("%s is not offered", qPrintable(text));
  box->setCurrentIndex(index);
}

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Clicks a colour button and answers the picker: accepts `answer`, or cancels after moving the
// picker to another colour when there is none. Gives the colour the picker started from.
QColor PickColour(QPushButton* button, std::optional<QColor> answer) {
  QColor started;
  // The handler is set up before the click because the picker opens modally inside it and must be
  // answered from there. When cancelling, the picker is first moved to a colour that no test uses,
  // so a cancel that kept the picker's colour would show.
  ModalDialog picker(QStringLiteral("CommonControls"), [&](QWidget& w) {
    auto& dialog = static_cast<QColorDialog&>(w);
    started = dialog.currentColor();
    dialog.setCurrentColor(answer.value_or(QColor(12, 34, 56)));
    if (answer)
      dialog.accept();
    else
      dialog.reject();
  });
  Click(button);
  // Without this check a button that opened no picker would return an invalid colour and fail
  // later for an unclear reason.
  if (!picker.Seen()) qFatal("the colour picker did not open");
  return started;
}

// The column headings of a column list (0 To 3, 0 To n).
QStringList Headings(const kelvane::Variant& list) {
  // Row 0 of the two-dimensional array holds the headings, and the second dimension runs over the
  // columns from 0 to UBound(2). Anything that is not an array yields an empty list, and the
  // caller checks for that.
  QStringList headings;
  if (!list.IsArray()) return headings;
  const kelvane::Array& array = list.AsArray();
  for (int32_t i = 0; i <= array.UBound(2); ++i) headings << ToQ(array.at(0, i).ToString());
  return headings;
}

// The dialog shows each team's colour as the text colour of its team box, read here from the
// ButtonText role.
QColor ForeColour(const QComboBox* box) { return box->palette().color(QPalette::ButtonText); }

// A linear search over the top-level rows by game id. It gives nullptr when the game is not
// listed.
const QTreeWidgetItem* ScheduleRow(const frmMain& main, const QString& game) {
  for (int i = 0; i < main.ScheduleList->topLevelItemCount(); ++i)
    if (main.ScheduleList->topLevelItem(i)->text(schedule_column::GameID) == game)
      return main.ScheduleList->topLevelItem(i);
  return nullptr;
}

}  // namespace

class SettingsDialogTest : public QObject {
  Q_OBJECT

  // The dialog selects a zone by the machine's; where no entry fits it (UTC+13:45) OK stops at a
  // message. Tests that set no zone of their own run at UTC, whatever the run's zone.
  const LocalZone run_zone_{"UTC"};

 private slots:
  void initTestCase() { app_testing::UseTemporaryRegistry(); }
  void cleanup() {
    frmProperties::Unload();
    app_testing::ProcessDeletions();
    app_testing::ResetProgram();
  }

  // ---- The rules ----

  void timeDifferenceFromZone_data() {
    // The figure is the six characters inside an entry's parentheses: a sign or blank, then hours
    // and minutes. The minutes count as a fraction of an hour, so 45 adds 0.75 and 30 adds 0.5.
    QTest::addColumn<QString>("figure");
    QTest::addColumn<double>("hours");
    QTest::newRow("west with half an hour") << "-04:30" << -4.5;
    QTest::newRow("east with three quarters") << "+04:45" << 4.75;
    QTest::newRow("zero") << " 00:00" << 0.0;
    QTest::newRow("farthest west") << "-12:00" << -12.0;
    QTest::newRow("farthest east") << "+12:00" << 12.0;
  }
  void timeDifferenceFromZone() {
    QFETCH(QString, figure);
    QFETCH(double, hours);
    QCOMPARE(TimeDifferenceFromZone(figure), hours);
  }

  void defaultTimeDifference_data() {
    // The machine's offset east of UTC in minutes, turned into hours less one and rounded half to
    // even. For example, 330 gives 5.5 - 1 = 4.5, which rounds to 4; 150 gives 1.5, which rounds
    // to 2; and -150 gives -3.5, which rounds to -4.
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("hours");
    QTest::newRow("UTC+1, the stored zone") << 60 << 0;
    QTest::newRow("UTC+2") << 120 << 1;
    QTest::newRow("UTC") << 0 << -1;
    QTest::newRow("UTC-5") << -300 << -6;
    QTest::newRow("UTC+5:30, half to even down") << 330 << 4;
    QTest::newRow("UTC+2:30, half to even up") << 150 << 2;
    QTest::newRow("UTC-2:30, half to even") << -150 << -4;
  }
  void defaultTimeDifference() {
    QFETCH(int, minutes);
    QFETCH(int, hours);
    QCOMPARE(DefaultTimeDifference(minutes), hours);
  }

  void ghostColour_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("ghost");
    // Each channel goes to the floor of (c + 255) / 2. In the last row, (10, 11, 200) becomes
    // (132, 133, 227): 132.5 and 227.5 round down, and 133 is exact.
    QTest::newRow("red") << kRed << 255 + 256 * 127 + 65536 * 127;
    QTest::newRow("black") << 0 << 127 + 256 * 127 + 65536 * 127;
    QTest::newRow("white") << 0xFFFFFF << 0xFFFFFF;
    QTest::newRow("the shipped blue") << kMyOtherTeamColour << kMyOtherTeamGhost;
    QTest::newRow("halves round down") << (10 + 256 * 11 + 65536 * 200) << (132 + 256 * 133 + 65536 * 227);
  }
  void ghostColour() {
    QFETCH(int, colour);
    QFETCH(int, ghost);
    QCOMPARE(GhostColour(colour), ghost);
    // LongColour and LongRgb must round-trip every value, including black and white, so that a
    // colour stored as a number comes back unchanged.
    QCOMPARE(LongRgb(LongColour(colour)), colour);
  }

  void everyEntryNamesItsDifference() {
    const auto entries = TimeZoneEntries();
    // The dialog's list is expected to hold exactly these 51 entries. The same count is checked
    // against the combo box when the dialog opens.
    QCOMPARE(entries.size(), size_t{51});
    const QRegularExpression shape(QStringLiteral(R"(^\(([-+ ])(\d\d):(\d\d)\) \S)"));
    QSet<int> whole_hours;
    // The start is below any offset the list can hold, so the first entry always passes the order
    // check.
    double previous = -100;
    for (const char* entry : entries) {
      const QString text = QLatin1String(entry);
      const QRegularExpressionMatch match = shape.match(text);
      QVERIFY2(match.hasMatch(), entry);
      const double hours = TimeDifferenceFromZone(text.mid(1, 6));
      // A blank sign must go with a zero difference and a real sign with any other, so "-00:00"
      // and "( 01:00)" would both fail.
      QVERIFY2((match.captured(1) == QLatin1String(" ")) == (hours == 0), entry);
      QVERIFY2(hours >= previous, entry);
      previous = hours;
      if (hours == static_cast<int>(hours)) whole_hours.insert(static_cast<int>(hours));
    }
    // Every whole hour from -12 to 12 must have an entry. Fractional entries such as 4.75 do not
    // count towards this.
    for (int hour = -12; hour <= 12; ++hour) QVERIFY2(whole_hours.contains(hour), qPrintable(QString::number(hour)));
  }

  // The figures are not offsets from UTC: the dialog says from where, with examples the list
  // bears out. A zero reads as in a sentence, without the list's blank for its sign.
  void theNoteSaysWhereTheFiguresCountFrom() {
    ProgramFolder folder;
    StartToMainWindow(folder);
    frmProperties& d = OpenDialog();
    const QString note = d.lblTimeZoneNote->text();
    QVERIFY(d.lblTimeZoneNote->isVisible());
    QVERIFY2(note.contains(QStringLiteral("UTC+1")), qPrintable(note));
    QVERIFY2(!note.contains(QStringLiteral("( ")), qPrintable(note));
    // An example is a word followed by a parenthesised figure whose sign may be left out. A
    // missing sign is read as the list's blank, so the figure can be compared with the start of
    // the entry that contains the word.
    const QRegularExpression example(QStringLiteral(R"((\w+) \(([-+]?)(\d\d:\d\d)\))"));
    int examples = 0;
    bool zero = false;
    for (const QRegularExpressionMatch& m : example.globalMatch(note)) {
      ++examples;
      const QString sign = m.captured(2).isEmpty() ? QStringLiteral(" ") : m.captured(2);
      zero = zero || m.captured(3) == QLatin1String("00:00");
      const int i = d.cboTimeZone->findText(m.captured(1), Qt::MatchContains);
      const QString figure = QLatin1Char('(') + sign + m.captured(3) + QLatin1Char(')');
      // The example's place name must appear in some entry, and that entry must start with the
      // same figure. A note whose figure differs from the list fails here.
      QVERIFY2(i >= 0 && d.cboTimeZone->itemText(i).startsWith(figure), qPrintable(m.captured(0)));
    }
    // The note must give at least two examples, and one of them must be a zero difference.
    QVERIFY(examples >= 2);
    QVERIFY(zero);
  }

  // ---- Opening ----

  void selectsTheTimeZone_data() {
    // POSIX and Etc names state the machine's zone. Etc/GMT-1 is UTC+1 because of the inverted
    // sign, and NST3:30 is UTC-3:30.
    QTest::addColumn<QByteArray>("zone");            // the machine's
    QTest::addColumn<QByteArray>("timedifference");  // stored
    QTest::addColumn<QByteArray>("timezone");        // stored
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("difference");  // in memory after the load
    struct Row {
      const char* name;
      QByteArray zone, timedifference, timezone;
      QString selected;
      const char* difference;
    };
    // The difference is the machine's offset less one hour, and an entry that fits it exactly is
    // taken. For example, UTC+5:30 gives 4.5 and the Chennai entry. Where no entry fits, whole
    // hours are used: UTC+10:30 rounds 9.5 to 10. UTC-12 gives -13, which no entry holds, so
    // nothing is selected. Among equal figures the first entry wins, such as Athens before
    // Helsinki.
    const Row rows[] = {
        {"first start at UTC+1: the first entry worth 0", "Etc/GMT-1", "", "", kAmsterdam, "0"},
        {"first start at UTC+2", "Etc/GMT-2", "", "", kAthens, "1"},
        {"first start at UTC+5:30: its own entry", "Asia/Kolkata", "", "", kChennai, "4.5"},
        {"first start in Newfoundland", "NST3:30", "", "", "(-04:30) Newfoundland", "-4.5"},
        {"first start in Iran", "IRST-3:30", "", "", "(+02:30) Tehran", "2.5"},
        {"first start in Afghanistan", "AFT-4:30", "", "", "(+03:30) Kabul", "3.5"},
        {"first start in Nepal", "NPT-5:45", "", "", kKathmandu, "4.75"},
        {"first start in Myanmar", "MMT-6:30", "", "", "(+05:30) Rangoon", "5.5"},
        {"first start in South Australia", "ACST-9:30", "", "", "(+08:30) Adelaide, Darwin", "8.5"},
        {"first start at UTC+10:30: no entry, whole hours", "LHST-10:30", "", "",
         "(+10:00) Magadam, New Caledonia, Solomon Is.", "10"},
        {"first start at UTC", "UTC", "", "", "(-01:00) Greenwich Mean Time : Dublin, Edinburgh, Lisbon, London",
         "-1"},
        {"first start where no entry fits", "Etc/GMT+12", "", "", "", "-13"},
        {"stored difference with a fraction", "UTC", "-4.5", "", "(-04:30) Newfoundland", "-4.5"},
        {"stored difference of the first entry", "UTC", "-12", "", "(-12:00) Midway Island, Samoa", "-12"},
        {"stored zone wins over the difference", "UTC", "1", kHelsinki.toLatin1(), kHelsinki, "1"},
        {"stored zone that the list lacks: by the difference", "UTC", "1", "(+01:00) Atlantis", kAthens, "1"},
        {"stored difference that is no number counts as 0", "UTC", "soon", "", kAmsterdam, "soon"},
    };
    // Each row is fed to the test function under its name. The difference is widened to a QString
    // so it can be compared with InMemory.
    for (const Row& r : rows)
      QTest::newRow(r.name) << r.zone << r.timedifference << r.timezone << r.selected << QString::fromLatin1(r.difference);
  }
  void selectsTheTimeZone() {
    QFETCH(QByteArray, zone);
    QFETCH(QByteArray, timedifference);
    QFETCH(QByteArray, timezone);
    QFETCH(QString, selected);
    QFETCH(QString, difference);
    ProgramFolder folder;
    // An empty value leaves an empty element, so each row starts with no stored setting unless it
    // gives one.
    SetStored(folder, "timedifference", timedifference);
    SetStored(folder, "timezone", timezone);
    const QByteArray before = folder.Read("Data/properties.xml");
    StartToMainWindow(folder);
    // The zone is set after the start, so it is the opening of the dialog that reads it to choose
    // the default.
    LocalZone local(zone);
    frmProperties& d = OpenDialog();
    QCOMPARE(d.windowTitle(), QStringLiteral("Options"));
    QCOMPARE(d.cboTimeZone->count(), 51);
    QCOMPARE(d.cboTimeZone->currentText(), selected);
    // When nothing was stored, opening puts the chosen default into memory, such as "-13" for
    // UTC-12. A stored value that is no number stays as it was, even though the selection treats
    // it as 0.
    QCOMPARE(InMemory("timedifference"), difference);
    // A default chosen on opening does not count as a change, so Apply starts disabled.
    QVERIFY(!d.cmdApply->isEnabled());
    // The default reaches the file only with the next save.
    QCOMPARE(folder.Read("Data/properties.xml"), before);
  }

  void teamBoxesOfferEveryTeam() {
    ProgramFolder folder;
    SetStored(folder, "myteam", "ENG");
    SetStored(folder, "myotherteam", "XXX");
    StartToMainWindow(folder);
    frmProperties& d = OpenDialog();
    const kelvane::Variant list = gobjKelvane->TeamList();
    const kelvane::Array& teams = list.AsArray();
    QStringList names;
    // Row 1 of the team list holds the names. The boxes show these names, while the settings store
    // the team codes, such as ENG for England.
    for (int32_t i = 0; i <= teams.UBound(2); ++i) names << ToQ(teams.at(1, i).ToString());
    QStringList my_team, my_other_team;
    for (int i = 0; i < d.cboMyTeam->count(); ++i) my_team << d.cboMyTeam->itemText(i);
    for (int i = 0; i < d.cboMyOtherTeam->count(); ++i) my_other_team << d.cboMyOtherTeam->itemText(i);
    QCOMPARE(names.size(), 32);
    // The other-team box keeps the list's own order, and the user's team box is sorted. Both start
    // with a blank entry for no team.
    QCOMPARE(my_other_team, QStringList{QString()} + names);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(my_team, QStringList{QString()} + sorted);
    // This shows the sort ignores case. A case-sensitive sort would put "USA" first, since 'S'
    // comes before 'r'.
    QVERIFY(my_team.indexOf("Uruguay") < my_team.indexOf("USA"));

    QCOMPARE(d.cboMyTeam->currentText(), QStringLiteral("England"));
    // A stored team that is not among the teams: no selection, and OK stores none.
    QCOMPARE(d.cboMyOtherTeam->currentIndex(), -1);
    QCOMPARE(ForeColour(d.cboMyTeam), LongColour(kMyTeamColour));
    QCOMPARE(ForeColour(d.cboMyOtherTeam), LongColour(kMyOtherTeamColour));
    QVERIFY(!d.cmdApply->isEnabled());
    Choose(d.cboMyTeam, QStringLiteral("Qatar"));
    QVERIFY(d.cmdApply->isEnabled());
    // A change of team leaves the box's colour.
    QCOMPARE(ForeColour(d.cboMyTeam), LongColour(kMyTeamColour));
    Click(d.cmdOK);
    QCOMPARE(Saved(folder, "myteam"), QStringLiteral("QAT"));
    // The box with no selection stores an empty value, replacing XXX in the file.
    QCOMPARE(Saved(folder, "myotherteam"), QString());
  }

  // ---- Storing ----

  void okStoresEveryChoiceAndRedraws() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    // The kick-off as drawn before the dialog, with the default difference of the UTC run.
    const QString kick_off_before = ScheduleRow(main, "A1")->text(schedule_column::GameTime);
    frmProperties& d = OpenDialog();
    Choose(d.cboTimeZone, kKathmandu);
    // Nothing keeps the two teams apart.
    Choose(d.cboMyTeam, QStringLiteral("Qatar"));
    Choose(d.cboMyOtherTeam, QStringLiteral("Qatar"));
    Click(d.cmdOK);
    // OK both stores and unloads the dialog.
    QVERIFY(!frmProperties::IsLoaded());

    QCOMPARE(Saved(folder, "timedifference"), QStringLiteral("4.75"));
    QCOMPARE(Saved(folder, "timezone"), kKathmandu);
    QCOMPARE(Saved(folder, "myteam"), QStringLiteral("QAT"));
    QCOMPARE(Saved(folder, "myotherteam"), QStringLiteral("QAT"));
    // Colours that were not touched are still written, as the shipped numbers.
    QCOMPARE(Saved(folder, "myteamcolour"), QString::number(kMyTeamColour));
    QCOMPARE(Saved(folder, "myotherteamghost"), QString::number(kMyOtherTeamGhost));
    // The schedule shows the kick-off 4:45 later, in the user's team's (past) colour.
    const QTreeWidgetItem* row = ScheduleRow(main, "A1");
    // The engine's game time and the drawn text must agree. Checking only one would miss a redraw
    // that used the old difference.
    QCOMPARE(gobjKelvane->GameTime(kelvane::Variant("A1")), std::string("2022-11-20 21:45:00"));
    QCOMPARE(row->text(schedule_column::GameTime), KickOffText(ParseGameTime("2022-11-20 21:45:00")));
    QVERIFY(row->text(schedule_column::GameTime) != kick_off_before);
    // The home side is the user's team, drawn in its ghost colour rather than its full colour.
    QCOMPARE(row->foreground(schedule_column::Home).color(), LongColour(kMyTeamGhost));
  }

  void emptyTeamEntryStoresNoTeam() {
    ProgramFolder folder;
    SetStored(folder, "myteam", "ENG");
    SetStored(folder, "myotherteam", "ARG");
    StartToMainWindow(folder);
    frmProperties& d = OpenDialog();
    Choose(d.cboMyTeam, QString());
    Click(d.cmdApply);
    // Apply stores and keeps the dialog open. It then disables itself again until the next change.
    QVERIFY(frmProperties::IsLoaded() && d.isVisible());
    QVERIFY(!d.cmdApply->isEnabled());
    QCOMPARE(Saved(folder, "myteam"), QString());
    // Only the box that changed is cleared. The other team keeps ARG.
    QCOMPARE(Saved(folder, "myotherteam"), QStringLiteral("ARG"));
  }

  void noTimeZoneIsRefused_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("OK") << "cmdOK";
    QTest::newRow("Apply") << "cmdApply";
  }
  void noTimeZoneIsRefused() {
    QFETCH(QString, button);
    ProgramFolder folder;
    StartToMainWindow(folder);
    const QByteArray before = folder.Read("Data/properties.xml");
    // UTC-12 gives a difference of -13, which no entry holds, so the time zone box opens with no
    // selection.
    LocalZone local("Etc/GMT+12");  // no entry fits: nothing is selected
    frmProperties& d = OpenDialog();
    QCOMPARE(d.cboTimeZone->currentIndex(), -1);
    Choose(d.cboMyTeam, QStringLiteral("Qatar"));
    // Answers one box with Ok. Seen then shows that exactly one was raised.
    MessageBoxes boxes({QMessageBox::Ok});
    // The button is found by its object name from the data row, so both rows drive the same
    // checks.
    Click(d.findChild<QPushButton*>(button));
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Text(), QStringLiteral("please select a time zone"));
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.Seen()[0].title, QStringLiteral("Orvessa Pitchlog"));
    QVERIFY(frmProperties::IsLoaded() && d.isVisible());
    // The refusal stores nothing, including the team that was chosen.
    QCOMPARE(folder.Read("Data/properties.xml"), before);
    // The team choice does not reach memory either.
    QCOMPARE(InMemory("myteam"), QString());
  }

  void okWithoutChangesStillSavesAndRedraws() {
    ProgramFolder folder;
    SetStored(folder, "timedifference", "1");
    frmMain& main = StartToMainWindow(folder);
    // With the file removed, the checks below can pass only if OK writes every setting again,
    // changed or not.
    folder.Remove("Data/properties.xml");
    main.ScheduleList->clear();
    Click(OpenDialog().cmdOK);
    QCOMPARE(Saved(folder, "timedifference"), QStringLiteral("1"));
    // The stored difference 1 selects Athens, the first +01:00 entry, and OK stores that entry as
    // the zone.
    QCOMPARE(Saved(folder, "timezone"), kAthens);
    // Settings the dialog does not show are written too, with their empty in-memory value.
    QCOMPARE(Saved(folder, "downloadurl"), QString());
    // The cleared schedule is filled again by the redraw after OK, even though nothing changed.
    QVERIFY(main.ScheduleList->topLevelItemCount() > 64);
  }

  void applyThenCancelKeepsWhatWasApplied() {
    ProgramFolder folder;
    StartToMainWindow(folder);
    frmProperties& d = OpenDialog();
    Choose(d.cboTimeZone, kHelsinki);
    Click(d.cmdApply);
    Choose(d.cboTimeZone, kKathmandu);
    // Cancel undoes only what came after the last Apply. Kathmandu is dropped and Helsinki stays,
    // both in the file and in memory.
    Click(d.cmdCancel);
    QVERIFY(!frmProperties::IsLoaded());
    QCOMPARE(Saved(folder, "timezone"), kHelsinki);
    QCOMPARE(InMemory("timezone"), kHelsinki);
    // The difference follows the applied entry: Helsinki's +01:00 gives 1.
    QCOMPARE(InMemory("timedifference"), QStringLiteral("1"));
  }

  // Teams read afresh from a file that can't be read: the boxes stay empty, and Apply leaves the
  // stored teams alone instead of clearing them.
  void withoutTheTeamListTheStoredTeamsStay() {
    ProgramFolder folder;
    SetStored(folder, "myteam", "ENG");
    SetStored(folder, "myotherteam", "ARG");
    StartToMainWindow(folder);
    // Unclosed XML, so re-reading the teams fails.
    folder.Write("Data/teams.xml", "<teams><unclosed></teams>");
    // Re-reads the data files so the broken team list is what the dialog gets.
    gobjKelvane->LoadOthers();
    // Two answers are offered even though one box is expected, so a second box is counted rather
    // than left waiting.
    MessageBoxes boxes({QMessageBox::Ok, QMessageBox::Ok});
    frmProperties& d = OpenDialog();
    // Without a team list neither box has entries, not even the blank one.
    QCOMPARE(d.cboMyTeam->count(), 0);
    Choose(d.cboTimeZone, kAthens);
    Click(d.cmdApply);
    QCOMPARE(Saved(folder, "timezone"), kAthens);
    QCOMPARE(Saved(folder, "myteam"), QStringLiteral("ENG"));
    QCOMPARE(Saved(folder, "myotherteam"), QStringLiteral("ARG"));
    // The failed load was reported, and nothing after it.
    QCOMPARE(boxes.Seen().size(), 1);
    QVERIFY2(boxes.Text().contains(QStringLiteral("teams")), qPrintable(boxes.Text()));
  }

  // ---- Colours ----

  void pickedColourIsUsedButStoredOnlyByApply() {
    ProgramFolder folder;
    StartToMainWindow(folder);
    const QByteArray before = folder.Read("Data/properties.xml");
    frmProperties& d = OpenDialog();
    // The picker starts from the stored colour and the answer is blue.
    QCOMPARE(PickColour(d.cmdMyTeamColour, LongColour(kBlue)), LongColour(kMyTeamColour));
    // The picked colour and its ghost take effect at once in the program-wide values and in the
    // box's text colour.
    QCOMPARE(glngMyTeamColour, kBlue);
    QCOMPARE(glngMyTeamGhost, GhostColour(kBlue));
    QCOMPARE(ForeColour(d.cboMyTeam), LongColour(kBlue));
    QVERIFY(d.cmdApply->isEnabled());
    // The stored setting in memory and the file are still unchanged until Apply.
    QCOMPARE(InMemory("myteamcolour"), QString::number(kMyTeamColour));
    QCOMPARE(folder.Read("Data/properties.xml"), before);

    // The picker starts again from the stored colour, and cancelling it gives that colour back.
    QCOMPARE(PickColour(d.cmdMyTeamColour, std::nullopt), LongColour(kMyTeamColour));
    // Cancelling puts the stored colour and its ghost back into the program-wide values.
    QCOMPARE(glngMyTeamColour, kMyTeamColour);
    QCOMPARE(glngMyTeamGhost, kMyTeamGhost);

    PickColour(d.cmdMyOtherTeamColour, LongColour(kGreen));
    Click(d.cmdApply);
    QCOMPARE(Saved(folder, "myotherteamcolour"), QString::number(kGreen));
    // The ghost of green (0, 255, 0) is (127, 255, 127), which is 127 + 255*256 + 127*65536 =
    // 8388479.
    QCOMPARE(Saved(folder, "myotherteamghost"), QStringLiteral("8388479"));
    // Apply stores the user's team colour as the stored value, since its pick was cancelled.
    QCOMPARE(Saved(folder, "myteamcolour"), QString::number(kMyTeamColour));
    QCOMPARE(glngMyOtherTeamGhost, 8388479);
  }

  void leavingWithoutApplyPutsTheStoredColoursBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "close";
  }
  void leavingWithoutApplyPutsTheStoredColoursBack() {
    QFETCH(QString, how);
    ProgramFolder folder;
    StartToMainWindow(folder);
    const QByteArray before = folder.Read("Data/properties.xml");
    frmProperties& d = OpenDialog();
    PickColour(d.cmdMyTeamColour, LongColour(kGreen));
    PickColour(d.cmdMyOtherTeamColour, LongColour(kRed));
    // Before leaving, the picked colours are in use.
    QCOMPARE(glngMyOtherTeamColour, kRed);
    // Cancel, Esc and the close box must all end the dialog in the same way.
    if (how == "Cancel") Click(d.cmdCancel);
    if (how == "Esc") QTest::keyClick(&d, Qt::Key_Escape);
    if (how == "close") d.close();
    QVERIFY(!frmProperties::IsLoaded());
    QCOMPARE(glngMyTeamColour, kMyTeamColour);
    QCOMPARE(glngMyTeamGhost, kMyTeamGhost);
    QCOMPARE(glngMyOtherTeamColour, kMyOtherTeamColour);
    QCOMPARE(glngMyOtherTeamGhost, kMyOtherTeamGhost);
    // All four colour values return to the stored ones, and nothing is written.
    QCOMPARE(folder.Read("Data/properties.xml"), before);
  }

  // ---- Redrawing the main window ----

  void statisticsListRedrawnByItsType_data() {
    QTest::addColumn<QString>("table");
    // The type's own column list is fetched from the engine for the comparison.
    QTest::addColumn<QString>("type");  // whose columns the list takes; empty: not redrawn
    QTest::newRow("teams") << "Teams Overview" << "teams";
    QTest::newRow("players") << "Top Scorers" << "players";
    QTest::newRow("groups") << "Group Summary" << "";
  }
  void statisticsListRedrawnByItsType() {
    QFETCH(QString, table);
    QFETCH(QString, type);
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    auto* tables = main.findChild<QComboBox*>(QStringLiteral("cboStatsTables"));
    // Where the main window has no such box, the test adds one under the statistics frame with
    // that name. The redraw then has a selected table to go by.
    if (!tables) {
      tables = new QComboBox(main.StatsFrame);
      tables->setObjectName(QStringLiteral("cboStatsTables"));
      tables->addItems({"Teams Overview", "Top Scorers", "Group Summary"});
    }
    Choose(tables, table);
    // The redraw happens whichever tab is showing, not only on the statistics tab.
    main.MainTab->setCurrentIndex(0);  // whichever view shows
    // Emptied, so that any value after OK can only come from the redraw.
    main.varColumns = kelvane::Variant();
    Click(OpenDialog().cmdOK);
    if (type.isEmpty()) {
      QVERIFY(main.varColumns.IsEmpty());
    } else {
      const QStringList expected = Headings(gobjKelvane->StatsColumnsArray(ToStd(type)));
      QVERIFY(!expected.isEmpty());
      // The list must take exactly the headings of its table's type, such as players for Top
      // Scorers.
      QCOMPARE(Headings(main.varColumns), expected);
    }
  }

  void showsTheGroupOfTheSelectedTab() {
    ProgramFolder folder;
    SetStored(folder, "myteam", "ENG");
    frmMain& main = StartToMainWindow(folder);
    // Group B holds England, the stored team.
    main.GroupTab->setCurrentIndex(6);  // group "B"
    frmProperties& d = OpenDialog();
    PickColour(d.cmdMyTeamColour, LongColour(kGreen));
    Click(d.cmdOK);
    // The group table is drawn again after OK, and the team row uses the new colour in full, not
    // its ghost.
    auto* table = main.findChild<QTreeWidget*>(QStringLiteral("GroupTable"));
    QVERIFY(table);
    const QList<QTreeWidgetItem*> england =
        table->findItems(QStringLiteral("England"), Qt::MatchExactly, group_table_column::Team);
    QVERIFY(!england.isEmpty());
    QCOMPARE(england.front()->foreground(group_table_column::Team).color(), LongColour(kGreen));
  }

  // ---- The ways in ----

  void editOptionsOpensTheDialog() {
    ProgramFolder folder;
    frmMain& main = StartToMainWindow(folder);
    // The menu item's object name is "Properties", while its text reads Options.
    auto* item = main.findChild<QAction*>(QStringLiteral("Properties"));
    QVERIFY(item->isEnabled());
    QCOMPARE(item->text(), QStringLiteral("&Options"));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    QString caption;
    // The dialog opens modally from the menu, so it is answered from this handler by clicking
    // Cancel.
    ModalDialog dialog(QStringLiteral("frmProperties"), [&](QWidget& d) {
      caption = d.windowTitle();
      Click(static_cast<frmProperties&>(d).cmdCancel);
    });
    item->trigger();
    QVERIFY(dialog.Seen());
    QCOMPARE(caption, QStringLiteral("Options"));
    // The unload takes effect only once pending deletions have run.
    app_testing::ProcessDeletions();
    QVERIFY(!frmProperties::IsLoaded());
  }

  // In India the first start shows the kick-offs in Indian time once the choice is applied.
  void firstStartInAHalfHourZone() {
    ProgramFolder folder;
    LocalZone local("Asia/Kolkata");
    frmMain& main = StartToMainWindow(folder);
    frmProperties& d = OpenDialog();
    // UTC+5:30 has its own entry, so the difference is 4.5, not the rounded whole hours.
    QCOMPARE(d.cboTimeZone->currentText(), kChennai);
    Click(d.cmdOK);
    QCOMPARE(Saved(folder, "timedifference"), QStringLiteral("4.5"));
    // The kick-off is shown in Indian time: 21:30 with 4.5.
    QCOMPARE(gobjKelvane->GameTime(kelvane::Variant("A1")), std::string("2022-11-20 21:30:00"));
    QCOMPARE(ScheduleRow(main, "A1")->text(schedule_column::GameTime), KickOffText(ParseGameTime("2022-11-20 21:30:00")));
  }

  // Cancel leaves the time difference as it was: the views drawn before and after agree.
  void splashTimeZoneButtonThenCancel() {
    ProgramFolder folder;
    // UTC+2 makes the default difference 1.
    LocalZone local("Etc/GMT-2");
    const QByteArray before = folder.Read("Data/properties.xml");
    // Starts only as far as the splash screen, whose time zone button is the way in here.
    QVERIFY(StartProgram(folder.Path()));
    QString offered;
    ModalDialog dialog(QStringLiteral("frmProperties"), [&](QWidget& w) {
      auto& d = static_cast<frmProperties&>(w);
      // While the dialog is open, the chosen default is already in memory.
      offered = InMemory("timedifference");
      Click(d.cmdCancel);
    });
    Click(frmSplash::Get().cmdTimeZone);
    QVERIFY(dialog.Seen());
    QCOMPARE(offered, QStringLiteral("1"));
    app_testing::ProcessDeletions();
    // Cancel puts back the empty value that was stored.
    QCOMPARE(InMemory("timedifference"), QString());
    frmMain& main = frmMain::Get();
    // Group A, so that its game schedule lists A1 first.
    main.GroupTab->setCurrentIndex(7);  // group "A"
    main.MainTab->setCurrentIndex(1);
    auto* games = main.findChild<QTreeWidget*>(QStringLiteral("GroupSchedule"));
    // Both views must be drawn with the same difference after the cancel.
    QCOMPARE(games->topLevelItem(0)->text(0), ScheduleRow(main, "A1")->text(schedule_column::GameTime));
    QCOMPARE(folder.Read("Data/properties.xml"), before);
  }

  void splashTimeZoneButtonOpensTheDialog() {
    ProgramFolder folder;
    LocalZone local("Etc/GMT-2");
    QVERIFY(StartProgram(folder.Path()));
    QPushButton* button = frmSplash::Get().cmdTimeZone;
    QVERIFY(button->isVisible() && button->isEnabled());
    bool main_shown = false, splash_hidden = false;
    QString selected;
    ModalDialog dialog(QStringLiteral("frmProperties"), [&](QWidget& w) {
      // By the time the dialog shows, the main window is up, and the splash is hidden with its
      // timer stopped. This keeps the splash from moving on while the user chooses.
      main_shown = frmMain::IsLoaded() && frmMain::Get().isVisible();
      splash_hidden = !frmSplash::Get().isVisible() && !frmSplash::Get().Timer1->isActive();
      auto& d = static_cast<frmProperties&>(w);
      selected = d.cboTimeZone->currentText();
      Click(d.cmdOK);
    });
    Click(button);
    QVERIFY(dialog.Seen());
    QVERIFY(main_shown);
    QVERIFY(splash_hidden);
    QCOMPARE(selected, kAthens);
    app_testing::ProcessDeletions();
    // After OK the splash is unloaded, and the main window stays open.
    QVERIFY(!frmSplash::IsLoaded());
    QVERIFY(frmMain::Get().isVisible());
    QCOMPARE(Saved(folder, "timedifference"), QStringLiteral("1"));
    // OK from the splash stores the default that was selected, UTC+2 giving 1 and Athens.
    QCOMPARE(Saved(folder, "timezone"), kAthens);
  }
};

// Runs every private slot in turn, calling cleanup after each. This unloads the dialog and resets
// the program so that no state carries into the next test.
QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
