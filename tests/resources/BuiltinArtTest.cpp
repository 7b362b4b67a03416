// The built-in pictures: sizes, roles and the structure of the back template.
#include "document/SetState.h"
#include "resources/BuiltinArt.h"
#include "resources/ToolbarKeys.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QSet>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace vh::art;

// Exact opaque pixel values; kMask is the grey that the toolbar tests treat as the transparent
// part of a picture.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kMask = 0xFFC0C0C0;

// Counts distinct pixel values by putting every pixel into a set; a high count tells drawn artwork
// apart from flat fills.
int distinctColours(const QImage& img)
{
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            seen.insert(img.pixel(x, y));
    return int(seen.size());
}

// True only when every pixel equals c, so callers convert to RGB32 first for the alpha byte to
// match.
bool allOf(const QImage& img, QRgb c)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != c)
                return false;
    return true;
}

// Mean difference per channel, 0..255.
double difference(const QImage& a, const QImage& b)
{
    // Both images go to RGB32 so pixels compare channel by channel whatever their stored format; b
    // is read with a's dimensions, so the two must be the same size.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
        }
    // Dividing by three channels times the pixel count gives 0 for identical images and 255 for
    // black against white.
    return sum / (3.0 * x.width() * x.height());
}

// get makes the image only when called; w and h are the size it must have.
struct Picture {
    const char* name;
    std::function<QImage()> get;
    int w, h;
};

const std::vector<Picture>& drawnPictures()
{
    // Built once on first use; the card backs stop one short of kCardBackCount because the last
    // back is plain white and is tested on its own below.
    static const std::vector<Picture> all = [] {
        std::vector<Picture> v;
        for (int i = 0; i < kCardBackCount - 1; ++i)
            v.push_back({"card back", [i] { return cardBack(i); }, 150, 254});
        for (int i = 0; i < kCharacterBackCount; ++i)
            v.push_back({"character back", [i] { return characterBack(i); }, 302, 254});
        // This one is one pixel larger on each side than a character back; its inside is compared
        // with them in BacksAreDistinctDesigns.
        v.push_back({"large card back", largeCardBack, 304, 256});
        v.push_back({"character artwork", characterArtwork, 302, 254});
        v.push_back({"about picture", aboutPicture, 121, 262});
        return v;
    }();
    return all;
}

TEST(BuiltinArt, DrawnPicturesHaveTheirSizesAndAreArtworkNotSwatches)
{
    for (const Picture& p : drawnPictures()) {
        SCOPED_TRACE(p.name);
        const QImage img = p.get();
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(p.w, p.h));
        EXPECT_FALSE(img.hasAlphaChannel());
        // More than 200 colours marks a picture as artwork rather than a swatch.
        EXPECT_GT(distinctColours(img), 200);
    }
}

TEST(BuiltinArt, SmallPicturesHaveTheirSizes)
{
    // The white card back left out of drawnPictures still has the card size.
    EXPECT_EQ(cardBack(26).size(), QSize(150, 254));
    EXPECT_EQ(whitePicture().size(), QSize(16, 16));
    // The back template is laid on its side: its width and height are those of a card back
    // swapped.
    EXPECT_EQ(backTemplate().size(), QSize(254, 150));
    EXPECT_EQ(addGlyph().size(), QSize(8, 8));
    EXPECT_EQ(deleteGlyph().size(), QSize(8, 8));
    const QImage icon = programIcon();
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 64);
}

TEST(BuiltinArt, IndexesOutsideTheStoresGiveNoPicture)
{
    // Both below zero and exactly at the count give a null image, so the valid indexes are 0 up to
    // the count minus one.
    EXPECT_TRUE(cardBack(-1).isNull());
    EXPECT_TRUE(cardBack(kCardBackCount).isNull());
    EXPECT_TRUE(characterBack(-1).isNull());
    EXPECT_TRUE(characterBack(kCharacterBackCount).isNull());
}

