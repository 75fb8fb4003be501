#include "app/sweeps/frm_accounts.h"

#include <algorithm>
#include <bit>
#include <exception>

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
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

void frmAccounts::Form_Load() { LoadMembers(); }

void frmAccounts::LoadMembers() {
  kelvane::IPitchlog& engine = *gobjKelvane;
  const kelvane::Variant members = engine.MembersTotals();
  lvwMembers->clear();
  const kelvane::Array& totals = members.AsArray();
  QList<QTreeWidgetItem*> rows;
  rows.reserve(totals.UBound(2) + 1);
  // A pool's amounts repeat (stakes, round bids): each is written out once.
  // Keyed by the bits, so that -0 keeps a text of its own.
  QHash<quint64, QString> written;
  const auto currency = [&](double amount) -> const QString& {
    const quint64 bits = std::bit_cast<quint64>(amount);
    const auto found = written.constFind(bits);
    return found != written.cend() ? *found : *written.insert(bits, sweeps::Currency(amount));
  };
  for (int32_t i = 0; i <= totals.UBound(2); ++i) {
    const double total = totals.at(1, i).ToDouble();
    const std::optional<double> paid = sweeps::StoredAmount(totals.at(2, i));
    const double balance = kelvane::money::Balance(total, paid.value_or(0));
    QTreeWidgetItem* row = NewRow(lvwMembers, {ToQ(totals.at(0, i).ToString()), currency(total),
                                               paid ? currency(*paid) : QString(), currency(balance)});
    if (balance > 0) ColourRow(row, QColor(255, 0, 0));
    rows.append(row);
  }
  lvwMembers->addTopLevelItems(rows);
  lblPending->setVisible(sweeps::SweepChangesPending());
  lvwMembers->setCurrentItem(nullptr);
  lvwMembers->clearSelection();
  FitColumns(lvwMembers);
  FitWidth();
}

// Wide enough for every column whole, within the screen; on a screen too narrow for a long name,
// the name gives way and shows whole as its tooltip.
void frmAccounts::FitWidth() {
  const int list = lvwMembers->header()->length() + 2 * lvwMembers->frameWidth() +
                   lvwMembers->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lvwMembers);
  const int wanted = width() + list - lvwMembers->width();
  const int room = ClientRoom(*this).width();
  if (wanted > room) {
    const int member = lvwMembers->columnWidth(accounts_column::Member);
    lvwMembers->setColumnWidth(accounts_column::Member, std::max(member / 3, member - (wanted - room)));
    for (int i = 0; i < lvwMembers->topLevelItemCount(); ++i) {
      QTreeWidgetItem* row = lvwMembers->topLevelItem(i);
      row->setToolTip(accounts_column::Member, sweeps::PlainTip(row->text(accounts_column::Member)));
    }
  }
  if (std::min(wanted, room) > width()) resize(std::min(wanted, room), height());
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
