// Saving the set and exporting its text on a disk that is full: the write
// fails late (a small file sits whole in a write buffer until the end), and
// still the old file stays as it was, nothing is left behind and no box says
// "saved". Each save runs in a child process, which reports its boxes.

#include "DocumentFixtures.h"
#include "support/FullDisk.h"
#include "support/ScriptedDialogs.h"

#include "document/KbxWriter.h"
#include "document/TextExport.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vh;
using platform::Icon;
using platform::MessageRequest;

namespace {

enum class Writer { Document, Text };

struct Case {
    Writer writer;
    bool overOld;        // over the file of an earlier save, or under a new name
    int information;     // length of card 1's text: the file's size, about

    std::string name() const
    {
        return std::string(writer == Writer::Document ? "document" : "text export")
               + (overOld ? " over its old file" : " under a new name") + ", "
               + std::to_string(information / 1024) + " KB of text";
    }
    QString fileName() const { return writer == Writer::Document ? QStringLiteral("set.kbx") : QStringLiteral("set.txt"); }
    CardSet set(const QString& name) const
    {
        CardSet s = test::newSet();
        s.Settings.SetName = name;
        s.Cards[1].Information = QString(information, u'x');
        return s;
    }
};

// Well within the write buffer of a file (16 KB), and well beyond it.
std::vector<Case> cases()
{
    std::vector<Case> out;
    for (const Writer writer : {Writer::Document, Writer::Text})
        for (const bool overOld : {true, false})
            for (const int information : {1024, 70 * 1024})
                out.push_back({writer, overOld, information});
    return out;
}

bool write(const Case& c, const CardSet& s, const QString& path)
{
    return c.writer == Writer::Document ? WriteCardSet(s, path) : WriteCardSetText(s, path);
}

struct Outcome {
    bool written = true;
    std::vector<MessageRequest> messages;
};

// Writes the edited set in a child process, with a limit on file sizes when
// `sizeLimit` is above 0, and tells what the writer returned and showed.
std::optional<Outcome> saveInChild(const Case& c, const QString& path, rlim_t sizeLimit)
{
    const auto reply = test::inChild([&] {
        test::ScriptedDialogs dialogs;
        bool written = false;
        if (sizeLimit > 0) {
            test::FileSizeLimit full(sizeLimit);
            written = write(c, c.set(QStringLiteral("Edited")), path);
        } else {
            written = write(c, c.set(QStringLiteral("Edited")), path);
        }
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        stream << written;
        test::writeMessages(stream, dialogs.messages());
        return out;
    });
    if (!reply)
        return std::nullopt;
    Outcome o;
    QDataStream stream(*reply);
    stream >> o.written;
    o.messages = test::readMessages(stream);
    return o;
}

// Saves the case's set into `folder` on a disk made full by `makeFull` (a
// limit of `sizeLimit` bytes in the child, when above 0) and checks that
// nothing on disk changed and the one box tells why.
void expectRefused(const Case& c, const QString& folder, const std::function<bool()>& makeFull, rlim_t sizeLimit,
                   const char* error)
{
    SCOPED_TRACE(c.name());
    const QString path = QDir(folder).filePath(c.fileName());
    QByteArray old;
    if (c.overOld) {
        test::ScriptedDialogs dialogs;
        ASSERT_TRUE(write(c, c.set(QStringLiteral("Before")), path));
        old = test::fileBytes(path);
        ASSERT_FALSE(old.isEmpty());
    }
    const QStringList before = test::namesIn(folder);
    ASSERT_TRUE(makeFull());

    const auto outcome = saveInChild(c, path, sizeLimit);
    ASSERT_TRUE(outcome) << "the child did not end normally";
    EXPECT_FALSE(outcome->written);
    ASSERT_EQ(outcome->messages.size(), 1u) << "a confirmation follows the error";
    const MessageRequest& box = outcome->messages[0];
    EXPECT_EQ(box.text, QStringLiteral("The file is NOT saved due to an error.\r\n\r\n") + QString::fromLatin1(error));
    EXPECT_EQ(box.caption, QStringLiteral("Error"));
    EXPECT_EQ(box.icon, Icon::Critical);
    if (c.overOld)
        EXPECT_EQ(test::fileBytes(path), old);
    else
        EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(test::namesIn(folder), before) << "a temporary file was left behind";
}

} // namespace

TEST(FullDisk, SaveAndExportFailAtTheFileSizeLimit)
{
    for (const Case& c : cases()) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Less than the smallest file, more than nothing: the write stops part way.
        expectRefused(c, dir.path(), [] { return true; }, 256, "57, Device I/O error");
    }
}

TEST(FullDisk, SaveAndExportFailOnAFullFileSystem)
{
    for (const Case& c : cases()) {
        test::SmallTmpfs disk(256 * 1024);
        if (!disk.mounted())
            GTEST_SKIP() << "mounting a file system needs root";
        const QString folder = disk.filePath(QStringLiteral("sets"));
        ASSERT_TRUE(QDir().mkpath(folder));
        expectRefused(c, folder, [&] { return disk.fill(); }, 0, "61, Disk full");
    }
}
