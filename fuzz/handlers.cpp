// Every handler of the host table on the seeded database: arbitrary request
// XML to the XML handlers, arbitrary item buffers to the legacy ones, from
// the administrator, another user or a closed browser session.
//
// Input: fuzz/HandlerInput.h. The seeds (fuzz/corpus/handlers/) are the
// requests the handler tests send, written by scripts/handler_seeds.py.

#include "framework/HostInterface.h"
#include "fuzz/FuzzDatabase.h"
#include "fuzz/FuzzSession.h"
#include "fuzz/HandlerInput.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/MessageInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CBaseSecureSocket secure;
    HandlerInput input;
    if (!HandlerInput::decode(data, size, input)) return 0;
    const HandlerKind kind = input.legacy() ? HandlerKind::Legacy : HandlerKind::Xml;
    if (checkHandler(input.name, kind) != CallStatus::Done) return 0;
    openFuzzDatabase();
    const HandlerInput::Caller& caller = input.caller();

    FuzzSession session;
    auto info = std::make_unique<MessageInfo>();
    info->socket.attach(session.fd());
    info->secureSocket = &secure;
    info->userId = caller.userId;
    std::snprintf(info->userName, sizeof info->userName, "%s", caller.name);
    info->browserSessionId = caller.session;
    info->messageType = input.flags & HandlerInput::kNoSessionType ? MessageInfo::kNoBrowserSessionType : 0;
    info->setRequestValue(MessageInfo::makeRequestValue(0, 1));
    if (kind == HandlerKind::Xml) {
        long result = 0;
        callXmlHandler(input.name, info.get(), input.payload, result);
    } else {
        const size_t body = std::min(input.payload.size(), MessageInfo::kBodySize - 8);
        std::memcpy(info->body + 8, input.payload.data(), body);
        info->bodyLength = static_cast<uint32_t>(8 + body);
        callLegacyHandler(input.name, info.get());
    }
    return 0;
}
