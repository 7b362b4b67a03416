/*
 * Implements the controls the card previews are built from. Control keeps its geometry in
 * fractional pixels and reports it in its container's scale (twips inside a twips PictureBox),
 * placing the Qt widget inside the parent's border and masking off whatever would cross it. Label
 * paints its own caption and makes its parent box repaint too, because the box draws the part of
 * the text that runs past the label. PictureBox keeps a loaded picture_ and a face image_ that
 * receives all drawing; recompose rebuilds the face from the back colour and the picture, and most
 * methods call settle first. LineControl draws one line in its parent box's pixel space.
 */
#include "render/Controls.h"

#include "render/WordWrap.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace vh::render {
namespace {

// A PictureBox's border width in pixels and 0 for any other widget; children and mouse coordinates
// are shifted by it.
int borderOf(const QWidget* w)
{
    const auto* box = qobject_cast<const PictureBox*>(w);
    return box ? box->borderPx() : 0;
}

// Pictures are painted pixel for pixel, whatever scale a file or the screen
// gave them.
QImage onePixelPerPixel(const QImage& img)
{
    // A null image or one already at ratio 1 is returned as it is; otherwise a copy gets ratio 1.
    if (img.isNull() || img.devicePixelRatio() == 1.0)
        return img;
    QImage copy = img;
    copy.setDevicePixelRatio(1.0);
    return copy;
}

// CRLF becomes LF before splitting, so "a\r\nb" gives two lines; empty text gives one empty line
// and a trailing newline gives an empty last line.
QStringList linesOf(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t.split(QLatin1Char('\n'));
}

} // namespace

// ---------------------------------------------------------------- Control

Control::Control(QWidget* parent) : QWidget(parent) {}

// Only a parent PictureBox in twips mode turns pixels into twips; any other parent, or none, gives
// a factor of 1.
double Control::containerScale() const
{
    const auto* box = qobject_cast<const PictureBox*>(parentWidget());
    return box && box->scaleMode() == ScaleMode::Twips ? kTwipsPerPixel : 1.0;
}

double Control::Left() const { return l_ * containerScale(); }
double Control::Top() const { return t_ * containerScale(); }
double Control::Width() const { return w_ * containerScale(); }
double Control::Height() const { return h_ * containerScale(); }

// Each setter converts its value back to pixels and keeps the other three stored values unchanged.
void Control::setLeft(double v) { setGeometryPx(v / containerScale(), t_, w_, h_); }
void Control::setTop(double v) { setGeometryPx(l_, v / containerScale(), w_, h_); }
void Control::setWidth(double v) { setGeometryPx(l_, t_, v / containerScale(), h_); }
void Control::setHeight(double v) { setGeometryPx(l_, t_, w_, v / containerScale()); }

void Control::Move(double left, double top)
{
    const double s = containerScale();
    setGeometryPx(left / s, top / s, w_, h_);
}

void Control::Move(double left, double top, double width, double height)
{
    const double s = containerScale();
    setGeometryPx(left / s, top / s, width / s, height / s);
}

// Negative sizes are clamped to 0, and sizeChanged runs only when the width or height really
// changed, never for a plain move.
void Control::setGeometryPx(double left, double top, double width, double height)
{
    const bool resized = width != w_ || height != h_;
    l_ = left;
    t_ = top;
    w_ = std::max(0.0, width);
    h_ = std::max(0.0, height);
    syncGeometry();
    if (resized)
        sizeChanged();
}

