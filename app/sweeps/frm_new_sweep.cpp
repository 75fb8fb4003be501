/*
 * Creates a sweep from an option offered by the engine, a name and a type: just for fun, a fixed
 * stake with its amount, or bidding. Picking an option fills the name box unless the user has
 * typed a name of their own. OK gathers every refusal into one message; otherwise it adds the
 * sweep to the engine and, if the engine now holds it, has the sweeps window select it. Cancel,
 * Esc and the close box unload without adding anything.
 */
#include "app/sweeps/frm_new_sweep.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/kit/msg_box.h"
#include "app/kit/named_widget.h"
#include "app/kit/program.h"
#include "app/kit/typed_names.h"
#include "app/sweeps/frm_sweeps.h"
#include "app/sweeps/money.h"
#include "app/sweeps/sweeps_kit.h"

namespace pitchlog {

frmNewSweep::frmNewSweep() {
  setObjectName(QStringLiteral("frmNewSweep"));
  setWindowTitle(QStringLiteral("New Sweep"));

  OptionFrame = Named(new QGroupBox(QStringLiteral("Options"), this), "OptionFrame");
  cboOptions = Named(new QComboBox(OptionFrame), "cboOptions");
  (new QVBoxLayout(OptionFrame))->addWidget(cboOptions);

  lblName = Named(new QLabel(QStringLiteral("Name"), this), "lblName");
  txtName = Named(new QLineEdit(this), "txtName");
  lblName->setBuddy(txtName);

  TypeFrame = Named(new QGroupBox(QStringLiteral("Type of sweep"), this), "TypeFrame");
  optFun = Named(new QRadioButton(QStringLiteral("Just for fun"), TypeFrame), "optFun");
  optStake = Named(new QRadioButton(QStringLiteral("Fixed stake"), TypeFrame), "optStake");
  optBid = Named(new QRadioButton(QStringLiteral("Bidding"), TypeFrame), "optBid");
  txtStake = Named(new sweeps::MoneyBox(TypeFrame), "txtStake");
  // A new sweep starts as one just for fun.
  optFun->setChecked(true);
  // Enabled only while the fixed stake type is checked, by optType_Click.
  txtStake->setEnabled(false);
  auto* types = new QGridLayout(TypeFrame);
  types->addWidget(optFun, 0, 0);
  types->addWidget(optStake, 1, 0);
  types->addWidget(txtStake, 1, 1);
  types->addWidget(optBid, 2, 0);
  // Under the types, across the frame.
  types->addWidget(sweeps::OneLineMark(txtStake), 3, 0, 1, 2);
  types->setColumnStretch(1, 1);
  // The stake box is created after the bidding button, so without these the tab key would reach it
  // last rather than between its own type and the next.
  setTabOrder(optStake, txtStake);
  setTabOrder(txtStake, optBid);

  cmdOK = sweeps::Button(this, "cmdOK", "OK");
  cmdOK->setDefault(true);
  cmdCancel = sweeps::Button(this, "cmdCancel", "Cancel");

  auto* window = new QVBoxLayout(this);
  window->addWidget(OptionFrame);
  auto* name = new QHBoxLayout;
  name->addWidget(lblName);
  name->addWidget(txtName, 1);
  window->addLayout(name);
  window->addWidget(TypeFrame);
  window->addStretch();
  window->addWidget(sweeps::ButtonRow(this, {{cmdOK, QDialogButtonBox::AcceptRole},
                                             {cmdCancel, QDialogButtonBox::RejectRole}}));
  sweeps::StartAt(this, QSize(330, 250));

  // currentIndexChanged also fires when the index is set from code, which Form_Load blocks.
  connect(cboOptions, &QComboBox::currentIndexChanged, this, Handler(this, &frmNewSweep::cboOptions_Click));
  for (QRadioButton* type : {optFun, optStake, optBid})
    connect(type, &QRadioButton::clicked, this, Handler(this, &frmNewSweep::optType_Click));
  connect(txtStake, &QLineEdit::textChanged, this, Handler(this, &frmNewSweep::txtStake_Change));
  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &frmNewSweep::cmdOK_Click));
  connect(cmdCancel, &QPushButton::clicked, this, Handler(this, &frmNewSweep::cmdCancel_Click));
}

void frmNewSweep::Form_Load() {
  // Blocked so that filling the box does not run cboOptions_Click and copy the first option into
  // the name box; the index of -1 then leaves no option chosen, and OK refuses until one is
  // picked.
  const QSignalBlocker quiet(cboOptions);
  for (const QString& name : sweeps::Names(gobjKelvane->SweepOptionsList())) cboOptions->addItem(name);
  cboOptions->setCurrentIndex(-1);
}

// A name the user typed is left alone.
void frmNewSweep::cboOptions_Click() {
  if (cboOptions->currentIndex() < 0) return;
  // picked_name_ holds the name last copied in: pick option A and the name reads A, then pick B
  // and it reads B, but once the user types over A, later picks leave the name alone.
  if (!txtName->text().isEmpty() && txtName->text() != picked_name_) return;
  picked_name_ = cboOptions->currentText();
  txtName->setText(picked_name_);
}

// The stake keeps its text while another type is chosen.
void frmNewSweep::optType_Click() { txtStake->setEnabled(optStake->isChecked()); }

void frmNewSweep::txtStake_Change() { txtStake->Judge(); }

void frmNewSweep::cmdOK_Click() {
  if (optStake->isChecked() && !txtStake->Settle()) return;
  kelvane::IPitchlog& engine = *gobjKelvane;
  const QString name = TypedName(txtName->text());
  const QString option = cboOptions->currentText();
  QString refusals;
  // Each line ends in CRLF, so every failed check shows at once in one message; no option and no
  // name give two lines.
  const auto refuse = [&](const char* line) { refusals += QLatin1String(line) + QStringLiteral("\r\n"); };
  if (engine.SweepExists(ToStd(name))) refuse("Name already in use");
  if (option.isEmpty()) refuse("Please select an option");
  if (name.isEmpty()) refuse("Please enter a name for your sweep");
  if (optStake->isChecked() && txtStake->text().trimmed().isEmpty()) refuse("Please enter a stake value");
  if (!refusals.isEmpty()) {
    MsgBox(refusals, msgbox::Critical);
    return;
  }

  // Any type other than stake gets a stake of 0, even if the stake box still holds text from when
  // stake was checked.
  const char* type = optStake->isChecked() ? "stake" : optBid->isChecked() ? "bid" : "fun";
  const double stake = optStake->isChecked() ? txtStake->Value() : 0;
  engine.AddSweep(ToStd(name), ToStd(option), type, stake);
  // The sweeps window is told only when the engine holds the sweep after AddSweep; ShowAddedSweep
  // inserts the name in sorted place and selects it, which loads it through that window's
  // selection handler.
  if (engine.SweepExists(ToStd(name))) {
    frmSweeps::Get().ShowAddedSweep(name);
  }
  // Unloads after a successful add whether or not the sweeps window showed it.
  Unload();
}

void frmNewSweep::cmdCancel_Click() { Unload(); }

void frmNewSweep::reject() { Unload(); }

void frmNewSweep::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace pitchlog
