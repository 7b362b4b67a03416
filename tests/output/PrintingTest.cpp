// Printing the current card into a PDF file, read back with the poppler
// tools: the heading as text, the card picture at its natural size, the
// playing piece below the card, and the failures.

#include "output/Printing.h"

#include "support/ScriptedDialogs.h"

#include "FakeEditor.h"
#include "ReadBack.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace vh;
using namespace vh::output;
using platform::Icon;
using test::Face;
using test::FakeEditor;
using test::stampColour;

namespace {

// A printer that keeps what it takes in a PDF file, or refuses it. Its
// session runs on a thread of its own; the test looks at it only once the
// printout is over.
class PdfTarget final : public PrintTarget {
public:
    std::unique_ptr<PrintSession> open(PrintWatch&) override
    {
        struct Session final : PrintSession {
            explicit Session(PdfTarget& to) : to(to) {}
            PdfTarget& to;
            bool choose(PrintPage& page, QString& why) override { return to.choose(page, why); }
            bool submit(const QString& title, const QByteArray& pdf, QString& why) override
            {
                return to.submit(title, pdf, why);
            }
        };
        return std::make_unique<Session>(*this);
    }
    QString serviceName() const override { return path; }

    QString path;
    int resolution = 1200;
    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
    bool none = false;
    QString refuse;        // the printer's reason for refusing every job
    QStringList titles;    // the names of the jobs taken
    bool choose(PrintPage& page, QString& why)
    {
        if (none) {
            why = QStringLiteral("No printer is installed.");
            return false;
        }
        page.resolution = resolution;
        page.layout = layout;
        return true;
    }
    bool submit(const QString& title, const QByteArray& pdf, QString& why)
    {
        if (!refuse.isEmpty()) {
            why = refuse;
            return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
            why = file.errorString();
            return false;
        }
        titles << title;
        return true;
    }
};

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The smallest rectangle holding every pixel near `c`.
QRect extentOf(const QImage& img, QRgb c)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (test::near(img.pixel(x, y), c, 6))
                r |= QRect(x, y, 1, 1);
    return r;
}

// Every pixel of row `y` is white.
bool whiteRow(const QImage& img, int y)
{
    for (int x = 0; x < img.width(); ++x)
        if (!test::near(img.pixel(x, y), qRgb(255, 255, 255), 40))
            return false;
    return true;
}

class Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        target.path = root.filePath(QStringLiteral("page.pdf"));
        previous = installPrintTarget(&target);
        ed = std::make_unique<FakeEditor>(test::outputSet(root.path(), 1));
        ed->set.Settings.SetName = QStringLiteral("New set");
        ed->set.Cards[1].Title = QStringLiteral("CARD 1");
        test::addCharacters(ed->set, 1);
        ed->set.Characters[1].Name = QStringLiteral("Wizard");
    }
    void TearDown() override { installPrintTarget(previous); }

    // The page rendered at 96 dots per inch.
    QImage page()
    {
        const QString out = root.filePath(QStringLiteral("page"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), target.path, out});
        return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
    // Width, height and resolution of each picture on the page.
    QStringList images()
    {
        QStringList out;
        const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), target.path})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (qsizetype k = 2; k < lines.size(); ++k) {
            const QStringList f = lines[k].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            if (f.size() > 13 && f[2] == QLatin1String("image"))
                out << f[3] + QLatin1Char('x') + f[4] + QLatin1Char('@') + f[12];
        }
        return out;
    }

    QTemporaryDir root;
    PdfTarget target;
    PrintTarget* previous = nullptr;
    test::ScriptedDialogs script;
    std::unique_ptr<FakeEditor> ed;
};

