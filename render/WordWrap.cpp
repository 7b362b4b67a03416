#include "render/WordWrap.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vh::render {

std::vector<WrappedLine> wordWrap(const QString& text, double width,
                                  const std::function<double(const QString&)>& textWidth)
{
    std::vector<WrappedLine> out;
    if (text.isEmpty())
        return out;
    const QStringList paragraphs = text.contains(QLatin1String("\r\n"))
                                       ? text.split(QStringLiteral("\r\n"))
                                       : QStringList{text};
    int k = 0;
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            ++k;
            continue;
        }
        qsizetype start = 0;
        const qsizetype len = paragraph.size();
        while (start < len) {
            const qsizetype rest = len - start;
            auto tooWide = [&](qsizetype n) { return textWidth(paragraph.mid(start, n)) >= width; };
            // The first prefix that is too wide. A prefix never gets narrower
            // as it grows, so galloping and then halving finds the same one a
            // character-by-character scan would, with far fewer measurements.
            qsizetype firstTooWide = 0;  // 0: the whole rest fits
            qsizetype fits = 0, probe = 1;
            bool over = false;
            for (;;) {
                probe = std::min(probe, rest);
                over = tooWide(probe);
                if (over || probe == rest)
                    break;
                fits = probe;
                probe *= 2;
            }
            if (over) {
                qsizetype lo = fits, hi = probe;  // lo fits, hi is too wide
                while (hi - lo > 1) {
                    const qsizetype mid = lo + (hi - lo) / 2;
                    (tooWide(mid) ? hi : lo) = mid;
                }
                firstTooWide = hi;
            }
            // The break test comes before the width test: a break character
            // that itself makes the line too wide is still the break.
            const qsizetype scanned = firstTooWide ? firstTooWide : rest;
            qsizetype b = 0;
            for (qsizetype i = scanned; i > 0; --i)
                if (kBreakChars.contains(paragraph.at(start + i - 1))) {
                    b = i;
                    break;
                }
            const qsizetype n = firstTooWide ? firstTooWide - 1 : rest;
            if (n == rest || b == 0)
                b = n;
            if (b == 0)
                b = 1;
            out.push_back({paragraph.mid(start, b), k});
            ++k;
            start += b;
        }
    }
    return out;
}

double centredLeft(double labelLeft, double labelWidth, double textWidth)
{
    return std::floor(labelWidth / 2 - textWidth / 2) + labelLeft;
}

} // namespace vh::render
