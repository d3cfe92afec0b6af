// Console list requests.

#include "Db/Proc/Qr8GetContainerList.h"
#include "Db/Proc/RptGetSpareGroupList.h"
#include "Db/Tbl/UMUsers.h"
#include "Db/Tbl/simInstalledPackages.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/ConsoleResponse.h"
#include "framework/EvAppMgr.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/Qr8ContentIndexing.h"
#include "msg/TMMsg.h"
#include "platform/entity/KZClient.h"
#include "platform/event/EvEvent.h"

#include <vector>

namespace {

// The common ending: the failure or the response, serialized into `xml`.
void answerList(const char* tag, const char* responseName, const ConsoleFailure& failure,
                const FkMessageBase& response, std::string& xml) {
    const FkMessageBase& chosen = failure.failed() ? static_cast<const FkMessageBase&>(failure.response()) : response;
    int code = chosen.serialize(xml, false);
    if (code != 0) {
        EvDebug::Error(tag, "ErrorCode [%d] return from %s::serialize.", code, responseName);
        xml.clear();
    }
    if (!failure.failed()) EvDebug::DebugLvl(tag, 7, "Response xml [%s] ", xml.c_str());
}

const char* text(const char* value) { return value ? value : ""; }

constexpr int64_t kReviewSetContainers = 9501;
constexpr int kWebServerPackage = 252;

// The login of the user who owns a review set; empty when there is none.
std::string reviewSetOwner(int64_t containerId) {
    UMUsers users(nullptr);
    users.setWhere("id in (SELECT userId FROM Qr8Container WHERE containerId =%d)", static_cast<int>(containerId));
    return getOneRow(&users, false, -1, 0) == 0 ? users.getDataPtr()->login : "";
}

}  // namespace

void EvAppMgr::onMsgGetSpareGroupList(MessageInfo* info, std::string& xml) {
    const char* tag = "onMsgGetSpareGroupList";
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    ConsoleFailure failure(event);
    EVGui::GetSpareGroupListReq request;
    EVGui::GetSpareGroupListResp response;
    if (decodeConsoleRequest(tag, request, xml, failure)) {
        KzEntities::LibraryEntity* library = request.getObjectAccessor<KzEntities::LibraryEntity>(true, EVGui::GetSpareGroupListReqFields::library);
        if (!library->isSet(KzEntities::LibraryEntityFields::libraryId)) {
            EvDebug::Error(tag, "%s", "Error in EVGui::GetSpareGroupListReq. Value of LibraryId is not set");
            failure.set(ConsoleText::kLookupFailed);
        } else {
            RptGetSpareGroupList procedure(nullptr);
            procedure.setValues(static_cast<int>(library->getint64(KzEntities::LibraryEntityFields::libraryId)));
            std::vector<KzEntities::SpareMediaGroupEntity> groups;
            KzEntities::SpareMediaGroupEntity group;
            int rows = 0, status = 0;
            while ((status = getNextRow(&procedure, &rows, -1, 0)) == 0) {
                const RptGetSpareGroupList_t* row = procedure.getDataPtr();
                namespace Fields = KzEntities::SpareMediaGroupEntityFields;
                group.setint64(Fields::spareGroupId, row->o_spareGrpId);
                group.setstring(Fields::spareGroupName, text(row->o_spareGrpName));
                group.setint64(Fields::libraryId, row->o_libId);
                group.setstring(Fields::libraryName, text(row->o_libName));
                groups.push_back(group);
            }
            if (status != 100) {
                EvDebug::Error(tag, "Error in Stored Procedure RptGetSpareGroupList [%d]", status);
                failure.set(ConsoleText::kLookupFailed);
            }
            if (rows != 0) response.setlistobject(EVGui::GetSpareGroupListRespFields::spareGroupList, groups);
        }
    }
    answerList(tag, "EVGui::GetSpareGroupListResp", failure, response, xml);
}

