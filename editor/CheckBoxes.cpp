// The check boxes: flags of the record on each tab, the set's output
// options on the set panel, and the three view switches that choose which
// preview the Large Card and Character tabs show.
#include "editor/MainWindow.h"

#include "editor/EditorSupport.h"
#include "render/CardPreviews.h"
#include "render/Units.h"

namespace vh::editor {

// ---------------------------------------------------------------- ordinary card

void frmQDV::chkOneLine_Click()
{
    // Clicks raised by ShowCard's filling are skipped; only a user click changes the record.
    if (FillingControls)
        return;
    if (Card* c = element(set_.Cards, set_.CurrentCard))
        c->OneLine = chkOneLine->value() == 1;
    // The layout for one line against two is built in ShowCard, so the whole card is shown again.
    ShowCard(set_.CurrentCard);
}

void frmQDV::chkShowPicture_Click()
{
    if (FillingControls)
        return;
    const bool on = chkShowPicture->value() == 1;
    if (Card* c = element(set_.Cards, set_.CurrentCard))
        c->ShowPicture = on;
    auto& p = pv();
    p.picFrame->setVisible(on);
    p.lblPicSize->setVisible(on);
    // The same placement rule as ShowCard, applied at once without reloading pictures.
    p.lblBold->setTop(on ? p.picFrame->Top() + p.picFrame->Height() + 3 : p.lblTitle->Top() + p.lblTitle->Height() + 3);
    layOutInformation();
}

void frmQDV::chkFrame_Click()
{
    if (FillingControls)
        return;
    const bool on = chkFrame->value() == 1;
    // Only the border changes, so the preview is updated directly with no full redraw.
    pv().picFrame->setBorder(on);
    if (Card* c = element(set_.Cards, set_.CurrentCard))
        c->FrameBorder = on;
}

void frmQDV::chkResize_Click()
{
    if (FillingControls)
        return;
    const bool on = chkResize->value() == 1;
    if (Card* c = element(set_.Cards, set_.CurrentCard)) {
        c->ResizePicture = on;
        if (on) {
            // Centres the frame, which then takes the picture's own width.
            const double t = render::kTwipsPerPixel;
            const auto& p = pv();
            // Centres the picture: (card width - 10 - picture width in pixels) / 2, stored in
            // twips. For example, a card 149 wide and a picture 100 pixels wide give (139 - 100) /
            // 2 = 19.5 pixels, and ShowCard then places the frame at 5 + 19.5.
            c->PicLeft = ((p.picCard->Width() - 10) - p.picImage->Width() / t) / 2 * t;
        }
    }
    ShowCard(set_.CurrentCard);
}

// ---------------------------------------------------------------- large card

void frmQDV::chkShowPictureLarge_Click()
{
    if (FillingControls)
        return;
    const bool on = chkShowPictureLarge->value() == 1;
    if (LargeCard* c = element(set_.LargeCards, set_.CurrentLargeCard))
        c->ShowPicture = on;
    // Lays out the text column at once for the new flag.
    layout::largeTextColumn(pv(), on);
}

void frmQDV::chkFrameLarge_Click()
{
    if (FillingControls)
        return;
    const bool on = chkFrameLarge->value() == 1;
    pv().picFrameLarge->setBorder(on);
    if (LargeCard* c = element(set_.LargeCards, set_.CurrentLargeCard))
        c->FrameBorder = on;
}

void frmQDV::chkResizeLarge_Click()
{
    if (FillingControls)
        return;
    if (LargeCard* c = element(set_.LargeCards, set_.CurrentLargeCard))
        c->ResizePicture = chkResizeLarge->value() == 1;
    // The frame's fit depends on the loaded picture's height, so the large card is shown again.
    ShowLargeCard(set_.CurrentLargeCard);
}

void frmQDV::chkShowBackLarge_Click()
{
    // The switch acts only on the Large Card tab; elsewhere CardSizeSwitch resets it.
    if (selectedTabIndex() != 2)
        return;
    const bool back = chkShowBackLarge->value() == 1;
    pv().picCardLarge->setVisible(!back);
    pv().picBackLarge->setVisible(back);
}

// ---------------------------------------------------------------- character

void frmQDV::chkShowPictureCharacter_Click()
{
    if (FillingControls)
        return;
    const bool on = chkShowPictureCharacter->value() == 1;
    if (CharacterCard* c = element(set_.Characters, set_.CurrentCharacter))
        c->ShowPicture = on;
    // Lays out the character's text column at once for the new flag.
    layout::characterTextColumn(pv(), on);
}

void frmQDV::chkFrameCharacter_Click()
{
    if (FillingControls)
        return;
    const bool on = chkFrameCharacter->value() == 1;
    // The frame's height follows at the next show of the character.
    pv().picFrameCharacter->setBorder(on);
    if (CharacterCard* c = element(set_.Characters, set_.CurrentCharacter))
        c->FrameBorder = on;
}

void frmQDV::chkShowCharacterBack_Click()
{
    if (selectedTabIndex() != 3)
        return;
    // Face and back swap; the playing-piece preview is left as it is.
    const bool back = chkShowCharacterBack->value() == 1;
    pv().picCharacter->setVisible(!back);
    pv().picCharacterBack->setVisible(back);
}

void frmQDV::chkShowPlayingPiece_Click()
{
    if (selectedTabIndex() != 3)
        return;
    // The playing piece overrides both. The back shows only when it is checked and no piece is
    // shown, and the face only when neither is checked.
    const bool piece = chkShowPlayingPiece->value() == 1;
    const bool back = chkShowCharacterBack->value() == 1;
    pv().picPlayingPiece->setVisible(piece);
    pv().picCharacter->setVisible(!piece && !back);
    pv().picCharacterBack->setVisible(back && !piece);
}

// ---------------------------------------------------------------- user-made back

void frmQDV::chkNewBackPicture_Click()
{
    if (FillingControls)
        return;
    if (NewCardBack* b = element(set_.NewCardBacks, set_.CurrentNewCardBack))
        b->UsePicture = chkNewBackPicture->value() == 1;
    // The back is shown again so it is drawn with or without its picture.
    ShowNewCardBack(set_.CurrentNewCardBack);
}

// ---------------------------------------------------------------- set panel

void frmQDV::chkAutonumber_Click()
{
    auto& p = pv();
    const bool on = chkAutonumber->value() == 1;
    set_.Settings.Autonumber = on;
    // The captions are refreshed with the current indexes of all three card lists, so they are
    // right when the labels appear.
    p.lblAutonumber->setCaption(QString::number(set_.CurrentCard));
    p.lblAutonumberLarge->setCaption(QString::number(set_.CurrentLargeCard));
    p.lblAutonumberCharacter->setCaption(QString::number(set_.CurrentCharacter));
    p.lblAutonumber->setVisible(on);
    p.lblAutonumberLarge->setVisible(on);
    p.lblAutonumberCharacter->setVisible(on);
}

void frmQDV::chkFileNr_Click() { set_.Settings.AddCardNumber = chkFileNr->value() == 1; }

void frmQDV::chkNoBack_Click()
{
    // The ordinary card's back is shown only beside the ordinary card, never
    // over the large card or the character.
    if (selectedTabIndex() == 1)
        pv().picBack->setVisible(chkNoBack->value() == 0);
    // The setting is stored whatever tab is selected; only the preview depends on the tab.
    set_.Settings.NoBack = chkNoBack->value() == 1;
}

void frmQDV::chkReplaceSpace_Click() { set_.Settings.ReplaceSpaces = chkReplaceSpace->value() == 1; }

// ---------------------------------------------------------------- wiring

void connectCheckBoxes(frmQDV& w)
{
    // The record check boxes on the tabs are wired in one loop through member-function pointers;
    // the view switches are connected in connectCardHandlers.
    const std::pair<CheckBox*, void (frmQDV::*)()> boxes[] = {
        {w.chkOneLine, &frmQDV::chkOneLine_Click},
        {w.chkShowPicture, &frmQDV::chkShowPicture_Click},
        {w.chkFrame, &frmQDV::chkFrame_Click},
        {w.chkResize, &frmQDV::chkResize_Click},
        {w.chkShowPictureLarge, &frmQDV::chkShowPictureLarge_Click},
        {w.chkFrameLarge, &frmQDV::chkFrameLarge_Click},
        {w.chkResizeLarge, &frmQDV::chkResizeLarge_Click},
        {w.chkShowPictureCharacter, &frmQDV::chkShowPictureCharacter_Click},
        {w.chkFrameCharacter, &frmQDV::chkFrameCharacter_Click},
        {w.chkNewBackPicture, &frmQDV::chkNewBackPicture_Click},
    };
    for (const auto& [box, handler] : boxes)
        QObject::connect(box, &CheckBox::click, &w, handler);
}

} // namespace vh::editor
