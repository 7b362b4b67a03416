// Choosing a font on the card previews: a double-click on a text of the
// ordinary card, or a click on a text of the other cards, opens the font
// dialog for the set font that drives that text; then every preview label
// takes the set's fonts again.
#include "editor/MainWindow.h"

#include "editor/EditorSupport.h"
#include "render/CardPreviews.h"
#include "render/Render.h"

namespace vh::editor {

namespace {

// Takes the font record by reference, so ChooseFont writes a confirmed choice straight into the
// set's settings; every handler below passes the field that belongs to its label.
void choosePreviewFont(frmQDV& w, FontRecord& font)
{
    w.ChooseFont(font);
    // Also after Cancel: the labels show the set's fonts either way.
    render::SetFont(w.pv(), w.set_.Settings);
}

} // namespace

// The index of the clicked type label is not used: all four type labels share FontType, so any of
// them opens the same font.
void frmQDV::lblType_DblClick(int) { choosePreviewFont(*this, set_.Settings.FontType); }
void frmQDV::lblNumber_DblClick() { choosePreviewFont(*this, set_.Settings.FontNumber); }
void frmQDV::lblTitle_DblClick() { choosePreviewFont(*this, set_.Settings.FontTitle); }
void frmQDV::lblBold_DblClick() { choosePreviewFont(*this, set_.Settings.FontBoldText); }
void frmQDV::lblInformation_DblClick() { choosePreviewFont(*this, set_.Settings.FontInformation); }
void frmQDV::lblAutonumber_DblClick() { choosePreviewFont(*this, set_.Settings.FontAutonumber); }
void frmQDV::lblTitleLarge_Click() { choosePreviewFont(*this, set_.Settings.FontTitleLarge); }
void frmQDV::lblInformationLarge_Click() { choosePreviewFont(*this, set_.Settings.FontInformationLarge); }
void frmQDV::lblCharacter_Click() { choosePreviewFont(*this, set_.Settings.FontCharacter); }
void frmQDV::lblSpecialTitle_Click() { choosePreviewFont(*this, set_.Settings.FontSpecialTitle); }
void frmQDV::lblSpecial_Click() { choosePreviewFont(*this, set_.Settings.FontSpecial); }
// The alignment and start texts, titles and values alike, all edit FontCharacterInfo, so a change
// made from any one of these four labels shows on all of them.
void frmQDV::lblAlignmentTitle_Click() { choosePreviewFont(*this, set_.Settings.FontCharacterInfo); }
void frmQDV::lblAlignment_Click() { choosePreviewFont(*this, set_.Settings.FontCharacterInfo); }
void frmQDV::lblStartTitle_Click() { choosePreviewFont(*this, set_.Settings.FontCharacterInfo); }
void frmQDV::lblStart_Click() { choosePreviewFont(*this, set_.Settings.FontCharacterInfo); }
void frmQDV::lblPlayingPieceName_Click() { choosePreviewFont(*this, set_.Settings.FontPlayingPieceName); }

// Wires each preview label's signal to its handler. Call it once per window: QObject::connect adds
// a new connection on every call, and a second call would open the dialog twice for each click.
void connectPreviewFonts(frmQDV& w)
{
    auto& p = w.pv();
    using render::Control;
    // The four type labels go through a lambda so that each passes its own index. With &w as the
    // context object, the connection ends when the window is destroyed, so the captured reference
    // is never used after that.
    for (int i = 0; i < 4; ++i)
        QObject::connect(p.lblType[size_t(i)], &Control::DblClick, &w, [&w, i] { w.lblType_DblClick(i); });
    // Handlers with no arguments are connected directly as member pointers, with the window as the
    // receiver.
    const std::pair<render::Label*, void (frmQDV::*)()> doubleClicked[] = {
        {p.lblNumber, &frmQDV::lblNumber_DblClick},
        {p.lblTitle, &frmQDV::lblTitle_DblClick},
        {p.lblBold, &frmQDV::lblBold_DblClick},
        {p.lblInformation, &frmQDV::lblInformation_DblClick},
        {p.lblAutonumber, &frmQDV::lblAutonumber_DblClick},
    };
    for (const auto& [label, handler] : doubleClicked)
        QObject::connect(label, &Control::DblClick, &w, handler);
    // These labels answer a single Click rather than a DblClick; each still reaches the same
    // dialog path through choosePreviewFont.
    const std::pair<render::Label*, void (frmQDV::*)()> clicked[] = {
        {p.lblTitleLarge, &frmQDV::lblTitleLarge_Click},
        {p.lblInformationLarge, &frmQDV::lblInformationLarge_Click},
        {p.lblCharacter, &frmQDV::lblCharacter_Click},
        {p.lblSpecialTitle, &frmQDV::lblSpecialTitle_Click},
        {p.lblSpecial, &frmQDV::lblSpecial_Click},
        {p.lblAlignmentTitle, &frmQDV::lblAlignmentTitle_Click},
        {p.lblAlignment, &frmQDV::lblAlignment_Click},
        {p.lblStartTitle, &frmQDV::lblStartTitle_Click},
        {p.lblStart, &frmQDV::lblStart_Click},
        {p.lblPlayingPieceName, &frmQDV::lblPlayingPieceName_Click},
    };
    for (const auto& [label, handler] : clicked)
        QObject::connect(label, &Control::Click, &w, handler);
}

} // namespace vh::editor
