#pragma once
// Screen measures and colours of the drawing surfaces. The card layout was
// made at 15 twips per pixel and 96 dpi; both are fixed here so a card looks
// the same on every screen.

#include "document/Records.h"

#include <QRgb>

namespace vh::render {

constexpr int kTwipsPerPixel = 15;
constexpr double kDpi = 96.0;

// The two system colours the surfaces use, fixed so a dark desktop theme
// never changes a card.
constexpr Colour kWindowBackground = 0x80000005;
constexpr Colour kWindowText = 0x80000008;

// A stored colour (&H00BBGGRR, or one of the two system colours above) as an
// opaque Qt colour.
QRgb toQRgb(Colour c);
// An opaque Qt colour as &H00BBGGRR.
Colour fromQRgb(QRgb c);

// Font points to whole pixels at 96 dpi, halves to even.
int pointsToPixels(double points);

// A coordinate of the surfaces (pixels, possibly with a fraction) as the
// whole pixel it draws at. The one rounding of drawing positions.
int toPixel(double v);

} // namespace vh::render
