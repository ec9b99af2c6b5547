/*
 * Times a run with the shared Counter, whose elapsed text is parsed back with the same regional
 * decimal mark.
 */
#include "engine/run_stopwatch.h"

#include "base/decimal_mark.h"
#include "base/number_text.h"
#include "engine/run_state.h"

namespace quorvel {

void StartRunStopwatch()
{
    if (Counter != nullptr)
        Counter->Start();
}

void StoreRunSeconds()
{
    if (Counter != nullptr)
        ElapsedSeconds = ParseDecimal(Counter->ElapsedText(), DecimalMark());
}

} // namespace quorvel
