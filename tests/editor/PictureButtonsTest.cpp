// The picture buttons: a chosen file is loaded first, then stored in the
// record with its folder remembered per button and shown at once; a file
// that is not a picture, or Cancel, changes nothing. Delete buttons empty
// the path and the preview.

#include "FieldsSupport.h"
#include "support/HangGuard.h"
#include "support/SpecialFiles.h"

#include <chrono>
#include <functional>

namespace vh::test {
namespace {

using editor::frmQDV;
using editor::TextBox;
using render::CardPreviews;
using render::PictureBox;

struct GetButton {
    const char* name;
    int tab;
    void (frmQDV::*click)();
    const char* title;
    int folder;   // index of its remembered folder
    // Returns the stored path of record 1 of its list, by value, so the tests compare it rather
    // than write through it.
    std::function<QString(CardSet&)> path;
    std::function<TextBox*(frmQDV&)> text;
    std::function<PictureBox*(CardPreviews&)> box;   // null: nothing shown at once
    // The store-and-show test moves such a box away first and then expects it back at Left and Top
    // 0 after a choice.
    bool framed;                                     // moved to its frame's corner
};

// The ten rows use each folder index 0 to 9 exactly once. The folder loop in the first test relies
// on this when it expects every index but the row's own to stay empty. Row names become the
// test-name suffixes, so they must be unique identifiers. The NewBackPicture row has no preview
// box, so its picture checks are skipped.
const GetButton kGetButtons[] = {
    {"Picture", 1, &frmQDV::cmdGetPic_Click, "Choose picture", 6, [](CardSet& s) { return s.Cards[1].PicturePath; },
     [](frmQDV& w) { return w.txtPicture; }, [](CardPreviews& p) { return p.picImage; }, true},
    {"LargePicture", 2, &frmQDV::cmdGetPicLarge_Click, "Choose picture", 7,
     [](CardSet& s) { return s.LargeCards[1].PicturePath; }, [](frmQDV& w) { return w.txtPictureLarge; },
     [](CardPreviews& p) { return p.picImageLarge; }, true},
    {"CharacterPicture", 3, &frmQDV::cmdGetCharPic_Click, "Choose characterpicture", 5,
     [](CardSet& s) { return s.Characters[1].PicturePath; }, [](frmQDV& w) { return w.txtPictureCharacter; },
     [](CardPreviews& p) { return p.picImageCharacter; }, true},
    {"PlayingPiece", 3, &frmQDV::cmdGetPlayingPiecePic_Click, "Choose playing piece picture", 8,
     [](CardSet& s) { return s.Characters[1].PiecePicturePath; }, [](frmQDV& w) { return w.txtPlayingPiece; },
     [](CardPreviews& p) { return p.picPlayingPieceImage; }, false},
    {"Background", 1, &frmQDV::cmdBackPic_Click, "Choose picture", 1,
     [](CardSet& s) { return s.Cards[1].BackgroundPath; }, [](frmQDV& w) { return w.txtBackground; },
     [](CardPreviews& p) { return p.picCard; }, false},
    {"LargeBackground", 2, &frmQDV::cmdBackPicLarge_Click, "Choose picture", 2,
     [](CardSet& s) { return s.LargeCards[1].BackgroundPath; }, [](frmQDV& w) { return w.txtBackgroundLarge; },
     [](CardPreviews& p) { return p.picCardLarge; }, false},
    {"CharacterBackground", 3, &frmQDV::cmdBackCharPic_Click, "Choose background picture", 0,
     [](CardSet& s) { return s.Characters[1].BackgroundPath; }, [](frmQDV& w) { return w.txtBackgroundCharacter; },
     [](CardPreviews& p) { return p.picBackgroundChar; }, false},
    {"LargeBack", 2, &frmQDV::cmdCardbackLarge_Click, "Choose picture", 3,
     [](CardSet& s) { return s.LargeCards[1].BackPicturePath; }, [](frmQDV& w) { return w.txtCardbackLarge; },
     [](CardPreviews& p) { return p.picBackLarge; }, false},
    {"NewBackPicture", 4, &frmQDV::cmdGetNewBackPicture_Click, "Choose card back picture", 4,
     [](CardSet& s) { return s.NewCardBacks[1].PicturePath; }, [](frmQDV& w) { return w.txtNewBackPicture; },
     nullptr, false},
    {"Symbol", 1, &frmQDV::cmdSymbol_Click, "Choose picture", 9, [](CardSet& s) { return s.Settings.SymbolPath; },
     [](frmQDV& w) { return w.txtSymbol; }, [](CardPreviews& p) { return p.picSymbol; }, false},
};

// Every test of this suite starts on the row's tab, selected in SetUp after the base fixture has
// run.
class GetButtons : public WindowFixture, public ::testing::WithParamInterface<GetButton> {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        w().selectTab(GetParam().tab);
    }
    // Calls the row's handler through its pointer-to-member on the window object, so the slot runs
    // directly rather than through a widget click.
    void press() { (w().*GetParam().click)(); }
    // Gives null for a row without a preview accessor, so callers test the result before they use
    // it.
    PictureBox* box() { return GetParam().box ? GetParam().box(pv()) : nullptr; }
};

// The first press picks a picture and checks the dialog request, the stored path, the text box and
// the remembered folders. A second press is then cancelled, and it must open in the folder the
// first press remembered.
TEST_P(GetButtons, StoreShowAndRememberTheChosenFile)
{
    const GetButton& b = GetParam();
    // The picture goes into a subfolder, so the remembered folder "art/" differs from the
    // temporary root and the check on it means something.
    QDir(tmp.path()).mkpath(QStringLiteral("art"));
    const QString path = writePicture(QStringLiteral("art/Knight.bmp"), 24, 32, Qt::red);
    // The framed box is pushed to (90, 60) beforehand, so a later Left and Top of 0 can only come
    // from the choice moving it back.
    if (PictureBox* pb = box(); pb && b.framed)
        pb->Move(90, 60);   // moved by the user before
    dialogs.file(path, 2);
    press();

    // One press must open exactly one dialog.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    const platform::FileRequest& r = dialogs.requests()[0].file;
    EXPECT_EQ(r.title, QString::fromLatin1(b.title));
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_EQ(r.defaultExt, QStringLiteral("bmp"));
    // The dialog must open with no preset file name, and it must require both the file and its
    // path to exist.
    EXPECT_TRUE(r.fileName.isEmpty());
    EXPECT_TRUE(r.fileMustExist && r.pathMustExist);

    EXPECT_EQ(b.path(set()), path);
    // The text box shows only the file name; the full path goes to its tooltip.
    EXPECT_EQ(b.text(w())->text(), QStringLiteral("Knight.bmp"));
    EXPECT_EQ(b.text(w())->toolTip(), path);
    // Only the row's own LastFolder slot gets the chosen file's folder, with a trailing slash; the
    // other nine must stay empty. This shows a button writes no folder but its own.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(w().LastFolder[size_t(i)], i == b.folder ? QDir(tmp.path()).filePath(QStringLiteral("art/"))
                                                           : QString())
            << "folder " << i;
    // For a row with a preview, the first pixel must be the red of the written picture, which
    // proves the box shows the new file at once.
    if (PictureBox* pb = box()) {
        EXPECT_EQ(firstPixel(pb->Picture()), rgb(Qt::red));
        if (b.framed) {
            EXPECT_EQ(pb->Left(), 0);
            EXPECT_EQ(pb->Top(), 0);
        }
    }

