// Runs of many files (create all, HTML pages, card sheets) onto a disk whose
// store fills under it: every write of the run lands in memory and
// succeeds, and only the run's one wait for the disk finds that none of it
// was stored. Then no old file may have been replaced: after the file
// system is mounted again, each reads as it did before the run, byte for
// byte, and no temporary file is left.

#include "output/CardSheets.h"
#include "output/Commands.h"
#include "output/Html.h"

#include "dialogs/frmCardSheet.h"
#include "support/LoopDisk.h"
#include "support/ScriptedDialogs.h"

#include "FakeEditor.h"
#include "ReadBack.h"

#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vh;
using namespace vh::output;
using platform::Icon;
using test::FakeEditor;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kCrLf2 = QStringLiteral("\r\n\r\n");
constexpr int kCards = 12;

struct Command {
    const char* what;
    std::function<void(FakeEditor&, test::ScriptedDialogs&)> run;
    // Makes every file of the next run differ from this run's.
    std::function<void(FakeEditor&)> change;
    // The summary of a run that wrote `n` files.
    std::function<QString(int)> summary;
    // The files the run writes, as its summary names them; `folder` ends in "/".
    std::function<QStringList(const QString& folder)> named;
};
void PrintTo(const Command& c, std::ostream* os) { *os << c.what; }

QStringList numbered(const QString& pattern, int count, const QString& before = QString())
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << before + pattern.arg(i);
    return out;
}

std::map<QString, QByteArray> filesOf(const QString& folder)
{
    std::map<QString, QByteArray> out;
    for (const QString& name : test::namesIn(folder))
        if (QFileInfo(folder + QLatin1Char('/') + name).isFile())
            out[name] = test::fileBytes(folder + QLatin1Char('/') + name);
    return out;
}

class RunsOnAFullStore : public ::testing::TestWithParam<Command> {};

} // namespace

TEST_P(RunsOnAFullStore, ReplaceNoOldFileWhenTheDiskCannotHoldTheNewOnes)
{
    const Command& c = GetParam();
    test::LoopDisk disk(16 * 1024 * 1024, 64 * 1024 * 1024);
    if (!disk.skipped().isEmpty())
        GTEST_SKIP() << disk.skipped().toStdString();
    const QString folder = disk.path() + QLatin1Char('/');
    FakeEditor ed(test::outputSet(disk.path(), kCards));
    ed.set.Settings.SaveFormat = 0;
    ed.set.Settings.SetName = QStringLiteral("Heroes");
    test::ScriptedDialogs script;

    // The first run has room.
    c.run(ed, script);
    ASSERT_EQ(script.lastMessage(), c.summary(int(c.named(folder).size())));
    const std::map<QString, QByteArray> before = filesOf(disk.path());
    const QStringList names = test::namesIn(disk.path());
    ASSERT_GE(before.size(), 2u);

    ASSERT_TRUE(disk.fillStore());
    c.change(ed);
    script.clear();
    c.run(ed, script);

    const auto messages = script.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].icon, Icon::Critical);
    EXPECT_EQ(messages[1].text, c.summary(0) + kCrLf2 + QStringLiteral("Not written:") + kCrLf
                                    + c.named(folder).join(kCrLf));
    EXPECT_EQ(messages[1].icon, Icon::Critical);
    EXPECT_EQ(test::namesIn(disk.path()), names) << "a temporary file was left behind";

    // What the disk really holds, not what memory still shows.
    ASSERT_TRUE(disk.remount()) << disk.skipped().toStdString();
    EXPECT_EQ(test::namesIn(disk.path()), names);
    const std::map<QString, QByteArray> after = filesOf(disk.path());
    for (const auto& [name, bytes] : before) {
        const auto it = after.find(name);
        ASSERT_NE(it, after.end()) << name.toStdString();
        EXPECT_TRUE(it->second == bytes)
            << name.toStdString() << " is not the old file: " << it->second.size() << " bytes"
            << (it->second.count('\0') == it->second.size() ? ", all zero" : "") << ", " << bytes.size() << " before";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RunsOnAFullStore,
    ::testing::Values(
        Command{"createAll", [](FakeEditor& ed, test::ScriptedDialogs&) { CreateAllCards(ed); },
                // The real faces, with their titles, over the stamped ones.
                [](FakeEditor& ed) {
                    ed.stampFaces = false;
                    for (int i = 1; i <= kCards; ++i)
                        ed.set.Cards[size_t(i)].Title = QStringLiteral("Changed %1").arg(i);
                },
                [](int n) { return QString::number(n) + (n == 1 ? QStringLiteral(" card is created.")
                                                                : QStringLiteral(" cards are created.")); },
                [](const QString& folder) { return numbered(QStringLiteral("Card %1.bmp"), kCards, folder); }},
        Command{"htmlPages",
                [](FakeEditor& ed, test::ScriptedDialogs&) {
                    for (int i = 1; i <= kCards; ++i)
                        if (ed.set.Cards[size_t(i)].FileName.isEmpty())
                            ed.set.Cards[size_t(i)].FileName = QStringLiteral("Card %1").arg(i);
                    CreateHTMLSheets(ed);
                },
                [](FakeEditor& ed) {
                    for (int i = 1; i <= kCards; ++i)
                        ed.set.Cards[size_t(i)].FileName = QStringLiteral("Other %1").arg(i);
                },
                [](int n) { return QString::number(n) + (n == 1 ? QStringLiteral(" HTML sheet is created.")
                                                                : QStringLiteral(" HTML sheets are created.")); },
                [](const QString&) { return numbered(QStringLiteral("Heroes %1.htm"), 2); }},
        Command{"cardSheets",
                [](FakeEditor& ed, test::ScriptedDialogs& script) {
                    script.form([](QDialog& f) {
                        auto& d = static_cast<dialogs::frmCardSheet&>(f);
                        d.optCol[2]->click();
                        d.optRow[2]->click();
                        d.cmdOK->click();
                    });
                    CreateCardSheets(ed, -1);
                },
                [](FakeEditor& ed) { ed.stampFaces = false; },
                [](int n) { return QString::number(n) + (n == 1 ? QStringLiteral(" cardsheet is created.")
                                                                : QStringLiteral(" cardsheets are created.")); },
                [](const QString&) { return numbered(QStringLiteral("Heroes Sheet %1.bmp"), 3); }}),
    [](const auto& info) { return std::string(info.param.what); });
