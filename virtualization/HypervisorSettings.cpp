// The common settings of a virtualization-agent instance: name, index flags,
// instance type, the hypervisor's host and accounts, a saved credential, the
// vCloud host and account of a vCenter, the accounts inside guest VMs,
// automatic proxy management and the SSH key. The settings are rows of the
// setting writer; what a row cannot say is code beside them.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "framework/XmlCall.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/VirtualServer.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityPropertyServices.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/SettingWriter.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Agent = ApplicationTypeVirtualServer;
using Vs = InstanceTypeVirtualServer;
namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace P = EVGui::ApplicationPropFields;
namespace Account = Common::UserPasswordFields;

constexpr const char* kTag = "setVirtualServerApplicationProps";
constexpr int kUseCredentialPermission = 218;
constexpr int kInstanceEntityKind = 5;
constexpr unsigned long kChangedCheckpoint = 0x550001bb;

// The localized name of an instance type in comments and audit parameters.
std::string typeName(EvEvent& event, int64_t type) {
    struct Name {
        int64_t type;
        unsigned long message;
    };
    constexpr Name kNames[] = {{100, 0x53000134}, {101, 0x53000133}, {102, 0x53000135},
                               {201, 0x53000340}, {301, 0x5300041b}, {401, 0x53000571}};
    unsigned long message = 0x53000136;
    for (const Name& name : kNames)
        if (name.type == type) message = name.message;
    return event.evPrintf(message);
}

// The index flags are staged on the agent type and written with its update.
template <auto Setter>
int writeAgentFlag(Agent& agent, const SettingValue& value) {
    if (int status = (agent.*Setter)(value.number != 0, nullptr)) return status;
    return agent.update(nullptr);
}

constexpr SettingMessages kCreateNewIndex{0x530000f7, 0, SettingArgs::NowOrNoLonger};
constexpr SettingMessages kNewIndexIfFail{0x530000f8, 0, SettingArgs::NowOrNoLonger};

const SettingRow<Agent> kIndexFlags[] = {
    {"create a new index",
     {P::createNewIndex},
     1,
     SettingKind::Flag,
     SettingSkip::Never,
     readFlag<Agent, &Agent::isCreateNewIndex>,
     writeAgentFlag<&Agent::setCreateNewIndex>,
     "Error [%d] returned from isCreateNewIndex.",
     "Error returned from [setCreateNewIndex]",
     kCreateNewIndex,
     kCreateNewIndex},
    {"new index if the old one fails",
     {P::newIndexOnFailure},
     1,
     SettingKind::Flag,
     SettingSkip::Never,
     readFlag<Agent, &Agent::isNewIndexIfFail>,
     writeAgentFlag<&Agent::setNewIndexIfFail>,
     "Error [%d] returned from isNewIndexIfFail.",
     "Error returned from [setNewIndexIfFail]",
     kNewIndexIfFail,
     kNewIndexIfFail},
};

constexpr SettingMessages kUserChanged{0x53000138, 0, SettingArgs::New, SettingArgs::None, true};
constexpr SettingMessages kPasswordChanged{0x53000139, 0, SettingArgs::None, SettingArgs::None, true};
constexpr SettingMessages kChangedOnly{0, 0, SettingArgs::None, SettingArgs::None, true};
constexpr SettingMessages kNothing{};

const SettingRow<Vs> kTypeAndCreateClients[] = {
    {"instance type",
     {},
     0,
     SettingKind::Number,
     SettingSkip::Never,
     readNumber<Vs, unsigned long, &Vs::getInstanceType>,
     writeNumber<Vs, unsigned long, &Vs::setInstanceType>,
     "Error [%d] returned from getInstanceType.",
     "Error returned from [setInstanceType]",
     {0x53000137, 0x550001b7, SettingArgs::OldAndNew, SettingArgs::New},
     {},
     nullptr,
     typeName,
     "setInstanceType[%d]"},
    {"create clients for all VMs",
     {P::vsInstanceInfo, F::createClientsForAllVms},
     2,
     SettingKind::Flag,
     SettingSkip::Never,
     readFlag<Vs, &Vs::getCreateClientsForAllVms>,
     writeFlag<Vs, &Vs::setCreateClientsForAllVms>,
     "Error returned from [getCreateClientsForAllVms]",
     "Error returned from [setCreateClientsForAllVms]",
     kNothing,
     kNothing},
};

