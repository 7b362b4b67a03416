// The font dialog: which place changes which font, the samples that show
// it, Reset, the artist colour, and what the main window does afterwards.

#include "DialogFixture.h"

#include "dialogs/frmChangeFont.h"
#include "platform/QtDialogs.h"
#include "render/CardPreviews.h"
#include "render/Fonts.h"
#include "support/HangGuard.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>

namespace vh {
// Lets gtest print a FontRecord in a failed check as its name, size, weight, slant and colour
// instead of raw bytes.
inline void PrintTo(const FontRecord& f, std::ostream* os)
{
    *os << '"' << f.Name.toStdString() << "\" " << f.Size << (f.Bold ? " bold" : "") << (f.Italic ? " italic" : "")
        << " colour " << f.Color;
}
} // namespace vh

namespace vh::test {
namespace {

using dialogs::frmChangeFont;

// The font the scripted chooser returns in most cases, with every field different from the
// defaults, so each field that is stored can be told apart.
platform::FontChoice chosenFont()
{
    platform::FontChoice f;
    f.name = QStringLiteral("DejaVu Serif");
    f.size = 11.3;
    f.bold = true;
    f.italic = true;
    f.color = 0x000000C0;
    return f;
}

class ChangeFontTest : public DialogFixture {
protected:
    // Queues the user's actions and a click on Done for the form, then opens it from the toolbar's
    // "choosefont" button.
    void changeFonts(std::function<void(frmChangeFont&)> user)
    {
        onForm<frmChangeFont>([user](frmChangeFont& d) {
            user(d);
            d.cmdDone->click();
        });
        w().tbCardCreator_ButtonClick(QStringLiteral("choosefont"));
    }

