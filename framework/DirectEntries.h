#pragma once
// The plain functions the library exports for the host (thread bodies,
// asynchronous-task entries, builders of parameter XML), declared in the
// handler folders' *Exports.inc files, and the generated table of direct
// entries through which the host runs one by name (`appmgr-host call`).

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "EvAppMgrExports.inc"

struct DirectEntry {
    const char* name;
    // Runs the function on `args` (missing ones are empty or 0): `result`
    // gets its result (a pointer: 1 when not null), `out` its text outputs.
    // False, without running it, when an argument is not a number of its
    // parameter's type.
    bool (*run)(const std::vector<std::string>& args, std::vector<std::string>& out, long& result);
    size_t parameters;
};

// The bytes of the zeroed buffer a `char*` output gets; its text is read up
// to the first NUL.
constexpr size_t kDirectTextBuffer = 4096;

extern const DirectEntry kDirectEntryTable[];
extern const size_t kDirectEntryCount;

inline std::string directText(const std::vector<std::string>& args, size_t k) {
    return k < args.size() ? args[k] : std::string();
}

// Argument `k` as a T: plain decimal digits (a leading minus for a signed
// type) that fit; a missing one is 0.
template <class T>
bool directNumber(const std::vector<std::string>& args, size_t k, T& value) {
    value = T{};
    if (k >= args.size()) return true;
    const std::string& text = args[k];
    const bool negative = !text.empty() && text[0] == '-';
    if (text.empty() || (negative && !std::is_signed_v<T>) ||
        text.find_first_not_of("0123456789", negative) != std::string::npos || text.size() == (negative ? 1u : 0u))
        return false;
    errno = 0;
    char* end = nullptr;
    if (negative) {
        const long long number = std::strtoll(text.c_str(), &end, 10);
        if (errno || number < static_cast<long long>(std::numeric_limits<T>::min())) return false;
        value = static_cast<T>(number);
        return true;
    }
    const unsigned long long number = std::strtoull(text.c_str(), &end, 10);
    if (errno || number > static_cast<unsigned long long>(std::numeric_limits<T>::max())) return false;
    value = static_cast<T>(number);
    return true;
}
