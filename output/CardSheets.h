#pragma once
// Card sheets: every card of a kind in a grid of columns and rows, one
// picture file a sheet, ready to print and cut. The cards are taken from the
// faces and backs the editor has just drawn.
//
// Toolbar key "createsheet" -> CreateSheetsOfTab(hooks)

#include "output/EditorHooks.h"
#include "output/SheetSeam.h"

#include <QSize>

namespace vh::output {

// Ask for the grid, place every card of the kind (each copy once), write
// each sheet once it is full or the run's last card is on it, and report
// the sheets written. Nothing happens when the kind has no record.
void CreateCardSheets(EditorHooks& hooks, int unused = -1);
void CreateLargeCardSheets(EditorHooks& hooks);
void CreateCharacterCardSheets(EditorHooks& hooks);

// Toolbar "createsheet": the sheets of the selected tab's kind (the Card
// Back tab acts on the characters).
void CreateSheetsOfTab(EditorHooks& hooks);

// The pixels one card takes on a sheet of `kind`, its back beside it
// unless the set has none.
QSize SheetCellSize(SheetKind kind, bool noBack);

// Size and clear the sheet of large or character cards for the run's grid.
void PrepareLargeCardSheet(EditorHooks& hooks);
void PrepareCharacterCardSheet(EditorHooks& hooks);

// Paint the ordinary card shown (and its back) into the current cell.
void PaintCardOnSheet(EditorHooks& hooks);

} // namespace vh::output
