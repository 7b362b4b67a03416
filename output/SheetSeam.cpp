#include "output/SheetSeam.h"

#include "output/FileWriting.h"

namespace vh::output {

SheetState& sheetState()
{
    static SheetState state;
    return state;
}

QString SheetFileName(const SetSettings& settings, const SheetState& state, SheetKind kind, int sheetNo,
                      const QString& ext)
{
    const QString prefix = settings.FilenamePrefix.isEmpty() ? settings.SetName : settings.FilenamePrefix;
    const QString word = kind == SheetKind::Card ? QStringLiteral(" Sheet ") : QStringLiteral(" Sheet Large ");
    // Digits of the last sheet number the run can reach; a grid not set
    // yet counts as one sheet.
    const int cells = int(state.SheetRows) * int(state.SheetColumns);
    const int sheets = cells > 0 ? state.Placements / cells + 1 : 1;
    return SafeFileName(prefix + word + PaddedNumber(sheetNo, sheets) + QLatin1Char('.') + ext);
}

void AddCardToSheet(EditorHooks&, const QString&) {}
void AddLargeCardToSheet(EditorHooks&, const QString&) {}
void AddCharacterCardToSheet(EditorHooks&, const QString&) {}

} // namespace vh::output
