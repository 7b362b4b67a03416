// The user-made card back records in the editor.
#include "editor/MainWindow.h"

#include "editor/DrawErrors.h"
#include "editor/EditorSupport.h"

#include "render/CardPreviews.h"
#include "render/PictureFile.h"
#include "render/Render.h"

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
        showDrawError(kBackError, draw_error::kSubscriptOutOfRange);
        return false;
    }
    const NewCardBack c = *record;

    render::Label* title = p.lblBackTitle;
    title->setFontName(c.Font.Name);
    title->setFontSize(c.Font.Size);
    title->setFontBold(c.Font.Bold);
    title->setFontItalic(c.Font.Italic);
    title->setForeColor(c.Font.Color);
    title->setCaption(render::BackTitleCaption(c.Text));
    render::CenterBackTitle(p);

    // Every way out leaves this back's own values in the editor.
    auto fillEditor = [&] {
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
        lblCurrentNewCardBack->setText(counterText(index, set_.NumNewCardBacks));
    };

    // The picture file or the coloured template. A missing file leaves the
    // box empty, never with the previous back's picture.
    if (render::PrepareNewBackPicture(p, c) == render::PictureStatus::NotAPicture) {
        fillEditor();
        showDrawError(kBackError, draw_error::kInvalidPicture);
        return false;
    }

    fillEditor();
    p.picNewBack->setPictureFromImage();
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

} // namespace vh::editor