const SettingRow<Vs> kHost[] = {
    {"host",
     {P::vsInstanceInfo, F::hostName},
     2,
     SettingKind::Text,
     SettingSkip::AbsentOrEmpty,
     readText<Vs, &Vs::getVirtualServerHost>,
     writeText<Vs, &Vs::setVirtualServerHost>,
     "Error [%d] returned from getVirtualServerHost.",
     "Error returned from [setVirtualServerHost]",
     {0x530001bb, 0, SettingArgs::New, SettingArgs::None, true}},
};

const SettingRow<Vs> kDescription[] = {
    {"description",
     {P::vsInstanceInfo, F::description},
     2,
     SettingKind::Text,
     SettingSkip::AbsentOrEmpty,
     readText<Vs, &Vs::getUserDescription>,
     writeText<Vs, &Vs::setUserDescription>,
     "Error [%d] returned from getUserDescription (VirtualServer).",
     "Error returned from setUserDescription (Virtual Server).",
     {0x530000c0, 0, SettingArgs::OldAndNew}},
};

const SettingRow<Vs> kHypervisorAccount[] = {
    {"user",
     {P::vsInstanceInfo, F::account, Account::userName},
     3,
     SettingKind::Text,
     SettingSkip::AbsentOrEmpty,
     readText<Vs, &Vs::getVirtualServerUser>,
     writeText<Vs, &Vs::setVirtualServerUser>,
     "Error [%d] returned from getVirtualServerUser.",
     "Error returned from [setVirtualServerUser]",
     {0x53000138, 0, SettingArgs::New, SettingArgs::None, true, 0x53000572}},
    {"domain",
     {P::vsInstanceInfo, F::account, Account::domainName},
     3,
     SettingKind::Text,
     SettingSkip::AbsentOrEmpty,
     readText<Vs, &Vs::getVirtualServerDomain>,
     writeText<Vs, &Vs::setVirtualServerDomain>,
     "Error [%d] returned from getVirtualServerDomain.",
     "Error returned from [setVirtualServerDomain]",
     kChangedOnly},
    {"password",
     {P::vsInstanceInfo, F::account, Account::password},
     3,
     SettingKind::Password,
     SettingSkip::AbsentOrEmpty,
     readPassword<Vs, &Vs::getVirtualServerPassword>,
     writeText<Vs, &Vs::setVirtualServerPassword>,
     "Error returned from [getVirtualServerPassword]",
     "Error returned from [setVirtualServerPassword]",
     {0x53000139, 0, SettingArgs::None, SettingArgs::None, true, 0x53000573}},
};

// A vCenter's vCloud host and account; an empty host is written too.
const SettingRow<Vs> kVCloud[] = {
    {"vCloud host",
     {P::vsInstanceInfo, F::vCloudHostName},
     2,
     SettingKind::Text,
     SettingSkip::Never,
     readText<Vs, &Vs::getVirtualServerVCloudHost>,
     writeText<Vs, &Vs::setVirtualServerVCloudHost>,
     "Error [%d] returned from getVirtualServerVCloudHost.",
     "Error returned from [setVirtualServerVCloudHost]",
     {0x530001bb, 0, SettingArgs::New, SettingArgs::None, true}},
    {"vCloud user",
     {P::vsInstanceInfo, F::vCloudAccount, Account::userName},
     3,
     SettingKind::Text,
     SettingSkip::Absent,
     readText<Vs, &Vs::getVirtualServerVCloudUser>,
     writeText<Vs, &Vs::setVirtualServerVCloudUser>,
     "Error [%d] returned from getVirtualServerVCloudUser.",
     "Error returned from [setVirtualServerVCloudUser]",
     kUserChanged},
    {"vCloud password",
     {P::vsInstanceInfo, F::vCloudAccount, Account::password},
     3,
     SettingKind::Password,
     SettingSkip::AbsentOrEmpty,
     readPassword<Vs, &Vs::getVirtualServerVCloudPassword>,
     writeText<Vs, &Vs::setVirtualServerVCloudPassword>,
     "Error returned from [getVirtualServerVCloudPassword]",
     "Error returned from [setVirtualServerVCloudPassword]",
     kPasswordChanged},
};

