/*
 * Builds linked HTML pages that show the saved card pictures of one kind, either six to a page in
 * three rows of two or three to a page one below the other. A run (runHtml) first checks that
 * every record has a saved file name and totals the copies. It then makes every page's file name
 * and link once in PageLinks, fills a page's places copy by copy, and writes each full or final
 * page through writePage. At the end, PutRunInPlace reports which written pages never reached the
 * disk before the run's summary is shown. The single-page writers reuse pageText and writePage but
 * build the links for their one call. Page text is Windows-1252 with CRLF line ends, and
 * characters outside the code page go as numeric references.
 */
#include "output/Html.h"

#include "document/DocumentText.h"
#include "document/Windows1252.h"
#include "output/Commands.h"
#include "output/FileWriting.h"
#include "output/OutputError.h"
#include "output/PictureWriters.h"
#include "output/RunFailures.h"
#include "platform/Dialogs.h"

#include <functional>
#include <new>
#include <vector>

namespace vh::output {

namespace {

// The blank line between the sentence of the failure box and its cause.
const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// The record's number is padded against the count of its own kind, so each of the three prefix
// getters below passes its own total.
QString prefixWithNumber(const SetSettings& settings, int index, int count)
{
    if (settings.AddCardNumber)
        return settings.FilenamePrefix + QLatin1Char(' ') + PaddedNumber(index, count);
    return settings.FilenamePrefix;
}

// Text between tags: markup characters escaped; a character the page's code
// page cannot hold goes as a character reference, never as a "?".
void appendText(QByteArray& out, const QString& text)
{
    // A surrogate pair is handled as one unit and the index then skips its second half, so a pair
    // never becomes two references for halves.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The three markup characters are escaped and skip the code-page encoding below.
        switch (c.unicode()) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        default: break;
        }
        char32_t code = c.unicode();
        qsizetype len = 1;
        // A high surrogate followed by a low one is joined into one code point for the reference;
        // a lone surrogate stays a unit of its own.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1]);
            len = 2;
        }
        bool lossy = false;
        // Only the current unit (one or two QChars) is encoded. A character the encoder reports
        // lossy, such as Ω (U+03A9), is written as "&#937;" instead of the encoder's bytes.
        const QByteArray b = cp1252::encode(QStringView(text).mid(i, len), &lossy);
        if (lossy)
            out += "&#" + QByteArray::number(uint(code)) + ';';
        else
            out += b;
        // Together with the loop's increment this moves past both halves of a pair.
        i += len - 1;
    }
}

// A file name inside SRC="..." or HREF="...": what a browser would take for
// the end of the name or a query is percent-encoded, as is everything beyond
// ASCII (file names on disk are UTF-8); quotes and ampersands are escaped.
void appendUrl(QByteArray& out, const QString& name)
{
    // Upper-case hex digits for the percent escapes.
    static const char hex[] = "0123456789ABCDEF";
    for (const char c : name.toUtf8()) {
        const uchar u = uchar(c);
        // Each byte of the UTF-8 name is tested on its own, so "Ä" (C3 84) becomes "%C3%84" and a
        // blank becomes "%20". Control bytes are escaped as well.
        if (u >= 0x80 || u < 0x20 || c == '%' || c == '#' || c == '?' || c == ' ') {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '"') {
            out += "&quot;";
        } else {
            out += c;
        }
    }
}

// Collects the page bytes; every line() ends in CRLF, while text added straight to out continues
// the current line.
class Page {
public:
    void line(const char* s)
    {
        out += s;
        out += "\r\n";
    }
    // The indent comes before the tag so a nested table can be indented.
    void table(const char* indent)
    {
        out += indent;
        line("<TABLE BORDER=0 BORDERCOLOR=\"#000000\" CELLPADDING=0 CELLSPACING=0>");
    }
    // A picture is its own one-cell table inside the outer table's cell; the name is already fixed
    // by the caller and is only URL-encoded here.
    void picture(const QString& fixed)
    {
        table("   ");
        line("       <TR>");
        out += "           <TD><IMG SRC=\"";
        appendUrl(out, fixed);
        line("\"></TD>");
        line("       </TR>");
        line("   </TABLE>");
    }
    QByteArray out;
};

