// The set customisation dialog: own card back kinds and card types, the
// defaults of new cards, and what deleting a row does to the cards.

#include "DialogFixture.h"
#include "editor/ThroughWindow.h"

#include "dialogs/frmSetInfo.h"
#include "render/PictureStore.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vh::test {
namespace {

using dialogs::frmSetInfo;
using platform::Icon;

// A snapshot of the set's defaults for new cards. The defaulted == lets a whole snapshot be
// compared before and after a dialog.
struct Defaults {
    QString typeLeft, typeRight, subLeft, subRight, background;
    Int16 number = 0, backKind = 0;
    bool operator==(const Defaults&) const = default;
};

class SetInfoTest : public DialogFixture {
protected:
    // Reads window->set_ directly so it can stay const.
    Defaults defaults() const
    {
        const CardSet& s = window->set_;
        return {s.DefaultTypeLeft, s.DefaultTypeRight, s.DefaultSubTypeLeft, s.DefaultSubTypeRight,
                s.DefaultBackground, s.DefaultTypeNumber, s.DefaultCardBackKind};
    }

    // Opens the dialog from the toolbar; `user` acts on it, then Close is pressed.
    void customize(std::function<void(frmSetInfo&)> user)
    {
        // The dialog is scripted before the toolbar button that shows it. After `user`, the Close
        // button is clicked, and the dialog must be hidden by it.
        onForm<frmSetInfo>([user](frmSetInfo& d) {
            user(d);
            d.cmdClose->click();
            EXPECT_FALSE(d.isVisible());
        });
        w().tbCardCreator_ButtonClick(QStringLiteral("setinfo"));
    }

    // Adds an own card back kind with a picture, through the dialog's own buttons.
    static void addBackKind(ScriptedDialogs& script, frmSetInfo& d, const QString& name, const QString& picture)
    {
        // The file answer is scripted before the picture button asks for it. The name is set after
        // the picture, and Add then takes both.
        script.file(picture, 2);
        d.cmdCBPic->click();
        d.txtCBName->setText(name);
        d.cmdCBAdd->click();
    }

    // Types a card type as a user does: each name box is left for the next.
    static void typeCardType(frmSetInfo& d, const QString& name, const QString& name2, const QString& number)
    {
        // Tab 1 shows the card type frame. Focus is moved from box to box because the dialog
        // copies a name into its reversed twin when the name box loses focus; setText alone would
        // not do it.
        d.tabSet->setCurrentIndex(1);
        d.txtCTName->setFocus();
        QTest::keyClicks(d.txtCTName, name);
        d.txtCTName2->setFocus();
        QTest::keyClicks(d.txtCTName2, name2);
        d.txtCTNumber->setFocus();
        QTest::keyClicks(d.txtCTNumber, number);
    }

