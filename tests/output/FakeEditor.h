/*
 * Builds card sets for output tests and serves them to the output commands through the EditorHooks
 * interface. outputSet and the add helpers fill record arrays that are indexed from 1, so slot 0
 * of each stays unused and each Num count equals the last valid index. Each Show method logs its
 * call, fails if the index is in failShow, and otherwise renders that record into the shared
 * previews and stamps it. A command therefore has to call a Show method before it reads
 * cardSurface or pieceSurface, because those return whatever was drawn last. New card backs take
 * two calls: ShowNewCardBack only prepares the picture, and DrawNewCardBack renders and stamps it.
 */
#pragma once
// A stand-in for the main window: the open set, the selected tab and card
// previews without a window, drawn through the real renderers. With
// stampFaces each drawn face is then painted over in one colour per record,
// so a written file tells which record it holds whatever the renderers draw.

#include "document/CardSet.h"
#include "document/SetState.h"
#include "output/EditorHooks.h"
#include "render/CardPreviews.h"
#include "render/PictureFile.h"
#include "render/PictureStore.h"
#include "render/Render.h"

#include <QImage>
#include <QString>

#include <set>
#include <string>
#include <vector>

namespace vh::test {

// A new set writing into `folder`, with `cards` ordinary cards titled
// "Card 1", "Card 2", ...
inline CardSet outputSet(const QString& folder, int cards = 1)
{
    CardSet s;
    InitCardTypes(s);
    InitCardBackKinds(s);
    InitSetSettings(s.Settings);
    // Adds a trailing slash only when it is missing, so "out" becomes "out/" and "out/" stays as
    // it is; the writers can then append a file name directly.
    s.Settings.SaveTo = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    s.Settings.SaveFormat = 1;
    s.NumCards = Int16(cards);
    // One extra slot because records count from 1; with cards = 2 the vector holds indices 0, 1
    // and 2.
    s.Cards.resize(size_t(cards) + 1);
    for (int i = 1; i <= cards; ++i) {
        InitCard(s, i);
        s.Cards[size_t(i)].Title = QStringLiteral("Card %1").arg(i);
    }
    s.CurrentCard = 1;
    return s;
}

// Replaces the ordinary cards by one card for each entry of `copies`, with
// that many copies, titled "Card 1", "Card 2", ...
inline void setCards(CardSet& s, const std::vector<int>& copies)
{
    // Any cards from before are re-initialised or cut off by the resize, and Copies is set after
    // InitCard so that InitCard does not overwrite it.
    s.NumCards = Int16(copies.size());
    s.Cards.resize(copies.size() + 1);
    for (size_t i = 1; i <= copies.size(); ++i) {
        InitCard(s, int(i));
        s.Cards[i].Title = QStringLiteral("Card %1").arg(i);
        s.Cards[i].Copies = Int16(copies[i - 1]);
    }
}

inline void addLargeCards(CardSet& s, int n)
{
    // Grows the array and keeps the records already there: with 2 large cards and n = 1 it resizes
    // to 4 and initialises only index 3.
    s.LargeCards.resize(size_t(s.NumLargeCards + n) + 1);
    for (int k = 0; k < n; ++k) {
        const int i = ++s.NumLargeCards;
        InitLargeCard(s, i);
    }
    // Resets the current record to 1 whatever it was before; the other add helpers do the same.
    s.CurrentLargeCard = 1;
}

inline void addCharacters(CardSet& s, int n)
{
    s.Characters.resize(size_t(s.NumCharacters + n) + 1);
    for (int k = 0; k < n; ++k) {
        const int i = ++s.NumCharacters;
        InitCharacter(s, i);
    }
    s.CurrentCharacter = 1;
}

inline void addNewCardBacks(CardSet& s, int n)
{
    s.NewCardBacks.resize(size_t(s.NumNewCardBacks + n) + 1);
    for (int k = 0; k < n; ++k) {
        const int i = ++s.NumNewCardBacks;
        InitNewCardBack(s, i);
    }
    s.CurrentNewCardBack = 1;
}

// The stamp of a face: far apart for neighbouring records and per kind.
enum class Face { Card = 10, Large = 70, Character = 130, Piece = 190, NewBack = 250 };
inline QRgb stampColour(Face kind, int index)
{
    // The blue channel carries the kind, and red and green vary with the index: Card 1 gives (97,
    // 81, 10), Card 2 gives (164, 122, 10), and Card 3 wraps red to (31, 163, 10).
    return qRgb(30 + (index * 67) % 200, 40 + (index * 41) % 180, int(kind));
}

class FakeEditor : public output::EditorHooks {
public:
    explicit FakeEditor(CardSet s) : set(std::move(s)) {}

    CardSet set;
    output::Tab tab = output::Tab::Card;
    render::CardPreviews previews;
    bool stampFaces = true;
    bool nullFaces = false;                 // the surfaces give no picture at all
    std::set<int> failShow;                 // records whose show procedure fails
    std::vector<std::string> calls;         // "ShowCard 2", "DrawNewCardBack 1", ...

    CardSet& cardSet() override { return set; }
    output::Tab selectedTab() const override { return tab; }

