#pragma once
// Within a run of many files (all cards of a kind, HTML pages, card sheets)
// only the run's first failure gets a box of its own: a folder that has gone
// would otherwise ask for one OK per file. The run's closing summary names
// every file that was not written.

#include "document/FileIo.h"

#include <exception>
#include <functional>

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

// The run's one wait for the disk, after its last write: true when every
// file it wrote is there. Otherwise the failure is shown through `report`,
// as a write's own would be, and none of the run's files can be counted on.
bool RunIsOnDisk(fileio::SyncAtRunEnd& sync, const std::function<void(std::exception_ptr)>& report);

} // namespace vh::output
