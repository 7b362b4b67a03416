// The key table pressed through the window system on a shown window while a
// text box has the focus: each press runs its command exactly once, even
// when the command opens a box that takes the focus away for a while.
// Also the real save question answered by Escape and by its close button,
// and the characters the multi-line boxes refuse as they are typed.

#include "ThroughWindow.h"
#include "WindowFixture.h"

#include "platform/QtDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QDropEvent>
#include <QMimeData>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vh::test {
namespace {

// Stands in for the real boxes: each question shows a window of its own,
// makes it the active window (the main window loses the focus), then
// closes it again, as a modal box would, without any modal loop.
class FocusTakingDialogs final : public platform::Dialogs {
public:
    FocusTakingDialogs() : previous_(platform::installDialogs(this)) {}
    ~FocusTakingDialogs() override { platform::installDialogs(previous_); }

    std::vector<QString> asked;

    platform::Answer message(const platform::MessageRequest& r) override
    {
        takeFocus(r.caption);
        // The save question lets the command go on.
        return r.buttons == platform::Buttons::YesNoCancel ? platform::Answer::No : platform::Answer::Ok;
    }
    std::optional<platform::FileResult> chooseFile(const platform::FileRequest& r) override
    {
        takeFocus(r.title);
        return std::nullopt;
    }
    std::optional<quint32> chooseColor(quint32, const QString& t) override { return takeFocus(t), std::nullopt; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&, const QString& t) override
    {
        return takeFocus(t), std::nullopt;
    }
    std::optional<QString> chooseFolder(const QString& p) override { return takeFocus(p), std::nullopt; }
    std::optional<QString> inputText(const QString& p, const QString&, const QString&) override
    {
        return takeFocus(p), std::nullopt;
    }
    int showModal(QDialog&) override { return takeFocus(QStringLiteral("form")), 0; }
    std::unique_ptr<platform::Waiting> showWaiting(const platform::WaitRequest& r) override
    {
        takeFocus(r.caption);
        return std::make_unique<platform::QuietWaiting>();
    }

private:
    void takeFocus(const QString& what)
    {
        asked.push_back(what);
        QWidget box;
        box.setWindowTitle(what);
        box.show();
        box.activateWindow();
        (void)QTest::qWaitForWindowActive(&box);
        // The user closes it with a key: its press and release go to the box.
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
        box.hide();
        QCoreApplication::processEvents();
    }

    platform::Dialogs* previous_;
};

class ShownKeysTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        w().show();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    }

    // Presses a key through the window system, as the keyboard does.
    void press(Qt::Key key, Qt::KeyboardModifiers mods) { pressThroughWindow(w().windowHandle(), key, mods); }

    // Focuses `box` again (a closed box gives the focus back).
    void focus(QWidget* box)
    {
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
    }
};

TEST_F(ShownKeysTest, EachKeyOfTheTableRunsItsCommandOnceWithATextBoxFocused)
{
    FocusTakingDialogs boxes;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::vector<QString> asked;   // the boxes the command shows, in order
    };
    const Case table[] = {
        {Qt::Key_F1, Qt::NoModifier, {QStringLiteral("Help")}},
        {Qt::Key_F1, Qt::ShiftModifier, {QStringLiteral("Help")}},
        {Qt::Key_O, Qt::ControlModifier, {QStringLiteral("Save..."), QStringLiteral("Open card template")}},
        {Qt::Key_S, Qt::ControlModifier, {QStringLiteral("Save Card Set")}},
    };
    const std::pair<const char*, editor::TextBox*> boxesToFocus[] = {
        {"title", w().txtTitle}, {"artist", w().txtArtist}, {"set name", w().txtSetname}};
    for (const auto& [name, box] : boxesToFocus) {
        for (const Case& c : table) {
            SCOPED_TRACE(std::string(name) + ": " + c.asked.back().toStdString());
            focus(box);
            boxes.asked.clear();
            press(c.key, c.mods);
            EXPECT_EQ(boxes.asked, c.asked);
        }
    }
    // The multi-line box too.
    focus(w().txtInfo);
    boxes.asked.clear();
    press(Qt::Key_F1, Qt::NoModifier);
    EXPECT_EQ(boxes.asked.size(), 1u);
}

