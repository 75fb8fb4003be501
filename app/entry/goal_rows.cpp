/*
 * Builds one side's goal-row grid inside a group box. Headings go in grid row 0 and goal row k in
 * grid row k + 1. Each column sits at its position in the layout's column list. The constructor
 * makes the headings and row 0. ShowRows makes further rows through MakeRow and shows or hides
 * them, and Widgets and TabOrder list each row's controls for tab chaining. Every control is named
 * from the side, the column's name part and the row index.
 */
#include "app/entry/goal_rows.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace pitchlog::entry {

namespace {

// A scorer list is as wide as this many characters of a name, whatever names it holds.
constexpr int kNameChars = 20;

// Taker shares the name part "Player" and Scored shares "Pen", so kick rows get the same control
// names as goal rows.
struct ColumnLook {
  const char* heading;
  const char* name;  // the name part: lblHomeOG, chkHomeOG_N
};

ColumnLook Look(GoalColumn column) {
  switch (column) {
    case GoalColumn::OG: return {"OG", "OG"};
    case GoalColumn::Player: return {"Player", "Player"};
    case GoalColumn::Pen: return {"Pen", "Pen"};
    case GoalColumn::Mins: return {"Mins", "Mins"};
    case GoalColumn::Taker: return {"Player", "Player"};
    case GoalColumn::Scored: return {"Scored", "Pen"};
  }
  // Reached only for a value outside the enum; it gives an empty heading and name.
  return {"", ""};
}

// Mark columns hold checkboxes, which are centred in their cells; the other columns use the
// default alignment.
bool IsMark(GoalColumn column) {
  return column == GoalColumn::OG || column == GoalColumn::Pen || column == GoalColumn::Scored;
}

bool Has(const GoalRowLayout& layout, GoalColumn column) {
  return std::find(layout.columns.begin(), layout.columns.end(), column) != layout.columns.end();
}

// The index in the layout's column list, which is also the grid column. A column missing from the
// list yields the list's size.
int ColumnOf(const GoalRowLayout& layout, GoalColumn column) {
  return static_cast<int>(std::find(layout.columns.begin(), layout.columns.end(), column) - layout.columns.begin());
}

}  // namespace

GoalRowPanel::GoalRowPanel(QWidget* parent, const QString& side, const GoalRowLayout& layout)
    : side_(side), layout_(layout), frame_(new QGroupBox(QLatin1String(layout.caption), parent)),
      grid_(new QGridLayout(frame_)) {
  frame_->setObjectName(side + QStringLiteral("GoalFrame"));
  grid_->setVerticalSpacing(3);
  for (GoalColumn column : layout_.columns) {
    const ColumnLook look = Look(column);
    auto* heading = new QLabel(QLatin1String(look.heading), frame_);
    heading->setObjectName(QStringLiteral("lbl") + side_ + QLatin1String(look.name));
    const int at = ColumnOf(layout_, column);
    grid_->addWidget(heading, 0, at, IsMark(column) ? Qt::AlignHCenter : Qt::Alignment());
    // The scorer takes the room the window gives the frame.
    if (column == GoalColumn::Player || column == GoalColumn::Taker) grid_->setColumnStretch(at, 1);
  }
  MakeRow();
}

void GoalRowPanel::MakeRow() {
  // k is read before the push_back, so it equals the new row's index. Example: the first call
  // gives k = 0, grid row 1 and the suffix "_0".
  const int k = Rows();
  const QString suffix = QLatin1Char('_') + QString::number(k);
  auto place = [&](auto* w, GoalColumn column, const char* prefix) {
    w->setObjectName(QLatin1String(prefix) + side_ + QLatin1String(Look(column).name) + suffix);
    grid_->addWidget(w, k + 1, ColumnOf(layout_, column), IsMark(column) ? Qt::AlignHCenter : Qt::Alignment());
    return w;
  };
  Row row;
  if (Has(layout_, GoalColumn::OG)) row.og = place(new QCheckBox(frame_), GoalColumn::OG, "chk");
  // A layout with a Taker column puts the list there; otherwise it goes in Player. Likewise Scored
  // takes the checkbox before Pen.
  const GoalColumn player = Has(layout_, GoalColumn::Taker) ? GoalColumn::Taker : GoalColumn::Player;
  row.player = place(new QComboBox(frame_), player, "cbo");
  row.player->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The list's width is fixed at kNameChars characters, so rows line up whatever names they hold.
  row.player->setMinimumContentsLength(kNameChars);
  const GoalColumn pen = Has(layout_, GoalColumn::Scored) ? GoalColumn::Scored : GoalColumn::Pen;
  row.pen = place(new QCheckBox(frame_), pen, "chk");
  if (Has(layout_, GoalColumn::Mins))
    row.mins = place(new DigitBox(3, layout_.minute_limit, frame_), GoalColumn::Mins, "txt");
  rows_.push_back(row);
}

// Rows from n up are hidden first. Missing rows are then made and handed to new_row right after
// each push, so they are wired before being shown. Rows are never deleted, so lowering n and
// raising it again brings back their contents. Example: with 3 rows and n = 5, rows 3 and 4 are
// made, and new_row(3) then new_row(4) are called.
void GoalRowPanel::ShowRows(int n, const std::function<void(int)>& new_row) {
  for (int i = n; i < Rows(); ++i)
    for (QWidget* w : Widgets(i)) w->hide();
  while (Rows() < n) {
    MakeRow();
    new_row(Rows() - 1);
  }
  for (int i = 0; i < n; ++i)
    for (QWidget* w : Widgets(i)) w->show();
  frame_->setVisible(n > 0);
}

// Hidden rows are included too, so the tab chain does not need rebuilding when rows are only
// hidden.
std::vector<QWidget*> GoalRowPanel::TabOrder() const {
  std::vector<QWidget*> order;
  for (int i = 0; i < Rows(); ++i) {
    const std::vector<QWidget*> row = Widgets(i);
    order.insert(order.end(), row.begin(), row.end());
  }
  return order;
}

std::vector<QWidget*> GoalRowPanel::Widgets(int i) const {
  // at() throws std::out_of_range for an index at or beyond Rows(). Null controls, such as a kick
  // row's OG and minute, are left out.
  const Row& row = rows_.at(i);
  std::vector<QWidget*> widgets;
  for (QWidget* w : std::initializer_list<QWidget*>{row.og, row.player, row.pen, row.mins})
    if (w) widgets.push_back(w);
  return widgets;
}

}  // namespace pitchlog::entry