void EvAppMgr::onMsgGetWebServerList(MessageInfo* info, std::string& xml) {
    const char* tag = "onMsgGetWebServerList";
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    ConsoleFailure failure(event);
    EVGui::GetWebServerListReq request;
    EVGui::GetWebServerListResp response;
    if (decodeConsoleRequest(tag, request, xml, failure)) {
        xml.clear();
        SimInstalledPackages packages(nullptr);
        packages.setWhere(" simPackageId = %d AND OpType IN ('Install', 'Reinstall', 'Release Upgrade', 'Package Sync')",
                          kWebServerPackage);
        std::vector<KzEntities::WebServerEntity> servers;
        KzEntities::WebServerEntity server;
        int rows = 0, status = 0;
        while ((status = getNextRow(&packages, &rows, -1, 0)) == 0) {
            const int clientId = packages.getDataPtr()->ClientId;
            KZClient client(static_cast<unsigned long>(clientId));
            std::string hostName, mangledName;
            client.getNetworkHostnameMangled(mangledName);
            client.getNetworkHostname(hostName);
            EvDebug::Debug(tag, "webServer:[%s]", hostName.c_str());
            namespace Fields = KzEntities::WebServerEntityFields;
            server.setint64(Fields::clientId, clientId);
            server.setstring(Fields::hostName, hostName);
            server.setstring(Fields::mangledHostName, mangledName);
            servers.push_back(server);
        }
        if (status != 100) {
            EvDebug::Error(tag, "Error in fetching info from table LicUsage [%d]", status);
            failure.set(ConsoleText::kLookupFailed);
        }
        if (rows != 0) response.setlistobject(EVGui::GetWebServerListRespFields::webServerList, servers);
    }
    answerList(tag, "EVGui::GetWebServerListResp", failure, response, xml);
}

void EvAppMgr::onMsgGetReviewSetList(MessageInfo* info, std::string& xml) {
    const char* tag = "onMsgGetReviewSetList";
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    const int userId = static_cast<int>(info->userId);
    const int localeId = static_cast<int>(event.getLocaleId());
    ConsoleFailure failure(event);
    TMMsg::GetQr8ContainersResp response;
    // The request text is not read: it is replaced by the procedure's input document.
    auto run = [&]() {
        int code = FkMessageBase::Initialize();
        if (code != 0) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from FkMessageBase::Initialize.", code);
            failure.set(ConsoleText::kMessageLayerFailed);
            return;
        }
        Qr8ContentIndexing::GetContainersReq input;
        input.setint64(Qr8ContentIndexing::GetContainersReqFields::f2_5, kReviewSetContainers);
        code = input.serialize(xml, false);
        if (code != 0) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from serialize.", code);
            failure.set(ConsoleText::kRequestNotDecoded);
            return;
        }
        SprocWrapper<Qr8GetContainerList, Qr8GetContainerList_t> procedure(tag, nullptr);
        procedure.getCursor()->setValues(userId, localeId, xml.c_str());
        xml.clear();
        if (procedure.getXMLFromCursor(xml, nullptr, false, true) != 0) {
            EvDebug::Error(tag, "%s", "Error. Failed to get XML string from GetContainerListProc");
            failure.setCode(1);
        }
        code = FkMessageBase::Initialize();
        if (code != 0) {
            EvDebug::Error(tag, "%s", "Error. Failed to initialize GetContainersResp");
            failure.set(ConsoleText::kMessageLayerFailed);
            return;
        }
        EvDebug::DebugLvl(tag, 7, "input Xml: [%s]", xml.c_str());
        Qr8ContentIndexing::GetContainersResp containers;
        code = containers.unserialize(xml);
        if (code != 0) {
            EvDebug::Error(tag, "ErrorCode [%d] return from Qr8ContentIndexing::GetContainersResp::serialize.", code);
            xml.clear();
        }
        namespace Container = Qr8ContentIndexing::ContainerFields;
        namespace ReviewSet = KzEntities::ReviewSetEntityFields;
        std::vector<KzEntities::ReviewSetEntity> reviewSets;
        auto* list = containers.getlistobject<Qr8ContentIndexing::Container>(
            Qr8ContentIndexing::GetContainersRespFields::containers, false);
        for (size_t i = 0; list && i < list->size(); ++i) {
            const Qr8ContentIndexing::Container& container = (*list)[i];
            KzEntities::ReviewSetEntity reviewSet;
            const int64_t id = container.getint64(Container::containerId);
            reviewSet.setint64(ReviewSet::containerId, id);
            reviewSet.setstring(ReviewSet::description, container.getstring(Container::description));
            reviewSet.setstring(ReviewSet::displayName,
                                reviewSetOwner(id) + "\\" + container.getstring(Container::containerName));
            reviewSets.push_back(reviewSet);
        }
        response.setlistobject(TMMsg::GetQr8ContainersRespFields::reviewSets, reviewSets);
    };
    run();
    answerList(tag, "Qr8ContentIndexing::GetContainersResp", failure, response, xml);
}