TEST_F(Printing, TheHeadingIsTextAndTheCardLandsAtItsNaturalSize)
{
    PrintCurrentCard(*ed);
    ASSERT_EQ(script.lastMessage(), QStringLiteral("Printing done!"));
    EXPECT_EQ(script.messages()[0].caption, QStringLiteral("Print"));
    EXPECT_EQ(script.messages()[0].icon, Icon::Information);

    const QString text = run(QStringLiteral("pdftotext"), {target.path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Vornhald Card Set Creator\nNew set - CARD 1"))) << text.toStdString();
    EXPECT_EQ(images(), QStringList({"304x256@96"}));
    const QImage img = page();
    const QRect face = extentOf(img, stampColour(Face::Card, 1));
    EXPECT_NEAR(face.width(), 150, 3);   // the rendering blurs the edges
    EXPECT_NEAR(face.height(), 254, 3);
    // The card 20 pixels below two heading lines of 12 points.
    int textTop = 0;
    while (textTop < img.height() && whiteRow(img, textTop))
        ++textTop;
    EXPECT_GT(face.top() - textTop, 2 * 16 + 20);
    EXPECT_LT(face.top() - textTop, 2 * 24 + 20 + 4);

    // Without backs only the face half is printed.
    ed->set.Settings.NoBack = true;
    PrintCurrentCard(*ed);
    EXPECT_EQ(images(), QStringList({"152x256@96"}));
}

TEST_F(Printing, ThePlayingPieceLandsBelowTheCardAtAnyResolution)
{
    ed->tab = Tab::Character;
    for (int dpi : {72, 300, 1200}) {
        target.resolution = dpi;
        script.clear();
        PrintCurrentCard(*ed);
        ASSERT_EQ(script.lastMessage(), QStringLiteral("Printing done!")) << dpi;
        const QImage img = page();
        const QRect card = extentOf(img, stampColour(Face::Character, 1));
        const QRect piece = extentOf(img, stampColour(Face::Piece, 1));
        ASSERT_FALSE(card.isNull()) << dpi;
        ASSERT_FALSE(piece.isNull()) << dpi;
        // Two faces side by side, 20 pixels under the card's outline.
        EXPECT_NEAR(piece.width(), 302, 4) << dpi;
        EXPECT_NEAR(piece.top() - card.bottom(), 2 + 20 + 1 + 1, 2) << dpi;
        EXPECT_NEAR(piece.left(), card.left(), 1) << dpi;
    }
    EXPECT_EQ(images(), QStringList({"608x256@96", "304x256@96"}));
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {target.path, QStringLiteral("-")})
                    .contains(QStringLiteral("New set - Wizard")));

    // The Card Back tab prints the current character without its piece.
    ed->tab = Tab::CardBack;
    PrintCurrentCard(*ed);
    EXPECT_EQ(images(), QStringList({"608x256@96"}));
}

TEST_F(Printing, NoPrinterOrARefusedJobIsToldAndNothingIsDone)
{
    target.none = true;
    PrintCurrentCard(*ed);
    auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("The card is NOT printed.\r\n\r\n482, No printer is installed."));
    EXPECT_EQ(msgs[0].icon, Icon::Critical);
    EXPECT_EQ(msgs[0].caption, QStringLiteral("Print"));

    // The printer's own reason reaches the user, and no "Printing done!".
    target.none = false;
    target.refuse = QStringLiteral("Destination \"pdf\" is not accepting jobs.");
    script.clear();
    PrintCurrentCard(*ed);
    msgs = script.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text,
              QStringLiteral("The card is NOT printed.\r\n\r\n482, Destination \"pdf\" is not accepting jobs."));
    EXPECT_EQ(msgs[0].icon, Icon::Critical);
    EXPECT_FALSE(QFile::exists(target.path));

    // A card that cannot be drawn starts no page.
    target.refuse.clear();
    ed->nullFaces = true;
    script.clear();
    PrintCurrentCard(*ed);
    EXPECT_EQ(script.lastMessage(), QStringLiteral("The card is NOT printed.\r\n\r\nThe card could not be drawn."));
    EXPECT_FALSE(QFile::exists(target.path));
    EXPECT_TRUE(target.titles.isEmpty());
}

