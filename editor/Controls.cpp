#include "Controls.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionSlider>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace vh::editor {

// ---- TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    platform::keepWholeText(this);
    platform::keepOnOneLine(this);
    connect(this, &QLineEdit::textChanged, this, [this] {
        const bool saved = typing_;
        typing_ = !fromCode_;
        emit change();
        typing_ = saved;
    });
}

void TextBox::setText(const QString& t)
{
    if (t == QLineEdit::text())
        return;
    const bool saved = fromCode_;
    fromCode_ = true;
    QLineEdit::setText(t);
    fromCode_ = saved;
}

void TextBox::selectAllText() { setSelection(0, int(QLineEdit::text().size())); }

void TextBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    emit gotFocus();
}

// ---- MultiTextBox

namespace {
QString toLf(const QString& s)
{
    QString t = s;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
QString toCrLf(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}
// A document's paragraph and line separators as LF.
QString withLf(QString t)
{
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}
// The box's text exactly as typed, with LF between its lines: the plain-text
// form would turn every no-break space into a blank.
QString shownText(const QPlainTextEdit& box) { return withLf(box.document()->toRawText()); }
// The text a paste or drop puts into a box, null when it offers none. The
// boxes keep plain text, so the plain text offered wins over markdown put
// first (which Qt would read instead: "a&#124;b" there is a "|" too, and
// its single line breaks run together); markdown alone goes in as Qt reads
// it, without its formatting.
QString plainTextOf(const QMimeData& source)
{
    if (QString text = source.text(); !text.isNull())
        return text;
    static const QString markdown = QStringLiteral("text/markdown");
    if (!source.hasFormat(markdown))
        return QString();
    QString t = withLf(QTextDocumentFragment::fromMarkdown(QString::fromUtf8(source.data(markdown))).toRawText());
    t.remove(QChar::ObjectReplacementCharacter);   // a picture has no place in the text
    return t;
}
} // namespace

MultiTextBox::MultiTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString shown = shownText(*this);
        const QString known = property("vhText").toString();
        // Format-only changes and a text equal to the stored one are no change.
        if (shown == toLf(known))
            return;
        setProperty("vhText", toCrLf(shown));
        emit change();
    });
}

QString MultiTextBox::text() const { return property("vhText").toString(); }

void MultiTextBox::setText(const QString& crlf)
{
    if (crlf == text())
        return;
    if (toLf(crlf) == shownText(*this)) {
        // Same lines, other breaks: keep the caller's text exactly, as stored.
        setProperty("vhText", crlf);
        emit change();
        return;
    }
    setProperty("vhText", crlf);
    {
        QSignalBlocker block(this);
        setPlainText(toLf(crlf));
    }
    emit change();
}

void MultiTextBox::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    emit gotFocus();
}

void MultiTextBox::focusOutEvent(QFocusEvent* e)
{
    hideNote();
    QPlainTextEdit::focusOutEvent(e);
}

void MultiTextBox::hideEvent(QHideEvent* e)
{
    hideNote();
    QPlainTextEdit::hideEvent(e);
}

void MultiTextBox::refuseCharacter(QChar c, const QString& note)
{
    refusedChar_ = c;
    refusedNote_ = note;
}

QString MultiTextBox::shownNote() const
{
    return note_ && note_->isVisible() ? note_->text() : QString();
}

QString MultiTextBox::refused(const QString& text)
{
    if (refusedChar_.isNull() || !text.contains(refusedChar_))
        return text;
    showNote();
    QString kept = text;
    kept.remove(refusedChar_);
    return kept;
}

void MultiTextBox::keyPressEvent(QKeyEvent* e)
{
    // Ctrl and Ctrl+Shift with a character are commands, never typing.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool command = mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if (command || isReadOnly() || refusedChar_.isNull() || !e->text().contains(refusedChar_)) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    const QString kept = refused(e->text());
    if (!kept.isEmpty())
        insertPlainText(kept);
    e->accept();
}

