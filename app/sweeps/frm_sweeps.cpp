#include "app/sweeps/frm_sweeps.h"

#include <malloc.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/kit/eliding_combo_box.h"
#include "app/kit/msg_box.h"
#include "app/kit/named_widget.h"
#include "app/kit/program.h"
#include "app/kit/report_list.h"
#include "app/sweeps/money.h"
#include "app/sweeps/sweeps_kit.h"

namespace pitchlog {
namespace {

constexpr ListColumn kTeamColumns[] = {
    {"TeamID", 0, Qt::AlignLeft},   {"Team", 1800, Qt::AlignLeft}, {"Value", 1000, Qt::AlignRight},
    {"Member", 2000, Qt::AlignLeft}, {"Bid", 0, Qt::AlignRight},   {"Sort", 0, Qt::AlignLeft},
};
constexpr ListColumn kPlayerColumns[] = {
    {"PlayerID", 0, Qt::AlignLeft},  {"Player", 2700, Qt::AlignLeft}, {"Value", 1000, Qt::AlignRight},
    {"Member", 1800, Qt::AlignLeft}, {"Bid", 500, Qt::AlignRight},    {"Sequence", 0, Qt::AlignLeft},
};
constexpr ListColumn kNumberColumns[] = {
    {"Member ID", 0, Qt::AlignLeft}, {"Member", 2000, Qt::AlignLeft}, {"Number", 1000, Qt::AlignRight},
    {"Bid", 0, Qt::AlignRight},      {"Sort", 0, Qt::AlignRight},
};

QTreeWidget* ChoiceList(QWidget* parent, const char* name, std::span<const ListColumn> columns) {
  auto* list = Named(new QTreeWidget(parent), name);
  SetUpReportList(list, columns);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->hide();
  return list;
}

// A frame below the list with its one figure.
QGroupBox* FigureFrame(QWidget* parent, const char* name, const char* caption, QLabel*& label,
                       const char* label_name) {
  auto* frame = Named(new QGroupBox(QLatin1String(caption), parent), name);
  label = DataLabel(label_name, frame);
  (new QHBoxLayout(frame))->addWidget(label);
  frame->hide();
  return frame;
}

// A list of so many rows or more leaves enough freed memory, when it goes, to give back.
constexpr int kManyRows = 2000;

// The window's inner size as designed; it grows where its controls need more room.
constexpr QSize kDesignedSize(490, 405);
// A sweep's name in the box where the window is narrower than the longest name.
constexpr int kSweepNameLetters = 16;

}  // namespace

frmSweeps::frmSweeps() {
  setObjectName(QStringLiteral("frmSweeps"));
  setWindowTitle(QStringLiteral("Sweeps"));
  BuildControls();
  WireEvents();
  sweeps::StartAt(this, kDesignedSize);
}

void frmSweeps::BuildControls() {
  using sweeps::Button;
  SweepListFrame = Named(new QGroupBox(QStringLiteral("Sweep"), this), "SweepListFrame");
  cboSweepList = Named(new ElidingComboBox(kSweepNameLetters, SweepListFrame), "cboSweepList");
  cmdEdit = Button(SweepListFrame, "cmdEdit", "Edit");
  cmdPrint = Button(SweepListFrame, "cmdPrint", "Print");
  cmdNewSweep = Button(SweepListFrame, "cmdNewSweep", "New");
  cmdEdit->setEnabled(false);
  cmdPrint->setEnabled(false);
  auto* sweep_row = new QHBoxLayout(SweepListFrame);
  sweep_row->addWidget(cboSweepList, 1);
  for (QPushButton* button : {cmdEdit, cmdPrint, cmdNewSweep}) sweep_row->addWidget(button);

  TeamList = ChoiceList(this, "TeamList", kTeamColumns);
  PlayerList = ChoiceList(this, "PlayerList", kPlayerColumns);
  NumberList = ChoiceList(this, "NumberList", kNumberColumns);
  BidsFrame = FigureFrame(this, "BidsFrame", "Bids", BidsLabel, "BidsLabel");
  StakeFrame = FigureFrame(this, "StakeFrame", "Stake", StakeLabel, "StakeLabel");

  cmdMembers = Button(this, "cmdMembers", "Members");
  cmdRemove = Button(this, "cmdRemove", "Remove");
  cmdOK = Button(this, "cmdOK", "OK");
  cmdApply = Button(this, "cmdApply", "Apply");
  cmdCancel = Button(this, "cmdCancel", "Cancel");
  cmdRemove->setEnabled(false);
  cmdApply->setEnabled(false);
  cmdOK->setDefault(true);

  auto* window = new QVBoxLayout(this);
  window->addWidget(SweepListFrame);
  for (QTreeWidget* list : {TeamList, PlayerList, NumberList}) window->addWidget(list, 1);
  // Holds the room while no list is shown, which a shown list takes.
  window->addStretch();
  auto* foot = new QHBoxLayout;
  for (QWidget* control : std::initializer_list<QWidget*>{BidsFrame, StakeFrame, cmdMembers, cmdRemove})
    foot->addWidget(control, 0, Qt::AlignBottom);
  foot->addStretch();
  foot->addWidget(sweeps::ButtonRow(this, {{cmdOK, QDialogButtonBox::AcceptRole},
                                           {cmdApply, QDialogButtonBox::ApplyRole},
                                           {cmdCancel, QDialogButtonBox::RejectRole}}),
                  0, Qt::AlignBottom);
  window->addLayout(foot);
}

void frmSweeps::WireEvents() {
  connect(cboSweepList, &QComboBox::currentIndexChanged, this, Handler(this, &frmSweeps::cboSweepList_Click));
  connect(TeamList, &QTreeWidget::itemDoubleClicked, this, Handler(this, &frmSweeps::TeamList_DblClick));
  connect(PlayerList, &QTreeWidget::itemDoubleClicked, this, Handler(this, &frmSweeps::PlayerList_DblClick));
  connect(NumberList, &QTreeWidget::itemDoubleClicked, this, Handler(this, &frmSweeps::NumberList_DblClick));
  connect(cmdNewSweep, &QPushButton::clicked, this, Handler(this, &frmSweeps::cmdNewSweep_Click));
  connect(cmdEdit, &QPushButton::clicked, this, Handler(this, &frmSweeps::cmdEdit_Click));
  connect(cmdMembers, &QPushButton::clicked, this, Handler(this, &frmSweeps::cmdMembers_Click));
  connect(cmdRemove, &QPushButton::clicked, this, Handler(this, &frmSweeps::cmdRemove_Click));
  connect(cmdPrint, &QPushButton::clicked, this, Handler(this, &frmSweeps::cmdPrint_Click));
  connect(cmdApply, &QPushButton::clicked, this, Handler(this, &frmSweeps::cmdApply_Click));
  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &frmSweeps::cmdOK_Click));
  connect(cmdCancel, &QPushButton::clicked, this, [this] { RunHandler([this] { cmdCancel_Click(); }); });
}

