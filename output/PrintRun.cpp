/*
 * Runs one printout's exchange with the print service on a thread of its own while the window
 * polls it. The window's PrintRun and the thread function talk share one reference-counted Shared,
 * whose mutex guards every field and whose condition variable wakes either side. The order of
 * calls is this: the constructor opens the session and starts the thread, the talk publishes the
 * printer's sheet, the window reads sheet(), draws the page and calls send(), the talk submits it,
 * and the window polls end(). Whichever of fail, taken, giveUp, the deadline or the talk's own
 * result sets the end first keeps it. Talks tracks the threads, joining the finished ones.
 */
#include "output/PrintRun.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace vh::output {

// What the window and the talk share. The talk owns a reference, so it
// never outlives what it uses; it touches nothing else of the program.
struct PrintRun::Shared final : PrintWatch {
    mutable std::mutex mutex;
    std::condition_variable changed;
    // Atomic so that abandoned() can read it without the mutex, from inside the session's calls.
    std::atomic<bool> givenUp{false};
    std::unique_ptr<PrintSession> session;   // used only by the talk
    QString service;
    std::chrono::seconds limit{0};
    std::chrono::steady_clock::time_point deadline;

    std::optional<PrintPage> page;
    bool pageSent = false;
    QString title;
    QByteArray pdf;
    End end = End::Running;
    QString why;
    QString said;
    bool talkOver = false;

    bool abandoned() const override { return givenUp.load(); }

    void fail(const QString& reason) override
    {
        const std::lock_guard lock(mutex);
        // Only the first outcome stands; setting givenUp also ends the talk's wait for the page.
        if (end == End::Running) {
            end = End::Failed;
            why = reason;
            givenUp = true;
        }
        changed.notify_all();
    }

    void note(const QString& what) override
    {
        const std::lock_guard lock(mutex);
        said = what;
    }

    bool taken() override
    {
        const std::lock_guard lock(mutex);
        // After a cancel, a failure or a timeout this returns false, so the session cancels the
        // job it made.
        if (end != End::Running)
            return false;
        end = End::Printed;
        return true;
    }

    // Ends the window's wait unless it has ended already.
    void giveUp(End how)
    {
        const std::lock_guard lock(mutex);
        if (end == End::Running)
            end = how;
        givenUp = true;
        changed.notify_all();
    }
};

namespace {

void talk(const std::shared_ptr<PrintRun::Shared>& s)
{
    PrintPage page;
    QString why;
    bool printed = s->session->choose(page, why);
    if (printed) {
        std::unique_lock lock(s->mutex);
        s->page = page;
        // Without send() this wait ends only through giveUp, which the destructor always calls.
        s->changed.wait(lock, [&] { return s->pageSent || s->givenUp; });
        const bool go = !s->givenUp;
        const QString title = s->title;
        const QByteArray pdf = s->pdf;
        // Released before submit, which can block for seconds, so that send() and end() on the
        // window's thread never stall on the mutex.
        lock.unlock();
        printed = go && s->session->submit(title, pdf, why);
    }
    // The library's state of this session belongs to this thread.
    s->session.reset();
    const std::lock_guard lock(s->mutex);
    // An end already set by fail, taken, giveUp or the deadline is kept.
    if (s->end == PrintRun::End::Running) {
        s->end = printed ? PrintRun::End::Printed : PrintRun::End::Failed;
        s->why = why;
    }
    // Set last, after the session is gone, so that a join made once this is seen returns at once.
    s->talkOver = true;
    s->changed.notify_all();
}

// Every talk started and not yet joined. A talk given up winds up on its
// own (the library returns within its own limits); at exit the program
// waits a little for those still winding up and leaves the rest, which
// touch only what they own, to end with the process.
class Talks {
public:
    ~Talks()
    {
        {
            // Giving up first releases talks still waiting for a page, so they can finish within
            // the wait below.
            const std::lock_guard lock(mutex_);
            for (auto& t : list_)
                t.second->giveUp(PrintRun::End::Cancelled);
        }
        waitAll(std::chrono::seconds(2));
        const std::lock_guard lock(mutex_);
        for (auto& t : list_)
            t.first.detach();
    }

    void add(std::thread thread, std::shared_ptr<PrintRun::Shared> s)
    {
        const std::lock_guard lock(mutex_);
        // Finished threads are joined on each add, so the list does not keep growing.
        reap();
        list_.emplace_back(std::move(thread), std::move(s));
    }

    bool waitAll(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        const std::lock_guard lock(mutex_);
        for (auto& t : list_) {
            std::unique_lock talkLock(t.second->mutex);
            // One deadline for all: with a limit of 2 s and three talks, the wait lasts 2 s in
            // all, not 6.
            t.second->changed.wait_until(talkLock, deadline, [&] { return t.second->talkOver; });
        }
        reap();
        return list_.empty();
    }

private:
    void reap()
    {
        for (auto it = list_.begin(); it != list_.end();) {
            bool over = false;
            {
                const std::lock_guard talkLock(it->second->mutex);
                over = it->second->talkOver;
            }
            if (over) {
                it->first.join();
                it = list_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex mutex_;
    std::vector<std::pair<std::thread, std::shared_ptr<PrintRun::Shared>>> list_;
};

Talks& talks()
{
    static Talks all;
    return all;
}

} // namespace

PrintRun::PrintRun(PrintTarget& target, std::chrono::seconds limit) : shared_(std::make_shared<Shared>())
{
    Shared& s = *shared_;
    s.service = target.serviceName();
    s.limit = limit;
    s.deadline = std::chrono::steady_clock::now() + limit;
    // Made on the window's thread before the talk starts, as PrintTarget::open requires.
    s.session = target.open(s);
    Talks& all = talks();
    try {
        all.add(std::thread(talk, shared_), shared_);
    } catch (const std::system_error&) {
        s.session.reset();
        s.end = End::Failed;
        s.why = QStringLiteral("The printout could not be started.");
        s.talkOver = true;
    }
}

// The talk holds its own shared_ptr, so Shared lives on until the talk returns.
PrintRun::~PrintRun() { shared_->giveUp(End::Cancelled); }

std::optional<PrintPage> PrintRun::sheet() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->page;
}

void PrintRun::send(const QString& title, const QByteArray& pdf)
{
    Shared& s = *shared_;
    const std::lock_guard lock(s.mutex);
    s.title = title;
    s.pdf = pdf;
    s.pageSent = true;
    s.changed.notify_all();
}

PrintRun::End PrintRun::end()
{
    Shared& s = *shared_;
    const std::lock_guard lock(s.mutex);
    // The deadline is checked only when end() is called: with a limit of 30, the text reads
    // "within 30 seconds", followed by any note.
    if (s.end == End::Running && std::chrono::steady_clock::now() >= s.deadline) {
        s.end = End::OutOfTime;
        s.why = QStringLiteral("The print service (%1) did not take the card within %2 seconds.")
                    .arg(s.service)
                    .arg(s.limit.count());
        if (!s.said.isEmpty())
            s.why += QLatin1Char(' ') + s.said;
        s.givenUp = true;
        s.changed.notify_all();
    }
    return s.end;
}

void PrintRun::cancel() { shared_->giveUp(End::Cancelled); }

QString PrintRun::why() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->why;
}

bool waitForPrintTalks(std::chrono::milliseconds limit) { return talks().waitAll(limit); }

} // namespace vh::output
