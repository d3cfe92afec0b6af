#pragma once
// The short form of a client's name: up to its first dot (KZClient::getShortName).

#include <string>

inline std::string clientShortName(const std::string& name) { return name.substr(0, name.find('.')); }
