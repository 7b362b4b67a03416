#include "output/Commands.h"

#include "document/Paths.h"
#include "output/BmpWriter.h"
#include "output/Composition.h"
#include "output/FileWriting.h"
#include "output/OutputError.h"
#include "output/PictureWriters.h"
#include "output/RunFailures.h"
#include "output/SheetSeam.h"
#include "output/WriterThread.h"
#include "platform/Dialogs.h"
#include "render/PictureStore.h"

#include <QFileInfo>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace vh::output {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kCrLf2 = QStringLiteral("\r\n\r\n");

enum class Kind { Card, Large, Character, NewBack };

struct KindText {
    QString dialogTitle;
    QString confirmText;
    QString confirmTitle;
};

KindText textOf(Kind kind)
{
    switch (kind) {
    case Kind::Card:
        return {QStringLiteral("Save Card"), QStringLiteral("The card is saved to the filename:"),
                QStringLiteral("Save card")};
    case Kind::Large:
        return {QStringLiteral("Save Large Card"), QStringLiteral("The large card is saved to the filename:"),
                QStringLiteral("Save large card")};
    case Kind::Character:
        return {QStringLiteral("Save Character Card"),
                QStringLiteral("The character card is saved to the filename:"),
                QStringLiteral("Save character card")};
    case Kind::NewBack:
        return {QStringLiteral("Save New Card Back"), QStringLiteral("The card is saved to the filename:"),
                QStringLiteral("Save card")};
    }
    return {};
}

// The count of a kind, and the title and stored file name of one record.
struct RecordRef {
    int count = 0;
    QString title;
    QString* fileName = nullptr;
};

RecordRef recordOf(CardSet& set, Kind kind, int index)
{
    auto pick = [&](auto& list, int count, auto titleOf) {
        RecordRef r;
        r.count = count;
        if (index >= 1 && index <= count && size_t(index) < list.size()) {
            r.title = titleOf(list[size_t(index)]);
            r.fileName = &list[size_t(index)].FileName;
        }
        return r;
    };
    switch (kind) {
    case Kind::Card:
        return pick(set.Cards, set.NumCards, [](const Card& c) { return c.Title; });
    case Kind::Large:
        return pick(set.LargeCards, set.NumLargeCards, [](const LargeCard& c) { return c.Title; });
    case Kind::Character:
        return pick(set.Characters, set.NumCharacters, [](const CharacterCard& c) { return c.Name; });
    case Kind::NewBack:
        return pick(set.NewCardBacks, set.NumNewCardBacks, [](const NewCardBack& c) { return c.Name; });
    }
    return {};
}

// The pictures a record is written as: the word its file names start with
// and what is composed.
struct PicturePart {
    QString word;
    PictureKind kind;
};

std::vector<PicturePart> partsOf(Kind kind)
{
    switch (kind) {
    case Kind::Large: return {{QStringLiteral("Large "), PictureKind::LargeCard}};
    case Kind::Character:
        return {{QStringLiteral("Character "), PictureKind::CharacterCard},
                {QStringLiteral("Character Piece "), PictureKind::PlayingPiece}};
    case Kind::NewBack: return {{QString(), PictureKind::NewCardBack}};
    case Kind::Card: break;
    }
    return {{QString(), PictureKind::Card}};
}

struct Outcome {
    bool written = false;
    QStringList failed;   // the paths that could not be written
};

// The pictures of a run of many records: composed here, encoded on one
// other thread and written to their files on another while the next record
// is drawn. Outcomes are taken back here in record order, so the messages
// and the summary come as they would one record after the other.
class Batch {
public:
    // Pictures handed over and not yet taken back: enough to keep the
    // other threads busy, few enough to keep memory small.
    static constexpr int kInFlight = 4;

    ~Batch()
    {
        // Nothing outlives the run, even when it ends by an exception.
        for (Entry& e : entries_)
            for (Slot& s : e.pictures)
                if (s.job)
                    pipeline_.wait(s.job);
    }

