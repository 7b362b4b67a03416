/*
 * Checks how the set-state constructors fill new cards, large cards, characters and card backs
 * from the set's defaults, and how the built-in card-type and card-back-kind tables are loaded.
 * Each test starts from test::newSet(), resizes a list, calls an Init function on one index and
 * compares fields. The set's defaults are read when the Init call runs, so the order of
 * assignments and calls within a test matters. Further tests cover the default fonts, the set
 * settings and the shape of the built-in back names.
 */
#include "DocumentFixtures.h"

#include "document/SetState.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace vh;

TEST(SetState, NewCardTakesTheDefaultsOfTheMoment)
{
    // A new set already holds card 1, whose number "2" and types come from the default card type,
    // which FillingDropsOwnRows shows is built-in row 2.
    CardSet s = test::newSet();
    const Card& c = s.Cards[1];
    EXPECT_EQ(c.Title, "CARD 1");
    EXPECT_EQ(c.Copies, 1);
    EXPECT_EQ(c.TypeLeft, "ENEMY-");
    EXPECT_EQ(c.SubTypeLeft, "Animal");
    EXPECT_EQ(c.TypeRight, "-ENEMY");
    EXPECT_EQ(c.SubTypeRight, "Animal");
    EXPECT_EQ(c.Number, "2");
    EXPECT_EQ(c.BackKind, 1);
    EXPECT_EQ(c.BackColor, kWhite);
    EXPECT_EQ(c.FrameHeight, 105);
    EXPECT_TRUE(c.FrameBorder);
    EXPECT_TRUE(c.ShowPicture);

    // Card 12 is numbered without padding, keeps the type index its element
    // held, and later changes of the defaults do not reach earlier cards.
    s.DefaultTypeNumber = -1;
    s.DefaultBackground = QStringLiteral("/bg.png");
    // The list must be grown first, since InitCard ignores indexes past its end; TypeIndex is set
    // before the call to show that InitCard leaves it alone.
    s.Cards.resize(13);
    s.Cards[12].TypeIndex = 7;
    InitCard(s, 12);
    EXPECT_EQ(s.Cards[12].Title, "CARD 12");
    EXPECT_EQ(s.Cards[12].Number, "-1");
    EXPECT_EQ(s.Cards[12].BackgroundPath, "/bg.png");
    EXPECT_EQ(s.Cards[12].TypeIndex, 7);
    EXPECT_EQ(s.Cards[1].Number, "2");
}

TEST(SetState, OtherRecordDefaults)
{
    CardSet s = test::newSet();
    s.LargeCards.resize(13);
    s.Characters.resize(3);
    // Set before InitCharacter to show that the abilities text survives it.
    s.Characters[2].SpecialAbilities = QStringLiteral("kept");
    s.NewCardBacks.resize(4);
    InitLargeCard(s, 12);
    InitCharacter(s, 2);
    // The set name must be set before InitNewCardBack, which copies it into the back's text at
    // that moment.
    s.Settings.SetName = QStringLiteral("Monsters");
    InitNewCardBack(s, 3);

    const LargeCard& l = s.LargeCards[12];
    EXPECT_EQ(l.Title, "LARGE CARD 12");
    EXPECT_EQ(l.Copies, 1);
    EXPECT_EQ(l.FrameWidth, 121);
    EXPECT_TRUE(l.FrameBorder);
    EXPECT_EQ(l.BackColor, kWhite);

    const CharacterCard& h = s.Characters[2];
    EXPECT_EQ(h.Name, "CHARACTER 2");
    EXPECT_EQ(h.StartArea, "VILLAGE");
    EXPECT_EQ(h.Alignment, "NEUTRAL");
    EXPECT_EQ(h.Strength, "3");
    EXPECT_EQ(h.Craft, "3");
    // Gold and lives start as three dashes, which the text export writes as empty.
    EXPECT_EQ(h.Gold, "---");
    EXPECT_EQ(h.Lives, "---");
    EXPECT_EQ(h.SpecialAbilities, "kept");
    // Unlike cards and large cards, a character starts without a frame border.
    EXPECT_FALSE(h.FrameBorder);
    EXPECT_EQ(h.FrameWidth, 121);

    const NewCardBack& b = s.NewCardBacks[3];
    // The back's name does not follow its index: slot 3 is named "Back 1".
    EXPECT_EQ(b.Name, "Back 1");
    EXPECT_EQ(b.Text, "Monsters");
    EXPECT_EQ(b.Font, (FontRecord{"Arial", 18, true, false, kWhite}));
    EXPECT_EQ(b.InnerColor, kBlack);
    EXPECT_EQ(b.FrameColor, kWhite);
    EXPECT_EQ(b.OuterColor, kWhite);
    // The text is a copy, so renaming the set afterwards leaves it as it was.
    s.Settings.SetName = QStringLiteral("Renamed");
    EXPECT_EQ(b.Text, "Monsters");
}

TEST(SetState, ConstructorsIgnoreIndexesOutsideTheList)
{
    CardSet s = test::newSet();
    // A full copy, so the final comparison catches a change anywhere in the set.
    const CardSet before = s;
    // Index 0 counts as outside too because the lists are used from 1, and in a new set index 2 is
    // already past the end of each list.
    for (int index : {-1, 0, 2, 40000}) {
        InitCard(s, index);
        InitLargeCard(s, index);
        InitCharacter(s, index);
        InitNewCardBack(s, index);
    }
    EXPECT_EQ(s, before);
}