TEST(BuiltinArt, LastCardBackAndWhitePictureAreWhiteAllOver)
{
    EXPECT_TRUE(allOf(cardBack(26).convertToFormat(QImage::Format_RGB32), kWhite));
    EXPECT_TRUE(allOf(whitePicture().convertToFormat(QImage::Format_RGB32), kWhite));
}

TEST(BuiltinArt, CardBackNamesAreDistinctValidFileNames)
{
    // Each name must be usable as a file name: not blank, no surrounding blanks, no trailing dot,
    // none of the characters \/:*?"<>|, no control characters, and no two names equal when case is
    // ignored.
    const QStringList& names = vh::builtInCardBackNames();
    ASSERT_EQ(names.size(), kCardBackCount);
    QSet<QString> seen;
    for (const QString& n : names) {
        SCOPED_TRACE(n.toStdString());
        EXPECT_FALSE(n.trimmed().isEmpty());
        EXPECT_EQ(n, n.trimmed());
        EXPECT_FALSE(n.endsWith(QLatin1Char('.')));
        for (QChar c : QStringLiteral("\\/:*?\"<>|"))
            EXPECT_FALSE(n.contains(c));
        for (QChar c : n)
            EXPECT_GE(c.unicode(), 32);
        // Lower-cased names go into the set, so names that differ only in case count as
        // duplicates.
        EXPECT_FALSE(seen.contains(n.toLower()));
        seen.insert(n.toLower());
    }
    EXPECT_EQ(names.last(), QStringLiteral("Plain White"));
}

TEST(BuiltinArt, BacksAreDistinctDesigns)
{
    // Every pair of card backs must differ by more than 12 of 255 on average per channel, so no
    // two are near copies.
    std::vector<QImage> backs;
    for (int i = 0; i < kCardBackCount; ++i)
        backs.push_back(cardBack(i));
    for (int i = 0; i < kCardBackCount; ++i)
        for (int j = i + 1; j < kCardBackCount; ++j)
            EXPECT_GT(difference(backs[i], backs[j]), 12.0) << "card backs " << i << " and " << j;

    std::vector<QImage> wide;
    for (int i = 0; i < kCharacterBackCount; ++i)
        wide.push_back(characterBack(i));
    // Cutting one pixel from each edge of the large card back gives a character back's size, so it
    // is compared with them as another wide back.
    wide.push_back(largeCardBack().copy(1, 1, 302, 254));
    for (size_t i = 0; i < wide.size(); ++i)
        for (size_t j = i + 1; j < wide.size(); ++j)
            EXPECT_GT(difference(wide[i], wide[j]), 12.0) << "wide backs " << i << " and " << j;
}

TEST(BuiltinArt, CharacterArtworkIsDarkWhereTheWhiteTextsGo)
{
    const QImage art = characterArtwork();
    // The name, "OBJECTS" and "FOLLOWERS" labels.
    const QRect labels[] = {{80, 0, 140, 13}, {46, 242, 71, 12}, {185, 242, 71, 12}};
    for (const QRect& r : labels) {
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                dark += qGray(art.pixel(x, y)) < 70;
        EXPECT_GE(dark, r.width() * r.height() * 85 / 100) << r.x() << "," << r.y();
    }
}

// ---- toolbar pictures and glyphs ------------------------------------------

const QStringList& kToolbarKeys = toolbarKeys();

// Each key must give a 16 by 16 picture with at least 8 mask pixels, at least 60 pixels that are
// not mask, at least 3 colours, and no two keys may share a picture.
TEST(BuiltinArt, EveryToolbarKeyHasItsOwnPictureOnTheGreyMask)
{
    std::vector<QImage> images;
    for (const QString& key : kToolbarKeys) {
        SCOPED_TRACE(key.toStdString());
        const QImage img = toolbarImage(key).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), QSize(16, 16));
        int mask = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                mask += img.pixel(x, y) == kMask;
        // Mask pixels count as transparent, so fewer than 8 would mean the picture has no clear
        // part.
        EXPECT_GE(mask, 8) << "some of the picture is transparent";
        EXPECT_GE(256 - mask, 60) << "the pictogram fills the picture";
        EXPECT_GE(distinctColours(img), 3);
        images.push_back(img);
    }
    for (size_t i = 0; i < images.size(); ++i)
        for (size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j]) << kToolbarKeys[int(i)].toStdString() << " and "
                                            << kToolbarKeys[int(j)].toStdString();
}

