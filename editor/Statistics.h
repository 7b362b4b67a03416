#pragma once
// The set's statistics: ordinary cards counted by card type and by card
// back, most used first, with the numbers of each kind of card.

#include "document/CardSet.h"

#include <QString>

namespace vh::editor {

// The text of the statistics box, lines joined by CR LF.
QString statisticsText(const CardSet& set);

// A count as a whole percentage of `total`, halves away from zero.
QString percentOf(int count, int total);

} // namespace vh::editor
