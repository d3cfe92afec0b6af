#pragma once
// One alias of a NAS array: an id and the alias text.

#include <string>

struct AliasInterface {
    long long id = 0;
    std::string alias;
};