void Control::syncGeometry()
{
    const int off = borderOf(parentWidget());
    // Fractional pixels are rounded with toPixel only here; the stored values keep their
    // fractions, so repeated moves do not drift.
    const QRect g(toPixel(l_) + off, toPixel(t_) + off, std::max(0, toPixel(w_)), std::max(0, toPixel(h_)));
    setGeometry(g);
    // A box with a border shows its children inside the border only, so a
    // picture moved in its frame never paints over the frame's edge.
    if (off) {
        // Example: in a 100 x 100 parent with a 1-pixel border the inside is (1, 1, 98, 98); a
        // child at (90, 10, 20, 5) keeps (90, 10, 9, 5), masked as (0, 0, 9, 5) in its own
        // coordinates.
        const QRect visible = parentWidget()->rect().adjusted(off, off, -off, -off).intersected(g);
        if (visible == g)
            clearMask();
        else if (visible.isEmpty())
            setMask(QRegion(-1, -1, 1, 1));   // nothing of it shows
        else
            setMask(QRegion(visible.translated(-g.topLeft())));
    } else if (!mask().isEmpty()) {
        // A child of a borderless parent drops any mask left from an earlier parent or border.
        clearMask();
    }
}

// Coordinates are taken from inside the control's own border and converted to its own scale, so a
// box reports points on its face.
void Control::mousePressEvent(QMouseEvent* e)
{
    pressed_ = true;
    const double s = ownScale();
    const int b = borderOf(this);
    emit MouseDown(e->button(), e->modifiers(), (e->position().x() - b) * s, (e->position().y() - b) * s);
}

void Control::mouseMoveEvent(QMouseEvent* e)
{
    const double s = ownScale();
    const int b = borderOf(this);
    emit MouseMove(e->buttons(), e->modifiers(), (e->position().x() - b) * s, (e->position().y() - b) * s);
}

void Control::mouseReleaseEvent(QMouseEvent* e)
{
    const double s = ownScale();
    const int b = borderOf(this);
    emit MouseUp(e->button(), e->modifiers(), (e->position().x() - b) * s, (e->position().y() - b) * s);
    // Click fires only when the press began on this control and the release lands within its whole
    // rectangle, border included.
    const bool inside = rect().contains(e->position().toPoint());
    if (pressed_ && inside)
        emit Click();
    pressed_ = false;
}

void Control::mouseDoubleClickEvent(QMouseEvent*)
{
    emit DblClick();
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent, double left, double top, double width, double height,
             const QString& caption, Align align, const FontStyle& font, Colour foreColor)
    : Control(parent), caption_(caption), align_(align), font_(font), fore_(foreColor)
{
    // No background of its own, so the box underneath shows through and the label draws only its
    // text.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    Move(left, top, width, height);
}

void Label::setCaption(const QString& text)
{
    // An unchanged caption returns early, with no refit and no repaint.
    if (text == caption_)
        return;
    caption_ = text;
    if (autoSize_)
        fitToCaption();
    redraw();
}

void Label::setAlignment(Align a)
{
    align_ = a;
    redraw();
}

void Label::setTextFont(const FontStyle& f)
{
    font_ = f;
    if (autoSize_)
        fitToCaption();
    redraw();
}

void Label::setFontName(const QString& name)
{
    FontStyle f = font_;
    f.Name = name;
    setTextFont(f);
}

void Label::setFontSize(double points)
{
    FontStyle f = font_;
    f.Size = points;
    setTextFont(f);
}

void Label::setFontBold(bool bold)
{
    FontStyle f = font_;
    f.Bold = bold;
    setTextFont(f);
}

void Label::setFontItalic(bool italic)
{
    FontStyle f = font_;
    f.Italic = italic;
    setTextFont(f);
}

void Label::setForeColor(Colour c)
{
    fore_ = c;
    redraw();
}

// Turning autosize off keeps the current size; turning it on fits the label to its caption at
// once.
void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitToCaption();
}

void Label::setSingleLine(bool on)
{
    singleLine_ = on;
    redraw();
}

// Width is the widest line and height the line height times the line count; the left and top are
// kept. Example: two lines at height 15 give 30 pixels.
void Label::fitToCaption()
{
    const QFontMetrics fm = cardMetrics(cardFont(font_));
    const QStringList lines = linesOf(caption_);
    int w = 0;
    for (const QString& line : lines)
        w = std::max(w, fm.horizontalAdvance(line));
    setGeometryPx(leftPx(), topPx(), w, double(fm.height()) * lines.size());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintText(p);
}

