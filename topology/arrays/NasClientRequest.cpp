// The older add-NAS-client-for-array request: on an owned transaction of
// the XML frame, for a caller who may manage the Halvorn; the worker answers
// its code and text in a KZGui::GenericResp.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologyArrays.h"
#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/stores/ArrayNasClientStore.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "topology/arrays/TopologyArraysHandlers.h"

#include <string>

namespace {

constexpr const char* kTag = "long int EvAppMgr::onMsgMMSMAddNASClientReq(MessageInfo*, std::string&)";
constexpr const char* kWorkerTag = "AddNASClientForArray";
constexpr long kHalvornId = 2, kAlertId = 1020, kCondition = 7;
constexpr long kNoClient = 1;
constexpr const char* kRefusedText =
    "User does not have required capability [Administrative Management] for this Halvorn and this operation";

constexpr auto kAddNasClient = XmlFrame::generic(kTag).sets(EVGui::RegisterSubsystem, KZGui::RegisterSubsystem).owned();

// The operating system a stored client of vendor `vendorId` must run.
struct VendorSystem {
    long vendorId;
    int nasCode;
    unsigned long operatingSystem;  // 0: any
};
constexpr VendorSystem kVendorSystems[] = {{3, 2, 16}, {27, 18, 19}};

const VendorSystem& systemOf(long vendorId) {
    static const VendorSystem kOther{0, 2, 0};
    for (const VendorSystem& row : kVendorSystems)
        if (row.vendorId == vendorId) return row;
    return kOther;
}

// 0, or the failure's code with its text in `errorText`.
long AddNASClientForArray(EVGui::MMSMAddClientForArray& request, std::string& errorText, DBtran* tran) {
    namespace I = EVGui::MMSMArrayInfoFields;
    namespace N = EVGui::IdNameFields;
    FkMessageBase& info = *request.getObjectAccessor(true, EVGui::MMSMAddClientForArrayFields::arrayInfo);
    FkMessageBase& array = *info.getObjectAccessor(true, I::array);
    const std::string name = array.getstring(N::name);
    const long controlHostId = static_cast<long>(array.getint64(N::id));
    const long vendorId = static_cast<long>(info.getObjectAccessor(true, I::vendor)->getint64(N::id));
    const int arrayType = static_cast<int>(info.getint64(I::arrayType));
    // Array types other than 0 and 1 have no NAS client here.
    if (arrayType != 0 && arrayType != 1) return 0;
    EvDebug::DebugLvl(kWorkerTag, 3, "flags :: %d, controlId :: %d", arrayType, static_cast<int>(controlHostId));
    KZClient client(name, false, 0);
    const bool found = client.lookup(tran) == 0;
    if (controlHostId != 0) {
        if (found) return 0;
        // Nothing was done: a failure, not the success the console would see.
        errorText = "No client entry exits for this Array. Try Delete and Create";
        EvDebug::DebugLvl(kWorkerTag, 3, "%s. Exiting...", errorText.c_str());
        return kNoClient;
    }
    EvDebug::DebugLvl(kWorkerTag, 3, "%s", "Adding New Array");
    const VendorSystem& system = systemOf(vendorId);
    if (found) {
        unsigned long id = 0, operatingSystem = 0;
        client.getClientId(id, tran);
        client.getOperatingSystemId(operatingSystem, tran);
        EvDebug::DebugLvl(kWorkerTag, 3, "No need to create client as it already Exists, Client Id = %lu", id);
        if (system.operatingSystem != 0 && operatingSystem != system.operatingSystem) {
            EvDebug::DebugLvl(kWorkerTag, 3, "%s",
                              "Not able to create client as another client with same hostname but different OS Type "
                              "exists, Exiting...");
            errorText = EvEvent().evPrintf(Msg::ClientSameHostName);
            return Msg::ClientSameHostName;
        }
        return 0;
    }
    ncwAddNasClientV4 record;
    record.clientName = name;
    record.hostName = "/";
    record.int1 = system.nasCode;
    record.flag = true;
    record.text3 = name;
    long clientId = -1;
    EvMessageContainer messages;
    AddNasClientOQ(record, clientId, messages, tran);
    if (clientId <= 0) {
        EvDebug::DebugLvl(kWorkerTag, 3, "%s", "Failed to create NAS NDMP Client. Exiting...");
        errorText = "Failed to create NAS NDMP Client";
        return Msg::ArrayNotConfiguredCheck;
    }
    return 0;
}

}  // namespace

long TopologyArraysHandlers::onMsgMMSMAddNASClientReq(MessageInfo* info, std::string& xml) {
    EVGui::MMSMAddClientForArray request;
    return runXmlFrame(kAddNasClient, info, xml, &request, [&](XmlCall& call) -> long {
        EvAlertEx alert;
        alert.setWhomId(static_cast<long>(call.userId), nullptr);
        alert.setHalvornId(kHalvornId, nullptr);
        alert.setAlert(kAlertId, nullptr);
        alert.setCondition(kCondition);
        if (!HalvornPropSecurityCheck(info, &alert, kTag, "Array Management Operation", nullptr, true)) {
            call.text = kRefusedText;
            return -1;
        }
        if (long rc = AddNASClientForArray(request, call.text, call.tran)) {
            EvDebug::DebugLvl(kTag, 7, "Error controlling SnapInfo manager for halvorn, Error [%s]", call.text.c_str());
            return rc;
        }
        return call.respondGeneric();
    });
}
