// The console's firewall configuration of a client or client group: its
// restrictions, port ranges, outgoing routes and options (FirewallOwner.h).

#include "Db/Tbl/APP_ClientGroupAssoc.h"
#include "Db/Tbl/APP_FWPortRange.h"
#include "Db/Tbl/APP_Firewall.h"
#include "Db/Tbl/App_FWOutGoingRoutes.h"
#include "Db/Tbl/App_FirewallOptions.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/KZClientGroup.h"
#include "platform/event/EvEvent.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/FirewallOwner.h"
#include "topology/TopologyHandlers.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The central server's own client is not locked down by default.
constexpr int kCentralServerClient = 2;
// The defaults of an owner without options row, as the shared
// FirewallOptions record holds them.
constexpr int kDefaultKeepAliveSeconds = 180;
constexpr int kDefaultTunnelInitSeconds = 30;

namespace Resp = EVGui::GetFirewallConfigRespFields;
namespace Options = EVGui::FirewallOptionsFields;

constexpr auto kGetFirewallConfiguration =
    XmlFrame::console("EvAppMgr::onMsgGetFirewallConfiguration").lines(kErrorcodeLines);

bool mayManageOwner(XmlCall& call) {
    auto& request = call.requestAs<EVGui::SetFirewallConfigReq>();
    auto* detail = request.getObjectAccessor<EVGui::ClientDetail>(true, EVGui::SetFirewallConfigReqFields::entity);
    const FirewallOwner owner = FirewallOwner::of(*detail);
    return owner.isClient ? call.security.canManageClient(call.userId, 0, owner.id) == 1
                          : call.security.canManageClientGroup(call.userId, 0, owner.id) == 1;
}

constexpr auto kSetFirewallConfiguration =
    XmlFrame::console("EvAppMgr::onMsgSetFirewallConfiguration").lines(kErrorcodeLines).owned().rights(mayManageOwner);

const char* yesNo(bool value) { return value ? "true" : "false"; }

// The detail of the other side of a restriction or route; false after a
// lookup that stops the read (logged).
bool targetDetail(int forClientId, int forClientGroupId, bool groupNotFoundStops, EVGui::ClientDetail& detail) {
    const bool isClient = forClientId != 0;
    const int id = isClient ? forClientId : forClientGroupId;
    std::string name, error;
    const int rc = firewallEntityName(isClient, id, name, error);
    if (rc != 0 && (isClient || groupNotFoundStops || rc != 100)) {
        if (isClient)
            EvDebug::Error(kGetFirewallConfiguration.tag,
                           "Failed to get client name for Client Id [%d]. Error [%d ...\n%s].", id, rc, error.c_str());
        else
            EvDebug::Error(kGetFirewallConfiguration.tag,
                           groupNotFoundStops
                               ? "Failed to get client group name for Client group Id [%d]. Error [%d "
                                 "...\n%s]."
                               : "Failed to get client group name for Group Id [%d]. Error [%d ...\n%s].",
                           id, rc, error.c_str());
        return false;
    }
    detail = firewallClientDetail(isClient, id, name);
    return true;
}

// Whether `table` holds a row for the selection set on it (one or more); an
// error counts as none.
bool holdsRow(DBtable& table) {
    int rows = 0;
    return getNextRow(&table, &rows, -1, 0) == 0;
}

// The group a client without configuration inherits from: the first of its
// groups that has rows of its own; 0 when none.
int inheritedGroup(int clientId) {
    const char* tag = kGetFirewallConfiguration.tag;
    constexpr int kFlag = FirewallOwner::kOtherWritersFlag;
    APP_ClientGroupAssoc memberships(nullptr);
    memberships.setWhere("clientId = %d", clientId);
    int rows = 0, rc;
    while ((rc = getNextRow(&memberships, &rows, -1, 0)) == 0) {
        const int group = memberships.getDataPtr()->clientGroupId;
        if (group == 0) continue;
        APP_Firewall restrictions(nullptr);
        restrictions.setWhere("clientGroupId = %d AND flag <> %d", group, kFlag);
        APP_FWPortRange ports(nullptr);
        ports.setWhere("clientGroupId = %d", group);
        App_FirewallOptions options(nullptr);
        options.setWhere("clientGroupId = %d AND flag <> %d", group, kFlag);
        App_FWOutGoingRoutes routes(nullptr);
        routes.setWhere("clientGroupId = %d AND flag <> %d ", group, kFlag);
        if (holdsRow(restrictions) || holdsRow(ports) || holdsRow(options) || holdsRow(routes)) return group;
    }
    if (rc != 100)
        EvDebug::Error(tag, "Failed to get Client Group for Client  [%d]. Error [%d ...\n%s].", clientId, rc,
                       memberships.getErrorStr(rc).c_str());
    return 0;
}

