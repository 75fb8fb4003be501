// What the three choice entry dialogs share: one row of boxes under their labels (member, bid
// and OK, with a player or number box in two of them), and the OK that gives the choice to the
// member, takes it away when the member box is emptied, or refuses with a message. The manager
// window prepares a dialog (sweep, choice, starting texts, boxes hidden) and shows it modally;
// every change it writes stays unsaved in the engine and marks the manager window's Apply.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <QDialog>

#include "engine/pitchlog_interface.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace pitchlog {

namespace sweeps {
class MoneyBox;
}

class ChoiceEntry : public QDialog {
  Q_OBJECT

 public:
  // ---- Public variables, set by the opener ----
  std::string Sweep;
  kelvane::Variant Choice;

  QLabel* lblMember;
  QComboBox* cboMember;
  QLabel* lblBid;
  sweeps::MoneyBox* txtBid;
  QPushButton* cmdOK;

  // Hides a box and its label and closes the gap: what stands right of the box moves left, and
  // the dialog narrows by the box's room.
  void HideBox(QWidget* box, QWidget* label);
  // The held choice's member and bid as the dialog opens with them; OK with both as they were
  // changes nothing, and a bid left as shown keeps the amount stored, whatever its form.
  void StartWith(const QString& member, const QString& bid);

 protected:
  explicit ChoiceEntry(const char* name);

  // The row of boxes, left to right, each under its label, then OK; the bid box's note under
  // them.
  void LayOut(std::initializer_list<std::pair<QLabel*, QWidget*>> boxes);

  void Form_Load();
  void txtBid_Change();
  void cmdOK_Click();

  // The manager window's list of this kind of choice.
  virtual QTreeWidget* List() const = 0;
  virtual void ReloadList() = 0;
  virtual void UnloadDialog() = 0;
  // Refusals before the member is looked at; true when refused (the user has been told).
  virtual bool RefusedFirst(const QString& member, const QString& bid, bool bids) const;
  // The member box emptied: the choice is to be taken away.
  virtual bool WantsClear(const QString& member, const QString& bid, bool bids) const;
  // Refusals once a member is named; true when refused.
  virtual bool RefusedLater() const;
  // Last settings of Choice before it is written.
  virtual void TakeChoice() {}

  void showEvent(QShowEvent* event) override;
  void reject() override;  // Esc
  void closeEvent(QCloseEvent* event) override;

 private:
  // Asks to add a member not yet known; false when the user declines.
  static bool MemberAccepted(const QString& member);

  QHBoxLayout* row_ = nullptr;  // the row of boxes
  QString started_member_;
  QString started_bid_;
};

}  // namespace pitchlog