// An empty caption paints nothing. Autosized or single-line labels wrap at 1e9 pixels, so their
// text breaks only at its own newlines.
void Label::paintText(QPainter& p) const
{
    if (caption_.isEmpty())
        return;
    const QFont font = cardFont(font_);
    const QFontMetrics fm = cardMetrics(font);
    p.setFont(font);
    p.setPen(QColor(toQRgb(fore_)));
    const double w = widthPx();
    const auto lines = wordWrap(caption_, autoSize_ || singleLine_ ? 1e9 : w,
                                [&fm](const QString& s) { return double(fm.horizontalAdvance(s)); });
    for (const WrappedLine& line : lines) {
        const int tw = fm.horizontalAdvance(line.text);
        int x = 0;
        // Center rounds the centre within the label; CenterUnrounded centres in the parent's
        // coordinates and subtracts the rounded left, so rounding follows the label's absolute
        // place. Right may give a negative x for text wider than the label.
        if (align_ == Align::Center)
            x = toPixel(centredLeft(0, w, tw));
        else if (align_ == Align::CenterUnrounded)
            x = toPixel(leftPx() + w / 2 - tw / 2.0) - toPixel(leftPx());
        else if (align_ == Align::Right)
            x = toPixel(w - tw);
        // Each wrapped line sits one line height below the last, with the baseline at the font
        // ascent.
        p.drawText(x, line.line * fm.height() + fm.ascent(), line.text);
    }
}

// What runs past the label is drawn by the box around it, so it must be
// drawn again whenever the label's text or place changes.
void Label::redraw()
{
    update();
    if (parentWidget())
        parentWidget()->update();
}

// Any move, resize, show or hide changes what the parent draws outside the label, so both are
// repainted.
void Label::moveEvent(QMoveEvent*) { redraw(); }
void Label::resizeEvent(QResizeEvent*) { redraw(); }
void Label::showEvent(QShowEvent*) { redraw(); }
void Label::hideEvent(QHideEvent*) { redraw(); }

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent, double left, double top, double width, double height,
                       bool border, Colour backColor, ScaleMode scale)
    : Control(parent), border_(border), scale_(scale), back_(backColor)
{
    // The box paints its whole area itself; click focus lets it receive the keys behind KeyDown.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    Move(left, top, width, height);
    sizeChanged();
}

void PictureBox::setBorder(bool on)
{
    // A border change shifts the face and every child by the border width, so both are rebuilt.
    if (on == border_)
        return;
    border_ = on;
    sizeChanged();
    resyncChildren();
    update();
}

void PictureBox::setScaleMode(ScaleMode m)
{
    // Only the mode is stored: children keep their pixel geometry, and only the values they report
    // change.
    scale_ = m;
}

// The face size in the box's own scale, not the widget's outer size.
double PictureBox::ScaleWidth() const { return image_.width() * ownScale(); }
double PictureBox::ScaleHeight() const { return image_.height() * ownScale(); }

void PictureBox::setAutoSize(bool on)
{
    settle();
    autoSize_ = on;
    if (on && hasPicture())
        setGeometryPx(leftPx(), topPx(), picture_.width() + 2 * borderPx(), picture_.height() + 2 * borderPx());
}

void PictureBox::setSeeThrough(bool on)
{
    seeThrough_ = on;
    // A see-through box is painted by its container, so the container must repaint when it
    // changes.
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
    if (parentWidget())
        parentWidget()->update();
}

void PictureBox::updateContainer()
{
    if (seeThrough_ && parentWidget())
        parentWidget()->update();
}

void PictureBox::moveEvent(QMoveEvent*) { updateContainer(); }
void PictureBox::showEvent(QShowEvent*) { updateContainer(); }
void PictureBox::hideEvent(QHideEvent*) { updateContainer(); }

void PictureBox::setBackColor(Colour c)
{
    settle();
    back_ = c;
    recompose();
}

void PictureBox::setPicture(const QImage& picture)
{
    // A direct picture replaces any pending one.
    pendingPicture_ = nullptr;
    picture_ = onePixelPerPixel(picture);
    if (autoSize_ && hasPicture())
        setGeometryPx(leftPx(), topPx(), picture_.width() + 2 * borderPx(), picture_.height() + 2 * borderPx());
    recompose();
}

