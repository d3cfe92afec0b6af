// Every handler of the host table on the seeded database: arbitrary request
// XML to the XML handlers, arbitrary item buffers to the legacy ones, from
// the administrator, another user or a closed browser session.
//
// Input: two bytes choosing the handler, a byte choosing the caller, then the
// request XML or the body after the request value (first word, item count,
// items).

#include "framework/HostInterface.h"
#include "fuzz/FuzzDatabase.h"
#include "fuzz/FuzzSession.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/MessageInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<HandlerName> handlers = listHandlers();
    static CBaseSecureSocket secure;
    if (size < 3 || handlers.empty()) return 0;
    openFuzzDatabase();
    const HandlerName& handler = handlers[(data[0] | data[1] << 8) % handlers.size()];
    struct Caller {
        uint32_t userId;
        const char* name;
        uint32_t session;
    };
    static const Caller kCallers[] = {{1, "admin", 1}, {10, "alice", 2}, {1, "admin", 3}, {11, "gone", 0}};
    const Caller& caller = kCallers[data[2] % 4];

    FuzzSession session;
    auto info = std::make_unique<MessageInfo>();
    info->socket.attach(session.fd());
    info->secureSocket = &secure;
    info->userId = caller.userId;
    std::snprintf(info->userName, sizeof info->userName, "%s", caller.name);
    info->browserSessionId = caller.session;
    info->messageType = data[2] & 4 ? MessageInfo::kNoBrowserSessionType : 0;
    info->setRequestValue(MessageInfo::makeRequestValue(0, 1));
    if (handler.kind == HandlerKind::Xml) {
        std::string xml(reinterpret_cast<const char*>(data + 3), size - 3);
        long result = 0;
        callXmlHandler(handler.name, info.get(), xml, result);
    } else {
        const size_t body = std::min(size - 3, MessageInfo::kBodySize - 8);
        std::memcpy(info->body + 8, data + 3, body);
        info->bodyLength = static_cast<uint32_t>(8 + body);
        callLegacyHandler(handler.name, info.get());
    }
    return 0;
}
