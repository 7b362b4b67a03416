#include "output/RunFailures.h"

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

} // namespace vh::output
