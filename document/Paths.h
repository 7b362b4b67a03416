#pragma once
// One path helper for the whole program. Documents made on Windows carry
// "\" paths, so both separators end a folder.

#include <QString>

namespace vh::paths {

// What follows the last "/" or "\" (the whole text when there is none).
QString filePart(const QString& path);
// The folder part including its trailing separator ("" when there is none).
QString folderPart(const QString& path);
// The default output folder: the user's pictures folder (home when there is
// none), ending in the platform separator.
QString defaultSaveTo();

} // namespace vh::paths
