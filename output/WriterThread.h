#pragma once
// One thread of work for the main thread: encoding and writing finished
// pictures while the next card is drawn. Jobs run one at a time, in the
// order they were posted; the poster collects each one's outcome when it
// is ready for it.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace vh::output {

class WriterThread {
public:
    class Job;

    WriterThread();
    // Runs every job posted so far to its end, then ends the thread.
    ~WriterThread();
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;

    // `work` may touch nothing the main thread keeps using: it gets owned
    // data only. What it throws comes back from wait().
    std::shared_ptr<Job> post(std::function<void()> work);
    // Blocks until the job has run; the exception it ended with, or null.
    std::exception_ptr wait(const std::shared_ptr<Job>& job);
    bool isDone(const std::shared_ptr<Job>& job);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable posted_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Job>> todo_;
    bool stopping_ = false;
    std::thread thread_;
};

// The two threads of a run of picture writes: one encodes, the other
// stores, so a slow rename over an old file does not hold up the next
// encoding. Where no thread is to be had (or none is asked for),
// threaded() is false and the caller writes in place.
class WritePipeline {
public:
    explicit WritePipeline(bool threaded = true);
    WritePipeline(const WritePipeline&) = delete;
    WritePipeline& operator=(const WritePipeline&) = delete;

    bool threaded() const { return filer_ != nullptr; }
    // Only when threaded(): `store` runs once `encode` has ended without an
    // exception. The job is the store; what either throws comes back from wait().
    std::shared_ptr<WriterThread::Job> post(std::function<void()> encode, std::function<void()> store);
    std::exception_ptr wait(const std::shared_ptr<WriterThread::Job>& job) { return filer_->wait(job); }
    bool isDone(const std::shared_ptr<WriterThread::Job>& job) { return filer_->isDone(job); }

private:
    std::unique_ptr<WriterThread> encoder_;   // before filer_, whose jobs wait for its jobs
    std::unique_ptr<WriterThread> filer_;
};

} // namespace vh::output
