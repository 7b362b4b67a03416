// The colour and font buttons: each dialog opens on the record's own colour
// or font; OK sets the swatch, the record and the preview, Cancel nothing.

#include "FieldsSupport.h"

#include <functional>

namespace vh::test {
namespace {

using editor::frmQDV;
using editor::Swatch;

// Tests the editor's colour buttons and its back-text font button by pressing them in the window
// and reading the record, the swatch, the dialog preset and the preview. Each ColourButton row
// bundles everything one button needs: how to press it, the dialog title to expect, the record
// field and swatch it drives, the dialog object holding the preset colour, and how to find the
// colour in the preview. The test first scripts a cancelled dialog and checks that exactly one
// request with that title was made, that the dialog opened on the field's current value, and that
// nothing changed. It then scripts a chosen colour and checks that the field, the swatch and the
// preview all follow. The font test uses the same cancel-then-choose order and then shows that the
// font-colour button presets the next font dialog.
struct ColourButton {
    const char* name;
    int tab;
    std::function<void(frmQDV&)> press;
    const char* title;
    std::function<Colour&(CardSet&)> field;
    std::function<Swatch*(frmQDV&)> swatch;
    // Read after the press; the dialog is a window member, so it still holds its preset after a
    // Cancel.
    std::function<quint32(frmQDV&)> dialogColour;   // what the dialog was opened on
    // Rows that test a widget property return 0 or 1; backPixels returns a real pixel count.
    std::function<int(frmQDV&, QColor)> shown;      // preview pixels in the colour
};

// The using-declaration makes WindowFixture's countColour public here, so a free function such as
// backPixels can call it.
struct Pixels : WindowFixture {
    using WindowFixture::countColour;
};

// The inner, frame and outer colours show up only as pixels of the new card back picture, so those
// rows count pixels rather than reading a property.
int backPixels(frmQDV& w, QColor c) { return Pixels::countColour(w.pv().picNewBack->Picture(), c); }

class ColourButtons : public WindowFixture, public ::testing::WithParamInterface<ColourButton> {};

TEST_P(ColourButtons, OkSetsSwatchRecordAndPreviewCancelNothing)
{
    const ColourButton& b = GetParam();
    w().selectTab(b.tab);
    const Colour before = b.field(set());
    const QColor chosen(12, 200, 77);
    // The chosen colour must be absent from the preview at the start; otherwise the final
    // EXPECT_GT would prove nothing about the press.
    ASSERT_EQ(b.shown(w(), chosen), 0);

    // std::nullopt scripts a Cancel for the next colour dialog.
    dialogs.color(std::nullopt);
    b.press(w());
    // Checked before the second press, which adds a second request.
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].kind, Recorded::Kind::Color);
    EXPECT_EQ(dialogs.requests()[0].title, QString::fromLatin1(b.title));
    EXPECT_EQ(b.dialogColour(w()), before);
    EXPECT_EQ(b.field(set()), before);
    EXPECT_EQ(b.swatch(w())->colour(), before);

    // The dialog answers with bgr(chosen), the form the record and the swatch store.
    dialogs.color(bgr(chosen));
    b.press(w());
    EXPECT_EQ(b.field(set()), bgr(chosen));
    EXPECT_EQ(b.swatch(w())->colour(), bgr(chosen));
    EXPECT_GT(b.shown(w(), chosen), 0);
}

