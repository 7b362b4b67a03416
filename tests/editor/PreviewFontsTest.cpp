// Fonts chosen on the previews: each text that answers opens the font
// dialog for the set font that drives it, and every label follows.

#include "FieldsSupport.h"

#include <functional>

namespace vh::test {
namespace {

using render::CardPreviews;
using render::Label;

// Row for one preview text: the tab it lives on, its label, whether it answers a double-click or a
// single click, and a reference to the set font it edits.
struct PreviewText {
    const char* name;
    int tab;
    std::function<Label*(CardPreviews&)> label;
    bool doubleClick;   // the ordinary card's texts answer a double-click
    std::function<FontRecord&(SetSettings&)> font;
};

class PreviewFonts : public WindowFixture, public ::testing::WithParamInterface<PreviewText> {};

// A cancelled dialog must be opened once, preset to the record's font name, and change nothing. A
// real choice must reach the record's name, size, bold, italic and colour, and the label's font
// and colour.
TEST_P(PreviewFonts, OpenTheFontOfTheirTextAndEveryLabelFollows)
{
    const PreviewText& t = GetParam();
    w().selectTab(t.tab);
    // The piece-name row first turns on the show-playing-piece box through QCheckBox::click, so
    // its label is shown before it is clicked.
    if (t.tab == 3 && std::string(t.name) == "PlayingPieceName")
        w().chkShowPlayingPiece->QCheckBox::click();
    Label* label = t.label(pv());
    const FontRecord before = t.font(set().Settings);

    // Cancel changes nothing; the dialog opened on the record's font.
    dialogs.font(std::nullopt);
    if (t.doubleClick)
        doubleClickOn(label);
    else
        clickOn(label);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].kind, Recorded::Kind::Font);
    EXPECT_EQ(w().dlgQDV.Font.name, before.Name);
    EXPECT_EQ(t.font(set().Settings).Name, before.Name);

    // The fields given here are name, size 13, bold and italic on, two further flags off, and a
    // colour that is then checked on the record and on the label.
    dialogs.font(platform::FontChoice{QStringLiteral("Courier New"), 13, true, true, false, false, 0x00336699});
    if (t.doubleClick)
        doubleClickOn(label);
    else
        clickOn(label);
    const FontRecord& after = t.font(set().Settings);
    EXPECT_EQ(after.Name, QStringLiteral("Courier New"));
    EXPECT_EQ(after.Size, 13);
    EXPECT_TRUE(after.Bold && after.Italic);
    EXPECT_EQ(after.Color, 0x00336699u);
    EXPECT_EQ(label->TextFont().Name, QStringLiteral("Courier New"));
    EXPECT_EQ(label->ForeColor(), 0x00336699u);
}

