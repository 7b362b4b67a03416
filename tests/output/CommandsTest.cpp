// The output commands end to end: one card through the save dialog, all
// cards of a kind, the built-in backs; files written and read back.

#include "output/Commands.h"
#include "output/FileWriting.h"
#include "render/PictureStore.h"
#include "support/ScriptedDialogs.h"

#include "FakeEditor.h"
#include "ReadBack.h"

#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace vh;
using namespace vh::output;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using test::Face;
using test::FakeEditor;
using test::filled;
using test::outlined;
using test::stampColour;

namespace {

// The blank line the commands put between a message's heading and its detail; expected texts below
// are built as heading, this, then path or reason.
const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// The part of `img` at (x, y) of `part`'s size equals `part` laid on white.
bool holds(const QImage& img, int x, int y, const QImage& part, int w = -1, int h = -1)
{
    // The part is first laid onto an opaque white RGB32 canvas, so transparent pixels are compared
    // as white, as they appear once drawn onto a white output picture.
    QImage p(part.size(), QImage::Format_RGB32);
    p.fill(Qt::white);
    QPainter(&p).drawImage(0, 0, part);
    // A negative width or height means the whole part; callers pass smaller sizes to check only
    // the interior, e.g. a back of W-2 by 254 inside its one-pixel outline.
    w = w < 0 ? p.width() : w;
    h = h < 0 ? p.height() : h;
    // The caller must keep x+w and y+h inside `img`; the expected pixel is compared with its alpha
    // forced to fully opaque.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (img.pixel(x + i, y + j) != (p.pixel(i, j) | 0xFF000000u))
                return false;
    // Any single differing pixel makes the region fail, so JPEG output is never checked with this;
    // it uses test::near with a tolerance instead.
    return true;
}

// Each test gets a fresh temporary root holding an `out` folder, where the set's pictures are
// created, and a `picked` folder that stands for whatever the save dialog returns.
class OutputCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every path below lives under root, so a failed temporary folder makes the rest
        // meaningless.
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(out));
        ASSERT_TRUE(QDir().mkpath(picked));
        // The editor wraps a three-card set tied to `out`; tests that need other counts replace
        // it, which also resets its settings.
        ed = std::make_unique<FakeEditor>(test::outputSet(out, 3));
    }

    // The script records every dialog in the order asked; only file requests are kept here, while
    // messages and folder requests are left out.
    std::vector<platform::FileRequest> fileRequests() const
    {
        std::vector<platform::FileRequest> r;
        // Copies each recorded file request in turn, so index 0 is always the first save dialog
        // that was opened.
        for (const auto& q : script.requests())
            if (q.kind == test::Recorded::Kind::File)
                r.push_back(q.file);
        // Returned by value, so callers may index the result directly.
        return r;
    }
    // Relative names, compared below against sorted lists, so the helper's order is what the
    // expected lists are sorted to match.
    QStringList outFiles() const { return test::filesBelow(out); }
    QString inOut(const QString& name) const { return out + QLatin1Char('/') + name; }
    QString inPicked(const QString& name) const { return picked + QLatin1Char('/') + name; }
    // Settings belong to the set inside the editor, so a test that replaces `ed` must set them
    // again afterwards.
    SetSettings& settings() { return ed->set.Settings; }

    // Declared before `out` and `picked` on purpose: their initializers call root.filePath, which
    // needs root already built.
    QTemporaryDir root;
    QString out = root.filePath(QStringLiteral("out"));
    QString picked = root.filePath(QStringLiteral("picked"));
    // The commands take no dialog argument, so this script answers their dialogs without being
    // passed in; answers are queued with file, folder and answer, and used up in order.
    test::ScriptedDialogs script;
    std::unique_ptr<FakeEditor> ed;
};

} // namespace

