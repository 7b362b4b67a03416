#pragma once
// Acting on the window's lists, check boxes and preview texts as a user does.

#include "CardEditorsSupport.h"
#include "WindowFixture.h"

#include <QMouseEvent>

namespace vh::test {

// Picks item `i` from the open list of a box, as the mouse does.
inline void choose(editor::ComboBox* box, int i)
{
    box->setCurrentIndex(i);
    emit box->activated(i);
}

// A left-button event at (1, 1) of `target`; `held` is what stays down after it.
inline void sendLeft(QWidget* target, QEvent::Type type, Qt::MouseButtons held)
{
    const QPointF at(1, 1);
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A click (press and release inside) or a double-click on a preview text.
inline void clickOn(QWidget* target)
{
    sendLeft(target, QEvent::MouseButtonPress, Qt::LeftButton);
    sendLeft(target, QEvent::MouseButtonRelease, Qt::NoButton);
}

inline void doubleClickOn(QWidget* target)
{
    clickOn(target);
    sendLeft(target, QEvent::MouseButtonDblClick, Qt::LeftButton);
    sendLeft(target, QEvent::MouseButtonRelease, Qt::NoButton);
}

// Replaces the whole text of an editable box by typing.
inline void retype(QWidget* lineEdit, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(lineEdit))
        line->selectAll();
    pressBackspace(lineEdit);
    typeInto(lineEdit, text);
}

inline QRgb rgb(QColor c) { return c.rgb() & 0xFFFFFF; }

// The colour of a picture's top-left pixel, or 0 for no picture.
inline QRgb firstPixel(const QImage& img) { return img.isNull() ? 0 : img.pixel(0, 0) & 0xFFFFFF; }

// &H00BBGGRR of a Qt colour.
inline quint32 bgr(QColor c) { return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16; }

} // namespace vh::test
