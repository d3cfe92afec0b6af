#pragma once
// One volume that the data-classification agent of a client knows: seven
// numbers of the agent's record, then the volume's mount path.

#include <string>

struct DCVolAndMountPathData {
    long long numbers[7] = {};
    std::string path;
};
