#pragma once
// The next metrics collection of a side: the collection's time of day on the
// day that the upload frequency and the last collection give.

#include <ctime>

// `timeOfDay` in seconds after midnight, `lastTime` a Unix time (0 or less:
// none), `frequencyDays` in days; the result a Unix time not before now.
long long GetMetricsWindowTime(int timeOfDay, int lastTime, int frequencyDays);
// The same as of `now`.
long long metricsWindowTimeAt(int timeOfDay, int lastTime, int frequencyDays, std::time_t now);
