#include "framework/HandlerTable.h"

#include "framework/LegacyFrame.h"

#include <algorithm>
#include <cstring>

long answeredSuccess(bool succeeded, const MessageInfo* info) {
    if (succeeded && info) sendLegacySuccess(info);
    return succeeded ? 0 : 1;
}

namespace {

thread_local const MessageInfo* t_hostEnvelope = nullptr;

}  // namespace

HostEnvelope::HostEnvelope(const MessageInfo* info) : m_outer(t_hostEnvelope) { t_hostEnvelope = info; }
HostEnvelope::~HostEnvelope() { t_hostEnvelope = m_outer; }
const MessageInfo* HostEnvelope::current() { return t_hostEnvelope; }

const HandlerEntry* findHandler(const std::string& name) {
    const HandlerEntry* end = kHandlerTable + kHandlerCount;
    const HandlerEntry* it = std::lower_bound(
        kHandlerTable, end, name,
        [](const HandlerEntry& e, const std::string& n) { return std::strcmp(e.name, n.c_str()) < 0; });
    return it != end && name == it->name ? it : nullptr;
}
