// The Amazon account of an instance: admin account and admin instance, IAM
// role, access and secret key, e-mail, and the mirror of the account in the
// virtualization client's properties. Rows of the setting writer; the admin
// check, the admin setup and the proxy servers are code beside them.

#include "msg/EVGui.h"
#include "platform/base/FXString.h"
#include "platform/entity/classes/EntityClasses.h"
#include "virtualization/AdminAccount.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/SettingWriter.h"

#include <string>
#include <vector>

namespace {

using Vs = InstanceTypeVirtualServer;
using Client = ClientProperties;
namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace P = EVGui::ApplicationPropFields;
namespace A = EVGui::AmazonInstanceInfoFields;

constexpr const char* kTag = "setVirtualServerApplicationProps";
constexpr unsigned long kAccountChanged = 0x55000349;
constexpr const char* kRoleArnPrefixes[] = {"arn:aws:iam", "arn:aws-cn:iam", "arn:aws-us-gov:iam"};

constexpr SettingMessages kNothing{};

constexpr AdminAccountRows kAdminAccount = adminAccountRows(F::amazon, A::enableAdminAccount, A::adminInstanceId);

const SettingRow<Vs> kRole[] = {
    {"IAM role",
     {P::vsInstanceInfo, F::amazon, A::useIamRole},
     3,
     SettingKind::Flag,
     SettingSkip::Never,
     readFlag<Vs, &Vs::getAmazonUseIamRole>,
     writeFlag<Vs, &Vs::setAmazonUseIamRole>,
     nullptr,
     "Error returned from [setAmazonUseIamRole]",
     kNothing,
     kNothing},
};

// A key row that skips an empty value, or writes it too (`emptyIsValid`).
constexpr SettingRow<Vs> accessKeyRow(bool emptyIsValid) {
    return {"access key",
            {P::vsInstanceInfo, F::amazon, A::accessKey},
            3,
            SettingKind::Text,
            emptyIsValid ? SettingSkip::Never : SettingSkip::AbsentOrEmpty,
            readText<Vs, &Vs::getAmazonAccessKey>,
            writeText<Vs, &Vs::setAmazonAccessKey>,
            "Error [%d] returned from getAmazonAccessKey.",
            "Error returned from [setAmazonAccessKey]",
            {0x5300041c, 0, SettingArgs::None, SettingArgs::None, true}};
}
constexpr SettingRow<Vs> secretKeyRow(bool emptyIsValid) {
    return {"secret key",
            {P::vsInstanceInfo, F::amazon, A::secretKey},
            3,
            SettingKind::Password,
            emptyIsValid ? SettingSkip::Never : SettingSkip::AbsentOrEmpty,
            readPassword<Vs, &Vs::getAmazonSecretKey>,
            writeText<Vs, &Vs::setAmazonSecretKey>,
            "Error [%d] returned from getAmazonSecretKey.",
            "Error returned from [setAmazonSecretKey]",
            {0x5300041d, 0, SettingArgs::None, SettingArgs::None, true}};
}
const SettingRow<Vs> kAccessKey[2][1] = {{accessKeyRow(false)}, {accessKeyRow(true)}};
const SettingRow<Vs> kSecretKey[2][1] = {{secretKeyRow(false)}, {secretKeyRow(true)}};

const SettingRow<Vs> kEmail[] = {
    {"e-mail",
     {P::vsInstanceInfo, F::amazon, A::email},
     3,
     SettingKind::Text,
     SettingSkip::AbsentOrEmpty,
     readText<Vs, &Vs::getAmazonEmail>,
     writeText<Vs, &Vs::setAmazonEmail>,
     "Error [%d] returned from getAmazonEmail.",
     "Error returned from [setAmazonEmail]",
     {0x5300041f, 0, SettingArgs::New}},
};

// The client's mirror of the account; the secret key is compared as plain
// text and kept in its stored form.
const SettingRow<Client> kClientAccessKeyAndRegion[] = {
    {"client access key",
     {P::vsInstanceInfo, F::amazon, A::accessKey},
     3,
     SettingKind::Text,
     SettingSkip::Never,
     readText<Client, &Client::getAccessKey>,
     writeText<Client, &Client::setAccessKey>,
     nullptr,
     "Error [%d] returned from setAccessKey",
     kNothing},
    {"client region end points",
     {P::vsInstanceInfo, F::amazon, A::host},
     3,
     SettingKind::Text,
     SettingSkip::Never,
     readText<Client, &Client::getRegionEndPoints>,
     writeText<Client, &Client::setRegionEndPoints>,
     nullptr,
     "Error [%d] returned from setRegionEndPoints",
     kNothing},
};
constexpr SettingRow<Client> clientSecretKeyRow(bool emptyIsValid) {
    return {"client secret key",
            {P::vsInstanceInfo, F::amazon, A::secretKey},
            3,
            SettingKind::Password,
            emptyIsValid ? SettingSkip::Never : SettingSkip::AbsentOrEmpty,
            readPassword<Client, &Client::getSecretKey>,
            writeText<Client, &Client::setSecretKey>,
            nullptr,
            "Error [%d] returned from setSecretKey",
            kNothing};
}
const SettingRow<Client> kClientSecretKey[2][1] = {{clientSecretKeyRow(false)}, {clientSecretKeyRow(true)}};

bool isRoleArn(std::string_view key) {
    if (key.empty()) return false;
    for (const char* prefix : kRoleArnPrefixes)
        if (key.find(prefix) != std::string_view::npos) return true;
    return false;
}

// The admin instance's member servers become the client's proxy servers.
bool copyProxyServers(InstanceSettingRequest& state, SettingRecord& record, Client& client,
                      unsigned long adminInstance) {
    EvEvent& event = state.call.event;
    InstanceTypeVirtualServer admin(adminInstance);
    std::wstring members;
    if (int status = admin.getVSMemberServers(members, nullptr)) {
        event.Error(kTag, "Error [%d] returned from InstanceTypeVirtualServer::getVSMemberServers for instance ID %lu",
                    status, adminInstance);
        return true;
    }
    const std::string text = FXString::ToString(members);
    std::string current;
    client.getProxyServers(current, nullptr);
    if (text == current) return true;
    if (int status = client.setProxyServers(text, nullptr)) {
        event.Error(kTag, "Error [%d] returned from setProxyServers", status);
        record.notStored = "proxy servers";
        return false;
    }
    return true;
}

}  // namespace

