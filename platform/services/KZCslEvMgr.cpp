#include "platform/services/KZCslEvMgr.h"

#include "platform/settings/KZPlatformInfo.h"

#include <ctime>
#include <filesystem>

std::string KZCslEvMgr::path() {
    std::string folder;
    if (!KZPlatformInfo().getString("Base", "dEVLOGDIR", folder) || folder.empty()) folder = "var/log";
    return (std::filesystem::path(folder) / kFileName).string();
}

int KZCslEvMgr::setEventInfo(void*, const char* source) {
    close();
    m_source = source ? source : "";
    const std::filesystem::path file = path();
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    m_file = std::fopen(file.c_str(), "a");
    return m_file ? 0 : -1;
}

void KZCslEvMgr::logIt(const char* source, const char* category, const char* level, const char* text, int) {
    if (!m_file) return;
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%m/%d %H:%M:%S", &local);
    std::fprintf(m_file, "%s %s %s %s %s\n", stamp, source ? source : m_source.c_str(), category, level,
                 text ? text : "");
    std::fflush(m_file);
}

void KZCslEvMgr::close() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}
