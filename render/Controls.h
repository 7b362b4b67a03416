#pragma once
// The controls that lay out a card: labels and picture boxes with the
// measures the card layout was made in. Positions are doubles in the
// container's measure: pixels, or twips inside a picture box that measures in
// twips. A picture box keeps what is drawn on it (its image) and can take that
// image as its picture. Everything works on widgets that are never shown.

#include "document/Records.h"
#include "render/Fonts.h"
#include "render/Units.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace vh::render {

enum class ScaleMode { Pixels, Twips };

// What labels and picture boxes share: geometry in the container's measure
// and the mouse events the editor's drag handlers need.
class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent);

    // In the container's measure (twips when the container is a picture box
    // measuring in twips, else pixels). Negative sizes are taken as 0.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    // The same in pixels of the container's face, whatever its measure.
    double leftPx() const { return l_; }
    double topPx() const { return t_; }
    double widthPx() const { return w_; }
    double heightPx() const { return h_; }
    void setGeometryPx(double left, double top, double width, double height);

    // The control's own flag, whether or not its window is on screen.
    bool Visible() const { return !isHidden(); }

    // Units of the container's measure per pixel (15 for twips, else 1).
    double containerScale() const;

signals:
    // Coordinates in the control's own measure, as the editor's handlers expect.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
    void Click();
    void DblClick();

protected:
    // Units of the control's own measure per pixel (mouse coordinates).
    virtual double ownScale() const { return containerScale(); }
    virtual void sizeChanged() {}
    void syncGeometry();
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    friend class PictureBox;
    double l_ = 0, t_ = 0, w_ = 0, h_ = 0;  // pixels
    bool pressed_ = false;
};

// A text label with a transparent background: the card shows through it.
class Label : public Control {
    Q_OBJECT
public:
    // CenterUnrounded centres on the label's exact middle and rounds only
    // the final position, as the large card's title is printed.
    enum class Align { Left, Right, Center, CenterUnrounded };

    Label(QWidget* parent, double left, double top, double width, double height,
          const QString& caption = QString(), Align align = Align::Left,
          const FontStyle& font = {QStringLiteral("MS Sans Serif"), 8.25, false, false},
          Colour foreColor = kWindowText);

    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    Align Alignment() const { return align_; }
    void setAlignment(Align a);

    FontStyle TextFont() const { return font_; }
    void setTextFont(const FontStyle& f);
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontItalic(bool italic);
    Colour ForeColor() const { return fore_; }
    void setForeColor(Colour c);

    // A label that sizes itself to its caption (the user-made back's title).
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // A caption kept on one line however narrow the label, as a renderer
    // prints a number: it runs past the label's edge instead of breaking.
    bool SingleLine() const { return singleLine_; }
    void setSingleLine(bool on);

    // Draws the caption as the label shows it, the label's top-left at the
    // painter's origin. Text may run past the label's edges, as it does on
    // the written card; the box holding the label shows that part.
    void paintText(QPainter& p) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void fitToCaption();
    void redraw();
    QString caption_;
    Align align_;
    FontStyle font_;
    Colour fore_;
    bool autoSize_ = false;
    bool singleLine_ = false;
};

