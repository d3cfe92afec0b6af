/*
 * Writes the process's debug log and feeds the live captures. All public calls share one state
 * object, created on first use with settings from the environment. A line first passes a test
 * without the lock; then, under the mutex, it goes to the captures that want it and, if its level
 * allows, to the buffered file. The file is opened by the first line that needs it, and rotation
 * or a new configuration closes it so that the next such line opens another.
 */
#include "platform/log/EvDebug.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <mutex>

namespace {

struct LogState {
    // Lines wait here until an error line, the end of a request or a full buffer.
    static constexpr size_t kBufferSize = 64 * 1024;
    // Guards all members below it except the atomic ones, which kept() reads without it.
    std::mutex mutex;
    std::string path;
    // Read without the lock by the test that skips lines nobody takes.
    std::atomic<int> level{1};
    // Live captures: those of every line, and those of error lines only.
    std::atomic<int> wholeCaptures{0};
    std::atomic<int> errorCaptures{0};
    FILE* file = nullptr;
    // Set by the first attempt to open, successful or not, so a path that fails is not tried again
    // for each line. configure() and a rotation clear it.
    bool opened = false;
    // Pointers not owned here: a capture enters itself when constructed and leaves when destroyed.
    std::vector<EvLogCapture*> captures;
    EvLogRotation rotation;
    unsigned long long size = 0;  // of the open file

    LogState() {
        const char* envPath = std::getenv("KZ_LOG_PATH");
        path = envPath && *envPath ? envPath : "log/EvAppMgr.log";
        // A plain int stands in for the atomic member, since setting() assigns through a reference
        // to an ordinary number.
        int envLevel = level;
        setting("KZ_LOG_LEVEL", envLevel);
        level = envLevel;
        setting("KZ_LOG_MAX_BYTES", rotation.maxBytes);
        setting("KZ_LOG_KEEP", rotation.keep);
    }
    ~LogState() {
        if (file) std::fclose(file);
    }
    // A setting of plain decimal digits that fits T; anything else keeps the default.
    template <typename T>
    static void setting(const char* name, T& value) {
        const char* text = std::getenv(name);
        // At most 18 digits are accepted, so the conversion cannot overflow. Signs and blanks are
        // refused as well.
        if (!text || !*text || std::strspn(text, "0123456789") != std::strlen(text) || std::strlen(text) > 18) return;
        const unsigned long long read = std::strtoull(text, nullptr, 10);
        // A value too large for the target type is ignored: 3000000000 leaves a 32-bit int at its
        // default.
        if (read <= static_cast<unsigned long long>(std::numeric_limits<T>::max())) value = static_cast<T>(read);
    }
    FILE* out() {
        if (!opened) {
            opened = true;
            std::error_code ignored;
            auto parent = std::filesystem::path(path).parent_path();
            if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
            // The log holds request texts: for this user only, whatever the umask.
            const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
            file = fd < 0 ? nullptr : ::fdopen(fd, "a");
            if (!file && fd >= 0) ::close(fd);
            struct stat info {};
            // An existing file is appended to, so its present length counts towards the rotation
            // limit.
            size = file && ::fstat(fd, &info) == 0 ? static_cast<unsigned long long>(info.st_size) : 0;
            if (file) std::setvbuf(file, nullptr, _IOFBF, kBufferSize);
        }
        return file;
    }
    // Past its size the file becomes PATH.1, PATH.1 becomes PATH.2 and so on;
    // the oldest beyond `keep` goes.
    void rotateWhenFull() {
        if (rotation.maxBytes == 0 || size < rotation.maxBytes) return;
        // Closing writes out the buffered lines, so they stay with the file about to be renamed.
        std::fclose(file);
        file = nullptr;
        opened = false;
        if (rotation.keep == 0) {
            ::unlink(path.c_str());
            return;
        }
        // Works from the oldest down, as each rename replaces its target. With keep at 3, .2
        // becomes .3, .1 becomes .2, and the current file then becomes .1; the other direction
        // would overwrite files still to be moved.
        for (unsigned int n = rotation.keep; n > 1; --n)
            std::rename((path + "." + std::to_string(n - 1)).c_str(), (path + "." + std::to_string(n)).c_str());
        std::rename(path.c_str(), (path + ".1").c_str());
    }
};

// A local static is built on first call, so code that logs during static initialisation finds it
// ready.
LogState& state() {
    static LogState s;
    return s;
}

// A quick filter only: write() checks captures and level again under the lock. At a configured
// level of 0, an error line still passes while an error capture lives.
bool kept(int level) {
    const LogState& s = state();
    return level <= s.level.load(std::memory_order_relaxed) || s.wholeCaptures.load(std::memory_order_relaxed) > 0 ||
           (level == 1 && s.errorCaptures.load(std::memory_order_relaxed) > 0);
}

constexpr char kUnformattable[] = "(unformattable log line)";

// The line's text, for a capture.
std::string formatted(const char* format, va_list args) {
    char stackBuffer[2048];
    va_list copy;
    // The first pass uses up a copy, because a long line needs the original arguments for a second
    // pass.
    va_copy(copy, args);
    const int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, copy);
    va_end(copy);
    if (needed < 0) return kUnformattable;
    // The count leaves out the terminator: 2047 characters still fit the stack buffer, while 2048
    // need the second pass.
    if (static_cast<size_t>(needed) < sizeof stackBuffer) return std::string(stackBuffer, needed);
    std::string text(needed + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(needed);
    return text;
}

void write(int level, const char* tag, const char* format, va_list args) {
    // A line above the level that no capture takes is not even formatted.
    if (!kept(level)) return;
    if (!tag) tag = "";

    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Only a capture takes the text: else the line is formatted once, straight
    // into the file, so that a long text is neither measured first nor copied.
    std::string text;
    bool taken = false;
    for (EvLogCapture* capture : s.captures) {
        if (!capture->takes(level)) continue;
        // Formatted once for all captures, since formatting may use up args. From then on the file
        // must take the text and not the arguments, which is what taken records, even for an empty
        // text.
        if (!taken) text = formatted(format, args);
        taken = true;
        capture->keep({level, tag, text});
    }
    // A capture may have let a line through that is above the file's level; it ends here.
    if (level > s.level) return;
    FILE* f = s.out();
    if (!f) return;
    timeval now{};
    gettimeofday(&now, nullptr);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m/%d %H:%M:%S", &local);
    const int head = std::fprintf(f, "%s.%03ld %d %ld %d %s ", stamp, static_cast<long>(now.tv_usec / 1000),
                                  static_cast<int>(getpid()), static_cast<long>(syscall(SYS_gettid)), level, tag);
    // The finished text goes through "%s" so that percent signs in it are printed and not
    // interpreted.
    int body = taken ? std::fprintf(f, "%s", text.c_str()) : std::vfprintf(f, format, args);
    if (body < 0) body = std::fprintf(f, "%s", kUnformattable);
    if (head > 0 && body >= 0 && std::fputc('\n', f) != EOF)
        s.size += static_cast<unsigned long long>(head) + static_cast<unsigned long long>(body) + 1;
    // Flushing an error line also writes out the lines buffered before it.
    if (level == 1) std::fflush(f);
    // Checked after a whole line and still under the lock, so no line is split between files. The
    // file may pass the limit by the length of its last line.
    s.rotateWhenFull();
}

}  // namespace