    // Own back kinds 28.. named OWN 28.. with one picture each.
    void ownBackKinds(int n)
    {
        // Own kinds are numbered from 28 because a new set lists 27 built-in kinds, so n = 2 gives
        // kinds 28 and 29 and a count of 29. Kind 28 + i has the colour (10 * i, 200, 30), so kind
        // 29 is (10, 200, 30).
        for (int i = 0; i < n; ++i) {
            CardBackKind k;
            k.Name = QStringLiteral("OWN %1").arg(28 + i);
            k.PicturePath = picture(QStringLiteral("own%1.bmp").arg(i), QColor(10 * i, 200, 30));
            set().CardBackKinds.push_back(k);
        }
        set().NumCardBackKinds = Int16(27 + n);
    }
};

TEST_F(SetInfoTest, NewSetShowsTheBuiltInRowsAndClosingChangesNoDefault)
{
    const Defaults before = defaults();
    customize([](frmSetInfo& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Customize Set"));
        EXPECT_EQ(d.size(), QSize(474, 376));
        EXPECT_TRUE(d.fraCB->isVisible());
        EXPECT_FALSE(d.fraCT->isVisible());
        EXPECT_EQ(d.lstCB->count(), 0);
        EXPECT_EQ(d.lstCT->count(), 0);
        // The default boxes list 27 built-in back kinds and 15 built-in card types, while both
        // lists of own rows are empty.
        EXPECT_EQ(d.cboCBDefault->count(), 27);
        EXPECT_EQ(d.cboCBDefault->currentIndex(), 0);
        EXPECT_EQ(d.picCB->picture(), render::store::imgCB(0));
        EXPECT_EQ(d.cboCTDefault->count(), 15);
        // A new set's default type matches built-in type 2, which sits at combo index 1.
        EXPECT_EQ(d.cboCTDefault->currentIndex(), 1);
        EXPECT_EQ(d.cboCTDefault->currentText(), QStringLiteral("ENEMY-Animal"));
        EXPECT_TRUE(d.txtBackground->text().isEmpty());
        EXPECT_TRUE(d.picBackground->picture().isNull());
        // No cancel button: Escape leaves the dialog open.
        QTest::keyClick(&d, Qt::Key_Escape);
        // Without a cancel button, Escape leaves the dialog open.
        EXPECT_TRUE(d.isVisible());
    });
    // Opening and closing alone writes no default.
    EXPECT_EQ(defaults(), before);
}

TEST_F(SetInfoTest, OpeningWithOwnDefaultsChangesNoneOfThem)
{
    ownBackKinds(2);
    // An own type with the left texts of built-in type 2 but its own right
    // texts and number: the defaults are copied from the built-in row.
    CardType own{QStringLiteral("ENEMY-"), QStringLiteral("Animal"), QStringLiteral("-YMENE"), QStringLiteral("lamina"),
                 7, false};
    set().CardTypes.push_back(own);
    set().NumCardTypes = 16;
    set().DefaultCardBackKind = 29;
    set().DefaultBackground = picture(QStringLiteral("bg.bmp"), Qt::blue);
    const Defaults before = defaults();
    // Two rounds, because the dialog is kept between openings: neither the first opening nor a
    // repeat may change a default.
    for (int round = 0; round < 2; ++round) {
        customize([&](frmSetInfo& d) {
            // Kind k sits at combo index k - 1, so the default 29 shows at 28, with kind 29's
            // colour (10, 200, 30).
            EXPECT_EQ(d.cboCBDefault->currentIndex(), 28);
            EXPECT_EQ(d.picCB->picture().pixelColor(0, 0), QColor(10, 200, 30));
            EXPECT_EQ(d.cboCTDefault->currentIndex(), 1);   // the exact match, not the later own row
            EXPECT_EQ(d.txtBackground->text(), before.background);
            EXPECT_EQ(d.picBackground->picture().pixelColor(0, 0), QColor(Qt::blue));
        });
        EXPECT_EQ(defaults(), before);
    }
    // Defaults taken from the own row: reopening selects that later row.
    customize([](frmSetInfo& d) {
        d.tabSet->setCurrentIndex(1);
        // Index 15 is the own row, type 16. Choosing it copies that row's texts and number into
        // the defaults.
        d.cboCTDefault->setCurrentIndex(15);
    });
    EXPECT_EQ(set().DefaultTypeRight, QStringLiteral("-YMENE"));
    EXPECT_EQ(set().DefaultTypeNumber, 7);
    const Defaults own7 = defaults();
    customize([](frmSetInfo& d) { EXPECT_EQ(d.cboCTDefault->currentIndex(), 15); });
    EXPECT_EQ(defaults(), own7);
    // Defaults no row matches in full: the last row with the same left
    // texts is shown, and still nothing is copied.
    set().DefaultTypeNumber = 99;
    const Defaults odd = defaults();
    customize([](frmSetInfo& d) { EXPECT_EQ(d.cboCTDefault->currentIndex(), 15); });
    EXPECT_EQ(defaults(), odd);
}

TEST_F(SetInfoTest, CardTypeNumbersAreStoredRoundedOrAsNone)
{
    // Each case gives the text typed in the number box, the number stored and the list entry.
    struct Case { const char* typed; Int16 stored; const char* entry; };
    // A number is rounded with halves to the even number, so 2.5 gives 2 and 3.5 gives 4. Blanks
    // around it and an exponent are accepted, so " 1e2 " gives 100. Text, an empty box, a negative
    // number, a comma decimal, "1.2.3" and 70000 (beyond Int16) are stored as -1, and a -1 row is
    // listed by its name alone.
    const Case cases[] = {
        {"3", 3, "HERO (3)"}, {"0", 0, "HERO (0)"}, {"2.5", 2, "HERO (2)"}, {"3.5", 4, "HERO (4)"},
        {"abc", -1, "HERO"}, {"", -1, "HERO"}, {"70000", -1, "HERO"}, {" 1e2 ", 100, "HERO (100)"},
        {"-4", -1, "HERO"}, {"2,5", -1, "HERO"}, {"1.2.3", -1, "HERO"},
    };
    customize([&](frmSetInfo& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // The second name line is left empty, so only the type is named.
            typeCardType(d, QStringLiteral("HERO"), QString(), QString::fromLatin1(c.typed));
            d.cmdCTAdd->click();
            // The row just added is the last one in the set.
            const CardType& row = set().CardTypes.back();
            EXPECT_EQ(row.Number, c.stored);
            EXPECT_EQ(row.TypeLeft, QStringLiteral("HERO"));
            EXPECT_EQ(row.TypeRight, QStringLiteral("HERO"));   // copied on leaving the name box
            EXPECT_TRUE(row.SubTypeLeft.isEmpty());
            EXPECT_FALSE(row.BuiltIn);
            EXPECT_EQ(d.lstCT->item(d.lstCT->count() - 1)->text(), QString::fromLatin1(c.entry));
            // A successful add empties all five boxes, so the next case starts clean.
            for (QLineEdit* b : {d.txtCTName, d.txtCTName2, d.txtCTNameRev, d.txtCTNameRev2, d.txtCTNumber})
                EXPECT_TRUE(b->text().isEmpty());
        }
    });
    // 15 built-in types plus one row per case, all accepted without a message.
    EXPECT_EQ(set().NumCardTypes, 15 + int(std::size(cases)));
    EXPECT_TRUE(dialogs.messages().empty());
    // The new rows reach the editor's type list.
    EXPECT_EQ(w().cboType->listCount(), set().NumCardTypes);
}

