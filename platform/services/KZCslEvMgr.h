#pragma once
// The status log of a forced clean-up: a file of its own beside the debug
// logs (`[Base] dEVLOGDIR` of the local settings, default "var/log"), one
// line per entry: time, source, category, level and text.

#include <cstdio>
#include <string>

class KZCslEvMgr {
public:
    static constexpr const char* kFileName = "ForcedDeconfigure.log";

    KZCslEvMgr() = default;
    ~KZCslEvMgr() { close(); }
    KZCslEvMgr(const KZCslEvMgr&) = delete;
    KZCslEvMgr& operator=(const KZCslEvMgr&) = delete;

    // Opens the log for entries of `source`; 0, or -1 when the file cannot be opened.
    int setEventInfo(void* unused, const char* source);
    void logIt(const char* source, const char* category, const char* level, const char* text, int unused);
    void close();

    // The file the entries go to.
    static std::string path();

private:
    std::FILE* m_file = nullptr;
    std::string m_source;
};