    // The next use of the same button opens in that folder, whatever others did.
    w().dlgQDV.InitDir = QStringLiteral("/elsewhere/");
    // The shared dialog's InitDir was just pointed elsewhere, yet the cancelled second press must
    // open in the button's remembered folder.
    dialogs.cancelFile();
    press();
    EXPECT_EQ(dialogs.requests().back().file.initialDir, QDir(tmp.path()).filePath(QStringLiteral("art/")));
}

// Neither a Cancel nor a file that fails to load as a picture may touch the record, the text box,
// the preview or any remembered folder. Only the bad file produces a message.
TEST_P(GetButtons, NotAPictureOrCancelChangesNothing)
{
    const GetButton& b = GetParam();
    const QString before = b.path(set());
    const QString shownBefore = b.text(w())->text();
    // A picture is captured only when the row has a box; an empty QImage stands in otherwise and
    // is never compared.
    const QImage pictureBefore = box() ? box()->Picture() : QImage();

    dialogs.cancelFile();
    press();
    // Cancel is silent: no message box at all.
    EXPECT_TRUE(dialogs.messages().empty());

    // The name ends in .bmp but the content is text, so the refusal has to come from loading the
    // file, not from its extension.
    dialogs.file(writeFile(QStringLiteral("readme.bmp"), "these are words, not a picture"), 2);
    press();
    // Exactly one message for both presses together: a Critical one about an invalid picture, from
    // the text file alone.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(dialogs.lastMessage().contains(QStringLiteral("Invalid picture")));

    EXPECT_EQ(b.path(set()), before);
    EXPECT_EQ(b.text(w())->text(), shownBefore);
    // Every one of the ten folders is still empty, so a folder is remembered only after its file
    // loads.
    for (const QString& folder : w().LastFolder)
        EXPECT_TRUE(folder.isEmpty());
    if (box()) {
        EXPECT_EQ(box()->Picture(), pictureBefore);
    }
}