    void beginRecord(int index, const QString& title)
    {
        entries_.emplace_back();
        entries_.back().record = {index, title};
    }
    // The name the record takes once every picture of it is written.
    void keepName(const QString& name) { entries_.back().name = name; }
    // The record could not be drawn: it is listed under its own name.
    void notDrawn() { entries_.back().notDrawn = true; }
    void add(EditorHooks& hooks, PictureKind kind, const QString& path, const QString& actual)
    {
        Slot slot;
        slot.kind = kind;
        kind_ = kind;
        slot.actual = actual;
        try {
            std::shared_ptr<PictureWrite> write = PreparePictureWrite(hooks, kind, path);
            if (!pipeline_.threaded()) {
                // No thread to be had: the pictures are written here, one by one.
                write->run();
                entries_.back().pictures.push_back(std::move(slot));
                return;
            }
            slot.job = pipeline_.post([write] { write->encode(); }, [write] { write->store(); });
            slot.write = std::move(write);
            ++inFlight_;
        } catch (...) {
            slot.early = std::current_exception();
        }
        entries_.back().pictures.push_back(std::move(slot));
    }
    // Takes back what is done, and waits while too much is on its way.
    void endRecord()
    {
        while (!entries_.empty() && (inFlight_ > kInFlight || ready(entries_.front())))
            takeFront();
    }
    void finish()
    {
        while (!entries_.empty())
            takeFront();
    }

    int created = 0;
    QStringList failed;

    // After the last write: the files go in place only once they are all
    // on disk. A file that did not is not written, and neither is its record.
    void waitForDisk(fileio::SyncAtRunEnd& sync)
    {
        const QSet<QString> lost =
            PutRunInPlace(sync, [this](std::exception_ptr e) { ReportPictureFailure(kind_, e); });
        if (lost.isEmpty())
            return;
        QStringList notPlaced;
        for (const QString& path : std::as_const(done_))
            if (lost.contains(path))
                notPlaced << path;
        failed = notPlaced + failed;
        std::erase_if(whole_, [&](const Whole& w) {
            return std::any_of(w.paths.begin(), w.paths.end(), [&](const QString& p) { return lost.contains(p); });
        });
        created = int(whole_.size());
        std::erase_if(replaced_, [&](const Replaced& r) { return lost.contains(r.path); });
    }

    // Each record whose pictures are all on disk keeps the name they have.
    void storeNames(CardSet& set, Kind kind) const
    {
        for (const Whole& w : whole_)
            if (QString* stored = recordOf(set, kind, w.index).fileName)
                *stored = w.name;
    }

    // A file of this run that a later record of it wrote again: one line
    // each, in the order of the records replaced.
    QStringList replacedLines(const QString& word) const
    {
        std::vector<Replaced> sorted = replaced_;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Replaced& a, const Replaced& b) { return a.earlier.index < b.earlier.index; });
        QStringList lines;
        for (const Replaced& r : sorted) {
            QString first = shown(word, r.earlier);
            first[0] = first[0].toUpper();
            lines << first + QStringLiteral(", by ") + shown(word, r.later) + QStringLiteral(": ") + r.path;
        }
        return lines;
    }

private:
    struct Record {
        int index = 0;
        QString title;
    };
    struct Replaced {
        Record earlier;
        Record later;
        QString path;
    };
    struct Slot {
        PictureKind kind = PictureKind::Card;
        QString actual;
        std::exception_ptr early;   // the composition failed already
        std::shared_ptr<PictureWrite> write;
        std::shared_ptr<WriterThread::Job> job;
    };
    struct Entry {
        Record record;
        bool notDrawn = false;
        QString name;
        std::vector<Slot> pictures;
    };

    // "card 3" and its title, on one line and not wider than a line.
    static QString shown(const QString& word, const Record& r)
    {
        constexpr qsizetype kLongest = 40;
        QString title = r.title.left(kLongest);
        if (!title.isEmpty() && title.back().isHighSurrogate())
            title.chop(1);
        for (QChar& c : title)
            if (c.unicode() < 0x20)
                c = QLatin1Char(' ');
        if (r.title.size() > kLongest)
            title += QStringLiteral("...");
        QString text = word + QLatin1Char(' ') + QString::number(r.index);
        if (!title.trimmed().isEmpty())
            text += QStringLiteral(" \"") + title + QLatin1Char('"');
        return text;
    }

    // Only files of this run count: a file there before the run is the
    // user's to replace.
    void noteWritten(const Record& by, const QString& path)
    {
        const auto [it, first] = writers_.try_emplace(path, by);
        if (first)
            return;
        replaced_.push_back({it->second, by, path});
        it->second = by;
    }

    bool ready(const Entry& e)
    {
        for (const Slot& s : e.pictures)
            if (s.job && !pipeline_.isDone(s.job))
                return false;
        return true;
    }

    void takeFront()
    {
        Entry e = std::move(entries_.front());
        entries_.pop_front();
        if (e.notDrawn) {
            failed << e.record.title;
            return;
        }
        bool written = !e.pictures.empty();
        QStringList paths;
        for (Slot& s : e.pictures) {
            std::exception_ptr error = s.early;
            if (s.job) {
                error = pipeline_.wait(s.job);
                s.job.reset();
                s.write.reset();   // its pixel memory goes back for the next picture here
                --inFlight_;
            }
            if (error) {
                written = false;
                failed << s.actual;
                ReportPictureFailure(s.kind, error);
            } else {
                noteWritten(e.record, s.actual);
                done_ << s.actual;
                paths << s.actual;
            }
        }
        if (written) {
            ++created;
            whole_.push_back({e.record.index, e.name, paths});
        }
    }

    WritePipeline pipeline_;
    std::deque<Entry> entries_;
    int inFlight_ = 0;
    std::map<QString, Record> writers_;   // the record that wrote each file last
    QStringList done_;                    // every file written, in order
    struct Whole {
        int index = 0;
        QString name;        // the name the record takes
        QStringList paths;   // its files
    };
    std::vector<Whole> whole_;            // each record written whole, in order
    PictureKind kind_ = PictureKind::Card;
    std::vector<Replaced> replaced_;
};

