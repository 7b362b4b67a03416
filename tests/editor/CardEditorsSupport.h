/*
 * Edits widgets with real key press and release events, so each widget's own key handling runs as
 * it would for a user; typeInto maps each character to one key and sends Return for a newline.
 */
#pragma once
// Typing into the window's boxes as a user would, through key events.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vh::test {

inline void sendKey(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

// Types `text`; "\n" presses Return.
inline void typeInto(QWidget* target, const QString& text)
{
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            sendKey(target, Qt::Key_Return, QStringLiteral("\r"));
            continue;
        }
        // Letters use the upper-case code as the key, as Qt's letter keys do; the text still
        // carries the typed case, which the box inserts.
        const int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
        sendKey(target, key, QString(ch));
    }
}

inline void pressBackspace(QWidget* target, int times = 1)
{
    for (int i = 0; i < times; ++i)
        sendKey(target, Qt::Key_Backspace, QString());
}

inline void pressEnd(QWidget* target) { sendKey(target, Qt::Key_End, QString()); }

} // namespace vh::test
