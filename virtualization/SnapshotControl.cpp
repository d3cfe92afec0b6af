// Snapshot control of a cloud instance (Amazon, Alibaba Cloud, Google Cloud,
// Azure V2): when the request changed its settings, the snapshot array of
// the client takes the cloud account the request carries. A key or password
// the request leaves out is the stored one, so that a change of another
// setting never wipes the array's account.

#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/configuration/EntityProperties.h"
#include "platform/event/EvEvent.h"
#include "virtualization/InstanceSettings.h"

#include <openssl/crypto.h>

#include <string>

namespace {

namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace V = App::VirtualServerInstanceFields;
namespace Account = Common::UserPasswordFields;
using Vs = InstanceTypeVirtualServer;
constexpr const char* kTag = "setVirtualServerApplicationProps";

// The request's text at `field` of `from`, else the stored one.
std::string textOr(const FkMessageBase& from, const FkField& field, Vs& instance,
                   int (Vs::*stored)(std::string&, void*)) {
    std::string text = from.getstring(field);
    if (text.empty()) (instance.*stored)(text, nullptr);
    return text;
}
// The request's password at `field` of `from` as it came, else the stored one in plain text.
FkProtectedText secretOr(const FkMessageBase& from, const FkField& field, Vs& instance,
                         int (Vs::*stored)(std::string&, bool, void*)) {
    FkProtectedText secret = from.getpstringobjectByRef(field);
    if (secret.value.empty()) {
        secret = FkProtectedText{};
        (instance.*stored)(secret.value, false, nullptr);
    }
    return secret;
}

void copyAccount(FkMessageBase& to, FkMessageBase& vendor, const FkField& accountField, Vs& instance) {
    const FkMessageBase& account = *vendor.getObjectAccessor(true, accountField);
    FkMessageBase& copy = *to.getObjectAccessor(true, accountField);
    copy.setstring(Account::userName, textOr(account, Account::userName, instance, &Vs::getVirtualServerUser));
    FkProtectedText password = secretOr(account, Account::password, instance, &Vs::getVirtualServerPassword);
    copy.setpstringobject(Account::password, password);
    OPENSSL_cleanse(password.value.data(), password.value.size());
}

// The vendor's record of the instance; false for a type without snapshot control.
bool cloudRecord(InstanceSettingRequest& state, FkMessageBase& settings, App::VirtualServerInstance& record) {
    Vs& vs = state.instance;
    auto keys = [&](int vendorCode, const FkField& object, const FkField& accessKey, const FkField& secretKey,
                    const FkField& target, int (Vs::*storedKey)(std::string&, void*),
                    int (Vs::*storedSecret)(std::string&, bool, void*)) {
        const FkMessageBase& vendor = *settings.getObjectAccessor(true, object);
        record.setint64(V::vendor, vendorCode);
        FkMessageBase& to = *record.getObjectAccessor(true, target);
        to.setstring(accessKey, textOr(vendor, accessKey, vs, storedKey));
        FkProtectedText secret = secretOr(vendor, secretKey, vs, storedSecret);
        to.setpstringobject(secretKey, secret);
        OPENSSL_cleanse(secret.value.data(), secret.value.size());
    };
    switch (state.instanceType) {
    case VsInstanceType::Amazon:
        keys(4, F::amazon, EVGui::AmazonInstanceInfoFields::accessKey, EVGui::AmazonInstanceInfoFields::secretKey,
             V::amazon, &Vs::getAmazonAccessKey, &Vs::getAmazonSecretKey);
        return true;
    case VsInstanceType::AlibabaCloud:
        keys(18, F::alibabaCloud, EVGui::AlibabaCloudInstanceInfoFields::accessKey,
             EVGui::AlibabaCloudInstanceInfoFields::secretKey, V::alibabaCloud, &Vs::getAlibabaAccessKey,
             &Vs::getAlibabaSecretKey);
        return true;
    case VsInstanceType::GoogleCloud: {
        namespace G = EVGui::GoogleCloudInstanceInfoFields;
        FkMessageBase& google = *settings.getObjectAccessor(true, F::googleCloud);
        record.setint64(V::vendor, 16);
        FkMessageBase& to = *record.getObjectAccessor(true, V::googleCloud);
        to.setstring(App::Record1883Fields::serviceAccountId, google.getstring(G::serviceAccountId));
        copyAccount(to, google, G::account, vs);
        return true;
    }
    case VsInstanceType::AzureV2:
    case VsInstanceType::AzureV2Second: {
        namespace Az = EVGui::AzureV2InstanceInfoFields;
        namespace R = App::Record257Fields;
        FkMessageBase& azure = *settings.getObjectAccessor(true, F::azureV2);
        const bool second = state.instanceType == VsInstanceType::AzureV2Second;
        record.setint64(V::vendor, second ? 17 : 7);
        FkMessageBase& to = *record.getObjectAccessor(true, V::azure);
        to.setstring(R::subscriptionId, azure.getstring(Az::subscriptionId));
        to.setstring(R::tenantId, azure.getstring(Az::tenantId));
        if (second) to.setstring(R::host, azure.getstring(Az::resourceManagerUrl));
        copyAccount(to, azure, Az::account, vs);
        return true;
    }
    default: return false;
    }
}

}  // namespace

long applySnapshotControl(InstanceSettingRequest& state) {
    if (!state.changed) return 0;
    auto* prop =
        state.request.getObjectAccessor<EVGui::ApplicationProp>(true, EVGui::SetApplicationPropertyReqFields::appProp);
    FkMessageBase& settings = *prop->getObjectAccessor(true, EVGui::ApplicationPropFields::vsInstanceInfo);
    App::VirtualServerInstance record;
    if (!cloudRecord(state, settings, record)) return 0;
    EvEvent& event = state.call.event;
    unsigned long arrayId = 0;
    if (int status = ClientProperties(state.clientId).getVSASnapControlHostIDProp(arrayId, nullptr)) {
        event.Error(kTag, "Error [%d] returned from getVSASnapControlHostIDProp", status);
        return 0;
    }
    if (arrayId == 0) {
        event.Error(kTag, "ArrayId not set in the client [ClientId:%lu] ", state.clientId);
        return 0;
    }
    int array = static_cast<int>(arrayId);
    EntityProperties service;
    if (int status = service.SetArrayDetails(static_cast<int>(state.clientId), Common::OperationType::Update, &record,
                                             array, nullptr))
        event.Error(kTag, "Error [%d] returned from SetArrayDetails for array [%d]", status, array);
    return 0;
}
