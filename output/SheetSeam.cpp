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
    // Character sheets have a name of their own, so they never replace the
    // large card sheets of the same number.
    const QString word = kind == SheetKind::Card        ? QStringLiteral(" Sheet ")
                         : kind == SheetKind::LargeCard ? QStringLiteral(" Sheet Large ")
                                                        : QStringLiteral(" Sheet Character ");
    // Digits of the last sheet number the run can reach; a grid not set
    // yet counts as one sheet.
    const int cells = int(state.SheetRows) * int(state.SheetColumns);
    const int sheets = cells > 0 ? state.Placements / cells + 1 : 1;
    const QString end = word + PaddedNumber(sheetNo, sheets) + QLatin1Char('.') + ext;
    return SafeFileName(prefix + end, end.size());
}

} // namespace vh::output
