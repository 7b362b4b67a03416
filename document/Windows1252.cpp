#include "Windows1252.h"

namespace vh::cp1252 {
namespace {

// 0x80..0x9F. The five bytes the code page leaves undefined map to the C1
// controls of the same value, as Windows does, so they survive a round trip.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

void appendEncoded(QByteArray& out, QStringView text, bool* lossy)
{
    const qsizetype n = text.size();
    if (n == 0)
        return;
    const char16_t* s = text.utf16();
    // One byte at most for each code unit, written straight into the array.
    const qsizetype start = out.size();
    out.resize(start + n);
    char* const begin = out.data() + start;
    char* d = begin;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c < 0x80) {
            *d++ = static_cast<char>(c);
            continue;
        }
        const int b = byteFor(c);
        if (b >= 0) {
            *d++ = static_cast<char>(b);
            continue;
        }
        // One "?" for a whole surrogate pair: it is one character.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
            ++i;
        *d++ = '?';
        if (lossy)
            *lossy = true;
    }
    out.resize(start + (d - begin));
}

QByteArray encode(QStringView text, bool* lossy)
{
    QByteArray out;
    out.reserve(text.size());
    appendEncoded(out, text, lossy);
    return out;
}

QString decode(QByteArrayView bytes)
{
    return decodeReplacing(bytes, '\0', QStringView());
}

QString decodeReplacing(QByteArrayView bytes, char marker, QStringView replacement)
{
    if (bytes.isEmpty())
        return QString();
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    const auto m = static_cast<unsigned char>(marker);
    qsizetype markers = 0;
    if (m != 0 && !replacement.isEmpty())
        for (qsizetype i = 0; i < n; ++i)
            markers += s[i] == m;
    // One pass straight into the final string: no Latin-1 copy in between.
    QString out(n + markers * (replacement.size() - 1), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    if (markers == 0) {
        for (qsizetype i = 0; i < n; ++i) {
            const unsigned char b = s[i];
            d[i] = (b & 0xE0) == 0x80 ? kHigh[b - 0x80] : b;
        }
        return out;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = s[i];
        if (b == m) {
            for (const QChar c : replacement)
                *d++ = c.unicode();
        } else {
            *d++ = (b & 0xE0) == 0x80 ? kHigh[b - 0x80] : b;
        }
    }
    return out;
}

namespace {

// A stretch without markers against as many characters of the text.
bool sameStretch(QByteArrayView bytes, const char16_t* t)
{
    const QLatin1StringView latin1(bytes.data(), bytes.size());
    // ASCII is the same in both: Qt's vectorised comparison does it.
    if (bytes.isEmpty() || QtPrivate::isAscii(latin1))
        return QtPrivate::equalStrings(QStringView(t, bytes.size()), latin1);
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = s[i];
        if (t[i] != ((b & 0xE0) == 0x80 ? kHigh[b - 0x80] : b))
            return false;
    }
    return true;
}

} // namespace

bool decodesTo(QByteArrayView bytes, char marker, QStringView replacement, QStringView text)
{
    if (marker == 0 || replacement.isEmpty() || !bytes.contains(marker))
        return text.size() == bytes.size() && sameStretch(bytes, text.utf16());
    qsizetype at = 0;   // in bytes
    qsizetype to = 0;   // in text
    for (;;) {
        const qsizetype next = bytes.indexOf(marker, at);
        const qsizetype end = next < 0 ? bytes.size() : next;
        if (text.size() - to < end - at || !sameStretch(bytes.sliced(at, end - at), text.utf16() + to))
            return false;
        to += end - at;
        if (next < 0)
            return to == text.size();
        if (!text.sliced(to).startsWith(replacement))
            return false;
        to += replacement.size();
        at = next + 1;
    }
}

} // namespace vh::cp1252
