#pragma once
// The VM-information refresh thread the host starts: passes until the
// library unloads (which stops and joins it).

extern "C" {
// The thread body; the argument is not read.
void runVMInfoRefreshThread(void* unused);
// One pass: every instance's due discovery or count refresh, then the clean-ups.
void runVMInfoRefreshPass();
}

// Stops every running refresh thread and waits until each has ended; the
// library does so when it unloads. A thread started later runs again.
void stopVMInfoRefreshThreads();
