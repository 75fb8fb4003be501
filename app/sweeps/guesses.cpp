/*
 * Reads and writes the guesses of number sweeps. Typed text counts only when made of the locale's
 * number characters; it is read by the locale, with a '.' fallback, and stored in the C locale's
 * shortest fixed form. Stored text is shown again in the user's locale without group separators.
 */
#include "app/sweeps/guesses.h"

#include <cmath>

#include <QLocale>

#include "platform/component/error.h"
#include "platform/component/variant.h"

namespace pitchlog::sweeps {
namespace {

// Group separators written as a space: a plain, no-break or narrow no-break space, so a typed
// plain space stands for any of them.
bool IsSpace(const QString& separator) {
  return separator == QLatin1String(" ") || separator == QChar(0x00A0) || separator == QChar(0x202F);
}

// Only what a number is written with: the locale would also read an exponent or blanks around.
bool HasOnlyNumberCharacters(const QString& text, const QLocale& locale) {
  const QString group = locale.groupSeparator();
  for (const QChar c : text) {
    const QString one(c);
    const bool allowed = c.isDigit() || one == locale.decimalPoint() || one == locale.negativeSign() ||
                         one == locale.positiveSign() || one == QLatin1String(".") || one == group ||
                         (IsSpace(group) && IsSpace(one));
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

std::optional<double> GuessValue(const QString& typed) {
  const QLocale locale;
  if (typed.isEmpty() || !HasOnlyNumberCharacters(typed, locale)) return std::nullopt;
  bool ok = false;
  double value = locale.toDouble(typed, &ok);
  // A '.' typed under a comma locale, as in "2.5", is read again as "2,5", unless '.' groups
  // thousands there.
  if (!ok && locale.decimalPoint() != QLatin1String(".") && locale.groupSeparator() != QLatin1String("."))
    value = locale.toDouble(QString(typed).replace(QLatin1Char('.'), locale.decimalPoint()), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool IsGuessTyping(const QString& typed) {
  if (typed.isEmpty()) return true;
  // A partial entry passes when up to three added zeros make it parse: "-" alone fails, but "-0"
  // reads.
  for (const char* more : {"", "0", "00", "000"})
    if (GuessValue(typed + QLatin1String(more))) return true;
  return false;
}

QString StoredGuess(double guess) {
  if (guess == 0) guess = 0;  // no "-0"
  // The shortest fixed form: 0.1 is written "0.1", never with an exponent.
  return QString::number(guess, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> StoredNumber(const kelvane::Variant& stored) {
  if (!stored.IsNumeric()) return std::nullopt;
  try {
    return stored.ToDouble();
  } catch (const kelvane::Error&) {
    return std::nullopt;
  }
}

GuessWriter::GuessWriter() { locale_.setNumberOptions(QLocale::OmitGroupSeparator); }

QString GuessWriter::Shown(const QString& stored, std::optional<double>& number) const {
  number = StoredNumber(kelvane::Variant(stored.toStdString()));
  if (!number) return stored;
  return locale_.toString(*number == 0 ? 0.0 : *number, 'f', QLocale::FloatingPointShortest);
}

QString ShownGuess(const QString& stored) {
  std::optional<double> number;
  return GuessWriter().Shown(stored, number);
}

}  // namespace pitchlog::sweeps
