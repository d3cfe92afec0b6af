// The vCenter plug-in step of the instance settings: a changed
// "registered" flag registers or unregisters the VM management plug-in
// through the instance's proxies. The proxy may take minutes to answer, so
// the request's writes so far are committed before the operation and the
// later groups run in a transaction of their own; a failed operation puts
// the flag back and stops the request with the operation's code and text.

#include "catalogue/messages/Virtualization.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/msg/JovPluginOperation.h"
#include "platform/settings/KZGlobalParam.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/ProtectedTexts.h"
#include "virtualization/VirtualizationHandlers.h"

#include <string>

namespace {

namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace Account = Common::UserPasswordFields;
constexpr const char* kTag = "setVirtualServerApplicationProps";
constexpr int kRegisteredAudit = 0x55000313, kUnregisteredAudit = 0x55000314;

// The operation with the request's credentials when it carries a usable
// account, else with the instance's stored ones.
long performOperation(InstanceSettingRequest& state, FkMessageBase& settings, Jov::PluginOperation operation,
                      std::string& errorText) {
    const long long requestValue = requestValueOf(state);
    FkMessageBase* account = settings.getObjectAccessor(false, F::account);
    const bool requestAccount = account && account->isSet(Account::userName) && account->isSet(Account::password) &&
                                !plainTextOf(account->getpstringobjectByRef(Account::password)).empty();
    if (!requestAccount)
        return state.manager.PerformPluginOperation(state.instanceId, operation, requestValue, errorText);
    std::string host = settings.getstring(F::hostName);
    if (host.empty()) {
        if (long code = state.instance.getVirtualServerHost(host, nullptr)) {
            state.call.event.Error(kTag, "Error [%ld] fetching vCenter name from instance [%lu]", code,
                                   state.instanceId);
            errorText = state.call.event.evPrintf(Msg::VCenterInstanceNotRead);
            return static_cast<long>(Msg::VCenterInstanceNotRead);
        }
    }
    // The proxy gets the password in its stored form only.
    Common::UserPassword credentials;
    static_cast<FkMessageBase&>(credentials) = *account;
    credentials.setpstringobject(Account::password, storedFormOf(account->getpstringobjectByRef(Account::password)));
    return state.manager.PerformPluginOperation(state.clientId, host, credentials, operation, requestValue, errorText);
}

// Starts the next segment of the request's transaction; false with the failure answered.
bool startNextSegment(InstanceSettingRequest& state) {
    DBtran* tran = state.call.tran;
    if (!tran || tran->isStarted() || tran->startTran() == 0) return true;
    state.call.event.Error(kTag, "%s", tran->errorText().c_str());
    state.call.fail(tran->errorText());
    return false;
}

}  // namespace

long applyVCenterPluginRegistration(InstanceSettingRequest& state) {
    FkMessageBase& settings =
        *state.request.getObjectAccessor<EVGui::ApplicationProp>(true, EVGui::SetApplicationPropertyReqFields::appProp)
             ->getObjectAccessor(true, EVGui::ApplicationPropFields::vsInstanceInfo);
    // A request without the flag leaves the registration as it is.
    if (!settings.isSet(F::vCenterPluginRegistered)) return 0;
    const bool requested = settings.getint64(F::vCenterPluginRegistered) != 0;
    std::string storedHost;
    state.instance.getVirtualServerHost(storedHost, nullptr);
    bool stored = false;
    if (state.instance.getVcenterPluginRegistered(stored, nullptr) != 0)
        state.call.event.Error(kTag, "%s", "Error returned from [getVcenterPluginRegistered]");
    if (stored == requested) return 0;
    if (state.instance.setVcenterPluginRegistered(requested, nullptr) != 0) {
        state.call.event.Error(kTag, "%s", "Error returned from [setVcenterPluginRegistered]");
        return 0;
    }

    // The request's writes so far, the flag included, are kept before the wait.
    if (DBtran* tran = state.call.tran; tran && tran->isStarted() && tran->commitTran() != 0) {
        state.call.event.Error(kTag, "%s", tran->errorText().c_str());
        return state.call.fail(tran->errorText());
    }
    const Jov::PluginOperation operation = requested ? Jov::PLUGIN_REGISTER : Jov::PLUGIN_UNREGISTER;
    std::string errorText;
    const long result = performOperation(state, settings, operation, errorText);
    if (result != 0) {
        state.call.event.Error(kTag, "Error [%ld - %s] while %s vmware plugin.", result, errorText.c_str(),
                               requested ? "registering" : "un-registering");
        state.instance.setVcenterPluginRegistered(stored, nullptr);
        if (!startNextSegment(state)) return 1;
        state.call.answerFailure(result, errorText);
        return result;
    }
    if (!startNextSegment(state)) return 1;
    EvMessageContainer parameter;
    parameter.SetMessageID(requested ? kRegisteredAudit : kUnregisteredAudit, true);
    parameter << storedHost.c_str();
    state.audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    state.audited = true;
    if (requested)
        if (int code = KZGlobalParam().setIsVCenterPluginEnabled(true, nullptr))
            state.call.event.Error(kTag, "Error [%d] while enabling vCenter feature in global params", code);
    return 0;
}