// Seventeen rows: the seven ordinary-card texts answer a double-click, the rest a single click.
// The four alignment and start texts share FontCharacterInfo.
INSTANTIATE_TEST_SUITE_P(
    Texts, PreviewFonts,
    ::testing::Values(
        PreviewText{"Type0", 1, [](CardPreviews& p) { return p.lblType[0]; }, true,
                    [](SetSettings& s) -> FontRecord& { return s.FontType; }},
        PreviewText{"Type3", 1, [](CardPreviews& p) { return p.lblType[3]; }, true,
                    [](SetSettings& s) -> FontRecord& { return s.FontType; }},
        PreviewText{"Number", 1, [](CardPreviews& p) { return p.lblNumber; }, true,
                    [](SetSettings& s) -> FontRecord& { return s.FontNumber; }},
        PreviewText{"Title", 1, [](CardPreviews& p) { return p.lblTitle; }, true,
                    [](SetSettings& s) -> FontRecord& { return s.FontTitle; }},
        PreviewText{"Bold", 1, [](CardPreviews& p) { return p.lblBold; }, true,
                    [](SetSettings& s) -> FontRecord& { return s.FontBoldText; }},
        PreviewText{"Information", 1, [](CardPreviews& p) { return p.lblInformation; }, true,
                    [](SetSettings& s) -> FontRecord& { return s.FontInformation; }},
        PreviewText{"Autonumber", 1, [](CardPreviews& p) { return p.lblAutonumber; }, true,
                    [](SetSettings& s) -> FontRecord& { return s.FontAutonumber; }},
        PreviewText{"TitleLarge", 2, [](CardPreviews& p) { return p.lblTitleLarge; }, false,
                    [](SetSettings& s) -> FontRecord& { return s.FontTitleLarge; }},
        PreviewText{"InformationLarge", 2, [](CardPreviews& p) { return p.lblInformationLarge; }, false,
                    [](SetSettings& s) -> FontRecord& { return s.FontInformationLarge; }},
        PreviewText{"Character", 3, [](CardPreviews& p) { return p.lblCharacter; }, false,
                    [](SetSettings& s) -> FontRecord& { return s.FontCharacter; }},
        PreviewText{"SpecialTitle", 3, [](CardPreviews& p) { return p.lblSpecialTitle; }, false,
                    [](SetSettings& s) -> FontRecord& { return s.FontSpecialTitle; }},
        PreviewText{"Special", 3, [](CardPreviews& p) { return p.lblSpecial; }, false,
                    [](SetSettings& s) -> FontRecord& { return s.FontSpecial; }},
        PreviewText{"AlignmentTitle", 3, [](CardPreviews& p) { return p.lblAlignmentTitle; }, false,
                    [](SetSettings& s) -> FontRecord& { return s.FontCharacterInfo; }},
        PreviewText{"Alignment", 3, [](CardPreviews& p) { return p.lblAlignment; }, false,
                    [](SetSettings& s) -> FontRecord& { return s.FontCharacterInfo; }},
        PreviewText{"StartTitle", 3, [](CardPreviews& p) { return p.lblStartTitle; }, false,
                    [](SetSettings& s) -> FontRecord& { return s.FontCharacterInfo; }},
        PreviewText{"Start", 3, [](CardPreviews& p) { return p.lblStart; }, false,
                    [](SetSettings& s) -> FontRecord& { return s.FontCharacterInfo; }},
        PreviewText{"PlayingPieceName", 3, [](CardPreviews& p) { return p.lblPlayingPieceName; }, false,
                    [](SetSettings& s) -> FontRecord& { return s.FontPlayingPieceName; }}),
    [](const auto& info) { return std::string(info.param.name); });

class PreviewFontsShared : public WindowFixture {};

// A single click on any of the nine ordinary-card texts opens no dialog.
TEST_F(PreviewFontsShared, OrdinaryCardTextsIgnoreASingleClick)
{
    auto& p = pv();
    for (Label* l : {p.lblType[0], p.lblType[1], p.lblType[2], p.lblType[3], p.lblNumber, p.lblTitle, p.lblBold,
                     p.lblInformation, p.lblAutonumber})
        clickOn(l);
    EXPECT_TRUE(dialogs.requests().empty());
}

// The autonumber font chosen on the ordinary card also reaches the large and character autonumber
// labels. A font chosen on lblStart reaches all four labels that share FontCharacterInfo.
TEST_F(PreviewFontsShared, OneFontDrivesLabelsWithoutAHandlerOfTheirOwn)
{
    dialogs.font(platform::FontChoice{QStringLiteral("Courier New"), 9, false, false, false, false, 0});
    doubleClickOn(pv().lblAutonumber);
    EXPECT_EQ(pv().lblAutonumberLarge->TextFont().Name, QStringLiteral("Courier New"));
    EXPECT_EQ(pv().lblAutonumberCharacter->TextFont().Name, QStringLiteral("Courier New"));

    w().selectTab(3);
    dialogs.font(platform::FontChoice{QStringLiteral("Courier New"), 7, true, false, false, false, 0});
    clickOn(pv().lblStart);
    for (Label* l : {pv().lblAlignmentTitle, pv().lblAlignment, pv().lblStartTitle, pv().lblStart})
        EXPECT_EQ(l->TextFont().Size, 7);
}

} // namespace
} // namespace vh::test
