#pragma once
// Every built-in picture, drawn from code.

#include <QImage>
#include <QString>
#include <QStringList>

namespace gen {

QImage cardBack(int index);       // 0..26, 150 x 254
QImage characterBack(int index);  // 0..2, 302 x 254
QImage largeBack();               // 304 x 256
QImage characterArtwork();        // 302 x 254
QImage backTemplate();            // 254 x 150, black and white only
QImage whitePicture();            // 16 x 16

const QStringList& toolbarKeys();
QImage toolbarImage(const QString& key);  // 16 x 16 on the C0C0C0 mask
QImage addGlyph();                        // 8 x 8
QImage deleteGlyph();                     // 8 x 8
QImage programIcon(int size);             // size x size
// The sizes a desktop asks for, each written as icon_<size>.png.
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The icon of the set documents, in the same sizes, as document_<size>.png.
QImage documentIcon(int size);            // size x size

QImage aboutPicture();            // 121 x 262

} // namespace gen
