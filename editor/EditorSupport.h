#pragma once
// What the editor's handler files share: the record at an index, the
// counter beside a record scroll bar, and the
// text columns beside the picture frames of the large and character cards
// (showing a card and switching its picture on or off lay them out through
// these, so both routes put every label at the same place).

#include "render/CardPreviews.h"

#include <QString>

#include <vector>

namespace vh::editor {

class frmQDV;

// Each family of field handlers connects its own controls.
void connectComboBoxes(frmQDV& w);
void connectCheckBoxes(frmQDV& w);
void connectPictureButtons(frmQDV& w);
void connectColourFontButtons(frmQDV& w);
void connectPreviewFonts(frmQDV& w);

// The element at `index`, or null outside the list.
template <class T>
T* element(std::vector<T>& list, int index)
{
    return index >= 0 && index < int(list.size()) ? &list[size_t(index)] : nullptr;
}

// A list of the set counts in 16 bits: true, after telling the user so,
// when it already holds as many rows as it can.
bool refuseFullList(int count);

// The counter beside a record scroll bar: "current (count)".
inline QString counterText(int current, int count)
{
    return QString::number(current) + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

} // namespace vh::editor

namespace vh::editor::layout {

// The large card's frame-width handle and the title and text right of it,
// ending at x 296. Without a picture the handle keeps the card's 5-pixel
// inset, so the texts start at x 10.
inline void largeTextColumn(render::CardPreviews& p, bool showPicture)
{
    p.picFrameLarge->setVisible(showPicture);
    p.lblPicSizeLarge->setVisible(showPicture);
    p.lblPicSizeLarge->setLeft(showPicture ? p.picFrameLarge->Left() + p.picFrameLarge->Width() : 5.0);
    const double x = p.lblPicSizeLarge->Left() + p.lblPicSizeLarge->Width();
    for (render::Label* l : {p.lblTitleLarge, p.lblInformationLarge}) {
        l->setLeft(x);
        l->setWidth(296 - x);
    }
}

// The character's text column beside the picture frame, or in its place,
// ending at x 272 of the inner field.
inline void characterTextColumn(render::CardPreviews& p, bool showPicture)
{
    p.picFrameCharacter->setVisible(showPicture);
    p.lblPicSizeCharacter->setVisible(showPicture);
    p.lblPicSizeCharacter->setLeft(showPicture ? p.picFrameCharacter->Left() + p.picFrameCharacter->Width() : 0.0);
    const double x = p.lblPicSizeCharacter->Left() + p.lblPicSizeCharacter->Width() + 1;
    for (render::Label* l : {p.lblAlignmentTitle, p.lblStartTitle, p.lblSpecialTitle, p.lblSpecial})
        l->setLeft(x);
    p.lblAlignment->setLeft(p.lblAlignmentTitle->Left() + p.lblAlignmentTitle->Width());
    p.lblStart->setLeft(p.lblStartTitle->Left() + p.lblStartTitle->Width());
    for (render::Label* l : {p.lblAlignment, p.lblStart, p.lblSpecialTitle, p.lblSpecial})
        l->setWidth(272 - l->Left());
}

} // namespace vh::editor::layout
