// Runs of many records: pictures are encoded and written on other threads
// while the next record is drawn, yet every message, the summary and the
// files come out as they would one record after the other.

#include "output/Commands.h"
#include "output/WriterThread.h"
#include "support/FullDisk.h"
#include "support/ScriptedDialogs.h"

#include "FakeEditor.h"
#include "ReadBack.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace vh;
using namespace vh::output;
using platform::Icon;
using test::Face;
using test::FakeEditor;
using test::stampColour;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// Passes every request on to the script, counting those that do not come
// from the thread that made the gate.
class MainThreadOnly : public platform::Dialogs {
public:
    explicit MainThreadOnly(platform::Dialogs* to) : to_(to) { previous_ = platform::installDialogs(this); }
    ~MainThreadOnly() override { platform::installDialogs(previous_); }
    MainThreadOnly(const MainThreadOnly&) = delete;
    MainThreadOnly& operator=(const MainThreadOnly&) = delete;

    std::atomic<int> elsewhere{0};

    platform::Answer message(const platform::MessageRequest& r) override
    {
        check();
        return to_->message(r);
    }
    std::optional<platform::FileResult> chooseFile(const platform::FileRequest& r) override
    {
        check();
        return to_->chooseFile(r);
    }
    std::optional<quint32> chooseColor(quint32 c, const QString& t) override
    {
        check();
        return to_->chooseColor(c, t);
    }
    int showModal(QDialog& form) override
    {
        check();
        return to_->showModal(form);
    }
    std::unique_ptr<platform::Waiting> showWaiting(const platform::WaitRequest& r) override
    {
        check();
        return to_->showWaiting(r);
    }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& f, const QString& t) override
    {
        check();
        return to_->chooseFont(f, t);
    }
    std::optional<QString> chooseFolder(const QString& p) override
    {
        check();
        return to_->chooseFolder(p);
    }
    std::optional<QString> inputText(const QString& p, const QString& t, const QString& d) override
    {
        check();
        return to_->inputText(p, t, d);
    }

private:
    void check()
    {
        if (std::this_thread::get_id() != owner_)
            ++elsewhere;
    }
    platform::Dialogs* to_;
    platform::Dialogs* previous_ = nullptr;
    std::thread::id owner_ = std::this_thread::get_id();
};

class CreateAllRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(out));
    }
    void TearDown() override { EXPECT_EQ(gate.elsewhere, 0) << "a dialog was asked for off the main thread"; }

    QString inOut(const QString& name) const { return out + QLatin1Char('/') + name; }
    // The target of a picture made a folder: its write must fail.
    void blockWith(const QString& name) { ASSERT_TRUE(QDir().mkpath(inOut(name))); }
    QStringList outFiles() const { return test::filesBelow(out); }

    QTemporaryDir root;
    QString out = root.filePath(QStringLiteral("out"));
    test::ScriptedDialogs script;
    MainThreadOnly gate{&script};
};

} // namespace

