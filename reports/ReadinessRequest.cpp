// The readiness check of a client or media server: which checks the caller
// may and wants to see, the run recorded for the checker, the media server's
// pre-check, then the checker's pages with the tables of the builders in
// their order. The caller must see the client; the request writes only the
// run's record, in autocommit.

#include "Db/Proc/RptHJReadinessCheck.h"
#include "Db/Tbl/MMHost.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Reports.h"
#include "framework/StoredInput.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/Rpt.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/media/MediaHosts.h"
#include "platform/entity/services/EvHalvornReadiness.h"
#include "platform/net/CKZNetCheckAPI.h"
#include "platform/security/EvSecurityCheck.h"
#include "reports/ReadinessBlock.h"
#include "reports/ReportsHandlers.h"

#include <string>
#include <vector>

namespace {

namespace Q = EVGui::CheckReadinessReqFields;
namespace A = EVGui::CheckReadinessRespFields;

constexpr auto kCheckReadiness =
    XmlFrame::console("onMsgCheckReadiness")
        .lines(kDefaultLines.withEncode("ErrorCode [%d] return from EVGui::GetUpdateAgentInfoRsp::serialize."));

constexpr int kClientEntity = 3;
constexpr int kMediaServerEntity = 11;
constexpr unsigned long kMediaServerPlatform = 2;
constexpr unsigned long kCentralServerPlatform = 1;
constexpr int kNetworkTest = 4;
constexpr int kPowerManaged = 0x8000;
constexpr int kPoweredOffByPowerManagement = 7;
constexpr size_t kTextSize = 2048;

enum ReadinessFlag : unsigned long long {
    kOptionA = 0x1,
    kOptionB = 0x2,
    kMediaServer = 0x4,
    kDatabaseAgents = 0x8,
    kProxyAgents = 0x10,
    kConnectivity = 0x20,
    kApplications = 0x40,
    kOptionC = 0x80,
};

enum CheckKinds : long long { kApplicationChecks = 0x1, kConnectivityChecks = 0x2 };

using Builder = void (ReportsHandlers::*)(int, std::string&, bool, Rpt::CheckReadinessXmlResp&);
struct BuilderCall {
    unsigned long long flag;
    Builder build;
    bool summaryPage;
};
// The builders in the order they run.
const BuilderCall kBuilders[] = {
    {kDatabaseAgents, &ReportsHandlers::addDBAgentReadinessHTMLSummary, true},
    {kDatabaseAgents, &ReportsHandlers::addDBAgentReadinessHTMLDetail, false},
    {kProxyAgents, &ReportsHandlers::SharepointConnectivityReadinessHTMLSummary, true},
    {kProxyAgents, &ReportsHandlers::ExchangeConnectivityReadinessHTMLSummary, true},
    {kProxyAgents, &ReportsHandlers::SharepointConnectivityReadinessHTMLDetail, false},
    {kProxyAgents, &ReportsHandlers::ExchangeConnectivityReadinessHTMLDetail, false},
    {kProxyAgents, &ReportsHandlers::VSACredReadinessHTMLSummary, true},
    {kProxyAgents, &ReportsHandlers::VSACredReadinessHTMLDetail, false},
    {kProxyAgents, &ReportsHandlers::OpenVMSReadinessHTMLSummary, true},
    {kProxyAgents, &ReportsHandlers::OpenVMSReadinessHTMLDetail, false},
    {kApplications, &ReportsHandlers::WorkFlowSVCReadinessHTMLSummary, true},
    {kApplications, &ReportsHandlers::WorkFlowSVCReadinessHTMLDetail, false},
    {kApplications, &ReportsHandlers::MongoDBSVCReadinessHTMLSummary, true},
    {kApplications, &ReportsHandlers::MongoDBSVCReadinessHTMLDetail, false},
    {kConnectivity, &ReportsHandlers::WebConnectivityReadinessHTMLSummary, true},
    {kConnectivity, &ReportsHandlers::WebConnectivityReadinessHTMLDetails, false},
    {kConnectivity, &ReportsHandlers::NFSObjectConnectivitySummary, true},
    {kConnectivity, &ReportsHandlers::NFSObjectConnectivityDetails, false},
    {kConnectivity, &ReportsHandlers::IndexServerConnectivitySummary, true},
    {kConnectivity, &ReportsHandlers::IndexServerConnectivitySummary, false},
    {kConnectivity, &ReportsHandlers::SQLAgentReadinessHTMLSummary, true},
    {kConnectivity, &ReportsHandlers::SQLAgentReadinessHTMLSummary, false},
};

// An option that counts as on when the request leaves it out.
bool onUnlessOff(const EVGui::CheckReadinessReq& request, const FkField& field) {
    return !request.isSet(field) || request.getint64(field) != 0;
}

template <size_t N>
bool seesAny(EvVisibilityCheck& visibility, unsigned long userId, unsigned long clientId,
             const unsigned long (&types)[N]) {
    for (unsigned long type : types)
        if (visibility.canSeejOv(userId, clientId, type)) return true;
    return false;
}

// The flags of a client request: the options and the checks the caller
// wants and may see.
unsigned long long clientFlags(XmlCall& call, const EVGui::CheckReadinessReq& request, unsigned long clientId) {
    unsigned long long flags = 0;
    if (onUnlessOff(request, Q::optionA)) flags |= kOptionA;
    if (onUnlessOff(request, Q::optionB)) flags |= kOptionB;
    if (request.getint64(Q::optionC) != 0) flags |= kOptionC;
    const long long kinds =
        request.isSet(Q::checkKinds) ? request.getint64(Q::checkKinds) : kApplicationChecks | kConnectivityChecks;
    if (kinds & kApplicationChecks) {
        flags |= kApplications;
        EvVisibilityCheck visibility(static_cast<long long>(call.info->requestValue()));
        if (seesAny(visibility, call.userId, clientId, AppTypeSet::readinessDatabaseAgentsInOrder))
            flags |= kDatabaseAgents;
        if (seesAny(visibility, call.userId, clientId, AppTypeSet::readinessProxyAgentsInOrder))
            flags |= kProxyAgents;
        else
            call.event.DebugLvl(call.frame.tag, 6, "user [%d] doesn't have visibility on application agent",
                                static_cast<int>(call.userId));
    }
    if (kinds & kConnectivityChecks) flags |= kConnectivity;
    return flags;
}

enum class PreCheck { Passed, Answered, Unreadable };

// The pre-check of a media server; Answered when it ends the request, with
// `response` filled as the answer (empty for a host without media-manager row).
PreCheck mediaServerPreCheck(XmlCall& call, unsigned long clientId, KZClient& client, EvHalvornReadiness& checker,
                             EVGui::CheckReadinessResp& response) {
    // The machine probed, the name its test is run for, the name shown.
    std::string first, second;
    client.getNetworkHostname(first, nullptr);
    client.getDisplayName(second, nullptr);
    MMHost_t host;
    const int rc = MMHostDB::getInfo(static_cast<int>(clientId), host, nullptr);
    if (rc == 100) return PreCheck::Answered;
    if (rc != 0) return PreCheck::Unreadable;
    if ((host.Attribute & kPowerManaged) && host.OfflineReason == kPoweredOffByPowerManagement &&
        host.MmHostSoftState == 0) {
        call.event.DebugLvl(call.frame.tag, 6,
                            ":%s:%d: The Power Management is enabled to the host [%d] and powered off by power "
                            "management. Therefore skipping resync.",
                            "EvAppGetSpec", __LINE__, host.ClientId);
        return PreCheck::Passed;
    }
    const int result = CKZNetCheckAPI().RunNetworkConnectivityCheck(
        second, kCentralServerPlatform, first, kMediaServerPlatform, kNetworkTest, nullptr, nullptr);
    const bool offline = host.MmHostSoftState != 1 || host.MmHostEnabled != 1;
    if (result == 0 && !offline) return PreCheck::Passed;
    unsigned long message = Msg::MediaServerOffline;
    if (result != 0) {
        std::string third = "UnknownHost";
        client.getName(third, nullptr);
        call.event << htmlText(third).c_str() << htmlText(checker.getNetworkError(second, first, result)).c_str();
        message = Msg::MediaServerUnreachable;
    } else {
        call.event << 1 << htmlText(first).c_str();
    }
    const std::string text = readiness::text(call.event, message, call.event.getLocaleId(), kTextSize);
    response.setstring(A::summaryPage, text);
    response.setstring(A::detailPage, text);
    response.setint64(A::clientReady, 0);
    response.setint64(A::mediaServerReady, 0);
    return PreCheck::Answered;
}

}  // namespace

