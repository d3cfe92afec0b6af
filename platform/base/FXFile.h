#pragma once
// Directory search of the base library: one record per entry, with its file
// status looked up on demand, and the guard of a search handle.

#include "platform/base/CTimeStamp.h"
#include "platform/base/CYulError.h"

#include <sys/stat.h>
#include <cstdint>
#include <string>

// An open directory search; made by FXFile::KZFindFirstFile.
struct DIR_Wrapper;

// Ends a search and frees its handle.
void CloseDirAndChangeDir(DIR_Wrapper* handle);

class auto_find_handle;

class FXFile {
public:
    class CFileData {
    public:
        enum PathMode : int32_t { kNameIsPath = 0, kDirectoryAndName = 1 };

        CFileData() { clearStatus(); }

        const std::string& getFileNameAsString() const { return m_fileName; }
        const std::string& getDirectory() const { return m_directory; }
        // Looks the entry's status up once (the link itself, not its target).
        void getFileInfo() const;
        int64_t getSize() const;
        uint32_t getAttributes() const;
        CTimeStamp getCreationTime() const;
        CTimeStamp getLastWriteTime() const;
        // 0 not looked up, 1 looked up, -1 lookup failed.
        int32_t statusState() const { return m_statusState; }
        // errno of a failed lookup, 0 otherwise.
        int32_t lastError() const { return m_lastError; }

        // Sets the entry; the status will be looked up afresh.
        void set(const std::string& directory, const std::string& fileName, PathMode mode);

    private:
        void clearStatus();

        std::string m_fileName;
        std::string m_directory;
        mutable int32_t m_statusState = 0;
        mutable struct stat m_status;
        mutable int32_t m_lastError = 0;
        int32_t m_pathMode = kNameIsPath;
    };

    // Opens a search of `directory` and fills `data` with its first entry
    // ("." and ".." are skipped). Null when the folder cannot be read or is empty.
    static DIR_Wrapper* KZFindFirstFile(const std::string& directory, CFileData& data);
    // The next entry; false at the end.
    static bool KZFindNextFile(DIR_Wrapper* handle, CFileData& data);

    // A search by pattern: the folder before the last "/" (the current one
    // without it), its entries whose names match what follows as the
    // original platform matches them: "*" any run of characters, "?" one,
    // the rest as it stands, and a name without "." matches as if it ended
    // in one, so "*.*" is every entry. `handle` holds the search and `data`
    // the first match; an error when the folder cannot be read or nothing
    // matches.
    static CYulError KZFindFirstFile(auto_find_handle& handle, const std::string& pattern, CFileData& data);
    // The next match; an error at the end.
    static CYulError KZFindNextFile(auto_find_handle& handle, CFileData& data);
    // Whether `name` matches `pattern` as the search by pattern matches it.
    static bool MatchesPattern(const std::string& pattern, const std::string& name);

    // Makes the one folder `path`, readable by its owner alone; an error
    // (errno's code) when it exists or its parent does not.
    static CYulError CreateFolder(const std::string& path);
    // Removes `path` with everything in it. Links are removed, never
    // followed. `flags` is accepted for the library's signature; no flag is
    // defined. An error when something stays.
    static CYulError RemoveFolder(const std::string& path, int flags);
    // Removes the file (or link) `path`.
    static CYulError RemoveFile(const std::string& path);
};

// Owns a search handle and ends the search when it lets go of it.
class auto_find_handle {
public:
    auto_find_handle() = default;
    explicit auto_find_handle(DIR_Wrapper* handle) : m_handle(handle) {}
    auto_find_handle(const auto_find_handle&) = delete;
    auto_find_handle& operator=(const auto_find_handle&) = delete;
    ~auto_find_handle() { reset(nullptr); }

    DIR_Wrapper* get() const { return m_handle; }
    bool valid() const { return m_handle != nullptr; }
    void __set(DIR_Wrapper* handle) { m_handle = handle; }
    void reset(DIR_Wrapper* handle) {
        if (valid()) CloseDirAndChangeDir(m_handle);
        m_handle = handle;
    }
    void reset() { reset(nullptr); }

private:
    DIR_Wrapper* m_handle = nullptr;
};

bool _dac_is_valid_find_handle_wrapper(DIR_Wrapper* handle);
