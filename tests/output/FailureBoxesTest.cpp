// A picture or a card sheet that cannot be written, where it really fails:
// a read-only folder, a limit on file sizes, a full disk. Every box names
// the cause as number and text, as the document's own does ("61, Disk
// full"), under the title of what was being written; and a card takes the
// name of its picture only once that picture is on disk.

#include "dialogs/frmCardSheet.h"
#include "output/CardSheets.h"
#include "output/Commands.h"
#include "output/PictureWriters.h"
#include "support/ScriptedDialogs.h"

#include "FakeEditor.h"
#include "ReadBack.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace vh;
using namespace vh::output;
using dialogs::frmCardSheet;
using platform::Icon;
using platform::MessageRequest;
using test::FakeEditor;

namespace {

const QString kWentWrong = QStringLiteral("Something went wrong.\r\n\r\n");

enum class Failure { ReadOnly, SizeLimit, FullDisk };

// What a write into the folder fails with, as the box tells it.
const char* causeOf(Failure f)
{
    switch (f) {
    case Failure::ReadOnly: return "70, Permission denied";
    case Failure::SizeLimit: return "57, Device I/O error";
    case Failure::FullDisk: break;
    }
    return "61, Disk full";
}

// A folder every write into fails in, for as long as this lives. The size
// limit binds only the child a command runs in (limit()).
class FailingFolder {
public:
    explicit FailingFolder(Failure f)
    {
        switch (f) {
        case Failure::ReadOnly:
            if (::geteuid() == 0) {
                // Permissions do not bind root; a read-only file system does.
                disk_.emplace(256 * 1024);
                ready_ = disk_->mounted() && disk_->makeReadOnly();
                why_ = "a read-only file system needs root to mount";
            } else {
                locked_ = plain_.isValid() && ::chmod(QFile::encodeName(plain_.path()).constData(), 0555) == 0;
                ready_ = locked_;
            }
            break;
        case Failure::SizeLimit:
            limit_ = 16;
            ready_ = plain_.isValid();
            break;
        case Failure::FullDisk:
            disk_.emplace(256 * 1024);
            ready_ = disk_->mounted() && disk_->fill();
            why_ = "a full file system needs root to mount";
            break;
        }
    }
    ~FailingFolder()
    {
        if (locked_)
            ::chmod(QFile::encodeName(plain_.path()).constData(), 0755);
    }
    FailingFolder(const FailingFolder&) = delete;
    FailingFolder& operator=(const FailingFolder&) = delete;

