#pragma once
// Where the search-engine nodes answer: the host name and base port that
// each node's client keeps ("FAST_hostname", "FAST_baseport"), for the nodes
// of the live clouds of the content-index engine.

#include <string>
#include <vector>

struct SearchNodeAddress {
    std::string host;
    std::string port;
};

// 0, or the database's code with `addresses` empty.
int readSearchNodeAddresses(std::vector<SearchNodeAddress>& addresses, std::string& error, void* tran = nullptr);
