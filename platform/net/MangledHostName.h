#pragma once
// The mangled network host name of a client, the form the network layer
// connects to: "HOST*CLIENT*PORT1*PORT2" (the host name, the client's name
// and its two service ports). A plain host name is the form without the rest.

#include <string>

std::string MangleHostName(const std::string& hostName, const std::string& clientName, unsigned int firstPort,
                           unsigned int secondPort);

// Splits a mangled name into its parts; a plain host name gives an empty
// client name and ports 0. False when a port is not a number.
bool DemangleHostName(const std::string& mangled, std::string& hostName, std::string& clientName,
                      unsigned int& firstPort, unsigned int& secondPort);
