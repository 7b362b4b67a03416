#pragma once
// File names and whole-file writes of the picture writers.

#include "document/Records.h"

#include <QByteArray>
#include <QString>

namespace vh::output {

// The one sanitiser for names made from outside text (titles, stored file
// names, prefix, set name): path separators, control characters and the
// characters Windows forbids become "_", so do the dots a name begins with
// (a hidden file), "." and ".." are refused, and the name is shortened to
// what a file system takes (the extension kept, and with `keptEnd` that
// many last characters: a page or sheet number, so that the numbered files
// of one run never share a name).
QString SafeFileName(const QString& name, qsizetype keptEnd = 0);

// A base name made safe; an empty or blank one becomes "Untitled".
QString SafeBaseName(const QString& base);

// The base name a record keeps after a save: as given, but a blank one is
// kept as the name its picture is written under, so the pages can find it.
QString StoredBaseName(const QString& base);

// The file name (no folder) of picture `index` of a kind with `count`
// records: kind word, prefix, zero-padded number when the set asks for it,
// base name and extension, outer blanks trimmed, through SafeFileName. An
// empty base name becomes "Untitled".
QString PictureFileName(const QString& kindWord, const SetSettings& settings, int index, int count,
                        const QString& base, const QString& ext);

// `number` padded with leading zeros to as many digits as `largest` has,
// as the numbers in file names always were.
QString PaddedNumber(int number, int largest);

// The base name of a name picked in the save dialog: the file part with
// only its last extension taken off ("Dr. Who.jpg" gives "Dr. Who").
QString BaseNameFromPicked(const QString& path);

// The set's output folder with its trailing separator; the default output
// folder when the set has none.
QString OutputFolder(const SetSettings& settings);

// The path a picture is actually written under: with ReplaceSpaces, blanks
// of the file part (never of the folder) become "_".
QString FixFileName(const SetSettings& settings, const QString& path);

// Replaces or creates `path` only once `data` is completely on disk, as
// every whole file is written (fileio::saveWhole); with keepTimes a replaced
// file keeps its access and modification times. Throws OutputError.
void WriteFileReplacing(const QString& path, const QByteArray& data, bool keepTimes = false);

} // namespace vh::output
