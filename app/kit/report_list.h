// The lists of the views are report-style list views: fixed columns with widths in twips, rows
// that the user cannot edit and that keep the order they were added in.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include <QColor>
#include <QStringList>
#include <QTreeWidget>

class QTreeWidgetItem;

namespace pitchlog {

inline constexpr int kTwipsPerPixel = 15;
constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

struct ListColumn {
  const char* header;
  int width;  // twips; 0 hides the column
  Qt::Alignment align;
};

void SetUpReportList(QTreeWidget* list, std::span<const ListColumn> columns);
// A row of texts, one per column from the first; each cell takes its column's alignment.
QTreeWidgetItem* AddRow(QTreeWidget* list, const QStringList& cells);
// A row of texts aligned as `list`'s columns, in no list yet: a large list takes all its rows at
// once (addTopLevelItems), far faster than one by one.
QTreeWidgetItem* NewRow(const QTreeWidget* list, const QStringList& cells);
// The same for a row already in its list.
void SetCells(QTreeWidgetItem* row, const QStringList& cells);
// The rows of each column's longest texts, noted as a long list's rows are made, in the order
// they are added: the cells where the widest must be, so that a fit reads no other cell again.
class LongestTexts {
 public:
  explicit LongestTexts(int columns) : lengths_(static_cast<size_t>(columns)) {}
  void Note(int row, int column, qsizetype length) { lengths_[static_cast<size_t>(column)].emplace_back(length, row); }
  // The rows whose cells a fit measures in `column`.
  std::vector<int> Rows(int column) const;

 private:
  std::vector<std::vector<std::pair<qsizetype, int>>> lengths_;
};
// Each shown column at its given width, or wider where its caption or a cell needs more room:
// the given widths were measured for a narrower font than most desktops use.
void FitColumns(QTreeWidget* list, const LongestTexts* noted = nullptr);
// The same for a list that narrows with its window: where the list is too narrow for that, the
// columns give up what they were given beyond their needs before it scrolls sideways, and take
// it back as the list widens.
void FitColumnsToWidth(QTreeWidget* list);
// The width a column's caption and cells need.
int ColumnNeeds(const QTreeWidget* list, int column, const LongestTexts* noted = nullptr);
// The columns other than `column` as wide as their captions and cells need, and `column` the
// rest of the list's width, at least its given width and what its texts need: it holds the long
// texts, which the list scrolls sideways for rather than cut. Fitted again as the list changes size.
void GiveRestTo(QTreeWidget* list, int column);
// The least width at which `list` shows its columns' texts whole without scrolling sideways,
// beside a vertical scroll bar, as its columns were last fitted to its width.
int WholeColumnsWidth(const QTreeWidget* list);
// The width `list` lacks to show its columns without scrolling sideways, beside a vertical scroll
// bar; a window grows by it to show them.
int MissingWidth(const QTreeWidget* list);
// The height `list` lacks to show all its rows without scrolling; a window grows by it to show
// them.
int MissingHeight(const QTreeWidget* list);
// What `list` lacks across to show its columns at their present widths, and down to show all its
// rows, without scrolling.
QSize ListShortBy(const QTreeWidget* list);
// Grows a window by `by`, or as far as its screen has room for, and keeps it inside the screen's
// free area: a window opens showing its list's texts and rows whole where the screen allows.
void GrowWindow(QWidget* window, QSize by);
// Lays out a window that is not shown yet at its present size, its boxes' insides too, so that
// its controls can be measured: until it is shown its layouts wait for their resize events.
void LayOutNow(QWidget& window);
// A list that its layout starts just as high as its header, `rows` rows and, where its columns
// are wider than it, a horizontal scroll bar, at the row height of its font and icons, and as
// wide as its columns need; a window with less room makes it lower, down to one row, and it
// scrolls.
class RowsHighList : public QTreeWidget {
 public:
  explicit RowsHighList(int rows, QWidget* parent = nullptr) : QTreeWidget(parent), rows_(rows) {}
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  // The first row gives the row height.
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int HeightOf(int rows) const;

  int rows_;
};
// The fore colour of the row and of every one of its cells.
void ColourRow(QTreeWidgetItem* row, const QColor& colour);

// Makes the first row whose cell of `column` reads `text` the current one and brings it into
// sight; nothing when no row does.
void MakeCurrentRow(QTreeWidget* list, int column, const QString& text);

}  // namespace pitchlog
