#include "virtualization/MemberServers.h"

#include "Db/Proc/AppGetVSMemberServers.h"
#include "db/wrappers/SprocWrapper.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"

#include <string>

namespace {

constexpr const char* kTag = "getPhysicalClientIds";
constexpr int kInstanceEntity = 5;

}  // namespace

bool getPhysicalClientIds(unsigned long& instanceId, std::list<unsigned long>& clients, int* readStatus) {
    if (readStatus) *readStatus = 0;
    App::GetVSMemberServersRequest request;
    auto* entity =
        request.getObjectAccessor<KzEntities::GenericEntity>(true, App::GetVSMemberServersRequestFields::entity);
    entity->setint64(KzEntities::GenericEntityFields::entityType, kInstanceEntity);
    entity->setint64(KzEntities::GenericEntityFields::instanceId, static_cast<int64_t>(instanceId));
    // 1: member servers that are client groups come as their clients.
    request.setint64(App::GetVSMemberServersRequestFields::expandClientGroups, 1);
    std::string xml;
    if (request.serialize(xml, true) != 0) {
        EvDebug::Error(kTag, "%s", "Error : Failed to serialize App::GetVSMemberServersRequest.");
        return false;
    }
    EvDebug::DebugLvl(kTag, 10, "Input to GetVSMemberServersProc:[%s]", xml.c_str());
    SprocWrapper<AppGetVSMemberServers, AppGetVSMemberServers_t> procedure(kTag, nullptr);
    procedure.getCursor()->setValues(xml.c_str());
    std::string output;
    if (int status = procedure.getXMLFromCursor(output, nullptr, false, true)) {
        EvDebug::Error(kTag,
                       "Error : Failed to execute procedure APPGetVSMemberServers. ErrorCode [%d]. ErrorString[%s].",
                       status, procedure.getErrorString().c_str());
        if (readStatus) *readStatus = status;
        return false;
    }
    EvDebug::DebugLvl(kTag, 10, "Output of GetVSMemberServersProc:[%s]", output.c_str());
    App::GetVSMemberServersResponse response;
    if (response.unserialize(output) != 0) {
        EvDebug::Error(kTag, "%s", "Error : Failed to unserialize App::GetVSMemberServersResponse.");
        return false;
    }
    auto* members =
        response.getObjectAccessor<App::MemberServers>(false, App::GetVSMemberServersResponseFields::memberServers);
    auto* list =
        members ? members->getlistobject<App::MemberServer>(App::MemberServersFields::servers, false) : nullptr;
    if (list) {
        for (App::MemberServer& member : *list) {
            auto* node = member.getObjectAccessor<KzEntities::GenericEntity>(false, App::MemberServerFields::entity);
            if (node && node->isSet(KzEntities::GenericEntityFields::clientId))
                clients.push_back(static_cast<uint32_t>(node->getint64(KzEntities::GenericEntityFields::clientId)));
        }
    }
    if (clients.empty()) {
        EvDebug::Error(kTag, "%s",
                       "Error : Failed to get member servers as proc APPGetVSMemberServers returned empty result.");
        return false;
    }
    return true;
}
