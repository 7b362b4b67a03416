#pragma once
// The store of built-in pictures the windows read by index, loaded once.

#include <QImage>

namespace vh::render::store {

// Card back of built-in back kind k (1-based) is imgCB(k - 1); 0..26, 150 x 254.
// An index outside the range gives a null image.
const QImage& imgCB(int index);
// 0..2 the character backs "STANDARD", "MASTER 1", "MASTER 2" (302 x 254);
// 3 the default back of large cards (304 x 256).
const QImage& imgChB(int index);
// The template of user-made backs, 254 x 150, exactly black and white.
const QImage& picBackTemplate();
// The character card artwork, 302 x 254.
const QImage& characterArtwork();
// 16 x 16, white all over.
const QImage& whitePicture();

} // namespace vh::render::store