const SettingRow<Vs> kGuestProxyKeyAndApplication[] = {
    {"guest user",
     {P::vsInstanceInfo, F::guestAccount, Account::userName},
     3,
     SettingKind::Text,
     SettingSkip::Absent,
     readText<Vs, &Vs::getVirtualMachineGuestUser>,
     writeText<Vs, &Vs::setVirtualMachineGuestUser>,
     "Error [%d] returned from getVirtualMachineGuestUser.",
     "Error returned from [setVirtualMachineGuestUser]",
     kUserChanged},
    {"guest password",
     {P::vsInstanceInfo, F::guestAccount, Account::password},
     3,
     SettingKind::Password,
     SettingSkip::AbsentOrEmpty,
     readPassword<Vs, &Vs::getVirtualMachineGuestPassword>,
     writeText<Vs, &Vs::setVirtualMachineGuestPassword>,
     "Error returned from [getVirtualMachineGuestPassword]",
     "Error returned from [setVirtualMachineGuestPassword]",
     kPasswordChanged},
    {"automatic proxy management",
     {P::vsInstanceInfo, F::autoProxyManagement, EVGui::AutoProxyManagementInfoFields::enabled},
     3,
     SettingKind::Flag,
     SettingSkip::Absent,
     readFlag<Vs, &Vs::isAutoProxyManagementEnabled>,
     writeFlag<Vs, &Vs::SetAutoProxyManagement>,
     "Error [%d] returned from isAutoProxyManagementEnabled.",
     "Error returned from [SetAutoProxyManagement]",
     {0x5300067b, Msg::AutomaticProxyManagementOn},
     {0x5300067a, Msg::AutomaticProxyManagementOff}},
    {"VM allocation policy",
     {P::vsInstanceInfo, F::autoProxyManagement, EVGui::AutoProxyManagementInfoFields::vmAllocationPolicy},
     3,
     SettingKind::Number,
     SettingSkip::Absent,
     readNumber<Vs, int, &Vs::getVMAllocationPolicy>,
     writeNumber<Vs, int, &Vs::setVMAllocationPolicy>,
     "Error [%d] returned from getVMAllocationPolicy.",
     "Error returned from [setVMAllocationPolicy]",
     kNothing},
    {"use SSH key",
     {P::vsInstanceInfo, F::sshKey, VirtualServer::SSHKeyInfoFields::useSshKey},
     3,
     SettingKind::Flag,
     SettingSkip::Absent,
     readFlag<Vs, &Vs::isUseSSHKeySet>,
     writeFlag<Vs, &Vs::setUseSSHKeyFlag>,
     "Error [%d] returned from isUseSSHKeySet.",
     "Error returned from [setUseSSHKeyFlag]",
     kChangedOnly,
     kChangedOnly},
    {"SSH key file",
     {P::vsInstanceInfo, F::sshKey, VirtualServer::SSHKeyInfoFields::keyFilePath},
     3,
     SettingKind::Text,
     SettingSkip::Absent,
     readText<Vs, &Vs::getVirtualMachineSSHKeyFilePath>,
     writeText<Vs, &Vs::setVirtualMachineSSHKeyFilePath>,
     "Error [%d] returned from getVirtualMachineSSHKeyFilePath.",
     "Error returned from [setVirtualMachineSSHKeyFilePath]",
     kUserChanged},
    {"SSH key pass phrase",
     {P::vsInstanceInfo, F::sshKey, VirtualServer::SSHKeyInfoFields::passPhrase, Account::password},
     4,
     SettingKind::Password,
     SettingSkip::AbsentOrEmpty,
     readPassword<Vs, &Vs::getVirtualMachineSSHKeyPassPhrase>,
     writeText<Vs, &Vs::setVirtualMachineSSHKeyPassPhrase>,
     "Error returned from [getVirtualMachineSSHKeyPassPhrase]",
     "Error returned from [setVirtualMachineSSHKeyPassPhrase]",
     kPasswordChanged},
    {"application user",
     {P::vsInstanceInfo, F::applicationAccount, Account::userName},
     3,
     SettingKind::Text,
     SettingSkip::Absent,
     readText<Vs, &Vs::getVirtualMachineApplicationUser>,
     writeText<Vs, &Vs::setVirtualMachineApplicationUser>,
     "Error [%d] returned from getVirtualMachineApplicationUser.",
     "Error returned from [setVirtualMachineApplicationUser]",
     kUserChanged},
    {"application password",
     {P::vsInstanceInfo, F::applicationAccount, Account::password},
     3,
     SettingKind::Password,
     SettingSkip::AbsentOrEmpty,
     readPassword<Vs, &Vs::getVirtualMachineApplicationPassword>,
     writeText<Vs, &Vs::setVirtualMachineApplicationPassword>,
     "Error returned from [getVirtualMachineApplicationPassword]",
     "Error returned from [setVirtualMachineApplicationPassword]",
     kPasswordChanged},
};

