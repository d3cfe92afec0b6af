// The restore client list: the clients to which the data of one agent
// instance can be restored, with the application type each offers and, for
// the agents that restore into an instance, the destination instance. Each
// end item of the request lists the destinations of the source values read
// so far.

#include "Db/Proc/APPGetProxyRoleForClient.h"
#include "Db/Proc/getCompatAppClient.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/RestoreOption.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/Common.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "platform/msg/GenericResponse.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/security/EvSecurityCheck.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr auto kGetRestoreClients = LegacyFrame<NoRecord>::tagged("onMsgGetRestoreClients").checksSession();

// The record that keeps the source instance item.
constexpr unsigned kInstanceRecordSize = 2048;
// The longest destination instance name sent.
constexpr size_t kInstanceNameLimit = 1024;

constexpr uint32_t kServiceListOptions = RestoreOption::ServiceListA | RestoreOption::ServiceListB |
                                         RestoreOption::ServiceListC | RestoreOption::ServiceListD;

// What the request's items said of the data to restore; every end item reads it as it stands.
struct RestoreSource {
    uint32_t client = 0;
    uint32_t appType = 0;
    uint32_t options = 0;
    uint32_t instanceId = 0;
    std::string instanceName;
};

// An item's leading number: at most its first four bytes, zero-padded.
uint32_t leadingNumber(const char* item, unsigned length) {
    uint32_t value = 0;
    std::memcpy(&value, item, std::min<unsigned>(length, sizeof value));
    return value;
}

// Destination types restored into an instance: one destination per instance.
bool restoresIntoInstance(unsigned long appType) { return appType == AppType::MySql || appType == AppType::PostgreSql; }

class RestoreList {
public:
    RestoreList(LegacyCall& call, const RestoreSource& source) : m_call(call), m_source(source) {}

