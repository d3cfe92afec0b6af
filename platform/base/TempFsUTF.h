#pragma once
// File-system calls on UTF-8 paths.

#include <sys/stat.h>
#include <string>

class TempFsUTF {
public:
    // lstat(2): the status of a link itself. 0 on success, else -1 with errno set.
    static int lstat_utf(const std::string& path, struct stat* status) { return ::lstat(path.c_str(), status); }
};
