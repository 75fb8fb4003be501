// What the sweeps windows share: their buttons, the lists' sort keys and "[New]" row, the
// engine's lists as Qt strings, and the manager window's mark of unsaved sweep changes.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <QDialogButtonBox>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class QTreeWidget;
class QTreeWidgetItem;

#include "platform/component/variant.h"

namespace kelvane {
class IPitchlog;
}

namespace pitchlog::sweeps {

class MoneyBox;

inline constexpr const char* kNewRow = "[New]";
// Sorts the "[New]" row after every other row of an ascending list.
inline constexpr const char* kNewRowKey = "ZZZZZZZZZZZZ";

// Gives a window its starting inner size: as designed, or larger where its layout needs more.
// Its controls take their places at once, so that lists filled before it shows fit their columns.
void StartAt(QWidget* window, QSize designed);

// Room for `characters` of the window's text across and `lines` down: a starting size that
// follows the user's font.
QSize TextRoom(const QWidget* window, int characters, int lines);

// A money box's note, on one line for the window's layout: a window's least height does not
// count the lines that a wrapped text takes at the width it is given.
QLabel* OneLineMark(const MoneyBox* box);

// A push button with its name and caption.
QPushButton* Button(QWidget* parent, const char* name, const char* caption);
// The window's buttons in one row, in the desktop's order of their roles; each keeps its own
// click handler.
QDialogButtonBox* ButtonRow(QWidget* parent,
                            std::initializer_list<std::pair<QPushButton*, QDialogButtonBox::ButtonRole>> buttons);

// The text right-aligned in twelve characters: its last twelve after twelve blanks.
QString RightAligned(const QString& text);
// A tip that shows the text as it is: a tip that looks like markup would be drawn as markup,
// and a member's name is never that.
QString PlainTip(const QString& text);
// The sort key of the "[New]" row: last in both orders.
QString NewRowKey(Qt::SortOrder order);

// A column's width in twips; a width of 0 hides it. Report lists fit shown columns to their
// contents from this width up.
void SetColumnTwips(QTreeWidget* list, int column, int twips);
int ColumnTwips(const QTreeWidget* list, int column);

// The texts of an engine list by the list rule: a first empty element means no entry.
QStringList Names(const kelvane::Variant& list);

// Names compared as the user's language orders them, letter case and accents ignored.
int CompareNames(const QString& a, const QString& b);

// Inserts the text among a combo box's entries in the order of CompareNames, without raising a
// change; its index.
int InsertSorted(QComboBox* combo, const QString& text);

// A row of a ranked list (the sweeps window's team, player and number lists), in no list yet: a
// list's rows go in all at once, through AddRankedRows. In its list every cell is aligned as its
// column's caption.
QTreeWidgetItem* NewRankedRow(const QStringList& cells);
// The column of a ranked list whose cells show whole as their tooltips where it is too narrow
// for them.
void TipWhereCut(QTreeWidget* list, int column);
// A cell's text as its tooltip where the column is too narrow to show it whole; none elsewhere.
QVariant TipIfCut(const QTreeWidget& list, int column, const QString& text);

// Puts the rows into the list ranked by that column in that order, the column then the list's
// sort column: sort keys compare as text, names (column 1) as CompareNames does, and rows of
// equal keys by their names, rows equal in both in the order given.
void AddRankedRows(QTreeWidget* list, const QList<QTreeWidgetItem*>& rows, int column, Qt::SortOrder order);

// Empties a ranked list that is filled again, giving the key (first cell) of its current row, ""
// when it had none; FindRowAgain then makes the row of that key current again and brings it
// into sight, so that a change made from a row leaves the user on it.
QString ClearRankedList(QTreeWidget* list);
void FindRowAgain(QTreeWidget* list, const QString& key);

// A row's text of that column, and its cell's text written as std::string.
std::string Cell(const QTreeWidgetItem* row, int column);

// The choices of a sweep that a member holds, in the sweep's order (SweepMembers).
struct HeldChoice {
  std::string member;  // the member's key
  QString value;
  kelvane::Variant bid;
};
std::vector<HeldChoice> HeldChoices(kelvane::IPitchlog& engine, const std::string& sweep);
bool HoldsChoice(kelvane::IPitchlog& engine, const std::string& sweep, const QString& value);

// The format of the option the sweep was made from: "teamlist", "playerlist", "number" or other.
std::string SweepFormat(kelvane::IPitchlog& engine, const std::string& sweep);

// Whether the manager window holds sweep changes that are not yet saved.
bool SweepChangesPending();
// The note of a money window that its figures count such changes, hidden at first.
QLabel* PendingNote(QWidget* parent, const char* name, const char* text);

}  // namespace pitchlog::sweeps
