// The main window's Downloads menu: the results download, the other data files, and the
// server's message.
#include <QAction>
#include <QCoreApplication>

#include "app/kit/program.h"
#include "app/shell/download_kit.h"
#include "app/shell/frm_download.h"
#include "app/shell/frm_download_progress.h"
#include "app/shell/frm_download_results.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_message.h"
#include "app/shell/results_backup.h"

namespace pitchlog {

// The backup is a copy: the set the window names stays the one Save Results writes to, also when
// the download is cancelled or fails.
void frmMain::Results_Click() {
  if (DownloadWatch::Running() || !download::CanStart()) return;
  if (!OfferToSaveResults()) return;
  results_backup::BeforeDownload(*objKelvane, App.Path, SaveResults->isEnabled());
  frmDownloadResults::Get().exec();
}

void frmMain::DownloadOthers_Click() {
  if (!DownloadWatch::Running() && download::CanStart()) frmDownload::Get().exec();
}

void frmMain::GetMessage_Click() {
  if (DownloadWatch::Running() || !download::CanStart()) return;
  frmMessage::Get().SetText(
      QStringLiteral("*** Downloading Message ***\nYOU MUST BE CONNECTED TO THE INTERNET"));
  frmMessage::Get().ShowModeless();
  // Drawn before the download starts.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  const DownloadWatch watch(&frmMessage::Get());
  const QString answer = ToQ(objKelvane->DownloadMessage(true));
  frmMessage& window = frmMessage::Get();
  if (answer.toLower() == QLatin1String("[error]")) {
    window.SetText(DownloadWatch::Cancelled() ? QStringLiteral("Download of the message cancelled")
                                              : QStringLiteral("Unable to download message\n") + download::Why());
    return;
  }
  const QString shown = frmMessage::Shown(answer);
  window.SetText(shown);
  if (!shown.isEmpty()) {
    objKelvane->SetProperties("message", ToStd(answer));
    objKelvane->SaveProperties();
  }
  LastMessage->setEnabled(!answer.isEmpty());
}

void frmMain::MessageKept() { LastMessage->setEnabled(true); }

void frmMain::LastMessage_Click() {
  frmMessage& window = frmMessage::Get();
  window.SetText(frmMessage::Shown(ToQ(objKelvane->Properties("message").ToString())));
  window.ShowModeless();
}

}  // namespace pitchlog
