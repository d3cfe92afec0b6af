// Requests of the data-classification agent of a client: the client id is
// the first word of the legacy header (and the agent's type its item count).

#include "framework/EvAppMgr.h"
#include "platform/entity/ClientApplicationList.h"
#include "platform/entity/DCVolAndMountPathData.h"
#include "platform/entity/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/net/sendResponse.h"

#include <algorithm>
#include <list>

namespace {
constexpr unsigned long kVolumesReply = 15501;
constexpr unsigned long kVolumesLookupFailed = 0x230003BA;
constexpr unsigned long kPathItem = 15502;
constexpr unsigned long kEndOfVolumeItem = 2052;
// The path is staged in a buffer of 2048 bytes with its terminator.
constexpr size_t kPathMax = 2047;
constexpr unsigned long kIlmCheckReply = 1024;
constexpr unsigned long kInstalledItem = 2051;
constexpr unsigned long kIlmAppType = 85;
}  // namespace

void EvAppMgr::onMsgGetVolumesMountpoints(MessageInfo* info) {
    const char* tag = "onMsgGetVolumesMountpoints";
    EvEvent event;
    const long long requestValue = static_cast<long long>(info->requestValue());
    event.setLocaleId(requestValue);
    begin(kVolumesReply, requestValue, &info->socket, true);
    ApplicationTypeDataClassification agent(info->firstWord(), info->itemCount());
    std::list<DCVolAndMountPathData> volumes;
    const int status = agent.getVolAndMountPathData(volumes, nullptr);
    if (status != 0) {
        EvDebug::Error(tag, "Error [%d] returned from getVolAndMountPathData.", status);
        char text[1024] = {};
        event.evPrintf(kVolumesLookupFailed, text, sizeof text, 0);
        sendResponse(requestValue, &info->socket, 0, text, nullptr);
        return;
    }
    // Per volume: the path, four of its numbers (low 32 bits) and the end item.
    static constexpr struct {
        unsigned long item;
        int member;
    } kNumberItems[] = {{15503, 2}, {15504, 4}, {15505, 3}, {15506, 5}};
    const uint32_t endOfVolume = 0;
    for (const DCVolAndMountPathData& volume : volumes) {
        add(kPathItem, volume.path.data(), std::min(volume.path.size(), kPathMax));
        for (const auto& number : kNumberItems) {
            const uint32_t low = static_cast<uint32_t>(volume.numbers[number.member]);
            add(number.item, &low, sizeof low);
        }
        add(kEndOfVolumeItem, &endOfVolume, sizeof endOfVolume);
    }
    end(0);
}

void EvAppMgr::onMsgDoIlmClassesExist(MessageInfo* info) {
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    begin(kIlmCheckReply, static_cast<long long>(info->requestValue()), &info->socket, true);
    const uint32_t installed = ClientApplicationList::isAppTypeInstalled(info->firstWord(), kIlmAppType) ? 1 : 0;
    send(kInstalledItem, &installed, sizeof installed);
    end(0);
}
