// Printing a report list to a PDF file: which columns print, where each cell stands, texts cut to
// their column, colours, rules, and the owner's new pages and cancel.
#include <cmath>

#include <QHeaderView>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTreeWidget>

#include "app/kit/report_list.h"
#include "app/sweeps/list_view_printer.h"
#include "app/sweeps/printer.h"
#include "tests/app/support/print_capture.h"

using namespace pitchlog;

namespace {

// Passed as the bottom limit, this is so far down the page that no row reaches it and MaxYReached
// never fires; the page-turn test passes 0 instead, so every row passes the limit.
constexpr double kNoLimit = 1e9;

// Hidden id, name, a 45-twip column, a right-aligned amount, a centred note.
constexpr ListColumn kColumns[] = {
    {"Hidden", 0, Qt::AlignLeft},
    {"Name", 1800, Qt::AlignLeft},
    {"Tiny", 45, Qt::AlignLeft},
    {"Amount", 1200, Qt::AlignRight},
    {"Note", 900, Qt::AlignHCenter},
};

// Members are built in declaration order, so the temporary folder exists before the PDF path
// inside it is made, and the device exists before the Printer wraps it. Each test builds its own
// Fixture, so the printer's drawn items hold only that test's print run.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<QPrinter> device = app_testing::PdfPrinter(dir.filePath(QStringLiteral("list.pdf")));
  Printer printer{device.get()};
  QTreeWidget list;

  // Row r gets the cells "idr", "Name r", "x", "r.00" and "n", one per kColumns entry. The
  // header's minimum section size is lowered to 1 pixel so that the 45-twip column is not widened
  // to Qt's default minimum.
  explicit Fixture(int rows = 1) {
    list.header()->setMinimumSectionSize(1);
    SetUpReportList(&list, kColumns);
    for (int r = 1; r <= rows; ++r)
      AddRow(&list, {QStringLiteral("id%1").arg(r), QStringLiteral("Name %1").arg(r), QStringLiteral("x"),
                     QStringLiteral("%1.00").arg(r), QStringLiteral("n")});
    // The list is shown and exposed so the header has real section positions, which Left reads.
    list.resize(600, 300);
    list.show();
    QVERIFY2(QTest::qWaitForWindowExposed(&list), "list not shown");
  }
  // Converts the header's pixel position of column c to twips. The expected x values add the left
  // offset given to PrintListview to this value.
  double Left(int c) const { return list.header()->sectionPosition(c) * kTwipsPerPixel; }
};

// Keeps the printer's drawn items of one kind in the order they were drawn.
std::vector<PrintedItem> Items(const Printer& printer, PrintedItem::Kind kind) {
  std::vector<PrintedItem> items;
  for (const PrintedItem& item : printer.Drawn())
    if (item.kind == kind) items.push_back(item);
  return items;
}

// Page 0 matches any page. This gives the first match, or null, which tests check with
// QVERIFY(!...) to prove a text was not printed.
const PrintedItem* Text(const Printer& printer, const QString& text, int page = 0) {
  for (const PrintedItem& item : printer.Drawn())
    if (item.kind == PrintedItem::Kind::Text && item.text == text && (page == 0 || item.page == page)) return &item;
  return nullptr;
}

}  // namespace

class ListPrintingTest : public QObject {
  Q_OBJECT

