// The colour buttons of the cards and of the user-made back, and the back
// text's font button. Each dialog opens on the colour or font the record
// has; Cancel changes nothing.
#include "editor/MainWindow.h"

#include "editor/EditorSupport.h"
#include "render/CardPreviews.h"

namespace vh::editor {

namespace {

constexpr quint32 CC_RGBINIT = 0x1;

// A card's background colour through the shared dialog, opened on the
// record's colour. The swatch and the preview's face take it at once; the
// finished card follows at its next show.
template <class Record>
void chooseCardColour(frmQDV& w, Record* c, Swatch* swatch, render::PictureBox* face)
{
    if (!c)
        return;
    w.dlgQDV.CancelError = true;
    w.dlgQDV.DialogTitle = QStringLiteral("Choose card background colour");
    w.dlgQDV.Color = c->BackColor;
    w.dlgQDV.Flags = CC_RGBINIT;
    const auto colour = w.dlgQDV.ShowColor();
    if (!colour)
        return;
    swatch->setColour(*colour);
    c->BackColor = *colour;
    face->setBackColor(*colour);
}

} // namespace

// ---------------------------------------------------------------- card backgrounds

void frmQDV::cmdColour_Click()
{
    chooseCardColour(*this, element(set_.Cards, set_.CurrentCard), picColour, pv().picCard);
}

void frmQDV::picColour_Click() { cmdColour_Click(); }

void frmQDV::cmdColourLarge_Click()
{
    chooseCardColour(*this, element(set_.LargeCards, set_.CurrentLargeCard), picColourLarge, pv().picCardLarge);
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