int frmSweeps::BidColumn(const QTreeWidget* list) {
  if (list->objectName() == QLatin1String("NumberList")) return number_column::Bid;
  return team_column::Bid;  // and the player list's
}

bool frmSweeps::TakesBids(const QTreeWidget* list) { return sweeps::ColumnTwips(list, BidColumn(list)) > 0; }

// Opens on the sweeps as saved now, a script's included.
void frmSweeps::Form_Load() {
  gobjKelvane->ReadPoolSaves();
  shown_sweep_.clear();
  for (const QString& name : sweeps::Names(gobjKelvane->SweepsList())) sweeps::InsertSorted(cboSweepList, name);
}

bool frmSweeps::SettlePendingChanges(const QString& question) {
  if (!cmdApply->isEnabled()) return true;
  switch (MsgBox(question, msgbox::YesNoCancel)) {
    case msgbox::Yes:
      SaveSweeps();
      break;
    case msgbox::No:
      gobjKelvane->LoadSweeps();
      break;
    default:
      return false;
  }
  cmdApply->setEnabled(false);
  return true;
}

void frmSweeps::cboSweepList_Click() {
  const QString sweep = cboSweepList->currentText();
  if (sweep.isEmpty() || sweep == shown_sweep_) return;
  if (cmdApply->isEnabled()) {
    if (!SettlePendingChanges(QStringLiteral("Do you want to save changes?"))) {
      // Back to the sweep shown; that choice changes nothing.
      cboSweepList->setCurrentIndex(cboSweepList->findText(shown_sweep_, Qt::MatchFixedString | Qt::MatchCaseSensitive));
      return;
    }
  } else {
    gobjKelvane->LoadSweeps();
  }
  // A hidden list keeps no rows, and the one shown is filled anew: its old rows would only be
  // fitted once more as it shows.
  int dropped = 0;
  for (QTreeWidget* list : {TeamList, PlayerList, NumberList}) {
    list->hide();
    dropped += list->topLevelItemCount();
    list->clear();
  }

  kelvane::IPitchlog& engine = *gobjKelvane;
  const std::string s = ToStd(sweep);
  const std::string name = engine.Sweeps(s, "name").ToString();
  const std::string format = sweeps::SweepFormat(engine, s);
  if (format == "teamlist") {
    TeamList->show();
    LoadTeamList(name);
  } else if (format == "playerlist") {
    PlayerList->show();
    LoadPlayerList(name);
  } else if (format == "number") {
    NumberList->show();
    LoadNumberList(name);
  }

  const std::string type = engine.Sweeps(s, "type").ToString();
  // Both hidden first: both shown at once, if only for a moment, would widen the window.
  for (QGroupBox* frame : {BidsFrame, StakeFrame}) frame->hide();
  BidsFrame->setVisible(type == "bid");
  StakeFrame->setVisible(type == "stake");
  if (type == "stake") ShowFigure(StakeLabel, sweeps::StoredAmount(engine.Sweeps(s, "stake")).value_or(0));
  GrowForShownList();

  shown_sweep_ = sweep;
  cmdEdit->setEnabled(true);
  cmdPrint->setEnabled(true);
  // Rows of a large pool come and go by the ten thousand, and the allocator would keep what they
  // and the pick's passing lists took: it goes back to the system.
  if (dropped >= kManyRows) malloc_trim(0);
}

