/*
 * Renames the sweep that the sweeps window shows. Form_Load fills the box with that sweep's name,
 * all selected. OK closes at once when the typed name is unchanged. It refuses an empty name, and
 * a name that is another sweep's key. Otherwise it renames the sweep in the engine, saves the
 * sweeps right away, and passes the new name to the sweeps window.
 */
#include "app/sweeps/frm_edit_sweep.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/kit/msg_box.h"
#include "app/kit/named_widget.h"
#include "app/kit/program.h"
#include "app/kit/typed_names.h"
#include "app/kit/whole_text.h"
#include "app/sweeps/frm_sweeps.h"
#include "app/sweeps/sweeps_kit.h"

namespace pitchlog {

frmEditSweep::frmEditSweep() {
  setObjectName(QStringLiteral("frmEditSweep"));
  setWindowTitle(QStringLiteral("Edit Sweep Name"));
  txtName = Named(new QLineEdit(this), "txtName");
  cmdOK = sweeps::Button(this, "cmdOK", "OK");
  cmdOK->setDefault(true);
  auto* row = new QHBoxLayout(this);
  row->addWidget(txtName, 1);
  row->addWidget(sweeps::ButtonRow(this, {{cmdOK, QDialogButtonBox::AcceptRole}}));
  sweeps::StartAt(this, sweeps::TextRoom(this, 48, 0));
  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &frmEditSweep::cmdOK_Click));
}

void frmEditSweep::Form_Load() {
  const QString name = frmSweeps::Get().ShownSweep();
  txtName->setText(name);
  // Selected to be typed over, shown from its start.
  txtName->setSelection(name.size(), -name.size());
  GrowForText(*txtName);
}

void frmEditSweep::cmdOK_Click() {
  kelvane::IPitchlog& engine = *gobjKelvane;
  const QString name = TypedName(txtName->text());
  const QString current = frmSweeps::Get().ShownSweep();
  // Closing without a write keeps the sweeps file untouched.
  if (name == current) {
    Unload();
    return;
  }
  if (name.isEmpty()) {
    MsgBox(QStringLiteral("Must enter a name"), msgbox::Critical);
    return;
  }
  // Another sweep's key, not the sweep's own in other letter case or spelling.
  if (engine.SweepExists(ToStd(name)) && engine.XMLTagEncode(ToStd(name)) != engine.XMLTagEncode(ToStd(current))) {
    MsgBox(QStringLiteral("Name already in use"));
    return;
  }
  engine.SweepRename(ToStd(current), ToStd(name));
  engine.SaveSweeps();
  // The sweeps window takes the new name only when the engine's stored name reads exactly as
  // typed.
  if (engine.Sweeps(ToStd(name), "name").ToString() == ToStd(name)) frmSweeps::Get().RenameShownSweep(name);
  Unload();
}

void frmEditSweep::reject() { Unload(); }

void frmEditSweep::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace pitchlog
