#include "platform/base/FXFile.h"

#include "platform/base/FXPath.h"
#include "platform/base/TempFsUTF.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

struct DIR_Wrapper {
    DIR* dir;
    std::string directory;
    // The names the search keeps (MatchesPattern).
    std::string pattern;
};

void CloseDirAndChangeDir(DIR_Wrapper* handle) {
    if (!handle) return;
    closedir(handle->dir);
    delete handle;
}

bool _dac_is_valid_find_handle_wrapper(DIR_Wrapper* handle) { return handle != nullptr; }

void FXFile::CFileData::clearStatus() {
    std::memset(&m_status, 0, sizeof m_status);
    m_statusState = 0;
    m_lastError = 0;
}

void FXFile::CFileData::set(const std::string& directory, const std::string& fileName, PathMode mode) {
    m_directory = directory;
    m_fileName = fileName;
    m_pathMode = mode;
    clearStatus();
}

void FXFile::CFileData::getFileInfo() const {
    if (m_statusState != 0) return;
    std::string path = m_fileName;
    if (m_pathMode == kDirectoryAndName) {
        path = m_directory;
        FXPath::Append(path, m_fileName, 0);
    }
    if (TempFsUTF::lstat_utf(path, &m_status) != 0) {
        m_lastError = errno;
        m_statusState = -1;
        std::memset(&m_status, 0, sizeof m_status);
    } else {
        m_lastError = 0;
        m_statusState = 1;
    }
}

int64_t FXFile::CFileData::getSize() const {
    getFileInfo();
    return m_status.st_size;
}

uint32_t FXFile::CFileData::getAttributes() const {
    getFileInfo();
    return m_status.st_mode;
}

CTimeStamp FXFile::CFileData::getCreationTime() const {
    getFileInfo();
    return CTimeStamp::FromUnixTime(m_status.st_ctime);
}

CTimeStamp FXFile::CFileData::getLastWriteTime() const {
    getFileInfo();
    return CTimeStamp::FromUnixTime(m_status.st_mtime);
}

DIR_Wrapper* FXFile::KZFindFirstFile(const std::string& directory, CFileData& data) {
    DIR* dir = opendir(directory.c_str());
    if (!dir) return nullptr;
    auto* handle = new DIR_Wrapper{dir, directory, "*"};
    if (!KZFindNextFile(handle, data)) {
        CloseDirAndChangeDir(handle);
        return nullptr;
    }
    return handle;
}

bool FXFile::KZFindNextFile(DIR_Wrapper* handle, CFileData& data) {
    if (!handle) return false;
    while (const dirent* entry = readdir(handle->dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        data.set(handle->directory, entry->d_name, CFileData::kDirectoryAndName);
        return true;
    }
    return false;
}

namespace {

bool matchesFrom(const char* pattern, const char* name) {
    for (; *pattern; ++pattern, ++name) {
        if (*pattern == '*') {
            while (pattern[1] == '*') ++pattern;
            for (const char* rest = name;; ++rest) {
                if (matchesFrom(pattern + 1, rest)) return true;
                if (!*rest) return false;
            }
        }
        if (!*name || (*pattern != '?' && *pattern != *name)) return false;
    }
    return !*name;
}

CYulError searchError(const char* function, const std::string& text) {
    return CYulError(0x80000000u | ENOENT, FXCodeLocation(__FILE__, function, __LINE__), text);
}

CYulError systemError(const char* function, int error, const std::string& what) {
    return CYulError(0x80000000u | static_cast<unsigned>(error), FXCodeLocation(__FILE__, function, __LINE__),
                     what + ": " + std::strerror(error));
}

}  // namespace

bool FXFile::MatchesPattern(const std::string& pattern, const std::string& name) {
    if (matchesFrom(pattern.c_str(), name.c_str())) return true;
    return name.find('.') == std::string::npos && matchesFrom(pattern.c_str(), (name + ".").c_str());
}

CYulError FXFile::KZFindFirstFile(auto_find_handle& handle, const std::string& pattern, CFileData& data) {
    handle.reset();
    const size_t slash = pattern.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : pattern.substr(0, slash ? slash : 1);
    DIR* dir = opendir(directory.c_str());
    if (!dir)
        return CYulError(0x80000000u | static_cast<unsigned>(errno), FXCodeLocation(__FILE__, __func__, __LINE__),
                         "Cannot search folder [" + directory + "]: " + std::strerror(errno));
    handle.reset(new DIR_Wrapper{dir, directory, pattern.substr(slash == std::string::npos ? 0 : slash + 1)});
    return KZFindNextFile(handle, data);
}

CYulError FXFile::KZFindNextFile(auto_find_handle& handle, CFileData& data) {
    DIR_Wrapper* search = handle.get();
    if (!search) return searchError(__func__, "No search is open");
    while (KZFindNextFile(search, data))
        if (MatchesPattern(search->pattern, data.getFileNameAsString())) return CYulError::Success();
    return searchError(__func__, "No more entries match [" + search->pattern + "]");
}

CYulError FXFile::CreateFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0700) != 0) return systemError(__func__, errno, "Cannot create folder [" + path + "]");
    return CYulError::Success();
}

CYulError FXFile::RemoveFolder(const std::string& path, int) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) return systemError(__func__, error.value(), "Cannot remove folder [" + path + "]");
    return CYulError::Success();
}

CYulError FXFile::RemoveFile(const std::string& path) {
    if (unlink(path.c_str()) != 0) return systemError(__func__, errno, "Cannot remove file [" + path + "]");
    return CYulError::Success();
}