// The DMZ proxies, clients and groups in their options' order, each named:
// the options read once, then the names of each kind at once. False after a
// read that fails or a proxy whose entity is gone (logged).
bool readDmzList(EVGui::GetFirewallConfigResp& response) {
    struct Proxy {
        bool isClient;
        int id;
    };
    struct Kind {
        std::vector<int> ids;
        std::unordered_map<int, std::string> names;
        std::string error;
        int rc = 0;
    } kinds[2];  // groups, clients
    std::vector<Proxy> proxies;
    App_FirewallOptions options(nullptr);
    options.setWhere("isDMZ = 1");
    int rows = 0, rc = 0;
    while ((rc = getNextRow(&options, &rows, -1, 0)) == 0) {
        const App_FirewallOptions_t& row = *options.getDataPtr();
        const bool isClient = row.clientId != 0;
        proxies.push_back({isClient, isClient ? row.clientId : row.clientGroupId});
        kinds[isClient].ids.push_back(proxies.back().id);
    }
    if (rc != 100) return false;
    for (const bool isClient : {false, true}) {
        Kind& kind = kinds[isClient];
        kind.rc = firewallEntityNames(isClient, kind.ids, kind.names, kind.error);
    }
    std::vector<EVGui::ClientDetail> dmzList;
    dmzList.reserve(proxies.size());
    for (const Proxy& proxy : proxies) {
        const Kind& kind = kinds[proxy.isClient];
        const auto name = kind.names.find(proxy.id);
        if (kind.rc != 0 || name == kind.names.end()) {
            EvDebug::Error(kGetFirewallConfiguration.tag,
                           proxy.isClient ? "Failed to get client name for Client Id [%d]. Error [%d ...\n%s]."
                                          : "Failed to get client group name for Group Id [%d]. Error [%d ...\n%s].",
                           proxy.id, kind.rc != 0 ? kind.rc : 100, kind.error.c_str());
            return false;
        }
        dmzList.push_back(firewallClientDetail(proxy.isClient, proxy.id, name->second));
    }
    response.setlistobject(Resp::dmzList, dmzList);
    return true;
}

enum class ReadEnd { Complete, Stopped, RouteNotDecoded };

