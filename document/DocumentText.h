#pragma once
// Line building shared by the document writer and the text export.

#include "Windows1252.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <charconv>
#include <vector>

namespace vh::doc {

// How many elements of a list can be used: its count, within what the list holds.
template <class T> int usedCount(int count, const std::vector<T>& list)
{
    return std::clamp(count, 0, std::max(0, static_cast<int>(list.size()) - 1));
}

class LineWriter {
public:
    explicit LineWriter(qsizetype reserve = 0) { out_.reserve(reserve); }

    void raw(QStringView s)
    {
        cp1252::appendEncoded(out_, s, &lossy_);
        end();
    }
    void latin1(const char* s) { ascii(s); }
    void ascii(QByteArrayView s)
    {
        out_.append(s);
        end();
    }
    // A value that must stay on its line: every CR LF, lone CR and lone LF
    // becomes `replacement`; encoded in one pass, run by run.
    void oneLine(QStringView s, QStringView replacement)
    {
        qsizetype run = 0;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            if (c != u'\r' && c != u'\n')
                continue;
            cp1252::appendEncoded(out_, s.sliced(run, i - run), &lossy_);
            cp1252::appendEncoded(out_, replacement, &lossy_);
            if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
                ++i;
            run = i + 1;
        }
        cp1252::appendEncoded(out_, s.sliced(run), &lossy_);
        end();
    }
    // A text that may span lines; every line ends in CR LF.
    void multiLine(QStringView s) { oneLine(s, u"\r\n"); }
    void number(long long v)
    {
        char buf[24];
        const auto res = std::to_chars(buf, buf + sizeof buf, v);
        ascii(QByteArrayView(buf, res.ptr - buf));
    }

    QByteArray take() { return std::move(out_); }
    bool lossy() const { return lossy_; }

private:
    void end() { out_.append("\r\n", 2); }

    QByteArray out_;
    bool lossy_ = false;
};

} // namespace vh::doc