    // A sample label shows a record when its font's name, size, bold and italic and its fore
    // colour all match.
    static void expectShows(const render::Label* l, const FontRecord& f)
    {
        EXPECT_EQ(l->TextFont().Name, f.Name);
        EXPECT_DOUBLE_EQ(l->TextFont().Size, f.Size);
        EXPECT_EQ(l->TextFont().Bold, f.Bold);
        EXPECT_EQ(l->TextFont().Italic, f.Italic);
        EXPECT_EQ(l->ForeColor(), f.Color);
    }
};

// One place in the dialog: tab is 1-based, since the test selects tab - 1; option indexes
// optFPlace; font is the settings member it edits; labels are the samples that must show it.
struct PlaceCase {
    int tab;
    int option;
    const char* caption;
    FontRecord SetSettings::*font;
    std::vector<render::Label* render::CardPreviews::*> labels;
};

TEST_F(ChangeFontTest, EachPlaceChangesItsOwnFontAndItsSamples)
{
    using P = render::CardPreviews;
    // Card Type lists no labels, because its samples are the lblType array, checked on its own
    // below.
    const PlaceCase cases[] = {
        {1, 0, "Card &Type", &SetSettings::FontType, {}},
        {1, 1, "Card &Name", &SetSettings::FontTitle, {&P::lblTitle}},
        {1, 2, "&Bold text", &SetSettings::FontBoldText, {&P::lblBold}},
        {1, 3, "&Information text", &SetSettings::FontInformation, {&P::lblInformation}},
        {1, 4, "&Autonumber", &SetSettings::FontAutonumber,
         {&P::lblAutonumber, &P::lblAutonumberLarge, &P::lblAutonumberCharacter}},
        {2, 0, "Card &Title", &SetSettings::FontTitleLarge, {&P::lblTitleLarge}},
        {2, 1, "&Information text", &SetSettings::FontInformationLarge, {&P::lblInformationLarge}},
        {3, 0, "Character &Name", &SetSettings::FontCharacter, {&P::lblCharacter}},
        {3, 1, "&Information", &SetSettings::FontCharacterInfo,
         {&P::lblAlignmentTitle, &P::lblAlignment, &P::lblStartTitle, &P::lblStart}},
        {3, 2, "Special &title", &SetSettings::FontSpecialTitle, {&P::lblSpecialTitle}},
        {3, 3, "&Special abilities", &SetSettings::FontSpecial, {&P::lblSpecial}},
        {4, 0, "Character &Name", &SetSettings::FontPlayingPieceName, {&P::lblPlayingPieceName}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.caption);
        // fontOf maps a tab and place to the settings member the place edits.
        EXPECT_EQ(frmChangeFont::fontOf(c.tab, c.option), c.font);
        // Kept so each case starts from the same settings and restores them at its end.
        const SetSettings before = set().Settings;
        changeFonts([&](frmChangeFont& d) {
            dialogs.font(chosenFont());
            d.tbCard->setCurrentIndex(c.tab - 1);
            EXPECT_EQ(d.optFPlace[size_t(c.option)]->text(), QString::fromLatin1(c.caption));
            d.optFPlace[size_t(c.option)]->click();
            // Odd cases by a double-click on the place, the others by the button.
            if (c.option % 2) {
                QTest::mouseDClick(d.optFPlace[size_t(c.option)], Qt::LeftButton);
            } else {
                d.cmdChangeFont->click();
            }
            const FontRecord& f = set().Settings.*c.font;
            EXPECT_EQ(f.Name, QStringLiteral("DejaVu Serif"));
            // The size comes back as 11.3f widened to double, so it is stored through a float and
            // 11.3 itself would not compare equal.
            EXPECT_DOUBLE_EQ(f.Size, double(11.3f));
            EXPECT_TRUE(f.Bold && f.Italic);
            EXPECT_EQ(f.Color, 0x000000C0u);
            auto labels = c.labels;
            // Card Type's samples are the array lblType, so each label in it is checked against
            // the new font.
            if (c.font == &SetSettings::FontType)
                for (render::Label* l : d.samples->lblType)
                    expectShows(l, f);
            for (auto m : labels)
                expectShows((*d.samples).*m, f);
        });
        // Expected is the old settings with only this place's font replaced; comparing whole
        // settings proves that no other font changed.
        SetSettings expected = before;
        expected.*c.font = set().Settings.*c.font;
        EXPECT_EQ(set().Settings, expected);   // no other font changed
        set().Settings = before;
    }
    // No place answers to tab 2, option 2 (tab 2 shows two places) or to tab 5.
    EXPECT_EQ(frmChangeFont::fontOf(2, 2), nullptr);
    EXPECT_EQ(frmChangeFont::fontOf(5, 0), nullptr);
}

TEST_F(ChangeFontTest, OpensOnTheCardTabAndATabSwitchResetsThePlaces)
{
    changeFonts([](frmChangeFont& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Change Fonts"));
        EXPECT_EQ(d.size(), QSize(483, 356));
        // The dialog has no close button, and Escape leaves it open, as the end of this test
        // shows; only Done ends it.
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(d.cmdChangeFont->isDefault());
        EXPECT_EQ(d.selectedTab(), 1);
        EXPECT_TRUE(d.samples->picCard->isVisible());
        EXPECT_FALSE(d.samples->picCardLarge->isVisible());
        EXPECT_EQ(d.samples->picCard->pos(), QPoint(152, 40));
        EXPECT_EQ(d.samples->lblTitle->Caption(), QStringLiteral("PROGRAMMER"));
        EXPECT_TRUE(d.samples->lblSpecial->Caption().startsWith(QStringLiteral("1) You may hack")));
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(d.optFPlace[size_t(i)]->isVisible());
        // Place 4 is picked before the switch so the check below shows that the switch brings the
        // selection back to place 0.
        d.optFPlace[4]->click();
        d.tbCard->setCurrentIndex(1);
        EXPECT_EQ(d.selectedPlace(), 0);
        // On the second tab the first place is Card Title and only two places are visible.
        EXPECT_EQ(d.optFPlace[0]->text(), QStringLiteral("Card &Title"));
        EXPECT_TRUE(d.optFPlace[1]->isVisible());
        EXPECT_FALSE(d.optFPlace[2]->isVisible());
        EXPECT_TRUE(d.samples->picCardLarge->isVisible());
        EXPECT_FALSE(d.samples->picCard->isVisible());
        // Index 3 is the fourth tab, the playing piece, which has a single place.
        d.tbCard->setCurrentIndex(3);
        EXPECT_TRUE(d.samples->picPlayingPiece->isVisible());
        EXPECT_FALSE(d.optFPlace[1]->isVisible());
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
    });
}

TEST_F(ChangeFontTest, ResetRestoresEveryFontAndKeepsTheArtistColour)
{
    // The defaults the Reset button should bring back, made on a copy, so the set's own odd fonts
    // below stay until Reset.
    SetSettings defaults = set().Settings;
    SetDefaultFont(defaults);
    set().Settings.FontNumber.Name = QStringLiteral("Odd");
    set().Settings.FontSpecial.Size = 30;
    changeFonts([&](frmChangeFont& d) {
        dialogs.color(0x00123456u);
        // A click on the artist colour asks the scripted chooser, which answers 0x00123456.
        QTest::mouseClick(d.picArtistColor, Qt::LeftButton);
        EXPECT_EQ(d.picArtistColor->colour(), 0x00123456u);
        // nullopt stands for a cancelled chooser: the colour stays 0x00123456.
        dialogs.color(std::nullopt);
        QTest::mouseClick(d.picArtistColor, Qt::LeftButton);   // cancelled
        EXPECT_EQ(d.picArtistColor->colour(), 0x00123456u);
        d.cmdReset->click();
        expectShows(d.samples->lblNumber, defaults.FontNumber);
        expectShows(d.samples->lblSpecial, defaults.FontSpecial);
    });
    // Reset brings every font back but keeps the artist colour, so the expected settings are the
    // defaults with that colour.
    defaults.ArtistColor = 0x00123456u;
    EXPECT_EQ(set().Settings, defaults);
    // One colour request per click on the artist colour, the cancelled one included: two in all.
    const auto colours = std::count_if(dialogs.requests().begin(), dialogs.requests().end(),
                                       [](const Recorded& r) { return r.kind == Recorded::Kind::Color; });
    EXPECT_EQ(colours, 2);
    EXPECT_EQ(dialogs.requests().back().title, QStringLiteral("Choose colour"));
}

TEST_F(ChangeFontTest, CancelledChooserLeavesTheFontAndTheWindowFollowsTheSettings)
{
    const FontRecord before = set().Settings.FontType;
    changeFonts([&](frmChangeFont& d) {
        // A cancelled font chooser leaves Card Type's font as it was.
        dialogs.font(std::nullopt);
        d.cmdChangeFont->click();
    });
    EXPECT_EQ(set().Settings.FontType, before);
    EXPECT_EQ(dialogs.requests().back().title, QStringLiteral("Choose font"));

    // A title font chosen in the dialog reaches the main window's preview,
    // and the artist credit is drawn again in the new artist colour.
    w().txtArtist->setText(QStringLiteral("A. Painter"));
    changeFonts([&](frmChangeFont& d) {
        dialogs.font(chosenFont());
        dialogs.color(0x000000FFu);
        // Place 1 on the first tab is Card Name, which edits FontTitle.
        d.optFPlace[1]->click();
        d.cmdChangeFont->click();
        QTest::mouseClick(d.picArtistColor, Qt::LeftButton);
    });
    expectShows(pv().lblTitle, set().Settings.FontTitle);
    EXPECT_EQ(set().Settings.ArtistColor, 0x000000FFu);
    // A colour of 0x000000FF is drawn as pure red, so its low byte holds red; red pixels in the
    // artist picture show the credit was drawn again.
    EXPECT_GT(countColour(pv().picArtistDest->Image(), QColor(255, 0, 0)), 0);

    // The new title font and artist colour survive a save and a reopen.
    const CardSet back = savedAndReopened();
    EXPECT_EQ(back.Settings.FontTitle, set().Settings.FontTitle);
    EXPECT_EQ(back.Settings.ArtistColor, 0x000000FFu);
}

// The pixels of `img` in colour `c`, cut to the smallest box that holds them:
// the shape of a text drawn in that colour, wherever it was placed.
QImage inkOf(const QImage& img, QColor c)
{
    // Alpha is masked off on both sides, so only the RGB value decides a match.
    const QRgb want = c.rgb() & 0xFFFFFF;
    // The box grows by the union of one-pixel rects; with no matching pixel it stays empty, and
    // the result is a null image.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == want)
                box |= QRect(x, y, 1, 1);
    // One bit per pixel, set where the colour is, so two inks compare equal only if the shapes
    // match pixel for pixel, whatever their position.
    QImage ink(box.size(), QImage::Format_Mono);
    ink.fill(0);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if ((img.pixel(box.left() + x, box.top() + y) & 0xFFFFFF) == want)
                ink.setPixel(x, y, 1);
    return ink;
}

// After a font is changed in the dialog, its sample shows the text as the
// cards then draw it: the same face, size, weight, slant and colour, and
// the same pixels for the same text.
TEST_F(ChangeFontTest, TheSampleShowsAChangedFontAsTheCardDrawsIt)
{
    using P = render::CardPreviews;
    // A place, its sample label, and the font the chooser returns for it.
    struct Case {
        int tab;
        int option;
        render::Label* P::*label;
        platform::FontChoice chosen;
    };
    // Each FontChoice lists name, size, bold, italic, two further flags, then the colour.
    const Case cases[] = {
        // Colours no card art uses, so the text alone has them.
        {1, 1, &P::lblTitle, {QStringLiteral("Small Fonts"), 8, true, false, false, false, 0x00153B71}},
        {1, 1, &P::lblTitle, {QStringLiteral("Arial"), 10, true, true, false, false, 0x00711B35}},
        {1, 2, &P::lblBold, {QStringLiteral("Small Fonts"), 6, true, false, false, false, 0x00137155}},
        {1, 2, &P::lblBold, {QStringLiteral("Times New Roman"), 9, false, true, false, false, 0x00153B71}},
        {2, 0, &P::lblTitleLarge, {QStringLiteral("DejaVu Serif"), 11, true, false, false, false, 0x00711B35}},
        {3, 0, &P::lblCharacter, {QStringLiteral("Small Fonts"), 7, true, true, false, false, 0x00F1E3D5}},
    };
    // A large card and a character are added, so tabs 2 and 3 have record 1 to draw the sample
    // text on.
    w().cmdCardAddLarge_Click();
    w().cmdCharacterAdd_Click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.name.toStdString() + " " + std::to_string(c.chosen.size)
                     + (c.chosen.bold ? " bold" : "") + (c.chosen.italic ? " italic" : ""));
        const QColor colour = QColor::fromRgb(render::toQRgb(c.chosen.color));
        QString text;
        QImage sample;
        render::FontStyle shown;
        changeFonts([&](frmChangeFont& d) {
            dialogs.font(c.chosen);
            d.tbCard->setCurrentIndex(c.tab - 1);
            d.optFPlace[size_t(c.option)]->click();
            d.cmdChangeFont->click();
            const render::Label* l = (*d.samples).*c.label;
            text = l->Caption();
            shown = l->TextFont();
            EXPECT_EQ(l->ForeColor(), c.chosen.color);
            // The canvas is 40 by 20 pixels larger than the label, so text that runs past the
            // label's edges is not cut off; inkOf crops away the margin.
            sample = QImage(l->size() + QSize(40, 20), QImage::Format_RGB32);
            sample.fill(Qt::white);
            QPainter p(&sample);
            l->paintText(p);
        });
        const FontRecord& record = set().Settings.*frmChangeFont::fontOf(c.tab, c.option);
        // The label's style equals both the style of the stored record and the chooser's own
        // fields, so the record kept what was chosen unchanged.
        EXPECT_EQ(shown, render::styleOf(record));
        EXPECT_EQ(shown, (render::FontStyle{c.chosen.name, c.chosen.size, c.chosen.bold, c.chosen.italic}));

