// Placeholder until the generated art is wired in.
#include "BuiltinArt.h"

namespace vh::art {
namespace {
QImage filled(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
} // namespace

const QStringList& cardBackNames()
{
    static const QStringList names = {
        QStringLiteral("Adventure"), QStringLiteral("Spell"), QStringLiteral("Market"),
        QStringLiteral("Highlands"), QStringLiteral("Dungeon"), QStringLiteral("Deep Mines"),
        QStringLiteral("Timeway"), QStringLiteral("City"), QStringLiteral("Wildwood"),
        QStringLiteral("Frostmarch"), QStringLiteral("Dragon Scale"), QStringLiteral("Dragon Hoard"),
        QStringLiteral("Harbinger"), QStringLiteral("Omen"), QStringLiteral("Warlock Quest"),
        QStringLiteral("Stranger"), QStringLiteral("Relic"), QStringLiteral("Terrain"),
        QStringLiteral("Alliance"), QStringLiteral("Fate"), QStringLiteral("Curse"),
        QStringLiteral("Sea Voyage"), QStringLiteral("Desert Sands"), QStringLiteral("Star Chart"),
        QStringLiteral("Tavern Game"), QStringLiteral("Rune Duel"), QStringLiteral("Plain White"),
    };
    return names;
}

QImage cardBack(int index) { return filled(150, 254, index == 26 ? 0xFFFFFFFF : 0xFF604020); }
QImage characterBack(int) { return filled(302, 254, 0xFF203060); }
QImage largeCardBack() { return filled(304, 256, 0xFF402060); }
QImage characterArtwork() { return filled(302, 254, 0xFF808080); }
QImage backTemplate() { return filled(254, 150, 0xFFFFFFFF); }
QImage whitePicture() { return filled(16, 16, 0xFFFFFFFF); }
QImage toolbarImage(const QString&) { return filled(16, 16, 0xFFC0C0C0); }
QImage addGlyph() { return filled(8, 8, 0xFF000000); }
QImage deleteGlyph() { return filled(8, 8, 0xFF000000); }
QImage programIcon() { return filled(64, 64, 0xFF604020); }

} // namespace vh::art
