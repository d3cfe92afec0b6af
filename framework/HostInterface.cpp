#include "framework/HostInterface.h"

#include "framework/EvAppMgr.h"
#include "framework/HandlerTable.h"

#include <algorithm>

namespace {

const char* roleName(HandlerRole role) {
    switch (role) {
    case HandlerRole::Xml: return "xml";
    case HandlerRole::Legacy: return "legacy";
    case HandlerRole::Lookup: return "lookup";
    case HandlerRole::ClientReply: return "client reply";
    }
    return "";
}

}  // namespace

std::vector<HandlerName> listHandlers() {
    std::vector<HandlerName> names;
    for (size_t i = 0; i < kHandlerCount; ++i) {
        const HandlerEntry& entry = kHandlerTable[i];
        names.push_back(
            {entry.name, entry.xml ? HandlerKind::Xml : HandlerKind::Legacy, roleName(entry.role), entry.replyCode});
    }
    return names;
}

CallStatus checkHandler(const std::string& name, HandlerKind kind) {
    const HandlerEntry* entry = findHandler(name);
    if (!entry) return CallStatus::UnknownHandler;
    return (kind == HandlerKind::Xml ? entry->xml != nullptr : entry->legacy != nullptr) ? CallStatus::Done
                                                                                         : CallStatus::WrongKind;
}

CallStatus callXmlHandler(const std::string& name, MessageInfo* info, std::string& xml, long& result) {
    const HandlerEntry* entry = findHandler(name);
    if (!entry) return CallStatus::UnknownHandler;
    if (!entry->xml) return CallStatus::WrongKind;
    EvAppMgr handler;
    result = entry->xml(handler, info, xml);
    return CallStatus::Done;
}

CallStatus callLegacyHandler(const std::string& name, MessageInfo* info, const std::vector<unsigned long>& numbers,
                             long* result) {
    const HandlerEntry* entry = findHandler(name);
    if (!entry) return CallStatus::UnknownHandler;
    if (!entry->legacy) return CallStatus::WrongKind;
    std::vector<unsigned long> arguments(numbers);
    arguments.resize(std::max(entry->numbers, arguments.size()));
    EvAppMgr handler;
    const long status = entry->legacy(handler, info, arguments.data());
    if (result) *result = status;
    return CallStatus::Done;
}