// A device or a named pipe chosen as a picture (the dialog lets a user type
// any path) is refused like any file that is no picture, at once: a device
// would be read without end and a pipe would wait for a writer for good.
TEST_P(GetButtons, ADeviceAPipeOrAFolderIsRefusedAtOnce)
{
    const GetButton& b = GetParam();
    // The pipe also gets a .bmp name, so it cannot be refused by extension.
    const QString pipe = tempPath(QStringLiteral("pipe.bmp"));
    ASSERT_TRUE(makeNamedPipe(pipe));
    const QString before = b.path(set());
    const QImage pictureBefore = box() ? box()->Picture() : QImage();
    // Each of the four paths is tried in turn: two character devices, the named pipe, and the
    // temporary folder itself.
    for (const QString& path : {QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"), pipe, tmp.path()}) {
        SCOPED_TRACE(path.toStdString());
        // The recorded dialogs are cleared each round, so the count of one message belongs to this
        // path alone.
        dialogs.clear();
        dialogs.file(path, 2);
        {
            // The guard covers only the press, inside its own scope; its five-second limit and
            // label name the button and the path being tried.
            HangGuard guard(std::chrono::seconds(5), std::string(b.name) + " with " + path.toStdString());
            press();
        }
        // Each path must give one invalid-picture message and leave the stored path and the
        // preview picture as they were.
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_TRUE(dialogs.lastMessage().contains(QStringLiteral("Invalid picture")));
        EXPECT_EQ(b.path(set()), before);
        if (box()) {
            EXPECT_EQ(box()->Picture(), pictureBefore);
        }
    }
}

// Runs the three tests once per row of kGetButtons, named by the row's name.
INSTANTIATE_TEST_SUITE_P(Buttons, GetButtons, ::testing::ValuesIn(kGetButtons),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- delete buttons

struct DelButton {
    // The name must equal a name in kGetButtons exactly; otherwise the lookup finds nothing and
    // the test stops at its assertion.
    const char* get;            // the get button of kGetButtons that fills it
    void (frmQDV::*click)();
};

// This fixture selects no tab; the test selects the tab of the matching get row itself.
class DeleteButtons : public WindowFixture, public ::testing::WithParamInterface<DelButton> {};

// Fills a slot through its get button, then clears it with the delete button. The path and the
// text become empty, the tooltip keeps the old path, and the preview loses its picture. A framed
// box stays at Left 0.
TEST_P(DeleteButtons, EmptyThePathThePreviewAndTheTextBox)
{
    const GetButton* g = nullptr;
    // A linear search by name; since the names are unique, at most one row matches.
    for (const GetButton& b : kGetButtons)
        if (std::string(b.name) == GetParam().get)
            g = &b;
    ASSERT_NE(g, nullptr);
    w().selectTab(g->tab);
    const QString path = writePicture(QStringLiteral("Knight.bmp"), 24, 32, Qt::red);
    dialogs.file(path, 2);
    (w().*g->click)();
    // Asserted, so the delete checks never run on a slot whose fill failed.
    ASSERT_EQ(g->path(set()), path);

    (w().*GetParam().click)();
    EXPECT_TRUE(g->path(set()).isEmpty());
    EXPECT_TRUE(g->text(w())->text().isEmpty());
    EXPECT_EQ(g->text(w())->toolTip(), path);   // kept
    // Rows without a preview skip the box checks.
    if (g->box) {
        PictureBox* pb = g->box(pv());
        EXPECT_FALSE(pb->hasPicture());
        if (g->framed) {
            EXPECT_EQ(pb->Left(), 0);
        }
    }
}

// One delete handler for each of the ten get rows, named after the get row it empties.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DeleteButtons,
    ::testing::Values(DelButton{"Picture", &frmQDV::cmdDelPic_Click},
                      DelButton{"LargePicture", &frmQDV::cmdDelPicLarge_Click},
                      DelButton{"CharacterPicture", &frmQDV::cmdDelCharPic_Click},
                      DelButton{"PlayingPiece", &frmQDV::cmdDelPlayingPiecePic_Click},
                      DelButton{"Background", &frmQDV::cmdDelBackPic_Click},
                      DelButton{"LargeBackground", &frmQDV::cmdDelBackPicLarge_Click},
                      DelButton{"CharacterBackground", &frmQDV::cmdDelBackCharPic_Click},
                      DelButton{"LargeBack", &frmQDV::cmdDelCardbackLarge_Click},
                      DelButton{"NewBackPicture", &frmQDV::cmdDelNewBackPicture_Click},
                      DelButton{"Symbol", &frmQDV::cmdDelSymbol_Click}),
    [](const auto& info) { return std::string(info.param.get); });

// ---------------------------------------------------------------- symbol and folders

class PictureButtons : public WindowFixture {};

// A chosen symbol appears on all three previews at fixed positions, and showing the set settings
// again leaves the character symbol where it was. Deleting the symbol hides all three.
TEST_F(PictureButtons, SymbolLandsWhereTheSetPanelPutsIt)
{
    dialogs.file(writePicture(QStringLiteral("sym.bmp"), 20, 20, Qt::blue), 2);
    // This goes through the button widget's click, unlike the handler calls in the parameterised
    // tests.
    w().cmdSymbol->click();
    auto at = [](PictureBox* b) { return QPointF(b->Left(), b->Top()); };
    EXPECT_EQ(at(pv().picSymbol), QPointF(0, 234));
    EXPECT_EQ(at(pv().picSymbolLarge), QPointF(282, 234));
    EXPECT_EQ(at(pv().picSymbolCharacter), QPointF(254, 206));
    for (PictureBox* b : {pv().picSymbol, pv().picSymbolLarge, pv().picSymbolCharacter})
        EXPECT_TRUE(b->Visible());
    // Showing the set again puts it at the same places.
    w().ShowSetSettings();
    // The position is checked again after ShowSetSettings, so it stays put rather than moving by
    // an offset that builds up.
    EXPECT_EQ(at(pv().picSymbolCharacter), QPointF(254, 206));

    // Deleting the symbol hides all three boxes together.
    w().cmdDelSymbol->click();
    for (PictureBox* b : {pv().picSymbol, pv().picSymbolLarge, pv().picSymbolCharacter})
        EXPECT_FALSE(b->Visible());
}

// The first background choice remembers A. Opening the background dialog again sends the shared
// dialog to A before B is chosen. cmdGetPic has never chosen a file, so it has no folder of its
// own and opens wherever the shared dialog was last sent.
TEST_F(PictureButtons, AnUnusedButtonOpensWhereTheSharedDialogWasLastSent)
{
    QDir(tmp.path()).mkpath(QStringLiteral("A"));
    QDir(tmp.path()).mkpath(QStringLiteral("B"));
    dialogs.file(writePicture(QStringLiteral("A/a.bmp"), 4, 4, Qt::red), 2);
    w().cmdBackPic->click();
    dialogs.file(writePicture(QStringLiteral("B/b.bmp"), 4, 4, Qt::red), 2);
    w().cmdBackPic->click();
    dialogs.cancelFile();
    // Cancelled, because only the initial folder of this request is checked.
    w().cmdGetPic->click();
    // The second background dialog was sent to A, the folder of its first file.
    EXPECT_EQ(dialogs.requests().back().file.initialDir, QDir(tmp.path()).filePath(QStringLiteral("A/")));
}

// Once an artist name is set, choosing a background must redraw the artist strip with the
// background's colour in it.
TEST_F(PictureButtons, BackgroundRedrawsTheArtistStripOverIt)
{
    w().txtArtist->setText(QStringLiteral("Someone"));
    dialogs.file(writePicture(QStringLiteral("bg.bmp"), 150, 254, Qt::darkGreen), 2);
    w().cmdBackPic->click();
    // At least one dark green pixel in the strip's image shows the new background was drawn into
    // it.
    EXPECT_GT(countColour(pv().picArtistDest->Image(), Qt::darkGreen), 0);
}

// A cancelled folder dialog (nullopt) keeps SaveTo. A chosen folder is stored exactly as returned,
// trailing slash included, and its text box shows the same string.
TEST_F(PictureButtons, OutputFolderChosenOrCancelled)
{
    const QString before = set().Settings.SaveTo;
    dialogs.folder(std::nullopt);
    w().cmdSaveTo->click();
    EXPECT_EQ(set().Settings.SaveTo, before);
    dialogs.folder(tmp.path() + QLatin1Char('/'));
    w().cmdSaveTo->click();
    EXPECT_EQ(set().Settings.SaveTo, tmp.path() + QLatin1Char('/'));
    EXPECT_EQ(w().txtSaveTo->text(), set().Settings.SaveTo);
}

} // namespace
} // namespace vh::test
