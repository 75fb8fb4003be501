#include "app/sweeps/choice_entry.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/kit/handler_guard.h"
#include "app/kit/msg_box.h"
#include "app/kit/named_widget.h"
#include "app/kit/program.h"
#include "app/kit/text_start.h"
#include "app/kit/typed_names.h"
#include "app/kit/whole_text.h"
#include "app/sweeps/frm_sweeps.h"
#include "app/sweeps/money.h"
#include "app/sweeps/sweeps_kit.h"

namespace pitchlog {
namespace {

// Room for a name of about this many characters in the name boxes, which the user may widen.
constexpr int kNameLetters = 20;

// A member's name too long for its box shows from its start, where names differ, also when Tab
// selects it.
class NameEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (!text().isEmpty() && selectedText() == text()) setSelection(text().size(), -text().size());
  }
};

// The combo box's list opens wide enough for its longest entry, within the screen, however
// narrow the box itself.
void FitListToEntries(QComboBox* combo) {
  QAbstractItemView* list = combo->view();
  const QFontMetrics metrics = list->fontMetrics();
  int widest = 0;
  for (int i = 0; i < combo->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
  const QStyle* style = list->style();
  const int room = 2 * (list->frameWidth() + style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 4) +
                   style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  // The list's frame around it must fit on the screen too.
  const QWidget* popup = list->parentWidget();
  const int frame = popup ? popup->width() - popup->contentsRect().width() : 0;
  const QScreen* screen = combo->screen();
  const int screen_width = screen ? screen->availableGeometry().width() - frame : widest + room;
  list->setMinimumWidth(std::min(widest + room, screen_width));
}

}  // namespace

ChoiceEntry::ChoiceEntry(const char* name) {
  setObjectName(QLatin1String(name));
  lblMember = Named(new QLabel(QStringLiteral("Member"), this), "lblMember");
  cboMember = Named(new QComboBox(this), "cboMember");
  cboMember->setEditable(true);
  cboMember->setLineEdit(new NameEdit(cboMember));
  cboMember->setInsertPolicy(QComboBox::NoInsert);
  // A name typed is taken as typed: completing "Bo" to "Bob" would give the choice to Bob.
  cboMember->setCompleter(nullptr);
  lblBid = Named(new QLabel(QStringLiteral("Bid"), this), "lblBid");
  txtBid = Named(new sweeps::MoneyBox(this), "txtBid");
  cmdOK = sweeps::Button(this, "cmdOK", "OK");
  cmdOK->setDefault(true);
  lblMember->setBuddy(cboMember);
  lblBid->setBuddy(txtBid);
  connect(txtBid, &QLineEdit::textChanged, this, Handler(this, &ChoiceEntry::txtBid_Change));
  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &ChoiceEntry::cmdOK_Click));
  // A member chosen from the list shows as the member the dialog opened with: whole where the
  // screen has room, and from its start where the dialog is narrowed.
  connect(cboMember, &QComboBox::activated, this, [this] {
    ShowTextStart(*cboMember->lineEdit());
    GrowForText(*cboMember->lineEdit());
  });
}

void ChoiceEntry::LayOut(std::initializer_list<std::pair<QLabel*, QWidget*>> boxes) {
  // A column per box, so that a box hidden with its label leaves no gap.
  auto* row = new QHBoxLayout;
  row_ = row;
  for (const auto& [label, box] : boxes) {
    auto* column = new QVBoxLayout;
    column->addWidget(label);
    column->addWidget(box);
    // The name boxes take the room the dialog is given, from a width not measured over every
    // member of a large pool or every player.
    auto* names = qobject_cast<QComboBox*>(box);
    if (names) {
      names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      names->setMinimumContentsLength(kNameLetters);
    }
    row->addLayout(column, names ? 1 : 0);
  }
  auto* ok = new QVBoxLayout;
  ok->addStretch();
  ok->addWidget(sweeps::ButtonRow(this, {{cmdOK, QDialogButtonBox::AcceptRole}}));
  row->addLayout(ok);
  auto* window = new QVBoxLayout(this);
  window->addLayout(row);
  window->addWidget(sweeps::OneLineMark(txtBid));
  window->addStretch();
  QWidget* previous = nullptr;
  for (const auto& [label, box] : boxes) {
    if (previous) setTabOrder(previous, box);
    previous = box;
  }
  setTabOrder(previous, cmdOK);
}

void ChoiceEntry::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The lists are filled by now: the opener adds the players.
  for (QComboBox* box : findChildren<QComboBox*>()) FitListToEntries(box);
}

void ChoiceEntry::HideBox(QWidget* box, QWidget* label) {
  box->hide();
  label->hide();
  // Nor does its empty column take a share of the room the dialog gains.
  for (int i = 0; i < row_->count(); ++i)
    if (const QLayout* column = row_->itemAt(i)->layout(); column && column->indexOf(box) >= 0) row_->setStretch(i, 0);
  // A dialog already on screen gives back the box's room; one not yet shown opens without it.
  if (isVisible()) adjustSize();
}

