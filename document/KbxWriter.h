#pragma once
// Writer of the card set document (.kbx, version 10): Windows-1252 text with
// CR LF line ends, one value per line.

#include "CardSet.h"

#include <QByteArray>
#include <QString>

namespace vh {

// Writes the set to FileName and confirms with "The card set is saved.".
// The old file is replaced only once the whole document is written, so a
// failure (reported in an error box) leaves it as it was. Characters that
// Windows-1252 cannot hold are stored as "?" and the confirmation says so.
// Returns false when the file was not saved. The set is not changed.
bool WriteCardSet(const CardSet& set, const QString& FileName);

// The whole document as written by WriteCardSet, without touching a file or
// showing anything. `lossy` (optional) tells whether some character became "?".
QByteArray cardSetDocument(const CardSet& set, bool* lossy = nullptr);

} // namespace vh