TEST_F(OutputCommands, OneCardThroughTheSaveDialog)
{
    // Card 2 is made current and titled, so the proposed name and the drawing both come from it.
    ed->set.Cards[2].Title = QStringLiteral("Dragon");
    ed->set.CurrentCard = 2;
    // The picked name has two dots, which checks below how much of it counts as an extension.
    script.file(inPicked(QStringLiteral("Dr. Who.jpg")));
    CreateOneCard(*ed);
    // Fails if a queued answer was never asked for, e.g. if the command skipped the dialog.
    script.expectAllUsed();

    ASSERT_EQ(fileRequests().size(), 1u);
    const platform::FileRequest r = fileRequests()[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.title, QStringLiteral("Save Card"));
    // The proposal is the title plus the extension of the default format, jpg.
    EXPECT_EQ(r.fileName, QStringLiteral("Dragon.jpg"));
    EXPECT_EQ(r.filter, QStringLiteral("All files(*.*)|*.*|Picture (*.jpg)|*.jpg"));
    EXPECT_EQ(r.defaultExt, QStringLiteral("jpg"));
    // Filter pairs are counted from 1, so 2 selects "Picture (*.jpg)" rather than "All files".
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_TRUE(r.pathMustExist);
    EXPECT_TRUE(r.initialDir.isEmpty());
    ASSERT_FALSE(ed->calls.empty());
    // The card is drawn through the editor's own ShowCard before any picture is written.
    EXPECT_EQ(ed->calls[0], "ShowCard 2");

    // Only the last extension comes off the picked name.
    EXPECT_EQ(ed->set.Cards[2].FileName, QStringLiteral("Dr. Who"));
    const QString written = inPicked(QStringLiteral("Dr. Who.jpg"));
    const test::JpegFile jpg = test::readJpeg(written);
    ASSERT_TRUE(jpg.ok);
    // A face is 152 pixels wide and the back beside it another 152, giving 304; the height is 256
    // for every card kind.
    EXPECT_EQ(jpg.image.size(), QSize(304, 256));
    EXPECT_EQ(jpg.luminanceTable, test::luminanceTableAt(90));
    // x 75 lies inside the front face (x 1 to 150); JPEG is lossy, so the stamp colour is matched
    // within 8.
    EXPECT_TRUE(test::near(jpg.image.pixel(75, 128), stampColour(Face::Card, 2), 8));
    EXPECT_TRUE(outFiles().isEmpty());   // the chosen folder serves this save only
    // SaveTo keeps the output folder, with its trailing separator, whatever folder the dialog
    // picked.
    EXPECT_EQ(settings().SaveTo, out + QLatin1Char('/'));

    ASSERT_EQ(script.messages().size(), 1u);
    const platform::MessageRequest m = script.messages()[0];
    // The confirmation names the full path of the file that was actually written.
    EXPECT_EQ(m.text, QStringLiteral("The card is saved to the filename:") + kCrLf2 + written);
    EXPECT_EQ(m.caption, QStringLiteral("Save card"));
    EXPECT_EQ(m.icon, Icon::Information);
}

TEST_F(OutputCommands, PickedNamesWithoutExtensionOrCancelled)
{
    // A name picked without an extension gets the format's extension on disk, while the record
    // stores the bare name; card 1 is the current card here.
    script.file(inPicked(QStringLiteral("dragon")));
    CreateOneCard(*ed);
    EXPECT_EQ(ed->set.Cards[1].FileName, QStringLiteral("dragon"));
    EXPECT_TRUE(QFileInfo::exists(inPicked(QStringLiteral("dragon.jpg"))));

    // Starts a fresh record for the second half of the test.
    script.clear();
    ed->set.Cards[1].FileName = QStringLiteral("kept");
    // Cancelling leaves the stored name alone, shows no message and writes nothing: only the first
    // save remains in `picked`.
    script.cancelFile();
    CreateOneCard(*ed);
    EXPECT_EQ(ed->set.Cards[1].FileName, QStringLiteral("kept"));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(test::filesBelow(picked), QStringList{QStringLiteral("dragon.jpg")});
}

TEST_F(OutputCommands, OverwriteQuestionAboutTheFileReallyWritten)
{
    // With a prefix, the written name differs from the picked one: "Dragon.bmp" is picked but
    // "Set1 Dragon.bmp" is written, so the dialog's own overwrite prompt never saw that file and
    // the command must ask.
    settings().FilenamePrefix = QStringLiteral("Set1");
    // Format 0 writes BMP, which is why the names here end in .bmp.
    settings().SaveFormat = 0;
    ed->set.Cards[1].Title = QStringLiteral("Dragon");
    const QString real = inPicked(QStringLiteral("Set1 Dragon.bmp"));
    {
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // No: nothing written, nothing stored, no confirmation.
    script.file(inPicked(QStringLiteral("Dragon.bmp"))).answer(Answer::No);
    CreateOneCard(*ed);
    script.expectAllUsed();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_TRUE(script.messages()[0].text.startsWith(QStringLiteral("Set1 Dragon.bmp already exists.")));
    EXPECT_EQ(script.messages()[0].buttons, Buttons::YesNo);
    // After No the file keeps its old bytes and the record keeps its empty name.
    EXPECT_EQ(test::fileBytes(real), QByteArray("old"));
    EXPECT_EQ(ed->set.Cards[1].FileName, QString());

    // Yes: replaced, and the confirmation names the file written.
    script.clear();
    script.file(inPicked(QStringLiteral("Dragon.bmp"))).answer(Answer::Yes);
    CreateOneCard(*ed);
    script.expectAllUsed();
    // A width of 304 shows that real BMP content replaced the three old bytes.
    EXPECT_EQ(test::readBmp(real).width, 304);
    EXPECT_EQ(ed->set.Cards[1].FileName, QStringLiteral("Dragon"));
    EXPECT_EQ(script.lastMessage(), QStringLiteral("The card is saved to the filename:") + kCrLf2 + real);
    // Only the prefixed name is written; the picked name itself never appears on disk.
    EXPECT_FALSE(QFileInfo::exists(inPicked(QStringLiteral("Dragon.bmp"))));

    // Picked and written alike: the dialog has asked already.
    script.clear();
    // Without a prefix, picking "Set1 Dragon.bmp" makes picked and written paths equal, so no
    // second question comes: the only message is the information box.
    settings().FilenamePrefix.clear();
    script.file(real);   // base "Set1 Dragon"
    CreateOneCard(*ed);
    script.expectAllUsed();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, Icon::Information);
}

