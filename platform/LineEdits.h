#pragma once

#include <QLineEdit>
#include <QValidator>

#include <limits>

namespace vh::platform {

// A line edit cuts its text to 32,767 characters unless told otherwise. A
// box that shows a document's value keeps it whole: a long title shown and
// saved again would otherwise come back cut, without a word.
inline void keepWholeText(QLineEdit* box) { box->setMaxLength(std::numeric_limits<int>::max()); }

// A one-line value with each line break (CR LF, a lone CR, a lone LF) made
// one blank: lines pasted into a one-line box stay words apart, and the
// document writer puts a break on a value's line the same way.
inline QString lineBreaksAsBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            out += c;
            continue;
        }
        out += QLatin1Char(' ');
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
    }
    return out;
}

namespace detail {
// The box's own check of every change: it mends the text before the box
// takes it, so typing, a paste, a drop and text set by code all come in on
// one line and the box tells of one change only.
class OneLineText : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        if (input.contains(u'\r') || input.contains(u'\n')) {
            pos = int(lineBreaksAsBlanks(input.left(pos)).size());
            input = lineBreaksAsBlanks(input);
        }
        return Acceptable;
    }
};
} // namespace detail

// Line breaks that reach `box` become blanks, the cursor staying after what
// arrived. Replaces any check the box had.
inline void keepOnOneLine(QLineEdit* box) { box->setValidator(new detail::OneLineText(box)); }

} // namespace vh::platform
