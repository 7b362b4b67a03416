/*
 * Tests the Qt side of the program's dialog layer and the scripted gate that other tests use. Pure
 * helpers such as filter conversion and start-folder choice are called directly, while message,
 * wait, input and font dialogs are built or shown for real. A call that blocks in a modal loop is
 * driven by a QTimer::singleShot scheduled before that call. The timer runs once the loop spins,
 * acts on QApplication::activeModalWidget() and closes it. ScriptedDialogs replaces the gate
 * returned by dialogs() for its lifetime, answers requests from a queue filled in order, and
 * records every request.
 */
#include "platform/QtDialogs.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vh::platform;

TEST(QtFilter, PipePairsBecomeQtFilters)
{
    // Each description|pattern pair becomes "description (patterns)", with pairs joined by ";;". A
    // parenthesised pattern already in the description is replaced by the list, *.* becomes *, and
    // semicolons between patterns become spaces. An empty string gives an empty filter.
    struct Case { const char* in; const char* out; } cases[] = {
        {"All files(*.*)|*.*", "All files (*)"},
        {"Pictures|*.bmp;*.jpg;*.gif|All files(*.*)|*.*", "Pictures (*.bmp *.jpg *.gif);;All files (*)"},
        {"Vornhald Card Set (*.kbx)|*.kbx", "Vornhald Card Set (*.kbx)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtDialogs::toQtFilter(QString::fromLatin1(c.in)).toStdString(), c.out) << c.in;
}

TEST(QtMessageBox, AnEmptyCaptionStaysEmptyOnScreen)
{
    QMessageBox box;
    QtDialogs::prepareMessageBox(box, MessageRequest{QStringLiteral("You have only one card in your set. This can't be deleted."),
                                                     QString(), Icon::Information, Buttons::Ok, 1});
    box.show();
    // The window system names a window without a title after the program;
    // this one has a title, and it shows nothing.
    const QString shown = box.windowHandle()->title();
    EXPECT_FALSE(shown.isEmpty());
    // Whitespace only: a title the window system will not replace, yet one that shows nothing
    // readable.
    EXPECT_TRUE(shown.trimmed().isEmpty());
    EXPECT_FALSE(shown.contains(QApplication::applicationName()));
    EXPECT_EQ(box.icon(), QMessageBox::Information);
    ASSERT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.standardButton(box.buttons()[0]), QMessageBox::Ok);
    box.hide();

    QMessageBox named;
    // With YesNoCancel the default number 1 selects Yes, the first button.
    QtDialogs::prepareMessageBox(named, MessageRequest{QStringLiteral("Save current set?"), QStringLiteral("Save..."),
                                                       Icon::Question, Buttons::YesNoCancel, 1});
    EXPECT_EQ(named.windowTitle(), QStringLiteral("Save..."));
    EXPECT_EQ(static_cast<QAbstractButton*>(named.defaultButton()), named.button(QMessageBox::Yes));
}

// A report longer than the screen (the statistics of a set with many card
// types) scrolls inside the box, and the box with its OK button fits on the
// screen.
TEST(QtMessageBox, ALongTextScrollsAndTheButtonsStayOnTheScreen)
{
    // 300 lines joined with CRLF make a text far taller than a screen.
    QStringList lines{QStringLiteral("Number of cards used/type:")};
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("1 - T%1- Elf (0%)").arg(i);
    QMessageBox box;
    QtDialogs::prepareMessageBox(box, MessageRequest{lines.join(QStringLiteral("\r\n")), QStringLiteral("Statistics"),
                                                     Icon::Information, Buttons::Ok, 1});
    box.show();
    // availableGeometry leaves out panels, so the frame and the OK button must fit in what the
    // user can actually see.
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().height(), screen.height());
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
    auto* scroll = box.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isVisible());
    // A positive maximum means the text really overflows the scroll area.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    box.hide();

    // A short text shows as it always did.
    QMessageBox shortBox;
    QtDialogs::prepareMessageBox(shortBox, MessageRequest{QStringLiteral("The card set is saved."), QStringLiteral("Save file"),
                                                          Icon::Information, Buttons::Ok, 1});
    // No scroll area is built for a short text; preparing the box is enough to see that, without
    // showing it.
    EXPECT_EQ(shortBox.findChild<QScrollArea*>(), nullptr);
}

