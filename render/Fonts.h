#pragma once
// Fonts of the previews and surfaces. Documents keep the face names the
// user chose ("Small Fonts", "Arial", ...); only here are they mapped to an
// installed family. Card text is never antialiased, so every text pixel is
// exactly the text colour; its glyphs are hinted so that small text stays
// legible, and widths are measured on the same hinted glyphs.

#include "document/Records.h"
#include "platform/Dialogs.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace vh::render {

// A font as the controls and surfaces carry it: a FontRecord without colour.
struct FontStyle {
    QString Name;
    double Size = 0;   // points
    bool Bold = false;
    bool Italic = false;
    bool operator==(const FontStyle&) const = default;
};

inline FontStyle styleOf(const FontRecord& f) { return {f.Name, f.Size, f.Bold, f.Italic}; }
size_t qHash(const FontStyle& f, size_t seed = 0);

// A card font in the font dialog: the dialog is offered the font's face, size,
// style and colour (its other settings stay as they were) and the installed
// face the card draws it in, and a choice sets them back. Sizes pass through
// single precision, as the document keeps them.
void offerFont(const FontRecord& font, platform::FontChoice& dialogFont);
void takeChosenFont(FontRecord& font, const platform::FontChoice& chosen);

// The installed family drawn for a face name. The classic Windows faces get a
// substitute chosen by measurement, so the layout texts fit where the card
// layout expects them; other names are passed through.
QString substituteFamily(const QString& name);
// The family a card font of this face is drawn in at this size and weight:
// the smallest sizes of Small Fonts get a face of their own.
QString cardFamily(const QString& name, int pixels, bool bold);
// Chooses the substitutes now and makes them Qt's substitutions for the
// classic names, so every QFont asking for one of them gets the same family.
void registerFontSubstitutes();

// The Qt font drawn for a card font: substituted family, size in whole pixels
// at 96 dpi (halves to even), no antialiasing, no kerning or ligatures (a
// text is as wide as its characters). Cached; cheap to call.
QFont cardFont(const FontStyle& style);

// Metrics of a card font as the surfaces (images at 96 dpi) draw it.
QFontMetrics cardMetrics(const QFont& font);

} // namespace vh::render
