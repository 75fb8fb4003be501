/*
 * Implements the out-of-line parts of the 16-bit counters, the half-rounding helper and the reset
 * of the statistics store. Cells sit in one flat vector with the first index varying fastest, so
 * widening the last dimension only appends zeros. Bad subscripts throw SubscriptOutOfRange.
 * Store::Reset shrinks each growable last dimension back to 0 but keeps team_info, team_index, the
 * revisions and player_facts.
 */
#include "engine/data/stats_store.h"

#include <algorithm>
#include <limits>

#include "platform/component/error.h"

namespace kelvane::stats {

template <int Dims>
bool Counters<Dims>::Contains(const Index& i) const {
  for (int d = 0; d < Dims; ++d)
    if (i[d] < 0 || i[d] > UBound(d + 1)) return false;
  return true;
}

template <int Dims>
size_t Counters<Dims>::Width() const {
  size_t width = 1;
  // The cells per value of the last index: leading {3, 33} gives 99.
  for (int32_t extent : leading_) width *= static_cast<size_t>(extent);
  return width;
}

template <int Dims>
void Counters<Dims>::ThrowOutOfRange(const Index& i) {
  std::string text;
  for (int32_t n : i) text += (text.empty() ? "" : ", ") + std::to_string(n);
  throw Error(ErrorKind::SubscriptOutOfRange, "subscript out of range: (" + text + ")");
}

// The last index varies slowest, so growing keeps every cell where it was.
template <int Dims>
void Counters<Dims>::Grow(int32_t upper) {
  upper_ = upper;
  // resize appends zeros at the end, and since the last index varies slowest, every existing
  // offset stays valid.
  cells_.resize(Width() * static_cast<size_t>(upper + 1), 0);
}

template <int Dims>
void Counters<Dims>::Reset(int32_t upper) {
  upper_ = upper;
  cells_.assign(Width() * static_cast<size_t>(upper + 1), 0);
}

template <int Dims>
void Counters<Dims>::AddEach(std::span<const int32_t> sums) {
  if (sums.size() != cells_.size())
    throw Error(ErrorKind::SubscriptOutOfRange, "subscript out of range: " + std::to_string(sums.size()) + " sums for " +
                                                    std::to_string(cells_.size()) + " counts");
  for (size_t n = 0; n < cells_.size(); ++n)
    cells_[n] = static_cast<int16_t>(std::clamp<int32_t>(cells_[n] + sums[n], INT16_MIN, INT16_MAX));
}

template <int Dims>
Variant Counters<Dims>::ToVariant() const {
  Array array = [this] {
    if constexpr (Dims == 2)
      return Array(0, leading_[0] - 1, 0, upper_);
    else
      return Array(0, leading_[0] - 1, 0, leading_[1] - 1, 0, upper_);
  }();
  Index i{};
  for (size_t n = 0; n < cells_.size(); ++n) {
    if constexpr (Dims == 2)
      array.Set(i[0], i[1], Variant(cells_[n]));
    else
      array.Set(i[0], i[1], i[2], Variant(cells_[n]));
    // Advances i like an odometer: with leading {3}, (2, 0) carries to (0, 1), matching the
    // storage order.
    for (int d = 0; d < Dims && ++i[d] > UBound(d + 1); ++d) i[d] = 0;
  }
  return array;
}

template class Counters<2>;
template class Counters<3>;

int16_t HalfToEven(int16_t value) {
  // Division truncates toward zero: 7 gives half 3, which is odd, so away 4 is taken; -5 gives
  // half -2, which is even and kept.
  const int32_t half = value / 2;
  if (value % 2 == 0) return static_cast<int16_t>(half);
  // An odd count lies halfway between two whole numbers: take the even one.
  const int32_t away = half + (value > 0 ? 1 : -1);
  return static_cast<int16_t>(half % 2 == 0 ? half : away);
}

void Store::Reset() {
  team_totals.Reset(kTeamStats - 1);
  group_totals.Reset(kGroupStats - 1);
  player_totals.Reset(0);
  player_info.assign(1, {});
  for (Counters<3>* team : {&team_scored, &team_conceded, &team_margins, &team_goals}) team->Reset(0);
  for (Counters<2>* group : {&group_winning, &group_losing, &group_margins, &group_goals}) group->Reset(0);
  chart.Reset(0);
  // Player indexes restart, matching player_info, which is cut back to its empty slot 0.
  player_index.clear();
}

}  // namespace kelvane::stats
