/*
 * Builds file requests from the dialog's lasting settings and shows file, colour and font dialogs
 * through the platform gate, keeping what the user chose. fileRequest turns bits of Flags into the
 * request's switches and picks the start folder. showFile and runFileRequest store the chosen path
 * and filter index, so the next use starts there. runFileRequest first copies the caller's
 * settings in, keeping InitDir when the request names no folder.
 */
#include "CommonDialog.h"

#include <QDir>
#include <QFileInfo>

namespace vh::editor {

namespace {

// The folder the dialog opens in: a preset file name with a whole path
// opens it in that path's folder, whatever folder an earlier use left behind.
QString startFolder(const QString& fileName, const QString& initDir)
{
    // An empty or relative name has no folder of its own, so the remembered InitDir is used;
    // "/cards/set.qdv" instead opens in "/cards".
    if (fileName.isEmpty() || !QDir::isAbsolutePath(fileName))
        return initDir;
    return QFileInfo(fileName).absolutePath();
}

} // namespace

platform::FileRequest CommonDialog::fileRequest(bool save) const
{
    platform::FileRequest r;
    r.save = save;
    r.title = DialogTitle;
    r.filter = Filter;
    r.filterIndex = FilterIndex;
    r.initialDir = startFolder(FileName, InitDir);
    r.fileName = FileName;
    r.defaultExt = DefaultExt;
    r.fileMustExist = (Flags & OFN_FILEMUSTEXIST) != 0;
    r.pathMustExist = (Flags & OFN_PATHMUSTEXIST) != 0;
    r.overwritePrompt = (Flags & OFN_OVERWRITEPROMPT) != 0;
    return r;
}

void CommonDialog::remember(const QString& path)
{
    // The initial folder is not touched: only the picture buttons set it.
    FileName = path;
}

std::optional<QString> CommonDialog::showFile(bool save)
{
    auto result = platform::dialogs().chooseFile(fileRequest(save));
    // An empty path counts as a cancel, so neither the name nor the filter index changes.
    if (!result || result->path.isEmpty())
        return std::nullopt;
    FilterIndex = result->filterIndex;
    remember(result->path);
    return result->path;
}

std::optional<platform::FileResult> CommonDialog::runFileRequest(const platform::FileRequest& request)
{
    DialogTitle = request.title;
    Filter = request.filter;
    FilterIndex = request.filterIndex;
    if (!request.initialDir.isEmpty())
        InitDir = request.initialDir;
    FileName = request.fileName;
    DefaultExt = request.defaultExt;
    platform::FileRequest r = request;
    // Worked out after FileName takes the request's name, so a whole path there decides the
    // folder.
    r.initialDir = startFolder(FileName, InitDir);
    auto result = platform::dialogs().chooseFile(r);
    if (result && !result->path.isEmpty()) {
        FilterIndex = result->filterIndex;
        remember(result->path);
    }
    return result;
}

std::optional<quint32> CommonDialog::ShowColor()
{
    auto c = platform::dialogs().chooseColor(Color, DialogTitle);
    // A cancelled dialog leaves the colour as it was, so the next one starts from the last choice;
    // ShowFont does the same for the font.
    if (c)
        Color = *c;
    return c;
}

std::optional<platform::FontChoice> CommonDialog::ShowFont()
{
    auto f = platform::dialogs().chooseFont(Font, DialogTitle);
    if (f)
        Font = *f;
    return f;
}

} // namespace vh::editor
