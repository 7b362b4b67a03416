#pragma once
// The ordinary cards of the output benchmarks: every card with a title, an
// artist, a bold line, two paragraphs of information and its own back kind.

#include "FakeEditor.h"

namespace vh::bench {

inline CardSet textCards(const QString& folder, int count)
{
    CardSet set = test::outputSet(folder, count);
    for (int i = 1; i <= count; ++i) {
        Card& c = set.Cards[size_t(i)];
        c.Title = QStringLiteral("Dragon of the North %1").arg(i);
        c.Artist = QStringLiteral("A. Painter");
        c.BoldText = QStringLiteral("Fights with +2");
        c.Information = QStringLiteral("When this card is drawn, every player in the same region loses one "
                                       "life unless he discards a weapon.\r\nKeep this card until used.");
        c.BackKind = Int16(1 + i % 26);
    }
    return set;
}

} // namespace vh::bench
