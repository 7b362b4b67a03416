// Fonts: the substitutes of the classic faces, points to pixels, and the
// set's fonts on the preview labels and the surfaces.

#include "document/SetState.h"
#include "render/Render.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <vector>

namespace vh::render {
namespace {

// Separate pieces of ink (8-connected) a text leaves on a white surface.
int inkPieces(const QImage& img)
{
    // Pieces are counted by scanning row by row. Each ink pixel not yet seen starts a new piece,
    // and an explicit stack then visits every ink pixel reachable from it, so an "i" whose dot is
    // parted from its stem by a white row counts 2.
    const int w = img.width(), h = img.height();
    std::vector<char> seen(size_t(w) * size_t(h), 0);
    // Alpha is masked off, so any colour other than pure white counts as ink, including a grey
    // edge pixel.
    auto ink = [&](int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; };
    int pieces = 0;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (!ink(x0, y0) || seen[size_t(y0) * size_t(w) + size_t(x0)])
                continue;
            ++pieces;
            std::vector<QPoint> todo{{x0, y0}};
            // Pixels are marked when pushed, not when popped, so no pixel enters the stack twice
            // even when several neighbours reach it.
            seen[size_t(y0) * size_t(w) + size_t(x0)] = 1;
            while (!todo.empty()) {
                const QPoint q = todo.back();
                todo.pop_back();
                // The 3x3 loop takes in diagonals, so two marks touching only at a corner join
                // into one piece; the centre pixel is already marked and skipped.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = q.x() + dx, y = q.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h || !ink(x, y) || seen[size_t(y) * size_t(w) + size_t(x)])
                            continue;
                        seen[size_t(y) * size_t(w) + size_t(x)] = 1;
                        todo.push_back({x, y});
                    }
            }
        }
    return pieces;
}

TEST(Fonts, PointsBecomeWholePixelsHalvesToEven)
{
    // The cases fit pixels = points × 4/3, rounded with ties to even: 6.75 gives 9 exactly, 7.875
    // gives 10.5 and becomes 10, and 8.625 gives 11.5 and becomes 12.
    const std::pair<double, int> cases[] = {
        {6.75, 9}, {5.25, 7}, {6, 8}, {7, 9}, {5, 7}, {8.25, 11}, {18, 24}, {7.875, 10}, {8.625, 12}, {0, 0},
    };
    for (const auto& [points, pixels] : cases)
        EXPECT_EQ(pointsToPixels(points), pixels) << points;
}

TEST(Fonts, ClassicFacesGetAnInstalledSubstituteOthersPassThrough)
{
    // Membership is checked case-insensitively, so the test only needs each substitute to be
    // installed, not any fixed family name; the lower-case "small fonts" must still map to an
    // installed face.
    const QStringList installed = QFontDatabase::families();
    for (const char* name : {"Small Fonts", "MS Sans Serif", "Arial", "Times New Roman", "small fonts"}) {
        const QString family = substituteFamily(QString::fromLatin1(name));
        EXPECT_TRUE(installed.contains(family, Qt::CaseInsensitive)) << name << " -> " << family.toStdString();
    }
    // A face with no classic substitute comes back unchanged.
    EXPECT_EQ(substituteFamily(QStringLiteral("Some Other Face")), QStringLiteral("Some Other Face"));

    // Any QFont asking for a classic face gets the cards' substitute.
    registerFontSubstitutes();
    // registerFontSubstitutes has to run before this QFontInfo resolves the font, so Qt's own
    // matching turns the classic name into the same family that substituteFamily gives.
    QFont plain(QStringLiteral("Small Fonts"));
    plain.setPixelSize(9);
    EXPECT_EQ(QFontInfo(plain).family(), substituteFamily(QStringLiteral("Small Fonts")));
}

TEST(Fonts, CardFontsAreSizedInPixelsWithoutAntialiasing)
{
    // 6.75 points becomes 9 pixels, as in the rounding table; without antialiasing and kerning,
    // glyphs are whole pixels at fixed advances.
    const QFont f = cardFont({QStringLiteral("Small Fonts"), 6.75, true, true});
    EXPECT_EQ(f.pixelSize(), 9);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_TRUE(f.styleStrategy() & QFont::NoAntialias);
    EXPECT_FALSE(f.kerning());
    // A damaged document's size never asks for a gigantic glyph.
    EXPECT_LE(cardFont({QStringLiteral("Arial"), 1e9, false, false}).pixelSize(), 2880);
    // A negative size is clamped to one pixel, not zero, so every size stays within 1 to 2880
    // pixels.
    EXPECT_EQ(cardFont({QStringLiteral("Arial"), -4, false, false}).pixelSize(), 1);
}

