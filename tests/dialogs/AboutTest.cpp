// The about box: the version line and the link, which opens once and
// leaves the box open.

#include "DialogFixture.h"

#include "dialogs/frmAbout.h"
#include "platform/Version.h"
#include "resources/BuiltinArt.h"

namespace vh::test {
namespace {

using dialogs::frmAbout;

// Each test runs with a URL opener that records every URL it is given and answers with
// openSucceeds; TearDown puts the previous opener back, because the recording lambda holds `this`
// and must not outlive the fixture.
class AboutTest : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        previous = frmAbout::installUrlOpener([this](const QUrl& u) {
            opened << u;
            return openSucceeds;
        });
    }
    void TearDown() override
    {
        frmAbout::installUrlOpener(previous);
        DialogFixture::TearDown();
    }

    QList<QUrl> opened;
    // What the recording opener reports; a test sets it to false to stand for a page that cannot
    // be opened.
    bool openSucceeds = true;
    frmAbout::UrlOpener previous;
};

TEST_F(AboutTest, VersionLineHasNoLeadingZeros)
{
    // Minor and build are printed as plain numbers: (1, 7, 4) gives "1.7 (Build 4)", not "1.07" or
    // "Build 0004".
    EXPECT_EQ(frmAbout::VersionLine(1, 7, 4), QStringLiteral("Version: 1.7 (Build 4)"));
    EXPECT_EQ(frmAbout::VersionLine(1, 7, 12), QStringLiteral("Version: 1.7 (Build 12)"));
    EXPECT_EQ(frmAbout::VersionLine(2, 0, 0), QStringLiteral("Version: 2.0 (Build 0)"));
}

TEST_F(AboutTest, TheBoxShowsTheProgramsVersionAndTheLinkOpensOnce)
{
    const platform::Version v = platform::programVersion();
    onForm<frmAbout>([&](frmAbout& d) {
        EXPECT_EQ(d.size(), QSize(377, 283));
        EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(d.lblVersion->text(), frmAbout::VersionLine(v.Major, v.Minor, v.Revision));
        EXPECT_EQ(d.Picture1->picture(), art::aboutPicture());
        EXPECT_EQ(d.Label1->text(),
                  QStringLiteral("Suggestions, critisism and appreciation are welcome. Make your voice heard."));
        EXPECT_TRUE(d.lblURL->font().underline());
        EXPECT_EQ(d.lblURL->geometry(), QRect(144, 32, 220, 13));
        EXPECT_EQ(d.cmdClose->geometry(), QRect(280, 248, 89, 25));
        // With openSucceeds true the opener records the first URL, and the box must still be
        // showing afterwards.
        QTest::mouseClick(d.lblURL, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        openSucceeds = false;   // a page that cannot be opened: nothing said, still open
        QTest::mouseClick(d.lblURL, Qt::LeftButton);
        // Escape does not close the about box; only cmdClose does, as the next lines check.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        d.cmdClose->click();
        EXPECT_FALSE(d.isVisible());
    });
    w().tbCardCreator_ButtonClick(QStringLiteral("about"));
    // Both clicks reach the opener, the failing one too, and the failure adds no message box.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], frmAbout::webPage());
    EXPECT_TRUE(dialogs.messages().empty());
    // The version numbers are the project's: the watermark of a new set shows them too.
    EXPECT_EQ(pv().lblWatermark[0]->Caption(), QStringLiteral("QDV %1.%2").arg(v.Major).arg(v.Minor));
}

} // namespace
} // namespace vh::test
