// Construction of the main window: every control at its place.

#include "MainWindow.h"

#include "render/CardPreviews.h"
#include "resources/BuiltinArt.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

namespace vh::editor {

namespace {

using dialogs::place;
using dialogs::takeFocusOnClick;

// Places a label at x, y with a given size in the parent's pixel coordinates. When a buddy is
// given, the label's & mnemonic moves focus to that control. Without a buddy the mnemonic does
// nothing.
QLabel* label(QWidget* parent, const QString& caption, int x, int y, int w = 65, int h = 17,
              QWidget* buddy = nullptr, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto* l = place(new QLabel(caption, parent), x, y, w, h);
    l->setAlignment(align);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

// The "..." button beside a field, 17 by 19 unless sized otherwise. It goes through
// takeFocusOnClick like every other text button built here.
QToolButton* dots(QWidget* parent, int x, int y, int w = 17, int h = 19)
{
    auto* b = place(new QToolButton(parent), x, y, w, h);
    b->setText(QStringLiteral("..."));
    takeFocusOnClick(b);
    return b;
}

// The same 17 by 19 size as a dots button, so the two sit side by side. The empty string gives the
// delete button no tooltip.
QToolButton* delPicture(QWidget* parent, int x, int y)
{
    return place(pictureButton(parent, art::deleteGlyph(), QString()), x, y, 17, 19);
}

QToolButton* textButton(QWidget* parent, const QString& caption, int x, int y, int w, int h)
{
    auto* b = place(new QToolButton(parent), x, y, w, h);
    b->setText(caption);
    takeFocusOnClick(b);
    return b;
}

// Every record counter starts as "1 (1)", the "current (count)" form that counterText writes
// later. It is centred, so fitCounter can widen it around its centre.
QLabel* counter(QWidget* parent, int x, int y)
{
    auto* l = place(new QLabel(QStringLiteral("1 (1)"), parent), x, y, 49, 17);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return l;
}

// A counter reads up to "32767 (32767)". It grows from its design width
// only as far as its font needs: into the gap after the delete button
// first, then into the start of the scroll bar, whose right end stays.
void fitCounter(QLabel* counter, const QWidget* deleteButton, QWidget* bar)
{
    constexpr int kGap = 3;
    // The 4 pixels are a margin beyond the widest text the counter can show. The measure uses the
    // counter's own font, which it inherits from the window, so the window font must be set before
    // any frame is built.
    const int needed = counter->fontMetrics().horizontalAdvance(QStringLiteral("32767 (32767)")) + 4;
    QRect r = counter->geometry();
    // When the font already fits the design width, nothing moves.
    if (needed <= r.width())
        return;
    // Keeps the old centre, but never comes closer than kGap to the delete button. Example: the
    // delete button at x 35, width 17, has right() 51, so left is at least 55. A counter at 56,
    // width 49, has centre 80. With needed 70, 80 - 35 = 45, so left becomes 55 and the counter
    // spans 55 to 124.
    const int left = std::max(deleteButton->geometry().right() + 1 + kGap, r.center().x() - needed / 2);
    r = QRect(left, r.y(), needed, r.height());
    counter->setGeometry(r);
    const QRect b = bar->geometry();
    // Continuing the example: a bar at 112, width 105, has right() 216. The counter's right() is
    // 124, so barLeft = max(112, 128) = 128.
    const int barLeft = std::max(b.left(), r.right() + 1 + kGap);
    // Building the rectangle from two points keeps the bar's bottom-right corner, so only its left
    // edge moves.
    bar->setGeometry(QRect(QPoint(barLeft, b.top()), b.bottomRight()));
}

// Toolbar pictures carry light grey where they are transparent.
QIcon toolbarIcon(const QString& key)
{
    // Converting to ARGB32 lets setPixel write alpha. The 0xFFFFFF mask drops the alpha byte from
    // pixel(), so only the colour is compared.
    QImage img = art::toolbarImage(key).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0)
                img.setPixel(x, y, 0);
    // Pixels set to 0 are fully transparent, so the toolbar background shows through them.
    return QIcon(QPixmap::fromImage(img));
}

} // namespace

// The build steps put controls at absolute pixel positions. The check boxes set to 1 while
// building do so before connectHandlers, so no click handler is connected yet to run.
frmQDV::frmQDV(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Vornhald Card Set Creator"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // All geometry is absolute, so the window keeps one fixed size and the fixed-size hint.
    setFixedSize(616, 532);
    QFont f(QStringLiteral("Liberation Sans"));
    // Every child inherits this 11-pixel font. fitCounter measures with it, so it is set before
    // the build steps.
    f.setPixelSize(11);
    setFont(f);
    setWindowIcon(art::programIconSet());

    buildToolbar();

    // The tabs are added in this order, so Card is index 0 and Card Back is index 3.
    tbCard = place(new QTabBar(this), 320, 40, 289, 24);
    tbCard->setDrawBase(false);
    tbCard->setExpanding(false);
    for (const char* t : {"Card", "Large Card", "Character", "Card Back"})
        tbCard->addTab(QString::fromLatin1(t));
    // The four tab frames are built at (328, 64), inside this raised panel, and all of them
    // overlap there.
    tabBody = place(new QFrame(this), 320, 62, 289, 461);
    tabBody->setFrameShape(QFrame::StyledPanel);
    tabBody->setFrameShadow(QFrame::Raised);

    buildSetPanel();
    buildCardFrame();
    buildLargeFrame();
    buildCharacterFrame();
    buildCardBackFrame();

    // The previews are created with the window as their parent, after every control exists.
    previews = std::make_unique<render::CardPreviews>(this);

    // Handlers are connected only once every control and the previews exist.
    connectHandlers();
    // The filter is installed on the application, so it sees events of every object, not only this
    // window's. The destructor removes it, so no event reaches a destroyed window.
    qApp->installEventFilter(this);
}

frmQDV::~frmQDV()
{
    qApp->removeEventFilter(this);
}

void frmQDV::buildToolbar()
{
    // A fixed toolbar across the full 616-pixel width, with 16 by 16 icons.
    tbCardCreator = place(new QToolBar(this), 0, 0, 616, 28);
    tbCardCreator->setIconSize(QSize(16, 16));
    tbCardCreator->setMovable(false);
    tbCardCreator->setFloatable(false);
    struct B { const char* key; const char* image; const char* tip; };
    // A null entry marks a separator. The key names the action and is handed to
    // tbCardCreator_ButtonClick; the image key may differ from it, as with setinfo and cardeditor.
    static const B buttons[] = {
        {"exit", "exit", "Exit card set creator"}, {nullptr, nullptr, nullptr},
        {"new", "new", "New card set"}, {"open", "open", "Open card set"}, {"save", "save", "Save card set"},
        {nullptr, nullptr, nullptr},
        {"changepicpath", "changepicpath", "Change path for pictures in set"}, {nullptr, nullptr, nullptr},
        {"copy", "copy", "Copy current card"}, {"paste", "paste", "Paste current card"},
        {nullptr, nullptr, nullptr},
        {"setinfo", "cardeditor", "Set card defaults"}, {"choosefont", "choosefont", "Set card fonts"},
        {"exportback", "exportback", "Export cardbacks to disk"}, {nullptr, nullptr, nullptr},
        {"createone", "createone", "Create one card"}, {"createall", "createall", "Create all cards"},
        {"createsheet", "createsheet", "Create cardsheets"},
        {"html", "html", "Generate HTML"}, {"exporttext", "exporttext", "Export set to textfile"},
        {"printcard", "print", "Print the current card"}, {nullptr, nullptr, nullptr},
        {"statistics", "statistics", "Show statistics"}, {nullptr, nullptr, nullptr},
        {"about", "about", "About"},
    };
    for (const B& b : buttons) {
        if (!b.key) {
            tbCardCreator->addSeparator();
            continue;
        }
        // The action has empty text, so the tooltip alone describes the button.
        QAction* a = tbCardCreator->addAction(toolbarIcon(QString::fromLatin1(b.image)), QString());
        const QString key = QString::fromLatin1(b.key);
        a->setObjectName(key);
        a->setToolTip(QString::fromLatin1(b.tip));
        // The key is captured by value, so each action passes its own key when triggered.
        connect(a, &QAction::triggered, this, [this, key] { tbCardCreator_ButtonClick(key); });
    }
}

void frmQDV::buildSetPanel()
{
    // The set panel sits left of the tabs. Its labels have no buddy and no mnemonic.
    fraSet = place(new QGroupBox(QStringLiteral(" Set Info "), this), 8, 40, 305, 217);
    QWidget* p = fraSet;
    txtSetname = place(new TextBox(p), 64, 24, 225, 19);
    lblSetName = label(p, QStringLiteral("Name:"), 16, 24, 49, 17);
    txtSymbol = place(new TextBox(p), 64, 48, 185, 19);
    // Symbol and Save to are read-only, so only code changes their text.
    txtSymbol->setReadOnly(true);
    label(p, QStringLiteral("Symbol:"), 16, 48, 41);
    cmdSymbol = dots(p, 256, 48);
    cmdDelSymbol = delPicture(p, 272, 48);
    chkAutonumber = place(new CheckBox(QStringLiteral("Autonumber"), p), 64, 72, 81, 17);
    txtSaveTo = place(new TextBox(p), 64, 96, 201, 19);
    txtSaveTo->setReadOnly(true);
    label(p, QStringLiteral("Save to:"), 16, 96, 41);
    cmdSaveTo = dots(p, 272, 96);
    txtFilenamePrefix = place(new TextBox(p), 144, 120, 121, 19);
    label(p, QStringLiteral("Filename prefix:"), 64, 120, 81);
    chkNoBack = place(new CheckBox(QStringLiteral("No back"), p), 64, 144, 65, 13);
    chkFileNr = place(new CheckBox(QStringLiteral("Add card number"), p), 144, 144, 105, 13);
    chkReplaceSpace = place(new CheckBox(QStringLiteral("Replace all spaces with underline"), p), 64, 163, 193, 13);
    // A non-editable box. addListItem runs no handler and selects nothing, so no format is
    // selected after building.
    cboSaveFormat = place(new ComboBox(false, p), 144, 184, 57, 21);
    for (const char* t : {"BMP", "JPG", "GIF"})
        cboSaveFormat->addListItem(QString::fromLatin1(t));
    label(p, QStringLiteral("Save format:"), 64, 187, 81);
}

void frmQDV::buildCardFrame()
{
    // Each label is created after its control, so the buddy pointer already exists.
    fraCard = place(new QWidget(this), 328, 64, 273, 450);
    QWidget* p = fraCard;
    txtTitle = place(new TextBox(p), 88, 16, 169, 19);
    label(p, QStringLiteral("&Title:"), 16, 16, 65, 17, txtTitle);
    cboType = place(new ComboBox(true, p), 88, 40, 169, 21);
    label(p, QStringLiteral("T&ype:"), 16, 40, 57, 17, cboType);
    chkOneLine = place(new CheckBox(QStringLiteral("One &line on top"), p), 88, 64, 97, 13);
    cboNumber = place(new ComboBox(true, p), 88, 80, 169, 21);
    label(p, QStringLiteral("&Number:"), 16, 80, 65, 17, cboNumber);
    txtPicture = place(new TextBox(p), 88, 112, 129, 19);
    txtPicture->setReadOnly(true);
    cmdGetPic = dots(p, 223, 112);
    cmdDelPic = delPicture(p, 240, 112);
    // The picture field is read-only, so its mnemonic focuses the browse button instead.
    label(p, QStringLiteral("&Picture:"), 16, 112, 65, 17, cmdGetPic);
    chkShowPicture = place(new CheckBox(QStringLiteral("&Use picture"), p), 88, 132, 81, 17);
    chkShowPicture->setValue(1);
    // The starting text has the same form frameDimensions writes when a handle moves.
    lblPicDim = label(p, QStringLiteral("138W * 105H"), 184, 134, 73, 17, nullptr, Qt::AlignRight | Qt::AlignTop);
    chkFrame = place(new CheckBox(QStringLiteral("Use &frames"), p), 88, 151, 81, 13);
    chkFrame->setValue(1);
    chkResize = place(new CheckBox(QStringLiteral("&Resize"), p), 192, 151, 65, 13);
    txtArtist = place(new TextBox(p), 88, 168, 169, 19);
    label(p, QStringLiteral("Art&ist:"), 16, 168, 65, 17, txtArtist);
    txtBold = place(new TextBox(p), 88, 192, 169, 19);
    label(p, QStringLiteral("B&old text:"), 16, 192, 65, 17, txtBold);
    txtInfo = place(new MultiTextBox(p), 88, 216, 169, 89);
    label(p, QStringLiteral("&Information:"), 16, 216, 65, 17, txtInfo);
    txtBackground = place(new TextBox(p), 88, 312, 129, 19);
    txtBackground->setReadOnly(true);
    cmdBackPic = dots(p, 223, 312);
    cmdDelBackPic = delPicture(p, 240, 312);
    label(p, QStringLiteral("&Background:"), 16, 312, 65, 17, cmdBackPic);
    cboCardBack = place(new ComboBox(false, p), 88, 344, 169, 21);
    label(p, QStringLiteral("C&ard back:"), 16, 344, 65, 17, cboCardBack);
    picColour = place(new Swatch(p), 88, 376, 49, 19);
    cmdColour = dots(p, 144, 376);
    label(p, QStringLiteral("&Colour:"), 16, 379, 65, 17, cmdColour);
    // The copies box and its UpDown spinner sit side by side to the right of the colour swatch.
    txtCopy = place(new TextBox(p), 221, 376, 20, 19);
    udCopy = place(new UpDown(p), 240, 376, 16, 19);
    label(p, QStringLiteral("&Multiple:"), 176, 379, 41, 17, txtCopy);
    cmdCardAdd = place(pictureButton(p, art::addGlyph(), QStringLiteral("Add a new card")), 16, 408, 17, 17);
    cmdCardDelete = place(pictureButton(p, art::deleteGlyph(), QStringLiteral("Delete current card")), 35, 408, 17, 17);
    lblCurrentCard = counter(p, 56, 408);
    hsbCard = place(new HScrollBar(p), 112, 408, 105, 17);
    // fitCounter needs the delete button and the scroll bar already placed, so it runs after both
    // are built.
    fitCounter(lblCurrentCard, cmdCardDelete, hsbCard);
    cmdSort = textButton(p, QStringLiteral("List"), 224, 408, 33, 17);
    // An empty, centred label under the record controls that spans the frame.
    lblCardTitle = label(p, QString(), 16, 426, 241, 21, nullptr, Qt::AlignHCenter | Qt::AlignTop);
}

void frmQDV::buildLargeFrame()
{
    // The large card frame has no type, number, artist or bold fields. Its information box is
    // wider and starts at x 16.
    fraLargeCard = place(new QWidget(this), 328, 64, 273, 450);
    QWidget* p = fraLargeCard;
    txtTitleLarge = place(new TextBox(p), 88, 24, 169, 19);
    label(p, QStringLiteral("&Title:"), 16, 24, 65, 17, txtTitleLarge);
    txtPictureLarge = place(new TextBox(p), 88, 56, 129, 19);
    txtPictureLarge->setReadOnly(true);
    cmdGetPicLarge = dots(p, 223, 56);
    cmdDelPicLarge = delPicture(p, 240, 56);
    label(p, QStringLiteral("&Picture:"), 16, 56, 65, 17, cmdGetPicLarge);
    chkShowPictureLarge = place(new CheckBox(QStringLiteral("&Use picture"), p), 88, 76, 81, 17);
    chkShowPictureLarge->setValue(1);
    lblPicDimLarge = label(p, QStringLiteral("138W * 105H"), 184, 78, 73, 17, nullptr, Qt::AlignRight | Qt::AlignTop);
    chkFrameLarge = place(new CheckBox(QStringLiteral("Use &frames"), p), 88, 95, 81, 13);
    chkFrameLarge->setValue(1);
    chkResizeLarge = place(new CheckBox(QStringLiteral("&Resize"), p), 192, 95, 65, 13);
    txtInfoLarge = place(new MultiTextBox(p), 16, 136, 241, 137);
    label(p, QStringLiteral("&Information:"), 16, 120, 65, 17, txtInfoLarge);
    txtBackgroundLarge = place(new TextBox(p), 88, 288, 129, 19);
    txtBackgroundLarge->setReadOnly(true);
    cmdBackPicLarge = dots(p, 223, 288);
    cmdDelBackPicLarge = delPicture(p, 240, 288);
    label(p, QStringLiteral("&Background:"), 16, 288, 65, 17, cmdBackPicLarge);
    // This frame's card back is a picture path with browse and delete buttons, not a list.
    txtCardbackLarge = place(new TextBox(p), 88, 320, 129, 19);
    txtCardbackLarge->setReadOnly(true);
    cmdCardbackLarge = dots(p, 223, 320);
    cmdDelCardbackLarge = delPicture(p, 240, 320);
    label(p, QStringLiteral("C&ard back:"), 16, 320, 65, 17, cmdCardbackLarge);
    chkShowBackLarge = place(new CheckBox(QStringLiteral("Show large card back"), p), 88, 344, 129, 17);
    picColourLarge = place(new Swatch(p), 88, 376, 49, 19);
    cmdColourLarge = dots(p, 144, 376);
    label(p, QStringLiteral("&Colour:"), 16, 379, 65, 17, cmdColourLarge);
    txtCopyLarge = place(new TextBox(p), 221, 376, 20, 19);
    udCopyLarge = place(new UpDown(p), 241, 376, 16, 19);
    label(p, QStringLiteral("&Multiple:"), 176, 379, 41, 17, txtCopyLarge);
    cmdCardAddLarge = place(pictureButton(p, art::addGlyph(), QStringLiteral("Add a new card")), 16, 408, 17, 17);
    cmdCardDeleteLarge =
        place(pictureButton(p, art::deleteGlyph(), QStringLiteral("Delete current card")), 35, 408, 17, 17);
    lblCurrentCardLarge = counter(p, 56, 408);
    hsbCardLarge = place(new HScrollBar(p), 112, 408, 105, 17);
    // The counter and scroll bar are widened and shifted by the same rule as on the card frame.
    fitCounter(lblCurrentCardLarge, cmdCardDeleteLarge, hsbCardLarge);
    cmdSortLarge = textButton(p, QStringLiteral("List"), 224, 408, 33, 17);
    lblCardTitleLarge = label(p, QString(), 112, 424, 145, 21);
}

void frmQDV::buildCharacterFrame()
{
    // The character frame is one pixel shorter than the card and large card frames.
    fraCharacter = place(new QWidget(this), 328, 64, 273, 449);
    QWidget* p = fraCharacter;
    txtCharName = place(new TextBox(p), 88, 16, 169, 19);
    label(p, QStringLiteral("&Name:"), 16, 16, 49, 17, txtCharName);
    cboStartArea = place(new ComboBox(true, p), 88, 40, 169, 21);
    label(p, QStringLiteral("Starting &area:"), 16, 40, 65, 17, cboStartArea);
    cboAlignment = place(new ComboBox(true, p), 88, 64, 169, 21);
    label(p, QStringLiteral("Alignmen&t:"), 16, 64, 65, 17, cboAlignment);
    // The four attribute boxes form a 2 by 2 grid. Index 0 is at (88,88), 1 at (88,112), 2 at
    // (208,88) and 3 at (208,112), which the labels below pair as Strength, Craft, Gold and Lives.
    static const int ax[4] = {88, 88, 208, 208};
    static const int ay[4] = {88, 112, 88, 112};
    for (int i = 0; i < 4; ++i) {
        cboCharAttr[size_t(i)] = place(new ComboBox(true, p), ax[i], ay[i], 49, 21);
        // Twenty items run from "+9" down to "+0", then "---" at index 10, then "1" to "9".
        // Filling selects none of them.
        for (const char* t : {"+9", "+8", "+7", "+6", "+5", "+4", "+3", "+2", "+1", "+0", "---", "1", "2", "3",
                              "4", "5", "6", "7", "8", "9"})
            cboCharAttr[size_t(i)]->addListItem(QString::fromLatin1(t));
    }
    label(p, QStringLiteral("&Strength:"), 40, 88, 49, 17, cboCharAttr[0]);
    label(p, QStringLiteral("&Gold:"), 168, 88, 33, 17, cboCharAttr[2]);
    label(p, QStringLiteral("&Craft:"), 40, 112, 41, 17, cboCharAttr[1]);
    label(p, QStringLiteral("&Lives:"), 168, 112, 33, 17, cboCharAttr[3]);
    txtPictureCharacter = place(new TextBox(p), 88, 136, 129, 19);
    txtPictureCharacter->setReadOnly(true);
    cmdGetCharPic = dots(p, 223, 136);
    cmdDelCharPic = delPicture(p, 240, 136);
    label(p, QStringLiteral("&Picture:"), 16, 136, 65, 17, cmdGetCharPic);
    // Written in the parenthesised form that characterFrameDimensions uses.
    lblPicDimChar = label(p, QStringLiteral("(100W*200H)"), 16, 152, 73, 17);
    chkShowPictureCharacter = place(new CheckBox(QStringLiteral("&Use picture"), p), 88, 157, 81, 13);
    chkShowPictureCharacter->setValue(1);
    chkFrameCharacter = place(new CheckBox(QStringLiteral("Use &frames"), p), 172, 157, 81, 13);
    chkFrameCharacter->setValue(1);
    txtBackgroundCharacter = place(new TextBox(p), 88, 176, 129, 19);
    txtBackgroundCharacter->setReadOnly(true);
    cmdBackCharPic = dots(p, 223, 176);
    cmdDelBackCharPic = delPicture(p, 240, 176);
    label(p, QStringLiteral("&Background:"), 16, 176, 65, 17, cmdBackCharPic);
    cboCharacterCardback = place(new ComboBox(false, p), 88, 198, 169, 21);
    label(p, QStringLiteral("Ca&rd back:"), 16, 200, 65, 17, cboCharacterCardback);
    chkShowCharacterBack = place(new CheckBox(QStringLiteral("Show character card back"), p), 88, 219, 153, 17);
    txtPlayingPiece = place(new TextBox(p), 88, 237, 129, 19);
    txtPlayingPiece->setReadOnly(true);
    cmdGetPlayingPiecePic = dots(p, 223, 237);
    cmdDelPlayingPiecePic = delPicture(p, 240, 237);
    // This label has no buddy, so "Playing piece" has no mnemonic.
    label(p, QStringLiteral("Playing piece:"), 16, 237, 73, 17);
    lblPicDimPlay = label(p, QStringLiteral("(100W*200H)"), 16, 253, 73, 17);
    chkShowPlayingPiece = place(new CheckBox(QStringLiteral("Show playing piece"), p), 88, 257, 121, 13);
    txtSpecialAbilities = place(new MultiTextBox(p), 88, 272, 169, 137);
    // Height 33 with word wrap lets the caption take two lines beside the box.
    auto* sa = label(p, QStringLiteral("Sp&ecial abilities:"), 16, 272, 65, 33, txtSpecialAbilities);
    sa->setWordWrap(true);
    cmdCharacterAdd = place(pictureButton(p, art::addGlyph(), QStringLiteral("Add a new card")), 8, 416, 17, 17);
    cmdCharacterDelete =
        place(pictureButton(p, art::deleteGlyph(), QStringLiteral("Delete current card")), 27, 416, 17, 17);
    // The character frame's record controls sit 8 pixels further left and lower, at y 416.
    lblCurrentCardCharacter = counter(p, 48, 416);
    hsbCharacter = place(new HScrollBar(p), 104, 416, 105, 17);
    fitCounter(lblCurrentCardCharacter, cmdCharacterDelete, hsbCharacter);
    cmdSortCharacter = textButton(p, QStringLiteral("List"), 216, 416, 33, 17);
    lblChar = label(p, QString(), 104, 433, 147, 13);
}

void frmQDV::buildCardBackFrame()
{
    // The card back frame has no List button, and its scroll bar is 153 wide, reaching x 257.
    fraCardBack = place(new QWidget(this), 328, 64, 273, 449);
    QWidget* p = fraCardBack;
    txtNewCardBackName = place(new TextBox(p), 56, 24, 201, 19);
    label(p, QStringLiteral("&Name:"), 16, 24, 41, 17, txtNewCardBackName);
    // A multi-line box, so its text keeps CR LF line breaks in the records.
    txtBackText = place(new MultiTextBox(p), 16, 72, 241, 81);
    label(p, QStringLiteral("&Back text:"), 16, 56, 73, 17, txtBackText);
    cmdBackTextFont = textButton(p, QStringLiteral("&Change font..."), 16, 160, 89, 25);
    picFontColor = place(new Swatch(p), 184, 162, 33, 17);
    cmdFontColor = dots(p, 224, 162, 17, 17);
    label(p, QStringLiteral("Fon&t color:"), 120, 162, 65, 17, cmdFontColor);
    picInnerColor = place(new Swatch(p), 80, 224, 33, 17);
    cmdColor = dots(p, 120, 224, 17, 17);
    label(p, QStringLiteral("&Inner color:"), 16, 224, 65, 17, cmdColor);
    picFrameColor = place(new Swatch(p), 80, 248, 33, 17);
    cmdFrameColor = dots(p, 120, 248, 17, 17);
    label(p, QStringLiteral("&Frame color:"), 16, 248, 65, 17, cmdFrameColor);
    picNewBackColor = place(new Swatch(p), 80, 272, 33, 17);
    cmdNewBackColor = dots(p, 120, 272, 17, 17);
    label(p, QStringLiteral("&Outer color:"), 16, 272, 65, 17, cmdNewBackColor);
    // The card back's picture field below is used only when this box is ticked.
    chkNewBackPicture = place(new CheckBox(QStringLiteral("&Use picture"), p), 16, 312, 129, 17);
    txtNewBackPicture = place(new TextBox(p), 64, 336, 153, 19);
    txtNewBackPicture->setReadOnly(true);
    cmdGetNewBackPicture = dots(p, 223, 336);
    cmdDelNewBackPicture = delPicture(p, 240, 336);
    label(p, QStringLiteral("&Picture:"), 16, 336, 48, 17, cmdGetNewBackPicture);
    cmdNewCardBackAdd = place(pictureButton(p, art::addGlyph(), QStringLiteral("Add a new card")), 8, 416, 17, 17);
    cmdNewCardBackDelete =
        place(pictureButton(p, art::deleteGlyph(), QStringLiteral("Delete current card")), 27, 416, 17, 17);
    lblCurrentNewCardBack = counter(p, 48, 416);
    hsbNewCardBack = place(new HScrollBar(p), 104, 416, 153, 17);
    // fitCounter runs last, once the delete button and the wider bar both exist.
    fitCounter(lblCurrentNewCardBack, cmdNewCardBackDelete, hsbNewCardBack);
}

} // namespace vh::editor
