// The manager window's three lists: every team, the scoring and chosen players, or the guessed
// numbers of a sweep, with their value, member and bid, ranked by the sweep's option.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include "app/kit/program.h"
#include "app/kit/report_list.h"
#include "app/sweeps/frm_sweeps.h"
#include "app/sweeps/guesses.h"
#include "app/sweeps/money.h"
#include "app/sweeps/sweeps_kit.h"

namespace pitchlog {
namespace {

using kelvane::Array;
using kelvane::Variant;

// The option of the sweep, read child by child.
class SweepOption {
 public:
  SweepOption(kelvane::IPitchlog& engine, const std::string& sweep)
      : engine_(engine), key_(engine.Sweeps(sweep, "sweepoption").ToString()) {}
  std::string operator[](const char* attb) const { return engine_.SweepOptions(key_, attb).ToString(); }
  const std::string& Key() const { return key_; }
  Qt::SortOrder Order() const { return (*this)["order"] == "asc" ? Qt::AscendingOrder : Qt::DescendingOrder; }

 private:
  kelvane::IPitchlog& engine_;
  std::string key_;
};

QString Text(const Variant& v) { return v.IsArray() ? QString() : ToQ(v.ToString()); }

// What the choices of a sweep came to.
struct Filled {
  double total = 0;  // of the bids
  bool any = false;
};

// The member and bid columns of every choice of the sweep; row_for gives the row of a choice.
template <typename RowFor>
Filled FillChoices(kelvane::IPitchlog& engine, const std::string& sweep, int member_column, int bid_column,
                   RowFor row_for) {
  Filled filled;
  // A sweep's bids repeat, and a sweep without bids has the one empty bid: each is read and
  // written out once.
  struct Bid {
    QString shown;
    std::optional<double> amount;
  };
  std::unordered_map<std::string, Bid> bids;
  for (const sweeps::HeldChoice& choice : sweeps::HeldChoices(engine, sweep)) {
    filled.any = true;
    QTreeWidgetItem* row = row_for(choice.value);
    row->setText(member_column, ToQ(engine.Members(choice.member, "name").ToString()));
    const auto [found, added] = bids.try_emplace(choice.bid.IsEmpty() ? std::string("\0", 1) : choice.bid.ToString());
    if (added) found->second = {sweeps::CurrencyOf(choice.bid), sweeps::StoredAmount(choice.bid)};
    const Bid& bid = found->second;
    row->setText(bid_column, bid.shown);
    row->setData(bid_column, Qt::UserRole, bid.amount ? QVariant(*bid.amount) : QVariant());
    filled.total += bid.amount.value_or(0);
  }
  return filled;
}

// The key of a guess's distance from the target: fixed decimals, so that 0.5 ranks before 1.
QString DistanceKey(double distance) { return QString::number(distance, 'f', 4).rightJustified(24); }

// An average comes as text in the user's format (".000", ",000"): 0 when it has no other digit.
bool IsZero(const Variant& v) {
  if (v.IsEmpty()) return true;
  if (v.IsString()) return v.ToString().find_first_of("123456789") == std::string::npos;
  const std::optional<double> number = sweeps::StoredNumber(v);
  return number && *number == 0;
}

QString PlayerLabel(kelvane::IPitchlog& engine, const std::string& player) {
  const std::string name = engine.PlayerName(player);
  if (name.empty()) return ToQ(player);
  return ToQ(name) + QStringLiteral(" (") + ToQ(engine.TeamName(engine.PlayerTeam(player).ToString())) +
         QLatin1Char(')');
}

// Runs a fit again whenever the list's width changes, as its window is resized.
class WidthWatcher : public QObject {
 public:
  WidthWatcher(QTreeWidget* list, std::function<void()> fit) : QObject(list), fit_(std::move(fit)) {
    list->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      const auto* resize = static_cast<const QResizeEvent*>(event);
      if (resize->size().width() != resize->oldSize().width()) fit_();
    }
    return false;
  }