TEST(SetState, FontsAndSettings)
{
    SetSettings st;
    st.ArtistColor = 0x123;
    // SetDefaultFont touches only the fonts, as the artist colour set just before shows.
    SetDefaultFont(st);
    EXPECT_EQ(st.ArtistColor, 0x123u);

    struct Row { const FontRecord& f; double size; bool bold; Colour colour; } rows[] = {
        {st.FontType, 7, false, kBlack},         {st.FontNumber, 7, false, kBlack},
        {st.FontTitle, 7, true, kBlack},         {st.FontBoldText, 7, true, kBlack},
        {st.FontInformation, 7, false, kBlack},  {st.FontAutonumber, 5, false, kBlack},
        {st.FontTitleLarge, 7, true, kBlack},    {st.FontInformationLarge, 7, false, kBlack},
        {st.FontCharacter, 7, true, kWhite},     {st.FontSpecialTitle, 7, true, kBlack},
        {st.FontSpecial, 7, false, kBlack},      {st.FontCharacterInfo, 6, true, kBlack},
        {st.FontPlayingPieceName, 7, true, kBlack},
    };
    // Counts rows so that a failing font is named by its place in the table.
    int i = 0;
    for (const Row& r : rows) {
        EXPECT_EQ(r.f, (FontRecord{"Small Fonts", r.size, r.bold, false, r.colour})) << "font " << i++;
    }

    // Unlike SetDefaultFont, InitSetSettings resets the artist colour as well.
    InitSetSettings(st);
    EXPECT_EQ(st.SetName, "New set");
    EXPECT_EQ(st.ArtistColor, kLightGrey);
    EXPECT_EQ(st.SaveFormat, 0);
    // The save folder ends in exactly one separator and must exist on disk.
    EXPECT_TRUE(st.SaveTo.endsWith(u'/'));
    EXPECT_FALSE(st.SaveTo.endsWith(QStringLiteral("//")));
    EXPECT_TRUE(QDir(st.SaveTo).exists());
}

TEST(BuiltInTables, CardTypeRows)
{
    // Rows 1 to 15 exist; indexes 0 and 16 probe both edges of the table.
    struct Case { int index; const char* left; const char* sub; const char* right; Int16 number; } cases[] = {
        {2, "ENEMY-", "Animal", "-ENEMY", 2},
        {4, "ENEMY-Fey", "", "Fey-ENEMY", 2},
        {13, "SPELL", "", "SPELL", -1},
        {15, "ENEMY-Troll", "", "Troll-ENEMY", 2},
        // Outside the table: only the sub-types are emptied.
        {16, "in-left", "", "in-right", 99},
        {0, "in-left", "", "in-right", 99},
    };
    for (const Case& c : cases) {
        // Inputs start from marker values, so a row that leaves an output untouched shows it.
        QString left = QStringLiteral("in-left"), right = QStringLiteral("in-right");
        QString subLeft = QStringLiteral("x"), subRight = QStringLiteral("y");
        Int16 number = 99;
        GetBuiltInCardType(c.index, left, right, subLeft, subRight, number);
        EXPECT_EQ(left, c.left) << c.index;
        EXPECT_EQ(subLeft, c.sub) << c.index;
        EXPECT_EQ(right, c.right) << c.index;
        EXPECT_EQ(subRight, c.sub) << c.index;
        EXPECT_EQ(number, c.number) << c.index;
    }
}

TEST(BuiltInTables, FillingDropsOwnRows)
{
    CardSet s = test::newSet();
    // Three user type rows and three user back kinds past the built-in 15 and 27, with slot 0
    // unused in both lists.
    s.CardTypes.resize(19);
    s.NumCardTypes = 18;
    s.CardBackKinds.resize(31);
    s.NumCardBackKinds = 30;
    s.DefaultCardBackKind = 29;
    s.DefaultTypeLeft = QStringLiteral("x");
    // Filling cuts each list back to its built-in rows: 18 types become 15 (size 16) and 30 kinds
    // become 27 (size 28). Default kind 29 no longer exists and falls back to 1, and the type
    // defaults are taken from row 2.
    InitCardTypes(s);
    InitCardBackKinds(s);
    EXPECT_EQ(s.NumCardTypes, 15);
    EXPECT_EQ(s.CardTypes.size(), 16u);
    EXPECT_EQ(s.DefaultTypeLeft, "ENEMY-");
    EXPECT_EQ(s.DefaultSubTypeRight, "Animal");
    EXPECT_EQ(s.DefaultTypeNumber, 2);
    EXPECT_EQ(s.NumCardBackKinds, 27);
    EXPECT_EQ(s.CardBackKinds.size(), 28u);
    EXPECT_EQ(s.DefaultCardBackKind, 1);
    for (int i = 1; i <= 15; ++i)
        EXPECT_TRUE(s.CardTypes[i].BuiltIn);
    for (int i = 1; i <= 27; ++i) {
        EXPECT_TRUE(s.CardBackKinds[i].BuiltIn);
        EXPECT_TRUE(s.CardBackKinds[i].PicturePath.isEmpty());
        // Kind i takes name i-1 of builtInCardBackNames, which counts from 0.
        EXPECT_EQ(s.CardBackKinds[i].Name, builtInCardBackNames()[i - 1]);
    }
    EXPECT_EQ(s.CardBackKinds[1].Name, "Adventure");
    EXPECT_EQ(s.CardBackKinds[27].Name, "Plain White");
}

TEST(BuiltInTables, BackNamesAreDistinctFileNames)
{
    // The names must be usable as file names on Windows: distinct, not empty, without surrounding
    // spaces and without reserved characters.
    const QStringList& names = builtInCardBackNames();
    ASSERT_EQ(names.size(), 27);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 27);
    for (const QString& n : names) {
        EXPECT_FALSE(n.isEmpty());
        EXPECT_EQ(n, n.trimmed());
        for (const QChar c : n)
            EXPECT_FALSE(QStringLiteral("\\/:*?\"<>|").contains(c)) << n.toStdString();
    }
}