        // The same text on a card of the kind, drawn as it is written.
        if (c.tab == 1) {
            set().Cards[1].Title = set().Cards[1].BoldText = text;
            // Card 1 gets the sample text in both Title and BoldText, so whichever label is under
            // test has it.
            w().ShowCard(1);
        } else if (c.tab == 2) {
            set().LargeCards[1].Title = text;
            w().ShowLargeCard(1);
        } else {
            set().Characters[1].Name = text;
            w().ShowCharacter(1);
        }
        // Its own band of the card: other texts may share the colour.
        const render::Label* place = pv().*c.label;
        const QImage card = pv().picACard->Image();
        // Only the label's own band, 4 pixels above and below its place, is taken, so other texts
        // in the same colour are left out.
        const QRect band(0, int(place->topPx()) - 4, card.width(), int(place->heightPx()) + 8);
        const QImage drawn = inkOf(card.copy(band), colour);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(inkOf(sample, colour), drawn);
        // Fonts go back to the defaults, so each case starts from the same settings.
        SetDefaultFont(set().Settings);
    }
}

// The real font dialog behind the gate, every other question still scripted.
// Once the dialog is up, `user` looks at it and acts on its lists; then OK
// or Cancel closes it.
class RealFontDialog final : public platform::Dialogs {
public:
    using User = std::function<void(QFontDialog&)>;
    // Installs itself as the dialogs and keeps the previous ones, which the destructor puts back;
    // every call except chooseFont is passed on to rest_.
    RealFontDialog(platform::Dialogs& rest, User user, bool ok)
        : rest_(rest), user_(std::move(user)), ok_(ok), previous_(platform::installDialogs(this))
    {
    }
    ~RealFontDialog() override { platform::installDialogs(previous_); }

