#pragma once
// Shared pieces of the real-path benchmarks: a dialog gate that answers every
// question at once (and keeps the last message), medians, and the figures
// of a process read from /proc.

#include "platform/Dialogs.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace vh::bench {

// Answers every message with its first button and cancels every other request.
class QuietDialogs final : public platform::Dialogs {
public:
    QuietDialogs() { previous_ = platform::installDialogs(this); }
    ~QuietDialogs() override { platform::installDialogs(previous_); }
    QuietDialogs(const QuietDialogs&) = delete;
    QuietDialogs& operator=(const QuietDialogs&) = delete;

    platform::Answer message(const platform::MessageRequest& request) override
    {
        lastMessage = request.text;
        switch (request.buttons) {
        case platform::Buttons::YesNo:
        case platform::Buttons::YesNoCancel: return platform::Answer::No;
        case platform::Buttons::AbortRetryIgnore: return platform::Answer::Abort;
        case platform::Buttons::RetryCancel: return platform::Answer::Cancel;
        default: return platform::Answer::Ok;
        }
    }
    std::optional<platform::FileResult> chooseFile(const platform::FileRequest&) override { return std::nullopt; }
    std::optional<quint32> chooseColor(quint32, const QString&) override { return std::nullopt; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(const QString&) override { return std::nullopt; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    int showModal(QDialog&) override { return 0; }
    std::unique_ptr<platform::Waiting> showWaiting(const platform::WaitRequest&) override
    {
        return std::make_unique<platform::QuietWaiting>();
    }

    QString lastMessage;

private:
    platform::Dialogs* previous_ = nullptr;
};

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A "Vm...:" figure of /proc/self/status in kilobytes, or -1.
inline long procStatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ':';
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

// Benchmarks draw off screen unless the caller chose a platform.
inline void preferOffscreen()
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// Runs the registered benchmarks; a program prints its own figures after.
inline void runRegistered(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace vh::bench
