#pragma once
// The one open card set as a single value: lists used from 1 (element 0 is
// never read or written), counts, current indexes, tables and settings.
// The copy buffers of copy and paste are not part of the set and live with
// the editor, so a new or opened set leaves them alone.

#include "Records.h"

#include <vector>

namespace vh {

struct CardSet {
    Int16 NumCardTypes = 0;
    std::vector<CardType> CardTypes{1};
    QString DefaultTypeLeft;
    QString DefaultTypeRight;
    QString DefaultSubTypeLeft;
    QString DefaultSubTypeRight;
    Int16 DefaultTypeNumber = 0;

    Int16 NumCardBackKinds = 0;
    std::vector<CardBackKind> CardBackKinds{1};
    Int16 DefaultCardBackKind = 0;
    QString DefaultBackground;

    Int16 NumCards = 0;
    Int16 CurrentCard = 0;
    std::vector<Card> Cards{1};

    Int16 NumLargeCards = 0;
    Int16 CurrentLargeCard = 0;
    std::vector<LargeCard> LargeCards{1};

    Int16 NumCharacters = 0;
    Int16 CurrentCharacter = 0;
    std::vector<CharacterCard> Characters{1};

    Int16 NumNewCardBacks = 0;
    Int16 CurrentNewCardBack = 0;
    std::vector<NewCardBack> NewCardBacks{1};

    SetSettings Settings;

    bool operator==(const CardSet&) const = default;
};

} // namespace vh