void PictureBox::setPictureLater(std::function<QImage()> source)
{
    // A box sized by its picture needs it now.
    if (autoSize_) {
        setPicture(source());
        return;
    }
    settle();
    pendingPicture_ = std::move(source);
}

void PictureBox::takePendingPicture()
{
    // The pending slot is emptied before the source runs, so the source cannot run twice.
    setPicture(std::exchange(pendingPicture_, nullptr)());
}

void PictureBox::clearPicture()
{
    pendingPicture_ = nullptr;
    picture_ = QImage();
    recompose();
}

// The face becomes the picture without a recompose, so the face is unchanged now and serves as the
// base at the next recompose.
void PictureBox::setPictureFromImage()
{
    settle();
    picture_ = image_;
}

// Drawing since the last recompose is lost and the print cursor returns to the top left.
void PictureBox::Cls()
{
    recompose();
    curX_ = curY_ = 0;
}

void PictureBox::recompose()
{
    settle();
    updateContainer();
    // A null face, as with zero size, skips composing but still schedules a repaint.
    if (!image_.isNull()) {
        // An opaque picture over the whole face hides the back colour.
        const bool covered = hasPicture() && !picture_.hasAlphaChannel() && picture_.width() >= image_.width()
                             && picture_.height() >= image_.height();
        // An opaque picture the same size and format as the face is taken over as the face itself,
        // with no pixels copied.
        if (covered && picture_.size() == image_.size() && picture_.format() == image_.format()) {
            image_ = picture_;   // shared until something is drawn on the face
        } else {
            // A picture larger than the face is cut at its edges; a smaller one leaves the back
            // colour around it.
            if (!covered)
                image_.fill(toQRgb(back_));
            if (hasPicture()) {
                QPainter p(&image_);
                p.drawImage(0, 0, picture_);
            }
        }
    }
    update();
}

void PictureBox::sizeChanged()
{
    settle();
    resyncChildren();   // their visible part ends at the border
    // Example: a 152 x 256 box with a 1-pixel border has a 150 x 254 face.
    const int w = std::max(0, toPixel(widthPx()) - 2 * borderPx());
    const int h = std::max(0, toPixel(heightPx()) - 2 * borderPx());
    if (image_.width() == w && image_.height() == h)
        return;
    // The new face is the back colour, then the picture, then the old face at the top left, so
    // earlier drawing survives where it fits.
    QImage old = image_;
    image_ = QImage(w, h, QImage::Format_RGB32);
    image_.setDevicePixelRatio(1.0);
    if (image_.isNull())
        return;
    image_.fill(toQRgb(back_));
    QPainter p(&image_);
    if (hasPicture())
        p.drawImage(0, 0, picture_);
    if (!old.isNull())
        p.drawImage(0, 0, old);
}

void PictureBox::setFaceSizePx(int w, int h)
{
    // Grows the widget by twice the border, so the face ends up exactly w x h.
    setGeometryPx(leftPx(), topPx(), w + 2 * borderPx(), h + 2 * borderPx());
}

void PictureBox::resyncChildren()
{
    for (QObject* o : children()) {
        if (auto* c = qobject_cast<Control*>(o))
            c->syncGeometry();
        else if (auto* l = qobject_cast<LineControl*>(o))
            l->setGeometry(std::min(l->X1, l->X2) + borderPx(), std::min(l->Y1, l->Y2) + borderPx(),
                           std::abs(l->X2 - l->X1) + 1, std::abs(l->Y2 - l->Y1) + 1);
    }
}

