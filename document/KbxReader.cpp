/*
 * Turns a card set document, one value per line, into a CardSet. LineSource hands out lines,
 * either from memory or from a file read piece by piece, and converts each line to text, number,
 * flag or colour; any bad or missing line throws a ReadFailure. readFrom checks the heading and
 * the version, then calls the section readers in the file's fixed order: settings, card types,
 * back kinds, new card backs, cards, large cards, characters, defaults. Each reader skips or fills
 * in what older versions lack. Card types must be read before cards, since cards of versions
 * before 6 take their type texts from those rows.
 */
#include "KbxReader.h"

#include "FileIo.h"
#include "Numbers.h"
#include "SetState.h"
#include "Windows1252.h"
#include "platform/Dialogs.h"

#include <QByteArrayView>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vh {
namespace {

using platform::Buttons;
using platform::Icon;

// The newest layout this reader knows; a higher version is refused, and a lower one is converted
// field by field through the v checks below.
constexpr int kVersion = 10;

// A read error as a number and a message, thrown by LineSource and the section readers and caught
// only in readFrom, which turns it into a FileError for the error box.
struct ReadFailure {
    int number;
    const char* description;
};

// Which one is thrown: lines running out, an unreadable number or flag, a value out of range, a
// negative count, a failed device read, or a file beyond fileio::kMaxTextFileBytes.
const ReadFailure kPastEnd{62, "Input past end of file"};
const ReadFailure kTypeMismatch{13, "Type mismatch"};
const ReadFailure kOverflow{6, "Overflow"};
const ReadFailure kSubscript{9, "Subscript out of range"};
const ReadFailure kDeviceError{57, "Device I/O error"};
const ReadFailure kTooLarge{7, "Out of memory"};

// Lines end in CR LF; a lone CR or LF also ends one, since the writer never
// leaves either inside a value and files passed through other tools may
// carry them.
class LineSource {
public:
    // An empty view leaves p_ and end_ both on kNothing, so the first line() throws kPastEnd.
    explicit LineSource(QByteArrayView data)
    {
        if (!data.isEmpty()) {
            p_ = data.data();
            end_ = p_ + data.size();
        }
    }
    // Reads the file `piece` bytes at a time, so that the whole file never
    // sits in memory beside the records made from it.
    LineSource(QIODevice& file, qint64 size, qsizetype piece, qsizetype lineStart, qint64 maxBytes)
        : file_(&file), fileLeft_(std::max<qint64>(size, 0)), piece_(std::max<qsizetype>(piece, 1)),
          lineStart_(std::max<qsizetype>(lineStart, 0)), maxBytes_(maxBytes)
    {
    }

    // Returns the next line without its end and moves past that end; CR LF counts as one end,
    // while LF CR ends two lines, the second of them empty. The view points into the buffer, so it
    // holds only until the next call, which may refill and move it; every caller converts it
    // before reading on.
    QByteArrayView line()
    {
        const char* q = p_;
        for (;;) {
            while (q < end_ && *q != '\r' && *q != '\n')
                ++q;
            // The line, or the LF after its CR, may go on in the next piece.
            if (!file_ || q + 1 < end_)
                break;
            // Keeping the scanned length lets the next pass resume at q instead of rescanning the
            // line, so a line far longer than a piece is still scanned once.
            const qsizetype scanned = q - p_;
            const bool more = refill();
            // The unread rest may have moved even when nothing more came.
            q = p_ + scanned;
            if (!more)
                break;
        }
        // Reached only when no byte is left at all, so a last line without an end is still
        // returned, while a file ending right after a line end throws on the next call.
        if (p_ >= end_)
            throw kPastEnd;
        const QByteArrayView l(p_, q - p_);
        p_ = q;
        // At the end of the data there is no line end to pass; otherwise one CR LF pair or a
        // single CR or LF is passed.
        if (p_ < end_) {
            if (*p_ == '\r' && p_ + 1 < end_ && p_[1] == '\n')
                ++p_;
            ++p_;
        }
        return l;
    }

