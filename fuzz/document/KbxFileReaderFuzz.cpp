// The document reader from disk against the reader from memory: the input is
// written to a file and read back in small pieces, and the result (success,
// set, every message) must be exactly that of the same bytes read from
// memory, wherever the line ends fall against the pieces.

#include "document/KbxReader.h"
#include "fuzz/document/StartSet.h"
#include "document/SetState.h"
#include "platform/Dialogs.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace vh;

class Recorder final : public platform::Dialogs {
public:
    struct Message {
        QString text, caption;
        platform::Icon icon;
        platform::Buttons buttons;
        bool operator==(const Message&) const = default;
    };
    std::vector<Message> messages;

    platform::Answer message(const platform::MessageRequest& r) override
    {
        messages.push_back({r.text, r.caption, r.icon, r.buttons});
        return platform::Answer::Ok;
    }
    std::optional<platform::FileResult> chooseFile(const platform::FileRequest&) override { std::abort(); }
    std::optional<quint32> chooseColor(quint32, const QString&) override { std::abort(); }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&, const QString&) override
    {
        std::abort();
    }
    std::optional<QString> chooseFolder(const QString&) override { std::abort(); }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { std::abort(); }
    int showModal(QDialog&) override { std::abort(); }
    std::unique_ptr<platform::Waiting> showWaiting(const platform::WaitRequest&) override { std::abort(); }
};

struct Outcome {
    bool ok = false;
    CardSet set;
    std::vector<Recorder::Message> messages;
};

template <class Read> Outcome outcomeOf(const CardSet& start, Read read)
{
    Recorder recorder;
    platform::Dialogs* previous = platform::installDialogs(&recorder);
    Outcome o;
    o.set = start;
    o.ok = read(o.set);
    platform::installDialogs(previous);
    o.messages = std::move(recorder.messages);
    return o;
}

const QString& scratchPath()
{
    static const QString path = [] {
        const QString p = QDir::temp().filePath(QStringLiteral("fuzz_kbx_file_reader.%1.kbx").arg(::getpid()));
        std::atexit([] { QFile::remove(scratchPath()); });
        return p;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CardSet& start = vh::fuzz::startSet();

    const QByteArray document = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                        static_cast<qsizetype>(size));
    QFile file(scratchPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(document) != document.size())
        std::abort();
    file.close();

    // Pieces from one byte up, so that every line end meets a boundary in some
    // run; and little room at first for a line cut by a piece, so that lines
    // of a few bytes already make the buffer grow, as the inputs are small.
    const qsizetype piece = 1 + qsizetype(size % 61);
    const qsizetype lineStart = qsizetype(size % 7);
    const Outcome fromMemory = outcomeOf(start, [&](CardSet& s) { return readCardSetDocument(s, document); });
    const Outcome fromDisk =
        outcomeOf(start, [&](CardSet& s) { return readCardSetFile(s, scratchPath(), piece, lineStart); });
    if (fromDisk.ok != fromMemory.ok || !(fromDisk.set == fromMemory.set) || fromDisk.messages != fromMemory.messages)
        std::abort();
    return 0;
}