TEST_F(SetInfoTest, RefusedCardTypeEmptiesEveryBox)
{
    customize([&](frmSetInfo& d) {
        d.tabSet->setCurrentIndex(1);
        EXPECT_TRUE(d.fraCT->isVisible());
        EXPECT_FALSE(d.fraCB->isVisible());
        // No name, but the other boxes are filled: refused.
        d.txtCTName2->setText(QStringLiteral("Beast"));
        d.txtCTNameRev->setText(QStringLiteral("-X"));
        d.txtCTNumber->setText(QStringLiteral("4"));
        d.cmdCTAdd->click();
        EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("You must give the type a name."));
        // A name but no reversed name (the focus never left the box).
        d.txtCTName->setText(QStringLiteral("HERO"));
        // A name set with setText never loses focus, so no reversed name is copied and the add is
        // refused for that reason.
        d.cmdCTAdd->click();
        EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("You must give the type a reversed name."));
        // After that refusal every box, the name included, is empty.
        for (QLineEdit* b : {d.txtCTName, d.txtCTName2, d.txtCTNameRev, d.txtCTNameRev2, d.txtCTNumber})
            EXPECT_TRUE(b->text().isEmpty());
    });
    // Both refusals use the same caption and the exclamation icon, there are exactly two messages,
    // and no row was added.
    for (const auto& m : dialogs.messages()) {
        EXPECT_EQ(m.caption, QStringLiteral("Missing information"));
        EXPECT_EQ(m.icon, Icon::Exclamation);
    }
    EXPECT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(set().NumCardTypes, 15);
}