TEST_F(Printing, TheJobIsNamedAfterTheSetAndTheCard)
{
    test::addLargeCards(ed->set, 1);
    ed->set.LargeCards[1].Title = QStringLiteral("DRAGON");
    ed->set.Settings.SetName = QStringLiteral("Monsters");
    ed->set.Cards[1].Title = QStringLiteral("GIANT SPIDER");
    for (Tab tab : {Tab::Card, Tab::LargeCard, Tab::Character, Tab::CardBack}) {
        ed->tab = tab;
        PrintCurrentCard(*ed);
    }
    EXPECT_EQ(target.titles, QStringList({"Monsters - GIANT SPIDER", "Monsters - DRAGON", "Monsters - Wizard",
                                          "Monsters - Wizard"}));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {target.path}).contains(QStringLiteral("Monsters - Wizard")));

    // A name the print service would not take is cleaned for the job and the
    // document alike.
    ed->tab = Tab::Card;
    ed->set.Cards[1].Title = QStringLiteral("GIANT\tSPIDER");
    PrintCurrentCard(*ed);
    EXPECT_EQ(target.titles.last(), QStringLiteral("Monsters - GIANT SPIDER"));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {target.path}).contains(QStringLiteral("Monsters - GIANT SPIDER")));
}

TEST_F(Printing, ThePageTakesThePrintersSheetAndMargins)
{
    target.layout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(25.4, 12.7, 0, 0),
                                QPageLayout::Millimeter);
    PrintCurrentCard(*ed);
    ASSERT_EQ(script.lastMessage(), QStringLiteral("Printing done!"));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {target.path}).contains(QStringLiteral("612 x 792 pts")));
    // The card starts 40 pixels inside the printable area: an inch and a
    // half inch in from the sheet's edges.
    const QRect face = extentOf(page(), stampColour(Face::Card, 1));
    EXPECT_NEAR(face.left(), 96 + 40 + 1, 2);
    EXPECT_GT(face.top(), 48 + 40 + 2 * 16);
}

// A word of the printed page as the text reader finds it, in points.
struct Word {
    QString text;
    double left = 0, right = 0;
};

// The words of the heading's second line and the page's width, in points.
std::vector<Word> secondHeadingLine(const QString& pdf, double* pageWidth)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    *pageWidth = page.match(html).captured(1).toDouble();
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    std::vector<Word> words;
    std::vector<double> lineTops;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double top = m.captured(2).toDouble();
        if (lineTops.empty() || std::abs(top - lineTops.back()) > 4)
            lineTops.push_back(top);
        if (lineTops.size() == 2)
            words.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble()});
    }
    return words;
}

