#pragma once
// The host's own rows of the server database, on the database of the process:
// what a freshly installed server holds (its administrator, user 1, and its
// own Halvorn, id 2), users and console browser sessions. Each returns 0, or
// a non-zero code with `error` saying why.

#include <cstdint>
#include <string>

// Creates the administrator named `adminName` and this server's Halvorn
// (named after the machine, a new GUID) when they are missing; rows that are
// there stay as they are.
int addServerRows(const std::string& adminName, std::string* error);
// A new enabled user whose name and login are `name`, which no user has yet.
int addUser(const std::string& name, long long* id, std::string* error);
// A new open browser session of `userId`, an enabled user.
int openBrowserSession(uint32_t userId, long long* id, std::string* error);
// Closes open browser session `id`.
int closeBrowserSession(uint32_t id, std::string* error);
