#pragma once
// A file of the base library: opened for writing it is created new (never an
// existing file) and readable and writable by its owner alone.

#include "platform/base/CYulError.h"

#include <cstddef>
#include <string>

class CYulFile {
public:
    CYulFile() = default;
    ~CYulFile();
    CYulFile(const CYulFile&) = delete;
    CYulFile& operator=(const CYulFile&) = delete;

    // Mode "w" only: creates `name` exclusively with mode 0600.
    CYulError Open(const std::string& name, const char* mode);
    // Writes all `length` bytes; `written`, when given, gets what was written.
    CYulError Write(const void* data, size_t length, size_t* written);
    CYulError Close();
    // Removes the file; with `force` a missing file is no error.
    static CYulError Delete(const std::string& name, bool force);

private:
    int m_fd = -1;
};
