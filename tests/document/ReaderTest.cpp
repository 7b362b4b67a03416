/*
 * Tests the card set reader against documents built line by line for each format version, against
 * writer output with single lines replaced, and against files on disk. Every read runs under
 * test::ScriptedDialogs, which records each message shown so its text, caption, icon and buttons
 * can be checked. A failed read must leave the open set exactly as it was. A read from disk in
 * pieces of any size must give the same result, set and messages as a read of the same bytes from
 * memory. documentOfVersion and expectedOfVersion describe the same lines, one as stored and one
 * as read, so a change to one needs the same change in the other.
 */
#include "DocumentFixtures.h"
#include "support/HangGuard.h"
#include "support/SpecialFiles.h"
#include "support/ScriptedDialogs.h"

#include "document/FileIo.h"
#include "document/KbxReader.h"
#include "document/KbxWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vh;
using platform::Buttons;
using platform::Icon;

namespace {

// Every line, the last one included, gets CR LF, so the result reads as a complete document.
QByteArray joinLines(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

// A document as version `v` of the format lays it out, line by line, with
// values that differ from every default so that a line read from the wrong
// place shows. Lines the version lacks are left out.
QByteArray documentOfVersion(int v)
{
    QList<QByteArray> d;
    // add appends lines that every version has. from appends them only when v is at least first,
    // so each from call marks the version a line first appears in.
    auto add = [&d](std::initializer_list<const char*> lines) {
        for (const char* l : lines)
            d << QByteArray(l);
    };
    auto from = [&](int first, std::initializer_list<const char*> lines) {
        if (v >= first)
            add(lines);
    };
    // The header, the version line and the start line. The line-ends test pads the start line,
    // relying on its text not being checked.
    d << "Orvane - Vornhald Brenlock" << "Version " + QByteArray::number(v) << "-- START --";
    // Eight settings lines in the order expectedOfVersion assigns them: SetName, FilePath, SaveTo,
    // Autonumber, SymbolPath, FilenamePrefix, AddCardNumber and NoBack.
    add({"Old set", "C:\\Sets\\old.kbx", "C:\\Out\\", "True", "C:\\sym.bmp", "old_", "True", "True"});
    // SaveFormat from version 2, ReplaceSpaces from 5 and ArtistColor from 8. Each is given a
    // value that is not its default.
    from(2, {"1"});
    from(5, {"True"});
    from(8, {"255"});
    // Six fonts of five lines each: name, size, two flags and colour. The size 7+i followed by
    // ".5" gives 8.5 for the first font, so a fraction that is dropped shows.
    for (int i = 1; i <= 6; ++i)
        d << "Early " + QByteArray::number(i) << QByteArray::number(7 + i) + ".5" << "True" << "True"
          << QByteArray::number(100 + i);
    // Seven more fonts exist only from version 9. Earlier versions must get the values
    // SetDefaultFont gives, not those of the open set.
    if (v >= 9)
        for (int i = 1; i <= 7; ++i)
            d << "Late " + QByteArray::number(i) << QByteArray::number(20 + i) << "False" << "True"
              << QByteArray::number(200 + i);

    // One own card type and one own back kind; old documents count the built-in rows too.
    d << (v >= 6 ? "1" : "16");
    // The own card type row: left text, left sub-type from version 6, right text, right sub-type
    // from 6, then 3 and False.
    add({"HERO-"});
    from(6, {"Elf"});
    add({"-HERO"});
    from(6, {"Elf"});
    add({"3", "False"});
    // The back kind count follows the same rule, 1 own row or 28 with the built-in ones. Either
    // way it reads as the built-in kinds plus Mine, counted as 28.
    d << (v >= 6 ? "1" : "28");
    add({"Mine", "C:\\mine.bmp", "False"});

    // One new card back from version 10. Its text Night|falls reads as "Night\r\nfalls" and
    // 16777215 reads as kWhite. expectedOfVersion shows where each stored line lands, which is not
    // the stored order.
    from(10, {"1", "Night|falls", "night", "1", "2", "Night", "3", "C:\\night.bmp", "True",
              "Arial", "18", "True", "False", "16777215"});

    // Two cards follow. Wolf is typed from a card type row, and Fox is typed by hand.
    d << "2";
    // Card 1: typed as one left text in old documents, split from version 6.
    add({"Wolf"});
    from(3, {"3"});
    // Before version 6 the sub-type is joined into the type lines. The reader must match them to
    // the ENEMY-/Animal row and split them into type and sub-type.
    d << (v >= 6 ? "ENEMY-" : "ENEMY-Animal");
    from(6, {"Animal"});
    if (v >= 2)
        d << (v >= 6 ? "-ENEMY" : "Animal-ENEMY");
    from(6, {"Animal"});
    // OneLine from version 2. Without it the card is expected with OneLine false.
    from(2, {"True"});
    // TypeIndex 0, Number 2, ShowPicture, picture path, PicTop 15.5, FrameHeight 100, PicLeft -30,
    // FrameBorder and ResizePicture, in stored order.
    add({"0", "2", "False", "C:\\wolf.bmp", "15.5", "100", "-30", "False", "True"});
    // Artist from version 8; before that it reads as an empty string.
    from(8, {"Ann"});
    // BoldText, Information with | standing for a line break, background, BackKind 3, BackColor
    // 65280 and file name.
    add({"BOLD", "a|b", "C:\\bg.bmp", "3", "65280", "wolf"});
    // Card 2: typed by hand.
    add({"Fox"});
    from(3, {"0"});
    add({"X"});
    from(6, {""});
    from(2, {"Y"});
    from(6, {""});
    from(2, {"False"});
    add({"-1", "", "True", "", "0", "105", "0", "True", "False"});
    from(8, {""});
    add({"", "", "", "1", "16777215", ""});

    // One large card from version 4: its count, then fourteen fields in LargeCard order.
    from(4, {"1", "Keep", "2", "False", "C:\\keep.bmp", "1.25", "-2.5", "150", "False", "True", "x|y",
             "C:\\lbg.bmp", "C:\\lback.bmp", "255", "keep"});
    // One character card from version 6. After Gold "---" come Lives 4, PicLeft 10 and PicTop 20,
    // then the picture path, FrameWidth 130 and the rest in the order expectedOfVersion assigns.
    from(6, {"1", "Erin", "Heals|twice", "GOOD", "C:\\cbg.bmp", "2", "erin", "---", "4", "10", "20",
             "C:\\erin.bmp", "130", "CITY", "5", "True", "False", "3", "C:\\cback.bmp", "C:\\piece.bmp",
             "-5", "6"});

    // The closing defaults: back kind 5, left type, right type from 2, sub-types from 7, type
    // number from 2, background, then the end line.
    add({"5", "EVENT"});
    from(2, {"TNEVE"});
    from(7, {"sub-l", "sub-r"});
    from(2, {"4"});
    add({"C:\\dbg.bmp", "-- END --"});
    return joinLines(d);
}

// What documentOfVersion(v) must give, the absent lines taking the values
// the format prescribes for them.
CardSet expectedOfVersion(int v, const CardSet& before)
{
    // Starts from the open set, so fields no line sets must come through unchanged. For example,
    // CurrentLargeCard, CurrentCharacter and CurrentNewCardBack are expected as openSetBefore left
    // them.
    CardSet e = before;
    SetSettings& s = e.Settings;
    s.SetName = QStringLiteral("Old set");
    s.FilePath = QStringLiteral("C:\\Sets\\old.kbx");
    s.SaveTo = QStringLiteral("C:\\Out\\");
    s.Autonumber = true;
    s.SymbolPath = QStringLiteral("C:\\sym.bmp");
    s.FilenamePrefix = QStringLiteral("old_");
    s.AddCardNumber = true;
    s.NoBack = true;
    // The values that absent lines read as: SaveFormat 0, ReplaceSpaces false and ArtistColor
    // kLightGrey.
    s.SaveFormat = v >= 2 ? 1 : 0;
    s.ReplaceSpaces = v >= 5;
    s.ArtistColor = v >= 8 ? 255 : kLightGrey;
    FontRecord* early[] = {&s.FontTitle, &s.FontType, &s.FontNumber, &s.FontBoldText, &s.FontInformation,
                           &s.FontAutonumber};
    for (int i = 1; i <= 6; ++i)
        *early[i - 1] = FontRecord{QStringLiteral("Early %1").arg(i), 7 + i + 0.5, true, true, Colour(100 + i)};
    FontRecord* late[] = {&s.FontTitleLarge, &s.FontInformationLarge, &s.FontCharacter, &s.FontSpecialTitle,
                          &s.FontSpecial, &s.FontCharacterInfo, &s.FontPlayingPieceName};
    // Absent late fonts come from freshly defaulted settings, so the reader must reset them rather
    // than keep those of the open set.
    SetSettings fresh;
    SetDefaultFont(fresh);
    const FontRecord* freshLate[] = {&fresh.FontTitleLarge, &fresh.FontInformationLarge, &fresh.FontCharacter,
                                     &fresh.FontSpecialTitle, &fresh.FontSpecial, &fresh.FontCharacterInfo,
                                     &fresh.FontPlayingPieceName};
    for (int i = 1; i <= 7; ++i)
        *late[i - 1] = v >= 9 ? FontRecord{QStringLiteral("Late %1").arg(i), double(20 + i), false, true,
                                           Colour(200 + i)}
                              : *freshLate[i - 1];

    // The open set's own rows are dropped and the built-in rows rebuilt, with the count ending at
    // 16 once HERO- is added. Before version 6 that count was stored already including the
    // built-in rows.
    InitCardTypes(e);
    e.NumCardTypes = 16;
    e.CardTypes.push_back(v >= 6 ? CardType{"HERO-", "Elf", "-HERO", "Elf", 3, false}
                                 : CardType{"HERO-", "", "-HERO", "", 3, false});
    InitCardBackKinds(e);
    e.NumCardBackKinds = 28;
    e.CardBackKinds.push_back(CardBackKind{"Mine", "C:\\mine.bmp", false});

    // Index 0 of each list is an unused placeholder, so a single row with a count of 0 means the
    // list is empty.
    e.NewCardBacks.assign(1, NewCardBack{});
    e.NumNewCardBacks = 0;
    if (v >= 10) {
        e.NewCardBacks.push_back(NewCardBack{"Night", "night", "Night\r\nfalls",
                                             FontRecord{"Arial", 18, true, false, kWhite}, 2, 1, 3, true,
                                             "C:\\night.bmp"});
        e.NumNewCardBacks = 1;
    }

    Card wolf;
    wolf.Title = QStringLiteral("Wolf");
    // Without a Copies line, Copies reads as 1.
    wolf.Copies = v >= 3 ? 3 : 1;
    wolf.TypeLeft = QStringLiteral("ENEMY-");
    wolf.SubTypeLeft = QStringLiteral("Animal");
    wolf.TypeRight = QStringLiteral("-ENEMY");
    wolf.SubTypeRight = QStringLiteral("Animal");
    wolf.OneLine = v >= 2;
    wolf.TypeIndex = 0;
    wolf.Number = QStringLiteral("2");
    wolf.ShowPicture = false;
    wolf.PicturePath = QStringLiteral("C:\\wolf.bmp");
    wolf.PicTop = 15.5;
    wolf.FrameHeight = 100;
    wolf.PicLeft = -30;
    wolf.FrameBorder = false;
    wolf.ResizePicture = true;
    wolf.Artist = v >= 8 ? QStringLiteral("Ann") : QString();
    wolf.BoldText = QStringLiteral("BOLD");
    wolf.Information = QStringLiteral("a\r\nb");
    wolf.BackgroundPath = QStringLiteral("C:\\bg.bmp");
    wolf.BackKind = 3;
    wolf.BackColor = 65280;
    wolf.FileName = QStringLiteral("wolf");
    Card fox;
    fox.Title = QStringLiteral("Fox");
    fox.Copies = v >= 3 ? 0 : 1;
    fox.TypeLeft = QStringLiteral("X");
    // Before version 2 there is no right type line, so Fox's right type copies its left. Wolf
    // still gets -ENEMY from the row it matches.
    fox.TypeRight = v >= 2 ? QStringLiteral("Y") : QStringLiteral("X");
    fox.TypeIndex = -1;
    fox.ShowPicture = true;
    fox.FrameHeight = 105;
    fox.FrameBorder = true;
    fox.BackKind = 1;
    fox.BackColor = kWhite;
    // CurrentCard is expected to be 1 after the read, although openSetBefore set it to 2.
    e.Cards = {Card{}, wolf, fox};
    e.NumCards = 2;
    e.CurrentCard = 1;

    e.LargeCards.assign(1, LargeCard{});
    e.NumLargeCards = 0;
    if (v >= 4) {
        e.LargeCards.push_back(LargeCard{"Keep", 2, false, "C:\\keep.bmp", 1.25, -2.5, 150, false, true,
                                         "x\r\ny", "C:\\lbg.bmp", "C:\\lback.bmp", 255, "keep"});
        e.NumLargeCards = 1;
    }
    e.Characters.assign(1, CharacterCard{});
    e.NumCharacters = 0;
    if (v >= 6) {
        CharacterCard c;
        c.Name = QStringLiteral("Erin");
        c.SpecialAbilities = QStringLiteral("Heals\r\ntwice");
        c.Alignment = QStringLiteral("GOOD");
        c.BackgroundPath = QStringLiteral("C:\\cbg.bmp");
        c.Craft = QStringLiteral("2");
        c.FileName = QStringLiteral("erin");
        c.Gold = QStringLiteral("---");
        c.Lives = QStringLiteral("4");
        c.PicLeft = 10;
        c.PicTop = 20;
        c.PicturePath = QStringLiteral("C:\\erin.bmp");
        c.FrameWidth = 130;
        c.StartArea = QStringLiteral("CITY");
        c.Strength = QStringLiteral("5");
        c.FrameBorder = true;
        c.ShowPicture = false;
        c.BackKind = 3;
        c.BackPicturePath = QStringLiteral("C:\\cback.bmp");
        c.PiecePicturePath = QStringLiteral("C:\\piece.bmp");
        c.PieceLeft = -5;
        c.PieceTop = 6;
        e.Characters.push_back(c);
        e.NumCharacters = 1;
    }

    e.DefaultCardBackKind = 5;
    e.DefaultTypeLeft = QStringLiteral("EVENT");
    // Without version 2 lines, the right default copies the left and DefaultTypeNumber reads as 2.
    e.DefaultTypeRight = v >= 2 ? QStringLiteral("TNEVE") : QStringLiteral("EVENT");
    e.DefaultSubTypeLeft = v >= 7 ? QStringLiteral("sub-l") : QString();
    e.DefaultSubTypeRight = v >= 7 ? QStringLiteral("sub-r") : QString();
    e.DefaultTypeNumber = v >= 2 ? 4 : 2;
    e.DefaultBackground = QStringLiteral("C:\\dbg.bmp");
    return e;
}

// The open set before reading: a rich one, so values that ought to be
// replaced and values that ought to be kept both show.
CardSet openSetBefore()
{
    CardSet s = test::richSet();
    // Current indexes other than the ones a read sets, so the expectations show which ones are
    // reset and which are kept.
    s.CurrentCard = 2;
    s.CurrentLargeCard = 1;
    s.CurrentCharacter = 1;
    s.CurrentNewCardBack = 1;
    return s;
}

// Index counts from 0. Splitting on LF leaves each line's CR in place, so the replacement gets one
// too. The document must use CR LF, and index must lie within it.
QByteArray replaceLine(QByteArray doc, int index, const QByteArray& with)
{
    QList<QByteArray> lines = doc.split('\n');
    lines[index] = with + "\r";
    return lines.join('\n');
}

// What a read gives: its result, the set and every message with its caption,
// icon and buttons.
struct Outcome {
    // The value readCardSetDocument or readCardSetFile returned.
    bool ok = false;
    // The set after the read, starting as a copy of the set passed in.
    CardSet set;
    // One string per message, as caption, text, icon number and buttons number, so two outcomes
    // compare as plain lists.
    QStringList messages;
};

// Read gets the set to fill and returns whether the read succeeded.
template <class Read> Outcome outcomeOf(const CardSet& before, Read read)
{
    // Created before the read so that every message the read shows is recorded.
    test::ScriptedDialogs dialogs;
    Outcome o{false, before, {}};
    o.ok = read(o.set);
    for (const platform::MessageRequest& m : dialogs.messages())
        o.messages << QStringLiteral("%1 | %2 | icon %3 | buttons %4")
                          .arg(m.caption, m.text)
                          .arg(int(m.icon))
                          .arg(int(m.buttons));
    return o;
}

Outcome fromMemory(const CardSet& before, const QByteArray& document)
{
    return outcomeOf(before, [&](CardSet& s) { return readCardSetDocument(s, document); });
}

// piece and lineStart are passed straight to readCardSetFile, and lineStart defaults to
// kReadLineStartBytes.
Outcome fromDisk(const CardSet& before, const QString& path, qsizetype piece,
                 qsizetype lineStart = kReadLineStartBytes)
{
    return outcomeOf(before, [&](CardSet& s) { return readCardSetFile(s, path, piece, lineStart); });
}

// Disk and memory reads must agree on the result, the set and every message, in order.
void expectSame(const Outcome& disk, const Outcome& memory)
{
    EXPECT_EQ(disk.ok, memory.ok);
    EXPECT_TRUE(disk.set == memory.set);
    EXPECT_EQ(disk.messages, memory.messages);
}

// The ASSERTs return only from this helper on failure, so the calling test goes on and fails at
// its own checks.
void writeTo(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

enum class Ends { CrLf, Lf, Cr, Mixed };

// A document written with CR LF, its line ends changed to `ends` (Mixed
// takes CR LF, LF and CR in turn); the last line keeps its end only when
// `lastEnded`.
QByteArray withLineEnds(const QByteArray& written, Ends ends, bool lastEnded)
{
    // Indexed by the value of Ends: CrLf 0, Lf 1, Cr 2. Reordering the enum would change which end
    // each style gets.
    static const QByteArray kinds[] = {"\r\n", "\n", "\r"};
    // Splitting "A\r\nB\r\n" on LF gives "A\r", "B\r" and an empty piece. removeLast drops the
    // empty piece, and chopped(1) drops each CR.
    QList<QByteArray> lines = written.split('\n');
    lines.removeLast();
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out += lines[i].chopped(1);
        if (i + 1 < lines.size() || lastEnded)
            out += ends == Ends::Mixed ? kinds[i % 3] : kinds[int(ends)];
    }
    return out;
}

} // namespace

TEST(KbxReader, EveryVersionReadsWithTheValuesOfAbsentLines)
{
    // Version 10 is the newest that opens; version 11 is refused as newer in the failure test.
    for (int v = 1; v <= 10; ++v) {
        SCOPED_TRACE("version " + std::to_string(v));
        test::ScriptedDialogs dialogs;
        CardSet set = openSetBefore();
        const CardSet expected = expectedOfVersion(v, set);
        ASSERT_TRUE(readCardSetDocument(set, documentOfVersion(v)));

        // Each part is compared separately first so that a failure names the part that differs,
        // then the whole set.
        EXPECT_EQ(set.Settings, expected.Settings);
        EXPECT_EQ(set.CardTypes, expected.CardTypes);
        EXPECT_EQ(set.CardBackKinds, expected.CardBackKinds);
        EXPECT_EQ(set.NewCardBacks, expected.NewCardBacks);
        EXPECT_EQ(set.Cards, expected.Cards);
        EXPECT_EQ(set.LargeCards, expected.LargeCards);
        EXPECT_EQ(set.Characters, expected.Characters);
        EXPECT_EQ(set, expected);

        const auto messages = dialogs.messages();
        // Older versions show the converting message before the loaded one, and version 10 shows
        // only the loaded one.
        ASSERT_EQ(messages.size(), v < 10 ? 2u : 1u);
        if (v < 10) {
            EXPECT_EQ(messages[0].text, "The set you are opening is of an older version.\r\n"
                                        "It will now be converted to the new version.");
            EXPECT_EQ(messages[0].caption, "Converting");
            EXPECT_EQ(messages[0].icon, Icon::Information);
        }
        EXPECT_EQ(messages.back().text, "The card set is loaded.");
        EXPECT_EQ(messages.back().caption, "Open file");
        EXPECT_EQ(messages.back().icon, Icon::Information);
    }
}

TEST(KbxReader, OldCardTypesAreConverted)
{
    // A version 5 document: no sub-types; the card's texts are matched to a
    // card type row. One own row, "TRAP", follows the built-in ones.
    struct Case {
        const char* typeIndex;
        const char* left;
        const char* right;
        const char* expect[4];   // TypeLeft, SubTypeLeft, TypeRight, SubTypeRight
    } cases[] = {
        {"2", "anything", "else", {"ENEMY-", "Animal", "-ENEMY", "Animal"}},
        {"13", "", "", {"SPELL", "", "SPELL", ""}},
        {"0", "ENEMY-Troll", "Troll-ENEMY", {"ENEMY-Troll", "", "Troll-ENEMY", ""}},
        // The row whose texts make up the stored text comes first, so these
        // keep their whole type instead of the shorter row before them.
        {"0", "EVENT-Law", "Law-EVENT", {"EVENT-Law", "", "Law-EVENT", ""}},
        {"0", "OBJECT-Magic", "Magic-OBJECT", {"OBJECT-", "Magic", "-OBJECT", "Magic"}},
        {"0", " ENEMY-Spirit ", "Spirit-ENEMY", {"ENEMY-", "Spirit", "-ENEMY", "Spirit"}},
        {"0", "EVENT", "EVENT", {"EVENT", "", "EVENT", ""}},
        {"0", "TRAP", "PART", {"TRAP", "", "PART-OWN", ""}},
        // No exact row: the first row whose texts occur anywhere.
        {"0", "ENEMY-Dragonfly", "Dragonfly-ENEMY", {"ENEMY-", "Dragon", "-ENEMY", "Dragon"}},
        {"0", "OBJECT-Magical", "x", {"OBJECT", "", "OBJECT", ""}},
        // Case matters, and no match keeps the texts.
        {"0", "enemy-animal", "animal-enemy", {"enemy-animal", "", "animal-enemy", ""}},
        {"0", "FOE", "EOF", {"FOE", "", "EOF", ""}},
        // Typed by hand, or an own row: kept as read.
        {"-1", "ENEMY-Animal", "Animal-ENEMY", {"ENEMY-Animal", "", "Animal-ENEMY", ""}},
        {"16", "ENEMY-Animal", "Animal-ENEMY", {"ENEMY-Animal", "", "Animal-ENEMY", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typeIndex) + " " + c.left + " " + c.right);
        // A version 5 document: eight settings lines, then SaveFormat and ReplaceSpaces. There is
        // no ArtistColor line before version 8.
        QList<QByteArray> d = {"Orvane - Vornhald Brenlock", "Version 5", "-- START --", "S", "", "", "False", "",
                               "", "False", "False", "0", "False"};
        for (int f = 0; f < 6; ++f)
            d << "Small Fonts" << "7" << "False" << "False" << "0";
        // The count of 16 includes the built-in rows, but only the own row is stored: left TRAP,
        // right PART-OWN, then its number and flag.
        d << "16" << "TRAP" << "PART-OWN" << "-1" << "False";
        // 27 back kinds, all built-in, so no rows follow.
        d << "27";
        // One card titled C with the case's texts as its types and the case's TypeIndex line.
        // Versions before 8 have no Artist line.
        d << "1" << "C" << "1" << c.left << c.right << "False" << c.typeIndex << "2" << "True" << "" << "0"
          << "105" << "0" << "True" << "False" << "" << "" << "" << "1" << "16777215" << "";
        // No large cards, and no characters at version 5, so the closing defaults follow.
        d << "0";
        d << "1" << "ENEMY-" << "-ENEMY" << "2" << "" << "-- END --";

        test::ScriptedDialogs dialogs;
        CardSet set = test::newSet();
        ASSERT_TRUE(readCardSetDocument(set, joinLines(d)));
        const Card& card = set.Cards[1];
        EXPECT_EQ(card.TypeLeft, c.expect[0]);
        EXPECT_EQ(card.SubTypeLeft, c.expect[1]);
        EXPECT_EQ(card.TypeRight, c.expect[2]);
        EXPECT_EQ(card.SubTypeRight, c.expect[3]);
        // The TypeIndex line is kept as read even when the texts are replaced from another row.
        EXPECT_EQ(card.TypeIndex, QByteArray(c.typeIndex).toShort());
        EXPECT_EQ(set.NumCardTypes, 16);
        EXPECT_EQ(set.NumCardBackKinds, 27);
    }
}

TEST(KbxReader, FindCardTypeTakesTheFirstRowWhoseTextsOccur)
{
    const CardSet set = test::newSet();
    // Row numbers follow the rows of test::newSet, and 0 means no row matched. Blanks around the
    // texts are ignored, as the fourth case shows.
    struct Case { const char* t1; const char* t2; int row; } cases[] = {
        {"EVENT-Law", "Law-EVENT", 7},
        {"OBJECT-Magic", "Magic-OBJECT", 10},
        {"ENEMY-Troll", "Troll-ENEMY", 15},
        {"  ENEMY-", "Animal  ", 2},
        {"ENEMY-", "Animal", 2},
        {"ENEMY-Ani", "mal", 0},   // the two texts are joined by a blank
        {"", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindCardType(set, QString::fromLatin1(c.t1), QString::fromLatin1(c.t2)), c.row) << c.t1;
}

TEST(KbxReader, FailuresShowTheirMessageAndChangeNothing)
{
    // good is a current document from the writer. v9 is an older one, so its failure comes after
    // the converting message.
    const QByteArray good = cardSetDocument(test::richSet());
    const QByteArray v9 = documentOfVersion(9);
    const QString openError = QStringLiteral("Error while opening the Vornhald Card Set.\r\n\r\n");
    const QString converting = QStringLiteral("The set you are opening is of an older version.\r\n"
                                              "It will now be converted to the new version.");
    // Line indexes count from 0 in the writer's layout: 6 is Autonumber, 11 SaveFormat, 13
    // ArtistColor, 15 the first font's size and 79 the count of own card types. 32767.5 rounds to
    // 32768 and overflows, and 32760 own rows added to the built-in ones pass 32767.
    struct Case {
        const char* what;
        QByteArray document;
        QStringList texts;   // every message, in order; the last is checked for caption and icon
        const char* caption;
        Icon icon;
    } cases[] = {
        {"header in other letter case", replaceLine(good, 0, "orvane - vornhald brenlock"),
         {QStringLiteral("This is not a correct card set file.")}, "Open File Error", Icon::Critical},
        {"no header", "Hello\r\n", {QStringLiteral("This is not a correct card set file.")}, "Open File Error",
         Icon::Critical},
        {"newer version", replaceLine(good, 1, "Version 11"),
         {QStringLiteral("The set you are opening is from a newer version.\r\nIt can not be opened in this version.")},
         "Version conflict", Icon::Information},
        {"empty file", "", {openError + "62, Input past end of file"}, "Error", Icon::Critical},
        {"version not a number", replaceLine(good, 1, "Version ten"), {openError + "13, Type mismatch"}, "Error",
         Icon::Critical},
        {"version without a blank", replaceLine(good, 1, "Version10"), {openError + "13, Type mismatch"}, "Error",
         Icon::Critical},
        {"truncated", good.left(good.size() / 2), {openError + "62, Input past end of file"}, "Error",
         Icon::Critical},
        {"end line missing", good.left(good.lastIndexOf("-- END --")), {openError + "62, Input past end of file"},
         "Error", Icon::Critical},
        {"text in a number line", replaceLine(good, 11, "two"), {openError + "13, Type mismatch"}, "Error",
         Icon::Critical},
        {"empty number line", replaceLine(good, 11, ""), {openError + "13, Type mismatch"}, "Error",
         Icon::Critical},
        {"16-bit overflow", replaceLine(good, 11, "32767.5"), {openError + "6, Overflow"}, "Error", Icon::Critical},
        {"32-bit overflow", replaceLine(good, 13, "2147483648"), {openError + "6, Overflow"}, "Error",
         Icon::Critical},
        {"word in a flag line", replaceLine(good, 6, "Yes"), {openError + "13, Type mismatch"}, "Error",
         Icon::Critical},
        {"real that is no number", replaceLine(good, 15, "7pt"), {openError + "13, Type mismatch"}, "Error",
         Icon::Critical},
        {"real beyond range", replaceLine(good, 15, "1E+309"), {openError + "6, Overflow"}, "Error",
         Icon::Critical},
        {"negative count", replaceLine(good, 79, "-1"), {openError + "9, Subscript out of range"}, "Error",
         Icon::Critical},
        {"too many own card types", replaceLine(good, 79, "32760"), {openError + "6, Overflow"}, "Error",
         Icon::Critical},
        {"old document truncated", v9.left(v9.indexOf("Fox")), {converting, openError + "62, Input past end of file"},
         "Error", Icon::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedDialogs dialogs;
        CardSet set = openSetBefore();
        const CardSet before = set;
        EXPECT_FALSE(readCardSetDocument(set, c.document));
        // The set must equal its copy from before the read, so no line of a failed document may
        // stay applied.
        EXPECT_EQ(set, before);
        const auto messages = dialogs.messages();
        ASSERT_EQ(messages.size(), static_cast<size_t>(c.texts.size()));
        for (qsizetype i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(messages[i].text, c.texts[i]);
        EXPECT_EQ(messages.back().caption, c.caption);
        EXPECT_EQ(messages.back().icon, c.icon);
        // Every failure message offers only an OK button.
        EXPECT_EQ(messages.back().buttons, Buttons::Ok);
    }
}

TEST(KbxReader, FilesThatCannotBeOpened)
{
    QTemporaryDir dir;
    const QString prefix = QStringLiteral("Error while opening the Vornhald Card Set.\r\n\r\n");
    // A missing file, a missing folder and a folder given as the file each get their own error
    // number.
    struct Case { QString path; const char* error; } cases[] = {
        {dir.filePath(QStringLiteral("none.kbx")), "53, File not found"},
        {dir.filePath(QStringLiteral("no/such/folder.kbx")), "76, Path not found"},
        {dir.path(), "75, Path/File access error"},
    };
    for (const Case& c : cases) {
        test::ScriptedDialogs dialogs;
        CardSet set = openSetBefore();
        const CardSet before = set;
        EXPECT_FALSE(ReadCardSet(set, c.path));
        EXPECT_EQ(set, before);
        EXPECT_EQ(dialogs.lastMessage(), prefix + QString::fromLatin1(c.error));
    }
}

TEST(KbxReader, WrongLastLineIsReportedButTheSetIsRead)
{
    test::ScriptedDialogs dialogs;
    QByteArray doc = cardSetDocument(test::richSet());
    // The last line differs, but every line before it is intact.
    doc.replace("-- END --", "-- FIN --");
    CardSet set = test::newSet();
    // A wrong end line makes the reader ask, with a Question icon, but the read still succeeds and
    // is reported as loaded.
    ASSERT_TRUE(readCardSetDocument(set, doc));
    EXPECT_EQ(set.NumCards, 2);
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "No final match!");
    EXPECT_EQ(messages[0].caption, "Error");
    EXPECT_EQ(messages[0].icon, Icon::Question);
    EXPECT_EQ(messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(messages[1].text, "The card set is loaded.");
}

TEST(KbxReader, LinesInTheFormsOtherWritersLeave)
{
    // Blanks around numbers, flags in any letter case or as numbers, reals
    // where integers are stored, and lines ended by a lone LF.
    QList<QByteArray> lines = cardSetDocument(test::newSet()).split('\n');
    lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1);
    // The first card's title line in the writer's layout for test::newSet. The card's fields are
    // addressed by offsets from it.
    const int card = 83;
    ASSERT_EQ(lines[card], "CARD 1");
    lines[6] = "tRUE";          // Autonumber
    lines[9] = "-1";            // AddCardNumber
    lines[10] = " 0 ";          // NoBack
    lines[11] = "  1.5 ";       // SaveFormat, half to even
    lines[card + 12] = "105.5";  // FrameHeight
    // PicTop given in exponent form: -1.25E+2 is -125.
    lines[card + 11] = "-1.25E+2";
    lines[card + 20] = "2.5";    // BackKind
    lines[card + 21] = "7,0";    // BackColor with a decimal comma
    test::ScriptedDialogs dialogs;
    CardSet set = test::newSet();
    ASSERT_TRUE(readCardSetDocument(set, lines.join('\n') + '\n'));
    EXPECT_TRUE(set.Settings.Autonumber);
    EXPECT_TRUE(set.Settings.AddCardNumber);
    EXPECT_FALSE(set.Settings.NoBack);
    EXPECT_EQ(set.Settings.SaveFormat, 2);
    // 105.5 lies halfway between 105 and 106 and goes to the even 106.
    EXPECT_EQ(set.Cards[1].FrameHeight, 106);
    EXPECT_EQ(set.Cards[1].PicTop, -125);
    EXPECT_EQ(set.Cards[1].BackKind, 2);
    EXPECT_EQ(set.Cards[1].BackColor, 7u);
    EXPECT_EQ(dialogs.lastMessage(), "The card set is loaded.");
}

TEST(KbxReader, ADocumentWithoutCardsGetsOneFromTheDefaultsRead)
{
    CardSet source = test::newSet();
    // A count of 0 with only the placeholder at index 0 stores no card at all.
    source.NumCards = 0;
    source.Cards.resize(1);
    source.DefaultTypeLeft = QStringLiteral("EVENT");
    source.DefaultSubTypeLeft.clear();
    source.DefaultTypeNumber = 1;
    source.DefaultCardBackKind = 4;
    test::ScriptedDialogs dialogs;
    // The open set has cards of its own, so the card made must come from the document's defaults
    // and not from what was open.
    CardSet set = test::richSet();
    ASSERT_TRUE(readCardSetDocument(set, cardSetDocument(source)));
    ASSERT_EQ(set.NumCards, 1);
    ASSERT_EQ(set.Cards.size(), 2u);
    EXPECT_EQ(set.Cards[1].Title, "CARD 1");
    EXPECT_EQ(set.Cards[1].TypeLeft, "EVENT");
    EXPECT_EQ(set.Cards[1].SubTypeLeft, "");
    EXPECT_EQ(set.Cards[1].Number, "1");
    EXPECT_EQ(set.Cards[1].BackKind, 4);
    EXPECT_EQ(set.CurrentCard, 1);
}

TEST(KbxReader, OwnRowsOfTheOpenSetAreDropped)
{
    test::ScriptedDialogs dialogs;
    CardSet set = test::richSet();   // 17 card types, 28 back kinds
    ASSERT_TRUE(readCardSetDocument(set, cardSetDocument(test::newSet())));
    // A count of 15 with 16 rows, because index 0 is the placeholder. Back kinds likewise give 27
    // and 28, and the other lists keep only their placeholder.
    EXPECT_EQ(set.NumCardTypes, 15);
    EXPECT_EQ(set.CardTypes.size(), 16u);
    EXPECT_EQ(set.NumCardBackKinds, 27);
    EXPECT_EQ(set.CardBackKinds.size(), 28u);
    EXPECT_EQ(set.NumNewCardBacks, 0);
    EXPECT_EQ(set.NumLargeCards, 0);
    EXPECT_EQ(set.NumCharacters, 0);
    EXPECT_EQ(set.LargeCards.size(), 1u);
}

TEST(KbxReader, ValuesRepeatedAcrossRecordsAreSharedAndReadAsStored)
{
    CardSet written = test::newSet();
    written.NumCards = 3;
    written.Cards.resize(4);
    for (int i = 1; i <= 3; ++i) {
        InitCard(written, i);
        Card& c = written.Cards[size_t(i)];
        // A path with characters beyond Latin-1, the same on all three cards. The reader is
        // expected to hand back one shared string for it, which isSharedWith checks.
        c.BackgroundPath = QStringLiteral("C:\\Art\\Caf\u00e9 \u20ac.jpg");
        // The same bytes in a plain and in an escaped line: only the escaped one breaks.
        c.BoldText = QStringLiteral("A|B");
        c.Information = QStringLiteral("A\r\nB");
        // Card 2 has an empty Artist between two cards that have one.
        c.Artist = i == 2 ? QString() : QStringLiteral("Ann");
    }
    // Card 3 ends in a "|" of its own, which the document cannot tell apart from a written line
    // break.
    written.Cards[3].Information = QStringLiteral("\u201cQuoted\u201d\r\n\r\nend|");
    test::ScriptedDialogs dialogs;
    CardSet set = test::newSet();
    ASSERT_TRUE(readCardSetDocument(set, cardSetDocument(written)));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const Card& c = set.Cards[size_t(i)];
        EXPECT_EQ(c.BackgroundPath, written.Cards[size_t(i)].BackgroundPath);
        EXPECT_EQ(c.BoldText, QStringLiteral("A|B"));
        EXPECT_EQ(c.Artist, written.Cards[size_t(i)].Artist);
        EXPECT_TRUE(c.BackgroundPath.isSharedWith(set.Cards[1].BackgroundPath));
    }
    EXPECT_EQ(set.Cards[1].Information, QStringLiteral("A\r\nB"));
    EXPECT_EQ(set.Cards[2].Information, QStringLiteral("A\r\nB"));
    // A "|" written as it stands reads back as a line break.
    EXPECT_EQ(set.Cards[3].Information, QStringLiteral("\u201cQuoted\u201d\r\n\r\nend\r\n"));
}

TEST(KbxReader, AFileReadsAsItsBytesWhereverItsLinesMeetThePiecesItIsReadIn)
{
    // Enough cards for several pieces, and one text longer than a piece.
    CardSet written = test::newSet();
    // 2000 cards with short two-line texts make the document long enough that the file is read in
    // many pieces.
    const int n = 2000;
    written.NumCards = n;
    written.Cards.resize(size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        InitCard(written, i);
        Card& c = written.Cards[size_t(i)];
        c.Title = QStringLiteral("Card %1").arg(i);
        c.Information = QStringLiteral("Line one\r\nline two \u00e9 \u20ac %1").arg(i);
    }
    written.Cards[size_t(n) / 2].Information = QString(700000, u'x') + QStringLiteral("\r\nend");
    const QByteArray document = cardSetDocument(written);
    ASSERT_GT(document.size(), 900'000);
    test::ScriptedDialogs dialogs;
    CardSet fromBytes = test::newSet();
    // The memory read of the same bytes gives the set that every file read below must match.
    ASSERT_TRUE(readCardSetDocument(fromBytes, document));
    ASSERT_EQ(fromBytes.Cards[size_t(n) / 2].Information, written.Cards[size_t(n) / 2].Information);

    // Each added character moves every later line end by one, so that some
    // line's CR, LF or text meets each boundary between pieces.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pieces.kbx"));
    for (int pad = 0; pad < 48; ++pad) {
        SCOPED_TRACE(pad);
        QByteArray padded = document;
        padded.replace("\r\nCard 1\r\n", "\r\nCard 1" + QByteArray(pad, '+') + "\r\n");
        // Odd pads also drop the final CR LF, so a last line without an end is met at every other
        // alignment.
        if (pad % 2)
            padded.chop(2);   // the last line without its line break
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(padded), padded.size());
        f.close();
        CardSet expected = fromBytes;
        // Only the padded title differs from the set read from memory.
        expected.Cards[1].Title += QString(pad, u'+');
        CardSet fromFile = test::newSet();
        // Clears the previous pass's messages, so the count below covers this read alone.
        dialogs.clear();
        ASSERT_TRUE(ReadCardSet(fromFile, path));
        EXPECT_TRUE(fromFile == expected);
        ASSERT_EQ(dialogs.messages().size(), 1u);   // no "No final match!" before it
        EXPECT_EQ(dialogs.lastMessage(), "The card set is loaded.");
    }
}

TEST(KbxReader, AFileReadsAsItsBytesFromMemoryWhateverItsLineEndsAndWhereItsEndMeetsAPiece)
{
    const QByteArray written = cardSetDocument(test::richSet());
    const CardSet before = openSetBefore();
    // The memory read of the unaltered CR LF bytes is the reference for every style and alignment
    // below.
    const Outcome expected = fromMemory(before, written);
    ASSERT_TRUE(expected.ok);
    ASSERT_EQ(expected.messages.size(), 1);   // the set is loaded, and nothing else is said

    // A small piece makes boundaries frequent, so line ends land on them in many ways.
    constexpr qsizetype kPiece = 64;
    const struct { const char* name; Ends ends; bool lastEnded; } styles[] = {
        {"CR LF", Ends::CrLf, true},   {"LF", Ends::Lf, true},
        {"CR", Ends::Cr, true},        {"mixed", Ends::Mixed, true},
        {"CR LF, none at the end", Ends::CrLf, false}, {"LF, none at the end", Ends::Lf, false},
        {"CR, none at the end", Ends::Cr, false},      {"mixed, none at the end", Ends::Mixed, false},
    };
    const struct { const char* name; int offset; } ends[] = {
        {"end just before a piece boundary", -1}, {"end on a piece boundary", 0}, {"end just after a piece boundary", 1}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ends.kbx"));
    for (const auto& style : styles) {
        for (const auto& end : ends) {
            SCOPED_TRACE(std::string(style.name) + ", " + end.name);
            QByteArray document = withLineEnds(written, style.ends, style.lastEnded);
            // The third line is not read, so its length moves the end without changing the set.
            const qsizetype pad = ((end.offset - document.size()) % kPiece + kPiece) % kPiece;
            document.replace("-- START --", "-- START --" + QByteArray(pad, '+'));
            ASSERT_EQ((document.size() - end.offset) % kPiece, 0);
            writeTo(path, document);

            const Outcome memory = fromMemory(before, document);
            // Reading from memory must give the same set whatever the line ends.
            EXPECT_TRUE(memory.set == expected.set);
            EXPECT_EQ(memory.messages, expected.messages);
            // The test piece and the reader's own kReadPieceBytes must both agree with memory.
            expectSame(fromDisk(before, path, kPiece), memory);
            expectSame(fromDisk(before, path, kReadPieceBytes), memory);
            // No room beyond a piece at first: every line cut by a piece grows the buffer.
            expectSame(fromDisk(before, path, kPiece, 0), memory);
        }
    }
}

TEST(KbxReader, ACutDocumentWithALongLastLineIsRefusedFromDiskAsFromMemory)
{
    // A file cut off during a copy: the first lines of a set, then a long
    // line without a line end.
    const QList<QByteArray> lines = cardSetDocument(test::richSet()).split('\n');
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.kbx"));
    const CardSet before = openSetBefore();
    // 0 to 3 kept lines cut within the header lines, and 12 and 40 cut inside the settings and
    // fonts.
    for (const int kept : {0, 1, 2, 3, 12, 40}) {
        SCOPED_TRACE(kept);
        QByteArray document;
        for (int i = 0; i < kept; ++i)
            document += lines[i] + '\n';
        // A single 200000-byte line with no end, longer than any piece used below.
        document += QByteArray(200'000, 'A');
        writeTo(path, document);
        const Outcome memory = fromMemory(before, document);
        EXPECT_FALSE(memory.ok);
        EXPECT_TRUE(memory.set == before);
        ASSERT_FALSE(memory.messages.isEmpty());
        // Depending on the cut, the refusal comes from the header check or from a read error, and
        // either is accepted.
        EXPECT_TRUE(memory.messages.last().startsWith(QStringLiteral("Error | Error while opening"))
                    || memory.messages.last().startsWith(QStringLiteral("Open File Error | ")));
        for (const qsizetype piece : {kReadPieceBytes, qsizetype(4096), qsizetype(64)}) {
            SCOPED_TRACE(piece);
            expectSame(fromDisk(before, path, piece), memory);
            // A starting line room of 1 makes nearly every line grow the buffer.
            expectSame(fromDisk(before, path, piece, 1), memory);
        }
    }
}

TEST(KbxReader, PathsThatAreNoRegularFileAreRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.kbx"));
    ASSERT_TRUE(test::makeNamedPipe(pipe));
    const QString huge = dir.filePath(QStringLiteral("huge.kbx"));
    // One byte more than fileio::kMaxTextFileBytes, which the reader is expected to refuse as out
    // of memory.
    ASSERT_TRUE(test::makeSparseFile(huge, fileio::kMaxTextFileBytes + 1));   // larger than the reader takes
    const QString prefix = QStringLiteral("Error while opening the Vornhald Card Set.\r\n\r\n");
    // Devices, a pipe and a folder must all fail as access errors. /dev/zero and /dev/urandom
    // never reach an end of file, and opening a pipe with no writer blocks.
    struct Case { QString path; const char* error; } cases[] = {
        {QStringLiteral("/dev/zero"), "75, Path/File access error"},
        {QStringLiteral("/dev/urandom"), "75, Path/File access error"},
        {QStringLiteral("/dev/null"), "75, Path/File access error"},
        {pipe, "75, Path/File access error"},
        {dir.path(), "75, Path/File access error"},
        {huge, "7, Out of memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        test::ScriptedDialogs dialogs;
        CardSet set = openSetBefore();
        const CardSet before = set;
        {
            // Bounds each read to five seconds, so a read that never returns ends the test with
            // the path named.
            test::HangGuard guard(std::chrono::seconds(5), "reading " + c.path.toStdString());
            EXPECT_FALSE(ReadCardSet(set, c.path));
        }
        EXPECT_EQ(set, before);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.lastMessage(), prefix + QString::fromLatin1(c.error));
    }
}
