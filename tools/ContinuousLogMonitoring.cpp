// The continuous log-monitoring request: a status query answered by the
// database, or a state change handed to the log-monitoring service once the
// caller may manage every entity it lists. Every failure is answered by the
// generic reply of its code.

#include "Db/Proc/LMGetContinuousLMStatus.h"
#include "Db/Proc/LMGetPoliciesToProcess.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/HandlerTable.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/KzEntities.h"
#include "msg/LogMonitoring.h"
#include "platform/entity/services/LogMonitoringSync.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityMgr.h"
#include "tools/EvAppTaskMgr.h"

#include <vector>

namespace {

constexpr const char* kTag = "EvAppTaskMgr::handleContinuousLMSMsg";
constexpr long long kStatusQuery = 1;
constexpr long long kStateChange = 2;
constexpr long long kMonitoredState = 6;
constexpr long long kUnmonitoredState = 3;
constexpr int kRefused = 1;
constexpr const char* kPoliciesInput = "<LogMonitoring_GetMonitoringPolicyPropsRequest type=\"1\"/>";

// The request is decoded by its sets alone; a request that does not decode
// fails with the decoder's code. Every failure answers the generic reply of
// its code and returns 0, unless that reply cannot be encoded.
constexpr auto kContinuousLms =
    XmlFrame::ownCode(kTag, encodeKZGuiGenericAnswer)
        .sets(LogMonitoring::RegisterSubsystem, KzEntities::RegisterSubsystem)
        .startsNoLayer()
        .lines(XmlLines{nullptr, "XML unserialization failed", "XML serialization failed"}.at(EvDebug::kUnlevelled))
        .onDecodeFailure({kXmlStepCode, kXmlNoText})
        .zeroWhenAnswered();

namespace Request = LogMonitoring::CLMStateRequestFields;

// The status of the request's entities into `xml`; 0, or -1 with `errorText`.
int statusQuery(LogMonitoring::CLMStateRequest& request, unsigned long userId, std::string& xml,
                std::string& errorText) {
    {
        SprocWrapper<LMGetPoliciesToProcess, LMGetPoliciesToProcess_t> policies(kTag, nullptr);
        policies.getCursor()->setValues(kPoliciesInput);
        std::string scratch;
        if (policies.getXMLFromCursor(scratch, &errorText, false, true) != 0)
            EvDebug::Debug(kTag,
                           "Failed to initialize DB policies index time, stored procedure LMGetPoliciesToProcess "
                           "returned error[%d], continuing",
                           -1);
    }
    request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, Request::header)
        ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, static_cast<long long>(userId));
    request.serialize(xml);
    EvDebug::DebugLvl(kTag, 7, "Request XMl to SP [%s]", xml.c_str());
    SprocWrapper<LMGetContinuousLMStatus, LMGetContinuousLMStatus_t> status(kTag, nullptr);
    status.getCursor()->setValues(xml.c_str());
    errorText.clear();
    if (status.getXMLFromCursor(xml, &errorText, false, true) != 0) {
        EvDebug::Debug(kTag, "Failed to get status of CLM, stored procedure LMGetContinuousLMStatus returned error[%d]",
                       -1);
        return -1;
    }
    return 0;
}

// Whether the caller may manage `entity`: a client group, a client, or an
// agent's entity below one; the refusal's text into `refusal`.
bool mayManage(EvSecurityMgr& security, unsigned long userId, const KzEntities::GenericEntity& entity,
               std::string& refusal) {
    namespace E = KzEntities::GenericEntityFields;
    const long halvornId = security.getLocalHalvornId();
    const auto id = [&](const FkField& field) { return static_cast<long>(entity.getint64(field)); };
    int allowed = 0;
    if (id(E::clientId) == 0)
        allowed = security.canManageClientGroup(userId, halvornId, id(E::clientGroupId));
    else if (id(E::appTypeId) == 0)
        allowed = security.canManageClient(userId, halvornId, id(E::clientId));
    else
        allowed = security.canManageApplication(userId, halvornId, id(E::clientId), id(E::appTypeId), id(E::instanceId),
                                                id(E::backupSetId), id(E::subclientId));
    if (allowed != 1) refusal = security.getResponseString();
    return allowed == 1;
}

// The state change of the request's entities; 0, else the code.
int stateChange(LogMonitoring::CLMStateRequest& request, const MessageInfo* info, std::string& errorText) {
    const int state = request.getint64(Request::state) == kMonitoredState ? kMonitoredState : kUnmonitoredState;
    const auto* entities = request.getlistobject<KzEntities::GenericEntity>(Request::entities, false);
    if (!entities || entities->empty()) {
        EvDebug::Debug(kTag, "Entity list is empty, No status modified");
        return 1;
    }
    EvSecurityMgr security(envelopeRequestValue(info));
    for (const KzEntities::GenericEntity& entity : *entities)
        if (!mayManage(security, envelopeUser(info), entity, errorText)) return kRefused;
    return syncEntityWithServer(*entities, 0, state, &errorText);
}

}  // namespace

int EvAppTaskMgr::handleContinuousLMSMsg(MessageInfo* info, std::string& xml) {
    LogMonitoring::CLMStateRequest request;
    return static_cast<int>(runXmlFrame(kContinuousLms, info, xml, &request, [&](XmlCall& call) -> long {
        if (!request.isSet(Request::requestType)) {
            EvDebug::Debug(kTag, "Request type is not set, No status modified");
            return 1;
        }
        if (request.getint64(Request::requestType) == kStatusQuery)
            return statusQuery(request, envelopeUser(info), xml, call.text);
        if (request.getint64(Request::requestType) == kStateChange && request.isSet(Request::state)) {
            if (long failed = stateChange(request, info, call.text)) return failed;
            return call.respondGeneric();
        }
        EvDebug::Debug(kTag, "Request state is not set, No status modified");
        return 1;
    }));
}
