#pragma once
// Mouse clicks and typing delivered through the window system to a shown
// window, so that focus moves and popups take the keyboard as they do for
// a user.

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace vh::test {

// A left click at `at` inside `target` (its middle when not given).
inline void clickThroughWindow(QWidget* target, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = target->rect().center();
    QWidget* top = target->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, target->mapTo(top, at));
    QCoreApplication::processEvents();
}

// Types plain characters as the keyboard does, into whatever has the focus
// of `window` (or the open popup).
inline void typeThroughWindow(QWindow* window, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window, *c);
    QCoreApplication::processEvents();
}

inline void pressThroughWindow(QWindow* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(window, key, mods);
    QCoreApplication::processEvents();
}

} // namespace vh::test
