// Feeds arbitrary bytes to the placeable metafile reader. Inputs without the
// placeable key get it put in front, so the fuzzer spends its time in the
// records rather than on the first four bytes.

#include "render/PictureFile.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);  // text records need fonts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!vh::render::isPlaceableWmf(bytes))
        bytes.prepend(QByteArray::fromHex("d7cdc69a"));
    const auto img = vh::render::readPlaceableWmf(bytes);
    if (img && (img->width() > 4096 || img->height() > 4096))
        std::abort();
    return 0;
}
