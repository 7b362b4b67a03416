/*
 * Builds the version 10 card set document in memory, then saves it as a whole. KbxWriter turns
 * each value into one line through doc::LineWriter: plain texts with breaks as blanks, escaped
 * texts with breaks as "|", flags as True or False, colours as signed 32-bit numbers, and reals
 * through num::formatRealTo. cardSetDocument writes the sections and fields in exactly the order
 * readFrom reads them for version 10, so the two must change together. WriteCardSet adds only the
 * file save and the messages.
 */
#include "KbxWriter.h"

#include "DocumentText.h"
#include "FileIo.h"
#include "Numbers.h"
#include "SaveNotice.h"
#include "SetState.h"

namespace vh {
namespace {

// Wraps the line writer; lines() exposes it for the lossy flag and the finished bytes.
class KbxWriter {
public:
    explicit KbxWriter(qsizetype reserve) : w_(reserve) {}

    // Plain texts stay on one line: a line break is stored as a blank.
    void text(const QString& s) { w_.oneLine(s, u" "); }
    // Escaped texts keep their line breaks as "|".
    void escaped(const QString& s) { w_.oneLine(s, u"|"); }
    void flag(bool b) { w_.latin1(b ? "True" : "False"); }
    // Whole numbers go out as plain decimal digits, which parseRealLatin1 takes on its fast path
    // when at most 15 characters long.
    void integer(long long v) { w_.number(v); }
    // Colours are stored as signed 32-bit values.
    void colour(Colour c) { w_.number(static_cast<qint32>(c)); }
    // Writes the shortest text that reads back to the same double, with an upper-case E, which
    // parseRealLatin1 accepts.
    void real(double v)
    {
        num::RealText buf;
        w_.ascii(num::formatRealTo(v, buf));
    }
    void literal(const char* s) { w_.latin1(s); }

    // Five lines, in the order ReadFont reads them.
    void WriteFont(const FontRecord& f)
    {
        text(f.Name);
        real(f.Size);
        flag(f.Bold);
        flag(f.Italic);
        colour(f.Color);
    }

