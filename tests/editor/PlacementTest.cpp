// Placing a picture inside its frame with the mouse and the keys, driven by
// real Qt mouse and key events on the picture boxes of the previews.

#include "WindowFixture.h"

#include "editor/Keys.h"
#include "editor/PictureDrag.h"

#include <QKeySequence>
#include <QTest>

#include <functional>

namespace vh::test {
namespace {

using editor::PictureOffsets;

// One picture slot of the previews: its tab, picture box, frame and the
// current record's offsets.
struct Slot {
    // Used in the trace and the failure output; it also picks between the character picture and
    // the piece in prepare.
    const char* name;
    int tab;
    std::function<render::PictureBox*(render::CardPreviews&)> image;
    std::function<render::PictureBox*(render::CardPreviews&)> frame;
    // Returns a reference to the left (true) or top offset of the current record in the slot's
    // list, so tests can both read and set the offsets through it.
    std::function<double&(CardSet&, bool left)> offset;
    int picWidth, picHeight;      // pixels
    // The key test asserts these against the laid-out frame before it builds its expected offsets
    // from them.
    int frameWidth, frameHeight;  // pixels, as the new record lays the frame out
};

// Four slots; "character" and "playing piece" share tab 3 and the same Characters record but use
// different offset fields.
const Slot kSlots[] = {
    {"card", 1, [](auto& p) { return p.picImage; }, [](auto& p) { return p.picFrame; },
     [](CardSet& s, bool l) -> double& { auto& c = s.Cards[size_t(s.CurrentCard)]; return l ? c.PicLeft : c.PicTop; },
     200, 120, 139, 105},
    {"large card", 2, [](auto& p) { return p.picImageLarge; }, [](auto& p) { return p.picFrameLarge; },
     [](CardSet& s, bool l) -> double& {
         auto& c = s.LargeCards[size_t(s.CurrentLargeCard)];
         return l ? c.PicLeft : c.PicTop;
     },
     200, 300, 121, 238},
    {"character", 3, [](auto& p) { return p.picImageCharacter; }, [](auto& p) { return p.picFrameCharacter; },
     [](CardSet& s, bool l) -> double& {
         auto& c = s.Characters[size_t(s.CurrentCharacter)];
         return l ? c.PicLeft : c.PicTop;
     },
     200, 230, 121, 220},
    {"playing piece", 3, [](auto& p) { return p.picPlayingPieceImage; },
     [](auto& p) { return p.picPlayingPieceFrame; },
     [](CardSet& s, bool l) -> double& {
         auto& c = s.Characters[size_t(s.CurrentCharacter)];
         return l ? c.PieceLeft : c.PieceTop;
     },
     100, 100, 132, 222},
};

class Placement : public WindowFixture {
protected:
    // Shows the slot's record with a picture of the slot's size.
    void prepare(const Slot& s)
    {
        // Every slot writes the same file name, so each call replaces the previous picture with
        // one of this slot's size.
        const QString pic = writePicture(QStringLiteral("pic.bmp"), s.picWidth, s.picHeight, Qt::red);
        // Card slots only need the path set on record 1. Large-card and character slots call
        // largeCards(1) or characters(1) before record 1 of that list is written and shown.
        if (s.tab == 1) {
            set().Cards[1].PicturePath = pic;
            w().ShowCard(1);
        } else if (s.tab == 2) {
            largeCards(1);
            set().LargeCards[1].PicturePath = pic;
            w().ShowLargeCard(1);
        } else {
            characters(1);
            auto& c = set().Characters[1];
            (std::string(s.name) == "character" ? c.PicturePath : c.PiecePicturePath) = pic;
            w().ShowCharacter(1);
            // The piece slot also switches on the show-playing-piece box.
            if (std::string(s.name) == "playing piece")
                w().chkShowPlayingPiece->setValue(1);
        }
        // Dialogs are cleared after the record is shown, so later checks on requests see only what
        // the test itself did.
        dialogs.clear();
    }

