#pragma once
// A home folder of the installation for one test: the build's stand-ins of
// the installation's tools (home/) linked into it under their names, or
// programs of the test's own, and a settings file of its own that names it
// the home directory and names a temporary directory beside it.

#include "tests/support/TempDir.h"

#include <string>
#include <vector>

class InstallationHome {
public:
    // Makes `dir`/home, `dir`/temp and the settings file `dir`/platform.ini.
    explicit InstallationHome(const TempDir& dir);
    // The process's settings file back to the environment's.
    ~InstallationHome();
    InstallationHome(const InstallationHome&) = delete;
    InstallationHome& operator=(const InstallationHome&) = delete;

    const std::string& folder() const { return m_folder; }
    const std::string& temporary() const { return m_temporary; }
    // The build's stand-in of `tool` ("ExportToPDF.exe", ...) linked in.
    void install(const std::string& tool) const;
    // A program of the test's own under the name `tool`: a shell script of
    // `body`.
    void script(const std::string& tool, const std::string& body) const;
    // The arguments of each run of `tool` that recorded them
    // (TOOL.args: a line per run, the arguments separated by NULs).
    std::vector<std::vector<std::string>> runs(const std::string& tool) const;
    // A value of the settings file.
    void setting(const char* section, const char* name, const std::string& value) const;

private:
    std::string m_folder;
    std::string m_temporary;
};
