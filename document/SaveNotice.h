#pragma once
// The confirmation of a written set file, shared by the document writer and
// the text export.

#include <QString>

namespace vh::doc {

// What the confirmation adds when some characters were written as "?".
extern const char kReplacedCharacters[];

// Confirms with `done` under `caption`. When `replaced`, the same box says
// that some characters were written as "?", so it never reads as a clean save.
void confirmWritten(const QString& done, const QString& caption, bool replaced);

} // namespace vh::doc