TEST_F(CreateAllRuns, FailuresInTheMiddleAreReportedInRecordOrder)
{
    // More records than pictures in flight, so the run waits on its writer
    // as well as taking finished pictures back on its own.
    constexpr int kCards = 20;
    FakeEditor ed(test::outputSet(out, kCards));
    ed.set.CurrentCard = 5;
    blockWith(QStringLiteral("Card 3.jpg"));
    blockWith(QStringLiteral("Card 11.jpg"));
    blockWith(QStringLiteral("Card 12.jpg"));
    ed.failShow = {7};

    CreateAllCards(ed);

    // The first failed file in its box, then every one in the summary.
    const auto messages = script.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Something went wrong.\r\n\r\n75, Path/File access error"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Saving the card"));
    EXPECT_EQ(messages[0].icon, Icon::Critical);
    EXPECT_EQ(messages[1].text, QStringLiteral("16 cards are created.") + kCrLf2 + QStringLiteral("Not written:") + kCrLf
                                    + inOut(QStringLiteral("Card 3.jpg")) + kCrLf + QStringLiteral("Card 7") + kCrLf
                                    + inOut(QStringLiteral("Card 11.jpg")) + kCrLf
                                    + inOut(QStringLiteral("Card 12.jpg")));
    EXPECT_EQ(messages[1].caption, QStringLiteral("Create cards"));
    EXPECT_EQ(messages[1].icon, Icon::Critical);

    // Every file is whole once the command has returned, each with its own
    // record's face, and no temporary file is left behind.
    QStringList expected;
    for (int i = 1; i <= kCards; ++i) {
        if (i == 3 || i == 7 || i == 11 || i == 12)
            continue;
        const QString name = QStringLiteral("Card %1.jpg").arg(i);
        expected << name;
        const test::JpegFile jpg = test::readJpeg(inOut(name));
        ASSERT_TRUE(jpg.ok) << i;
        EXPECT_EQ(jpg.image.size(), QSize(304, 256)) << i;
        EXPECT_TRUE(test::near(jpg.image.pixel(75, 128), stampColour(Face::Card, i), 8)) << i;
    }
    expected.sort();
    EXPECT_EQ(outFiles(), expected);

    // Only a record written keeps its name; the editor is back where it was.
    EXPECT_EQ(ed.set.Cards[2].FileName, QStringLiteral("Card 2"));
    EXPECT_EQ(ed.set.Cards[3].FileName, QString());
    EXPECT_EQ(ed.set.Cards[7].FileName, QString());
    EXPECT_EQ(ed.set.CurrentCard, 5);
    ASSERT_GE(ed.calls.size(), 2u);
    EXPECT_EQ(ed.calls[ed.calls.size() - 2], "ShowCard 5");
    EXPECT_EQ(ed.calls.back(), "idle");
}

TEST_F(CreateAllRuns, EachPictureOfARecordIsNamedInTheSummary)
{
    // Character cards write two pictures per record; large cards name the error.
    FakeEditor ed(test::outputSet(out, 1));
    test::addCharacters(ed.set, 3);
    test::addLargeCards(ed.set, 3);
    blockWith(QStringLiteral("Character Piece  CHARACTER 1.jpg"));
    blockWith(QStringLiteral("Character  CHARACTER 2.jpg"));
    blockWith(QStringLiteral("Character Piece  CHARACTER 2.jpg"));

    CreateAllCharacterCards(ed);
    auto messages = script.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Saving the playing piece card"));
    EXPECT_EQ(messages[1].text, QStringLiteral("1 character card is created.") + kCrLf2 + QStringLiteral("Not written:")
                                    + kCrLf + inOut(QStringLiteral("Character Piece  CHARACTER 1.jpg")) + kCrLf
                                    + inOut(QStringLiteral("Character  CHARACTER 2.jpg")) + kCrLf
                                    + inOut(QStringLiteral("Character Piece  CHARACTER 2.jpg")));
    // A record with one picture written still leaves that picture.
    EXPECT_TRUE(test::readJpeg(inOut(QStringLiteral("Character  CHARACTER 1.jpg"))).ok);
    EXPECT_TRUE(test::readJpeg(inOut(QStringLiteral("Character  CHARACTER 3.jpg"))).ok);
    EXPECT_TRUE(test::readJpeg(inOut(QStringLiteral("Character Piece  CHARACTER 3.jpg"))).ok);

    script.clear();
    for (int i = 1; i <= 3; ++i)
        ed.set.LargeCards[size_t(i)].Title = QStringLiteral("Giant %1").arg(i);
    blockWith(QStringLiteral("Large  Giant 2.jpg"));
    CreateAllLargeCards(ed);
    messages = script.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Something went wrong.") + kCrLf2
                                    + QStringLiteral("75, Path/File access error"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Saving the large card"));
    EXPECT_TRUE(messages[1].text.startsWith(QStringLiteral("2 large cards are created.") + kCrLf2))
        << messages[1].text.toStdString();
    EXPECT_TRUE(messages[1].text.endsWith(inOut(QStringLiteral("Large  Giant 2.jpg"))));
}

TEST_F(CreateAllRuns, AVanishedFolderShowsOneFailureBoxAndOneSummary)
{
    // The output folder was chosen, then removed before the run.
    constexpr int kCards = 50;
    FakeEditor ed(test::outputSet(out, kCards));
    ASSERT_TRUE(QDir(out).removeRecursively());

    CreateAllCards(ed);

    const auto messages = script.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Something went wrong.\r\n\r\n76, Path not found"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Saving the card"));
    EXPECT_EQ(messages[0].icon, Icon::Critical);
    QString summary = QStringLiteral("0 cards are created.") + kCrLf2 + QStringLiteral("Not written:");
    for (int i = 1; i <= kCards; ++i)
        summary += kCrLf + inOut(QStringLiteral("Card %1.jpg").arg(i));
    EXPECT_EQ(messages[1].text, summary);
    EXPECT_EQ(messages[1].caption, QStringLiteral("Create cards"));
    EXPECT_EQ(messages[1].icon, Icon::Critical);
    EXPECT_FALSE(QFileInfo::exists(out));

    // Every run has its first box again, and a single save outside a run
    // still tells its failure.
    script.clear();
    CreateAllLargeCards(ed);   // no large cards: nothing to tell
    test::addLargeCards(ed.set, 2);
    CreateAllLargeCards(ed);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].caption, QStringLiteral("Saving the large card"));
    script.clear();
    ed.ShowCard(1);
    EXPECT_FALSE(SaveCard(ed, 1, false, false, false, 0));
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].caption, QStringLiteral("Saving the card"));
}

