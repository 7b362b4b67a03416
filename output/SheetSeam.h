#pragma once
// Where the save procedures hand a card over to the card sheets. The sheet
// procedures form the sheet's file name and place the card; until they
// exist, nothing happens here.

#include "document/Records.h"
#include "output/EditorHooks.h"

#include <QString>

namespace vh::output {

enum class SheetKind { Card, LargeCard, CharacterCard };

// `folder` ends in a separator; `ext` is the set's picture extension.
void PlaceOnSheet(EditorHooks& hooks, SheetKind kind, const QString& folder, Int16 sheetNo, const QString& ext);

} // namespace vh::output
