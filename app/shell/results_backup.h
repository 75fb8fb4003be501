// "Results Backup": what a results download replaced, kept so that no result typed by the user is
// lost to a download.
#pragma once

#include <QString>

namespace kelvane {
class IPitchlog;
}

namespace pitchlog::results_backup {

// The set's name.
QString Name();

// Before a results download: keeps the default set's results in the backup, from memory when
// they are current and hold changes not yet saved, else as they stand; when the backup itself is
// the current set, it keeps the results held. Results that are exactly what the last download
// brought are no one's typing: they leave the backup as it is, so repeated downloads, cancelled
// or failed ones never push the user's own results out of it.
void BeforeDownload(kelvane::IPitchlog& engine, const QString& program_folder, bool unsaved);

// After a results download: notes the default set's file as what the download brought.
void NoteDownloaded(kelvane::IPitchlog& engine, const QString& program_folder);

}  // namespace pitchlog::results_backup