void ReportsHandlers::onMsgCheckReadiness(MessageInfo* info, std::string& xml) {
    EVGui::CheckReadinessReq request;
    runXmlFrame(kCheckReadiness, info, xml, &request, [&](XmlCall& call) {
        EVGui::CheckReadinessResp response;
        Rpt::CheckReadinessXmlResp xmlResponse;
        const auto* entity = request.getObjectAccessor<KzEntities::GenericEntity>(false, Q::entity);
        namespace E = KzEntities::GenericEntityFields;
        const long long entityType = entity ? entity->getint64(E::entityType) : 0;
        const bool named = entity && entity->isSet(E::clientId);
        unsigned long clientId = named ? static_cast<unsigned long>(entity->getint64(E::clientId)) : 0;
        if (named && !isEntityId(entity->getint64(E::clientId))) {
            call.event.Error(call.frame.tag, "Client id [%lld] names no client",
                             static_cast<long long>(entity->getint64(E::clientId)));
            return call.fail(Msg::GUIMSG_PRINT_ERR_NO_CLIENT_NAME);
        }
        const bool mediaServerRequest = entityType == kMediaServerEntity && named;
        if (entityType != kClientEntity && entityType != kMediaServerEntity) {
            call.event.Error(call.frame.tag, "Could not get ClientId or BrankelId from GUI");
            clientId = 0;
        }
        if (entityType == kMediaServerEntity && !named) clientId = 0;
        const bool xmlWanted = request.getint64(Q::xmlResponse) != 0;
        const auto answer = [&]() { return xmlWanted ? call.respond(xmlResponse) : call.respond(response); };

        EvVisibilityCheck visibility(static_cast<long long>(info->requestValue()));
        if (clientId != 0 && !visibility.canSeeClient(call.userId, clientId))
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION);
        KZClient client(clientId);
        unsigned long platformTypes = 0;
        if (client.getORdPlatformTypes(platformTypes, false, nullptr, nullptr) != 0)
            return call.fail(Msg::GUIMSG_PRINT_ERR_NO_CLIENT_NAME);

        RptHJReadinessCheck run(nullptr);
        run.setValues(0, static_cast<int>(clientId), static_cast<int>(call.userId), "");
        if (int rc = getOneRow(&run, false, -1, 0)) {
            call.event.Error(call.frame.tag, "ErrorCode in RptReadinessCheck[%d] Stored Procedure.", rc);
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        }
        const auto runId = static_cast<unsigned long>(run.getDataPtr()->o_HJRId);

        unsigned long long flags = 0;
        std::vector<unsigned long long> mediaServerIds;
        if (platformTypes & kMediaServerPlatform) {
            flags |= kMediaServer;
            mediaServerIds.push_back(clientId);
        }
        bool includeMediaServer = true;
        if (!mediaServerRequest) {
            flags |= clientFlags(call, request, clientId);
            includeMediaServer = request.getint64(Q::leaveOutMediaServer) == 0;
        }
        const long locale = call.event.getLocaleId();
        EvHalvornReadiness checker(runId, flags, locale, mediaServerIds, call.userId);

        if (mediaServerRequest) {
            platformTypes = kMediaServerPlatform;
            const PreCheck outcome = mediaServerPreCheck(call, clientId, client, checker, response);
            if (outcome == PreCheck::Unreadable) return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
            if (outcome == PreCheck::Answered) return answer();
        }

        call.event.DebugLvl(call.frame.tag, 6, "Platform Type is [%lu] for the client [%u]", platformTypes,
                            static_cast<unsigned>(clientId));
        if (!checker.performReadinessCheck(includeMediaServer)) {
            call.event.Error(call.frame.tag, "ErrorCode in RptReadinessCheck[%d] Stored Procedure.", 0);
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        }
        const int id = static_cast<int>(clientId);
        std::string summary = checker.getSummaryErrorStringForGUIConnectivity(id, xmlResponse, platformTypes,
                                                                              includeMediaServer, xmlWanted);
        std::string detail = checker.getDetailErrorStringForGUIConnectivity(id, xmlResponse, platformTypes,
                                                                            includeMediaServer, xmlWanted);
        for (const BuilderCall& builder : kBuilders) {
            if (!(flags & builder.flag)) continue;
            std::string& page = builder.summaryPage ? summary : detail;
            (this->*builder.build)(id, page, xmlWanted, xmlResponse);
            call.event.DebugLvl(call.frame.tag, 6, builder.summaryPage ? "SummaryString: [%s]" : "DetailString: [%s]",
                                page.c_str());
        }
        response.setstring(A::summaryPage, summary);
        response.setstring(A::detailPage, detail);
        response.setint64(A::mediaServerReady, checker.isBZReady() ? 1 : 0);
        response.setint64(A::clientReady, checker.isClientReady() ? 1 : 0);
        return answer();
    });
}
