#include "app/sweeps/frm_accounts.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <bit>
#include <exception>
#include <string>
#include <vector>

#include <QBrush>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/kit/named_widget.h"
#include "app/kit/program.h"
#include "app/kit/report_list.h"
#include "app/kit/screen_position.h"
#include "app/sweeps/frm_member_details.h"
#include "app/sweeps/list_view_printer.h"
#include "app/sweeps/money.h"
#include "app/sweeps/printer.h"
#include "app/sweeps/sweeps_kit.h"
#include "platform/money/money.h"

namespace pitchlog {
namespace {

constexpr ListColumn kColumns[] = {{"Member", 2400, Qt::AlignLeft},
                                   {"Total", 1200, Qt::AlignRight},
                                   {"Paid", 1200, Qt::AlignRight},
                                   {"Balance", 1200, Qt::AlignRight}};

constexpr double kFootRoom = 480;  // twips kept free at the foot of each page

constexpr QSize kDesignedSize(420, 340);

// The Total, Paid and Balance cells of a row.
using Amounts = std::array<QString, 3>;

// A member's row: its cells aligned as their columns and red while the member owes, answered
// from the column table rather than stored in each of ten thousand rows; a name its column cuts
// shows whole as its tooltip.
class AccountRow : public QTreeWidgetItem {
 public:
  AccountRow(const QString& member, const Amounts& amounts, bool owes) : QTreeWidgetItem(UserType), owes_(owes) {
    setText(accounts_column::Member, member);
    for (size_t a = 0; a < amounts.size(); ++a) setText(accounts_column::Total + static_cast<int>(a), amounts[a]);
  }

  QVariant data(int column, int role) const override {
    if (column >= 0 && column < columnCount()) {
      if (role == Qt::TextAlignmentRole) return static_cast<int>(kColumns[column].align | Qt::AlignVCenter);
      if (role == Qt::ForegroundRole && owes_) return QBrush(QColor(255, 0, 0));
      if (role == Qt::ToolTipRole && column == accounts_column::Member && treeWidget())
        return sweeps::TipIfCut(*treeWidget(), column, text(column));
    }
    return QTreeWidgetItem::data(column, role);
  }

 private:
  bool owes_;
};

// How the calling thread's LC_MONETARY writes an amount: every field that FormatCurrency reads.
std::string CurrencyForm() {
  static constexpr nl_item kFields[] = {CRNCYSTR,      MON_DECIMAL_POINT, MON_THOUSANDS_SEP, MON_GROUPING,
                                        POSITIVE_SIGN, NEGATIVE_SIGN,     FRAC_DIGITS,       P_CS_PRECEDES,
                                        P_SEP_BY_SPACE, N_CS_PRECEDES,    N_SEP_BY_SPACE,    P_SIGN_POSN,
                                        N_SIGN_POSN};
  std::string form;
  for (const nl_item field : kFields) (form += nl_langinfo(field)) += '\x1f';
  return form;
}

// Every row's amounts as texts, with the figures they were written from, kept from one fill of the
// list to the next while the currency format stays: the accounts are opened again and again while
// little changes, and ten thousand members' figures hold thousands of amounts to write out.
class ShownAmounts {
 public:
  struct Row {
    double total = 0;
    kelvane::Variant paid;
    Amounts texts;
    bool owes = false;
    bool made = false;
  };

  // The amounts of every member's totals (MembersTotals), written anew where they changed.
  const std::vector<Row>& Fill(const kelvane::Array& totals) {
    std::string form = CurrencyForm();
    if (form != form_) rows_.clear();
    form_ = std::move(form);
    rows_.resize(static_cast<size_t>(totals.UBound(2) + 1));
    // A pool's amounts repeat (stakes, round bids): each is written out once.
    // Keyed by the bits, so that -0 keeps a text of its own.
    QHash<quint64, QString> written;
    const auto currency = [&](double amount) {
      const quint64 bits = std::bit_cast<quint64>(amount);
      const auto found = written.constFind(bits);
      return found != written.cend() ? *found : *written.insert(bits, sweeps::Currency(amount));
    };
    for (int32_t i = 0; i <= totals.UBound(2); ++i) {
      Row& row = rows_[static_cast<size_t>(i)];
      const double total = totals.at(1, i).ToDouble();
      const kelvane::Variant& paid_text = totals.at(2, i);
      if (row.made && row.paid == paid_text && std::bit_cast<quint64>(row.total) == std::bit_cast<quint64>(total))
        continue;
      const std::optional<double> paid = sweeps::StoredAmount(paid_text);
      const double balance = kelvane::money::Balance(total, paid.value_or(0));
      row = {total, paid_text, {currency(total), paid ? currency(*paid) : QString(), currency(balance)}, balance > 0, true};
    }
    return rows_;
  }

