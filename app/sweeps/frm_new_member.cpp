/*
 * Asks for a new member's name in one line box and hands it to the members window, which adds it
 * under the same rules as a name typed over its "[New]" row. That window opens this dialog modally
 * on a double-click of "[New]" after recording the row's text as the edit's old text, so the
 * hand-off is always taken as an addition.
 */
#include "app/sweeps/frm_new_member.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/kit/named_widget.h"
#include "app/sweeps/frm_members.h"
#include "app/sweeps/sweeps_kit.h"

namespace pitchlog {

frmNewMember::frmNewMember() {
  setObjectName(QStringLiteral("frmNewMember"));
  setWindowTitle(QStringLiteral("New Member"));
  auto* label = new QLabel(QStringLiteral("Name"), this);
  txtName = Named(new QLineEdit(this), "txtName");
  label->setBuddy(txtName);
  cmdOK = sweeps::Button(this, "cmdOK", "OK");
  cmdOK->setDefault(true);
  auto* row = new QHBoxLayout(this);
  row->addWidget(label);
  row->addWidget(txtName, 1);
  row->addWidget(sweeps::ButtonRow(this, {{cmdOK, QDialogButtonBox::AcceptRole}}));
  sweeps::StartAt(this, sweeps::TextRoom(this, 48, 0));
  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &frmNewMember::cmdOK_Click));
}

void frmNewMember::Form_Load() {
  // ChosenMember gives "" for the "[New]" row, so a dialog opened from that row starts empty.
  txtName->setText(frmMembers::Get().ChosenMember());
}

// The members window's rules apply unchanged: an empty name adds nothing, a refused one is told.
void frmNewMember::cmdOK_Click() {
  QString name = txtName->text();
  // Cancel 0 runs every check of a typed-over name; the name coming back is not used here.
  frmMembers::Get().MemberList_AfterLabelEdit(0, name);
  Unload();
}

void frmNewMember::reject() { Unload(); }

void frmNewMember::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace pitchlog