 private:
  std::function<void()> fit_;
};

// Every cell under its caption's alignment, and the columns fitted to their contents within the
// list's width, so that the bids stay in sight without scrolling: the value column gives back
// the room it was given beyond its contents first, then the member's name, which may be cut and
// then shows whole as its tooltip. Teams and players stay whole. Fitted again as the list's
// width changes.
void FitList(QTreeWidget* list, int member_column, int value_column) {
  if (!list->property("pitchlogRefits").toBool()) {
    list->setProperty("pitchlogRefits", true);
    new WidthWatcher(list, [=] { FitList(list, member_column, value_column); });
  }
  FitColumns(list);
  // The list's own size, also before it was first shown; a vertical scroll bar is counted in.
  const int room = list->maximumViewportSize().width() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  int excess = -room;
  for (int c = 0; c < list->columnCount(); ++c)
    if (!list->isColumnHidden(c)) excess += list->columnWidth(c);
  const auto give_back = [&](int column, int floor) {
    if (excess <= 0 || list->isColumnHidden(column)) return;
    const int width = list->columnWidth(column);
    const int taken = std::min(excess, std::max(0, width - floor));
    list->setColumnWidth(column, width - taken);
    excess -= taken;
  };
  give_back(value_column, ColumnNeeds(list, value_column));
  give_back(member_column, list->headerItem()->data(member_column, Qt::UserRole).toInt());
  const int caption =
      list->header()->fontMetrics().horizontalAdvance(list->headerItem()->text(member_column)) + 10;
  give_back(member_column, std::max(list->fontMetrics().averageCharWidth() * 8, caption));
  sweeps::TipWhereCut(list, member_column);
}

struct FittedColumns {
  QTreeWidget* list;
  int member;
  int value;
};

QTreeWidgetItem* NewRow(int sort_column, Qt::SortOrder order) {
  QTreeWidgetItem* row = sweeps::NewRankedRow({QLatin1String(sweeps::kNewRow), QLatin1String(sweeps::kNewRow)});
  row->setText(sort_column, sweeps::NewRowKey(order));
  return row;
}

}  // namespace

// A sweep just shown, or a choice just made in it, grows its window, as far as the screen has
// room, to show its list's columns whole and all its rows, in the room the figure below the list
// leaves it.
void frmSweeps::GrowForShownList() {
  for (const FittedColumns& shown : {FittedColumns{TeamList, team_column::Member, team_column::Value},
                                     FittedColumns{PlayerList, player_column::Member, player_column::Value},
                                     FittedColumns{NumberList, number_column::Member, number_column::Number}}) {
    if (!shown.list->isVisible()) continue;
    layout()->activate();
    FitColumns(shown.list);
    GrowWindow(this, ListShortBy(shown.list));
    FitList(shown.list, shown.member, shown.value);
  }
}

void frmSweeps::LoadTeamList(const std::string& Sweep) {
  kelvane::IPitchlog& engine = *gobjKelvane;
  const SweepOption option(engine, Sweep);
  const Variant teams = engine.TeamList();
  const QString current = sweeps::ClearRankedList(TeamList);
  const Qt::SortOrder order = option.Order();
  // Teams without a value come last in both orders.
  const QString no_value = order == Qt::AscendingOrder ? QStringLiteral("Z") : QString();

  const std::string source = option["source"];
  const bool place = source.starts_with("Place(");
  const int sort_column = place ? team_column::Team : team_column::Sort;
  sweeps::SetColumnTwips(TeamList, team_column::Value, place ? 0 : 2000);

  const Variant values = engine.SweepSource(source);
  const QString placed = Text(values);
  QHash<QString, QTreeWidgetItem*> rows;
  QList<QTreeWidgetItem*> added;
  const Array& t = teams.AsArray();
  for (int32_t i = 0; i <= t.UBound(2); ++i) {
    const QString id = Text(t.at(0, i));
    if (id.isEmpty()) continue;
    const QString name = Text(t.at(1, i));
    QTreeWidgetItem* row = sweeps::NewRankedRow({id, name});
    added.append(row);
    if (!values.IsArray() && id == placed) {
      row->setText(team_column::Team, QStringLiteral("*** ") + name + QStringLiteral(" ***"));
      QFont bold = row->font(team_column::Team);
      bold.setBold(true);
      row->setFont(team_column::Team, bold);
    }
    rows.insert(id, row);
  }
  if (values.IsArray() && values.AsArray().Dimensions() == 2) {
    const Array& v = values.AsArray();
    const int32_t last = std::min<int32_t>(v.UBound(2), static_cast<int32_t>(added.size()) - 1);
    for (int32_t j = 0; j <= last; ++j) {
      QTreeWidgetItem* row = rows.value(Text(v.at(0, j)));
      if (!row) continue;
      const QString value = Text(v.at(1, j));
      row->setText(team_column::Value, value);
      row->setText(team_column::Sort, value.isEmpty() ? no_value : sweeps::RightAligned(value));
    }
  }

  // A choice of a team no longer in the teams file keeps a row of its own, so that its member and
  // bid stay in sight and the choice can be taken away.
  const Filled filled = FillChoices(engine, Sweep, team_column::Member, team_column::Bid, [&](const QString& value) {
    QTreeWidgetItem*& row = rows[value];
    if (!row) {
      row = sweeps::NewRankedRow({value, value});
      row->setText(team_column::Sort, no_value);
      added.append(row);
    }
    return row;
  });

  const QString caption = ToQ(option["value"]);
  TeamList->headerItem()->setText(team_column::Value, caption);
  if (caption.isEmpty()) sweeps::SetColumnTwips(TeamList, team_column::Value, 0);
  sweeps::SetColumnTwips(TeamList, team_column::Bid, engine.Sweeps(Sweep, "type").ToString() == "bid" ? 1000 : 0);
  ShowFigure(BidsLabel, filled.total);
  cmdRemove->setEnabled(!filled.any);
  sweeps::AddRankedRows(TeamList, added, sort_column, order);
  FitList(TeamList, team_column::Member, team_column::Value);
  sweeps::FindRowAgain(TeamList, current);
}

