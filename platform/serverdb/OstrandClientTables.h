#pragma once
// The tables of a central server's client capture (OstrandClientData): the
// client row, its Halvorn row and its platform rows (platform type 2 left
// out), with the columns the capture carries, in its order.

#include <string>
#include <vector>

struct OstrandClientTable {
    const char* name;
    std::vector<const char*> columns;
    std::string where;
};

extern const OstrandClientTable kOstrandClient;
extern const OstrandClientTable kOstrandHalvorn;
extern const OstrandClientTable kOstrandPlatform;