 private:
  std::string form_;
  std::vector<Row> rows_;
};

}  // namespace

frmAccounts::frmAccounts() {
  setObjectName(QStringLiteral("frmAccounts"));
  setWindowTitle(QStringLiteral("Accounts"));
  lvwMembers = Named(new QTreeWidget(this), "lvwMembers");
  SetUpReportList(lvwMembers, kColumns);
  lblPending = sweeps::PendingNote(this, "lblPending",
                                   "Counts sweep changes not yet applied. Apply or cancel them in the Sweeps "
                                   "window before taking payments.");
  cmdPrint = sweeps::Button(this, "cmdPrint", "Print");
  cmdOK = sweeps::Button(this, "cmdOK", "OK");
  cmdOK->setDefault(true);
  auto* foot = new QHBoxLayout;
  foot->addWidget(lblPending, 1);
  foot->addWidget(cmdPrint, 0, Qt::AlignBottom);
  foot->addWidget(sweeps::ButtonRow(this, {{cmdOK, QDialogButtonBox::AcceptRole}}), 0, Qt::AlignBottom);
  auto* window = new QVBoxLayout(this);
  window->addWidget(lvwMembers, 1);
  window->addLayout(foot);
  sweeps::StartAt(this, kDesignedSize);
  connect(lvwMembers, &QTreeWidget::itemDoubleClicked, this, Handler(this, &frmAccounts::lvwMembers_DblClick));
  connect(cmdPrint, &QPushButton::clicked, this, Handler(this, &frmAccounts::cmdPrint_Click));
  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &frmAccounts::cmdOK_Click));
}

// Opens on the members and choices as saved now, a script's included.
void frmAccounts::Form_Load() {
  gobjKelvane->ReadPoolSaves();
  LoadMembers();
}

void frmAccounts::LoadMembers() {
  lvwMembers->clear();
  const kelvane::Array& totals = gobjKelvane->MembersTotals().AsArray();
  QList<QTreeWidgetItem*> rows;
  rows.reserve(totals.UBound(2) + 1);
  static ShownAmounts shown;  // outlives the window, for its next opening
  const std::vector<ShownAmounts::Row>& amounts = shown.Fill(totals);
  LongestTexts longest(std::size(kColumns));
  for (int32_t i = 0; i <= totals.UBound(2); ++i) {
    const ShownAmounts::Row& row = amounts[static_cast<size_t>(i)];
    const QString member = ToQ(totals.at(0, i).ToString());
    longest.Note(i, accounts_column::Member, member.size());
    for (size_t a = 0; a < row.texts.size(); ++a)
      longest.Note(i, accounts_column::Total + static_cast<int>(a), row.texts[a].size());
    rows.append(new AccountRow(member, row.texts, row.owes));
  }
  lvwMembers->addTopLevelItems(rows);
  lblPending->setVisible(sweeps::SweepChangesPending());
  // The keyboard's place is on the first member, so the list shows where its focus is; it is
  // not selected, which would hide the red of a member who owes.
  lvwMembers->clearSelection();
  if (!rows.isEmpty())
    lvwMembers->selectionModel()->setCurrentIndex(lvwMembers->model()->index(0, 0), QItemSelectionModel::NoUpdate);
  FitColumns(lvwMembers, &longest);
  FitWidth();
}

// Wide enough for every column whole and high enough for every member, within the screen.
void frmAccounts::FitWidth() {
  fitted_member_ = lvwMembers->columnWidth(accounts_column::Member);
  const int list = lvwMembers->header()->length() + 2 * lvwMembers->frameWidth() +
                   lvwMembers->verticalScrollBar()->sizeHint().width();
  const int wanted = width() + list - lvwMembers->width();
  const int room = ClientRoom(*this).width();
  if (std::min(wanted, room) > width()) resize(std::min(wanted, room), height());
  if (QLayout* window = layout()) window->activate();
  GrowWindow(this, {0, MissingHeight(lvwMembers)});
  FitMemberColumn();
}

// Where the list lacks the width for every column, the names give way and show whole as their
// tooltips, rather than the list scroll sideways over its last row: on a screen too narrow for a
// long name, and on a desktop scaled by a fraction, which gives the window a pixel or two less
// than it asked for.
void frmAccounts::FitMemberColumn() {
  if (fitted_member_ <= 0) return;  // not filled yet
  const int room = lvwMembers->maximumViewportSize().width() - lvwMembers->verticalScrollBar()->sizeHint().width();
  const int others = lvwMembers->header()->length() - lvwMembers->columnWidth(accounts_column::Member);
  const int member = std::clamp(room - others, fitted_member_ / 3, fitted_member_);
  lvwMembers->setColumnWidth(accounts_column::Member, member);
}

void frmAccounts::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitMemberColumn();
}

// The row of an empty members file has no member to show.
void frmAccounts::lvwMembers_DblClick(QTreeWidgetItem* row) {
  if (!row || row->text(accounts_column::Member).isEmpty()) return;
  frmMemberDetails::Member = row->text(accounts_column::Member);
  frmMemberDetails::Get().exec();
}

// The list under a heading, over as many pages as it needs, each under the column captions.
void frmAccounts::cmdPrint_Click() {
  const std::unique_ptr<QPrinter> device = ChoosePrinter(this);
  if (!device) return;
  try {
    const QString title = gstrAppTitle + QStringLiteral(": Accounts");
    Printer printer(device.get(), title);
    ListViewPrinter list_printer = ListViewPrinter::Paged(title);
    PrintHeading(printer, title, 12);
    printer.Print(QStringLiteral(" "));
    printer.SetFontSize(8);
    printer.SetFontBold(false);
    PrintPageHead(printer, title);
    list_printer.PrintListview(*lvwMembers, printer, false, true, printer.ScaleHeight() - kFootRoom, 0);
    printer.EndDoc();
  } catch (const std::exception&) {
    ShowPrinterError();
  }
}

void frmAccounts::cmdOK_Click() { Unload(); }

void frmAccounts::reject() { Unload(); }

void frmAccounts::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace pitchlog
