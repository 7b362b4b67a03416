/*
 * Saves the record the main window has just drawn as a picture file. writeComposed checks the
 * set's format, PreparePictureWrite takes the face and back surfaces from the hooks, and composes
 * either a bitmap (BMP, JPG) or an image with its own pixels (GIF) into a PictureWrite. run()
 * encodes and then stores. Any failure is mapped to a number and description by FailureCause and
 * shown once by ReportPictureFailure.
 */
#include "output/PictureWriters.h"

#include "document/FileIo.h"
#include "output/BmpWriter.h"
#include "output/Composition.h"
#include "output/DibSection.h"
#include "output/FileWriting.h"
#include "output/GifWriter.h"
#include "output/JpegWriter.h"
#include "output/OutputError.h"
#include "output/RunFailures.h"
#include "platform/Dialogs.h"

#include <new>
#include <stdexcept>

namespace vh::output {

namespace {

constexpr int kJpegQuality = 90;

// Card and new card back share the generic caption.
QString titleOf(PictureKind kind)
{
    switch (kind) {
    case PictureKind::LargeCard: return QStringLiteral("Saving the large card");
    case PictureKind::CharacterCard: return QStringLiteral("Saving the character card");
    case PictureKind::PlayingPiece: return QStringLiteral("Saving the playing piece card");
    case PictureKind::Card:
    case PictureKind::NewCardBack:
        break;
    }
    return QStringLiteral("Saving the card");
}

// A failed composition becomes an OutputError with the caller's number and description: 481 for
// BMP and 26001 for JPG.
std::unique_ptr<cDIBSection> toBitmap(PictureKind kind, const QImage& face, const QImage& back, bool noBack,
                                      int number, const QString& description)
{
    auto dib = std::make_unique<cDIBSection>();
    if (!ComposeCardBitmap(kind, face, back, noBack, *dib))
        throw OutputError(number, description);
    return dib;
}

bool writeComposed(EditorHooks& hooks, PictureKind kind, const QString& fileName)
{
    // The format is checked before anything is composed.
    if (!CheckSaveFormat(hooks.cardSet().Settings, titleOf(kind)))
        return false;
    try {
        // Prepared and run at once on this thread.
        PreparePictureWrite(hooks, kind, fileName)->run();
        return true;
    } catch (...) {
        ReportPictureFailure(kind, std::current_exception());
        return false;
    }
}

} // namespace

QString PictureExtension(Int16 saveFormat)
{
    switch (saveFormat) {
    case 0: return QStringLiteral("bmp");
    case 1: return QStringLiteral("jpg");
    case 2: return QStringLiteral("gif");
    default: return {};
    }
}

bool CheckSaveFormat(const SetSettings& settings, const QString& caption)
{
    if (!PictureExtension(settings.SaveFormat).isEmpty())
        return true;
    platform::messageBox(QStringLiteral("The set's picture format is unknown: choose BMP, JPG or GIF. Nothing is saved."),
                         platform::Icon::Critical, platform::Buttons::Ok, caption);
    return false;
}

PictureWrite::PictureWrite() = default;
PictureWrite::~PictureWrite() = default;

// A format of 0 or 1 needs dib and a format of 2 needs picture, as PreparePictureWrite fills them.
// Any other format fails with error 5.
void PictureWrite::encode()
{
    switch (saveFormat) {
    case 0:
        data = EncodeBMP(*dib);
        return;
    case 1:
        data = EncodeJPG(*dib, kJpegQuality);
        return;
    case 2:
        data = EncodeGIF(picture);
        return;
    default:
        throw OutputError(5, QStringLiteral("Invalid procedure call or argument"));
    }
}

void PictureWrite::store() const
{
    // A replaced JPEG keeps its times, as the JPEG writer always did.
    WriteFileReplacing(fileName, data, /*keepTimes=*/saveFormat == 1);
}

// Playing pieces and new card backs get no back, so an empty QImage goes to composition.
std::unique_ptr<PictureWrite> PreparePictureWrite(EditorHooks& hooks, PictureKind kind, const QString& FileName)
{
    const SetSettings& settings = hooks.cardSet().Settings;
    QImage back;
    QImage face;
    switch (kind) {
    case PictureKind::Card:
        face = hooks.cardSurface();
        back = hooks.cardBackPicture();
        break;
    case PictureKind::LargeCard:
        face = hooks.cardSurface();
        back = hooks.largeBackPicture();
        break;
    case PictureKind::CharacterCard:
        face = hooks.cardSurface();
        back = hooks.characterBackPicture();
        break;
    case PictureKind::PlayingPiece:
        face = hooks.pieceSurface();
        break;
    case PictureKind::NewCardBack:
        face = hooks.cardSurface();
        break;
    }
    auto write = std::make_unique<PictureWrite>();
    write->saveFormat = settings.SaveFormat;
    write->fileName = FixFileName(settings, FileName);
    // The format chooses which member is filled. An unknown format reaches the default branch and
    // is composed as an image, but encode() then refuses it.
    switch (settings.SaveFormat) {
    case 0:
        write->dib = toBitmap(kind, face, back, settings.NoBack, 481, QStringLiteral("Invalid picture"));
        break;
    case 1:
        write->dib = toBitmap(kind, face, back, settings.NoBack, kJpegError,
                              QStringLiteral("Failed to save to JPG: the picture is empty"));
        break;
    default: {
        QImage picture = ComposeCardPicture(kind, face, back, settings.NoBack);
        // The composition surface is reused by the next card: the writer
        // gets pixels of its own.
        picture.detach();
        write->picture = std::move(picture);
        break;
    }
    }
    return write;
}

// OutputError is tested before overflow_error because both derive from std::runtime_error. Out of
// memory maps to 7 and overflow to 6; anything else gives nullopt.
std::optional<OutputError> FailureCause(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const OutputError& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return OutputError(7, QStringLiteral("Out of memory"));
    } catch (const std::overflow_error&) {
        return OutputError(6, QStringLiteral("Overflow"));
    } catch (...) {
    }
    return std::nullopt;
}

QString WentWrong(const OutputError& cause)
{
    return fileio::errorMessage(QStringLiteral("Something went wrong."), {cause.number, cause.description});
}

// An error with no known cause is thrown on to the caller. A known one is shown only when
// TakeFailureBox allows it.
void ReportPictureFailure(PictureKind kind, std::exception_ptr error)
{
    const std::optional<OutputError> cause = FailureCause(error);
    if (!cause)
        std::rethrow_exception(error);
    if (TakeFailureBox())
        platform::messageBox(WentWrong(*cause), platform::Icon::Critical, platform::Buttons::Ok, titleOf(kind));
}

// The five savers differ only in the kind they pass.
bool SaveCardPicture(EditorHooks& hooks, const QString& FileName)
{
    return writeComposed(hooks, PictureKind::Card, FileName);
}

bool SaveLargeCardPicture(EditorHooks& hooks, const QString& FileName)
{
    return writeComposed(hooks, PictureKind::LargeCard, FileName);
}

bool SaveCharacterCardPicture(EditorHooks& hooks, const QString& FileName)
{
    return writeComposed(hooks, PictureKind::CharacterCard, FileName);
}

bool SavePlayingPiecePicture(EditorHooks& hooks, const QString& FileName)
{
    return writeComposed(hooks, PictureKind::PlayingPiece, FileName);
}

bool SaveNewCardBackPicture(EditorHooks& hooks, const QString& FileName)
{
    return writeComposed(hooks, PictureKind::NewCardBack, FileName);
}

} // namespace vh::output