// The card rows preset dlgQDV while the four card back rows preset dlgNewBackColor. The last
// lambda names each case after its row's name field.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ColourButtons,
    ::testing::Values(
        ColourButton{"Card", 1, [](frmQDV& w) { w.cmdColour->click(); }, "Choose card background colour",
                     [](CardSet& s) -> Colour& { return s.Cards[1].BackColor; },
                     [](frmQDV& w) { return w.picColour; }, [](frmQDV& w) { return w.dlgQDV.Color; },
                     [](frmQDV& w, QColor c) { return int(w.pv().picCard->BackColor() == bgr(c)); }},
        // A click on the swatch opens the same dialog as the button beside it.
        ColourButton{"CardSwatch", 1, [](frmQDV& w) { emit w.picColour->click(); }, "Choose card background colour",
                     [](CardSet& s) -> Colour& { return s.Cards[1].BackColor; },
                     [](frmQDV& w) { return w.picColour; }, [](frmQDV& w) { return w.dlgQDV.Color; },
                     [](frmQDV& w, QColor c) { return int(w.pv().picCard->BackColor() == bgr(c)); }},
        ColourButton{"Large", 2, [](frmQDV& w) { w.cmdColourLarge->click(); }, "Choose card background colour",
                     [](CardSet& s) -> Colour& { return s.LargeCards[1].BackColor; },
                     [](frmQDV& w) { return w.picColourLarge; }, [](frmQDV& w) { return w.dlgQDV.Color; },
                     [](frmQDV& w, QColor c) { return int(w.pv().picCardLarge->BackColor() == bgr(c)); }},
        ColourButton{"Inner", 4, [](frmQDV& w) { w.cmdColor->click(); }, "Choose Inner Color",
                     [](CardSet& s) -> Colour& { return s.NewCardBacks[1].InnerColor; },
                     [](frmQDV& w) { return w.picInnerColor; }, [](frmQDV& w) { return w.dlgNewBackColor.Color; },
                     backPixels},
        ColourButton{"Frame", 4, [](frmQDV& w) { w.cmdFrameColor->click(); }, "Choose Frame Color",
                     [](CardSet& s) -> Colour& { return s.NewCardBacks[1].FrameColor; },
                     [](frmQDV& w) { return w.picFrameColor; }, [](frmQDV& w) { return w.dlgNewBackColor.Color; },
                     backPixels},
        ColourButton{"Outer", 4, [](frmQDV& w) { w.cmdNewBackColor->click(); }, "Choose Outer Color",
                     [](CardSet& s) -> Colour& { return s.NewCardBacks[1].OuterColor; },
                     [](frmQDV& w) { return w.picNewBackColor; }, [](frmQDV& w) { return w.dlgNewBackColor.Color; },
                     backPixels},
        ColourButton{"Font", 4, [](frmQDV& w) { w.cmdFontColor->click(); }, "Choose Font Color",
                     [](CardSet& s) -> Colour& { return s.NewCardBacks[1].Font.Color; },
                     [](frmQDV& w) { return w.picFontColor; }, [](frmQDV& w) { return w.dlgNewBackColor.Color; },
                     [](frmQDV& w, QColor c) { return int(w.pv().lblBackTitle->ForeColor() == bgr(c)); }}),
    [](const auto& info) { return std::string(info.param.name); });

class FontButton : public WindowFixture {};

TEST_F(FontButton, BackTextFontOpensOnTheBacksFontAndRedraws)
{
    w().selectTab(4);
    NewCardBack& back = set().NewCardBacks[1];
    // A copy, because back refers into the set and changes once OK is scripted.
    const FontRecord before = back.Font;

    dialogs.font(std::nullopt);
    w().cmdBackTextFont->click();
    // After the Cancel, the dialog's font fields hold the back's own name, bold flag and colour.
    EXPECT_EQ(w().dlgQDV.Font.name, before.Name);
    EXPECT_EQ(w().dlgQDV.Font.bold, before.Bold);
    EXPECT_EQ(w().dlgQDV.Font.color, before.Color);
    EXPECT_EQ(back.Font.Name, before.Name);
    EXPECT_EQ(back.Font.Size, before.Size);

    // Going by the checks below, the first flag becomes Bold and the second Italic; the last two
    // flags are not checked here.
    platform::FontChoice chosen{QStringLiteral("Courier New"), 12, false, true, false, false, 0x0000FF};
    dialogs.font(chosen);
    w().cmdBackTextFont->click();
    EXPECT_EQ(back.Font.Name, QStringLiteral("Courier New"));
    EXPECT_EQ(back.Font.Size, 12);
    EXPECT_FALSE(back.Font.Bold);
    EXPECT_TRUE(back.Font.Italic);
    EXPECT_EQ(back.Font.Color, 0x0000FFu);
    // The preview label's font and the font-colour swatch both follow the dialog's answer.
    EXPECT_EQ(pv().lblBackTitle->TextFont().Name, QStringLiteral("Courier New"));
    EXPECT_EQ(w().picFontColor->colour(), 0x0000FFu);

    // A colour chosen with the colour button presets the font dialog next time.
    dialogs.color(0x00FF00);
    // The colour button writes Font.Color, so the next font dialog (cancelled here) opens on
    // 0x00FF00.
    w().cmdFontColor->click();
    dialogs.font(std::nullopt);
    w().cmdBackTextFont->click();
    EXPECT_EQ(w().dlgQDV.Font.color, 0x00FF00u);
}

} // namespace
} // namespace vh::test
