#pragma once
// The name this server gives as the requester of a program run on a client:
// the Rarazizer's client name on a Rarazizer platform, else the physical
// machine's name (at most 255 characters).

#include <string>

std::string localMachineName();
