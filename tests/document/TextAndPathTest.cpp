/*
 * Checks the Windows-1252 conversion in cp1252 and the path helpers in paths. Decoding and
 * encoding are tested as a round trip over all 256 bytes, and encoding must flag each character it
 * had to write as "?". decodesTo compares bytes with a text without building a string, and it must
 * agree with decodeReplacing on every case. The path tests cover splitting at either separator and
 * the choice of default output folder.
 */
#include "DocumentFixtures.h"

#include "document/Paths.h"
#include "document/Windows1252.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace vh;

TEST(CodePage, EveryByteReadsAndWritesBackTheSame)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // Bytes that the code page leaves undefined, such as 0x81, read as the C1 character of the
    // same value, so all 256 bytes give one character each and encode back without loss.
    const QString text = cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    bool lossy = false;
    EXPECT_EQ(cp1252::encode(text, &lossy), all);
    EXPECT_FALSE(lossy);

    // The upper half as Windows shows it, not Latin-1's control characters.
    struct Case { unsigned char byte; char16_t ch; } cases[] = {
        {0x80, u'€'}, {0x84, u'„'}, {0x93, u'“'}, {0x96, u'–'}, {0x9F, u'Ÿ'}, {0xA0, u'\u00A0'}, {0xE4, u'ä'},
        {0xFF, u'ÿ'}, {0x81, u'\u0081'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text[c.byte], QChar(c.ch)) << int(c.byte);
}

TEST(CodePage, CharactersWithoutACodeBecomeOneQuestionMarkEach)
{
    struct Case { QString text; QByteArray bytes; bool lossy; } cases[] = {
        {QStringLiteral("plain"), "plain", false},
        {QStringLiteral("Wölfe €"), "W\xF6lfe \x80", false},
        {QStringLiteral("竜"), "?", true},
        {QStringLiteral("a\U0001F409b"), "a?b", true},   // a surrogate pair is one character
        {QString(QChar(0x0080)), "?", true},            // C1 control with a printable byte in the code page
        {QString(), "", false},
    };
    for (const Case& c : cases) {
        bool lossy = false;
        EXPECT_EQ(cp1252::encode(c.text, &lossy), c.bytes) << c.text.toStdString();
        EXPECT_EQ(lossy, c.lossy) << c.text.toStdString();
    }
}

TEST(CodePage, ALineIsComparedWithATextAsItWouldDecode)
{
    // A replacement must match whole: "\r\nx\r\n\r" stops inside the last CRLF and so is unequal.
    struct Case { QByteArray bytes; QString text; bool escaped; bool same; } cases[] = {
        {"plain", QStringLiteral("plain"), false, true},
        {"plain", QStringLiteral("plaiN"), false, false},
        {"plain", QStringLiteral("plai"), false, false},
        {"W\xF6lfe \x80", QStringLiteral("W\u00f6lfe \u20ac"), false, true},
        {"\x80", QString(QChar(0x0080)), false, false},   // Latin-1's reading is not the code page's
        {"\x81", QString(QChar(0x0081)), false, true},
        {"a|b", QStringLiteral("a|b"), false, true},
        {"a|b", QStringLiteral("a\r\nb"), true, true},
        {"a|b", QStringLiteral("a|b"), true, false},
        {"|x||", QStringLiteral("\r\nx\r\n\r\n"), true, true},
        {"|x||", QStringLiteral("\r\nx\r\n\r"), true, false},
        {"a|", QStringLiteral("a\r\nb"), true, false},
        {"\x93q\x94|", QStringLiteral("\u201cq\u201d\r\n"), true, true},
        {"", QString(), true, true},
        {"", QStringLiteral("x"), false, false},
    };
    for (const Case& c : cases) {
        // Escaped texts read each '|' as CRLF; otherwise the marker is NUL with an empty
        // replacement, and the bytes are compared just as they decode.
        const char marker = c.escaped ? '|' : '\0';
        const QStringView replacement = c.escaped ? QStringView(u"\r\n") : QStringView();
        EXPECT_EQ(cp1252::decodesTo(c.bytes, marker, replacement, c.text), c.same) << c.bytes.toStdString();
        // Building the string and comparing it must give the same answer as decodesTo.
        EXPECT_EQ(cp1252::decodeReplacing(c.bytes, marker, replacement) == c.text, c.same) << c.bytes.toStdString();
    }
}

TEST(Paths, FileAndFolderPartsTakeEitherSeparator)
{
    // A path is split after its last separator of either kind, and the folder keeps that
    // separator; a path without one is all file name.
    struct Case { const char* path; const char* folder; const char* file; } cases[] = {
        {"C:\\Sets\\Wolves.kbx", "C:\\Sets\\", "Wolves.kbx"},
        {"/home/ann/wolves.kbx", "/home/ann/", "wolves.kbx"},
        {"C:\\mixed/dir\\pic.bmp", "C:\\mixed/dir\\", "pic.bmp"},
        {"/home/ann\\odd", "/home/ann\\", "odd"},
        {"name.bmp", "", "name.bmp"},
        {"/folder/", "/folder/", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paths::folderPart(QString::fromLatin1(c.path)), c.folder) << c.path;
        EXPECT_EQ(paths::filePart(QString::fromLatin1(c.path)), c.file) << c.path;
    }
}

TEST(Paths, DefaultOutputFolderIsPicturesOrHome)
{
    // Tests run with a fresh home that has no pictures folder yet.
    const QString home = QDir::homePath();
    // With no pictures folder, the home folder is used, ending in one slash.
    EXPECT_EQ(paths::defaultSaveTo(), home + u'/');
    ASSERT_TRUE(QDir(home).mkpath(QStringLiteral("Pictures")));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    EXPECT_EQ(paths::defaultSaveTo(), pictures + u'/');
    // Removed so that later tests find a fresh home again.
    QDir(pictures).removeRecursively();
}
