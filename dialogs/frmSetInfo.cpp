/*
 * Edits the set's own card back kinds, card types and default background on three tab frames,
 * writing every accepted change straight into the CardSet. The two lists show only the rows after
 * the built-in ones, so list entry e is set row e + kOwnBackKinds or e + kOwnCardTypes, while the
 * two default combo boxes list every row from 1, so entry e there is row e + 1. After each add,
 * rename or delete, Initialize rebuilds all lists and combos with filling_ set, so the selection
 * signals from clearing and refilling change nothing. A delete shifts the later rows down and
 * repoints the cards, the held card and the default that used them.
 */
#include "frmSetInfo.h"

#include "document/DocumentText.h"
#include "document/Paths.h"
#include "document/SetState.h"
#include "platform/LineEdits.h"
#include "render/PictureFile.h"
#include "render/PictureStore.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRegularExpression>

#include <cmath>

namespace vh::dialogs {

using platform::Buttons;
using platform::Icon;

namespace {

// Rows 1 to kBuiltInCardBackKinds are built-in and row 0 is unused, so entry 0 of lstCB is the
// first row after them; the same holds for card types and lstCT.
constexpr int kOwnBackKinds = kBuiltInCardBackKinds + 1;   // first row of lstCB
constexpr int kOwnCardTypes = kBuiltInCardTypes + 1;       // first row of lstCT

// Pairs of description and pattern separated by "|"; filterIndex 2 in choosePicture picks the
// second pair, the picture files.
const QString kPictureFilter =
    QStringLiteral("All files(*.*)|*.*|Picture files (*.bmp;*.jpg;*.gif;*.wmf)|*.bmp;*.jpg;*.gif;*.wmf");
const QString kMissing = QStringLiteral("Missing information");

void refuse(const QString& text) { platform::messageBox(text, Icon::Exclamation, Buttons::Ok, kMissing); }

// A row number held elsewhere follows the rows that move down; one that
// named the deleted row becomes `orphan`.
void repoint(Int16& ref, int deleted, Int16 orphan)
{
    // With row 3 deleted: a reference to 3 becomes `orphan`, 5 becomes 4, and 2 stays 2. An orphan
    // of -1 lies below every deleted row, so it is never shifted.
    if (ref == deleted)
        ref = orphan;
    else if (ref > deleted)
        ref = Int16(ref - 1);
}

// The set's lists keep row 0 unused and `count` rows after it.
template <class Row> Row& appendRow(std::vector<Row>& rows, Int16& count)
{
    // The vector always holds count + 1 rows because of row 0. With count 4 and size 5, the count
    // becomes 5, the size 6, and rows[5] is returned. Any rows past the old count are dropped by
    // the resize.
    count = Int16(count + 1);
    rows.resize(size_t(count) + 1);
    return rows[size_t(count)];
}

template <class Row> void removeRow(std::vector<Row>& rows, Int16& count, int k)
{
    // Erase then resize keeps the size at count + 1: count 5 and size 6 with row 3 deleted give
    // count 4 and size 5.
    rows.erase(rows.begin() + k);
    count = Int16(count - 1);
    rows.resize(size_t(count) + 1);
}

// Every card's row number in a list, and the held card's, follows a deleted row.
void repointCards(CardSet& set, Card* held, Int16 Card::*ref, int deleted, Int16 orphan)
{
    // Stops at NumCards or at the end of the vector, whichever comes first.
    for (int i = 1; i <= set.NumCards && size_t(i) < set.Cards.size(); ++i)
        repoint(set.Cards[size_t(i)].*ref, deleted, orphan);
    if (held)
        repoint(held->*ref, deleted, orphan);
}

// Shows a picture file in a panel. A picture that cannot be read leaves what
// the panel showed; false then.
bool showPictureFile(PicturePanel* panel, const QString& path)
{
    const render::PictureLoad pic = render::loadPicture(path);
    if (pic.ok())
        panel->setPicture(pic.image);
    return pic.ok();
}

// A single-line text box: the text is kept whole, and line breaks are not allowed to split it.
QLineEdit* box(QWidget* parent, int x, int y, int w, int h = 19)
{
    auto* b = place(new QLineEdit(parent), x, y, w, h);
    platform::keepWholeText(b);
    platform::keepOnOneLine(b);
    return b;
}

// A small "..." browse button that takes the focus when clicked.
QToolButton* dots(QWidget* parent, int x, int y)
{
    auto* b = place(new QToolButton(parent), x, y, 17, 19);
    b->setText(QStringLiteral("..."));
    takeFocusOnClick(b);
    return b;
}

} // namespace

frmSetInfo::frmSetInfo(CardSet& set, FileChooser chooseFile, QWidget* parent)
    : QDialog(parent), set_(set), chooseFile_(std::move(chooseFile))
{
    setDialogFrame(*this, QStringLiteral("Customize Set"), px(7110), px(5640), Border::Dialog);

    const TabStrip strip = tabStrip(
        this, {QStringLiteral("Cardback"), QStringLiteral("Cardtype"), QStringLiteral("Background")}, px(120),
        px(120), px(6855), px(4935));
    tabSet = strip.tabs;
    tabBody = strip.body;

    // All three frames share one rectangle; tabSet_Click keeps exactly one of them visible.
    auto frame = [this] { return place(new QWidget(this), px(240), px(480), px(6615), px(4455)); };
    fraCB = frame();
    fraCT = frame();
    fraBG = frame();
    buildCardBackFrame();
    buildCardTypeFrame();
    buildBackgroundFrame();
    // The dialog opens on the Cardback tab.
    fraCT->hide();
    fraBG->hide();

    cmdClose = place(new QPushButton(QStringLiteral("Close"), this), px(6000), px(5160), px(975), px(375));
    // Neither Enter nor Escape means anything to the dialog as a whole.
    cmdClose->setAutoDefault(false);
    cmdClose->setDefault(false);

    connect(tabSet, &QTabBar::currentChanged, this, &frmSetInfo::tabSet_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSetInfo::cmdClose_Click);
    // Initialize clears and refills lstCB, which emits currentRowChanged; filling_ keeps that from
    // reaching lstCB_Click.
    connect(lstCB, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            lstCB_Click();
    });
    // A click on the row already selected shows it again, as a first click does.
    connect(lstCB, &QListWidget::itemClicked, this, [this] {
        if (!filling_)
            lstCB_Click();
    });
    connect(lstCB, &QListWidget::itemDoubleClicked, this, &frmSetInfo::lstCB_DblClick);
    connect(cmdCBPic, &QToolButton::clicked, this, &frmSetInfo::cmdCBPic_Click);
    connect(cmdCBAdd, &QToolButton::clicked, this, &frmSetInfo::cmdCBAdd_Click);
    connect(cmdCBDelete, &QToolButton::clicked, this, &frmSetInfo::cmdCBDelete_Click);
    // Without the guard, the first item added while filling would become current and reset
    // DefaultCardBackKind to 1.
    connect(cboCBDefault, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            cboCBDefault_Click();
    });
    connect(cmdCTAdd, &QToolButton::clicked, this, &frmSetInfo::cmdCTAdd_Click);
    connect(cmdCTDelete, &QToolButton::clicked, this, &frmSetInfo::cmdCTDelete_Click);
    // Likewise, filling would otherwise copy row 1's texts into all five type defaults.
    connect(cboCTDefault, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            cboCTDefault_Click();
    });
    connect(cmdBGPic, &QToolButton::clicked, this, &frmSetInfo::cmdBGPic_Click);
    // The filter selects a box's text on focus and runs the two LostFocus handlers.
    for (QLineEdit* b : {txtCBName, txtCTName, txtCTName2, txtCTNameRev, txtCTNameRev2, txtCTNumber})
        b->installEventFilter(this);
}

