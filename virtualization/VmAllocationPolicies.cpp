// The VM allocation policy request: the caller must manage the client that
// serves the policy's datacenter or the policy's destination client, the
// store procedure, then, for a policy it stored, the console audit and the
// client group's cloud VM power management pushed after a create (and after
// an update that asks for it).

#include "Db/Proc/AppHandleVMAllocationPolicy.h"
#include "db/wrappers/SprocWrapper.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/rows/ApplicationRows.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "virtualization/ProvisioningFrames.h"
#include "virtualization/VirtualizationHandlers.h"

#include <string>
#include <vector>

namespace {

constexpr long kRefused = 0xA0001;
constexpr long kServerHalvorn = 2;
constexpr int64_t kDestinationClientType = 14, kPushOnUpdate = 2, kDestinationDataCenter = 1;
constexpr int kCreate = 0, kUpdate = 1, kDelete = 2;
const char* const kInternalError = "Internal Error.";

// The frame's own failures empty the answer, a refusal answers the generic
// response, and the worker's statuses leave the procedure's text.
int policyFailure(const XmlFrame& frame, const XmlFailure& failure, std::string& xml) {
    if (failure.code == kRefused) return genericFailure(frame, failure, xml);
    if (!failure.text.empty()) xml.clear();
    return 0;
}

constexpr XmlFrame kPolicyFrame = provisioningFrame("EvAppMgr::onVMAllocationPolicyReq", policyFailure);

int auditOperation(int operation) {
    switch (operation) {
    case kCreate: return 0x5400014C;
    case kUpdate: return 0x5400014E;
    case kDelete: return 0x5400014D;
    default: return 0;
    }
}

namespace P = Jov::Record132Fields;

// The client that serves a datacenter: the first application row of the
// first instance mapped to it; 0 when there is none.
unsigned long dataCenterClient(int64_t dataCenter) {
    std::optional<unsigned long> client;
    ApplicationRows::clientOfDataCenter(dataCenter, client, nullptr);
    return client.value_or(0);
}

// The refusal text, or empty when the caller may make the request; the
// destination-client case re-encodes the request with datacenter 1.
std::string refusal(XmlCall& call, Jov::VMAllocationPolicyReq& request) {
    auto* policy = request.getObjectAccessor<Jov::Record132>(false, Jov::VMAllocationPolicyReqFields::policy);
    const auto* type = policy ? policy->getObjectAccessor<KzEntities::Record83>(false, P::type) : nullptr;
    const bool dataCenterCase =
        policy && policy->getint64(P::useDestinationClient) == 0 &&
        (!type || type->getint64(KzEntities::Record83Fields::typeCode) != kDestinationClientType);
    EvSecurityMgr& security = call.security;
    if (dataCenterCase) {
        const auto* dataCenter = policy->getObjectAccessor<KzEntities::Record75>(false, P::dataCenter);
        if (!type || !dataCenter || !dataCenter->isSet(KzEntities::Record75Fields::dataCenterId)) return kInternalError;
        const int64_t dataCenterId = dataCenter->getint64(KzEntities::Record75Fields::dataCenterId);
        if (const unsigned long client = dataCenterClient(dataCenterId))
            return security.canManageClient(call.userId, kServerHalvorn, static_cast<long>(client)) == 1
                       ? std::string()
                       : security.getResponseString();
        call.event.DebugLvl(call.frame.tag, 3, "No instance mapping exists for datacenter Id [%d], continuing ",
                            static_cast<int>(dataCenterId));
        // Nothing serves the datacenter: the policy's client group answers for it.
        const auto* group = policy->getObjectAccessor<KzEntities::ClientGroupEntity>(false, P::clientGroup);
        const long groupId =
            group ? static_cast<long>(group->getint64(KzEntities::ClientGroupEntityFields::clientGroupId)) : 0;
        return security.canManageClientGroup(call.userId, 0, groupId) == 1 ? std::string()
                                                                           : security.getResponseString();
    }
    const auto* destination =
        policy ? policy->getObjectAccessor<KzEntities::ClientEntity>(false, P::destinationClient) : nullptr;
    if (!destination) {
        call.event.DebugLvl(call.frame.tag, 1, "%s",
                            "Destination hyperv client not set in input request. So throwing error");
        return kInternalError;
    }
    const long client = static_cast<long>(destination->getint64(KzEntities::ClientEntityFields::clientId));
    if (security.canManageClient(call.userId, kServerHalvorn, client) != 1) return security.getResponseString();
    policy->getObjectAccessor<KzEntities::Record75>(true, P::dataCenter)
        ->setint64(KzEntities::Record75Fields::dataCenterId, kDestinationDataCenter);
    std::string encoded;
    if (request.serialize(encoded, true) != 0) return kInternalError;
    call.xml = encoded;
    return std::string();
}

// The client group's power management, its controller the destination client.
std::string clientGroupPush(Jov::Record132* policy) {
    EVGui::SetClientGroupCloudVMManagementInfoReq push;
    const auto* group =
        policy ? policy->getObjectAccessor<KzEntities::ClientGroupEntity>(false, P::clientGroup) : nullptr;
    push.setint64(EVGui::SetClientGroupCloudVMManagementInfoReqFields::clientGroupId,
                  group ? group->getint64(KzEntities::ClientGroupEntityFields::clientGroupId) : 0);
    App::CloudVMPowerManagementInfo info;
    namespace I = App::CloudVMPowerManagementInfoFields;
    info.setint64(I::enabled, 1);
    info.setint64(I::applied, 1);
    info.setint64(I::featureEnabled, 1);
    info.setint64(I::proxyRule, 0);
    KzEntities::ClientEntity controller;
    if (const auto* destination =
            policy ? policy->getObjectAccessor<KzEntities::ClientEntity>(false, P::destinationClient) : nullptr) {
        controller.setint64(KzEntities::ClientEntityFields::clientId,
                            destination->getint64(KzEntities::ClientEntityFields::clientId));
        controller.setstring(KzEntities::ClientEntityFields::clientName,
                             destination->getstring(KzEntities::ClientEntityFields::clientName));
    }
    info.setObjectAccessor(I::virtualClient, controller);
    push.setObjectAccessor(EVGui::SetClientGroupCloudVMManagementInfoReqFields::info, info);
    std::string text;
    push.serialize(text, true);
    return text;
}

}  // namespace