// Fills `response` step by step as the read gets on; a step that fails
// leaves the later fields unset.
ReadEnd readConfiguration(const FirewallOwner& owner, EVGui::GetFirewallConfigResp& response) {
    const char* tag = kGetFirewallConfiguration.tag;
    APP_Firewall restrictions(nullptr);
    owner.selectFlagged(restrictions);
    std::vector<EVGui::RestrictionTo> restrictionList;
    int rows = 0, rc;
    while ((rc = getNextRow(&restrictions, &rows, -1, 0)) == 0) {
        const APP_Firewall_t& row = *restrictions.getDataPtr();
        EVGui::RestrictionTo restriction;
        EVGui::ClientDetail detail;
        if (!targetDetail(row.forClientId, row.forClientGroupId, true, detail)) return ReadEnd::Stopped;
        restriction.setObjectAccessor(EVGui::RestrictionToFields::entity, detail);
        restriction.setint64(EVGui::RestrictionToFields::restrictionType, row.restrictionType);
        restrictionList.push_back(restriction);
    }
    if (rc != 100) {
        EvDebug::Error(tag, "Failed to get firewall settings for Client [%d]. Error [%d ...\n%s].", owner.id, rc,
                       restrictions.getErrorStr(rc).c_str());
        return ReadEnd::Stopped;
    }

    APP_FWPortRange ports(nullptr);
    owner.selectAll(ports);
    std::vector<EVGui::PortRange> portList;
    rows = 0;
    while ((rc = getNextRow(&ports, &rows, -1, 0)) == 0) {
        EVGui::PortRange range;
        range.setint64(EVGui::PortRangeFields::startPort, ports.getDataPtr()->startPort);
        range.setint64(EVGui::PortRangeFields::endPort, ports.getDataPtr()->endPort);
        portList.push_back(range);
    }
    if (rc != 100) {
        EvDebug::Error(tag, "Failed to get portRange for id [%d]. Error [%d ...\n%s].", owner.id, rc,
                       ports.getErrorStr(rc).c_str());
        return ReadEnd::Stopped;
    }
    response.setlistobject(Resp::restrictions, restrictionList);
    response.setlistobject(Resp::portRanges, portList);

    App_FWOutGoingRoutes routes(nullptr);
    owner.selectFlagged(routes);
    std::vector<EVGui::FirewallOutGoingRoutes> routeList;
    rows = 0;
    while ((rc = getNextRow(&routes, &rows, -1, 0)) == 0) {
        const App_FWOutGoingRoutes_t& row = *routes.getDataPtr();
        EVGui::FirewallOutGoingRoutes route;
        EVGui::ClientDetail detail;
        if (!targetDetail(row.forClientId, row.forClientGroupId, false, detail)) return ReadEnd::Stopped;
        route.setObjectAccessor(EVGui::FirewallOutGoingRoutesFields::entity, detail);
        // A route stored without options answers empty options.
        EVGui::FireWallOutGoingRouteOptions routeOptions;
        if (row.fwOutGoingRouteOptions && *row.fwOutGoingRouteOptions)
            if (int code = routeOptions.unserialize(row.fwOutGoingRouteOptions)) {
                EvDebug::Error(tag, "Errorcode [%d] returned from unserialize.", code);
                return ReadEnd::RouteNotDecoded;
            }
        route.setObjectAccessor(EVGui::FirewallOutGoingRoutesFields::routeOptions, routeOptions);
        routeList.push_back(route);
    }
    if (rc != 100) {
        EvDebug::Error(tag, "Failed to get Outgoing routes for id [%d]. Error [%d ...\n%s].", owner.id, rc,
                       routes.getErrorStr(rc).c_str());
        return ReadEnd::Stopped;
    }
    response.setlistobject(Resp::outGoingRoutes, routeList);

    App_FirewallOptions stored(nullptr);
    owner.selectFlagged(stored);
    rc = getOneRow(&stored, false, 0, 0);
    if (rc != 0 && rc != 100) {
        EvDebug::Error(tag, "Failed to get firewall options for Client/Group Id [%d]. Error [%d ...\n%s].", owner.id,
                       rc, stored.getErrorStr(rc).c_str());
        return ReadEnd::Stopped;
    }
    const bool noOptions = rc == 100;
    EVGui::FirewallOptions options;
    if (noOptions) {
        options.setint64(Options::isDMZ, 0);
        options.setint64(Options::tunnelConnectionPort, 0);
        options.setint64(Options::keepAliveSeconds, kDefaultKeepAliveSeconds);
        options.setint64(Options::tunnelInitSeconds, kDefaultTunnelInitSeconds);
        options.setint64(Options::forceSSL, 0);
        options.setint64(Options::lockDown, owner.isClient && owner.id != kCentralServerClient ? 1 : 0);
    } else {
        const App_FirewallOptions_t& row = *stored.getDataPtr();
        options.setint64(Options::isDMZ, row.isDMZ != 0);
        options.setint64(Options::tunnelConnectionPort, row.tunnelconnectionPort);
        options.setint64(Options::keepAliveSeconds, row.keepAliveSeconds);
        options.setint64(Options::tunnelInitSeconds, row.tunnelInitSeconds);
        options.setint64(Options::forceSSL, row.foreceSSL != 0);
        options.setint64(Options::lockDown, row.lockDown != 0);
        options.setint64(Options::bindOpenPortsOnly, row.bindOpenPortsOnly != 0);
    }
    response.setObjectAccessor(Resp::options, options);

    if (!readDmzList(response)) return ReadEnd::Stopped;

    const bool unconfigured = restrictionList.empty() && portList.empty() && routeList.empty() && noOptions;
    EvDebug::DebugLvl(tag, 6,
                      "isFireWallTblEmpty = [%s] & isFWPortRangeTblEmpty = [%s] & isFWOutgoingRoutesTblEmpty = [%s] "
                      "& isFirewallOptionsTblEmpty = [%s]",
                      yesNo(restrictionList.empty()), yesNo(portList.empty()), yesNo(routeList.empty()),
                      yesNo(noOptions));
    response.setint64(Resp::notConfigured, unconfigured ? 1 : 0);
    if (!unconfigured || !owner.isClient) return ReadEnd::Complete;
    if (const int group = inheritedGroup(owner.id)) {
        std::string name;
        KZClientGroup(static_cast<unsigned long>(group)).getName(name, nullptr);
        if (name.empty()) {
            EvDebug::Error(tag, "Unable to retrieve the inherited client group name for clientid [%d]", owner.id);
        } else {
            EvDebug::DebugLvl(tag, 8, "Setting the client group name inherited from [%s]", name.c_str());
            response.setstring(Resp::inheritedGroupName, name);
        }
    } else {
        EvDebug::DebugLvl(tag, 8, "No client group name found for clientid [%d]", owner.id);
    }
    return ReadEnd::Complete;
}

