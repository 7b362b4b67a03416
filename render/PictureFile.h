#pragma once
// Picture files chosen by the user: BMP, JPG and GIF through Qt's readers,
// placeable WMF through our own reader. A file that cannot be read is "not a
// picture" to the caller, never a crash.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace vh::render {

enum class PictureStatus {
    Ok,            // image holds the picture
    Empty,         // the path was "": no picture, not an error
    FileNotFound,  // the folder exists, the file does not (the old error 53)
    PathNotFound,  // the folder does not exist (the old error 76)
    NotAPicture,   // unreadable, or not one of the four formats
};

struct PictureLoad {
    PictureStatus status = PictureStatus::Empty;
    QImage image;  // null unless status is Ok
    bool ok() const { return status == PictureStatus::Ok; }
    bool missing() const
    {
        return status == PictureStatus::FileNotFound || status == PictureStatus::PathNotFound;
    }
};

// Loads a picture file. Paths written on Windows ("\" separators) are found
// too. Opaque formats come back as Format_RGB32, GIF and WMF with alpha.
PictureLoad loadPicture(const QString& path);
// Shorthand: the picture, or a null image for any failure.
QImage loadPictureOrNull(const QString& path);

// The picture in memory (format decided by content, as the file loader does).
std::optional<QImage> readPicture(const QByteArray& bytes);

// Placeable Windows metafile: the common drawing records are drawn with
// QPainter at 96 dpi on a transparent image, the rest are skipped. nullopt
// when the data is not a placeable metafile or its size is unreasonable.
std::optional<QImage> readPlaceableWmf(const QByteArray& bytes);
bool isPlaceableWmf(const QByteArray& bytes);

} // namespace vh::render
