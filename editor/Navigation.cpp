// Card-kind tabs, record navigation, adding and deleting records, the
// handler wiring and the window's own output services.

#include "MainWindow.h"

#include "document/SetState.h"
#include "editor/EditorSupport.h"
#include "render/CardPreviews.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <limits>

namespace vh::editor {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// A count is a 16-bit number, and so is the scroll bar's range.
constexpr int kMaxRecords = std::numeric_limits<Int16>::max();

// What adding and deleting need to know of one kind of record.
template <class Record>
struct Kind {
    // References into the set, so the count and the current index these helpers change are the
    // set's own.
    Int16& count;
    Int16& current;
    std::vector<Record>& list;
    HScrollBar* bar;
    QLabel* counter;
    TextBox* nameBox;
    // Initialises the record at the given 1-based index of the set.
    void (*init)(CardSet&, int);
    // The window's show procedure for this kind, called through the window passed to the helper.
    bool (frmQDV::*show)(int);
};

// Appends one record after the last, makes it current, shows it and moves the scroll bar to it. It
// relies on count + 1 being the list's size.
template <class Record>
void addRecord(frmQDV& w, const Kind<Record>& k)
{
    // Refuses when the count has reached 32767, the largest Int16, which is also the scroll bar's
    // range; the list is left untouched.
    if (refuseFullList(k.count))
        return;
    // Records are numbered from 1, and slot 0 of the list stays unused. With a count of 3 the
    // count becomes 4, the list is resized to 5 entries and the new record sits at index 4.
    k.count = Int16(k.count + 1);
    k.bar->setMax(k.count);
    k.list.resize(size_t(k.count) + 1);
    // The record is initialised in place only after the resize, so index count exists in the list.
    k.init(w.set_, k.count);
    k.current = k.count;
    (w.*k.show)(k.current);
    k.bar->setValue(k.count);
    k.nameBox->selectAllText();
    k.nameBox->setFocus();
}

// Removes the current record after a Yes to `question`. Callers check that the current index lies
// in 1..count and that at least two records exist, so the count never falls below 1.
template <class Record>
void deleteRecord(frmQDV& w, const Kind<Record>& k, const QString& question)
{
    const Answer a = platform::messageBox(question, Icon::Question, Buttons::YesNo, QStringLiteral("Confirm delete"));
    if (a != Answer::Yes)
        return;
    // Shifts every record after the current one down by one slot. With 4 records and current 2,
    // records 3 and 4 move to slots 2 and 3, and the resize below drops the duplicate left in slot
    // 4.
    for (int i = k.current + 1; i <= k.count; ++i)
        k.list[size_t(i - 1)] = k.list[size_t(i)];
    // When the last record was deleted, the previous one becomes current. With current 4 of 4
    // there is nothing to shift, and current becomes 3.
    if (k.current == k.count) {
        k.current = Int16(k.current - 1);
        // The bar's value is lowered before its maximum shrinks at the end, so during these steps
        // the value never exceeds the maximum.
        k.bar->setValue(k.current);
    }
    k.count = Int16(k.count - 1);
    k.list.resize(size_t(k.count) + 1);
    (w.*k.show)(k.current);
    k.bar->setMax(k.count);
    k.counter->setText(counterText(k.current, k.count));
}

// Builds the confirmation text: the lead, then the name in double quotes and a question mark. For
// example, a name of Dragon gives `...the card "Dragon"?`.
QString quoted(const QString& lead, const QString& name)
{
    return lead + QLatin1Char('"') + name + QStringLiteral("\"?");
}

} // namespace

// Returns true, after telling the user the limit, when `count` records already fill the list;
// false while another record fits.
bool refuseFullList(int count)
{
    if (count < kMaxRecords)
        return false;
    platform::messageBox(QStringLiteral("The set cannot hold more than %1 records of this kind.").arg(kMaxRecords),
                         Icon::Exclamation, Buttons::Ok, QStringLiteral("Missing information"));
    return true;
}

// ---------------------------------------------------------------- tabs

void frmQDV::selectTab(int index, bool runHandler)
{
    // Tabs are numbered from 1 here and from 0 in the tab bar.
    if (runHandler) {
        if (tbCard->currentIndex() != index - 1)
            tbCard->setCurrentIndex(index - 1);   // the tab bar's signal runs tbCard_Click
        else
            tbCard_Click();
        return;
    }
    // Blocks the tab bar's signals until this function returns, so tbCard_Click does not run.
    const QSignalBlocker block(tbCard);
    tbCard->setCurrentIndex(index - 1);
}

