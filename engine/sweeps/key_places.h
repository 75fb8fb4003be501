// The place of each key of a list, in a table open-addressed by hash: a lookup for each of a
// large pool's choices reads one slot and one key.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvane {

// `Key` is std::string or std::string_view; the list must outlive the table. A key listed twice
// has the place of its first; an empty key has none.
template <typename Key>
class KeyPlaces {
 public:
  explicit KeyPlaces(const std::vector<Key>& keys) : keys_(keys) {
    size_t size = 16;
    while (size < 2 * keys.size()) size *= 2;
    slots_.resize(size);
    mask_ = size - 1;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i].empty()) continue;
      const size_t hash = std::hash<std::string_view>()(keys[i]);
      Slot& slot = slots_[At(keys[i], hash)];
      if (slot.place == kFree)
        slot = {hash, i};
      else if (!repeated_)
        repeated_ = i;
    }
  }
  // The place of the first key that is listed again; nothing when every key is listed once.
  std::optional<size_t> Repeated() const { return repeated_; }
  // Nothing for a key that is not listed.
  std::optional<size_t> operator[](std::string_view key) const {
    const size_t place = slots_[At(key, std::hash<std::string_view>()(key))].place;
    return place == kFree ? std::nullopt : std::optional<size_t>(place);
  }

 private:
  static constexpr size_t kFree = static_cast<size_t>(-1);
  struct Slot {
    size_t hash = 0;
    size_t place = kFree;
  };
  // The key's slot, or the free one where it would go.
  size_t At(std::string_view key, size_t hash) const {
    for (size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.place == kFree || (slot.hash == hash && std::string_view(keys_[slot.place]) == key)) return at;
    }
  }

  const std::vector<Key>& keys_;
  std::vector<Slot> slots_;
  size_t mask_ = 0;
  std::optional<size_t> repeated_;
};

}  // namespace kelvane
