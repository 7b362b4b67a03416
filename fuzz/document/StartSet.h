#pragma once
// The set a document is read into by the reader fuzz targets: a new set
// with its one card, as the program has it before an open.

#include "document/SetState.h"

namespace vh::fuzz {

inline const CardSet& startSet()
{
    static const CardSet start = [] {
        CardSet s;
        InitCardTypes(s);
        InitCardBackKinds(s);
        InitSetSettings(s.Settings);
        s.NumCards = 1;
        s.Cards.resize(2);
        InitCard(s, 1);
        s.CurrentCard = 1;
        return s;
    }();
    return start;
}

} // namespace vh::fuzz