// The heading as the page can hold it: control characters print as blanks,
// as in the job name, and a line too wide for the page between its margins
// is shortened to end in "…", between two letters, at any resolution.
TEST_F(Printing, TheHeadingPrintsControlsAsBlanksAndIsShortenedToFitThePage)
{
    const QString dragons = QStringLiteral("Dragon ").repeated(80).trimmed();
    const QString wideLetters = QStringLiteral("W").repeated(200);
    const struct {
        const char* what;
        QString setName, title;
        QString expected;   // the whole line, or what a shortened one starts with
        bool shortened;
        int resolution;
        double leftMm = 0, rightMm = 0;   // the printer's margins
    } cases[] = {
        {"TAB in the title", QStringLiteral("New set"), QStringLiteral("Red\tDragon"),
         QStringLiteral("New set - Red Dragon"), false, 1200},
        {"controls in both", QStringLiteral("Fire\x01" "Drakes\x7f"), QStringLiteral("Red\nDragon\r"),
         QStringLiteral("Fire Drakes  - Red Dragon"), false, 300},
        {"many words", QStringLiteral("New set"), dragons, QStringLiteral("New set - ") + dragons, true, 1200},
        {"many words, 72 dpi", QStringLiteral("New set"), dragons, QStringLiteral("New set - ") + dragons, true, 72},
        {"one long word", wideLetters, QStringLiteral("CARD 1"), wideLetters + QStringLiteral(" - CARD 1"), true, 300},
        {"a TAB in a long line", QStringLiteral("New\tset"), dragons, QStringLiteral("New set - ") + dragons, true,
         1200},
        {"printer margins", QStringLiteral("New set"), dragons, QStringLiteral("New set - ") + dragons, true, 600,
         25.4, 12.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ed->set.Settings.SetName = c.setName;
        ed->set.Cards[1].Title = c.title;
        target.resolution = c.resolution;
        target.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(c.leftMm, 0, c.rightMm, 0), QPageLayout::Millimeter);
        script.clear();
        PrintCurrentCard(*ed);
        ASSERT_EQ(script.lastMessage(), QStringLiteral("Printing done!"));

        double pageWidth = 0;
        const std::vector<Word> words = secondHeadingLine(target.path, &pageWidth);
        ASSERT_FALSE(words.empty());
        QStringList texts;
        for (const Word& w : words)
            texts << w.text;
        const QString line = texts.join(QLatin1Char(' '));
        // 40 pixels of 96 to the inch are 30 points, on both sides of the
        // printable part of the sheet.
        const double left = c.leftMm / 25.4 * 72 + 30;
        const double right = pageWidth - c.rightMm / 25.4 * 72 - 30;
        EXPECT_NEAR(words.front().left, left, 1);
        EXPECT_LE(words.back().right, right + 0.5) << line.toStdString();
        const QString simplified = c.expected.simplified();
        if (!c.shortened) {
            EXPECT_EQ(line, simplified);
            continue;
        }
        ASSERT_TRUE(line.endsWith(QStringLiteral("\u2026"))) << line.toStdString();
        const QString kept = line.chopped(1);
        EXPECT_TRUE(simplified.startsWith(kept)) << line.toStdString();
        // Shortened no more than it must: about one letter's room is left.
        EXPECT_GT(words.back().right, right - 16) << line.toStdString();
    }
}

TEST(PrintJobName, ControlCharactersBecomeBlanksAndTheNameIsCutAtACharacter)
{
    const auto a = [](int n) { return QString(n, QLatin1Char('a')); };
    const QString e = QStringLiteral("\u00e9");         // 2 bytes
    const QString euro = QStringLiteral("\u20ac");      // 3 bytes
    const QString face = QStringLiteral("\U0001F600");  // 4 bytes
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("Monsters - GIANT SPIDER"), QStringLiteral("Monsters - GIANT SPIDER")},
        {QStringLiteral("A\tB\x01" "C\x7f" "D\nE\rF"), QStringLiteral("A B C D E F")},
        {QStringLiteral("A") + QChar(0) + QStringLiteral("B\u0085" "C"), QStringLiteral("A B C")},
        {e + euro + face, e + euro + face},
        {a(255), a(255)},
        {a(300), a(255)},
        {a(253) + e, a(253) + e},
        {a(254) + e, a(254)},
        {a(252) + euro, a(252) + euro},
        {a(253) + euro, a(253)},
        {a(251) + face, a(251) + face},
        {a(252) + face, a(252)},
        {a(254) + face + a(9), a(254)},
        {euro.repeated(100), euro.repeated(85)},
    };
    for (const auto& c : cases) {
        const QString name = printJobName(c.in);
        EXPECT_EQ(name, c.out) << c.in.toStdString();
        EXPECT_LE(name.toUtf8().size(), 255);
    }
}

TEST_F(Printing, AKindWithoutRecordsPrintsNothing)
{
    ed->tab = Tab::LargeCard;
    PrintCurrentCard(*ed);
    EXPECT_TRUE(script.requests().empty());
    EXPECT_TRUE(ed->calls.empty());
    EXPECT_FALSE(QFile::exists(target.path));
}

} // namespace
