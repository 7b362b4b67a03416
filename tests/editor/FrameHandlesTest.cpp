// Resizing the picture frames with their handles: real drags on the handles
// and Shift with keys on the ordinary card's picture.

#include "WindowFixture.h"

#include "editor/FrameHandles.h"

#include <QKeySequence>
#include <QTest>

namespace vh::test {
namespace {

// Fixture for the tests that drag the frame handles.
class FrameHandles : public WindowFixture {
protected:
    // Drags a handle with the left button from `at` by `by` pixels, as the
    // pointer moves on screen while the handle follows it.
    static void dragHandle(render::Label* handle, QPoint at, QPoint by)
    {
        // The start is kept in screen coordinates because the handle moves under the pointer; the
        // release point is mapped back from the screen so it names the same spot after the move.
        const QPoint start = handle->mapToGlobal(at);
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        QTest::mouseMove(handle, handle->mapFromGlobal(start + by));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(start + by));
    }
};

// The card handle lies between 60 and 208, and the frame height is its top minus 40. At 208: frame
// 168, bold at 211, with the information text below it ending at 241.
TEST_F(FrameHandles, CardHandleStopsAtBothEndsAndCarriesTheTextAlong)
{
    render::Label* h = pv().lblPicSize;
    ASSERT_EQ(h->Top(), 145);
    dragHandle(h, QPoint(50, 1), QPoint(0, 400));
    EXPECT_EQ(h->Top(), 208);
    EXPECT_EQ(pv().picFrame->Height(), 168);
    EXPECT_EQ(pv().lblBold->Top(), 211);
    EXPECT_EQ(pv().lblInformation->Top(), 211 + pv().lblBold->Height());
    EXPECT_EQ(pv().lblInformation->Top() + pv().lblInformation->Height(), 241);
    EXPECT_EQ(set().Cards[1].FrameHeight, 168);
    EXPECT_EQ(w().lblPicDim->text(), QStringLiteral("139W * 168H"));

    // A 12-pixel bold line: at the low end, information starts at 63 + 12 = 75, and 75 + 166 keeps
    // its bottom at 241.
    w().txtBold->setText(QStringLiteral("STRENGTH +1"));   // a 12-pixel bold line
    dragHandle(h, QPoint(50, 1), QPoint(0, -400));
    EXPECT_EQ(h->Top(), 60);
    EXPECT_EQ(pv().picFrame->Height(), 20);
    EXPECT_EQ(pv().lblBold->Top(), 63);
    EXPECT_EQ(pv().lblInformation->Top(), 75);
    EXPECT_EQ(pv().lblInformation->Height(), 166);
    EXPECT_EQ(set().Cards[1].FrameHeight, 20);
    EXPECT_EQ(w().lblPicDim->text(), QStringLiteral("139W * 20H"));

    // From 60 down by 60 to 120, so the frame is 120 - 40 = 80.
    dragHandle(h, QPoint(50, 1), QPoint(0, 60));
    EXPECT_EQ(w().lblPicDim->text(), QStringLiteral("139W * 80H"));
    EXPECT_EQ(set().Cards[1].FrameHeight, 80);
}

// The large handle lies between 30 and 180, with frame width equal to left minus 8. Its labels
// start 5 pixels right of the handle and end at 296: 185 + 111 or 35 + 261.
TEST_F(FrameHandles, SideHandlesStopAtBothEndsAndLayTheirLabelsOut)
{
    largeCards(1);
    render::Label* h = pv().lblPicSizeLarge;
    ASSERT_EQ(h->Left(), 129);
    dragHandle(h, QPoint(2, 100), QPoint(500, 0));
    EXPECT_EQ(h->Left(), 180);
    EXPECT_EQ(pv().picFrameLarge->Width(), 172);
    for (render::Label* l : {pv().lblTitleLarge, pv().lblInformationLarge}) {
        EXPECT_EQ(l->Left(), 185);
        EXPECT_EQ(l->Width(), 111);
    }
    EXPECT_EQ(set().LargeCards[1].FrameWidth, 172);
    EXPECT_EQ(w().lblPicDimLarge->text(), QStringLiteral("172W * 238H"));
    dragHandle(h, QPoint(2, 100), QPoint(-500, 0));
    EXPECT_EQ(h->Left(), 30);
    EXPECT_EQ(pv().picFrameLarge->Width(), 22);
    EXPECT_EQ(pv().lblTitleLarge->Left(), 35);
    EXPECT_EQ(pv().lblTitleLarge->Width(), 261);
    EXPECT_EQ(set().LargeCards[1].FrameWidth, 22);
    EXPECT_EQ(w().lblPicDimLarge->text(), QStringLiteral("22W * 238H"));

    // The character handle lies between 15 and 154, with width equal to left minus 1. Labels start
    // 6 pixels right of it and end at 272, so lblSpecial is 272 - 160 = 112 wide.
    characters(1);
    h = pv().lblPicSizeCharacter;
    ASSERT_EQ(h->Left(), 122);
    dragHandle(h, QPoint(2, 100), QPoint(500, 0));
    EXPECT_EQ(h->Left(), 154);
    EXPECT_EQ(pv().picFrameCharacter->Width(), 153);
    for (render::Label* l : {pv().lblAlignmentTitle, pv().lblStartTitle, pv().lblSpecialTitle, pv().lblSpecial})
        EXPECT_EQ(l->Left(), 160);
    EXPECT_EQ(pv().lblAlignment->Left(), 160 + pv().lblAlignmentTitle->Width());
    EXPECT_EQ(pv().lblStart->Left(), 160 + pv().lblStartTitle->Width());
    for (render::Label* l : {pv().lblAlignment, pv().lblStart, pv().lblSpecialTitle, pv().lblSpecial})
        EXPECT_EQ(l->Left() + l->Width(), 272);
    EXPECT_EQ(pv().lblSpecial->Width(), 112);
    EXPECT_EQ(set().Characters[1].FrameWidth, 153);
    EXPECT_EQ(w().lblPicDimChar->text(), QStringLiteral("(153W*220H)"));
    dragHandle(h, QPoint(2, 100), QPoint(-500, 0));
    EXPECT_EQ(h->Left(), 15);
    EXPECT_EQ(pv().picFrameCharacter->Width(), 14);
    EXPECT_EQ(pv().lblSpecial->Left(), 21);
    EXPECT_EQ(set().Characters[1].FrameWidth, 14);
    // 15 + 86 = 101, so the frame is 100 wide.
    dragHandle(h, QPoint(2, 100), QPoint(86, 0));
    EXPECT_EQ(w().lblPicDimChar->text(), QStringLiteral("(100W*220H)"));
}

// The handle follows the pointer: each step is the pointer's distance from
// the point where it took the handle.
TEST_F(FrameHandles, GrabIsInWholePixelsOfTheHandle)
{
    // Press at y 2, then move to y 5: a step of 3 gives 145 + 3 = 148. The handle has moved, so y
    // 4 is 2 below its new grab point, giving 150 and a frame of 150 - 40 = 110.
    render::Label* h = pv().lblPicSize;
    QTest::mousePress(h, Qt::LeftButton, {}, QPoint(40, 2));   // 30 twips below its top
    EXPECT_EQ(w().SizeGrabY, 2);
    QTest::mouseMove(h, QPoint(40, 5));   // 75 twips
    EXPECT_EQ(h->Top(), 148);
    QTest::mouseMove(h, QPoint(40, 4));   // two pixels further down the moved handle
    EXPECT_EQ(h->Top(), 150);
    QTest::mouseRelease(h, Qt::LeftButton, {}, QPoint(40, 4));
    EXPECT_EQ(set().Cards[1].FrameHeight, 110);

    // 15 twips per pixel: 30 twips gives 2; 37.5 is 2.5 and rounds to the even 2; 75 twips is 5
    // pixels, minus the grab of 2, which gives 3.
    EXPECT_EQ(editor::handleGrab(30), 2);
    EXPECT_EQ(editor::handleGrab(37.5), 2);   // 2.5 pixels: halves to even
    EXPECT_EQ(editor::handleStep(75, 2), 3);
    EXPECT_EQ(editor::clampHandle(59, editor::kCardHandleRange), 60);
    EXPECT_EQ(editor::clampHandle(209, editor::kCardHandleRange), 208);
    EXPECT_EQ(editor::clampHandle(100, editor::kCardHandleRange), 100);
}

// Neither a right-button drag nor a move while the right button is also down moves the handle; it
// stays at 129, which keeps width 129 - 8 = 121.
TEST_F(FrameHandles, OnlyALeftButtonDragMovesAHandle)
{
    largeCards(1);
    render::Label* h = pv().lblPicSizeLarge;
    QTest::mousePress(h, Qt::RightButton, {}, QPoint(2, 50));
    QTest::mouseMove(h, QPoint(30, 50));
    QTest::mouseRelease(h, Qt::RightButton, {}, QPoint(30, 50));
    QTest::mousePress(h, Qt::LeftButton, {}, QPoint(2, 50));
    QTest::mousePress(h, Qt::RightButton, {}, QPoint(2, 50));
    QTest::mouseMove(h, QPoint(30, 50));
    QTest::mouseRelease(h, Qt::RightButton, {}, QPoint(30, 50));
    QTest::mouseRelease(h, Qt::LeftButton, {}, QPoint(30, 50));
    EXPECT_EQ(h->Left(), 129);
    EXPECT_EQ(set().LargeCards[1].FrameWidth, 121);
}

// Shift+End and Shift+Home go to the ends, Shift+Up and Shift+Down move one pixel and stop at the
// ends, and other keys leave the handle alone.
TEST_F(FrameHandles, ShiftKeysOnTheCardPictureMoveItsHandle)
{
    struct Case {
        Qt::Key key;
        double from, to;
    };
    const Case cases[] = {
        {Qt::Key_End, 145, 208}, {Qt::Key_Home, 145, 60}, {Qt::Key_Up, 145, 144}, {Qt::Key_Down, 145, 146},
        {Qt::Key_Up, 60, 60},    {Qt::Key_Down, 208, 208}, {Qt::Key_Left, 145, 145}, {Qt::Key_A, 100, 100},
    };
    render::Label* h = pv().lblPicSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        h->setTop(c.from);
        // The "stale" text shows the size label is written again in every case.
        w().lblPicDim->setText(QStringLiteral("stale"));
        const double left = set().Cards[1].PicLeft, top = set().Cards[1].PicTop;
        QTest::keyClick(pv().picImage, c.key, Qt::ShiftModifier);
        EXPECT_EQ(h->Top(), c.to);
        // The labels are laid out again even where the handle stays.
        EXPECT_EQ(pv().picFrame->Height(), c.to - 40);
        EXPECT_EQ(pv().lblBold->Top(), c.to + 3);
        EXPECT_EQ(set().Cards[1].FrameHeight, c.to - 40);
        EXPECT_EQ(w().lblPicDim->text(), QStringLiteral("139W * %1H").arg(c.to - 40));
        // Shift with a key resizes the frame but does not move the picture.
        EXPECT_DOUBLE_EQ(set().Cards[1].PicLeft, left);
        EXPECT_DOUBLE_EQ(set().Cards[1].PicTop, top);
    }
}

