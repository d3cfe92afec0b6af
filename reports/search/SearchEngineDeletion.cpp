// The deletion of a search cloud and the removal of one of its servers.

#include "Db/Tbl/APP_Client.h"
#include "catalogue/messages/ReportsSearch.h"
#include "framework/XmlCall.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/media/ArchiveManagerCS.h"
#include "platform/entity/rows/SearchCloudRows.h"
#include "platform/entity/stores/ContentIndexEngine.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "reports/search/SearchEngineFrame.h"

#include <string>

namespace {

namespace IdName = EVGui::utf8IdNameFields;

constexpr int kSearchPackage = 1064;
constexpr int kPackageKind = 4;
constexpr int kNoRow = 100;
// The audit parameter of the removed server, whose text the console's
// catalogue holds.
constexpr unsigned long kServerAudit = 0x550000CA;

bool mayDeleteCloud(XmlCall& call) { return mayManageSearchEngines(call, kCloudObject); }
bool mayRemoveServer(XmlCall& call) { return mayManageSearchEngines(call, kCloudServerObject); }

constexpr auto kDeleteCloud =
    searchEngineChanging("deleteFASTCloud", mayDeleteCloud).transactionFailure(Msg::SearchEngineNotDeleted);
constexpr auto kDeleteServer = searchEngineChanging("deleteFASTCloudServer", mayRemoveServer)
                                   .transactionFailure(Msg::SearchEngineClientNotDeleted);

EVGui::utf8IdName idNameOf(FkMessageBase& message, const FkField& field) {
    const auto* given = message.getObjectAccessor<EVGui::utf8IdName>(false, field);
    return given ? *given : EVGui::utf8IdName();
}

// The names of the policies whose ids are above 1, a separator between
// each of them, a policy whose lookup fails leaving its name out.
std::string policyNames(const std::list<int32_t>& policies) {
    std::string names;
    bool first = true;
    for (const int32_t id : policies) {
        if (id <= 1) continue;
        if (!first) names += ", ";
        first = false;
        GetAgroupInfoArgs_t args;
        args.archGroupId = id;
        GetAgroupInfoRet_t info;
        if (ArchiveManagerCS().getArchGroupInfoWithoutMM(&args, &info) == 0) names += info.name;
    }
    return names;
}

}  // namespace

long ReportsSearchHandlers::deleteFASTCloud(MessageInfo* info, std::string& xml) {
    EVGui::FASTCloudDeleteReq request;
    return runXmlFrame(kDeleteCloud, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = call.frame.tag;
        const auto cloudId =
            static_cast<unsigned long>(idNameOf(request, EVGui::FASTCloudDeleteReqFields::cloud).getint64(IdName::id));
        std::string cloudName;
        if (int rc = SearchCloudRows::cloudName(cloudId, cloudName))
            EvDebug::Error(tag, "Unable to getCloudNameFromId for cloudId [%lu], error [%d]", cloudId, rc);
        EvDebug::DebugLvl(tag, 2, "Beginning Delete for [%s] id [%lu]", cloudName.c_str(), cloudId);
        GetArchGroupListByCloudIdArgs_t args;
        args.cloudId = static_cast<int32_t>(cloudId);
        GetArchGroupListByCloudIdRet_t policies;
        if (int rc = ArchiveManagerOQ().getArchGroupListByCloudId(args, policies, call.tran)) {
            EvDebug::Error(tag,
                           "ErrorCode [%d] returned from ArchiveManagerOQ::getArchGroupListByCloudId so cannot "
                           "determine if FAST engine is being used by some Storage Policy.",
                           rc);
            return call.fail(Msg::SearchEngineNotDeleted);
        }
        if (!policies.storagePolicyIds.empty()) {
            EvDebug::Error(tag, "%s",
                           "Failed to delete Content Indexing Engine because it is being used by some Storage Policy.");
            call.event << cloudName.c_str() << policyNames(policies.storagePolicyIds).c_str();
            return call.fail(Msg::SearchEngineUsedByStoragePolicies);
        }
        if (int rc = ContentIndexEngine(cloudId).removeCloud(cloudId, cloudName, call.tran)) {
            EvDebug::Error(tag, "Error [%d] returned from removeCloud.", rc);
            return call.fail(Msg::SearchEngineHasClients);
        }
        recordSearchEngineChange(call, Msg::SearchEngineDeleted, {{Msg::SearchEngineAudit, {cloudName}}});
        return call.respondGeneric();
    });
}

long ReportsSearchHandlers::deleteFASTCloudServer(MessageInfo* info, std::string& xml) {
    EVGui::FASTCloudServerDeleteReq request;
    return runXmlFrame(kDeleteServer, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Req = EVGui::FASTCloudServerDeleteReqFields;
        const char* tag = call.frame.tag;
        const EVGui::utf8IdName cloud = idNameOf(request, Req::cloud);
        EVGui::FASTCloudServer serverEntry;
        if (const auto* given = request.getObjectAccessor<EVGui::FASTCloudServer>(false, Req::server))
            serverEntry = *given;
        const EVGui::utf8IdName server = idNameOf(serverEntry, EVGui::FASTCloudServerFields::client);
        const auto clientId = static_cast<unsigned long>(server.getint64(IdName::id));
        const std::string clientName(server.getstring(IdName::name));
        ContentIndexEngine engine(static_cast<unsigned long long>(cloud.getint64(IdName::id)));
        std::string error;
        if (int rc = engine.delCloudClient(clientId, error, call.tran)) {
            EvDebug::Error(tag, "Error [%d-%s] returned from delCloudClient.", rc, error.c_str());
            return call.fail(Msg::SearchEngineClientNotDeleted);
        }
        APP_Client client(nullptr);
        client.setWhere("id=%d", static_cast<int>(clientId));
        if (getOneRow(&client, false, -1, 0) != kNoRow &&
            !KZSimDb().markDeleteClientApplication(clientId, clientName, kPackageKind, kSearchPackage, -1, nullptr,
                                                   call.tran, 0)) {
            EvDebug::Error(tag, "%s", "Error returned from markDeleteClientApplication.");
            return call.fail(Msg::SearchEngineClientNotDeleted);
        }
        recordSearchEngineChange(
            call, Msg::SearchEngineServerRemoved,
            {{Msg::SearchEngineAudit, {std::string(cloud.getstring(IdName::name))}}, {kServerAudit, {clientName}}});
        return call.respondGeneric();
    });
}