Outcome saveRecord(EditorHooks& hooks, Kind kind, int index, bool askFileName, bool showMessage, bool toSheet,
                   int sheetNo, Batch* batch = nullptr)
{
    const KindText text = textOf(kind);
    RecordRef rec = recordOf(hooks.cardSet(), kind, index);
    if (!rec.fileName)
        return {};   // no such record: nothing to write
    const SetSettings& settings = hooks.cardSet().Settings;
    const QString ext = PictureExtension(settings.SaveFormat);
    if (!CheckSaveFormat(settings, text.dialogTitle))
        return {};

    QString folder;
    QString base;
    QString picked;
    const bool useDialog = askFileName || (rec.fileName->isEmpty() && showMessage);
    if (useDialog) {
        platform::FileRequest request;
        request.save = true;
        request.title = text.dialogTitle;
        request.fileName = SafeFileName(SafeBaseName(rec.title) + QLatin1Char('.') + ext);
        request.filter = QStringLiteral("All files(*.*)|*.*|Picture (*.") + ext + QStringLiteral(")|*.") + ext;
        request.defaultExt = ext;
        request.filterIndex = 2;
        request.pathMustExist = true;
        request.overwritePrompt = true;
        const std::optional<platform::FileResult> chosen = hooks.chooseSaveFile(request);
        if (!chosen || chosen->path.isEmpty())
            return {};
        picked = chosen->path;
        base = StoredBaseName(BaseNameFromPicked(picked));
        folder = paths::folderPart(picked);
        if (folder.isEmpty())
            folder = OutputFolder(settings);
    } else {
        folder = OutputFolder(settings);
        // A card without a title keeps the name it is written under.
        base = StoredBaseName(rec.fileName->isEmpty() ? rec.title : *rec.fileName);
    }

    const std::vector<PicturePart> parts = partsOf(kind);
    QStringList paths;
    for (const PicturePart& part : parts)
        paths << folder + PictureFileName(part.word, settings, index, rec.count, base, ext);

    // A sheet writes no picture of the card's own, so nothing can fail under
    // its name: the record takes its name here, as a sheet always gave it.
    if (toSheet && kind != Kind::NewBack) {
        *rec.fileName = base;
        const SheetKind sheet = kind == Kind::Card    ? SheetKind::Card
                                : kind == Kind::Large ? SheetKind::LargeCard
                                                      : SheetKind::CharacterCard;
        const QString sheetPath = folder + SheetFileName(settings, sheetState(), sheet, sheetNo, ext);
        switch (sheet) {
        case SheetKind::Card: AddCardToSheet(hooks, sheetPath); break;
        case SheetKind::LargeCard: AddLargeCardToSheet(hooks, sheetPath); break;
        case SheetKind::CharacterCard: AddCharacterCardToSheet(hooks, sheetPath); break;
        }
        return {true, {}};
    }

    // The dialog asked about the name picked; ask again about the file that
    // is really written when that is another one.
    QStringList actual;
    for (const QString& p : paths)
        actual << FixFileName(settings, p);
    if (useDialog) {
        for (const QString& a : actual) {
            if (a == picked || !QFileInfo::exists(a))
                continue;
            const platform::Answer answer = platform::messageBox(
                QFileInfo(a).fileName() + QStringLiteral(" already exists.") + kCrLf
                    + QStringLiteral("Do you want to replace it?"),
                platform::Icon::Exclamation, platform::Buttons::YesNo, text.dialogTitle, 2);
            if (answer != platform::Answer::Yes)
                return {};
        }
    }

    if (batch && kind != Kind::NewBack) {
        batch->keepName(base);
        for (size_t k = 0; k < parts.size(); ++k)
            batch->add(hooks, parts[k].kind, paths[qsizetype(k)], actual[qsizetype(k)]);
        return {};   // the batch has the outcome
    }

    Outcome out;
    switch (kind) {
    case Kind::Card:
        out.written = SaveCardPicture(hooks, paths[0]);
        break;
    case Kind::Large:
        out.written = SaveLargeCardPicture(hooks, paths[0]);
        break;
    case Kind::Character: {
        const bool card = SaveCharacterCardPicture(hooks, paths[0]);
        const bool piece = SavePlayingPiecePicture(hooks, paths[1]);
        if (!card)
            out.failed << actual[0];
        if (!piece)
            out.failed << actual[1];
        out.written = card && piece;
        break;
    }
    case Kind::NewBack:
        if (hooks.ShowNewCardBack(index)) {
            hooks.DrawNewCardBack(index);
            out.written = SaveNewCardBackPicture(hooks, paths[0]);
        }
        break;
    }
    if (!out.written && out.failed.isEmpty())
        out.failed << actual[0];
    // The name is the record's only once its pictures are all on disk, so a
    // failed save never sends the next run to a name nothing was written under.
    if (out.written) {
        if (QString* name = recordOf(hooks.cardSet(), kind, index).fileName)
            *name = base;
    }

    if (showMessage && out.written)
        platform::messageBox(text.confirmText + kCrLf2 + actual[0], platform::Icon::Information,
                             platform::Buttons::Ok, text.confirmTitle);
    return out;
}

