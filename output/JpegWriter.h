#pragma once
// The JPEG writer: a cDIBSection encoded straight from its memory.

#include "output/DibSection.h"

#include <QByteArray>
#include <QString>

namespace vh::output {

// The JPEG file content at `quality` (1..100). Throws OutputError 26001.
QByteArray EncodeJPG(const cDIBSection& dib, int quality);

// Writes `dib` as a JPEG file. A file it replaces is replaced only once the
// new one is complete, and keeps its times and permissions. True when
// written; every failure is thrown as OutputError (26001 for the encoder,
// an empty bitmap included; file errors with their own numbers).
bool SaveJPG(const cDIBSection& dib, const QString& fileName, int quality);

} // namespace vh::output