// The card goes 145 - 25 = 120 (frame 80), the large card 129 + 20 = 149 (width 141), and the
// character 122 - 22 = 100 (width 99).
TEST_F(FrameHandles, FrameSizesComeBackAfterSaveAndOpen)
{
    dragHandle(pv().lblPicSize, QPoint(50, 1), QPoint(0, -25));
    largeCards(1);
    dragHandle(pv().lblPicSizeLarge, QPoint(2, 100), QPoint(20, 0));
    characters(1);
    dragHandle(pv().lblPicSizeCharacter, QPoint(2, 100), QPoint(-22, 0));
    const QString path = tempPath(QStringLiteral("sized.kbx"));
    dialogs.file(path, 2);
    w().tbCardCreator_ButtonClick(QStringLiteral("save"));
    // Clearing the set before opening makes every size below come from the file.
    w().NewSet();
    ASSERT_TRUE(w().DoOpenKBX(path));
    EXPECT_EQ(set().Cards[1].FrameHeight, 80);
    EXPECT_EQ(pv().picFrame->Height(), 80);
    EXPECT_EQ(pv().lblPicSize->Top(), 120);
    EXPECT_EQ(set().LargeCards[1].FrameWidth, 141);
    EXPECT_EQ(set().Characters[1].FrameWidth, 99);
    // The character tab is selected so its preview is laid out from the opened set.
    w().selectTab(3);
    EXPECT_EQ(pv().lblPicSizeCharacter->Left(), 100);
    EXPECT_EQ(w().lblPicDimChar->text(), QStringLiteral("(99W*220H)"));
}

} // namespace
} // namespace vh::test
