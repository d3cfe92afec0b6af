#pragma once
// A request's own folder under the server's temporary directory, made
// exclusively (mode 0700) and removed with everything in it at the end.
// The configuration files keep their bare names inside it.

#include <string>

class SolrWorkingFolder {
public:
    SolrWorkingFolder();
    ~SolrWorkingFolder();
    SolrWorkingFolder(const SolrWorkingFolder&) = delete;
    SolrWorkingFolder& operator=(const SolrWorkingFolder&) = delete;

    // Empty when no folder could be made.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