TEST(BuiltinArt, UnknownToolbarKeyGivesAFullyTransparentPicture)
{
    // An empty key, a capitalised "New", a path-like string and "printcard" must all give a
    // picture that is mask grey all over.
    for (const QString& key : {QString(), QStringLiteral("New"), QStringLiteral("../template"),
                               QStringLiteral("printcard")}) {
        const QImage img = toolbarImage(key).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(img.size(), QSize(16, 16));
        EXPECT_TRUE(allOf(img, kMask)) << key.toStdString();
    }
}

TEST(BuiltinArt, AddAndDeleteGlyphsAreDistinctOnATransparentGround)
{
    // ARGB32 keeps the alpha channel, which the count of clear pixels below reads.
    const QImage add = addGlyph().convertToFormat(QImage::Format_ARGB32);
    const QImage del = deleteGlyph().convertToFormat(QImage::Format_ARGB32);
    for (const QImage& g : {add, del}) {
        int clear = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                clear += qAlpha(g.pixel(x, y)) == 0;
        // Of the 64 pixels, between 5 and 47 must be fully clear: neither an empty glyph nor a
        // solid block.
        EXPECT_GT(clear, 4);
        EXPECT_LT(clear, 48);
    }
    EXPECT_NE(add, del);
}

TEST(BuiltinArt, ProgramIconHasTransparentCornersAndComesInEverySizeADesktopAsksFor)
{
    const QImage icon = programIcon().convertToFormat(QImage::Format_ARGB32);
    // e is the last row and column index, so the four points are the corners.
    const int e = icon.width() - 1;
    for (QPoint c : {QPoint(0, 0), QPoint(e, 0), QPoint(0, e), QPoint(e, e)})
        EXPECT_EQ(qAlpha(icon.pixel(c)), 0);
    EXPECT_GT(distinctColours(icon), 100);

    const QList<int> sizes{16, 24, 32, 48, 64, 128, 256};
    EXPECT_EQ(programIconSizes(), sizes);
    // The directory named by VH_ICON_DIR holds one PNG per size; each must match the icon set
    // pixel for pixel at that size.
    const QDir dir(QStringLiteral(VH_ICON_DIR));
    const QIcon set = programIconSet();
    QList<QSize> offered = set.availableSizes();
    for (int size : sizes) {
        // The file the install puts into the icon theme, and the same picture in the window's icon.
        const QImage png(dir.filePath(QStringLiteral("icon_%1.png").arg(size)));
        EXPECT_EQ(png.size(), QSize(size, size)) << size;
        EXPECT_TRUE(offered.contains(QSize(size, size))) << size;
        const QImage shown = set.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), QSize(size, size)) << size;
        EXPECT_TRUE(shown == png.convertToFormat(QImage::Format_ARGB32)) << size;
        EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << size;
    }
    // Every listed size is offered above, so an equal count means the set offers no size beyond
    // the list.
    EXPECT_EQ(offered.size(), sizes.size());
}

