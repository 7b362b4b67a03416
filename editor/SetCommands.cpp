// Set commands, new set and the editor's lists, the set panel, start-up,
// exit, toolbar dispatch and keys.

#include "MainWindow.h"
#include "editor/Keys.h"

#include "document/KbxReader.h"
#include "document/KbxWriter.h"
#include "document/Paths.h"
#include "document/SetState.h"
#include "document/TextExport.h"
#include "output/Commands.h"
#include "output/CardSheets.h"
#include "output/Html.h"
#include "output/Printing.h"
#include "platform/Version.h"
#include "render/CardPreviews.h"
#include "render/Fonts.h"
#include "render/PictureFile.h"
#include "render/Render.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vh::editor {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {
// Appended to the set name to form the window title, for example "Forest" becomes "Forest -
// Vornhald Card Set Creator".
const QString kCaptionTail = QStringLiteral(" - Vornhald Card Set Creator");
// Description and pattern pairs separated by '|'. The open and save dialogs below preselect entry
// 2 of this list.
const QString kDocumentFilter = QStringLiteral("All files(*.*)|*.*|Brenlock (*.kbx)|*.kbx");
const QString kTextFilter = QStringLiteral("All files(*.*)|*.*|Text file (*.txt)|*.txt");
} // namespace

// ---------------------------------------------------------------- start-up

QString frmQDV::documentPathFromCommandLine(const QString& commandLine)
{
    // Strips one pair of enclosing double quotes, so "\"my set.kbx\"" becomes my set.kbx. A lone
    // quote character is kept as it is, and any text after the path stays part of the string.
    QString p = commandLine;
    if (p.size() >= 2 && p.startsWith(QLatin1Char('"')) && p.endsWith(QLatin1Char('"')))
        p = p.mid(1, p.size() - 2);
    return p;
}

void frmQDV::Form_Load(const QString& commandLine)
{
    // NewSet runs first, so the lists, the settings and card 1 exist before any file is read. A
    // failed read in DoOpenKBX returns before the document path or the controls are touched.
    NewSet();
    if (!commandLine.isEmpty())
        DoOpenKBX(documentPathFromCommandLine(commandLine));
}

// ---------------------------------------------------------------- lists

const QStringList& frmQDV::startAreas()
{
    // The list is built on the first call and kept for the program's life. Each name carries its
    // region prefix, for example "FOREST" becomes "MAIN-FOREST".
    static const QStringList areas = [] {
        QStringList l;
        const char* mainAreas[] = {"VILLAGE", "FOREST", "PLAINS", "FIELDS", "RUINS", "HILLS", "CRAGS",
                                   "WOODS", "MARSH", "MEADOW", "STONE CIRCLE", "WATCHTOWER", "CROSSROADS",
                                   "OLD BRIDGE", "RIVERBANK", "FARMSTEAD", "GRAVEYARD", "CHAPEL", "TAVERN",
                                   "SENTINEL", "LAKESHORE", "OAK GROVE", "WINDMILL", "QUARRY", "MOOR",
                                   "HAMLET", "OUTPOST", "BARROWS", "HERMITAGE", "FORD", "ORCHARD", "HEATH",
                                   "FAIRGROUND"};
        const char* cityAreas[] = {"MARKET", "GUILDHALL", "TEMPLE", "ALCHEMIST", "SMITHY", "ARMOURY",
                                   "CITY GATE", "HARBOUR", "PALACE", "BARRACKS", "LIBRARY", "INN", "STABLES",
                                   "ARENA", "GAOL", "MINT", "BATHHOUSE", "PLAZA", "TOWER OF MAGES",
                                   "OBSERVATORY", "WORKSHOP", "CATHEDRAL", "SLUMS", "COUNCIL HALL",
                                   "WATCH HOUSE", "GARDENS"};
        const char* dungeonAreas[] = {"ENTRANCE", "CRYPT", "LABYRINTH", "TREASURY", "PIT", "VAULT",
                                      "DEEP HALL", "CATACOMBS", "LAIR", "FORGE", "WELL", "THRONE ROOM"};
        const char* netherAreas[] = {"RIFT", "ABYSS", "ASH PLAINS", "BONE FIELD", "SHADOW GATE", "VOID",
                                     "EMBER LAKE", "MIRROR HALL", "SOUL WELL", "WAILING PASS", "IRON SPIRE",
                                     "BLACK SUN", "DUSK-TOWER", "STAR PIT", "COLD THRONE", "GLOOM"};
        for (const char* a : mainAreas) l << QStringLiteral("MAIN-") + QString::fromLatin1(a);
        for (const char* a : cityAreas) l << QStringLiteral("CITY-") + QString::fromLatin1(a);
        for (const char* a : dungeonAreas) l << QStringLiteral("DUNGEON-") + QString::fromLatin1(a);
        for (const char* a : netherAreas) l << QStringLiteral("NETHERGAP-") + QString::fromLatin1(a);
        return l;
    }();
    return areas;
}

