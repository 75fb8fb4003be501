// Cutting a text short without cutting into a letter: a letter here is what the reader sees as
// one, so an emoji's two halves, a letter with its marks and an emoji sequence stay together.
#pragma once

#include <algorithm>

#include <QString>
#include <QTextBoundaryFinder>

namespace pitchlog {

// The longest start of `text` that is at most `most` code units long and ends between letters.
inline QString LeftWholeLetters(const QString& text, qsizetype most) {
  if (most >= text.size()) return text;
  if (most <= 0) return {};
  QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
  letters.setPosition(most);
  const qsizetype end = letters.isAtBoundary() ? most : letters.toPreviousBoundary();
  return text.left(std::max<qsizetype>(end, 0));
}

}  // namespace pitchlog
