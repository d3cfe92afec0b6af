#pragma once
// The base library's operating-system calls on UTF-8 names.

#include "platform/base/CYulError.h"

#include <string>

class CYulUTFOSAPI {
public:
    // A name from `templ`, whose last six characters "XXXXXX" become a
    // random suffix that names no file yet.
    static CYulError mktemp(std::string& name, const std::string& templ);
};