void frmQDV::FillCardTypeList()
{
    cboType->clearList();
    // Card types are 1-based, so slot 0 of CardTypes is never listed. Each item's data is its type
    // index.
    for (int i = 1; i <= set_.NumCardTypes; ++i) {
        const CardType& t = set_.CardTypes[size_t(i)];
        cboType->addListItem(t.TypeLeft + t.SubTypeLeft, i);
    }
    cboType->setListIndex(1);
}

void frmQDV::FillCardBackList()
{
    cboCardBack->clearList();
    for (int i = 1; i <= set_.NumCardBackKinds; ++i) {
        const CardBackKind& k = set_.CardBackKinds[size_t(i)];
        // An item's data is -1 for built-in back kinds and for the trailing "User defined" entry,
        // and 0 for the others.
        cboCardBack->addListItem(k.Name, k.BuiltIn ? -1 : 0);
    }
    cboCardBack->addListItem(QStringLiteral("User defined"), -1);
    // A default kind outside the list (a hand-edited document) selects kind 1.
    const int entry = set_.DefaultCardBackKind - 1;
    // For example, DefaultCardBackKind 3 selects entry 2. A value of 0, or one above
    // NumCardBackKinds, gives entry 0.
    cboCardBack->setListIndex(entry >= 0 && entry < set_.NumCardBackKinds ? entry : 0);
}

void frmQDV::FillCharacterBackList()
{
    cboCharacterCardback->clearList();
    for (const char* t : {"STANDARD", "MASTER 1", "MASTER 2", "User defined"})
        cboCharacterCardback->addListItem(QString::fromLatin1(t));
    cboCharacterCardback->setListIndex(0);
}

void frmQDV::FillStartAreaList()
{
    cboStartArea->clearList();
    for (const QString& a : startAreas())
        cboStartArea->addListItem(a);
    cboStartArea->setTextSilently(QStringLiteral("VILLAGE"));
}

// ---------------------------------------------------------------- new set