    doc::LineWriter& lines() { return w_; }

private:
    doc::LineWriter w_;
};

// Always writes every field of version 10, all 13 fonts included, which the reader takes whole
// from version 9 on.
void writeSettings(KbxWriter& w, const SetSettings& s)
{
    w.text(s.SetName);
    w.text(s.FilePath);
    w.text(s.SaveTo);
    w.flag(s.Autonumber);
    w.text(s.SymbolPath);
    w.text(s.FilenamePrefix);
    w.flag(s.AddCardNumber);
    w.flag(s.NoBack);
    w.integer(s.SaveFormat);
    w.flag(s.ReplaceSpaces);
    w.colour(s.ArtistColor);

    for (const FontRecord* f : {&s.FontTitle, &s.FontType, &s.FontNumber, &s.FontBoldText, &s.FontInformation,
                                &s.FontAutonumber, &s.FontTitleLarge, &s.FontInformationLarge, &s.FontCharacter,
                                &s.FontSpecialTitle, &s.FontSpecial, &s.FontCharacterInfo,
                                &s.FontPlayingPieceName})
        w.WriteFont(*f);
}

// 23 lines, in the order readCards uses for version 8 and later.
void writeCard(KbxWriter& w, const Card& c)
{
    w.text(c.Title);
    w.integer(c.Copies);
    w.text(c.TypeLeft);
    w.text(c.SubTypeLeft);
    w.text(c.TypeRight);
    w.text(c.SubTypeRight);
    w.flag(c.OneLine);
    w.integer(c.TypeIndex);
    w.text(c.Number);
    w.flag(c.ShowPicture);
    w.text(c.PicturePath);
    w.real(c.PicTop);
    w.integer(c.FrameHeight);
    w.real(c.PicLeft);
    w.flag(c.FrameBorder);
    w.flag(c.ResizePicture);
    w.text(c.Artist);
    w.text(c.BoldText);
    w.escaped(c.Information);
    w.text(c.BackgroundPath);
    w.integer(c.BackKind);
    w.colour(c.BackColor);
    w.text(c.FileName);
}

// 14 lines, matching readLargeCards.
void writeLargeCard(KbxWriter& w, const LargeCard& c)
{
    w.text(c.Title);
    w.integer(c.Copies);
    w.flag(c.ShowPicture);
    w.text(c.PicturePath);
    w.real(c.PicTop);
    w.real(c.PicLeft);
    w.integer(c.FrameWidth);
    w.flag(c.FrameBorder);
    w.flag(c.ResizePicture);
    w.escaped(c.Information);
    w.text(c.BackgroundPath);
    w.text(c.BackPicturePath);
    w.colour(c.BackColor);
    w.text(c.FileName);
}

// 21 lines, matching readCharacters.
void writeCharacter(KbxWriter& w, const CharacterCard& c)
{
    w.text(c.Name);
    w.escaped(c.SpecialAbilities);
    w.text(c.Alignment);
    w.text(c.BackgroundPath);
    w.text(c.Craft);
    w.text(c.FileName);
    w.text(c.Gold);
    w.text(c.Lives);
    w.real(c.PicLeft);
    w.real(c.PicTop);
    w.text(c.PicturePath);
    w.integer(c.FrameWidth);
    w.text(c.StartArea);
    w.text(c.Strength);
    w.flag(c.FrameBorder);
    w.flag(c.ShowPicture);
    w.integer(c.BackKind);
    w.text(c.BackPicturePath);
    w.text(c.PiecePicturePath);
    w.real(c.PieceLeft);
    w.real(c.PieceTop);
}

// 13 lines: eight values, then the five of the font.
void writeNewCardBack(KbxWriter& w, const NewCardBack& b)
{
    w.escaped(b.Text);
    w.text(b.FileName);
    w.colour(b.FrameColor);
    w.colour(b.InnerColor);
    w.text(b.Name);
    w.colour(b.OuterColor);
    w.text(b.PicturePath);
    w.flag(b.UsePicture);
    w.WriteFont(b.Font);
}

} // namespace

QByteArray cardSetDocument(const CardSet& set, bool* lossy)
{
    // Each count comes from doc::usedCount, and each loop below writes records 1 to that count,
    // skipping slot 0.
    const int cards = doc::usedCount(set.NumCards, set.Cards);
    const int large = doc::usedCount(set.NumLargeCards, set.LargeCards);
    const int characters = doc::usedCount(set.NumCharacters, set.Characters);
    const int backs = doc::usedCount(set.NumNewCardBacks, set.NewCardBacks);
    const int types = doc::usedCount(set.NumCardTypes, set.CardTypes);
    const int backKinds = doc::usedCount(set.NumCardBackKinds, set.CardBackKinds);

    // Starts with 4 KiB plus about 400 bytes per record, only as an initial size; 400LL keeps the
    // product in long long.
    KbxWriter w(4096 + 400LL * (cards + large + characters + backs));
    w.literal("Orvane - Vornhald Brenlock");
    w.literal("Version 10");
    w.literal("-- START --");
    writeSettings(w, set.Settings);

    // Only rows after the built-ins are written; the reader rebuilds the built-in rows and, for
    // version 6 and later, reads this number as the own-row count. max keeps a list shorter than
    // the built-ins from writing a negative count.
    w.integer(std::max(0, types - kBuiltInCardTypes));
    for (int i = kBuiltInCardTypes + 1; i <= types; ++i) {
        const CardType& t = set.CardTypes[static_cast<size_t>(i)];
        w.text(t.TypeLeft);
        w.text(t.SubTypeLeft);
        w.text(t.TypeRight);
        w.text(t.SubTypeRight);
        w.integer(t.Number);
        w.flag(t.BuiltIn);
    }

    w.integer(std::max(0, backKinds - kBuiltInCardBackKinds));
    for (int i = kBuiltInCardBackKinds + 1; i <= backKinds; ++i) {
        const CardBackKind& k = set.CardBackKinds[static_cast<size_t>(i)];
        w.text(k.Name);
        w.text(k.PicturePath);
        w.flag(k.BuiltIn);
    }

    // New card backs come before cards, as in readFrom, and each count line is followed by exactly
    // that many records.
    w.integer(backs);
    for (int i = 1; i <= backs; ++i)
        writeNewCardBack(w, set.NewCardBacks[static_cast<size_t>(i)]);
    w.integer(cards);
    for (int i = 1; i <= cards; ++i)
        writeCard(w, set.Cards[static_cast<size_t>(i)]);
    w.integer(large);
    for (int i = 1; i <= large; ++i)
        writeLargeCard(w, set.LargeCards[static_cast<size_t>(i)]);
    w.integer(characters);
    for (int i = 1; i <= characters; ++i)
        writeCharacter(w, set.Characters[static_cast<size_t>(i)]);

    // Seven lines, matching readTail for version 7 and later.
    w.integer(set.DefaultCardBackKind);
    w.text(set.DefaultTypeLeft);
    w.text(set.DefaultTypeRight);
    w.text(set.DefaultSubTypeLeft);
    w.text(set.DefaultSubTypeRight);
    w.integer(set.DefaultTypeNumber);
    w.text(set.DefaultBackground);
    w.literal("-- END --");

    // Read only after every line is written and before take() hands over the bytes.
    if (lossy)
        *lossy = w.lines().lossy();
    return w.lines().take();
}

bool WriteCardSet(const CardSet& set, const QString& FileName)
{
    bool lossy = false;
    const QByteArray document = cardSetDocument(set, &lossy);
    if (const auto error = fileio::saveWhole(FileName, document)) {
        fileio::reportNotSaved(*error);
        return false;
    }
    doc::confirmWritten(QStringLiteral("The card set is saved."), QStringLiteral("Save file"), lossy);
    return true;
}

} // namespace vh
