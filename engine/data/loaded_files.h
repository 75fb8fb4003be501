// The documents that files gave when they were last read, so that loading again a file that has
// not changed since takes the same document instead of parsing it again: a large pool is read
// whole on every page and every pick, and parsing was most of their time.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/xml/document.h"

namespace kelvane {

class LoadedFiles {
 public:
  using DocumentPtr = std::shared_ptr<xml::Document>;
  // Readies a freshly parsed document before it is kept (declarations added); false drops it.
  using Ready = std::function<bool(xml::Document&)>;

  // The document of the file as it is now: the one the last load gave, when the file still
  // holds the same bytes and nobody has changed that document since; else the file parsed
  // again. A document that failed to parse, or that `ready` refused, is never kept.
  DocumentPtr Load(const std::string& path, const Ready& ready = {});

  // Whether the file still holds what it held when `doc` was last read from it or written to
  // it, whatever `doc` holds now; false when that is not known.
  bool Unchanged(const std::string& path, const xml::Document& doc);
  // Whether another writer changed the file since `doc` was last read from it or written to it:
  // it is there and holds something else. False when that is not known.
  bool ChangedElsewhere(const std::string& path, const xml::Document& doc);

  // After `doc` was written to `path`: when it is the document kept for that file, it is what
  // the file holds now; any other document kept for it is dropped.
  void Saved(const std::string& path, const xml::Document& doc);

 private:
  struct Kept {
    DocumentPtr doc;
    uint64_t revision = 0;
    struct stat file {};
    size_t digest = 0;
    // When the bytes were last found to be the digest's; a change of the file after then
    // shows in its times unless it came within the clock's step of them.
    int64_t checked_at_ns = 0;
  };

  // The file's bytes and state now; false when it can't be read.
  static bool Read(const std::string& path, std::string& bytes, Kept& into);
  bool StillHolds(Kept& kept, const std::string& path) const;
  bool FileStillHolds(Kept& kept, const std::string& path) const;

  std::map<std::string, Kept> kept_;
};

}  // namespace kelvane