void frmSetInfo::buildCardBackFrame()
{
    QWidget* f = fraCB;
    lstCB = place(new QListWidget(f), px(240), px(360), px(3495), px(2205));
    cmdCBDelete = place(deleteButton(f), px(3760), px(360), px(255), px(285));
    txtCBName = box(f, px(960), px(2760), px(2775));
    label(f, QStringLiteral("Name:"), px(240), px(2760) + 2, px(615), px(255), txtCBName);
    cmdCBAdd = place(addButton(f), px(3760), px(2760), px(255), px(285));
    txtCBPicture = box(f, px(960), px(3120), px(2415));
    // The picture box can be set only with the "..." button, never by typing.
    txtCBPicture->setReadOnly(true);
    txtCBPicture->setFocusPolicy(Qt::ClickFocus);
    label(f, QStringLiteral("Picture:"), px(240), px(3120) + 2, px(735), px(255));
    cmdCBPic = dots(f, px(3480), px(3120));
    cboCBDefault = place(new QComboBox(f), px(960), px(3840), px(2895), 21);
    label(f, QStringLiteral("Default:"), px(240), px(3900), px(735), px(255), cboCBDefault);
    picCB = place(new PicturePanel(f), px(4200), px(360), px(2265), px(3825));
    setTabOrder(lstCB, cmdCBDelete);
    setTabOrder(cmdCBDelete, txtCBName);
    setTabOrder(txtCBName, cmdCBAdd);
    setTabOrder(cmdCBAdd, cmdCBPic);
    setTabOrder(cmdCBPic, cboCBDefault);
}

