/*
 * Dialog that adds a player to team TeamID. Form_Load offers only shirt numbers still free.
 * Leaving the name box, or pressing OK, checks the name against the Calling list. OK adds and
 * saves the player in the engine, records AddedPlayerID, then calls the FromForm dialog's
 * ResetPlayers by name with HomeAway and Side. Each way out runs Close, which moves a Calling list
 * left on "[New]" back to its empty item and clears TeamID before unloading.
 */
#include "app/entry/frm_add_player.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entry/entry_kit.h"
#include "app/kit/msg_box.h"
#include "app/kit/program.h"
#include "platform/component/error.h"

namespace pitchlog {

namespace {

std::string PlayerID(const std::string& team, int shirt) {
  // The id is the team id followed by a two-digit shirt: shirt 7 of team "T" is "T07", and shirt
  // 12 is "T12".
  return team + (shirt < 10 ? "0" : "") + std::to_string(shirt);
}

// The starting width, as designed.
constexpr int kDesignWidth = 300;

}  // namespace

frmAddPlayer::frmAddPlayer() {
  setObjectName(QStringLiteral("frmAddPlayer"));
  auto* name_label = new QLabel(QStringLiteral("Name"), this);
  txtName = new QLineEdit(this);
  txtName->setObjectName(QStringLiteral("txtName"));
  auto* shirt_label = new QLabel(QStringLiteral("Shirt"), this);
  cboShirt = new QComboBox(this);
  cboShirt->setObjectName(QStringLiteral("cboShirt"));
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));

  name_label->setBuddy(txtName);
  shirt_label->setBuddy(cboShirt);
  auto* form = new QFormLayout;
  form->addRow(name_label, txtName);
  form->addRow(shirt_label, cboShirt);
  cboShirt->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  entry::LayOutSmallDialog(*this, form, {{cmdOK, QDialogButtonBox::AcceptRole}}, kDesignWidth);
  // The dialog watches the name box for focus-out in its eventFilter.
  txtName->installEventFilter(this);
  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &frmAddPlayer::cmdOK_Click));
}

void frmAddPlayer::ShowModal() {
  // When Form_Load throws, RunHandler returns false and the dialog is closed without being shown.
  if (!RunHandler([this] { Form_Load(); })) {
    Close();
    return;
  }
  exec();
}

void frmAddPlayer::Form_Load() {
  setWindowTitle(QStringLiteral("Add Player to ") + ToQ(gobjKelvane->TeamName(TeamID)));
  cboShirt->clear();
  for (int shirt = 1; shirt <= kSquadSize; ++shirt)
    if (!gobjKelvane->PlayerExists(PlayerID(TeamID, shirt))) cboShirt->addItem(QString::number(shirt));
  // Cleared on each load, so a dialog closed without adding leaves no id from an earlier add.
  AddedPlayerID.clear();
  txtName->setFocus();
}

void frmAddPlayer::Form_Unload() {
  // A Calling list still on "[New]" goes back to its empty item, so it does not stay on "[New]"
  // once the dialog is gone.
  if (Calling && entry::IsNewChosen(Calling)) Calling->setCurrentIndex(0);
  TeamID.clear();
}

void frmAddPlayer::Close() {
  RunHandler([this] { Form_Unload(); });
  Unload();
}

void frmAddPlayer::reject() { Close(); }

void frmAddPlayer::closeEvent(QCloseEvent* event) {
  event->accept();
  Close();
}

// Leaving the name box for another control of the dialog checks the name at once. The OK button
// checks it itself, and a box opening or the dialog closing is no leaving.
bool frmAddPlayer::eventFilter(QObject* watched, QEvent* event) {
  // isVisible keeps focus changes while the dialog is hidden from checking the name.
  if (watched == txtName && event->type() == QEvent::FocusOut && isVisible()) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool moved = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                       reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
    if (moved && focusWidget() != cmdOK) RunHandler([this] { txtName_LostFocus(); });
  }
  return QDialog::eventFilter(watched, event);
}

void frmAddPlayer::txtName_LostFocus() {
  const QString name = txtName->text();
  if (name.isEmpty() || !Calling || !entry::ListHolds(Calling, name)) return;
  MsgBox(name + QStringLiteral(" already exists"), msgbox::Critical);
  // The name is emptied, so OK cannot add it without a new entry.
  txtName->clear();
}

void frmAddPlayer::cmdOK_Click() {
  const QString name = txtName->text();
  const QString shirt = cboShirt->currentText();
  // A name reading "[New]" is refused like an empty one.
  if (shirt.isEmpty() || name.isEmpty() || name == QLatin1String(entry::kNewItem)) {
    QString text = QStringLiteral("Please enter both the name and shirt number of the player to be added");
    if (shirt.isEmpty())
      text += QStringLiteral("\n\nIf you do not know the player's shirt number, you can exit this form and enter "
                             "the name directly");
    MsgBox(text, msgbox::Critical);
    return;
  }
  if (Calling && entry::ListHolds(Calling, name)) {
    MsgBox(name + QStringLiteral(" already exists"), msgbox::Critical);
    return;
  }
  // The shirt text comes from the numbers Form_Load listed, so NumberOf meets only digits here.
  const int16_t number = entry::NumberOf(shirt);
  gobjKelvane->AddPlayer(TeamID, number, ToStd(name));
  gobjKelvane->SavePlayers();
  AddedPlayerID = PlayerID(TeamID, number);
  // The opener is reached by method name. Without an opener, or without a ResetPlayers taking two
  // QString arguments, this throws after the player has already been added and saved.
  if (!FromForm || !QMetaObject::invokeMethod(FromForm, "ResetPlayers", Qt::DirectConnection,
                                              Q_ARG(QString, HomeAway), Q_ARG(QString, Side)))
    throw kelvane::Error(kelvane::ErrorKind::ObjectMissing, "the opener of the add-player dialog has no ResetPlayers");
  Close();
}

}  // namespace pitchlog