TEST_F(SetInfoTest, OwnBackKindMadeDefaultReachesANewCardAndTheDocument)
{
    // A real picture, so the dialog can load it and a new card's back can show its colour.
    const QString pic = picture(QStringLiteral("dragon.bmp"), QColor(200, 20, 20), 150, 254);
    customize([&](frmSetInfo& d) {
        // A name but no picture is refused and keeps the name.
        d.txtCBName->setText(QStringLiteral("DRAGON"));
        d.cmdCBAdd->click();
        EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("You must give both a name and choose a file."));
        EXPECT_EQ(d.txtCBName->text(), QStringLiteral("DRAGON"));
        // The line break in the name ends up as one blank in the list and in the row.
        addBackKind(dialogs, d, QStringLiteral("NIGHT\r\nDRAGON"), pic);
        EXPECT_EQ(d.txtCBPicture->text(), pic);
        // LastFolder holds the picture's folder with a trailing slash.
        EXPECT_EQ(d.LastFolder, tmp.path() + QLatin1Char('/'));
        ASSERT_EQ(d.lstCB->count(), 1);
        EXPECT_EQ(d.lstCB->item(0)->text(), QStringLiteral("NIGHT DRAGON"));
        EXPECT_EQ(d.picCB->picture(), render::store::imgCB(0));   // the default's picture
        EXPECT_EQ(d.cboCBDefault->count(), 28);
        // Index 27 is kind 28, the new one; choosing it shows its picture and makes it the
        // default.
        d.cboCBDefault->setCurrentIndex(27);
        EXPECT_EQ(d.picCB->picture().pixelColor(5, 5), QColor(200, 20, 20));
    });
    EXPECT_EQ(set().NumCardBackKinds, 28);
    EXPECT_EQ(set().CardBackKinds[28], (CardBackKind{QStringLiteral("NIGHT DRAGON"), pic, false}));
    EXPECT_EQ(set().DefaultCardBackKind, 28);
    EXPECT_EQ(w().cboCardBack->listCount(), 29);   // 28 kinds and "User defined"

    // A card added now takes the default back kind, and the preview shows that kind's colour.
    w().cmdCardAdd_Click();
    EXPECT_EQ(set().Cards[2].BackKind, 28);
    EXPECT_EQ(pv().picBack->Picture().pixelColor(5, 5), QColor(200, 20, 20));

    // The document keeps the own kind, the default and the card's reference to it.
    const CardSet back = savedAndReopened();
    EXPECT_EQ(back.NumCardBackKinds, 28);
    EXPECT_EQ(back.CardBackKinds[28], set().CardBackKinds[28]);
    EXPECT_EQ(back.DefaultCardBackKind, 28);
    EXPECT_EQ(back.Cards[2].BackKind, 28);
}

TEST_F(SetInfoTest, DeletingABackKindRepointsCardsAndTheDefault)
{
    // Kinds 28, 29 and 30, three cards pointing at them, and card 5 at a built-in kind.
    ownBackKinds(3);   // 28, 29, 30
    cards(5);
    // Entry 0 is a filler so that kinds[i] belongs to card i.
    const Int16 kinds[] = {0, 1, 28, 29, 30, 5};
    for (int i = 1; i <= 5; ++i)
        set().Cards[size_t(i)].BackKind = kinds[i];
    set().DefaultCardBackKind = 29;
    // The copied card's back kind must be repointed just like the set's cards.
    w().CopiedCard.BackKind = 30;
    customize([](frmSetInfo& d) {
        // Row 0 of the own list is kind 28; selecting it fills the name box.
        d.lstCB->setCurrentRow(0);
        EXPECT_EQ(d.txtCBName->text(), QStringLiteral("OWN 28"));
        d.cmdCBDelete->click();
        ASSERT_EQ(d.lstCB->count(), 2);
        EXPECT_EQ(d.lstCB->item(0)->text(), QStringLiteral("OWN 29"));
        EXPECT_EQ(d.cboCBDefault->currentIndex(), 27);   // OWN 29, now row 28
    });
    // Deleting 28 sends cards on it to kind 1 and moves kinds above it down by one (29 to 28, 30
    // to 29), while kinds below stay. The default and the copied card follow the same rule.
    EXPECT_EQ(set().NumCardBackKinds, 29);
    EXPECT_EQ(set().CardBackKinds[28].Name, QStringLiteral("OWN 29"));
    EXPECT_EQ(set().DefaultCardBackKind, 28);
    // Card 2 moves from 28 to 1, cards 3 and 4 move down by one, and cards 1 and 5 keep built-in
    // kinds 1 and 5.
    const Int16 after[] = {0, 1, 1, 28, 29, 5};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(set().Cards[size_t(i)].BackKind, after[i]) << "card " << i;
    EXPECT_EQ(w().CopiedCard.BackKind, 29);

    // The default is the last row, and that row goes.
    set().DefaultCardBackKind = 29;
    // Row 1 is now kind 29, the default. Deleting it resets the default to kind 1 at combo index
    // 0, leaving 28 entries.
    customize([](frmSetInfo& d) {
        d.lstCB->setCurrentRow(1);
        d.cmdCBDelete->click();
        EXPECT_EQ(d.lstCB->count(), 1);
        EXPECT_EQ(d.cboCBDefault->count(), 28);
        EXPECT_EQ(d.cboCBDefault->currentIndex(), 0);
        EXPECT_EQ(d.picCB->picture(), render::store::imgCB(0));
    });
    // Card 4 and the copied card, both on the deleted kind 29, go to kind 1.
    EXPECT_EQ(set().DefaultCardBackKind, 1);
    EXPECT_EQ(set().Cards[4].BackKind, 1);
    EXPECT_EQ(w().CopiedCard.BackKind, 1);
    // Every card still shows and no message was raised, so no card points at a missing kind.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(w().ShowCard(i)) << "card " << i;
    EXPECT_TRUE(dialogs.messages().empty());
    // Card 3 kept kind 28 through the second delete.
    const CardSet back = savedAndReopened();
    EXPECT_EQ(back.NumCardBackKinds, 28);
    EXPECT_EQ(back.Cards[3].BackKind, 28);
}

