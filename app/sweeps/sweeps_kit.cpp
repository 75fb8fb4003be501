/*
 * Helpers shared by the sweeps windows: starting sizes and button rows, text shaping for cells and
 * tooltips, column widths kept in twips, engine lists turned into Qt strings, and the ranked
 * lists. A ranked list's rows come from NewRankedRow and go in together through AddRankedRows,
 * which sorts them with one collator. Each RankedRow then answers missing alignment and tooltip
 * queries by asking its list, whose tip column TipWhereCut stores as a property. A refill runs
 * ClearRankedList, then AddRankedRows, then FindRowAgain with the key it returned.
 */
#include "app/sweeps/sweeps_kit.h"

#include <algorithm>
#include <vector>

#include <QCollator>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTreeWidget>

#include "app/kit/named_widget.h"
#include "app/kit/program.h"
#include "app/kit/report_list.h"
#include "app/sweeps/frm_sweeps.h"
#include "app/sweeps/money.h"
#include "engine/pitchlog_interface.h"

namespace pitchlog::sweeps {

void StartAt(QWidget* window, QSize designed) {
  // expandedTo takes the larger of each dimension separately: a designed 400x300 with a size hint
  // of 350x320 starts at 400x320.
  window->resize(designed.expandedTo(window->sizeHint()));
  // A window without a layout gets only the resize.
  if (QLayout* layout = window->layout()) layout->activate();
}

QSize TextRoom(const QWidget* window, int characters, int lines) {
  const QFontMetrics metrics = window->fontMetrics();
  // Uses the average glyph width, not the widest: 40 characters at an average of 7 pixels give
  // 280.
  return QSize(metrics.averageCharWidth() * characters, metrics.lineSpacing() * lines);
}

QLabel* OneLineMark(const MoneyBox* box) {
  QLabel* mark = box->Mark();
  mark->setWordWrap(false);
  return mark;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  return Named(new QPushButton(QLatin1String(caption), parent), name);
}

QDialogButtonBox* ButtonRow(QWidget* parent,
                            std::initializer_list<std::pair<QPushButton*, QDialogButtonBox::ButtonRole>> buttons) {
  auto* row = new QDialogButtonBox(parent);
  // addButton reparents each button into the box, which places it by its role.
  for (const auto& [button, role] : buttons) row->addButton(button, role);
  return row;
}

// Shorter texts are padded on the left, so "3.50" becomes eight blanks and "3.50". A text longer
// than twelve keeps only its last twelve characters and loses its start.
QString RightAligned(const QString& text) { return (QString(12, QLatin1Char(' ')) + text).right(12); }

QString PlainTip(const QString& text) {
  // mightBeRichText only guesses from the text, and text it clears goes back untouched. Any other
  // text is escaped and wrapped in a paragraph that keeps its white space, so "<b>Al" shows
  // literally.
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString NewRowKey(Qt::SortOrder order) {
  // Descending gets the empty string, which sorts before every key in a text compare, so the
  // reversed order puts it last.
  return order == Qt::AscendingOrder ? QString::fromLatin1(kNewRowKey) : QString();
}

void SetColumnTwips(QTreeWidget* list, int column, int twips) {
  // The header item's UserRole keeps the set width apart from columnWidth, which can change later.
  list->headerItem()->setData(column, Qt::UserRole, Pixels(twips));
  list->setColumnWidth(column, Pixels(twips));
  // A width of 0 hides the column, and ColumnTwips reads a hidden column back as 0.
  list->setColumnHidden(column, twips == 0);
}

int ColumnTwips(const QTreeWidget* list, int column) {
  return list->isColumnHidden(column) ? 0 : list->columnWidth(column) * kTwipsPerPixel;
}

QStringList Names(const kelvane::Variant& list) {
  QStringList names;
  // Anything that is not an array gives no names.
  if (!list.IsArray()) return names;
  const kelvane::Array& array = list.AsArray();
  // An empty array, or one whose first element is empty, means no entries, so a lone "" element
  // gives an empty list rather than one blank name.
  if (array.size() == 0 || array.at(array.LBound()).ToString().empty()) return names;
  // Both bounds come from the array and UBound is inclusive.
  for (int32_t i = array.LBound(); i <= array.UBound(); ++i) names << ToQ(array.at(i).ToString());
  return names;
}

namespace {

// The name column of the three ranked lists: team, player and member.
constexpr int kNameColumn = 1;

}  // namespace

int CompareNames(const QString& a, const QString& b) {
  QCollator collator;  // of the user's locale, which may change while the program runs
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Negative, zero or positive, as strcmp returns.
  return collator.compare(a, b);
}

namespace {

// The list property that holds the tip column. A list without it gets no tooltips from its rows.
constexpr char kTipColumn[] = "pitchlogTipColumn";

// A row of a ranked list. What every row of a column shares is asked of the list when it is
// needed rather than stored in each of ten thousand rows: a cell's alignment is its caption's,
// and a name that its column cuts shows whole as its tooltip.
class RankedRow : public QTreeWidgetItem {
 public:
  // Data set on the row itself always wins; only missing alignment or tooltip data falls back to
  // the list.
  QVariant data(int column, int role) const override {
    QVariant own = QTreeWidgetItem::data(column, role);
    const QTreeWidget* list = treeWidget();
    // A row not yet in a list has no treeWidget and can give only its own data.
    if (own.isValid() || !list) return own;
    // Alignment comes from the header item, so aligning a caption aligns the whole column without
    // touching each row.
    if (role == Qt::TextAlignmentRole) return list->headerItem()->data(column, role);
    // QVariant(column) is compared with the stored int property. With no property set, the invalid
    // QVariant never matches.
    if (role == Qt::ToolTipRole && list->property(kTipColumn) == QVariant(column))
      return TipIfCut(*list, column, QTreeWidgetItem::data(column, Qt::DisplayRole).toString());
    return own;
  }
};

}  // namespace

QTreeWidgetItem* NewRankedRow(const QStringList& cells) {
  auto* row = new RankedRow;
  for (int c = 0; c < cells.size(); ++c) row->setText(c, cells[c]);
  return row;
}

void TipWhereCut(QTreeWidget* list, int column) { list->setProperty(kTipColumn, column); }

QVariant TipIfCut(const QTreeWidget& list, int column, const QString& text) {
  // The text must be wider than the column less ten pixels: for a 120-pixel column, a 115-pixel
  // name gets a tip and a 105-pixel one does not.
  if (list.fontMetrics().horizontalAdvance(text) > list.columnWidth(column) - 10) return PlainTip(text);
  // An invalid QVariant means no tooltip.
  return {};
}

// Ranked here rather than by the list: each row's texts are read once, and one collator serves
// every comparison, where the list would read them and make a collator at each.
void AddRankedRows(QTreeWidget* list, const QList<QTreeWidgetItem*>& rows, int column, Qt::SortOrder order) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  struct Ranked {
    QString key;
    QString name;
    QTreeWidgetItem* row;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(static_cast<size_t>(rows.size()));
  // Key and name are copied out once per row, so the comparator never calls text() during the
  // sort.
  for (QTreeWidgetItem* row : rows) ranked.push_back({row->text(column), row->text(kNameColumn), row});
  const auto before = [&](const Ranked& a, const Ranked& b) {
    // On the name column the keys are the names themselves, so collation alone decides.
    if (column == kNameColumn) return collator.compare(a.key, b.key) < 0;
    // Other keys compare as raw text, so "10" sorts before "9" unless the keys are padded, as
    // RightAligned pads them.
    if (a.key != b.key) return a.key < b.key;
    return collator.compare(a.name, b.name) < 0;
  };
  // Descending swaps the comparator's arguments, so rows that are equal in both key and name still
  // keep their given order under stable_sort.
  if (order == Qt::AscendingOrder) std::stable_sort(ranked.begin(), ranked.end(), before);
  else std::stable_sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) { return before(b, a); });
  QList<QTreeWidgetItem*> in_order;
  in_order.reserve(rows.size());
  for (const Ranked& r : ranked) in_order.append(r.row);
  list->header()->setSortIndicator(column, order);
  // One call inserts the whole batch, and the list takes ownership of the rows.
  list->addTopLevelItems(in_order);
}