    bool ready() const { return ready_; }
    const char* why() const { return why_; }
    QString path() const { return disk_ ? disk_->path() : plain_.path(); }
    rlim_t limit() const { return limit_; }

private:
    QTemporaryDir plain_;
    std::optional<test::SmallTmpfs> disk_;
    bool ready_ = false;
    bool locked_ = false;
    rlim_t limit_ = 0;
    const char* why_ = "the folder could not be made";
};

// What a command showed and what the records of its kind are named after it.
struct Outcome {
    std::vector<MessageRequest> messages;
    QStringList names;
};

// Runs `command` in a child process (with a limit on file sizes when
// `limit` is above 0) and hands back the boxes it showed and `names()`.
std::optional<Outcome> inChild(test::ScriptedDialogs& script, rlim_t limit, const std::function<void()>& command,
                               const std::function<QStringList()>& names)
{
    const auto reply = test::inChild([&] {
        {
            std::optional<test::FileSizeLimit> full;
            if (limit > 0)
                full.emplace(limit);
            command();
        }
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        test::writeMessages(stream, script.messages());
        stream << names();
        return out;
    });
    if (!reply)
        return std::nullopt;
    Outcome o;
    QDataStream stream(*reply);
    o.messages = test::readMessages(stream);
    stream >> o.names;
    return o;
}

// The stored picture names of every record of the tab's kind; with
// `titled`, a record without one is given its title, as a sheet does.
QStringList namesOf(const CardSet& s, Tab tab, bool titled = false)
{
    QStringList names;
    auto collect = [&](const auto& list, int count) {
        for (int i = 1; i <= count; ++i) {
            const auto& r = list[size_t(i)];
            QString title;
            if constexpr (requires { r.Title; })
                title = r.Title;
            else
                title = r.Name;
            names << (titled && r.FileName.isEmpty() ? title : r.FileName);
        }
    };
    switch (tab) {
    case Tab::Card: collect(s.Cards, s.NumCards); break;
    case Tab::LargeCard: collect(s.LargeCards, s.NumLargeCards); break;
    case Tab::Character: collect(s.Characters, s.NumCharacters); break;
    case Tab::CardBack: collect(s.NewCardBacks, s.NumNewCardBacks); break;
    }
    return names;
}

enum class Command { OneCard, AllCards, Sheets };

struct Target {
    const char* name;
    Command command;
    Tab tab;
    std::vector<const char*> titles;   // the failure boxes, in order
    const char* summary;               // the closing message's first line; none for one card
    const char* summaryTitle;
};

void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

const Target kTargets[] = {
    {"oneCard", Command::OneCard, Tab::Card, {"Saving the card"}, nullptr, nullptr},
    {"oneLargeCard", Command::OneCard, Tab::LargeCard, {"Saving the large card"}, nullptr, nullptr},
    {"oneCharacter",
     Command::OneCard,
     Tab::Character,
     {"Saving the character card", "Saving the playing piece card"},
     nullptr,
     nullptr},
    {"oneCardBack", Command::OneCard, Tab::CardBack, {"Saving the card"}, nullptr, nullptr},
    {"allCards", Command::AllCards, Tab::Card, {"Saving the card"}, "0 cards are created.", "Create cards"},
    {"allLargeCards",
     Command::AllCards,
     Tab::LargeCard,
     {"Saving the large card"},
     "0 large cards are created.",
     "Create large cards"},
    {"allCharacters",
     Command::AllCards,
     Tab::Character,
     {"Saving the character card"},
     "0 characters cards are created.",
     "Create large cards"},
    {"cardSheets", Command::Sheets, Tab::Card, {"Saving the cardsheet"}, "0 cardsheets are created.",
     "Create cardsheets"},
    {"largeCardSheets",
     Command::Sheets,
     Tab::LargeCard,
     {"Saving the cardsheet"},
     "0 large cardsheets are created.",
     "Create large cardsheets"},
    {"characterSheets",
     Command::Sheets,
     Tab::Character,
     {"Saving the cardsheet"},
     "0 character cardsheets are created.",
     "Create large cardsheets"},
};

// Two records of the target's kind, none saved before, except that the
// one a single save writes has a name of its own already.
std::unique_ptr<FakeEditor> editorFor(const Target& t, const QString& folder, Int16 format)
{
    auto ed = std::make_unique<FakeEditor>(test::outputSet(folder, 2));
    CardSet& s = ed->set;
    s.Settings.SetName = QStringLiteral("Heroes");
    s.Settings.SaveFormat = format;
    test::addLargeCards(s, 2);
    test::addCharacters(s, 2);
    test::addNewCardBacks(s, 2);
    ed->tab = t.tab;
    if (t.command == Command::OneCard) {
        s.Cards[1].FileName = QStringLiteral("kept");
        s.LargeCards[1].FileName = QStringLiteral("kept");
        s.Characters[1].FileName = QStringLiteral("kept");
        s.NewCardBacks[1].FileName = QStringLiteral("kept");
    }
    return ed;
}

class FailureBoxes : public ::testing::TestWithParam<std::tuple<Target, Failure>> {
protected:
    test::ScriptedDialogs script;
};

TEST_P(FailureBoxes, NameTheCauseUnderTheTitleOfWhatWasWrittenAndLeaveTheNames)
{
    const auto& [target, failure] = GetParam();
    FailingFolder folder(failure);
    if (!folder.ready())
        GTEST_SKIP() << folder.why();
    const QStringList before = test::namesIn(folder.path());
    const QString cause = QString::fromLatin1(causeOf(failure));

    for (const Int16 format : {Int16(0), Int16(1), Int16(2)}) {
        const QString ext = PictureExtension(format);
        SCOPED_TRACE(ext.toStdString());
        script.clear();
        auto ed = editorFor(target, folder.path(), format);
        const QStringList names = namesOf(ed->set, target.tab);
        std::function<void()> command;
        switch (target.command) {
        case Command::OneCard:
            script.file(folder.path() + QStringLiteral("/elsewhere.") + ext);
            command = [&] { CreateOneCard(*ed); };
            break;
        case Command::AllCards: command = [&] { CreateAllOfTab(*ed); }; break;
        case Command::Sheets:
            script.form([](QDialog& f) { static_cast<frmCardSheet&>(f).cmdOK->click(); });
            command = [&] { CreateSheetsOfTab(*ed); };
            break;
        }

        const auto outcome = inChild(script, folder.limit(), command, [&] { return namesOf(ed->set, target.tab); });
        ASSERT_TRUE(outcome) << "the child did not end normally";
        const auto& messages = outcome->messages;
        const size_t boxes = target.titles.size();
        ASSERT_EQ(messages.size(), boxes + (target.summary ? 1 : 0));
        for (size_t k = 0; k < boxes; ++k) {
            EXPECT_EQ(messages[k].caption, QString::fromLatin1(target.titles[k]));
            EXPECT_EQ(messages[k].text, kWentWrong + cause);
            EXPECT_EQ(messages[k].icon, Icon::Critical);
        }
        if (target.summary) {
            EXPECT_EQ(messages.back().caption, QString::fromLatin1(target.summaryTitle));
            EXPECT_TRUE(messages.back().text.startsWith(QString::fromLatin1(target.summary) + QStringLiteral("\r\n")))
                << messages.back().text.toStdString();
            EXPECT_EQ(messages.back().icon, Icon::Critical);
        }
        // Nothing was written, so no card has a new name; a sheet never
        // writes a card's own picture and names a card without one by its title.
        EXPECT_EQ(outcome->names, target.command == Command::Sheets ? namesOf(ed->set, target.tab, true) : names);
        EXPECT_EQ(test::namesIn(folder.path()), before);
    }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Target, Failure>>& info)
{
    static const char* const failures[] = {"readOnlyFolder", "sizeLimit", "fullDisk"};
    return std::string(std::get<0>(info.param).name) + "_" + failures[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Commands, FailureBoxes,
                         ::testing::Combine(::testing::ValuesIn(kTargets),
                                            ::testing::Values(Failure::ReadOnly, Failure::SizeLimit,
                                                              Failure::FullDisk)),
                         caseName);

// The picture name of a record through one failed and one good save.
struct Rename {
    const char* what;
    Tab tab;
    const char* stored;                    // the name before: "" never saved
    const char* blocked;                   // a folder in the way of this picture, in the picked folder
    std::vector<const char*> titles;       // the failure boxes
    std::vector<const char*> createdAll;   // the files create all writes afterwards
};
void PrintTo(const Rename& r, std::ostream* os) { *os << r.what; }

class PictureNames : public ::testing::TestWithParam<Rename> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(out));
        ASSERT_TRUE(QDir().mkpath(picked));
    }
    QTemporaryDir root;
    QString out = root.filePath(QStringLiteral("out"));
    QString picked = root.filePath(QStringLiteral("picked"));
    test::ScriptedDialogs script;
};

