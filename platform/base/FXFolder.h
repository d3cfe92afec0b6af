#pragma once
// Folders of the base library, made and searched as the thread's acting
// account (platform/base/ThreadAccount.h). A failure's code is its error
// number with bit 31 set: kAccessDenied, kAlreadyExists, kNoEntry, or the
// system's errno for anything else.

#include "platform/base/CYulError.h"
#include "platform/base/FXFile.h"

#include <string>

class FXFolder {
public:
    static constexpr unsigned kAccessDenied = 5, kAlreadyExists = 183, kNoEntry = 18;

    // The error number a failure carries.
    static unsigned errorNumber(const CYulError& result) { return result.GetErrorCode() & 0x7FFFFFFFu; }

    // Makes `path` and the folders above it that are missing (mode 0750);
    // kAlreadyExists when `path` is there already.
    static CYulError CreateFolder(const std::string& path, void* unused);
    // The first entry of folder `path` ("." and ".." left out) whose name
    // starts with `prefix`; kNoEntry when it holds none or cannot be found.
    static CYulError FindFirstEntry(const std::string& path, FXFile::CFileData& entry,
                                    const std::string& prefix = std::string());
    // Whether `path` is a folder.
    static bool DoesFolderExist(const std::string& path);
};
