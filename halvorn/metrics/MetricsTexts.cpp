// What the metrics settings' audit texts show of stored values: a time of day
// and the names of the monitored client groups.

#include "catalogue/messages/HalvornMetrics.h"
#include "halvorn/metrics/HalvornMetricsHandlers.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr const char* kGroupNamesTag = "EvAppMgr::lookUpClientGroupNames";
constexpr char kEveryGroup[] = "-1";
constexpr size_t kGroupTextSize = 1024;

}  // namespace

std::string HalvornMetricsHandlers::convertTime(int seconds, std::string& text) {
    if (seconds >= 0) {
        int hours = seconds / 3600;
        const int minutes = (seconds % 3600) / 60;
        const bool afternoon = hours > 12;
        if (afternoon) hours -= 12;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%d:%02d %s", hours, minutes, afternoon ? "pm" : "am");
        text = buffer;
    }
    return text;
}

void HalvornMetricsHandlers::lookUpClientGroupNames(std::string ids, std::string& names, DBtran* tran) {
    std::istringstream tokens(ids);
    for (std::string token; std::getline(tokens, token, ',');) {
        if (token == kEveryGroup) {
            char text[kGroupTextSize];
            EvEvent().evPrintf(Msg::AllClientGroups, text, sizeof text);
            names = std::string(text) + ",";
            continue;
        }
        const int groupId = std::atoi(token.c_str());
        KZClientGroup group(static_cast<unsigned long>(groupId));
        if (const int rc = group.lookup(tran)) {
            EvDebug::Error(kGroupNamesTag, "Error [%d] returned from KZClientGroup->lookup for clientGroupId %d.", rc,
                           groupId);
            continue;
        }
        std::string name;
        if (const int rc = group.getName(name, tran)) {
            EvDebug::Error(kGroupNamesTag, "Error [%d] returned from getName for clientGroupId %d.", rc, groupId);
            continue;
        }
        names += name + ",";
    }
    if (!names.empty()) names.pop_back();
}
