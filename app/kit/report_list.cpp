#include "app/kit/report_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QBrush>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QList>
#include <QScrollBar>
#include <QTreeWidget>

#include "app/kit/screen_position.h"

namespace pitchlog {
namespace {

// Room beside a column caption for the header's own padding.
constexpr int kCaptionMargin = 10;

}  // namespace

void SetUpReportList(QTreeWidget* list, std::span<const ListColumn> columns) {
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setSortingEnabled(false);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setAllColumnsShowFocus(true);
  list->setColumnCount(static_cast<int>(columns.size()));
  list->header()->setStretchLastSection(false);
  list->header()->setSectionsMovable(false);
  auto* header = new QTreeWidgetItem;
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    header->setText(c, QString::fromLatin1(columns[c].header));
    header->setTextAlignment(c, columns[c].align | Qt::AlignVCenter);
    header->setData(c, Qt::UserRole, Pixels(columns[c].width));
  }
  list->setHeaderItem(header);
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    list->setColumnWidth(c, Pixels(columns[c].width));
    list->setColumnHidden(c, columns[c].width == 0);
  }
}

QTreeWidgetItem* AddRow(QTreeWidget* list, const QStringList& cells) {
  auto* row = new QTreeWidgetItem(list);
  SetCells(row, cells);
  return row;
}

namespace {

void SetAlignedCells(QTreeWidgetItem* row, const QTreeWidgetItem* header, const QStringList& cells) {
  for (int c = 0; c < cells.size(); ++c) {
    row->setText(c, cells[c]);
    row->setTextAlignment(c, Qt::Alignment(header->textAlignment(c)));
  }
}

}  // namespace

QTreeWidgetItem* NewRow(const QTreeWidget* list, const QStringList& cells) {
  auto* row = new QTreeWidgetItem;
  SetAlignedCells(row, list->headerItem(), cells);
  return row;
}

void SetCells(QTreeWidgetItem* row, const QStringList& cells) {
  SetAlignedCells(row, row->treeWidget()->headerItem(), cells);
}

namespace {

// A long list's cells measured where the widest must be: the cells of the longest texts. Qt would
// measure a thousand rows around the shown ones, which takes longer and may miss the widest.
constexpr int kMeasuredCells = 24;
constexpr int kLongList = 4 * kMeasuredCells;

// Read in place: a copy of each of ten thousand texts took longer than measuring the widest.
qsizetype TextLength(const QVariant& cell) {
  if (cell.metaType() == QMetaType::fromType<QString>()) return static_cast<const QString*>(cell.constData())->size();
  return cell.toString().size();
}

int CellsNeed(const QTreeWidget* list, int column, const LongestTexts* noted) {
  const auto* view = static_cast<const QAbstractItemView*>(list);
  const int rows = list->topLevelItemCount();
  if (rows <= kLongList) return view->sizeHintForColumn(column);
  LongestTexts read(column + 1);
  if (!noted) {
    for (int i = 0; i < rows; ++i) read.Note(i, column, TextLength(list->topLevelItem(i)->data(column, Qt::DisplayRole)));
    noted = &read;
  }
  int widest = 0;
  for (const int row : noted->Rows(column))
    widest = qMax(widest, view->sizeHintForIndex(list->model()->index(row, column)).width());
  return widest;
}

}  // namespace

