#pragma once
// Small steps the renderers of characters and user-made backs share: text at
// a place on a surface, and the watermark copied from its layout label.

#include "render/Controls.h"
#include "render/WordWrap.h"

namespace vh::render::detail {

inline void printAt(PictureBox& surface, const QString& text, double x, double y)
{
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.Print(text);
}

// A single line centred over a label (half difference rounded down), offset by (dx, dy).
inline void printCentred(PictureBox& surface, const QString& text, const Label& label, double dx = 0,
                         double dy = 0)
{
    const double w = surface.TextWidth(text);
    printAt(surface, text, centredLeft(label.Left(), label.Width(), w) + dx, label.Top() + dy);
}

// The watermark keeps its label's font and light grey, whatever the set's fonts.
inline void printWatermark(PictureBox& surface, const Label& label, double dx = 0, double dy = 0)
{
    const FontSpec f = label.TextFont();
    surface.setFontName(f.Name);
    surface.setFontBold(f.Bold);
    surface.setFontItalic(f.Italic);
    surface.setFontSize(f.Size);
    surface.setForeColor(label.ForeColor());
    printCentred(surface, label.Caption(), label, dx, dy);
}

} // namespace vh::render::detail
