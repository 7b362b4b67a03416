/*
 * Converts numbers for the documents: rounding to 16- or 32-bit integers with range checks,
 * writing doubles in a short form, and parsing the decimal forms the documents hold. formatRealTo
 * and parseRealLatin1 are made to agree, so a finite value written is read back as the same
 * double, NaN as 0 and infinity as the largest double of its sign. Parsing rejects anything but
 * plain decimal text, and it tells a number too large to hold apart from one that is merely
 * unreadable.
 */
#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vh::num {

double roundHalfEven(double v)
{
    // 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
    return std::nearbyint(v); // the default rounding mode is to nearest, ties to even
}

namespace {
// Rounds first, then checks the range, so 32767.4 fits qint16 while 32767.5 rounds to 32768 and
// fails; -32768.5 rounds to the even -32768 and fits.
template <class T> std::optional<T> toInt(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = roundHalfEven(v);
    if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(r);
}
} // namespace

std::optional<qint16> toInt16(double v) { return toInt<qint16>(v); }

std::optional<qint32> toInt32(double v) { return toInt<qint32>(v); }

QByteArrayView formatRealTo(double v, RealText& buf)
{
    // Non-finite values never come from editing; write something the reader
    // takes rather than a word that would make the whole document unreadable.
    if (v == 0 || std::isnan(v)) {
        // -0 also compares equal to 0, so it is written as "0".
        buf[0] = '0';
        return QByteArrayView(buf.data(), 1);
    }
    if (std::isinf(v))
        v = std::copysign(std::numeric_limits<double>::max(), v);
    // to_chars gives the shortest digits that read back to the same double, so 0.1 becomes "0.1"
    // and 1e21 becomes "1e+21", which the loop turns into "1E+21".
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    for (char* p = buf.data(); p != res.ptr; ++p)
        if (*p == 'e')
            *p = 'E';
    return QByteArrayView(buf.data(), res.ptr - buf.data());
}

QString formatReal(double v)
{
    RealText buf;
    return QString::fromLatin1(formatRealTo(v, buf));
}

// After trimming, accepts only an optional sign, digits with at most one '.' or ',' as decimal
// point, and an optional exponent; text longer than 400 characters fails.
std::optional<double> parseRealLatin1(QByteArrayView text, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 400)
        return std::nullopt;
    // Most lines of a document are short whole numbers.
    if (text.size() <= 15) {
        // At most 15 digits stay below 10^15, so whole neither overflows nor loses precision as a
        // double. "-0" gives +0.0, while "+7" or "1.5" stop the loop early and take the general
        // path.
        const bool negative = text[0] == '-';
        qsizetype k = negative ? 1 : 0;
        long long whole = 0;
        for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k)
            whole = whole * 10 + (text[k] - '0');
        if (k == text.size() && k > (negative ? 1 : 0))
            return negative ? (whole == 0 ? 0.0 : -static_cast<double>(whole)) : static_cast<double>(whole);
    }
    // The text is at most 400 characters, and each maps to at most one byte here.
    char buf[401];
    qsizetype n = 0;
    qsizetype i = 0;
    if (text[0] == '+' || text[0] == '-') {
        if (text[0] == '-')
            buf[n++] = '-';
        ++i;
    }
    // Only plain decimal forms: from_chars would also take "inf" and "nan".
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            buf[n++] = c;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            buf[n++] = '.';
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    // An exponent needs at least one digit, so "1E" and "1E+" fail.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        buf[n++] = 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            buf[n++] = text[i++];
        const qsizetype expStart = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            buf[n++] = text[i];
        if (i == expStart)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    double v = 0;
    const auto res = std::from_chars(buf, buf + n, v);
    if (res.ptr != buf + n)
        return std::nullopt;
    // from_chars reports both overflow and underflow this way; the two are told apart by where the
    // first significant digit lies.
    if (res.ec == std::errc::result_out_of_range) {
        // Far beyond either end of the range: too large, or so small that it reads as 0.
        const char* const end = buf + n;
        const char* e = std::find(static_cast<const char*>(buf), end, 'e');
        long long exponent = 0;
        for (const char* q = e + (e < end ? 1 : 0); q < end; ++q)
            if (*q >= '0' && *q <= '9')
                exponent = std::min(exponent * 10 + (*q - '0'), 1000000LL);
        // Only the exponent's sign can follow the 'e'.
        if (e < end && std::find(e, end, '-') != end)
            exponent = -exponent;
        long long order = 0;   // decimal position of the first significant digit
        bool seenPoint = false;
        bool significant = false;
        // Digits before the point count up from the first non-zero one, and zeros after the point
        // count down until one is met: "123.4" gives 3, "0.001" gives -2.
        for (const char* q = buf; q < e; ++q) {
            if (*q == '.') {
                seenPoint = true;
            } else if (*q >= '0' && *q <= '9') {
                if (*q != '0')
                    significant = true;
                if (!seenPoint && significant)
                    ++order;
                else if (seenPoint && !significant)
                    --order;
            }
        }
        // "1E400" gives 1 + 400 > 0 and is too large, while "1E-400" gives 1 - 400 and reads as 0.
        if (significant && order + exponent > 0) {
            if (tooLarge)
                *tooLarge = true;
            return std::nullopt;
        }
        return 0.0;
    }
    if (res.ec != std::errc())
        return std::nullopt;
    return v;
}

std::optional<double> parseReal(const QString& text)
{
    // Characters outside Latin-1 become '?', so such text fails to parse.
    const QByteArray bytes = text.toLatin1();
    return parseRealLatin1(bytes);
}

} // namespace vh::num