// A vCloud organisation's default user group follows its host.
void updateVCloudUserGroup(InstanceSettingRequest& state, const std::string& host) {
    EvEvent& event = state.call.event;
    int group = 0;
    state.lastStatus = state.instance.getVirtualServerVCloudDefaultGroupID(group, nullptr);
    if (state.instanceType != VsInstanceType::VCloud || group <= 0) return;
    App::UpdateUserGroupPropertiesRequest update;
    auto* header = update.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(
        true, App::UpdateUserGroupPropertiesRequestFields::header);
    auto* user = header->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user);
    user->setint64(KzEntities::UserEntityFields::id, static_cast<int64_t>(state.call.userId));
    user->setint64(KzEntities::UserEntityFields::entityType, 13);
    auto* locale = header->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::locale);
    locale->setint64(KzEntities::LocaleEntityFields::localeType, 66);
    locale->setint64(KzEntities::LocaleEntityFields::locale, static_cast<int64_t>(state.localeId));
    auto* flags = header->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::flags);
    flags->setint64(KzEntities::Record70Fields::flag4, 1);
    flags->setint64(KzEntities::Record70Fields::flag6, 1);
    App::GroupInfo info;
    namespace G = App::GroupInfoFields;
    info.setint64(G::flag7, 1);
    info.setint64(G::flag37, 2);
    info.setint64(G::flag17, 1);
    info.setint64(G::flag27, 1);
    info.setint64(G::flag3, 1);
    info.setint64(G::flag9, 2);
    info.setint64(G::flag11, 2);
    info.getObjectAccessor(true, G::userGroup)->setint64(KzEntities::UserGroupEntityFields::userGroupId, group);
    auto* endpoint = info.getObjectAccessor(true, G::endpoint);
    endpoint->setstring(App::Record912Fields::sessionUrl, "https://" + host + "/api/session");
    endpoint->setint64(App::Record912Fields::kind, 1);
    endpoint->setstring(App::Record912Fields::sessionsUrl, "https://" + host + "/api/sessions");
    update.setlistobject(App::UpdateUserGroupPropertiesRequestFields::groups, std::vector<App::GroupInfo>{info});
    std::string xml;
    if (int rc = update.serialize(xml)) {
        event.Error(kTag, "Error serializing Update user Group XML: [%s]", std::to_string(rc).c_str());
        return;
    }
    LibConfigSecurityProp security(requestValueOf(state), nullptr);
    if (security.updateUserGroup(xml) != 0)
        event.Error(kTag, "%s",
                    "Error returned by LibConfigSecurityProp::updateUserGroup() for UpdateUserGroupPropertiesRequest");
    else
        event.Debug(kTag, "UpdateUserGroupPropertiesRequest XML: [%s]", xml.c_str());
}

