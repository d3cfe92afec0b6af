// The console's settings of one virtualization-agent instance, created first
// when the request names instance 0 and a name. The request's transaction
// holds the creation and every group's writes: they commit together or roll
// back together; the alert and the audit record are written when it ends.

#include "catalogue/AppType.h"
#include "framework/RightsChecks.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "virtualization/ChangeRecords.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/MemberServerAudit.h"
#include "virtualization/VendorTable.h"
#include "virtualization/VirtualizationHandlers.h"

namespace {

constexpr auto kSetInstanceProperties = XmlFrame::console("setVirtualServerApplicationProps")
                                            .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                            .owned()
                                            .lines(kErrorLines);

constexpr unsigned long kHalvornId = 2;
constexpr long kInstanceChangeAlert = 3020, kInstanceChangeCondition = 7;
constexpr int kInstanceChangeOperation = 0x540000e5;
constexpr const char* kNoInstanceNamed =
    "The request names no instance: give an instance number, or a name for a new instance.";
constexpr const char* kNotInstantiated = "Problem fetching properties for jOv. Consult Server Log for details.";

}  // namespace

long VirtualizationHandlers::setVirtualServerApplicationProps(MessageInfo* info, std::string& xml) {
    EVGui::SetApplicationPropertyReq request;
    const char* tag = kSetInstanceProperties.tag;
    return runXmlFrame(kSetInstanceProperties, info, xml, &request, [&](XmlCall& call) -> long {
        // The caller is the session's user; a user the request's header names does not replace it.
        unsigned long localeId = 0;
        if (FkMessageBase* header = request.getObjectAccessor(false, 0, 0))
            if (FkMessageBase* locale =
                    header->getObjectAccessor(false, KzEntities::ProcessingInstructionInfoFields::locale))
                localeId = static_cast<unsigned long>(locale->getint64(KzEntities::LocaleEntityFields::locale));
        auto* prop =
            request.getObjectAccessor<EVGui::ApplicationProp>(true, EVGui::SetApplicationPropertyReqFields::appProp);
        auto* appId = prop->getObjectAccessor<EVGui::AppId>(true, EVGui::ApplicationPropFields::appId);
        auto* settings = prop->getObjectAccessor<EVGui::VirtaulServerInstanceInfo>(
            true, EVGui::ApplicationPropFields::vsInstanceInfo);
        const unsigned long clientId = static_cast<unsigned long>(appId->getint64(EVGui::AppIdFields::clientId));
        const unsigned long appType = static_cast<unsigned long>(appId->getint64(EVGui::AppIdFields::appType));
        unsigned long instanceId = static_cast<unsigned long>(appId->getint64(EVGui::AppIdFields::instanceId));
        const std::string instanceName = appId->getstring(EVGui::AppIdFields::instanceName);
        const int64_t vendor = settings->getint64(EVGui::VirtaulServerInstanceInfoFields::vsVendor);
        const bool isVirtualCenter = settings->getint64(EVGui::VirtaulServerInstanceInfoFields::isVirtualCenter) != 0;
        call.event.DebugLvl(tag, 10, "vsVendor[%d], isVirtualCenter[%s]", static_cast<int>(vendor),
                            isVirtualCenter ? "true" : "false");
        const VsInstanceType instanceType = instanceTypeOfVendor(vendor, isVirtualCenter);
        if (instanceId == 0 && instanceName.empty()) {
            call.event.Error(tag, "%s", kNoInstanceNamed);
            return call.fail(std::string(kNoInstanceNamed));
        }

        EvAlertEx alert;
        alert.setAlert(kInstanceChangeAlert, nullptr);
        alert.setCondition(kInstanceChangeCondition);
        alert.setWhomId(static_cast<long>(call.userId), nullptr);
        alert.setClientId(static_cast<long>(clientId), nullptr);
        alert.setHalvornId(static_cast<long>(kHalvornId), nullptr);
        alert.setappTypeId(static_cast<long>(appType), nullptr);
        std::string refusal;
        // A refusal answers code 1 and its text, yet the handler returns 0.
        if (appTypeSetSecurityCheck(info, &alert, tag, "Application Properties", &refusal) != 1)
            return call.answerFailure(1, refusal);

        if (instanceId == 0) {
            std::string error;
            if (!createVirtualServerInstance(kHalvornId, clientId, instanceId, instanceName.c_str(), error) ||
                instanceId == 0)
                return call.fail(error);
            appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(instanceId));
            alert.setInstanceId(static_cast<long>(instanceId), nullptr);
        }

        EvGuiAudit audit(nullptr);
        audit.setGUIAuditOperation(kInstanceChangeOperation, static_cast<int>(call.userId));
        addEntityNames(audit, clientId, appType, instanceId);

        ApplicationTypeVirtualServer agent(clientId, appType);
        if (agent.lookup(nullptr) != 0) {
            call.event.Error(tag, "Could not instantiate ApplicationTypeVirtualServer(%lu, %lu)", clientId, appType);
            return call.fail(std::string(kNotInstantiated));
        }
        InstanceTypeVirtualServer instance(instanceId);
        if (instance.lookup(nullptr) != 0) {
            call.event.Error(tag, "Could not instantiate InstanceTypeVirtualServer(%lu)", instanceId);
            return call.fail(std::string(kNotInstantiated));
        }
        bool isVm = false;
        instance.isVMInstance(isVm, nullptr);
        InstanceSettingRequest state{call,         request, localeId, clientId, appType,  instanceId,
                                     instanceType, alert,   audit,    agent,    instance, *this};
        if (isVm) {
            call.event.Debug(tag, "Instance [%lu] is a VM Instance. Do not update any properties of it.", instanceId);
        } else {
            for (InstancePropertyGroup group : instancePropertyGroups())
                if (long stop = group(state)) return stop;
        }

        // The request's ids as the answer; one that cannot be encoded is left
        // empty, the changes kept.
        call.respondOrLeaveEmpty(EVGui::AppId(*appId), "Error [%d] returned from reqMsg::serialize.");
        sendChangeAlert(alert);
        if (state.audited) audit.guiAudit(0);
        auditMemberServerChanges(state);
        return 0;
    });
}
