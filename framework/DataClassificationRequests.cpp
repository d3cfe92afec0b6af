// Requests of the data-classification agent of a client: the client id is
// the first word of the legacy header.

#include "framework/EvAppMgr.h"
#include "platform/entity/ClientApplicationList.h"
#include "platform/event/EvEvent.h"

namespace {
constexpr unsigned long kIlmCheckReply = 1024;
constexpr unsigned long kInstalledItem = 2051;
constexpr unsigned long kIlmAppType = 85;
}  // namespace

void EvAppMgr::onMsgDoIlmClassesExist(MessageInfo* info) {
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    begin(kIlmCheckReply, static_cast<long long>(info->requestValue()), &info->socket, true);
    const uint32_t installed = ClientApplicationList::isAppTypeInstalled(info->firstWord(), kIlmAppType) ? 1 : 0;
    send(kInstalledItem, &installed, sizeof installed);
    end(0);
}