 private slots:
  // Narrow columns lose their caption, zero-width ones everything; cells stand by alignment.
  void columnsAndPlacement() {
    Fixture f;
    ListViewPrinter lp;
    // The last argument is the left offset, 100 twips here, which every expected x below includes.
    lp.PrintListview(f.list, f.printer, false, true, kNoLimit, 100);

    QVERIFY(!Text(f.printer, "Hidden"));
    QVERIFY(!Text(f.printer, "id1"));
    QVERIFY(!Text(f.printer, "Tiny"));
    const PrintedItem* name_caption = Text(f.printer, "Name");
    QVERIFY(name_caption);
    QVERIFY(name_caption->underline);
    // The 45-twip column prints its cell, cut to nothing but "...".
    QVERIFY(Text(f.printer, "..."));

    const PrintedItem* name = Text(f.printer, "Name 1");
    QVERIFY(name);
    // A left-aligned cell starts 60 twips inside its column. For example, with Left(1) at 0 twips
    // the name stands at 0 + 100 + 60 = 160.
    QCOMPARE(name->x, f.Left(1) + 100 + 60);
    QVERIFY(!name->underline);
    const PrintedItem* amount = Text(f.printer, "1.00");
    QVERIFY(amount);
    // A right-aligned cell ends 120 twips short of its column's right edge, which is the left edge
    // plus the 1200-twip width plus the offset.
    QCOMPARE(amount->x, f.Left(3) + 1200 + 100 - f.printer.TextWidth("1.00") - 120);
    const PrintedItem* note = Text(f.printer, "n");
    QVERIFY(note);
    // A centred cell takes half of the space that the text leaves in the 900-twip column.
    QCOMPARE(note->x, f.Left(4) + 100 + (900 - f.printer.TextWidth("n")) / 2);
    // The row starts one and a half lines under the captions.
    QCOMPARE(name->y, std::round(name_caption->y + 1.5 * f.printer.TextHeight(" ")));

    // A rule above the row and one under it, from the left of the list to its last column.
    const auto rules = Items(f.printer, PrintedItem::Kind::Line);
    // With one row there are exactly two rules. The first is drawn at the row's own y, and each
    // rule runs to the right edge of the last column, Left(4) + 900, plus the offset.
    QCOMPARE(rules.size(), size_t{2});
    QCOMPARE(rules[0].y, name->y);
    QVERIFY(rules[1].y > name->y);
    QCOMPARE(rules[0].x2, 100 + f.Left(4) + 900);

    // EndDoc finishes the file, so only after it can the PDF header be read back.
    f.printer.EndDoc();
    QFile pdf(f.dir.filePath(QStringLiteral("list.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
  }

  // A blank caption prints nothing, and a text too wide for its column is cut and ends in "...".
  // The cut keeps the longest prefix whose width with the dots is at most the column width less
  // 120 twips.
  void longAndBlankTexts() {
    Fixture f;
    const QString caption = QStringLiteral("A caption much too long for its column");
    f.list.headerItem()->setText(4, caption);
    f.list.headerItem()->setText(1, QStringLiteral("   "));
    f.list.topLevelItem(0)->setText(3, QStringLiteral("123,456,789,012.00"));
    ListViewPrinter lp;
    lp.PrintListview(f.list, f.printer, false, true, kNoLimit, 0);

    const QStringList texts = [&] {
      QStringList t;
      for (const PrintedItem& item : Items(f.printer, PrintedItem::Kind::Text)) t << item.text;
      return t;
    }();
    QVERIFY(!texts.contains(QStringLiteral("   ")));
    QVERIFY(!texts.contains(caption));
    for (const auto& [full_text, width] : {std::pair{caption, 900.0}, std::pair{QStringLiteral("123,456,789,012.00"), 1200.0}}) {
      const QString& full = full_text;  // clang 14 can't capture a structured binding
      const auto cut = std::find_if(texts.begin(), texts.end(), [&](const QString& t) {
        return t.endsWith(QLatin1String("...")) && t.size() > 3 && full.startsWith(t.chopped(3));
      });
      QVERIFY2(cut != texts.end(), qPrintable(full));
      QVERIFY(f.printer.TextWidth(*cut) <= width - 120);
      // One more character would not have fitted.
      QVERIFY(f.printer.TextWidth(full.left(cut->size() - 3 + 1) + "...") > width - 120);
    }
  }

  // A name too long for its column is cut between letters as the reader sees them.
  void longNamesInAnyScriptCutBetweenLetters_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("emoji") << QString::fromUtf8("x\xF0\x9F\x98\x80").repeated(20);                  // x😀
    QTest::newRow("emoji sequence") << QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
                                                         "\xF0\x9F\x91\xA7 ").repeated(12);       // 👨‍👩‍👧
    QTest::newRow("devanagari") << QString::fromUtf8("\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9C\xE0\xA5\x87\xE0\xA4\xB6 "
                                                     "\xE0\xA4\x95\xE0\xA5\x81\xE0\xA4\xAE\xE0\xA4\xBE\xE0\xA4\xB0 ")
                                       .repeated(5);                                               // राजेश कुमार
    QTest::newRow("thai") << QString::fromUtf8("\xE0\xB8\xAA\xE0\xB8\xA1\xE0\xB8\x8A\xE0\xB8\xB2\xE0\xB8\xA2 "
                                               "\xE0\xB9\x83\xE0\xB8\x88\xE0\xB8\x94\xE0\xB8\xB5 ")
                                 .repeated(5);                                                     // สมชาย ใจดี
    QTest::newRow("accents apart") << QString::fromUtf8("Re\xCC\x81ne\xCC\x81""e ").repeated(10);  // Renée
  }
  // Each width from 100 to 129 pixels gets a fresh Fixture. A cut must keep at least one character
  // and end on a grapheme boundary, so no emoji sequence, combining accent or vowel sign is split.
  void longNamesInAnyScriptCutBetweenLetters() {
    QFETCH(QString, name);
    // Columns a few pixels apart, so that the cut falls at different places in the name.
    for (int pixels = 100; pixels < 130; ++pixels) {
      Fixture f;
      f.list.setColumnWidth(1, pixels);
      f.list.topLevelItem(0)->setText(1, name);
      ListViewPrinter lp;
      lp.PrintListview(f.list, f.printer, false, true, kNoLimit, 0);
      const auto texts = Items(f.printer, PrintedItem::Kind::Text);
      const auto cut = std::find_if(texts.begin(), texts.end(), [&](const PrintedItem& t) {
        return t.text.endsWith(QLatin1String("...")) && name.startsWith(t.text.chopped(3));
      });
      QVERIFY2(cut != texts.end(), qPrintable(name));
      const qsizetype kept = cut->text.size() - 3;
      QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, name);
      letters.setPosition(kept);
      QVERIFY2(kept > 0 && letters.isAtBoundary(),
               qPrintable(QStringLiteral("cut at %1 in a column of %2 pixels").arg(kept).arg(pixels)));
    }
  }

