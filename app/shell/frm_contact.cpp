/*
 * Builds a fixed-size modal box that shows one party's card: the logo down the left, the name in
 * bold, then the description, the postal address, and the e-mail and web addresses with their
 * captions. The constructor builds the widgets once; ShowCard fills them for each party and runs
 * the box with exec(). OK, Esc and the frame's close button all end in Unload.
 */
#include "app/shell/frm_contact.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/kit/named_widget.h"
#include "app/kit/sharp_picture.h"

namespace pitchlog {

frmContact::frmContact() {
  setObjectName(QStringLiteral("frmContact"));
  setWindowTitle(tr("Contact"));
  lblName = DataLabel("lblName", this);
  QFont bold = lblName->font();
  bold.setBold(true);
  // The name is 1.25 times the dialog's font, e.g. 10 points from an 8-point font.
  bold.setPointSizeF(bold.pointSizeF() * 1.25);
  lblName->setFont(bold);
  lblDescription = DataLabel("lblDescription", this);
  lblAddress = DataLabel("lblAddress", this);
  lblEmail = DataLabel("lblEmail", this);
  lblURL = DataLabel("lblURL", this);
  // The addresses are for copying.
  for (QLabel* label : {lblAddress, lblEmail, lblURL}) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  imgLogo = Named(new QLabel(this), "imgLogo");
  imgLogo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  cmdOK = Named(new QPushButton(tr("OK"), this), "cmdOK");
  cmdOK->setDefault(true);

  auto* layout = new QGridLayout(this);
  layout->setHorizontalSpacing(12);
  // The logo spans rows 0 to 4 of column 0; the texts fill columns 1 and 2, and only column 2
  // stretches, so the e-mail and web address take the spare width.
  layout->addWidget(imgLogo, 0, 0, 5, 1);
  layout->addWidget(lblName, 0, 1, 1, 2);
  layout->addWidget(lblDescription, 1, 1, 1, 2);
  layout->addWidget(lblAddress, 2, 1, 1, 2);
  layout->addWidget(Named(new QLabel(tr("Email"), this), "lblEmailCaption"), 3, 1);
  layout->addWidget(lblEmail, 3, 2);
  layout->addWidget(Named(new QLabel(tr("URL"), this), "lblURLCaption"), 4, 1);
  layout->addWidget(lblURL, 4, 2);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(cmdOK, QDialogButtonBox::AcceptRole);
  layout->addWidget(buttons, 5, 1, 1, 2);
  layout->setColumnStretch(2, 1);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &frmContact::cmdOK_Click));
}

void frmContact::cmdOK_Click() { Unload(); }

void frmContact::reject() { Unload(); }

void frmContact::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

// Every label is set on each call, so no text from a party shown earlier stays behind.
void frmContact::ShowCard(const ContactCard& card) {
  setWindowTitle(card.name);
  lblName->setText(card.name);
  lblAddress->setText(card.address);
  lblEmail->setText(card.email);
  lblURL->setText(card.url);
  lblDescription->setText(card.description);
  ShowSharpPicture(imgLogo, card.logo);
  // exec() runs the box modally; ShowCard returns only once the box has closed.
  exec();
}

}  // namespace pitchlog
