#include "platform/base/FXFile.h"

#include "platform/base/FXPath.h"
#include "platform/base/TempFsUTF.h"

#include <dirent.h>
#include <cerrno>
#include <cstring>

struct DIR_Wrapper {
    DIR* dir;
    std::string directory;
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
    auto* handle = new DIR_Wrapper{dir, directory};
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
