#pragma once
// Paths a request names, kept to where they belong. A path is resolved
// first (made absolute, links and "." or ".." followed through the part of
// it that exists) and only then checked, so that neither ".." nor a link
// inside a folder leads out of it. The server's own folders are refused
// whatever a path is kept to: the password key folder and the database's
// folder, each with everything below it.
//
// A file is then opened as it was checked, not by its name again: from the
// checked folder's own descriptor, one folder at a time, following no link
// and no "..". A folder swapped for a link after the check is refused, never
// followed. Only a regular file is opened; anything else (a FIFO, a device,
// a folder) is refused without waiting on it.

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

// `path` resolved; the part that does not exist (or lies below a file) is
// joined as written. Empty when it cannot be resolved: an empty path, a
// link that leads nowhere or loops, a ".." after a part that does not
// exist, a name in a folder that cannot be searched.
std::string resolvedPath(const std::string& path);

// The resolved path when it is one of `folders` or lies below one (each
// folder resolved too; an empty one counts for none) and is not in the
// server's own folders; empty otherwise.
std::string pathInside(const std::string& path, const std::vector<std::string>& folders);

// The resolved path of a place the request's job is to choose (a DR
// destination, an export target) when it is not in the server's own
// folders; empty otherwise.
std::string pathOutsideServerFolders(const std::string& path);

// What a checked file is opened for.
enum class FileUse {
    read,       // an existing file, read only
    replace,    // an existing file emptied, or a new one made
    createNew,  // a new file; a name that exists is refused
};

// A regular file opened through the folder it was checked in. Closed when it
// goes; when not open, errno says why it was refused (EXDEV a name outside
// the folder, EINVAL not a regular file, ELOOP or ENOTDIR a link).
class ConfinedFile {
public:
    ConfinedFile() = default;
    ConfinedFile(ConfinedFile&& other) noexcept;
    ConfinedFile& operator=(ConfinedFile&& other) noexcept;
    ConfinedFile(const ConfinedFile&) = delete;
    ConfinedFile& operator=(const ConfinedFile&) = delete;
    ~ConfinedFile();

    bool isOpen() const { return file_ >= 0; }
    int descriptor() const { return file_; }
    // The file's facts when it was opened.
    const struct stat& facts() const { return facts_; }
    // The rest of the file; false when a read fails.
    bool readAll(std::string& content);
    // Writes `text` whole and closes the file; false when a write or the
    // close fails.
    bool writeAndClose(const std::string& text);
    // Removes the file from its folder, by its name in the folder's
    // descriptor, and closes it.
    void discard();

private:
    friend ConfinedFile openBelow(const std::string&, const std::string&, FileUse, mode_t);
    void close();

    int folder_ = -1;  // the folder holding the file
    int file_ = -1;
    std::string name_;
    struct stat facts_ {};
};

// `path`, checked as `pathInside` checks it, opened for `use` (a file made
// with `mode`); not open when it is refused or cannot be opened.
ConfinedFile openInside(const std::string& path, const std::vector<std::string>& folders, FileUse use,
                        mode_t mode = 0600);

// `path`, checked as `pathOutsideServerFolders` checks it, opened for `use`.
ConfinedFile openOutsideServerFolders(const std::string& path, FileUse use, mode_t mode = 0600);

// The second half of the two above: `checked`, a resolved path at or below
// the resolved `folder`, opened from the folder's descriptor (the folder
// itself reached from "/" the same way), with no link or ".." on the way.
ConfinedFile openBelow(const std::string& folder, const std::string& checked, FileUse use, mode_t mode = 0600);