void frmQDV::NewSet()
{
    // The document path is cleared first, so saveProposal no longer offers the previous set's
    // file.
    documentPath_.clear();
    const platform::Version v = platform::programVersion();
    // The watermark comes from the program version, for example Major 2 and Minor 5 give "QDV
    // 2.5". It goes on every watermark label.
    const QString watermark = QStringLiteral("QDV %1.%2").arg(v.Major).arg(v.Minor);
    for (auto* w : pv().lblWatermark)
        w->setCaption(watermark);
    // Card types and back kinds are set up before the lists that read them are filled, and the
    // settings before ShowSetSettings reads them.
    InitCardTypes(set_);
    InitCardBackKinds(set_);
    FillCardTypeList();
    cboNumber->clearList();
    for (int i = 1; i <= 6; ++i)
        cboNumber->addListItem(QString::number(i));
    cboNumber->setListIndex(1);
    cboAlignment->clearList();
    for (const char* t : {"AS BEFORE", "GOOD", "EVIL", "NEUTRAL"})
        cboAlignment->addListItem(QString::fromLatin1(t));
    FillStartAreaList();
    FillCardBackList();
    FillCharacterBackList();
    set_.DefaultBackground.clear();
    InitSetSettings(set_.Settings);
    set_.NumCards = 1;
    set_.CurrentCard = 1;
    // Cards is 1-based: slot 0 is unused and slot 1 is the single card that InitCard fills. The
    // scroll bar is then limited to the range 1..1.
    set_.Cards.assign(2, Card{});
    InitCard(set_, 1);
    hsbCard->setMin(1);
    hsbCard->setValueSilently(1);
    hsbCard->setMax(1);
    set_.NumLargeCards = 0;
    set_.CurrentLargeCard = 0;
    // The other card lists keep only their unused slot 0. A count of 0 and a current index of 0
    // mean the list is empty.
    set_.LargeCards.assign(1, LargeCard{});
    set_.NumCharacters = 0;
    set_.CurrentCharacter = 0;
    set_.Characters.assign(1, CharacterCard{});
    set_.NumNewCardBacks = 0;
    set_.CurrentNewCardBack = 0;
    set_.NewCardBacks.assign(1, NewCardBack{});
    // The controls are refreshed only once set_ is complete, because ShowSetSettings and ShowCard
    // read from it.
    ShowSetSettings();
    selectTab(1, false);
    CardSizeSwitch(1);
    ShowCard(set_.CurrentCard);
}

// ---------------------------------------------------------------- set panel

void frmQDV::showPathIn(TextBox* box, const QString& path)
{
    // An empty path only empties the box. Otherwise the box shows the file part and its tool tip
    // holds the full path.
    if (path.isEmpty()) {
        box->setText(QString());
        return;
    }
    box->setText(paths::filePart(path));
    box->setToolTip(path);
}

void frmQDV::placeSymbols()
{
    auto& p = pv();
    // Pins the symbol 2 units above the container's bottom edge, either at the left edge or 2
    // units in from the right. For example, a container 300 high with a box 40 high gives top 258.
    // The raise call keeps the symbol above the container's other children.
    auto place = [](render::PictureBox* box, render::PictureBox* container, bool atLeft) {
        const double top = container->Height() - box->Height() - 2;
        const double left = atLeft ? 0.0 : container->Width() - box->Width() - 2;
        box->Move(left, top);
        box->raise();
    };
    place(p.picSymbol, p.picCard, true);
    place(p.picSymbolLarge, p.picCardLarge, false);
    place(p.picSymbolCharacter, p.picBackgroundChar, false);
}

void frmQDV::ShowSetSettings()
{
    const SetSettings& s = set_.Settings;
    auto& p = pv();
    txtSetname->setText(s.SetName);
    txtSymbol->setText(paths::filePart(s.SymbolPath));
    // Visibility depends only on whether a path is set. A path that fails to load still shows the
    // boxes, but empty.
    const bool hasSymbol = !s.SymbolPath.isEmpty();
    const render::PictureLoad symbol = render::loadPicture(s.SymbolPath);
    for (auto* box : {p.picSymbol, p.picSymbolLarge, p.picSymbolCharacter}) {
        box->setVisible(hasSymbol);
        // A symbol that cannot be read empties the box: the previous set's
        // symbol never shows on this set's cards.
        if (hasSymbol && symbol.ok())
            box->setPicture(symbol.image);
        else if (hasSymbol)
            box->clearPicture();
    }
    // Hidden boxes are not moved.
    if (hasSymbol)
        placeSymbols();
    chkAutonumber->setValue(s.Autonumber ? 1 : 0);
    chkReplaceSpace->setValue(s.ReplaceSpaces ? 1 : 0);
    txtSaveTo->setText(s.SaveTo);
    txtFilenamePrefix->setText(s.FilenamePrefix);
    chkFileNr->setValue(s.AddCardNumber ? 1 : 0);
    p.picBack->setVisible(!s.NoBack);
    chkNoBack->setValue(s.NoBack ? 1 : 0);
    // SaveFormat is used directly as the list index.
    cboSaveFormat->setListIndex(s.SaveFormat);
    auto apply = [](render::Label* l, const FontRecord& f) {
        l->setFontName(f.Name);
        l->setFontSize(f.Size);
        l->setFontBold(f.Bold);
        l->setFontItalic(f.Italic);
        l->setForeColor(f.Color);
    };
    apply(p.lblType[0], s.FontType);
    apply(p.lblType[1], s.FontType);
    apply(p.lblNumber, s.FontNumber);
    apply(p.lblTitle, s.FontTitle);
    apply(p.lblBold, s.FontBoldText);
    apply(p.lblInformation, s.FontInformation);
    apply(p.lblAutonumber, s.FontAutonumber);
}

