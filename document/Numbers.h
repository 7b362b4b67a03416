#pragma once
// Number conversions shared by the whole program: reals become integers by
// rounding halves to even, and a value out of range is a failure.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace vh::num {

double roundHalfEven(double v);
std::optional<qint16> toInt16(double v);   // nullopt outside -32768..32767 or not finite
std::optional<qint32> toInt32(double v);
// Shortest text that reads back to the same value, "." whatever the locale,
// no decimal point for whole values ("3", "-0.5", "1E+20" style is not used).
QString formatReal(double v);
// Reads a number as the document stores it; nullopt when the text is not a number.
std::optional<double> parseReal(const QString& text);

} // namespace vh::num
