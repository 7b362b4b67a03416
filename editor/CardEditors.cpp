// Show procedures and edit handlers of the card frames.
#include "editor/MainWindow.h"

#include "editor/DrawErrors.h"
#include "editor/EditorSupport.h"
#include "editor/FrameHandles.h"

#include "render/CardPreviews.h"
#include "render/PictureFile.h"
#include "render/PictureStore.h"
#include "render/Render.h"

namespace vh::editor {

namespace {

// Twips per pixel. Dividing a twip count, such as the stored PicLeft or PicTop or a picture box's
// Width() or Height(), by it gives the pixel units the frame boxes are set in.
constexpr double kTpp = render::kTwipsPerPixel;
// Heading of every draw-error box raised by the three Show procedures below; the detail line under
// it names the step that failed.
const QString kCardError = QStringLiteral("Error while drawing the card.");
// Note shown when "|" is typed into one of the four multi-line boxes that refuse it in
// connectCardHandlers.
const QString kLineBreakMarkNote = QStringLiteral(
    "\"|\" cannot be used in this text: the card set file marks its line breaks with \"|\", "
    "so it would come back as a new line.");

using draw_error::kInvalidPicture;
using draw_error::kInvalidPropertyValue;
using draw_error::kSubscriptOutOfRange;

// Loads a picture file into a box. No picture and a missing file both leave
// the box empty, never with the previous record's picture; a file that is
// not a picture leaves it as it was for the caller to report.
render::PictureStatus loadInto(render::PictureBox* box, const QString& path)
{
    // Only a load with ok() carries an image; its status is returned unchanged so each caller can
    // tell a missing file from a file that is not a picture.
    const render::PictureLoad load = render::loadPicture(path);
    if (load.ok())
        box->setPicture(load.image);
    else if (load.status != render::PictureStatus::NotAPicture) {
        // Cls after clearPicture also wipes text printed on the box, such as an earlier "Missing
        // picture." note, so the box is really empty.
        box->clearPicture();
        box->Cls();
    }
    return load.status;
}

// Both not-found statuses count as missing; any other failing status except NotAPicture clears the
// box with no note.
bool isMissing(render::PictureStatus s)
{
    return s == render::PictureStatus::FileNotFound || s == render::PictureStatus::PathNotFound;
}

void printMissing(render::PictureBox* box, const QString& path)
{
    // Clearing first makes the note replace any earlier printed text rather than add to it; the
    // path goes on the second line.
    box->Cls();
    box->Print(QStringLiteral("Missing picture.\r\n") + path);
}

// Loads a picture into a box with the note for a missing file; false when
// the file is not a picture.
bool loadShown(render::PictureBox* box, const QString& path)
{
    // Returns true for a loaded, missing or otherwise failed file, so only a file that is not a
    // picture stops a Show procedure.
    const render::PictureStatus status = loadInto(box, path);
    if (isMissing(status))
        printMissing(box, path);
    return status != render::PictureStatus::NotAPicture;
}

} // namespace

void frmQDV::showDrawError(const QString& what, const QString& detail)
{
    // Joins the heading and detail with a blank line; the box is critical with only an Ok button.
    platform::messageBox(what + QStringLiteral("\r\n\r\n") + detail, platform::Icon::Critical,
                         platform::Buttons::Ok, QStringLiteral("Cannot draw picture correct"));
}

// The information text fills the card from under the bold line down to y 241.
void frmQDV::layOutInformation()
{
    auto& p = pv();
    // top is the bold line's bottom edge. For example, a bold line at 150 with height 12 gives top
    // 162, and the information text gets height 241 - 162 = 79.
    const double top = p.lblBold->Top() + p.lblBold->Height();
    // A top of exactly 240 still gets height 1; above that the box only moves to 242 and keeps its
    // old height.
    if (top > 240) {
        // Out of the text area; a negative height is never set.
        p.lblInformation->setTop(242);
        return;
    }
    p.lblInformation->setTop(top);
    p.lblInformation->setHeight(241 - top);
}

// ---------------------------------------------------------------- kinds

void frmQDV::CardSizeSwitch(int kind)
{
    // Kinds 1 to 4 are ordinary card, large card, character and user-made back; each frame and
    // preview shows only for its own kind, and any other value hides them all.
    auto& p = pv();
    fraCard->setVisible(kind == 1);
    p.picCard->setVisible(kind == 1);
    p.picBack->setVisible(kind == 1);
    fraLargeCard->setVisible(kind == 2);
    p.picCardLarge->setVisible(kind == 2);
    // The back, back and playing-piece previews are hidden and their switches reset to 0 for every
    // kind, so a switch always starts on the card face.
    p.picBackLarge->setVisible(false);
    chkShowBackLarge->setValue(0);
    fraCharacter->setVisible(kind == 3);
    p.picCharacter->setVisible(kind == 3);
    p.picPlayingPiece->setVisible(false);
    p.picCharacterBack->setVisible(false);
    chkShowCharacterBack->setValue(0);
    chkShowPlayingPiece->setValue(0);
    fraCardBack->setVisible(kind == 4);
    p.picNewBack->setVisible(kind == 4);
}

// ---------------------------------------------------------------- ordinary card

bool frmQDV::ShowCard(int index)
{
    auto& p = pv();
    // element gives null for an index outside the list; the size_t index below is only used after
    // this check.
    if (!element(set_.Cards, index)) {
        showDrawError(kCardError, kSubscriptOutOfRange);
        return false;
    }
    // c is a copy of the record. Changes to it reach set_ only when written back explicitly, as
    // the back-kind reset below does.
    Card c = set_.Cards[size_t(index)];

    // Whatever step fails, the editor shows this record's own values, so an
    // edit never lands in the record with another record's text.
    auto fillEditor = [&] {
        {
            // The guard is scoped to this inner block, so FillingControls is set only while the
            // controls are filled; handlers that test it, such as txtArtist_Change, skip their
            // write-back meanwhile.
            FillingGuard filling(FillingControls);
            txtTitle->setText(c.Title);
            // A number of copies the spinner refuses is passed over.
            udCopy->setValue(c.Copies);
            txtCopy->setText(QString::number(c.Copies));
            cboType->setText(c.TypeLeft + c.SubTypeLeft);
            chkOneLine->setValue(c.OneLine ? 1 : 0);
            cboNumber->setText(c.Number);
            showPathIn(txtPicture, c.PicturePath);
            chkShowPicture->setValue(c.ShowPicture ? 1 : 0);
            chkFrame->setValue(c.FrameBorder ? 1 : 0);
            chkResize->setValue(c.ResizePicture ? 1 : 0);
            txtArtist->setText(c.Artist);
            // Reads the frame's size as it stands when fillEditor runs: after the full layout on
            // success, or as far as it got on an early failure.
            lblPicDim->setText(frameDimensions(p.picFrame->Width(), p.picFrame->Height()));
            txtBold->setText(c.BoldText);
            txtInfo->setText(c.Information);
            showPathIn(txtBackground, c.BackgroundPath);
            // An entry beyond the list is passed over; kind 0 selects nothing.
            cboCardBack->setListIndex(c.BackKind - 1);
            picColour->setColour(c.BackColor);
            p.picSymbol->raise();
        }

        // Counter of this card's index against NumCards, set outside the guard.
        lblCurrentCard->setText(counterText(index, set_.NumCards));
    };
    // The editor is filled before the error box appears. The previews keep whatever the steps
    // before the failure set.
    auto fail = [&](const QString& detail) {
        fillEditor();
        showDrawError(kCardError, detail);
        return false;
    };

    // All text captions are set before any picture is loaded, so a failing load still leaves this
    // record's text in the preview.
    p.lblTitle->setCaption(c.Title);
    // One line: type label 0 widens to 139, is centred and shows TypeLeft and SubTypeLeft joined,
    // the other three labels hide, and the number drops to 16. Two lines: four labels 57 wide,
    // with the number at 8.
    if (c.OneLine) {
        p.lblType[0]->setWidth(139);
        p.lblType[0]->setAlignment(render::Label::Align::Center);
        for (int i = 1; i < 4; ++i)
            p.lblType[size_t(i)]->setVisible(false);
        p.lblNumber->setTop(16);
        p.lblType[0]->setCaption(c.TypeLeft + c.SubTypeLeft);
    } else {
        p.lblType[0]->setWidth(57);
        p.lblType[0]->setAlignment(render::Label::Align::Left);
        for (int i = 1; i < 4; ++i)
            p.lblType[size_t(i)]->setVisible(true);
        p.lblNumber->setTop(8);
        p.lblType[0]->setCaption(c.TypeLeft);
    }
    // Labels 1 to 3 get their captions in both cases, so switching back to two lines shows current
    // text.
    p.lblType[1]->setCaption(c.TypeRight);
    p.lblType[2]->setCaption(c.SubTypeLeft);
    p.lblType[3]->setCaption(c.SubTypeRight);
    p.lblNumber->setCaption(c.Number);
    p.lblBold->setCaption(c.BoldText);
    // An empty bold line keeps height 1, so layOutInformation lets the information text start
    // almost where the bold line does.
    p.lblBold->setHeight(c.BoldText.isEmpty() ? 1 : 12);
    p.lblInformation->setCaption(c.Information);
    // The caption is always the index; whether it shows is left to chkAutonumber_Click.
    p.lblAutonumber->setCaption(QString::number(index));

    p.picFrame->setVisible(c.ShowPicture);
    p.picFrame->setBorder(c.FrameBorder);
    p.picFrame->setHeight(c.FrameHeight);
    // The size label sits at the frame's new bottom edge, so it follows the height just set.
    p.lblPicSize->setTop(p.picFrame->Top() + p.picFrame->Height());
    p.lblPicSize->setVisible(c.ShowPicture);

    // The bold line starts 3 below the picture frame, or below the title when no picture shows; it
    // must be placed before layOutInformation reads it.
    p.lblBold->setTop(c.ShowPicture ? p.picFrame->Top() + p.picFrame->Height() + 3
                                    : p.lblTitle->Top() + p.lblTitle->Height() + 3);
    layOutInformation();

    // Picture load 1: the card picture.
    if (!loadShown(p.picImage, c.PicturePath)) {
        return fail(kInvalidPicture);
    }
    // The resize case below reads the picture box's width, so it comes after this load.
    p.picImage->Refresh();

    if (c.ResizePicture) {
        // Resize: the frame starts 5 pixels in plus PicLeft converted to pixels, takes the
        // picture's own width, and holds the picture at left 0. Otherwise the frame spans the
        // fixed 139 from 5 and the picture is shifted by PicLeft inside it.
        p.picFrame->setLeft(5 + c.PicLeft / kTpp);
        p.picFrame->setWidth(p.picImage->Width() / kTpp);
        p.picImage->setTop(c.PicTop);
        p.picImage->setLeft(0);
    } else {
        p.picFrame->setLeft(5);
        p.picFrame->setWidth(139);
        p.picImage->setTop(c.PicTop);
        p.picImage->setLeft(c.PicLeft);
    }

    // Picture load 2: the background.
    const auto background = render::loadPicture(c.BackgroundPath);
    // The background is loaded without loadInto: on any other failure only the picture is dropped,
    // and the back colour is set before a missing note is printed.
    if (background.status == render::PictureStatus::NotAPicture) {
        return fail(kInvalidPicture);
    }
    if (background.ok())
        p.picCard->setPicture(background.image);
    else
        p.picCard->clearPicture();
    // The colour is set on every show, with or without a background picture.
    p.picCard->setBackColor(c.BackColor);
    if (background.missing())
        printMissing(p.picCard, c.BackgroundPath);

    // The card back; a kind beyond the list (its kinds were deleted) becomes kind 1.
    if (c.BackKind > set_.NumCardBackKinds) {
        // The copy and the stored record both become kind 1, so the reset persists and the rest of
        // this procedure uses it.
        c.BackKind = 1;
        set_.Cards[size_t(index)].BackKind = 1;
    }
    const CardBackKind* kind = element(set_.CardBackKinds, c.BackKind);
    // A kind the list has no entry for, which can include kinds below 1, fails with subscript out
    // of range.
    if (!kind) {
        return fail(kSubscriptOutOfRange);
    }
    if (kind->BuiltIn) {
        // Built-in kinds index the store from 0, so kind 1 shows built-in back 0.
        p.picBack->setPicture(render::store::imgCB(c.BackKind - 1));
    } else {
        // Picture load 3: a back kind of the set's own.
        if (!loadShown(p.picBack, kind->PicturePath)) {
            return fail(kInvalidPicture);
        }
    }

    render::DrawArtistCredit(p, set_, c.Artist);

    // On success the editor is filled only after every preview is set, and then DrawCard composes
    // the finished card for this index.
    fillEditor();
    render::DrawCard(p, set_, Int16(index));
    return true;
}

void frmQDV::txtTitle_Change()
{
    const QString t = txtTitle->text();
    // No FillingControls test: the text is written to the card at CurrentCard on every change, and
    // an index outside the list only updates the preview title.
    if (Card* c = element(set_.Cards, set_.CurrentCard))
        c->Title = t;
    pv().lblTitle->setCaption(t);
}

void frmQDV::txtArtist_Change()
{
    // While ShowCard fills the box, it has already drawn the credit and the record already holds
    // this text.
    if (FillingControls)
        return;
    const QString t = txtArtist->text();
    if (Card* c = element(set_.Cards, set_.CurrentCard))
        c->Artist = t;
    render::DrawArtistCredit(pv(), set_, t);
}

void frmQDV::txtBold_Change()
{
    const QString t = txtBold->text();
    // Only the user's own typing is completed; showing a card never is.
    if (txtBold->typing() && (t == QLatin1String("S") || t == QLatin1String("C"))) {
        const QString full = t == QLatin1String("S") ? QStringLiteral("STRENGTH ") : QStringLiteral("CRAFT ");
        txtBold->setText(full);
        txtBold->setSelection(1, int(full.size()) - 1);
    }
    // The text is read again because the completion above may have replaced it.
    const QString bold = txtBold->text();
    if (Card* c = element(set_.Cards, set_.CurrentCard))
        c->BoldText = bold;
    auto& p = pv();
    p.lblBold->setCaption(bold);
    // Uses the same 1-or-12 height rule as ShowCard, then lays out the information text under the
    // new bold line.
    p.lblBold->setHeight(bold.isEmpty() ? 1 : 12);
    layOutInformation();
}

void frmQDV::txtInfo_Change()
{
    const QString t = txtInfo->text();
    if (Card* c = element(set_.Cards, set_.CurrentCard))
        c->Information = t;
    pv().lblInformation->setCaption(t);
}

void frmQDV::udCopy_Change()
{
    if (Card* c = element(set_.Cards, set_.CurrentCard))
        c->Copies = Int16(udCopy->value());
}

// ---------------------------------------------------------------- large card

bool frmQDV::ShowLargeCard(int index)
{
    auto& p = pv();
    if (!element(set_.LargeCards, index)) {
        showDrawError(kCardError, kSubscriptOutOfRange);
        return false;
    }
    // A copy, as in ShowCard; nothing here writes back to the record.
    const LargeCard c = set_.LargeCards[size_t(index)];

    // Every way out leaves this record's own values in the editor; false
    // when the spinner refuses the number of copies.
    auto fillEditor = [&] {
        bool copiesTaken = true;
        {
            FillingGuard filling(FillingControls);
            txtTitleLarge->setText(c.Title);
            // Unlike the ordinary card, the spinner's answer is kept and reported after drawing.
            copiesTaken = udCopyLarge->setValue(c.Copies);
            txtCopyLarge->setText(QString::number(c.Copies));
            showPathIn(txtPictureLarge, c.PicturePath);
            chkShowPictureLarge->setValue(c.ShowPicture ? 1 : 0);
            chkFrameLarge->setValue(c.FrameBorder ? 1 : 0);
            chkResizeLarge->setValue(c.ResizePicture ? 1 : 0);
            lblPicDimLarge->setText(frameDimensions(p.picFrameLarge->Width(), p.picFrameLarge->Height()));
            txtInfoLarge->setText(c.Information);
            showPathIn(txtBackgroundLarge, c.BackgroundPath);
            showPathIn(txtCardbackLarge, c.BackPicturePath);
            picColourLarge->setColour(c.BackColor);
        }
        lblCurrentCardLarge->setText(counterText(index, set_.NumLargeCards));
        return copiesTaken;
    };
    auto fail = [&](const QString& detail) {
        fillEditor();
        showDrawError(kCardError, detail);
        return false;
    };

    p.lblTitleLarge->setCaption(c.Title);
    p.lblInformationLarge->setCaption(c.Information);

    p.picFrameLarge->setBorder(c.FrameBorder);
    p.picFrameLarge->setWidth(c.FrameWidth);
    // Lays out the text column for whether a picture shows; this must come before the frame is
    // placed below.
    layout::largeTextColumn(p, c.ShowPicture);
    p.lblAutonumberLarge->setCaption(QString::number(index));

    // Picture step 1: the card picture.
    if (!loadShown(p.picImageLarge, c.PicturePath)) {
        return fail(kInvalidPicture);
    }
    p.picImageLarge->Refresh();

    if (c.ResizePicture) {
        // Resize: the vertical form of the ordinary card's fit. The frame top is 8 plus PicTop in
        // pixels, its height is the picture's own height, and the picture sits at top 0. Otherwise
        // the frame has the fixed height 238 from 8.
        p.picFrameLarge->setTop(8 + c.PicTop / kTpp);
        p.picFrameLarge->setHeight(p.picImageLarge->Height() / kTpp);
        p.picImageLarge->setTop(0);
        p.picImageLarge->setLeft(c.PicLeft);
    } else {
        p.picFrameLarge->setTop(8);
        p.picFrameLarge->setHeight(238);
        p.picImageLarge->setTop(c.PicTop);
        p.picImageLarge->setLeft(c.PicLeft);
    }

    // Picture step 2: the background.
    const auto background = render::loadPicture(c.BackgroundPath);
    if (background.status == render::PictureStatus::NotAPicture) {
        return fail(kInvalidPicture);
    }
    if (background.ok())
        p.picCardLarge->setPicture(background.image);
    else
        p.picCardLarge->clearPicture();
    p.picCardLarge->setBackColor(c.BackColor);
    if (background.missing())
        printMissing(p.picCardLarge, c.BackgroundPath);

    // Picture step 3: the back, the built-in one when the card has none.
    if (c.BackPicturePath.isEmpty()) {
        // An empty back path uses built-in character back 3 rather than a file.
        p.picBackLarge->setPicture(render::store::imgChB(3));
    } else {
        if (!loadShown(p.picBackLarge, c.BackPicturePath)) {
            return fail(kInvalidPicture);
        }
    }

    // The face drawn is always the record shown, whatever the current index says.
    render::DrawLargeCard(p, set_, Int16(index));

    // A refused number of copies reports an invalid property value yet still returns true.
    if (!fillEditor()) {
        // Reported like any other failure; the card is already drawn.
        showDrawError(kCardError, kInvalidPropertyValue);
    }
    return true;
}

void frmQDV::txtTitleLarge_Change()
{
    if (FillingControls)
        return;
    const QString t = txtTitleLarge->text();
    if (LargeCard* c = element(set_.LargeCards, set_.CurrentLargeCard))
        c->Title = t;
    pv().lblTitleLarge->setCaption(t);
}

void frmQDV::txtInfoLarge_Change()
{
    if (FillingControls)
        return;
    const QString t = txtInfoLarge->text();
    if (LargeCard* c = element(set_.LargeCards, set_.CurrentLargeCard))
        c->Information = t;
    pv().lblInformationLarge->setCaption(t);
}

void frmQDV::udCopyLarge_Change()
{
    if (FillingControls)
        return;
    if (LargeCard* c = element(set_.LargeCards, set_.CurrentLargeCard))
        c->Copies = Int16(udCopyLarge->value());
}

// ---------------------------------------------------------------- character

bool frmQDV::ShowCharacter(int index)
{
    auto& p = pv();
    if (!element(set_.Characters, index)) {
        showDrawError(kCardError, kSubscriptOutOfRange);
        return false;
    }
    const CharacterCard c = set_.Characters[size_t(index)];

    // Every way out leaves this record's own values in the editor.
    auto fillEditor = [&] {
        {
            FillingGuard filling(FillingControls);
            txtCharName->setText(c.Name);
            cboStartArea->setText(c.StartArea);
            cboAlignment->setText(c.Alignment);
            // The order Strength, Craft, Gold, Lives matches cboCharAttr 0 to 3 and the index each
            // passes to cboCharAttr_Change.
            const QString attrs[4] = {c.Strength, c.Craft, c.Gold, c.Lives};
            for (size_t i = 0; i < 4; ++i)
                cboCharAttr[i]->setText(attrs[i]);
            showPathIn(txtPictureCharacter, c.PicturePath);
            chkShowPictureCharacter->setValue(c.ShowPicture ? 1 : 0);
            chkFrameCharacter->setValue(c.FrameBorder ? 1 : 0);
            txtSpecialAbilities->setText(c.SpecialAbilities);
            showPathIn(txtBackgroundCharacter, c.BackgroundPath);
            // BackKind is used as the list index directly, unlike the ordinary card's BackKind -
            // 1.
            cboCharacterCardback->setListIndex(c.BackKind);
            showPathIn(txtPlayingPiece, c.PiecePicturePath);
        }

        // One size formatter for both the character frame and the playing-piece frame, run after
        // the guard ends.
        auto dims = [](const render::PictureBox* frame) {
            return characterFrameDimensions(frame->Width(), frame->Height());
        };
        lblPicDimChar->setText(dims(p.picFrameCharacter));
        lblPicDimPlay->setText(dims(p.picPlayingPieceFrame));
        lblCurrentCardCharacter->setText(counterText(index, set_.NumCharacters));
    };
    auto fail = [&](const QString& detail) {
        fillEditor();
        showDrawError(kCardError, detail);
        return false;
    };

    p.lblCharacter->setCaption(c.Name);
    p.lblAlignment->setCaption(c.Alignment);
    p.lblStart->setCaption(c.StartArea);
    p.lblSpecial->setCaption(c.SpecialAbilities);

    p.picFrameCharacter->setWidth(c.FrameWidth);
    p.lblAutonumberCharacter->setCaption(QString::number(index));

    // The frame is 218 high with a border and 220 without.
    p.picFrameCharacter->setHeight(c.FrameBorder ? 218 : 220);
    p.picFrameCharacter->setBorder(c.FrameBorder);
    layout::characterTextColumn(p, c.ShowPicture);

    // Picture step 1: the character picture.
    const auto picture = loadInto(p.picImageCharacter, c.PicturePath);
    if (picture == render::PictureStatus::NotAPicture) {
        return fail(kInvalidPicture);
    }
    if (isMissing(picture))
        printMissing(p.picImageCharacter, c.PicturePath);
    p.picImageCharacter->Refresh();
    p.picImageCharacter->setTop(c.PicTop);
    p.picImageCharacter->setLeft(c.PicLeft);

    // Picture step 2: the background, the back and the playing piece.
    const auto background = loadInto(p.picBackgroundChar, c.BackgroundPath);
    if (background == render::PictureStatus::NotAPicture) {
        return fail(kInvalidPicture);
    }
    // The same missing test as loadShown, but with a note that names the background.
    if (isMissing(background)) {
        p.picBackgroundChar->Cls();
        p.picBackgroundChar->Print(QStringLiteral("Missing background.\r\n") + c.BackgroundPath);
    }
    p.picBackgroundChar->Refresh();

    // Kind 3 loads the record's own back file; kinds 0 to 2 take the built-in back of the same
    // index; anything else fails with subscript out of range.
    if (c.BackKind == 3) {
        // A missing file leaves the box empty.
        if (loadInto(p.picCharacterBack, c.BackPicturePath) == render::PictureStatus::NotAPicture) {
            return fail(kInvalidPicture);
        }
    } else if (c.BackKind >= 0 && c.BackKind <= 2) {
        p.picCharacterBack->setPicture(render::store::imgChB(c.BackKind));
    } else {
        return fail(kSubscriptOutOfRange);
    }

    // A missing piece picture leaves its box empty with no note; only a file that is not a picture
    // fails.
    if (loadInto(p.picPlayingPieceImage, c.PiecePicturePath) == render::PictureStatus::NotAPicture) {
        return fail(kInvalidPicture);
    }
    p.picPlayingPieceImage->setTop(c.PieceTop);
    p.picPlayingPieceImage->setLeft(c.PieceLeft);
    // The piece label shows the character's name, and txtCharName_Change keeps the two in step.
    p.lblPlayingPieceName->setCaption(c.Name);

    // Filled only after every step has succeeded, then the character card is composed.
    fillEditor();
    render::DrawCharacterCard(p, set_, Int16(index));
    return true;
}

void frmQDV::txtCharName_Change()
{
    // Skipped while ShowCharacter fills the box, so showing a record writes nothing back.
    if (FillingControls)
        return;
    const QString t = txtCharName->text();
    if (CharacterCard* c = element(set_.Characters, set_.CurrentCharacter))
        c->Name = t;
    pv().lblCharacter->setCaption(t);
    // Both the card's name label and the playing piece's name follow the typed name.
    pv().lblPlayingPieceName->setCaption(t);
}

void frmQDV::txtSpecialAbilities_Change()
{
    if (FillingControls)
        return;
    const QString t = txtSpecialAbilities->text();
    if (CharacterCard* c = element(set_.Characters, set_.CurrentCharacter))
        c->SpecialAbilities = t;
    pv().lblSpecial->setCaption(t);
}

// ---------------------------------------------------------------- output surfaces

void frmQDV::DrawNewCardBack(int index) { render::DrawNewCardBack(pv(), set_, Int16(index)); }

// Output reads the composed card and playing-piece boxes with Image(), and the loaded back
// pictures with Picture().
QImage frmQDV::cardSurface() { return pv().picACard->Image(); }
QImage frmQDV::pieceSurface() { return pv().picACardPP->Image(); }
QImage frmQDV::cardBackPicture() { return pv().picBack->Picture(); }
QImage frmQDV::largeBackPicture() { return pv().picBackLarge->Picture(); }
QImage frmQDV::characterBackPicture() { return pv().picCharacterBack->Picture(); }

// ---------------------------------------------------------------- wiring

void frmQDV::connectCardHandlers()
{
    // The document keeps the line breaks of these texts as "|", so a typed
    // "|" would come back as a new line: the boxes do not take it.
    for (MultiTextBox* box : {txtInfo, txtInfoLarge, txtSpecialAbilities, txtBackText})
        box->refuseCharacter(QLatin1Char('|'), kLineBreakMarkNote);
    connect(txtTitle, &TextBox::change, this, &frmQDV::txtTitle_Change);
    connect(txtArtist, &TextBox::change, this, &frmQDV::txtArtist_Change);
    connect(txtBold, &TextBox::change, this, &frmQDV::txtBold_Change);
    connect(txtInfo, &MultiTextBox::change, this, &frmQDV::txtInfo_Change);
    // The record is updated first, then the text box mirrors the spinner. That box's own handler
    // acts only on typing, so the two never feed each other.
    connect(udCopy, &UpDown::change, this, [this] {
        udCopy_Change();
        // The box beside the spinner follows it.
        txtCopy->setText(QString::number(udCopy->value()));
    });
    connect(cboNumber, &ComboBox::change, this, &frmQDV::cboNumber_Change);

    connect(txtTitleLarge, &TextBox::change, this, &frmQDV::txtTitleLarge_Change);
    connect(txtInfoLarge, &MultiTextBox::change, this, &frmQDV::txtInfoLarge_Change);
    connect(udCopyLarge, &UpDown::change, this, [this] {
        udCopyLarge_Change();
        txtCopyLarge->setText(QString::number(udCopyLarge->value()));
    });
    connect(chkShowBackLarge, &CheckBox::click, this, &frmQDV::chkShowBackLarge_Click);

    connect(txtCharName, &TextBox::change, this, &frmQDV::txtCharName_Change);
    connect(txtSpecialAbilities, &MultiTextBox::change, this, &frmQDV::txtSpecialAbilities_Change);
    connect(cboStartArea, &ComboBox::change, this, &frmQDV::cboStartArea_Change);
    connect(cboAlignment, &ComboBox::change, this, &frmQDV::cboAlignment_Change);
    for (int i = 0; i < 4; ++i)
        connect(cboCharAttr[size_t(i)], &ComboBox::change, this, [this, i] { cboCharAttr_Change(i); });
    connect(chkShowCharacterBack, &CheckBox::click, this, &frmQDV::chkShowCharacterBack_Click);
    connect(chkShowPlayingPiece, &CheckBox::click, this, &frmQDV::chkShowPlayingPiece_Click);

    connect(txtNewCardBackName, &TextBox::change, this, &frmQDV::txtNewCardBackName_Change);
    connect(txtBackText, &MultiTextBox::change, this, &frmQDV::txtBackText_Change);
    connect(cmdNewCardBackAdd, &QToolButton::clicked, this, &frmQDV::cmdNewCardBackAdd_Click);
    connect(cmdNewCardBackDelete, &QToolButton::clicked, this, &frmQDV::cmdNewCardBackDelete_Click);

    // A number typed beside a spinner sets the spinner, when it takes it.
    auto typedCopies = [](TextBox* box, UpDown* spinner) {
        // A mirrored or filled value is not typed, so it never drives the spinner. Text that is
        // not a number is ignored, and " 3 " trims to 3.
        if (!box->typing())
            return;
        bool ok = false;
        const int v = box->text().trimmed().toInt(&ok);
        if (ok)
            spinner->setValue(v);
    };
    connect(txtCopy, &TextBox::change, this, [this, typedCopies] { typedCopies(txtCopy, udCopy); });
    connect(txtCopyLarge, &TextBox::change, this, [this, typedCopies] { typedCopies(txtCopyLarge, udCopyLarge); });

    // These boxes select their whole text when they get the focus.
    for (TextBox* box : {txtTitle, txtBold, txtTitleLarge, txtCharName, txtNewCardBackName})
        connect(box, &TextBox::gotFocus, box, &TextBox::selectAllText);
}

} // namespace vh::editor
