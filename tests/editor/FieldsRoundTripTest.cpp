// Every value chosen with the lists, check boxes and buttons is saved with
// the set and comes back when the set is opened again.

#include "FieldsSupport.h"

#include "document/KbxWriter.h"

#include <QFile>

namespace vh::test {
namespace {

// Fixture whose helpers queue a dialog's answer first and then press the control that asks for it,
// so each chooser gets a known value without a real dialog showing.
class FieldsRoundTrip : public WindowFixture {
protected:
    // Writes a small picture filled with colour c under the given name and returns what
    // writePicture gives back, which the tests queue as a file answer.
    QString picture(const QString& name, QColor c) { return writePicture(name, 16, 24, c); }
    // Queues path as the next file-dialog answer, then calls the given handler on the window; the
    // handler asks for a file and receives that path.
    void pick(void (editor::frmQDV::*click)(), const QString& path)
    {
        dialogs.file(path, 2);
        (w().*click)();
    }
    // Names the Qt base-class click, which toggles the box and emits its signals the way a user's
    // click does.
    static void tick(editor::CheckBox* b) { b->QCheckBox::click(); }
};

// Sets a value on every tab through its widgets, saves the set, opens the saved file in a new
// window and compares each record and the settings with what was chosen.
TEST_F(FieldsRoundTrip, EveryChosenValueComesBack)
{
    using W = editor::frmQDV;
    // Ordinary card.
    retype(w().cboType->lineEdit(), QStringLiteral("DRAGON"));
    retype(w().cboNumber->lineEdit(), QStringLiteral("7"));
    pick(&W::cmdGetPic_Click, picture(QStringLiteral("knight.bmp"), Qt::red));
    pick(&W::cmdBackPic_Click, picture(QStringLiteral("field.bmp"), Qt::green));
    // Choosing the last card-back entry asks for a file, so its answer is queued first; the
    // asserts below expect this to add back kind 28, listed as "Mist".
    dialogs.file(picture(QStringLiteral("Mist.back.bmp"), Qt::gray), 2);
    choose(w().cboCardBack, w().cboCardBack->listCount() - 1);
    tick(w().chkOneLine);
    tick(w().chkFrame);
    tick(w().chkResize);
    tick(w().chkShowPicture);
    // The colour answer is queued before the button asks for it; the same order holds for every
    // colour and font answer below.
    dialogs.color(0x00123456);
    w().cmdColour->click();
    // Set panel.
    pick(&W::cmdSymbol_Click, picture(QStringLiteral("sym.bmp"), Qt::blue));
    tick(w().chkAutonumber);
    tick(w().chkFileNr);
    tick(w().chkNoBack);
    tick(w().chkReplaceSpace);
    choose(w().cboSaveFormat, 2);
    dialogs.folder(tmp.path() + QStringLiteral("/out/"));
    w().cmdSaveTo->click();
    // Double-clicking the preview's title opens the font dialog, so the title font takes this
    // queued answer.
    dialogs.font(platform::FontChoice{QStringLiteral("Courier New"), 11, true, false, false, false, 0x00FF0000});
    doubleClickOn(pv().lblTitle);

    // Large card.
    w().selectTab(2);
    pick(&W::cmdGetPicLarge_Click, picture(QStringLiteral("large.bmp"), Qt::cyan));
    pick(&W::cmdBackPicLarge_Click, picture(QStringLiteral("largebg.bmp"), Qt::darkRed));
    pick(&W::cmdCardbackLarge_Click, picture(QStringLiteral("largeback.bmp"), Qt::darkBlue));
    tick(w().chkShowPictureLarge);
    tick(w().chkFrameLarge);
    tick(w().chkResizeLarge);
    dialogs.color(0x00654321);
    w().cmdColourLarge->click();
    dialogs.font(platform::FontChoice{QStringLiteral("Courier New"), 8, false, true, false, false, 0x000000FF});
    clickOn(pv().lblInformationLarge);

    // Character.
    w().selectTab(3);
    choose(w().cboStartArea, 3);
    choose(w().cboAlignment, 1);
    retype(w().cboCharAttr[1]->lineEdit(), QStringLiteral("+7"));
    choose(w().cboCharAttr[3], 12);
    dialogs.file(picture(QStringLiteral("charback.bmp"), Qt::darkGreen), 2);
    choose(w().cboCharacterCardback, 3);
    pick(&W::cmdGetCharPic_Click, picture(QStringLiteral("hero.bmp"), Qt::magenta));
    pick(&W::cmdBackCharPic_Click, picture(QStringLiteral("herobg.bmp"), Qt::darkMagenta));
    pick(&W::cmdGetPlayingPiecePic_Click, picture(QStringLiteral("piece.bmp"), Qt::darkYellow));
    tick(w().chkShowPictureCharacter);
    tick(w().chkFrameCharacter);

    // User-made back.
    w().selectTab(4);
    // Each button gets a different colour, so two fields saved into each other's place would fail
    // the comparison after reopening.
    for (auto [button, colour] : {std::pair{w().cmdColor, 0x00112233u}, std::pair{w().cmdFrameColor, 0x00445566u},
                                  std::pair{w().cmdNewBackColor, 0x00778899u}, std::pair{w().cmdFontColor, 0x00AABBCCu}}) {
        dialogs.color(colour);
        button->click();
    }
    dialogs.font(platform::FontChoice{QStringLiteral("Liberation Serif"), 20, false, true, false, false, 0x00010203});
    w().cmdBackTextFont->click();
    pick(&W::cmdGetNewBackPicture_Click, picture(QStringLiteral("ownback.bmp"), Qt::yellow));
    tick(w().chkNewBackPicture);

    // Copied before saving, so the comparison is with the values as chosen and not with anything
    // the save changes.
    const CardSet chosen = set();
    ASSERT_EQ(chosen.NumCardBackKinds, 28);
    const QString document = tempPath(QStringLiteral("fields.kbx"));
    dialogs.file(document, 2);
    ASSERT_TRUE(w().SaveSet());

    // A second window that saw none of the choices: everything it holds must come from the file.
    editor::frmQDV reopened;
    reopened.Form_Load(QString());
    ASSERT_TRUE(reopened.DoOpenKBX(document));
    const CardSet& back = reopened.set_;
    EXPECT_EQ(back.NumCardBackKinds, 28);
    EXPECT_EQ(back.CardBackKinds[28], chosen.CardBackKinds[28]);
    EXPECT_EQ(back.Cards[1], chosen.Cards[1]);
    EXPECT_EQ(back.LargeCards[1], chosen.LargeCards[1]);
    EXPECT_EQ(back.Characters[1], chosen.Characters[1]);
    EXPECT_EQ(back.NewCardBacks[1], chosen.NewCardBacks[1]);
    // The copy was taken before the save, so its FilePath is set to the saved document, which the
    // opened set records as its path.
    SetSettings expected = chosen.Settings;
    expected.FilePath = document;
    EXPECT_EQ(back.Settings, expected);
    // These fields are also checked one by one, so a failure names the field that differs.
    EXPECT_EQ(back.Settings.FontTitle, expected.FontTitle);
    EXPECT_EQ(back.Settings.FontInformationLarge, expected.FontInformationLarge);
    EXPECT_EQ(back.Settings.SaveTo, expected.SaveTo);
    // The opened set shows its own back kind in the list, before "User defined".
    EXPECT_EQ(reopened.cboCardBack->listText(27), QStringLiteral("Mist"));
    // Index 27 is the back added above: the opened window both lists it and selects it.
    EXPECT_EQ(reopened.cboCardBack->listIndex(), 27);
    // "No back" was ticked: the opened set shows the card without it.
    EXPECT_FALSE(reopened.pv().picBack->Visible());
}

// A text box holds whatever length the document gives it: a title longer
// than a line edit's own limit is shown whole, and opening and saving the
// set writes the document again byte for byte.
TEST_F(FieldsRoundTrip, LongTextsComeBackWholeAfterOpeningAndSaving)
{
    // 40000 characters is more than QLineEdit's default maxLength of 32767.
    constexpr int kLong = 40000;
    int mark = 0;
    // Each call uses the next letter, so Title is all 'A', TypeLeft all 'B' and so on, and the
    // trace below can name a box by its letter.
    auto longText = [&mark] { return QString(kLong, QChar(u'A' + mark++)); };
    CardSet& s = set();
    s.Cards[1].Title = longText();
    s.Cards[1].TypeLeft = longText();
    s.Cards[1].Number = longText();
    s.Cards[1].Artist = longText();
    s.Cards[1].BoldText = longText();
    // Adding a large card, a character and a new back creates record 1 of each, so those fields
    // exist to be filled.
    w().cmdCardAddLarge_Click();
    s.LargeCards[1].Title = longText();
    w().cmdCharacterAdd_Click();
    CharacterCard& hero = s.Characters[1];
    for (QString* t : {&hero.Name, &hero.StartArea, &hero.Alignment, &hero.Strength, &hero.Craft, &hero.Gold,
                       &hero.Lives})
        *t = longText();
    w().cmdNewCardBackAdd_Click();
    s.NewCardBacks[1].Name = longText();
    s.Settings.SetName = longText();
    s.Settings.FilenamePrefix = longText();
    const QString first = tempPath(QStringLiteral("long.kbx")), again = tempPath(QStringLiteral("again.kbx"));
    // Set before the first write, so the path stored in the first file is the path the second save
    // writes, and the two files can match line for line.
    s.Settings.FilePath = again;   // the path the second save writes
    // Writes the file directly, without going through the window.
    ASSERT_TRUE(WriteCardSet(s, first));

    editor::frmQDV reopened;
    reopened.Form_Load(QString());
    ASSERT_TRUE(reopened.DoOpenKBX(first));
    // Selecting each tab in turn makes the window fill that tab's boxes from the opened set.
    for (int tab = 1; tab <= 4; ++tab)
        reopened.selectTab(tab);
    const CardSet& shown = reopened.set_;
    // Each box is paired with the text it should show; the type box shows TypeLeft followed by
    // SubTypeLeft.
    const std::pair<const QLineEdit*, QString> boxes[] = {
        {reopened.txtTitle, shown.Cards[1].Title},
        {reopened.cboType->lineEdit(), shown.Cards[1].TypeLeft + shown.Cards[1].SubTypeLeft},
        {reopened.cboNumber->lineEdit(), shown.Cards[1].Number},
        {reopened.txtArtist, shown.Cards[1].Artist},
        {reopened.txtBold, shown.Cards[1].BoldText},
        {reopened.txtTitleLarge, shown.LargeCards[1].Title},
        {reopened.txtCharName, shown.Characters[1].Name},
        {reopened.cboStartArea->lineEdit(), shown.Characters[1].StartArea},
        {reopened.cboAlignment->lineEdit(), shown.Characters[1].Alignment},
        {reopened.cboCharAttr[0]->lineEdit(), shown.Characters[1].Strength},
        {reopened.cboCharAttr[3]->lineEdit(), shown.Characters[1].Lives},
        {reopened.txtNewCardBackName, shown.NewCardBacks[1].Name},
        {reopened.txtSetname, shown.Settings.SetName},
        {reopened.txtFilenamePrefix, shown.Settings.FilenamePrefix},
    };
    for (const auto& [box, text] : boxes) {
        // For example, the title's trace reads "the box of the As".
        SCOPED_TRACE("the box of the " + text.left(1).toStdString() + "s");
        // At least kLong, not equal: the type box's text joins two fields.
        EXPECT_GE(text.size(), kLong);
        EXPECT_EQ(box->text().size(), text.size());
    }

    dialogs.file(again, 2);
    ASSERT_TRUE(reopened.SaveSet());
    // Reads a whole file and splits it at '\n'; a file that cannot be opened gives an empty list.
    const auto lines = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
    };
    const QList<QByteArray> written = lines(first), saved = lines(again);
    ASSERT_EQ(saved.size(), written.size());
    // Lines are compared one by one and only their sizes are printed, since each long line holds
    // some 40000 bytes.
    for (qsizetype i = 0; i < written.size(); ++i)
        EXPECT_TRUE(saved[i] == written[i]) << "line " << i + 1 << " is " << saved[i].size() << " bytes long, was "
                                            << written[i].size();
}

} // namespace
} // namespace vh::test
