#pragma once
// The program's own built-in pictures. Every image is drawn by the generator
// in resources/generator at build time and compiled in.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace vh::art {

constexpr int kCardBackCount = 27;      // 150 x 254 each; the last is white all over
constexpr int kCharacterBackCount = 3;  // 302 x 254 each

// Their names are the built-in card back kinds' (vh::builtInCardBackNames()).
QImage cardBack(int index);            // 0..26, 150 x 254
QImage characterBack(int index);       // 0..2 ("STANDARD", "MASTER 1", "MASTER 2"), 302 x 254
QImage largeCardBack();                // 304 x 256, for large cards without a back picture
QImage characterArtwork();             // 302 x 254, every character card is drawn on it
QImage backTemplate();                 // 254 x 150, exactly black and white
QImage whitePicture();                 // small, white all over
// Toolbar images, 16 x 16, light grey (&H00C0C0C0) meaning transparent.
// Keys: new open save exit cardeditor createone createall statistics html
// about createsheet print choosefont copy paste exportback changepicpath exporttext
QImage toolbarImage(const QString& key);
QImage addGlyph();                     // 8 x 8, the small add buttons
QImage deleteGlyph();                  // 8 x 8, the small delete buttons
QImage programIcon();                  // square, 64 x 64 or larger
const QList<int>& programIconSizes();  // 16 24 32 48 64 128 256
QIcon programIconSet();                // the program icon in every one of those sizes
QImage aboutPicture();                 // 121 x 262, the about box's picture

} // namespace vh::art