Int16& currentOf(CardSet& set, Kind kind)
{
    switch (kind) {
    case Kind::Large: return set.CurrentLargeCard;
    case Kind::Character: return set.CurrentCharacter;
    case Kind::NewBack: return set.CurrentNewCardBack;
    case Kind::Card: break;
    }
    return set.CurrentCard;
}

bool show(EditorHooks& hooks, Kind kind, int index)
{
    switch (kind) {
    case Kind::Card: return hooks.ShowCard(index);
    case Kind::Large: return hooks.ShowLargeCard(index);
    case Kind::Character: return hooks.ShowCharacter(index);
    case Kind::NewBack: return hooks.ShowNewCardBack(index);
    }
    return false;
}

// How the closing message names a record of the kind: "card 3".
QString recordWord(Kind kind)
{
    switch (kind) {
    case Kind::Large: return QStringLiteral("large card");
    case Kind::Character: return QStringLiteral("character");
    case Kind::NewBack: return QStringLiteral("card back");
    case Kind::Card: break;
    }
    return QStringLiteral("card");
}

void createAll(EditorHooks& hooks, Kind kind, const QString& one, const QString& many, const QString& title)
{
    const QString word = recordWord(kind);
    const int n = recordOf(hooks.cardSet(), kind, 0).count;
    if (n < 1)
        return;   // no record of this kind: nothing to write
    if (!CheckSaveFormat(hooks.cardSet().Settings, title))
        return;

    int created = 0;
    QStringList failed;
    QStringList replaced;
    {
        BusyPointer busy(hooks);
        const Int16 remembered = currentOf(hooks.cardSet(), kind);
        {
            fileio::SyncAtRunEnd sync;
            FailureBoxPerRun oneBox;
            Batch batch;
            for (int i = 1; i <= n; ++i) {
                currentOf(hooks.cardSet(), kind) = Int16(i);
                const bool drawn = show(hooks, kind, i);
                if (kind != Kind::Card)
                    hooks.repaintNow();
                batch.beginRecord(i, recordOf(hooks.cardSet(), kind, i).title);
                if (!drawn)   // never write the previous record's picture under this one's name
                    batch.notDrawn();
                else
                    saveRecord(hooks, kind, i, false, false, false, 0, &batch);
                batch.endRecord();
            }
            batch.finish();
            batch.waitForDisk(sync);
            batch.storeNames(hooks.cardSet(), kind);
            created = batch.created;
            failed = batch.failed;
            replaced = batch.replacedLines(word);
        }
        currentOf(hooks.cardSet(), kind) = remembered;
        show(hooks, kind, remembered);
    }

    ReportRun(QString::number(created) + (created == 1 ? one : many), failed, title, replaced);
}

} // namespace