void frmSweeps::LoadNumberList(const std::string& Sweep) {
  kelvane::IPitchlog& engine = *gobjKelvane;
  const SweepOption option(engine, Sweep);
  const QString current = sweeps::ClearRankedList(NumberList);
  const Variant target = engine.SweepSource(option["source"]);
  // A source that gives nothing aims at 0; one that gives no single number ranks nobody.
  const std::optional<double> aim = target.IsEmpty() ? std::optional<double>(0) : sweeps::StoredNumber(target);

  QList<QTreeWidgetItem*> added;
  const sweeps::GuessWriter guesses;
  const Filled filled = FillChoices(engine, Sweep, number_column::Member, number_column::Bid, [&](const QString& n) {
    std::optional<double> guess;
    // The stored guess stays in the first column, the key of its row.
    QTreeWidgetItem* row = sweeps::NewRankedRow({n, QString(), guesses.Shown(n, guess)});
    added.append(row);
    row->setText(number_column::Sort,
                 guess && aim ? DistanceKey(std::fabs(*guess - *aim)) : QStringLiteral("Z"));
    return row;
  });
  added.append(NewRow(number_column::Sort, Qt::AscendingOrder));

  const QString caption = ToQ(option["value"]);
  NumberList->headerItem()->setText(number_column::Number,
                                    caption.isEmpty() ? QString() : caption + QStringLiteral(" (") + Text(target) + ')');
  sweeps::SetColumnTwips(NumberList, number_column::Bid,
                         engine.Sweeps(Sweep, "type").ToString() == "bid" ? 1000 : 0);
  ShowFigure(BidsLabel, filled.total);
  cmdRemove->setEnabled(!filled.any);
  sweeps::AddRankedRows(NumberList, added, number_column::Sort, Qt::AscendingOrder);
  FitList(NumberList, number_column::Member, number_column::Number);
  sweeps::FindRowAgain(NumberList, current);
}

void frmSweeps::LoadPlayerList(const std::string& Sweep) {
  kelvane::IPitchlog& engine = *gobjKelvane;
  const SweepOption option(engine, Sweep);
  const Variant totals = engine.PlayerTotalsArray();
  const QString current = sweeps::ClearRankedList(PlayerList);
  const Qt::SortOrder order = option.Order();
  const Variant values = engine.SweepSource(option["source"]);

  QHash<QString, QTreeWidgetItem*> rows;
  QList<QTreeWidgetItem*> added;
  // "_player_list_" ranks nobody: it lists the chosen players only.
  if (values.IsArray() && values.AsArray().Dimensions() == 1 && option.Key() != "_player_list_") {
    const Array& v = values.AsArray();
    const int32_t last = std::min<int32_t>(totals.AsArray().UBound(3), v.UBound() + 1);
    for (int32_t i = 0; i < last; ++i) {
      if (IsZero(v.at(i))) continue;
      const std::string player = engine.PlayerTotalsID(static_cast<int16_t>(i + 1));
      const QString value = Text(v.at(i));
      QTreeWidgetItem* row = sweeps::NewRankedRow({ToQ(player), PlayerLabel(engine, player), value});
      added.append(row);
      row->setText(player_column::Sequence, sweeps::RightAligned(value));
      rows.insert(ToQ(player), row);
    }
  }
  // A chosen player without a value sorts before every value while the list ascends.
  const Filled filled = FillChoices(engine, Sweep, player_column::Member, player_column::Bid, [&](const QString& id) {
    QTreeWidgetItem*& row = rows[id];
    if (!row) {
      row = sweeps::NewRankedRow({id, PlayerLabel(engine, ToStd(id))});
      row->setText(player_column::Sequence, QString(12, QLatin1Char(' ')));
      added.append(row);
    }
    return row;
  });
  added.append(NewRow(player_column::Sequence, order));

  const QString caption = ToQ(option["value"]);
  sweeps::SetColumnTwips(PlayerList, player_column::Value, caption.isEmpty() ? 0 : 1200);
  PlayerList->headerItem()->setText(player_column::Value, caption);
  sweeps::SetColumnTwips(PlayerList, player_column::Bid, engine.Sweeps(Sweep, "type").ToString() == "bid" ? 800 : 0);
  ShowFigure(BidsLabel, filled.total);
  cmdRemove->setEnabled(!filled.any);
  sweeps::AddRankedRows(PlayerList, added, player_column::Sequence, order);
  FitList(PlayerList, player_column::Member, player_column::Value);
  sweeps::FindRowAgain(PlayerList, current);
}

}  // namespace pitchlog
