#include "output/SheetSeam.h"

namespace vh::output {

void PlaceOnSheet(EditorHooks&, SheetKind, const QString&, Int16, const QString&) {}

} // namespace vh::output
