// LUN provisioning and the collection of snapshot-array details, handed to
// the storage-provisioning service: the console's provisioning record goes
// to the service's calls of the operation and comes back as they filled it
// in, failures of the service inside it.

#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/StorageProvisioning.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/KZMMSProvAPI.h"
#include "platform/services/KZSProvClientAPI.h"
#include "topology/snapshots/ArrayManagementRight.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kLunTag = "onMsgSprovManageLUNRequest";
constexpr const char* kDacadTag = "onMsgSprovDACADRequest";
constexpr long kLocalHalvorn = 2;
constexpr long kRefused = -1;
constexpr int kGibibyteShift = 30;

namespace SP = StorageProvisioning;
namespace I = SP::MMSProvInfoFields;
namespace L = SP::MMSProvLUNInfoFields;

int encodeLunAnswer(long code, const std::string& text, std::string& xml) {
    SP::MMSProvInfo info;
    info.setint64(I::errorCode, code);
    info.setstring(I::errorText, text);
    SP::MMSProvManageLUNResp response;
    response.setObjectAccessor(SP::MMSProvManageLUNRespFields::info, info);
    return response.serialize(xml, false);
}

int encodeDacadAnswer(long code, const std::string& text, std::string& xml) {
    SP::MMSProvDACADResp response;
    response.setint64(SP::MMSProvDACADRespFields::errorCode, code);
    response.setstring(SP::MMSProvDACADRespFields::errorText, text);
    return response.serialize(xml, false);
}

constexpr auto kManageLun = XmlFrame::ownResponse(kLunTag, encodeLunAnswer).sets(SP::RegisterSubsystem);
constexpr auto kCollectDetails = XmlFrame::ownResponse(kDacadTag, encodeDacadAnswer).sets(SP::RegisterSubsystem);

using ServiceCall = int (KZSProvClientAPI::*)(SP::MMSProvInfo&);

// What one LUN operation runs: the service's read of the record first, or
// not; the main call with its log lines; whether it changes the array.
struct LunOperation {
    long long code;
    bool readsFirst;
    ServiceCall call;
    const char* beforeLine;  // null: none
    const char* afterLine;
    const char* failureLine;
    bool changes;
};

constexpr LunOperation kLunOperations[] = {
    {0, false, &KZSProvClientAPI::getSProvInfo, "before getSProvInfo", "after getSProvInfo, Error [%d] Status [%d]",
     "getSProvInfo failed. Error [%d] Status [%d]", false},
    {1, false, &KZSProvClientAPI::createLUN, "before createLUN", "after createLUN, Error [%d] Status [%d]",
     "createLUN failed. Error [%d] Status [%d]", true},
    {2, true, &KZSProvClientAPI::deleteLUN, "before deleteLUN", "after deleteLUN, Error [%d] Status [%d]",
     "deleteLUN failed. Error [%d] Status [%d]", true},
    {3, false, &KZSProvClientAPI::mapLUN, nullptr, "after mapLUN, Error [%d] Status [%d]",
     "mapLUN failed. Error [%d] Status [%d]", true},
    {4, true, &KZSProvClientAPI::unmapLUN, "before unmapLUN", "after unmapLUN, Error [%d] Status [%d]",
     "unmapLUN failed. Error [%d] Status [%d]", true},
    {5, true, &KZSProvClientAPI::resizeLUN, "before resizeLUN", "after resizeLUN, Error [%d] Status [%d]",
     "resizeLUN failed. Error [%d] Status [%d]", true},
    {6, true, &KZSProvClientAPI::updateSProvInfo, "before extendLUN", "after extendLUN, Error [%d] Status [%d]",
     "update SProv Info failed. Error [%d] Status [%d]", true},
    {7, true, &KZSProvClientAPI::resolveLunsToUsers, "before resolveLunsToUsers",
     "after resolveLunsToUsers, Error [%d] Status [%d]", "resolveLunsToUsers failed. Error [%d] Status [%d]", false},
};
constexpr long long kResize = 5;

const LunOperation* lunOperation(long long code) {
    for (const LunOperation& operation : kLunOperations)
        if (operation.code == code) return &operation;
    return nullptr;
}

int errorOf(const SP::MMSProvInfo& info) { return static_cast<int>(info.getint64(I::errorCode)); }
int statusOf(const SP::MMSProvInfo& info) { return static_cast<int>(info.getint64(I::status)); }

