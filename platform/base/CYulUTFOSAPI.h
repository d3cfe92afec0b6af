#pragma once
// The base library's operating-system calls on UTF-8 names.

#include "platform/base/CYulError.h"

#include <string>

class CYulFile;

class CYulUTFOSAPI {
public:
    // Creates a new file for `file` (CYulFile::Open: exclusively, mode 0600,
    // no link followed) named from `templ`, whose last six characters
    // "XXXXXX" become a random suffix; `name` gets its name. A name taken
    // meanwhile is passed over, so no other process can slip a file or a
    // link in under it.
    static CYulError mktemp(std::string& name, const std::string& templ, CYulFile& file);
};