TEST_F(SetInfoTest, DeletingACardTypeRepointsTheCardsThatCameFromIt)
{
    // Adds types A, B and C as rows 16, 17 and 18.
    customize([](frmSetInfo& d) {
        for (const char* name : {"A", "B", "C"}) {
            typeCardType(d, QString::fromLatin1(name), QString(), QString());
            d.cmdCTAdd->click();
        }
    });
    ASSERT_EQ(set().NumCardTypes, 18);
    cards(4);
    // Entry 0 is a filler; cards 1 to 4 come from types 2, 16, 17 and 18.
    const Int16 from[] = {0, 2, 16, 17, 18};
    for (int i = 1; i <= 4; ++i)
        set().Cards[size_t(i)].TypeIndex = from[i];
    // A copy of card 3, so its type texts can be compared after its type is gone.
    const Card keptTexts = set().Cards[3];
    customize([](frmSetInfo& d) {
        d.tabSet->setCurrentIndex(1);
        d.cmdCTDelete->click();   // nothing selected: nothing happens
        EXPECT_EQ(d.lstCT->count(), 3);
        // Row 1 is B, type 17. Deleting it leaves card 3 with no type (-1) and moves C down to 17.
        d.lstCT->setCurrentRow(1);
        d.cmdCTDelete->click();
        ASSERT_EQ(d.lstCT->count(), 2);
        EXPECT_EQ(d.lstCT->item(1)->text(), QStringLiteral("C"));
        d.lstCT->setCurrentRow(1);   // the last row
        // Deleting C, now 17, leaves card 4 with no type as well, and no row is selected
        // afterwards.
        d.cmdCTDelete->click();
        EXPECT_EQ(d.lstCT->count(), 1);
        EXPECT_EQ(d.lstCT->currentRow(), -1);
    });
    EXPECT_EQ(set().NumCardTypes, 16);
    // Cards from kept types keep their index. Cards from deleted types get -1 but keep the texts
    // they had.
    const Int16 after[] = {0, 2, 16, -1, -1};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(set().Cards[size_t(i)].TypeIndex, after[i]) << "card " << i;
    EXPECT_EQ(set().Cards[3].TypeLeft, keptTexts.TypeLeft);
    EXPECT_EQ(savedAndReopened().NumCardTypes, 16);
}

TEST_F(SetInfoTest, OutOfRangeDefaultOpensOnTheFirstKind)
{
    set().DefaultCardBackKind = 40;
    // Default 40 lies past the 27 built-in kinds, and there are no own kinds, so the first kind is
    // shown and closing writes 1 into the set.
    customize([](frmSetInfo& d) {
        EXPECT_EQ(d.cboCBDefault->currentIndex(), 0);
        EXPECT_EQ(d.picCB->picture(), render::store::imgCB(0));
    });
    EXPECT_EQ(set().DefaultCardBackKind, 1);
}

TEST_F(SetInfoTest, RenameKeepsTheNameUnlessANewOneIsGiven)
{
    ownBackKinds(1);
    customize([&](frmSetInfo& d) {
        // With no row selected, double click and delete ask nothing; the only request there can be
        // is the form itself.
        d.lstCB_DblClick();   // no row selected
        d.cmdCBDelete->click();
        EXPECT_TRUE(dialogs.requests().empty() || dialogs.requests().back().kind == Recorded::Kind::Form);
        d.lstCB->setCurrentRow(0);
        // An empty answer and a cancelled one (std::nullopt) both leave the name as it was.
        for (const std::optional<QString>& answer :
             {std::optional<QString>(QString()), std::optional<QString>()}) {
            dialogs.input(answer);
            d.lstCB_DblClick();
            EXPECT_EQ(set().CardBackKinds[28].Name, QStringLiteral("OWN 28"));
        }
        EXPECT_EQ(dialogs.requests().back().title, QStringLiteral("New name:"));
        // A line break in the new name becomes one blank, in the list and in the set.
        dialogs.input(QStringLiteral("WYRM\nBACK"));
        d.lstCB_DblClick();
        EXPECT_EQ(d.lstCB->item(0)->text(), QStringLiteral("WYRM BACK"));
    });
    EXPECT_EQ(set().CardBackKinds[28].Name, QStringLiteral("WYRM BACK"));
    EXPECT_EQ(set().NumCardBackKinds, 28);
}

