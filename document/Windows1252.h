#pragma once
// Windows-1252, the 8-bit code page of the set's files.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vh::cp1252 {

// Characters the code page cannot hold become "?" and set *lossy (when given).
QByteArray encode(QStringView text, bool* lossy = nullptr);
void appendEncoded(QByteArray& out, QStringView text, bool* lossy = nullptr);
QString decode(QByteArrayView bytes);
// Decodes with every `marker` byte (an ASCII character) taken as `replacement`.
QString decodeReplacing(QByteArrayView bytes, char marker, QStringView replacement);
// Whether decodeReplacing(bytes, marker, replacement) would give `text`.
bool decodesTo(QByteArrayView bytes, char marker, QStringView replacement, QStringView text);

} // namespace vh::cp1252