void frmSweeps::ShowFigure(QLabel* label, double amount) { label->setText(sweeps::Currency(amount)); }

QString frmSweeps::ShownSweep() const { return cboSweepList->currentText(); }

void frmSweeps::ShowAddedSweep(const QString& Name) {
  cboSweepList->setCurrentIndex(sweeps::InsertSorted(cboSweepList, Name));
}

bool frmSweeps::ChangesPending() const { return cmdApply->isEnabled(); }

void frmSweeps::ReloadShownList() {
  if (shown_sweep_.isEmpty()) return;
  const std::string sweep = ToStd(shown_sweep_);
  if (!TeamList->isHidden()) LoadTeamList(sweep);
  if (!PlayerList->isHidden()) LoadPlayerList(sweep);
  if (!NumberList->isHidden()) LoadNumberList(sweep);
}

void frmSweeps::RenameShownSweep(const QString& NewName) {
  const int index = cboSweepList->currentIndex();
  if (index < 0) return;
  {
    const QSignalBlocker quiet(cboSweepList);
    cboSweepList->removeItem(index);
  }
  shown_sweep_ = NewName;
  cboSweepList->setCurrentIndex(sweeps::InsertSorted(cboSweepList, NewName));
}

// Another program may have saved the sweeps meanwhile: a refused save leaves the list showing
// the sweeps as that program saved them.
void frmSweeps::SaveSweeps() {
  try {
    gobjKelvane->SaveSweeps();
  } catch (const kelvane::Error&) {
    ReloadShownList();
    throw;
  }
}

// The list shows the choices that another program saved, once taken in.
void frmSweeps::cmdApply_Click() {
  SaveSweeps();
  ReloadShownList();
  cmdApply->setEnabled(false);
  cmdEdit->setEnabled(true);
}

// With no sweep listed and nothing pending there is nothing to write: a sweeps file that is
// missing or empty stays as it is.
void frmSweeps::cmdOK_Click() {
  if (cmdApply->isEnabled() || cboSweepList->count() > 0) SaveSweeps();
  Unload();
}

bool frmSweeps::cmdCancel_Click() {
  if (cmdApply->isEnabled()) {
    if (!SettlePendingChanges(QStringLiteral("Do you want to save changes?"))) return false;
  } else {
    gobjKelvane->LoadSweeps();
  }
  Unload();
  return true;
}

void frmSweeps::reject() { RunHandler([this] { cmdCancel_Click(); }); }

// The close box drops nothing unasked: it is Cancel, with Cancel's question.
void frmSweeps::closeEvent(QCloseEvent* event) {
  bool unloaded = false;
  RunHandler([&] { unloaded = cmdCancel_Click(); });
  if (!unloaded) event->ignore();
}

}  // namespace pitchlog
