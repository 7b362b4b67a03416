#include "output/Printing.h"

#include "document/DocumentText.h"
#include "output/Composition.h"
#include "output/PrintRun.h"
#include "platform/Dialogs.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>
#include <memory>

namespace vh::output {

namespace {

// Positions and pictures are in pixels of 96 to the inch on every printer,
// so the page looks the same at any printer resolution.
constexpr double kPixelsPerInch = 96.0;
constexpr double kMargin = 40;
constexpr double kGap = 20;

PrintTarget* installed = nullptr;

// Printer failures carry the number of a printer error, the way the
// writers' failures carry theirs.
constexpr int kPrinterError = 482;

bool fail(const QString& why)
{
    platform::messageBox(QStringLiteral("The card is NOT printed.") + QStringLiteral("\r\n\r\n") + why,
                         platform::Icon::Critical, platform::Buttons::Ok, QStringLiteral("Print"));
    return false;
}

QString titleOf(const CardSet& set, Tab tab)
{
    auto pick = [](const auto& list, int index, auto field) {
        return index >= 1 && size_t(index) < list.size() ? field(list[size_t(index)]) : QString();
    };
    switch (tab) {
    case Tab::Card: return pick(set.Cards, set.CurrentCard, [](const Card& c) { return c.Title; });
    case Tab::LargeCard: return pick(set.LargeCards, set.CurrentLargeCard, [](const LargeCard& c) { return c.Title; });
    case Tab::Character:
    case Tab::CardBack: break;
    }
    return pick(set.Characters, set.CurrentCharacter, [](const CharacterCard& c) { return c.Name; });
}

QString controlsAsBlanks(const QString& text)
{
    QString clean = text;
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return clean;
}

// Waits in the box until `ready` says true (true) or the printout is over
// (false): the printer took the job, it failed, the user cancelled or the
// time ran out.
bool waitFor(PrintRun& run, platform::Waiting& waiting, const std::function<bool()>& ready)
{
    const platform::Answer answer =
        waiting.until([&] { return run.end() != PrintRun::End::Running || ready(); });
    if (answer == platform::Answer::Cancel)
        run.cancel();
    return run.end() == PrintRun::End::Running;
}

bool failPrinting(const QString& why) { return fail(QString::number(kPrinterError) + QStringLiteral(", ") + why); }

// The one message that ends a printout, once its box is gone.
bool tell(PrintRun& run, std::unique_ptr<platform::Waiting>& waiting)
{
    waiting.reset();
    const PrintRun::End end = run.end();
    if (end == PrintRun::End::Failed || end == PrintRun::End::OutOfTime)
        return failPrinting(run.why());
    if (end == PrintRun::End::Printed) {
        platform::messageBox(QStringLiteral("Printing done!"), platform::Icon::Information, platform::Buttons::Ok,
                             QStringLiteral("Print"));
        return true;
    }
    platform::messageBox(QStringLiteral("The card is NOT printed.") + QStringLiteral("\r\n\r\n")
                             + QStringLiteral("Printing is cancelled."),
                         platform::Icon::Information, platform::Buttons::Ok, QStringLiteral("Print"));
    return false;
}

} // namespace

QString printJobName(const QString& text)
{
    constexpr qsizetype kMaxBytes = 255;
    const QString clean = controlsAsBlanks(text);
    QByteArray bytes = clean.toUtf8();
    if (bytes.size() <= kMaxBytes)
        return clean;
    qsizetype cut = kMaxBytes;
    while (cut > 0 && (uchar(bytes[cut]) & 0xC0) == 0x80)   // inside a character
        --cut;
    bytes.truncate(cut);
    return QString::fromUtf8(bytes);
}

PrintTarget& printTarget()
{
    return installed ? *installed : systemPrinter();
}

PrintTarget* installPrintTarget(PrintTarget* t)
{
    PrintTarget* previous = installed;
    installed = t;
    return previous;
}

bool PrintCard(EditorHooks& hooks)
{
    const CardSet& set = hooks.cardSet();
    const Tab tab = hooks.selectedTab();
    const bool noBack = set.Settings.NoBack;

    // Everything is composed before the printer is asked for, so a card that
    // cannot be drawn starts no page.
    QImage card;
    QImage piece;
    switch (tab) {
    case Tab::Card:
        card = ComposeCardPicture(PictureKind::Card, hooks.cardSurface(), hooks.cardBackPicture(), noBack);
        break;
    case Tab::LargeCard:
        card = ComposeCardPicture(PictureKind::LargeCard, hooks.cardSurface(), hooks.largeBackPicture(), noBack);
        break;
    case Tab::Character:
    case Tab::CardBack:
        card = ComposeCardPicture(PictureKind::CharacterCard, hooks.cardSurface(), hooks.characterBackPicture(),
                                  noBack);
        break;
    }
    card.detach();   // the composition surface is used again for the piece
    if (tab == Tab::Character)
        piece = ComposeCardPicture(PictureKind::PlayingPiece, hooks.pieceSurface(), QImage(), noBack);
    if (card.isNull() || (tab == Tab::Character && piece.isNull()))
        return fail(QStringLiteral("The card could not be drawn."));

    // The print service is talked to on a thread of its own, while the
    // window keeps answering in a box that can be cancelled; the page is
    // drawn here once the printer's sheet is known.
    PrintRun run(printTarget(), kPrintTimeLimit);
    std::unique_ptr<platform::Waiting> waiting =
        platform::dialogs().showWaiting({QStringLiteral("Printing\u2026"), QStringLiteral("Print")});
    auto printerFailure = [&waiting](const QString& why) {
        waiting.reset();
        return failPrinting(why);
    };
    if (!waitFor(run, *waiting, [&run] { return run.sheet().has_value(); }))
        return tell(run, waiting);
    const PrintPage sheet = *run.sheet();

    // The page goes to the printer as a PDF, so the print service tells
    // whether it took the job; a painter on a printer would not.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    const QString title = set.Settings.SetName + QStringLiteral(" - ") + titleOf(set, tab);
    const QString jobName = printJobName(title);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(jobName);
        writer.setCreator(QStringLiteral("Vornhald Card Set Creator"));
        writer.setResolution(sheet.resolution);
        writer.setPageLayout(sheet.layout);
        QPainter painter;
        if (!painter.begin(&writer))
            return printerFailure(QStringLiteral("The page could not be made ready for the printer."));

        const double scale = writer.resolution() / kPixelsPerInch;
        painter.scale(scale, scale);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(16);   // 12 points at 96 pixels to the inch
        font.setBold(false);
        font.setItalic(false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QFontMetricsF fm(font);

        // A line wider than the page between its margins ends in "…" where
        // it must, between two letters, measured as the page draws it; a TAB
        // or line break would move the rest of the line elsewhere, so it
        // prints as a blank.
        const QFontMetricsF onPage(font, &writer);
        const double room = std::max(0.0, writer.width() / scale - 2 * kMargin);
        double y = kMargin;
        auto printLine = [&](const QString& text) {
            painter.drawText(QPointF(kMargin, y + fm.ascent()),
                             onPage.elidedText(controlsAsBlanks(text), Qt::ElideRight, room));
            y += fm.height();
        };
        printLine(QStringLiteral("Vornhald Card Set Creator"));
        printLine(title);
        const double cardY = y + kGap;
        painter.drawImage(QPointF(kMargin, cardY), card);
        if (!piece.isNull())
            painter.drawImage(QPointF(kMargin, cardY + card.height() + kGap), piece);
        if (!painter.end())
            return printerFailure(QStringLiteral("The page could not be made ready for the printer."));
    }
    run.send(jobName, pdf.data());
    waitFor(run, *waiting, [] { return false; });
    return tell(run, waiting);
}

void PrintCurrentCard(EditorHooks& hooks)
{
    CardSet& set = hooks.cardSet();
    auto isRecord = [](int index, int count, const auto& list) {
        return index >= 1 && index <= doc::usedCount(count, list);
    };
    bool drawn = false;
    switch (hooks.selectedTab()) {
    case Tab::Card:
        if (!isRecord(set.CurrentCard, set.NumCards, set.Cards))
            return;
        drawn = hooks.ShowCard(set.CurrentCard);
        break;
    case Tab::LargeCard:
        if (!isRecord(set.CurrentLargeCard, set.NumLargeCards, set.LargeCards))
            return;
        drawn = hooks.ShowLargeCard(set.CurrentLargeCard);
        break;
    case Tab::Character:
    case Tab::CardBack:
        if (!isRecord(set.CurrentCharacter, set.NumCharacters, set.Characters))
            return;
        drawn = hooks.ShowCharacter(set.CurrentCharacter);
        break;
    }
    if (drawn)   // otherwise the show procedure has said why
        PrintCard(hooks);
}

} // namespace vh::output