// With no members the list's one empty element gives one empty entry.
void ChoiceEntry::Form_Load() {
  const kelvane::Variant members = gobjKelvane->MembersList();
  const kelvane::Array& names = members.AsArray();
  for (int32_t i = names.LBound(); i <= names.UBound(); ++i) cboMember->addItem(ToQ(names.at(i).ToString()));
  cboMember->setCurrentIndex(-1);
  cboMember->setEditText(QString());
}

void ChoiceEntry::StartWith(const QString& member, const QString& bid) {
  if (!bid.isEmpty()) txtBid->setText(bid);
  cboMember->setEditText(member);
  // Shown whole where the screen has room, and from its start where the dialog is narrowed.
  cboMember->lineEdit()->setCursorPosition(0);
  GrowForText(*cboMember->lineEdit());
  started_member_ = member;
  started_bid_ = bid;
}

void ChoiceEntry::txtBid_Change() { txtBid->Judge(); }

bool ChoiceEntry::RefusedFirst(const QString&, const QString&, bool) const { return false; }

bool ChoiceEntry::WantsClear(const QString& member, const QString& bid, bool bids) const {
  return member.isEmpty() && (bid.isEmpty() || !bids);
}

bool ChoiceEntry::RefusedLater() const { return false; }

// A name that is taken for a member whose name reads otherwise (punctuation and symbols make no
// difference to a key) is named before the choice is given.
bool ChoiceEntry::MemberAccepted(const QString& member) {
  if (gobjKelvane->MemberExists(ToStd(member))) {
    const QString stored = ToQ(gobjKelvane->Members(ToStd(member), "name").ToString());
    const QString question = QStringLiteral("\"%1\" is the member \"%2\". Do you want to give the choice to %2?");
    return ReadAlike(member, stored) ||
           MsgBox(question.arg(member, stored), msgbox::YesNo | msgbox::Question) == msgbox::Yes;
  }
  // The members window keeps that name for its row of new members.
  if (member == QLatin1String(sweeps::kNewRow)) {
    MsgBox(QStringLiteral("Invalid Name"));
    return false;
  }
  if (MsgBox(QStringLiteral("Member not found. Do you want to add them to the list?"), msgbox::YesNo) != msgbox::Yes)
    return false;
  gobjKelvane->AddMember(ToStd(member));
  gobjKelvane->SaveMembers();
  return true;
}

void ChoiceEntry::cmdOK_Click() {
  if (!txtBid->isHidden() && !txtBid->Settle()) return;
  kelvane::IPitchlog& engine = *gobjKelvane;
  frmSweeps& sweeps = frmSweeps::Get();
  const QString member = TypedName(cboMember->currentText());
  const QString bid = txtBid->text().trimmed();
  const bool bids = frmSweeps::TakesBids(List());
  if (RefusedFirst(member, bid, bids)) return;

  if (WantsClear(member, bid, bids)) {
    // Taking a choice away is a change like any other: unsaved until Apply or OK.
    const bool held = sweeps::HoldsChoice(engine, Sweep, ToQ(Choice.ToString()));
    engine.SweepChoiceClear(Sweep, Choice);
    ReloadList();
    if (held) {
      sweeps.cmdApply->setEnabled(true);
      sweeps.cmdEdit->setEnabled(false);
    }
    UnloadDialog();
    return;
  }
  if (bids && bid.isEmpty()) {
    MsgBox(QStringLiteral("Please enter a bid"), msgbox::Critical);
    return;
  }
  if (member.isEmpty()) {
    MsgBox(QStringLiteral("Please select a member"), msgbox::Critical);
    return;
  }
  if (RefusedLater() || !MemberAccepted(member)) return;

  const bool bid_kept = !started_bid_.isEmpty() && bid == started_bid_;
  if (member == started_member_ && !started_member_.isEmpty() && (bid_kept || !bids)) {
    UnloadDialog();
    return;
  }
  TakeChoice();
  engine.SetSweepMember(Sweep, Choice, ToStd(member));
  if (bids && !bid_kept) engine.SetSweepBid(Sweep, Choice, sweeps::MoneyValue(bid));
  ReloadList();
  // A choice added from "[New]" has a row of its own now: the user goes on from there.
  sweeps::FindRowAgain(List(), ToQ(Choice.ToString()));
  sweeps.cmdApply->setEnabled(true);
  sweeps.cmdEdit->setEnabled(false);
  UnloadDialog();
}

void ChoiceEntry::reject() { UnloadDialog(); }

void ChoiceEntry::closeEvent(QCloseEvent* event) {
  event->accept();
  UnloadDialog();
}

}  // namespace pitchlog
