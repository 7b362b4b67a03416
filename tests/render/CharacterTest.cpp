// Character card faces and playing pieces, checked on their pixels. The
// layout is the design layout: the inner field at (13, 13), the picture frame
// at (1, 1) inside it, so the frame stands at (14, 14) on the face.

#include "FaceFixtures.h"
#include "render/PictureStore.h"

#include <functional>
#include <tuple>

namespace vh::test {
namespace {

using render::CardPreviews;

// Colours no artwork is likely to hold, one per text item.
namespace ink {
// Each text item gets its own ink so inkBox and countColour can find exactly the pixels that item
// printed; these are Colour records and go through px() before they are compared with a pixel.
constexpr Colour name = 0x00123457;
constexpr Colour info = 0x00234568;
constexpr Colour specialTitle = 0x00345679;
constexpr Colour special = 0x0045678A;
constexpr Colour autonumber = 0x0056789B;
constexpr Colour pieceName = 0x006789AC;
} // namespace ink

// Pixel values with the alpha byte masked off, in the form at() and art() return.
constexpr QRgb kWhitePx = 0xFFFFFF;
constexpr QRgb kBlackPx = 0x000000;

// Holds a set with a single character at index 1, with slot 0 unused, and the previews drawn from
// it. The three images are what show() pushes into the preview boxes, so a test sets them before
// calling show().
struct Character {
    CardSet set;
    CardPreviews p;
    QImage picture;     // what the editor loaded into picImageCharacter
    QImage background;  // ... into picBackgroundChar
    QImage piece;       // ... into picPlayingPieceImage

    Character()
    {
        // InitSetSettings comes first because the ink colours below overwrite the font colours it
        // fills in.
        InitSetSettings(set.Settings);
        SetSettings& s = set.Settings;
        s.FontCharacter.Color = ink::name;
        s.FontCharacterInfo.Color = ink::info;
        s.FontSpecialTitle.Color = ink::specialTitle;
        s.FontSpecial.Color = ink::special;
        s.FontAutonumber.Color = ink::autonumber;
        s.FontPlayingPieceName.Color = ink::pieceName;
        // Every watermark label gets a caption so the light grey watermark ink is there for the
        // watermark checks.
        for (render::Label* l : p.lblWatermark)
            l->setCaption(QStringLiteral("QDV 1.7"));
        // Characters are addressed from 1, so the vector needs two slots and InitCharacter fills
        // slot 1.
        set.NumCharacters = 1;
        set.CurrentCharacter = 1;
        set.Characters.resize(2);
        InitCharacter(set, 1);
        // Pictures start hidden, so the inner field shows the artwork unless a test turns
        // ShowPicture on.
        c().ShowPicture = false;
    }

    CharacterCard& c() { return set.Characters[1]; }

    // What the editor does before it draws a character.
    void show()
    {
        // The name goes to both the card label and the playing piece label, so a renamed character
        // needs show() again, not only DrawCharacterCard.
        p.lblCharacter->setCaption(c().Name);
        p.lblPlayingPieceName->setCaption(c().Name);
        // A null image clears the box instead of setting it; this is how a picture that failed to
        // load reaches the renderer.
        if (background.isNull())
            p.picBackgroundChar->clearPicture();
        else
            p.picBackgroundChar->setPicture(background);
        for (auto [box, img] : {std::tuple{p.picImageCharacter, picture}, {p.picPlayingPieceImage, piece}}) {
            if (img.isNull())
                box->clearPicture();
            else
                box->setPicture(img);
        }
        // Index k picks a display plate: 0 Strength, 1 Craft, 2 Gold, 3 Lives. The plates are
        // drawn before DrawCharacterCard, which copies them as they stand.
        const QString values[4] = {c().Strength, c().Craft, c().Gold, c().Lives};
        for (Int16 k = 0; k < 4; ++k)
            render::DrawCharAttribute(p, k, values[k]);
        // Both pictures are placed before the card is drawn, so the frame and piece boxes have
        // their geometry when the faces are composed.
        render::PlaceCharacterPicture(p, set, 1);
        render::PlacePlayingPiecePicture(p, set, 1);
        render::DrawCharacterCard(p, set, 1);
    }

