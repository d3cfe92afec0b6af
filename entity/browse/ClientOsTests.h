#pragma once
// Small tests of a client's operating system and agents, and the label of a
// stored time-zone text.

#include <string>

// True when the install records call the client's operating system a NAS
// filer's.
bool isClientNAS(unsigned long halvornId, unsigned long clientId);
// True when the client carries a file-system agent; `appType` gets the first
// such type in the client's list.
bool isClientFS(unsigned long clientId, unsigned long& appType);
// Appends "GMT+hh:mm:ss: name" for a stored text holding an offset in
// minutes (after its first "-", else its first ":") and the zone's name
// (after its last ":").
void formatTimezone(char* stored, std::string& label);
