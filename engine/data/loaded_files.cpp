#include "engine/data/loaded_files.h"

#include <time.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/xml/whole_files.h"

namespace kelvane {
namespace {

// Files are stamped from a clock that may lag the real one by a tick, and some file systems
// keep times to the second or two: a file changed within this much of its last check is
// checked by its bytes, not by its times.
constexpr int64_t kStampSlackNs = 2'000'000'000;

int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

int64_t Ns(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

bool SameState(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         Ns(a.st_mtim) == Ns(b.st_mtim) && Ns(a.st_ctim) == Ns(b.st_ctim);
}

size_t Digest(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

}  // namespace

bool LoadedFiles::Read(const std::string& path, std::string& bytes, Kept& into) {
  into.checked_at_ns = NowNs();
  if (!xml::ReadWholeFile(path, bytes).empty() || ::stat(path.c_str(), &into.file) != 0) return false;
  into.digest = Digest(bytes);
  return true;
}

bool LoadedFiles::StillHolds(Kept& kept, const std::string& path) const {
  return kept.doc && kept.doc->Revision() == kept.revision && FileStillHolds(kept, path);
}

// The times and size say the file is untouched; only a change close to the last check needs
// the bytes compared.
bool LoadedFiles::FileStillHolds(Kept& kept, const std::string& path) const {
  struct stat now {};
  if (::stat(path.c_str(), &now) != 0 || !SameState(now, kept.file)) return false;
  if (Ns(now.st_ctim) < kept.checked_at_ns - kStampSlackNs && Ns(now.st_mtim) < kept.checked_at_ns - kStampSlackNs)
    return true;
  Kept read;
  std::string bytes;
  if (!Read(path, bytes, read) || read.digest != kept.digest || !SameState(read.file, kept.file)) return false;
  kept.checked_at_ns = read.checked_at_ns;
  return true;
}

LoadedFiles::DocumentPtr LoadedFiles::Load(const std::string& path, const Ready& ready) {
  const auto found = kept_.find(path);
  if (found != kept_.end() && StillHolds(found->second, path)) return found->second.doc;
  if (found != kept_.end()) kept_.erase(found);

  auto doc = std::make_shared<xml::Document>();
  Kept kept;
  kept.checked_at_ns = NowNs();
  std::string bytes;
  if (!doc->LoadFile(path, &bytes) || !doc->HasRoot()) return doc;
  if (ready && !ready(*doc)) return std::make_shared<xml::Document>();
  kept.digest = Digest(bytes);
  bytes = std::string();
  // Stated after the read: a change made while it read is in the times, and so compared by bytes.
  if (::stat(path.c_str(), &kept.file) != 0) return doc;
  kept.doc = doc;
  kept.revision = doc->Revision();
  kept_[path] = std::move(kept);
  return doc;
}

bool LoadedFiles::Unchanged(const std::string& path, const xml::Document& doc) {
  const auto found = kept_.find(path);
  return found != kept_.end() && found->second.doc.get() == &doc && FileStillHolds(found->second, path);
}

bool LoadedFiles::ChangedElsewhere(const std::string& path, const xml::Document& doc) {
  const auto found = kept_.find(path);
  if (found == kept_.end() || found->second.doc.get() != &doc) return false;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) || FileStillHolds(found->second, path)) return false;
  // Its times change with its mode or owner too: only other bytes are another writer's.
  Kept now;
  std::string bytes;
  return Read(path, bytes, now) && now.digest != found->second.digest;
}

void LoadedFiles::Saved(const std::string& path, const xml::Document& doc) {
  const auto found = kept_.find(path);
  if (found == kept_.end()) return;
  Kept kept;
  std::string bytes;
  if (found->second.doc.get() != &doc || !Read(path, bytes, kept)) {
    kept_.erase(found);
    return;
  }
  kept.doc = found->second.doc;
  kept.revision = doc.Revision();
  found->second = std::move(kept);
}

}  // namespace kelvane
