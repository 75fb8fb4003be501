// A long list's amounts written shape by shape read exactly as each written by the C library,
// in every currency form: symbol before or after, decimal comma, grouping by threes or as India
// groups, whole yen, negative forms.
#include <gtest/gtest.h>
#include <locale.h>

#include <vector>

#include "platform/money/currency_writer.h"

namespace {

constexpr const char* kLocales[] = {"C",           "en_US.UTF-8", "de_DE.UTF-8", "de_CH.UTF-8", "fr_FR.UTF-8",
                                    "nl_NL.UTF-8", "ja_JP.UTF-8", "hi_IN.UTF-8", "ar_EG.UTF-8"};

std::vector<double> Amounts() {
  std::vector<double> amounts = {0.0,  -0.0,    0.004,    0.005,      0.01,          0.125,           2.675,
                                 9.995, 99.995, 999.999, 1234.5,     -1234.56,      1e6 + 0.01,      -1e9,
                                 123456789012.34, 999999999999.995, 1e13 + 0.5, -5e15, 1e300};
  for (int cents = -250000; cents <= 250000; cents += 37) amounts.push_back(cents / 100.0);
  return amounts;
}

TEST(CurrencyWriter, WritesEveryAmountAsTheCLibraryDoes) {
  const std::vector<double> amounts = Amounts();
  for (const char* name : kLocales) {
    const locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
    if (!locale) continue;  // not installed here
    const locale_t before = uselocale(locale);
    kelvane::money::CurrencyWriter write;
    for (const double amount : amounts) ASSERT_EQ(write(amount), kelvane::money::FormatCurrency(amount)) << name << " " << amount;
    uselocale(before);
    freelocale(locale);
  }
}

}  // namespace
