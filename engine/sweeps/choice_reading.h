// Which member each stored choice belongs to, read once as the pool files load, so that every
// window, total and page reads the same; and whether the choices can be told apart at all.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sweeps/key_places.h"
#include "platform/xml/document.h"

namespace kelvane::choice_reading {

struct Reading {
  // Why the sweeps can't be used choice by choice ("holds two choices of ..."); "" when they can.
  std::string fault;
  // Each choice whose member key reads otherwise, with the key it takes; "" for nobody.
  std::vector<std::pair<xml::Node, std::string>> rekeyed;
};

// One pass over every choice. A value chosen twice in one sweep is a fault: the lists show it
// once, and a change made through that row would reach whichever choice comes first. With
// `member_keys` (the keys the members hold once keyed; null leaves every member key as it is), a
// choice's key that moved (`moved`, old to new) or that names a member in other letter case
// ("ALICE" for "alice") takes the member's key, and one that is no member's reads as nobody's,
// so that a member added later under it starts without those choices.
Reading Read(const xml::Document& sweeps, const KeyPlaces<std::string_view>* member_keys,
             const std::map<std::string, std::string>& moved);

}  // namespace kelvane::choice_reading