// The start of a page's file name: large and character pages put a word in front of the title, so
// their names differ from the six-picture pages of the same set.
QString baseOf(HtmlPage page, const QString& title)
{
    switch (page) {
    case HtmlPage::Large: return QStringLiteral("Large ") + title;
    case HtmlPage::Character: return QStringLiteral("Character ") + title;
    case HtmlPage::Six: break;
    }
    return title;
}

// The items of the pages line, one per page of the run, made once a run:
// every page lists every other page.
struct PageLinks {
    // Built once per run so that each page reuses the same names and anchors. names[k-1] is the
    // file name of page k and links[k-1] its anchor.
    PageLinks(const SetSettings& settings, HtmlPage page, const QString& Title, int PageCount)
    {
        names.reserve(PageCount);
        links.reserve(PageCount);
        for (int k = 1; k <= PageCount; ++k) {
            names << HTMLSheetName(settings, page, Title, k, PageCount);
            QByteArray item = "<A HREF=\"";
            appendUrl(item, names.back());
            item += "\">" + QByteArray::number(k) + "</A>&nbsp;&nbsp;";
            // The anchors' total length lets pageText reserve its buffer in one step.
            size += item.size();
            links.push_back(std::move(item));
        }
    }
    QStringList names;
    std::vector<QByteArray> links;
    qsizetype size = 0;
};

// Builds one page. The pages line shows the current page as bold text instead of a link, and every
// other page as its prepared anchor.
QByteArray pageText(const SetSettings& settings, HtmlPage page, const QString& Title, const QStringList& pics,
                    int PageNo, const PageLinks& links)
{
    Page p;
    // A rough size for the fixed markup plus the pages line.
    p.out.reserve(2048 + links.size);
    p.line("<HTML>");
    p.line("<HEAD>");
    p.out += "   <TITLE>";
    appendText(p.out, Title);
    p.line("</TITLE>");
    p.line("</HEAD>");
    p.line("<BODY>");
    p.line("");
    p.line("<CENTER>");
    p.out += "<P>Pages:&nbsp;&nbsp;";
    // The number of anchors equals the run's page count, so page numbers run from 1 to PageCount.
    for (int k = 1; k <= int(links.links.size()); ++k) {
        if (k == PageNo)
            p.out += "<B>" + QByteArray::number(k) + "</B>&nbsp;&nbsp;";
        else
            p.out += links.links[size_t(k - 1)];
    }
    p.line("</P>");
    p.table("");

    // A place beyond the list counts as empty, so a shorter picture list still fills the layout.
    auto pic = [&](int place) { return place < pics.size() ? pics[place] : QString(); };
    // An empty place leaves its cell empty. A named place gets FixFileName applied before the name
    // is URL-encoded.
    auto block = [&](int place) {
        if (!pic(place).isEmpty())
            p.picture(FixFileName(settings, pic(place)));
    };
    // Places 0–1, 2–3 and 4–5 form the three rows, with spacer rows between them; the middle cell
    // of each row is a spacer column.
    if (page == HtmlPage::Six) {
        auto row = [&](int first) {
            p.line("<TR>");
            p.line("<TD>");
            block(first);
            p.line("</TD>");
            p.line("<TD>&nbsp;&nbsp;</TD>");
            p.line("<TD>");
            block(first + 1);
            p.line("</TD>");
            p.line("</TR>");
        };
        row(0);
        p.line("");
        p.line("<TR><TD COLSPAN=3>&nbsp;&nbsp;</TD></TR>");
        p.line("");
        row(2);
        p.line("<TR><TD COLSPAN=3>&nbsp;</TD></TR>");
        row(4);
        p.line("");
    } else {
        // Place 0 always gets a row, but later empty places are skipped. A last page holding one
        // picture therefore has one row, not three.
        for (int place = 0; place < 3; ++place) {
            if (place > 0 && pic(place).isEmpty())
                continue;
            p.line("<TR>");
            p.line("<TD>");
            block(place);
            p.line("</TD>");
            p.line("</TR><TR><TD><BR>&nbsp;</TD></TR>");
        }
    }

    p.line("</TABLE>");
    p.line("</CENTER>");
    p.line("");
    p.line("</BODY>");
    p.line("</HTML>");
    return p.out;
}