long VirtualizationHandlers::onVMAllocationPolicyReq(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kPolicyFrame.tag, 3, "Input request [%s]", xml.c_str());
    Jov::VMAllocationPolicyReq request;
    return runXmlFrame(kPolicyFrame, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Q = Jov::VMAllocationPolicyReqFields;
        const int operation = request.isSet(Q::operation) ? static_cast<int>(request.getint64(Q::operation)) : kCreate;
        // Every operation is checked, a delete and a request without one too.
        if (const std::string refused = refusal(call, request); !refused.empty()) {
            call.event.Error(call.frame.tag, "Failed security check. Error: [%s].", refused.c_str());
            return call.answerFailure(kRefused, refused);
        }
        SprocWrapper<AppHandleVMAllocationPolicy, AppHandleVMAllocationPolicy_t> procedure(call.frame.tag, nullptr);
        procedure.getCursor()->setValues(static_cast<int>(call.userId), call.xml.c_str());
        call.xml.clear();
        long status = procedure.getXMLFromCursor(call.xml, nullptr, false, true);
        Jov::VMAllocationPolicyResp response;
        if (response.unserialize(call.xml) != 0) {
            call.event.DebugLvl(call.frame.tag, 3, "%s", "Unserialize failed.\n");
            status = kXmlUnserializeFailed;
        }
        call.event.DebugLvl(call.frame.tag, 3, "Output response [%s]", call.xml.c_str());
        if (status != 0) {
            call.event.Error(call.frame.tag, "Request for VM Allocation operation completed with error [%s]",
                             call.xml.c_str());
            return status;
        }
        // A policy the store refused (its answer's code) is neither audited nor pushed.
        if (response.getint64(Jov::VMAllocationPolicyRespFields::errorCode) != 0) return 0;
        EvGuiAudit audit(nullptr);
        if (const int number = auditOperation(operation))
            audit.setGUIAuditOperation(number, static_cast<int>(call.userId));
        audit.guiAudit(0);
        auto* policy = request.getObjectAccessor<Jov::Record132>(false, Q::policy);
        if (operation == kCreate ||
            (operation == kUpdate && policy && policy->getint64(P::pushClientGroup) == kPushOnUpdate)) {
            std::string push = clientGroupPush(policy);
            if (!onMsgSetClientGroupCloudVMManagementInfoReq(call.info, push)) {
                call.event.Error(call.frame.tag, "%s", "Failed to set Cloud VM info for Client Group");
                return 1;
            }
        }
        return 0;
    });
}