    // These are references to the preview surfaces, so they show the most recent drawing.
    const QImage& face() const { return p.picACard->Image(); }
    const QImage& pieceFace() const { return p.picACardPP->Image(); }
    // The alpha byte is masked so a pixel compares equal to the 0xRRGGBB constants and to px()
    // values.
    QRgb at(int x, int y) const { return face().pixel(x, y) & 0xFFFFFF; }
    static QRgb art(int x, int y) { return render::store::characterArtwork().pixel(x, y) & 0xFFFFFF; }
    // Checks every pixel of r, edges included, against the stored artwork at the same coordinates,
    // so it holds only where the face shows nothing but artwork.
    bool sameAsArtwork(const QRect& r) const
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (at(x, y) != art(x, y))
                    return false;
        return true;
    }
};

struct CharacterFace : ::testing::Test, Character {};

// A picture given for later leaves the box exactly as the picture given at
// once would, whatever the box is first used for, and is read only then.
TEST(PictureLater, TheBoxIsAsIfGivenThePictureAtOnce)
{
    // Every pixel's colour depends on its position, so any shift, crop or scaling between the two
    // boxes shows up in the comparisons.
    QImage art(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            art.setPixel(x, y, qRgb(x * 8, y * 12, (x + y) * 4));
    // A half-transparent picture for the uses that paint a second picture or replace the first.
    QImage other(12, 12, QImage::Format_ARGB32);
    other.fill(qRgba(200, 10, 10, 128));
    // Each entry is a first use of a box; the same lambda runs on a box given the picture at once
    // and on one given it lazily.
    const std::pair<const char*, std::function<void(render::PictureBox&)>> uses[] = {
        {"read", [](render::PictureBox& b) { (void)b.Image(); }},
        {"print", [](render::PictureBox& b) { b.setForeColor(ink::name); b.Print(QStringLiteral("Ag")); }},
        {"set a point", [](render::PictureBox& b) { b.PSet(3, 4, ink::name); }},
        {"fill", [](render::PictureBox& b) { b.FloodFill(1, 1, kBlack); }},
        {"draw a picture on it", [&other](render::PictureBox& b) { b.paintPictureAt(other, 5, 5); }},
        {"resize", [](render::PictureBox& b) { b.setFaceSizePx(40, 12); }},
        {"grow", [](render::PictureBox& b) { b.setFaceSizePx(50, 30); }},
        {"back colour", [](render::PictureBox& b) { b.setBackColor(ink::name); }},
        {"clear the drawing", [](render::PictureBox& b) { b.Cls(); }},
        {"keep the drawing", [](render::PictureBox& b) { b.setPictureFromImage(); }},
        {"another picture", [&other](render::PictureBox& b) { b.setPicture(other); }},
        {"no picture", [](render::PictureBox& b) { b.clearPicture(); }},
        {"shown", [](render::PictureBox& b) { (void)b.grab(); }},
    };
    for (const auto& [name, use] : uses) {
        QWidget host;
        // The box is 34 by 24, four pixels larger each way than the 30 by 20 picture.
        render::PictureBox now(&host, 0, 0, 34, 24, true, kBlack);
        now.setPicture(art);
        use(now);
        int reads = 0;
        render::PictureBox later(&host, 0, 0, 34, 24, true, kBlack);
        // The loader counts its calls: it must not have run after setPictureLater alone, and may
        // run at most once after the first use, even for uses that replace the picture without
        // reading it.
        later.setPictureLater([&reads, &art] { ++reads; return art; });
        EXPECT_EQ(reads, 0) << name;
        use(later);
        EXPECT_LE(reads, 1) << name;
        // Image, stored picture, picture flag and on-screen grab must all match the box that got
        // the picture at once.
        EXPECT_TRUE(later.Image() == now.Image()) << name;
        EXPECT_TRUE(later.Picture() == now.Picture()) << name;
        EXPECT_EQ(later.hasPicture(), now.hasPicture()) << name;
        EXPECT_TRUE(later.grab().toImage() == now.grab().toImage()) << name;
    }
}

// The character preview's artwork is there for whatever first needs it.
TEST(PictureLater, TheCharacterPreviewHasItsArtwork)
{
    CardPreviews p;
    // Nothing is called after construction, yet the artwork must already be the character
    // preview's picture.
    EXPECT_TRUE(p.picCharacter->Picture() == render::store::characterArtwork());
}

TEST_F(CharacterFace, SizesAndTheArtworkAsGround)
{
    show();
    // The character face is 302 by 254 and the playing piece 150 by 254, both at device pixel
    // ratio 1, so one face pixel is one image pixel.
    EXPECT_EQ(face().size(), QSize(302, 254));
    EXPECT_EQ(pieceFace().size(), QSize(150, 254));
    EXPECT_EQ(face().devicePixelRatio(), 1.0);
    // Without background and picture the inner field shows the artwork.
    EXPECT_TRUE(sameAsArtwork(QRect(14, 14, 120, 210)));
    // A second patch of the inner field, (150,100) to (279,199), must be artwork too.
    EXPECT_TRUE(sameAsArtwork(QRect(150, 100, 130, 100)));
}

TEST_F(CharacterFace, BackgroundIsTheLoadedPictureNeverWhatThePreviewPrinted)
{
    const QRgb magenta = qRgb(250, 0, 250);
    // A 100 by 80 picture is placed at the inner field's corner (13,13), so its last pixel lands
    // at (112,92); (113,92) is past it and (12,100) lies outside the field.
    background = solidPicture(100, 80, magenta);
    c().BackgroundPath = QStringLiteral("bg.bmp");
    show();
    EXPECT_EQ(at(13, 13), magenta & 0xFFFFFF);
    EXPECT_EQ(at(112, 92), magenta & 0xFFFFFF);
    EXPECT_EQ(at(113, 92), kWhitePx);  // the field's own white beyond the picture
    EXPECT_EQ(at(200, 200), kWhitePx);
    EXPECT_EQ(at(12, 100), art(12, 100));

    // Whatever is drawn on the preview box stays off the card.
    p.picBackgroundChar->setForeColor(kBlack);
    // Print starts at the box's top-left, so the black text would fall in the field's first 30
    // rows if the card took the box's drawing.
    p.picBackgroundChar->setCurrentX(0);
    p.picBackgroundChar->setCurrentY(0);
    p.picBackgroundChar->Print(QStringLiteral("Missing background.\nC:\\pictures\\bg.bmp"));
    render::DrawCharacterCard(p, set, 1);
    EXPECT_EQ(countColour(face(), kBlackPx, QRect(13, 13, 100, 30)), 0);

    // A background that did not load counts as none: the artwork, no note, no path.
    background = QImage();
    // A path with no loaded image: the box is cleared and given a note, and the field must still
    // show only artwork.
    c().BackgroundPath = QStringLiteral("missing.bmp");
    p.picBackgroundChar->clearPicture();
    p.picBackgroundChar->Print(QStringLiteral("Missing background.\nmissing.bmp"));
    render::DrawCharacterCard(p, set, 1);
    EXPECT_TRUE(sameAsArtwork(QRect(13, 13, 120, 40)));
}

// One frame scenario: setup changes a fresh Character before show(), and each expectation pairs a
// pixel with a function for its colour, called after drawing so it can read the artwork or the
// loaded picture.
struct FrameCase {
    const char* name;
    std::function<void(Character&)> setup;
    std::vector<std::tuple<int, int, std::function<QRgb(const Character&)>>> expect;
};

std::function<QRgb(const Character&)> colour(QRgb c)
{
    return [c](const Character&) { return c; };
}
std::function<QRgb(const Character&)> artAt(int x, int y)
{
    return [x, y](const Character&) { return Character::art(x, y); };
}
// Reads the character's own picture, so it checks against whatever image setup loaded.
std::function<QRgb(const Character&)> picAt(int x, int y)
{
    return [x, y](const Character& f) { return f.picture.pixel(x, y) & 0xFFFFFF; };
}

TEST_F(CharacterFace, PictureFrameTable)
{
    // Offsets are twips, 15 to a pixel. With a border, PicLeft 150 and PicTop 75 move the picture
    // 10 and 5 pixels from the frame's inside corner (15,15) to (25,20), so a 40 by 30 picture
    // ends at (64,49). Without a border, -300 and -150 are -20 and -10 pixels, so the frame corner
    // (14,14) shows picture pixel (20,10) and the 60 by 50 picture ends at (53,53).
    const std::vector<FrameCase> cases = {
        {"no picture shown: artwork, whatever the border",
         [](Character& f) { f.c().FrameBorder = true; f.c().PicturePath = "p.bmp"; },
         {{14, 14, artAt(14, 14)}, {60, 100, artAt(60, 100)}, {134, 231, artAt(134, 231)}}},
        {"shown, empty path: white frame",
         [](Character& f) { f.c().ShowPicture = true; },
         {{14, 14, colour(kWhitePx)}, {134, 233, colour(kWhitePx)}, {135, 100, artAt(135, 100)},
          {60, 234, artAt(60, 234)}}},
        {"with border: black line on the frame's outermost pixels, 218 high",
         [](Character& f) { f.c().ShowPicture = true; f.c().FrameBorder = true; },
         {{14, 14, colour(kBlackPx)}, {134, 14, colour(kBlackPx)}, {14, 231, colour(kBlackPx)},
          {134, 231, colour(kBlackPx)}, {15, 15, colour(kWhitePx)}, {133, 230, colour(kWhitePx)},
          {60, 232, artAt(60, 232)}}},
        {"offsets move the picture inside the border",
         [](Character& f) {
             f.c().ShowPicture = true; f.c().FrameBorder = true; f.c().PicturePath = "p.bmp";
             f.c().PicLeft = 150; f.c().PicTop = 75; f.picture = coordinatePicture(40, 30);
         },
         {{25, 20, picAt(0, 0)}, {24, 20, colour(kWhitePx)}, {25, 19, colour(kWhitePx)}, {64, 49, picAt(39, 29)},
          {65, 49, colour(kWhitePx)}}},
        {"negative offsets cut the picture",
         [](Character& f) {
             f.c().ShowPicture = true; f.c().PicturePath = "p.bmp";
             f.c().PicLeft = -300; f.c().PicTop = -150; f.picture = coordinatePicture(60, 50);
         },
         {{14, 14, picAt(20, 10)}, {53, 53, picAt(59, 49)}, {54, 30, colour(kWhitePx)}}},
        {"a large picture stays inside the frame and under its line",
         [](Character& f) {
             // -150 on both axes is -10 pixels, so pixel (10,10) is at the inside corner (15,15)
             // and (128,225) at (133,230); the 300 by 300 picture is cut at the border line in
             // column 134 and row 231.
             f.c().ShowPicture = true; f.c().FrameBorder = true; f.c().PicturePath = "p.bmp";
             f.c().PicLeft = -150; f.c().PicTop = -150; f.picture = coordinatePicture(300, 300);
         },
         {{15, 15, picAt(10, 10)}, {133, 230, picAt(128, 225)}, {134, 100, colour(kBlackPx)},
          {135, 100, artAt(135, 100)}, {100, 231, colour(kBlackPx)}, {100, 232, artAt(100, 232)}}},
        {"a path whose picture did not load leaves the frame white",
         [](Character& f) { f.c().ShowPicture = true; f.c().PicturePath = "gone.bmp"; },
         {{14, 14, colour(kWhitePx)}, {80, 120, colour(kWhitePx)}}},
    };
    // Each case builds its own Character, so one case's settings cannot leak into the next.
    for (const FrameCase& fc : cases) {
        Character f;
        fc.setup(f);
        f.show();
        for (const auto& [x, y, want] : fc.expect)
            EXPECT_EQ(f.at(x, y), want(f)) << fc.name << " at " << x << "," << y;
    }
}

TEST_F(CharacterFace, TextsStandInTheirBandsAndFollowTheInnerField)
{
    // The text is split on CRLF, which should give two bands one text height apart.
    c().SpecialAbilities = QStringLiteral("Alpha\r\nBeta");
    show();
    // The name is searched only in the top 14 rows because OBJECTS and FOLLOWERS use the same ink
    // lower down.
    const QRect name = inkBox(face(), px(ink::name), QRect(0, 0, 302, 14));
    ASSERT_FALSE(name.isNull());
    EXPECT_GE(name.left(), 80);
    EXPECT_LE(name.right(), 220);
    // "OBJECTS" and "FOLLOWERS" share the name's font.
    EXPECT_FALSE(inkBox(face(), px(ink::name), QRect(46, 242, 71, 12)).isNull());
    EXPECT_FALSE(inkBox(face(), px(ink::name), QRect(185, 242, 71, 12)).isNull());

    const QRect info = inkBox(face(), px(ink::info));
    ASSERT_FALSE(info.isNull());
    // The info text starts at the field's left 13 plus its own offset; 141 to 143 allows a pixel
    // or two of blank before the first ink.
    EXPECT_GE(info.left(), 141);
    EXPECT_LE(info.left(), 143);
    EXPECT_GE(info.top(), 16);
    EXPECT_LT(info.bottom(), 41);

    const QRect title = inkBox(face(), px(ink::specialTitle));
    ASSERT_FALSE(title.isNull());
    EXPECT_GE(title.top(), 41);
    EXPECT_LT(title.bottom(), 56);

    // Two lines of special abilities, one line height apart, from x = 141.
    p.picACard->setTextFont(render::styleOf(set.Settings.FontSpecial));
    // The line height is measured with the special-abilities font set on the card surface, so the
    // bands below follow the renderer's line step.
    const int h = int(p.picACard->TextHeight(QStringLiteral("Beta")));
    const QRect alpha = inkBox(face(), px(ink::special), QRect(128, 56, 160, h));
    const QRect beta = inkBox(face(), px(ink::special), QRect(128, 56 + h, 160, h));
    ASSERT_FALSE(alpha.isNull());
    ASSERT_FALSE(beta.isNull());
    EXPECT_GE(alpha.left(), 141);
    EXPECT_LE(alpha.left(), 143);
    // Alpha prints wider than Beta, which tells the first band from the second.
    EXPECT_GT(alpha.width(), beta.width());
    // Nothing of the special text lies below the second band.
    EXPECT_EQ(countColour(face(), px(ink::special), QRect(0, 56 + 2 * h, 302, 254 - 56 - 2 * h)), 0);

    // Moving the inner field moves its texts but not the name.
    p.picBackgroundChar->setLeft(20.5);  // rounds to 20 (halves to even)
    render::DrawCharacterCard(p, set, 1);
    // The field moved from 13 to 20, so info and special text shift right by 7 while the name,
    // outside the field, stays where it was.
    EXPECT_EQ(inkBox(face(), px(ink::info)).left(), info.left() + 7);
    EXPECT_EQ(inkBox(face(), px(ink::special)).left(), alpha.left() + 7);
    EXPECT_EQ(inkBox(face(), px(ink::name), QRect(0, 0, 302, 14)), name);
}

TEST_F(CharacterFace, AutonumberAndWatermark)
{
    // The autonumber's area at the lower left of the face.
    const QRect corner(15, 233, 40, 12);
    show();
    EXPECT_EQ(countColour(face(), px(ink::autonumber)), 0);

    set.Settings.Autonumber = true;
    render::DrawCharacterCard(p, set, 1);
    const QRect number = inkBox(face(), px(ink::autonumber));
    ASSERT_FALSE(number.isNull());
    EXPECT_TRUE(corner.contains(number));
    EXPECT_GT(number.left(), 15 + 1);  // a blank before the digits

    // The watermark rectangle is given in field coordinates (113,220) plus the field offset 13.
    const QRect mark(113 + 13, 220 + 13, 40, 10);
    const int grey = countColour(face(), 0xC0C0C0, mark);
    // Clearing the third watermark label's caption must lower the light grey count, which shows
    // this label is the one printed on the character face.
    p.lblWatermark[2]->setCaption(QString());
    render::DrawCharacterCard(p, set, 1);
    EXPECT_GT(grey, countColour(face(), 0xC0C0C0, mark));
}

TEST_F(CharacterFace, SetSymbolInTheInnerField)
{
    const QRgb teal = qRgb(0, 128, 128);
    // A teal symbol is loaded into its box, yet it is painted only once the set has a symbol path.
    p.picSymbolCharacter->setPicture(solidPicture(9, 9, teal));
    show();
    EXPECT_EQ(countColour(face(), teal & 0xFFFFFF), 0);  // no symbol path: not painted

    set.Settings.SymbolPath = QStringLiteral("symbol.bmp");
    render::DrawCharacterCard(p, set, 1);
    // The symbol sits at (265,218) in the field, so at (278,231) on the face, at its own 9 by 9
    // size.
    EXPECT_EQ(inkBox(face(), teal & 0xFFFFFF), QRect(265 + 13, 218 + 13, 9, 9));

    // Hidden or not, it follows the inner field.
    p.picSymbolCharacter->hide();
    // Moving the field's top from 13 to 10 moves the symbol up by 3, even with the box hidden.
    p.picBackgroundChar->setTop(10);
    render::DrawCharacterCard(p, set, 1);
    EXPECT_EQ(inkBox(face(), teal & 0xFFFFFF), QRect(265 + 13, 218 + 10, 9, 9));
}

TEST_F(CharacterFace, PlatesAreCopiedAsTheDisplayBoxesShowThem)
{
    c().Strength = QStringLiteral("+2");
    show();
    // Plates 0 and 1 sit on the left edge and 2 and 3 on the right edge at 290, each 12 by 52.
    const int left[4] = {0, 0, 290, 290};
    const int top[4] = {44, 159, 44, 159};
    for (int i = 0; i < 4; ++i) {
        const QImage plate = p.picCharAttrDisp[i]->Image();
        ASSERT_EQ(plate.size(), QSize(12, 52));
        EXPECT_EQ(face().copy(left[i], top[i], 12, 52), plate) << i;
    }
    // A record change not drawn into the plates does not reach the card.
    c().Strength = QStringLiteral("9");
    // Plate 0's area before the redraw; only DrawCharacterCard runs, not DrawCharAttribute, so the
    // copy must stay the same.
    const QImage before = face().copy(0, 44, 12, 52);
    render::DrawCharacterCard(p, set, 1);
    EXPECT_EQ(face().copy(0, 44, 12, 52), before);
}

TEST_F(CharacterFace, PlayingPiece)
{
    // A font left on the surface by an earlier drawing does not carry over.
    render::SetACardPPFont(p, FontRecord{QStringLiteral("Arial"), 30, false, true, kLightGrey});
    show();
    const QImage& pp = pieceFace();
    // The piece outline is black on the rectangle (8,8) to (141,246); one pixel outside it and the
    // field inside it are white.
    EXPECT_EQ(pp.pixel(8, 8) & 0xFFFFFF, kBlackPx);
    EXPECT_EQ(pp.pixel(141, 246) & 0xFFFFFF, kBlackPx);
    EXPECT_EQ(pp.pixel(8, 246) & 0xFFFFFF, kBlackPx);
    EXPECT_EQ(pp.pixel(141, 8) & 0xFFFFFF, kBlackPx);
    EXPECT_EQ(pp.pixel(7, 100) & 0xFFFFFF, kWhitePx);
    EXPECT_EQ(pp.pixel(142, 100) & 0xFFFFFF, kWhitePx);
    EXPECT_EQ(pp.pixel(60, 150) & 0xFFFFFF, kWhitePx);
    const QRect name = inkBox(pp, px(ink::pieceName));
    ASSERT_FALSE(name.isNull());
    EXPECT_GE(name.top(), 10);
    EXPECT_LT(name.bottom(), 24);
    EXPECT_LT(std::abs((name.left() + name.right()) / 2 - 74), 6);  // centred on the 132-wide label at 8
    // The watermark lies in the bottom eight rows.
    EXPECT_GT(countColour(pp, 0xC0C0C0, QRect(0, 246, 150, 8)), 0);

    // PieceLeft -150 and PieceTop 30 are -10 and 2 pixels; the piece picture's area starts at
    // (9,24), so picture pixel (10,0) lands at (9,26) and (141,219) at (140,245).
    piece = coordinatePicture(200, 260);
    c().PiecePicturePath = QStringLiteral("piece.bmp");
    c().PieceLeft = -150;
    c().PieceTop = 30;
    show();
    const QImage& withPiece = pieceFace();
    EXPECT_EQ(withPiece.pixel(9, 24) & 0xFFFFFF, kWhitePx);                    // 2 pixels down: white above
    EXPECT_EQ(withPiece.pixel(9, 26) & 0xFFFFFF, piece.pixel(10, 0) & 0xFFFFFF);
    EXPECT_EQ(withPiece.pixel(140, 245) & 0xFFFFFF, piece.pixel(141, 219) & 0xFFFFFF);
    EXPECT_EQ(withPiece.pixel(141, 100) & 0xFFFFFF, kBlackPx);                 // the outline lies over it
    EXPECT_EQ(withPiece.pixel(142, 100) & 0xFFFFFF, kWhitePx);                 // nothing beyond the frame
    EXPECT_EQ(withPiece.pixel(100, 247) & 0xFFFFFF, kWhitePx);
}

} // namespace
} // namespace vh::test
