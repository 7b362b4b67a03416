// The set's fonts onto the preview labels and onto the drawing surfaces.

#include "render/Render.h"

namespace vh::render {
namespace {

// FontStyle carries no colour, so the colour is set separately from the face, size and style.
void applyToLabel(Label& label, const FontRecord& f)
{
    label.setTextFont(styleOf(f));
    label.setForeColor(f.Color);
}

// Print uses the surface's font and ForeColor, so this must come before any text is printed.
void applyToSurface(PictureBox& surface, const FontRecord& f)
{
    surface.setTextFont(styleOf(f));
    surface.setForeColor(f.Color);
}

} // namespace

// Several labels share one record: FontAutonumber drives three labels and FontCharacterInfo drives
// four. Every label pointer is dereferenced, so all of them must exist.
void SetFont(CardPreviews& p, const SetSettings& s)
{
    for (Label* l : p.lblType)
        applyToLabel(*l, s.FontType);
    applyToLabel(*p.lblNumber, s.FontNumber);
    applyToLabel(*p.lblTitle, s.FontTitle);
    applyToLabel(*p.lblBold, s.FontBoldText);
    applyToLabel(*p.lblInformation, s.FontInformation);
    applyToLabel(*p.lblAutonumber, s.FontAutonumber);
    applyToLabel(*p.lblAutonumberLarge, s.FontAutonumber);
    applyToLabel(*p.lblTitleLarge, s.FontTitleLarge);
    applyToLabel(*p.lblInformationLarge, s.FontInformationLarge);
    applyToLabel(*p.lblCharacter, s.FontCharacter);
    applyToLabel(*p.lblSpecialTitle, s.FontSpecialTitle);
    applyToLabel(*p.lblSpecial, s.FontSpecial);
    applyToLabel(*p.lblAlignmentTitle, s.FontCharacterInfo);
    applyToLabel(*p.lblAlignment, s.FontCharacterInfo);
    applyToLabel(*p.lblStartTitle, s.FontCharacterInfo);
    applyToLabel(*p.lblStart, s.FontCharacterInfo);
    applyToLabel(*p.lblAutonumberCharacter, s.FontAutonumber);
    applyToLabel(*p.lblPlayingPieceName, s.FontPlayingPieceName);
}

// Selects the print font of picACard. LargeCard calls this again before each text block.
void SetACardFont(CardPreviews& p, const FontRecord& font)
{
    applyToSurface(*p.picACard, font);
}

void SetACardPPFont(CardPreviews& p, const FontRecord& font)
{
    applyToSurface(*p.picACardPP, font);
}

} // namespace vh::render
