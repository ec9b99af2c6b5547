#include "engine/run_stopwatch.h"

#include "engine/run_state.h"
#include "platform/decimal_mark.h"
#include "platform/number_text.h"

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