    // Plain values use no marker; escaped ones pass '|' with CR LF to the decoder, matching the
    // writer, which stores a line break of such a text as '|'. An empty line gives a null QString.
    QString text() { return texts_.get(line(), '\0', QStringView()); }
    QString escaped() { return escapedTexts_.get(line(), '|', u"\r\n"); }
    // A failed parse is a type mismatch unless parseRealLatin1 reports the number as too large:
    // "abc" gives 13, "1E400" gives 6.
    double real()
    {
        bool tooLarge = false;
        const auto v = num::parseRealLatin1(line(), &tooLarge);
        if (!v)
            throw tooLarge ? kOverflow : kTypeMismatch;
        return *v;
    }
    // Rounds half to even and range-checks through num::toInt16, so "2.5" reads as 2 and "32768"
    // throws kOverflow.
    Int16 int16() { return toInt16(real()); }
    static Int16 toInt16(double v)
    {
        const auto r = num::toInt16(v);
        if (!r)
            throw kOverflow;
        return *r;
    }
    // Read as a signed 32-bit value, as the writer stores it, then cast to Colour; a value outside
    // qint32 throws kOverflow.
    Colour colour()
    {
        const auto r = num::toInt32(real());
        if (!r)
            throw kOverflow;
        return static_cast<Colour>(*r);
    }
    // Tries the exact words first, then trimmed words in any case, then any number, with non-zero
    // meaning true: " true " and "-1" read as true, "0" as false, and anything else throws
    // kTypeMismatch.
    bool flag()
    {
        QByteArrayView l = line();
        if (l == QByteArrayView("True"))
            return true;
        if (l == QByteArrayView("False"))
            return false;
        l = l.trimmed();
        if (l.compare("True", Qt::CaseInsensitive) == 0)
            return true;
        if (l.compare("False", Qt::CaseInsensitive) == 0)
            return false;
        const auto v = num::parseRealLatin1(l);
        if (!v)
            throw kTypeMismatch;
        return *v != 0;
    }
    // A count may be 0, never negative.
    Int16 count()
    {
        const Int16 n = int16();
        if (n < 0)
            throw kSubscript;
        return n;
    }

    // Room for at most this many more lines: a count line cannot make the
    // reader reserve more than the document can hold.
    qsizetype linesLeftAtMost() const { return (end_ - p_) + fileLeft_; }

private:
    // Values that come again from record to record (type texts, a shared
    // background, the artist, font names) are decoded once and the records
    // share the one string. A slot keeps the value of the last line that
    // hashed to it; a line is compared with it as decoded, so that nothing of
    // the file needs to stay in memory.
    class SharedValues {
    public:
        // A repeated value costs one compare and returns the string the slot already holds. A line
        // that hashes to the same slot replaces it, so a value is shared only while no such line
        // comes between.
        QString get(QByteArrayView raw, char marker, QStringView replacement)
        {
            if (raw.isEmpty())
                return QString();
            // Slots are made on the first non-empty line, so a reader that only meets empty values
            // allocates none.
            if (slots_.empty())
                slots_.resize(kSlots);
            // kSlots is a power of two, so the mask keeps the low 12 bits of the hash as the
            // index.
            QString& slot = slots_[qHash(raw) & (kSlots - 1)];
            if (!cp1252::decodesTo(raw, marker, replacement, slot))
                slot = cp1252::decodeReplacing(raw, marker, replacement);
            return slot;
        }

    private:
        static constexpr size_t kSlots = 4096;
        std::vector<QString> slots_;
    };

