#pragma once
// Where the save procedures hand a card over to the card sheets: the sheet
// state of the current run, the sheet file name and the three placements
// (made by the card sheets, output/CardSheets.cpp).

#include "document/Records.h"
#include "output/EditorHooks.h"

#include <QString>

namespace vh::output {

enum class SheetKind { Card, LargeCard, CharacterCard };

// Sheet state of the current run. Set by the sheet commands, kept from one
// run to the next; all 0 when the program starts.
struct SheetState {
    Int16 SheetColumns = 0;
    Int16 SheetRows = 0;
    Int16 SheetX = 0;
    Int16 SheetY = 0;
    bool LastSheetCard = false;
    Int16 SheetCellWidth = 0;
    Int16 SheetCellHeight = 0;
    // Placements of the whole run; with the grid it sets the width of the
    // sheet number in file names.
    int Placements = 0;
};
SheetState& sheetState();

// The sheet's file name (no folder): the prefix, or the set name when the
// prefix is empty, " Sheet ", " Sheet Large " or " Sheet Character ", the sheet number with
// leading zeros, "." and the extension; through the file-name sanitiser.
QString SheetFileName(const SetSettings& settings, const SheetState& state, SheetKind kind, int sheetNo,
                      const QString& ext);

// `FileName`: the full path of the sheet file.
void AddCardToSheet(EditorHooks& hooks, const QString& FileName);
void AddLargeCardToSheet(EditorHooks& hooks, const QString& FileName);
void AddCharacterCardToSheet(EditorHooks& hooks, const QString& FileName);

} // namespace vh::output