TEST_F(CreateAllRuns, AFileSystemThatFillsDuringTheRunLeavesWholePicturesAndNamesTheRest)
{
    // The run waits for the disk once, at its end: a write that finds no
    // room is still told at once, and only whole pictures count as created.
    test::SmallTmpfs disk(160 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "a small file system needs root";
    constexpr int kCards = 40;
    FakeEditor ed(test::outputSet(disk.path(), kCards));

    CreateAllCards(ed);

    const QStringList files = test::namesIn(disk.path());
    ASSERT_FALSE(files.isEmpty());
    ASSERT_LT(files.size(), kCards) << "the file system was meant to fill";
    QStringList notWritten;
    for (int i = 1; i <= kCards; ++i) {
        const QString name = QStringLiteral("Card %1.jpg").arg(i);
        if (!files.contains(name)) {
            notWritten << disk.filePath(name);
            continue;
        }
        const QByteArray bytes = test::fileBytes(disk.filePath(name));
        EXPECT_TRUE(bytes.endsWith("\xFF\xD9")) << name.toStdString() << " is cut off";
    }
    const auto messages = script.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Something went wrong.\r\n\r\n61, Disk full"));
    EXPECT_EQ(messages[1].text, QString::number(files.size()) + QStringLiteral(" cards are created.") + kCrLf2
                                    + QStringLiteral("Not written:") + kCrLf + notWritten.join(kCrLf));
}

TEST_F(CreateAllRuns, AFileThatCannotTakeItsNameAtTheEndIsNamedAndTheOthersAreWritten)
{
    // While the last card is drawn, the first card's picture is long
    // written, under a temporary name, and a folder takes its file's name:
    // only that one file cannot be put in place after the run's wait.
    struct Meddling : FakeEditor {
        using FakeEditor::FakeEditor;
        QString blocked;
        bool ShowCard(int index) override
        {
            if (index == set.NumCards)
                QDir().mkpath(blocked);
            return FakeEditor::ShowCard(index);
        }
    };
    constexpr int kCards = 12;
    Meddling ed(test::outputSet(out, kCards));
    ed.blocked = inOut(QStringLiteral("Card 1.jpg"));

    CreateAllCards(ed);

    const auto messages = script.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Saving the card"));
    EXPECT_EQ(messages[0].icon, Icon::Critical);
    EXPECT_EQ(messages[1].text, QStringLiteral("11 cards are created.") + kCrLf2 + QStringLiteral("Not written:")
                                    + kCrLf + inOut(QStringLiteral("Card 1.jpg")));
    EXPECT_EQ(messages[1].icon, Icon::Critical);
    QStringList expected{QStringLiteral("Card 1.jpg")};   // the folder
    for (int i = 2; i <= kCards; ++i) {
        const QString name = QStringLiteral("Card %1.jpg").arg(i);
        expected << name;
        const test::JpegFile jpg = test::readJpeg(inOut(name));
        ASSERT_TRUE(jpg.ok) << i;
        EXPECT_TRUE(test::near(jpg.image.pixel(75, 128), stampColour(Face::Card, i), 8)) << i;
    }
    expected.sort();
    EXPECT_EQ(test::namesIn(out), expected) << "a temporary file was left behind";
}

TEST_F(CreateAllRuns, EveryFileHoldsItsOwnRecordInEachFormat)
{
    // The composition surface and the bitmap memory are reused from card to
    // card: a picture still on its way must never see the next one's pixels.
    constexpr int kCards = 12;
    struct Case {
        Int16 format;
        const char* ext;
        int tolerance;
    } cases[] = {{0, "bmp", 0}, {1, "jpg", 8}, {2, "gif", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        QTemporaryDir dir;
        FakeEditor ed(test::outputSet(dir.path(), kCards));
        ed.set.Settings.SaveFormat = c.format;
        ed.set.Settings.NoBack = c.format == 2;   // a few colours, kept exactly
        script.clear();
        CreateAllCards(ed);
        EXPECT_EQ(script.lastMessage(), QStringLiteral("12 cards are created."));
        EXPECT_EQ(test::filesBelow(dir.path()).size(), kCards);
        for (int i = 1; i <= kCards; ++i) {
            const QString path = dir.filePath(QStringLiteral("Card %1.%2").arg(i).arg(QLatin1String(c.ext)));
            QImage img;
            switch (c.format) {
            case 0: img = test::readBmp(path).image; break;
            case 1: img = test::readJpeg(path).image; break;
            default: img = test::readGif(path).image; break;
            }
            ASSERT_FALSE(img.isNull()) << i;
            EXPECT_EQ(img.width(), c.format == 2 ? 152 : 304) << i;
            for (const QPoint p : {QPoint(20, 20), QPoint(75, 128), QPoint(130, 230)})
                EXPECT_TRUE(test::near(img.pixel(p), stampColour(Face::Card, i), c.tolerance)) << i;
        }
    }
}

// Two titles of one run that come out as one file name.
struct SharedName {
    const char* what;
    QString first;
    QString second;
    bool replaceSpaces;
    QString file;    // the one file both are written to
    QString shown1;  // how the message names them after their numbers
    QString shown2;
};
void PrintTo(const SharedName& c, std::ostream* os) { *os << c.what; }

const QString kLong1 = QString(1999, QLatin1Char('x')) + QLatin1Char('1');
const QString kLong2 = QString(1999, QLatin1Char('x')) + QLatin1Char('2');
const QString kLongShown = QString(40, QLatin1Char('x')) + QStringLiteral("...");

class SharedNames : public CreateAllRuns, public ::testing::WithParamInterface<SharedName> {};

TEST_P(SharedNames, TheLaterCardIsNamedWithTheFileItReplaced)
{
    // Between two cards of their own, so the pair is not the whole run.
    const SharedName& c = GetParam();
    FakeEditor ed(test::outputSet(out, 4));
    ed.set.Settings.ReplaceSpaces = c.replaceSpaces;
    ed.set.Cards[1].Title = QStringLiteral("Alpha");
    ed.set.Cards[2].Title = c.first;
    ed.set.Cards[3].Title = QStringLiteral("Omega");
    ed.set.Cards[4].Title = c.second;

    CreateAllCards(ed);

    QStringList files{QStringLiteral("Alpha.jpg"), QStringLiteral("Omega.jpg"), c.file};
    files.sort();
    EXPECT_EQ(outFiles(), files);
    // The file holds the later card.
    const test::JpegFile jpg = test::readJpeg(inOut(c.file));
    ASSERT_TRUE(jpg.ok);
    EXPECT_TRUE(test::near(jpg.image.pixel(75, 128), stampColour(Face::Card, 4), 8));

    const auto messages = script.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("4 cards are created.") + kCrLf2
                                    + QStringLiteral("Replaced by a later card of this run:") + kCrLf
                                    + QStringLiteral("Card 2%1, by card 4%2: ").arg(c.shown1, c.shown2)
                                    + inOut(c.file));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Create cards"));
    EXPECT_EQ(messages[0].icon, Icon::Information);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedNames,
    ::testing::Values(
        SharedName{"slash", QStringLiteral("a/b"), QStringLiteral("a_b"), false, QStringLiteral("a_b.jpg"),
                   QStringLiteral(" \"a/b\""), QStringLiteral(" \"a_b\"")},
        SharedName{"colonQuestion", QStringLiteral("p:q"), QStringLiteral("p?q"), false, QStringLiteral("p_q.jpg"),
                   QStringLiteral(" \"p:q\""), QStringLiteral(" \"p?q\"")},
        SharedName{"dots", QStringLiteral("."), QStringLiteral(".."), false, QStringLiteral("_.jpg"),
                   QStringLiteral(" \".\""), QStringLiteral(" \"..\"")},
        SharedName{"longTitles", kLong1, kLong2, false, QString(251, QLatin1Char('x')) + QStringLiteral(".jpg"),
                   QStringLiteral(" \"") + kLongShown + QLatin1Char('"'), QStringLiteral(" \"") + kLongShown + QLatin1Char('"')},
        SharedName{"sameTitle", QStringLiteral("Dragon"), QStringLiteral("Dragon"), false,
                   QStringLiteral("Dragon.jpg"), QStringLiteral(" \"Dragon\""), QStringLiteral(" \"Dragon\"")},
        SharedName{"blankAndEmpty", QStringLiteral("   "), QString(), false, QStringLiteral("Untitled.jpg"),
                   QString(), QString()},
        SharedName{"spacesReplaced", QStringLiteral("a b"), QStringLiteral("a_b"), true, QStringLiteral("a_b.jpg"),
                   QStringLiteral(" \"a b\""), QStringLiteral(" \"a_b\"")}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CreateAllRuns, EveryReplacedFileIsListedInTheOrderOfTheCards)
{
    // Three cards on one file, and two on another whose first comes later.
    FakeEditor ed(test::outputSet(out, 6));
    const char* titles[] = {"b/c", "a/b", "a_b", "b_c", "a\\b", "Kept"};
    for (int i = 1; i <= 6; ++i)
        ed.set.Cards[size_t(i)].Title = QString::fromLatin1(titles[i - 1]);
    // The folder held a file of that name before: no card of the run replaced it.
    ASSERT_TRUE(QFile(inOut(QStringLiteral("Kept.jpg"))).open(QIODevice::WriteOnly));

    CreateAllCards(ed);

    EXPECT_EQ(outFiles(), QStringList({"Kept.jpg", "a_b.jpg", "b_c.jpg"}));
    EXPECT_TRUE(test::near(test::readJpeg(inOut(QStringLiteral("a_b.jpg"))).image.pixel(75, 128),
                           stampColour(Face::Card, 5), 8));
    EXPECT_EQ(script.lastMessage(), QStringLiteral("6 cards are created.") + kCrLf2
                                        + QStringLiteral("Replaced by a later card of this run:") + kCrLf
                                        + QStringLiteral("Card 1 \"b/c\", by card 4 \"b_c\": ") + inOut("b_c.jpg") + kCrLf
                                        + QStringLiteral("Card 2 \"a/b\", by card 3 \"a_b\": ") + inOut("a_b.jpg") + kCrLf
                                        + QStringLiteral("Card 3 \"a_b\", by card 5 \"a\\b\": ") + inOut("a_b.jpg"));
}

TEST_F(CreateAllRuns, LargeAndCharacterRunsNameEachSharedPicture)
{
    FakeEditor ed(test::outputSet(out, 1));
    test::addLargeCards(ed.set, 3);
    ed.set.LargeCards[1].Title = QStringLiteral("Giant");
    ed.set.LargeCards[3].Title = QStringLiteral("Giant");
    CreateAllLargeCards(ed);
    EXPECT_EQ(script.lastMessage(), QStringLiteral("3 large cards are created.") + kCrLf2
                                        + QStringLiteral("Replaced by a later card of this run:") + kCrLf
                                        + QStringLiteral("Large card 1 \"Giant\", by large card 3 \"Giant\": ")
                                        + inOut(QStringLiteral("Large  Giant.jpg")));

    // Both pictures of a character are named; with a prefix, a character's
    // card can even land on another one's playing piece.
    script.clear();
    QTemporaryDir other;
    ed.set.Settings.SaveTo = other.path() + QLatin1Char('/');
    test::addCharacters(ed.set, 3);
    ed.set.Settings.FilenamePrefix = QStringLiteral("Piece");
    ed.set.Characters[1].Name = QStringLiteral("Hero");
    ed.set.Characters[2].Name = QStringLiteral("Piece Hero");
    ed.set.Characters[3].Name = QStringLiteral("Hero");
    CreateAllCharacterCards(ed);
    const QString at = other.path() + QLatin1Char('/');
    EXPECT_EQ(test::filesBelow(other.path()), QStringList({"Character Piece Hero.jpg", "Character Piece Piece Hero.jpg",
                                                           "Character Piece Piece Piece Hero.jpg"}));
    EXPECT_EQ(script.lastMessage(),
              QStringLiteral("3 characters cards are created.") + kCrLf2
                  + QStringLiteral("Replaced by a later card of this run:") + kCrLf
                  + QStringLiteral("Character 1 \"Hero\", by character 2 \"Piece Hero\": ") + at
                  + QStringLiteral("Character Piece Piece Hero.jpg") + kCrLf
                  + QStringLiteral("Character 1 \"Hero\", by character 3 \"Hero\": ") + at
                  + QStringLiteral("Character Piece Hero.jpg") + kCrLf
                  + QStringLiteral("Character 2 \"Piece Hero\", by character 3 \"Hero\": ") + at
                  + QStringLiteral("Character Piece Piece Hero.jpg"));
}

TEST_F(CreateAllRuns, OnlyPicturesReallyWrittenAreReplaced)
{
    // Two cards on a name that cannot be written: both fail, none replaced.
    // Titles of their own keep the old message exactly.
    FakeEditor ed(test::outputSet(out, 3));
    ed.set.Cards[3].Title = QStringLiteral("Card 1");
    blockWith(QStringLiteral("Card 1.jpg"));
    CreateAllCards(ed);
    EXPECT_EQ(script.lastMessage(), QStringLiteral("1 card is created.") + kCrLf2 + QStringLiteral("Not written:")
                                        + kCrLf + inOut(QStringLiteral("Card 1.jpg")) + kCrLf
                                        + inOut(QStringLiteral("Card 1.jpg")));

    script.clear();
    ASSERT_TRUE(QDir(inOut(QStringLiteral("Card 1.jpg"))).removeRecursively());
    ed.set.Cards[3].Title = QStringLiteral("Card 3");
    ed.set.Cards[3].FileName.clear();
    CreateAllCards(ed);   // every file is there from the first run or before
    CreateAllCards(ed);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].text, QStringLiteral("3 cards are created."));
    EXPECT_EQ(script.messages()[1].text, QStringLiteral("3 cards are created."));
    EXPECT_EQ(script.messages()[1].icon, Icon::Information);
}

TEST(WriterThreadJobs, RunInOrderAndHandBackWhatTheyThrow)
{
    std::vector<int> done;   // touched by the jobs only until the thread has ended
    std::vector<std::shared_ptr<WriterThread::Job>> jobs;
    std::shared_ptr<WriterThread::Job> failing;
    {
        WriterThread writer;
        for (int k = 0; k < 50; ++k) {
            jobs.push_back(writer.post([&done, k] { done.push_back(k); }));
            if (k == 20)
                failing = writer.post([] { throw std::runtime_error("disk on fire"); });
        }
        try {
            std::rethrow_exception(writer.wait(failing));
            ADD_FAILURE() << "no exception came back";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "disk on fire");
        }
        EXPECT_TRUE(writer.isDone(jobs[20]));
        EXPECT_EQ(writer.wait(jobs[3]), nullptr);
        // Ending the writer finishes what was posted.
    }
    ASSERT_EQ(done.size(), 50u);
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(done[size_t(k)], k);
}
