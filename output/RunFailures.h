#pragma once
// Within a run of many files (all cards of a kind, HTML pages, card sheets)
// only the run's first failure gets a box of its own: a folder that has gone
// would otherwise ask for one OK per file. The run's closing summary names
// every file that was not written.

namespace vh::output {

// Marks a run for as long as it lives; runs inside a run belong to it.
class FailureBoxPerRun {
public:
    FailureBoxPerRun();
    ~FailureBoxPerRun();
    FailureBoxPerRun(const FailureBoxPerRun&) = delete;
    FailureBoxPerRun& operator=(const FailureBoxPerRun&) = delete;
};

// True when a failure is to be shown in its box now: always outside a run,
// the first time only within one.
bool TakeFailureBox();

} // namespace vh::output
