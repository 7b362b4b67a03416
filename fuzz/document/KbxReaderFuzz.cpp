// The document reader on arbitrary bytes. The dialog gate stays the silent
// default, so the reader's messages never wait for anyone. A set that was
// read must also write and read back to the same set.

#include "document/KbxReader.h"
#include "fuzz/document/StartSet.h"
#include "document/KbxWriter.h"
#include "document/SetState.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vh;
    const CardSet& start = vh::fuzz::startSet();

    CardSet set = start;
    const QByteArray document = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                        static_cast<qsizetype>(size));
    if (!readCardSetDocument(set, document)) {
        if (!(set == start))
            std::abort();   // a failed read must leave the set alone
        return 0;
    }
    if (set.NumCards < 1 || set.CurrentCard != 1)
        std::abort();

    const QByteArray written = cardSetDocument(set);
    CardSet again = start;
    if (!readCardSetDocument(again, written))
        std::abort();
    if (cardSetDocument(again) != written)
        std::abort();   // a document the writer made reads back to itself
    return 0;
}
