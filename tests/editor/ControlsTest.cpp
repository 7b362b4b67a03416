// The editor controls keep the event rules the window relies on: a handler
// runs at once when code assigns a new value, never for the same value, and
// filling a list runs nothing.

#include "editor/Controls.h"
#include "platform/LineEdits.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QEventLoop>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace vh::test {
namespace {

using editor::CheckBox;
using editor::ComboBox;
using editor::HScrollBar;
using editor::MultiTextBox;
using editor::TextBox;
using editor::UpDown;

template <class Control, class Signal>
int* countSignal(Control& c, Signal s)
{
    auto* n = new int(0);
    QObject::connect(&c, s, &c, [n] { ++*n; });
    QObject::connect(&c, &QObject::destroyed, [n] { delete n; });
    return n;
}

TEST(Controls, TextBoxRunsChangeOnlyForANewText)
{
    TextBox box;
    bool typedDuringChange = true;
    int changes = 0;
    QObject::connect(&box, &TextBox::change, [&] {
        ++changes;
        typedDuringChange = box.typing();
    });
    box.setText(QStringLiteral("A"));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(typedDuringChange);
    box.setText(QStringLiteral("A"));
    EXPECT_EQ(changes, 1);

    // The user's typing is told apart from code.
    box.insert(QStringLiteral("B"));
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(typedDuringChange);
    EXPECT_FALSE(box.typing());

    box.selectAllText();
    EXPECT_EQ(box.selectedText(), QStringLiteral("AB"));
    TextBox empty;
    empty.selectAllText();
    EXPECT_TRUE(empty.selectedText().isEmpty());
}

TEST(Controls, MultiLineBoxKeepsCrLfInItsText)
{
    MultiTextBox box;
    int changes = 0;
    QObject::connect(&box, &MultiTextBox::change, [&] { ++changes; });
    box.setText(QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.text(), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("one\ntwo"));
    box.setText(QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(changes, 1);

    // Typing a line break stores CR LF.
    QTextCursor c = box.textCursor();
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("\nthree"));
    EXPECT_EQ(box.text(), QStringLiteral("one\r\ntwo\r\nthree"));
    EXPECT_EQ(changes, 2);
}

TEST(Controls, MultiLineBoxStoresTypedTextWhole)
{
    MultiTextBox box;
    const QString nbsp(QChar(0x00A0));
    const QString stored = QStringLiteral("10") + nbsp + QStringLiteral("gold\r\nRoll") + nbsp + QStringLiteral("twice");
    box.setText(stored);
    EXPECT_EQ(box.text(), stored);

    // The user types at the end: every no-break space stays one.
    QTextCursor c = box.textCursor();
    c.movePosition(QTextCursor::End);
    box.setTextCursor(c);
    QKeyEvent bang(QEvent::KeyPress, Qt::Key_Exclam, Qt::NoModifier, QStringLiteral("!"));
    QApplication::sendEvent(&box, &bang);
    EXPECT_EQ(box.text(), stored + QStringLiteral("!"));

    // A typed no-break space is kept, and both kinds of line break are stored as CR LF.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_nobreakspace, Qt::NoModifier, nbsp);
    QApplication::sendEvent(&box, &space);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&box, &enter);
    QKeyEvent shiftEnter(QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
    QApplication::sendEvent(&box, &shiftEnter);
    EXPECT_EQ(box.text(), stored + QStringLiteral("!") + nbsp + QStringLiteral("\r\n\r\n"));
}

// Every way the user puts text into a box leaves the refused character out,
// keeps the rest and shows the note; text set by code is the record's own.
TEST(Controls, MultiLineBoxRefusesACharacterFromEveryWayIn)
{
    const QString note = QStringLiteral("no bars here");
    struct Way {
        const char* name;
        std::function<void(MultiTextBox&, const QString&)> put;
    };
    const Way ways[] = {
        {"key", [](MultiTextBox& b, const QString& t) {
             for (const QChar c : t) {
                 QKeyEvent key(QEvent::KeyPress, c == u'|' ? Qt::Key_Bar : Qt::Key_A, Qt::NoModifier, QString(c));
                 QApplication::sendEvent(&b, &key);
             }
         }},
        {"input method", [](MultiTextBox& b, const QString& t) {
             QInputMethodEvent commit;
             commit.setCommitString(t);
             QApplication::sendEvent(&b, &commit);
         }},
        {"paste", [](MultiTextBox& b, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             b.paste();
         }},
        {"drop", [](MultiTextBox& b, const QString& t) {
             QMimeData data;
             data.setText(t);
             const QPointF at = b.viewport()->rect().center();
             QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(b.viewport(), &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(b.viewport(), &drop);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        MultiTextBox box;
        box.resize(200, 80);
        box.refuseCharacter(QLatin1Char('|'), note);
        box.show();
        way.put(box, QStringLiteral("a|a"));
        EXPECT_EQ(box.text(), QStringLiteral("aa"));
        EXPECT_EQ(box.shownNote(), note);

        MultiTextBox plain;
        plain.resize(200, 80);
        plain.show();
        way.put(plain, QStringLiteral("a|a"));
        EXPECT_EQ(plain.text(), QStringLiteral("a|a"));
        EXPECT_TRUE(plain.shownNote().isEmpty());
    }
    MultiTextBox box;
    box.refuseCharacter(QLatin1Char('|'), note);
    box.setText(QStringLiteral("kept|from code"));
    EXPECT_EQ(box.text(), QStringLiteral("kept|from code"));
    EXPECT_TRUE(box.shownNote().isEmpty());
    // A command key with the character is no typing, and no note.
    QKeyEvent command(QEvent::KeyPress, Qt::Key_Bar, Qt::ControlModifier, QStringLiteral("|"));
    QApplication::sendEvent(&box, &command);
    EXPECT_EQ(box.text(), QStringLiteral("kept|from code"));
    EXPECT_TRUE(box.shownNote().isEmpty());
}

// A paste or drop goes in as the plain text it offers, whatever format the
// source puts first (Qt would read markdown put first, and there "&#124;" or
// "\\|" is a "|" too), so the refused character is looked for in what
// really goes in. Markdown alone is read, and checked, as text.
TEST(Controls, MultiLineBoxTakesThePlainTextOfAPasteOrDropInAnyFormat)
{
    const QString note = QStringLiteral("no bars here");
    struct Offer {
        const char* name;
        std::vector<std::pair<QString, QByteArray>> formats;   // in the source's order
        const char* pasted;    // what goes into a box that refuses "|"
        const char* dropped;   // the same by a drop
        bool noted;
    };
    const QString md = QStringLiteral("text/markdown"), plain = QStringLiteral("text/plain"),
                  html = QStringLiteral("text/html");
    const Offer offers[] = {
        {"markdown alone", {{md, "x **a&#124;b** c\\|d"}}, "x ab cd", "", true},
        {"markdown before plain text", {{md, "a&#124;b"}, {plain, "a-b"}}, "a-b", "a-b", false},
        {"markdown before plain text with a bar", {{md, "*a*"}, {plain, "*a*|b"}}, "*a*b", "*a*b", true},
        {"plain text before markdown", {{plain, "a|b"}, {md, "a"}}, "ab", "ab", true},
        {"HTML before plain text", {{html, "<b>a&#124;b</b>"}, {plain, "a|b"}}, "ab", "ab", true},
        {"HTML alone", {{html, "<b>a&#124;b</b>"}}, "", "", false},
    };
    auto source = [](const Offer& o) {
        auto* data = new QMimeData;
        for (const auto& [format, bytes] : o.formats)
            data->setData(format, bytes);
        return data;
    };
    for (const Offer& o : offers) {
        SCOPED_TRACE(o.name);
        {
            QMimeData* data = source(o);
            ASSERT_EQ(data->formats().first(), o.formats.front().first);
            MultiTextBox box;
            box.resize(200, 80);
            box.refuseCharacter(QLatin1Char('|'), note);
            box.show();
            QGuiApplication::clipboard()->setMimeData(data);   // the clipboard owns it
            box.paste();
            EXPECT_EQ(box.text(), QString::fromUtf8(o.pasted));
            EXPECT_EQ(box.shownNote(), o.noted ? note : QString());
        }
        {
            const std::unique_ptr<QMimeData> data(source(o));
            MultiTextBox box;
            box.resize(200, 80);
            box.refuseCharacter(QLatin1Char('|'), note);
            box.show();
            const QPointF at = box.viewport()->rect().center();
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box.viewport(), &enter);
            QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box.viewport(), &drop);
            EXPECT_EQ(box.text(), QString::fromUtf8(o.dropped));
            EXPECT_EQ(box.shownNote(), o.dropped[0] && o.noted ? note : QString());
        }
    }
    // A box that takes "|" gets the same plain text, formatting left behind.
    MultiTextBox box;
    auto* data = new QMimeData;
    data->setData(md, "# Cost\n\n*a*|b");
    QGuiApplication::clipboard()->setMimeData(data);
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("Cost\r\na|b"));
    QTextCursor heading(box.document());
    heading.setPosition(2);
    EXPECT_EQ(heading.charFormat().fontWeight(), QTextCharFormat().fontWeight());
    EXPECT_EQ(box.document()->begin().blockFormat().headingLevel(), 0);
}

// A line break that reaches a one-line box, by any way in, becomes one blank
// there: CR LF, a lone CR and a lone LF alike. The editor's boxes, the
// editable lists and any other line edit set up for it behave the same, and
// each arrival is one change with the cursor after what arrived.
TEST(Controls, OneLineBoxesTakeEachLineBreakAsOneBlankFromEveryWayIn)
{
    struct Text {
        const char* in;
        const char* out;
    };
    const Text texts[] = {
        {"Fire\nDrake", "Fire Drake"},
        {"Fire\r\nDrake", "Fire Drake"},
        {"Fire\rDrake", "Fire Drake"},
        {"a\r\n\r\nb", "a  b"},
        {"a\n\rb", "a  b"},
        {"a\r\r\nb\n", "a  b "},
        {"\r\n", " "},
        {"no break", "no break"},
    };
    struct Box {
        const char* name;
        std::function<QWidget*()> make;   // owns the line edit
        std::function<QLineEdit*(QWidget*)> edit;
        std::function<int*(QWidget*)> changes;
        std::function<void(QWidget*, const QString&)> setText;   // as code sets it
    };
    const Box boxes[] = {
        {"text box", [] { return new TextBox; }, [](QWidget* w) { return static_cast<QLineEdit*>(w); },
         [](QWidget* w) { return countSignal(*static_cast<TextBox*>(w), &TextBox::change); },
         [](QWidget* w, const QString& t) { static_cast<TextBox*>(w)->setText(t); }},
        {"editable list", [] { return new ComboBox(true); },
         [](QWidget* w) { return static_cast<ComboBox*>(w)->lineEdit(); },
         [](QWidget* w) { return countSignal(*static_cast<ComboBox*>(w), &ComboBox::change); },
         [](QWidget* w, const QString& t) { static_cast<ComboBox*>(w)->setText(t); }},
        {"dialog box",
         [] {
             auto* e = new QLineEdit;
             platform::keepOnOneLine(e);
             return e;
         },
         [](QWidget* w) { return static_cast<QLineEdit*>(w); },
         [](QWidget* w) { return countSignal(*static_cast<QLineEdit*>(w), &QLineEdit::textChanged); },
         [](QWidget* w, const QString& t) { static_cast<QLineEdit*>(w)->setText(t); }},
    };
    struct Way {
        const char* name;
        std::function<void(QLineEdit&, const QString&)> put;   // null: set by code
        bool atCursor;       // goes in between "<" and ">", else after them
        bool movesCursor;    // the cursor ends right after what went in
    };
    const Way ways[] = {
        {"paste", [](QLineEdit& e, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
             QApplication::sendEvent(&e, &paste);
         }, true, true},
        {"input method", [](QLineEdit& e, const QString& t) {
             QInputMethodEvent commit;
             commit.setCommitString(t);
             QApplication::sendEvent(&e, &commit);
         }, true, true},
        {"drop", [](QLineEdit& e, const QString& t) {
             QMimeData data;
             data.setText(t);
             const QPointF at(e.width() - 2, e.height() / 2);   // after the text
             QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&e, &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&e, &drop);
         }, false, true},
        {"code", nullptr, true, false},
    };
    for (const Box& box : boxes) {
        for (const Way& way : ways) {
            for (const Text& text : texts) {
                SCOPED_TRACE(std::string(box.name) + ", " + way.name + ": " + text.out);
                const std::unique_ptr<QWidget> owner(box.make());
                owner->resize(300, 24);
                owner->show();
                QLineEdit& edit = *box.edit(owner.get());
                edit.setText(QStringLiteral("<>"));
                edit.setCursorPosition(1);
                int* changes = box.changes(owner.get());
                const QString in = QString::fromLatin1(text.in);
                if (way.put)
                    way.put(edit, in);
                else
                    box.setText(owner.get(), QStringLiteral("<") + in + QStringLiteral(">"));
                const QString out = QString::fromLatin1(text.out);
                const QString want = way.atCursor ? QStringLiteral("<") + out + QStringLiteral(">")
                                                  : QStringLiteral("<>") + out;
                EXPECT_EQ(edit.text(), want);
                EXPECT_EQ(*changes, 1);
                if (way.movesCursor) {
                    EXPECT_EQ(edit.cursorPosition(), want.indexOf(out) + out.size());
                }
            }
        }
    }
    // Filling an editable list's text tells no change, and it too is on one line.
    ComboBox list(true);
    int* changes = countSignal(list, &ComboBox::change);
    list.setTextSilently(QStringLiteral("THREE\nMORE\rLINES"));
    EXPECT_EQ(list.text(), QStringLiteral("THREE MORE LINES"));
    EXPECT_EQ(*changes, 0);
}

