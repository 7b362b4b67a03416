#pragma once
// What the program's dialogs share: placing controls at their design
// positions, the dialog border, and picture panels.

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>

class QDialog;

namespace vh::dialogs {

// Forms are designed in twips at 15 to the pixel.
constexpr int px(int twips) { return (twips + 7) / 15; }

template <class W> W* place(W* w, int x, int y, int width, int height)
{
    w->setGeometry(x, y, width, height);
    return w;
}

// A caption that our font draws wider than the design allowed gets the
// room it needs, up to `maxWidth`.
void fitCaption(QWidget* w, int maxWidth);

QLabel* label(QWidget* parent, const QString& caption, int x, int y, int w, int h, QWidget* buddy = nullptr);

// A clicked button takes the focus, as a command button does, so the box
// the user leaves finishes its edit before the button's command runs.
void takeFocusOnClick(QAbstractButton* button);

// A small push button that shows an 8 x 8 glyph (add, delete).
QToolButton* pictureButton(QWidget* parent, const QImage& glyph, const QString& toolTip);
QToolButton* addButton(QWidget* parent);      // "Add a new card"
QToolButton* deleteButton(QWidget* parent);   // "Delete current card"

// A read-only list of whole rows in columns (a report view) on `model`.
QTreeView* rowList(QWidget* parent, QAbstractItemModel* model, int x, int y, int w, int h);

// A row of tabs over the raised body they switch, in the area given; the
// body starts under the tabs.
struct TabStrip {
    QTabBar* tabs;
    QFrame* body;
};
TabStrip tabStrip(QWidget* parent, const QStringList& captions, int x, int y, int w, int h);

enum class Border { Dialog, DialogNoCloseBox, NoTitleBar };
// Fixed size client area, no minimise or maximise button, no task bar entry
// (a dialog of its owner, which also centres it).
void setDialogFrame(QDialog& d, const QString& caption, int clientWidth, int clientHeight, Border border);

// A picture box used as a colour swatch; a click runs `click`.
class Swatch : public QWidget {
    Q_OBJECT
public:
    explicit Swatch(QWidget* parent = nullptr);
    void setColour(quint32 bgr);   // &H00BBGGRR
    quint32 colour() const { return colour_; }
signals:
    void click();
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
private:
    quint32 colour_ = 0x00FFFFFF;
};

// A sunken box that shows a picture unscaled from its top-left corner.
class PicturePanel : public QFrame {
    Q_OBJECT
public:
    explicit PicturePanel(QWidget* parent);
    void setPicture(const QImage& img);
    void clearPicture();
    const QImage& picture() const { return picture_; }
protected:
    void paintEvent(QPaintEvent* e) override;
private:
    QImage picture_;
};

} // namespace vh::dialogs