const QFontMetrics& PictureBox::metrics() const
{
    // Metrics are rebuilt only when the font changes; the width cache is static and shared by
    // every box using the same font.
    if (!metrics_ || !(metricsFor_ == font_)) {
        qfont_ = cardFont(font_);
        metrics_.emplace(cardMetrics(qfont_));
        metricsFor_ = font_;
        // The live preview draws the same texts again at every edit; their
        // widths are kept per font, shared by all surfaces.
        static QHash<FontStyle, std::shared_ptr<QHash<QString, int>>> byFont;
        auto& slot = byFont[font_];
        if (!slot)
            slot = std::make_shared<QHash<QString, int>>();
        widths_ = slot;
        // Clearing the font table leaves this box's cache alive through widths_ and only stops it
        // being shared.
        if (byFont.size() > 64)
            byFont.clear();
    }
    return *metrics_;
}

double PictureBox::TextWidth(const QString& text) const
{
    const QFontMetrics& fm = metrics();
    // Widths are cached in pixels and scaled on return, so boxes with different scales can share
    // one entry.
    if (const auto it = widths_->constFind(text); it != widths_->constEnd())
        return *it * ownScale();
    int w = 0;
    if (!text.contains(QLatin1Char('\n')))
        w = fm.horizontalAdvance(text);
    else
        for (const QString& line : linesOf(text))
            w = std::max(w, fm.horizontalAdvance(line));
    // The cache is emptied once it holds more than 8192 texts, before the new one goes in.
    if (widths_->size() > 8192)
        widths_->clear();
    widths_->insert(text, w);
    return w * ownScale();
}

double PictureBox::TextHeight(const QString& text) const
{
    // Height is the line count times the line height, with one line when the text has no newline.
    const qsizetype lines = text.contains(QLatin1Char('\n')) ? linesOf(text).size() : 1;
    return double(metrics().height()) * double(lines) * ownScale();
}

void PictureBox::Print(const QString& text)
{
    settle();
    const QFontMetrics& fm = metrics();
    const double s = ownScale();
    const QStringList lines = text.contains(QLatin1Char('\n')) ? linesOf(text) : QStringList{text};
    if (!image_.isNull()) {
        QPainter p(&image_);
        // Antialiasing is off, so text pixels take only the fore colour.
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
        p.setFont(qfont_);
        p.setPen(QColor(toQRgb(fore_)));
        double y = curY_;
        for (const QString& line : lines) {
            // Empty lines draw nothing but still move the cursor down.
            if (!line.isEmpty())
                p.drawText(toPixel(curX_ / s), toPixel(y / s) + fm.ascent(), line);
            y += fm.height() * s;
        }
    }
    // The cursor moves even when the face is null, so later prints keep their places.
    curX_ = 0;
    curY_ += double(fm.height()) * double(lines.size()) * s;
    update();
}

void PictureBox::paintPictureAt(const QImage& picture, int x, int y)
{
    settle();
    // Places are face pixels; nothing happens on a null face or picture.
    if (image_.isNull() || picture.isNull())
        return;
    QPainter p(&image_);
    p.drawImage(x, y, onePixelPerPixel(picture));
}

void PictureBox::paintPictureStretched(const QImage& picture, int x, int y, int w, int h)
{
    settle();
    if (image_.isNull() || picture.isNull() || w <= 0 || h <= 0)
        return;
    QPainter p(&image_);
    p.drawImage(QRect(x, y, w, h), onePixelPerPixel(picture));
}

void PictureBox::drawBox(int x1, int y1, int x2, int y2, Colour c)
{
    settle();
    // The corners may come in any order. The outline is inclusive: 8, 8 to 141, 246 covers 134 x
    // 239 pixels, and points outside the face are skipped by PSet.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    for (int x = x1; x <= x2; ++x) {
        PSet(x, y1, c);
        PSet(x, y2, c);
    }
    for (int y = y1; y <= y2; ++y) {
        PSet(x1, y, c);
        PSet(x2, y, c);
    }
}

void PictureBox::PSet(int x, int y, Colour c)
{
    settle();
    // Points outside the face are ignored.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = toQRgb(c);
}