std::vector<int> LongestTexts::Rows(int column) const {
  const auto& lengths = lengths_[static_cast<size_t>(column)];
  std::vector<std::pair<qsizetype, int>> longest(std::min(lengths.size(), static_cast<size_t>(kMeasuredCells)));
  std::partial_sort_copy(lengths.begin(), lengths.end(), longest.begin(), longest.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<int> rows;
  rows.reserve(longest.size());
  for (const auto& cell : longest) rows.push_back(cell.second);
  return rows;
}

int ColumnNeeds(const QTreeWidget* list, int column, const LongestTexts* noted) {
  const int caption = list->header()->fontMetrics().horizontalAdvance(list->headerItem()->text(column)) + kCaptionMargin;
  return qMax(caption, CellsNeed(list, column, noted));
}

namespace {

int GivenWidth(const QTreeWidget* list, int column) { return list->headerItem()->data(column, Qt::UserRole).toInt(); }

// What a column's caption and cells needed at the last fit.
constexpr int kNeedsRole = Qt::UserRole + 1;

// No less than the header lets a section be.
int MeasuredNeeds(const QTreeWidget* list, int column) {
  return qMax(list->headerItem()->data(column, kNeedsRole).toInt(), list->header()->minimumSectionSize());
}

// The room inside the list's frame, less the scroll bar that rows too many for it bring.
int RoomForColumns(const QTreeWidget* list) {
  int room = list->maximumViewportSize().width();
  // The viewport's room is below the header already.
  const int rows_height = list->topLevelItemCount() * qMax(static_cast<const QAbstractItemView*>(list)->sizeHintForRow(0), 0);
  if (rows_height > list->maximumViewportSize().height()) room -= list->verticalScrollBar()->sizeHint().width();
  return room;
}

// Each column at its given width or what it needs, whichever is more; where that is more than
// the room, the columns given more than they need give up their spare room, each in proportion
// to it, before the list scrolls sideways.
void SpreadColumns(QTreeWidget* list) {
  QList<int> widths(list->columnCount(), 0);
  int total = 0;
  int spare = 0;
  for (int c = 0; c < list->columnCount(); ++c) {
    if (list->isColumnHidden(c)) continue;
    widths[c] = qMax(GivenWidth(list, c), MeasuredNeeds(list, c));
    total += widths[c];
    spare += widths[c] - MeasuredNeeds(list, c);
  }
  const int over = qMin(total - RoomForColumns(list), spare);
  for (int c = 0, given_up = 0, spare_seen = 0; c < list->columnCount() && over > 0; ++c) {
    if (list->isColumnHidden(c)) continue;
    // Rounded as it runs, so the columns give up `over` in all.
    spare_seen += widths[c] - MeasuredNeeds(list, c);
    const int by_now = static_cast<int>(static_cast<qint64>(over) * spare_seen / spare);
    widths[c] -= by_now - given_up;
    given_up = by_now;
  }
  for (int c = 0; c < list->columnCount(); ++c)
    if (!list->isColumnHidden(c)) list->setColumnWidth(c, widths[c]);
}

constexpr char kSpreadProperty[] = "pitchlogColumnsSpread";
constexpr char kRestProperty[] = "pitchlogRestColumn";

// Fits a list's columns again whenever the list changes size.
class ColumnSpreader : public QObject {
 public:
  explicit ColumnSpreader(QTreeWidget* list, void (*fit)(QTreeWidget*) = SpreadColumns) : QObject(list), fit_(fit) {
    list->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) fit_(static_cast<QTreeWidget*>(watched));
    return false;
  }

 private:
  void (*fit_)(QTreeWidget*);
};

void FitRest(QTreeWidget* list) {
  const int column = list->property(kRestProperty).toInt();
  int others = 0;
  for (int c = 0; c < list->columnCount(); ++c) {
    if (c == column || list->isColumnHidden(c)) continue;
    list->setColumnWidth(c, MeasuredNeeds(list, c));
    others += list->columnWidth(c);
  }
  list->setColumnWidth(column, qMax(qMax(GivenWidth(list, column), MeasuredNeeds(list, column)),
                                    RoomForColumns(list) - others));
}

}  // namespace

void FitColumns(QTreeWidget* list, const LongestTexts* noted) {
  for (int c = 0; c < list->columnCount(); ++c)
    if (!list->isColumnHidden(c)) list->setColumnWidth(c, qMax(GivenWidth(list, c), ColumnNeeds(list, c, noted)));
}

void FitColumnsToWidth(QTreeWidget* list) {
  for (int c = 0; c < list->columnCount(); ++c)
    if (!list->isColumnHidden(c)) list->headerItem()->setData(c, kNeedsRole, ColumnNeeds(list, c));
  SpreadColumns(list);
  if (!list->property(kSpreadProperty).toBool()) {
    list->setProperty(kSpreadProperty, true);
    new ColumnSpreader(list);
  }
}

