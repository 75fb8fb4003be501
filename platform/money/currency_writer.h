// Amounts of a long list written as FormatCurrency writes them, without asking the C library for
// each: two amounts of one shape (sign, whole digits, form) differ in their digits alone, so each
// shape is written once and its digits are filled in after.
#pragma once

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/money/money.h"

namespace kelvane::money {

// For the calling thread's LC_MONETARY as it is while the writer lives: make one per list.
class CurrencyWriter {
 public:
  std::string operator()(double amount) {
    if (!std::isfinite(amount) || amount == 0) return FormatCurrency(amount);
    const char* pattern = detail::FormatFor(amount, nl_langinfo(FRAC_DIGITS));
    const bool cents = pattern[1] == '.';  // "%.2n" rather than "%n"
    const int decimals = Decimals(cents, pattern);
    if (decimals < 0) return FormatCurrency(amount);
    // The digits as the C library rounds them, whatever LC_NUMERIC says.
    char figures[64];
    const auto [end, error] =
        std::to_chars(figures, figures + sizeof figures, std::fabs(amount), std::chars_format::fixed, decimals);
    const int length = error == std::errc() ? static_cast<int>(end - figures) : -1;
    const int whole = decimals > 0 ? length - decimals - 1 : length;
    if (length < 0 || whole > kMostWholeDigits) return FormatCurrency(amount);
    const std::optional<Shape>& shape = ShapeOf(amount < 0, cents, pattern, whole, decimals);
    if (!shape) return FormatCurrency(amount);
    std::string text = shape->text;
    size_t next = 0;
    for (int i = 0; i < length; ++i)
      if (figures[i] != '.') text[shape->digits[next++]] = figures[i];
    return text;
  }

 private:
  // Beyond this, the probes below are no longer exact in a double.
  static constexpr int kMostWholeDigits = 12;

  // A shape's text with the places of the amount's digits, left to right.
  struct Shape {
    std::string text;
    std::vector<size_t> digits;
  };

  // How many decimals the pattern writes here: the places in which 1.1111111 and 2.2222222
  // differ, less the whole digit; -1 when they cannot be told.
  int Decimals(bool cents, const char* pattern) {
    if (decimals_[cents]) return *decimals_[cents];
    const std::string one = FormatWith(pattern, 1.1111111), two = FormatWith(pattern, 2.2222222);
    int differing = 0;
    if (one.size() == two.size())
      for (size_t i = 0; i < one.size(); ++i) differing += one[i] != two[i];
    const int decimals = one.size() == two.size() && differing >= 1 && differing <= 4 ? differing - 1 : -1;
    decimals_[cents] = decimals;
    return decimals;
  }

  // The shape written with every digit 1 and with every digit 2: where the two differ are the
  // digits; anything else the C library wrote alike in both.
  const std::optional<Shape>& ShapeOf(bool negative, bool cents, const char* pattern, int whole, int decimals) {
    const auto key = std::make_tuple(negative, cents, whole);
    const auto found = shapes_.find(key);
    if (found != shapes_.end()) return found->second;
    const auto probe = [&](char digit) {
      std::string figures(static_cast<size_t>(whole), digit);
      figures += '.' + std::string(static_cast<size_t>(decimals) + 1, digit);
      double value = 0;
      std::from_chars(figures.data(), figures.data() + figures.size(), value);
      return FormatWith(pattern, negative ? -value : value);
    };
    const std::string one = probe('1'), two = probe('2');
    Shape shape{one, {}};
    bool sound = one.size() == two.size();
    for (size_t i = 0; sound && i < one.size(); ++i) {
      if (one[i] == two[i]) continue;
      sound = one[i] == '1' && two[i] == '2';
      shape.digits.push_back(i);
    }
    sound = sound && shape.digits.size() == static_cast<size_t>(whole + decimals);
    return shapes_[key] = sound ? std::optional<Shape>(std::move(shape)) : std::nullopt;
  }

  static std::string FormatWith(const char* pattern, double amount) {
    return detail::Formatted(amount, pattern, [](char* text, size_t size, const char* p, double value) {
      return strfmon(text, size, p, value);
    });
  }

  std::optional<int> decimals_[2];  // of "%n" and "%.2n"
  std::map<std::tuple<bool, bool, int>, std::optional<Shape>> shapes_;
};

}  // namespace kelvane::money
