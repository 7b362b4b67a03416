#pragma once
// The five picture writers: compose the record the main window has just
// drawn and write it in the set's picture format. Each reports its own
// failure in a message box and tells its caller whether it wrote.

#include "document/Records.h"
#include "output/EditorHooks.h"

#include <QImage>
#include <QString>

namespace vh::output {

// "bmp", "jpg" or "gif" for SaveFormat 0, 1, 2; "" for anything else.
QString PictureExtension(Int16 saveFormat);
// Refuses a picture format outside 0..2 with a message titled `caption`.
bool CheckSaveFormat(const SetSettings& settings, const QString& caption);

// Writes a composed picture at `fileName` (already fixed) in the set's
// format. Throws OutputError.
void WritePicture(const SetSettings& settings, const QImage& picture, const QString& fileName);

// `FileName` is the full path as the caller built it; FixFileName is
// applied here. True when the file was written.
bool SaveCardPicture(EditorHooks& hooks, const QString& FileName);
bool SaveLargeCardPicture(EditorHooks& hooks, const QString& FileName);
bool SaveCharacterCardPicture(EditorHooks& hooks, const QString& FileName);
bool SavePlayingPiecePicture(EditorHooks& hooks, const QString& FileName);
bool SaveNewCardBackPicture(EditorHooks& hooks, const QString& FileName);

} // namespace vh::output