TEST(BuiltinArt, DocumentsHaveAnIconOfTheirOwnInEveryProgramIconSize)
{
    // The document type names its icon; the install puts the icon under that name.
    QFile xml(QStringLiteral(VH_MIME_XML));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    QXmlStreamReader r(&xml);
    QString type, icon;
    // Only start elements matter; with several mime-type or icon elements the last one read wins.
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("mime-type"))
            type = r.attributes().value(QLatin1String("type")).toString();
        else if (r.name() == QLatin1String("icon"))
            icon = r.attributes().value(QLatin1String("name")).toString();
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_EQ(type, QStringLiteral("application/x-vornhald-card-set"));
    EXPECT_EQ(icon, QStringLiteral("application-x-vornhald-card-set"));

    const QDir dir(QStringLiteral(VH_ICON_DIR));
    // The document icons are sampled on a 256 grid scaled to each size: at 16, e is 15, the fold
    // is checked at (12, 0) and the paper at (3, 13).
    for (int size : programIconSizes()) {
        const QImage doc = QImage(dir.filePath(QStringLiteral("document_%1.png").arg(size)))
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(doc.size(), QSize(size, size)) << size;
        const QImage app = QImage(dir.filePath(QStringLiteral("icon_%1.png").arg(size)))
                               .convertToFormat(QImage::Format_ARGB32);
        // A document icon that merely copied the program icon would fail here.
        EXPECT_FALSE(doc == app) << size;
        // A page standing upright: clear beside it and at its folded
        // top-right corner, paper near its bottom-left corner.
        const int e = size - 1;
        EXPECT_EQ(qAlpha(doc.pixel(0, e / 2)), 0) << size;
        EXPECT_EQ(qAlpha(doc.pixel(e, e / 2)), 0) << size;
        EXPECT_EQ(qAlpha(doc.pixel(e * 210 / 256, e * 10 / 256)), 0) << size;
        const QRgb paper = doc.pixel(e * 60 / 256, e * 232 / 256);
        EXPECT_EQ(qAlpha(paper), 255) << size;
        EXPECT_GT(qGray(paper), 200) << size;
        // Small sizes are too few pixels for 100 colours, so the colour count is checked from 64
        // up.
        if (size >= 64) {
            EXPECT_GT(distinctColours(doc), 100) << size;
        }
    }
}

// ---- the template of user-made backs ---------------------------------------

// The 18 frame seeds, in filling order.
constexpr std::array<QPoint, 18> kFrameSeeds = {{
    {17, 15}, {54, 13}, {88, 13}, {124, 13}, {160, 13}, {191, 13}, {232, 13}, {15, 56}, {237, 54},
    {15, 92}, {237, 91}, {16, 133}, {54, 133}, {92, 133}, {123, 133}, {164, 133}, {194, 133},
    {226, 133},
}};
// A point in the white margin and one in the black middle of the template.
constexpr QPoint kOuterSeed(1, 1);
constexpr QPoint kInnerSeed(50, 50);

// Connected regions of equal colour; returns one label per pixel.
std::vector<int> regions(const QImage& img, bool diagonal, int* count)
{
    const int w = img.width(), h = img.height();
    std::vector<int> label(size_t(w) * h, -1);
    // label is row-major, with -1 marking a pixel not yet reached; each unreached pixel in scan
    // order opens region n, and the explicit stack floods it without recursion.
    int n = 0;
    std::vector<QPoint> stack;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (label[size_t(y0) * w + x0] >= 0)
                continue;
            const QRgb c = img.pixel(x0, y0);
            label[size_t(y0) * w + x0] = n;
            stack.push_back({x0, y0});
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Skips the pixel itself and, when diagonal is false, the four corner
                        // neighbours, leaving 4-connectivity.
                        if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0))
                            continue;
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h)
                            continue;
                        int& l = label[size_t(y) * w + x];
                        // A pixel gets its label when pushed, so it is pushed at most once.
                        if (l < 0 && img.pixel(x, y) == c) {
                            l = n;
                            stack.push_back({x, y});
                        }
                    }
            }
            ++n;
        }
    *count = n;
    return label;
}

