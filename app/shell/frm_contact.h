// The contact box: one party's name, description, postal address, e-mail and web addresses and
// logo, as the About box puts them in. It does nothing of its own.
#pragma once

#include <QDialog>
#include <QString>

#include "app/kit/default_instance.h"
#include "app/kit/sharp_picture.h"

class QLabel;
class QPushButton;

namespace pitchlog {

// What the box shows of one party.
struct ContactCard {
  QString name;
  QString description;
  QString address;
  QString email;
  QString url;
  PicturePainter logo;
};

class frmContact : public QDialog, public DefaultInstance<frmContact> {
  Q_OBJECT

 public:
  frmContact();

  // Fills the box with the party and shows it modally.
  void ShowCard(const ContactCard& card);

  QLabel* lblName;
  QLabel* lblDescription;
  QLabel* lblAddress;
  QLabel* lblEmail;
  QLabel* lblURL;
  QLabel* imgLogo;
  QPushButton* cmdOK;

 protected:
  void reject() override;  // Esc
  void closeEvent(QCloseEvent* event) override;

 private:
  void cmdOK_Click();
};

}  // namespace pitchlog
