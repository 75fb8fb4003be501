// The pool's files are written by the program and by scripts working on one folder at once. What
// another writer saved since this engine read a file is taken in record by record before this
// engine's changes are written over it, so neither writer's records are lost.
#pragma once

#include <string>

#include "platform/xml/document.h"

namespace kelvane::pool_merge {

// How a file holds its records: elements under the root found by a key attribute, and, inside
// each, records of their own (a sweep's choices) that are taken in one by one.
struct Layout {
  const char* record;
  const char* key;
  const char* what;  // the record as a message names it
  const char* inner = nullptr;
  const char* inner_key = nullptr;
  const char* inner_what = nullptr;
};

inline constexpr Layout kMembers{"member", "memberid", "member"};
inline constexpr Layout kSweeps{"sweep", "sweepid", "sweep", "choice", "value", "choice"};

// Takes into `ours` every record that `theirs` changed, added or removed since `base`, keeping
// the ones that only `ours` changed. Returns the first record that both changed differently, as
// a message names it, or "" when there was none; `ours` is then half taken in, for dropping.
std::string Merge(xml::Document& ours, const xml::Document& base, const xml::Document& theirs, const Layout& layout);

}  // namespace kelvane::pool_merge
