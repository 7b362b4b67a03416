#include "output/RunFailures.h"

#include "output/OutputError.h"

namespace vh::output {

namespace {

int depth = 0;
bool shown = false;

} // namespace

FailureBoxPerRun::FailureBoxPerRun()
{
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

bool RunIsOnDisk(fileio::SyncAtRunEnd& sync, const std::function<void(std::exception_ptr)>& report)
{
    const auto error = sync.finish();
    if (error)
        report(std::make_exception_ptr(OutputError(error->number, error->description)));
    return !error;
}

} // namespace vh::output
