// The access nodes of an instance (its member servers): the clients and
// client groups the request names, less those the database refuses for the
// instance's Pellacor-enabled copies, replace the stored list when any is
// left; the change is audited by its difference.

#include "Db/Proc/archCheckDataAcessNodeConfigurationAllowed.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/MemberServerAudit.h"
#include "virtualization/SettingWriter.h"
#include "virtualization/VirtualizationHandlers.h"
#include "virtualization/XmlReplies.h"

#include <map>
#include <string>
#include <vector>

namespace {

namespace G = KzEntities::GenericEntityFields;
constexpr const char* kTag = "setVirtualServerApplicationProps";
constexpr int kClientEntity = 3, kClientGroupEntity = 28;
constexpr int kNoMoreRows = 100;

FkMessageBase& instanceInfo(EVGui::SetApplicationPropertyReq& request) {
    return *request.getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp)
                ->getObjectAccessor(true, EVGui::ApplicationPropFields::vsInstanceInfo);
}

std::vector<KzEntities::GenericEntity> requestedNodes(EVGui::SetApplicationPropertyReq& request) {
    auto* nodes = instanceInfo(request).getlistobject<KzEntities::GenericEntity>(
        EVGui::VirtaulServerInstanceInfoFields::memberServers, false);
    return nodes ? *nodes : std::vector<KzEntities::GenericEntity>{};
}

bool allowed(const std::map<unsigned long, int>& map, unsigned long id) {
    auto found = map.find(id);
    return found != map.end() && found->second == 1;
}

// A member naming the node's client or client group (by `idField`, `nameField`).
App::MemberServer member(const KzEntities::GenericEntity& node, const FkField& idField, const FkField& nameField) {
    App::MemberServer server;
    FkMessageBase& entity = *server.getObjectAccessor(true, App::MemberServerFields::entity);
    entity.setint64(idField, node.getint64(idField));
    if (node.isSet(nameField)) entity.setstring(nameField, node.getstringByRef(nameField));
    if (node.isSet(G::entityType)) entity.setint64(G::entityType, node.getint64(G::entityType));
    return server;
}

}  // namespace

int VirtualizationHandlers::checkForIncompatibleProxyClientsForPellacor(EVGui::SetApplicationPropertyReq* request,
                                                                        std::map<unsigned long, int>& clientGroups,
                                                                        std::map<unsigned long, int>& clients) {
    const char* tag = "checkForIncompatibleProxyClientsForPellacor";
    EvEvent event;
    FkMessageBase& appId = *request->getObjectAccessor(true, EVGui::SetApplicationPropertyReqFields::appProp)
                                ->getObjectAccessor(true, EVGui::ApplicationPropFields::appId);
    std::vector<App::DataAccessNodeConfig> configs;
    for (const KzEntities::GenericEntity& node : requestedNodes(*request)) {
        App::DataAccessNodeConfig& config = configs.emplace_back();
        FkMessageBase& subclient = *config.getObjectAccessor(true, App::DataAccessNodeConfigFields::subclient);
        subclient.setint64(KzEntities::SubClientEntityFields::clientId, appId.getint64(EVGui::AppIdFields::clientId));
        subclient.setint64(KzEntities::SubClientEntityFields::instanceId,
                           appId.getint64(EVGui::AppIdFields::instanceId));
        FkMessageBase& accessNode = *config.getObjectAccessor(true, App::DataAccessNodeConfigFields::accessNode);
        if (node.isSet(G::clientId)) {
            accessNode.setint64(G::clientId, node.getint64(G::clientId));
            clients[static_cast<unsigned long>(node.getint64(G::clientId))] = 1;
        }
        if (node.isSet(G::clientGroupId)) {
            accessNode.setint64(G::clientGroupId, node.getint64(G::clientGroupId));
            clientGroups[static_cast<unsigned long>(node.getint64(G::clientGroupId))] = 1;
        }
    }
    App::DataAccessNodeConfigAllowedCheck check;
    check.setlistobject(App::DataAccessNodeConfigAllowedCheckFields::configs, configs);
    std::string xml;
    check.serialize(xml);
    ArchCheckDataAcessNodeConfigurationAllowed rows(nullptr);
    rows.setValues(xml.c_str());
    int count = 0, rc;
    while ((rc = getNextRow(&rows, &count, -1, 0)) == 0) {
        const ArchCheckDataAcessNodeConfigurationAllowed_t& row = *rows.getDataPtr();
        if (row.o_isAllowed != 0) continue;
        if (row.o_ProxyEntityType == kClientEntity) clients[static_cast<unsigned long>(row.o_proxyClientId)] = 0;
        if (row.o_ProxyEntityType == kClientGroupEntity)
            clientGroups[static_cast<unsigned long>(row.o_ProxyClientGroupID)] = 0;
    }
    if (rc == kNoMoreRows) return 0;
    event.Error(tag, "Error [%d] returned when checking compatibility of Subclients on Pellacor enabled copies", rc);
    return rc;
}