// Removes the owner's rows of the four tables; false after a failure (logged).
bool removeConfiguration(const FirewallOwner& owner, DBtran* tran) {
    const char* tag = kSetFirewallConfiguration.tag;
    APP_Firewall restrictions(tran);
    App_FWOutGoingRoutes routes(tran);
    App_FirewallOptions options(tran);
    APP_FWPortRange ports(tran);
    owner.selectFlagged(restrictions);
    owner.selectFlagged(routes);
    owner.selectFlagged(options);
    owner.selectAll(ports);
    const struct {
        DBtable& table;
        const char* line;
    } steps[] = {
        {restrictions, "Failed to Delete Existing firewall settings for id [%d]. Error [%d ...\n%s]."},
        {routes, "Failed to Delete Existing firewall outgoing routes settings for id [%d]. Error [%d ...\n%s]."},
        {options, "Failed to Delete Existing firewall options settings for id [%d]. Error [%d ...\n%s]."},
        {ports, "Failed to Delete Existing PortRange for id [%d]. Error [%d ...\n%s]."},
    };
    for (const auto& step : steps) {
        const int rc = step.table.rowDelete();
        if (rc != 0 && rc != 100) {
            EvDebug::Error(tag, step.line, owner.id, rc, step.table.getErrorStr(rc).c_str());
            return false;
        }
    }
    return true;
}

