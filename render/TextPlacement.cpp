/*
 * Places text on a surface by a label's left, width and top. placedLeft turns a measured width
 * into a left edge. The print functions measure in the surface's current font, which
 * applyLabelFont must set beforehand, then set the current position and print.
 */
#include "render/TextPlacement.h"

#include "render/WordWrap.h"

namespace vh::render {

double placedLeft(const Label& label, double w, Placement placement)
{
    const double left = label.Left();
    const double width = label.Width();
    switch (placement) {
    case Placement::Left:
        return left;
    case Placement::Centred:
        return centredLeft(left, width, w);
    case Placement::CentredUnrounded:
        // Left 100, width 50 and text 21 give 114.5, kept as it is.
        return left + width / 2 - w / 2;
    case Placement::Right:
        return left + width - w;
    }
    // Reached only by a value outside the four placements.
    return left;
}

void printSingle(PictureBox& surface, const QString& text, const Label& label, Placement placement,
                 double dx, double dy)
{
    // Left placement ignores the width, so measuring is skipped.
    const double w = placement == Placement::Left ? 0 : surface.TextWidth(text);
    surface.setCurrentX(placedLeft(label, w, placement) + dx);
    surface.setCurrentY(label.Top() + dy);
    surface.Print(text);
}

void printWrapped(PictureBox& surface, const QString& text, const Label& label, Placement placement,
                  double dx, double dy)
{
    const double top = label.Top();
    const auto lines = wordWrap(text, label.Width(), [&surface](const QString& s) { return surface.TextWidth(s); });
    for (const WrappedLine& line : lines) {
        const double w = placement == Placement::Left ? 0 : surface.TextWidth(line.text);
        surface.setCurrentX(placedLeft(label, w, placement) + dx);
        // Each line's height comes from its own text in the current font.
        surface.setCurrentY(line.line * surface.TextHeight(line.text) + top + dy);
        surface.Print(line.text);
    }
}

void applyLabelFont(PictureBox& surface, const Label& label)
{
    surface.setTextFont(label.TextFont());
    surface.setForeColor(label.ForeColor());
}

QString numberText(long long value)
{
    // 5 gives " 5", 0 gives " 0" and -5 gives "-5".
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

} // namespace vh::render
