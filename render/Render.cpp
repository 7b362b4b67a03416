#include "render/Render.h"

namespace vh::render {

void SetFont(CardPreviews&, const SetSettings&) {}
void SetACardFont(CardPreviews&, const FontRecord&) {}
void SetACardPPFont(CardPreviews&, const FontRecord&) {}
void DrawCard(CardPreviews&, const CardSet&, Int16) {}
void DrawLargeCard(CardPreviews&, const CardSet&, Int16) {}
void DrawCharAttribute(CardPreviews&, Int16, const QString&) {}
void DrawArtistCredit(CardPreviews&, const CardSet&, const QString&) {}
void PrepareArtistStrip(CardPreviews&, const CardSet&, Int16) {}
void RotatePicture90(PictureBox&, PictureBox&, bool) {}
void RotatePicture90Back(PictureBox&, PictureBox&, bool) {}

} // namespace vh::render
