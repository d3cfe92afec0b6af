#include "platform/base/FXFolder.h"

#include "platform/base/ThreadAccount.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

CYulError failure(unsigned number, const std::string& text) {
    return CYulError(0x80000000u | number, FXCodeLocation(__FILE__, "FXFolder", __LINE__), text);
}

unsigned numberOf(int error) {
    return error == EACCES || error == EPERM ? FXFolder::kAccessDenied : static_cast<unsigned>(error);
}

bool isFolder(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

CYulError FXFolder::CreateFolder(const std::string& path, void*) {
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (isFolder(folder)) return failure(kAlreadyExists, folder + " exists");
    const std::string parent = parentOf(folder);
    if (!isFolder(parent)) {
        if (CYulError made = CreateFolder(parent, nullptr); made.IsError() && errorNumber(made) != kAlreadyExists)
            return made;
    }
    if (!actingAccountMayAccess(parent, W_OK | X_OK)) return failure(kAccessDenied, parent + " may not be written");
    if (mkdir(folder.c_str(), 0750) != 0) {
        const int error = errno;
        return failure(error == EEXIST ? kAlreadyExists : numberOf(error), folder);
    }
    return CYulError::Success();
}

CYulError FXFolder::FindFirstEntry(const std::string& path, FXFile::CFileData& entry, const std::string& prefix) {
    if (!actingAccountMayAccess(path, R_OK | X_OK)) return failure(kAccessDenied, path + " may not be read");
    errno = 0;
    DIR_Wrapper* search = FXFile::KZFindFirstFile(path, entry);
    if (!search) {
        const int error = errno;
        return failure(error == EACCES || error == EPERM ? kAccessDenied : kNoEntry, path);
    }
    bool found = entry.getFileNameAsString().compare(0, prefix.size(), prefix) == 0;
    while (!found && FXFile::KZFindNextFile(search, entry))
        found = entry.getFileNameAsString().compare(0, prefix.size(), prefix) == 0;
    CloseDirAndChangeDir(search);
    return found ? CYulError::Success() : failure(kNoEntry, path);
}

bool FXFolder::DoesFolderExist(const std::string& path) { return isFolder(path); }