    // Shows the slot's record again, which places its picture.
    void reshow(const Slot& s)
    {
        // Shows record 1 of the slot's list again, which places its picture from the record's
        // current offsets.
        if (s.tab == 1)
            w().ShowCard(1);
        else if (s.tab == 2)
            w().ShowLargeCard(1);
        else
            w().ShowCharacter(1);
    }

    // Reads left, then top, from the current record.
    PictureOffsets offsets(const Slot& s) { return {s.offset(set(), true), s.offset(set(), false)}; }
    // Writes only the record; the picture box moves only when it is placed again, by a reshow or a
    // key.
    void setOffsets(const Slot& s, PictureOffsets o)
    {
        s.offset(set(), true) = o.left;
        s.offset(set(), false) = o.top;
    }
};

// ---------------------------------------------------------------- drags

TEST_F(Placement, LeftDragMovesOffsetsByTheDistanceInTwipsOnEverySlot)
{
    // At 15 twips per pixel, a move of (3, 2) pixels from the grab adds (45, 30) to the start
    // offsets (-150, 60). The second move, to (-7, 5) from the same grab, gives -150 - 105 and 60
    // + 75. Each move is measured from the grab, not from the last step.
    for (const Slot& s : kSlots) {
        SCOPED_TRACE(s.name);
        prepare(s);
        setOffsets(s, {-150, 60});
        render::PictureBox* img = s.image(pv());
        // The box is placed at the new offsets before the grab, so its starting position matches
        // the record.
        reshow(s);
        const QPoint before = img->pos();
        // The pointer, in window coordinates, where the user grabs the picture.
        const QPoint grabbed = img->mapTo(&w(), QPoint(40, 30));
        QTest::mousePress(img, Qt::LeftButton, {}, QPoint(40, 30));
        QTest::mouseMove(img, img->mapFrom(&w(), grabbed + QPoint(3, 2)));
        EXPECT_DOUBLE_EQ(offsets(s).left, -150 + 45);
        EXPECT_DOUBLE_EQ(offsets(s).top, 60 + 30);
        EXPECT_EQ(img->pos(), before + QPoint(3, 2)) << "the picture box follows at once";
        // A second step measures from the grab: the grabbed point stays under the pointer.
        QTest::mouseMove(img, img->mapFrom(&w(), grabbed + QPoint(-7, 5)));
        QTest::mouseRelease(img, Qt::LeftButton, {}, img->mapFrom(&w(), grabbed + QPoint(-7, 5)));
        EXPECT_DOUBLE_EQ(offsets(s).left, -150 - 105);
        EXPECT_DOUBLE_EQ(offsets(s).top, 60 + 75);
        // After the release, the grabbed point of the box sits under the last pointer position.
        EXPECT_EQ(img->mapTo(&w(), QPoint(40, 30)), grabbed + QPoint(-7, 5));
        // A drag opens no dialog.
        EXPECT_TRUE(dialogs.requests().empty());
    }
}

// A right-button drag, and a left drag with the right button also held, leave the offsets and the
// box where they were on every slot.
TEST_F(Placement, RightAndTwoButtonDragsChangeNothing)
{
    for (const Slot& s : kSlots) {
        SCOPED_TRACE(s.name);
        prepare(s);
        render::PictureBox* img = s.image(pv());
        const PictureOffsets before = offsets(s);
        const QPoint pos = img->pos();

        QTest::mousePress(img, Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseMove(img, QPoint(30, 35));
        QTest::mouseRelease(img, Qt::RightButton, {}, QPoint(30, 35));

        QTest::mousePress(img, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mousePress(img, Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseMove(img, QPoint(30, 35));
        QTest::mouseRelease(img, Qt::RightButton, {}, QPoint(30, 35));
        QTest::mouseRelease(img, Qt::LeftButton, {}, QPoint(30, 35));

        EXPECT_DOUBLE_EQ(offsets(s).left, before.left);
        EXPECT_DOUBLE_EQ(offsets(s).top, before.top);
        EXPECT_EQ(img->pos(), pos);
    }
}

// The grab point rounds halves to even: 100.5 gives 100, 37.5 gives 38, -2.5 gives -2. Values
// beyond 16 bits, such as 40000.4 giving 40000, pass through. ±1e12 is clamped to the qint32
// limits.
TEST_F(Placement, GrabPointRoundsHalvesToEvenAndHoldsFarPresses)
{
    EXPECT_EQ(editor::grabPoint(100.5), 100);
    EXPECT_EQ(editor::grabPoint(37.5), 38);
    EXPECT_EQ(editor::grabPoint(-2.5), -2);
    EXPECT_EQ(editor::grabPoint(40000.4), 40000);
    EXPECT_EQ(editor::grabPoint(1e12), std::numeric_limits<qint32>::max());
    EXPECT_EQ(editor::grabPoint(-1e12), std::numeric_limits<qint32>::min());
}

// A press more than 32,767 twips into a very wide picture still drags by the
// pointer's distance.
TEST_F(Placement, DragFarIntoAWidePictureDoesNotOverflow)
{
    set().Cards[1].PicturePath = writePicture(QStringLiteral("wide.bmp"), 2400, 2300, Qt::blue);
    w().ShowCard(1);
    render::PictureBox* img = pv().picImage;
    // 2300 and 2250 pixels at 15 twips each give 34,500 and 33,750, both above 32,767.
    const QPoint far(2300, 2250);   // 34,500 and 33,750 twips
    QTest::mousePress(img, Qt::LeftButton, {}, far);
    // DragX and DragY keep the grab in twips without being cut to 16 bits.
    EXPECT_EQ(w().DragX, 34500);
    EXPECT_EQ(w().DragY, 33750);
    QTest::mouseMove(img, far + QPoint(3, -2));
    // The offsets here end up equal to the move itself, (3, -2) pixels as 45 and -30 twips.
    EXPECT_DOUBLE_EQ(set().Cards[1].PicLeft, 45);
    EXPECT_DOUBLE_EQ(set().Cards[1].PicTop, -30);
}

// The window must be shown and active before a click can move the focus. After the click, Down
// raises PicTop by 15 twips.
TEST_F(Placement, ClickGivesThePictureBoxTheKeyboardFocus)
{
    w().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    QTest::mouseClick(pv().picImage, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), pv().picImage);
    const double top = set().Cards[1].PicTop;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(set().Cards[1].PicTop, top + 15);
    w().hide();
}

// The card face is drawn when the card is shown, not while its picture moves.
TEST_F(Placement, DragRepaintsThePictureNotTheCardFace)
{
    set().Cards[1].PicturePath = writePicture(QStringLiteral("pic.bmp"), 200, 150, Qt::red);
    w().ShowCard(1);
    w().show();
    // The window is exposed and pending events are processed first, so paints from showing the
    // card are done before the counting starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    QApplication::processEvents();

    // Counts paint events per watched object and returns false, so each paint still goes through.
    struct PaintCounter : QObject {
        std::map<QObject*, int> paints;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints[o];
            return false;
        }
    } counter;
    for (QObject* o : {static_cast<QObject*>(pv().picCard), static_cast<QObject*>(pv().picImage)})
        o->installEventFilter(&counter);
    // The card surface is captured before the drag and compared afterwards: the drag must leave it
    // unchanged.
    const QImage face = w().cardSurface();

    QTest::mousePress(pv().picImage, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(pv().picImage, QPoint(54, 47));
    // Flushes the paints the move queued, so the counts include them.
    QApplication::processEvents();
    EXPECT_GE(counter.paints[pv().picImage], 1);
    EXPECT_EQ(counter.paints[pv().picCard], 0);
    EXPECT_EQ(w().cardSurface(), face);
    QTest::mouseRelease(pv().picImage, Qt::LeftButton, {}, QPoint(54, 47));
    w().hide();
}

// The frame clips its picture inside its border, wherever the picture goes.
TEST_F(Placement, TheFrameBorderStaysInSightOfAMovedPicture)
{
    set().Cards[1].PicturePath = writePicture(QStringLiteral("pic.bmp"), 300, 200, Qt::red);
    w().ShowCard(1);
    // Without a border there would be nothing to check.
    ASSERT_TRUE(pv().picFrame->Border());
    // Samples the middle of each edge of the grabbed frame, which must be black once alpha is
    // masked off, and the centre, which must be the picture's red.
    auto borderIsBlack = [this] {
        const QImage frame = pv().picFrame->grab().toImage();
        const int w = frame.width(), h = frame.height();
        for (QPoint p : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
            if ((frame.pixel(p) & 0xFFFFFF) != 0)
                return false;
        return (frame.pixel(w / 2, h / 2) & 0xFFFFFF) == 0xFF0000;
    };
    EXPECT_TRUE(borderIsBlack());
    QTest::mousePress(pv().picImage, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(pv().picImage, QPoint(60, 70));
    QTest::mouseRelease(pv().picImage, Qt::LeftButton, {}, QPoint(60, 70));
    // Asserted first, so the second border check runs only after the picture has really moved past
    // the frame's left edge.
    ASSERT_LT(set().Cards[1].PicLeft, 0);
    EXPECT_TRUE(borderIsBlack());
}

// ---------------------------------------------------------------- keys

struct KeyCase {
    Qt::Key key;
    // Expected offsets from the start (-150, 60) for a frame and picture.
    std::function<PictureOffsets(const Slot&)> expect;
};

// From (-150, 60), PageUp sets top to 0, Home sets left to 0, and each arrow moves 15 twips.
// PageDown and End put the picture against the far edge. For the card, PageDown gives (105 - 3) *
// 15 - 120 * 15 = -270 and End gives (139 - 1) * 15 - 200 * 15 = -930.
TEST_F(Placement, EachKeyPutsOrNudgesThePictureOnEverySlot)
{
    const KeyCase keys[] = {
        {Qt::Key_PageUp, [](const Slot&) { return PictureOffsets{-150, 0}; }},
        {Qt::Key_PageDown,
         [](const Slot& s) { return PictureOffsets{-150, (s.frameHeight - 3) * 15.0 - s.picHeight * 15.0}; }},
        {Qt::Key_End, [](const Slot& s) { return PictureOffsets{(s.frameWidth - 1) * 15.0 - s.picWidth * 15.0, 60}; }},
        {Qt::Key_Home, [](const Slot&) { return PictureOffsets{0, 60}; }},
        {Qt::Key_Left, [](const Slot&) { return PictureOffsets{-165, 60}; }},
        {Qt::Key_Up, [](const Slot&) { return PictureOffsets{-150, 45}; }},
        {Qt::Key_Right, [](const Slot&) { return PictureOffsets{-135, 60}; }},
        {Qt::Key_Down, [](const Slot&) { return PictureOffsets{-150, 75}; }},
    };
    for (const Slot& s : kSlots) {
        prepare(s);
        render::PictureBox* img = s.image(pv());
        // The frame sizes are asserted first, so the expected offsets built from kSlots match the
        // frame actually laid out.
        ASSERT_EQ(s.frame(pv())->Width(), s.frameWidth) << s.name;
        ASSERT_EQ(s.frame(pv())->Height(), s.frameHeight) << s.name;
        for (const KeyCase& k : keys) {
            SCOPED_TRACE(std::string(s.name) + " key " + QKeySequence(k.key).toString().toStdString());
            // Reset before every key, so each case starts from (-150, 60).
            setOffsets(s, {-150, 60});
            QTest::keyClick(img, k.key);
            const PictureOffsets want = k.expect(s);
            EXPECT_DOUBLE_EQ(offsets(s).left, want.left);
            EXPECT_DOUBLE_EQ(offsets(s).top, want.top);
            // The picture box stands at the new offsets (whole pixels).
            EXPECT_EQ(img->Left(), want.left);
            EXPECT_EQ(img->Top(), want.top);
        }
    }
}

// Frame sizes here are in pixels and picture sizes in twips (3000 = 200 * 15). For the large
// frame, (238 - 3) * 15 - 4500 = -975. A 750-twip picture in the card frame gives 1530 - 750 = 780
// for top and 2070 - 750 = 1320 for left, both positive. PageDown keeps the starting left of 7.
TEST_F(Placement, PageDownAndEndPutThePictureAgainstTheFarEdges)
{
    // Frame 105 high, picture 120 high; frame 139 wide, picture 200 wide.
    const PictureOffsets card = editor::offsetsAfterKey(editor::kVkPageDown, {7, 9}, 139, 105, 3000, 1800);
    EXPECT_DOUBLE_EQ(card.top, -270);
    EXPECT_DOUBLE_EQ(card.left, 7);
    EXPECT_DOUBLE_EQ(editor::offsetsAfterKey(editor::kVkEnd, {}, 139, 105, 3000, 1800).left, -930);
    EXPECT_DOUBLE_EQ(editor::offsetsAfterKey(editor::kVkPageDown, {}, 121, 238, 3000, 4500).top, -975);
    // A picture smaller than the frame goes towards the far edges.
    EXPECT_GT(editor::offsetsAfterKey(editor::kVkPageDown, {}, 139, 105, 750, 750).top, 0);
    EXPECT_GT(editor::offsetsAfterKey(editor::kVkEnd, {}, 139, 105, 750, 750).left, 0);
}

// Four Left presses from 0 give -60, and 200 Down presses give 3000: the arrows never clamp.
TEST_F(Placement, ArrowsHaveNoLimit)
{
    const Slot& s = kSlots[0];
    prepare(s);
    setOffsets(s, {0, 0});
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(pv().picImage, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(set().Cards[1].PicLeft, -60);
    for (int i = 0; i < 200; ++i)
        QTest::keyClick(pv().picImage, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(set().Cards[1].PicTop, 3000);
}

// Offsets written straight to the record stay as they are after a letter key, but the box is
// placed at them.
TEST_F(Placement, ALetterOnlyPlacesThePictureAgain)
{
    for (const Slot& s : kSlots) {
        SCOPED_TRACE(s.name);
        prepare(s);
        render::PictureBox* img = s.image(pv());
        // Offsets changed behind the preview's back show once the picture is placed.
        setOffsets(s, {300, -450});
        QTest::keyClick(img, Qt::Key_Q);
        EXPECT_DOUBLE_EQ(offsets(s).left, 300);
        EXPECT_DOUBLE_EQ(offsets(s).top, -450);
        EXPECT_EQ(img->Left(), 300);
        EXPECT_EQ(img->Top(), -450);
    }
}

// Shift, Ctrl or Alt with Left, Right or PageDown, and Ctrl with Down, change neither the offsets
// nor the top of the size label.
TEST_F(Placement, KeysWithModifiersLeaveTheOffsets)
{
    for (const Slot& s : kSlots) {
        SCOPED_TRACE(s.name);
        prepare(s);
        render::PictureBox* img = s.image(pv());
        setOffsets(s, {-150, 60});
        const double handleTop = pv().lblPicSize->Top();
        for (auto mods : {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
                          Qt::KeyboardModifiers(Qt::AltModifier)})
            for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageDown})
                QTest::keyClick(img, k, mods);
        QTest::keyClick(img, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(offsets(s).left, -150);
        EXPECT_DOUBLE_EQ(offsets(s).top, 60);
        EXPECT_EQ(pv().lblPicSize->Top(), handleTop);
    }
}

// On the character picture, any key refreshes its size label with the frame size, modified or not.
// The 121 by 220 of this slot gives "(121W*220H)". A key on the piece leaves its own label alone.
TEST_F(Placement, EveryKeyOnTheCharacterPictureRefreshesItsSizeLabel)
{
    prepare(kSlots[2]);
    for (auto mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier),
                      Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        w().lblPicDimChar->setText(QStringLiteral("stale"));
        QTest::keyClick(pv().picImageCharacter, Qt::Key_X, mods);
        EXPECT_EQ(w().lblPicDimChar->text(), QStringLiteral("(121W*220H)"));
    }
    // The other slots leave their labels alone.
    prepare(kSlots[3]);
    w().lblPicDimPlay->setText(QStringLiteral("kept"));
    QTest::keyClick(pv().picPlayingPieceImage, Qt::Key_Down);
    EXPECT_EQ(w().lblPicDimPlay->text(), QStringLiteral("kept"));
}

TEST_F(Placement, PlayingPieceDownMovesThePieceOnePixel)
{
    prepare(kSlots[3]);
    const int y = pv().picPlayingPieceImage->y();
    QTest::keyClick(pv().picPlayingPieceImage, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(set().Characters[1].PieceTop, 15);
    // One Down press adds 15 twips to PieceTop and moves the piece box down one pixel.
    EXPECT_EQ(pv().picPlayingPieceImage->y(), y + 1);
}

// ResizePicture is set before prepare shows the card. A Right press then still adds 15 twips to
// PicLeft, and the frame moves one pixel right.
TEST_F(Placement, FitModeMovesTheFrameAlongItsAxis)
{
    set().Cards[1].ResizePicture = true;
    prepare(kSlots[0]);
    const double left = pv().picFrame->Left();
    QTest::keyClick(pv().picImage, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(set().Cards[1].PicLeft, 15);
    EXPECT_EQ(pv().picFrame->Left(), left + 1);
}

TEST_F(Placement, DraggedOffsetsComeBackAfterSaveAndOpen)
{
    // All four slots are prepared first, so one set holds every picture before any is moved.
    for (const Slot& s : kSlots)
        prepare(s);
    // Each slot gets a drag of (4, -3) pixels, that is (60, -45) twips, then a Right press for 15
    // more. With offsets that started at 0 this gives the 75 and -45 checked after reopening.
    for (const Slot& s : kSlots) {
        // Selects the slot's own tab, 1, 2 or 3.
        s.tab == 1 ? w().selectTab(1) : s.tab == 2 ? w().selectTab(2) : w().selectTab(3);
        if (std::string(s.name) == "playing piece")
            w().chkShowPlayingPiece->setValue(1);
        render::PictureBox* img = s.image(pv());
        QTest::mousePress(img, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(img, QPoint(14, 7));
        QTest::mouseRelease(img, Qt::LeftButton, {}, QPoint(14, 7));
        QTest::keyClick(img, Qt::Key_Right);
    }
    const CardSet before = set();
    const QString path = tempPath(QStringLiteral("placed.kbx"));
    // The save path is queued as the file dialog's answer for the save button.
    dialogs.file(path, 2);
    w().tbCardCreator_ButtonClick(QStringLiteral("save"));
    // A new set comes between save and open, so the checks follow the reopened file and not the
    // edited record.
    w().NewSet();
    ASSERT_TRUE(w().DoOpenKBX(path));
    EXPECT_DOUBLE_EQ(set().Cards[1].PicLeft, before.Cards[1].PicLeft);
    EXPECT_DOUBLE_EQ(set().Cards[1].PicLeft, 75);
    EXPECT_DOUBLE_EQ(set().Cards[1].PicTop, -45);
    EXPECT_DOUBLE_EQ(set().LargeCards[1].PicLeft, 75);
    EXPECT_DOUBLE_EQ(set().Characters[1].PicTop, -45);
    EXPECT_DOUBLE_EQ(set().Characters[1].PieceLeft, 75);
    EXPECT_DOUBLE_EQ(set().Characters[1].PieceTop, -45);
    // The reopened offset also places the card's picture box.
    EXPECT_EQ(pv().picImage->Left(), 75);
}

} // namespace
} // namespace vh::test
