// What the two download dialogs share: their texts and the refresh of the local pages that
// follows every download.
#pragma once

#include <QString>

namespace pitchlog {
class frmMain;
}

namespace pitchlog::download {

// The heading both dialogs show.
QString Heading();
// Why the last download failed, for the lines after the window's own first line: the file the
// engine refused and why; a server that took the connection and stayed silent; else what kept
// the file from arriving, with the advice to check the connection where nothing answered.
QString Why();
// What a download of `what` (a file's caption, or empty for the whole command) that failed
// ends with: "cancelled" when the user cancelled it, else "Cannot download" and why.
QString FailureText(const QString& what);
// Its box: a note when cancelled, else an error.
int FailureStyle();

// Why no download can start: no download address is set, or it is no web address; "" when one
// can.
QString AddressFault();
// Tells the user why, and says false, when no download can start; nothing is touched then.
bool CanStart();

// Fetches the info bar's links and page (unless `links_fetched`) and the home pages, and has the
// main window show them again. What the two downloads return is not examined: the pages already
// there stay.
void RefreshLocalPages(frmMain& main, bool links_fetched);

}  // namespace pitchlog::download