TEST_F(OutputCommands, SpacesReplacedInTheWrittenNameOnly)
{
    // Underscores replace spaces in the file name only; the folder "my cards" keeps its space, and
    // format 2 writes GIF.
    settings().ReplaceSpaces = true;
    settings().SaveFormat = 2;
    ed->set.Cards[1].Title = QStringLiteral("Red Dragon");
    QDir().mkpath(inPicked(QStringLiteral("my cards")));
    script.file(inPicked(QStringLiteral("my cards/Red Dragon.gif")));
    CreateOneCard(*ed);
    const QString written = inPicked(QStringLiteral("my cards/Red_Dragon.gif"));
    EXPECT_TRUE(test::readGif(written).ok);
    // The record keeps the title with its space, so a later save proposes the name the user saw.
    EXPECT_EQ(ed->set.Cards[1].FileName, QStringLiteral("Red Dragon"));
    EXPECT_EQ(script.lastMessage(), QStringLiteral("The card is saved to the filename:") + kCrLf2 + written);
}

TEST_F(OutputCommands, EveryKindComposedAndNamed)
{
    // One record of each further kind is added, all titled "Hero", so only the kind's word and the
    // picture sizes differ between cases.
    test::addLargeCards(ed->set, 1);
    test::addCharacters(ed->set, 1);
    test::addNewCardBacks(ed->set, 1);
    ed->set.Cards[1].Title = QStringLiteral("Hero");
    ed->set.Cards[1].BackKind = 3;
    ed->set.LargeCards[1].Title = QStringLiteral("Hero");
    ed->set.Characters[1].Name = QStringLiteral("Hero");
    ed->set.Characters[1].BackKind = 2;
    ed->set.NewCardBacks[1].Name = QStringLiteral("Hero");
    settings().SaveFormat = 0;   // exact pixels

    // Each row gives the tab, the NoBack setting, the expected dialog title and the files expected
    // with their widths; the first file is the one checked for face and back.
    struct Case {
        Tab tab;
        bool noBack;
        const char* title;
        // A character writes two files, its card and its playing piece, from one dialog; a new
        // card back is 152 wide whether NoBack is set or not.
        std::vector<std::pair<const char*, int>> files;   // name, width
    } cases[] = {
        {Tab::Card, false, "Save Card", {{"Hero.bmp", 304}}},
        {Tab::Card, true, "Save Card", {{"Hero.bmp", 152}}},
        {Tab::LargeCard, false, "Save Large Card", {{"Large  Hero.bmp", 608}}},
        {Tab::LargeCard, true, "Save Large Card", {{"Large  Hero.bmp", 304}}},
        {Tab::Character, false, "Save Character Card", {{"Character  Hero.bmp", 608}, {"Character Piece  Hero.bmp", 304}}},
        {Tab::Character, true, "Save Character Card", {{"Character  Hero.bmp", 304}, {"Character Piece  Hero.bmp", 304}}},
        {Tab::CardBack, false, "Save New Card Back", {{"Hero.bmp", 152}}},
        {Tab::CardBack, true, "Save New Card Back", {{"Hero.bmp", 152}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.title << " noBack " << c.noBack);
        // The folder is emptied every round, so filesBelow sees only the files written in this
        // round.
        QDir(picked).removeRecursively();
        QDir().mkpath(picked);
        script.clear();
        ed->calls.clear();
        ed->tab = c.tab;
        settings().NoBack = c.noBack;
        // Picked without an extension, so each kind's own naming and the .bmp extension decide the
        // final names.
        script.file(inPicked(QStringLiteral("Hero")));
        CreateOneCard(*ed);
        script.expectAllUsed();
        ASSERT_EQ(fileRequests().size(), 1u);
        EXPECT_EQ(fileRequests()[0].title, QString::fromUtf8(c.title));
        QStringList expected;
        for (const auto& [name, width] : c.files)
            expected << QString::fromUtf8(name);
        expected.sort();
        EXPECT_EQ(test::filesBelow(picked), expected);

        const QImage first = test::readBmp(inPicked(QString::fromUtf8(c.files[0].first))).image;
        ASSERT_EQ(first.size(), QSize(c.files[0].second, 256));
        // W is the width of one face: 304 for large and character cards, 152 for cards and card
        // backs; e.g. a large card with its back is 2 * 304 = 608 wide.
        const int W = c.tab == Tab::LargeCard || c.tab == Tab::Character ? 304 : 152;
        const Face face = c.tab == Tab::Card        ? Face::Card
                          : c.tab == Tab::LargeCard ? Face::Large
                          : c.tab == Tab::Character ? Face::Character
                                                    : Face::NewBack;
        // Every face has a one-pixel outline, and its interior carries the stamp colour of record
        // 1 of that kind.
        EXPECT_TRUE(outlined(first, 0, 0, W - 1, 255));
        EXPECT_TRUE(filled(first, 1, 1, W - 2, 254, stampColour(face, 1)));
        // A back half exists only when the picture is twice a face wide; NoBack rows and card
        // backs are single.
        if (first.width() == 2 * W) {
            EXPECT_TRUE(outlined(first, W, 0, 2 * W - 1, 255));
            const QImage& back = c.tab == Tab::Card        ? render::store::imgCB(2)
                                 : c.tab == Tab::LargeCard ? render::store::imgChB(3)
                                                           : render::store::imgChB(2);
            // The back is compared inside its outline, starting at W+1, over W-2 by 254 pixels.
            EXPECT_TRUE(holds(first, W + 1, 1, back, W - 2, 254));
        }
        // The playing piece is always 304 by 256: two outlined 152-wide halves, both filled with
        // the piece colour.
        if (c.files.size() == 2) {
            const QImage piece = test::readBmp(inPicked(QString::fromUtf8(c.files[1].first))).image;
            ASSERT_EQ(piece.size(), QSize(304, 256));
            EXPECT_TRUE(outlined(piece, 0, 0, 151, 255));
            EXPECT_TRUE(outlined(piece, 152, 0, 303, 255));
            EXPECT_TRUE(filled(piece, 1, 1, 150, 254, stampColour(Face::Piece, 1)));
            EXPECT_TRUE(filled(piece, 153, 1, 302, 254, stampColour(Face::Piece, 1)));
            // The confirmation names the card, not the playing piece.
            EXPECT_EQ(script.lastMessage(), QStringLiteral("The character card is saved to the filename:") + kCrLf2
                                                + inPicked(QStringLiteral("Character  Hero.bmp")));
        }
        // The card-back tab draws through ShowNewCardBack twice and then DrawNewCardBack, in that
        // order.
        if (c.tab == Tab::CardBack) {
            const std::vector<std::string> order = {"ShowNewCardBack 1", "ShowNewCardBack 1", "DrawNewCardBack 1"};
            EXPECT_EQ(ed->calls, order);
        }
    }
}

TEST_F(OutputCommands, FacesAsTheRenderersDrawThem)
{
    // Whatever the renderers draw lands unchanged beside the back.
    ed->stampFaces = false;
    // BMP keeps exact pixels, so holds can compare the renderer's output pixel for pixel.
    settings().SaveFormat = 0;
    CreateAllCards(*ed);
    const QImage pic = test::readBmp(inOut(QStringLiteral("Card 1.bmp"))).image;
    ASSERT_EQ(pic.size(), QSize(304, 256));
    // The same surface the command drew is fetched again here to compare against the file.
    ed->ShowCard(1);
    const QImage face = ed->cardSurface();
    // A face without its outline is 150 by 254, placed at (1, 1); the back follows at 152 + 1 =
    // 153.
    ASSERT_EQ(face.size(), QSize(150, 254));
    EXPECT_TRUE(holds(pic, 1, 1, face));
    EXPECT_TRUE(holds(pic, 153, 1, render::store::imgCB(0)));
    EXPECT_TRUE(outlined(pic, 0, 0, 151, 255));
    EXPECT_TRUE(outlined(pic, 152, 0, 303, 255));
}

TEST_F(OutputCommands, CreateAllWritesOneFilePerRecord)
{
    // A stored file name wins over the title, so card 2 is written as "Old Name.jpg" while the
    // others use their titles.
    ed->set.Cards[2].FileName = QStringLiteral("Old Name");   // saved before, elsewhere
    ed->set.CurrentCard = 2;
    CreateAllCards(*ed);
    EXPECT_EQ(outFiles(), (QStringList{QStringLiteral("Card 1.jpg"), QStringLiteral("Card 3.jpg"),
                                       QStringLiteral("Old Name.jpg")}));
    // Indexed by record number; slot 0 is unused, as the set's records start at 1.
    const QString names[] = {QString(), QStringLiteral("Card 1.jpg"), QStringLiteral("Old Name.jpg"),
                             QStringLiteral("Card 3.jpg")};
    for (int i = 1; i <= 3; ++i) {
        const test::JpegFile jpg = test::readJpeg(inOut(names[i]));
        ASSERT_TRUE(jpg.ok) << i;
        EXPECT_EQ(jpg.image.size(), QSize(304, 256));
        EXPECT_TRUE(test::near(jpg.image.pixel(75, 128), stampColour(Face::Card, i), 8)) << i;
    }
    EXPECT_EQ(ed->set.Cards[1].FileName, QStringLiteral("Card 1"));
    EXPECT_EQ(ed->set.Cards[2].FileName, QStringLiteral("Old Name"));
    EXPECT_EQ(ed->set.Cards[3].FileName, QStringLiteral("Card 3"));
    // The editor is marked busy, each card drawn in order, the current card 2 drawn again, then
    // idle, so the screen ends where it began.
    const std::vector<std::string> calls = {"busy", "ShowCard 1", "ShowCard 2", "ShowCard 3", "ShowCard 2", "idle"};
    EXPECT_EQ(ed->calls, calls);
    EXPECT_EQ(ed->set.CurrentCard, 2);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, QStringLiteral("3 cards are created."));
    EXPECT_EQ(script.messages()[0].caption, QStringLiteral("Create cards"));
    EXPECT_EQ(script.messages()[0].icon, Icon::Information);
    // Creating all cards never opens a file dialog; everything goes to the output folder.
    EXPECT_TRUE(fileRequests().empty());
}

