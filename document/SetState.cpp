/*
 * Builds the defaults of a new set: its settings and fonts, the built-in card type and card back
 * kind tables, and fresh records in the set's 1-based lists. Every list keeps slot 0 unused, and
 * both the table fillers and the record initialisers follow that. InitCardTypes sets the type
 * defaults that InitCard copies into each new card, so it has to run first for those fields to
 * hold anything.
 */
#include "SetState.h"

#include "Paths.h"

namespace vh {
namespace {

// One row of the built-in type table as literal text, converted with fromLatin1 when it is copied
// out.
struct BuiltInType {
    const char* typeLeft;
    const char* subTypeLeft;
    const char* typeRight;
    const char* subTypeRight;
    Int16 number;
};

// The reader's conversion of old documents depends on this exact order.
constexpr BuiltInType kCardTypes[kBuiltInCardTypes] = {
    {"ENEMY-", "Alien", "-ENEMY", "Alien", 2},
    {"ENEMY-", "Animal", "-ENEMY", "Animal", 2},
    {"ENEMY-", "Dragon", "-ENEMY", "Dragon", 2},
    {"ENEMY-Fey", "", "Fey-ENEMY", "", 2},
    {"ENEMY-", "Monster", "-ENEMY", "Monster", 2},
    {"ENEMY-", "Spirit", "-ENEMY", "Spirit", 3},
    {"EVENT", "", "EVENT", "", 1},
    {"EVENT-Law", "", "Law-EVENT", "", 1},
    {"FOLLOWER", "", "FOLLOWER", "", 5},
    {"OBJECT", "", "OBJECT", "", 5},
    {"OBJECT-", "Magic", "-OBJECT", "Magic", 5},
    {"PLACE", "", "PLACE", "", 6},
    {"SPELL", "", "SPELL", "", -1},
    {"STRANGER", "", "STRANGER", "", 4},
    {"ENEMY-Troll", "", "Troll-ENEMY", "", 2},
};

// Every default font shares this face; italic is always off, and the colour is black unless one is
// given.
FontRecord smallFont(double size, bool bold, Colour colour = kBlack)
{
    return FontRecord{QStringLiteral("Small Fonts"), size, bold, false, colour};
}

// Bounds check for the 1-based lists: slot 0 and anything past the end give nullptr, so in a list
// of size 4 only 1 to 3 are reachable.
template <class T> T* element(std::vector<T>& list, int index)
{
    if (index < 1 || index >= static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<size_t>(index)];
}

} // namespace

const QStringList& builtInCardBackNames()
{
    // Built on the first call as a function-local static and shared afterwards; InitCardBackKinds
    // reads it at row minus one.
    static const QStringList names = {
        QStringLiteral("Adventure"),    QStringLiteral("Spell"),         QStringLiteral("Market"),
        QStringLiteral("Highlands"),    QStringLiteral("Dungeon"),       QStringLiteral("Deep Mines"),
        QStringLiteral("Timeway"),      QStringLiteral("City"),          QStringLiteral("Wildwood"),
        QStringLiteral("Frostmarch"),   QStringLiteral("Dragon Scale"),  QStringLiteral("Dragon Hoard"),
        QStringLiteral("Harbinger"),    QStringLiteral("Omen"),          QStringLiteral("Warlock Quest"),
        QStringLiteral("Stranger"),     QStringLiteral("Relic"),         QStringLiteral("Terrain"),
        QStringLiteral("Alliance"),     QStringLiteral("Fate"),          QStringLiteral("Curse"),
        QStringLiteral("Sea Voyage"),   QStringLiteral("Desert Sands"),  QStringLiteral("Star Chart"),
        QStringLiteral("Tavern Game"),  QStringLiteral("Rune Duel"),     QStringLiteral("Plain White"),
    };
    return names;
}

// Size 7 for all fonts except the autonumber font (5) and the character info font (6); only
// FontCharacter is white, and boldness differs by font.
void SetDefaultFont(SetSettings& s)
{
    s.FontType = smallFont(7, false);
    s.FontNumber = smallFont(7, false);
    s.FontTitle = smallFont(7, true);
    s.FontBoldText = smallFont(7, true);
    s.FontInformation = smallFont(7, false);
    s.FontAutonumber = smallFont(5, false);
    s.FontTitleLarge = smallFont(7, true);
    s.FontInformationLarge = smallFont(7, false);
    s.FontCharacter = smallFont(7, true, kWhite);
    s.FontSpecialTitle = smallFont(7, true);
    s.FontSpecial = smallFont(7, false);
    s.FontCharacterInfo = smallFont(6, true);
    s.FontPlayingPieceName = smallFont(7, true);
}

void InitSetSettings(SetSettings& s)
{
    s.SetName = QStringLiteral("New set");
    s.FilePath.clear();
    // Taken from the environment at the moment of the call, so it can differ between machines.
    s.SaveTo = paths::defaultSaveTo();
    s.Autonumber = false;
    s.SymbolPath.clear();
    s.FilenamePrefix.clear();
    s.AddCardNumber = false;
    s.NoBack = false;
    s.ReplaceSpaces = false;
    s.SaveFormat = 0;
    s.ArtistColor = kLightGrey;
    SetDefaultFont(s);
}

void InitCard(CardSet& set, int Index)
{
    Card* c = element(set.Cards, Index);
    if (!c)
        return;
    // Index 3 gives "CARD 3": the title follows the position in the list, not any count.
    c->Title = QStringLiteral("CARD ") + QString::number(Index);
    c->Copies = 1;
    // The type fields copy the set's current defaults, which InitCardTypes sets to the Animal
    // enemy row.
    c->TypeLeft = set.DefaultTypeLeft;
    c->SubTypeLeft = set.DefaultSubTypeLeft;
    c->TypeRight = set.DefaultTypeRight;
    c->SubTypeRight = set.DefaultSubTypeRight;
    c->OneLine = false;
    // A DefaultTypeNumber of 2 becomes the text "2".
    c->Number = QString::number(set.DefaultTypeNumber);
    c->ShowPicture = true;
    c->PicturePath.clear();
    c->PicTop = 0;
    c->PicLeft = 0;
    // The picture frame default differs per record kind: 105 here, 121 for large cards and
    // characters.
    c->FrameHeight = 105;
    c->FrameBorder = true;
    c->ResizePicture = false;
    c->Artist.clear();
    c->BoldText.clear();
    c->Information.clear();
    c->BackgroundPath = set.DefaultBackground;
    // A row of the card back kind list, which is 1 after InitCardBackKinds.
    c->BackKind = set.DefaultCardBackKind;
    c->BackColor = kWhite;
    c->FileName.clear();
}

void InitLargeCard(CardSet& set, int Index)
{
    LargeCard* c = element(set.LargeCards, Index);
    if (!c)
        return;
    c->Title = QStringLiteral("LARGE CARD ") + QString::number(Index);
    c->Copies = 1;
    c->ShowPicture = true;
    c->PicturePath.clear();
    c->PicTop = 0;
    c->PicLeft = 0;
    c->FrameWidth = 121;
    c->FrameBorder = true;
    c->ResizePicture = false;
    c->Information.clear();
    c->BackgroundPath.clear();
    c->BackPicturePath.clear();
    c->BackColor = kWhite;
    c->FileName.clear();
}

void InitCharacter(CardSet& set, int Index)
{
    CharacterCard* c = element(set.Characters, Index);
    if (!c)
        return;
    c->Name = QStringLiteral("CHARACTER ") + QString::number(Index);
    c->StartArea = QStringLiteral("VILLAGE");
    c->Alignment = QStringLiteral("NEUTRAL");
    c->Strength = QStringLiteral("3");
    c->Craft = QStringLiteral("3");
    // Gold and Lives start as "---", which the text export lists as empty.
    c->Gold = QStringLiteral("---");
    c->Lives = QStringLiteral("---");
    c->PicturePath.clear();
    c->PicTop = 0;
    c->PicLeft = 0;
    c->FrameWidth = 121;
    c->ShowPicture = true;
    // Unlike cards and large cards, a character starts without a frame border.
    c->FrameBorder = false;
    c->BackgroundPath.clear();
    c->FileName.clear();
    c->BackKind = 0;
    c->BackPicturePath.clear();
    c->PiecePicturePath.clear();
    c->PieceTop = 0;
    c->PieceLeft = 0;
}

void InitNewCardBack(CardSet& set, int Index)
{
    NewCardBack* b = element(set.NewCardBacks, Index);
    if (!b)
        return;
    // Every new back is named "Back 1", whatever its Index.
    b->Name = QStringLiteral("Back 1");
    b->FileName.clear();
    // Copies the set name as it is now; renaming the set later does not change the back.
    b->Text = set.Settings.SetName;
    b->Font = FontRecord{QStringLiteral("Arial"), 18, true, false, kWhite};
    b->InnerColor = kBlack;
    b->FrameColor = kWhite;
    b->OuterColor = kWhite;
    b->UsePicture = false;
    b->PicturePath.clear();
}

void GetBuiltInCardType(int Index, QString& TypeLeft, QString& TypeRight, QString& SubTypeLeft,
                        QString& SubTypeRight, Int16& Number)
{
    SubTypeLeft.clear();
    SubTypeRight.clear();
    if (Index < 1 || Index > kBuiltInCardTypes)
        return;
    // Callers count rows from 1: Index 13 reads kCardTypes[12], the SPELL row with number -1.
    const BuiltInType& t = kCardTypes[Index - 1];
    TypeLeft = QString::fromLatin1(t.typeLeft);
    SubTypeLeft = QString::fromLatin1(t.subTypeLeft);
    TypeRight = QString::fromLatin1(t.typeRight);
    SubTypeRight = QString::fromLatin1(t.subTypeRight);
    Number = t.number;
}

void InitCardTypes(CardSet& set)
{
    set.NumCardTypes = kBuiltInCardTypes;
    // assign replaces the whole list, dropping any own rows; slot 0 stays an empty CardType, and
    // rows 1 to 15 are filled below.
    set.CardTypes.assign(kBuiltInCardTypes + 1, CardType{});
    for (int i = 1; i <= set.NumCardTypes; ++i) {
        CardType& row = set.CardTypes[static_cast<size_t>(i)];
        // Note the argument order: TypeRight comes second, matching GetBuiltInCardType's
        // parameters.
        GetBuiltInCardType(i, row.TypeLeft, row.TypeRight, row.SubTypeLeft, row.SubTypeRight, row.Number);
        row.BuiltIn = true;
    }
    // Written as literals rather than read from row 2 of the table.
    set.DefaultTypeLeft = QStringLiteral("ENEMY-");
    set.DefaultTypeRight = QStringLiteral("-ENEMY");
    set.DefaultSubTypeLeft = QStringLiteral("Animal");
    set.DefaultSubTypeRight = QStringLiteral("Animal");
    set.DefaultTypeNumber = 2;
}

void InitCardBackKinds(CardSet& set)
{
    set.NumCardBackKinds = kBuiltInCardBackKinds;
    // Because slot 0 is unused, 28 elements hold the 27 named rows.
    set.CardBackKinds.assign(kBuiltInCardBackKinds + 1, CardBackKind{});
    const QStringList& names = builtInCardBackNames();
    for (int i = 1; i <= set.NumCardBackKinds; ++i) {
        CardBackKind& row = set.CardBackKinds[static_cast<size_t>(i)];
        row.Name = names[i - 1];
        row.PicturePath.clear();
        row.BuiltIn = true;
    }
    // Row 1 holds the first name in builtInCardBackNames.
    set.DefaultCardBackKind = 1;
}

} // namespace vh
