// The commands that open the set customisation and utility dialogs, and
// bring the window up to date after them.

#include "MainWindow.h"

#include "dialogs/frmSetInfo.h"

namespace vh::editor {

void frmQDV::CustomizeSet()
{
    if (!frmSetInfo) {
        frmSetInfo = new dialogs::frmSetInfo(
            set_, [this](const platform::FileRequest& r) { return dlgQDV.runFileRequest(r); }, this);
        frmSetInfo->heldCard = &CopiedCard;
    }
    frmSetInfo->Initialize();
    platform::dialogs().showModal(*frmSetInfo);
    {
        FillingGuard filling(FillingControls);
        FillCardBackList();
        FillCardTypeList();
    }
    ShowCard(set_.CurrentCard);
}

} // namespace vh::editor