// The saved credential of the instance: 0 goes on, else the request stops with the text.
long saveCredential(InstanceSettingRequest& state, FkMessageBase& settings) {
    FkMessageBase* entity = settings.getObjectAccessor(false, F::credential);
    if (!entity) return 0;
    XmlCall& call = state.call;
    const int credential = static_cast<int>(entity->getint64(KzEntities::CredentialEntityFields::credentialId));
    const int instance = static_cast<int>(state.instanceId);
    int current = KZ_DEFAULT_INT_PROP_VALUE;
    state.instance.getVirtualServerCredentialAssocId(current, nullptr);
    const bool associated = current != KZ_DEFAULT_INT_PROP_VALUE && current > 0;
    CredentialMgrHelper credentials;
    char text[512] = {};
    auto stop = [&]() {
        call.event.Debug(kTag, "%s", text);
        return call.fail(std::string(text));
    };
    if (credential == 0) {
        if (!associated) return 0;
        if (state.instance.setVirtualServerCredentialAssocId(0, nullptr) != 0) {
            call.event.Error(kTag, "%s", "Error returned from [setVirtualServerCredentialAssocId]");
        } else {
            state.changed = true;
        }
        if (int rc = credentials.deleteAssocIdForEntity(current, instance, kInstanceEntityKind, nullptr))
            call.event.Error(kTag, "Could not delete credential associationId [%d] for instance[%lu]. Error [%d]",
                             current, state.instanceId, rc);
        return 0;
    }
    int rights = 0;
    if (credentials.getRightsOnCredentialsForUser(static_cast<int>(call.userId), credential, rights, nullptr) != 0) {
        std::snprintf(text, sizeof text, "Could not get permission for [%d] for userId [%lu] on credentialId [%d]",
                      kUseCredentialPermission, call.userId, credential);
        return stop();
    }
    if (rights == 0) {
        std::snprintf(text, sizeof text, "userId [%lu] does not have permission for [%d] for credentialId [%d]",
                      call.userId, kUseCredentialPermission, credential);
        return stop();
    }
    if (associated) {
        int stored = 0, entityId = 0, entityType = 0;
        if (credentials.getCredentialIdFromAssocIdForEntity(current, stored, entityId, entityType, nullptr) != 0) {
            std::snprintf(text, sizeof text, "Could not get credentialId for credential associationId [%d]", current);
            return stop();
        }
        if (stored == credential) return 0;
        if (credentials.deleteAssocIdForEntity(current, instance, kInstanceEntityKind, nullptr) != 0) {
            std::snprintf(text, sizeof text, "Could not delete credential associationId [%d] for instance[%lu]",
                          current, state.instanceId);
            return stop();
        }
    }
    int association = 0;
    if (credentials.setAssocIdforEntity(association, credential, instance, kInstanceEntityKind, nullptr) != 0) {
        std::snprintf(text, sizeof text, "Could not set credentialId[%d] for instance[%lu]", credential,
                      state.instanceId);
        return stop();
    }
    if (state.instance.setVirtualServerCredentialAssocId(association, nullptr) != 0) {
        std::snprintf(text, sizeof text, "Could not set credential AssocId[%d] for instance[%lu]", association,
                      state.instanceId);
        return stop();
    }
    state.changed = true;
    return 0;
}

void checkpoint(SettingRecord& record) {
    if (record.changed) setting_writer::auditParameter(record, kChangedCheckpoint);
}

