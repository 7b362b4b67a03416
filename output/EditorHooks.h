#pragma once
// What the output commands need of the main window. The main window
// implements this; the tests implement it with a small fake that draws
// through the real renderers.

#include "document/CardSet.h"
#include "platform/Dialogs.h"

#include <QImage>
#include <optional>

namespace vh::output {

// The card-kind tabs, numbered as the tab strip counts them.
enum class Tab { Card = 1, LargeCard = 2, Character = 3, CardBack = 4 };

class EditorHooks {
public:
    virtual ~EditorHooks() = default;

    // The open set; the commands store saved file names in its records.
    virtual CardSet& cardSet() = 0;
    // The selected tab of the card-kind tab strip.
    virtual Tab selectedTab() const = 0;

    // Show record `index` of its kind in the editor, which draws its face on
    // the output surfaces and its back into the back box. The caller has set
    // the kind's current index to `index` first. True when the card was drawn.
    virtual bool ShowCard(int index) = 0;
    virtual bool ShowLargeCard(int index) = 0;
    virtual bool ShowCharacter(int index) = 0;
    virtual bool ShowNewCardBack(int index) = 0;
    // Draws user-made back `index` for output: afterwards cardSurface()
    // holds the upright back (150 x 254).
    virtual void DrawNewCardBack(int index) = 0;

    // The drawn images of the off-screen surfaces: the drawing area only,
    // without the one-pixel border (so the outer size is 2 pixels wider
    // and higher).
    virtual QImage cardSurface() = 0;    // picACard: 150 x 254 or 302 x 254
    virtual QImage pieceSurface() = 0;   // picACardPP: the playing piece, 150 x 254
    // The pictures of the back boxes beside the previews, at their own size.
    virtual QImage cardBackPicture() = 0;       // picBack
    virtual QImage largeBackPicture() = 0;      // picBackLarge
    virtual QImage characterBackPicture() = 0;  // picCharacterBack

    // Repaint the whole main window at once (after showing a large or
    // character card in a run of many).
    virtual void repaintNow() {}
    // Hourglass pointer on/off around runs of many cards.
    virtual void setBusy(bool busy) { (void)busy; }

    // The save dialog; the main window routes it through its common dialog
    // state, which by default is just the platform gate.
    virtual std::optional<platform::FileResult> chooseSaveFile(const platform::FileRequest& request)
    {
        return platform::dialogs().chooseFile(request);
    }
};

} // namespace vh::output