    // Moves the unread rest to the front of the buffer and reads the next
    // piece after it; false at the end of the file.
    bool refill()
    {
        // Once a read has returned 0, no further reads are tried.
        if (!file_ || fileDone_)
            return false;
        const qsizetype keep = end_ - p_;
        if (keep + piece_ > buffer_.size()) {
            // A piece and the start of a line cut by it fit at first; the room
            // doubles for a longer line, so that it is not moved piece by piece.
            const qsizetype room = buffer_.isEmpty() ? piece_ + lineStart_ : 2 * buffer_.size();
            // With a piece of 256 KiB and a lineStart of 4096, the first buffer holds 266240
            // bytes. A rest of 10000 bytes then needs 272144, so the room doubles to 532480.
            QByteArray grown(std::max(keep + piece_, room), Qt::Uninitialized);
            if (keep > 0)
                std::memcpy(grown.data(), p_, size_t(keep));
            // The old array, which p_ still points into, is freed only when grown leaves scope,
            // after the copy.
            buffer_.swap(grown);
        } else if (keep > 0 && p_ != buffer_.data()) {
            // The rest and its new place overlap when the rest is longer than the gap before it,
            // hence memmove.
            std::memmove(buffer_.data(), p_, size_t(keep));
        }
        p_ = buffer_.data();
        end_ = p_ + keep;
        // Never more than the limit, whatever size the file claimed when opened.
        const qint64 n = file_->read(buffer_.data() + keep, std::min<qint64>(piece_, maxBytes_ - read_ + 1));
        if (n < 0)
            throw kDeviceError;
        read_ += n;
        if (read_ > maxBytes_)
            throw kTooLarge;
        // fileLeft_ only feeds linesLeftAtMost and never drops below 0, even for a file longer
        // than its size at opening.
        fileDone_ = n == 0;
        fileLeft_ = std::max<qint64>(fileLeft_ - n, 0);
        end_ += n;
        return n > 0;
    }

