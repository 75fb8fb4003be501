/*
 * Shows an About dialog with the program's icon, its title and fixed licence terms in a read-only
 * text box. The constructor builds and lays out the widgets; Form_Load fills in the window title,
 * the title label and the icon. OK, Esc and closing the window each unload the form.
 */
#include "app/shell/frm_licence.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/kit/named_widget.h"
#include "app/kit/program.h"
#include "app/kit/sharp_picture.h"
#include "app/shell/logo_list.h"

namespace pitchlog {
namespace {

// Room for the terms without scrolling at the usual desktop fonts; the box grows with the window.
constexpr QSize kStartingSize(480, 420);

// Shown exactly as written, as plain text; the blank lines set the numbered terms apart.
constexpr const char* kTerms =
    "ORVESSA PITCHLOG LICENCE TERMS\n"
    "\n"
    "1. Zintorra grants you a personal, non-exclusive licence to install and use this copy of "
    "Orvessa Pitchlog on the computers of one household or one office.\n"
    "\n"
    "2. You may give copies of the program to others, free of charge, as long as each copy is "
    "complete and unchanged and carries these terms.\n"
    "\n"
    "3. You may not sell the program, rent it out, or take it apart to make a program of your own "
    "from it.\n"
    "\n"
    "4. The tournament facts, pictures and texts that come with the program stay the property of "
    "their owners.\n"
    "\n"
    "5. The program is provided \"as is\", without warranty of any kind. Zintorra is not liable "
    "for any loss that comes from its use, including the loss of results or of stakes in a "
    "sweepstake.\n"
    "\n"
    "6. Sweepstakes are regulated in many places. Running them within the law is your own "
    "responsibility.\n";

}  // namespace

frmLicence::frmLicence() {
  setObjectName(QStringLiteral("frmLicence"));
  picIcon = Named(new QLabel(this), "picIcon");
  lblTitle = DataLabel("lblTitle", this);
  QFont title = lblTitle->font();
  title.setBold(true);
  // The title is 1.4 times its usual size, so a 9-point font becomes 12.6 points.
  title.setPointSizeF(title.pointSizeF() * 1.4);
  lblTitle->setFont(title);
  lblSubTitle = Named(new QLabel(tr("You agreed to these terms and conditions when you installed this software:"), this),
                      "lblSubTitle");
  lblSubTitle->setWordWrap(true);
  txtTerms = Named(new QPlainTextEdit(QLatin1String(kTerms), this), "txtTerms");
  txtTerms->setReadOnly(true);
  // With no horizontal scroll bar, long terms wrap to the box's width.
  txtTerms->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cmdOK = Named(new QPushButton(tr("OK"), this), "cmdOK");
  cmdOK->setDefault(true);

  auto* layout = new QGridLayout(this);
  // The icon spans the title and subtitle rows beside it, and the terms and buttons span both
  // columns below.
  layout->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(lblTitle, 0, 1);
  layout->addWidget(lblSubTitle, 1, 1);
  layout->addWidget(txtTerms, 2, 0, 1, 2);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(cmdOK, QDialogButtonBox::AcceptRole);
  layout->addWidget(buttons, 3, 0, 1, 2);
  // The text column and the terms row take all spare room, so only the terms box grows with the
  // window.
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(2, 1);
  resize(kStartingSize);

  connect(cmdOK, &QPushButton::clicked, this, Handler(this, &frmLicence::cmdOK_Click));
}

void frmLicence::Form_Load() {
  setWindowTitle(QStringLiteral("About ") + App.Title);
  lblTitle->setText(gstrAppTitle);
  // Passes a maker that draws the program logo for a given pixel ratio, rather than one fixed
  // picture.
  ShowSharpPicture(picIcon, [](qreal ratio) { return LogoList(logo::Program, ratio); });
}

// OK, Esc and closing the window all end in Unload, so the form is dropped whichever way it goes.
void frmLicence::cmdOK_Click() { Unload(); }

void frmLicence::reject() { Unload(); }

void frmLicence::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

}  // namespace pitchlog
