// Console list requests.

#include "Db/Proc/Qr8GetContainerList.h"
#include "Db/Proc/RptGetSpareGroupList.h"
#include "Db/Tbl/simInstalledPackages.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/Qr8ContentIndexing.h"
#include "msg/TMMsg.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/rows/ReviewSetOwners.h"
#include "platform/event/EvEvent.h"
#include "platform/msg/FkXmlListWriter.h"
#include "tools/ToolsHandlers.h"

#include <unordered_map>
#include <vector>

namespace {

const char* text(const char* value) { return value ? value : ""; }

constexpr int64_t kReviewSetContainers = 9501;
constexpr int kWebServerPackage = 252;

// The console list requests: no transaction, no rights check, code 1 with a
// localized text on failure.
constexpr XmlFrame consoleList(const char* tag, const char* encodeFailureLine) {
    return XmlFrame::console(tag).lines(kDefaultLines.withEncode(encodeFailureLine));
}
constexpr XmlFrame kSpareGroupList =
    consoleList("onMsgGetSpareGroupList", "ErrorCode [%d] return from EVGui::GetSpareGroupListResp::serialize.");
constexpr XmlFrame kWebServerList =
    consoleList("onMsgGetWebServerList", "ErrorCode [%d] return from EVGui::GetWebServerListResp::serialize.");
constexpr XmlFrame kReviewSetList = consoleList(
    "onMsgGetReviewSetList", "ErrorCode [%d] return from Qr8ContentIndexing::GetContainersResp::serialize.");

// The answer of a list (a response, or the items a list writer wrote and
// their response), logged as it went out.
template <class... Answer>
long answerList(XmlCall& call, Answer&... answer) {
    const long answered = call.respond(answer...);
    EvDebug::DebugLvl(call.frame.tag, 7, "Response xml [%s] ", call.xml.c_str());
    return answered;
}

}  // namespace

void ToolsHandlers::onMsgGetSpareGroupList(MessageInfo* info, std::string& xml) {
    EVGui::GetSpareGroupListReq request;
    runXmlFrame(kSpareGroupList, info, xml, &request, [&](XmlCall& call) {
        const char* tag = kSpareGroupList.tag;
        EVGui::GetSpareGroupListResp response;
        KzEntities::LibraryEntity* library =
            request.getObjectAccessor<KzEntities::LibraryEntity>(true, EVGui::GetSpareGroupListReqFields::library);
        if (!library->isSet(KzEntities::LibraryEntityFields::libraryId)) {
            EvDebug::Error(tag, "%s", "Error in EVGui::GetSpareGroupListReq. Value of LibraryId is not set");
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        }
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
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        }
        if (rows != 0) response.setlistobject(EVGui::GetSpareGroupListRespFields::spareGroupList, groups);
        return answerList(call, response);
    });
}

void ToolsHandlers::onMsgGetWebServerList(MessageInfo* info, std::string& xml) {
    EVGui::GetWebServerListReq request;
    runXmlFrame(kWebServerList, info, xml, &request, [&](XmlCall& call) {
        const char* tag = kWebServerList.tag;
        EVGui::GetWebServerListResp response;
        xml.clear();
        SimInstalledPackages packages(nullptr);
        packages.setWhere(
            " simPackageId = %d AND OpType IN ('Install', 'Reinstall', 'Release Upgrade', 'Package Sync')",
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
            return call.fail(Msg::GUIMSG_GENERIC_FAILURE);
        }
        if (rows != 0) response.setlistobject(EVGui::GetWebServerListRespFields::webServerList, servers);
        return answerList(call, response);
    });
}

void ToolsHandlers::onMsgGetReviewSetList(MessageInfo* info, std::string& xml) {
    // The request text is not read: it is replaced by the procedure's input document.
    runXmlFrame(kReviewSetList, info, xml, nullptr, [&](XmlCall& call) {
        const char* tag = kReviewSetList.tag;
        const int userId = static_cast<int>(info->userId);
        const int localeId = static_cast<int>(call.event.getLocaleId());
        TMMsg::GetQr8ContainersResp response;
        Qr8ContentIndexing::GetContainersReq input;
        input.setint64(Qr8ContentIndexing::GetContainersReqFields::f2_5, kReviewSetContainers);
        int code = input.serialize(xml, false);
        if (code != 0) {
            EvDebug::Error(tag, "ErrorCode [%d] returned from serialize.", code);
            return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        }
        SprocWrapper<Qr8GetContainerList, Qr8GetContainerList_t> procedure(tag, nullptr);
        procedure.getCursor()->setValues(userId, localeId, xml.c_str());
        xml.clear();
        // The procedure's document taken whole when it hands it over, else read from its text.
        Qr8ContentIndexing::GetContainersResp containers;
        bool taken = false;
        const bool read = procedure.getDocumentFromCursor(containers, &taken, xml, nullptr, false, true) == 0;
        if (!read) EvDebug::Error(tag, "%s", "Error. Failed to get XML string from GetContainerListProc");
        if (!read) return call.fail(std::string());
        if (taken && EvDebug::writes(7)) placeDocument(containers, xml, false, true);
        EvDebug::DebugLvl(tag, 7, "input Xml: [%s]", xml.c_str());
        code = taken ? 0 : containers.unserialize(xml);
        if (code != 0) {
            EvDebug::Error(tag, "ErrorCode [%d] return from Qr8ContentIndexing::GetContainersResp::serialize.", code);
            xml.clear();
        }
        namespace Container = Qr8ContentIndexing::ContainerFields;
        namespace ReviewSet = KzEntities::ReviewSetEntityFields;
        auto* list = containers.getlistobject<Qr8ContentIndexing::Container>(
            Qr8ContentIndexing::GetContainersRespFields::containers, false);
        std::vector<int64_t> ids;
        if (list) ids.reserve(list->size());
        for (size_t i = 0; list && i < list->size(); ++i) ids.push_back((*list)[i].getint64(Container::containerId));
        // A read that fails names no owner, as a set without one.
        std::unordered_map<int64_t, std::string> owners;
        std::string ownersError;
        if (readReviewSetOwners(ids, owners, &ownersError) != 0) owners.clear();
        // Each review set written from its container, no message made for it.
        FkXmlListWriter reviewSets(TMMsg::GetQr8ContainersRespFields::reviewSets);
        std::string displayName;
        for (size_t i = 0; list && i < list->size(); ++i) {
            const Qr8ContentIndexing::Container& container = (*list)[i];
            const auto owner = owners.find(ids[i]);
            displayName.assign(owner != owners.end() ? owner->second : std::string())
                .append("\\")
                .append(container.getstringByRef(Container::containerName));
            reviewSets.item()
                .number(ReviewSet::containerId, ids[i])
                .text(ReviewSet::displayName, displayName)
                .text(ReviewSet::description, container.getstringByRef(Container::description))
                .end();
        }
        if (reviewSets.count() == 0)
            response.setlistobject(TMMsg::GetQr8ContainersRespFields::reviewSets,
                                   std::vector<KzEntities::ReviewSetEntity>());
        return answerList(call, reviewSets, response);
    });
}
