// The commands that open the set customisation and utility dialogs, and
// bring the window up to date after them.

#include "MainWindow.h"

#include "dialogs/frmAbout.h"
#include "dialogs/frmCardList.h"
#include "dialogs/frmChangeFont.h"
#include "dialogs/frmPicPath.h"
#include "dialogs/frmSetInfo.h"
#include "output/Commands.h"
#include "render/Render.h"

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

void frmQDV::ChangeFonts()
{
    {
        dialogs::frmChangeFont fonts(set_.Settings, this);
        platform::dialogs().showModal(fonts);
    }
    render::SetFont(pv(), set_.Settings);
    // The artist credit in the artist colour, as an edit of the artist does.
    txtArtist_Change();
}

void frmQDV::ChangePicturePath()
{
    {
        dialogs::frmPicPath folders(set_, [] { return output::BrowseForFolder(); }, this);
        platform::dialogs().showModal(folders);
    }
    // The current record of the tab loads its pictures from their new paths.
    const int tab = selectedTabIndex();
    if (tab == 1)
        ShowCard(set_.CurrentCard);
    else if (tab == 2)
        ShowLargeCard(set_.CurrentLargeCard);
    else
        ShowCharacter(set_.CurrentCharacter);
}

void frmQDV::ShowAbout()
{
    dialogs::frmAbout about(this);
    platform::dialogs().showModal(about);
}

namespace {

// The card list for one kind (0 cards, 1 large cards, 2 character cards):
// a picked record becomes the kind's current one, and the current record is
// shown again either way.
void pickFromList(frmQDV& w, int kind, Int16& current, HScrollBar* bar, bool (frmQDV::*show)(int))
{
    bool chosen = false;
    Int16 index = 0;
    {
        dialogs::frmCardList list(w.set_, &w);
        list.Kind = Int16(kind);
        list.FillList();
        list.Chosen = false;
        platform::dialogs().showModal(list);
        chosen = list.Chosen;
        index = list.ChosenIndex;
    }
    if (chosen)
        current = index;
    bar->setValue(current);
    (w.*show)(current);
}

} // namespace

void frmQDV::cmdSort_Click() { pickFromList(*this, 0, set_.CurrentCard, hsbCard, &frmQDV::ShowCard); }

void frmQDV::cmdSortLarge_Click()
{
    pickFromList(*this, 1, set_.CurrentLargeCard, hsbCardLarge, &frmQDV::ShowLargeCard);
}

void frmQDV::cmdSortCharacter_Click()
{
    pickFromList(*this, 2, set_.CurrentCharacter, hsbCharacter, &frmQDV::ShowCharacter);
}

void frmQDV::connectDialogHandlers()
{
    connect(cmdSort, &QToolButton::clicked, this, &frmQDV::cmdSort_Click);
    connect(cmdSortLarge, &QToolButton::clicked, this, &frmQDV::cmdSortLarge_Click);
    connect(cmdSortCharacter, &QToolButton::clicked, this, &frmQDV::cmdSortCharacter_Click);
}

} // namespace vh::editor
