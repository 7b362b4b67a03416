// The key table pressed through the window system on a shown window while a
// text box has the focus: each press runs its command exactly once, even
// when the command opens a box that takes the focus away for a while.

#include "WindowFixture.h"

#include <QApplication>
#include <QTest>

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
        return platform::Answer::Ok;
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
    void press(Qt::Key key, Qt::KeyboardModifiers mods)
    {
        QTest::keyClick(w().windowHandle(), key, mods);
        QCoreApplication::processEvents();
    }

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
        QString asked;   // the box the command shows, or "" for none
    };
    const Case table[] = {
        {Qt::Key_F1, Qt::NoModifier, QStringLiteral("Help")},
        {Qt::Key_F1, Qt::ShiftModifier, QStringLiteral("Help")},
        {Qt::Key_O, Qt::ControlModifier, QStringLiteral("Open card template")},
        {Qt::Key_S, Qt::ControlModifier, QStringLiteral("Save Card Set")},
    };
    const std::pair<const char*, editor::TextBox*> boxesToFocus[] = {
        {"title", w().txtTitle}, {"artist", w().txtArtist}, {"set name", w().txtSetname}};
    for (const auto& [name, box] : boxesToFocus) {
        for (const Case& c : table) {
            SCOPED_TRACE(std::string(name) + ": " + c.asked.toStdString());
            focus(box);
            boxes.asked.clear();
            press(c.key, c.mods);
            ASSERT_EQ(boxes.asked.size(), 1u);
            EXPECT_EQ(boxes.asked[0], c.asked);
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

} // namespace
} // namespace vh::test
