// The entry kit's rules on their own: what a number box takes, the spin arrows, the goal order
// of a save, and players chosen by id.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

#include "app/entry/entry_kit.h"
#include "app/entry/goal_rows.h"
#include "app/entry/shootout_rules.h"

using namespace pitchlog::entry;

// Each private slot runs as one test under QTEST_MAIN, and a slot ending in _data feeds its rows
// to the slot of the same name, which reads them with QFETCH.
class EntryKitTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row's text is put to a two-digit box with bound 100 and a three-digit box with bound 91.
  // "091" would fail only by the bound, while "090" fails the score box only by its length. Empty
  // text passes both. Signs, spaces, a decimal point, an exponent, a hex prefix and non-ASCII
  // digits fail both.
  void boxesTakeAsciiDigitsOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("score");   // a score box: two digits
    QTest::addColumn<bool>("minute");  // a minute box: three digits, below 91
    QTest::newRow("empty") << "" << true << true;
    QTest::newRow("0") << "0" << true << true;
    QTest::newRow("07") << "07" << true << true;
    QTest::newRow("90") << "90" << true << true;
    QTest::newRow("91") << "91" << true << false;
    QTest::newRow("090") << "090" << false << true;
    QTest::newRow("123") << "123" << false << false;
    QTest::newRow("-0") << "-0" << false << false;
    QTest::newRow("+5") << "+5" << false << false;
    QTest::newRow(" 5") << " 5" << false << false;
    QTest::newRow("5 ") << "5 " << false << false;
    QTest::newRow(".5") << ".5" << false << false;
    QTest::newRow("9e1") << "9e1" << false << false;
    QTest::newRow("&H1") << "&H1" << false << false;
    QTest::newRow("arabic-indic 3") << QString(QChar(0x0663)) << false << false;
    QTest::newRow("fullwidth 5") << QString(QChar(0xFF15)) << false << false;
  }
  // The same text goes to both boxes, so each row checks one input against both limits.
  void boxesTakeAsciiDigitsOnly() {
    QFETCH(QString, text);
    QFETCH(bool, score);
    QFETCH(bool, minute);
    QWidget parent;
    QCOMPARE(DigitBox(2, 100, &parent).Allows(text), score);
    QCOMPARE(DigitBox(3, 91, &parent).Allows(text), minute);
  }

  // Kicks as "1" scored and "0" missed, each side in order; either side may have kicked first.
  void noKickFollowsTheEndOfAShootout_data() {
    // Example, "4-1 ends at the fourth home kick": home scores 4 of 4. Away has 1 from 3 kicks, so
    // its last two kicks can reach only 3, and the shoot-out is over. One more away kick, as in
    // the next row, comes after the end. Every row with after_the_end true has finished false.
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<bool>("after_the_end");
    QTest::addColumn<bool>("finished");
    QTest::newRow("none") << "" << "" << false << false;
    QTest::newRow("going on") << "1" << "0" << false << false;
    QTest::newRow("5-4 after five each") << "11111" << "11110" << false << true;
    QTest::newRow("3-0 after three each") << "111" << "000" << false << true;
    QTest::newRow("4 of 4 against 0 of 4") << "1111" << "0000" << true << false;
    QTest::newRow("4-1 ends at the fourth home kick") << "1111" << "010" << false << true;
    QTest::newRow("a fourth away kick after 4-1") << "1111" << "0100" << true << false;
    QTest::newRow("the 2022 final, France first") << "1111" << "1001" << false << true;
    QTest::newRow("3-2 after four each: a fifth pair to come") << "1110" << "1001" << false << false;
    QTest::newRow("1-0 after five each") << "01000" << "00000" << false << true;
    QTest::newRow("5-4 with the away side first") << "11110" << "11111" << false << true;
    QTest::newRow("level after five each") << "11110" << "11101" << false << false;
    QTest::newRow("sudden death decides the sixth pair") << "111111" << "111110" << false << true;
    QTest::newRow("a seventh pair after the sixth decided") << "1111110" << "1111101" << true << false;
    QTest::newRow("the first kick of a new pair") << "1111111" << "111111" << false << false;
  }
  // Any character other than '1' counts as a miss. Each row is checked with the sides swapped as
  // well, so neither function may depend on which side kicked first.
  void noKickFollowsTheEndOfAShootout() {
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(bool, after_the_end);
    QFETCH(bool, finished);
    const auto kicks = [](const QString& marks) {
      std::vector<bool> scored;
      for (QChar mark : marks) scored.push_back(mark == u'1');
      return scored;
    };
    QCOMPARE(KickedAfterTheEnd(kicks(home), kicks(away)), after_the_end);
    QCOMPARE(KickedAfterTheEnd(kicks(away), kicks(home)), after_the_end);
    QCOMPARE(ShootoutFinished(kicks(home), kicks(away)), finished);
    QCOMPARE(ShootoutFinished(kicks(away), kicks(home)), finished);
  }

  // Scored kicks alone, as the score dialog takes them: which ends some whole shoot-out gives.
  void shootoutTotalsThatAShootoutCanEndWith() {
    // Only totals are given, not the kicks. 4-0 is never an end: at 3-0 after three each, the
    // trailing side's two kicks left can't make 3, so no fourth goal is taken. 6-4 can't happen
    // either, since five each gives at most 5, and sudden death ends one goal apart. Level totals
    // never end.
    const QList<std::pair<int, int>> ends = {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {4, 2}, {5, 3}, {5, 4}, {6, 5}, {11, 10}};
    const QList<std::pair<int, int>> never = {{4, 0}, {5, 0}, {5, 1}, {5, 2}, {6, 4}, {7, 3}, {3, 3}, {0, 0}};
    // Both orders are checked, so neither argument is treated as the home side.
    for (auto [a, b] : ends) QVERIFY2(ShootoutCanEnd(a, b) && ShootoutCanEnd(b, a), qPrintable(QString("%1-%2").arg(a).arg(b)));
    for (auto [a, b] : never) QVERIFY2(!ShootoutCanEnd(a, b) && !ShootoutCanEnd(b, a), qPrintable(QString("%1-%2").arg(a).arg(b)));
  }

  // Take keeps the text as the last number, here 7 from "07". PutBack writes that number back as
  // "07" without sending textChanged.
  void putBackIsSilentAndNumbersCountEmptyAsZero() {
    QWidget parent;
    DigitBox box(2, 100, &parent);
    box.setText(QStringLiteral("07"));
    box.Take();
    QCOMPARE(box.LastNumber(), int16_t(7));
    box.setText(QStringLiteral("x"));
    // The spy is made after "x" is set, so it counts only what PutBack sends.
    QSignalSpy changes(&box, &QLineEdit::textChanged);
    box.PutBack();
    QCOMPARE(box.text(), QStringLiteral("07"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(NumberOf(QString()), int16_t(0));
  }

  // In this control SliderSingleStepSub raises the value and SliderSingleStepAdd lowers it. From
  // 2, three steps down stop at 0, not -1. At 32767, the int16_t maximum, a step up leaves the
  // value where it is.
  void upArrowRaisesAndDownStopsAtZero() {
    QWidget parent;
    SpinControl spin(&parent);
    QCOMPARE(spin.Value(), 0);
    spin.triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
    spin.triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(spin.Value(), 2);
    for (int i = 0; i < 3; ++i) spin.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(spin.Value(), 0);
    spin.SetValue(32767);
    spin.triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(spin.Value(), 32767);
  }

  // GoalOrder returns row indices sorted by minute, and equal minutes keep their row order.
  // Example: "9", "10" and "090" sort as 9, 10, 90, whereas sorting the texts would put "090"
  // first. An empty minute sorts as 0.
  void goalOrderFollowsMinutesThenRows_data() {
    QTest::addColumn<QStringList>("minutes");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("empty counts 0") << QStringList{"70", "", "12"} << QList<int>{1, 2, 0};
    QTest::newRow("same minute keeps row order") << QStringList{"30", "10", "30", "10"} << QList<int>{1, 3, 0, 2};
    QTest::newRow("numbers, not texts") << QStringList{"9", "10", "090"} << QList<int>{0, 1, 2};
    QTest::newRow("none") << QStringList{} << QList<int>{};
  }
  void goalOrderFollowsMinutesThenRows() {
    QFETCH(QStringList, minutes);
    QFETCH(QList<int>, order);
    const std::vector<int> got = GoalOrder(std::vector<QString>(minutes.begin(), minutes.end()));
    QCOMPARE(QList<int>(got.begin(), got.end()), order);
  }

  // Two players of one name stay apart, and a player the list lacks gets an item of his own.
  void playersAreChosenById() {
    // Item 0 is blank, two items share the name Silva but differ by id in their item data, and
    // kNewItem is last. Choosing an id the list lacks inserts an item before kNewItem, so the
    // count goes from 4 to 5 and kNewItem moves to index 4. An empty id chooses the blank item,
    // and ListHolds finds "SILVA" against "Silva".
    QComboBox list;
    list.addItem(QString());
    list.addItem(QStringLiteral("Silva"), QStringLiteral("POR02"));
    list.addItem(QStringLiteral("Silva"), QStringLiteral("POR07"));
    list.addItem(QLatin1String(kNewItem));
    QCOMPARE(ChosenPlayerID(&list), std::string());
    SelectPlayer(&list, "POR07", QStringLiteral("Silva"));
    QCOMPARE(list.currentIndex(), 2);
    QCOMPARE(ChosenPlayerID(&list), std::string("POR07"));
    SelectPlayer(&list, "POR99", QStringLiteral("Gone Player"));
    QCOMPARE(list.count(), 5);
    QCOMPARE(list.currentText(), QStringLiteral("Gone Player"));
    QCOMPARE(ChosenPlayerID(&list), std::string("POR99"));
    QCOMPARE(list.itemText(4), QLatin1String(kNewItem));
    SelectPlayer(&list, "", QString());
    QCOMPARE(list.currentIndex(), 0);
    QVERIFY(!IsNewChosen(&list));
    QVERIFY(ListHolds(&list, QStringLiteral("SILVA")));
  }

  // The panel starts with one row, and ShowRows calls the callback once for each row it newly
  // makes, so showing 3 rows calls it twice. Shrinking to 1 row only hides rows 1 and 2, and their
  // text stays. Growing back makes no new rows, and "55" is still there. Zero rows hide the frame.
  // Widget names join the prefix, the side, the column and the row, as in "txtHomeMins_2".
  void goalRowsGrowDownwardsAndHideWithContents() {
    QWidget parent;
    GoalRowPanel panel(&parent, QStringLiteral("Home"),
                       {{GoalColumn::OG, GoalColumn::Player, GoalColumn::Pen, GoalColumn::Mins}, 91});
    int made = 0;
    panel.ShowRows(3, [&](int) { ++made; });
    QCOMPARE(made, 2);
    QCOMPARE(panel.Rows(), 3);
    QCOMPARE(panel.Mins(2)->objectName(), QStringLiteral("txtHomeMins_2"));
    QCOMPARE(panel.Frame()->findChild<QComboBox*>(QStringLiteral("cboHomePlayer_1")), panel.Player(1));
    // The frame is sized and laid out by hand, so the geometry checks below hold without showing
    // any window.
    panel.Frame()->adjustSize();
    panel.Frame()->layout()->setGeometry(panel.Frame()->rect());
    QVERIFY(panel.Mins(0)->geometry().bottom() < panel.Mins(1)->y());
    QVERIFY(panel.Mins(1)->geometry().bottom() < panel.Mins(2)->y());
    panel.Mins(2)->setText(QStringLiteral("55"));
    panel.ShowRows(1, [&](int) { ++made; });
    QVERIFY(panel.Mins(2)->isHidden());
    panel.ShowRows(3, [&](int) { ++made; });
    QCOMPARE(made, 2);
    QVERIFY(!panel.Mins(2)->isHidden());
    QCOMPARE(panel.Mins(2)->text(), QStringLiteral("55"));
    const int three_rows = panel.Frame()->sizeHint().height();
    panel.ShowRows(0, [&](int) { ++made; });
    QVERIFY(panel.Frame()->isHidden());
    panel.ShowRows(4, [&](int) { ++made; });
    QVERIFY(panel.Frame()->sizeHint().height() > three_rows);
  }

  // A shoot-out's rows: a taker and a scored mark under "Scored", no own goal and no minute.
  void kickRowsHoldATakerAndAMark() {
    QWidget parent;
    // The Taker column fills the Player widgets and the Scored column fills the Pen check boxes,
    // under names such as "chkAwayPen_1", and its header reads "Scored". OG and Mins stay null,
    // and IsOwnGoal is false even with the box checked. The frame's direct children are 2 header
    // labels plus 2 widgets for each of 2 rows, 6 in all.
    GoalRowPanel panel(&parent, QStringLiteral("Away"), {{GoalColumn::Taker, GoalColumn::Scored}, 0, "Penalties"});
    panel.ShowRows(2, [](int) {});
    QCOMPARE(panel.Frame()->title(), QStringLiteral("Penalties"));
    QCOMPARE(panel.Frame()->findChild<QLabel*>(QStringLiteral("lblAwayPen"))->text(), QStringLiteral("Scored"));
    QCOMPARE(panel.Player(1)->objectName(), QStringLiteral("cboAwayPlayer_1"));
    QCOMPARE(panel.Pen(1)->objectName(), QStringLiteral("chkAwayPen_1"));
    panel.Frame()->adjustSize();
    panel.Frame()->layout()->setGeometry(panel.Frame()->rect());
    QVERIFY(panel.Player(1)->geometry().right() < panel.Pen(1)->x());
    QVERIFY(panel.Player(0)->geometry().bottom() < panel.Player(1)->y());
    QVERIFY(!panel.OG(1) && !panel.Mins(1));
    panel.Pen(1)->setChecked(true);
    QVERIFY(!panel.IsOwnGoal(1));
    QCOMPARE(panel.TabOrder(), (std::vector<QWidget*>{panel.Player(0), panel.Pen(0), panel.Player(1), panel.Pen(1)}));
    QCOMPARE(panel.Frame()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 2 + 2 * 2);
  }
};

// QTEST_MAIN supplies main() with an application object, and the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(EntryKitTest)
#include "entry_kit_test.moc"