    // How many times chooseFont was called; each test expects exactly one.
    int opened = 0;

    platform::Answer message(const platform::MessageRequest& r) override { return rest_.message(r); }
    std::optional<platform::FileResult> chooseFile(const platform::FileRequest& r) override
    {
        return rest_.chooseFile(r);
    }
    std::optional<quint32> chooseColor(quint32 c, const QString& t) override { return rest_.chooseColor(c, t); }
    std::optional<QString> chooseFolder(const QString& p) override { return rest_.chooseFolder(p); }
    std::optional<QString> inputText(const QString& p, const QString& t, const QString& d) override
    {
        return rest_.inputText(p, t, d);
    }
    int showModal(QDialog& form) override { return rest_.showModal(form); }
    std::unique_ptr<platform::Waiting> showWaiting(const platform::WaitRequest& r) override
    {
        return rest_.showWaiting(r);
    }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice& initial, const QString& title) override
    {
        ++opened;
        // The real chooser blocks in its own event loop, so act() is queued before the call and
        // runs inside that loop; a guard of sixty seconds is held around the call.
        QTimer::singleShot(0, [this] { act(); });
        const HangGuard guard(std::chrono::seconds(60), "the font dialog");
        return real_.chooseFont(initial, title);
    }

private:
    void act()
    {
        // act() polls every 10 ms until a visible modal dialog is active.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(10, [this] { act(); });
            return;
        }
        // The QFontDialog is looked for among the modal dialog's children, and the user callback
        // runs on it before any button is pressed.
        if (auto* fonts = dialog->findChild<QFontDialog*>())
            user_(*fonts);
        // Only a button box that is a direct child of the modal dialog is used; ok_ decides
        // between OK and Cancel.
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (buttons)
            buttons->button(ok_ ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        if (dialog->isVisible())
            dialog->reject();   // never wait: the checks fail instead
    }

    platform::Dialogs& rest_;
    // The dialogs that actually show the font chooser on screen.
    platform::QtDialogs real_;
    User user_;
    bool ok_;
    platform::Dialogs* previous_;
};

