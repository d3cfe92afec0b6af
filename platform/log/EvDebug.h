#pragma once
// The host's debug log: one line per call with time, process and thread ids,
// level, tag and text. Texts reach it only through the format's arguments.
// Lines are buffered; an error line writes them out with it.

#include <cstdarg>
#include <string>
#include <vector>

#define EV_PRINTF_LIKE(fmt, args) __attribute__((format(printf, fmt, args)))

// When the log file has grown to maxBytes it becomes PATH.1 (PATH.1 becomes
// PATH.2 and so on, up to PATH.keep; keep 0: the file is dropped) and a new
// file begins. maxBytes 0: the log never rotates. Defaults come from the
// environment: KZ_LOG_MAX_BYTES (16 MiB) and KZ_LOG_KEEP (5).
struct EvLogRotation {
    unsigned long long maxBytes = 16ull << 20;
    unsigned int keep = 5;
};

class EvDebug {
public:
    // Error lines are level 1; Debug lines carry no level and are always written.
    static void Error(const char* tag, const char* format, ...) EV_PRINTF_LIKE(2, 3);
    // Error with the arguments of a caller's own variadic function.
    static void ErrorV(const char* tag, const char* format, va_list args) EV_PRINTF_LIKE(2, 0);
    static void Debug(const char* tag, const char* format, ...) EV_PRINTF_LIKE(2, 3);
    static void DebugLvl(const char* tag, int level, const char* format, ...) EV_PRINTF_LIKE(3, 4);

    // Lower-case spellings used by some callers.
    static void debug(const char* tag, const char* format, ...) EV_PRINTF_LIKE(2, 3);
    static void debugLvl(const char* tag, int level, const char* format, ...) EV_PRINTF_LIKE(3, 4);

    // Log file and the highest level written to it. Defaults come from the
    // environment: KZ_LOG_PATH (log/EvAppMgr.log) and KZ_LOG_LEVEL (1). The
    // file is created with mode 0600.
    static void configure(const std::string& path, int level);
    static void setRotation(const EvLogRotation& rotation);
    static EvLogRotation rotation();
    static int level();
    // True when a line of `level` is written or captured: a caller builds a
    // costly argument only then.
    static bool writes(int level);
    // Writes out the lines still buffered. Error lines are written at once;
    // the request frames flush when a request ends.
    static void flush();
    static int getDebugLevel() { return level(); }
    static int GetDebugLevel() { return getDebugLevel(); }

    static constexpr int kUnlevelled = 0;
};

// Flushes the log when the request it guards ends, whichever way.
class EvDebugFlushGuard {
public:
    EvDebugFlushGuard() = default;
    ~EvDebugFlushGuard() { EvDebug::flush(); }
    EvDebugFlushGuard(const EvDebugFlushGuard&) = delete;
    EvDebugFlushGuard& operator=(const EvDebugFlushGuard&) = delete;
};

// One captured line: level (0 for unlevelled debug lines), tag and text.
struct EvLogLine {
    int level;
    std::string tag;
    std::string text;
};

// While alive, every line logged by any thread is also kept here, whatever the
// configured level (or, for `kErrors`, every error line). Tests use it to read
// what a call logged; captures may overlap, each keeps the lines of its own
// lifetime.
class EvLogCapture {
public:
    enum Lines { kAll, kErrors };
    explicit EvLogCapture(Lines taken = kAll);
    ~EvLogCapture();
    EvLogCapture(const EvLogCapture&) = delete;
    EvLogCapture& operator=(const EvLogCapture&) = delete;

    std::vector<EvLogLine> lines() const;
    // True when some line's text contains `fragment`.
    bool contains(const std::string& fragment) const;
    void clear();

    // Called by the log, under its lock.
    bool takes(int level) const { return m_taken == kAll || level == 1; }
    void keep(EvLogLine line) { m_lines.push_back(std::move(line)); }

private:
    Lines m_taken;
    std::vector<EvLogLine> m_lines;
};
