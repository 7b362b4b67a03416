#pragma once
// The renderers: every card face, the playing piece and the user-made back
// are drawn from the records and the layout of the previews onto the hidden
// surfaces picACard and picACardPP. They never show a message: a step that
// fails is skipped and drawing goes on.
//
// How the main window uses them:
//  - after the user changes a font: SetFont(previews, set.Settings);
//  - showing an ordinary card: fill the picCard controls from the record,
//    PlaceCardPicture, lay out lblBold/lblInformation, DrawArtistCredit with
//    the card's artist, then DrawCard;
//  - showing a large card: fill picCardLarge, PlaceLargeCardPicture, then
//    DrawLargeCard;
//  - showing a character: fill picCharacter and picPlayingPiece, set the four
//    plates with DrawCharAttribute, PlaceCharacterPicture and
//    PlacePlayingPiecePicture, then DrawCharacterCard;
//  - showing a user-made back: lblBackTitle's caption and font,
//    CenterBackTitle, PrepareNewBackPicture; the output then calls
//    DrawNewCardBack.

#include "document/CardSet.h"
#include "render/CardPreviews.h"
#include "render/PictureFile.h"

namespace vh::render {

// ---- Fonts
// The set's thirteen fonts onto the preview labels they drive.
void SetFont(CardPreviews& p, const SetSettings& settings);
// One font and its colour onto a surface for the text printed next.
void SetACardFont(CardPreviews& p, const FontRecord& font);
void SetACardPPFont(CardPreviews& p, const FontRecord& font);

// ---- Card faces
// Ordinary card Index onto picACard (152 x 256); the face becomes its picture too.
void DrawCard(CardPreviews& p, const CardSet& set, Int16 Index);
// Large card Index onto picACard (304 x 256).
void DrawLargeCard(CardPreviews& p, const CardSet& set, Int16 Index);
// Character Index: the card onto picACard (304 x 256), its playing piece
// onto picACardPP (152 x 256).
void DrawCharacterCard(CardPreviews& p, const CardSet& set, Int16 Index);

// ---- Attribute plates: Kind 0 STRENGTH, 1 CRAFT, 2 GOLD, 3 LIVES, drawn
// into picCharAttrDisp(Kind). Call when an attribute box changes.
void DrawCharAttribute(CardPreviews& p, Int16 Kind, const QString& Value);

// ---- Artist strip and quarter turns
// The credit of the current ordinary card on picArtistDest (hidden when the
// card's artist text is empty). Call after picCard shows the card's colour
// and background picture.
void DrawArtistCredit(CardPreviews& p, const CardSet& set, const QString& Artist);
void PrepareArtistStrip(CardPreviews& p, const CardSet& set, Int16 Index);
// Boxes without border; the whole picture turns a quarter.
void RotatePicture90(PictureBox& Source, PictureBox& Dest, bool Clockwise);
// Bordered surfaces; the face turns clockwise.
void RotatePicture90Back(PictureBox& Source, PictureBox& Dest, bool Clockwise);

// ---- User-made backs
// Flood fills of picNewBack from the template's seed points.
void FillBackInner(CardPreviews& p, Colour fillColour, Colour surfaceColour);
void FillBackFrame(CardPreviews& p, Colour fillColour, Colour surfaceColour);
void FillBackOuter(CardPreviews& p, Colour fillColour, Colour surfaceColour);
// Centres lblBackTitle on the point (128, 76) of picNewBack.
void CenterBackTitle(CardPreviews& p);
// A back's text with its lines as the finished back draws them (split at "|"
// too once the text has a CR LF), one per CR LF: lblBackTitle shows this, so
// the preview shows, sizes and centres the block that is drawn.
QString BackTitleCaption(const QString& text);
// The template with its outer margin, black part and frame segments in the
// three colours. Regions come from the pristine template, so no colour ever
// leaks into a neighbouring region, whatever colours are chosen.
QImage ColourBackTemplate(Colour inner, Colour frame, Colour outer);
// Gives picNewBack the back's picture: its picture file when UsePicture is
// set, else the coloured template; the result is also its image. A missing
// or unreadable file leaves the box without picture (never the previous
// back's); the status tells the caller which ("Missing" is not an error).
PictureStatus PrepareNewBackPicture(CardPreviews& p, const NewCardBack& back);
// The finished back from picNewBack, its text and the watermark: landscape
// on picACardPP, then turned upright into picACard (152 x 256).
void DrawNewCardBack(CardPreviews& p, const CardSet& set, Int16 Index);

// ---- Picture frames in the previews: apply a record's frame and offsets.
void PlaceCardPicture(CardPreviews& p, const CardSet& set, Int16 Index);
void PlaceLargeCardPicture(CardPreviews& p, const CardSet& set, Int16 Index);
void PlaceCharacterPicture(CardPreviews& p, const CardSet& set, Int16 Index);
void PlacePlayingPiecePicture(CardPreviews& p, const CardSet& set, Int16 Index);

} // namespace vh::render