void frmSetInfo::buildCardTypeFrame()
{
    QWidget* f = fraCT;
    label(f, QStringLiteral("Name:"), px(720), px(360), 90, 17);
    label(f, QStringLiteral("Reversed:"), px(2280), px(360), 90, 17);
    label(f, QStringLiteral("Line 1"), px(120), px(600) + 2, 38, 17);
    label(f, QStringLiteral("Line 2"), px(120), px(960) + 2, 38, 17);
    txtCTName = box(f, px(720), px(600), px(1455));
    txtCTNameRev = box(f, px(2280), px(600), px(1455));
    txtCTName2 = box(f, px(720), px(960), px(1455));
    txtCTNameRev2 = box(f, px(2280), px(960), px(1455));
    txtCTNumber = box(f, px(720), px(1680), px(495));
    label(f, QStringLiteral("Number:"), px(720), px(1440), 90, 17, txtCTNumber);
    cmdCTAdd = place(addButton(f), px(720), px(2040), px(255), px(285));
    lstCT = place(new QListWidget(f), px(3840), px(600), px(2415), px(2205));
    cmdCTDelete = place(deleteButton(f), px(6280), px(600), px(255), px(285));
    cboCTDefault = place(new QComboBox(f), px(960), px(3840), px(2895), 21);
    label(f, QStringLiteral("Default:"), px(240), px(3900), px(735), px(255), cboCTDefault);
    // Both name lines first: leaving each fills its reversed box.
    const QWidget* order[] = {txtCTName, txtCTName2, txtCTNameRev, txtCTNameRev2, txtCTNumber,
                              cmdCTAdd, lstCT, cmdCTDelete, cboCTDefault};
    // Chains each widget to the next, in the order of the array.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
}

void frmSetInfo::buildBackgroundFrame()
{
    QWidget* f = fraBG;
    label(f, QStringLiteral("Default card background picture:"), px(240), px(360), px(2655), px(255));
    txtBackground = box(f, px(240), px(600), px(3375));
    txtBackground->setReadOnly(true);
    txtBackground->setFocusPolicy(Qt::ClickFocus);
    cmdBGPic = dots(f, px(3720), px(600));
    picBackground = place(new PicturePanel(f), px(4200), px(360), px(2265), px(3825));
}

bool frmSetInfo::eventFilter(QObject* watched, QEvent* event)
{
    // Any filtered line edit selects all its text when focused; only the two left name boxes react
    // to losing focus.
    if (event->type() == QEvent::FocusIn) {
        if (auto* b = qobject_cast<QLineEdit*>(watched))
            SelectAllText(b);
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == txtCTName)
            txtCTName_LostFocus();
        else if (watched == txtCTName2)
            txtCTName2_LostFocus();
    }
    // Passing the event on lets the boxes still get their focus events.
    return QDialog::eventFilter(watched, event);
}

void frmSetInfo::keyPressEvent(QKeyEvent* e)
{
    // No cancel button: Escape does not close the dialog.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------- helpers

QString frmSetInfo::CardTypeNumberText(Int16 number) { return QString::number(number); }

// Gives -1 for anything but a plain number in the range 0 to 32767. " 2.5 " gives 2 and "3.5"
// gives 4, "1e3" gives 1000, "1,5" fails the pattern, and "-0.4" rounds to minus zero, which is
// not below 0, so it gives 0.
Int16 frmSetInfo::ParseCardTypeNumber(const QString& text)
{
    // Blanks around, a sign, digits with at most one decimal point, an
    // exponent; the same whatever the user's locale.
    static const QRegularExpression numeric(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!numeric.match(text).hasMatch())
        return -1;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);   // C locale: "." only
    if (!ok || !std::isfinite(v))
        return -1;
    const double r = std::nearbyint(v);               // halves to even
    // Negative numbers are refused because -1 means "no number": Initialize shows a number only
    // when it is 0 or more.
    if (r < 0 || r > 32767)
        return -1;
    return Int16(r);
}