TEST_F(OutputCommands, CreateAllNamesWithNumbersAndCounts)
{
    ed = std::make_unique<FakeEditor>(test::outputSet(out, 12));
    // With a number added, 12 cards get two-digit numbers after the prefix: "01" for the first,
    // "12" for the last.
    settings().AddCardNumber = true;
    settings().FilenamePrefix = QStringLiteral("Set1");
    settings().SaveFormat = 0;
    CreateAllCards(*ed);
    const QStringList files = outFiles();
    ASSERT_EQ(files.size(), 12);
    EXPECT_TRUE(files.contains(QStringLiteral("Set1 01 Card 1.bmp")));
    EXPECT_TRUE(files.contains(QStringLiteral("Set1 12 Card 12.bmp")));
    EXPECT_EQ(script.lastMessage(), QStringLiteral("12 cards are created."));

    script.clear();
    // One card gives the singular wording "1 card is".
    ed = std::make_unique<FakeEditor>(test::outputSet(out, 1));
    CreateAllCards(*ed);
    EXPECT_EQ(script.lastMessage(), QStringLiteral("1 card is created."));
}

TEST_F(OutputCommands, CreateAllLargeAndCharacterCards)
{
    test::addLargeCards(ed->set, 1);
    test::addCharacters(ed->set, 2);
    ed->tab = Tab::LargeCard;
    // CreateAllOfTab follows the editor's tab; the large-card tab writes one file per large card
    // and repaints.
    CreateAllOfTab(*ed);
    EXPECT_EQ(script.lastMessage(), QStringLiteral("1 large card is created."));
    EXPECT_EQ(script.messages().back().caption, QStringLiteral("Create large cards"));
    EXPECT_TRUE(outFiles().contains(QStringLiteral("Large  LARGE CARD 1.jpg")));
    EXPECT_NE(std::find(ed->calls.begin(), ed->calls.end(), "repaint"), ed->calls.end());

    script.clear();
    ed->tab = Tab::CardBack;   // treated like the character tab
    CreateAllOfTab(*ed);
    EXPECT_EQ(script.lastMessage(), QStringLiteral("2 characters cards are created."));
    // The caption stays "Create large cards" for characters too, and each character writes two
    // files.
    EXPECT_EQ(script.messages().back().caption, QStringLiteral("Create large cards"));
    for (const char* name : {"Character  CHARACTER 1.jpg", "Character Piece  CHARACTER 1.jpg",
                             "Character  CHARACTER 2.jpg", "Character Piece  CHARACTER 2.jpg"}) {
        const test::JpegFile jpg = test::readJpeg(inOut(QString::fromUtf8(name)));
        EXPECT_TRUE(jpg.ok) << name;
    }
    EXPECT_EQ(test::readJpeg(inOut(QStringLiteral("Character  CHARACTER 2.jpg"))).image.size(), QSize(608, 256));
    // 1 large card plus 2 characters times 2 pictures gives 5 files.
    EXPECT_EQ(outFiles().size(), 5);
}