// Switches the editor to the kind of the selected tab and shows its current record. An empty kind
// first gets one initialised record in a two-slot list, slot 0 unused. Any other index, such as 0
// when no tab is selected, does nothing.
void frmQDV::tbCard_Click()
{
    switch (selectedTabIndex()) {
    case 1:
        CardSizeSwitch(1);
        ShowCard(set_.CurrentCard);
        break;
    case 2:
        if (set_.NumLargeCards == 0) {
            set_.NumLargeCards = 1;
            set_.CurrentLargeCard = 1;
            set_.LargeCards.assign(2, LargeCard{});
            InitLargeCard(set_, 1);
        }
        CardSizeSwitch(2);
        ShowLargeCard(set_.CurrentLargeCard);
        // This tab resets the bar's range on every visit; the character and card-back tabs set it
        // only when they create their first record.
        hsbCardLarge->setMin(1);
        hsbCardLarge->setMax(set_.NumLargeCards);
        break;
    case 3:
        if (set_.NumCharacters == 0) {
            set_.NumCharacters = 1;
            set_.CurrentCharacter = 1;
            set_.Characters.assign(2, CharacterCard{});
            InitCharacter(set_, 1);
            hsbCharacter->setMin(1);
            hsbCharacter->setMax(set_.NumCharacters);
        }
        CardSizeSwitch(3);
        ShowCharacter(set_.CurrentCharacter);
        break;
    case 4:
        if (set_.NumNewCardBacks == 0) {
            set_.NumNewCardBacks = 1;
            set_.CurrentNewCardBack = 1;
            set_.NewCardBacks.assign(2, NewCardBack{});
            InitNewCardBack(set_, 1);
            hsbNewCardBack->setMin(1);
            hsbNewCardBack->setMax(set_.NumNewCardBacks);
        } else if (set_.CurrentNewCardBack == 0) {
            set_.CurrentNewCardBack = 1;
        }
        CardSizeSwitch(4);
        ShowNewCardBack(set_.CurrentNewCardBack);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- scroll bars

void frmQDV::hsbCard_Change()
{
    // Runs once the bar's value is settled: it makes that record current, updates the counter and
    // the editor, and clears the title hint that dragging showed.
    set_.CurrentCard = Int16(hsbCard->value());
    lblCurrentCard->setText(counterText(set_.CurrentCard, set_.NumCards));
    ShowCard(set_.CurrentCard);
    lblCardTitle->setText(QString());
}

void frmQDV::hsbCardLarge_Change()
{
    set_.CurrentLargeCard = Int16(hsbCardLarge->value());
    lblCurrentCardLarge->setText(counterText(set_.CurrentLargeCard, set_.NumLargeCards));
    ShowLargeCard(set_.CurrentLargeCard);
    lblCardTitleLarge->setText(QString());
}

void frmQDV::hsbCharacter_Change()
{
    set_.CurrentCharacter = Int16(hsbCharacter->value());
    lblCurrentCardCharacter->setText(counterText(set_.CurrentCharacter, set_.NumCharacters));
    ShowCharacter(set_.CurrentCharacter);
    lblChar->setText(QString());
}

void frmQDV::hsbNewCardBack_Change()
{
    set_.CurrentNewCardBack = Int16(hsbNewCardBack->value());
    lblCurrentNewCardBack->setText(counterText(set_.CurrentNewCardBack, set_.NumNewCardBacks));
    ShowNewCardBack(set_.CurrentNewCardBack);
}

// Runs while the thumb is dragged. The counter follows the thumb, and the title hint names the
// card under it without changing the current card.
void frmQDV::hsbCard_Scroll()
{
    const int v = hsbCard->thumbValue();
    lblCurrentCard->setText(counterText(v, set_.NumCards));
    // Thumb values outside 1..NumCards are kept from indexing the list.
    if (v < 1 || v > set_.NumCards)
        return;
    const Card& c = set_.Cards[size_t(v)];
    // The type is trimmed so an empty part leaves no stray space. TypeLeft "Creature" with an
    // empty SubTypeLeft gives "Dragon (Creature)".
    const QString type = (c.TypeLeft + QLatin1Char(' ') + c.SubTypeLeft).trimmed();
    lblCardTitle->setText(c.Title + QStringLiteral(" (") + type + QLatin1Char(')'));
}

// Large cards and card backs get only the counter while dragging; the large-card title hint is
// cleared.
void frmQDV::hsbCardLarge_Scroll()
{
    lblCurrentCardLarge->setText(counterText(hsbCardLarge->thumbValue(), set_.NumLargeCards));
    lblCardTitleLarge->setText(QString());
}

void frmQDV::hsbCharacter_Scroll()
{
    const int v = hsbCharacter->thumbValue();
    lblCurrentCardCharacter->setText(counterText(v, set_.NumCharacters));
    if (v >= 1 && v <= set_.NumCharacters)
        lblChar->setText(set_.Characters[size_t(v)].Name);
}

void frmQDV::hsbNewCardBack_Scroll()
{
    lblCurrentNewCardBack->setText(counterText(hsbNewCardBack->thumbValue(), set_.NumNewCardBacks));
}

// ---------------------------------------------------------------- add and delete

void frmQDV::cmdCardAdd_Click()
{
    addRecord(*this, Kind<Card>{set_.NumCards, set_.CurrentCard, set_.Cards, hsbCard, lblCurrentCard, txtTitle,
                                &InitCard, &frmQDV::ShowCard});
}

void frmQDV::cmdCardAddLarge_Click()
{
    addRecord(*this, Kind<LargeCard>{set_.NumLargeCards, set_.CurrentLargeCard, set_.LargeCards, hsbCardLarge,
                                     lblCurrentCardLarge, txtTitleLarge, &InitLargeCard, &frmQDV::ShowLargeCard});
}

void frmQDV::cmdCharacterAdd_Click()
{
    addRecord(*this, Kind<CharacterCard>{set_.NumCharacters, set_.CurrentCharacter, set_.Characters, hsbCharacter,
                                         lblCurrentCardCharacter, txtCharName, &InitCharacter,
                                         &frmQDV::ShowCharacter});
}

void frmQDV::cmdCardDelete_Click()
{
    // A set keeps at least one card, and only the card tab tells the user so; the other kinds
    // refuse silently.
    if (set_.NumCards == 1) {
        platform::messageBox(QStringLiteral("You have only one card in your set. This can't be deleted."),
                             Icon::Information, Buttons::Ok, QString());
        return;
    }
    // The index is checked before the title is read for the question.
    if (set_.CurrentCard < 1 || set_.CurrentCard > set_.NumCards)
        return;
    deleteRecord(*this,
                 Kind<Card>{set_.NumCards, set_.CurrentCard, set_.Cards, hsbCard, lblCurrentCard, txtTitle, &InitCard,
                            &frmQDV::ShowCard},
                 quoted(QStringLiteral("Are you sure you want to delete the card "),
                        set_.Cards[size_t(set_.CurrentCard)].Title));
}

void frmQDV::cmdCardDeleteLarge_Click()
{
    if (set_.NumLargeCards < 2 || set_.CurrentLargeCard < 1 || set_.CurrentLargeCard > set_.NumLargeCards)
        return;
    deleteRecord(*this,
                 Kind<LargeCard>{set_.NumLargeCards, set_.CurrentLargeCard, set_.LargeCards, hsbCardLarge,
                                 lblCurrentCardLarge, txtTitleLarge, &InitLargeCard, &frmQDV::ShowLargeCard},
                 quoted(QStringLiteral("Are you sure you want to delete the card "),
                        set_.LargeCards[size_t(set_.CurrentLargeCard)].Title));
}

void frmQDV::cmdCharacterDelete_Click()
{
    if (set_.NumCharacters < 2 || set_.CurrentCharacter < 1 || set_.CurrentCharacter > set_.NumCharacters)
        return;
    deleteRecord(*this,
                 Kind<CharacterCard>{set_.NumCharacters, set_.CurrentCharacter, set_.Characters, hsbCharacter,
                                     lblCurrentCardCharacter, txtCharName, &InitCharacter, &frmQDV::ShowCharacter},
                 quoted(QStringLiteral("Are you sure you want to delete the character "),
                        set_.Characters[size_t(set_.CurrentCharacter)].Name));
}

void frmQDV::cmdNewCardBackAdd_Click()
{
    addRecord(*this, Kind<NewCardBack>{set_.NumNewCardBacks, set_.CurrentNewCardBack, set_.NewCardBacks,
                                       hsbNewCardBack, lblCurrentNewCardBack, txtNewCardBackName, &InitNewCardBack,
                                       &frmQDV::ShowNewCardBack});
}

void frmQDV::cmdNewCardBackDelete_Click()
{
    if (set_.NumNewCardBacks < 2 || set_.CurrentNewCardBack < 1 || set_.CurrentNewCardBack > set_.NumNewCardBacks)
        return;
    deleteRecord(*this,
                 Kind<NewCardBack>{set_.NumNewCardBacks, set_.CurrentNewCardBack, set_.NewCardBacks, hsbNewCardBack,
                                   lblCurrentNewCardBack, txtNewCardBackName, &InitNewCardBack,
                                   &frmQDV::ShowNewCardBack},
                 quoted(QStringLiteral("Are you sure you want to delete the card back "),
                        set_.NewCardBacks[size_t(set_.CurrentNewCardBack)].Name));
}

// ---------------------------------------------------------------- wiring

void frmQDV::connectHandlers()
{
    // The tab bar's index argument is dropped; tbCard_Click reads the selection itself.
    connect(tbCard, &QTabBar::currentChanged, this, [this] { tbCard_Click(); });

    connect(hsbCard, &HScrollBar::change, this, &frmQDV::hsbCard_Change);
    connect(hsbCardLarge, &HScrollBar::change, this, &frmQDV::hsbCardLarge_Change);
    connect(hsbCharacter, &HScrollBar::change, this, &frmQDV::hsbCharacter_Change);
    connect(hsbNewCardBack, &HScrollBar::change, this, &frmQDV::hsbNewCardBack_Change);
    connect(hsbCard, &HScrollBar::scroll, this, &frmQDV::hsbCard_Scroll);
    connect(hsbCardLarge, &HScrollBar::scroll, this, &frmQDV::hsbCardLarge_Scroll);
    connect(hsbCharacter, &HScrollBar::scroll, this, &frmQDV::hsbCharacter_Scroll);
    connect(hsbNewCardBack, &HScrollBar::scroll, this, &frmQDV::hsbNewCardBack_Scroll);

    connect(cmdCardAdd, &QToolButton::clicked, this, &frmQDV::cmdCardAdd_Click);
    connect(cmdCardAddLarge, &QToolButton::clicked, this, &frmQDV::cmdCardAddLarge_Click);
    connect(cmdCharacterAdd, &QToolButton::clicked, this, &frmQDV::cmdCharacterAdd_Click);
    connect(cmdCardDelete, &QToolButton::clicked, this, &frmQDV::cmdCardDelete_Click);
    connect(cmdCardDeleteLarge, &QToolButton::clicked, this, &frmQDV::cmdCardDeleteLarge_Click);
    connect(cmdCharacterDelete, &QToolButton::clicked, this, &frmQDV::cmdCharacterDelete_Click);

    connect(txtSetname, &TextBox::change, this, &frmQDV::txtSetname_Change);
    connect(txtFilenamePrefix, &TextBox::change, this, &frmQDV::txtFilenamePrefix_Change);
    connect(chkAutonumber, &CheckBox::click, this, &frmQDV::chkAutonumber_Click);
    connect(chkFileNr, &CheckBox::click, this, &frmQDV::chkFileNr_Click);
    connect(chkNoBack, &CheckBox::click, this, &frmQDV::chkNoBack_Click);
    connect(chkReplaceSpace, &CheckBox::click, this, &frmQDV::chkReplaceSpace_Click);
    connect(cboSaveFormat, &ComboBox::click, this, &frmQDV::cboSaveFormat_Click);
    connect(cmdSymbol, &QToolButton::clicked, this, &frmQDV::cmdSymbol_Click);
    connect(cmdSaveTo, &QToolButton::clicked, this, &frmQDV::cmdSaveTo_Click);
    // Focusing either set box selects its whole text.
    for (TextBox* box : {txtSetname, txtFilenamePrefix})
        connect(box, &TextBox::gotFocus, box, &TextBox::selectAllText);

    // The other editor groups wire their own controls here.
    connectCardHandlers();
    connectDialogHandlers();
    connectPlacementHandlers();
    connectComboBoxes(*this);
    connectCheckBoxes(*this);
    connectPictureButtons(*this);
    connectColourFontButtons(*this);
    connectPreviewFonts(*this);
}

// ---------------------------------------------------------------- window services

void frmQDV::paintEvent(QPaintEvent* e)
{
    // After each paint, the capture point is taken from the window's frame height. With a frame
    // 900 pixels high, CaptureY becomes 635, while CaptureX is always 11.
    QWidget::paintEvent(e);
    CaptureX = 11;
    CaptureY = int(std::nearbyint(double(frameGeometry().height()))) - 265;
}

// repaint paints at once rather than queueing the paint, so the capture point is current when this
// returns.
void frmQDV::repaintNow() { repaint(); }

void frmQDV::setBusy(bool busy)
{
    // Qt stacks override cursors, so each setBusy(true) needs a matching setBusy(false) to bring
    // the normal cursor back.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

std::optional<platform::FileResult> frmQDV::chooseSaveFile(const platform::FileRequest& request)
{
    // Runs the request through the window's common dialog; an empty result means no file was
    // chosen.
    return dlgQDV.runFileRequest(request);
}

} // namespace vh::editor
