#include "output/CardSheets.h"

#include "dialogs/frmCardSheet.h"
#include "document/DocumentText.h"
#include "document/Paths.h"
#include "output/Commands.h"
#include "output/Composition.h"
#include "output/DibSection.h"
#include "output/FileWriting.h"
#include "output/OutputError.h"
#include "output/PictureWriters.h"
#include "output/RunFailures.h"
#include "output/WriterThread.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QPainter>

#include <cstring>
#include <deque>
#include <memory>
#include <new>

namespace vh::output {

namespace {

// The previews' sizes: an ordinary card, a large or character card.
constexpr int kCardWidth = 152;
constexpr int kLargeWidth = 304;
constexpr int kCardHeight = 256;

// A sheet is composed straight into the 24-bit bitmap the writers encode,
// so a full sheet goes to its file without another pass over its pixels.
using Sheet = std::unique_ptr<cDIBSection>;

// The two sheets being filled: ordinary cards, and large or character cards.
Sheet& cardSheet()
{
    static Sheet sheet;
    return sheet;
}
Sheet& largeSheet()
{
    static Sheet sheet;
    return sheet;
}

Sheet whiteSheet(int width, int height)
{
    auto dib = std::make_unique<cDIBSection>();
    if (!dib->Create(qMax(1, width), qMax(1, height)))
        throw std::bad_alloc();
    std::memset(dib->DIBSectionBitsPtr(), 0xFF, size_t(dib->BytesPerScanLine()) * size_t(dib->Height()));
    return dib;
}

QSize sizeOf(const Sheet& sheet)
{
    return sheet ? QSize(sheet->Width(), sheet->Height()) : QSize();
}

// Paints at the natural size with its top-left corner at (x, y), cut to
// `room` pixels (so a picture larger than its place never reaches into a
// neighbour's) and to the sheet's edges; a picture that is not opaque is
// laid over white.
void paintAt(cDIBSection& sheet, int x, int y, const QImage& picture, QSize room)
{
    if (picture.isNull() || room.isEmpty())
        return;
    QImage pic = picture;
    if (pic.width() > room.width() || pic.height() > room.height())
        pic = pic.copy(0, 0, qMin(pic.width(), room.width()), qMin(pic.height(), room.height()));
    if (pic.format() != QImage::Format_RGB32) {
        QImage over(pic.size(), QImage::Format_RGB32);
        over.fill(Qt::white);
        QPainter(&over).drawImage(0, 0, pic);
        pic = over;
    }
    CopyIntoBitmap(sheet, x, y, pic);
}

// A sheet that could not be placed or written: its cause, under the title of
// a card sheet whatever the format (once a run).
void reportSheetFailure(std::exception_ptr error)
{
    if (!TakeFailureBox())
        return;
    const std::optional<OutputError> cause = FailureCause(error);
    platform::messageBox(cause ? WentWrong(*cause) : QStringLiteral("Something went wrong."), platform::Icon::Critical,
                         platform::Buttons::Ok, QStringLiteral("Saving the cardsheet"));
}

// The sheets of one run on their way to their files: encoded and written on
// another thread while the next cards are drawn, their outcomes taken back
// here in sheet order.
class SheetRun {
public:
    // Without `threaded` each sheet is written when it is full.
    explicit SheetRun(bool threaded) : pipeline_(threaded) {}
    ~SheetRun()
    {
        for (Pending& p : pending_)
            if (p.job)
                pipeline_.wait(p.job);
    }
    SheetRun(const SheetRun&) = delete;
    SheetRun& operator=(const SheetRun&) = delete;

    // Takes the finished sheet.
    void submit(const SetSettings& settings, const QString& fileName, Sheet sheet)
    {
        Pending p;
        p.path = fileName;
        p.name = paths::filePart(fileName);
        auto write = std::make_shared<PictureWrite>();
        write->saveFormat = settings.SaveFormat;
        write->fileName = fileName;
        write->dib = std::move(sheet);
        auto encode = [write] {
            if (write->saveFormat == 2) {
                write->picture = write->dib->toImage();
                write->dib.reset();
            }
            write->encode();
            write->dib.reset();   // its memory goes back while the file is written
            write->picture = QImage();
        };
        if (pipeline_.threaded()) {
            p.job = pipeline_.post(std::move(encode), [write] { write->store(); });
        } else {
            try {
                encode();
                write->store();
            } catch (...) {
                p.error = std::current_exception();
            }
        }
        pending_.push_back(std::move(p));
        collect(false);
    }

