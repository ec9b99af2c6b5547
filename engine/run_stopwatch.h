#pragma once

namespace quorvel {

// Starts the run's stopwatch, when the window has supplied one.
void StartRunStopwatch();

// Stores the seconds since StartRunStopwatch in ElapsedSeconds; without a stopwatch there is no time to store, and
// ElapsedSeconds keeps its value.
void StoreRunSeconds();

} // namespace quorvel