// The surface fill of the user-made backs: 4-connected, exact colour.
int fill(QImage& img, QPoint seed, QRgb colour, QRgb surface)
{
    // Nothing is painted when the seed is not the surface colour, and painting with the surface
    // colour itself would never stop, since painted pixels would still match.
    if (img.pixel(seed) != surface || colour == surface)
        return 0;
    int painted = 0;
    std::vector<QPoint> stack{seed};
    // Pixels are painted when pushed and counted when popped, so each is counted once and the
    // return is the region's size.
    img.setPixel(seed, colour);
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        ++painted;
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (img.rect().contains(q) && img.pixel(q) == surface) {
                img.setPixel(q, colour);
                stack.push_back(q);
            }
        }
    }
    return painted;
}

// Converting to RGB32 makes pixel values compare exactly against kWhite and kBlack; labelAt reads
// the row-major labels that regions() returns.
class BackTemplate : public ::testing::Test {
protected:
    void SetUp() override
    {
        tpl = backTemplate().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(tpl.size(), QSize(254, 150));
    }
    int labelAt(const std::vector<int>& l, QPoint p) const { return l[size_t(p.y()) * tpl.width() + p.x()]; }
    QImage tpl;
};

TEST_F(BackTemplate, IsExactlyBlackAndWhite)
{
    for (int y = 0; y < tpl.height(); ++y)
        for (int x = 0; x < tpl.width(); ++x) {
            const QRgb c = tpl.pixel(x, y);
            // ASSERT stops at the first pixel of another colour instead of reporting thousands.
            ASSERT_TRUE(c == kWhite || c == kBlack) << x << "," << y;
        }
}

TEST_F(BackTemplate, SeedsLieInTheirRegions)
{
    EXPECT_EQ(tpl.pixel(kOuterSeed), kWhite);
    EXPECT_EQ(tpl.pixel(kInnerSeed), kBlack);
    for (QPoint s : kFrameSeeds)
        EXPECT_EQ(tpl.pixel(s), kWhite) << s.x() << "," << s.y();
}

TEST_F(BackTemplate, HasOneBlackRegionTheMarginAndEighteenSegmentsWhateverTheNeighbourhood)
{
    for (bool diagonal : {false, true}) {
        SCOPED_TRACE(diagonal ? "8-connected" : "4-connected");
        int count = 0;
        const std::vector<int> l = regions(tpl, diagonal, &count);
        // Twenty regions under both 4- and 8-connectivity means no two regions of the same colour
        // touch, not even at a corner.
        EXPECT_EQ(count, 20) << "margin, black part and 18 segments";
        const int outer = labelAt(l, kOuterSeed);
        QSet<int> segments;
        for (QPoint s : kFrameSeeds) {
            const int r = labelAt(l, s);
            EXPECT_NE(r, outer) << s.x() << "," << s.y();
            EXPECT_NE(r, labelAt(l, kInnerSeed));
            segments.insert(r);
        }
        EXPECT_EQ(segments.size(), 18) << "each seed in a segment of its own";
    }
}

TEST_F(BackTemplate, MarginRunsAlongAllFourEdges)
{
    int count = 0;
    const std::vector<int> l = regions(tpl, false, &count);
    const int outer = labelAt(l, kOuterSeed);
    for (int y = 0; y < tpl.height(); ++y)
        for (int x = 0; x < tpl.width(); ++x) {
            // edge is the distance to the nearest border, so every pixel from 0 to 6 pixels in
            // must belong to the margin.
            const int edge = std::min({x, y, tpl.width() - 1 - x, tpl.height() - 1 - y});
            if (edge < 7) {
                ASSERT_EQ(labelAt(l, {x, y}), outer) << x << "," << y;
            }
        }
}

