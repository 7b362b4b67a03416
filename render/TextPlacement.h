#pragma once
// Text items on the drawing surfaces: the font goes on first, then the text
// is measured on the surface that prints it, placed on its layout label and
// printed. Positions come from the label at the moment of drawing; its height
// is never read and nothing is clipped to it.

#include "render/Controls.h"

#include <QString>

namespace vh::render {

enum class Placement {
    Left,              // at the label's left edge
    Centred,           // half difference rounded down, plus the label's left
    CentredUnrounded,  // half difference as it is (the large card's title)
    Right,             // ending at the label's right edge
};

// Left edge of a text of width w placed on a label.
double placedLeft(const Label& label, double w, Placement placement);

// One line of text at its label, offset by (dx, dy) pixels.
void printSingle(PictureBox& surface, const QString& text, const Label& label, Placement placement,
                 double dx = 0, double dy = 0);

// The text wrapped in the label's width: line k at the label's top plus k
// line heights, each line placed by its own width.
void printWrapped(PictureBox& surface, const QString& text, const Label& label, Placement placement,
                  double dx = 0, double dy = 0);

// The font name, bold, italic and size of a label, in this order, and its
// text colour, onto a surface (the watermarks keep their own look).
void applyLabelFont(PictureBox& surface, const Label& label);

// A whole number as a card prints it: a blank in the sign's place for a
// value that is not negative, then its digits.
QString numberText(long long value);

} // namespace vh::render
