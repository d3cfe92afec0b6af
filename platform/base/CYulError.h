#pragma once
// The base and network libraries' result value: a 32-bit code, an error when
// bit 31 is set, and shared details (where the error was made and its text).

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct FXCodeLocation {
    FXCodeLocation(const char* file, const char* function, int line)
        : m_file(file), m_function(function), m_line(line) {}

    const char* m_file;
    const char* m_function;
    int m_line;
};

class CYulError {
public:
    struct Entry {
        FXCodeLocation location;
        std::string text;
    };
    using Details = std::vector<Entry>;

    CYulError() = default;
    CYulError(uint32_t code, const FXCodeLocation& location, std::string text)
        : m_code(code), m_details(std::make_shared<Details>(Details{{location, std::move(text)}})) {}

    static CYulError Success() { return CYulError(); }

    bool IsError() const { return (m_code & 0x80000000u) != 0; }
    unsigned int GetErrorCode() const { return m_code; }
    // The first text pushed, or the empty text.
    std::string GetErrorText() const { return m_details && !m_details->empty() ? m_details->front().text : ""; }
    const std::shared_ptr<Details>& details() const { return m_details; }
    // A further code location (and a text, when given) on the chain. The
    // chain is copied first when other results share it.
    CYulError& Push(const FXCodeLocation& location, std::string text = std::string()) {
        if (!m_details)
            m_details = std::make_shared<Details>();
        else if (m_details.use_count() > 1)
            m_details = std::make_shared<Details>(*m_details);
        m_details->push_back({location, std::move(text)});
        return *this;
    }
    // "0xCODE" followed by the texts of the chain and its code locations,
    // innermost first, for logs.
    std::string AsString() const {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", m_code);
        std::string out = code;
        if (!m_details) return out;
        for (const Entry& entry : *m_details)
            if (!entry.text.empty()) out += " " + entry.text;
        for (const Entry& entry : *m_details)
            out += std::string(" [") + entry.location.m_function + " at " + entry.location.m_file + ":" +
                   std::to_string(entry.location.m_line) + "]";
        return out;
    }

private:
    uint32_t m_code = 0;
    std::shared_ptr<Details> m_details;
};