TEST(Controls, FillingAListRunsNothingAndSelectsNothing)
{
    for (const bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "editable" : "list only");
        ComboBox box(editable);
        int* clicks = countSignal(box, &ComboBox::click);
        int* changes = countSignal(box, &ComboBox::change);
        if (editable)
            box.setTextSilently(QStringLiteral("typed"));
        box.addListItem(QStringLiteral("one"), 7);
        box.addListItem(QStringLiteral("two"), -1);
        EXPECT_EQ(box.listIndex(), -1);
        EXPECT_EQ(*clicks, 0);
        EXPECT_EQ(*changes, 0);
        EXPECT_EQ(box.itemDataAt(0), 7);
        EXPECT_EQ(box.itemDataAt(1), -1);
        if (editable)
            EXPECT_EQ(box.text(), QStringLiteral("typed"));
        else
            EXPECT_TRUE(box.text().isEmpty());

        EXPECT_TRUE(box.setListIndex(1));
        EXPECT_EQ(*clicks, 1);
        EXPECT_EQ(box.text(), QStringLiteral("two"));
        EXPECT_TRUE(box.setListIndex(1));
        EXPECT_EQ(*clicks, 1);
        EXPECT_FALSE(box.setListIndex(2));
        EXPECT_EQ(box.listIndex(), 1);

        box.clearList();
        EXPECT_EQ(box.listCount(), 0);
        EXPECT_EQ(box.listIndex(), -1);
        EXPECT_EQ(*clicks, 1);
    }
}

