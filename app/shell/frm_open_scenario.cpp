/*
 * Lets the user pick a saved scenario by name and asks the main window to open it. Form_Load
 * refills the box from the engine each time and leaves nothing selected; OK then passes the picked
 * name to OpenResultsSet and unloads, while Esc and the close box only unload.
 */
#include "app/shell/frm_open_scenario.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/kit/msg_box.h"
#include "app/kit/program.h"
#include "app/shell/frm_main.h"
#include "app/shell/scenario_list.h"

namespace pitchlog {

frmOpenScenario::frmOpenScenario() {
  setObjectName(QStringLiteral("frmOpenScenario"));
  setWindowTitle(QStringLiteral("Open Scenario"));
  LayOutScenarioDialog(this, cboName, cmdOK);
  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &frmOpenScenario::cmdOK_Click));
}

void frmOpenScenario::Form_Load() {
  cboName->clear();
  cboName->addItems(ScenarioNames(*gobjKelvane));
  cboName->setCurrentIndex(-1);
}

// A set that can't be opened leaves the dialog open, so another can be picked.
void frmOpenScenario::cmdOK_Click() {
  const QString name = cboName->currentText();
  // Index below zero means nothing was picked; an empty name would be a blank entry.
  if (cboName->currentIndex() < 0 || name.isEmpty()) {
    MsgBox(QStringLiteral("Please select a scenario"), msgbox::Critical);
    return;
  }
  frmMain::Get().OpenResultsSet(ToStd(name));
  Unload();
}

void frmOpenScenario::reject() { Unload(); }

void frmOpenScenario::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace pitchlog