void frmSetInfo::SelectAllText(QLineEdit* b) { b->setSelection(0, int(b->text().size())); }

std::optional<QString> frmSetInfo::choosePicture(const QString& initialDir)
{
    platform::FileRequest r;
    r.title = QStringLiteral("Choose picture");
    r.filter = kPictureFilter;
    r.filterIndex = 2;
    r.initialDir = initialDir;
    r.defaultExt = QStringLiteral("bmp");
    r.fileMustExist = true;
    r.pathMustExist = true;
    // Uses the chooser passed to the constructor, else the platform dialog. Cancelling, or an
    // empty path, gives no result.
    const auto chosen = chooseFile_ ? chooseFile_(r) : platform::dialogs().chooseFile(r);
    if (!chosen || chosen->path.isEmpty())
        return std::nullopt;
    return chosen->path;
}

void frmSetInfo::showBackKindPicture(int kind)
{
    // `kind` is a 1-based row of CardBackKinds and must lie within both the count and the vector.
    if (kind < 1 || kind > set_.NumCardBackKinds || size_t(kind) >= set_.CardBackKinds.size())
        return;
    const CardBackKind& row = set_.CardBackKinds[size_t(kind)];
    if (row.BuiltIn) {
        // Built-in backs come from the picture store, which counts from 0, so kind 1 is image 0.
        picCB->setPicture(render::store::imgCB(kind - 1));
        return;
    }
    // A file that cannot be read leaves the previous picture showing.
    showPictureFile(picCB, row.PicturePath);
}

void frmSetInfo::clearCardTypeBoxes()
{
    for (QLineEdit* b : {txtCTName, txtCTName2, txtCTNameRev, txtCTNameRev2, txtCTNumber})
        b->clear();
    // Returns the focus to the first name box for the next type.
    txtCTName->setFocus();
}

// ---------------------------------------------------------------- Initialize

void frmSetInfo::Initialize()
{
    // Set for the whole rebuild so no selection handler acts on a half-filled widget.
    filling_ = true;
    const int backKinds = doc::usedCount(set_.NumCardBackKinds, set_.CardBackKinds);
    lstCB->clear();
    for (int k = kOwnBackKinds; k <= backKinds; ++k)
        lstCB->addItem(set_.CardBackKinds[size_t(k)].Name);
    picCB->clearPicture();
    cboCBDefault->clear();
    // The combo lists every kind, built-in ones included, so its entry e is kind e + 1.
    for (int k = 1; k <= backKinds; ++k)
        cboCBDefault->addItem(set_.CardBackKinds[size_t(k)].Name);

    const int types = doc::usedCount(set_.NumCardTypes, set_.CardTypes);
    lstCT->clear();
    for (int t = kOwnCardTypes; t <= types; ++t) {
        const CardType& ct = set_.CardTypes[size_t(t)];
        QString entry = ct.TypeLeft + ct.SubTypeLeft;
        // TypeLeft and SubTypeLeft are joined with no space between them: "Hero" with an empty
        // second line and number 3 shows "Hero (3)", and a number of -1 shows no brackets.
        if (ct.Number >= 0)
            entry += QStringLiteral(" (") + CardTypeNumberText(ct.Number) + QLatin1Char(')');
        lstCT->addItem(entry);
    }
    // The row the defaults came from: the last one that matches all five
    // defaults, else the last one with the same left texts. Selecting it
    // here copies nothing, so opening the dialog never changes a default.
    cboCTDefault->clear();
    // Both are combo indexes, that is row - 1; when no row matches, both stay -1 and the combo is
    // left with no selection.
    int exact = -1, byLeft = -1;
    for (int t = 1; t <= types; ++t) {
        const CardType& ct = set_.CardTypes[size_t(t)];
        cboCTDefault->addItem(ct.TypeLeft + ct.SubTypeLeft);
        if (ct.TypeLeft == set_.DefaultTypeLeft && ct.SubTypeLeft == set_.DefaultSubTypeLeft) {
            byLeft = t - 1;
            if (ct.TypeRight == set_.DefaultTypeRight && ct.SubTypeRight == set_.DefaultSubTypeRight
                && ct.Number == set_.DefaultTypeNumber)
                exact = t - 1;
        }
    }
    cboCTDefault->setCurrentIndex(exact >= 0 ? exact : byLeft);

    txtBackground->setText(set_.DefaultBackground);
    if (set_.DefaultBackground.isEmpty())
        picBackground->clearPicture();
    else
        showPictureFile(picBackground, set_.DefaultBackground);
    // Cleared before the back-kind choice below, so that choice runs in full.
    filling_ = false;

    // The default back kind, shown as its choice shows it; one outside the
    // list (its row was removed behind our back) is taken as kind 1.
    if (backKinds > 0) {
        const int entry = set_.DefaultCardBackKind >= 1 && set_.DefaultCardBackKind <= backKinds
                              ? set_.DefaultCardBackKind - 1
                              : 0;
        // Refilling leaves the combo on its first item, and setting the index it already has emits
        // nothing, so the handler is called directly. The handler writes DefaultCardBackKind back,
        // which turns a default outside the list into 1.
        if (cboCBDefault->currentIndex() == entry)
            cboCBDefault_Click();
        else
            cboCBDefault->setCurrentIndex(entry);   // runs the choice
    }
}