TEST(Controls, EditableBoxTextIsApartFromItsMarkedItem)
{
    ComboBox box(true);
    box.addListItem(QStringLiteral("GOOD"));
    box.addListItem(QStringLiteral("EVIL"));
    int* changes = countSignal(box, &ComboBox::change);
    box.setListIndex(0);
    box.setText(QStringLiteral("EVIL"));
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(box.text(), QStringLiteral("EVIL"));
    EXPECT_EQ(box.listIndex(), -1);   // a text set by code marks nothing
    box.setText(QStringLiteral("EVIL"));
    EXPECT_EQ(*changes, 1);
    // Typing with the list closed marks nothing either.
    box.setListIndex(0);
    box.lineEdit()->clear();
    box.lineEdit()->insert(QStringLiteral("EV"));
    EXPECT_EQ(box.text(), QStringLiteral("EV"));
    EXPECT_EQ(box.listIndex(), -1);
    EXPECT_EQ(*changes, 2);   // typing runs change; choosing an item runs click only
}

TEST(Controls, ReturnAfterTypingKeepsTheTypedText)
{
    ComboBox box(true);
    box.addListItem(QStringLiteral("MAIN-VILLAGE"));
    int* clicks = countSignal(box, &ComboBox::click);
    box.lineEdit()->insert(QStringLiteral("MAIN-VILLAGE"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(box.lineEdit(), &enter);
    // Typing what an item says is not choosing it.
    EXPECT_EQ(*clicks, 0);
    EXPECT_EQ(box.listIndex(), -1);
    EXPECT_EQ(box.text(), QStringLiteral("MAIN-VILLAGE"));
    emit box.lineEdit()->editingFinished();   // as when the box loses the focus
    EXPECT_EQ(*clicks, 0);
    EXPECT_EQ(box.listIndex(), -1);
}

TEST(Controls, CheckBoxClicksOnlyWhenItsValueChanges)
{
    CheckBox box(QStringLiteral("Box"));
    int* clicks = countSignal(box, &CheckBox::click);
    box.setValue(1);
    EXPECT_EQ(*clicks, 1);
    EXPECT_EQ(box.value(), 1);
    box.setValue(1);
    EXPECT_EQ(*clicks, 1);
    box.setValue(0);
    EXPECT_EQ(*clicks, 2);
    box.QCheckBox::click();   // the user's click
    EXPECT_EQ(*clicks, 3);
    EXPECT_EQ(box.value(), 1);
}

TEST(Controls, ScrollBarChangesAsTheWindowExpects)
{
    HScrollBar bar;
    std::vector<int> seen;
    QObject::connect(&bar, &HScrollBar::change, [&] { seen.push_back(bar.value()); });
    int* scrolls = countSignal(bar, &HScrollBar::scroll);
    EXPECT_EQ(bar.minimum(), 1);
    EXPECT_EQ(bar.maximum(), 1);
    EXPECT_EQ(bar.value(), 1);

    bar.setMax(5);
    EXPECT_TRUE(seen.empty());
    bar.setValue(4);
    bar.setValue(4);
    EXPECT_EQ(seen, std::vector<int>{4});
    // A maximum below the value pulls the value along, with its change.
    bar.setMax(2);
    EXPECT_EQ(seen, (std::vector<int>{4, 2}));
    bar.setValueSilently(1);
    EXPECT_EQ(seen.size(), 2u);
    // A maximum of 0 (an empty list) keeps the range from 1 to 1.
    bar.setMax(0);
    EXPECT_EQ(bar.maximum(), 1);

    // Dragging reports the thumb; letting go changes the value.
    bar.setMax(5);
    seen.clear();
    bar.setSliderDown(true);
    bar.setSliderPosition(3);
    EXPECT_EQ(*scrolls, 1);
    EXPECT_EQ(bar.thumbValue(), 3);
    EXPECT_TRUE(seen.empty());
    bar.setSliderDown(false);
    EXPECT_EQ(seen, std::vector<int>{3});
}

// The thumb stands at the end of the groove the value is at, one size for
// every value, even when the list is much shorter than a page.
TEST(Controls, ScrollBarThumbSitsAtTheValuesEnd)
{
    struct Bar : HScrollBar {
        using QScrollBar::initStyleOption;
        QRect thumb() const
        {
            QStyleOptionSlider opt;
            initStyleOption(&opt);
            return style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
        }
    };
    Bar bar;
    bar.resize(105, 17);
    bar.setMax(2);
    const QRect groove = [&] {
        QStyleOptionSlider opt;
        bar.initStyleOption(&opt);
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, &bar);
    }();
    const QRect first = bar.thumb();
    bar.setValue(2);
    const QRect last = bar.thumb();
    EXPECT_EQ(first.left(), groove.left());
    EXPECT_EQ(last.right(), groove.right());
    EXPECT_EQ(first.width(), last.width());
    EXPECT_LT(first.width(), groove.width() / 2);
    // A press on the thumb is a press on the thumb, where it is drawn.
    QStyleOptionSlider opt;
    bar.initStyleOption(&opt);
    EXPECT_EQ(bar.style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, last.center(), &bar),
              QStyle::SC_ScrollBarSlider);
    EXPECT_EQ(bar.style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, first.center(), &bar),
              QStyle::SC_ScrollBarSubPage);
}

