/*
 * Builds a placeable metafile in memory. The constructor writes the placeable header and its
 * checksum into head_. Each record call appends one size-prefixed record to body_ and returns
 * *this so calls can be chained. bytes() joins the two parts with a metafile header whose size
 * field counts the finished body; since it copies body_, it can be called more than once. The
 * public u16 and u32 helpers write little-endian values and are also used by tests to assemble raw
 * parameters.
 */
#pragma once
// Writes small placeable metafiles record by record, for the reader's tests.

#include <QByteArray>
#include <QtEndian>

#include <initializer_list>

namespace vh::test {

class WmfBuilder {
public:
    // Picture of (right - left) x (bottom - top) logical units at `inch` units per inch.
    WmfBuilder(qint16 left, qint16 top, qint16 right, qint16 bottom, quint16 inch = 96, quint16 objects = 8)
    {
        u32(head_, 0x9AC6CDD7u);
        u16(head_, 0);
        for (qint16 v : {left, top, right, bottom})
            u16(head_, quint16(v));
        u16(head_, inch);
        u32(head_, 0);
        // The checksum XORs the ten 16-bit words written so far (20 bytes): the key, the handle,
        // the four bounds, units per inch and the reserved double word.
        quint16 sum = 0;
        for (int i = 0; i < 20; i += 2)
            sum ^= qFromLittleEndian<quint16>(head_.constData() + i);
        u16(head_, sum);
        objects_ = objects;
    }

    // A record of 16-bit parameters.
    WmfBuilder& record(quint16 function, std::initializer_list<int> words)
    {
        QByteArray params;
        for (int w : words)
            u16(params, quint16(w));
        return raw(function, params);
    }

    WmfBuilder& raw(quint16 function, const QByteArray& params)
    {
        QByteArray p = params;
        // Odd-length parameters get one zero byte so that the size, counted in words, covers the
        // whole record.
        if (p.size() % 2)
            p.append('\0');
        // Three words hold the 4-byte size and the 2-byte function; for example, 5 parameter words
        // give a size of 8.
        u32(body_, quint32(3 + p.size() / 2));
        u16(body_, function);
        body_.append(p);
        return *this;
    }

    // Convenience records.
    WmfBuilder& brush(quint32 colour, quint16 style = 0)
    {
        // The colour is split into its low and high words after the style, and the last word is
        // zero.
        return record(0x02FC, {style, int(colour & 0xFFFF), int(colour >> 16), 0});
    }
    WmfBuilder& pen(quint32 colour, int width = 1, quint16 style = 0)
    {
        return record(0x02FA, {style, width, 0, int(colour & 0xFFFF), int(colour >> 16)});
    }
    // A font `height` logical units high (negative: the characters' own height).
    WmfBuilder& font(int height, const char* face, int escapement = 0, int weight = 400)
    {
        QByteArray f;
        // The escapement is written twice, into two consecutive words; eight zero bytes follow,
        // then the NUL-terminated face, which raw pads to an even length.
        for (int w : {height, 0, escapement, escapement, weight})
            u16(f, quint16(w));
        f.append(QByteArray(8, '\0'));
        f.append(face);
        f.append('\0');
        return raw(0x02FB, f);
    }
    // Text at (x, y); `dx`, when not empty, spaces the characters.
    WmfBuilder& extTextOut(int x, int y, const QByteArray& text, std::initializer_list<int> dx = {})
    {
        QByteArray p;
        for (int w : {y, x, int(text.size()), 0})
            u16(p, quint16(w));
        p.append(text);
        // The text is padded to an even length so that the spacing words after it start on a word
        // boundary.
        if (text.size() % 2)
            p.append('\0');
        for (int w : dx)
            u16(p, quint16(w));
        return raw(0x0A32, p);
    }
    WmfBuilder& textAlign(int flags) { return record(0x012E, {flags}); }
    WmfBuilder& deleteObject(int index) { return record(0x01F0, {index}); }
    WmfBuilder& select(int index) { return record(0x012D, {index}); }
    // Corners go in reverse order: bottom, right, top, left.
    WmfBuilder& rectangle(int l, int t, int r, int b) { return record(0x041B, {b, r, t, l}); }
    WmfBuilder& ellipse(int l, int t, int r, int b) { return record(0x0418, {b, r, t, l}); }
    WmfBuilder& moveTo(int x, int y) { return record(0x0214, {y, x}); }
    WmfBuilder& lineTo(int x, int y) { return record(0x0213, {y, x}); }
    WmfBuilder& windowOrg(int x, int y) { return record(0x020B, {y, x}); }
    WmfBuilder& windowExt(int x, int y) { return record(0x020C, {y, x}); }

    QByteArray bytes(bool withEof = true) const
    {
        QByteArray body = body_;
        if (withEof) {
            // The end record is three words long with function zero.
            u32(body, 3);
            u16(body, 0);
        }
        QByteArray meta;
        u16(meta, 1);
        u16(meta, 9);
        u16(meta, 0x0300);
        // The file size is in words and includes the 18-byte metafile header; with an empty body
        // plus the end record it is (18 + 6) / 2 = 12.
        u32(meta, quint32((18 + body.size()) / 2));
        u16(meta, objects_);
        u32(meta, 0);
        u16(meta, 0);
        return head_ + meta + body;
    }

    static void u16(QByteArray& b, quint16 v)
    {
        uchar w[2];
        qToLittleEndian(v, w);
        b.append(reinterpret_cast<const char*>(w), 2);
    }
    static void u32(QByteArray& b, quint32 v)
    {
        uchar w[4];
        qToLittleEndian(v, w);
        b.append(reinterpret_cast<const char*>(w), 4);
    }

private:
    QByteArray head_;
    QByteArray body_;
    quint16 objects_ = 8;
};

} // namespace vh::test