std::optional<Colour> PictureBox::Point(int x, int y) const
{
    settle();
    // A point outside the face gives no colour.
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return std::nullopt;
    return fromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void PictureBox::FloodFill(int x, int y, Colour surface)
{
    settle();
    const int w = image_.width();
    const int h = image_.height();
    if (x < 0 || y < 0 || x >= w || y >= h)
        return;
    // Colours are compared without alpha. Equal fill and surface colours return at once; otherwise
    // filled pixels would match again and the fill would never end.
    const QRgb from = toQRgb(surface) & 0xFFFFFF;
    const QRgb to = toQRgb(fill_);
    if ((to & 0xFFFFFF) == from)
        return;
    uchar* const bits = image_.bits();
    const qsizetype bpl = image_.bytesPerLine();
    auto at = [bits, bpl](int px, int py) -> QRgb& { return reinterpret_cast<QRgb*>(bits + py * bpl)[px]; };
    if ((at(x, y) & 0xFFFFFF) != from)
        return;
    std::vector<std::pair<int, int>> stack{{x, y}};
    // Each pixel is recoloured before it is pushed, so it is pushed once, and only the four
    // neighbours spread the fill.
    at(x, y) = to;
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        const std::pair<int, int> next[4] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
        for (const auto& [nx, ny] : next) {
            if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                continue;
            QRgb& px = at(nx, ny);
            if ((px & 0xFFFFFF) == from) {
                px = to;
                stack.push_back({nx, ny});
            }
        }
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    settle();
    QPainter p(this);
    const int b = borderPx();
    if (b) {
        p.setPen(Qt::black);
        // The border is always a 1-pixel black rectangle on the outer edge.
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
    if (seeThrough_)
        return;   // the container has painted it
    p.drawImage(b, b, image_);
    const QRegion inside(rect().adjusted(b, b, -b, -b));
    // See-through boxes lie on the face under the texts, as on the card.
    for (QObject* child : children()) {
        // A see-through child is drawn with its picture, not its face, at its place inside its
        // border, clipped to this box's face.
        const auto* box = qobject_cast<const PictureBox*>(child);
        if (!box || !box->seeThrough_ || box->isHidden() || !box->hasPicture())
            continue;
        p.save();
        p.setClipRegion(inside);
        p.drawImage(box->pos() + QPoint(box->borderPx(), box->borderPx()), box->Picture());
        p.restore();
    }
    // Text that runs past its label shows on the card as it does on the
    // written one: a break character beyond the right edge, lines below.
    for (QObject* child : children()) {
        const auto* label = qobject_cast<const Label*>(child);
        if (!label || label->isHidden() || label->Caption().isEmpty())
            continue;
        p.save();
        // The clip leaves out the label's own rectangle, which the label paints itself, so this
        // draws only what runs past it.
        p.setClipRegion(inside - label->geometry());
        p.translate(label->pos());
        label->paintText(p);
        p.restore();
    }
}

void PictureBox::keyPressEvent(QKeyEvent* e)
{
    emit KeyDown(e->key(), e->modifiers());
}

// ---------------------------------------------------------------- LineControl

LineControl::LineControl(QWidget* parent, int x1, int y1, int x2, int y2)
    : QWidget(parent), X1(x1), Y1(y1), X2(x2), Y2(y2)
{
    setAttribute(Qt::WA_TranslucentBackground);
    const int off = borderOf(parent);
    // The widget covers the end points' bounding box, offset by the parent's border; the points
    // themselves stay in parent pixels.
    setGeometry(std::min(x1, x2) + off, std::min(y1, y2) + off, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    // The end points are drawn relative to the widget's top left.
    const int ox = std::min(X1, X2);
    const int oy = std::min(Y1, Y2);
    if (X1 == X2 && Y1 == Y2)
        return;
    // A horizontal or vertical line stops one pixel short of its end: 8 to 141 draws 8 to 140. A
    // diagonal line reaches its end.
    if (X1 == X2 || Y1 == Y2) {
        // One step back from the end towards the start.
        const int ex = X2 - (X2 > X1) + (X2 < X1);
        const int ey = Y2 - (Y2 > Y1) + (Y2 < Y1);
        p.drawLine(X1 - ox, Y1 - oy, ex - ox, ey - oy);
        return;
    }
    p.drawLine(X1 - ox, Y1 - oy, X2 - ox, Y2 - oy);
}

} // namespace vh::render
