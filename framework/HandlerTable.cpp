#include "framework/HandlerTable.h"

#include "framework/LegacyFrame.h"

#include <algorithm>
#include <cstring>

long answeredSuccess(bool succeeded, const MessageInfo* info) {
    if (succeeded && info) sendLegacySuccess(info);
    return succeeded ? 0 : 1;
}

const HandlerEntry* findHandler(const std::string& name) {
    const HandlerEntry* end = kHandlerTable + kHandlerCount;
    const HandlerEntry* it = std::lower_bound(
        kHandlerTable, end, name,
        [](const HandlerEntry& e, const std::string& n) { return std::strcmp(e.name, n.c_str()) < 0; });
    return it != end && name == it->name ? it : nullptr;
}
