// The update a caller without the edit right on a group may still make: the
// request reduced to the group's identity, its members or rules and the
// automatic-membership flag.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "framework/GenericRespAnswers.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "topology/TopologyHandlers.h"

namespace {

constexpr const char* kTag = "EvAppMgr::validateUpdateClientGrpReq";

// The group a refusal names: the request's name, else the stored one.
std::string refusedGroupName(KzEntities::ClientGroupEntity* entity) {
    std::string name;
    if (!entity) return name;
    if (entity->isSet(KzEntities::ClientGroupEntityFields::clientGroupName))
        name = entity->getstring(KzEntities::ClientGroupEntityFields::clientGroupName);
    else if (entity->isSet(KzEntities::ClientGroupEntityFields::clientGroupId))
        KZClientGroup(static_cast<unsigned long>(entity->getint64(KzEntities::ClientGroupEntityFields::clientGroupId)))
            .getName(name);
    return name;
}

}  // namespace

int TopologyHandlers::validateUpdateClientGrpReq(long userId, unsigned long localeId,
                                                 App::PerformClientGroupReq& request, App::GenericResp& response) {
    auto* info =
        request.getObjectAccessor<App::ClientGroupInfo>(false, App::PerformClientGroupReqFields::clientGroupInfo);
    auto* entity =
        info ? info->getObjectAccessor<KzEntities::ClientGroupEntity>(false, App::ClientGroupInfoFields::clientGroup)
             : nullptr;
    const bool named = entity && entity->isSet(KzEntities::ClientGroupEntityFields::clientGroupName);
    if (!entity || !entity->isSet(KzEntities::ClientGroupEntityFields::clientGroupId) || !named) {
        char caller[256] = {};
        if (userId != 0) EvExternal(0).getUserName(static_cast<unsigned long>(userId), caller);
        EvEvent event;
        const std::string rights = event.evPrintf(Msg::GUIMSG_CAPABILITY_MANAGE_APPLICATION_NAME);
        const std::string object = event.evPrintf(Msg::GUIMSG_SECURITY_CLIENT_GROUP);
        const std::string group = refusedGroupName(entity);
        event << object.c_str() << caller << rights.c_str() << object.c_str() << group.c_str();
        char text[2048] = {};
        event.evPrintf(Msg::GUIMSG_SECURITY_USER_DOES_NOT_HAVE_PERMISSION, text, sizeof text,
                       static_cast<long>(localeId));
        SetGenericResp(response, Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, std::string(text));
        return 0;
    }
    App::PerformClientGroupReq reduced;
    reduced.setint64(App::PerformClientGroupReqFields::operationType,
                     request.getint64(App::PerformClientGroupReqFields::operationType));
    if (auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
            false, App::PerformClientGroupReqFields::header))
        reduced.setObjectAccessor(App::PerformClientGroupReqFields::header, *header);
    auto* reducedInfo =
        reduced.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    auto* reducedEntity =
        reducedInfo->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    reducedEntity->setint64(KzEntities::ClientGroupEntityFields::clientGroupId,
                            entity->getint64(KzEntities::ClientGroupEntityFields::clientGroupId));
    reducedEntity->setstring(KzEntities::ClientGroupEntityFields::clientGroupName,
                             entity->getstring(KzEntities::ClientGroupEntityFields::clientGroupName));
    if (entity->isSet(KzEntities::ClientGroupEntityFields::clientGroupText))
        reducedEntity->setstring(KzEntities::ClientGroupEntityFields::clientGroupText,
                                 entity->getstring(KzEntities::ClientGroupEntityFields::clientGroupText));
    if (info->getint64(App::ClientGroupInfoFields::isSmartClientGroup) != 0) {
        reducedInfo->setint64(App::ClientGroupInfoFields::isSmartClientGroup, 1);
        if (auto* rule = info->getObjectAccessor<App::SCGRuleGroup>(false, App::ClientGroupInfoFields::scgRule))
            *reducedInfo->getObjectAccessor<App::SCGRuleGroup>(true, App::ClientGroupInfoFields::scgRule) = *rule;
    } else {
        reducedInfo->setint64(App::ClientGroupInfoFields::isSmartClientGroup, 0);
        if (auto* clients =
                info->getlistobject<KzEntities::ClientEntity>(App::ClientGroupInfoFields::associatedClients, false))
            reducedInfo->setlistobject(App::ClientGroupInfoFields::associatedClients, *clients);
        reducedInfo->setint64(App::ClientGroupInfoFields::associatedClientsOperationType,
                              info->getint64(App::ClientGroupInfoFields::associatedClientsOperationType));
    }
    if (info->isSet(App::ClientGroupInfoFields::automaticMembership))
        reducedInfo->setint64(App::ClientGroupInfoFields::automaticMembership,
                              info->getint64(App::ClientGroupInfoFields::automaticMembership) != 0 ? 1 : 0);
    request = reduced;
    if (EvDebug::level() > 6) {
        // Encoded only for the log: a failure changes nothing.
        std::string text;
        if (request.serialize(text, true) != 0)
            EvDebug::Error(kTag, "%s", "Serialization of concise PerformClientGroupReq failed");
        else
            EvDebug::DebugLvl(kTag, 7, "Reformatted PerformClientGroupReq [%s]", text.c_str());
    }
    return 1;
}