void frmQDV::txtSetname_Change()
{
    // Copies the text into the settings and builds the window title from it on each change.
    set_.Settings.SetName = txtSetname->text();
    setWindowTitle(set_.Settings.SetName + kCaptionTail);
}

// The prefix is stored exactly as typed, with no check.
void frmQDV::txtFilenamePrefix_Change() { set_.Settings.FilenamePrefix = txtFilenamePrefix->text(); }

// ---------------------------------------------------------------- set commands

bool frmQDV::DoOpenKBX(const QString& path)
{
    // On a failed read nothing below runs: the document path, the tab and the controls stay as
    // they were.
    if (!ReadCardSet(set_, path))
        return false;
    // The path is stored as an absolute path, so saveProposal offers the same file even if the
    // working directory changes later.
    documentPath_ = QFileInfo(path).absoluteFilePath();
    selectTab(1, false);
    CardSizeSwitch(1);
    // The bar is moved to 1 silently, before its maximum changes. ShowCard(1) then shows the card
    // itself.
    hsbCard->setValueSilently(1);
    hsbCard->setMax(set_.NumCards);
    {
        // The guard holds FillingControls only for this block, so the three refills run under it
        // and ShowCard below does not.
        FillingGuard filling(FillingControls);
        FillCardBackList();
        FillCardTypeList();
        ShowSetSettings();
    }
    set_.CurrentCard = 1;
    ShowCard(1);
    hsbCardLarge->setValueSilently(1);
    hsbCardLarge->setMax(set_.NumLargeCards);
    // A current index of 0 stands for an empty list and 1 for its first card. For example, a file
    // with no large cards leaves CurrentLargeCard at 0 and the bar's maximum at 0.
    set_.CurrentLargeCard = set_.NumLargeCards > 0 ? 1 : 0;
    hsbCharacter->setValueSilently(1);
    hsbCharacter->setMax(set_.NumCharacters);
    set_.CurrentCharacter = set_.NumCharacters > 0 ? 1 : 0;
    // The user-made backs start again at the first one, so the index never
    // points past the end of a shorter list.
    hsbNewCardBack->setValueSilently(1);
    hsbNewCardBack->setMax(set_.NumNewCardBacks);
    set_.CurrentNewCardBack = set_.NumNewCardBacks > 0 ? 1 : 0;
    return true;
}

void frmQDV::OpenSet()
{
    // Opening replaces the set on screen, so it asks as New and Exit do.
    if (!askSaveCurrentSet())
        return;
    // If the user cancels, ShowOpen gives an empty optional and the set on screen stays unchanged.
    dlgQDV.CancelError = true;
    dlgQDV.DialogTitle = QStringLiteral("Open card template");
    dlgQDV.Filter = kDocumentFilter;
    dlgQDV.DefaultExt = QStringLiteral("kbx");
    dlgQDV.FilterIndex = 2;
    dlgQDV.Flags = kOpenFlags;
    const auto path = dlgQDV.ShowOpen();
    if (!path)
        return;
    DoOpenKBX(*path);
}