TEST_F(BackTemplate, SegmentsLieInTheBandSevenTopSevenBottomTwoEachSide)
{
    int count = 0;
    const std::vector<int> l = regions(tpl, false, &count);
    // The field covers columns 24 to 229 and rows 24 to 125; no segment may reach into it.
    const QRect field(24, 24, 254 - 48, 150 - 48);  // well inside the band
    for (size_t i = 0; i < kFrameSeeds.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const int want = labelAt(l, kFrameSeeds[i]);
        QRect b;
        bool inField = false;
        for (int y = 0; y < tpl.height(); ++y)
            for (int x = 0; x < tpl.width(); ++x)
                if (labelAt(l, {x, y}) == want) {
                    // b grows into the bounding box of every pixel of the seed's region.
                    b |= QRect(x, y, 1, 1);
                    inField |= field.contains(x, y);
                }
        EXPECT_FALSE(inField);
        // Seeds 0, 6, 11 and 17 turn the corners; 0 to 6 run along the top, 11 to 17 along the
        // bottom, and 7 to 10 sit on the sides, alternating left and right.
        const bool corner = i == 0 || i == 6 || i == 11 || i == 17;
        const bool top = i < 7, bottom = i >= 11;
        if (corner) {  // turns the corner: runs along the top or bottom and down or up the side
            EXPECT_GT(b.height(), 20);
            EXPECT_GT(b.width(), 20);
        } else if (top) {
            EXPECT_LT(b.bottom(), 26);
        } else if (bottom) {
            EXPECT_GT(b.top(), 124);
        } else {
            EXPECT_TRUE(b.right() < 26 || b.left() > 228);
        }
    }
}

TEST_F(BackTemplate, TheThreeFillsReachEveryPixelAndNothingLeaks)
{
    // The black count below must equal what one fill from the inner seed paints, proving the black
    // part is one region.
    QImage img = tpl;
    int black = 0, outer = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            black += img.pixel(x, y) == kBlack;

    // Filling only the margin on a copy gives its size and shows the fill does not reach any frame
    // seed.
    QImage only = tpl;
    outer = fill(only, kOuterSeed, 0xFFFF0000, kWhite);
    for (QPoint s : kFrameSeeds)
        EXPECT_EQ(only.pixel(s), kWhite) << "the margin fill stays out of the segments";

    EXPECT_EQ(fill(img, kInnerSeed, 0xFF00FF00, kBlack), black) << "the black part is one region";
    EXPECT_EQ(fill(img, kOuterSeed, 0xFFFF0000, kWhite), outer);
    int frame = 0;
    for (QPoint s : kFrameSeeds) {
        // A seed already painted by an earlier seed's fill is no longer white and paints 0, so
        // more than 60 here also shows each seed has a segment of its own.
        const int n = fill(img, s, 0xFF0000FF, kWhite);
        EXPECT_GT(n, 60) << s.x() << "," << s.y();
        frame += n;
    }
    // The three fills together cover the whole image, so no pixel of either colour lies outside
    // them.
    EXPECT_EQ(black + outer + frame, img.width() * img.height()) << "no white or black island is left";
}

TEST_F(BackTemplate, TwoPassColouringKeepsEachRegionsOwnColour)
{
    // Outer black, inner white, frame black: the hardest case for leaks.
    const QRgb tmpOuter = 0xFF010203, tmpInner = 0xFF040506, tmpFrame = 0xFF070809;
    QImage img = tpl;
    fill(img, kOuterSeed, tmpOuter, kWhite);
    fill(img, kInnerSeed, tmpInner, kBlack);
    for (QPoint s : kFrameSeeds)
        fill(img, s, tmpFrame, kWhite);
    // The second pass uses the interim colour as the surface, so a black fill cannot run into the
    // still-differently coloured black frame.
    fill(img, kOuterSeed, kBlack, tmpOuter);
    fill(img, kInnerSeed, kWhite, tmpInner);
    for (QPoint s : kFrameSeeds)
        fill(img, s, kBlack, tmpFrame);
    EXPECT_EQ(img.pixel(kOuterSeed), kBlack);
    EXPECT_EQ(img.pixel(kInnerSeed), kWhite);
    for (QPoint s : kFrameSeeds)
        EXPECT_EQ(img.pixel(s), kBlack);
    // The result must be the template with black and white swapped, pixel for pixel.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(img.pixel(x, y), tpl.pixel(x, y) == kBlack ? kWhite : kBlack) << x << "," << y;
}

} // namespace