// ---------------------------------------------------------------- tabs

void frmSetInfo::tabSet_Click()
{
    // Tabs are numbered from 1 here: 1 back kinds, 2 card types, 3 background.
    const int tab = tabSet->currentIndex() + 1;
    fraCB->setVisible(tab == 1);
    fraCT->setVisible(tab == 2);
    fraBG->setVisible(tab == 3);
}

// ---------------------------------------------------------------- card back kinds

void frmSetInfo::lstCB_Click()
{
    // Entries past the last own row are ignored.
    const int entry = lstCB->currentRow();
    const int k = entry + kOwnBackKinds;
    if (entry < 0 || k > set_.NumCardBackKinds)
        return;
    const CardBackKind& row = set_.CardBackKinds[size_t(k)];
    // The name box takes the list's text; the picture box and panel take the row's path.
    txtCBName->setText(lstCB->item(entry)->text());
    txtCBPicture->setText(row.PicturePath);
    showPictureFile(picCB, row.PicturePath);
}

void frmSetInfo::lstCB_DblClick()
{
    const int entry = lstCB->currentRow();
    const int k = entry + kOwnBackKinds;
    // A double click counts only with an item actually selected.
    if (entry < 0 || lstCB->selectedItems().isEmpty() || k > set_.NumCardBackKinds)
        return;
    const auto answer = platform::dialogs().inputText(QStringLiteral("New name:"), QStringLiteral("Rename cardback"),
                                                      lstCB->item(entry)->text());
    // Cancelling gives an empty name, which renames nothing.
    const QString name = platform::lineBreaksAsBlanks(answer.value_or(QString()));
    if (name.isEmpty())
        return;
    set_.CardBackKinds[size_t(k)].Name = name;
    // The rebuild shows the new name in both the list and the default combo.
    Initialize();
}

void frmSetInfo::cmdCBPic_Click()
{
    const auto path = choosePicture(LastFolder);
    if (!path)
        return;
    // A file that cannot be shown leaves the picture box and LastFolder as they were.
    if (!showPictureFile(picCB, *path))
        return;   // not a picture: nothing changes
    // The next picture choice starts in this file's folder.
    LastFolder = paths::folderPart(*path);
    txtCBPicture->setText(*path);
    // The path is stored in the set only by Add; the emptied name box waits for the new kind's
    // name.
    txtCBName->clear();
    txtCBName->setFocus();
}

void frmSetInfo::cmdCBAdd_Click()
{
    const QString name = platform::lineBreaksAsBlanks(txtCBName->text());
    const QString picture = platform::lineBreaksAsBlanks(txtCBPicture->text());
    if (name.isEmpty() || picture.isEmpty()) {
        refuse(QStringLiteral("You must give both a name and choose a file."));
        return;
    }
    // When the count is already at the Int16 limit, the add is dropped without a message.
    if (set_.NumCardBackKinds >= 32767)
        return;
    CardBackKind& row = appendRow(set_.CardBackKinds, set_.NumCardBackKinds);
    row.PicturePath = picture;
    row.Name = name;
    row.BuiltIn = false;
    Initialize();
}

