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

// A click (press and release inside) or a double-click on a preview text.
inline void clickOn(QWidget* target)
{
    const QPointF at(1, 1);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

inline void doubleClickOn(QWidget* target)
{
    clickOn(target);
    const QPointF at(1, 1);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &dbl);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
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