// Needs parameters named tag and format in the function that uses it, with format the last one
// before the dots, as va_start requires.
#define EV_FORWARD(level)            \
    va_list args;                    \
    va_start(args, format);          \
    write(level, tag, format, args); \
    va_end(args)

void EvDebug::Error(const char* tag, const char* format, ...) { EV_FORWARD(1); }
void EvDebug::ErrorV(const char* tag, const char* format, va_list args) { write(1, tag, format, args); }
void EvDebug::Debug(const char* tag, const char* format, ...) { EV_FORWARD(kUnlevelled); }
void EvDebug::debug(const char* tag, const char* format, ...) { EV_FORWARD(kUnlevelled); }
void EvDebug::DebugLvl(const char* tag, int level, const char* format, ...) { EV_FORWARD(level); }
void EvDebug::debugLvl(const char* tag, int level, const char* format, ...) { EV_FORWARD(level); }

// Only closes the old file; the new path is opened by the next line that is written.
void EvDebug::configure(const std::string& path, int level) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.opened = false;
    s.path = path;
    s.level = level;
}

void EvDebug::setRotation(const EvLogRotation& rotation) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.rotation = rotation;
}

EvLogRotation EvDebug::rotation() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.rotation;
}

void EvDebug::flush() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) std::fflush(s.file);
}

// Answers without the lock, so the level or the captures may change before the caller logs.
bool EvDebug::writes(int level) { return kept(level); }

int EvDebug::level() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.level;
}

EvLogCapture::EvLogCapture(Lines taken) : m_taken(taken) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.captures.push_back(this);
    // The counter must match the list, because kept() looks only at the counters: without this a
    // captured line above the level would be dropped early.
    ++(taken == kAll ? s.wholeCaptures : s.errorCaptures);
}

EvLogCapture::~EvLogCapture() {
    LogState& s = state();
    // Leaving the list under the lock ensures that no thread is still adding a line to this
    // capture as it goes away.
    std::lock_guard<std::mutex> lock(s.mutex);
    s.captures.erase(std::find(s.captures.begin(), s.captures.end(), this));
    --(m_taken == kAll ? s.wholeCaptures : s.errorCaptures);
}

std::vector<EvLogLine> EvLogCapture::lines() const {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Returns a copy made under the lock, as other threads may be adding lines meanwhile.
    return m_lines;
}

bool EvLogCapture::contains(const std::string& fragment) const {
    // Searches the copy from lines(), which takes the lock itself; the mutex is not recursive, so
    // it must not be held here.
    for (const auto& line : lines())
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void EvLogCapture::clear() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    m_lines.clear();
}