void frmSetInfo::cmdCBDelete_Click()
{
    const int entry = lstCB->currentRow();
    const int k = entry + kOwnBackKinds;
    if (entry < 0 || lstCB->selectedItems().isEmpty() || k > set_.NumCardBackKinds)
        return;
    removeRow(set_.CardBackKinds, set_.NumCardBackKinds, k);
    // Cards and the default that used the row fall back to kind 1; the
    // rows above it moved down, so their numbers do too.
    repointCards(set_, heldCard, &Card::BackKind, k, 1);
    repoint(set_.DefaultCardBackKind, k, 1);
    Initialize();
}

void frmSetInfo::cboCBDefault_Click()
{
    const int entry = cboCBDefault->currentIndex();
    if (entry < 0)
        return;
    // Combo entry e stands for kind e + 1; the picture shown is that kind's, built-in or own.
    set_.DefaultCardBackKind = Int16(entry + 1);
    showBackKindPicture(entry + 1);
}

// ---------------------------------------------------------------- card types

void frmSetInfo::txtCTName_LostFocus()
{
    // Copies only into an empty reversed box, so a reversed name the user typed is kept.
    if (txtCTNameRev->text().isEmpty())
        txtCTNameRev->setText(txtCTName->text());
}

void frmSetInfo::txtCTName2_LostFocus()
{
    if (txtCTNameRev2->text().isEmpty())
        txtCTNameRev2->setText(txtCTName2->text());
}

void frmSetInfo::cmdCTAdd_Click()
{
    const QString name = platform::lineBreaksAsBlanks(txtCTName->text());
    const QString reversed = platform::lineBreaksAsBlanks(txtCTNameRev->text());
    // Both second lines may stay empty; only the two first lines are required.
    if (name.isEmpty()) {
        refuse(QStringLiteral("You must give the type a name."));
    } else if (reversed.isEmpty()) {
        refuse(QStringLiteral("You must give the type a reversed name."));
    } else if (set_.NumCardTypes < 32767) {
        CardType& row = appendRow(set_.CardTypes, set_.NumCardTypes);
        row.TypeLeft = name;
        row.SubTypeLeft = platform::lineBreaksAsBlanks(txtCTName2->text());
        row.TypeRight = reversed;
        row.SubTypeRight = platform::lineBreaksAsBlanks(txtCTNameRev2->text());
        // A number box that is empty or cannot be read gives -1, meaning no number.
        row.Number = ParseCardTypeNumber(txtCTNumber->text());
        row.BuiltIn = false;
        Initialize();
    }
    // Runs after a refusal as well, so the typed texts are cleared whether or not a type was
    // added.
    clearCardTypeBoxes();
}

void frmSetInfo::cmdCTDelete_Click()
{
    const int entry = lstCT->currentRow();
    const int k = entry + kOwnCardTypes;
    if (entry < 0 || lstCT->selectedItems().isEmpty() || k > set_.NumCardTypes)
        return;
    removeRow(set_.CardTypes, set_.NumCardTypes, k);
    // Cards keep their own type texts; only the row they came from moves.
    repointCards(set_, heldCard, &Card::TypeIndex, k, -1);
    Initialize();
}

void frmSetInfo::cboCTDefault_Click()
{
    // The combo lists every type from row 1, built-in ones included.
    const int k = cboCTDefault->currentIndex() + 1;
    if (k < 1 || k > set_.NumCardTypes || size_t(k) >= set_.CardTypes.size())
        return;
    const CardType& row = set_.CardTypes[size_t(k)];
    // The texts are copied rather than the row number, which is why Initialize finds the default's
    // row by comparing texts.
    set_.DefaultTypeLeft = row.TypeLeft;
    set_.DefaultSubTypeLeft = row.SubTypeLeft;
    set_.DefaultTypeRight = row.TypeRight;
    set_.DefaultSubTypeRight = row.SubTypeRight;
    set_.DefaultTypeNumber = row.Number;
}

// ---------------------------------------------------------------- background

void frmSetInfo::cmdBGPic_Click()
{
    // No start folder is given, and LastFolder is neither used nor updated here.
    const auto path = choosePicture(QString());
    if (!path)
        return;
    if (!showPictureFile(picBackground, *path))
        return;
    txtBackground->setText(*path);
    // Stored at once; the background has no Add step.
    set_.DefaultBackground = *path;
}

// Only hides: every change is already in the set.
void frmSetInfo::cmdClose_Click() { hide(); }

} // namespace vh::dialogs
