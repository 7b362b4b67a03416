/*
 * Counts nested runs in one shared depth so each outermost run grants a single failure box, and
 * turns a run's end into a reported error plus the names of files not in place.
 */
#include "output/RunFailures.h"

#include "output/OutputError.h"

namespace vh::output {

namespace {

int depth = 0;
bool shown = false;

} // namespace

FailureBoxPerRun::FailureBoxPerRun()
{
    // Only the outermost run clears the flag, so nested runs share their parent's one box.
    if (depth++ == 0)
        shown = false;
}

FailureBoxPerRun::~FailureBoxPerRun()
{
    --depth;
}

bool TakeFailureBox()
{
    if (depth == 0)
        return true;
    if (shown)
        return false;
    shown = true;
    return true;
}

QSet<QString> PutRunInPlace(fileio::SyncAtRunEnd& sync, const std::function<void(std::exception_ptr)>& report)
{
    const fileio::SyncAtRunEnd::End end = sync.finish();
    if (end.failure)
        report(std::make_exception_ptr(OutputError(end.failure->number, end.failure->description)));
    return QSet<QString>(end.notInPlace.begin(), end.notInPlace.end());
}

} // namespace vh::output
