/*
 * Builds every card preview the editor shows: the ordinary, large and character cards, the playing
 * piece, a user-made back, three backs and a few hidden drawing surfaces. The widgets are placed
 * in the given window, or in a host this object makes and owns when none is given. The helpers
 * above give the repeated kinds their common settings: watermark, autonumber, hidden box and
 * set-symbol box. Each helper returns the pointer it was handed, so it can wrap a `new` expression
 * in place. The large and character cards start hidden.
 */
#include "render/CardPreviews.h"

#include "render/PictureStore.h"

namespace vh::render {
namespace {

using A = Label::Align;

// Font styles shared by the labels below. Each label that needs one of these combinations names
// one of these objects.
const FontStyle kSmall675{QStringLiteral("Small Fonts"), 6.75, false, false};
const FontStyle kSmall675Bold{QStringLiteral("Small Fonts"), 6.75, true, false};
const FontStyle kSmall525{QStringLiteral("Small Fonts"), 5.25, false, false};
const FontStyle kSmall6{QStringLiteral("Small Fonts"), 6, false, false};
const FontStyle kSmall6Bold{QStringLiteral("Small Fonts"), 6, true, false};
const FontStyle kSansSerif{QStringLiteral("MS Sans Serif"), 8.25, false, false};

// The text of the watermark label that each of the five previews gets, stored in lblWatermark[0]
// to [4].
const QString kWatermarkLayout = QStringLiteral("QDV 1.2");

// A light grey label 9 high, centred, in the smallest style. Callers choose its place and width:
// 40 on the three cards, 152 across the playing piece and 255 across the user-made back.
Label* watermark(QWidget* parent, double l, double t, double w)
{
    return new Label(parent, l, t, w, 9, kWatermarkLayout, A::Center, kSmall525, kLightGrey);
}

// The autonumber shows the whole number whatever its length, as the card
// prints it; the layout keeps its narrow label.
Label* autonumber(Label* l)
{
    // The label is hidden when it is made, so it stays out of sight until other code shows it.
    l->setSingleLine(true);
    l->hide();
    return l;
}

PictureBox* hiddenBox(PictureBox* b)
{
    // Hides the box and hands back the same pointer, so a box can be made and hidden in one
    // expression.
    b->hide();
    return b;
}

// The set symbol lies on the card as the renderers paint it: a GIF's
// transparent colour shows the card under it.
PictureBox* symbolBox(PictureBox* b)
{
    // Auto-size and see-through are set before the box is hidden, so every symbol box starts out
    // the same way on all three cards.
    b->setAutoSize(true);
    b->setSeeThrough(true);
    return hiddenBox(b);
}

} // namespace

CardPreviews::CardPreviews(QWidget* window)
{
    // Without a window, the previews go on a host of 720 by 600, which is large enough for the
    // farthest widget. For example, picACard at 624 plus its width of 89 reaches 713, and picWhite
    // at 552 plus 25 reaches 577.
    if (!window) {
        host_ = std::make_unique<QWidget>();
        host_->resize(720, 600);
        window = host_.get();
    }

    // Labels go first so the picture boxes lie above them, as on the old forms.

    // ---- Ordinary card
    picCard = new PictureBox(window, 8, 267, 152, 256, true, kWindowBackground);
    // The four type labels sit in two rows, 12 apart, on either side of lblNumber. lblNumber lies
    // between 62 and 88, from left 66 with width 17.
    lblType[0] = new Label(picCard, 5, 3, 57, 12, QStringLiteral("ENEMY-"), A::Left, kSmall675);
    lblType[1] = new Label(picCard, 88, 3, 56, 12, QStringLiteral("-ENEMY"), A::Right, kSmall675);
    lblType[2] = new Label(picCard, 5, 15, 57, 12, QStringLiteral("ALIEN"), A::Left, kSmall675);
    lblType[3] = new Label(picCard, 88, 15, 57, 12, QStringLiteral("ALIEN"), A::Right, kSmall675);
    lblNumber = new Label(picCard, 66, 8, 17, 17, QStringLiteral("2"), A::Center, kSmall675);
    lblTitle = new Label(picCard, 5, 28, 139, 13, QStringLiteral("CARD 1"), A::Center, kSmall675Bold);
    lblPicSize = new Label(picCard, 5, 144, 138, 3, QString(), A::Left, kSansSerif);
    // This thin strip below the picture frame shows the vertical resize pointer. The large and
    // character cards use the horizontal pointer instead, because their strip stands beside the
    // picture.
    lblPicSize->setCursor(Qt::SizeVerCursor);
    lblBold = new Label(picCard, 5, 148, 139, 1, QString(), A::Center, kSmall675Bold);
    lblInformation = new Label(picCard, 5, 151, 139, 90, QString(), A::Left, kSmall675);
    lblWatermark[0] = watermark(picCard, 55, 245, 40);
    lblAutonumber = autonumber(new Label(picCard, 134, 245, 13, 9, QStringLiteral("0"), A::Right, kSmall525));
    picFrame = new PictureBox(picCard, 5, 40, 139, 105, true, kWindowBackground, ScaleMode::Twips);
    // picImage is a child of picFrame, so its place of 120, 120 counts in the frame's twips, not
    // in the card's pixels.
    picImage = new PictureBox(picFrame, 120, 120, 855, 735, false, kWindowBackground, ScaleMode::Twips);
    picImage->setAutoSize(true);
    // The card paints the artist strip over its picture; a frame moved onto
    // the card's edge in fit mode passes under the strip here as well.
    picArtistDest = new PictureBox(picCard, 0, 40, 5, 180, false, kWhite, ScaleMode::Twips);
    picSymbol = symbolBox(new PictureBox(picCard, 0, 245, 5, 5, false, kWindowBackground));

    // ---- Large card
    picCardLarge = new PictureBox(window, 8, 267, 304, 256, true, kWindowBackground);
    picCardLarge->hide();
    lblPicSizeLarge = new Label(picCardLarge, 128, 8, 5, 238, QString(), A::Left, kSansSerif);
    lblPicSizeLarge->setCursor(Qt::SizeHorCursor);
    lblTitleLarge = new Label(picCardLarge, 134, 8, 162, 25, QStringLiteral("LARGE CARD 1"), A::CenterUnrounded,
                              kSmall675Bold);
    lblInformationLarge = new Label(picCardLarge, 134, 32, 162, 212, QString(), A::Left, kSmall675);
    lblAutonumberLarge = autonumber(new Label(picCardLarge, 0, 246, 13, 9, QStringLiteral("0"), A::Left, kSmall525));
    lblWatermark[1] = watermark(picCardLarge, 132, 246, 40);
    picFrameLarge = new PictureBox(picCardLarge, 8, 8, 121, 238, true, kWindowBackground, ScaleMode::Twips);
    picImageLarge = new PictureBox(picFrameLarge, 240, 240, 495, 735, false, kWindowBackground,
                                   ScaleMode::Twips);
    picImageLarge->setAutoSize(true);
    picSymbolLarge = symbolBox(new PictureBox(picCardLarge, 294, 246, 9, 9, false, kWindowBackground));

    // ---- Character card
    picCharacter = new PictureBox(window, 8, 267, 304, 256, true, kBlack);
    picCharacter->hide();
    // Most sessions never show a character: its artwork is read when first needed.
    picCharacter->setPictureLater([] { return store::characterArtwork(); });
    lblCharacter = new Label(picCharacter, 80, 0, 140, 13, QStringLiteral("CHARACTER NAME"), A::Center,
                             kSmall675Bold, kWhite);
    lblObjects = new Label(picCharacter, 46, 242, 71, 12, QStringLiteral("OBJECTS"), A::Center,
                           kSmall675Bold, kWhite);
    lblFollowers = new Label(picCharacter, 185, 242, 71, 12, QStringLiteral("FOLLOWERS"), A::Center,
                             kSmall675Bold, kWhite);
    // The four plates are 12 wide and sit in pairs at left 0 and 290, each pair at tops 44 and
    // 159. At 290 plus 12 the right pair ends at 302, inside the 304-wide card. Both pairs lie
    // outside picBackgroundChar, which runs from 13 to 289.
    const double plateLeft[4] = {0, 0, 290, 290};
    const double plateTop[4] = {44, 159, 44, 159};
    for (int i = 0; i < 4; ++i)
        picCharAttrDisp[i] = new PictureBox(picCharacter, plateLeft[i], plateTop[i], 12, 52, false, kBlack,
                                            ScaleMode::Twips);
    // The white panel takes 13 to 289 across and 13 to 241 down. The OBJECTS and FOLLOWERS labels
    // at 242 therefore fall just below it, on the black card.
    picBackgroundChar = new PictureBox(picCharacter, 13, 13, 276, 228, false, kWhite);
    lblPicSizeCharacter = new Label(picBackgroundChar, 122, 1, 5, 220, QString(), A::Left, kSansSerif);
    lblPicSizeCharacter->setCursor(Qt::SizeHorCursor);
    lblAlignmentTitle = new Label(picBackgroundChar, 128, 3, 65, 12, QStringLiteral("ALIGNMENT:"), A::Left,
                                  kSmall6Bold);
    lblAlignment = new Label(picBackgroundChar, 193, 3, 79, 12, QStringLiteral("GOOD"), A::Left, kSmall6Bold);
    lblStartTitle = new Label(picBackgroundChar, 128, 15, 41, 12, QStringLiteral("START:"), A::Left,
                              kSmall6Bold);
    lblStart = new Label(picBackgroundChar, 169, 15, 103, 12, QStringLiteral("ANYWHERE"), A::Left, kSmall6Bold);
    lblSpecialTitle = new Label(picBackgroundChar, 128, 28, 144, 11, QStringLiteral("SPECIAL ABILITIES"),
                                A::Center, kSmall675Bold);
    lblSpecial = new Label(picBackgroundChar, 128, 43, 144, 177, QString(), A::Left, kSmall675);
    lblAutonumberCharacter =
        autonumber(new Label(picBackgroundChar, 2, 220, 13, 9, QStringLiteral("0"), A::Left, kSmall525));
    lblWatermark[2] = watermark(picBackgroundChar, 113, 220, 40);
    picFrameCharacter = new PictureBox(picBackgroundChar, 1, 1, 121, 220, false, kWhite, ScaleMode::Twips);
    picImageCharacter = new PictureBox(picFrameCharacter, 360, 360, 495, 735, false, kWindowBackground,
                                       ScaleMode::Twips);
    picImageCharacter->setAutoSize(true);
    picSymbolCharacter = symbolBox(new PictureBox(picBackgroundChar, 265, 218, 9, 9, false, kWindowBackground));

    // ---- Playing piece
    picPlayingPiece = new PictureBox(window, 8, 267, 152, 256, true, kWindowBackground);
    lblPlayingPieceName = new Label(picPlayingPiece, 8, 10, 132, 13, QStringLiteral("CHARACTER 1"), A::Center,
                                    kSmall675Bold);
    lblWatermark[3] = watermark(picPlayingPiece, 0, 246, 152);
    // The four lines outline the playing piece between x 8 and 141 and y 8 and 246. The name label
    // and the picture frame, which spans 9 to 141 and 24 to 246, lie inside them.
    Line1 = new LineControl(picPlayingPiece, 8, 8, 8, 246);
    Line2 = new LineControl(picPlayingPiece, 8, 246, 141, 246);
    Line3 = new LineControl(picPlayingPiece, 8, 8, 141, 8);
    Line4 = new LineControl(picPlayingPiece, 141, 8, 141, 247);
    picPlayingPieceFrame = new PictureBox(picPlayingPiece, 9, 24, 132, 222, false, kWhite, ScaleMode::Twips);
    picPlayingPieceImage = new PictureBox(picPlayingPieceFrame, 0, 0, 855, 735, false, kWindowBackground,
                                          ScaleMode::Twips);
    picPlayingPieceImage->setAutoSize(true);

    // ---- User-made back
    picNewBack = new PictureBox(window, 8, 267, 256, 152, true, kWindowBackground);
    picNewBack->hide();
    lblBackTitle = new Label(picNewBack, 112, 48, 26, 13, QStringLiteral("Back"), A::Center, kSansSerif);
    lblBackTitle->setAutoSize(true);
    lblWatermark[4] = watermark(picNewBack, 0, 142, 255);

    // ---- Backs
    picBack = new PictureBox(window, 160, 267, 152, 256, true, kWhite, ScaleMode::Twips);
    picBack->setPicture(store::imgCB(0));
    // These backs take the large and character cards' size and place, so each one covers its card
    // when shown.
    picBackLarge = hiddenBox(new PictureBox(window, 8, 267, 304, 256, true, kWindowBackground, ScaleMode::Twips));
    picCharacterBack = hiddenBox(new PictureBox(window, 8, 267, 304, 256, true, kWindowBackground,
                                                ScaleMode::Twips));

    // ---- Hidden surfaces
    picACard = hiddenBox(new PictureBox(window, 624, 32, 89, 121, true, kWindowBackground));
    picACard->setForeColor(kWindowText);
    picACardPP = hiddenBox(new PictureBox(window, 624, 296, 89, 121, true, kWindowBackground));
    picACardPP->setForeColor(kWindowText);
    picWhite = hiddenBox(new PictureBox(window, 440, 552, 25, 25, false, kWindowBackground));
    picWhite->setPicture(store::whitePicture());
    picArtist = hiddenBox(new PictureBox(window, 280, 536, 180, 5, false, kWhite, ScaleMode::Twips));
    picArtist->setForeColor(kLightGrey);
    picArtist->setTextFont(kSmall525);
    picCharAttribute = hiddenBox(new PictureBox(window, 472, 536, 52, 12, false, kBlack, ScaleMode::Twips));
    picCharAttribute->setForeColor(0x0000B700);
    picCharAttribute->setTextFont(kSmall6);
}

// Defaulted. host_ deletes the host widget made when no window was given.
CardPreviews::~CardPreviews() = default;

} // namespace vh::render