    // Both start on the same byte, so an unset source counts as empty and the scan never reads
    // through them.
    const char* p_ = &kNothing;
    const char* end_ = &kNothing;
    QIODevice* file_ = nullptr;
    // Bytes the file is still expected to hold, from its size at opening; used only to bound
    // reservations.
    qint64 fileLeft_ = 0;
    qsizetype piece_ = 0;
    // Extra room beside the first piece for a line cut by it; see refill.
    qsizetype lineStart_ = 0;
    qint64 maxBytes_ = 0;
    // Bytes read so far, checked against maxBytes_ after each read.
    qint64 read_ = 0;
    bool fileDone_ = false;
    QByteArray buffer_;
    // There are two caches because the same raw line decodes differently as plain and as escaped
    // text.
    SharedValues texts_;
    SharedValues escapedTexts_;
    static constexpr char kNothing = 0;
};

// Reserves slot 0 of the 1-based list plus as many records as the remaining bytes could hold. Each
// record takes at least linesEach lines and each line at least one byte, so a count of 30000 with
// 1000 bytes left and 23 lines each reserves 1 + 43 slots.
template <class T> void reserveFor(std::vector<T>& list, const LineSource& in, int count, int linesEach)
{
    list.reserve(1 + static_cast<size_t>(std::min<qsizetype>(count, in.linesLeftAtMost() / linesEach)));
}

// Adds as double, so int cannot overflow, and throws kOverflow when the total leaves the Int16
// range.
Int16 sum(int a, int b)
{
    return LineSource::toInt16(static_cast<double>(a) + b);
}

// Five lines per font, in the order WriteFont writes them; the 13 lines per new card back counted
// below rely on this.
void ReadFont(LineSource& in, FontRecord& f)
{
    f.Name = in.text();
    f.Size = in.real();
    f.Bold = in.flag();
    f.Italic = in.flag();
    f.Color = in.colour();
}

// Each v check matches the version that added the field, so a version 4 file has SaveFormat but
// neither ReplaceSpaces nor ArtistColor.
void readSettings(LineSource& in, SetSettings& s, int v)
{
    s.SetName = in.text();
    s.FilePath = in.text();
    s.SaveTo = in.text();
    s.Autonumber = in.flag();
    s.SymbolPath = in.text();
    s.FilenamePrefix = in.text();
    s.AddCardNumber = in.flag();
    s.NoBack = in.flag();
    s.SaveFormat = v >= 2 ? in.int16() : Int16(0);
    s.ReplaceSpaces = v >= 5 ? in.flag() : false;
    s.ArtistColor = v >= 8 ? in.colour() : kLightGrey;

    // These six fonts are in every version, in this order; the seven below exist from version 9.
    for (FontRecord* f : {&s.FontTitle, &s.FontType, &s.FontNumber, &s.FontBoldText, &s.FontInformation,
                          &s.FontAutonumber})
        ReadFont(in, *f);
    if (v >= 9) {
        for (FontRecord* f : {&s.FontTitleLarge, &s.FontInformationLarge, &s.FontCharacter, &s.FontSpecialTitle,
                              &s.FontSpecial, &s.FontCharacterInfo, &s.FontPlayingPieceName})
            ReadFont(in, *f);
    } else {
        // The later fonts of an old document are those of a new set, not
        // whatever the set open before happened to hold.
        SetSettings fresh;
        SetDefaultFont(fresh);
        s.FontTitleLarge = fresh.FontTitleLarge;
        s.FontInformationLarge = fresh.FontInformationLarge;
        s.FontCharacter = fresh.FontCharacter;
        s.FontSpecialTitle = fresh.FontSpecialTitle;
        s.FontSpecial = fresh.FontSpecial;
        s.FontCharacterInfo = fresh.FontCharacterInfo;
        s.FontPlayingPieceName = fresh.FontPlayingPieceName;
    }
}

// The count line of an own-rows section; documents before version 6 hold the
// total including the built-in rows.
int ownRows(LineSource& in, int v, int builtIn)
{
    // For version 5, a count line of kBuiltInCardTypes + 3 gives 3 own rows. A total below the
    // built-in count gives a negative number, which the callers treat as no own rows.
    const int n = in.count();
    return v < 6 ? n - builtIn : n;
}

void readCardTypes(LineSource& in, CardSet& set, int v)
{
    const int n = ownRows(in, v, kBuiltInCardTypes);
    // The list always starts as the built-in rows from InitCardTypes, whatever the file holds; the
    // document adds only rows after them, and the writer stores only those rows.
    CardSet builtIns;
    InitCardTypes(builtIns);
    set.CardTypes = std::move(builtIns.CardTypes);
    set.NumCardTypes = kBuiltInCardTypes;
    if (n <= 0)
        return;
    // Set before the rows are read, so a total past Int16 throws before any row is parsed.
    set.NumCardTypes = sum(kBuiltInCardTypes, n);
    for (int i = 0; i < n; ++i) {
        CardType t;
        t.TypeLeft = in.text();
        // Versions before 6 have no sub-type lines, and the sub-types stay empty.
        if (v >= 6)
            t.SubTypeLeft = in.text();
        t.TypeRight = in.text();
        if (v >= 6)
            t.SubTypeRight = in.text();
        t.Number = in.int16();
        t.BuiltIn = in.flag();
        set.CardTypes.push_back(std::move(t));
    }
}

void readCardBackKinds(LineSource& in, CardSet& set, int v)
{
    const int n = ownRows(in, v, kBuiltInCardBackKinds);
    // As with card types, the built-in back kinds come from InitCardBackKinds, and the file's rows
    // are appended after them.
    CardSet builtIns;
    InitCardBackKinds(builtIns);
    set.CardBackKinds = std::move(builtIns.CardBackKinds);
    set.NumCardBackKinds = kBuiltInCardBackKinds;
    if (n <= 0)
        return;
    set.NumCardBackKinds = sum(kBuiltInCardBackKinds, n);
    for (int i = 0; i < n; ++i) {
        CardBackKind k;
        k.Name = in.text();
        k.PicturePath = in.text();
        k.BuiltIn = in.flag();
        set.CardBackKinds.push_back(std::move(k));
    }
}

void readNewCardBacks(LineSource& in, CardSet& set)
{
    set.NumNewCardBacks = in.count();
    // Slot 0 is a placeholder, so that records sit at 1 to NumNewCardBacks, the indexing the
    // writer also uses.
    set.NewCardBacks.assign(1, NewCardBack{});
    // 13 lines each: eight values and the five of ReadFont.
    reserveFor(set.NewCardBacks, in, set.NumNewCardBacks, 13);
    for (int i = 0; i < set.NumNewCardBacks; ++i) {
        NewCardBack& b = set.NewCardBacks.emplace_back();
        b.Text = in.escaped();
        b.FileName = in.text();
        b.FrameColor = in.colour();
        b.InnerColor = in.colour();
        b.Name = in.text();
        b.OuterColor = in.colour();
        b.PicturePath = in.text();
        b.UsePicture = in.flag();
        ReadFont(in, b.Font);
    }
}

// Gives the row at a 1-based index, or null for 0, negative values, values past NumCardTypes or
// past the end of CardTypes, so a count and list that disagree are never read out of range.
const CardType* typeRow(const CardSet& set, int index)
{
    if (index < 1 || index > set.NumCardTypes || index >= static_cast<int>(set.CardTypes.size()))
        return nullptr;
    return &set.CardTypes[static_cast<size_t>(index)];
}

// Documents before version 6 had no sub-types: the card takes the texts of
// the row its type came from.
void convertOldType(const CardSet& set, Card& c)
{
    // Row 0 stands for no match: typeRow rejects it, and the card keeps the texts read from the
    // file. A TypeIndex below 0 or above the built-in rows is not looked up at all.
    int row = 0;
    if (c.TypeIndex >= 1 && c.TypeIndex <= kBuiltInCardTypes) {
        // A stored index within the built-in rows is used directly; those rows come from
        // InitCardTypes.
        row = c.TypeIndex;
    } else if (c.TypeIndex == 0) {
        // A row whose two left texts make up the stored text exactly comes
        // first, so "EVENT-Law" is not taken for "EVENT".
        const QString left = c.TypeLeft.trimmed();
        for (int i = 1; i <= set.NumCardTypes && !row; ++i)
            if (const CardType* t = typeRow(set, i); t && t->TypeLeft + t->SubTypeLeft == left)
                row = i;
        if (!row)
            row = FindCardType(set, c.TypeLeft, c.TypeRight);
    }
    if (const CardType* t = typeRow(set, row)) {
        c.TypeLeft = t->TypeLeft;
        c.SubTypeLeft = t->SubTypeLeft;
        c.TypeRight = t->TypeRight;
        c.SubTypeRight = t->SubTypeRight;
    }
}

void readCards(LineSource& in, CardSet& set, int v)
{
    set.NumCards = in.count();
    set.Cards.assign(1, Card{});
    // 17 is the fewest lines a card has in any version (version 1 has no Copies, TypeRight,
    // OneLine, sub-types or Artist), so dividing by it gives an upper bound for every older
    // layout; version 8 and later have all 23.
    reserveFor(set.Cards, in, set.NumCards, v >= 8 ? 23 : 17);
    for (int i = 0; i < set.NumCards; ++i) {
        Card& c = set.Cards.emplace_back();
        c.Title = in.text();
        c.Copies = v >= 3 ? in.int16() : Int16(1);
        c.TypeLeft = in.text();
        if (v >= 6)
            c.SubTypeLeft = in.text();
        // Version 1 has one type text, which serves both sides.
        c.TypeRight = v >= 2 ? in.text() : c.TypeLeft;
        if (v >= 6)
            c.SubTypeRight = in.text();
        c.OneLine = v >= 2 ? in.flag() : false;
        c.TypeIndex = in.int16();
        // Runs only for versions before 6, right after TypeIndex is read. It uses the card type
        // rows read earlier in readFrom and replaces the type texts just read.
        if (v < 6)
            convertOldType(set, c);
        c.Number = in.text();
        c.ShowPicture = in.flag();
        c.PicturePath = in.text();
        c.PicTop = in.real();
        c.FrameHeight = in.int16();
        c.PicLeft = in.real();
        c.FrameBorder = in.flag();
        c.ResizePicture = in.flag();
        if (v >= 8)
            c.Artist = in.text();
        c.BoldText = in.text();
        c.Information = in.escaped();
        c.BackgroundPath = in.text();
        c.BackKind = in.int16();
        c.BackColor = in.colour();
        c.FileName = in.text();
    }
}

void readLargeCards(LineSource& in, CardSet& set)
{
    set.NumLargeCards = in.count();
    set.LargeCards.assign(1, LargeCard{});
    reserveFor(set.LargeCards, in, set.NumLargeCards, 14);
    for (int i = 0; i < set.NumLargeCards; ++i) {
        LargeCard& c = set.LargeCards.emplace_back();
        c.Title = in.text();
        c.Copies = in.int16();
        c.ShowPicture = in.flag();
        c.PicturePath = in.text();
        c.PicTop = in.real();
        c.PicLeft = in.real();
        c.FrameWidth = in.int16();
        c.FrameBorder = in.flag();
        c.ResizePicture = in.flag();
        c.Information = in.escaped();
        c.BackgroundPath = in.text();
        c.BackPicturePath = in.text();
        c.BackColor = in.colour();
        c.FileName = in.text();
    }
}

void readCharacters(LineSource& in, CardSet& set)
{
    set.NumCharacters = in.count();
    set.Characters.assign(1, CharacterCard{});
    // 21 lines per character, the one layout since characters appeared in version 6.
    reserveFor(set.Characters, in, set.NumCharacters, 21);
    for (int i = 0; i < set.NumCharacters; ++i) {
        CharacterCard& c = set.Characters.emplace_back();
        c.Name = in.text();
        c.SpecialAbilities = in.escaped();
        c.Alignment = in.text();
        c.BackgroundPath = in.text();
        c.Craft = in.text();
        c.FileName = in.text();
        c.Gold = in.text();
        c.Lives = in.text();
        c.PicLeft = in.real();
        c.PicTop = in.real();
        c.PicturePath = in.text();
        c.FrameWidth = in.int16();
        c.StartArea = in.text();
        c.Strength = in.text();
        c.FrameBorder = in.flag();
        c.ShowPicture = in.flag();
        c.BackKind = in.int16();
        c.BackPicturePath = in.text();
        c.PiecePicturePath = in.text();
        c.PieceLeft = in.real();
        c.PieceTop = in.real();
    }
}

void readTail(LineSource& in, CardSet& set, int v)
{
    set.DefaultCardBackKind = in.int16();
    set.DefaultTypeLeft = in.text();
    // Older files get fixed defaults: version 1 repeats the left type on the right and takes type
    // number 2, and sub-types are empty before version 7.
    set.DefaultTypeRight = v >= 2 ? in.text() : set.DefaultTypeLeft;
    set.DefaultSubTypeLeft = v >= 7 ? in.text() : QString();
    set.DefaultSubTypeRight = v >= 7 ? in.text() : QString();
    set.DefaultTypeNumber = v >= 2 ? in.int16() : Int16(2);
    set.DefaultBackground = in.text();
}

void failed(const fileio::FileError& e)
{
    platform::messageBox(fileio::errorMessage(QStringLiteral("Error while opening the Vornhald Card Set."), e),
                         Icon::Critical, Buttons::Ok, QStringLiteral("Error"));
}

void failed(const ReadFailure& f)
{
    // Both failures end in the same critical box; a ReadFailure keeps its number, such as 62 for a
    // document that ends early.
    failed(fileio::FileError{f.number, QString::fromLatin1(f.description)});
}

} // namespace