TEST_F(OutputCommands, AKindWithoutRecordsWritesNothing)
{
    // For each of these kinds the set holds only slot 0, which counts as no records: neither
    // command draws, asks or writes.
    for (Tab tab : {Tab::LargeCard, Tab::Character, Tab::CardBack}) {
        ed->tab = tab;
        ed->calls.clear();
        CreateAllOfTab(*ed);
        CreateOneCard(*ed);
        EXPECT_TRUE(ed->calls.empty()) << int(tab);
    }
    EXPECT_TRUE(script.requests().empty());
    EXPECT_TRUE(outFiles().isEmpty());
    // Slot 0 is still there afterwards, untouched, with no name stored.
    EXPECT_EQ(ed->set.LargeCards.size(), 1u);
    EXPECT_EQ(ed->set.LargeCards[0].FileName, QString());
}

TEST_F(OutputCommands, HostileTitlesStayInTheChosenFolder)
{
    ed = std::make_unique<FakeEditor>(test::outputSet(out, 5));
    // Titles with parent references, a separator, nothing, 300 characters and a bare "..", with a
    // prefix that also climbs upward.
    const QString titles[] = {QStringLiteral("../x"), QStringLiteral("a/b"), QString(), QString(300, QLatin1Char('y')),
                              QStringLiteral("..")};
    for (int i = 0; i < 5; ++i)
        ed->set.Cards[size_t(i + 1)].Title = titles[i];
    settings().FilenamePrefix = QStringLiteral("../../");
    CreateAllCards(*ed);
    EXPECT_EQ(script.lastMessage(), QStringLiteral("5 cards are created."));
    // Listed from root, so a file escaping `out` would show up here too.
    const QStringList all = test::filesBelow(root.path());
    EXPECT_EQ(all.size(), 5);
    for (const QString& f : all) {
        EXPECT_TRUE(f.startsWith(QStringLiteral("out/"))) << f.toStdString();
        // Exactly one separator means every file sits directly in `out`, not in a subfolder or
        // above it.
        EXPECT_EQ(f.count(QLatin1Char('/')), 1) << f.toStdString();
        // 255 bytes is the usual limit for one name on common file systems, so the 300-character
        // title is cut.
        EXPECT_LE(QFileInfo(f).fileName().toUtf8().size(), 255);
        EXPECT_TRUE(f.endsWith(QStringLiteral(".jpg")));
    }
    EXPECT_TRUE(all.contains(QStringLiteral("out/___.._ Untitled.jpg")));
    // The records keep their titles as file names.
    EXPECT_EQ(ed->set.Cards[1].FileName, QStringLiteral("../x"));

    // The dialog proposes a safe name.
    script.clear();
    // The proposal for "../x" replaces its two dots and its separator with one underscore each,
    // giving "___x".
    ed->set.CurrentCard = 1;
    script.cancelFile();
    CreateOneCard(*ed);
    ASSERT_EQ(fileRequests().size(), 1u);
    EXPECT_EQ(fileRequests()[0].fileName, QStringLiteral("___x.jpg"));
    // An empty title proposes a visible name, never ".jpg".
    script.clear();
    // Card 3 has the empty title, so the proposal falls back to "Untitled" rather than a bare
    // extension.
    ed->set.CurrentCard = 3;
    script.cancelFile();
    CreateOneCard(*ed);
    ASSERT_EQ(fileRequests().size(), 1u);
    EXPECT_EQ(fileRequests()[0].fileName, QStringLiteral("Untitled.jpg"));
}