// A box that a long run (create all cards) opens while it shows the
// hourglass takes the ordinary pointer, so it does not look busy while it
// waits for the user; the run gets its hourglass back afterwards.
TEST(QtMessageBox, ABoxShownDuringARunHasTheOrdinaryPointer)
{
    QtDialogs gate;
    // The run's WaitCursor is pushed before the box. The timer fires inside message()'s modal
    // loop, records the shape on top of the cursor stack and closes the box.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Qt::CursorShape whileShown = Qt::WaitCursor;
    QTimer::singleShot(0, [&] {
        const QCursor* c = QApplication::overrideCursor();
        whileShown = c ? c->shape() : Qt::ArrowCursor;
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    gate.message(MessageRequest{QStringLiteral("Something went wrong."), QStringLiteral("Saving the card"),
                                Icon::Critical, Buttons::Ok, 1});
    EXPECT_EQ(whileShown, Qt::ArrowCursor);
    // Afterwards WaitCursor is on top again and one restore empties the stack, so the box removed
    // whatever it pushed.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The box of a wait is modal to the window, keeps the window's thread
// running its events, says the program is busy, and Cancel ends the wait.
TEST(QtWaitBox, TheWindowKeepsAnsweringAndCancelEndsTheWait)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    // showWaiting returns at once with the box up; the test goes on while the box stays modal to
    // the window.
    QtDialogs gate(&window);
    std::unique_ptr<Waiting> waiting =
        gate.showWaiting(WaitRequest{QStringLiteral("Printing\u2026"), QStringLiteral("Print")});
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Print"));
    auto* label = box->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Printing\u2026"));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // The work ends by itself; the window's timers ran meanwhile.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    // A 5 ms timer over more than 300 ms can tick about 60 times; more than 10 shows that until()
    // keeps running events while it polls the predicate.
    tick.start(5);
    QElapsedTimer clock;
    clock.start();
    // The predicate turns true after 300 ms, so the wait ends with Ok, not Cancel.
    EXPECT_EQ(waiting->until([&] { return clock.elapsed() > 300; }), Answer::Ok);
    EXPECT_GT(ticks, 10);

    // The user cancels work that would never end; the wait ends then, and
    // every later one at once.
    QPushButton* cancel = box->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    // The click comes 100 ms into a wait whose predicate never turns true, so only Cancel can end
    // it. The second until() returns Cancel without waiting, and the box is hidden by then.
    QTimer::singleShot(100, cancel, &QPushButton::click);
    EXPECT_EQ(waiting->until([] { return false; }), Answer::Cancel);
    EXPECT_EQ(waiting->until([] { return false; }), Answer::Cancel);
    EXPECT_FALSE(box->isVisible());

    // Destroying the Waiting removes its BusyCursor and the modal box.
    waiting.reset();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The rename prompt proposes the name from the document; OK alone gives
// it back whole, however long.
TEST(QtInputBox, OkGivesALongProposedTextBackWhole)
{
    QtDialogs gate;
    // 40000 characters, more than the 32767 a QLineEdit holds by default; the field must show them
    // all and OK must return them whole.
    const QString name(40000, u'N');
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = QApplication::activeModalWidget()) {
            if (auto* edit = box->findChild<QLineEdit*>())
                shown = edit->text();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // Return goes to the focused widget, as a user's key would. The close runs only if
            // Return left the box open, so the modal loop cannot hang.
            QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &enter);
            if (box->isVisible())
                box->close();
        }
    });
    const std::optional<QString> answer = gate.inputText(QStringLiteral("New name:"), QStringLiteral("Rename cardback"), name);
    EXPECT_EQ(shown.size(), name.size());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->size(), name.size());
}

TEST(QtInputBox, APasteOfSeveralLinesComesBackOnOneLine)
{
    QtDialogs gate;
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = QApplication::activeModalWidget()) {
            if (auto* edit = box->findChild<QLineEdit*>()) {
                edit->selectAll();
                // Ctrl+V pastes over the selected proposal. Each line break, with a CRLF pair
                // counting as one, becomes a space, giving WYRM, space, BACK, space.
                QApplication::clipboard()->setText(QStringLiteral("WYRM\r\nBACK\n"));
                QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
                QApplication::sendEvent(edit, &paste);
                shown = edit->text();
            }
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &enter);
            if (box->isVisible())
                box->close();
        }
    });
    const std::optional<QString> answer = gate.inputText(QStringLiteral("New name:"), QStringLiteral("Rename cardback"),
                                                         QStringLiteral("OWN 28"));
    // The field shows the joined text, and the same text comes back as the answer.
    EXPECT_EQ(shown, QStringLiteral("WYRM BACK "));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, QStringLiteral("WYRM BACK "));
}

