// The array-management lists. Each list is a row of one table (its frame,
// its procedure's run over the decoded request, the procedure's error line
// and the text of its failure), served by one worker: the caller's right to
// manage the array, then the procedure's document as the answer. Nothing is
// written, so no transaction is opened.

#include "Db/Proc/SMGetArrayApplications.h"
#include "Db/Proc/SMGetArrayBrankels.h"
#include "Db/Proc/SMGetArrayClientVolumes.h"
#include "Db/Proc/SMGetArrayClients.h"
#include "Db/Proc/SMGetArrayDataStores.h"
#include "Db/Proc/SMGetArrayDetails.h"
#include "Db/Proc/SMGetArrayStoragePools.h"
#include "Db/Proc/SMGetArrayVolumes.h"
#include "catalogue/messages/Common.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/arrays/TopologyArraysHandlers.h"

#include <string>

namespace {

constexpr long kListFailed = 1;
constexpr long kRightRefused = 0xA0001;
constexpr long kLocalHalvorn = 2;

// The frame of one list: failures answered as EVGui::GenericResp with the
// code the handler returns.
constexpr XmlFrame listFrame(const char* tag) {
    return XmlFrame::ownCode(tag, encodeCodeAnswer<EVGui::GenericResp>)
        .sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem)
        .lines({"Error [%d] returned from FkMessageBase::Initialize", "Error [%d] returned from unserialize",
                "Error [%d] returned from errorResponse::serialize"})
        .onLayerFailure({kListFailed, kXmlStepText});
}

// Runs procedure P with `inputs` under `tag`, its document (with the 1.0
// declaration) into `document`: 0, or the wrapper's code.
template <class P, class Row, class... Inputs>
int runProcedure(const char* tag, std::string& document, Inputs... inputs) {
    SprocWrapper<P, Row> procedure(tag, nullptr);
    procedure.getCursor()->setValues(inputs...);
    return procedure.getXMLFromCursor(document, nullptr, false, true);
}

// A number of the request; an absent nested entity reads as 0.
int numberOf(FkMessageBase& request, const FkField& field) { return static_cast<int>(request.getint64(field)); }
int nestedNumberOf(FkMessageBase& request, const FkField& entity, const FkField& field) {
    return static_cast<int>(request.getObjectAccessor(true, entity)->getint64(field));
}

// The procedure of a list over the decoded request and its text as
// received: 0, or the wrapper's code.
using ListRun = int (*)(const char* tag, FkMessageBase& request, const std::string& requestText, std::string& document);

// One list: its frame first (the handler table reads it there).
struct ArrayList {
    XmlFrame frame;
    const FkField& arrayField;
    ListRun run;
    const char* procedureLine;
    const char* failureText;
};

constexpr ArrayList arrayList(const char* tag, const FkField& arrayField, ListRun run, const char* procedureLine,
                              const char* failureText) {
    return {listFrame(tag), arrayField, run, procedureLine, failureText};
}

namespace R = EVGui;

constexpr ArrayList kStoragePools = arrayList(
    "int EvAppMgr::onMsgGetArrayStoragePoolsReq(MessageInfo*, std::string&)", R::GetArrayStoragePoolsReqFields::arrayId,
    [](const char* tag, FkMessageBase& r, const std::string&, std::string& doc) {
        return runProcedure<SMGetArrayStoragePools, SMGetArrayStoragePools_t>(
            tag, doc, 1, numberOf(r, R::GetArrayStoragePoolsReqFields::arrayId));
    },
    "SMGetArrayStoragePoolsProc returned error[%d].", "Error returned getting Array Storage Pool details");

constexpr ArrayList kVolumes = arrayList(
    "int EvAppMgr::onMsgGetArrayVolumesReq(MessageInfo*, std::string&)", R::GetArrayVolumesReqFields::entityId,
    [](const char* tag, FkMessageBase& r, const std::string&, std::string& doc) {
        namespace F = R::GetArrayVolumesReqFields;
        return runProcedure<SMGetArrayVolumes, SMGetArrayVolumes_t>(tag, doc, numberOf(r, F::entityType),
                                                                    numberOf(r, F::entityId), r.getint64(F::flag) != 0);
    },
    "SMGetArrayVolumesProc returned error[%d].", "Error returned getting Array Volume details");

