#pragma once
// Small tests of a client's operating system and agents, and the label of a
// stored time-zone text.

#include <string>

// 1 for the operating systems of NAS filers (16 to 19, 29, 45, 55), else 0.
int isOsNAS(int osNumber);
// True when the client's operating system is a NAS filer's.
bool isClientNAS(unsigned long halvornId, unsigned long clientId);
// True when the client carries a file-system agent; `appType` gets the first
// such type in the client's list.
bool isClientFS(unsigned long clientId, unsigned long& appType);
// Appends "GMT+hh:mm:ss: name" for a stored text holding an offset in
// minutes (after its first "-", else its first ":") and the zone's name
// (after its last ":").
void formatTimezone(const char* stored, std::string& label);
