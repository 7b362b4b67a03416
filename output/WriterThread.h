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

} // namespace vh::output
