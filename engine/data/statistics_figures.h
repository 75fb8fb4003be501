// Reading the figures of the results for the statistics.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/xml/document.h"

namespace kelvane::stats {

// Up to four plain digits, as the engine and the entry dialogs write numbers; an empty text is 0.
// Nothing for any other text, which takes the general road.
inline std::optional<int16_t> PlainDigits(std::string_view text) {
  if (text.size() > 4) return std::nullopt;
  int16_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = static_cast<int16_t>(value * 10 + (c - '0'));
  }
  return value;
}

// Figure for any text but plain digits.
std::optional<int16_t> FigureOfText(xml::Node field);

// A figure stored as text, read with a "0" in front so that an empty text is 0. Nothing for a
// missing element or a text that is not a whole number from 0 to 32767: a damaged or
// downloaded file must not stop the statistics.
inline std::optional<int16_t> Figure(xml::Node field) {
  if (!field) return std::nullopt;
  // Plain digits, as the engine writes them, need no copy and no general number parsing.
  if (const auto plain = field.PlainText())
    if (const auto value = PlainDigits(*plain)) return value;
  return FigureOfText(field);
}

}  // namespace kelvane::stats
