#pragma once
// A list of content paths. The list owns the texts it points to.

#include <list>
#include <string>

class BackupContent {
public:
    using const_iterator = std::list<std::string*>::const_iterator;

    BackupContent() = default;
    BackupContent(const BackupContent& other) { *this = other; }
    BackupContent& operator=(const BackupContent& other);
    // A move hands the texts over: the list moved from is left empty.
    BackupContent(BackupContent&& other) noexcept { m_paths.swap(other.m_paths); }
    BackupContent& operator=(BackupContent&& other) noexcept {
        if (this != &other) {
            cleanUpContent();
            m_paths.swap(other.m_paths);
        }
        return *this;
    }
    ~BackupContent() { cleanUpContent(); }

    const_iterator begin() { return const_iterator(m_paths.begin()); }
    const_iterator end() { return const_iterator(m_paths.end()); }
    const_iterator begin() const { return m_paths.begin(); }
    const_iterator end() const { return m_paths.end(); }
    size_t size() const { return m_paths.size(); }
    const std::list<std::string*>& getList() const { return m_paths; }

    void addToContent(const std::string& path) { m_paths.push_back(new std::string(path)); }
    // True when a path equal to `path` (ignoring case unless `caseSensitive`) is present.
    bool contains(const std::string& path, bool caseSensitive) const;
    // Removes the paths equal to `path`; true when one was there.
    bool removeFromContent(const std::string& path, bool caseSensitive);
    void cleanUpContent();

private:
    std::list<std::string*> m_paths;
};
