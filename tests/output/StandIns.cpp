/*
 * Implements a loopback TCP go-between that sits between a client and an upstream server listening
 * on another loopback port. Client bytes are cut into HTTP requests, and each body is handed to a
 * rule. The rule's Action decides the outcome: forward the request (with a delay on the replies),
 * swallow it and count it, or answer with prepared bytes. A single thread polls a wake pipe, the
 * listener and every connection's sockets, and queues timed replies for the client. The destructor
 * writes to the pipe to stop that thread, then joins it. OneConnection only opens a listening
 * socket with a backlog of 0.
 */
#include "StandIns.h"

#include <QList>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vh::test {

namespace {

using Clock = std::chrono::steady_clock;

// The zeroed address leaves the port at 0, so the kernel picks a free one, and getsockname reads
// it back into port. On any failure port is 0 and the result is -1.
int listenOnLoopback(int backlog, int& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0 || ::listen(fd, backlog) != 0) {
        if (fd >= 0)
            ::close(fd);
        port = 0;
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

int connectLoopback(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(port));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

bool sendAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // send may take only part of the bytes, so the loop resumes from done. MSG_NOSIGNAL turns
        // a closed peer into an error instead of SIGPIPE.
        const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// One request read so far from the client's bytes: complete once its body
// is all there (by its length or its chunks).
struct Request {
    QByteArray head;   // without the "100-continue" expectation
    QByteArray raw;    // the body as sent
    QByteArray body;   // the body without its chunk framing
    // used counts the input bytes this request took up, so the caller can drop exactly those bytes
    // and keep any pipelined request that follows.
    qsizetype used = 0;
};

// Returns nothing until the head and the whole body have arrived. wantsContinue reports an Expect
// header even then.
std::optional<Request> takeRequest(const QByteArray& in, bool& wantsContinue)
{
    const qsizetype end = in.indexOf("\r\n\r\n");
    wantsContinue = false;
    if (end < 0)
        return std::nullopt;
    Request r;
    qsizetype length = 0;
    bool chunked = false;
    // Head lines are trimmed and rejoined with CRLF, and any Expect line is left out of head, so a
    // forwarded head never carries the expectation.
    for (const QByteArray& line : in.left(end).split('\n')) {
        const QByteArray l = line.trimmed();
        const QByteArray lower = l.toLower();
        if (lower.startsWith("expect:")) {
            wantsContinue = true;
            continue;
        }
        if (lower.startsWith("content-length:"))
            length = l.mid(15).trimmed().toLongLong();
        if (lower.startsWith("transfer-encoding:") && lower.contains("chunked"))
            chunked = true;
        r.head += l + "\r\n";
    }
    r.head += "\r\n";
    qsizetype at = end + 4;
    if (!chunked) {
        if (in.size() - at < length)
            return std::nullopt;
        r.raw = r.body = in.mid(at, length);
        r.used = at + length;
        return r;
    }
    // Each chunk is a hex size (extensions after ';' are ignored), CRLF, the data and CRLF. For
    // example, "5\r\nhello\r\n0\r\n\r\n" gives the body "hello" and stops at the zero chunk.
    for (;;) {
        const qsizetype lineEnd = in.indexOf("\r\n", at);
        if (lineEnd < 0)
            return std::nullopt;
        bool ok = false;
        const qsizetype size = in.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
        if (!ok)
            return std::nullopt;
        if (in.size() < lineEnd + 2 + size + 2)
            return std::nullopt;
        r.body += in.mid(lineEnd + 2, size);
        at = lineEnd + 2 + size + 2;
        if (size == 0)
            break;
    }
    // raw keeps the chunk framing because the forwarded head still says chunked.
    r.raw = in.mid(end + 4, at - end - 4);
    r.used = at;
    return r;
}

// in holds client bytes not yet parsed, and continued marks that 100 Continue was already sent for
// the pending request. toClient holds replies in arrival order, each with the time it is due.
// upstreamClosed lets the client connection close once that queue is empty.
struct Connection {
    int client = -1;
    int upstream = -1;
    QByteArray in;
    bool continued = false;
    std::chrono::milliseconds delay{0};
    std::deque<std::pair<Clock::time_point, QByteArray>> toClient;
    bool upstreamClosed = false;
};

} // namespace

StandIn::StandIn(int upstreamPort, Rule rule) : upstream_(upstreamPort), rule_(std::move(rule))
{
    listener_ = listenOnLoopback(16, port_);
    // A port of 0 marks a failed start, and the thread is started only on success, which the
    // destructor checks through joinable.
    if (listener_ < 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
        port_ = 0;
        return;
    }
    thread_ = std::thread([this] { run(); });
}

StandIn::~StandIn()
{
    if (thread_.joinable()) {
        const char stop = 1;
        (void)!::write(wake_[1], &stop, 1);
        thread_.join();
    }
    for (int fd : {listener_, wake_[0], wake_[1]})
        if (fd >= 0)
            ::close(fd);
}

StandIn::Action StandIn::forward(std::chrono::milliseconds delay)
{
    Action a;
    a.delay = delay;
    return a;
}

StandIn::Action StandIn::swallow()
{
    Action a;
    a.kind = Action::Kind::Swallow;
    return a;
}

StandIn::Action StandIn::answer(QByteArray whole)
{
    Action a;
    a.kind = Action::Kind::Answer;
    a.answer = std::move(whole);
    return a;
}

QByteArray StandIn::ippAnswer(int status, const QByteArray& request, const QByteArray& message)
{
    QByteArray b;
    b += char(2);
    b += char(0);
    // The status goes into bytes 2 and 3 in big-endian order, and the request's bytes 4 to 7 are
    // copied so the reply carries the same id.
    b += char(status >> 8);
    b += char(status & 0xFF);
    b += request.mid(4, 4);   // the request's id
    b += char(0x01);          // operation attributes
    // Each attribute is written as its tag, a two-byte name length, the name, a two-byte value
    // length and the value.
    auto add = [&b](char tag, const QByteArray& name, const QByteArray& value) {
        b += tag;
        b += char(name.size() >> 8);
        b += char(name.size() & 0xFF);
        b += name;
        b += char(value.size() >> 8);
        b += char(value.size() & 0xFF);
        b += value;
    };
    add(0x47, "attributes-charset", "utf-8");
    add(0x48, "attributes-natural-language", "en");
    add(0x41, "status-message", message);
    b += char(0x03);
    return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(b.size())
           + "\r\n\r\n" + b;
}

QByteArray StandIn::httpAnswer(int code, const QByteArray& reason)
{
    // Content-Length 0 lets the client see the end of the reply without the connection closing.
    return "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\nContent-Length: 0\r\n\r\n";
}

void StandIn::run()
{
    std::vector<std::unique_ptr<Connection>> conns;
    auto close = [](Connection& c) {
        for (int* fd : {&c.client, &c.upstream})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
    };
    auto handle = [&](Connection& c) {
        // Takes every complete request already buffered, in order, and stops at an incomplete one
        // or once the client is closed.
        for (;;) {
            bool wantsContinue = false;
            std::optional<Request> r = takeRequest(c.in, wantsContinue);
            if (!r) {
                // The client waits for leave to send the body.
                if (wantsContinue && !c.continued) {
                    // Sent at most once per pending request. The flag is reset when that request
                    // completes.
                    sendAll(c.client, "HTTP/1.1 100 Continue\r\n\r\n");
                    c.continued = true;
                }
                return;
            }
            c.in.remove(0, r->used);
            c.continued = false;
            // The rule gets the body's third and fourth bytes as a big-endian number, or -1 for a
            // body shorter than 4 bytes.
            const int op = r->body.size() >= 4 ? (uchar(r->body[2]) << 8) | uchar(r->body[3]) : -1;
            const Action a = rule_(op, r->body);
            switch (a.kind) {
            case Action::Kind::Swallow: ++swallowed_; break;
            // A prepared answer is due at once, so it goes out at the end of the current poll
            // round, behind any replies already queued.
            case Action::Kind::Answer: c.toClient.emplace_back(Clock::now(), a.answer); break;
            case Action::Kind::Forward:
                // One upstream connection is opened lazily for each client connection and reused.
                // If it cannot be opened or written, both sides are closed.
                if (c.upstream < 0)
                    c.upstream = connectLoopback(upstream_);
                c.delay = a.delay;
                if (c.upstream < 0 || !sendAll(c.upstream, r->head + r->raw))
                    close(c);
                break;
            }
            if (c.client < 0)
                return;
        }
    };

    for (;;) {
        // The poll set is rebuilt every round because connections come and go. owners lines up
        // with fds from index 2 on.
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        std::vector<std::pair<Connection*, bool>> owners;   // per fd after the first two: upstream?
        auto next = Clock::time_point::max();
        for (auto& c : conns) {
            if (c->client >= 0) {
                fds.push_back({c->client, POLLIN, 0});
                owners.emplace_back(c.get(), false);
            }
            if (c->upstream >= 0) {
                fds.push_back({c->upstream, POLLIN, 0});
                owners.emplace_back(c.get(), true);
            }
            if (!c->toClient.empty())
                next = std::min(next, c->toClient.front().first);
        }
        int timeout = -1;
        // Waits until the earliest queued reply is due, and waits indefinitely when none is
        // queued. The +1 makes up for truncation: a reply due in 2.7 ms gives 2 + 1 = 3 ms.
        if (next != Clock::time_point::max())
            timeout = int(std::max<qint64>(
                0, std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count() + 1));
        // A failed poll, such as one interrupted by a signal, just starts the next round.
        if (::poll(fds.data(), nfds_t(fds.size()), timeout) < 0)
            continue;
        if (fds[0].revents)
            break;
        if (fds[1].revents & POLLIN) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                auto c = std::make_unique<Connection>();
                c->client = client;
                conns.push_back(std::move(c));
            }
        }
        for (size_t k = 2; k < fds.size(); ++k) {
            if (!fds[k].revents)
                continue;
            Connection& c = *owners[k - 2].first;
            const bool fromUpstream = owners[k - 2].second;
            const int fd = fromUpstream ? c.upstream : c.client;
            // handle or close earlier in the same round may already have closed this socket.
            if (fd < 0)
                continue;
            char buffer[65536];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            // When upstream ends, the client is kept until its queued replies are sent. When the
            // client ends, both sides close and any queued replies are dropped.
            if (n <= 0) {
                if (fromUpstream) {
                    ::close(c.upstream);
                    c.upstream = -1;
                    c.upstreamClosed = true;
                } else {
                    close(c);
                }
                continue;
            }
            if (fromUpstream) {
                // Every piece of upstream data is delayed by the delay of the last forwarded
                // request.
                c.toClient.emplace_back(Clock::now() + c.delay, QByteArray(buffer, n));
            } else {
                c.in.append(buffer, n);
                handle(c);
            }
        }
        const auto now = Clock::now();
        for (auto& c : conns) {
            // Only the front is checked, so replies leave in the order they arrived, even when a
            // later one is due earlier.
            while (c->client >= 0 && !c->toClient.empty() && c->toClient.front().first <= now) {
                if (!sendAll(c->client, c->toClient.front().second))
                    close(*c);
                else
                    c->toClient.pop_front();
            }
            if (c->upstreamClosed && c->toClient.empty())
                close(*c);
        }
        // A connection is removed only after both of its sockets are closed.
        std::erase_if(conns, [](const auto& c) { return c->client < 0 && c->upstream < 0; });
    }
    for (auto& c : conns)
        close(*c);
}

// A backlog of 0 keeps the queue of pending connections as short as the kernel allows.
OneConnection::OneConnection() { fd_ = listenOnLoopback(0, port_); }

OneConnection::~OneConnection()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace vh::test