void ReportRun(const QString& summary, const QStringList& failed, const QString& title, const QStringList& replaced)
{
    QString message = summary;
    // Every line, however many: the box scrolls, and this is the only
    // place the later failures and replacements of a run are named.
    auto list = [&](const QString& heading, const QStringList& lines) {
        if (lines.isEmpty())
            return;
        message += kCrLf2 + heading;
        for (const QString& line : lines)
            message += kCrLf + line;
    };
    list(QStringLiteral("Not written:"), failed);
    list(QStringLiteral("Replaced by a later card of this run:"), replaced);
    platform::messageBox(message, failed.isEmpty() ? platform::Icon::Information : platform::Icon::Critical,
                         platform::Buttons::Ok, title);
}

bool SaveCard(EditorHooks& hooks, int index, bool askFileName, bool showMessage, bool toSheet, int sheetNo)
{
    return saveRecord(hooks, Kind::Card, index, askFileName, showMessage, toSheet, sheetNo).written;
}

bool SaveLargeCard(EditorHooks& hooks, int index, bool askFileName, bool showMessage, bool toSheet, int sheetNo)
{
    return saveRecord(hooks, Kind::Large, index, askFileName, showMessage, toSheet, sheetNo).written;
}

bool SaveCharacterCard(EditorHooks& hooks, int index, bool askFileName, bool showMessage, bool toSheet,
                       int sheetNo)
{
    return saveRecord(hooks, Kind::Character, index, askFileName, showMessage, toSheet, sheetNo).written;
}

bool SaveNewCardBack(EditorHooks& hooks, int index, bool askFileName, bool showMessage)
{
    return saveRecord(hooks, Kind::NewBack, index, askFileName, showMessage, false, 0).written;
}

void CreateAllCards(EditorHooks& hooks)
{
    createAll(hooks, Kind::Card, QStringLiteral(" card is created."), QStringLiteral(" cards are created."),
              QStringLiteral("Create cards"));
}

void CreateAllLargeCards(EditorHooks& hooks)
{
    createAll(hooks, Kind::Large, QStringLiteral(" large card is created."),
              QStringLiteral(" large cards are created."), QStringLiteral("Create large cards"));
}

void CreateAllCharacterCards(EditorHooks& hooks)
{
    createAll(hooks, Kind::Character, QStringLiteral(" character card is created."),
              QStringLiteral(" characters cards are created."), QStringLiteral("Create large cards"));
}

void CreateOneCard(EditorHooks& hooks)
{
    Kind kind = Kind::Card;
    switch (hooks.selectedTab()) {
    case Tab::Card: kind = Kind::Card; break;
    case Tab::LargeCard: kind = Kind::Large; break;
    case Tab::Character: kind = Kind::Character; break;
    case Tab::CardBack: kind = Kind::NewBack; break;
    }
    const int index = currentOf(hooks.cardSet(), kind);
    if (!recordOf(hooks.cardSet(), kind, index).fileName)
        return;   // the kind has no record
    if (!show(hooks, kind, index))
        return;   // the show procedure has said why
    saveRecord(hooks, kind, index, true, true, false, 0);
}

void CreateAllOfTab(EditorHooks& hooks)
{
    switch (hooks.selectedTab()) {
    case Tab::Card: CreateAllCards(hooks); break;
    case Tab::LargeCard: CreateAllLargeCards(hooks); break;
    case Tab::Character:
    case Tab::CardBack: CreateAllCharacterCards(hooks); break;
    }
}

void ExportCardBacks(EditorHooks& hooks)
{
    const QString folder = BrowseForFolder();
    if (folder.isEmpty())
        return;
    const CardSet& set = hooks.cardSet();
    QList<std::pair<QString, QImage>> files;
    for (int k = 1; k <= 26; ++k) {
        if (k > set.NumCardBackKinds || size_t(k) >= set.CardBackKinds.size())
            break;
        const CardBackKind& row = set.CardBackKinds[size_t(k)];
        if (row.BuiltIn)
            files.append({SafeFileName(row.Name + QStringLiteral(".bmp")), render::store::imgCB(k - 1)});
    }
    for (int n = 0; n < 3; ++n)
        files.append({QStringLiteral("character back %1.bmp").arg(n), render::store::imgChB(n)});

    for (const auto& [name, picture] : files) {
        const QString path = folder + name;
        try {
            SaveBMP(picture, path);
        } catch (const OutputError& e) {
            platform::messageBox(QStringLiteral("Something went wrong.") + kCrLf2 + path + kCrLf2
                                     + QString::number(e.number) + QStringLiteral(", ") + e.description,
                                 platform::Icon::Critical, platform::Buttons::Ok, QStringLiteral("Export"));
            return;
        }
    }
    platform::messageBox(QStringLiteral("All card backs are exported."), platform::Icon::Information,
                         platform::Buttons::Ok, QStringLiteral("Export"));
}

} // namespace vh::output