constexpr ArrayList kApplications = arrayList(
    "int EvAppMgr::onMsgGetArrayApplicationsReq(MessageInfo*, std::string&)", R::GetArrayApplicationsReqFields::arrayId,
    [](const char* tag, FkMessageBase& r, const std::string&, std::string& doc) {
        return runProcedure<SMGetArrayApplications, SMGetArrayApplications_t>(
            tag, doc, 1, numberOf(r, R::GetArrayApplicationsReqFields::arrayId));
    },
    "SMGetArrayApplicationsProc returned error[%d].", "Error returned getting Array Application details");

constexpr ArrayList kDataStores = arrayList(
    "int EvAppMgr::onMsgGetArrayDataStoresReq(MessageInfo*, std::string&)", R::GetArrayDataStoresReqFields::arrayId,
    [](const char* tag, FkMessageBase&, const std::string& text, std::string& doc) {
        return runProcedure<SMGetArrayDataStores, SMGetArrayDataStores_t>(tag, doc, text.c_str());
    },
    "SMGetArrayDataStoresProc returned error[%d].", "Error returned getting Array Data Store details");

constexpr ArrayList kBrankels = arrayList(
    "int EvAppMgr::onMsgGetArrayBrankelsReq(MessageInfo*, std::string&)", R::GetArrayBrankelsReqFields::arrayId,
    [](const char* tag, FkMessageBase&, const std::string& text, std::string& doc) {
        return runProcedure<SMGetArrayBrankels, SMGetArrayBrankels_t>(tag, doc, text.c_str());
    },
    "SMGetArrayBrankelsProc returned error[%d].", "Error returned getting Array Brankel details");

constexpr ArrayList kClients = arrayList(
    "int EvAppMgr::onMsgGetArrayClientsReq(MessageInfo*, std::string&)", R::GetArrayClientsReqFields::arrayId,
    [](const char* tag, FkMessageBase& r, const std::string&, std::string& doc) {
        namespace F = R::GetArrayClientsReqFields;
        return runProcedure<SMGetArrayClients, SMGetArrayClients_t>(
            tag, doc, numberOf(r, F::arrayId),
            nestedNumberOf(r, F::agentType, KzEntities::AgentTypeEntityFields::appTypeId));
    },
    "SMGetArrayClientsProc returned error[%d].", "Error returned getting Array Client details");

constexpr ArrayList kClientVolumes = arrayList(
    "int EvAppMgr::onMsgGetArrayClientVolumesReq(MessageInfo*, std::string&)",
    R::GetArrayClientVolumesReqFields::arrayId,
    [](const char* tag, FkMessageBase& r, const std::string&, std::string& doc) {
        namespace F = R::GetArrayClientVolumesReqFields;
        const std::string text = r.getstring(F::text);
        return runProcedure<SMGetArrayClientVolumes, SMGetArrayClientVolumes_t>(
            tag, doc, numberOf(r, F::arrayId), nestedNumberOf(r, F::client, KzEntities::ClientEntityFields::clientId),
            nestedNumberOf(r, F::agentType, KzEntities::AgentTypeEntityFields::appTypeId), text.c_str(),
            r.getint64(F::flag) != 0);
    },
    "SMGetArrayClientVolumesProc returned error[%d].", "Error returned getting Array Client Volumes details");

constexpr ArrayList kDetails = arrayList(
    "int EvAppMgr::onMsgGetArrayDetailsReq(MessageInfo*, std::string&)", R::GetArrayDetailsReqFields::arrayId,
    [](const char* tag, FkMessageBase& r, const std::string&, std::string& doc) {
        return runProcedure<SMGetArrayDetails, SMGetArrayDetails_t>(tag, doc,
                                                                    numberOf(r, R::GetArrayDetailsReqFields::arrayId));
    },
    "SMGetArrayDetailsProc returned error[%d].", "Error returned getting Array details");

