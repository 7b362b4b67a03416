#include "output/PictureWriters.h"

#include "output/BmpWriter.h"
#include "output/Composition.h"
#include "output/DibSection.h"
#include "output/FileWriting.h"
#include "output/GifWriter.h"
#include "output/JpegWriter.h"
#include "output/OutputError.h"
#include "platform/Dialogs.h"

#include <new>
#include <stdexcept>

namespace vh::output {

namespace {

constexpr int kJpegQuality = 90;
const QString kCrLf2 = QStringLiteral("\r\n\r\n");
const QString kWentWrong = QStringLiteral("Something went wrong.");

enum class Detail { Bare, NumberAndDescription };

bool writeComposed(EditorHooks& hooks, PictureKind kind, const QString& fileName, const QString& title,
                   Detail detail)
{
    const SetSettings& settings = hooks.cardSet().Settings;
    if (!CheckSaveFormat(settings, title))
        return false;
    auto fail = [&](const QString& text) {
        platform::messageBox(text, platform::Icon::Critical, platform::Buttons::Ok, title);
        return false;
    };
    auto failWith = [&](int number, const QString& description) {
        return fail(detail == Detail::NumberAndDescription
                        ? kWentWrong + kCrLf2 + QString::number(number) + QStringLiteral(", ") + description
                        : kWentWrong);
    };
    try {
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
        const QImage picture = ComposeCardPicture(kind, face, back, settings.NoBack);
        WritePicture(settings, picture, FixFileName(settings, fileName));
        return true;
    } catch (const ConversionError& e) {
        return fail(kWentWrong + kCrLf2 + e.description);
    } catch (const OutputError& e) {
        return failWith(e.number, e.description);
    } catch (const std::bad_alloc&) {
        return failWith(7, QStringLiteral("Out of memory"));
    } catch (const std::overflow_error&) {
        return failWith(6, QStringLiteral("Overflow"));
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

void WritePicture(const SetSettings& settings, const QImage& picture, const QString& fileName)
{
    switch (settings.SaveFormat) {
    case 0:
        SaveBMP(picture, fileName);
        return;
    case 1: {
        cDIBSection dib;
        if (!dib.CreateFromPicture(picture))
            throw OutputError(kJpegError, QStringLiteral("Failed to save to JPG: the picture is empty"));
        SaveJPG(dib, fileName, kJpegQuality);
        return;
    }
    case 2:
        SaveGIF(picture, fileName);
        return;
    default:
        throw OutputError(5, QStringLiteral("Invalid procedure call or argument"));
    }
}

bool SaveCardPicture(EditorHooks& hooks, const QString& FileName)
{
    return writeComposed(hooks, PictureKind::Card, FileName, QStringLiteral("Saving the card"), Detail::Bare);
}

bool SaveLargeCardPicture(EditorHooks& hooks, const QString& FileName)
{
    return writeComposed(hooks, PictureKind::LargeCard, FileName, QStringLiteral("Saving the large card"),
                         Detail::NumberAndDescription);
}

bool SaveCharacterCardPicture(EditorHooks& hooks, const QString& FileName)
{
    return writeComposed(hooks, PictureKind::CharacterCard, FileName, QStringLiteral("Saving the character card"),
                         Detail::Bare);
}

bool SavePlayingPiecePicture(EditorHooks& hooks, const QString& FileName)
{
    return writeComposed(hooks, PictureKind::PlayingPiece, FileName,
                         QStringLiteral("Saving the playing piece card"), Detail::Bare);
}

bool SaveNewCardBackPicture(EditorHooks& hooks, const QString& FileName)
{
    return writeComposed(hooks, PictureKind::NewCardBack, FileName, QStringLiteral("Saving the card"),
                         Detail::Bare);
}

} // namespace vh::output
