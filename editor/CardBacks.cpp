// The user-made card back records in the editor.
#include "editor/MainWindow.h"

#include "document/SetState.h"
#include "render/CardPreviews.h"
#include "render/PictureFile.h"
#include "render/Render.h"

#include <limits>

namespace vh::editor {

namespace {

const QString kBackError = QStringLiteral("Error while drawing the new card back.");

NewCardBack* backAt(CardSet& set, int index)
{
    return index >= 0 && index < int(set.NewCardBacks.size()) ? &set.NewCardBacks[size_t(index)] : nullptr;
}

} // namespace

bool frmQDV::ShowNewCardBack(int index)
{
    auto& p = pv();
    const NewCardBack* record = backAt(set_, index);
    if (!record) {
        showDrawError(kBackError, QStringLiteral("9, Subscript out of range"));
        return false;
    }
    const NewCardBack c = *record;

    render::Label* title = p.lblBackTitle;
    title->setFontName(c.Font.Name);
    title->setFontSize(c.Font.Size);
    title->setFontBold(c.Font.Bold);
    title->setFontItalic(c.Font.Italic);
    title->setForeColor(c.Font.Color);
    title->setCaption(c.Text);
    render::CenterBackTitle(p);

    // The picture file or the coloured template. A missing file leaves the
    // box empty, never with the previous back's picture.
    if (render::PrepareNewBackPicture(p, c) == render::PictureStatus::NotAPicture) {
        showDrawError(kBackError, QStringLiteral("481, Invalid picture"));
        return false;
    }

    {
        FillingGuard filling(FillingControls);
        txtNewCardBackName->setText(c.Name);
        txtBackText->setText(c.Text);
        picInnerColor->setColour(c.InnerColor);
        picFrameColor->setColour(c.FrameColor);
        picNewBackColor->setColour(c.OuterColor);
        picFontColor->setColour(c.Font.Color);
        showPathIn(txtNewBackPicture, c.PicturePath);
        chkNewBackPicture->setValue(c.UsePicture ? 1 : 0);
    }

    p.picNewBack->setPictureFromImage();
    lblCurrentNewCardBack->setText(QStringLiteral("%1 (%2)").arg(index).arg(set_.NumNewCardBacks));
    return true;
}

void frmQDV::txtNewCardBackName_Change()
{
    if (FillingControls)
        return;
    if (NewCardBack* b = backAt(set_, set_.CurrentNewCardBack))
        b->Name = txtNewCardBackName->text();
}

void frmQDV::txtBackText_Change()
{
    // Guarded so that showing a back never writes into it.
    if (FillingControls)
        return;
    if (NewCardBack* b = backAt(set_, set_.CurrentNewCardBack))
        b->Text = txtBackText->text();
    ShowNewCardBack(set_.CurrentNewCardBack);
}

void frmQDV::cmdNewCardBackAdd_Click()
{
    // The count is a 16-bit number, and so is the scroll bar's range.
    if (set_.NumNewCardBacks >= std::numeric_limits<Int16>::max()) {
        platform::messageBox(QStringLiteral("The set cannot hold more than %1 records of this kind.")
                                 .arg(std::numeric_limits<Int16>::max()),
                             platform::Icon::Exclamation, platform::Buttons::Ok,
                             QStringLiteral("Missing information"));
        return;
    }
    set_.NumNewCardBacks = Int16(set_.NumNewCardBacks + 1);
    hsbNewCardBack->setMax(set_.NumNewCardBacks);
    set_.NewCardBacks.resize(size_t(set_.NumNewCardBacks) + 1);
    InitNewCardBack(set_, set_.NumNewCardBacks);
    set_.CurrentNewCardBack = set_.NumNewCardBacks;
    ShowNewCardBack(set_.CurrentNewCardBack);
    hsbNewCardBack->setValue(set_.NumNewCardBacks);
    txtNewCardBackName->selectAllText();
    txtNewCardBackName->setFocus();
}

void frmQDV::cmdNewCardBackDelete_Click()
{
    if (set_.NumNewCardBacks < 2)
        return;
    const NewCardBack* current = backAt(set_, set_.CurrentNewCardBack);
    if (!current)
        return;
    const QString question = QStringLiteral("Are you sure you want to delete the card back \"") + current->Name
                             + QStringLiteral("\"?");
    if (platform::messageBox(question, platform::Icon::Question, platform::Buttons::YesNo,
                             QStringLiteral("Confirm delete"))
        != platform::Answer::Yes)
        return;

    auto& backs = set_.NewCardBacks;
    for (int i = set_.CurrentNewCardBack; i < set_.NumNewCardBacks; ++i)
        backs[size_t(i)] = backs[size_t(i) + 1];
    if (set_.CurrentNewCardBack == set_.NumNewCardBacks) {
        set_.CurrentNewCardBack = Int16(set_.CurrentNewCardBack - 1);
        hsbNewCardBack->setValue(set_.CurrentNewCardBack);
    }
    set_.NumNewCardBacks = Int16(set_.NumNewCardBacks - 1);
    backs.resize(size_t(set_.NumNewCardBacks) + 1);
    ShowNewCardBack(set_.CurrentNewCardBack);
    hsbNewCardBack->setMax(set_.NumNewCardBacks);
    lblCurrentNewCardBack->setText(
        QStringLiteral("%1 (%2)").arg(set_.CurrentNewCardBack).arg(set_.NumNewCardBacks));
}

} // namespace vh::editor
