/*
 * Builds and sanitises the file names the picture writers use, and writes whole files.
 * SafeFileName is the last step of SafeBaseName and PictureFileName. OutputFolder and FixFileName
 * shape the path, and WriteFileReplacing turns a failed save into an OutputError.
 */
#include "output/FileWriting.h"

#include "document/FileIo.h"
#include "document/Paths.h"
#include "output/OutputError.h"

namespace vh::output {

namespace {

constexpr int kMaxNameBytes = 255;

// Control characters below 0x20, DEL and the C1 range 0x7F to 0x9F count as forbidden, as do the
// separators and the characters listed in the switch.
bool forbidden(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
        return true;
    switch (u) {
    case '/': case '\\': case '<': case '>': case ':': case '"': case '|': case '?': case '*':
        return true;
    default:
        return false;
    }
}

} // namespace

QString SafeFileName(const QString& name, qsizetype keptEnd)
{
    QString s = name;
    for (QChar& c : s)
        if (forbidden(c))
            c = QLatin1Char('_');
    // An empty name has nothing to keep, and "." or ".." would name a folder, so all three become
    // a single "_".
    if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String(".."))
        return QStringLiteral("_");
    // A name that begins with a dot is hidden from file managers and "ls *.gif".
    for (QChar& c : s) {
        if (c != QLatin1Char('.'))
            break;
        c = QLatin1Char('_');
    }
    // The limit is counted in UTF-8 bytes, not characters, so 200 two-byte letters (400 bytes) are
    // already too long.
    if (s.toUtf8().size() <= kMaxNameBytes)
        return s;
    // Too long: shorten the stem, keep a short extension and the kept end.
    const qsizetype dot = s.lastIndexOf(QLatin1Char('.'));
    // The extension is kept only when its dot is not first and it is at most 16 characters with
    // the dot. For example, a 300-byte "...Hero.gif" keeps ".gif", leaving room for 251 bytes, so
    // the stem is cut to 251 bytes and the result is 255 bytes.
    QString ext = (dot > 0 && s.size() - dot <= 16) ? s.mid(dot) : QString();
    // The kept end replaces the extension only when it is longer than the extension, shorter than
    // the whole name, and still leaves at least one byte for the stem.
    if (keptEnd > ext.size() && keptEnd < s.size() && s.right(keptEnd).toUtf8().size() < kMaxNameBytes)
        ext = s.right(keptEnd);
    QString stem = s.left(s.size() - ext.size());
    const qsizetype room = kMaxNameBytes - ext.toUtf8().size();
    while (!stem.isEmpty() && stem.toUtf8().size() > room)
        stem.chop(stem.back().isLowSurrogate() && stem.size() > 1 ? 2 : 1);
    return stem + ext;
}

QString SafeBaseName(const QString& base)
{
    // An empty title would leave a hidden ".jpg"; "." or ".." would make one.
    return base.trimmed().isEmpty() ? QStringLiteral("Untitled") : SafeFileName(base);
}

QString StoredBaseName(const QString& base)
{
    return base.trimmed().isEmpty() ? SafeBaseName(base) : base;
}

QString PictureFileName(const QString& kindWord, const SetSettings& settings, int index, int count,
                        const QString& base, const QString& ext)
{
    const QString b = SafeBaseName(base);
    // Kind word "Card", prefix "X", numbering on, index 7 of 120, base "Hero" and ext "gif" give
    // "CardX 007 Hero.gif". With an empty prefix and numbering off, the result is "Card Hero.gif"
    // once the outer blanks are trimmed.
    QString name = kindWord + settings.FilenamePrefix + QLatin1Char(' ');
    if (settings.AddCardNumber)
        name += PaddedNumber(index, count) + QLatin1Char(' ');
    name += b + QLatin1Char('.') + ext;
    // Only blanks are trimmed, as the names always were.
    qsizetype from = 0, to = name.size();
    while (from < to && name[from] == QLatin1Char(' '))
        ++from;
    while (to > from && name[to - 1] == QLatin1Char(' '))
        --to;
    return SafeFileName(name.mid(from, to - from));
}

QString PaddedNumber(int number, int largest)
{
    const qsizetype digits = QString::number(largest).size();
    // Puts five zeros in front, then keeps as many last characters as `largest` has digits: 7 with
    // largest 120 gives "000007", then "007".
    return (QStringLiteral("00000") + QString::number(number)).right(digits);
}

QString BaseNameFromPicked(const QString& path)
{
    const QString name = paths::filePart(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name with no dot is kept whole, and a name that is only ".gif" gives an empty base name.
    return dot >= 0 ? name.left(dot) : name;
}

QString OutputFolder(const SetSettings& settings)
{
    QString folder = settings.SaveTo.isEmpty() ? paths::defaultSaveTo() : settings.SaveTo;
    // Only '/' is checked as the trailing separator.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString FixFileName(const SetSettings& settings, const QString& path)
{
    if (!settings.ReplaceSpaces)
        return path;
    const QString folder = paths::folderPart(path);
    // The file part is everything after the length of the folder part, so blanks in the folder are
    // left as they are.
    QString file = path.mid(folder.size());
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return folder + file;
}

void WriteFileReplacing(const QString& path, const QByteArray& data, bool keepTimes)
{
    // saveWhole reports a failure by returning an error, which is thrown again with its number and
    // description.
    if (const auto error = fileio::saveWhole(path, data, keepTimes))
        throw OutputError(error->number, error->description);
}

} // namespace vh::output