Int16 FindCardType(const CardSet& set, const QString& Text1, const QString& Text2)
{
    const QString s = Text1.trimmed() + u' ' + Text2.trimmed();
    // Stops at the first row typeRow cannot give. Because QString::contains is true for an empty
    // text, a row with an empty SubTypeLeft matches on its TypeLeft alone.
    for (int i = 1; i <= set.NumCardTypes; ++i) {
        const CardType* t = typeRow(set, i);
        if (!t)
            break;
        if (s.contains(t->TypeLeft) && s.contains(t->SubTypeLeft))
            return static_cast<Int16>(i);
    }
    return 0;
}

static bool readFrom(CardSet& set, LineSource& in)
{
    // Every part of the set is read or rebuilt, so the work starts empty;
    // the current indexes other than the card's belong to the open command.
    CardSet work;
    try {
        // The first line must be this exact heading, untrimmed. A mismatch shows its own box and
        // returns false without the error box.
        if (in.line() != QByteArrayView("Orvane - Vornhald Brenlock")) {
            platform::messageBox(QStringLiteral("This is not a correct card set file."), Icon::Critical, Buttons::Ok,
                                 QStringLiteral("Open File Error"));
            return false;
        }
        // The number is taken after the first blank, so "Version 9.5" gives 9.5, which rounds to
        // 10. With no blank, indexOf gives -1 and the whole line is parsed, so "10" alone still
        // reads as version 10.
        const QByteArrayView versionLine = in.line();
        const qsizetype blank = versionLine.indexOf(' ');
        const auto number = num::parseRealLatin1(versionLine.sliced(blank + 1));
        if (!number)
            throw kTypeMismatch;
        // Versions below 2, including 0 and negative ones, read with the version 1 layout, since
        // every v check below asks for 2 or more.
        const int v = LineSource::toInt16(*number);
        if (v > kVersion) {
            platform::messageBox(QStringLiteral("The set you are opening is from a newer version.\r\n"
                                                "It can not be opened in this version."),
                                 Icon::Information, Buttons::Ok, QStringLiteral("Version conflict"));
            return false;
        }
        if (v < kVersion)
            platform::messageBox(QStringLiteral("The set you are opening is of an older version.\r\n"
                                                "It will now be converted to the new version."),
                                 Icon::Information, Buttons::Ok, QStringLiteral("Converting"));
        // The third line is skipped unchecked; the writer puts "-- START --" there.
        in.line();

        readSettings(in, work.Settings, v);
        readCardTypes(in, work, v);
        readCardBackKinds(in, work, v);
        // A section that a version lacks is left as a list holding only slot 0, the same list the
        // section readers build for a count of 0.
        if (v >= 10) {
            readNewCardBacks(in, work);
        } else {
            work.NumNewCardBacks = 0;
            work.NewCardBacks.assign(1, NewCardBack{});
        }
        readCards(in, work, v);
        if (v >= 4) {
            readLargeCards(in, work);
        } else {
            work.NumLargeCards = 0;
            work.LargeCards.assign(1, LargeCard{});
        }
        if (v >= 6) {
            readCharacters(in, work);
        } else {
            work.NumCharacters = 0;
            work.Characters.assign(1, CharacterCard{});
        }
        readTail(in, work, v);

        // A set keeps at least one ordinary card.
        if (work.NumCards == 0) {
            work.NumCards = 1;
            // Two entries: slot 0 and card 1, which InitCard then fills.
            work.Cards.resize(2);
            InitCard(work, 1);
        }

        // A wrong last line only warns, and the set still loads; a document that simply ends here
        // throws kPastEnd and fails, since line() finds nothing left.
        if (in.line() != QByteArrayView("-- END --"))
            platform::messageBox(QStringLiteral("No final match!"), Icon::Question, Buttons::Ok,
                                 QStringLiteral("Error"));
    } catch (const ReadFailure& f) {
        failed(f);
        return false;
    }

    platform::messageBox(QStringLiteral("The card set is loaded."), Icon::Information, Buttons::Ok,
                         QStringLiteral("Open file"));
    work.CurrentCard = 1;
    // Copied before the move below, while set still holds the old values.
    work.CurrentLargeCard = set.CurrentLargeCard;
    work.CurrentCharacter = set.CurrentCharacter;
    work.CurrentNewCardBack = set.CurrentNewCardBack;
    set = std::move(work);
    return true;
}

bool readCardSetDocument(CardSet& set, const QByteArray& document)
{
    // This source never refills, so kDeviceError and kTooLarge cannot arise here.
    LineSource in(document);
    return readFrom(set, in);
}

bool readCardSetFile(CardSet& set, const QString& FileName, qsizetype pieceBytes, qsizetype lineStartBytes)
{
    QFile file;
    // The same byte limit is checked at opening and again during reading, so a file that grows
    // after opening still stops at fileio::kMaxTextFileBytes.
    if (const auto error = fileio::openForReading(FileName, file, fileio::kMaxTextFileBytes)) {
        failed(*error);
        return false;
    }
    LineSource in(file, file.size(), pieceBytes, lineStartBytes, fileio::kMaxTextFileBytes);
    return readFrom(set, in);
}

bool ReadCardSet(CardSet& set, const QString& FileName)
{
    // Uses the default room, kReadLineStartBytes, for a cut line.
    return readCardSetFile(set, FileName, kReadPieceBytes);
}

} // namespace vh