TEST(QtFileDialog, APresetWithAWholePathDecidesTheFolder)
{
    struct Case { const char* name; const char* fileName; const char* initialDir; const char* expected; };
    // startFolder takes the folder of an absolute file name first, then initialDir, then the last
    // folder passed as its second argument. A backslash path is not absolute here, so it counts as
    // a bare name.
    const Case cases[] = {
        {"whole path over a remembered folder", "/home/u/cards/Monsters.kbx", "/home/u/art", "/home/u/cards"},
        {"whole path, no folder asked", "/home/u/cards/Monsters.kbx", "", "/home/u/cards"},
        {"bare name in the folder asked", "Monsters.txt", "/home/u/art", "/home/u/art"},
        {"bare name, no folder asked", "Monsters.txt", "", "/last"},
        {"another system's path is a bare name", "C:\\Cards\\Monsters.kbx", "", "/last"},
        {"nothing", "", "", "/last"},
    };
    for (const Case& c : cases) {
        FileRequest r;
        r.fileName = QString::fromLatin1(c.fileName);
        r.initialDir = QString::fromLatin1(c.initialDir);
        EXPECT_EQ(QtDialogs::startFolder(r, QStringLiteral("/last")).toStdString(), c.expected) << c.name;
    }
}

TEST(QtFontDialog, TheFontChooserIsPartOfTheDialog)
{
    // FontChoice fields in order: name, size, bold, italic, two further flags and a colour, as the
    // later checks read them.
    auto dlg = QtDialogs::makeFontDialog(FontChoice{QStringLiteral("Arial"), 12, true, false, false, false, 0xFF},
                                         QStringLiteral("Choose font"), nullptr);
    auto* fonts = dlg->findChild<QFontDialog*>();
    ASSERT_NE(fonts, nullptr);
    // The chooser is embedded as a child widget, not a window of its own.
    EXPECT_FALSE(fonts->isWindow());
    dlg->show();
    EXPECT_TRUE(fonts->isVisible());
    // Escape where the focus is, in the font lists, closes the whole dialog.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape goes to the embedded chooser, yet it is the outer dialog that closes, with Rejected.
    QApplication::sendEvent(fonts, &escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
}

TEST(QtFontDialog, OkWithoutAChoiceKeepsAFaceThatIsNotInstalled)
{
    const FontChoice initial{QStringLiteral("No Such Face 3000"), 9, false, true, false, false, 0x00112233};
    auto dlg = QtDialogs::makeFontDialog(initial, QStringLiteral("Choose font"), nullptr);
    // With no interaction, the choice must give back the face name, size, italic flag and colour
    // as given, even though the face is not installed.
    const FontChoice kept = QtDialogs::fontDialogChoice(*dlg);
    EXPECT_EQ(kept.name, initial.name);
    EXPECT_EQ(kept.size, 9);
    EXPECT_TRUE(kept.italic);
    EXPECT_EQ(kept.color, 0x00112233u);

    // The stand-in face may list no bold style: OK alone keeps the bold, and
    // a style the user does choose is taken.
    const FontChoice boldOne{QStringLiteral("No Such Face 3000"), 7, true, false, false, false, 0};
    auto boldDlg = QtDialogs::makeFontDialog(boldOne, QStringLiteral("Choose font"), nullptr);
    EXPECT_TRUE(QtDialogs::fontDialogChoice(*boldDlg).bold);
    EXPECT_EQ(QtDialogs::fontDialogChoice(*boldDlg).size, 7);
    auto* boldFonts = boldDlg->findChild<QFontDialog*>();
    ASSERT_NE(boldFonts, nullptr);
    // A slant picked in the style list, as a click there does.
    const QString face = boldFonts->currentFont().family();
    const QStringList styles = QFontDatabase::styles(face);
    const bool wasItalic = boldFonts->currentFont().italic();
    QListView* styleList = nullptr;
    // The style list is the list view whose model holds exactly the face's styles from
    // QFontDatabase.
    for (QListView* list : boldFonts->findChildren<QListView*>())
        if (auto* model = qobject_cast<QStringListModel*>(list->model()); model && model->stringList() == styles)
            styleList = list;
    ASSERT_NE(styleList, nullptr);
    qsizetype slanted = 0;
    // slanted becomes the first style whose italic flag differs from the current font at size 7;
    // the test needs at least one such style.
    while (slanted < styles.size() && QFontDatabase::font(face, styles[slanted], 7).italic() == wasItalic)
        ++slanted;
    ASSERT_LT(slanted, styles.size());
    // Setting the current index stands for a click, after which the choice must read italic as
    // flipped.
    styleList->setCurrentIndex(styleList->model()->index(int(slanted), 0));
    EXPECT_EQ(QtDialogs::fontDialogChoice(*boldDlg).italic, !wasItalic);

    // A face the user picks is taken.
    auto* fonts = dlg->findChild<QFontDialog*>();
    ASSERT_NE(fonts, nullptr);
    const QString shown = fonts->currentFont().family();
    QString installed;
    // The first installed family other than the one shown; picking it must change the returned
    // name.
    for (const QString& family : QFontDatabase::families())
        if (family != shown && installed.isEmpty())
            installed = family;
    ASSERT_FALSE(installed.isEmpty());
    QFont other = fonts->currentFont();
    other.setFamily(installed);
    fonts->setCurrentFont(other);
    EXPECT_EQ(QtDialogs::fontDialogChoice(*dlg).name, fonts->currentFont().family());
    EXPECT_NE(QtDialogs::fontDialogChoice(*dlg).name, initial.name);
}

// The font lists work in whole points; a set's size between them (or far
// outside them, from a hand-edited document) must survive OK alone.
TEST(QtFontDialog, OkWithoutAChoiceKeepsTheSetsSize)
{
    // Sizes between whole points, below 1 and one whole size, each read back unchanged with exact
    // comparison.
    for (const double size : {7.75, 8.25, 6.5, 0.1, 1e-07, 5.0}) {
        SCOPED_TRACE(size);
        const FontChoice initial{QStringLiteral("Liberation Serif"), size, false, false, false, false, 0};
        auto dlg = QtDialogs::makeFontDialog(initial, QStringLiteral("Choose font"), nullptr);
        EXPECT_EQ(QtDialogs::fontDialogChoice(*dlg).size, size);
    }
    // A size the user picks is taken.
    const FontChoice initial{QStringLiteral("Liberation Serif"), 7.75, false, false, false, false, 0};
    auto dlg = QtDialogs::makeFontDialog(initial, QStringLiteral("Choose font"), nullptr);
    auto* fonts = dlg->findChild<QFontDialog*>();
    ASSERT_NE(fonts, nullptr);
    QFont bigger = fonts->currentFont();
    // A whole size the user sets replaces the stored 7.75.
    bigger.setPointSize(14);
    fonts->setCurrentFont(bigger);
    EXPECT_EQ(QtDialogs::fontDialogChoice(*dlg).size, 14);
}

TEST(ScriptedGate, AnswersInOrderAndRecords)
{
    vh::test::ScriptedDialogs script;
    // Three queued answers, used in the order of the calls that follow.
    script.answer(Answer::No).file(QStringLiteral("/tmp/a.kbx")).folder(QStringLiteral("/tmp/"));
    EXPECT_EQ(messageBox(QStringLiteral("Save current set?"), Icon::Question, Buttons::YesNoCancel), Answer::No);
    EXPECT_EQ(dialogs().chooseFile(FileRequest{})->path, QStringLiteral("/tmp/a.kbx"));
    EXPECT_EQ(*dialogs().chooseFolder(QStringLiteral("Choose a directory from the list.")), QStringLiteral("/tmp/"));
    // An OK-only box needs no script.
    messageBox(QStringLiteral("The card set is saved."), Icon::Information);
    EXPECT_EQ(script.lastMessage(), QStringLiteral("The card set is saved."));
    EXPECT_EQ(script.requests().size(), 4u);
    // Fails the test if a queued answer was left unused.
    script.expectAllUsed();
}

TEST(ScriptedGate, RestoresPreviousGate)
{
    Dialogs* before = &dialogs();
    {
        vh::test::ScriptedDialogs script;
        // While the script lives, dialogs() returns it; its destruction puts the earlier gate
        // back.
        EXPECT_EQ(&dialogs(), &script);
    }
    EXPECT_EQ(&dialogs(), before);
}

TEST(ScriptedGate, FormsAreShownToTheScriptedUserAndReturnTheirResult)
{
    vh::test::ScriptedDialogs script;
    QDialog form;
    form.setWindowTitle(QStringLiteral("Sizes"));
    auto* box = new QLineEdit(&form);
    bool shownToUser = false;
    // Form handlers are used in order, one per showModal. The first runs with the form visible,
    // fills in the edit and accepts.
    script.form([&](QDialog& f) {
        shownToUser = f.isVisible();
        box->setText(QStringLiteral("3"));
        f.accept();
    });
    script.form([](QDialog&) {});   // closed without a choice
    EXPECT_EQ(dialogs().showModal(form), QDialog::Accepted);
    EXPECT_TRUE(shownToUser);
    // Accepted, and the form is hidden again once showModal returns.
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(box->text(), QStringLiteral("3"));
    EXPECT_EQ(dialogs().showModal(form), QDialog::Rejected);
    ASSERT_EQ(script.requests().size(), 2u);
    EXPECT_EQ(script.requests()[0].kind, vh::test::Recorded::Kind::Form);
    // A form is recorded with its kind and its window title.
    EXPECT_EQ(script.requests()[0].title, QStringLiteral("Sizes"));
    script.expectAllUsed();
}

TEST(SilentGate, FormsAreNeverShown)
{
    QDialog form;
    // With no script active, the gate in place returns Rejected without ever showing the form.
    EXPECT_EQ(dialogs().showModal(form), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}
