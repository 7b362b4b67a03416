/*
 * Builds card sets and file helpers for the document tests. newSet gives a one-card set like a
 * fresh document, with its output folder pinned so results do not depend on the machine. richSet
 * starts from newSet and gives every stored field a non-default value, including empty, negative,
 * huge and out-of-range values. dataFile, fileBytes and writeBytes locate test data and read or
 * write whole files.
 */
#pragma once
// Sets and files shared by the document tests.

#include "document/CardSet.h"
#include "document/SetState.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <ostream>

// Readable failure output for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vh::test {

// A set as the new-set command makes it, with a fixed output folder so that
// documents do not depend on the machine.
inline CardSet newSet()
{
    // The card vectors are indexed from 1: slot 0 stays empty, so Cards has size 2 when NumCards
    // is 1, and card 1 lives in Cards[1].
    CardSet s;
    InitCardTypes(s);
    InitCardBackKinds(s);
    InitSetSettings(s.Settings);
    s.Settings.SaveTo = QStringLiteral("/pictures/");
    s.NumCards = 1;
    s.Cards.resize(2);
    InitCard(s, 1);
    s.CurrentCard = 1;
    return s;
}

inline FontRecord font(const char* name, double size, bool bold, bool italic, Colour c)
{
    // The arguments are passed in the order of FontRecord's fields: name, size, bold, italic,
    // colour.
    return FontRecord{QString::fromUtf8(name), size, bold, italic, c};
}

