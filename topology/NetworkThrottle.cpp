// Network throttling: the rows of APP_NetworkThrottle (one per destination,
// a client or a client group) and APP_NetworkThrottleOptions (the owner's
// schedule text) of a client or client group (FirewallOwner.h), and the
// switch kept by the entity library.

#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_ClientGroup.h"
#include "Db/Tbl/APP_NetworkThrottle.h"
#include "Db/Tbl/APP_NetworkThrottleOptions.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/FirewallOwner.h"
#include "topology/TopologyHandlers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Get = EVGui::GetNetworkThrottleReqFields;
namespace Resp = EVGui::GetNetworkThrottleRespFields;
namespace Set = EVGui::SetNetworkThrottleReqFields;
namespace Client = KzEntities::ClientEntityFields;
namespace Group = KzEntities::ClientGroupEntityFields;

constexpr const char* kNoEntity = "The request names neither a client nor a client group.";
constexpr const char* kNoSuchClient = "The request names a client by an id that no client can have.";

// The client of the first field when its id is not 0, else the group of the
// second; none when both are 0.
std::optional<FirewallOwner> ownerOf(FkMessageBase& request, const FkField& clientField, const FkField& groupField) {
    if (auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(false, clientField))
        if (const auto id = client->getint64(Client::clientId)) return FirewallOwner{true, static_cast<int>(id)};
    if (auto* group = request.getObjectAccessor<KzEntities::ClientGroupEntity>(false, groupField))
        if (const auto id = group->getint64(Group::clientGroupId)) return FirewallOwner{false, static_cast<int>(id)};
    return std::nullopt;
}

// Whether every client the set request names has an id a client can have:
// their field also holds the unsigned form of -1 that lists answer, so the
// decoder takes every 32-bit number.
bool clientIdsValid(EVGui::SetNetworkThrottleReq& request) {
    auto valid = [](const KzEntities::ClientEntity& client) {
        const int64_t id = client.getint64(Client::clientId);
        return id >= 0 && id <= INT32_MAX;
    };
    if (auto* owner = request.getObjectAccessor<KzEntities::ClientEntity>(false, Set::client))
        if (!valid(*owner)) return false;
    if (auto* clients = request.getlistobject<KzEntities::ClientEntity>(Set::clients, false))
        for (const KzEntities::ClientEntity& client : *clients)
            if (!valid(client)) return false;
    return true;
}

// The stored switch, on when none is stored; the read's status, 0 when
// nothing is stored.
int readSwitch(const FirewallOwner& owner, bool& enabled) {
    enabled = true;
    const int status =
        owner.isClient
            ? ClientProperties(static_cast<unsigned long>(owner.id)).isNetworkThrottleEnabled(enabled, nullptr)
            : KZClientGroup(static_cast<unsigned long>(owner.id)).isNetworkThrottleEnabled(enabled, nullptr);
    return status == kEntityNotFound ? kEntityOk : status;
}

// The stored switch for the get; on when none is stored or it cannot be read.
bool throttleEnabled(const FirewallOwner& owner) {
    bool enabled = true;
    readSwitch(owner, enabled);
    return enabled;
}

constexpr auto kGetNetworkThrottle = XmlFrame::console("EvAppMgr::onMsgGetNetworkThrottle")
                                         .lines(kErrorcodeLines.withDecode("Error [%d] returned from unserialize."));

bool mayManageOwner(XmlCall& call) {
    const auto owner = ownerOf(*call.request, Set::client, Set::clientGroup);
    if (!owner) return true;  // the worker refuses it
    return owner->isClient ? call.security.canManageClient(call.userId, 0, owner->id) == 1
                           : call.security.canManageClientGroup(call.userId, 0, owner->id) == 1;
}

constexpr auto kSetNetworkThrottle =
    XmlFrame::console("EvAppMgr::onMsgSetNetworkThrottle").lines(kErrorcodeLines).owned().rights(mayManageOwner);

