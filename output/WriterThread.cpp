/*
 * Each WriterThread owns one worker that takes shared Job objects from a deque in posting order,
 * runs them outside the lock and records each one's exception and done flag under the mutex its
 * poster waits on. WritePipeline chains two such threads, and each store job on the filer first
 * waits for its encode job on the encoder.
 */
#include "output/WriterThread.h"

#include <system_error>

namespace vh::output {

class WriterThread::Job {
public:
    explicit Job(std::function<void()> w) : work(std::move(w)) {}
    std::function<void()> work;   // touched by the worker only, once posted
    std::exception_ptr error;     // these two under the mutex
    bool done = false;
};

// thread_ is declared last, so the worker starts only after the mutex, condition variables and
// queue exist.
WriterThread::WriterThread() : thread_([this] { run(); }) {}

WriterThread::~WriterThread()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    posted_.notify_all();
    thread_.join();
}

std::shared_ptr<WriterThread::Job> WriterThread::post(std::function<void()> work)
{
    auto job = std::make_shared<Job>(std::move(work));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        todo_.push_back(job);
    }
    posted_.notify_one();
    return job;
}

std::exception_ptr WriterThread::wait(const std::shared_ptr<Job>& job)
{
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return job->done; });
    return job->error;
}

bool WriterThread::isDone(const std::shared_ptr<Job>& job)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return job->done;
}

void WriterThread::run()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Once stopping_ is set the queue is still drained, and the thread returns only when
            // it is empty.
            posted_.wait(lock, [&] { return stopping_ || !todo_.empty(); });
            if (todo_.empty())
                return;   // stopping, and nothing left to do
            job = std::move(todo_.front());
            todo_.pop_front();
        }
        std::exception_ptr error;
        try {
            // Runs without the lock, so post, wait and isDone are not held up by the work.
            job->work();
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job->error = std::move(error);
            job->done = true;
            // Let the poster hold the last reference, so what the work owns
            // (pixel memory above all) is released on the poster's thread.
            job.reset();
        }
        // Wakes all waiters, since each one waits on its own job's done flag.
        finished_.notify_all();
    }
}

WritePipeline::WritePipeline(bool threaded)
{
    if (!threaded)
        return;
    try {
        encoder_ = std::make_unique<WriterThread>();
        filer_ = std::make_unique<WriterThread>();
    } catch (const std::system_error&) {
        // If the second thread cannot start, the first is dropped too, leaving threaded() false.
        filer_.reset();
        encoder_.reset();
    }
}

std::shared_ptr<WriterThread::Job> WritePipeline::post(std::function<void()> encode, std::function<void()> store)
{
    std::shared_ptr<WriterThread::Job> encoded = encoder_->post(std::move(encode));
    return filer_->post([encoded, encoder = encoder_.get(), store = std::move(store)] {
        // An encode failure is rethrown here, so it becomes the store job's error and store never
        // runs.
        if (const std::exception_ptr error = encoder->wait(encoded))
            std::rethrow_exception(error);
        store();
    });
}

} // namespace vh::output