TEST_F(ShownKeysTest, AddAndStepKeysActOnceWithATextBoxFocused)
{
    FocusTakingDialogs boxes;
    focus(w().txtTitle);
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(set().NumCards, 2);
    EXPECT_EQ(set().CurrentCard, 2);
    press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(set().NumCards, 3);

    focus(w().txtArtist);
    press(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(set().CurrentCard, 2);
    press(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(set().CurrentCard, 1);
    press(Qt::Key_Period, Qt::ControlModifier);
    EXPECT_EQ(set().CurrentCard, 2);
    EXPECT_TRUE(boxes.asked.empty());

    // The box still receives its keys.
    focus(w().txtTitle);
    w().txtTitle->setCursorPosition(int(w().txtTitle->text().size()));
    QTest::keyClick(w().windowHandle(), 'Q');
    EXPECT_EQ(set().Cards[2].Title, QStringLiteral("CARD 2Q"));
}


// Answers the real modal windows that a command shows, as a user does: a
// message box by Escape or by its close button, any other window (a file
// dialog) is noted and cancelled, so that nothing ever waits.
class RealBoxAnswerer {
public:
    enum class How { Escape, CloseButton };
    struct Box {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        bool closedByUser = false;
    };

    explicit RealBoxAnswerer(How how) : how_(how)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    std::vector<Box> boxes;
    std::vector<QString> others;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !modal->windowHandle())
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            others.push_back(modal->windowTitle());
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            return;
        }
        Box seen{box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                 box->standardButton(box->defaultButton()), false};
        if (how_ == How::Escape)
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        else
            box->windowHandle()->close();   // as the window system's close button does
        seen.closedByUser = !box->isVisible();
        if (!seen.closedByUser)
            box->done(QMessageBox::Cancel);   // never wait: the test fails on closedByUser
        boxes.push_back(seen);
    }

    How how_;
    QTimer timer_;
};

TEST_F(ShownKeysTest, EscapeOrTheCloseButtonAtTheSaveQuestionOfNewAndOpenKeepsTheSet)
{
    platform::QtDialogs real(&w());
    platform::Dialogs* scripted = platform::installDialogs(&real);
    struct Command {
        const char* name;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"new", [&] { w().tbCardCreator_ButtonClick(QStringLiteral("new")); }},
        {"open by Ctrl+O", [&] { press(Qt::Key_O, Qt::ControlModifier); }},
        {"open", [&] { w().tbCardCreator_ButtonClick(QStringLiteral("open")); }},
    };
    w().txtSetname->setText(QStringLiteral("Edited"));
    w().cmdCardAdd_Click();
    for (const auto how : {RealBoxAnswerer::How::Escape, RealBoxAnswerer::How::CloseButton}) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(c.name) + (how == RealBoxAnswerer::How::Escape ? ", Escape" : ", close button"));
            focus(w().txtTitle);
            RealBoxAnswerer user(how);
            c.run();
            ASSERT_EQ(user.boxes.size(), 1u);
            const RealBoxAnswerer::Box& box = user.boxes[0];
            EXPECT_EQ(box.title, QStringLiteral("Save..."));
            EXPECT_EQ(box.text, QStringLiteral("Save current set?"));
            EXPECT_EQ(box.icon, QMessageBox::Question);
            EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_EQ(box.defaultButton, QMessageBox::Yes);
            EXPECT_TRUE(box.closedByUser);
            EXPECT_TRUE(user.others.empty()) << user.others.front().toStdString();
            EXPECT_EQ(set().Settings.SetName, QStringLiteral("Edited"));
            EXPECT_EQ(set().NumCards, 2);
            EXPECT_EQ(set().CurrentCard, 2);
        }
    }
    platform::installDialogs(scripted);
}