TEST_F(OutputCommands, AFailedWriteKeepsTheOldFileAndIsNeverConfirmed)
{
    settings().SaveFormat = 0;
    // A three-byte file stands where the next save would write, to show it survives a failed
    // write.
    const QString old = inOut(QStringLiteral("Card 1.bmp"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    {
        // Inside this scope the limit makes the 304-wide BMP writes fail.
        test::FileSizeLimit full(4096);
        script.file(old);
        CreateOneCard(*ed);
        ASSERT_EQ(script.messages().size(), 1u);
        // The failure text carries a number and a reason after the blank line, with a critical
        // icon and its own caption.
        EXPECT_EQ(script.messages()[0].text, QStringLiteral("Something went wrong.\r\n\r\n57, Device I/O error"));
        EXPECT_EQ(script.messages()[0].caption, QStringLiteral("Saving the card"));
        EXPECT_EQ(script.messages()[0].icon, Icon::Critical);

        script.clear();
        // Creating all under the same limit fails for every card.
        CreateAllCards(*ed);
    }
    // The old bytes survive, so a failed picture never replaces the file it was meant to
    // overwrite.
    EXPECT_EQ(test::fileBytes(old), QByteArray("old"));
    // No partial files are left behind for cards 2 and 3.
    EXPECT_EQ(outFiles(), QStringList{QStringLiteral("Card 1.bmp")});
    // The first failed picture in its box, then the summary naming them all.
    const auto messages = script.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Something went wrong.\r\n\r\n57, Device I/O error"));
    const QString summary = messages.back().text;
    // The summary counts 0 cards and names every path that failed.
    EXPECT_TRUE(summary.startsWith(QStringLiteral("0 cards are created."))) << summary.toStdString();
    for (const char* name : {"Card 1.bmp", "Card 2.bmp", "Card 3.bmp"})
        EXPECT_TRUE(summary.contains(inOut(QString::fromUtf8(name)))) << name;
    EXPECT_EQ(messages.back().caption, QStringLiteral("Create cards"));
}

TEST_F(OutputCommands, AGifFileThatCannotBeWrittenNamesTheReason)
{
    // Every writer, the large-card one included, words it alike.
    settings().SaveFormat = 2;
    // The output folder does not exist, so every write fails before any bytes land.
    settings().SaveTo = out + QStringLiteral("/missing/");
    // One card only, so the card writer adds exactly one failure and one summary.
    ed->set.NumCards = 1;
    test::addLargeCards(ed->set, 1);
    test::addCharacters(ed->set, 1);
    CreateAllCards(*ed);
    CreateAllLargeCards(*ed);
    // A character's two pictures saved on their own: a box for each.
    ASSERT_TRUE(ed->ShowCharacter(1));
    EXPECT_FALSE(SaveCharacterCard(*ed, 1, false, false, false, 0));
    const auto messages = script.messages();
    // Card failure and summary (0, 1), large card failure and summary (2, 3), then one box each
    // for the character card (4) and its playing piece (5): six in all.
    ASSERT_EQ(messages.size(), 6u);
    const QString reason = QStringLiteral("Something went wrong.") + kCrLf2 + QStringLiteral("76, Path not found");
    const struct {
        size_t at;
        const char* caption;
    } cases[] = {{0, "Saving the card"},
                 {2, "Saving the large card"},
                 {4, "Saving the character card"},
                 {5, "Saving the playing piece card"}};
    for (const auto& c : cases) {
        EXPECT_EQ(messages[c.at].text, reason) << c.caption;
        EXPECT_EQ(messages[c.at].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(messages[c.at].icon, Icon::Critical) << c.caption;
    }
    EXPECT_TRUE(outFiles().isEmpty());
}

TEST_F(OutputCommands, AnUnwritableFolderShowsTheFailure)
{
    // Mode bits do not stop root, so the test would prove nothing there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    // Format 1 writes JPEG; the first run fills the folder so the second has files to overwrite.
    settings().SaveFormat = 1;
    CreateAllCards(*ed);
    const QByteArray before = test::fileBytes(inOut(QStringLiteral("Card 2.jpg")));
    ASSERT_FALSE(before.isEmpty());
    ::chmod(QFile::encodeName(out).constData(), 0555);
    script.clear();
    ed->stampFaces = false;
    CreateAllCards(*ed);
    ::chmod(QFile::encodeName(out).constData(), 0755);
    EXPECT_EQ(test::fileBytes(inOut(QStringLiteral("Card 2.jpg"))), before);
    // Three failure boxes, one for each card, then the summary.
    EXPECT_EQ(script.messages().size(), 4u);
    EXPECT_TRUE(script.lastMessage().startsWith(QStringLiteral("0 cards are created.")));
}

TEST_F(OutputCommands, EmptyPicturesNeverReachTheEncoder)
{
    test::addLargeCards(ed->set, 1);
    // The renderers hand back null pictures, which the writers turn away with their own error
    // before encoding.
    ed->nullFaces = true;
    CreateAllLargeCards(*ed);
    ASSERT_GE(script.messages().size(), 2u);
    // Every writer names the cause.
    EXPECT_TRUE(script.messages()[0].text.startsWith(QStringLiteral("Something went wrong.\r\n\r\n26001, ")))
        << script.messages()[0].text.toStdString();
    EXPECT_EQ(script.messages()[0].caption, QStringLiteral("Saving the large card"));
    EXPECT_TRUE(script.lastMessage().startsWith(QStringLiteral("0 large cards are created.")));

    script.clear();
    // With a single card the card writer adds exactly one failure and the summary.
    ed->set.NumCards = 1;
    CreateAllCards(*ed);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].text,
              QStringLiteral("Something went wrong.\r\n\r\n26001, Failed to save to JPG: the picture is empty"));
    EXPECT_TRUE(outFiles().isEmpty());
}

TEST_F(OutputCommands, AnUnknownPictureFormatIsRefused)
{
    // 7 is outside the formats used here (0 BMP, 1 JPEG, 2 GIF): one critical box, no dialog and
    // no name stored.
    settings().SaveFormat = 7;
    CreateOneCard(*ed);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, Icon::Critical);
    EXPECT_TRUE(fileRequests().empty());
    EXPECT_EQ(ed->set.Cards[1].FileName, QString());

    script.clear();
    ed->calls.clear();
    CreateAllCards(*ed);
    // Creating all stops at that single box, with no per-card failures and no summary.
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_TRUE(outFiles().isEmpty());
}

