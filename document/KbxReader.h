#pragma once
// Reader of card set documents of versions 1 to 10, converting older ones.

#include "CardSet.h"

#include <QByteArray>
#include <QString>

namespace vh {

// Reads the document FileName into `set`, with the reader's own messages
// ("Converting", "No final match!", "The card set is loaded.", error boxes).
// The document is read into a copy; `set` is replaced only when the result is
// true and is left untouched otherwise. On success CurrentCard is 1; the other
// current indexes are left for the caller to set.
bool ReadCardSet(CardSet& set, const QString& FileName);

// ReadCardSet reading the file `pieceBytes` at a time, with room at first for
// a piece and `lineStartBytes` of a line cut by it; a document reads the same
// whatever the size of the pieces and of that room.
inline constexpr qsizetype kReadPieceBytes = 256 * 1024;
inline constexpr qsizetype kReadLineStartBytes = 4096;
bool readCardSetFile(CardSet& set, const QString& FileName, qsizetype pieceBytes,
                     qsizetype lineStartBytes = kReadLineStartBytes);

// The same from a document held in memory (no file to open).
bool readCardSetDocument(CardSet& set, const QByteArray& document);

// Index of the first card type row (1 to NumCardTypes) whose TypeLeft and
// SubTypeLeft both occur in Text1 + " " + Text2 (each trimmed); 0 when none.
Int16 FindCardType(const CardSet& set, const QString& Text1, const QString& Text2);

} // namespace vh
