#pragma once
// The item ids a reply is expected to carry, written as the blocks it is made of.

#include <cstdint>
#include <initializer_list>
#include <vector>

using ItemIds = std::vector<uint32_t>;

// The blocks one after the other.
inline ItemIds cat(std::initializer_list<ItemIds> parts) {
    ItemIds all;
    for (const ItemIds& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