// At the small sizes of the default fonts every detail of a letter stays on
// the card: the dot of an "i" or "j" stands apart from its stem, the full
// stop of the watermark's "1.7" from its digits.
TEST(Fonts, SmallCardTextKeepsItsDetails)
{
    struct Case {
        double points;
        bool bold;
        const char* text;
        int pieces;
    };
    // Expected pieces: stem and dot for "i" and "j", three marks for "1.7", and for "a;b" the two
    // letters plus both marks of the semicolon.
    const Case cases[] = {
        {7, false, "i", 2},    {7, true, "i", 2},    {7, false, "j", 2},   {6.75, false, "i", 2},
        {6.75, true, "i", 2},  {6, false, "i", 2},   {6, true, "i", 2},    {5.25, false, "i", 2},
        {5.25, false, "1.7", 3}, {5, false, "1.7", 3}, {7, false, "1.7", 3}, {7, false, "a;b", 4},
    };
    CardPreviews p;
    PictureBox& surface = *p.picACard;
    // The surface is white so that inkPieces, which counts anything not white, sees only the
    // printed text.
    surface.setBackColor(kWhite);
    ASSERT_FALSE(surface.Image().isNull());
    for (const Case& c : cases) {
        // Cls wipes the previous case; without it, earlier pieces would add to this count.
        surface.Cls();
        surface.setTextFont({QStringLiteral("Small Fonts"), c.points, c.bold, false});
        surface.setForeColor(0);
        // Starting at (10, 10) keeps the glyphs off the surface's edges.
        surface.setCurrentX(10);
        surface.setCurrentY(10);
        surface.Print(QString::fromLatin1(c.text));
        EXPECT_EQ(inkPieces(surface.Image()), c.pieces) << c.text << " at " << c.points << (c.bold ? " bold" : "");
    }

    // Bold still reads as bold at the sizes the set's fonts use: at least 15%
    // more ink than regular.
    auto ink = [&surface](double points, bool bold) {
        surface.Cls();
        surface.setTextFont({QStringLiteral("Small Fonts"), points, bold, false});
        surface.setCurrentX(10);
        surface.setCurrentY(10);
        surface.Print(QStringLiteral("ALIGNMENT: Good"));
        const QImage& img = surface.Image();
        // Every non-white pixel of the whole string is counted, so the total measures how much ink
        // the weight lays down.
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    };
    for (double points : {6.0, 6.75, 7.0, 7.5, 8.25})
        EXPECT_GT(ink(points, true) * 20, ink(points, false) * 23) << points;
}

// The layout texts of the previews fit their places in the substitute of
// Small Fonts, at the layout's sizes and at the set's default sizes.
TEST(Fonts, LayoutTextsFitTheirPlaces)
{
    struct Fit {
        const char* text;
        double points;
        bool bold;
        // room is the width in pixels the text has on the preview.
        int room;
    };
    const Fit fits[] = {
        {"STRENGTH+9", 6, false, 52},   {"STRENGTH 9", 6, false, 52}, {"CRAFT +9", 6, false, 52},
        {"ALIGNMENT:", 6, true, 65},    {"START:", 6, true, 41},      {"SPECIAL ABILITIES", 6.75, true, 144},
        {"SPECIAL ABILITIES", 7, true, 144}, {"CHARACTER NAME", 6.75, true, 140},
        {"OBJECTS", 6.75, true, 71},    {"FOLLOWERS", 6.75, true, 71}, {"QDV 1.7", 5.25, false, 40},
        {"ENEMY-", 6.75, false, 57},    {"-ENEMY", 7, false, 56},     {"LARGE CARD 1", 6.75, true, 162},
        {"CARD 1", 7, true, 139},
    };
    for (const Fit& f : fits) {
        // The metrics come from the same font cardFont builds, so advances match what the card
        // draws at that pixel size.
        const QFontMetrics fm = cardMetrics(cardFont({QStringLiteral("Small Fonts"), f.points, f.bold, false}));
        EXPECT_LE(fm.horizontalAdvance(QString::fromLatin1(f.text)), f.room) << f.text << " at " << f.points;
    }
}

