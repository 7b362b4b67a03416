#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vh::num {

double roundHalfEven(double v)
{
    return std::nearbyint(v); // the default rounding mode is to nearest, ties to even
}

std::optional<qint16> toInt16(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = roundHalfEven(v);
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(r);
}

std::optional<qint32> toInt32(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = roundHalfEven(v);
    if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(r);
}

QString formatReal(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, res.ptr - buf);
}

std::optional<double> parseReal(const QString& text)
{
    const QByteArray t = text.trimmed().toLatin1();
    if (t.isEmpty())
        return std::nullopt;
    double v = 0;
    const char* begin = t.constData();
    if (*begin == '+')
        ++begin;
    const auto res = std::from_chars(begin, t.constData() + t.size(), v);
    if (res.ec != std::errc() || res.ptr != t.constData() + t.size())
        return std::nullopt;
    return v;
}

} // namespace vh::num
