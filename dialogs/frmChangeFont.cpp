/*
 * Edits fonts in the SetSettings it is given, changing that object in place. Each of four tabs
 * lists font places, and each place is a pointer to a FontRecord member of SetSettings, so fontOf
 * turns a tab and an option number into the font to edit. A tab change shows that tab's sample
 * card and relabels up to five radio buttons. Change font, or a double-click on an option, opens
 * the platform font chooser for the selected place, and the samples are then redrawn through
 * render::SetFont. Escape is swallowed, and Done only hides the dialog.
 */
#include "frmChangeFont.h"

#include "document/SetState.h"
#include "platform/Dialogs.h"
#include "render/CardPreviews.h"
#include "render/Fonts.h"
#include "render/Render.h"
#include "resources/BuiltinArt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vh::dialogs {

namespace {

// A place pairs an option caption (the & marks its mnemonic) with the SetSettings member that it
// edits.
struct Place {
    const char* caption;
    FontRecord SetSettings::*font;
};

// The places of each tab, in option order.
const std::array<std::vector<Place>, 4>& places()
{
    // The table is built once. Tab 1 has five places, tab 2 two, tab 3 four and tab 4 one, and the
    // option buttons follow this order.
    static const std::array<std::vector<Place>, 4> table = {{
        {{"Card &Type", &SetSettings::FontType},
         {"Card &Name", &SetSettings::FontTitle},
         {"&Bold text", &SetSettings::FontBoldText},
         {"&Information text", &SetSettings::FontInformation},
         {"&Autonumber", &SetSettings::FontAutonumber}},
        {{"Card &Title", &SetSettings::FontTitleLarge},
         {"&Information text", &SetSettings::FontInformationLarge}},
        {{"Character &Name", &SetSettings::FontCharacter},
         {"&Information", &SetSettings::FontCharacterInfo},
         {"Special &title", &SetSettings::FontSpecialTitle},
         {"&Special abilities", &SetSettings::FontSpecial}},
        {{"Character &Name", &SetSettings::FontPlayingPieceName}},
    }};
    return table;
}

// The sample texts that the preview cards show.
const QString kInformation = QStringLiteral(
    "The Programmer is an annoying monster that only appears whenever there is a need to recompile the "
    "master program.  Feel free to ignore him completely.");

const QString kWebSite = QStringLiteral(
    "For more about this card set creator, visit the Vornhald pages on the web.\r\n\r\n"
    "There is also alot of of other good stuff for the Vornhald Game.\r\n\r\n"
    "Point your browser to vornhald-cards.example.org");

const QString kSpecial = QStringLiteral(
    "1) You may hack into the Matrix at will.\r\n\r\n"
    "2) You are fluent in the binary language and can calculate timeframes in hex.\r\n\r\n"
    "3) You need a life.");

// The sample pictures, cut from the program's own artwork.
QImage samplePicture(int w, int h, int top)
{
    const QImage art = art::aboutPicture();
    // A band starting at row top is cut at the art's full width, with its height limited to what
    // is left below top. The band is scaled to w x h, ignoring the aspect ratio, unless it is
    // already exactly that size.
    const QImage cut = art.copy(0, top, art.width(), std::min(art.height() - top, h));
    return cut.size() == QSize(w, h) ? cut : cut.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// An out-of-range tab or option gives nullptr. For example, tab 2 has options 0 and 1 only, so
// option 3 gives nullptr, and cmdChangeFont_Click then edits nothing.
FontRecord SetSettings::*frmChangeFont::fontOf(int tab, int option)
{
    if (tab < 1 || tab > 4)
        return nullptr;
    const auto& list = places()[size_t(tab - 1)];
    if (option < 0 || option >= int(list.size()))
        return nullptr;
    return list[size_t(option)].font;
}

frmChangeFont::frmChangeFont(SetSettings& settings, QWidget* parent) : QDialog(parent), settings_(settings)
{
    setDialogFrame(*this, QStringLiteral("Change Fonts"), px(7245), px(5340), Border::DialogNoCloseBox);

    const TabStrip strip = tabStrip(this, {QStringLiteral("Card"), QStringLiteral("Large Card"),
                                           QStringLiteral("Character"), QStringLiteral("Playing Piece")},
                                    px(120), px(120), px(6915), px(4500));
    tbCard = strip.tabs;
    tabBody = strip.body;

    auto* frame = place(new QFrame(this), px(240), px(480), px(1815), px(3975));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    fraFont = frame;
    for (int i = 0; i < 5; ++i) {
        // Options 3 and 4 are wider, px(1575) = 105 against px(1455) = 97, and each option is 360
        // twips below the one before.
        optFPlace[size_t(i)] = place(new QRadioButton(fraFont), px(120), px(240 + 360 * i), px(i >= 3 ? 1575 : 1455),
                                     px(255));
        // The filter catches double-clicks on the options; see eventFilter.
        optFPlace[size_t(i)]->installEventFilter(this);
    }
    cmdChangeFont = place(new QPushButton(QStringLiteral("&Change font"), fraFont), px(120), px(2640), px(1455),
                          px(375));
    cmdReset = place(new QPushButton(QStringLiteral("&Reset to default"), fraFont), px(120), px(3120), px(1455),
                     px(375));
    label(fraFont, QStringLiteral("Artist colour:"), px(120), px(3585) + 2, px(975), px(255));
    picArtistColor = place(new Swatch(fraFont), px(1200), px(3585), px(375), px(255));
    cmdDone = place(new QPushButton(QStringLiteral("Done"), this), px(5580), px(4800), px(1455), px(375));
    // Enter changes the font of the selected place; nothing cancels.
    cmdChangeFont->setDefault(true);
    // With auto-default off, focus on Reset or Done does not take Enter away from Change font.
    cmdReset->setAutoDefault(false);
    cmdDone->setAutoDefault(false);

    buildSamples();

    connect(tbCard, &QTabBar::currentChanged, this, &frmChangeFont::tbCard_Click);
    connect(cmdChangeFont, &QPushButton::clicked, this, &frmChangeFont::cmdChangeFont_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmChangeFont::cmdReset_Click);
    connect(picArtistColor, &Swatch::click, this, &frmChangeFont::picArtistColor_Click);
    connect(cmdDone, &QPushButton::clicked, this, &frmChangeFont::cmdDone_Click);

    Form_Load();
}

frmChangeFont::~frmChangeFont() = default;

void frmChangeFont::buildSamples()
{
    samples = std::make_unique<render::CardPreviews>(this);
    render::CardPreviews& s = *samples;
    const double left = px(2280), top = px(600);
    // The four preview boxes share one position. All of them start hidden, and ShowPreviewCard
    // shows the one that belongs to the current tab.
    for (render::PictureBox* b : {s.picCard, s.picCardLarge, s.picCharacter, s.picPlayingPiece}) {
        b->Move(left, top);
        // Samples only: none of them answers the mouse.
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        b->hide();
    }
    // The back, new back and artist pieces of the preview set are not used in this dialog.
    for (QWidget* other : {static_cast<QWidget*>(s.picNewBack), static_cast<QWidget*>(s.picBack),
                           static_cast<QWidget*>(s.picArtistDest)})
        other->hide();
    for (render::Label* w : s.lblWatermark)
        w->hide();

    const QStringList types = {QStringLiteral("ENEMY-"), QStringLiteral("-ENEMY"), QStringLiteral("Monster"),
                               QStringLiteral("Monster")};
    for (int i = 0; i < 4; ++i)
        s.lblType[size_t(i)]->setCaption(types[i]);
    s.lblNumber->setCaption(QStringLiteral("2"));
    s.lblTitle->setCaption(QStringLiteral("PROGRAMMER"));
    s.picImage->setPicture(samplePicture(138, 107, 60));
    s.picImage->Move(0, 0);
    s.lblBold->Move(5, 148, 139, 12);
    s.lblBold->setCaption(QStringLiteral("INFINITE"));
    s.lblInformation->Move(5, 167, 139, 74);
    s.lblInformation->setCaption(kInformation);
    s.lblAutonumber->setCaption(QStringLiteral("0"));
    s.lblAutonumber->show();

    s.picImageLarge->setPicture(samplePicture(121, 238, 0));
    s.picImageLarge->Move(0, 0);
    s.lblTitleLarge->setCaption(QStringLiteral("WEB SITE"));

    s.lblCharacter->setCaption(QStringLiteral("GRIMBALD"));
    s.picImageCharacter->setPicture(samplePicture(121, 173, 40));
    s.picImageCharacter->Move(120, 360);

    s.lblPlayingPieceName->setCaption(QStringLiteral("GRIMBALD"));
    s.picPlayingPieceImage->setPicture(samplePicture(121, 173, 40));
    s.picPlayingPieceImage->Move(80, 360);
}

bool frmChangeFont::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The option is checked first so that selectedPlace returns it. Returning true keeps the
        // radio button from handling the double-click itself.
        for (int i = 0; i < 5; ++i)
            if (watched == optFPlace[size_t(i)]) {
                optFPlace[size_t(i)]->setChecked(true);
                optFPlace_DblClick(i);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void frmChangeFont::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

int frmChangeFont::selectedPlace() const
{
    // Only visible options count, since a hidden one may still be checked from a tab with more
    // places. The result is -1 when none matches, and fontOf then gives nullptr.
    for (int i = 0; i < 5; ++i)
        if (optFPlace[size_t(i)]->isVisible() && optFPlace[size_t(i)]->isChecked())
            return i;
    return -1;
}

// ---------------------------------------------------------------- procedures

void frmChangeFont::SetDemoFont() { render::SetFont(*samples, settings_); }

void frmChangeFont::ChooseFont(FontRecord& font)
{
    platform::FontChoice initial;
    // The current font is offered to the chooser. The record changes only when a font comes back,
    // so Cancel leaves it as it was.
    render::offerFont(font, initial);
    if (const auto chosen = platform::dialogs().chooseFont(initial, QStringLiteral("Choose font")))
        render::takeChosenFont(font, *chosen);
}

void frmChangeFont::ShowPreviewCard(int tab)
{
    render::CardPreviews& s = *samples;
    // One box is shown for a tab from 1 to 4; any other value hides all four.
    s.picCard->setVisible(tab == 1);
    s.picCardLarge->setVisible(tab == 2);
    s.picCharacter->setVisible(tab == 3);
    s.picPlayingPiece->setVisible(tab == 4);
}

void frmChangeFont::SetFontPlaces(int tab)
{
    if (tab < 1 || tab > 4)
        return;
    const auto& list = places()[size_t(tab - 1)];
    // Buttons beyond the tab's list are hidden. Visible buttons get the new caption and are
    // widened to fit it, up to the frame's width less their x and 2 pixels.
    for (size_t i = 0; i < optFPlace.size(); ++i) {
        QRadioButton* o = optFPlace[i];
        if (i < list.size()) {
            o->setText(QString::fromLatin1(list[i].caption));
            fitCaption(o, px(1815) - o->x() - 2);
        }
        o->setVisible(i < list.size());
    }
    // The first place is checked again on every call, so a choice on one tab does not carry over
    // to the next.
    optFPlace[0]->setChecked(true);
}

// ---------------------------------------------------------------- handlers

void frmChangeFont::Form_Load()
{
    // The fonts are applied before the remaining captions are set, and the first tab's sample and
    // places are shown last.
    SetDemoFont();
    samples->lblInformationLarge->setCaption(kWebSite);
    samples->lblSpecial->setCaption(kSpecial);
    picArtistColor->setColour(settings_.ArtistColor);
    ShowPreviewCard(selectedTab());
    SetFontPlaces(selectedTab());
}

void frmChangeFont::tbCard_Click()
{
    ShowPreviewCard(selectedTab());
    SetFontPlaces(selectedTab());
}

void frmChangeFont::cmdChangeFont_Click()
{
    // A place that fontOf cannot resolve changes nothing.
    if (FontRecord SetSettings::*font = fontOf(selectedTab(), selectedPlace()))
        ChooseFont(settings_.*font);
    // The samples are drawn again whether a font was chosen or not.
    SetDemoFont();
}

void frmChangeFont::optFPlace_DblClick(int) { cmdChangeFont_Click(); }

void frmChangeFont::cmdReset_Click()
{
    // SetDefaultFont is followed by a redraw, so the samples show the defaults straight away.
    SetDefaultFont(settings_);   // the artist colour stays
    SetDemoFont();
}

void frmChangeFont::picArtistColor_Click()
{
    // The chooser starts from the swatch's colour. On cancel, neither the swatch nor ArtistColor
    // changes; on a choice, both are set, so they stay equal.
    const auto chosen = platform::dialogs().chooseColor(picArtistColor->colour(), QStringLiteral("Choose colour"));
    if (!chosen)
        return;
    picArtistColor->setColour(*chosen);
    settings_.ArtistColor = *chosen;
}

// Done only hides the dialog; the settings were already changed as each choice was made.
void frmChangeFont::cmdDone_Click() { hide(); }

} // namespace vh::dialogs