// The list of the font dialog that shows `entries`.
QListView* listShowing(QFontDialog& fonts, const QStringList& entries)
{
    // The face list and the style list are told apart only by the strings their models hold.
    for (QListView* list : fonts.findChildren<QListView*>()) {
        auto* model = qobject_cast<QStringListModel*>(list->model());
        if (model && model->stringList() == entries)
            return list;
    }
    return nullptr;
}

// What the font dialog's lists and sample show.
struct Shown {
    QString face;         // chosen in the face list
    QString style;        // chosen in the style list
    bool styleBold = false;
    bool styleItalic = false;
    int size = 0;
    bool sampleBold = false;
    bool sampleItalic = false;
};

Shown shownIn(QFontDialog& fonts)
{
    Shown s;
    const QFont sample = fonts.currentFont();
    // Point size as an integer, so fractional sizes are compared after qRound.
    s.size = sample.pointSize();
    s.sampleBold = sample.bold();
    s.sampleItalic = sample.italic();
    if (QListView* faces = listShowing(fonts, QFontDatabase::families()))
        s.face = faces->currentIndex().data().toString();
    if (QListView* styles = listShowing(fonts, QFontDatabase::styles(s.face))) {
        s.style = styles->currentIndex().data().toString();
        // The style counts as bold at QFont::Bold weight or above; its slant is read from a font
        // built from the face and style at size 12.
        s.styleBold = QFontDatabase::weight(s.face, s.style) >= QFont::Bold;
        s.styleItalic = QFontDatabase::font(s.face, s.style, 12).italic();   // italic or oblique
    }
    return s;
}

// Picks another face in the dialog's face list, as a click there does.
void pickFace(QFontDialog& fonts, const QString& face)
{
    const QStringList families = QFontDatabase::families();
    QListView* faces = listShowing(fonts, families);
    ASSERT_NE(faces, nullptr);
    ASSERT_TRUE(families.contains(face));
    // The face list's model holds the families list, so the family's index there is also its row.
    faces->setCurrentIndex(faces->model()->index(int(families.indexOf(face)), 0));
}

