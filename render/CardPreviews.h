#pragma once
// The card previews of the main window with every control that lays out a
// card, the back boxes beside them and the hidden drawing surfaces. The
// previews are the live on-screen cards and at the same time the layout the
// renderers read, so the editor fills and moves these controls and the
// renderers draw from them.
//
// Built with a window: every control is a child of it at its place in the
// window (previews at 8, 267; hidden surfaces to the right of the client
// area) and the window owns them. Built without: an internal hidden host owns
// them, which is how tests and benchmarks render with nothing shown.

#include "render/Controls.h"

#include <array>
#include <memory>

namespace vh::render {

class CardPreviews {
public:
    explicit CardPreviews(QWidget* window = nullptr);
    ~CardPreviews();
    CardPreviews(const CardPreviews&) = delete;
    CardPreviews& operator=(const CardPreviews&) = delete;

    // ---- Ordinary card: 152 x 256 with border, face 150 x 254.
    PictureBox* picCard;
    std::array<Label*, 4> lblType;   // 0 top-left, 1 top-right, 2 second-line left, 3 second-line right
    Label* lblNumber;
    Label* lblTitle;
    PictureBox* picArtistDest;       // 5 x 180 artist strip, twips
    PictureBox* picFrame;            // picture frame, border, twips inside
    PictureBox* picImage;            // in picFrame, sizes itself to its picture
    Label* lblPicSize;               // frame-height handle (north-south pointer)
    Label* lblBold;
    Label* lblInformation;
    PictureBox* picSymbol;           // hidden
    Label* lblAutonumber;            // hidden

    // ---- Large card: 304 x 256 with border, face 302 x 254.
    PictureBox* picCardLarge;
    PictureBox* picFrameLarge;
    PictureBox* picImageLarge;
    Label* lblPicSizeLarge;          // frame-width handle (east-west pointer)
    Label* lblTitleLarge;
    Label* lblInformationLarge;
    Label* lblAutonumberLarge;       // hidden
    PictureBox* picSymbolLarge;      // hidden

    // ---- Character card: 304 x 256 with border, the character artwork as picture.
    PictureBox* picCharacter;
    std::array<PictureBox*, 4> picCharAttrDisp;  // STRENGTH, CRAFT, GOLD, LIVES plates, twips
    Label* lblCharacter;
    Label* lblObjects;
    Label* lblFollowers;
    PictureBox* picBackgroundChar;   // inner field 276 x 228 at 13, 13; holds the controls below
    PictureBox* picFrameCharacter;   // twips inside
    PictureBox* picImageCharacter;
    Label* lblPicSizeCharacter;
    Label* lblAlignmentTitle;
    Label* lblAlignment;
    Label* lblStartTitle;
    Label* lblStart;
    Label* lblSpecialTitle;
    Label* lblSpecial;
    Label* lblAutonumberCharacter;   // hidden
    PictureBox* picSymbolCharacter;  // hidden

    // ---- Playing piece: 152 x 256 with border.
    PictureBox* picPlayingPiece;
    Label* lblPlayingPieceName;
    PictureBox* picPlayingPieceFrame;  // twips inside
    PictureBox* picPlayingPieceImage;
    LineControl* Line1;
    LineControl* Line2;
    LineControl* Line3;
    LineControl* Line4;

    // ---- User-made back: 256 x 152 with border, face 254 x 150.
    PictureBox* picNewBack;
    Label* lblBackTitle;             // sizes itself to its caption

    // Watermarks 0 ordinary, 1 large, 2 character (in picBackgroundChar),
    // 3 playing piece, 4 user-made back.
    std::array<Label*, 5> lblWatermark;

    // ---- Backs shown beside or instead of the faces.
    PictureBox* picBack;             // 152 x 256 at 160, 267, visible
    PictureBox* picBackLarge;        // 304 x 256 at 8, 267, hidden
    PictureBox* picCharacterBack;    // 304 x 256 at 8, 267, hidden

    // ---- Hidden surfaces.
    PictureBox* picACard;            // finished face of any kind
    PictureBox* picACardPP;          // playing piece, user-made back before its turn
    PictureBox* picWhite;            // 16 x 16 white picture
    PictureBox* picArtist;           // 180 x 5, the artist strip before its turn
    PictureBox* picCharAttribute;    // 52 x 12, one plate before its turn

    // The five previews in the order ordinary, large, character, piece, back.
    std::array<PictureBox*, 5> previews() const
    {
        return {picCard, picCardLarge, picCharacter, picPlayingPiece, picNewBack};
    }

private:
    std::unique_ptr<QWidget> host_;  // only when built without a window
};

} // namespace vh::render
