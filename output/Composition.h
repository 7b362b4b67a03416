#pragma once
// The composed card picture: the face at (1, 1), for the kinds that have
// one the back (or the playing piece again) beside it, and black outlines.

#include <QImage>

namespace vh::output {

enum class PictureKind { Card, LargeCard, CharacterCard, PlayingPiece, NewCardBack };

// `face` is the drawn image of the face surface (its drawing area, the
// outer size less the one-pixel border); `back` the picture of the back box
// (ignored by the playing piece and the user-made back). White where
// nothing is painted; a null face gives a null picture.
QImage ComposeCardPicture(PictureKind kind, const QImage& face, const QImage& back, bool noBack);

class cDIBSection;

// The same picture straight into a 24-bit bitmap, as CreateFromPicture
// would make it of ComposeCardPicture's result, without the picture in
// between. False, and the bitmap empty, when there is no picture.
bool ComposeCardBitmap(PictureKind kind, const QImage& face, const QImage& back, bool noBack, cDIBSection& dib);

// Copies an opaque (RGB32) `pic` into a 24-bit bitmap with its top-left
// corner at (x, y), cut off at the bitmap's edges.
void CopyIntoBitmap(cDIBSection& dib, int x, int y, const QImage& pic);

// A one-pixel black outline through both corners of a 24-bit bitmap; what
// falls outside the bitmap is dropped.
void OutlineBitmap(cDIBSection& dib, int x1, int y1, int x2, int y2);

} // namespace vh::output
