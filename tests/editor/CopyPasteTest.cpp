// Copy and paste of whole records through the toolbar: a complete copy that
// later edits do not reach, pasted over another record, also in another set;
// the record pasted over keeps the name its own pictures are written under.

#include "WindowFixture.h"

namespace vh::test {
namespace {

using platform::Icon;

class CopyPaste : public WindowFixture {
protected:
    void copy() { w().tbCardCreator_ButtonClick(QStringLiteral("copy")); }
    void paste() { w().tbCardCreator_ButtonClick(QStringLiteral("paste")); }

    static Card distinctCard(const QString& title)
    {
        Card c;
        c.Title = title;
        c.Copies = 3;
        c.TypeLeft = QStringLiteral("EVENT");
        c.Number = QStringLiteral("7");
        c.ShowPicture = true;
        c.PicTop = -45;
        c.PicLeft = 90;
        c.FrameHeight = 80;
        c.FrameBorder = true;
        c.Artist = QStringLiteral("Ann Example");
        c.BoldText = QStringLiteral("STRENGTH +1");
        c.Information = QStringLiteral("A storm.");
        c.BackKind = 2;
        c.BackColor = 0x00FF00;
        c.FileName = QStringLiteral("C:\\cards\\storm.bmp");
        return c;
    }
};

TEST_F(CopyPaste, PasteMakesTheCurrentCardACopyOfTheOneCopiedBeforeItsEdits)
{
    cards(5);
    set().Cards[2] = distinctCard(QStringLiteral("Storm"));
    w().hsbCard->setValue(2);
    copy();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("The card is copied."));
    EXPECT_EQ(dialogs.messages()[0].caption, QStringLiteral("Copy"));
    EXPECT_EQ(dialogs.messages()[0].icon, Icon::Information);

    w().txtTitle->setText(QStringLiteral("Edited after the copy"));
    const Card copied = distinctCard(QStringLiteral("Storm"));
    set().Cards[5].FileName = QStringLiteral("Five");
    w().hsbCard->setValue(5);
    paste();
    Card expected = copied;
    expected.FileName = QStringLiteral("Five");
    EXPECT_TRUE(set().Cards[5] == expected);
    EXPECT_EQ(set().Cards[5].FileName, QStringLiteral("Five"));
    EXPECT_EQ(set().Cards[2].Title, QStringLiteral("Edited after the copy"));
    // The record keeps its place; the editor shows the pasted contents.
    EXPECT_EQ(set().CurrentCard, 5);
    EXPECT_EQ(set().NumCards, 5);
    EXPECT_EQ(w().lblCurrentCard->text(), QStringLiteral("5 (5)"));
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("Storm"));
    EXPECT_EQ(pv().lblTitle->Caption(), QStringLiteral("Storm"));
    EXPECT_EQ(dialogs.messages().size(), 1u) << "paste asks nothing";

    // Pasting over the card that was copied undoes its edits.
    w().hsbCard->setValue(2);
    paste();
    EXPECT_TRUE(set().Cards[2] == copied);
}

TEST_F(CopyPaste, EachKindHasItsOwnBuffer)
{
    largeCards(2);
    set().LargeCards[1].Title = QStringLiteral("Dragon");
    set().LargeCards[1].FrameWidth = 150;
    set().LargeCards[1].FileName = QStringLiteral("dragon.jpg");
    copy();
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("The large card is copied."));
    w().hsbCardLarge->setValue(2);
    paste();
    LargeCard large = set().LargeCards[1];
    large.FileName.clear();   // the second large card was never written
    EXPECT_TRUE(set().LargeCards[2] == large);
    EXPECT_EQ(w().txtTitleLarge->text(), QStringLiteral("Dragon"));

    characters(2);
    CharacterCard& hero = set().Characters[1];
    hero.Name = QStringLiteral("Mira");
    hero.PiecePicturePath = QStringLiteral("piece.bmp");
    hero.PieceTop = 30;
    hero.BackKind = 3;
    hero.BackPicturePath = QStringLiteral("back.bmp");
    hero.FileName = QStringLiteral("Mira");
    copy();
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("The character card is copied."));
    set().Characters[2].FileName = QStringLiteral("Tor");
    w().hsbCharacter->setValue(2);
    paste();
    CharacterCard character = set().Characters[1];
    character.FileName = QStringLiteral("Tor");
    EXPECT_TRUE(set().Characters[2] == character);

    // The ordinary card's buffer was never filled by the other kinds.
    w().selectTab(1);
    const Card before = set().Cards[1];
    paste();
    EXPECT_TRUE(set().Cards[1] == before);
}

// One kind of card as the window edits it: its tab, name box, add button,
// scroll bar, record names and the pictures a card of it is written as.
struct PastedKind {
    const char* name;
    int tab;
    editor::TextBox* (*nameBox)(editor::frmQDV&);
    void (*add)(editor::frmQDV&);
    int (*count)(CardSet&);
    QString (*fileName)(CardSet&, int);
    const char* summary;           // of a run of two
    std::vector<const char*> words;   // each picture's file name before the card's name
};
void PrintTo(const PastedKind& k, std::ostream* os) { *os << k.name; }