TEST(Fonts, SetFontPutsEachFontOnItsLabels)
{
    CardPreviews p;
    SetSettings s;
    InitSetSettings(s);
    int n = 0;
    // Each record is made unlike every other from n: n = 1 gives "Face 1", 7 points, plain, colour
    // 0x010203; n = 2 is bold at 8 points; n = 3 is italic with colour 0x030609. A label fed the
    // wrong record therefore differs.
    auto distinct = [&n](FontRecord& f) {
        ++n;
        f = FontRecord{QStringLiteral("Face %1").arg(n), 6.0 + n, n % 2 == 0, n % 3 == 0, Colour(0x010203 * n)};
    };
    for (FontRecord* f : {&s.FontType, &s.FontNumber, &s.FontTitle, &s.FontBoldText, &s.FontInformation,
                          &s.FontAutonumber, &s.FontTitleLarge, &s.FontInformationLarge, &s.FontCharacter,
                          &s.FontSpecialTitle, &s.FontSpecial, &s.FontCharacterInfo, &s.FontPlayingPieceName})
        distinct(*f);
    // These three fonts are taken before SetFont so the test can show SetFont leaves them alone.
    const FontStyle watermark = p.lblWatermark[0]->TextFont();
    const FontStyle objects = p.lblObjects->TextFont();
    const FontStyle backTitle = p.lblBackTitle->TextFont();

    SetFont(p, s);

    // Some records drive several labels, such as the four type labels or the three autonumber
    // labels.
    const std::vector<std::pair<const FontRecord*, std::vector<Label*>>> table = {
        {&s.FontType, {p.lblType[0], p.lblType[1], p.lblType[2], p.lblType[3]}},
        {&s.FontNumber, {p.lblNumber}},
        {&s.FontTitle, {p.lblTitle}},
        {&s.FontBoldText, {p.lblBold}},
        {&s.FontInformation, {p.lblInformation}},
        {&s.FontAutonumber, {p.lblAutonumber, p.lblAutonumberLarge, p.lblAutonumberCharacter}},
        {&s.FontTitleLarge, {p.lblTitleLarge}},
        {&s.FontInformationLarge, {p.lblInformationLarge}},
        {&s.FontCharacter, {p.lblCharacter}},
        {&s.FontSpecialTitle, {p.lblSpecialTitle}},
        {&s.FontSpecial, {p.lblSpecial}},
        {&s.FontCharacterInfo, {p.lblAlignmentTitle, p.lblAlignment, p.lblStartTitle, p.lblStart}},
        {&s.FontPlayingPieceName, {p.lblPlayingPieceName}},
    };
    for (const auto& [font, labels] : table)
        for (const Label* l : labels) {
            // Fonts are compared through styleOf and colours through the record's Color, so every
            // field of a record must reach the label.
            EXPECT_EQ(l->TextFont(), styleOf(*font)) << font->Name.toStdString();
            EXPECT_EQ(l->ForeColor(), font->Color) << font->Name.toStdString();
        }
    // Watermarks keep their earlier font and turn light grey, whatever the records say.
    for (const Label* l : p.lblWatermark) {
        EXPECT_EQ(l->TextFont(), watermark);
        EXPECT_EQ(l->ForeColor(), kLightGrey);
    }
    EXPECT_EQ(p.lblObjects->TextFont(), objects);
    // The followers label ends up with the objects label's font.
    EXPECT_EQ(p.lblFollowers->TextFont(), objects);
    EXPECT_EQ(p.lblObjects->ForeColor(), kWhite);
    EXPECT_EQ(p.lblBackTitle->TextFont(), backTitle);
}

TEST(Fonts, SurfaceFontsTakeTheWholeRecord)
{
    CardPreviews p;
    // Every field of the two records differs, so a record applied to the wrong surface fails at
    // least one check.
    const FontRecord a{QStringLiteral("Times New Roman"), 11.5, true, true, 0x00123456};
    const FontRecord b{QStringLiteral("Arial"), 9, false, false, 0x00654321};
    SetACardFont(p, a);
    SetACardPPFont(p, b);
    EXPECT_EQ(p.picACard->TextFont(), styleOf(a));
    EXPECT_EQ(p.picACard->ForeColor(), a.Color);
    EXPECT_EQ(p.picACardPP->TextFont(), styleOf(b));
    EXPECT_EQ(p.picACardPP->ForeColor(), b.Color);
}

} // namespace
} // namespace vh::render
