#pragma once
// Plain-text listing of a set's cards, large cards and characters.

#include "CardSet.h"

#include <QByteArray>
#include <QString>

namespace vh {

// The maker's page about the game, named on the second line of the export.
extern const char kMakerWebAddress[];

// "" for exactly "---", else the text unchanged.
QString DashToEmpty(const QString& text);

// Writes the listing to FileName and confirms with "The card set text is
// exported."; like the document writer, the old file is replaced only once
// everything is written, and characters that Windows-1252 cannot hold become
// "?" with the user told so in the confirmation. Returns false when the file
// was not written.
bool WriteCardSetText(const CardSet& set, const QString& FileName);

// The listing's bytes (Windows-1252, CR LF) without writing a file.
QByteArray cardSetText(const CardSet& set, bool* lossy = nullptr);

} // namespace vh
