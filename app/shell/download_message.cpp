/*
 * Shows the engine's download message once. An empty message, or one equal to the stored message
 * property, is skipped; a new one is stored and saved, and the main window is told, before the
 * modal window opens.
 */
#include "app/shell/download_message.h"


#include "app/kit/program.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_message.h"

namespace pitchlog {

void ShowDownloadMessage() {
  const QString message = ToQ(gobjKelvane->DownloadMessage(false));
  if (message.isEmpty() || message == ToQ(gobjKelvane->Properties("message").ToString())) return;
  gobjKelvane->SetProperties("message", ToStd(message));
  frmMessage& window = frmMessage::Get();
  window.SetText(frmMessage::Shown(message));
  gobjKelvane->SaveProperties();
  frmMain::Get().MessageKept();
  window.ShowModal();
}

}  // namespace pitchlog