// Lines pasted with Ctrl+V into a one-line box of the editor, from the
// clipboard, come in with one blank for each line break, into the box, the
// record and the preview alike; the cursor stays after the paste.
TEST_F(ShownKeysTest, OneLineBoxesTakeAPasteOfSeveralLinesWithABlankForEachBreak)
{
    largeCards(1);
    characters(1);
    struct Box {
        const char* name;
        int tab;
        QLineEdit* edit;
        std::function<QString()> stored;
        std::function<QString()> shown;   // the preview's caption, null when it has none
    };
    auto& c = set().Cards[1];
    auto& ch = set().Characters[1];
    const Box boxes[] = {
        {"title", 1, w().txtTitle, [&] { return c.Title; }, [&] { return pv().lblTitle->Caption(); }},
        {"artist", 1, w().txtArtist, [&] { return c.Artist; }, nullptr},
        {"bold text", 1, w().txtBold, [&] { return c.BoldText; }, [&] { return pv().lblBold->Caption(); }},
        {"type", 1, w().cboType->lineEdit(), [&] { return c.TypeLeft; }, nullptr},
        {"number", 1, w().cboNumber->lineEdit(), [&] { return c.Number; }, [&] { return pv().lblNumber->Caption(); }},
        {"set name", 1, w().txtSetname, [&] { return set().Settings.SetName; },
         [&] { return w().windowTitle().chopped(int(QStringLiteral(" - Vornhald Card Set Creator").size())); }},
        {"file name prefix", 1, w().txtFilenamePrefix, [&] { return set().Settings.FilenamePrefix; }, nullptr},
        {"large title", 2, w().txtTitleLarge, [&] { return set().LargeCards[1].Title; },
         [&] { return pv().lblTitleLarge->Caption(); }},
        {"character name", 3, w().txtCharName, [&] { return ch.Name; },
         [&] { return pv().lblPlayingPieceName->Caption(); }},
        {"start area", 3, w().cboStartArea->lineEdit(), [&] { return ch.StartArea; },
         [&] { return pv().lblStart->Caption(); }},
        {"alignment", 3, w().cboAlignment->lineEdit(), [&] { return ch.Alignment; },
         [&] { return pv().lblAlignment->Caption(); }},
        {"strength", 3, w().cboCharAttr[0]->lineEdit(), [&] { return ch.Strength; }, nullptr},
        {"lives", 3, w().cboCharAttr[3]->lineEdit(), [&] { return ch.Lives; }, nullptr},
        {"back name", 4, w().txtNewCardBackName, [&] { return set().NewCardBacks[1].Name; }, nullptr},
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        w().selectTab(b.tab);
        focus(b.edit);
        b.edit->selectAll();
        clipboard->setText(QStringLiteral("Fire\nDrake"));
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.edit->text(), QStringLiteral("Fire Drake"));
        EXPECT_EQ(b.stored(), QStringLiteral("Fire Drake"));
        if (b.shown) {
            EXPECT_EQ(b.shown(), QStringLiteral("Fire Drake"));
        }

        // In the middle of the text, with CR LF, a lone CR and lines ending it.
        b.edit->setCursorPosition(5);
        clipboard->setText(QStringLiteral("of\r\nthe\rold\n\n"));
        press(Qt::Key_V, Qt::ControlModifier);
        typeThroughWindow(w().windowHandle(), "!");
        EXPECT_EQ(b.stored(), QStringLiteral("Fire of the old  !Drake"));
    }
}