// Shows a box only when TakeFailureBox allows it. The default detail covers bad_alloc; an
// exception of any type other than OutputError or bad_alloc propagates out of the rethrow.
void reportPageFailure(std::exception_ptr error)
{
    if (!TakeFailureBox())
        return;
    QString detail = QStringLiteral("7, Out of memory");
    try {
        std::rethrow_exception(error);
    } catch (const OutputError& e) {
        detail = QString::number(e.number) + QStringLiteral(", ") + e.description;
    } catch (const std::bad_alloc&) {
    }
    platform::messageBox(QStringLiteral("The sheet is NOT created due to an error.") + kCrLf2 + detail,
                         platform::Icon::Critical, platform::Buttons::Ok, QStringLiteral("Error"));
}

// Writes one page whole or not at all; a failure is told at once.
bool writePage(const QString& folder, const QString& name, const QByteArray& bytes)
{
    // On failure the page is reported here and false is returned, so the run can go on with its
    // next page.
    try {
        WriteFileReplacing(folder + name, bytes);
        return true;
    } catch (...) {
        reportPageFailure(std::current_exception());
        return false;
    }
}

// One page on its own, outside a run: its links are made for it.
bool writePage(const SetSettings& settings, HtmlPage page, const QString& Title, const QStringList& pics, int PageNo,
               int PageCount)
{
    // Links for every page of the run are made even for this one page, because its pages line
    // lists them all. PageNo must be in 1..PageCount to index names.
    const PageLinks links(settings, page, Title, PageCount);
    return writePage(OutputFolder(settings), links.names[PageNo - 1],
                     pageText(settings, page, Title, pics, PageNo, links));
}

// One command: which records, how many places a page has, how a record's
// picture is named and the messages.
struct HtmlRun {
    // The default is the six-picture layout with six places per page; the large and character runs
    // override both values.
    HtmlPage page = HtmlPage::Six;
    int pageSize = 6;
    QString title;
    int count = 0;
    std::function<QString(int)> fileNameOf;   // the record's stored base name
    // How many places a record fills; a value below 1 gives the record no place.
    std::function<int(int)> copiesOf;
    QString kindWord;                          // at the front of the picture's file name
    int numbering = 0;                         // the count the card numbers are padded to
    // The box shown when a record has no file name, and the singular and plural endings that
    // follow the page count in the report.
    QString missing;
    QString one;
    QString many;
};