// A message box the change handling opens runs its own event loop while
// the mouse is still down on an arrow. The arrow's repeat must not walk on
// behind the box: one click moves one record and shows one box.
TEST(Controls, ScrollBarArrowStepsOnceWhenTheChangeOpensABox)
{
    HScrollBar bar;
    bar.resize(105, 17);
    bar.setMax(10);
    std::vector<int> seen;
    int depth = 0, deepest = 0;
    QObject::connect(&bar, &HScrollBar::change, [&] {
        seen.push_back(bar.value());
        deepest = std::max(deepest, ++depth);
        // As a modal box would: events run until the user answers.
        QEventLoop box;
        QTimer::singleShot(600, &box, &QEventLoop::quit);
        box.exec();
        --depth;
    });
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.orientation = Qt::Horizontal;
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = opt.sliderValue = bar.value();
    opt.subControls = QStyle::SC_All;
    const QPoint arrow = bar.style()
                             ->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, &bar)
                             .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, bar.mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    // The release went to the box; the bar never saw it.
    EXPECT_EQ(seen, std::vector<int>{2});
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(bar.value(), 2);
}

TEST(Controls, UpDownRefusesValuesOutsideItsRange)
{
    UpDown ud;
    ud.setRange(1, 3);
    int* changes = countSignal(ud, &UpDown::change);
    EXPECT_TRUE(ud.setValue(2));
    EXPECT_EQ(*changes, 1);
    EXPECT_TRUE(ud.setValue(2));
    EXPECT_EQ(*changes, 1);
    EXPECT_FALSE(ud.setValue(4));
    EXPECT_EQ(ud.value(), 2);
    ud.stepUp();
    ud.stepUp();
    EXPECT_EQ(ud.value(), 3);
    EXPECT_EQ(*changes, 2);
    ud.stepDown();
    EXPECT_EQ(ud.value(), 2);
}

} // namespace
} // namespace vh::test