class PasteAndCreateAll : public CopyPaste, public ::testing::WithParamInterface<PastedKind> {
protected:
    QStringList filesOf(const char* title) const
    {
        QStringList names;
        for (const char* word : GetParam().words)
            names << QString::fromLatin1(word) + QString::fromLatin1(title) + QStringLiteral(".bmp");
        return names;
    }
    QByteArray bytes(const QString& name) const
    {
        QFile f(QDir(out).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList written() const { return QDir(out).entryList(QDir::Files, QDir::Name); }

    QString out = tempPath(QStringLiteral("out"));
};

// Copy "First" after it was written, paste it on a new card, call that one
// "Second" and create all: each card is written to files of its own, and
// the first card's pictures are as they were.
TEST_P(PasteAndCreateAll, ThePastedCardIsWrittenUnderItsOwnName)
{
    const PastedKind& k = GetParam();
    ASSERT_TRUE(QDir().mkpath(out));
    set().Settings.SaveTo = out + QLatin1Char('/');
    set().Settings.SaveFormat = 0;
    w().selectTab(k.tab);
    if (k.count(set()) == 0)
        k.add(w());
    ASSERT_EQ(k.count(set()), 1);
    k.nameBox(w())->setText(QStringLiteral("First"));
    w().tbCardCreator_ButtonClick(QStringLiteral("createall"));
    ASSERT_EQ(written(), filesOf("First"));
    std::vector<QByteArray> first;
    for (const QString& name : filesOf("First"))
        first.push_back(bytes(name));

    copy();
    k.add(w());
    ASSERT_EQ(k.fileName(set(), 2), QString());
    paste();
    EXPECT_EQ(k.nameBox(w())->text(), QStringLiteral("First"));
    EXPECT_EQ(k.fileName(set(), 2), QString());
    k.nameBox(w())->setText(QStringLiteral("Second"));
    dialogs.clear();
    w().tbCardCreator_ButtonClick(QStringLiteral("createall"));

    EXPECT_EQ(dialogs.lastMessage(), QString::fromLatin1(k.summary));
    QStringList both = filesOf("First") + filesOf("Second");
    both.sort();
    EXPECT_EQ(written(), both);
    EXPECT_EQ(k.fileName(set(), 1), QStringLiteral("First"));
    EXPECT_EQ(k.fileName(set(), 2), QStringLiteral("Second"));
    for (size_t i = 0; i < first.size(); ++i) {
        const QString mine = filesOf("First")[qsizetype(i)];
        EXPECT_EQ(bytes(mine), first[i]) << mine.toStdString();
        EXPECT_NE(bytes(filesOf("Second")[qsizetype(i)]), first[i]) << mine.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PasteAndCreateAll,
    ::testing::Values(
        PastedKind{"Card", 1, [](editor::frmQDV& w) { return w.txtTitle; },
                   [](editor::frmQDV& w) { w.cmdCardAdd_Click(); }, [](CardSet& s) { return int(s.NumCards); },
                   [](CardSet& s, int i) { return s.Cards[size_t(i)].FileName; }, "2 cards are created.", {""}},
        PastedKind{"LargeCard", 2, [](editor::frmQDV& w) { return w.txtTitleLarge; },
                   [](editor::frmQDV& w) { w.cmdCardAddLarge_Click(); },
                   [](CardSet& s) { return int(s.NumLargeCards); },
                   [](CardSet& s, int i) { return s.LargeCards[size_t(i)].FileName; },
                   "2 large cards are created.", {"Large  "}},
        PastedKind{"Character", 3, [](editor::frmQDV& w) { return w.txtCharName; },
                   [](editor::frmQDV& w) { w.cmdCharacterAdd_Click(); },
                   [](CardSet& s) { return int(s.NumCharacters); },
                   [](CardSet& s, int i) { return s.Characters[size_t(i)].FileName; },
                   "2 characters cards are created.", {"Character  ", "Character Piece  "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopyPaste, TheBufferSurvivesNewAndOpen)
{
    set().Cards[1] = distinctCard(QStringLiteral("Storm"));
    w().ShowCard(1);
    copy();
    const QString path = tempPath(QStringLiteral("other.kbx"));
    dialogs.file(path, 2);
    w().tbCardCreator_ButtonClick(QStringLiteral("save"));

    w().NewSet();
    ASSERT_NE(set().Cards[1].Title, QStringLiteral("Storm"));
    paste();
    Card storm = distinctCard(QStringLiteral("Storm"));
    storm.FileName.clear();
    EXPECT_TRUE(set().Cards[1] == storm);

    set().Cards[1].Title = QStringLiteral("Changed");
    ASSERT_TRUE(w().DoOpenKBX(path));
    cards(2);
    w().hsbCard->setValue(2);
    paste();
    EXPECT_EQ(set().Cards[2].Title, QStringLiteral("Storm"));
}

TEST_F(CopyPaste, PasteOfAKindNeverCopiedDoesNothing)
{
    set().Cards[1] = distinctCard(QStringLiteral("Keep me"));
    w().ShowCard(1);
    const CardSet before = set();
    paste();
    EXPECT_TRUE(set().Cards == before.Cards);
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("Keep me"));
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(CopyPaste, CardBackTabAndKindsWithoutARecordDoNothing)
{
    characters(1);
    set().Characters[1].Name = QStringLiteral("Mira");
    w().selectTab(4);
    copy();
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_FALSE(w().CopiedCharacterFilled);

    // A character copied on its own tab is not pasted on the Card Back tab.
    w().selectTab(3);
    copy();
    w().selectTab(4);
    set().Characters[1].Name = QStringLiteral("Renamed");
    const auto backs = set().NewCardBacks;
    paste();
    EXPECT_EQ(set().Characters[1].Name, QStringLiteral("Renamed"));
    EXPECT_TRUE(set().NewCardBacks == backs);

    // No large card yet: the tab is shown without its handler making one.
    w().CopiedLargeCardFilled = true;
    w().CopiedLargeCard.Title = QStringLiteral("Buffered");
    w().selectTab(2, false);
    ASSERT_EQ(set().NumLargeCards, 0);
    dialogs.clear();
    copy();
    paste();
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_EQ(w().CopiedLargeCard.Title, QStringLiteral("Buffered"));
    EXPECT_EQ(set().LargeCards[0].Title, QString());
}

} // namespace
} // namespace vh::test