// A vCenter's or Nutanix AHV's new account goes to the instance configuration
// service. 0 goes on; a failure stops the request with code 1.
long pushInstanceAccount(InstanceSettingRequest& state, FkMessageBase& settings) {
    const bool vCenter = state.instanceType == VsInstanceType::VMwareVCenter;
    if (!vCenter && state.instanceType != VsInstanceType::NutanixAhv) return 0;
    XmlCall& call = state.call;
    App::UpdateInstancePropertiesRequest update;
    update.getObjectAccessor(true, App::UpdateInstancePropertiesRequestFields::header)
        ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
        ->setint64(KzEntities::UserEntityFields::id, static_cast<int64_t>(call.userId));
    update.getObjectAccessor(true, App::UpdateInstancePropertiesRequestFields::header)
        ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::flags)
        ->setint64(KzEntities::Record70Fields::flag4, 1);
    auto* properties = update.getObjectAccessor(true, App::UpdateInstancePropertiesRequestFields::properties);
    auto* instance = properties->getObjectAccessor(true, App::InstancePropertiesFields::instance);
    unsigned long instanceId = 0;
    state.instance.getInstanceId(instanceId, nullptr);
    instance->setint64(KzEntities::InstanceEntityFields::appTypeId, 106);
    instance->setint64(KzEntities::InstanceEntityFields::instanceId, static_cast<int64_t>(instanceId));
    instance->setint64(KzEntities::InstanceEntityFields::clientId, static_cast<int64_t>(state.clientId));
    auto* vs = properties->getObjectAccessor(true, App::InstancePropertiesFields::virtualServer);
    vs->setint64(App::VirtualServerInstanceFields::vendor, vCenter ? 1 : 9);
    auto* account = vs->getObjectAccessor(true, App::VirtualServerInstanceFields::vendorAccount)
                        ->getObjectAccessor(true, App::Record247Fields::account);
    if (FkMessageBase* requested = settings.getObjectAccessor(false, F::account)) {
        account->setstring(Account::userName, requested->getstring(Account::userName));
        FkProtectedText password = requested->getpstringobjectByRef(Account::password);
        account->setpstringobject(Account::password, password);
        OPENSSL_cleanse(password.value.data(), password.value.size());
    }
    std::string xml;
    if (update.serialize(xml) != 0) {
        state.lastStatus = static_cast<int>(Msg::GUIMSG_XMLERROR);
        return call.fail(Msg::GUIMSG_XMLERROR);
    }
    call.event.DebugLvl(kTag, 10, "Instance XML: [%s]", update.logXML().c_str());
    LibConfigInstanceProp service(requestValueOf(state), nullptr);
    const int status = service.UpdateInstanceProperties(xml);
    App::UpdateInstancePropertiesRequest reply;
    const bool decoded = status == 0 && reply.unserialize(xml) == 0;
    OPENSSL_cleanse(xml.data(), xml.size());
    if (decoded) return 0;
    state.lastStatus = static_cast<int>(Msg::InstanceNotCreated);
    call.event.Error(kTag,
                     vCenter ? "Error while unserializing VMWare instance update response [%s]"
                             : "Error while unserializing Nutanix AHV instance update response [%s]",
                     reply.logXML().c_str());
    return call.fail(Msg::InstanceNotCreated);
}

}  // namespace

long applyHypervisorSettings(InstanceSettingRequest& state) {
    EvEvent& event = state.call.event;
    auto* prop =
        state.request.getObjectAccessor<EVGui::ApplicationProp>(true, EVGui::SetApplicationPropertyReqFields::appProp);
    FkMessageBase& settings = *prop->getObjectAccessor(true, P::vsInstanceInfo);
    SettingRecord record{event,
                         kTag,
                         state.alert,
                         state.audit,
                         state.changed,
                         state.audited,
                         state.instanceType == VsInstanceType::Azure,
                         static_cast<int64_t>(state.instanceType)};

    const std::string name = prop->getObjectAccessor(true, P::appId)->getstring(EVGui::AppIdFields::instanceName);
    if (!name.empty()) {
        int status = state.instance.setInstanceName(name, nullptr);
        if (status == 0) status = state.instance.update(nullptr);
        if (status) {
            event.Error(kTag, "Error setting virtual server instance name, error code - (%d)", status);
            record.notStored = "instance name";
            return setting_writer::notStored(state.call, record);
        }
    }
    bool hostWritten = false;
    if (!writeSettings(record, *prop, state.agent, kIndexFlags) ||
        !writeSettings(record, *prop, state.instance, kTypeAndCreateClients) ||
        !writeSettings(record, *prop, state.instance, kHost, &hostWritten))
        return setting_writer::notStored(state.call, record);
    if (hostWritten) updateVCloudUserGroup(state, settings.getstring(F::hostName));
    if (!writeSettings(record, *prop, state.instance, kDescription))
        return setting_writer::notStored(state.call, record);
    if (long stop = saveCredential(state, settings)) return stop;
    if (!writeSettings(record, *prop, state.instance, kHypervisorAccount) ||
        (state.instanceType == VsInstanceType::VMwareVCenter && !writeSettings(record, *prop, state.instance, kVCloud)))
        return setting_writer::notStored(state.call, record);
    checkpoint(record);
    if (state.changed)
        if (long stop = pushInstanceAccount(state, settings)) return stop;
    if (!writeSettings(record, *prop, state.instance, kGuestProxyKeyAndApplication))
        return setting_writer::notStored(state.call, record);
    checkpoint(record);
    return 0;
}