QString ClearRankedList(QTreeWidget* list) {
  const QTreeWidgetItem* current = list->currentItem();
  // The key is column 0's text. No current row gives an empty key, which FindRowAgain ignores.
  const QString key = current ? current->text(0) : QString();
  // clear() deletes every row, so the current pointer must not be used after this.
  list->clear();
  return key;
}

void FindRowAgain(QTreeWidget* list, const QString& key) {
  if (!key.isEmpty()) MakeCurrentRow(list, 0, key);
}

int InsertSorted(QComboBox* combo, const QString& text) {
  // The scan stops after the last entry that compares less or equal, so a duplicate goes after its
  // equals. Inserting "Bob" into Al, Bob, Cy gives index 2.
  int index = 0;
  while (index < combo->count() && CompareNames(combo->itemText(index), text) <= 0) ++index;
  // Blocks the combo's signals until return, so neither the insert nor the reset below raises a
  // change.
  const QSignalBlocker quiet(combo);
  const bool was_empty = combo->count() == 0;
  combo->insertItem(index, text);
  // The first entry of an empty box would otherwise become its choice.
  if (was_empty) combo->setCurrentIndex(-1);
  return index;
}

std::string Cell(const QTreeWidgetItem* row, int column) { return ToStd(row->text(column)); }

std::vector<HeldChoice> HeldChoices(kelvane::IPitchlog& engine, const std::string& sweep) {
  std::vector<HeldChoice> held;
  // The result is two-dimensional: first index 0, 1 and 2 give the member, value and bid, and the
  // second index gives the choice.
  const kelvane::Variant choices = engine.SweepMembers(sweep);
  if (!choices.IsArray()) return held;
  const kelvane::Array& c = choices.AsArray();
  // A choice with an empty member is unheld and skipped.
  for (int32_t k = 0; k <= c.UBound(2); ++k) {
    std::string member = c.at(0, k).ToString();
    if (!member.empty()) held.push_back({std::move(member), ToQ(c.at(1, k).ToString()), c.at(2, k)});
  }
  return held;
}

bool HoldsChoice(kelvane::IPitchlog& engine, const std::string& sweep, const QString& value) {
  // Reads the whole list from the engine on each call, and matches by exact QString equality, not
  // by CompareNames.
  for (const HeldChoice& choice : HeldChoices(engine, sweep))
    if (choice.value == value) return true;
  return false;
}

std::string SweepFormat(kelvane::IPitchlog& engine, const std::string& sweep) {
  // Two engine calls: the sweep's sweepoption field names an option, and that option's format
  // field is returned as text.
  return engine.SweepOptions(engine.Sweeps(sweep, "sweepoption").ToString(), "format").ToString();
}

// IsLoaded is checked first, so no manager is asked when none is loaded.
bool SweepChangesPending() { return frmSweeps::IsLoaded() && frmSweeps::Get().ChangesPending(); }

QLabel* PendingNote(QWidget* parent, const char* name, const char* text) {
  auto* note = Named(new QLabel(QLatin1String(text), parent), name);
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: #a00000;"));
  note->hide();
  return note;
}

}  // namespace pitchlog::sweeps