    void write(LegacyItems& items) {
        KZClient sourceClient(m_source.client);
        sourceClient.getNetworkHostname(m_sourceHost);
        EvVisibilityCheck visibility(m_call.requestValue());
        const unsigned long user = m_call.userId();
        const int hidingUser = user != 0 && visibility.isHideEnabled(user) ? static_cast<int>(user) : 0;
        if (m_source.options & kServiceListOptions)
            serviceDestinations(items, hidingUser);
        else
            databaseDestinations(items, hidingUser);
    }

private:
    // The list of the library-configuration service: destinations as it
    // gives them, no rule of the database path applied.
    void serviceDestinations(LegacyItems& items, int hidingUser) {
        App::GetRestoreClientsReq request;
        request.getObjectAccessor(true, App::GetRestoreClientsReqFields::client)
            ->setint64(KzEntities::ClientEntityFields::clientId, m_source.client);
        request.getObjectAccessor(true, App::GetRestoreClientsReqFields::agentType)
            ->setint64(KzEntities::AgentTypeEntityFields::appTypeId, m_source.appType);
        request.getProcessinginstructioninfo(true)
            ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, hidingUser);
        std::string xml;
        request.serialize(xml, false);
        EvEvent& event = m_call.event();
        LibConfigAppClientProp service(0, nullptr);
        if (service.getRestoreClients(xml, nullptr, static_cast<int>(m_source.options)) != 0) {
            event.Error(m_call.tag(), "Error fetching Client List by appType Id [%d]",
                        static_cast<int>(m_source.appType));
            return;
        }
        App::GetRestoreClientsResp response;
        if (XMLDecoder().unSerialize(response, xml, nullptr) != 0) {
            event.Error(m_call.tag(), "Unserialize Failed.Restore clients resp XML[%s]", xml.c_str());
            return;
        }
        const FkMessageBase* generic = response.getObjectAccessor(false, App::GetRestoreClientsRespFields::response);
        std::string error;
        if (generic && genericResponseCode(*generic, &error) != 0) {
            event.Error(m_call.tag(), "Error fetching Client List by appType Id [%d]. ErrorMessage [%s]",
                        static_cast<int>(m_source.appType), error.c_str());
            return;
        }
        auto* clients = response.getlistobject<App::RestoreClient>(App::GetRestoreClientsRespFields::clients, false);
        if (!clients) return;
        for (App::RestoreClient& destination : *clients) {
            const FkMessageBase* client = destination.getObjectAccessor(false, App::RestoreClientFields::client);
            const FkMessageBase* agent = destination.getObjectAccessor(false, App::RestoreClientFields::agentType);
            items.addRecord(
                Item::RestoreDestination,
                client ? static_cast<uint32_t>(client->getint64(KzEntities::ClientEntityFields::clientId)) : 0,
                client ? client->getstring(KzEntities::ClientEntityFields::clientName) : std::string());
            items.addInt(
                Item::RestoreDestinationType,
                agent ? static_cast<uint32_t>(agent->getint64(KzEntities::AgentTypeEntityFields::appTypeId)) : 0);
        }
    }

    void databaseDestinations(LegacyItems& items, int hidingUser) {
        GetCompatAppClient rows(nullptr);
        rows.setValues(hidingUser, static_cast<int>(m_source.appType), static_cast<int>(m_source.client),
                       m_source.instanceName.c_str(), static_cast<int>(m_source.options),
                       static_cast<int>(m_source.instanceId));
        int lastKept = 0, count = 0, rc;
        while ((rc = getNextRow(&rows, &count, -1, 0)) == 0) {
            const GetCompatAppClient_t& row = *rows.getDataPtr();
            const bool perInstance = restoresIntoInstance(static_cast<unsigned long>(row.o_destAppType));
            if (!perInstance && row.o_clientId == lastKept) continue;
            if (perInstance && !row.o_instanceName[0] && !(m_source.options & RestoreOption::KeepNamelessInstances))
                continue;
            lastKept = row.o_clientId;
            if ((m_source.options & RestoreOption::LeaveOutMonitoringProxies) && monitoringProxy(row.o_clientId))
                continue;
            destination(items, row);
        }
        if (rc != 100)
            m_call.event().Error(m_call.tag(), "Error fetching Client/AppType List. Error[%s]\n",
                                 rows.getErrorStr(rc).c_str());
    }

    void destination(LegacyItems& items, const GetCompatAppClient_t& row) {
        const uint32_t client = static_cast<uint32_t>(row.o_clientId);
        const unsigned long type = static_cast<unsigned long>(row.o_destAppType);
        items.addRecord(Item::RestoreDestination, client, row.o_clientName);
        if (restoresIntoInstance(type)) {
            const std::string name(row.o_instanceName, strnlen(row.o_instanceName, kInstanceNameLimit));
            items.addRecord(
                type == AppType::MySql ? Item::MySqlDestinationInstance : Item::PostgreSqlDestinationInstance,
                static_cast<uint32_t>(row.o_instanceId), name);
        }
        if (type == AppType::ActiveDirectory) directoryUser(items, client);
        items.addInt(Item::RestoreDestinationType, static_cast<uint32_t>(type));
    }

    void directoryUser(LegacyItems& items, uint32_t client) {
        ApplicationTypeGranAD agent(client, AppType::ActiveDirectory);
        std::string user;
        if (int rc = agent.getADUserName(user)) {
            m_call.event().Error(m_call.tag(), "Error getting AD user name for clientId [%d]. Error[%d]\n",
                                 static_cast<int>(client), rc);
            return;
        }
        if (!user.empty()) items.addText(Item::AccountUserName, user);
    }

    bool monitoringProxy(int client) {
        EvEvent& event = m_call.event();
        event.DebugLvl(m_call.tag(), 6, "APPGetProxyRoleForClient input, clientId[%d], filer[%s]", client,
                       m_sourceHost.c_str());
        APPGetProxyRoleForClient role(nullptr);
        role.setValues(client, m_sourceHost.c_str(), "false");
        if (getOneRow(&role, false, -1, 0) != 0) return false;
        const char* proxyRole = role.getDataPtr()->ProxyRole;
        if (!proxyRole) return false;
        event.DebugLvl(m_call.tag(), 6, "APPGetProxyRoleForClient output, Proxy role[%s]", proxyRole);
        return std::strcmp(proxyRole, "MONITORING") == 0;
    }

    LegacyCall& m_call;
    const RestoreSource& m_source;
    std::string m_sourceHost;
};

void readInstance(LegacyCall& call, RestoreSource& source, const char* item, unsigned length) {
    if (length > kInstanceRecordSize)
        call.event().Error(call.tag(), "Instance item of [%u] bytes is cut to its record of [%u] bytes", length,
                           kInstanceRecordSize);
    const unsigned kept = std::min(length, kInstanceRecordSize);
    source.instanceId = leadingNumber(item, kept);
    source.instanceName = kept > 4 ? std::string(item + 4, strnlen(item + 4, kept - 4)) : std::string();
}

}  // namespace

void EntityBrowseHandlers::onMsgGetRestoreClients(MessageInfo* info) {
    runLegacyFrame(*this, kGetRestoreClients, info, [&](LegacyCall& call, const NoRecord&) {
        RestoreSource source;
        unsigned id = 0, length = 0;
        for (char* item = call.firstItem(&id, &length); item; item = call.nextItem(&id, &length)) {
            switch (static_cast<ItemId>(id)) {
            case Item::SourceClient: source.client = leadingNumber(item, length); break;
            case Item::AgentEntry: source.appType = leadingNumber(item, length); break;
            case Item::InstanceEntry: readInstance(call, source, item, length); break;
            case Item::RestoreOptions: source.options = leadingNumber(item, length); break;
            case Item::End:
                call.sendReply(ReplyCode::RestoreClientList,
                               [&](LegacyItems& items) { RestoreList(call, source).write(items); });
                break;
            default: call.event().Error(call.tag(), "unknown type [%d]", static_cast<int>(id)); break;
            }
        }
        return 0L;
    });
}