TEST_F(OutputCommands, ARecordThatCannotBeDrawnIsNotWritten)
{
    // Drawing record 2 fails, so it is skipped; the others are still written and the summary names
    // the skipped card.
    ed->failShow = {2};
    CreateAllCards(*ed);
    EXPECT_EQ(outFiles(), (QStringList{QStringLiteral("Card 1.jpg"), QStringLiteral("Card 3.jpg")}));
    EXPECT_TRUE(script.lastMessage().startsWith(QStringLiteral("2 cards are created.")));
    EXPECT_TRUE(script.lastMessage().contains(QStringLiteral("Card 2")));
}

TEST_F(OutputCommands, DirectSavesWithAndWithoutDialog)
{
    settings().SaveFormat = 0;
    // A stored name and a confirmation: no dialog, into the output folder.
    ed->set.Cards[1].FileName = QStringLiteral("Stored");
    ed->ShowCard(1);
    // With a stored name and confirmation on, the picture goes straight to the output folder under
    // that name.
    EXPECT_TRUE(SaveCard(*ed, 1, false, true, false, 0));
    EXPECT_TRUE(fileRequests().empty());
    EXPECT_EQ(script.lastMessage(),
              QStringLiteral("The card is saved to the filename:") + kCrLf2 + inOut(QStringLiteral("Stored.bmp")));

    // No stored name and a confirmation asked for: the dialog.
    script.clear();
    script.cancelFile();
    // Cancelling the dialog makes SaveCard report false.
    EXPECT_FALSE(SaveCard(*ed, 2, false, true, false, 0));
    EXPECT_EQ(fileRequests().size(), 1u);

    // Sheet mode writes no picture of its own, but the record gets its name.
    script.clear();
    // Sheet mode writes nothing of its own here, yet the record is named after its title.
    EXPECT_TRUE(SaveCard(*ed, 3, false, false, true, 1));
    EXPECT_EQ(ed->set.Cards[3].FileName, QStringLiteral("Card 3"));
    EXPECT_EQ(outFiles(), QStringList{QStringLiteral("Stored.bmp")});
    EXPECT_TRUE(script.requests().empty());

    // An index outside the list writes nothing.
    EXPECT_FALSE(SaveCard(*ed, 9, false, false, false, 0));
    // Slot 0 counts as outside the list as well.
    EXPECT_FALSE(SaveCard(*ed, 0, false, false, false, 0));
}