bool frmQDV::SaveSet()
{
    dlgQDV.CancelError = true;
    dlgQDV.DialogTitle = QStringLiteral("Save Card Set");
    // Proposes the file of this session, or else a usable stored path, or else an empty name.
    dlgQDV.FileName = saveProposal();
    dlgQDV.Filter = kDocumentFilter;
    dlgQDV.DefaultExt = QStringLiteral("kbx");
    dlgQDV.FilterIndex = 2;
    dlgQDV.Flags = kSaveFlags;
    const auto path = dlgQDV.ShowSave();
    if (!path)
        return false;
    // FilePath goes into the set before the write, so the saved document records its own path. It
    // keeps that value even if WriteCardSet fails, while documentPath_ changes only on success.
    set_.Settings.FilePath = *path;
    if (!WriteCardSet(set_, *path))
        return false;
    documentPath_ = *path;
    return true;
}

QString frmQDV::saveProposal() const
{
    // The file the set came from or was last saved to: the path stored in
    // the document may be another machine's or the original of a copy.
    if (!documentPath_.isEmpty())
        return documentPath_;
    const QString& stored = set_.Settings.FilePath;
    const QFileInfo fi(stored);
    // A stored path counts only if it has no backslash, is absolute, and its folder exists on this
    // machine. Otherwise the dialog opens with no name.
    const bool usable = !stored.isEmpty() && !stored.contains(QLatin1Char('\\')) && fi.isAbsolute()
                        && fi.absoluteDir().exists();
    return usable ? stored : QString();
}

void frmQDV::ExportSetAsText()
{
    dlgQDV.CancelError = true;
    dlgQDV.DialogTitle = QStringLiteral("Save set as text");
    // The proposed name is the set name plus ".txt", so an empty set name gives ".txt".
    dlgQDV.FileName = set_.Settings.SetName + QStringLiteral(".txt");
    dlgQDV.Filter = kTextFilter;
    dlgQDV.DefaultExt = QStringLiteral("txt");
    dlgQDV.FilterIndex = 2;
    dlgQDV.Flags = kSaveFlags;
    const auto path = dlgQDV.ShowSave();
    if (!path)
        return;
    // Only the text file is written; set_ and the document path are left unchanged.
    WriteCardSetText(set_, *path);
}

void frmQDV::ChooseFont(FontRecord& font)
{
    dlgQDV.CancelError = true;
    dlgQDV.DialogTitle = QStringLiteral("Choose font");
    // offerFont loads the record into the dialog as the starting choice. The record changes only
    // when a choice is confirmed, so Cancel leaves the font as it was.
    render::offerFont(font, dlgQDV.Font);
    if (const auto chosen = dlgQDV.ShowFont())
        render::takeChosenFont(font, *chosen);
}

// ---------------------------------------------------------------- exit and new

bool frmQDV::askSaveCurrentSet()
{
    // Yes saves through the save dialog, No discards, and Cancel keeps the set. A result of true
    // means the caller may replace or drop the set.
    const Answer a = platform::messageBox(QStringLiteral("Save current set?"), Icon::Question,
                                          Buttons::YesNoCancel, QStringLiteral("Save..."));
    if (a == Answer::Yes)
        return SaveSet();   // a cancelled or failed save keeps the set on screen
    return a == Answer::No;
}

void frmQDV::closeEvent(QCloseEvent* e)
{
    // Once exiting_ is set, the close() from the toolbar's exit button does not ask a second time.
    // If the question is cancelled, the close is ignored and the window stays open.
    if (exiting_ || askSaveCurrentSet()) {
        exiting_ = true;
        e->accept();
    } else {
        e->ignore();
    }
}

// ---------------------------------------------------------------- toolbar