// Every stored field differs from its default; texts carry line breaks
// where the format keeps them, "|" where it is plain text, and characters
// of the upper half of Windows-1252.
inline CardSet richSet()
{
    CardSet s = newSet();
    SetSettings& st = s.Settings;
    st.SetName = QStringLiteral("Nächte | “Wölfe” €");
    st.FilePath = QStringLiteral("C:\\Sets\\Wölfe.kbx");
    st.SaveTo = QStringLiteral("/home/ann/Bilder/");
    st.Autonumber = true;
    st.SymbolPath = QStringLiteral("/home/ann/symbol.gif");
    st.FilenamePrefix = QStringLiteral("nw_");
    st.AddCardNumber = true;
    st.NoBack = true;
    st.ReplaceSpaces = true;
    st.SaveFormat = 2;
    // All thirteen fonts get distinct values from i = 1..13. For example, i = 6 gives size 6.25 +
    // 3 = 9.25, bold (6 is even), italic (6 % 3 == 0) and colour 0x010203 * 6 = 0x060C12.
    FontRecord* fonts[] = {&st.FontType, &st.FontNumber, &st.FontTitle, &st.FontBoldText, &st.FontInformation,
                           &st.FontAutonumber, &st.FontTitleLarge, &st.FontInformationLarge, &st.FontCharacter,
                           &st.FontSpecialTitle, &st.FontSpecial, &st.FontCharacterInfo, &st.FontPlayingPieceName};
    int i = 0;
    for (FontRecord* f : fonts) {
        ++i;
        *f = font("Liberation Serif", 6.25 + i * 0.5, i % 2 == 0, i % 3 == 0, static_cast<Colour>(0x010203 * i));
    }
    // These two lines come after the loop so they replace the sizes it set.
    st.FontInformation.Size = 0.1;           // no short binary form
    st.FontAutonumber.Size = 1e-7;           // exponent form
    st.ArtistColor = 0x00123456;

    // The counts are set directly and are not derived from the vectors' sizes.
    s.NumCardTypes = 17;
    s.CardTypes.push_back(CardType{"HERO-", "Elf", "-HERO", "Elf", -1, false});
    s.CardTypes.push_back(CardType{"TRAP", "", "TRAP", "", 9, false});
    s.NumCardBackKinds = 28;
    s.CardBackKinds.push_back(CardBackKind{"Mine", "/home/ann/back.bmp", false});

    s.DefaultTypeLeft = QStringLiteral("TRAP");
    // The trailing space is part of the value, so it differs from DefaultTypeLeft only by that
    // space.
    s.DefaultTypeRight = QStringLiteral("TRAP ");
    s.DefaultSubTypeLeft = QStringLiteral("x");
    s.DefaultSubTypeRight = QStringLiteral("y");
    s.DefaultTypeNumber = -1;
    s.DefaultCardBackKind = 28;
    s.DefaultBackground = QStringLiteral("/home/ann/bg.jpg");

    Card c;
    c.Title = QStringLiteral("Wolf | Pack");
    c.Copies = 4;
    c.TypeLeft = QStringLiteral("HERO-");
    c.SubTypeLeft = QStringLiteral("Elf");
    c.TypeRight = QStringLiteral("-HERO");
    c.SubTypeRight = QStringLiteral("Elf");
    c.OneLine = true;
    c.TypeIndex = 16;
    c.Number = QStringLiteral("7a");
    c.ShowPicture = false;
    c.PicturePath = QStringLiteral("/p/wolf.jpg");
    c.PicTop = -123.5;
    c.PicLeft = 1234567.125;
    c.FrameHeight = 88;
    c.FrameBorder = false;
    c.ResizePicture = true;
    c.Artist = QStringLiteral("Zoë");
    c.BoldText = QStringLiteral("STRENGTH +1");
    c.Information = QStringLiteral("first\r\nsecond\r\n\r\nfourth – ½");
    c.BackgroundPath = QStringLiteral("/p/bg.png");
    c.BackKind = 28;
    c.BackColor = 0x00ABCDEF;
    c.FileName = QStringLiteral("wolf");
    // Card 1 is a copy of c. The second card reuses c, so it differs only in title, empty
    // information and back kind. Pushing it makes it Cards[2], which matches NumCards = 2.
    s.Cards[1] = c;
    c.Title = QStringLiteral("Second");
    c.Information.clear();
    c.BackKind = 40;   // out of range, kept as it is
    s.Cards.push_back(c);
    s.NumCards = 2;

    LargeCard l;
    l.Title = QStringLiteral("Keep");
    // Zero copies is a value distinct from the default.
    l.Copies = 0;
    l.ShowPicture = false;
    l.PicturePath = QStringLiteral("/p/keep.gif");
    l.PicTop = 15.75;
    l.PicLeft = -0.5;
    l.FrameWidth = 200;
    l.FrameBorder = false;
    l.ResizePicture = true;
    l.Information = QStringLiteral("a\r\nb");
    l.BackgroundPath = QStringLiteral("/p/lbg.png");
    l.BackPicturePath = QStringLiteral("/p/lback.png");
    l.BackColor = 0;
    l.FileName = QStringLiteral("keep");
    s.LargeCards.push_back(l);
    s.NumLargeCards = 1;
    s.CurrentLargeCard = 1;

    CharacterCard h;
    h.Name = QStringLiteral("Ærwen");
    h.StartArea = QStringLiteral("CITY");
    h.Alignment = QStringLiteral("GOOD");
    h.Strength = QStringLiteral("4");
    h.Craft = QStringLiteral("2");
    h.Gold = QStringLiteral("1");
    h.Lives = QStringLiteral("5");
    h.SpecialAbilities = QStringLiteral("Sees in the dark.\r\nOnce per turn: heal 1.");
    h.PicturePath = QStringLiteral("/p/aerwen.jpg");
    h.PicTop = 30;
    h.PicLeft = 45.5;
    h.FrameWidth = 150;
    h.ShowPicture = false;
    h.FrameBorder = true;
    h.BackgroundPath = QStringLiteral("/p/cbg.jpg");
    h.FileName = QStringLiteral("aerwen");
    h.BackKind = 3;
    h.BackPicturePath = QStringLiteral("/p/cback.jpg");
    h.PiecePicturePath = QStringLiteral("/p/piece.jpg");
    h.PieceTop = -7;
    // 1e20 checks a coordinate far beyond normal picture positions.
    h.PieceLeft = 1e20;
    s.Characters.push_back(h);
    s.NumCharacters = 1;
    s.CurrentCharacter = 1;

    NewCardBack b;
    b.Name = QStringLiteral("Night");
    b.FileName = QStringLiteral("night");
    b.Text = QStringLiteral("Nächte\r\nder Wölfe");
    b.Font = font("DejaVu Sans", 22.5, false, true, 0x0000FF00);
    b.InnerColor = 0x00112233;
    b.FrameColor = 0x00445566;
    b.OuterColor = 0x00778899;
    b.UsePicture = true;
    b.PicturePath = QStringLiteral("/p/night.png");
    s.NewCardBacks.push_back(b);
    s.NumNewCardBacks = 1;
    s.CurrentNewCardBack = 1;
    return s;
}

inline QString dataFile(const char* name)
{
    // VH_TEST_DATA_DIR must expand to a string literal, because it is joined to "/document/" at
    // compile time. The name is read as Latin-1, so it should be plain ASCII.
    return QStringLiteral(VH_TEST_DATA_DIR "/document/") + QString::fromLatin1(name);
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened yields an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Returns true only when the file opens for writing and every byte is written. A short write
    // counts as failure. WriteOnly truncates any existing content first.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace vh::test