// A kind's name and picture path longer than a line edit holds by itself
// are shown whole, and a row added from them takes them whole.
TEST_F(SetInfoTest, LongKindNameAndPathAreShownWhole)
{
    ownBackKinds(1);
    CardBackKind& kind = set().CardBackKinds[28];
    // 40000 characters is more than QLineEdit's default maximum length of 32767.
    kind.Name = QString(40000, u'N');
    kind.PicturePath = tmp.path() + QLatin1Char('/') + QString(40000, u'p') + QStringLiteral(".bmp");
    customize([&](frmSetInfo& d) {
        d.lstCB->setCurrentRow(0);
        EXPECT_EQ(d.txtCBName->text().size(), kind.Name.size());
        EXPECT_EQ(d.txtCBPicture->text(), kind.PicturePath);
        // Add with the selected row's values in the boxes appends kind 29 as a whole copy of 28.
        d.cmdCBAdd->click();
    });
    ASSERT_EQ(set().NumCardBackKinds, 29);
    EXPECT_EQ(set().CardBackKinds[29].Name, set().CardBackKinds[28].Name);
    EXPECT_EQ(set().CardBackKinds[29].PicturePath, set().CardBackKinds[28].PicturePath);
}

TEST_F(SetInfoTest, PictureThatDoesNotLoadChangesNothing)
{
    // A file with a picture's extension but no picture data.
    const QString notPicture = writeFile(QStringLiteral("notes.bmp"), "not a picture");
    QDir(tmp.path()).mkdir(QStringLiteral("sub"));
    const QString bgPath = picture(QStringLiteral("sub/bg.bmp"), Qt::green);
    customize([&](frmSetInfo& d) {
        d.txtCBName->setText(QStringLiteral("KEEP"));
        const QImage before = d.picCB->picture();
        // Loading fails, so the picture, the name, the path box and LastFolder all stay as they
        // were.
        dialogs.file(notPicture, 2);
        d.cmdCBPic->click();
        EXPECT_EQ(d.picCB->picture(), before);
        EXPECT_EQ(d.txtCBName->text(), QStringLiteral("KEEP"));
        EXPECT_TRUE(d.txtCBPicture->text().isEmpty());
        EXPECT_TRUE(d.LastFolder.isEmpty());
        // A cancelled chooser also keeps the name.
        dialogs.cancelFile();
        d.cmdCBPic->click();
        EXPECT_EQ(d.txtCBName->text(), QStringLiteral("KEEP"));

        // Tab 2 is the background frame. A bad file leaves the box empty, and a good one fills the
        // box and the picture.
        d.tabSet->setCurrentIndex(2);
        dialogs.file(notPicture, 2);
        d.cmdBGPic->click();
        EXPECT_TRUE(d.txtBackground->text().isEmpty());
        dialogs.file(bgPath, 2);
        d.cmdBGPic->click();
        EXPECT_EQ(d.txtBackground->text(), bgPath);
        EXPECT_EQ(d.picBackground->picture().pixelColor(1, 1), QColor(Qt::green));
    });
    const auto& files = dialogs.requests();
    int n = 0;
    // Only file requests are counted. Four were made, each with the same title, filter index 2,
    // default extension "bmp" and must-exist flag.
    for (const Recorded& r : files) {
        if (r.kind != Recorded::Kind::File)
            continue;
        ++n;
        EXPECT_EQ(r.file.title, QStringLiteral("Choose picture"));
        EXPECT_EQ(r.file.filterIndex, 2);
        EXPECT_EQ(r.file.defaultExt, QStringLiteral("bmp"));
        EXPECT_TRUE(r.file.fileMustExist);
    }
    EXPECT_EQ(n, 4);
    // The background chosen in the dialog becomes the set default, reaches a new card, and is
    // saved.
    EXPECT_EQ(set().DefaultBackground, bgPath);
    w().cmdCardAdd_Click();
    EXPECT_EQ(set().Cards[2].BackgroundPath, bgPath);
    EXPECT_EQ(savedAndReopened().DefaultBackground, bgPath);
}

