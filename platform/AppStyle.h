#pragma once

namespace vh::platform {

// The program's widget style: the platform's own, with the standard icons
// that most windows never show (a toolbar's overflow arrow) read when first
// drawn. Reading one at once loads every image format plugin, a large part
// of start-up. Call after the QApplication exists, before any widget.
void installAppStyle();

} // namespace vh::platform
