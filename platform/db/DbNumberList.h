#pragma once
// A list of numbers as one bound value: a JSON array, read by a statement
// as `IN (SELECT value FROM json_each(?n))`.

#include <string>
#include <vector>

template <class Number>
std::string dbNumberList(const std::vector<Number>& numbers) {
    std::string list = "[";
    for (const Number n : numbers) list += (list.size() > 1 ? "," : "") + std::to_string(n);
    return list + "]";
}
