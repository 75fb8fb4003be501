#include "app/entry/frm_lots.h"

#include <tuple>

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/kit/main_window_link.h"
#include "app/kit/stored_result.h"
#include "app/kit/msg_box.h"
#include "app/kit/program.h"

namespace pitchlog {

namespace {

// Lots 0 to 9: a lot of 10 or more would outweigh a goal scored in the ranking score. Two
// characters let a stored "03" through.
constexpr int kLotLength = 2;
constexpr int kLotLimit = 10;
// The arrows cover 0 to 4, one step per team; 0 is an empty lot.
constexpr int kSpinTop = 4;
// The starting width, as designed.
constexpr int kDesignWidth = 300;

}  // namespace

frmLots::frmLots() {
  setObjectName(QStringLiteral("frmLots"));
  auto* grid = new QGridLayout;
  for (int i = 0; i < kTeams; ++i) {
    const QString suffix = QLatin1Char('_') + QString::number(i);
    lblTeam[i] = new QLabel(this);
    lblTeam[i]->setObjectName(QStringLiteral("lblTeam") + suffix);
    txtLot[i] = new entry::DigitBox(kLotLength, kLotLimit, this);
    txtLot[i]->setObjectName(QStringLiteral("txtLot") + suffix);
    vscLot[i] = new entry::SpinControl(this);
    vscLot[i]->setObjectName(QStringLiteral("vscLot") + suffix);
    vscLot[i]->setRange(-kSpinTop, 0);
    lblTeam[i]->setBuddy(txtLot[i]);
    grid->addWidget(lblTeam[i], i, 0);
    // The arrows stand against their box.
    auto* lot = new QHBoxLayout;
    lot->setSpacing(0);
    lot->addWidget(txtLot[i]);
    lot->addWidget(vscLot[i]);
    grid->addLayout(lot, i, 1);
    const auto index = static_cast<int16_t>(i);
    connect(txtLot[i], &QLineEdit::textChanged, this, [this, index] { RunHandler([&] { txtLot_Change(index); }); });
    connect(vscLot[i], &QScrollBar::valueChanged, this, [this, index] { RunHandler([&] { vscLot_Change(index); }); });
  }
  grid->setColumnStretch(0, 1);
  for (auto [button, name, caption] : {std::tuple{&cmdOK, "cmdOK", "OK"}, std::tuple{&cmdClear, "cmdClear", "Clear"},
                                       std::tuple{&cmdCancel, "cmdCancel", "Cancel"}}) {
    *button = new QPushButton(QLatin1String(caption));
    (*button)->setObjectName(QLatin1String(name));
  }
  entry::LayOutSmallDialog(*this, grid,
                           {{cmdOK, QDialogButtonBox::AcceptRole},
                            {cmdClear, QDialogButtonBox::ResetRole},
                            {cmdCancel, QDialogButtonBox::RejectRole}},
                           kDesignWidth);
  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &frmLots::cmdOK_Click));
  connect(cmdClear, &QPushButton::clicked, this, Handler(this, &frmLots::cmdClear_Click));
  connect(cmdCancel, &QPushButton::clicked, this, Handler(this, &frmLots::cmdCancel_Click));
}

std::string frmLots::Group() { return MainWindow().ShownGroup(); }

void frmLots::Form_Load() {
  kelvane::IPitchlog& engine = *gobjKelvane;
  const std::string group = Group();
  setWindowTitle(QStringLiteral("Group ") + ToQ(group) + QStringLiteral(" Lots"));
  for (int i = 0; i < kTeams; ++i) {
    const auto index = static_cast<int16_t>(i + 1);
    lblTeam[i]->setText(ToQ(engine.TeamName(engine.GroupTeamID(group, index))));
    // A stored "03" shows as 3 and a stored 0 as an empty box; a lot of 10 or more from an older
    // file shows as it is, and OK refuses it.
    const QString stored = ToQ(engine.GroupLots(group, index).ToString());
    const int lot = entry::IsDigits(stored) && stored.size() <= kLotLength ? stored.toInt() : 0;
    txtLot[i]->ShowStored(lot == 0 ? QString() : QString::number(lot));
    if (lot <= kSpinTop) vscLot[i]->SetValueSilently(lot);
  }
}

void frmLots::txtLot_Change(int16_t Index) {
  entry::DigitBox* box = txtLot.at(Index);
  if (!box->Allows(box->text())) {
    box->PutBack();
    return;
  }
  box->Take();
  if (box->Number() <= kSpinTop) vscLot[Index]->SetValueSilently(box->Number());
}

void frmLots::vscLot_Change(int16_t Index) {
  const int value = vscLot.at(Index)->Value();
  txtLot[Index]->setText(value == 0 ? QString() : QString::number(value));
}

void frmLots::cmdClear_Click() {
  for (int i = 0; i < kTeams; ++i) {
    txtLot[i]->setText(QString());
    vscLot[i]->SetValue(0);
  }
}

void frmLots::cmdCancel_Click() { Unload(); }

void frmLots::cmdOK_Click() {
  const std::string group = Group();
  for (const entry::DigitBox* box : txtLot)
    if (box->Number() >= kLotLimit) {
      MsgBox(QStringLiteral("Lots are numbers from 0 to 9"), msgbox::Critical);
      return;
    }
  kelvane::Array proposed(0, kTeams - 1);
  for (int i = 0; i < kTeams; ++i) proposed.Set(i, kelvane::Variant(ToStd(txtLot[i]->text())));
  // Lots change no result: only the group and the bracket are redrawn, unless a team moved.
  if (!StoreLots(group, proposed, MainWindowLink::kRedrawGroup | MainWindowLink::kRedrawKnockout)) return;
  Unload();
}

void frmLots::reject() { Unload(); }

void frmLots::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace pitchlog