// Writes the request's configuration for the owner; false after a failure (logged).
bool writeConfiguration(const FirewallOwner& owner, EVGui::SetFirewallConfigReq& request, DBtran* tran) {
    namespace Req = EVGui::SetFirewallConfigReqFields;
    const char* tag = kSetFirewallConfiguration.tag;
    if (auto* list = request.getlistobject<EVGui::RestrictionTo>(Req::restrictions, false))
        for (EVGui::RestrictionTo& restriction : *list) {
            APP_Firewall table(tran);
            APP_Firewall_t& row = *table.getDataPtr();
            owner.own(row);
            auto* detail = restriction.getObjectAccessor<EVGui::ClientDetail>(true, EVGui::RestrictionToFields::entity);
            setFirewallTarget(row, *detail);
            row.restrictionType = static_cast<int>(restriction.getint64(EVGui::RestrictionToFields::restrictionType));
            if (int rc = table.rowInsert()) {
                EvDebug::Error(tag,
                               "Failed to Insert firewall settings for source id [%d] and destination id [%d]. Error "
                               "[%d ...\n%s].",
                               owner.id, static_cast<int>(detail->getint64(EVGui::ClientDetailFields::id)), rc,
                               table.getErrorStr(rc).c_str());
                return false;
            }
        }
    if (auto* list = request.getlistobject<EVGui::PortRange>(Req::portRanges, false))
        for (const EVGui::PortRange& range : *list) {
            APP_FWPortRange table(tran);
            APP_FWPortRange_t& row = *table.getDataPtr();
            owner.own(row);
            row.startPort = static_cast<int>(range.getint64(EVGui::PortRangeFields::startPort));
            row.endPort = static_cast<int>(range.getint64(EVGui::PortRangeFields::endPort));
            if (int rc = table.rowInsert()) {
                EvDebug::Error(tag, "Failed to Insert port range for d [%d] . Error [%d ...\n%s].", owner.id, rc,
                               table.getErrorStr(rc).c_str());
                return false;
            }
        }
    if (auto* list = request.getlistobject<EVGui::FirewallOutGoingRoutes>(Req::outGoingRoutes, false))
        for (EVGui::FirewallOutGoingRoutes& route : *list) {
            namespace Route = EVGui::FirewallOutGoingRoutesFields;
            auto* detail = route.getObjectAccessor<EVGui::ClientDetail>(true, Route::entity);
            std::string routeOptions;
            if (auto* stored = route.getObjectAccessor<EVGui::FireWallOutGoingRouteOptions>(false, Route::routeOptions))
                stored->serialize(routeOptions, true);
            App_FWOutGoingRoutes table(tran);
            App_FWOutGoingRoutes_t row;
            owner.own(row);
            setFirewallTarget(row, *detail);
            row.fwOutGoingRouteOptions = new char[routeOptions.size() + 1];
            routeOptions.copy(row.fwOutGoingRouteOptions, routeOptions.size());
            row.fwOutGoingRouteOptions[routeOptions.size()] = '\0';
            table.setValues(&row);
            if (int rc = table.rowInsert()) {
                EvDebug::Error(tag,
                               "Failed to Insert firewall outgoing routes settings for source id [%d] and destination "
                               "id [%d]. Error [%d ...\n%s].",
                               owner.id, static_cast<int>(detail->getint64(EVGui::ClientDetailFields::id)), rc,
                               table.getErrorStr(rc).c_str());
                return false;
            }
        }

    App_FirewallOptions table(tran);
    App_FirewallOptions_t& row = *table.getDataPtr();
    owner.own(row);
    row.extendedProperties = new char[1]{};
    if (auto* options = request.getObjectAccessor<EVGui::FirewallOptions>(false, Req::options)) {
        row.isDMZ = options->getint64(Options::isDMZ) != 0;
        row.tunnelconnectionPort = static_cast<int>(options->getint64(Options::tunnelConnectionPort));
        row.keepAliveSeconds = static_cast<int>(options->getint64(Options::keepAliveSeconds));
        row.tunnelInitSeconds = static_cast<int>(options->getint64(Options::tunnelInitSeconds));
        row.foreceSSL = options->getint64(Options::forceSSL) != 0;
        row.lockDown = options->getint64(Options::lockDown) != 0;
        row.bindOpenPortsOnly = options->getint64(Options::bindOpenPortsOnly) != 0;
    } else {
        // Without an options block the owner keeps the protection the get
        // answers for an owner without options, not all zeros.
        row.keepAliveSeconds = kDefaultKeepAliveSeconds;
        row.tunnelInitSeconds = kDefaultTunnelInitSeconds;
        row.lockDown = owner.isClient && owner.id != kCentralServerClient ? 1 : 0;
    }
    if (int rc = table.rowInsert()) {
        EvDebug::Error(tag, "Failed to Insert firewall options settings for source id [%d]. Error [%d ...\n%s].",
                       owner.id, rc, table.getErrorStr(rc).c_str());
        return false;
    }
    return true;
}

}  // namespace

long TopologyHandlers::onMsgGetFirewallConfiguration(MessageInfo* info, std::string& xml) {
    EVGui::GetFirewallConfigReq request;
    return runXmlFrame(kGetFirewallConfiguration, info, xml, &request, [&](XmlCall& call) {
        auto* detail = request.getObjectAccessor<EVGui::ClientDetail>(true, EVGui::GetFirewallConfigReqFields::entity);
        EVGui::GetFirewallConfigResp response;
        if (readConfiguration(FirewallOwner::of(*detail), response) == ReadEnd::RouteNotDecoded)
            return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        EvDebug::DebugLvl(call.frame.tag, 3, "Output XML String is [%s]", response.logXML().c_str());
        return call.respond(response);
    });
}

long TopologyHandlers::onMsgSetFirewallConfiguration(MessageInfo* info, std::string& xml) {
    EVGui::SetFirewallConfigReq request;
    return runXmlFrame(kSetFirewallConfiguration, info, xml, &request, [&](XmlCall& call) {
        namespace Req = EVGui::SetFirewallConfigReqFields;
        EvDebug::DebugLvl(call.frame.tag, 3, "Input XML String is [%s]", request.logXML().c_str());
        const FirewallOwner owner =
            FirewallOwner::of(*request.getObjectAccessor<EVGui::ClientDetail>(true, Req::entity));
        if (!removeConfiguration(owner, call.tran)) return call.fail(std::string());
        if (request.getint64(Req::inherit) != 0) {
            EvDebug::DebugLvl(call.frame.tag, 3, "%s",
                              "As inheriting from client group, hence removing the client's firewall config");
            return call.respondGeneric();
        }
        if (!writeConfiguration(owner, request, call.tran)) return call.fail(std::string());
        return call.respondGeneric();
    });
}
