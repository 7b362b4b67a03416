#pragma once
// Print services that misbehave, on the loopback only: a stand-in in front
// of a real scheduler that reads each request whole and then passes it on,
// answers it itself or swallows it; and a listener that takes one
// connection and no other.

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace vh::test {

class StandIn {
public:
    struct Action {
        enum class Kind { Forward, Swallow, Answer } kind = Kind::Forward;
        // Forward: the scheduler's answer reaches the client this much later.
        std::chrono::milliseconds delay{0};
        // Answer: the whole answer, sent at once.
        QByteArray answer;
    };
    // What to do with one request: its IPP operation and its whole body.
    using Rule = std::function<Action(int operation, const QByteArray& body)>;

    // Passes requests on to the scheduler at `upstreamPort` as `rule` says;
    // with no scheduler every request must be answered by the rule.
    StandIn(int upstreamPort, Rule rule);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    int port() const { return port_; }
    // Requests swallowed so far.
    int swallowed() const { return swallowed_; }

    static Action forward(std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    static Action swallow();
    static Action answer(QByteArray whole);
    // An IPP answer to `request` with `status` and `message`.
    static QByteArray ippAnswer(int status, const QByteArray& request, const QByteArray& message);
    // An HTTP answer with no body.
    static QByteArray httpAnswer(int code, const QByteArray& reason);

private:
    void run();

    int upstream_;
    Rule rule_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::atomic<int> swallowed_{0};
    std::thread thread_;
};

// Takes one connection (into its queue) and never another: a client's
// second connection waits until its own limit; the first is never answered.
class OneConnection {
public:
    OneConnection();
    ~OneConnection();
    OneConnection(const OneConnection&) = delete;
    OneConnection& operator=(const OneConnection&) = delete;

    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace vh::test
