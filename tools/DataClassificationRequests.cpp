// Requests of the data-classification agent of a client: the client id is
// the first word of the legacy header (and the agent's type its item count).

#include "catalogue/AppType.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/messages/Tools.h"
#include "framework/LegacyFrame.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/DCVolAndMountPathData.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tools/ToolsHandlers.h"

#include <algorithm>
#include <list>

namespace {

// The path is staged in a buffer of 2048 bytes with its terminator.
constexpr size_t kPathMax = 2047;

constexpr auto kGetVolumesMountpoints = LegacyFrame<NoRecord>::tagged("onMsgGetVolumesMountpoints").replies(15501);
constexpr auto kDoIlmClassesExist = LegacyFrame<NoRecord>::tagged("onMsgDoIlmClassesExist").replies(1024);

}  // namespace

void ToolsHandlers::onMsgGetVolumesMountpoints(MessageInfo* info) {
    runLegacyFrame(*this, kGetVolumesMountpoints, info, [&](LegacyCall& call, const NoRecord&) {
        ApplicationTypeDataClassification agent(info->firstWord(), info->itemCount());
        std::list<DCVolAndMountPathData> volumes;
        const int status = agent.getVolAndMountPathData(volumes, nullptr);
        if (status != 0) {
            EvDebug::Error(call.tag(), "Error [%d] returned from getVolAndMountPathData.", status);
            call.fail(Msg::ClassificationVolumesNotRead);
            return 0L;
        }
        // Per volume: the path, four of its numbers (low 32 bits) and the end item.
        static constexpr struct {
            ItemId item;
            int member;
        } kNumberItems[] = {
            {Item::VolumeNumber3, 2}, {Item::VolumeNumber5, 4}, {Item::VolumeNumber4, 3}, {Item::VolumeNumber6, 5}};
        LegacyItems& items = call.items();
        for (const DCVolAndMountPathData& volume : volumes) {
            items.addText(Item::VolumePath, std::string(utf8PrefixWithin(volume.path, kPathMax)));
            for (const auto& number : kNumberItems)
                items.addInt(number.item, static_cast<uint32_t>(volume.numbers[number.member]));
            items.addEnd(0);
        }
        return 0L;
    });
}

void ToolsHandlers::onMsgDoIlmClassesExist(MessageInfo* info) {
    runLegacyFrame(*this, kDoIlmClassesExist, info, [&](LegacyCall& call, const NoRecord&) {
        const bool installed =
            ClientApplicationList::isAppTypeInstalled(info->firstWord(), AppType::DataClassification);
        call.items().addInt(Item::Status, installed ? 1 : 0);
        call.items().flush();
        return 0L;
    });
}
