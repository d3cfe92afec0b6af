#pragma once
// The application types a client moved here from another Halvorn had there,
// kept by its client id here (HJMMigratedClientAppTypes), for a
// configuration agent by agent. A client without any is configured whole.

#include <string>
#include <vector>

// The client's recorded types in order; 0, or the database's code with its
// text in `error`.
int readMigratedClientAppTypes(unsigned long clientId, std::vector<long long>& appTypes, std::string* error);
