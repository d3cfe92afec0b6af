#include "tests/support/InstallationHome.h"

#include "platform/settings/KZPlatformInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The build's home folder: beside the test program's folder.
std::filesystem::path buildHome() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "home";
}

}  // namespace

InstallationHome::InstallationHome(const TempDir& dir) : m_folder(dir.file("home")), m_temporary(dir.file("temp")) {
    std::filesystem::create_directories(m_folder);
    std::filesystem::create_directories(m_temporary);
    const std::string settings = dir.file("platform.ini");
    std::ofstream(settings) << "[Base]\n";
    KZPlatformInfo::setSettingsFile(settings);
    setting("Base", "dBASEHOME", m_folder);
    setting("Base", "sTempDirectory", m_temporary);
}

InstallationHome::~InstallationHome() { KZPlatformInfo::setSettingsFile(""); }

void InstallationHome::install(const std::string& tool) const {
    const std::filesystem::path stand_in = buildHome() / tool;
    ASSERT_TRUE(std::filesystem::exists(stand_in)) << stand_in;
    std::filesystem::create_symlink(stand_in, std::filesystem::path(m_folder) / tool);
}

void InstallationHome::script(const std::string& tool, const std::string& body) const {
    const std::filesystem::path path = std::filesystem::path(m_folder) / tool;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

std::vector<std::vector<std::string>> InstallationHome::runs(const std::string& tool) const {
    std::vector<std::vector<std::string>> result;
    std::ifstream in(m_folder + "/" + tool + ".args", std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> arguments;
        std::istringstream fields(line);
        for (std::string argument; std::getline(fields, argument, '\0');) arguments.push_back(argument);
        result.push_back(arguments);
    }
    return result;
}

void InstallationHome::setting(const char* section, const char* name, const std::string& value) const {
    ASSERT_EQ(KZPlatformInfo().setString(section, name, value), 0);
}
