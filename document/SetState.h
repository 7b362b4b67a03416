#pragma once
// Defaults and constructors of the set's records, and the built-in card
// types and card back kinds every set starts with.

#include "CardSet.h"

#include <QStringList>

namespace vh {

constexpr int kBuiltInCardTypes = 15;
constexpr int kBuiltInCardBackKinds = 27;

// Names of the 27 built-in card back kinds, row 1 first. Each is a valid file
// name (the built-in backs are exported under these names).
const QStringList& builtInCardBackNames();

// The thirteen fonts of the set to their defaults; ArtistColor is left alone.
void SetDefaultFont(SetSettings& Settings);
// Every setting to the default of a new set, fonts included.
void InitSetSettings(SetSettings& Settings);

// Each fills element Index of its list with the defaults of a new record.
// The caller has already sized the list and keeps counts and current indexes;
// an Index outside the list changes nothing.
void InitCard(CardSet& set, int Index);
void InitLargeCard(CardSet& set, int Index);
void InitCharacter(CardSet& set, int Index);
void InitNewCardBack(CardSet& set, int Index);

// Row Index (1 to 15) of the built-in card types. Both sub-types are emptied
// first; for any other Index the other three outputs keep what they held.
void GetBuiltInCardType(int Index, QString& TypeLeft, QString& TypeRight, QString& SubTypeLeft,
                        QString& SubTypeRight, Int16& Number);

// The card type list becomes the 15 built-in rows (own rows are dropped) and
// the type defaults for new cards those of row 2.
void InitCardTypes(CardSet& set);
// The card back kind list becomes the 27 built-in rows; DefaultCardBackKind 1.
void InitCardBackKinds(CardSet& set);

} // namespace vh
