#pragma once
// A set with one card of each kind and previews built without a window,
// filled the way the editor fills them before it draws a face.

#include "document/SetState.h"
#include "render/Render.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <optional>

namespace vh::test {

inline QRgb rgbOf(Colour c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The same colour as a pixel compares once the alpha is masked off.
inline QRgb px(Colour c) { return rgbOf(c) & 0xFFFFFF; }

// A picture whose every pixel tells where it came from: red = x, green = y.
inline QImage coordinatePicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 200));
    return img;
}

inline QImage solidPicture(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The bounding box of every pixel of exactly colour c inside `area`.
inline QRect inkBox(const QImage& img, QRgb c, QRect area = QRect())
{
    if (area.isNull())
        area = img.rect();
    area = area.intersected(img.rect());
    int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF)) {
                x1 = std::min(x1, x);
                y1 = std::min(y1, y);
                x2 = std::max(x2, x);
                y2 = std::max(y2, y);
            }
    return x1 == INT_MAX ? QRect() : QRect(QPoint(x1, y1), QPoint(x2, y2));
}

inline int countColour(const QImage& img, QRgb c, QRect area = QRect())
{
    if (area.isNull())
        area = img.rect();
    area = area.intersected(img.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF);
    return n;
}

// Ink width of a text drawn with plain QPainter in a card font: an
// independent measure of which text a renderer printed.
inline int inkWidthOf(const QString& text, const render::FontStyle& style)
{
    QImage img(400, 60, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setFont(render::cardFont(style));
    p.setPen(Qt::white);
    p.drawText(20, 40, text);
    p.end();
    return inkBox(img, qRgb(255, 255, 255)).width();
}

// Distinct colours so every text item can be told apart on the face.
namespace colours {
constexpr Colour title = 0x000000C0;        // dark red
constexpr Colour type = 0x0000A000;         // green
constexpr Colour number = 0x00A00000;       // blue
constexpr Colour bold = 0x00008080;         // olive
constexpr Colour information = 0x00800080;  // purple
constexpr Colour autonumber = 0x00808000;   // teal
constexpr Colour titleLarge = 0x00000080;
constexpr Colour informationLarge = 0x00004080;
constexpr Colour background = 0x00F0E0D0;
constexpr Colour artist = 0x00FF00FF;
} // namespace colours

struct Faces {
    CardSet set;
    render::CardPreviews p;

    Faces()
    {
        InitCardTypes(set);
        InitCardBackKinds(set);
        InitSetSettings(set.Settings);
        SetSettings& s = set.Settings;
        s.FontTitle.Color = colours::title;
        s.FontType.Color = colours::type;
        s.FontNumber.Color = colours::number;
        s.FontBoldText.Color = colours::bold;
        s.FontInformation.Color = colours::information;
        s.FontAutonumber.Color = colours::autonumber;
        s.FontTitleLarge.Color = colours::titleLarge;
        s.FontInformationLarge.Color = colours::informationLarge;
        s.ArtistColor = colours::artist;
        for (render::Label* l : p.lblWatermark)
            l->setCaption(QStringLiteral("QDV 1.7"));

        set.NumCards = 1;
        set.CurrentCard = 1;
        set.Cards.resize(2);
        InitCard(set, 1);
        card().BackColor = colours::background;
        card().Title = QStringLiteral("TITLE");
        card().Number = QStringLiteral("4");

        set.NumLargeCards = 1;
        set.CurrentLargeCard = 1;
        set.LargeCards.resize(2);
        InitLargeCard(set, 1);
        large().BackColor = colours::background;
    }

    Card& card() { return set.Cards[1]; }
    LargeCard& large() { return set.LargeCards[1]; }

    // What the editor does before it draws an ordinary card.
    void showCard(const QImage& picture = QImage())
    {
        Card& c = card();
        p.picCard->clearPicture();
        p.picCard->setBackColor(c.BackColor);
        if (!c.BackgroundPath.isEmpty())
            p.picCard->setPicture(render::loadPictureOrNull(c.BackgroundPath));
        if (picture.isNull())
            p.picImage->clearPicture();
        else
            p.picImage->setPicture(picture);
        render::PlaceCardPicture(p, set, 1);
        render::DrawArtistCredit(p, set, c.Artist);
        render::DrawCard(p, set, 1);
    }

    void showLarge(const QImage& picture = QImage())
    {
        if (picture.isNull())
            p.picImageLarge->clearPicture();
        else
            p.picImageLarge->setPicture(picture);
        render::PlaceLargeCardPicture(p, set, 1);
        render::DrawLargeCard(p, set, 1);
    }

    const QImage& face() const { return p.picACard->Image(); }
    QRgb at(int x, int y) const { return face().pixel(x, y) & 0xFFFFFF; }
};

struct FaceFixture : ::testing::Test, Faces {};

} // namespace vh::test
