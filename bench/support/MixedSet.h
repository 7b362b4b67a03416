/*
 * Builds a large in-memory card set of a given record count for the document benchmarks, split
 * into ordinary cards, large cards, characters and user-made backs. Records are numbered from 1,
 * so each vector is resized to its count plus one and filled from index 1, with the matching Num
 * counter set to the same count. Every record is first given its defaults by its Init call, and
 * then a few fields get text, paths and numbers that vary with the index.
 */
#pragma once
// A large set as the document benchmarks use it.

#include "document/CardSet.h"
#include "document/SetState.h"

#include <QString>

namespace vh::bench {

// A set of `records` records: 60% ordinary cards, 20% large cards, 15%
// characters and 5% user-made backs, with texts of several lines, paths and
// a few characters beyond ASCII.
inline CardSet mixedSet(int records)
{
    // Integer division truncates, so the backs take whatever is left over: 1000 records give 600,
    // 200, 150 and 50, and 7 records give 4, 1, 1 and 1.
    const int cards = records * 60 / 100, large = records * 20 / 100, characters = records * 15 / 100;
    const int backs = records - cards - large - characters;
    CardSet s;
    // The card types, back kinds and settings are set up before any card is filled; TypeIndex
    // below cycles through 1 to 15.
    InitCardTypes(s);
    InitCardBackKinds(s);
    InitSetSettings(s.Settings);
    s.Cards.resize(size_t(cards) + 1);
    s.NumCards = Int16(cards);
    for (int i = 1; i <= cards; ++i) {
        // InitCard gives the card its defaults first, so every field not assigned below keeps
        // them.
        InitCard(s, i);
        Card& c = s.Cards[size_t(i)];
        c.Title = QStringLiteral("Dragon of the North %1").arg(i);
        // i % 15 + 1 stays within 1 to 15: card 15 gets type 1 and card 16 gets type 2.
        c.TypeIndex = Int16(i % 15 + 1);
        c.PicturePath = QStringLiteral("C:\\Pictures\\Vornhald\\card %1.jpg").arg(i);
        c.BackgroundPath = QStringLiteral("C:\\Pictures\\Vornhald\\background.jpg");
        c.PicTop = i * 0.25;
        c.PicLeft = -i * 1.5;
        c.Artist = QStringLiteral("Ann Artist");
        c.BoldText = QStringLiteral("STRENGTH +%1").arg(i % 5);
        // Lines are split by CR LF, and %1 becomes i % 7, so the gold amount runs from 0 to 6.
        c.Information = QStringLiteral("Roll a die.\r\nOn a 1 to 3 lose one life;\r\notherwise gain %1 gold "
                                       "\u2013 caf\u00e9 rules.\r\nKeep this card.")
                            .arg(i % 7);
    }
    s.LargeCards.resize(size_t(large) + 1);
    s.NumLargeCards = Int16(large);
    for (int i = 1; i <= large; ++i) {
        InitLargeCard(s, i);
        LargeCard& c = s.LargeCards[size_t(i)];
        c.Title = QStringLiteral("The Old Keep %1").arg(i);
        c.Information = QStringLiteral("A large place.\r\nMove on, or stay and fight the guard.");
        c.PicturePath = QStringLiteral("C:\\Pictures\\Vornhald\\place %1.bmp").arg(i);
        c.PicTop = i / 3.0;
    }
    s.Characters.resize(size_t(characters) + 1);
    s.NumCharacters = Int16(characters);
    for (int i = 1; i <= characters; ++i) {
        InitCharacter(s, i);
        CharacterCard& c = s.Characters[size_t(i)];
        c.Name = QStringLiteral("Hero %1").arg(i);
        c.SpecialAbilities = QStringLiteral("Sees in the dark.\r\nHeals once a turn.");
        c.PicturePath = QStringLiteral("C:\\Pictures\\Vornhald\\hero %1.jpg").arg(i);
    }
    s.NewCardBacks.resize(size_t(backs) + 1);
    s.NumNewCardBacks = Int16(backs);
    for (int i = 1; i <= backs; ++i) {
        InitNewCardBack(s, i);
        s.NewCardBacks[size_t(i)].Text = QStringLiteral("VORNHALD\r\nBack %1").arg(i);
    }
    // The first ordinary card becomes the current one.
    s.CurrentCard = 1;
    return s;
}

} // namespace vh::bench
