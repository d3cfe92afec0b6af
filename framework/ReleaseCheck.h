#pragma once
// Whether a client's software is at or above a release.

// True when the release id of client `clientId` is at least `minRelease`;
// `clientRelease`, when not null, receives the release id (0 when it cannot
// be read); `readStatus`, when not null, the status of the read (0, or the
// entity's code: "not found" for no such client, another for a read that
// failed).
bool isClientAtOrAboveRelease(unsigned long clientId, unsigned long minRelease, unsigned long* clientRelease,
                              int* readStatus = nullptr);