void MultiTextBox::inputMethodEvent(QInputMethodEvent* e)
{
    if (refusedChar_.isNull() || !e->commitString().contains(refusedChar_)) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent kept(e->preeditString(), e->attributes());
    kept.setCommitString(refused(e->commitString()), e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
}

void MultiTextBox::insertFromMimeData(const QMimeData* source)
{
    // Pastes and drops go in as the plain text they carry, so the refused
    // character is looked for in exactly what goes in.
    const QString text = source ? plainTextOf(*source) : QString();
    if (text.isNull() || isReadOnly())
        return;
    QMimeData plain;
    plain.setText(refused(text));
    QPlainTextEdit::insertFromMimeData(&plain);
}

void MultiTextBox::showNote()
{
    if (!note_) {
        // A tool-tip-like note of its own: a tool tip would vanish with the
        // very key release that follows the refused press.
        note_ = new QLabel(this, Qt::ToolTip | Qt::BypassGraphicsProxyWidget | Qt::WindowDoesNotAcceptFocus);
        note_->setAttribute(Qt::WA_ShowWithoutActivating);
        note_->setForegroundRole(QPalette::ToolTipText);
        note_->setBackgroundRole(QPalette::ToolTipBase);
        note_->setAutoFillBackground(true);
        note_->setFrameStyle(QFrame::Box | QFrame::Plain);
        note_->setMargin(4);
        note_->setWordWrap(true);
        noteTimer_ = new QTimer(this);
        noteTimer_->setSingleShot(true);
        noteTimer_->setInterval(8000);
        connect(noteTimer_, &QTimer::timeout, this, &MultiTextBox::hideNote);
    }
    note_->setText(refusedNote_);
    // Wide enough to read at a glance, in a few lines at most.
    const int extra = 2 * (note_->margin() + note_->frameWidth()) + 2;
    const int w = std::min(note_->fontMetrics().horizontalAdvance(refusedNote_) + extra, std::max(width(), 320));
    note_->setFixedSize(w, note_->heightForWidth(w));
    // Right under the text cursor, where the user is looking, on the screen.
    QPoint at = viewport()->mapToGlobal(cursorRect().bottomLeft() + QPoint(0, 4));
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - w)));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - note_->height())));
    }
    note_->move(at);
    note_->show();
    noteTimer_->start();
}

void MultiTextBox::hideNote()
{
    if (note_)
        note_->hide();
    if (noteTimer_)
        noteTimer_->stop();
}

// ---- ComboBox

ComboBox::ComboBox(bool editable, QWidget* parent) : QComboBox(parent)
{
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    if (editable) {
        platform::keepWholeText(lineEdit());
        platform::keepOnOneLine(lineEdit());
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::userEdited);
        // Return or leaving the box keeps what was typed; only the list chooses an item.
        disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    }
    connect(this, qOverload<int>(&QComboBox::activated), this, &ComboBox::userActivated);
}

void ComboBox::clearList()
{
    const QString keep = isEditable() ? currentText() : QString();
    {
        QSignalBlocker block(this);
        clear();
        if (isEditable())
            setEditText(keep);
    }
    listIndex_ = -1;
}

void ComboBox::addListItem(const QString& t, int data) { insertListItem(count(), t, data); }

void ComboBox::insertListItem(int index, const QString& t, int data)
{
    const QString keep = isEditable() ? currentText() : QString();
    const int marked = listIndex_ >= index ? listIndex_ + 1 : listIndex_;
    QSignalBlocker block(this);
    insertItem(index, t, data);
    // The toolkit selects the first item of an empty list by itself; undo that.
    setCurrentIndex(marked);
    if (isEditable())
        setEditText(keep);
    listIndex_ = marked;
}

bool ComboBox::setListIndex(int i)
{
    if (i < -1 || i >= count())
        return false;
    if (i == listIndex_)
        return true;
    {
        QSignalBlocker block(this);
        setCurrentIndex(i);
    }
    listIndex_ = i;
    emit click();
    return true;
}

QString ComboBox::text() const
{
    if (isEditable())
        return currentText();
    return listIndex_ >= 0 ? itemText(listIndex_) : QString();
}

