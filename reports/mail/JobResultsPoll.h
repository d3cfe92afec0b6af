#pragma once
// The wait before each poll of the Office 365 job-results move: by default
// the poll's wait scaled like every network wait; tests put in their own.

// Waits before poll `attempt` (1 to 5) for about `waitMs` milliseconds.
using JobResultsPollWait = void (*)(int attempt, int waitMs);

// Null puts the default back.
void setJobResultsPollWait(JobResultsPollWait wait);