// Fills the destination lists; false after a lookup or fetch that ends the
// read (logged).
bool readDestinations(const FirewallOwner& owner, EVGui::GetNetworkThrottleResp& response) {
    const char* tag = kGetNetworkThrottle.tag;
    APP_NetworkThrottle rows(nullptr);
    owner.selectAll(rows);
    std::vector<KzEntities::ClientEntity> clients;
    std::vector<KzEntities::ClientGroupEntity> groups;
    int count = 0, rc;
    while ((rc = getNextRow(&rows, &count, -1, 0)) == 0) {
        const APP_NetworkThrottle_t& row = *rows.getDataPtr();
        if (row.forClientId != 0) {
            APP_Client client(nullptr);
            client.setWhere("id = %d", row.forClientId);
            if (int found = getOneRow(&client, false, 0, 0)) {
                EvDebug::Error(tag, "Failed to get client name for Client Id [%d]. Error [%d ...\n%s].",
                               row.forClientId, found, client.getErrorStr(found).c_str());
                return false;
            }
            KzEntities::ClientEntity entity;
            entity.setint64(Client::clientId, row.forClientId);
            entity.setstring(Client::clientName, client.getDataPtr()->name);
            entity.setstring(Client::hostName, client.getDataPtr()->net_hostname);
            clients.push_back(entity);
        } else {
            APP_ClientGroup group(nullptr);
            group.setWhere("id = %d", row.forClientGroupId);
            if (int found = getOneRow(&group, false, 0, 0)) {
                EvDebug::Error(tag, "Failed to get client group name for Client group Id [%d]. Error [%d ...\n%s].",
                               row.forClientGroupId, found, group.getErrorStr(found).c_str());
                return false;
            }
            KzEntities::ClientGroupEntity entity;
            entity.setint64(Group::clientGroupId, row.forClientGroupId);
            entity.setstring(Group::clientGroupName, group.getDataPtr()->name);
            groups.push_back(entity);
        }
    }
    if (rc != 100) {
        EvDebug::Error(tag, "Failed to get network throttle settings for Client/ClientGroup [%d]. Error [%d ...\n%s].",
                       owner.id, rc, rows.getErrorStr(rc).c_str());
        return false;
    }
    response.setlistobject(Resp::clients, clients);
    response.setlistobject(Resp::clientGroups, groups);
    return true;
}

// Field 3 from the owner's options row; unset without a row or a text.
void readSchedule(const FirewallOwner& owner, EVGui::GetNetworkThrottleResp& response) {
    APP_NetworkThrottleOptions options(nullptr);
    owner.selectAll(options);
    const int rc = getOneRow(&options, false, 0, 0);
    if (rc != 0 && rc != 100)
        EvDebug::Error(kGetNetworkThrottle.tag, "Failed to get throttling options for id [%d]. Error [%d ...\n%s].",
                       owner.id, rc, options.getErrorStr(rc).c_str());
    const char* text = rc == 0 ? options.getDataPtr()->NetworkThrottleOptions : nullptr;
    if (text == nullptr) return;
    // A text that does not decode gives what the decoder filled in.
    EVGui::ThrottleScheduleOptionList schedule;
    schedule.unserialize(text);
    response.setObjectAccessor(Resp::schedule, schedule);
}

// Writes the switch when the request changes it; a switch that cannot be
// read is not taken as unchanged.
int writeSwitch(const FirewallOwner& owner, bool enabled, DBtran* tran) {
    bool stored = true;
    if (int rc = readSwitch(owner, stored)) return rc;
    if (stored == enabled) return 0;
    if (owner.isClient)
        return ClientProperties(static_cast<unsigned long>(owner.id)).setNetworkThrottleEnabled(enabled, tran);
    KZClientGroup group(static_cast<unsigned long>(owner.id));
    enabled ? group.enableNetworkThrottle(tran) : group.disableNetworkThrottle(tran);
    return group.update(tran);
}

// Removes the owner's rows of both tables; false after a failure (logged).
bool removeSettings(const FirewallOwner& owner, DBtran* tran) {
    APP_NetworkThrottle destinations(tran);
    APP_NetworkThrottleOptions options(tran);
    owner.selectAll(destinations);
    owner.selectAll(options);
    const struct {
        DBtable& table;
        const char* line;
    } steps[] = {
        {destinations, "Failed to Delete Existing network throttle settings for id [%d]. Error [%d ...\n%s]."},
        {options,
         "Failed to Delete Existing network throttle schedule options settings for id [%d]. Error [%d ...\n%s]."},
    };
    for (const auto& step : steps) {
        const int rc = step.table.rowDelete();
        if (rc != 0 && rc != 100) {
            EvDebug::Error(kSetNetworkThrottle.tag, step.line, owner.id, rc, step.table.getErrorStr(rc).c_str());
            return false;
        }
    }
    return true;
}