// The worker every list shares.
int serveArrayList(const ArrayList& list, MessageInfo* info, std::string& xml, FkMessageBase& request) {
    return static_cast<int>(runXmlFrame(list.frame, info, xml, &request, [&](XmlCall& call) -> long {
        const long arrayId = static_cast<long>(request.getint64(list.arrayField));
        if (call.security.canManageArray(call.userId, kLocalHalvorn, arrayId) != 1) {
            call.text = call.security.getResponseString();
            EvDebug::Error(list.frame.tag, "Failed security check. Error: [%s].", call.text.c_str());
            return kRightRefused;
        }
        const std::string requestText = std::move(call.xml);
        call.xml.clear();
        if (int rc = list.run(list.frame.tag, request, requestText, call.xml)) {
            EvDebug::Error(list.frame.tag, list.procedureLine, rc);
            call.xml.clear();
            call.text = list.failureText;
            return kListFailed;
        }
        return 0;
    }));
}

// The routing table: the type id of each list's request class.
struct ArrayRoute {
    unsigned long messageType;
    int (TopologyArraysHandlers::*handler)(MessageInfo*, std::string&);
};
constexpr ArrayRoute kRoutes[] = {
    {0x0D011EFF, &TopologyArraysHandlers::onMsgGetArrayDataStoresReq},
    {0x0D22D268, &TopologyArraysHandlers::onMsgGetArrayVolumesReq},
    {0x0D2647CF, &TopologyArraysHandlers::onMsgGetArrayBrankelsReq},
    {0x0D592138, &TopologyArraysHandlers::onMsgGetArrayApplicationsReq},
    {0x0D631E99, &TopologyArraysHandlers::onMsgGetArrayClientsReq},
    {0x0D95699F, &TopologyArraysHandlers::onMsgGetArrayStoragePoolsReq},
    {0x0DA2FA53, &TopologyArraysHandlers::onMsgGetArrayClientVolumesReq},
    {0x0DE8901F, &TopologyArraysHandlers::onMsgGetArrayDetailsReq},
};

}  // namespace

int TopologyArraysHandlers::onMsgArrayManagementReq(MessageInfo* info, std::string& xml, unsigned long messageType) {
    constexpr const char* kTag = "int EvAppMgr::onMsgArrayManagementReq(MessageInfo*, std::string&, long unsigned int)";
    EvEvent event;
    event.setLocaleId(static_cast<long long>(info->requestValue()));
    for (const ArrayRoute& route : kRoutes)
        if (route.messageType == messageType) {
            (this->*route.handler)(info, xml);
            return 0;
        }
    EvDebug::Error(kTag, "Unknown Array Management message %lu=0x%lX", messageType, messageType);
    return 0;
}

int TopologyArraysHandlers::onMsgGetArrayStoragePoolsReq(MessageInfo* info, std::string& xml) {
    EVGui::GetArrayStoragePoolsReq request;
    return serveArrayList(kStoragePools, info, xml, request);
}

int TopologyArraysHandlers::onMsgGetArrayVolumesReq(MessageInfo* info, std::string& xml) {
    EVGui::GetArrayVolumesReq request;
    return serveArrayList(kVolumes, info, xml, request);
}

int TopologyArraysHandlers::onMsgGetArrayApplicationsReq(MessageInfo* info, std::string& xml) {
    EVGui::GetArrayApplicationsReq request;
    return serveArrayList(kApplications, info, xml, request);
}

int TopologyArraysHandlers::onMsgGetArrayDataStoresReq(MessageInfo* info, std::string& xml) {
    EVGui::GetArrayDataStoresReq request;
    return serveArrayList(kDataStores, info, xml, request);
}

int TopologyArraysHandlers::onMsgGetArrayBrankelsReq(MessageInfo* info, std::string& xml) {
    EVGui::GetArrayBrankelsReq request;
    return serveArrayList(kBrankels, info, xml, request);
}

int TopologyArraysHandlers::onMsgGetArrayClientsReq(MessageInfo* info, std::string& xml) {
    EVGui::GetArrayClientsReq request;
    return serveArrayList(kClients, info, xml, request);
}

int TopologyArraysHandlers::onMsgGetArrayClientVolumesReq(MessageInfo* info, std::string& xml) {
    EVGui::GetArrayClientVolumesReq request;
    return serveArrayList(kClientVolumes, info, xml, request);
}

int TopologyArraysHandlers::onMsgGetArrayDetailsReq(MessageInfo* info, std::string& xml) {
    EVGui::GetArrayDetailsReq request;
    return serveArrayList(kDetails, info, xml, request);
}
