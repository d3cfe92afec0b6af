#pragma once
// What the client lists answer of many clients, read for the whole list in
// a fixed number of statements: each client's own row as the entity classes
// read it, and the platform types of each. Each read runs on the thread's
// connection and answers 0 or the database's code, its text in `error`.

#include <string>
#include <unordered_map>
#include <vector>

namespace ClientListRows {

struct Client {
    std::string name;  // cut to the row's field, as KZClient reads it
    std::string netHostName;
    unsigned long releaseId = 0;
};
using Clients = std::unordered_map<unsigned long, Client>;

// The rows of those of `clients` that exist.
long clients(const std::vector<unsigned long>& clients, Clients& rows, std::string* error);

// The platform types of each of `clients` that has a platform, or-ed together.
long platformTypes(const std::vector<unsigned long>& clients, std::unordered_map<unsigned long, unsigned long>& types,
                   std::string* error);

}  // namespace ClientListRows
