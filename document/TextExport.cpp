/*
 * Renders a set as a plain-text listing through a line writer and saves it. The listing has a
 * header, then one section each for cards, large cards and characters, and a section appears only
 * when it has used records. The writer reports whether any character had to be replaced, and that
 * flag is passed on to the save confirmation.
 */
#include "TextExport.h"

#include "DocumentText.h"
#include "FileIo.h"
#include "SaveNotice.h"

namespace vh {

const char kMakerWebAddress[] = "https://www.orvane.example/vornhald/";

namespace {

// Index 3 and "Troll" give "3. Troll".
QString numbered(int i, const QString& name)
{
    return QString::number(i) + QStringLiteral(". ") + name;
}

} // namespace

QString DashToEmpty(const QString& text)
{
    // Only the exact text "---" is emptied; " --- " or "--" pass through unchanged.
    return text == QStringLiteral("---") ? QString() : text;
}

QByteArray cardSetText(const CardSet& set, bool* lossy)
{
    // These counts also set the writer's size: 10 cards and 2 large cards give 1024 + 200 × 12 =
    // 3424.
    const int cards = doc::usedCount(set.NumCards, set.Cards);
    const int large = doc::usedCount(set.NumLargeCards, set.LargeCards);
    const int characters = doc::usedCount(set.NumCharacters, set.Characters);

    // Every value may hold line breaks; each becomes a CR LF line end.
    doc::LineWriter w(1024 + 200LL * (cards + large + characters));
    auto line = [&w](const QString& s) { w.multiLine(s); };

    w.latin1("Created with Vornhald Card Set Creator");
    w.latin1(kMakerWebAddress);
    // Lines holding a single space separate the header, the sections and the records.
    w.latin1(" ");
    line(QStringLiteral("Set: ") + set.Settings.SetName);
    w.latin1(" ");

    if (cards > 0) {
        line(QString::number(cards) + QStringLiteral(" Cards"));
        w.latin1(" ");
        for (int i = 1; i <= cards; ++i) {
            const Card& c = set.Cards[static_cast<size_t>(i)];
            line(numbered(i, c.Title));
            // The left type and sub-type are joined without a space, so "ENEMY-" and "Animal" give
            // "ENEMY-Animal"; the right-hand fields are not listed.
            line(QStringLiteral("Type: ") + c.TypeLeft + c.SubTypeLeft);
            line(QStringLiteral("Nr:   ") + c.Number);
            // The Bold line is left out when the bold text is empty; the Text line is always
            // written.
            if (!c.BoldText.isEmpty())
                line(QStringLiteral("Bold: ") + c.BoldText);
            line(QStringLiteral("Text: ") + c.Information);
            w.latin1(" ");
        }
    }
    if (large > 0) {
        // Each later section opens with its own separator line, even when no earlier section was
        // written.
        w.latin1(" ");
        line(QString::number(large) + QStringLiteral(" Large Cards"));
        w.latin1(" ");
        for (int i = 1; i <= large; ++i) {
            const LargeCard& c = set.LargeCards[static_cast<size_t>(i)];
            line(numbered(i, c.Title));
            line(QStringLiteral("Text: ") + c.Information);
            w.latin1(" ");
        }
    }
    if (characters > 0) {
        w.latin1(" ");
        line(QString::number(characters) + QStringLiteral(" Characters"));
        w.latin1(" ");
        for (int i = 1; i <= characters; ++i) {
            const CharacterCard& c = set.Characters[static_cast<size_t>(i)];
            line(numbered(i, c.Name));
            line(QStringLiteral("Strength:   ") + DashToEmpty(c.Strength));
            line(QStringLiteral("Craft:      ") + DashToEmpty(c.Craft));
            line(QStringLiteral("Gold:       ") + DashToEmpty(c.Gold));
            line(QStringLiteral("Lives:      ") + DashToEmpty(c.Lives));
            line(QStringLiteral("Alignment:  ") + c.Alignment);
            line(QStringLiteral("Start area: ") + c.StartArea);
            line(QStringLiteral("Abilities:  ") + c.SpecialAbilities);
            w.latin1(" ");
        }
    }

    if (lossy)
        *lossy = w.lossy();
    return w.take();
}

bool WriteCardSetText(const CardSet& set, const QString& FileName)
{
    bool lossy = false;
    const QByteArray text = cardSetText(set, &lossy);
    // Any save error is reported here, and no confirmation follows.
    if (const auto error = fileio::saveWhole(FileName, text)) {
        fileio::reportNotSaved(*error);
        return false;
    }
    doc::confirmWritten(QStringLiteral("The card set text is exported."), QStringLiteral("Save text"), lossy);
    return true;
}

} // namespace vh