// The mouse on the shown dialog: a clicked add or delete button takes the
// focus, so the name box the user leaves fills its reversed twin first.
TEST_F(SetInfoTest, RowsAddedAndDeletedWithTheMouse)
{
    const QString pic = picture(QStringLiteral("dragon.bmp"), QColor(200, 20, 20), 150, 254);
    customize([&](frmSetInfo& d) {
        // The dialog must be the active window, because the clicks and typing go through its
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QWindow* win = d.windowHandle();
        clickThroughWindow(d.tabSet, d.tabSet->tabRect(1).center());
        ASSERT_TRUE(d.fraCT->isVisible());

        // A name typed only into the first box, then "+".
        clickThroughWindow(d.txtCTName);
        // Typing goes to the focused box, so only the first name box holds text when "+" is
        // clicked.
        typeThroughWindow(win, "HERO");
        // Clicking "+" takes the focus from the name box. That copies "HERO" into the reversed
        // name before the add runs.
        clickThroughWindow(d.cmdCTAdd);
        EXPECT_TRUE(dialogs.messages().empty()) << dialogs.lastMessage().toStdString();
        ASSERT_EQ(set().NumCardTypes, 16);
        EXPECT_EQ(set().CardTypes[16].TypeLeft, QStringLiteral("HERO"));
        EXPECT_EQ(set().CardTypes[16].TypeRight, QStringLiteral("HERO"));
        EXPECT_EQ(set().CardTypes[16].Number, -1);
        // After an add, the focus returns to the first name box, and its reversed twin has been
        // emptied.
        EXPECT_EQ(d.focusWidget(), d.txtCTName);
        EXPECT_TRUE(d.txtCTNameRev->text().isEmpty());

        // Both lines, each box left by a click into the next one.
        typeThroughWindow(win, "ENEMY-");
        // Leaving the first name box for the second copies "ENEMY-" into the reversed name.
        // Leaving the second for the number box copies "Beast" into its twin.
        clickThroughWindow(d.txtCTName2);
        typeThroughWindow(win, "Beast");
        clickThroughWindow(d.txtCTNumber);
        typeThroughWindow(win, "3");
        clickThroughWindow(d.cmdCTAdd);
        ASSERT_EQ(set().NumCardTypes, 17);
        const CardType& beast = set().CardTypes[17];
        EXPECT_EQ(QStringList({beast.TypeLeft, beast.SubTypeLeft, beast.TypeRight, beast.SubTypeRight}),
                  QStringList({"ENEMY-", "Beast", "ENEMY-", "Beast"}));
        EXPECT_EQ(beast.Number, 3);
        ASSERT_EQ(d.lstCT->count(), 2);
        // The list shows type, subtype and the number in parentheses.
        EXPECT_EQ(d.lstCT->item(1)->text(), QStringLiteral("ENEMY-Beast (3)"));

        // Deleting row 0, HERO (type 16), moves the Beast row down to 16, and the focus stays on
        // the delete button.
        clickThroughWindow(d.lstCT, d.lstCT->visualItemRect(d.lstCT->item(0)).center());
        clickThroughWindow(d.cmdCTDelete);
        EXPECT_EQ(d.focusWidget(), d.cmdCTDelete);
        EXPECT_EQ(set().NumCardTypes, 16);
        EXPECT_EQ(set().CardTypes[16].TypeLeft, QStringLiteral("ENEMY-"));

        // The card back row: picture, name, "+", then delete it again.
        clickThroughWindow(d.tabSet, d.tabSet->tabRect(0).center());
        ASSERT_TRUE(d.fraCB->isVisible());
        dialogs.file(pic, 2);
        // After a picture is chosen the focus goes to the name box, so typing fills it.
        clickThroughWindow(d.cmdCBPic);
        EXPECT_EQ(d.focusWidget(), d.txtCBName);
        typeThroughWindow(win, "DRAGON");
        clickThroughWindow(d.cmdCBAdd);
        EXPECT_EQ(d.focusWidget(), d.cmdCBAdd);
        ASSERT_EQ(set().NumCardBackKinds, 28);
        EXPECT_EQ(set().CardBackKinds[28].Name, QStringLiteral("DRAGON"));
        EXPECT_EQ(set().CardBackKinds[28].PicturePath, pic);
        ASSERT_EQ(d.lstCB->count(), 1);
        clickThroughWindow(d.lstCB, d.lstCB->visualItemRect(d.lstCB->item(0)).center());
        // Deleting the one own kind brings the count back to 27.
        clickThroughWindow(d.cmdCBDelete);
        EXPECT_EQ(set().NumCardBackKinds, 27);
        EXPECT_TRUE(dialogs.messages().empty()) << dialogs.lastMessage().toStdString();
    });
}

