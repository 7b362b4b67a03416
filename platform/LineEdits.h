#pragma once

#include <QLineEdit>

#include <limits>

namespace vh::platform {

// A line edit cuts its text to 32,767 characters unless told otherwise. A
// box that shows a document's value keeps it whole: a long title shown and
// saved again would otherwise come back cut, without a word.
inline void keepWholeText(QLineEdit* box) { box->setMaxLength(std::numeric_limits<int>::max()); }

} // namespace vh::platform
