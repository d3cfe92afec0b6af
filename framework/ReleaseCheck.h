#pragma once
// Whether a client's software is at or above a release.

// True when the release id of client `clientId` is at least `minRelease`;
// `clientRelease`, when not null, receives the release id (0 when it cannot
// be read).
bool isClientAtOrAboveRelease(unsigned long clientId, unsigned long minRelease, unsigned long* clientRelease);
