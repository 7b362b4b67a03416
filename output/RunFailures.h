#pragma once
// Within a run of many files (all cards of a kind, HTML pages, card sheets)
// only the run's first failure gets a box of its own: a folder that has gone
// would otherwise ask for one OK per file. The run's closing summary names
// every file that was not written.

#include "document/FileIo.h"

#include <QSet>
#include <QString>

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

// The run's end, after its last write: its one wait for the disk, and then
// its files put in place of the old ones. Returns the files (as they were
// named to be written) that are not in place: every one when the wait
// failed. A failure is shown through `report`, as a write's own would be.
QSet<QString> PutRunInPlace(fileio::SyncAtRunEnd& sync, const std::function<void(std::exception_ptr)>& report);

} // namespace vh::output
