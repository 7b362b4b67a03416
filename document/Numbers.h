#pragma once
// Number conversions shared by the whole program: reals become integers by
// rounding halves to even, and a value out of range is a failure.

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace vh::num {

double roundHalfEven(double v);
std::optional<qint16> toInt16(double v);   // nullopt outside -32768..32767 or not finite
std::optional<qint32> toInt32(double v);
// Shortest text that reads back to the same value, "." whatever the locale,
// no decimal point for whole values: "7", "-0.5", "1E+20", "1.5E-07".
QString formatReal(double v);
// The same text, ASCII, in `buf`.
using RealText = std::array<char, 64>;
QByteArrayView formatRealTo(double v, RealText& buf);
// Reads a number as documents store it: blanks around it ignored, an optional
// sign, digits with "." (or "," from machines that wrote one) and an optional
// exponent (".5" and "1E+20" included). nullopt when the text is no number.
std::optional<double> parseReal(const QString& text);
// The same for 8-bit text, as read from a file. *tooLarge (when given) tells
// a well-formed number beyond the range of a double from a text that is none.
std::optional<double> parseRealLatin1(QByteArrayView text, bool* tooLarge = nullptr);

} // namespace vh::num