  void colours() {
    // When the black-and-white flag is set, the row's red prints black. Captions print black
    // either way.
    for (const bool black_and_white : {true, false}) {
      Fixture f;
      ColourRow(f.list.topLevelItem(0), QColor(255, 0, 0));
      ListViewPrinter lp;
      lp.PrintListview(f.list, f.printer, false, black_and_white, kNoLimit, 0);
      const QColor expected = black_and_white ? QColor(Qt::black) : QColor(255, 0, 0);
      QCOMPARE(Text(f.printer, "Name 1")->colour, expected);
      QCOMPARE(Text(f.printer, "1.00")->colour, expected);
      QCOMPARE(Text(f.printer, "Name")->colour, QColor(Qt::black));
    }
  }

  void progressCancelsTheRest() {
    Fixture f(5);
    ListViewPrinter lp;
    int calls = 0;
    // The handler runs before each row, with that row's item and the total row count. Setting
    // cancel on the third call stops the print before "Name 3" is drawn.
    lp.Progress = [&](const QTreeWidgetItem& next, Printer&, bool&, int32_t total, bool& cancel) {
      QCOMPARE(total, 5);
      QCOMPARE(next.text(1), QStringLiteral("Name %1").arg(calls + 1));
      cancel = ++calls == 3;
    };
    lp.PrintListview(f.list, f.printer, false, true, kNoLimit, 0);
    QCOMPARE(calls, 3);
    QVERIFY(Text(f.printer, "Name 2"));
    QVERIFY(!Text(f.printer, "Name 3"));
    // Two printed rows give three rules: one above each row and one closing rule under the last
    // row.
    QCOMPARE(Items(f.printer, PrintedItem::Kind::Line).size(), size_t{3});
  }

  // Past the bottom limit the owner turns the page; the list goes on under repeated captions.
  void newPagesUnderRepeatedCaptions() {
    Fixture f(3);
    ListViewPrinter lp;
    int reached = 0;
    // With a limit of 0, every row passes it, so the handler runs three times. Each time it turns
    // the page and asks for the captions again, which print at y 0 on the new page. The row then
    // follows one and a half lines lower.
    lp.MaxYReached = [&](double, Printer& printer, bool& reprint) {
      ++reached;
      printer.NewPage();
      reprint = true;
    };
    lp.PrintListview(f.list, f.printer, false, true, 0, 0);
    QCOMPARE(reached, 3);
    const double gap = std::round(1.5 * f.printer.TextHeight(" "));
    for (int page = 2; page <= 3; ++page) {
      const PrintedItem* caption = Text(f.printer, "Name", page);
      QVERIFY(caption);
      QCOMPARE(caption->y, 0.0);
      const PrintedItem* row = Text(f.printer, QStringLiteral("Name %1").arg(page));
      QVERIFY(row);
      QCOMPARE(row->page, page);
      QCOMPARE(row->y, gap);
    }
    // Rows 2 and 3 land on pages 2 and 3, so each turn comes after a printed row, and the third
    // turn leaves the printer on page 4.
    QCOMPARE(f.printer.Page(), 4);

    // Without a handler the rows run on down the same page.
    Fixture g(3);
    // With no MaxYReached handler, passing the limit turns no page, so all three rows stay on page
    // 1 with rising y.
    ListViewPrinter plain;
    plain.PrintListview(g.list, g.printer, false, true, 0, 0);
    QCOMPARE(g.printer.Page(), 1);
    QVERIFY(Text(g.printer, "Name 3")->y > Text(g.printer, "Name 2")->y);
  }
};

QTEST_MAIN(ListPrintingTest)
#include "list_printing_test.moc"
