// Application ids as text ("h:c:t:i:b:s"): a text is taken when it is six
// plain ids, and refused otherwise (a sign, a wrapped or too large number,
// anything else); looking it up on the database never crashes.

#include "fuzz/FuzzDatabase.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Six groups of digits, each at most the largest id a row can hold.
bool sixIds(const std::string& text) {
    size_t groups = 0, at = 0;
    for (;; ++groups) {
        const size_t end = std::min(text.find(':', at), text.size());
        const std::string group = text.substr(at, end - at);
        if (group.empty() || group.find_first_not_of("0123456789") != std::string::npos) return false;
        errno = 0;
        if (std::strtoull(group.c_str(), nullptr, 10) > 9223372036854775807ull || errno) return false;
        if (end == text.size()) return groups == 5;
        at = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    openFuzzDatabase();
    const std::string text(reinterpret_cast<const char*>(data), size);
    ApplicationId id(text);
    const bool refused = id.getErrorString(kEntityBadValue) == "\"" + text + "\" is not an application id";
    if (refused == sixIds(text)) std::abort();
    return 0;
}