    // Reports what is done; waits while too much is on its way, or for
    // everything with `all`.
    void collect(bool all)
    {
        while (!pending_.empty()) {
            Pending& front = pending_.front();
            const bool waitFor = all || pending_.size() > kInFlight;
            if (front.job && !waitFor && !pipeline_.isDone(front.job))
                return;
            Pending p = std::move(front);
            pending_.pop_front();
            if (p.job)
                p.error = pipeline_.wait(p.job);
            if (p.error) {
                failed << p.name;
                reportSheetFailure(p.error);
            } else {
                ++written;
                done << p.name;
                donePaths << p.path;
            }
        }
    }

    int written = 0;
    QStringList done;        // the sheets written, in order
    QStringList donePaths;   // and their whole paths
    QStringList failed;
    bool placementFailed = false;   // the last placement could not paint its card

private:
    static constexpr size_t kInFlight = 3;
    struct Pending {
        QString path;
        QString name;
        std::shared_ptr<WriterThread::Job> job;
        std::exception_ptr error;
    };
    WritePipeline pipeline_;
    std::deque<Pending> pending_;
};

SheetRun* activeRun = nullptr;

// Writes a full sheet; the next placement starts a white one, also when
// the write fails.
void writeSheet(EditorHooks& hooks, Sheet& sheet, const QString& FileName)
{
    const SetSettings& settings = hooks.cardSet().Settings;
    Sheet done = std::move(sheet);
    if (PictureExtension(settings.SaveFormat).isEmpty() || !done)
        return;   // refused when the run began
    const QString fixed = FixFileName(settings, FileName);
    if (activeRun) {
        activeRun->submit(settings, fixed, std::move(done));
        return;
    }
    SheetRun once(false);
    once.submit(settings, fixed, std::move(done));
}

// A placement outside a run's grid (no run yet) places nothing.
bool inGrid(const SheetState& st)
{
    return st.SheetColumns >= 1 && st.SheetRows >= 1 && st.SheetX >= 1 && st.SheetX <= st.SheetColumns
           && st.SheetY >= 1 && st.SheetY <= st.SheetRows;
}

bool sheetComplete(const SheetState& st)
{
    return (st.SheetX == st.SheetColumns && st.SheetY == st.SheetRows) || st.LastSheetCard;
}

// Sizes the ordinary sheet for the grid; a sheet of another size (another
// grid, backs switched) starts white.
void sizeCardSheet(EditorHooks& hooks, int faceWidth, int faceHeight)
{
    SheetState& st = sheetState();
    const bool backs = !hooks.cardSet().Settings.NoBack;
    st.SheetCellHeight = Int16(faceHeight);
    st.SheetCellWidth = Int16(backs ? 2 * faceWidth : faceWidth);
    const QSize size(st.SheetColumns * st.SheetCellWidth, st.SheetRows * faceHeight);
    Sheet& sheet = cardSheet();
    if (sizeOf(sheet) != size)
        sheet = whiteSheet(size.width(), size.height());
}

void reportPlacementFailure(std::exception_ptr error)
{
    if (activeRun)
        activeRun->placementFailed = true;
    reportSheetFailure(error);
}

// The sheet of the run's grid, white while nothing is on it.
cDIBSection& gridSheet(Sheet& sheet, const SheetState& st)
{
    if (!sheet)
        sheet = whiteSheet(st.SheetColumns * st.SheetCellWidth, st.SheetRows * st.SheetCellHeight);
    return *sheet;
}

// Once the grid is full or the run's last card is placed, `frame` draws on
// the sheet and it is written. A failure is told; the next placement starts
// a white sheet either way.
template <class Frame> void completeSheet(EditorHooks& hooks, Sheet& sheet, const QString& FileName, Frame frame)
{
    const SheetState& st = sheetState();
    if (!sheetComplete(st))
        return;
    try {
        frame(gridSheet(sheet, st));
        writeSheet(hooks, sheet, FileName);
    } catch (...) {
        sheet.reset();
        reportPlacementFailure(std::current_exception());
    }
}

// One ordinary card into the current cell; `drawn` false leaves the cell
// white (the record could not be drawn). A full sheet is written even when
// its last card could not be placed, so no card lands on another sheet.
void placeCard(EditorHooks& hooks, const QString& FileName, bool drawn)
{
    SheetState& st = sheetState();
    if (!inGrid(st))
        return;
    try {
        const QImage face = drawn ? hooks.cardSurface() : QImage();
        sizeCardSheet(hooks, face.isNull() ? kCardWidth : face.width() + 2,
                      face.isNull() ? kCardHeight : face.height() + 2);
        if (drawn) {
            if (face.isNull())
                throw OutputError(481, QStringLiteral("Invalid picture"));
            PaintCardOnSheet(hooks);
        }
    } catch (...) {
        reportPlacementFailure(std::current_exception());
    }
    const bool backs = !hooks.cardSet().Settings.NoBack;
    completeSheet(hooks, cardSheet(), FileName, [&](cDIBSection& sheet) {
        const int W = st.SheetCellWidth;
        const int H = st.SheetCellHeight;
        for (int r = 1; r <= st.SheetRows; ++r)
            for (int c = 1; c <= st.SheetColumns; ++c) {
                const int x0 = (c - 1) * W;
                const int y0 = (r - 1) * H;
                OutlineBitmap(sheet, x0 - 1, y0 - 1, x0 + 151, y0 + H - 1);
                if (backs)
                    OutlineBitmap(sheet, x0 + 152, y0 - 1, x0 + 303, y0 + H - 1);
            }
    });
}

// One large or character card into the current cell. With backs the card
// is composed as its own picture is (the back beside it, both outlined);
// without, the cell holds the cut-out card alone, with no frame line.
void placeLarge(EditorHooks& hooks, PictureKind kind, const QString& FileName, bool drawn)
{
    SheetState& st = sheetState();
    if (!inGrid(st))
        return;
    try {
        cDIBSection& sheet = gridSheet(largeSheet(), st);
        if (drawn) {
            const QImage face = hooks.cardSurface();
            if (face.isNull())
                throw OutputError(481, QStringLiteral("Invalid picture"));
            const int x = (st.SheetX - 1) * st.SheetCellWidth;
            const int y = (st.SheetY - 1) * st.SheetCellHeight;
            const QSize cell(st.SheetCellWidth, st.SheetCellHeight);
            if (hooks.cardSet().Settings.NoBack) {
                // Where the outline would be, the white of the sheet stays.
                paintAt(sheet, x + 1, y + 1, face, cell - QSize(1, 1));
            } else {
                const QImage back =
                    kind == PictureKind::LargeCard ? hooks.largeBackPicture() : hooks.characterBackPicture();
                const QImage card = ComposeCardPicture(kind, face, back, false);
                if (card.isNull())
                    throw OutputError(481, QStringLiteral("Invalid picture"));
                paintAt(sheet, x, y, card, cell);
            }
        }
    } catch (...) {
        reportPlacementFailure(std::current_exception());
    }
    completeSheet(hooks, largeSheet(), FileName, [](cDIBSection&) {});
}

void prepareLarge(EditorHooks& hooks, SheetKind kind)
{
    SheetState& st = sheetState();
    const QSize cell = SheetCellSize(kind, hooks.cardSet().Settings.NoBack);
    st.SheetCellWidth = Int16(cell.width());
    st.SheetCellHeight = Int16(cell.height());
    largeSheet() = whiteSheet(st.SheetColumns * cell.width(), st.SheetRows * cell.height());
}

// What differs between the three commands.
struct SheetCommand {
    SheetKind kind;
    QString one;
    QString many;
    QString title;
};

struct ActiveRun {
    explicit ActiveRun(SheetRun& run) { activeRun = &run; }
    ~ActiveRun() { activeRun = nullptr; }
};

void runSheets(EditorHooks& hooks, const SheetCommand& cmd)
{
    CardSet& set = hooks.cardSet();
    int count = 0;
    Int16* current = nullptr;
    switch (cmd.kind) {
    case SheetKind::Card: count = doc::usedCount(set.NumCards, set.Cards); current = &set.CurrentCard; break;
    case SheetKind::LargeCard:
        count = doc::usedCount(set.NumLargeCards, set.LargeCards);
        current = &set.CurrentLargeCard;
        break;
    case SheetKind::CharacterCard:
        count = doc::usedCount(set.NumCharacters, set.Characters);
        current = &set.CurrentCharacter;
        break;
    }
    if (count < 1)
        return;   // no record of this kind: nothing to place
    if (!CheckSaveFormat(set.Settings, cmd.title))
        return;

    const QSize cell = SheetCellSize(cmd.kind, set.Settings.NoBack);
    int columns = 0;
    int rows = 0;
    {
        dialogs::frmCardSheet form(cell.width(), cell.height(), QApplication::activeWindow());
        form.Form_Load();
        platform::dialogs().showModal(form);
        if (!form.OK) {
            platform::messageBox(QStringLiteral("0") + cmd.many, platform::Icon::Information, platform::Buttons::Ok,
                                 cmd.title);
            return;
        }
        columns = qBound(1, form.Columns, 6);
        rows = qBound(1, form.Rows, 8);
    }

    auto copiesOf = [&](int i) {
        switch (cmd.kind) {
        case SheetKind::Card: return int(set.Cards[size_t(i)].Copies);
        case SheetKind::LargeCard: return int(set.LargeCards[size_t(i)].Copies);
        case SheetKind::CharacterCard: break;
        }
        return 1;
    };
    auto show = [&](int i) {
        switch (cmd.kind) {
        case SheetKind::Card: return hooks.ShowCard(i);
        case SheetKind::LargeCard: return hooks.ShowLargeCard(i);
        case SheetKind::CharacterCard: break;
        }
        return hooks.ShowCharacter(i);
    };
    auto titleOf = [&](int i) {
        switch (cmd.kind) {
        case SheetKind::Card: return set.Cards[size_t(i)].Title;
        case SheetKind::LargeCard: return set.LargeCards[size_t(i)].Title;
        case SheetKind::CharacterCard: break;
        }
        return set.Characters[size_t(i)].Name;
    };

    int written = 0;
    QStringList failed;
    {
        BusyPointer busy(hooks);
        SheetState& st = sheetState();
        st.SheetColumns = Int16(columns);
        st.SheetRows = Int16(rows);
        st.LastSheetCard = false;
        st.Placements = 0;
        for (int i = 1; i <= count; ++i)
            st.Placements += qMax(0, copiesOf(i));
        // Every run starts on white sheets.
        switch (cmd.kind) {
        case SheetKind::Card: cardSheet().reset(); break;
        case SheetKind::LargeCard: PrepareLargeCardSheet(hooks); break;
        case SheetKind::CharacterCard: PrepareCharacterCardSheet(hooks); break;
        }

        const Int16 remembered = *current;
        {
            fileio::SyncAtRunEnd sync;
            FailureBoxPerRun oneBox;
            SheetRun run(true);
            ActiveRun active(run);
            int n = 1, x = 0, y = 1, placed = 0;
            for (int i = 1; i <= count; ++i) {
                *current = Int16(i);
                bool drawn = show(i);
                hooks.repaintNow();
                const int copies = copiesOf(i);
                for (int c = 1; c <= copies; ++c) {
                    if (++x > columns) {
                        x = 1;
                        if (++y > rows) {
                            y = 1;
                            ++n;
                        }
                    }
                    st.SheetX = Int16(x);
                    st.SheetY = Int16(y);
                    if (++placed == st.Placements)
                        st.LastSheetCard = true;
                    run.placementFailed = false;
                    if (drawn) {
                        switch (cmd.kind) {
                        case SheetKind::Card: SaveCard(hooks, i, false, false, true, n); break;
                        case SheetKind::LargeCard: SaveLargeCard(hooks, i, false, false, true, n); break;
                        case SheetKind::CharacterCard: SaveCharacterCard(hooks, i, false, false, true, n); break;
                        }
                    } else {
                        // Never the previous card's face in this one's cell.
                        const QString path = OutputFolder(set.Settings)
                                             + SheetFileName(set.Settings, st, cmd.kind, n,
                                                             PictureExtension(set.Settings.SaveFormat));
                        if (cmd.kind == SheetKind::Card)
                            placeCard(hooks, path, false);
                        else
                            placeLarge(hooks, cmd.kind == SheetKind::LargeCard ? PictureKind::LargeCard
                                                                               : PictureKind::CharacterCard,
                                       path, false);
                    }
                    if (run.placementFailed)
                        drawn = false;   // named below, once
                    run.collect(false);
                }
                if (!drawn && copies > 0)
                    failed << titleOf(i);
            }
            run.collect(true);
            written = run.written;
            failed = run.failed + failed;
            // A sheet that did not reach the disk is not written.
            const QSet<QString> lost = PutRunInPlace(sync, reportSheetFailure);
            QStringList notPlaced;
            for (qsizetype k = 0; k < run.done.size(); ++k)
                if (lost.contains(run.donePaths[k]))
                    notPlaced << run.done[k];
            failed = notPlaced + failed;
            written -= int(notPlaced.size());
        }
        *current = remembered;
        show(remembered);
    }
    ReportRun(QString::number(written) + (written == 1 ? cmd.one : cmd.many), failed, cmd.title);
}

} // namespace

QSize SheetCellSize(SheetKind kind, bool noBack)
{
    const int width = kind == SheetKind::Card ? kCardWidth : kLargeWidth;
    return QSize(noBack ? width : 2 * width, kCardHeight);
}

void PrepareLargeCardSheet(EditorHooks& hooks)
{
    prepareLarge(hooks, SheetKind::LargeCard);
}

void PrepareCharacterCardSheet(EditorHooks& hooks)
{
    prepareLarge(hooks, SheetKind::CharacterCard);
}

void PaintCardOnSheet(EditorHooks& hooks)
{
    const SheetState& st = sheetState();
    const int x0 = (st.SheetX - 1) * st.SheetCellWidth;
    const int y0 = (st.SheetY - 1) * st.SheetCellHeight;
    Sheet& sheet = cardSheet();
    if (!sheet)
        return;
    // Face and back each keep to their half of the cell: a back of the
    // set's own larger than a card is cut as on the card's own picture.
    const bool backs = !hooks.cardSet().Settings.NoBack;
    const QSize half(backs ? st.SheetCellWidth / 2 : st.SheetCellWidth, st.SheetCellHeight);
    paintAt(*sheet, x0, y0, hooks.cardSurface(), half);
    if (backs)
        paintAt(*sheet, x0 + st.SheetCellWidth / 2, y0, hooks.cardBackPicture(), half);
}

void AddCardToSheet(EditorHooks& hooks, const QString& FileName)
{
    placeCard(hooks, FileName, true);
}

void AddLargeCardToSheet(EditorHooks& hooks, const QString& FileName)
{
    placeLarge(hooks, PictureKind::LargeCard, FileName, true);
}

void AddCharacterCardToSheet(EditorHooks& hooks, const QString& FileName)
{
    placeLarge(hooks, PictureKind::CharacterCard, FileName, true);
}

void CreateCardSheets(EditorHooks& hooks, int)
{
    runSheets(hooks, {SheetKind::Card, QStringLiteral(" cardsheet is created."),
                      QStringLiteral(" cardsheets are created."), QStringLiteral("Create cardsheets")});
}

void CreateLargeCardSheets(EditorHooks& hooks)
{
    runSheets(hooks, {SheetKind::LargeCard, QStringLiteral(" large cardsheet is created."),
                      QStringLiteral(" large cardsheets are created."), QStringLiteral("Create large cardsheets")});
}

void CreateCharacterCardSheets(EditorHooks& hooks)
{
    runSheets(hooks, {SheetKind::CharacterCard, QStringLiteral(" character cardsheet is created."),
                      QStringLiteral(" character cardsheets are created."),
                      QStringLiteral("Create large cardsheets")});
}

void CreateSheetsOfTab(EditorHooks& hooks)
{
    switch (hooks.selectedTab()) {
    case Tab::Card: CreateCardSheets(hooks, -1); break;
    case Tab::LargeCard: CreateLargeCardSheets(hooks); break;
    case Tab::Character:
    case Tab::CardBack: CreateCharacterCardSheets(hooks); break;
    }
}

} // namespace vh::output
