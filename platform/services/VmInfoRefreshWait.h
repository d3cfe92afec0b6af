#pragma once
// The pause of the VM-information refresh thread between two passes, as the
// virtualization library gives it: a pass interval of our own, the number
// "VmInfoRefreshPassIntervalInSeconds" under "EventManager" in the local
// settings (default 3,600 s). A stop wakes every pause at once.

// Blocks until the next pass may begin, or the refresh is stopping.
void WaitToRefreshVmInfoForVirtualClient();
// Sleeps `milliseconds`, waking at once when the refresh is stopping; false then.
bool pauseVmInfoRefresh(long milliseconds);

// Marks the refresh as stopping (true) or running again (false), waking every pause.
void setVmInfoRefreshStopping(bool stopping);
bool vmInfoRefreshStopping();
