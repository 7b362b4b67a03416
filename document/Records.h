/*
 * Value records for a set's settings and fonts, its card type and back kind rows, three kinds of
 * card and user-made backs; each compares member by member through its defaulted ==, so two
 * records are equal only when every field matches.
 */
#pragma once
// The records of a card set. Plain values: copying a record copies everything.

#include <QString>
#include <QtGlobal>

namespace vh {

using Int16 = qint16;    // the document's 16-bit integers
using Colour = quint32;  // &H00BBGGRR: red in the lowest byte

constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kBlack = 0x00000000;
// The default ArtistColor of a new set.
constexpr Colour kLightGrey = 0x00C0C0C0;

// The font description used by the set settings and each new card back; SetDefaultFont and
// InitNewCardBack both fill it with italic off.
struct FontRecord {
    QString Name;
    double Size = 0;
    bool Bold = false;
    bool Italic = false;
    Colour Color = 0;
    bool operator==(const FontRecord&) const = default;
};

// One row of the set's card type list; rows made by InitCardTypes have BuiltIn set, and Number
// comes from the built-in table (2 for most enemy rows, -1 for the spell row).
struct CardType {
    QString TypeLeft;
    QString SubTypeLeft;
    QString TypeRight;
    QString SubTypeRight;
    Int16 Number = 0;
    bool BuiltIn = false;
    bool operator==(const CardType&) const = default;
};

// A card back kind row; the built-in rows carry an empty PicturePath and BuiltIn set.
struct CardBackKind {
    QString Name;
    QString PicturePath;
    bool BuiltIn = false;
    bool operator==(const CardBackKind&) const = default;
};

struct Card {
    QString Title;
    Int16 Copies = 0;
    QString TypeLeft;
    QString SubTypeLeft;
    QString TypeRight;
    QString SubTypeRight;
    bool OneLine = false;
    Int16 TypeIndex = 0;
    // Kept as text: InitCard writes the decimal text of DefaultTypeNumber here, for example "2".
    QString Number;
    bool ShowPicture = false;
    QString PicturePath;
    double PicTop = 0;
    double PicLeft = 0;
    Int16 FrameHeight = 0;
    bool FrameBorder = false;
    bool ResizePicture = false;
    QString Artist;
    QString BoldText;
    QString Information;
    QString BackgroundPath;
    // A new card takes the set's DefaultCardBackKind, a row of CardBackKinds.
    Int16 BackKind = 0;
    Colour BackColor = 0;
    QString FileName;
    bool operator==(const Card&) const = default;
};

struct LargeCard {
    QString Title;
    Int16 Copies = 0;
    bool ShowPicture = false;
    QString PicturePath;
    double PicTop = 0;
    double PicLeft = 0;
    Int16 FrameWidth = 0;
    bool FrameBorder = false;
    bool ResizePicture = false;
    QString Information;
    QString BackgroundPath;
    QString BackPicturePath;
    Colour BackColor = 0;
    QString FileName;
    bool operator==(const LargeCard&) const = default;
};

struct CharacterCard {
    QString Name;
    QString StartArea;
    QString Alignment;
    // Strength, Craft, Gold and Lives are text; "---" stands for no value, and the text export
    // shows it as empty.
    QString Strength;
    QString Craft;
    QString Gold;
    QString Lives;
    QString SpecialAbilities;
    QString PicturePath;
    double PicTop = 0;
    double PicLeft = 0;
    Int16 FrameWidth = 0;
    bool ShowPicture = false;
    bool FrameBorder = false;
    QString BackgroundPath;
    QString FileName;
    Int16 BackKind = 0;
    QString BackPicturePath;
    QString PiecePicturePath;
    double PieceTop = 0;
    double PieceLeft = 0;
    bool operator==(const CharacterCard&) const = default;
};

struct NewCardBack {
    QString Name;
    QString FileName;
    QString Text;
    FontRecord Font;
    Colour InnerColor = 0;
    Colour FrameColor = 0;
    Colour OuterColor = 0;
    bool UsePicture = false;
    QString PicturePath;
    bool operator==(const NewCardBack&) const = default;
};

// Set-wide options and the thirteen fonts; InitSetSettings gives the defaults of a new set.
struct SetSettings {
    QString SetName;
    QString FilePath;
    QString SaveTo;
    bool Autonumber = false;
    QString SymbolPath;
    QString FilenamePrefix;
    bool AddCardNumber = false;
    bool NoBack = false;
    bool ReplaceSpaces = false;
    Int16 SaveFormat = 0;   // 0 BMP, 1 JPG, 2 GIF
    FontRecord FontType;
    FontRecord FontNumber;
    FontRecord FontTitle;
    FontRecord FontBoldText;
    FontRecord FontInformation;
    FontRecord FontAutonumber;
    FontRecord FontTitleLarge;
    FontRecord FontInformationLarge;
    FontRecord FontCharacter;
    FontRecord FontSpecialTitle;
    FontRecord FontSpecial;
    FontRecord FontCharacterInfo;
    FontRecord FontPlayingPieceName;
    Colour ArtistColor = 0;
    bool operator==(const SetSettings&) const = default;
};

} // namespace vh
