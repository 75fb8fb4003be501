/*
 * Downloads the results, optionally the players too, then opens the downloaded results set, notes
 * the download for the results backup and shows the download message. One DownloadWatch covers the
 * whole command, and the info bar and home pages are refreshed last whether the results arrived or
 * not. Clicks on the explanation label reach lblPlayers_Click through the event filter and toggle
 * the players box. Esc, Cancel and closing the window all unload the form.
 */
#include "app/shell/frm_download_results.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "app/kit/msg_box.h"
#include "app/kit/program.h"
#include "app/shell/download_kit.h"
#include "app/shell/download_message.h"
#include "app/shell/frm_download_progress.h"
#include "app/shell/frm_main.h"
#include "app/shell/results_backup.h"

namespace pitchlog {

frmDownloadResults::frmDownloadResults() {
  setObjectName(QStringLiteral("frmDownloadResults"));
  setWindowTitle(QStringLiteral("Download Results"));
  lblHeading = new QLabel;
  lblHeading->setObjectName(QStringLiteral("lblHeading"));
  lblHeading->setWordWrap(true);
  auto* frame = new QGroupBox(QStringLiteral("Download Players As Well?"));
  chkPlayers = new QCheckBox(QStringLiteral("Download Players"));
  chkPlayers->setObjectName(QStringLiteral("chkPlayers"));
  lblPlayers = new QLabel;
  lblPlayers->setObjectName(QStringLiteral("lblPlayers"));
  lblPlayers->setWordWrap(true);
  // A QLabel has no click signal, so its mouse events are caught in eventFilter to make the
  // explanation toggle the box.
  lblPlayers->installEventFilter(this);
  auto* players = new QVBoxLayout(frame);
  players->addWidget(chkPlayers);
  players->addWidget(lblPlayers);
  cmdOk = new QPushButton(QStringLiteral("OK"));
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdOk->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"));
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(cmdOk, QDialogButtonBox::AcceptRole);
  buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblHeading);
  layout->addWidget(frame);
  layout->addStretch();
  layout->addWidget(buttons);
  setTabOrder(chkPlayers, cmdOk);
  setTabOrder(cmdOk, cmdCancel);

  connect(cmdOk, &QPushButton::clicked, this, Handler(this, &frmDownloadResults::cmdOk_Click));
  connect(cmdCancel, &QPushButton::clicked, this, &frmDownloadResults::reject);
}

void frmDownloadResults::Form_Load() {
  lblHeading->setText(download::Heading());
  lblPlayers->setText(QStringLiteral(
      "We recommended you download players ONCE only, at the time when you first download results. This will "
      "ensure that your player records match the results' goal scorers and penalty takers"));
  // Cleared on each load, so players are only downloaded when the user ticks the box.
  chkPlayers->setChecked(false);
}

void frmDownloadResults::lblPlayers_Click() { chkPlayers->setChecked(!chkPlayers->isChecked()); }

// Whatever happened to the results, the info bar and home pages are fetched last.
void frmDownloadResults::cmdOk_Click() {
  // One watch covers both the results and the players transfer.
  const DownloadWatch watch;
  frmMain& main = frmMain::Get();
  cmdOk->setEnabled(false);
  // Re-enables OK on every way out, the failure branch included.
  const auto enable = qScopeGuard([this] { cmdOk->setEnabled(true); });
  // Players are only tried once the results have arrived. A failed players download shows its
  // reason, yet the results still count as complete and are opened.
  if (gobjKelvane->DownloadResults()) {
    if (chkPlayers->isChecked()) {
      // Players are saved only when their download succeeded.
      if (gobjKelvane->DownloadPlayers())
        gobjKelvane->SavePlayers();
      else
        MsgBox(QStringLiteral("Cannot download players\n\n") + download::Why(), msgbox::Critical);
    }
    MsgBox(QStringLiteral("Download Complete"));
    main.OpenResultsSet("Results");
    results_backup::NoteDownloaded(*gobjKelvane, App.Path);
    // Declared inside this branch, so the form unloads when the branch ends, before the pages are
    // refreshed below.
    const auto unload = qScopeGuard([] { Unload(); });
    cmdOk->setEnabled(true);
    hide();
    ShowDownloadMessage();
  } else {
    // The empty name gives a failure text that names no particular file.
    MsgBox(download::FailureText(QString()), download::FailureStyle());
  }
  // Runs on both branches; false because the links were not downloaded here.
  download::RefreshLocalPages(main, false);
}

void frmDownloadResults::reject() { Unload(); }

void frmDownloadResults::closeEvent(QCloseEvent* event) {
  event->accept();
  Unload();
}

// Only a left-button release on the explanation toggles the box; the event is still handed to
// QDialog, and its answer is returned, so the label is not blocked.
bool frmDownloadResults::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblPlayers && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    RunHandler([this] { lblPlayers_Click(); });
  return QDialog::eventFilter(watched, event);
}

}  // namespace pitchlog
