// The colour buttons of the cards and of the user-made back, and the back
// text's font button. Each dialog opens on the colour or font the record
// has; Cancel changes nothing.
#include "editor/MainWindow.h"

#include "editor/EditorSupport.h"
#include "render/CardPreviews.h"

namespace vh::editor {

namespace {

constexpr quint32 CC_RGBINIT = 0x1;

// The shared dialog prepared for a card's background colour.
std::optional<quint32> chooseCardColour(CommonDialog& dlg, quint32 current)
{
    dlg.CancelError = true;
    dlg.DialogTitle = QStringLiteral("Choose card background colour");
    dlg.Color = current;
    dlg.Flags = CC_RGBINIT;
    return dlg.ShowColor();
}

} // namespace

// ---------------------------------------------------------------- card backgrounds

void frmQDV::cmdColour_Click()
{
    Card* c = element(set_.Cards, set_.CurrentCard);
    if (!c)
        return;
    const auto colour = chooseCardColour(dlgQDV, c->BackColor);
    if (!colour)
        return;
    // The finished card follows at its next show.
    picColour->setColour(*colour);
    c->BackColor = *colour;
    pv().picCard->setBackColor(*colour);
}

void frmQDV::picColour_Click() { cmdColour_Click(); }

void frmQDV::cmdColourLarge_Click()
{
    LargeCard* c = element(set_.LargeCards, set_.CurrentLargeCard);
    if (!c)
        return;
    const auto colour = chooseCardColour(dlgQDV, c->BackColor);
    if (!colour)
        return;
    picColourLarge->setColour(*colour);
    c->BackColor = *colour;
    pv().picCardLarge->setBackColor(*colour);
}

// ---------------------------------------------------------------- user-made back

namespace {

// One colour of the current user-made back through the back's own colour
// dialog; the back is drawn again with it.
void chooseBackColour(frmQDV& w, const QString& title, Colour& (*field)(NewCardBack&), Swatch* swatch)
{
    NewCardBack* b = element(w.set_.NewCardBacks, w.set_.CurrentNewCardBack);
    if (!b)
        return;
    w.dlgNewBackColor.DialogTitle = title;
    w.dlgNewBackColor.Color = field(*b);
    w.dlgNewBackColor.Flags = CC_RGBINIT;
    const auto colour = w.dlgNewBackColor.ShowColor();
    if (!colour)
        return;
    field(*b) = *colour;
    swatch->setColour(*colour);
    w.ShowNewCardBack(w.set_.CurrentNewCardBack);
}

} // namespace

void frmQDV::cmdColor_Click()
{
    chooseBackColour(*this, QStringLiteral("Choose Inner Color"),
                     [](NewCardBack& b) -> Colour& { return b.InnerColor; }, picInnerColor);
}

void frmQDV::cmdFrameColor_Click()
{
    chooseBackColour(*this, QStringLiteral("Choose Frame Color"),
                     [](NewCardBack& b) -> Colour& { return b.FrameColor; }, picFrameColor);
}

void frmQDV::cmdNewBackColor_Click()
{
    chooseBackColour(*this, QStringLiteral("Choose Outer Color"),
                     [](NewCardBack& b) -> Colour& { return b.OuterColor; }, picNewBackColor);
}

void frmQDV::cmdFontColor_Click()
{
    chooseBackColour(*this, QStringLiteral("Choose Font Color"),
                     [](NewCardBack& b) -> Colour& { return b.Font.Color; }, picFontColor);
}

void frmQDV::cmdBackTextFont_Click()
{
    NewCardBack* b = element(set_.NewCardBacks, set_.CurrentNewCardBack);
    if (!b)
        return;
    ChooseFont(b->Font);
    ShowNewCardBack(set_.CurrentNewCardBack);
}

// ---------------------------------------------------------------- wiring

void connectColourFontButtons(frmQDV& w)
{
    const std::pair<QToolButton*, void (frmQDV::*)()> buttons[] = {
        {w.cmdColour, &frmQDV::cmdColour_Click},
        {w.cmdColourLarge, &frmQDV::cmdColourLarge_Click},
        {w.cmdColor, &frmQDV::cmdColor_Click},
        {w.cmdFrameColor, &frmQDV::cmdFrameColor_Click},
        {w.cmdNewBackColor, &frmQDV::cmdNewBackColor_Click},
        {w.cmdFontColor, &frmQDV::cmdFontColor_Click},
        {w.cmdBackTextFont, &frmQDV::cmdBackTextFont_Click},
    };
    for (const auto& [button, handler] : buttons)
        QObject::connect(button, &QToolButton::clicked, &w, handler);
    QObject::connect(w.picColour, &Swatch::click, &w, &frmQDV::picColour_Click);
}

} // namespace vh::editor
