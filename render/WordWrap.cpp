#include "render/WordWrap.h"

#include <QStringList>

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
            qsizetype n = 0;
            qsizetype b = 0;
            while (n < rest) {
                ++n;
                if (kBreakChars.contains(paragraph.at(start + n - 1)))
                    b = n;
                if (textWidth(paragraph.mid(start, n)) >= width) {
                    --n;
                    break;
                }
            }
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