void frmQDV::tbCardCreator_ButtonClick(const QString& key)
{
    // Keys are the toolbar buttons' string keys; a key not listed here does nothing.
    if (key == QLatin1String("exit")) {
        if (askSaveCurrentSet()) {
            exiting_ = true;
            close();
        }
    } else if (key == QLatin1String("new")) {
        // The old set is replaced only once it is safe: saved, or the user said No.
        if (askSaveCurrentSet())
            NewSet();
    } else if (key == QLatin1String("save")) {
        // Save always goes through the dialog, even for a set that already has a file.
        SaveSet();
    } else if (key == QLatin1String("open")) {
        OpenSet();
    } else if (key == QLatin1String("changepicpath")) {
        ChangePicturePath();
    } else if (key == QLatin1String("setinfo")) {
        CustomizeSet();
    } else if (key == QLatin1String("choosefont")) {
        ChangeFonts();
    } else if (key == QLatin1String("exportback")) {
        // The output commands are given the whole window.
        output::ExportCardBacks(*this);
    } else if (key == QLatin1String("createone")) {
        output::CreateOneCard(*this);
    } else if (key == QLatin1String("createall")) {
        output::CreateAllOfTab(*this);
    } else if (key == QLatin1String("createsheet")) {
        output::CreateSheetsOfTab(*this);
    } else if (key == QLatin1String("html")) {
        output::CreateHTMLOfTab(*this);
    } else if (key == QLatin1String("exporttext")) {
        ExportSetAsText();
    } else if (key == QLatin1String("printcard")) {
        output::PrintCurrentCard(*this);
    } else if (key == QLatin1String("copy")) {
        CopyCard();
    } else if (key == QLatin1String("paste")) {
        PasteCard();
    } else if (key == QLatin1String("statistics")) {
        Statistics();
    } else if (key == QLatin1String("about")) {
        ShowAbout();
    }
}

// ---------------------------------------------------------------- window events

void frmQDV::ShowHelp()
{
    // The lines are joined with CR LF into a single message.
    const QStringList lines = {
        QStringLiteral("This is a very small help."),
        QString(),
        QStringLiteral("Shortcuts"),
        QStringLiteral("  Ctrl-S - Save card set"),
        QStringLiteral("  Ctrl-O - Open card set"),
        QStringLiteral("  Ctrl-N - New card"),
        QStringLiteral("  Ctrl-, - Previous card"),
        QStringLiteral("  Ctrl-. - Next card"),
        QString(),
        QStringLiteral("Click on a picture and nudge it with arrow keys."),
        QStringLiteral("Change frame size with shift+arrow keys."),
    };
    platform::messageBox(lines.join(QStringLiteral("\r\n")), Icon::Information, Buttons::Ok,
                         QStringLiteral("Help"));
}

void frmQDV::Form_KeyDown(int keyCode, int shift)
{
    // tab is 1-based: 1 is ordinary cards, 2 large cards and 3 characters, matching bars[tab - 1]
    // and the three add commands. On any other tab the N, comma and period branches do nothing.
    const int tab = selectedTabIndex();
    HScrollBar* bars[] = {hsbCard, hsbCardLarge, hsbCharacter};
    // Each shortcut except the first needs shift to be exactly 2, so a chord with further
    // modifiers matches none of them.
    if (keyCode == 112) {
        ShowHelp();
    } else if (keyCode == 79 && shift == 2) {
        OpenSet();
    } else if (keyCode == 83 && shift == 2) {
        SaveSet();
    } else if (keyCode == 78 && shift == 2) {
        if (tab == 1)
            cmdCardAdd_Click();
        else if (tab == 2)
            cmdCardAddLarge_Click();
        else if (tab == 3)
            cmdCharacterAdd_Click();
    } else if (keyCode == 188 && shift == 2) {
        if (tab >= 1 && tab <= 3) {
            HScrollBar* b = bars[tab - 1];
            // Stepping stops at the bar's ends instead of wrapping around. It uses the plain
            // setValue, not the silent one used while loading.
            if (b->value() > b->minimum())
                b->setValue(b->value() - 1);
        }
    } else if (keyCode == 190 && shift == 2) {
        if (tab >= 1 && tab <= 3) {
            HScrollBar* b = bars[tab - 1];
            if (b->value() < b->maximum())
                b->setValue(b->value() + 1);
        }
    }
}

