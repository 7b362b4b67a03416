#pragma once
// Placement of card texts and the word wrap all renderers share.

#include <QString>

#include <functional>
#include <vector>

namespace vh::render {

// The characters after which a line may break.
inline const QString kBreakChars = QStringLiteral(" .:,;-_!?()/&%<>+*@$[]{}");

struct WrappedLine {
    QString text;  // unchanged, a break character at its end stays on it
    int line;      // line number from 0, across paragraphs; blank lines count
};

// Splits at CR LF into paragraphs and each paragraph into lines narrower than
// `width` (a prefix exactly as wide counts as too wide), breaking after the
// last break character; a line takes at least one character. Empty
// paragraphs print nothing and only advance the line number.
std::vector<WrappedLine> wordWrap(const QString& text, double width,
                                  const std::function<double(const QString&)>& textWidth);

// Left edge of a single-line text centred on a label: half the label width
// minus half the text width, rounded down, plus the label's left.
double centredLeft(double labelLeft, double labelWidth, double textWidth);

} // namespace vh::render
