// Names as the user types them into name boxes (members, sweeps, layouts).
#pragma once

#include <QString>

namespace pitchlog {

// The name without blanks at its ends: a name pasted from a spreadsheet cell often has them.
QString TypedName(const QString& text);

// Whether a name and the stored name it was taken for read alike: they differ at most in letter
// case, in how accents are written, in blanks and in invisible characters. Names that make one
// key but read otherwise ("Mary Jane" for "Mary-Jane") are worth a word to the user.
bool ReadAlike(const QString& typed, const QString& stored);

}  // namespace pitchlog