void ComboBox::setText(const QString& t)
{
    const QString clean = platform::lineBreaksAsBlanks(t);
    if (!isEditable() || clean == currentText())
        return;
    setTextSilently(clean);
    emit change();
}

void ComboBox::setTextSilently(const QString& t)
{
    if (!isEditable())
        return;
    QSignalBlocker block(this);
    setEditText(platform::lineBreaksAsBlanks(t));
    listIndex_ = -1;
}

void ComboBox::selectAllText()
{
    if (isEditable())
        lineEdit()->setSelection(0, int(currentText().size()));
}

void ComboBox::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    emit gotFocus();
}

void ComboBox::userActivated(int i)
{
    listIndex_ = i;
    emit click();
}

void ComboBox::userEdited(const QString& t)
{
    // With the list open the box marks the first item that begins with the text.
    listIndex_ = view()->isVisible() && !t.isEmpty()
                     ? findText(t, Qt::MatchStartsWith)
                     : -1;
    emit change();
}

// ---- CheckBox

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::clicked, this, [this] { emit click(); });
}

void CheckBox::setValue(int v)
{
    const bool on = v != 0;
    if (on == isChecked())
        return;
    {
        QSignalBlocker block(this);
        setChecked(on);
    }
    emit click();
}

// ---- HScrollBar

namespace {
// The record bars step a page of 10 over lists that are often only two or
// three long; a thumb sized by the page would then fill nearly the whole
// groove and the small gap left beside it reads as a thumb at the wrong end.
// The thumb keeps the style's smallest size instead, as on a classic bar.
class FixedThumbStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        QStyleOptionSlider o;
        QProxyStyle::drawComplexControl(cc, fixed(cc, opt, o), p, w);
    }
    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opt,
                                     const QPoint& pos, const QWidget* w) const override
    {
        QStyleOptionSlider o;
        return QProxyStyle::hitTestComplexControl(cc, fixed(cc, opt, o), pos, w);
    }
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override
    {
        QStyleOptionSlider o;
        return QProxyStyle::subControlRect(cc, fixed(cc, opt, o), sc, w);
    }

private:
    static const QStyleOptionComplex* fixed(ComplexControl cc, const QStyleOptionComplex* opt,
                                            QStyleOptionSlider& copy)
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        if (cc != CC_ScrollBar || !bar)
            return opt;
        copy = *bar;
        copy.pageStep = 0;
        return &copy;
    }
};

QStyle* fixedThumbStyle()
{
    static QPointer<FixedThumbStyle> style;
    if (!style) {
        style = new FixedThumbStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}
} // namespace

HScrollBar::HScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setStyle(fixedThumbStyle());
    setTracking(false);
    setRange(1, 1);
    setSingleStep(1);
    setPageStep(10);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (quiet_)
            return;
        ++changing_;
        emit change();
        --changing_;
    });
    // A step of the user while the last change is still being handled can
    // only come from the arrow's repeat firing behind a message box that
    // the change opened (the box took the mouse release): stop the repeat
    // and keep the value, so one click moves one record.
    connect(this, &QAbstractSlider::actionTriggered, this, [this] {
        if (changing_ == 0)
            return;
        setRepeatAction(SliderNoAction);
        setSliderPosition(value());
    });
    connect(this, &QScrollBar::sliderMoved, this, [this] { emit scroll(); });
}

void HScrollBar::setValue(int v) { QScrollBar::setValue(v); }

void HScrollBar::setMax(int m) { setMaximum(std::max(m, minimum())); }

void HScrollBar::setMin(int m) { setMinimum(std::min(m, maximum())); }

void HScrollBar::setValueSilently(int v)
{
    ++quiet_;
    QScrollBar::setValue(v);
    --quiet_;
}

// ---- UpDown

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setIconSize(QSize(6, 6));
        col->addWidget(b);
    }
    connect(up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(down, &QToolButton::clicked, this, &UpDown::stepDown);
}

bool UpDown::setValue(int v)
{
    if (v < min_ || v > max_)
        return false;
    if (v == value_)
        return true;
    value_ = v;
    emit change();
    return true;
}

} // namespace vh::editor