// The font dialog opens on the font as the card draws it: the face the card
// shows (a stand-in for a face that is not installed), the size, and the
// weight and slant the set's font has. OK alone changes nothing.
TEST_F(ChangeFontTest, TheFontDialogOpensOnTheFontAsTheCardDrawsIt)
{
    struct Case {
        const char* how;
        FontRecord font;
    };
    // Each font is opened either through Change Fonts or by a double-click on the card preview's
    // title; several fonts are tried both ways.
    const Case cases[] = {
        {"Change Fonts", {QStringLiteral("Small Fonts"), 7, true, false, 0}},   // the default of Card Name
        {"card preview", {QStringLiteral("Small Fonts"), 7, true, false, 0}},
        {"Change Fonts", {QStringLiteral("Small Fonts"), 7, false, false, 0x00102030}},
        {"Change Fonts", {QStringLiteral("Small Fonts"), 7, true, true, 0}},
        {"card preview", {QStringLiteral("Small Fonts"), 6, false, true, 0}},
        {"Change Fonts", {QStringLiteral("Arial"), 9, false, true, 0}},
        {"Change Fonts", {QStringLiteral("DejaVu Sans"), 9, false, false, 0}},
        {"card preview", {QStringLiteral("DejaVu Serif"), 11, true, false, 0}},
        {"Change Fonts", {QStringLiteral("Liberation Sans Narrow"), 8, true, true, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + ": " + c.font.Name.toStdString() + " " + std::to_string(c.font.Size)
                     + (c.font.Bold ? " bold" : "") + (c.font.Italic ? " italic" : ""));
        set().Settings.FontTitle = c.font;
        Shown shown;
        // The callback only records what the dialog shows, then OK is pressed.
        RealFontDialog real(dialogs, [&](QFontDialog& fonts) { shown = shownIn(fonts); }, true);
        if (std::string(c.how) == "card preview")
            w().lblTitle_DblClick();
        else
            changeFonts([](frmChangeFont& d) {
                d.optFPlace[1]->click();   // "Card &Name"
                d.cmdChangeFont->click();
            });
        ASSERT_EQ(real.opened, 1);

        // The family the card's font actually resolves to, so a face that is not installed is
        // compared by the face shown in its place.
        const QString drawnIn = QFontInfo(render::cardFont(render::styleOf(c.font))).family();
        EXPECT_EQ(shown.face, drawnIn);
        // Whole sizes are used, so qRound leaves them as they are: 7 stays 7.
        EXPECT_EQ(shown.size, qRound(c.font.Size));
        EXPECT_EQ(shown.styleBold, c.font.Bold) << shown.style.toStdString();
        EXPECT_EQ(shown.styleItalic, c.font.Italic) << shown.style.toStdString();
        EXPECT_EQ(shown.sampleBold, c.font.Bold);
        EXPECT_EQ(shown.sampleItalic, c.font.Italic);
        // OK without any change leaves FontTitle exactly as it was set.
        EXPECT_EQ(set().Settings.FontTitle, c.font);
    }
}

// Another face chosen in the dialog keeps the weight and slant shown.
TEST_F(ChangeFontTest, AnotherFaceChosenKeepsBoldAndItalic)
{
    // All four combinations of bold and italic.
    for (const bool bold : {true, false}) {
        for (const bool italic : {false, true}) {
            SCOPED_TRACE(std::string(bold ? "bold" : "regular") + (italic ? " italic" : ""));
            set().Settings.FontTitle = FontRecord{QStringLiteral("Small Fonts"), 7, bold, italic, 0x00102030};
            Shown shown;
            RealFontDialog real(
                dialogs,
                [&](QFontDialog& fonts) {
                    // Picking another face while the dialog is open; the style list must keep the
                    // weight and slant that were shown before.
                    pickFace(fonts, QStringLiteral("Liberation Serif"));
                    shown = shownIn(fonts);
                },
                true);
            w().lblTitle_DblClick();
            ASSERT_EQ(real.opened, 1);
            EXPECT_EQ(shown.face, QStringLiteral("Liberation Serif"));
            EXPECT_EQ(shown.styleBold, bold) << shown.style.toStdString();
            EXPECT_EQ(shown.styleItalic, italic) << shown.style.toStdString();
            // After OK only the name has changed; size 7, weight, slant and colour are kept.
            EXPECT_EQ(set().Settings.FontTitle,
                      (FontRecord{QStringLiteral("Liberation Serif"), 7, bold, italic, 0x00102030}));
        }
    }
}

} // namespace
} // namespace vh::test
