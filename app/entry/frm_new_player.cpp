/*
 * Edits one player's name in a small modal dialog. ShowModal stores the player, and Form_Load
 * titles the window with the team and shirt and preselects the current name. OK passes the typed
 * text to the player's rename callback before unloading. Escape and the close box unload without
 * calling it.
 */
#include "app/entry/frm_new_player.h"

#include <utility>

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entry/entry_kit.h"
#include "app/kit/handler_guard.h"
#include "app/kit/whole_text.h"

namespace pitchlog {

namespace {

// The starting width, as designed.
constexpr int kDesignWidth = 300;

}  // namespace

frmNewPlayer::frmNewPlayer() {
  setObjectName(QStringLiteral("frmNewPlayer"));
  auto* name_label = new QLabel(QStringLiteral("Name"), this);
  txtName = new QLineEdit(this);
  txtName->setObjectName(QStringLiteral("txtName"));
  name_label->setBuddy(txtName);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  auto* form = new QFormLayout;
  form->addRow(name_label, txtName);
  entry::LayOutSmallDialog(*this, form, {{cmdOK, QDialogButtonBox::AcceptRole}}, kDesignWidth);
  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &frmNewPlayer::cmdOK_Click));
}

void frmNewPlayer::ShowModal(Player player) {
  // player_ must be set before Form_Load, which reads its team, shirt and name; exec then blocks
  // until the dialog closes.
  player_ = std::move(player);
  Form_Load();
  exec();
}

void frmNewPlayer::Form_Load() {
  setWindowTitle(player_.team + QStringLiteral(" No ") + player_.shirt);
  txtName->setText(player_.name);
  txtName->selectAll();
  GrowForText(*txtName);
}

// An empty name where there was none changes nothing: on a vacant shirt the editor would add a
// nameless player.
void frmNewPlayer::cmdOK_Click() {
  const QString name = txtName->text();
  // A typed name equal to the stored one still goes to rename, and a player without a rename
  // callback is never changed.
  if ((!name.isEmpty() || !player_.name.isEmpty()) && player_.rename) player_.rename(name);
  Unload();
}

void frmNewPlayer::reject() { Unload(); }

void frmNewPlayer::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace pitchlog
