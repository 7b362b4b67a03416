/*
 * Helpers that the dialogs use to build their forms. Each factory creates a Qt widget as a child
 * of the given parent, sets its geometry through place, gives it a fixed look and returns the
 * pointer, while the parent widget owns the child. setDialogFrame sets the flags, fixed size and
 * font of a whole dialog. Swatch and PicturePanel each hold one value (a colour or an image), call
 * update when it changes and draw it in paintEvent.
 */
#include "FormParts.h"

#include "resources/BuiltinArt.h"

#include <QDialog>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vh::dialogs {

QLabel* label(QWidget* parent, const QString& caption, int x, int y, int w, int h, QWidget* buddy)
{
    // A buddy lets the mnemonic in the caption move focus to that control.
    auto* l = place(new QLabel(caption, parent), x, y, w, h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

void fitCaption(QWidget* w, int maxWidth)
{
    // The width only grows, and never past maxWidth: with a hint of 90, a maximum of 80 and a
    // width of 70 the width becomes 80, and a width of 85 stays 85.
    const int wanted = std::min(w->sizeHint().width(), maxWidth);
    if (wanted > w->width())
        w->resize(wanted, w->height());
}

// StrongFocus lets the button take the focus from both Tab and a click.
void takeFocusOnClick(QAbstractButton* button) { button->setFocusPolicy(Qt::StrongFocus); }

QToolButton* pictureButton(QWidget* parent, const QImage& glyph, const QString& toolTip)
{
    auto* b = new QToolButton(parent);
    takeFocusOnClick(b);
    b->setIcon(QIcon(QPixmap::fromImage(glyph)));
    // The icon size matches the 8 x 8 glyphs, so they are drawn unscaled.
    b->setIconSize(QSize(8, 8));
    if (!toolTip.isEmpty())
        b->setToolTip(toolTip);
    return b;
}

QToolButton* addButton(QWidget* parent)
{
    return pictureButton(parent, art::addGlyph(), QStringLiteral("Add a new card"));
}

QToolButton* deleteButton(QWidget* parent)
{
    return pictureButton(parent, art::deleteGlyph(), QStringLiteral("Delete current card"));
}

QTreeView* rowList(QWidget* parent, QAbstractItemModel* model, int x, int y, int w, int h)
{
    auto* v = place(new QTreeView(parent), x, y, w, h);
    v->setModel(model);
    v->setRootIsDecorated(false);
    v->setUniformRowHeights(true);
    v->setAllColumnsShowFocus(true);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The last column does not stretch, so column widths that callers set stay exact.
    v->header()->setStretchLastSection(false);
    return v;
}

TabStrip tabStrip(QWidget* parent, const QStringList& captions, int x, int y, int w, int h)
{
    // The tab bar is always 22 high, whatever h is. The body starts at y + 21, overlapping the
    // tabs by one pixel, and is h - 21 high, so it ends at y + h.
    auto* tabs = place(new QTabBar(parent), x, y, w, 22);
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    for (const QString& c : captions)
        tabs->addTab(c);
    auto* body = place(new QFrame(parent), x, y + 21, w, h - 21);
    body->setFrameShape(QFrame::StyledPanel);
    body->setFrameShadow(QFrame::Raised);
    return {tabs, body};
}

void setDialogFrame(QDialog& d, const QString& caption, int clientWidth, int clientHeight, Border border)
{
    // For NoTitleBar the flags are replaced with =, not added with |=, so that border drops the
    // fixed-size and customize hints.
    Qt::WindowFlags f = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint;
    switch (border) {
    case Border::Dialog: f |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint; break;
    case Border::DialogNoCloseBox: f |= Qt::WindowTitleHint; break;
    case Border::NoTitleBar: f = Qt::Dialog | Qt::FramelessWindowHint; break;
    }
    d.setWindowFlags(f);
    d.setWindowTitle(caption);
    d.setFixedSize(clientWidth, clientHeight);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    d.setFont(font);
}

namespace {
// The low byte is red, then green, then blue: 0x00FF0000 gives (0, 0, 255), which is blue.
QColor fromBgr(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
} // namespace

Swatch::Swatch(QWidget* parent) : QWidget(parent) {}

void Swatch::setColour(quint32 bgr)
{
    colour_ = bgr;
    update();
}

void Swatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The outline rectangle is shrunk by one pixel so the black pen's right and bottom edges fall
    // inside the widget.
    p.fillRect(rect(), fromBgr(colour_));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Swatch::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit click();
}

PicturePanel::PicturePanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void PicturePanel::setPicture(const QImage& img)
{
    picture_ = img;
    update();
}

void PicturePanel::clearPicture()
{
    picture_ = QImage();
    update();
}

void PicturePanel::paintEvent(QPaintEvent* e)
{
    // The frame is drawn first. The picture is then clipped to the contents rectangle, so a
    // picture larger than the box is cut off and never covers the sunken edge.
    QFrame::paintEvent(e);
    if (picture_.isNull())
        return;
    QPainter p(this);
    const QRect inner = contentsRect();
    p.setClipRect(inner);
    p.drawImage(inner.topLeft(), picture_);
}

} // namespace vh::dialogs