// Works in two passes over records 1..count: the first validates the names and totals the copies,
// and the second places the copies and writes the pages.
void runHtml(EditorHooks& hooks, const HtmlRun& run)
{
    const SetSettings& settings = hooks.cardSet().Settings;
    // An empty kind returns before the format check, so no box appears.
    if (run.count < 1)
        return;   // no record of this kind: nothing to show
    if (!CheckSaveFormat(settings, QStringLiteral("Save HTML")))
        return;
    const QString ext = PictureExtension(settings.SaveFormat);

    int total = 0;
    for (int i = 1; i <= run.count; ++i) {
        if (run.fileNameOf(i).isEmpty()) {
            platform::messageBox(run.missing, platform::Icon::Exclamation, platform::Buttons::Ok,
                                 QStringLiteral("Missing information"));
            return;
        }
        // Negative copies count as zero here, matching the skip in the second pass, so placed
        // eventually reaches total.
        total += qMax(0, run.copiesOf(i));
    }
    // Ceiling division: 13 copies at 6 a page gives (13 + 5) / 6 = 3 pages. With total 0 no page
    // is written and the report says 0.
    const int pageCount = (total + run.pageSize - 1) / run.pageSize;
    const PageLinks links(settings, run.page, run.title, pageCount);

    QStringList places;
    int place = 0;
    int pageNo = 0;
    int placed = 0;
    const QString folder = OutputFolder(settings);
    QStringList written;
    QStringList failed;
    fileio::SyncAtRunEnd sync;
    FailureBoxPerRun oneBox;
    for (int i = 1; i <= run.count; ++i) {
        const int copies = run.copiesOf(i);
        if (copies < 1)
            continue;
        // The name the save procedures wrote the picture under.
        const QString picture = PictureFileName(run.kindWord, settings, i, run.numbering, run.fileNameOf(i), ext);
        for (int c = 1; c <= copies; ++c) {
            ++placed;
            // The first place of a page starts the next page and clears all its places, so names
            // from the previous page never show.
            if (++place == 1) {
                ++pageNo;
                places = QStringList(run.pageSize, QString());
            }
            places[place - 1] = picture;
            // A page is written when it is full or when the last copy of the run is placed. With
            // 13 copies at 6 a page, pages go out after copies 6, 12 and 13; the last page has
            // places 2–6 empty.
            if (place < run.pageSize && placed < total)
                continue;
            if (writePage(folder, links.names[pageNo - 1],
                          pageText(settings, run.page, run.title, places, pageNo, links)))
                written << links.names[pageNo - 1];
            else
                failed << links.names[pageNo - 1];
            place = 0;
        }
    }
    // A page that did not reach the disk is not written.
    const QSet<QString> lost = PutRunInPlace(sync, reportPageFailure);
    QStringList inPlace;
    QStringList notPlaced;
    for (const QString& name : std::as_const(written))
        (lost.contains(folder + name) ? notPlaced : inPlace) << name;
    written = inPlace;
    failed = notPlaced + failed;
    const qsizetype n = written.size();
    ReportRun(QString::number(n) + (n == 1 ? run.one : run.many), failed, QStringLiteral("Save HTML"));
}

// Shared by the character and playing-piece runs: one copy per character, numbered against
// NumCharacters. The message, title and layout are left for each caller.
HtmlRun characterRun(const CardSet& set)
{
    HtmlRun run;
    run.count = doc::usedCount(set.NumCharacters, set.Characters);
    run.fileNameOf = [&set](int i) { return set.Characters[size_t(i)].FileName; };
    run.copiesOf = [](int) { return 1; };
    run.numbering = set.NumCharacters;
    run.missing = QStringLiteral("Some character cards are missing their filenames. Please save all character "
                                 "cards before creating the HTML sheets.");
    return run;
}

} // namespace

// Each kind pads its numbers against its own record count.
QString GetCardFilePrefix(const CardSet& set, int Index)
{
    return prefixWithNumber(set.Settings, Index, set.NumCards);
}

QString GetLargeCardFilePrefix(const CardSet& set, int Index)
{
    return prefixWithNumber(set.Settings, Index, set.NumLargeCards);
}

QString GetCharacterFilePrefix(const CardSet& set, int Index)
{
    return prefixWithNumber(set.Settings, Index, set.NumCharacters);
}

// The ending " <padded number>.htm" is built first, and its length is passed to SafeFileName with
// the joined name.
QString HTMLSheetName(const SetSettings& settings, HtmlPage page, const QString& Title, int PageNo, int PageCount)
{
    const QString end = QLatin1Char(' ') + PaddedNumber(PageNo, PageCount) + QStringLiteral(".htm");
    return FixFileName(settings, SafeFileName(baseOf(page, Title) + end, end.size()));
}

bool WriteHTMLSheet(const SetSettings& settings, const QString& Title, const QString& Pic1, const QString& Pic2,
                    const QString& Pic3, const QString& Pic4, const QString& Pic5, const QString& Pic6, int PageNo,
                    int PageCount)
{
    // The six names fill the rows left to right, top to bottom.
    return writePage(settings, HtmlPage::Six, Title, {Pic1, Pic2, Pic3, Pic4, Pic5, Pic6}, PageNo, PageCount);
}

bool WriteLargeHTMLSheet(const SetSettings& settings, const QString& Title, const QString& Pic1, const QString& Pic2,
                         const QString& Pic3, int PageNo, int PageCount)
{
    return writePage(settings, HtmlPage::Large, Title, {Pic1, Pic2, Pic3}, PageNo, PageCount);
}

