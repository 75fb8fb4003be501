// The program and scripts may work on one program folder at once, each with its own engine.
// A pool file is never written over what another writer saved since this engine read it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/data/data_file_checks.h"
#include "engine/pitchlog.h"
#include "platform/xml/whole_files.h"

namespace kelvane {
namespace {

// Held from reading a pool file again to writing it: another engine saving into the same folder
// waits, so no save can come between the two. Readers need no lock: a save replaces the file
// whole.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder) {
    do fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd_ < 0 && errno == EINTR);
    // A folder that can't be opened fails at the save, in the save's own words.
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

void Pitchlog::NotePoolFile(const std::string& path, const DocumentPtr& doc, std::optional<std::string> held) {
  PoolBase& base = pool_bases_[path];
  // A document taken again unchanged from its unchanged file, or saved unchanged, holds what
  // was noted.
  if (base.doc.lock() == doc && base.revision == doc->Revision()) return;
  base.held = held ? std::move(*held) : doc->HasRoot() ? doc->Root().Xml() : std::string();
  base.doc = doc;
  base.revision = doc->Revision();
}

bool Pitchlog::PoolUnsaved(const DocumentPtr& doc, const std::string& path) const {
  const auto base = pool_bases_.find(path);
  return !doc || base == pool_bases_.end() || base->second.doc.lock() != doc || base->second.revision != doc->Revision();
}

// A file not known to hold its document (it was missing when read) is read again too; one set
// aside as unreadable stays aside, as the start told the user. A file another program left
// unreadable is not taken: what is held here stays, and a save says the file can't be read.
bool Pitchlog::ReadPoolFileAgain(DocumentPtr& doc, const std::string& path) {
  std::error_code ec;
  if (SetAside(path) || !std::filesystem::exists(path, ec) || loaded_files_.Unchanged(path, *doc)) return false;
  const std::string file_name = std::filesystem::path(path).filename().string();
  DocumentPtr read = loaded_files_.Load(path, [&](xml::Document& d) { return checks::KeysFault(file_name, d).empty(); });
  if (!read->HasRoot()) return false;
  doc = std::move(read);
  NotePoolFile(path, doc);
  return true;
}

// Choices name members, and reading one file re-keys what the other holds: while either holds
// changes unsaved, neither is read, and their saves merge. With nothing unsaved, nothing is lost.
void Pitchlog::ReadPoolSaves() {
  const std::string sweeps = DataFile("sweeps.xml"), members = DataFile("members.xml");
  if (PoolUnsaved(sweeps_, sweeps) || PoolUnsaved(members_, members)) return;
  const bool read_sweeps = ReadPoolFileAgain(sweeps_, sweeps);
  if (ReadPoolFileAgain(members_, members) || read_sweeps) UpgradeStoredKeys();
}

void Pitchlog::SavePool(DocumentPtr& doc, const std::string& path, const pool_merge::Layout& layout) {
  const FolderLock lock(std::filesystem::path(path).parent_path().string());
  const auto base = pool_bases_.find(path);
  // A file noted unreadable is kept aside by the save, not taken in; a file that still holds what
  // it held when read or written here has nothing to take in.
  if (base != pool_bases_.end() && base->second.doc.lock() == doc && !SetAside(path) &&
      !loaded_files_.Unchanged(path, *doc)) {
    xml::Document held;
    if (!base->second.held.empty() && !held.LoadText(base->second.held))
      throw kelvane::Error(ErrorKind::Other, "cannot read again what " + path + " held: " + held.ParseError());
    xml::Document theirs;
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !theirs.LoadFile(path))
      throw kelvane::Error(ErrorKind::File, path + " was changed by another program and can't be read now (" +
                                                theirs.ParseError() + "); nothing was saved");
    const std::string clash = pool_merge::Merge(*doc, held, theirs, layout);
    if (!clash.empty()) {
      // This engine's unsaved changes to the file go: it now holds what the other program saved.
      *doc = std::move(theirs);
      NotePoolFile(path, doc);
      throw kelvane::Error(ErrorKind::File, path + " was changed by another program, which changed " + clash +
                                                " too. Nothing was saved: the file is read again as that program saved it.");
    }
  }
  SaveDocument(*doc, path);
  // The file as written, read back while no other save can come: cheaper than writing the tree
  // out again.
  std::string written;
  NotePoolFile(path, doc, xml::ReadWholeFile(path, written).empty() ? std::optional(std::move(written)) : std::nullopt);
}

}  // namespace kelvane
