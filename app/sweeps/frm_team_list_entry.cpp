/*
 * The team list's choice entry dialog: a member box and a bid box, and the manager's team list
 * refilled for the dialog's sweep after a choice.
 */
#include "app/sweeps/frm_team_list_entry.h"

#include <QComboBox>
#include <QPushButton>

#include "app/sweeps/frm_sweeps.h"
#include "app/sweeps/money.h"

namespace pitchlog {

frmTeamListEntry::frmTeamListEntry() : ChoiceEntry("frmTeamListEntry") {
  LayOut({{lblMember, cboMember}, {lblBid, txtBid}});
}

QTreeWidget* frmTeamListEntry::List() const { return frmSweeps::Get().TeamList; }

void frmTeamListEntry::ReloadList() { frmSweeps::Get().LoadTeamList(Sweep); }

}  // namespace pitchlog
