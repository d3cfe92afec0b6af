// The search-engine clouds and the servers of one cloud.

#include "Db/Proc/AppGetCloudListWithStatus.h"
#include "Db/Tbl/APP_Client.h"
#include "catalogue/messages/ReportsSearch.h"
#include "framework/XmlCall.h"
#include "msg/EVGui.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/rows/CandidateClientRows.h"
#include "platform/entity/rows/SearchCloudRows.h"
#include "platform/entity/stores/ContentIndexEngine.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "reports/search/SearchEngineFrame.h"

#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

namespace ListReq = EVGui::FASTCloudListReqFields;
namespace ListResp = EVGui::FASTCloudListRespFields;
namespace CloudFields = EVGui::CloudsFields;
namespace ServersReq = EVGui::FASTCloudServersReqFields;
namespace ServerFields = EVGui::FASTCloudServerFields;
namespace IdName = EVGui::utf8IdNameFields;

constexpr int kVisibilityCapability = 25;

constexpr auto kClouds = searchEngineReading("lookupFASTClouds");
constexpr auto kCloudServers = searchEngineReading("lookupFASTCloudServers");

EVGui::utf8IdName idName(long long id, const std::string& name) {
    EVGui::utf8IdName entry;
    entry.setint64(IdName::id, id);
    entry.setstring(IdName::name, name);
    return entry;
}

// The clouds' rows as the procedure answers them: all of them, in its order;
// a procedure that fails lists none.
std::vector<AppGetCloudListWithStatus_t> cloudRows(const FkMessageBase& request) {
    AppGetCloudListWithStatus procedure(nullptr);
    procedure.setValues(static_cast<int>(request.getint64(ListReq::cloudId)),
                        request.getint64(ListReq::withAnalytics) != 0 ? 1 : 0, 0);
    std::vector<AppGetCloudListWithStatus_t> rows;
    while (getNextRow(&procedure, nullptr, -1, 0) == 0) rows.push_back(*procedure.getDataPtr());
    return rows;
}

}  // namespace

long ReportsSearchHandlers::lookupFASTClouds(MessageInfo* info, std::string& xml) {
    EVGui::FASTCloudListReq request;
    EvSecurityMgr security(static_cast<long long>(info->requestValue()));
    const bool visible = security.userHasCapability(info->userId, kVisibilityCapability) == 1;
    // A caller who may not see the clouds gets the empty list; the request is not read.
    return runXmlFrame(kClouds, info, xml, visible ? &request : nullptr, [&](XmlCall& call) -> long {
        EVGui::FASTCloudListResp response;
        if (!visible) {
            EvDebug::Error(call.frame.tag, "User [%s] does not have visibility permissions for Rarazize",
                           searchEngineCaller(call).c_str());
            return call.respond(response);
        }
        auto* clouds = response.getlistobject<EVGui::Clouds>(ListResp::clouds, true);
        auto* unityClouds = response.getlistobject<EVGui::Clouds>(ListResp::unityServerClouds, true);
        const std::vector<AppGetCloudListWithStatus_t> rows = cloudRows(request);
        std::vector<long long> ids;
        ids.reserve(rows.size());
        for (const AppGetCloudListWithStatus_t& row : rows) ids.push_back(row.cloudId);
        std::unordered_set<long long> unityServers;
        std::string error;
        // Flags that cannot be read list nothing, as a failing procedure does.
        if (long rc = SearchCloudRows::unityServerClouds(ids, unityServers, error)) {
            EvDebug::Error(call.frame.tag, "The clouds' unity-server flags were not read: [%ld] %s", rc, error.c_str());
            return call.respond(response);
        }
        EVGui::Clouds entry;
        for (const AppGetCloudListWithStatus_t& row : rows) {
            entry.setObjectAccessor(CloudFields::cloud, idName(row.cloudId, row.cloudName));
            entry.setint64(CloudFields::status, row.status);
            entry.setint64(CloudFields::isMultiNode, row.isMultiNode != 0 ? 1 : 0);
            entry.setint64(CloudFields::indexType, row.indexType);
            entry.setint64(CloudFields::engineType, row.engineType);
            (unityServers.count(row.cloudId) ? unityClouds : clouds)->push_back(entry);
        }
        return call.respond(response);
    });
}

long ReportsSearchHandlers::lookupFASTCloudServers(MessageInfo* info, std::string& xml) {
    EVGui::FASTCloudServersReq request;
    return runXmlFrame(kCloudServers, info, xml, &request, [&](XmlCall& call) -> long {
        ContentIndexEngine engine(static_cast<unsigned long long>(request.getint64(ServersReq::cloudId)));
        std::list<unsigned long> clients, types;
        std::string error;
        if (int rc = engine.getCloudClientList(clients, types, error, nullptr)) {
            EvDebug::Error(call.frame.tag, "Error [%d-%s] returned from getCloudClientList.", rc, error.c_str());
            return call.fail(Msg::SearchEnginesNotRead);
        }
        const std::vector<unsigned long> ids(clients.begin(), clients.end());
        std::unordered_map<unsigned long, std::string> names;
        names.reserve(ids.size());
        // Names that cannot be read list each server as "dummy", as a client without a row.
        if (long rc = CandidateClientRows::names(ids, names, &error))
            EvDebug::Error(call.frame.tag, "The servers' names were not read: [%ld] %s", rc, error.c_str());
        EVGui::FASTCloudServersResp response;
        auto* servers =
            response.getlistobject<EVGui::FASTCloudServer>(EVGui::FASTCloudServersRespFields::servers, true);
        servers->reserve(ids.size());
        auto type = types.begin();
        for (auto client = ids.begin(); client != ids.end(); ++client, ++type) {
            const auto found = names.find(*client);
            // A name as the client's fixed-width field keeps it.
            const std::string_view name = found == names.end()
                                              ? std::string_view("dummy")
                                              : utf8PrefixWithin(found->second, sizeof APP_Client_t::name - 1);
            EVGui::FASTCloudServer& entry = servers->emplace_back();
            entry.reserveFields(2, 0);
            entry.setint64(ServerFields::type, static_cast<long long>(*type));
            auto* listed = entry.getObjectAccessor<EVGui::utf8IdName>(true, ServerFields::client);
            listed->reserveFields(2, name.size() + 1);
            listed->setint64(IdName::id, static_cast<long long>(*client));
            listed->setstring(IdName::name, name);
        }
        return call.respond(response);
    });
}
