#pragma once
// Editor controls with the event rules the window relies on:
//  - a change or click handler runs at once when code assigns a new value,
//    and does not run when the value stays the same;
//  - filling a list runs no handler and selects nothing;
//  - an editable combo box keeps the position of its "marked" item apart
//    from its text: typing with the list closed marks nothing, typing with
//    the list open marks the first item that starts with the text.
// Every control emits `change` (text or value changed) and/or `click`
// (item chosen, box ticked), and `gotFocus`. One-line boxes take each line
// break that reaches them as one blank.

#include "dialogs/FormParts.h"
#include "platform/LineEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace vh::editor {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    QString text() const { return QLineEdit::text(); }
    void setText(const QString& t);   // fires change only when the text differs
    // True while the change in progress comes from the user's own typing.
    bool typing() const { return typing_; }
    void selectAllText();
signals:
    void change();
    void gotFocus();
protected:
    void focusInEvent(QFocusEvent* e) override;
private:
    bool typing_ = false;
    bool fromCode_ = false;
};

// Multi-line box. The records keep CR LF line breaks; the box shows LF.
// Pastes and drops bring their plain text only, never formatting.
class MultiTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiTextBox(QWidget* parent = nullptr);
    QString text() const;                // with CR LF
    void setText(const QString& crlf);   // fires change only when the text differs
    // The user can no longer type, paste or drop `c`: it is left out of
    // what arrives (the rest goes in) and `note` shows beside the cursor.
    void refuseCharacter(QChar c, const QString& note);
    // The note on show right now, or "" when none is.
    QString shownNote() const;
signals:
    void change();
    void gotFocus();
protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
private:
    // `text` without the refused character; the note shows when one was there.
    QString refused(const QString& text);
    void showNote();
    void hideNote();
    QChar refusedChar_;
    QString refusedNote_;
    QLabel* note_ = nullptr;
    QTimer* noteTimer_ = nullptr;
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(bool editable, QWidget* parent = nullptr);
    // Filling: no handler runs, nothing gets selected, the text stays.
    void clearList();
    void addListItem(const QString& text, int data = 0);
    void insertListItem(int index, const QString& text, int data = 0);
    int listCount() const { return count(); }
    QString listText(int i) const { return itemText(i); }
    int itemDataAt(int i) const { return itemData(i).toInt(); }

    int listIndex() const { return listIndex_; }
    // Selects an item (or none with -1) and runs click when the position
    // changes. Returns false, changing nothing, for a position out of range.
    bool setListIndex(int i);
    QString text() const;
    // Sets the text (editable boxes) and runs change when it differs.
    void setText(const QString& t);
    // Sets the text without running anything.
    void setTextSilently(const QString& t);
    void selectAllText();
signals:
    void change();
    void click();
    void gotFocus();
protected:
    void focusInEvent(QFocusEvent* e) override;
private:
    void userActivated(int i);
    void userEdited(const QString& t);
    int listIndex_ = -1;
    int quiet_ = 0;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v);   // runs click when the value changes
signals:
    void click();
};

// A horizontal scroll bar: `change` when the value has changed (by code or
// when the user lets go of the thumb), `scroll` while the thumb is dragged.
class HScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit HScrollBar(QWidget* parent = nullptr);
    int value() const { return QScrollBar::value(); }
    void setValue(int v);        // runs change when it differs
    void setMax(int m);          // a value beyond the new maximum follows it and runs change
    void setMin(int m);
    void setValueSilently(int v);
    int thumbValue() const { return sliderPosition(); }
signals:
    void change();
    void scroll();
private:
    int quiet_ = 0;
    int changing_ = 0;
};

// The up-down spinner beside a copies box.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
    int value() const { return value_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    // A value the spinner refuses (out of range) changes nothing: false.
    bool setValue(int v);
    void setRange(int lo, int hi) { min_ = lo; max_ = hi; }
    void stepUp() { if (value_ < max_) setValue(value_ + 1); }
    void stepDown() { if (value_ > min_) setValue(value_ - 1); }
signals:
    void change();
private:
    int value_ = 1;
    int min_ = 0;
    int max_ = 999;
};

// The colour swatch and the small picture buttons are the dialogs' too.
using dialogs::Swatch;
using dialogs::pictureButton;

} // namespace vh::editor