// A picture box: a retained image of its face (what is drawn stays), a
// picture (a loaded file, laid at the face's top-left corner over the back
// colour), an optional one-pixel black border around the face, its own
// measure for the positions of its children and for drawing, and a font and
// colours for text printed on it.
class PictureBox : public Control {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, double left, double top, double width, double height,
               bool border, Colour backColor = kWindowBackground,
               ScaleMode scale = ScaleMode::Pixels);

    // Border: the face is 2 pixels narrower and lower than the outer size.
    bool Border() const { return border_; }
    void setBorder(bool on);
    ScaleMode scaleMode() const { return scale_; }
    void setScaleMode(ScaleMode m);
    // Face size in the box's own measure, and in pixels.
    double ScaleWidth() const;
    double ScaleHeight() const;
    int faceWidth() const { return image_.width(); }
    int faceHeight() const { return image_.height(); }
    int borderPx() const { return border_ ? 1 : 0; }

    // Sizes itself to its picture (picture size plus the border).
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // On screen the picture lies on the container's face under its texts,
    // and its see-through parts show the face: the container paints it, as
    // a renderer paints it on the card (the set symbol).
    bool SeeThrough() const { return seeThrough_; }
    void setSeeThrough(bool on);

    Colour BackColor() const { return back_; }
    // Like the old picture boxes: a new back colour clears the drawing.
    void setBackColor(Colour c);
    Colour ForeColor() const { return fore_; }
    void setForeColor(Colour c) { fore_ = c; }
    Colour FillColor() const { return fill_; }
    void setFillColor(Colour c) { fill_ = c; }

    // The picture. Setting or clearing it clears the drawing to back colour
    // plus picture.
    const QImage& Picture() const { settle(); return picture_; }
    bool hasPicture() const { settle(); return !picture_.isNull(); }
    void setPicture(const QImage& picture);
    // The same, with the picture read only when first needed (drawn on,
    // shown or asked for): for art most sessions never show.
    void setPictureLater(std::function<QImage()> source);
    void clearPicture();
    // The drawing (face size, Format_RGB32). What the output and tests read.
    const QImage& Image() const { settle(); return image_; }
    QImage& imageRef() { settle(); return image_; }
    // Picture := Image.
    void setPictureFromImage();
    // Clears the drawing to back colour plus picture.
    void Cls();

    // Text on the drawing, at CurrentX/CurrentY in the box's own measure.
    FontStyle TextFont() const { return font_; }
    void setTextFont(const FontStyle& f) { font_ = f; }
    void setFontName(const QString& name) { font_.Name = name; }
    void setFontSize(double points) { font_.Size = points; }
    void setFontBold(bool bold) { font_.Bold = bold; }
    void setFontItalic(bool italic) { font_.Italic = italic; }
    double CurrentX() const { return curX_; }
    double CurrentY() const { return curY_; }
    void setCurrentX(double x) { curX_ = x; }
    void setCurrentY(double y) { curY_ = y; }
    // Width of the longest line and height of all lines, in the own measure.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Prints transparently in ForeColor; afterwards CurrentX is 0 and
    // CurrentY one line lower, for each line of the text.
    void Print(const QString& text);

    // Drawing in pixels of the face (clipped to it).
    // The picture at its own size with its top-left corner at (x, y).
    void paintPictureAt(const QImage& picture, int x, int y);
    // The picture stretched over a rectangle.
    void paintPictureStretched(const QImage& picture, int x, int y, int w, int h);
    // A one-pixel outline through both corners.
    void drawBox(int x1, int y1, int x2, int y2, Colour c);
    void PSet(int x, int y, Colour c);
    // nullopt outside the face.
    std::optional<Colour> Point(int x, int y) const;
    // Surface flood fill with FillColor: the 4-connected area of exactly the
    // surface colour around (x, y). A seed of another colour paints nothing.
    void FloodFill(int x, int y, Colour surface);

    // Resizes the face to w x h pixels (outer size adds the border), keeping
    // the drawing at the top-left corner.
    void setFaceSizePx(int w, int h);

    void Refresh() { update(); }

signals:
    void KeyDown(int key, Qt::KeyboardModifiers shift);

protected:
    double ownScale() const override { return scale_ == ScaleMode::Twips ? kTwipsPerPixel : 1.0; }
    void sizeChanged() override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    friend class Control;
    // A see-through box is painted by its container: it repaints there.
    void updateContainer();
    // Gives the box a picture set for later, before anything uses either.
    void settle() const
    {
        if (pendingPicture_)
            const_cast<PictureBox*>(this)->takePendingPicture();
    }
    void takePendingPicture();
    void recompose();
    void resyncChildren();
    const QFontMetrics& metrics() const;

    bool border_;
    ScaleMode scale_;
    bool autoSize_ = false;
    bool seeThrough_ = false;
    Colour back_;
    Colour fore_ = kWindowText;
    Colour fill_ = kBlack;
    QImage picture_;
    std::function<QImage()> pendingPicture_;
    QImage image_;
    FontStyle font_{QStringLiteral("MS Sans Serif"), 8.25, false, false};
    double curX_ = 0, curY_ = 0;
    mutable FontStyle metricsFor_;
    mutable QFont qfont_;
    mutable std::optional<QFontMetrics> metrics_;
    mutable std::shared_ptr<QHash<QString, int>> widths_;  // of the current font
};

// A one-pixel black line drawn on its container (the playing piece outline).
// Like a line on the old forms it stops short of its end point, so lines
// that meet at a corner make a closed outline without a pixel beyond it.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, int x1, int y1, int x2, int y2);
    int X1, Y1, X2, Y2;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace vh::render