// Runs one call of the service on the record, logging a failure.
void runCall(KZSProvClientAPI& service, ServiceCall call, SP::MMSProvInfo& info, const char* failureLine) {
    if ((service.*call)(info) != 1) EvDebug::DebugLvl(kLunTag, 5, failureLine, errorOf(info), statusOf(info));
}

// The requested size (in GiB) and description of each LUN the request
// names, over the LUNs the service read: false with the failure's text when
// a size does not fit in bytes.
bool carryOverResize(SP::MMSProvInfo& requested, SP::MMSProvInfo& read, std::string& failure) {
    auto* asked = requested.getlistobject<SP::MMSProvLUNInfo>(I::luns, false);
    auto* found = read.getlistobject<SP::MMSProvLUNInfo>(I::luns, false);
    if (!asked || !found) return true;
    for (SP::MMSProvLUNInfo& lun : *found)
        for (const SP::MMSProvLUNInfo& wanted : *asked) {
            if (wanted.getint64(L::lunId) != lun.getint64(L::lunId)) continue;
            long long bytes = 0;
            const long long size = wanted.getint64(L::size);
            if (__builtin_mul_overflow(size, 1LL << kGibibyteShift, &bytes)) {
                failure = "The size [" + std::to_string(size) + "] of LUN [" +
                          std::to_string(wanted.getint64(L::lunId)) + "] is too large.";
                return false;
            }
            lun.setint64(L::size, bytes);
            lun.setstring(L::description, wanted.getstring(L::description));
        }
    return true;
}

}  // namespace

long TopologySnapshotsHandlers::onMsgSprovManageLUNRequest(MessageInfo* info, std::string& xml) {
    SP::MMSProvManageLUNReq request;
    return runXmlFrame(kManageLun, info, xml, &request, [&](XmlCall& call) -> long {
        SP::MMSProvInfo record;
        if (auto* given = request.getObjectAccessor<SP::MMSProvInfo>(false, SP::MMSProvManageLUNReqFields::info))
            record = *given;
        FkMessageBase* operationRecord = record.getObjectAccessor(false, I::operation);
        const long long code =
            operationRecord ? operationRecord->getint64(SP::MMSProvOperationFields::lunOperation) : 0;
        if (const LunOperation* operation = lunOperation(code)) {
            if (operation->changes && !mayManageArraysOfHalvorn(*this, call, kLunTag))
                return call.answerFailure(kRefused, call.text);
            KZSProvClientAPI service;
            SP::MMSProvInfo requested = record;
            if (operation->readsFirst)
                runCall(service, &KZSProvClientAPI::getSProvInfo, record,
                        "getSProvInfo failed. Error [%d] Status [%d]");
            std::string failure;
            if (code == kResize && !carryOverResize(requested, record, failure)) {
                EvDebug::Error(kLunTag, "%s", failure.c_str());
                return call.answerFailure(1, failure);
            }
            if (operation->beforeLine) EvDebug::DebugLvl(kLunTag, 7, "%s", operation->beforeLine);
            runCall(service, operation->call, record, operation->failureLine);
            EvDebug::DebugLvl(kLunTag, 7, operation->afterLine, errorOf(record), statusOf(record));
        }
        SP::MMSProvManageLUNResp response;
        response.setObjectAccessor(SP::MMSProvManageLUNRespFields::info, record);
        return call.respond(response);
    });
}

long TopologySnapshotsHandlers::onMsgSprovDACADRequest(MessageInfo* info, std::string& xml) {
    SP::MMSProvDACADReq request;
    long serviceCode = 0;
    const long rc = runXmlFrame(kCollectDetails, info, xml, &request, [&](XmlCall& call) -> long {
        std::vector<int> arrays;
        if (auto* listed = request.getlistint64(SP::MMSProvDACADReqFields::arrays, false))
            for (int64_t array : *listed) {
                if (call.security.canManageStorageArray(call.userId, kLocalHalvorn, static_cast<long>(array)) != 1)
                    return call.refused();
                arrays.push_back(static_cast<int>(array));
            }
        KZMMSProvAPI service(1);
        if (service.doDaCADForSnapArrays(arrays, 0) == 1) return call.respond(SP::MMSProvDACADResp());
        std::string text;
        serviceCode = service.getErrCodeAndString(text);
        EvDebug::Error(kDacadTag, "Failed to collect array details. Err[%d:%s]", static_cast<int>(serviceCode),
                       text.c_str());
        return call.answerFailure(serviceCode, text);
    });
    return serviceCode != 0 ? serviceCode : rc;
}