bool WriteCharacterHTMLSheet(const SetSettings& settings, const QString& Title, const QString& Pic1,
                             const QString& Pic2, const QString& Pic3, int PageNo, int PageCount)
{
    return writePage(settings, HtmlPage::Character, Title, {Pic1, Pic2, Pic3}, PageNo, PageCount);
}

void CreateHTMLSheets(EditorHooks& hooks)
{
    const CardSet& set = hooks.cardSet();
    // Ordinary cards keep the default six-picture layout, and their picture names have no kind
    // word in front.
    HtmlRun run;
    run.title = set.Settings.SetName;
    run.count = doc::usedCount(set.NumCards, set.Cards);
    run.fileNameOf = [&set](int i) { return set.Cards[size_t(i)].FileName; };
    run.copiesOf = [&set](int i) { return int(set.Cards[size_t(i)].Copies); };
    run.numbering = set.NumCards;
    run.missing = QStringLiteral(
        "Some cards are missing their filenames. Please save all cards before creating the HTML sheets.");
    run.one = QStringLiteral(" HTML sheet is created.");
    run.many = QStringLiteral(" HTML sheets are created.");
    runHtml(hooks, run);
}

void CreateLargeHTMLSheets(EditorHooks& hooks)
{
    const CardSet& set = hooks.cardSet();
    HtmlRun run;
    run.page = HtmlPage::Large;
    run.pageSize = 3;
    run.title = set.Settings.SetName;
    run.count = doc::usedCount(set.NumLargeCards, set.LargeCards);
    run.fileNameOf = [&set](int i) { return set.LargeCards[size_t(i)].FileName; };
    run.copiesOf = [&set](int i) { return int(set.LargeCards[size_t(i)].Copies); };
    // Matches the word that large cards' picture file names begin with, so the IMG sources point
    // at the saved files.
    run.kindWord = QStringLiteral("Large ");
    run.numbering = set.NumLargeCards;
    run.missing = QStringLiteral("Some large cards are missing their filenames. Please save all large cards "
                                 "before creating the HTML sheets.");
    run.one = QStringLiteral(" large HTML sheet is created.");
    run.many = QStringLiteral(" large HTML sheets are created.");
    runHtml(hooks, run);
}

void CreateCharacterHTMLSheets(EditorHooks& hooks)
{
    const CardSet& set = hooks.cardSet();
    HtmlRun run = characterRun(set);
    // Character cards reuse the shared character run but use the three-place stacked layout.
    run.page = HtmlPage::Character;
    run.pageSize = 3;
    run.title = set.Settings.SetName;
    run.kindWord = QStringLiteral("Character ");
    run.one = QStringLiteral(" character HTML sheet is created.");
    run.many = QStringLiteral(" character HTML sheets are created.");
    runHtml(hooks, run);
}

void CreatePlayingPieceHTMLSheets(EditorHooks& hooks)
{
    const CardSet& set = hooks.cardSet();
    // Playing pieces keep the default six-place layout. Their title gets a word in front, so their
    // page names do not collide with the character pages.
    HtmlRun run = characterRun(set);
    run.title = QStringLiteral("Character Piece ") + set.Settings.SetName;
    run.kindWord = QStringLiteral("Character Piece ");
    run.one = QStringLiteral(" character playing piece HTML sheet is created.");
    run.many = QStringLiteral(" character playing piece HTML sheets are created.");
    runHtml(hooks, run);
}

void CreateHTMLOfTab(EditorHooks& hooks)
{
    // The Character and Card Back tabs make two runs one after the other, each with its own
    // report.
    switch (hooks.selectedTab()) {
    case Tab::Card: CreateHTMLSheets(hooks); break;
    case Tab::LargeCard: CreateLargeHTMLSheets(hooks); break;
    case Tab::Character:
    case Tab::CardBack:
        CreateCharacterHTMLSheets(hooks);
        CreatePlayingPieceHTMLSheets(hooks);
        break;
    }
}

} // namespace vh::output
