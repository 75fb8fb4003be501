/*
 * Builds the texts the download dialogs show when a download fails, from the engine's last
 * download result and the cancel state. It also checks the configured download address before a
 * download starts, and refreshes the main window's info bar and home pages afterwards. CanStart
 * shows its own message box and returns false when the address is unusable. FailureText and
 * FailureStyle both read DownloadWatch::Cancelled, so the text and the box style agree.
 */
#include "app/shell/download_kit.h"

#include <QUrl>

#include "app/kit/msg_box.h"
#include "app/kit/program.h"
#include "app/shell/frm_download_progress.h"
#include "app/shell/frm_main.h"
#include "app/shell/web_browser.h"

namespace pitchlog::download {

QString Heading() { return QStringLiteral("You must be connected to the Internet before starting the download"); }

// The engine's words name the server and what it did; the connection is only blamed where
// nothing at the server's address answered, or the engine did not say.
QString Why() {
  if (gobjKelvane->LastDownloadUnanswered()) return QStringLiteral("The server did not answer. Please try again later");
  const QString error = ToQ(gobjKelvane->LastDownloadError());
  const QString connection = QStringLiteral("Please make sure you are connected to the Internet, and try again");
  if (error.isEmpty()) return connection;
  // Where nothing was reached, the engine's words come first, then the connection advice after a
  // blank line; otherwise the engine's words stand alone, as for a file it refused.
  return gobjKelvane->LastDownloadUnreached() ? error + QStringLiteral("\n\n") + connection : error;
}

QString FailureText(const QString& what) {
  if (DownloadWatch::Cancelled())
    return what.isEmpty() ? QStringLiteral("Download cancelled") : QStringLiteral("Download of ") + what + QStringLiteral(" cancelled");
  return QStringLiteral("Cannot download") + (what.isEmpty() ? QString() : QLatin1Char(' ') + what) +
         QStringLiteral("\n\n") + Why();
}

int FailureStyle() { return DownloadWatch::Cancelled() ? msgbox::Information : msgbox::Critical; }

QString AddressFault() {
  const QString address = ToQ(gobjKelvane->Properties("downloadurl").ToString()).trimmed();
  if (address.isEmpty())
    return QStringLiteral("No download address is set, so nothing can be downloaded.\n\nThe address is the setting "
                          "downloadurl in Data/properties.xml.");
  // QUrl gives an empty scheme for an address written without one, such as a bare host name, so
  // this check rejects that too.
  const QString scheme = QUrl(address).scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
    return QStringLiteral("The download address \"%1\" is not a web address (http or https), so nothing can be "
                          "downloaded.\n\nThe address is the setting downloadurl in Data/properties.xml.")
        .arg(address);
  return {};
}

bool CanStart() {
  const QString fault = AddressFault();
  if (fault.isEmpty()) return true;
  MsgBox(fault, msgbox::Exclamation);
  return false;
}

void RefreshLocalPages(frmMain& main, bool links_fetched) {
  // The links are fetched before the bar reloads, and the home page before its view reloads, so
  // each view reads fresh content.
  if (!links_fetched) gobjKelvane->DownloadLinks();
  main.wbBar->reload();
  gobjKelvane->DownloadHome();
  main.wbHome->reload();
}

}  // namespace pitchlog::download
