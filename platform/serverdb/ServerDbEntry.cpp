// The plain function the host calls to create or open the server database.

#include "platform/serverdb/ServerDatabase.h"

#include <cstdio>
#include <string>

// Creates the database at `path` (null: the default path) when missing, else
// opens it. 0 on success; else -1 with the reason in `error`.
extern "C" __attribute__((visibility("default"))) int EvAppMgrOpenServerDb(const char* path, char* error,
                                                                           unsigned long errorSize) {
    std::string text;
    int status = ServerDatabase::openOrCreate(path && *path ? path : ServerDatabase::defaultPath(), &text);
    if (status != 0 && error && errorSize > 0) std::snprintf(error, errorSize, "%s", text.c_str());
    return status;
}