long applyAccessNodeAssociation(InstanceSettingRequest& state) {
    EvEvent& event = state.call.event;
    std::map<unsigned long, int> clientGroups, clients;
    state.manager.checkForIncompatibleProxyClientsForPellacor(&state.request, clientGroups, clients);
    struct Kind {
        FkField id, name;
        std::map<unsigned long, int>& allowed;
        const char* refused;
    };
    const Kind kinds[] = {
        {G::clientId, G::clientName, clients,
         "Cannot associate Proxy client [%d] as it is older than SP14 and the instance has subclients that are "
         "associated to non-default DDB"},
        {G::clientGroupId, G::clientGroupName, clientGroups,
         "Cannot associate Proxy clientGroup [%d] as it has clients older than SP14 and the instance has subclients "
         "that are associated to non-default DDB"},
    };
    std::vector<App::MemberServer> members;
    for (const KzEntities::GenericEntity& node : requestedNodes(state.request))
        for (const Kind& kind : kinds) {
            if (!node.isSet(kind.id)) continue;
            const auto id = static_cast<unsigned long>(node.getint64(kind.id));
            if (allowed(kind.allowed, id))
                members.push_back(member(node, kind.id, kind.name));
            else
                event.Error(kTag, kind.refused, static_cast<int>(id));
        }
    if (members.empty()) return 0;
    App::MemberServers servers;
    servers.setlistobject(App::MemberServersFields::servers, members);
    std::wstring now, stored;
    XMLSerializeWrapper(&servers, now);
    state.instance.getVSMemberServers(stored, nullptr);
    SettingRecord record{event, kTag, state.alert, state.audit, state.changed, state.audited};
    if (!now.empty()) {
        int status = state.instance.setVsMemberServers(now, nullptr);
        if (status == 0) status = state.instance.update(nullptr);
        if (status) {
            setting_writer::logFailure(record, "Error [%d] returned from setVsMemberServers", status);
            record.notStored = "access nodes";
            return setting_writer::notStored(state.call, record);
        }
    }
    if (state.instanceType == VsInstanceType::Amazon) {
        App::MemberServers old;
        if (!stored.empty()) XMLUnserializeWrapper(&old, stored);
        std::string nowXml, oldXml, proxies;
        servers.serializeUTF8(nowXml, false);
        old.serializeUTF8(oldXml, false);
        if (!nowXml.empty() && nowXml != oldXml && servers.serialize(proxies, true) == 0)
            if (int status = ClientProperties(state.clientId).setProxyServers(proxies, nullptr)) {
                setting_writer::logFailure(record, "Error [%d] returned from setProxyServers", status);
                record.notStored = "proxy servers";
                return setting_writer::notStored(state.call, record);
            }
    }
    noteMemberServerChange(state, stored, servers, now.empty());
    return 0;
}
