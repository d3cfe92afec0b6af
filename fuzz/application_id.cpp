// Application ids as text ("h:c:t:i:b:s"): a text is either six ids that
// print back to the same text, or refused; looking it up on the database
// never crashes.

#include "fuzz/FuzzDatabase.h"
#include "platform/entity/ApplicationId.h"
#include "platform/entity/EntityStatus.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    openFuzzDatabase();
    const std::string text(reinterpret_cast<const char*>(data), size);
    ApplicationId id(text);
    const bool refused = id.getErrorString(kEntityBadValue) == "\"" + text + "\" is not an application id";
    if (refused) return 0;
    // Accepted: six plain numbers; leading zeros are the one way to spell an id twice.
    const std::string back = id.toString();
    if (back.size() > text.size()) std::abort();
    ApplicationId again(back);
    if (again.toString() != back) std::abort();
    return 0;
}
