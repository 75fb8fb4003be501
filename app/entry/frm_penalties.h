// The penalty shoot-out dialog: the kicks of a level knock-out game one by one, each side's
// number of kicks, who took each and whether it went in, and the result flag. Opened from the
// knock-out score dialog, which steps aside while it is open and closes when it closes.
#pragma once

#include <string>
#include <vector>

#include "app/entry/score_dialog.h"
#include "app/kit/default_instance.h"

namespace pitchlog {

class frmPenalties;

// The dialog that opens the kicks: the game and caption they belong to, and what it does when
// the kicks open (it hides and hears this dialog's signals).
class ShootoutOpener {
 public:
  virtual std::string ShootoutGameID() const = 0;
  virtual QString ShootoutCaption() const = 0;
  virtual void ShootoutOpened(frmPenalties& kicks) = 0;

 protected:
  ShootoutOpener() = default;
  ~ShootoutOpener() = default;
  ShootoutOpener(const ShootoutOpener&) = delete;
  ShootoutOpener& operator=(const ShootoutOpener&) = delete;
};

// txtHomeScore and txtAwayScore hold the kicks taken.
class frmPenalties : public entry::ScoreDialog, public DefaultInstance<frmPenalties> {
  Q_OBJECT

 public:
  frmPenalties();

  // The opener makes itself known while it is open, and withdraws when it goes.
  static void SetOpener(ShootoutOpener* opener) { opener_ = opener; }
  static void WithdrawOpener(const ShootoutOpener* opener) {
    if (opener_ == opener) opener_ = nullptr;
  }

 signals:
  // The kicks were stored, so the score they belong to is stored as it stands.
  void shootoutStored();
  // The dialog closed; the score dialog it came from closes with it.
  void closed();

 public:

  QLabel* lblHomeScored;
  QLabel* lblAwayScored;
  QFrame* GoalHeight;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class DefaultInstance<frmPenalties>;

  void Form_Load();
  void Form_Unload();
  void Close();

  void cmdOK_Click() override;
  void cmdApply_Click() override;
  void cmdCancel_Click() override;
  void cmdClear_Click() override;

  void ScoreChange(entry::ScoreSide& side) override;
  void PenClick(entry::ScoreSide& side, int row) override;
  void EnableApplyWhenScored() override;

  void SetPenalties(entry::ScoreSide& side, bool FromLoad);
  QLabel* Scored(const entry::ScoreSide& side) const { return &side == &home_ ? lblHomeScored : lblAwayScored; }
  void CountScored(const entry::ScoreSide& side);
  bool ScoredDiffer() const;
  void ApplyResultFrameRule();
  std::vector<bool> Kicks(const entry::ScoreSide& side) const;  // scored marks of the side's kicks
  bool RefuseKicks() const;
  // False when the user kept the stored results.
  bool SavePenalties();

  bool loading_ = false;
  // The user changed something since the load or the last save. Apply may be enabled from the
  // load (a side without a stored count), yet a dialog opened and closed stores nothing.
  bool edited_ = false;
  static inline ShootoutOpener* opener_ = nullptr;
};

}  // namespace pitchlog