void GiveRestTo(QTreeWidget* list, int column) {
  for (int c = 0; c < list->columnCount(); ++c)
    if (!list->isColumnHidden(c)) list->headerItem()->setData(c, kNeedsRole, ColumnNeeds(list, c));
  const bool watched = list->property(kRestProperty).isValid();
  list->setProperty(kRestProperty, column);
  FitRest(list);
  if (!watched) new ColumnSpreader(list, FitRest);
}

int WholeColumnsWidth(const QTreeWidget* list) {
  int needs = 0;
  for (int c = 0; c < list->columnCount(); ++c)
    if (!list->isColumnHidden(c)) needs += MeasuredNeeds(list, c);
  return needs + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
}

int MissingWidth(const QTreeWidget* list) {
  const int room = list->maximumViewportSize().width() - list->verticalScrollBar()->sizeHint().width();
  return qMax(0, list->header()->length() - room);
}

int RowsHighList::HeightOf(int rows) const {
  const int measured = topLevelItemCount() > 0 ? sizeHintForRow(0) : 0;
  const int row = measured > 0 ? measured : qMax(fontMetrics().height() + 4, iconSize().height() + 2);
  // The horizontal scroll bar only where the columns are wider than the list.
  const int bar = WholeColumnsWidth(this) > width() ? horizontalScrollBar()->sizeHint().height() : 0;
  return header()->sizeHint().height() + rows * row + 2 * frameWidth() + bar;
}

void RowsHighList::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  const int needs = WholeColumnsWidth(this);
  if ((needs > event->oldSize().width()) != (needs > event->size().width())) updateGeometry();
}

int MissingHeight(const QTreeWidget* list) {
  const int rows = list->topLevelItemCount();
  if (rows == 0) return 0;
  const int needs = rows * qMax(static_cast<const QAbstractItemView*>(list)->sizeHintForRow(0), 0);
  // Measured from the list's own size, as its viewport has it only once shown; less the
  // horizontal scroll bar where the columns need one.
  int room = list->maximumViewportSize().height();
  if (MissingWidth(list) > 0 && list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    room -= list->horizontalScrollBar()->sizeHint().height();
  return qMax(0, needs - room);
}

QSize ListShortBy(const QTreeWidget* list) { return {MissingWidth(list), MissingHeight(list)}; }

void GrowWindow(QWidget* window, QSize by) {
  by = by.expandedTo(QSize(0, 0));
  if (const QScreen* screen = window->screen())
    by = by.boundedTo((screen->availableGeometry().size() - window->frameGeometry().size()).expandedTo(QSize(0, 0)));
  if (by.width() <= 0 && by.height() <= 0) return;
  window->resize(window->size() + by);
  KeepInFreeArea(*window);
}

void LayOutNow(QWidget& window) {
  // A widget's layout places its children before theirs place their own.
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets)
    if (QLayout* layout = widget->layout()) layout->setGeometry(widget->contentsRect());
}

// As wide as its columns' texts need, so that a window with room shows them without scrolling;
// with room for the first column's icon, which a row may get later.
QSize RowsHighList::sizeHint() const {
  bool icons = false;
  for (int i = 0; i < topLevelItemCount() && !icons; ++i) icons = !topLevelItem(i)->icon(0).isNull();
  const int icon_room = icons ? 0 : iconSize().width() + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  return {qMax(QTreeWidget::sizeHint().width(), WholeColumnsWidth(this) + icon_room), HeightOf(rows_)};
}

QSize RowsHighList::minimumSizeHint() const { return {QTreeWidget::minimumSizeHint().width(), HeightOf(1)}; }

void RowsHighList::rowsInserted(const QModelIndex& parent, int start, int end) {
  QTreeWidget::rowsInserted(parent, start, end);
  updateGeometry();
}

void ColourRow(QTreeWidgetItem* row, const QColor& colour) {
  const QBrush brush(colour);
  for (int c = 0; c < row->columnCount(); ++c) row->setForeground(c, brush);
}

void MakeCurrentRow(QTreeWidget* list, int column, const QString& text) {
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (QTreeWidgetItem* row = list->topLevelItem(i); row->text(column) == text) {
      list->setCurrentItem(row);
      list->scrollToItem(row);
      return;
    }
}

}  // namespace pitchlog