    bool ShowCard(int index) override
    {
        // The call is logged before the failure check, so a failed show still appears in calls.
        calls.push_back("ShowCard " + std::to_string(index));
        // Every Show method checks the same failShow set, so an index listed there fails for every
        // kind of record.
        if (failShow.count(index))
            return false;
        const Card& c = set.Cards[size_t(index)];
        // The captions as the main window fills them, so the renderer has
        // the card's texts to draw.
        previews.lblTitle->setCaption(c.Title);
        previews.lblType[0]->setCaption(c.TypeLeft);
        previews.lblType[1]->setCaption(c.TypeRight);
        previews.lblType[2]->setCaption(c.SubTypeLeft);
        previews.lblType[3]->setCaption(c.SubTypeRight);
        previews.lblNumber->setCaption(c.Number);
        previews.lblBold->setCaption(c.BoldText);
        previews.lblInformation->setCaption(c.Information);
        // Ordinary cards are 152 by 256 pixels; large and character cards use 304 by 256.
        previews.picACard->setGeometryPx(624, 32, 152, 256);
        render::PlaceCardPicture(previews, set, Int16(index));
        render::DrawArtistCredit(previews, set, c.Artist);
        render::DrawCard(previews, set, Int16(index));
        // A BackKind outside 1..NumCardBackKinds falls back to kind 1. The built-in store is
        // indexed from 0, hence kind - 1 below.
        const int kind = c.BackKind >= 1 && c.BackKind <= set.NumCardBackKinds ? c.BackKind : 1;
        const CardBackKind& row = set.CardBackKinds[size_t(kind)];
        previews.picBack->setPicture(row.BuiltIn ? render::store::imgCB(kind - 1)
                                                 : render::loadPicture(row.PicturePath).image);
        // Stamping comes after all drawing, so it overwrites the rendered face and leaves only the
        // colour.
        stamp(previews.picACard, Face::Card, index);
        return true;
    }

    bool ShowLargeCard(int index) override
    {
        calls.push_back("ShowLargeCard " + std::to_string(index));
        if (failShow.count(index))
            return false;
        const LargeCard& c = set.LargeCards[size_t(index)];
        previews.lblTitleLarge->setCaption(c.Title);
        previews.lblInformationLarge->setCaption(c.Information);
        previews.picACard->setGeometryPx(624, 32, 304, 256);
        render::PlaceLargeCardPicture(previews, set, Int16(index));
        render::DrawLargeCard(previews, set, Int16(index));
        // A large card with no back picture path gets built-in back 3.
        previews.picBackLarge->setPicture(c.BackPicturePath.isEmpty() ? render::store::imgChB(3)
                                                                      : render::loadPicture(c.BackPicturePath).image);
        stamp(previews.picACard, Face::Large, index);
        return true;
    }

    bool ShowCharacter(int index) override
    {
        calls.push_back("ShowCharacter " + std::to_string(index));
        if (failShow.count(index))
            return false;
        const CharacterCard& c = set.Characters[size_t(index)];
        previews.lblCharacter->setCaption(c.Name);
        previews.lblPlayingPieceName->setCaption(c.Name);
        previews.lblAlignment->setCaption(c.Alignment);
        previews.lblStart->setCaption(c.StartArea);
        previews.lblSpecial->setCaption(c.SpecialAbilities);
        previews.picACard->setGeometryPx(624, 32, 304, 256);
        previews.picACardPP->setGeometryPx(624, 296, 152, 256);
        render::PlaceCharacterPicture(previews, set, Int16(index));
        render::PlacePlayingPiecePicture(previews, set, Int16(index));
        render::DrawCharacterCard(previews, set, Int16(index));
        // Back kind 3 loads the picture from its path; any other kind is used directly as an index
        // into the built-in character backs.
        previews.picCharacterBack->setPicture(c.BackKind == 3 ? render::loadPicture(c.BackPicturePath).image
                                                              : render::store::imgChB(c.BackKind));
        stamp(previews.picACard, Face::Character, index);
        stamp(previews.picACardPP, Face::Piece, index);
        return true;
    }

    bool ShowNewCardBack(int index) override
    {
        calls.push_back("ShowNewCardBack " + std::to_string(index));
        if (failShow.count(index))
            return false;
        // Only prepares the back. Drawing and stamping happen in DrawNewCardBack, which the
        // command calls afterwards.
        render::PrepareNewBackPicture(previews, set.NewCardBacks[size_t(index)]);
        return true;
    }

    void DrawNewCardBack(int index) override
    {
        calls.push_back("DrawNewCardBack " + std::to_string(index));
        previews.picACard->setGeometryPx(624, 32, 152, 256);
        render::DrawNewCardBack(previews, set, Int16(index));
        stamp(previews.picACard, Face::NewBack, index);
    }

    // nullFaces empties only the two face surfaces; the back pictures below still return their
    // images.
    QImage cardSurface() override { return nullFaces ? QImage() : previews.picACard->Image(); }
    QImage pieceSurface() override { return nullFaces ? QImage() : previews.picACardPP->Image(); }
    QImage cardBackPicture() override { return previews.picBack->Picture(); }
    QImage largeBackPicture() override { return previews.picBackLarge->Picture(); }
    QImage characterBackPicture() override { return previews.picCharacterBack->Picture(); }

    // Both only log, so tests can check where repaints and busy/idle toggles fall among the Show
    // calls.
    void repaintNow() override { calls.push_back("repaint"); }
    void setBusy(bool busy) override { calls.push_back(busy ? "busy" : "idle"); }

private:
    // Fills the box's own image in place through imageRef, so the surface returned afterwards is
    // the stamp; with stampFaces off the rendered face is kept.
    void stamp(render::PictureBox* box, Face kind, int index)
    {
        if (stampFaces)
            box->imageRef().fill(stampColour(kind, index));
    }
};

} // namespace vh::test
