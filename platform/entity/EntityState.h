#pragma once
// What every entity object knows about itself beyond its caches: its ids,
// its name, the properties staged for the next update, and the text of the
// last failure.

#include <set>
#include <string>

struct EntityState {
    unsigned long id = 0;
    unsigned long clientId = 0;
    unsigned long componentId = 0;  // the owner of the entity's property rows
    std::string name;
    bool nameStaged = false;       // the name was set since the last update
    bool found = false;            // set by a successful lookup
    bool lookedUp = false;         // a lookup was tried
    bool identityRead = false;     // the entity's own row was read without its properties
    std::set<std::string> staged;  // property names written by setters since the last update
    int status = 0;                // the status bits of the entity's own row
    int statusSet = 0;             // bits to set and to clear on the next update
    int statusCleared = 0;
    long long refTime = 0;  // properties as of this Unix time; 0 = the current ones
    std::string lastError;
};