TEST_F(OutputCommands, GifKeepsTheCardsColours)
{
    settings().SaveFormat = 2;
    // No back, so the picture is one 152-wide face.
    settings().NoBack = true;
    CreateAllCards(*ed);
    const test::GifFile gif = test::readGif(inOut(QStringLiteral("Card 2.gif")));
    ASSERT_TRUE(gif.ok);
    ASSERT_EQ(gif.image.size(), QSize(152, 256));
    // Unlike JPEG, the GIF keeps the stamp colour exact, so filled needs no tolerance.
    EXPECT_TRUE(filled(gif.image, 1, 1, 150, 254, stampColour(Face::Card, 2)));
    EXPECT_TRUE(outlined(gif.image, 0, 0, 151, 255));
}

TEST_F(OutputCommands, ExportOfTheBuiltInBacks)
{
    // A set with a card back kind of its own exports the same files.
    ed->set.CardBackKinds.push_back(CardBackKind{QStringLiteral("Mine"), QStringLiteral("/nowhere.bmp"), false});
    ed->set.NumCardBackKinds = 28;
    script.folder(out);
    ExportCardBacks(*ed);
    script.expectAllUsed();
    // Two requests: the folder dialog, then the final message.
    ASSERT_EQ(script.requests().size(), 2u);
    EXPECT_EQ(script.requests()[0].title, QStringLiteral("Choose a directory from the list."));
    EXPECT_EQ(script.lastMessage(), QStringLiteral("All card backs are exported."));
    EXPECT_EQ(script.messages()[0].caption, QStringLiteral("Export"));
    EXPECT_EQ(script.messages()[0].icon, Icon::Information);

    QStringList expected;
    // 26 built-in card backs plus 3 character backs give 29 files.
    for (int k = 0; k < 26; ++k)
        expected << builtInCardBackNames()[k] + QStringLiteral(".bmp");
    for (int n = 0; n < 3; ++n)
        expected << QStringLiteral("character back %1.bmp").arg(n);
    expected.sort();
    EXPECT_EQ(outFiles(), expected);
    for (int k : {0, 13, 25}) {
        const test::BmpFile bmp = test::readBmp(inOut(builtInCardBackNames()[k] + QStringLiteral(".bmp")));
        // Card backs are written as 24-bit BMPs of 150 by 254, the face size without any outline.
        EXPECT_EQ(bmp.bitCount, 24);
        EXPECT_EQ(QSize(bmp.width, bmp.height), QSize(150, 254));
        EXPECT_TRUE(holds(bmp.image, 0, 0, render::store::imgCB(k))) << k;
    }
    for (int n = 0; n < 3; ++n) {
        const test::BmpFile bmp = test::readBmp(inOut(QStringLiteral("character back %1.bmp").arg(n)));
        // Character backs are 302 by 254, likewise without an outline.
        EXPECT_EQ(QSize(bmp.width, bmp.height), QSize(302, 254));
        EXPECT_TRUE(holds(bmp.image, 0, 0, render::store::imgChB(n))) << n;
    }

    // Again into the same folder: replaced without a question.
    script.clear();
    // A folder given with a trailing separator ends in the same place.
    script.folder(out + QLatin1Char('/'));
    ExportCardBacks(*ed);
    EXPECT_EQ(script.messages().size(), 1u);
    // Still 29, so existing files were replaced, not renamed or duplicated.
    EXPECT_EQ(outFiles().size(), 29);

    // Cancelled: nothing, silently.
    script.clear();
    // nullopt stands for a cancelled folder dialog.
    script.folder(std::nullopt);
    ExportCardBacks(*ed);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(OutputCommands, AFailedExportEndsAtThatFile)
{
    script.folder(out);
    {
        // A 150 by 254 24-bit back needs 150 * 254 * 3 = 114300 bytes of pixels, far above 1000,
        // so the first file already fails.
        test::FileSizeLimit full(1000);
        ExportCardBacks(*ed);
    }
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].icon, Icon::Critical);
    EXPECT_TRUE(script.lastMessage().startsWith(QStringLiteral("Something went wrong.")));
    // The export stops there: one critical box, no success message, no files.
    EXPECT_TRUE(outFiles().isEmpty());
}

TEST(BrowseForFolder, TrailingSeparatorOrNothing)
{
    test::ScriptedDialogs script;
    // Four answers in turn: a plain folder, the root, a cancel and an empty string.
    script.folder(QStringLiteral("/tmp/cards")).folder(QStringLiteral("/")).folder(std::nullopt).folder(QString());
    EXPECT_EQ(BrowseForFolder(), QStringLiteral("/tmp/cards/"));
    // A path already ending in a separator gets no second one.
    EXPECT_EQ(BrowseForFolder(), QStringLiteral("/"));
    EXPECT_EQ(BrowseForFolder(), QString());
    // Cancelling and an empty answer both give an empty string.
    EXPECT_EQ(BrowseForFolder(), QString());
    script.expectAllUsed();
}