// "|" marks a line break in the document's multi-line texts, the user-made
// back's text among them: those boxes do not take it, typed, pasted or
// dropped, and say why at the box; the rest goes in. Everywhere else a "|"
// is kept, and all comes back after save and reopen.
TEST_F(ShownKeysTest, MultiLineTextsRefuseThePipeWithANoteAndTheRestComesBack)
{
    const QString note = QStringLiteral(
        "\"|\" cannot be used in this text: the card set file marks its line breaks with \"|\", "
        "so it would come back as a new line.");
    struct Box {
        const char* name;
        int tab;
        editor::MultiTextBox* box;
        std::function<QString()> stored;
    };
    const Box boxes[] = {
        {"information", 1, w().txtInfo, [&] { return set().Cards[1].Information; }},
        {"large information", 2, w().txtInfoLarge, [&] { return set().LargeCards[1].Information; }},
        {"special abilities", 3, w().txtSpecialAbilities, [&] { return set().Characters[1].SpecialAbilities; }},
        {"back text", 4, w().txtBackText, [&] { return set().NewCardBacks[1].Text; }},
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        w().selectTab(b.tab);
        focus(b.box);
        b.box->selectAll();
        typeThroughWindow(w().windowHandle(), "Cost: 3 ");
        EXPECT_TRUE(b.box->shownNote().isEmpty());
        typeThroughWindow(w().windowHandle(), "|");
        EXPECT_EQ(b.box->shownNote(), note);
        typeThroughWindow(w().windowHandle(), " Range: 2");
        EXPECT_EQ(b.stored(), QStringLiteral("Cost: 3  Range: 2"));
        // The note takes no focus: the box keeps its keys and the note stays.
        EXPECT_TRUE(b.box->hasFocus());
        EXPECT_EQ(b.box->shownNote(), note);

        // Leaving the box puts the note away.
        focus(w().txtTitle);
        EXPECT_TRUE(b.box->shownNote().isEmpty());

        // A paste goes in without its "|", and the note tells why.
        focus(b.box);
        b.box->moveCursor(QTextCursor::End);
        clipboard->setText(QStringLiteral("\n|a|b|"));
        QTest::keyClick(w().windowHandle(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.stored(), QStringLiteral("Cost: 3  Range: 2\r\nab"));
        EXPECT_EQ(b.box->shownNote(), note);
        // So does a "|" that only markdown on the clipboard spells out.
        focus(w().txtTitle);
        focus(b.box);
        b.box->moveCursor(QTextCursor::End);
        auto* markdown = new QMimeData;
        markdown->setData(QStringLiteral("text/markdown"), "c&#124;d\\|e");
        clipboard->setMimeData(markdown);
        QTest::keyClick(w().windowHandle(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.stored(), QStringLiteral("Cost: 3  Range: 2\r\nabcde"));
        EXPECT_EQ(b.box->shownNote(), note);
        // And a drop.
        focus(w().txtTitle);
        focus(b.box);
        b.box->moveCursor(QTextCursor::End);
        QMimeData dropped;
        dropped.setText(QStringLiteral("f|g"));
        const QPoint at = b.box->cursorRect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b.box->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b.box->viewport(), &drop);
        EXPECT_EQ(b.stored(), QStringLiteral("Cost: 3  Range: 2\r\nabcdefg"));
        EXPECT_EQ(b.box->shownNote(), note);
    }
    // The back shows what its box holds, on the lines its box shows.
    EXPECT_EQ(pv().lblBackTitle->Caption(), QStringLiteral("Cost: 3  Range: 2\r\nabcdefg"));
    w().selectTab(1);

    // The title keeps "|" as typed.
    focus(w().txtTitle);
    w().txtTitle->selectAll();
    typeThroughWindow(w().windowHandle(), "Cost: 3 | Range: 2");
    EXPECT_EQ(set().Cards[1].Title, QStringLiteral("Cost: 3 | Range: 2"));
    w().selectTab(4);

    // Saved and opened again, every box shows what it showed before.
    const QString path = tempPath(QStringLiteral("pipes.kbx"));
    focus(w().txtBackText);
    dialogs.file(path, 2);
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.lastMessage(), QStringLiteral("The card set is saved."));
    const QString info = w().txtInfo->toPlainText();
    const QString large = w().txtInfoLarge->toPlainText();
    const QString abilities = w().txtSpecialAbilities->toPlainText();
    const CardSet saved = set();
    dialogs.answer(platform::Answer::No).file(path, 2);
    w().tbCardCreator_ButtonClick(QStringLiteral("open"));
    ASSERT_EQ(dialogs.lastMessage(), QStringLiteral("The card set is loaded."));
    EXPECT_EQ(w().txtTitle->text(), QStringLiteral("Cost: 3 | Range: 2"));
    EXPECT_EQ(w().txtInfo->toPlainText(), info);
    w().selectTab(2);
    EXPECT_EQ(w().txtInfoLarge->toPlainText(), large);
    w().selectTab(3);
    EXPECT_EQ(w().txtSpecialAbilities->toPlainText(), abilities);
    w().selectTab(4);
    EXPECT_EQ(w().txtBackText->text(), saved.NewCardBacks[1].Text);
    EXPECT_EQ(pv().lblBackTitle->Caption(), saved.NewCardBacks[1].Text);
    for (const Box& b : boxes)
        EXPECT_TRUE(b.stored().contains(QStringLiteral("\r\nabcdefg"))) << b.name;
    EXPECT_TRUE(set().Cards == saved.Cards);
    EXPECT_TRUE(set().LargeCards == saved.LargeCards);
    EXPECT_TRUE(set().Characters == saved.Characters);
    EXPECT_TRUE(set().NewCardBacks == saved.NewCardBacks);
}

} // namespace
} // namespace vh::test
