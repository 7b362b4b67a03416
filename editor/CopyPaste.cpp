// Copy and paste of whole records: each kind has a one-record buffer that
// outlives New and Open, so a card can be carried into another set. A paste
// keeps the name the record's own pictures are written under: taking the
// copied card's would write the copy over the original's pictures.

#include "MainWindow.h"

namespace vh::editor {

namespace {

// The current record of a kind, or null while the kind has none.
template <class T>
T* current(std::vector<T>& list, Int16 count, Int16 index)
{
    return index >= 1 && index <= count && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
}

// A character's playing piece is written under the card's name too.
template <class T>
void pasteKeepingFileName(T& target, const T& copied)
{
    QString own = std::move(target.FileName);
    target = copied;
    target.FileName = std::move(own);
}

} // namespace

void frmQDV::CopyCard()
{
    // The Card Back tab has no buffer; copying there would take a character
    // card the user cannot see.
    const int tab = selectedTabIndex();
    QString kind;
    if (tab == 1) {
        const Card* c = current(set_.Cards, set_.NumCards, set_.CurrentCard);
        if (!c)
            return;
        CopiedCard = *c;
        CopiedCardFilled = true;
        kind = QStringLiteral("card");
    } else if (tab == 2) {
        const LargeCard* c = current(set_.LargeCards, set_.NumLargeCards, set_.CurrentLargeCard);
        if (!c)
            return;
        CopiedLargeCard = *c;
        CopiedLargeCardFilled = true;
        kind = QStringLiteral("large card");
    } else if (tab == 3) {
        const CharacterCard* c = current(set_.Characters, set_.NumCharacters, set_.CurrentCharacter);
        if (!c)
            return;
        CopiedCharacter = *c;
        CopiedCharacterFilled = true;
        kind = QStringLiteral("character card");
    } else {
        return;
    }
    platform::messageBox(QStringLiteral("The ") + kind + QStringLiteral(" is copied."), platform::Icon::Information,
                         platform::Buttons::Ok, QStringLiteral("Copy"));
}

void frmQDV::PasteCard()
{
    // Nothing is pasted from a buffer never filled: it would blank the record.
    const int tab = selectedTabIndex();
    if (tab == 1) {
        Card* c = current(set_.Cards, set_.NumCards, set_.CurrentCard);
        if (!c || !CopiedCardFilled)
            return;
        pasteKeepingFileName(*c, CopiedCard);
        ShowCard(set_.CurrentCard);
    } else if (tab == 2) {
        LargeCard* c = current(set_.LargeCards, set_.NumLargeCards, set_.CurrentLargeCard);
        if (!c || !CopiedLargeCardFilled)
            return;
        pasteKeepingFileName(*c, CopiedLargeCard);
        ShowLargeCard(set_.CurrentLargeCard);
    } else if (tab == 3) {
        CharacterCard* c = current(set_.Characters, set_.NumCharacters, set_.CurrentCharacter);
        if (!c || !CopiedCharacterFilled)
            return;
        pasteKeepingFileName(*c, CopiedCharacter);
        ShowCharacter(set_.CurrentCharacter);
    }
}

} // namespace vh::editor