bool frmQDV::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees every key before the control that has the focus and
    // never takes it away from that control.
    if (watched == lblSetName && event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton && lblSetName->rect().contains(me->position().toPoint()))
            lblSetName_Click();
    }
    // A release in this window ends the press; releases that reach a box
    // shown for the press do not, as the press still travels on afterwards.
    if (event->type() == QEvent::KeyRelease) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this)
            keyPressSeen_ = {};
    }
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != this)
            return QWidget::eventFilter(watched, event);
        const auto* ke = static_cast<QKeyEvent*>(event);
        // A press the focused control leaves alone travels on to its parents;
        // by then a box shown for it may have taken the focus away, so the
        // press is known by the event itself, never by the focus.
        KeyPressSeen& seen = keyPressSeen_;
        // When the same press reaches an ancestor of the widget that last saw it, it is only
        // recorded there, so Form_KeyDown runs once per press as the press moves up the parent
        // chain. The timestamp check keeps a new event at a reused address from being taken for
        // the old one.
        if (seen.event == ke && seen.time == ke->timestamp() && seen.at && seen.at != w && w->isAncestorOf(seen.at)) {
            seen.at = w;
            return QWidget::eventFilter(watched, event);
        }
        // With no focus widget, the window itself is the target. Only the press as seen at its
        // target can trigger a shortcut, and keys that virtualKey maps to 0 are ignored.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (w == target) {
            seen = {ke, ke->timestamp(), w};
            if (const int vk = virtualKey(ke->key()))
                Form_KeyDown(vk, shiftMask(ke->modifiers()));
        }
    }
    // No event is consumed here; every event goes to the base filter, so the focused control still
    // receives each key.
    return QWidget::eventFilter(watched, event);
}

void frmQDV::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Only the bare background answers; labels pass their clicks on to us.
    if (childAt(e->position().toPoint()))
        return;
    const platform::Version v = platform::programVersion();
    // For example, Major 2, Minor 5 and Revision 1 show "Version 2.5.1".
    platform::messageBox(QStringLiteral("Version %1.%2.%3").arg(v.Major).arg(v.Minor).arg(v.Revision),
                         Icon::Information, Buttons::Ok, QStringLiteral("Hello!"));
}

void frmQDV::lblSetName_Click()
{
    const QRect outer = frameGeometry();
    // A fixed 15 twips per pixel is used rather than a value read from the screen. For example, a
    // frame 600 pixels high gives 9000 twips and converts back to 600.
    const double tpp = 15.0;
    // The value is rounded through float and printed with 7 significant digits, so values of 10
    // million or more switch to exponent form.
    auto single = [](double v) { return QString::number(double(float(v)), 'g', 7); };
    const double hTw = outer.height() * tpp;
    const double wTw = outer.width() * tpp;
    // The offsets are picCard's position within its parent, taken from its geometry and not
    // converted to twips.
    const QString text = QStringLiteral("Form height (Twip):") + single(hTw) + QStringLiteral(", Form width (Twip):")
                         + single(wTw) + QStringLiteral("\r\nForm height:") + single(hTw / tpp)
                         + QStringLiteral(", Form width:") + single(wTw / tpp) + QStringLiteral("\r\nOffset top:")
                         + single(pv().picCard->geometry().top()) + QStringLiteral(", Offset left:")
                         + single(pv().picCard->geometry().left());
    platform::messageBox(text, Icon::None, Buttons::Ok, QStringLiteral("Offset info"));
}

} // namespace vh::editor
