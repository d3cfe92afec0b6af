#pragma once
// The index-path records of the media library: the index cache paths of a
// host by cache type (table IdxAccessPath of the server database).

#include <string>
#include <vector>

class DBtran;

struct IdxAccessPath_t {
    std::string path;
};

class IDXAccessPathDB {
public:
    // The paths of `clientId` for `cacheType` in the order they were added,
    // and their number; 0, or the database's status with nothing listed.
    static int getListOfIndexPathForHostAndCacheType(unsigned long clientId, int cacheType,
                                                     std::vector<IdxAccessPath_t>& list, int& count,
                                                     DBtran* tran = nullptr);
};
