#pragma once
// Forcing the next backup of subclients to be a full one by removing their
// full and incremental backup reference times.

// Every snapshot-enabled subclient of the client's agents of the snapshot
// kinds; false only when the client's agents cannot be read.
bool ResetRefTimeForAllSubclientsIfSnapEnabled(unsigned long halvornId, unsigned long clientId);
// Every subclient of the one instance of an agent; false when the walk could
// not start.
bool getSubclientsAndResetRefTime(unsigned long halvornId, unsigned long clientId, unsigned long appType);
