/*
 * Prints a tree widget's top-level rows as a ruled table on a Printer, with all positions in
 * twips. PrintListview clears the per-print layout, lets LayOutForPage measure every column in the
 * printer's font into page_columns_ when ForPage is set, then prints the captions through
 * PrintHeader and each row under a rule. ColumnOf is the single source of a column's left edge,
 * width and alignment: the page layout when there is one, otherwise the screen's header scaled by
 * kTwipsPerPixel. The Progress and MaxYReached handlers are called around each row and decide on
 * new pages and repeated captions.
 */
#include "app/sweeps/list_view_printer.h"

#include <cmath>

#include <QHeaderView>
#include <QTreeWidget>

#include "app/kit/report_list.h"
#include "app/sweeps/printer.h"

namespace pitchlog {
namespace {

constexpr double kCaptionLimit = 60;  // a column this narrow or narrower has no caption
constexpr double kCellLimit = 15;     // nor cells
// Room in twips kept between a cell's text and its column's left and right edges; PlacedX and the
// cutting of long texts both use them.
constexpr double kLeftPad = 60;
constexpr double kRightPad = 120;

// A row's letters with the room above and below them that keeps them off the rules.
constexpr double kRowLeading = 0.35;
// The narrowest a text column is cut to, to fit the page.
constexpr double kNarrowestCut = 1440;

// Black for black-and-white prints and for a cell with no foreground brush; otherwise the cell's
// colour on screen.
QColor TextColour(const QTreeWidgetItem& row, int c, bool black_and_white) {
  if (black_and_white) return Qt::black;
  const QBrush brush = row.foreground(c);
  return brush.style() == Qt::NoBrush ? QColor(Qt::black) : brush.color();
}

}  // namespace

// Once LayOutForPage has filled page_columns_, every column comes from there; otherwise a hidden
// column is 0 wide, and a 100-pixel column is 1500 twips wide at its header section's position.
ListViewPrinter::Column ListViewPrinter::ColumnOf(const QTreeWidget& list, int c) const {
  if (static_cast<size_t>(c) < page_columns_.size()) return page_columns_[c];
  const double width = list.isColumnHidden(c) ? 0 : list.columnWidth(c) * kTwipsPerPixel;
  const int align = list.headerItem()->textAlignment(c) & Qt::AlignHorizontal_Mask;
  return {list.header()->sectionPosition(c) * static_cast<double>(kTwipsPerPixel), width, align};
}

// As high as on screen; a list that was never laid out gives its rows their usual height.
double ListViewPrinter::RowHeight(const QTreeWidget& list, QTreeWidgetItem* row) const {
  // Set only by LayOutForPage; otherwise the row's height on screen, then the first row's size
  // hint, then the font's line plus 4 pixels.
  if (row_height_ > 0) return row_height_;
  int pixels = list.visualItemRect(row).height();
  if (pixels <= 0) pixels = static_cast<const QAbstractItemView&>(list).sizeHintForRow(0);
  if (pixels <= 0) pixels = list.fontMetrics().height() + 4;
  return pixels * static_cast<double>(kTwipsPerPixel);
}

// The right end of the rules: the farthest right edge of any column wider than 0, measured from
// the column origin without lFromX_.
double ListViewPrinter::RightEdge(const QTreeWidget& list) const {
  double right = 0;
  for (int c = 0; c < list.columnCount(); ++c) {
    const Column column = ColumnOf(list, c);
    if (column.width > 0) right = std::max(right, column.left + column.width);
  }
  return right;
}

// The screen's widths say which columns show; the printer's font says how wide they must be.
void ListViewPrinter::LayOutForPage(const QTreeWidget& list, const Printer& printer, double width) {
  // ColumnOf answers from page_columns_ only for indexes already pushed, so inside this loop each
  // column is still read from the screen before it is replaced.
  page_columns_.clear();
  const QTreeWidgetItem* header = list.headerItem();
  double total = 0;
  for (int c = 0; c < list.columnCount(); ++c) {
    Column column = ColumnOf(list, c);
    // Columns of 15 twips or less on screen drop to 0. Others fit their widest trimmed cell, and
    // their caption when wider than 60, plus both pads, and are at least 61 wide: a 900-twip text
    // gives ceil(900 + 60 + 120) = 1080.
    if (column.width > kCellLimit) {
      double widest = column.width > kCaptionLimit ? printer.TextWidth(header->text(c).trimmed()) : 0;
      for (int r = 0; r < list.topLevelItemCount(); ++r)
        widest = std::max(widest, printer.TextWidth(list.topLevelItem(r)->text(c).trimmed()));
      column.width = std::ceil(std::max(widest + kLeftPad + kRightPad, kCaptionLimit + 1));
    } else {
      column.width = 0;
    }
    total += column.width;
    page_columns_.push_back(column);
  }
  // Amounts are never cut; a long name gives way.
  if (total > width) {
    Column* widest = nullptr;
    for (Column& column : page_columns_)
      if (!(column.align & (Qt::AlignRight | Qt::AlignHCenter)) && (!widest || column.width > widest->width))
        widest = &column;
    if (widest) widest->width = std::max(kNarrowestCut, widest->width - (total - width));
  }
  // Left edges are laid back to back from 0, so hidden and dropped columns take no room.
  double left = 0;
  for (Column& column : page_columns_) {
    column.left = left;
    left += column.width;
  }
  // Letters 240 twips high give rows of ceil(240 × 1.35) = 324 twips, with round(240 × 0.35 / 2) =
  // 42 twips above the letters.
  const double letters = printer.TextHeight(QStringLiteral(" "));
  row_height_ = std::ceil(letters * (1 + kRowLeading));
  row_top_ = std::round(letters * kRowLeading / 2);
}

double ListViewPrinter::PlacedX(const Printer& printer, int align, double left, double width,
                                const QString& text) const {
  // Right-aligned text ends kRightPad before the column's right edge, centred text sits midway,
  // and other text starts kLeftPad in; lFromX_ shifts every column.
  if (align & Qt::AlignRight) return left + width + lFromX_ - printer.TextWidth(text) - kRightPad;
  if (align & Qt::AlignHCenter) return left + lFromX_ + (width - printer.TextWidth(text)) / 2;
  return left + lFromX_ + kLeftPad;
}

void ListViewPrinter::PrintHeader(const QTreeWidget& lvListview, Printer& oPrinter) const {
  const QTreeWidgetItem* header = lvListview.headerItem();
  for (int c = 0; c < lvListview.columnCount(); ++c) {
    const Column column = ColumnOf(lvListview, c);
    if (column.width <= kCaptionLimit) continue;
    // Print moves CurrentY down a line, so the height is put back after each caption to keep them
    // all on one line.
    const double y = oPrinter.CurrentY;
    oPrinter.CurrentX = PlacedX(oPrinter, column.align, column.left, column.width, header->text(c));
    oPrinter.SetFontUnderline(true);
    QString text = header->text(c).trimmed();
    if (!text.isEmpty()) {
      if (oPrinter.TextWidth(text) > column.width - kRightPad)
        text = oPrinter.Shortened(text, column.width - kRightPad);
      oPrinter.Print(text);
    }
    oPrinter.SetFontUnderline(false);
    oPrinter.CurrentY = y;
  }
}

ListViewPrinter ListViewPrinter::Paged(const QString& title) {
  ListViewPrinter paged;
  paged.ForPage = true;
  // The title is copied into the handler, which outlives this call; the handler heads the new page
  // and asks PrintListview to print the captions again.
  paged.MaxYReached = [title](double, Printer& page, bool& reprint_header) {
    page.NewPage();
    PrintPageHead(page, title);
    reprint_header = true;
  };
  return paged;
}

void ListViewPrinter::PrintListview(const QTreeWidget& lvListview, Printer& oPrinter, bool bLines,
                                    bool bBlackAndWhite, double MaxY, int32_t lFromX) {
  Q_UNUSED(bLines);
  // Per-print state is cleared first so that a reused printer does not keep an earlier list's
  // layout; with ForPage off, ColumnOf reads the screen.
  lFromX_ = lFromX;
  oPrinter.SetFont(lvListview.font());
  page_columns_.clear();
  row_height_ = 0;
  row_top_ = 0;
  if (ForPage) LayOutForPage(lvListview, oPrinter, oPrinter.ScaleWidth() - lFromX);
  const double line_gap = 1.5 * oPrinter.TextHeight(QStringLiteral(" "));
  PrintHeader(lvListview, oPrinter);
  oPrinter.CurrentY += line_gap;

  // The rules run from the x left after the captions to the right edge of the last column, both
  // offset by lFromX_; the lambda rounds CurrentY and leaves it on the rule.
  const double x0 = std::round(oPrinter.CurrentX);
  const double rule_end = lFromX_ + RightEdge(lvListview);
  auto rule = [&] {
    const double y = std::round(oPrinter.CurrentY);
    oPrinter.Line(lFromX_ + x0, y, rule_end, y);
    oPrinter.CurrentY = y;
  };

  const int rows = lvListview.topLevelItemCount();
  for (int r = 0; r < rows; ++r) {
    QTreeWidgetItem* row = lvListview.topLevelItem(r);
    bool reprint = false;
    bool cancel = false;
    // Progress runs before the row is drawn, so a handler that starts a page here gets the
    // captions reprinted above this row.
    if (Progress) Progress(*row, oPrinter, reprint, rows, cancel);
    if (cancel) break;
    if (reprint) PrintHeader(lvListview, oPrinter);

    rule();
    const double y = oPrinter.CurrentY;
    // Every cell starts row_top_ below the rule, and CurrentY goes back there after each cell
    // because Print moves it down a line.
    oPrinter.CurrentY = y + row_top_;
    for (int c = 0; c < lvListview.columnCount(); ++c) {
      const Column column = ColumnOf(lvListview, c);
      oPrinter.CurrentX = PlacedX(oPrinter, column.align, column.left, column.width, row->text(c));
      oPrinter.ForeColor = TextColour(*row, c, bBlackAndWhite);
      QString text = row->text(c).trimmed();
      // Empty cells and cells in columns of 15 twips or less print nothing, though their colour is
      // still set.
      if (column.width > kCellLimit && !text.isEmpty()) {
        // The row's own text may reach closer to its column's edge than the other cells.
        const bool first = c == 0;
        const double limit = column.width - (first ? kLeftPad : kRightPad);
        // The first column is measured against its left pad but is cut only when wider than 60
        // twips; every cut keeps kRightPad clear.
        if ((!first || column.width > kCaptionLimit) && oPrinter.TextWidth(text) > limit)
          text = oPrinter.Shortened(text, column.width - kRightPad);
        oPrinter.Print(text);
      }
      oPrinter.CurrentY = y + row_top_;
    }
    oPrinter.ForeColor = Qt::black;
    // The next rule falls one row height below this row's rule, whatever room the letters took.
    oPrinter.CurrentY = y + RowHeight(lvListview, row);

    // The handler is called only for a row already past MaxY, so a page's last row may end below
    // MaxY; with no handler, printing goes on downward.
    if (oPrinter.CurrentY > MaxY) {
      reprint = false;
      if (MaxYReached) MaxYReached(oPrinter.CurrentY, oPrinter, reprint);
      if (reprint) {
        PrintHeader(lvListview, oPrinter);
        oPrinter.CurrentY += line_gap;
      }
    }
  }
  // The closing rule under the last row printed, drawn after a cancel too.
  rule();
}

}  // namespace pitchlog
