/*
 * Compares names once case, the way accents are encoded, invisible format characters and runs of
 * blanks are folded away; a typed name is only trimmed.
 */
#include "app/kit/typed_names.h"

namespace pitchlog {
namespace {

QString Reading(const QString& name) {
  // Decomposing before case folding lets an accent written as one character and one written as
  // letter plus mark fold alike.
  const QString folded = name.normalized(QString::NormalizationForm_D).toCaseFolded();
  QString seen;
  for (const QChar c : folded)
    if (c.category() != QChar::Other_Format) seen += c;  // soft hyphens, direction marks, zero widths
  return seen.normalized(QString::NormalizationForm_C).simplified();
}

}  // namespace

QString TypedName(const QString& text) { return text.trimmed(); }

bool ReadAlike(const QString& typed, const QString& stored) { return Reading(typed) == Reading(stored); }

}  // namespace pitchlog