// One destination row; false after a failed insert (logged).
bool insertDestination(const FirewallOwner& owner, bool isClient, int id, DBtran* tran) {
    APP_NetworkThrottle table(tran);
    APP_NetworkThrottle_t& row = *table.getDataPtr();
    owner.own(row);
    row.forClientId = isClient ? id : 0;
    row.forClientGroupId = isClient ? 0 : id;
    if (int rc = table.rowInsert()) {
        EvDebug::Error(kSetNetworkThrottle.tag,
                       "Failed to Insert network throttle for source id [%d] and destination id [%d]. Error [%d "
                       "...\n%s].",
                       owner.id, id, rc, table.getErrorStr(rc).c_str());
        return false;
    }
    return true;
}

// The request's destinations and schedule; false after a failure (logged).
bool writeSettings(const FirewallOwner& owner, EVGui::SetNetworkThrottleReq& request, DBtran* tran) {
    if (auto* clients = request.getlistobject<KzEntities::ClientEntity>(Set::clients, false))
        for (const KzEntities::ClientEntity& client : *clients)
            if (!insertDestination(owner, true, static_cast<int>(client.getint64(Client::clientId)), tran))
                return false;
    if (auto* groups = request.getlistobject<KzEntities::ClientGroupEntity>(Set::clientGroups, false))
        for (const KzEntities::ClientGroupEntity& group : *groups)
            if (!insertDestination(owner, false, static_cast<int>(group.getint64(Group::clientGroupId)), tran))
                return false;
    std::string schedule;
    if (auto* stored = request.getObjectAccessor<EVGui::ThrottleScheduleOptionList>(false, Set::schedule))
        stored->serialize(schedule, true);
    else
        EVGui::ThrottleScheduleOptionList().serialize(schedule, true);
    APP_NetworkThrottleOptions table(tran);
    APP_NetworkThrottleOptions_t& row = *table.getDataPtr();
    owner.own(row);
    row.NetworkThrottleOptions = new char[schedule.size() + 1];
    schedule.copy(row.NetworkThrottleOptions, schedule.size());
    row.NetworkThrottleOptions[schedule.size()] = '\0';
    if (int rc = table.rowInsert()) {
        EvDebug::Error(kSetNetworkThrottle.tag,
                       "Failed to Insert network throttle schedule option for id [%d]. Error [%d ...\n%s].", owner.id,
                       rc, table.getErrorStr(rc).c_str());
        return false;
    }
    return true;
}

}  // namespace

long TopologyHandlers::onMsgGetNetworkThrottle(MessageInfo* info, std::string& xml) {
    EVGui::GetNetworkThrottleReq request;
    return runXmlFrame(kGetNetworkThrottle, info, xml, &request, [&](XmlCall& call) {
        const auto owner = ownerOf(request, Get::client, Get::clientGroup);
        if (!owner) return call.fail(std::string(kNoEntity));
        EVGui::GetNetworkThrottleResp response;
        response.setint64(Resp::enabled, throttleEnabled(*owner) ? 1 : 0);
        if (readDestinations(*owner, response)) readSchedule(*owner, response);
        EvDebug::DebugLvl(call.frame.tag, 3, "Output XML String is [%s]", response.logXML().c_str());
        return call.respond(response);
    });
}

long TopologyHandlers::onMsgSetNetworkThrottle(MessageInfo* info, std::string& xml) {
    EVGui::SetNetworkThrottleReq request;
    // The outcome travels in the answer.
    runXmlFrame(kSetNetworkThrottle, info, xml, &request, [&](XmlCall& call) {
        EvDebug::DebugLvl(call.frame.tag, 3, "Input XML String is [%s]", request.logXML().c_str());
        if (!clientIdsValid(request)) return call.fail(std::string(kNoSuchClient));
        const auto owner = ownerOf(request, Set::client, Set::clientGroup);
        if (!owner) return call.fail(std::string(kNoEntity));
        if (int rc = writeSwitch(*owner, request.getint64(Set::enabled) != 0, call.tran)) {
            EvDebug::Error(call.frame.tag, "Errorcode [%d] returned while switching network throttling for id [%d].",
                           rc, owner->id);
            return call.fail(std::string());
        }
        if (!removeSettings(*owner, call.tran) || !writeSettings(*owner, request, call.tran))
            return call.fail(std::string());
        return call.respondGeneric();
    });
    return 0;
}
