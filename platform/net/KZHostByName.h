#pragma once
// Host names resolved without the network: a numeric address stands for
// itself, any other name is looked up in the section [HostNames] of the local
// settings file (`cs2.corp.example = 10.0.0.7`; a name of several addresses
// lists them, `cs2.corp.example = 10.0.0.7, 10.0.0.8`).

#include <string>
#include <vector>

// The address family the network library prefers.
int KZ_preferredAddressFamily();

// 0 with the numeric address of `name` in `address`, else a non-zero code
// (a name without an entry, or an entry that is no address of `family`).
int KZ_gethostbyname(const std::string& name, int family, std::string& address);

// 0 with every address of `name`, in the order listed, else a non-zero code
// (a name without an entry, or an entry with no address of `family`).
int KZ_gethostsbyname(const std::string& name, int family, std::vector<std::string>& addresses);
