/*
 * Enters a member's choice of a player in a sweep through a shared ChoiceEntry form with player,
 * member and bid rows, working on the sweeps window's player list and reloading it from that
 * window. The choice is read from the sweeps window's player table, not from the box's text.
 */
#include "app/sweeps/frm_player_list_entry.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/kit/handler_guard.h"
#include "app/kit/msg_box.h"
#include "app/kit/named_widget.h"
#include "app/sweeps/frm_sweeps.h"
#include "app/sweeps/money.h"

namespace pitchlog {

frmPlayerListEntry::frmPlayerListEntry() : ChoiceEntry("frmPlayerListEntry") {
  lblPlayer = Named(new QLabel(QStringLiteral("Player"), this), "lblPlayer");
  cboPlayer = Named(new QComboBox(this), "cboPlayer");
  lblPlayer->setBuddy(cboPlayer);
  LayOut({{lblPlayer, cboPlayer}, {lblMember, cboMember}, {lblBid, txtBid}});
  connect(cboPlayer, &QComboBox::currentIndexChanged, this, Handler(this, &frmPlayerListEntry::cboPlayer_Click));
}

QTreeWidget* frmPlayerListEntry::List() const { return frmSweeps::Get().PlayerList; }

void frmPlayerListEntry::ReloadList() { frmSweeps::Get().LoadPlayerList(Sweep); }

void frmPlayerListEntry::cboPlayer_Click() { TakeChoice(); }

void frmPlayerListEntry::TakeChoice() {
  if (cboPlayer->isHidden() || cboPlayer->currentIndex() < 0) return;
  // Each box item's data holds a column of row 0 in varPlayers; the choice is the value stored
  // there.
  const int column = cboPlayer->currentData().toInt();
  Choice = frmSweeps::Get().varPlayers.AsArray().at(0, column);
}

bool frmPlayerListEntry::RefusedFirst(const QString& member, const QString& bid, bool bids) const {
  const QString player = cboPlayer->currentText();
  // Only a shown player box needs a player.
  if (!cboPlayer->isHidden() && player.isEmpty()) {
    MsgBox(QStringLiteral("Please select a player\r\n\r\nPlayers may be added from the main page"), msgbox::Critical);
    return true;
  }
  // A chosen player needs a member, and a bid as well when the sweep takes bids.
  if (!player.isEmpty() && (member.isEmpty() || (bids && bid.isEmpty()))) {
    MsgBox(QStringLiteral("You must enter all details for a new choice"), msgbox::Critical);
    return true;
  }
  return false;
}

}  // namespace pitchlog