TEST_P(PictureNames, ChangeOnlyWhenThePicturesWereWritten)
{
    const Rename& r = GetParam();
    FakeEditor ed(test::outputSet(out, 1));
    test::addLargeCards(ed.set, 1);
    test::addCharacters(ed.set, 1);
    test::addNewCardBacks(ed.set, 1);
    ed.set.Cards[1].Title = QStringLiteral("Dragon");
    ed.set.LargeCards[1].Title = QStringLiteral("Dragon");
    ed.set.Characters[1].Name = QStringLiteral("Dragon");
    ed.set.NewCardBacks[1].Name = QStringLiteral("Dragon");
    const QString stored = QString::fromLatin1(r.stored);
    ed.set.Cards[1].FileName = stored;
    ed.set.LargeCards[1].FileName = stored;
    ed.set.Characters[1].FileName = stored;
    ed.set.NewCardBacks[1].FileName = stored;
    ed.tab = r.tab;

    // Into a folder that is not there, or onto a name a folder takes.
    QString chosen = root.filePath(QStringLiteral("nowhere/elsewhere.jpg"));
    QString cause = QStringLiteral("76, Path not found");
    if (r.blocked) {
        ASSERT_TRUE(QDir(picked).mkdir(QString::fromLatin1(r.blocked)));
        chosen = picked + QStringLiteral("/elsewhere.jpg");
        cause = QStringLiteral("75, Path/File access error");
    }
    script.file(chosen);
    if (r.blocked)
        script.answer(platform::Answer::Yes);   // "... already exists": the folder in the way
    CreateOneCard(ed);
    script.expectAllUsed();
    auto messages = script.messages();
    if (r.blocked)
        messages.erase(messages.begin());
    ASSERT_EQ(messages.size(), r.titles.size()) << "a failed save is never confirmed";
    for (size_t k = 0; k < r.titles.size(); ++k) {
        EXPECT_EQ(messages[k].caption, QString::fromLatin1(r.titles[k]));
        EXPECT_EQ(messages[k].text, kWentWrong + cause);
    }
    EXPECT_EQ(namesOf(ed.set, r.tab), QStringList{stored});

    // The next run writes the card where it always went.
    if (!r.createdAll.empty()) {
        script.clear();
        CreateAllOfTab(ed);
        QStringList expected;
        for (const char* name : r.createdAll)
            expected << QString::fromLatin1(name);
        expected.sort();
        EXPECT_EQ(test::filesBelow(out), expected);
        EXPECT_FALSE(namesOf(ed.set, r.tab)[0].isEmpty());
        EXPECT_NE(namesOf(ed.set, r.tab)[0], QStringLiteral("elsewhere"));
    }

    // A save that is written names the card after its picture.
    script.clear();
    QDir(picked).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(picked));
    script.file(picked + QStringLiteral("/elsewhere.jpg"));
    CreateOneCard(ed);
    EXPECT_EQ(namesOf(ed.set, r.tab), QStringList{QStringLiteral("elsewhere")});
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages().back().icon, Icon::Information);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PictureNames,
    ::testing::Values(
        Rename{"cardNeverSaved", Tab::Card, "", nullptr, {"Saving the card"}, {"Dragon.jpg"}},
        Rename{"cardSavedBefore", Tab::Card, "kept", nullptr, {"Saving the card"}, {"kept.jpg"}},
        Rename{"largeCard", Tab::LargeCard, "", nullptr, {"Saving the large card"}, {"Large  Dragon.jpg"}},
        Rename{"character",
               Tab::Character,
               "kept",
               nullptr,
               {"Saving the character card", "Saving the playing piece card"},
               {"Character  kept.jpg", "Character Piece  kept.jpg"}},
        // The card is written, its playing piece is not: both go under the old name.
        Rename{"characterWhosePlayingPieceFails",
               Tab::Character,
               "",
               "Character Piece  elsewhere.jpg",
               {"Saving the playing piece card"},
               {"Character  Dragon.jpg", "Character Piece  Dragon.jpg"}},
        Rename{"cardBack", Tab::CardBack, "kept", nullptr, {"Saving the card"}, {}},
        Rename{"cardBackNeverSaved", Tab::CardBack, "", nullptr, {"Saving the card"}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
