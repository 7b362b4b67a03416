#include "render/Fonts.h"

#include "render/Units.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <vector>

namespace vh::render {
namespace {

QFont makeFont(const QString& family, int pixels, bool bold, bool italic)
{
    // The largest size the old font chooser allowed (2160 points); a size
    // from a damaged document never asks for a gigantic glyph.
    constexpr int kMaxPixels = 2880;
    QFont f(family);
    f.setPixelSize(std::clamp(pixels, 1, kMaxPixels));
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(false);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias
                                            | QFont::NoFontMerging | QFont::PreferNoShaping));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

int widthOf(const QString& family, double points, bool bold, const QString& text)
{
    return cardMetrics(makeFont(family, pointsToPixels(points), bold, false)).horizontalAdvance(text);
}

// A layout text and the room the card gives it.
struct Fit {
    double points;
    bool bold;
    const char* text;
    int room;
};

// The narrow faces stand in for Small Fonts only. Their own hinting rounds
// small details away (the dot of a nine-pixel "i" merges into its stem);
// FreeType's autohinter keeps them. At nine pixels it would also thin bold
// down to regular, so bold is left to the faces' own hinting until ten.
const char* const kAutohintedFamilies[] = {"DejaVu Sans Condensed", "Liberation Sans Narrow"};
constexpr int kAutohintFromPixels = 9;
constexpr int kAutohintBoldFromPixels = 10;

void autohintNarrowFaces()
{
    QByteArray rules = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
    auto rule = [&rules](const char* family, int fromPixels, const char* weightTest) {
        rules += QByteArray("<match target=\"font\"><test name=\"family\" qual=\"any\"><string>") + family
                 + "</string></test><test name=\"pixelsize\" compare=\"more_eq\"><double>"
                 + QByteArray::number(fromPixels) + "</double></test>" + weightTest
                 + "<edit name=\"autohint\" mode=\"assign\"><bool>true</bool></edit></match>\n";
    };
    for (const char* family : kAutohintedFamilies) {
        rule(family, kAutohintFromPixels, "<test name=\"weight\" compare=\"less\"><const>bold</const></test>");
        rule(family, kAutohintBoldFromPixels, "");
    }
    rules += "</fontconfig>\n";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(rules.constData()),
                                   FcFalse);
}

// Up to eight pixels, seven when bold (the watermark, the autonumbers, the
// plates), no proportional face keeps both the dot of an "i" and the full
// stop of "1.7"; a monospaced face drawn for such sizes does. The narrow
// face's own bold keeps them at eight pixels, and stays visibly bold.
constexpr int kTinyPixels = 8;
constexpr int kTinyBoldPixels = 7;
// From nine pixels bold has a face of its own: the narrow bold smears (its
// "B" reads as "E"), a wider one stays clear and heavy where there is room.
constexpr int kBoldFromPixels = 9;

// The layout texts set in Small Fonts that must stay inside their places.
const Fit kSmallFontsFits[] = {
    {6, false, "STRENGTH+9", 50},       // attribute plate, 52 pixels
    {6, false, "STRENGTH 9", 50},
    {6, true, "ALIGNMENT:", 65},        // lblAlignmentTitle
    {6, true, "START:", 41},            // lblStartTitle
    {6.75, true, "SPECIAL ABILITIES", 144},
    {6.75, true, "CHARACTER NAME", 140},
    {6.75, true, "FOLLOWERS", 71},
    {6.75, false, "-ENEMY", 56},        // type words
};

// The bold layout texts from nine pixels up.
const Fit kBoldFits[] = {
    {6.75, true, "SPECIAL ABILITIES", 144},
    {6.75, true, "CHARACTER NAME", 140},
    {6.75, true, "FOLLOWERS", 71},
    {7, true, "LARGE CARD 1", 162},     // lblTitleLarge
};

// Of the installed candidates whose layout texts all fit, the widest: at
// eight or nine pixels without antialiasing a wider face stays legible where
// a narrow one smears. When none fits, the narrowest. Every size measured
// loads a face, a large part of start-up: a candidate is dropped at its
// first text that does not fit, and all are measured whole only when none
// fits.
QString chooseByMeasure(const std::vector<QString>& candidates, const Fit* fits, int nFits)
{
    const QStringList installed = QFontDatabase::families();
    auto total = [&](const QString& family, bool stopAtOverflow, bool* allFit) {
        int sum = 0;
        *allFit = true;
        for (int i = 0; i < nFits; ++i) {
            const int w = widthOf(family, fits[i].points, fits[i].bold, QString::fromLatin1(fits[i].text));
            sum += w;
            if (w > fits[i].room) {
                *allFit = false;
                if (stopAtOverflow)
                    break;
            }
        }
        return sum;
    };
    QString best;
    int bestWidth = 0;
    for (const QString& family : candidates) {
        if (!installed.contains(family, Qt::CaseInsensitive))
            continue;
        bool allFit = false;
        const int width = total(family, true, &allFit);
        if (allFit && (best.isEmpty() || width > bestWidth)) {
            best = family;
            bestWidth = width;
        }
    }
    if (!best.isEmpty())
        return best;
    QString narrowest;
    int narrowestWidth = 0;
    for (const QString& family : candidates) {
        if (!installed.contains(family, Qt::CaseInsensitive))
            continue;
        bool allFit = false;
        const int width = total(family, false, &allFit);
        if (narrowest.isEmpty() || width < narrowestWidth) {
            narrowest = family;
            narrowestWidth = width;
        }
    }
    return narrowest;
}

