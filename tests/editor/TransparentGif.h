#pragma once
// A GIF89a file with a transparent colour, written byte by byte: the
// program's GIF reader must see it as a file from any paint program would
// give it.

#include <QByteArray>
#include <QRgb>

#include <array>
#include <functional>

namespace vh::test {

// `w` x `h` pixels of a four-colour palette; `pixel(x, y)` gives the palette
// index, and index 0 is the transparent colour.
inline QByteArray transparentGif(int w, int h, const std::array<QRgb, 4>& palette,
                                 const std::function<int(int, int)>& pixel)
{
    QByteArray out("GIF89a");
    auto word = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    word(w);
    word(h);
    out.append(char(0x81));   // global colour table of 2^(1+1) entries
    out.append(char(0));
    out.append(char(0));
    for (QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Graphic control: transparent colour index 0.
    out.append("\x21\xF9\x04\x01\x00\x00\x00\x00", 8);
    out.append(char(0x2C));
    word(0);
    word(0);
    word(w);
    word(h);
    out.append(char(0));

    // LZW at 3-bit codes: a clear code before every second pixel keeps the
    // table from ever growing into 4-bit codes.
    constexpr int kClear = 4, kEnd = 5, kBits = 3;
    QByteArray data;
    quint32 acc = 0;
    int filled = 0;
    auto emitCode = [&](int code) {
        acc |= quint32(code) << filled;
        filled += kBits;
        while (filled >= 8) {
            data.append(char(acc & 0xFF));
            acc >>= 8;
            filled -= 8;
        }
    };
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, ++n) {
            if (n % 2 == 0)
                emitCode(kClear);
            emitCode(pixel(x, y));
        }
    emitCode(kEnd);
    if (filled > 0)
        data.append(char(acc & 0xFF));

    out.append(char(2));   // minimum code size
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(char(0x3B));
    return out;
}

} // namespace vh::test
