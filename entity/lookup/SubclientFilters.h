#pragma once
// The filter entries of a subclient for several filter kinds in turn, each
// kind as addFilter sends it, with the decoupling and the policy subclient
// read once for them all.

#include <cstddef>

class EntityLookupHandlers;
class SubclientConf;

void addSubclientFilters(EntityLookupHandlers& manager, SubclientConf& conf, const int* kinds, size_t count);

template <size_t N>
void addSubclientFilters(EntityLookupHandlers& manager, SubclientConf& conf, const int (&kinds)[N]) {
    addSubclientFilters(manager, conf, kinds, N);
}