long applyAmazonSettings(InstanceSettingRequest& state) {
    if (state.instanceType != VsInstanceType::Amazon) return 0;
    auto* prop =
        state.request.getObjectAccessor<EVGui::ApplicationProp>(true, EVGui::SetApplicationPropertyReqFields::appProp);
    FkMessageBase& settings = *prop->getObjectAccessor(true, P::vsInstanceInfo);
    FkMessageBase& amazon = *settings.getObjectAccessor(true, F::amazon);
    SettingRecord record{state.call.event, kTag, state.alert, state.audit, state.changed, state.audited};

    if (long stop = writeAdminAccount(state, record, *prop, kAdminAccount)) return stop;
    const bool useRole = amazon.getint64(A::useIamRole) != 0;
    const bool roleOrArn = useRole || isRoleArn(amazon.getstringByRef(A::accessKey));
    if (!writeSettings(record, *prop, state.instance, kRole) ||
        !writeSettings(record, *prop, state.instance, kAccessKey[useRole]) ||
        !writeSettings(record, *prop, state.instance, kSecretKey[roleOrArn]))
        return setting_writer::notStored(state.call, record);
    if (state.changed) setting_writer::auditParameter(record, kAccountChanged);
    if (!writeSettings(record, *prop, state.instance, kEmail)) return setting_writer::notStored(state.call, record);

    const bool adminSetup = linksAdminInstance(*prop, kAdminAccount);
    if (adminSetup && !dropOwnAccessNodes(state, record, settings))
        return setting_writer::notStored(state.call, record);

    Client client(state.clientId);
    if (!writeSettings(record, *prop, client, kClientAccessKeyAndRegion) ||
        !writeSettings(record, *prop, client, kClientSecretKey[roleOrArn]))
        return setting_writer::notStored(state.call, record);
    if (adminSetup &&
        !copyProxyServers(state, record, client, static_cast<unsigned long>(amazon.getint64(A::adminInstanceId))))
        return setting_writer::notStored(state.call, record);
    return 0;
}