// Lines pasted into a box of the dialog come in on one line, a blank for
// each line break, and so reach the rows they make.
TEST_F(SetInfoTest, APasteOfSeveralLinesGoesIntoEveryBoxOnOneLine)
{
    const QString pic = picture(QStringLiteral("night.bmp"), Qt::blue);
    customize([&](frmSetInfo& d) {
        dialogs.file(pic, 2);
        d.cmdCBPic->click();
        struct Box {
            const char* name;
            QLineEdit* box;
            const char* pasted;
            const char* shown;
        };
        const Box boxes[] = {
            {"back kind name", d.txtCBName, "NIGHT\nDRAGON", "NIGHT DRAGON"},
            {"type", d.txtCTName, "ENEMY-\r\nBeast", "ENEMY- Beast"},
            {"type line 2", d.txtCTName2, "Wild\rBeast", "Wild Beast"},
            {"reversed", d.txtCTNameRev, "\r\n-ENEMY", " -ENEMY"},
            {"reversed line 2", d.txtCTNameRev2, "Wild\n\nBeast\n", "Wild  Beast "},
            {"number", d.txtCTNumber, "1\r\n2", "1 2"},
        };
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Each box is selected whole before the paste, so the paste replaces its text. "\n",
        // "\r\n" and "\r" each give one blank, two breaks give two blanks, and a break at either
        // end gives a blank there.
        for (const Box& b : boxes) {
            SCOPED_TRACE(b.name);
            // The back kind name box is on tab 0, the card type boxes on tab 1.
            d.tabSet->setCurrentIndex(b.box == d.txtCBName ? 0 : 1);
            b.box->setFocus();
            b.box->selectAll();
            clipboard->setText(QString::fromLatin1(b.pasted));
            QTest::keyClick(b.box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(b.box->text(), QString::fromLatin1(b.shown));
        }
        // Both rows are added from the pasted texts. The reversed boxes were pasted into directly,
        // so they keep their own values.
        d.cmdCBAdd->click();
        d.cmdCTAdd->click();
    });
    ASSERT_EQ(set().NumCardBackKinds, 28);
    EXPECT_EQ(set().CardBackKinds[28].Name, QStringLiteral("NIGHT DRAGON"));
    ASSERT_EQ(set().NumCardTypes, 16);
    const CardType& t = set().CardTypes[16];
    EXPECT_EQ(QStringList({t.TypeLeft, t.SubTypeLeft, t.TypeRight, t.SubTypeRight}),
              QStringList({"ENEMY- Beast", "Wild Beast", " -ENEMY", "Wild  Beast "}));
}

TEST_F(SetInfoTest, DialogIsKeptWithItsTabAndFolder)
{
    const QString pic = picture(QStringLiteral("a.bmp"), Qt::red);
    // Holds the first dialog's address, to compare with the second opening.
    frmSetInfo* first = nullptr;
    customize([&](frmSetInfo& d) {
        first = &d;
        dialogs.file(pic, 2);
        d.cmdCBPic->click();
        d.tabSet->setCurrentIndex(2);
    });
    customize([&](frmSetInfo& d) {
        // The same dialog object comes back, still on tab 2, the background frame.
        EXPECT_EQ(&d, first);
        EXPECT_TRUE(d.fraBG->isVisible());
        EXPECT_FALSE(d.fraCB->isVisible());
        // A cancelled chooser records the request but changes nothing.
        dialogs.cancelFile();
        d.tabSet->setCurrentIndex(0);
        d.cmdCBPic->click();
    });
    // The file chooser opens in the folder of the picture chosen on the first opening, with a
    // trailing slash.
    EXPECT_EQ(dialogs.requests().back().kind, Recorded::Kind::File);
    EXPECT_EQ(dialogs.requests().back().file.initialDir, tmp.path() + QLatin1Char('/'));
}

} // namespace
} // namespace vh::test
