#pragma once
// The five picture writers: compose the record the main window has just
// drawn and write it in the set's picture format. Each reports its own
// failure in a message box and tells its caller whether it wrote.

#include "document/Records.h"
#include "output/EditorHooks.h"
#include "output/OutputError.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

namespace vh::output {

// "bmp", "jpg" or "gif" for SaveFormat 0, 1, 2; "" for anything else.
QString PictureExtension(Int16 saveFormat);
// Refuses a picture format outside 0..2 with a message titled `caption`.
bool CheckSaveFormat(const SetSettings& settings, const QString& caption);

class cDIBSection;
enum class PictureKind;

// A composed picture on its way to its file, with everything the write
// needs owned, so that another thread may do it.
struct PictureWrite {
    PictureWrite();
    ~PictureWrite();
    PictureWrite(const PictureWrite&) = delete;
    PictureWrite& operator=(const PictureWrite&) = delete;

    Int16 saveFormat = 0;
    QString fileName;                   // fixed already
    QImage picture;                     // GIF
    std::unique_ptr<cDIBSection> dib;   // BMP and JPG: converted already
    QByteArray data;                    // the file content, once encoded

    // The two steps of a write, one after the other; they throw OutputError.
    void encode();
    void store() const;
    void run()
    {
        encode();
        store();
    }
};

// Composes the picture of the record just drawn and makes it ready for
// `FileName` (FixFileName applied here). Throws what the writers report.
std::unique_ptr<PictureWrite> PreparePictureWrite(EditorHooks& hooks, PictureKind kind, const QString& FileName);
// The number and description of a failed picture or sheet write; nullopt
// for anything no writer reports.
std::optional<OutputError> FailureCause(std::exception_ptr error);
// "Something went wrong." and its cause ("61, Disk full"), as every box of
// a failed picture or sheet words it, like the document's own.
QString WentWrong(const OutputError& cause);
// The message box of the writer of `kind` for a write that ended with
// `error`; anything a writer does not report is thrown on.
void ReportPictureFailure(PictureKind kind, std::exception_ptr error);

// `FileName` is the full path as the caller built it; FixFileName is
// applied here. True when the file was written.
bool SaveCardPicture(EditorHooks& hooks, const QString& FileName);
bool SaveLargeCardPicture(EditorHooks& hooks, const QString& FileName);
bool SaveCharacterCardPicture(EditorHooks& hooks, const QString& FileName);
bool SavePlayingPiecePicture(EditorHooks& hooks, const QString& FileName);
bool SaveNewCardBackPicture(EditorHooks& hooks, const QString& FileName);

} // namespace vh::output
