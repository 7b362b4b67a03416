// The "..." buttons that choose a picture file for the current record or
// the set symbol, their delete buttons, and the output folder button. Each
// get button opens where its own last file was chosen.
#include "editor/MainWindow.h"

#include "document/Paths.h"
#include "editor/DrawErrors.h"
#include "editor/EditorSupport.h"
#include "output/Commands.h"
#include "render/CardPreviews.h"
#include "render/PictureFile.h"
#include "render/Render.h"

namespace vh::editor {

namespace {

// The remembered folder of each get button.
enum Folder {
    // Each value is used as an index into LastFolder, so the order of these names fixes which
    // remembered folder each button reads and writes.
    kBackCharPic, kBackPic, kBackPicLarge, kCardbackLarge, kGetNewBackPicture,
    kGetCharPic, kGetPic, kGetPicLarge, kGetPlayingPiecePic, kSymbol,
};

// Pairs of description and pattern, separated by '|': the first shows every file, the second only
// bmp, jpg, gif and wmf.
const QString kPictureFilter =
    QStringLiteral("All files(*.*)|*.*|Picture files (*.bmp;*.jpg;*.gif;*.wmf)|*.bmp;*.jpg;*.gif;*.wmf");

// The error number and text the show procedures report for a picture that
// cannot be read.
QString loadFailure(render::PictureStatus s)
{
    // Only the two not-found statuses get their own text; every other failed status is reported as
    // an invalid picture.
    switch (s) {
    case render::PictureStatus::FileNotFound: return draw_error::kFileNotFound;
    case render::PictureStatus::PathNotFound: return draw_error::kPathNotFound;
    default: return draw_error::kInvalidPicture;
    }
}

// A framed picture starts at its frame's top-left corner; the record's offsets
// place it again at the next show.
void showFramed(render::PictureBox* box, const QImage& picture)
{
    // Starting at 0,0 means a newly chosen picture does not keep the position the previous picture
    // was dragged to.
    box->Move(0, 0);
    box->setPicture(picture);
}

// Same reset as showFramed, so a picture chosen after a delete also starts in the corner.
void emptyFramed(render::PictureBox* box)
{
    box->Move(0, 0);
    box->clearPicture();
}

} // namespace

// Shared by every get button. Path, picture and the remembered folder change only when a readable
// file was chosen. On a cancel or an unreadable file it returns false and leaves all three as they
// were. A folderIndex outside LastFolder, such as -1, still opens the dialog, but no folder is
// read or remembered for it.
bool frmQDV::choosePicture(const QString& title, int folderIndex, QString& path, QImage& picture)
{
    // Guards each LastFolder access below, so an enumerator past the end of LastFolder is
    // harmless.
    const bool ownFolder = folderIndex >= 0 && folderIndex < int(LastFolder.size());
    dlgQDV.DialogTitle = title;
    dlgQDV.CancelError = true;
    // InitDir is not reset when the entry is empty, so the shared dialog then keeps whatever
    // InitDir an earlier call left in it.
    if (ownFolder && !LastFolder[size_t(folderIndex)].isEmpty())
        dlgQDV.InitDir = LastFolder[size_t(folderIndex)];
    // Cleared so the dialog does not offer the file chosen last time, possibly by another button.
    dlgQDV.FileName.clear();
    dlgQDV.Filter = kPictureFilter;
    dlgQDV.DefaultExt = QStringLiteral("bmp");
    dlgQDV.FilterIndex = 2;
    dlgQDV.Flags = kOpenFlags;
    // An empty result means no file was taken; nothing is loaded or stored.
    const auto chosen = dlgQDV.ShowOpen();
    if (!chosen)
        return false;
    // A file that cannot be shown is never stored: every later show would fail on it.
    const render::PictureLoad load = render::loadPicture(*chosen);
    if (!load.ok()) {
        // Only the new-card-back button gets its own heading; the symbol and every card button use
        // the card heading.
        showDrawError(folderIndex == kGetNewBackPicture ? QStringLiteral("Error while drawing the new card back.")
                                                        : QStringLiteral("Error while drawing the card."),
                      loadFailure(load.status));
        return false;
    }
    // Written only after the load succeeded, so callers can use path and picture together without
    // checking again.
    path = *chosen;
    picture = load.image;
    if (ownFolder)
        LastFolder[size_t(folderIndex)] = paths::folderPart(path);
    return true;
}

// One routine serves every per-record path field through the pointer-to-member `field`. If element
// finds no record at `index`, the dialog is not opened. On nullopt, the record and the text box
// are unchanged.
template <class Record>
std::optional<QImage> frmQDV::choosePictureFor(std::vector<Record>& list, int index, QString Record::*field,
                                               const QString& title, int folderIndex, TextBox* pathBox)
{
    Record* r = element(list, index);
    QString path;
    QImage picture;
    if (!r || !choosePicture(title, folderIndex, path, picture))
        return std::nullopt;
    // The record is updated before the text box, so both hold the same path when a picture is
    // returned.
    r->*field = path;
    showPathIn(pathBox, path);
    return picture;
}

// ---------------------------------------------------------------- get buttons

void frmQDV::cmdGetPic_Click()
{
    // Stores the path in the current card's PicturePath and shows it in txtPicture; the returned
    // picture is still to be drawn.
    const auto picture = choosePictureFor(set_.Cards, set_.CurrentCard, &Card::PicturePath,
                                          QStringLiteral("Choose picture"), kGetPic, txtPicture);
    if (!picture)
        return;
    // Resets the box to the frame corner before showing, as the other framed pictures do.
    showFramed(pv().picImage, *picture);
    // The arrow keys move the new picture at once.
    pv().picImage->setFocus();
}

void frmQDV::cmdGetPicLarge_Click()
{
    const auto picture = choosePictureFor(set_.LargeCards, set_.CurrentLargeCard, &LargeCard::PicturePath,
                                          QStringLiteral("Choose picture"), kGetPicLarge, txtPictureLarge);
    if (!picture)
        return;
    showFramed(pv().picImageLarge, *picture);
    pv().picImageLarge->setFocus();
}

void frmQDV::cmdGetCharPic_Click()
{
    const auto picture = choosePictureFor(set_.Characters, set_.CurrentCharacter, &CharacterCard::PicturePath,
                                          QStringLiteral("Choose characterpicture"), kGetCharPic, txtPictureCharacter);
    if (!picture)
        return;
    showFramed(pv().picImageCharacter, *picture);
    pv().picImageCharacter->setFocus();
}

void frmQDV::cmdGetPlayingPiecePic_Click()
{
    // The playing piece picture is set as it stands: its box is not moved back to the corner and
    // gets no focus.
    if (const auto picture = choosePictureFor(set_.Characters, set_.CurrentCharacter, &CharacterCard::PiecePicturePath,
                                              QStringLiteral("Choose playing piece picture"), kGetPlayingPiecePic,
                                              txtPlayingPiece))
        pv().picPlayingPieceImage->setPicture(*picture);
}

void frmQDV::cmdBackPic_Click()
{
    const auto picture = choosePictureFor(set_.Cards, set_.CurrentCard, &Card::BackgroundPath,
                                          QStringLiteral("Choose picture"), kBackPic, txtBackground);
    if (!picture)
        return;
    // A picture here means element found the current card, so indexing Cards with CurrentCard
    // below stays in range.
    pv().picCard->setPicture(*picture);
    // The artist strip shows the background under it.
    render::DrawArtistCredit(pv(), set_, set_.Cards[size_t(set_.CurrentCard)].Artist);
}

void frmQDV::cmdBackPicLarge_Click()
{
    if (const auto picture = choosePictureFor(set_.LargeCards, set_.CurrentLargeCard, &LargeCard::BackgroundPath,
                                              QStringLiteral("Choose picture"), kBackPicLarge, txtBackgroundLarge))
        pv().picCardLarge->setPicture(*picture);
}

void frmQDV::cmdBackCharPic_Click()
{
    if (const auto picture = choosePictureFor(set_.Characters, set_.CurrentCharacter, &CharacterCard::BackgroundPath,
                                              QStringLiteral("Choose background picture"), kBackCharPic,
                                              txtBackgroundCharacter))
        pv().picBackgroundChar->setPicture(*picture);
}

void frmQDV::cmdCardbackLarge_Click()
{
    if (const auto picture = choosePictureFor(set_.LargeCards, set_.CurrentLargeCard, &LargeCard::BackPicturePath,
                                              QStringLiteral("Choose picture"), kCardbackLarge, txtCardbackLarge))
        pv().picBackLarge->setPicture(*picture);
}

void frmQDV::cmdGetNewBackPicture_Click()
{
    // The returned picture is only tested. ShowNewCardBack draws the current back again from its
    // record, which now holds the new path.
    if (choosePictureFor(set_.NewCardBacks, set_.CurrentNewCardBack, &NewCardBack::PicturePath,
                         QStringLiteral("Choose card back picture"), kGetNewBackPicture, txtNewBackPicture))
        ShowNewCardBack(set_.CurrentNewCardBack);
}

void frmQDV::cmdSymbol_Click()
{
    QString path;
    QImage picture;
    // The symbol belongs to the whole set, not to a record, so choosePicture is called directly
    // without a record lookup.
    if (!choosePicture(QStringLiteral("Choose picture"), kSymbol, path, picture))
        return;
    set_.Settings.SymbolPath = path;
    auto& p = pv();
    // The same picture goes to the symbol box of the card, the large card and the character card.
    for (auto* box : {p.picSymbol, p.picSymbolLarge, p.picSymbolCharacter})
        box->setPicture(picture);
    // Where the set panel puts the symbol when a set is shown, on every card kind.
    placeSymbols();
    showPathIn(txtSymbol, path);
    // Visibility follows what showPathIn left in txtSymbol, not the picture, and is set the same
    // on all three boxes.
    const bool shown = !txtSymbol->text().isEmpty();
    for (auto* box : {p.picSymbol, p.picSymbolLarge, p.picSymbolCharacter})
        box->setVisible(shown);
}

void frmQDV::cmdSaveTo_Click()
{
    // The folder is stored on one line of the set document.
    const QString folder = platform::lineBreaksAsBlanks(output::BrowseForFolder());
    if (folder.isEmpty())
        return;
    // The setting and the text box are set together, so they show the same folder.
    set_.Settings.SaveTo = folder;
    txtSaveTo->setText(folder);
}

// ---------------------------------------------------------------- delete buttons

void frmQDV::cmdDelPic_Click()
{
    // With no current card, only the preview and the text box are emptied; no record is touched.
    if (Card* c = element(set_.Cards, set_.CurrentCard))
        c->PicturePath.clear();
    // Moving the box back to the corner as well means the next chosen picture starts there.
    emptyFramed(pv().picImage);
    txtPicture->setText(QString());
}

void frmQDV::cmdDelPicLarge_Click()
{
    if (LargeCard* c = element(set_.LargeCards, set_.CurrentLargeCard))
        c->PicturePath.clear();
    emptyFramed(pv().picImageLarge);
    txtPictureLarge->setText(QString());
}

void frmQDV::cmdDelCharPic_Click()
{
    if (CharacterCard* c = element(set_.Characters, set_.CurrentCharacter))
        c->PicturePath.clear();
    emptyFramed(pv().picImageCharacter);
    txtPictureCharacter->setText(QString());
}

void frmQDV::cmdDelPlayingPiecePic_Click()
{
    if (CharacterCard* c = element(set_.Characters, set_.CurrentCharacter))
        c->PiecePicturePath.clear();
    // The piece box is only cleared, not moved, matching how its get button shows a picture.
    pv().picPlayingPieceImage->clearPicture();
    txtPlayingPiece->setText(QString());
}

void frmQDV::cmdDelBackPic_Click()
{
    if (Card* c = element(set_.Cards, set_.CurrentCard))
        c->BackgroundPath.clear();
    pv().picCard->clearPicture();
    txtBackground->setText(QString());
}

void frmQDV::cmdDelBackPicLarge_Click()
{
    if (LargeCard* c = element(set_.LargeCards, set_.CurrentLargeCard))
        c->BackgroundPath.clear();
    pv().picCardLarge->clearPicture();
    txtBackgroundLarge->setText(QString());
}

void frmQDV::cmdDelBackCharPic_Click()
{
    if (CharacterCard* c = element(set_.Characters, set_.CurrentCharacter))
        c->BackgroundPath.clear();
    pv().picBackgroundChar->clearPicture();
    txtBackgroundCharacter->setText(QString());
}

void frmQDV::cmdDelCardbackLarge_Click()
{
    if (LargeCard* c = element(set_.LargeCards, set_.CurrentLargeCard))
        c->BackPicturePath.clear();
    pv().picBackLarge->clearPicture();
    txtCardbackLarge->setText(QString());
}

void frmQDV::cmdDelNewBackPicture_Click()
{
    // Clears only the record's path; the preview is left to ShowNewCardBack.
    if (NewCardBack* b = element(set_.NewCardBacks, set_.CurrentNewCardBack))
        b->PicturePath.clear();
    // Showing the back again empties its file box too.
    ShowNewCardBack(set_.CurrentNewCardBack);
}

void frmQDV::cmdDelSymbol_Click()
{
    // Removing the symbol hides all three symbol boxes; only a later symbol choice can show them
    // again.
    set_.Settings.SymbolPath.clear();
    txtSymbol->setText(QString());
    auto& p = pv();
    for (auto* box : {p.picSymbol, p.picSymbolLarge, p.picSymbolCharacter}) {
        box->clearPicture();
        box->setVisible(false);
    }
}

// ---------------------------------------------------------------- wiring

void connectPictureButtons(frmQDV& w)
{
    // Each delete and get button is paired with the handler it runs.
    const std::pair<QToolButton*, void (frmQDV::*)()> buttons[] = {
        {w.cmdGetPic, &frmQDV::cmdGetPic_Click},
        {w.cmdGetPicLarge, &frmQDV::cmdGetPicLarge_Click},
        {w.cmdGetCharPic, &frmQDV::cmdGetCharPic_Click},
        {w.cmdGetPlayingPiecePic, &frmQDV::cmdGetPlayingPiecePic_Click},
        {w.cmdBackPic, &frmQDV::cmdBackPic_Click},
        {w.cmdBackPicLarge, &frmQDV::cmdBackPicLarge_Click},
        {w.cmdBackCharPic, &frmQDV::cmdBackCharPic_Click},
        {w.cmdCardbackLarge, &frmQDV::cmdCardbackLarge_Click},
        {w.cmdGetNewBackPicture, &frmQDV::cmdGetNewBackPicture_Click},
        {w.cmdDelPic, &frmQDV::cmdDelPic_Click},
        {w.cmdDelPicLarge, &frmQDV::cmdDelPicLarge_Click},
        {w.cmdDelCharPic, &frmQDV::cmdDelCharPic_Click},
        {w.cmdDelPlayingPiecePic, &frmQDV::cmdDelPlayingPiecePic_Click},
        {w.cmdDelBackPic, &frmQDV::cmdDelBackPic_Click},
        {w.cmdDelBackPicLarge, &frmQDV::cmdDelBackPicLarge_Click},
        {w.cmdDelBackCharPic, &frmQDV::cmdDelBackCharPic_Click},
        {w.cmdDelCardbackLarge, &frmQDV::cmdDelCardbackLarge_Click},
        {w.cmdDelNewBackPicture, &frmQDV::cmdDelNewBackPicture_Click},
        {w.cmdDelSymbol, &frmQDV::cmdDelSymbol_Click},
    };
    // Each click calls its handler on w; the clicked flag of the signal is not passed on.
    for (const auto& [button, handler] : buttons)
        QObject::connect(button, &QToolButton::clicked, &w, handler);
}

} // namespace vh::editor
