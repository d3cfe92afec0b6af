#pragma once
// A list of ids bound as one parameter: a JSON array of numbers, read in a
// statement by `IN (SELECT value FROM json_each(?n))`, so that a set read
// takes the whole list in one statement.

#include <string>

template <class Ids>
std::string dbIdList(const Ids& ids) {
    std::string list = "[";
    for (const auto id : ids) list += (list.size() > 1 ? "," : "") + std::to_string(id);
    return list + "]";
}
