#pragma once
// The clock of the laptop change-row job, seconds since 1970: the system's
// unless a caller (a test stepping through the twelve-hour schedule) sets
// its own.

using HJSClock = long long (*)();

// Makes `clock` the job's clock (null: the system's); the one it replaces.
HJSClock setHJSClock(HJSClock clock);