QString firstInstalled(const std::vector<QString>& candidates)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : candidates)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return QString();
}

struct Substitutes {
    QString smallFonts, boldSmallFonts, tinySmallFonts, sansSerif, arial, times;
    Substitutes()
    {
        // Before anything is measured: widths come from the glyphs as drawn.
        QFontDatabase::families();
        autohintNarrowFaces();
        smallFonts = chooseByMeasure({QStringLiteral("DejaVu Sans Condensed"),
                                      QStringLiteral("Liberation Sans Narrow"),
                                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                                     kSmallFontsFits, int(std::size(kSmallFontsFits)));
        boldSmallFonts = chooseByMeasure({QStringLiteral("DejaVu Sans"), smallFonts}, kBoldFits,
                                         int(std::size(kBoldFits)));
        if (boldSmallFonts.isEmpty())
            boldSmallFonts = smallFonts;
        tinySmallFonts = firstInstalled({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
        if (tinySmallFonts.isEmpty())
            tinySmallFonts = smallFonts;
        sansSerif = firstInstalled({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        arial = sansSerif;
        times = firstInstalled({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        // So that any QFont with a classic face name, in a dialog's sample
        // for instance, shows the same substitute as the cards.
        const std::pair<const char*, const QString*> names[] = {
            {"Small Fonts", &smallFonts}, {"MS Sans Serif", &sansSerif}, {"Arial", &arial},
            {"Times New Roman", &times}};
        for (const auto& [name, family] : names)
            if (!family->isEmpty())
                QFont::insertSubstitution(QString::fromLatin1(name), *family);
    }
};

const Substitutes& substitutes()
{
    static const Substitutes s;
    return s;
}

} // namespace

QFontMetrics cardMetrics(const QFont& font)
{
    // Measured on an image like the surfaces, so a screen's scaling or
    // resolution never changes a width.
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDevicePixelRatio(1.0);
        return img;
    }();
    return QFontMetrics(font, &device);
}

void registerFontSubstitutes()
{
    substitutes();
}

QString substituteFamily(const QString& name)
{
    const QString n = name.trimmed();
    QString sub;
    if (n.compare(QLatin1String("Small Fonts"), Qt::CaseInsensitive) == 0)
        sub = substitutes().smallFonts;
    else if (n.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        sub = substitutes().sansSerif;
    else if (n.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        sub = substitutes().arial;
    else if (n.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        sub = substitutes().times;
    return sub.isEmpty() ? name : sub;
}

void offerFont(const FontRecord& font, platform::FontChoice& dialogFont)
{
    dialogFont.name = font.Name;
    dialogFont.size = double(float(font.Size));
    dialogFont.bold = font.Bold;
    dialogFont.italic = font.Italic;
    dialogFont.color = font.Color;
    // The dialog opens on the face the card shows, a stand-in for a face
    // that is not installed; an installed face is its own.
    dialogFont.face = QFontInfo(cardFont(styleOf(font))).family();
}

void takeChosenFont(FontRecord& font, const platform::FontChoice& chosen)
{
    font.Name = chosen.name;
    font.Size = double(float(chosen.size));
    font.Bold = chosen.bold;
    font.Italic = chosen.italic;
    font.Color = chosen.color;
}

size_t qHash(const FontStyle& f, size_t seed)
{
    return qHashMulti(seed, f.Name, f.Size, f.Bold, f.Italic);
}

QString cardFamily(const QString& name, int pixels, bool bold)
{
    const bool smallFonts = name.trimmed().compare(QLatin1String("Small Fonts"), Qt::CaseInsensitive) == 0;
    if (smallFonts && pixels <= (bold ? kTinyBoldPixels : kTinyPixels))
        return substitutes().tinySmallFonts;
    if (smallFonts && bold && pixels >= kBoldFromPixels)
        return substitutes().boldSmallFonts;
    return substituteFamily(name);
}

QFont cardFont(const FontStyle& style)
{
    static QHash<FontStyle, QFont> cache;
    auto it = cache.constFind(style);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() > 512)
        cache.clear();
    const int pixels = pointsToPixels(style.Size);
    return *cache.insert(style,
                         makeFont(cardFamily(style.Name, pixels, style.Bold), pixels, style.Bold, style.Italic));
}

} // namespace vh::render
