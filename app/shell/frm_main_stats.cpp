// The main window's public procedures of the Stats view, which other windows call.
#include <QComboBox>

#include "app/shell/frm_main.h"
#include "app/shell/stats_view.h"

namespace pitchlog {

// This and the next three procedures only hand the call on to the Stats view, which does the
// drawing.
void frmMain::ClearStats() { statsView->ClearStats(); }

void frmMain::LoadStatsTables() { statsView->LoadStatsTables(); }

void frmMain::LoadStatsListTeams(bool ChangeOrder) { statsView->LoadStatsListTeams(ChangeOrder); }

void frmMain::LoadStatsListPlayers(bool ChangeOrder) { statsView->LoadStatsListPlayers(ChangeOrder); }

void frmMain::ReloadStatsList() {
  const QString table = statsView->cboStatsTables->currentText();
  // An empty name means no statistics table is chosen, so there is nothing to reload.
  if (table.isEmpty()) return;
  const std::string type = objKelvane->StatsTableType(table.toStdString());
  // A table type other than teams or players redraws nothing; false keeps the list's current
  // order.
  if (type == "teams")
    LoadStatsListTeams(false);
  else if (type == "players")
    LoadStatsListPlayers(false);
}

kelvane::Variant frmMain::SaveTable() {
  statsView->SaveTable();
  // The result is always an empty Variant.
  return {};
}

void frmMain::varTableValue(const kelvane::Variant& i, const kelvane::Variant& j, const kelvane::Variant& NewValue) {
  // Both indices go through ToInt32 before they address the shared varTable.
  varTable.AsArray().Set(i.ToInt32(), j.ToInt32(), NewValue);
}

}  // namespace pitchlog
