// The settings of the cloud vendors' instances (Azure, Azure V2, Oracle
// Cloud, Google Cloud, Alibaba Cloud, Oracle Cloud Infrastructure, Docker,
// Red Hat OpenShift): one step of rows of the setting writer per vendor, and
// the vendor's audit parameter after it when the request changed something.
// OpenShift's Gluster credentials and Kubernetes' properties are code.

#include "msg/Common.h"
#include "msg/EVGui.h"
#include "platform/base/FXString.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/EntityClasses.h"
#include "virtualization/InstanceSettings.h"
#include "virtualization/ProtectedTexts.h"
#include "virtualization/SettingWriter.h"
#include "virtualization/XmlReplies.h"

#include <openssl/crypto.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using Vs = InstanceTypeVirtualServer;
using T = VsInstanceType;
namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace Account = Common::UserPasswordFields;
constexpr FkField kInfo = EVGui::ApplicationPropFields::vsInstanceInfo;
constexpr const char* kTag = "setVirtualServerApplicationProps";

using Read = int (*)(Vs&, SettingValue&);
using Write = int (*)(Vs&, const SettingValue&);

constexpr SettingMessages written(unsigned long comment) {
    return {comment, 0, SettingArgs::None, SettingArgs::None, true};
}

// A text field of the vendor's object.
constexpr SettingRow<Vs> textRow(const char* name, FkField object, FkField field, SettingSkip skip, Read read,
                                 Write write, const char* readLog, const char* writeLog, unsigned long comment = 0) {
    return {name, {kInfo, object, field}, 3, SettingKind::Text, skip, read, write, readLog, writeLog, written(comment)};
}
// A secret field of the vendor's object, compared as plain text; an empty one is never written.
constexpr SettingRow<Vs> secretRow(const char* name, FkField object, FkField field, Read read, Write write,
                                   const char* readLog, const char* writeLog, unsigned long comment = 0) {
    return {
        name,     {kInfo, object, field}, 3, SettingKind::Password, SettingSkip::AbsentOrEmpty, read, write, readLog,
        writeLog, written(comment)};
}
// The user name of the object's account.
constexpr SettingRow<Vs> userRow(FkField object, FkField account, SettingSkip skip, const char* readLog,
                                 const char* writeLog, unsigned long comment) {
    return {"user",
            {kInfo, object, account, Account::userName},
            4,
            SettingKind::Text,
            skip,
            readText<Vs, &Vs::getVirtualServerUser>,
            writeText<Vs, &Vs::setVirtualServerUser>,
            readLog,
            writeLog,
            written(comment)};
}
// The password of the object's account: compared as plain text, an empty one never written.
constexpr SettingRow<Vs> passwordRow(FkField object, FkField account, const char* readLog, const char* writeLog,
                                     unsigned long comment) {
    return {"password",
            {kInfo, object, account, Account::password},
            4,
            SettingKind::Password,
            SettingSkip::AbsentOrEmpty,
            readPassword<Vs, &Vs::getVirtualServerPassword>,
            writeText<Vs, &Vs::setVirtualServerPassword>,
            readLog,
            writeLog,
            written(comment)};
}

constexpr SettingSkip kPresent = SettingSkip::AbsentOrEmpty;
constexpr SettingSkip kEvenEmpty = SettingSkip::Never;

namespace Az = EVGui::AzureInstanceInfoFields;
const SettingRow<Vs> kAzure[] = {
    userRow(F::azure, Az::account, kPresent,
            "Error [%d] returned from getVirtualServerUser(SubscriptionId) for Azure instance",
            "Error returned from [setVirtualServerUser] for Azure instance", 0x53000572),
    passwordRow(F::azure, Az::account,
                "Error [%d] returned from getVirtualServerPassword(Thumbprint) for Azure instance.",
                "Error returned from [setVirtualServerPassword] for Azure instance", 0x53000573),
};

namespace Az2 = EVGui::AzureV2InstanceInfoFields;
const SettingRow<Vs> kAzureV2[] = {
    textRow("resource manager url", F::azureV2, Az2::resourceManagerUrl, kPresent,
            readText<Vs, &Vs::getVirtualServerHost>, writeText<Vs, &Vs::setVirtualServerHost>,
            "Error [%d] returned from getVirtualServerHost",
            "Error returned from [setVirtualServerHost] for Azure V2 instance"),
    textRow("subscription id", F::azureV2, Az2::subscriptionId, kPresent, readText<Vs, &Vs::getAzureSubscriptionId>,
            writeText<Vs, &Vs::setAzureSubscriptionId>,
            "Error [%d] returned from getAzureSubscriptionId for Azure V2 instance",
            "Error returned from [setAzureSubscriptionId] for Azure V2 instance"),
    textRow("tenant id", F::azureV2, Az2::tenantId, kEvenEmpty, readText<Vs, &Vs::getAzureTenantId>,
            writeText<Vs, &Vs::setAzureTenantId>, "Error [%d] returned from getAzureTenantId for Azure V2 instance",
            "Error returned from [setAzureTenantId] for Azure V2 instance"),
    userRow(F::azureV2, Az2::account, kEvenEmpty, "Error [%d] returned from getVirtualServerUser for Azure V2 instance",
            "Error returned from [setVirtualServerUser] for Azure V2 instance", 0x53000572),
    passwordRow(F::azureV2, Az2::account,
                "Error [%d] returned from getVirtualServerPassword(Thumbprint) for Azure instance.",
                "Error returned from [setVirtualServerPassword] for Azure instance", 0x53000573),
};

namespace Oc = EVGui::OracleCloudInstanceInfoFields;
const SettingRow<Vs> kOracleCloud[] = {
    userRow(F::oracleCloud, Oc::account, kPresent,
            "Error [%d] returned from getVirtualServerUser() for Oracle Cloud instance",
            "Error returned from [setVirtualServerUser] for Oracle Cloud instance", 0x53000138),
    passwordRow(F::oracleCloud, Oc::account,
                "Error [%d] returned from getVirtualServerPassword() for Oracle Cloud instance.",
                "Error returned from [setVirtualServerPassword] for Oracle Cloud instance", 0x53000139),
    textRow("identity domain", F::oracleCloud, Oc::identityDomain, kPresent,
            readText<Vs, &Vs::getOracleCloudIdentityDomain>, writeText<Vs, &Vs::setOracleCloudIdentityDomain>,
            "Error [%d] returned from getOracleCloudIdentityDomain() for Oracle Cloud instance.",
            "Error returned from [setOracleCloudIdentityDomain] for Oracle Cloud instance", 0x53000139),
};

namespace Gc = EVGui::GoogleCloudInstanceInfoFields;
const SettingRow<Vs> kGoogleCloud[] = {
    textRow("project id", F::googleCloud, Gc::projectId, kPresent, readText<Vs, &Vs::getGoogleCloudProjectId>,
            writeText<Vs, &Vs::setGoogleCloudProjectId>,
            "Error [%d] returned from getGoogleCloudProjectId for Google Cloud instance",
            "Error returned from [setGoogleCloudProjectId] for Google Cloud instance"),
    textRow("service account id", F::googleCloud, Gc::serviceAccountId, kPresent,
            readText<Vs, &Vs::getGoogleCloudServiceAccountId>, writeText<Vs, &Vs::setGoogleCloudServiceAccountId>,
            "Error [%d] returned from getGoogleCloudServiceAccountId for Google Cloud instance",
            "Error returned from [setGoogleCloudServiceAccountId] for Google Cloud instance"),
    userRow(F::googleCloud, Gc::account, kPresent,
            "Error [%d] returned from getVirtualServerUser(P12 file path) for Google Cloud instance",
            "Error returned from [setVirtualServerUser] for Google Cloud instance", 0x53000617),
    passwordRow(F::googleCloud, Gc::account,
                "Error [%d] returned from getVirtualServerPassword(Private key's password) for Google Cloud instance.",
                "Error returned from [setVirtualServerPassword] for Google Cloud instance", 0x53000616),
};

namespace Ali = EVGui::AlibabaCloudInstanceInfoFields;
const SettingRow<Vs> kAlibabaCloud[] = {
    textRow("access key", F::alibabaCloud, Ali::accessKey, kPresent, readText<Vs, &Vs::getAlibabaAccessKey>,
            writeText<Vs, &Vs::setAlibabaAccessKey>,
            "Error [%d] returned from getAlibabaAccessKey for Alibaba Cloud instance",
            "Error returned from [setAlibabaAccessKey] for Alibaba Cloud instance"),
    secretRow("secret key", F::alibabaCloud, Ali::secretKey, readPassword<Vs, &Vs::getAlibabaSecretKey>,
              writeText<Vs, &Vs::setAlibabaSecretKey>,
              "Error [%d] returned from getAlibabaSecretKey(secret key) for Alibaba Cloud instance.",
              "Error returned from [setAlibabaSecretKey] for Alibaba Cloud instance", 0x53000619),
};

namespace Oci = EVGui::OracleCloudInfrastructureInstanceInfoFields;
const SettingRow<Vs> kOracleCloudInfrastructure[] = {
    textRow("tenancy id", F::oracleCloudInfrastructure, Oci::tenancyId, kPresent,
            readText<Vs, &Vs::getOracleCloudInfrastructureTenancyId>,
            writeText<Vs, &Vs::setOracleCloudInfrastructureTenancyId>,
            "Error [%d] returned from getOracleCloudInfrastructureTenancyId for Oracle Cloud Infrastructure instance",
            "Error returned from [setOracleCloudInfrastructureTenancyId] for Oracle Cloud Infrastructure instance"),
    textRow("user id", F::oracleCloudInfrastructure, Oci::userId, kPresent,
            readText<Vs, &Vs::getOracleCloudInfrastructureUserId>,
            writeText<Vs, &Vs::setOracleCloudInfrastructureUserId>,
            "Error [%d] returned from getOracleCloudInfrastructureUserId for Oracle Cloud Infrastructure instance",
            "Error returned from [setOracleCloudInfrastructureUserId] for Oracle Cloud Infrastructure instance"),
    textRow("fingerprint", F::oracleCloudInfrastructure, Oci::fingerPrint, kPresent,
            readText<Vs, &Vs::getOracleCloudInfrastructureFingerPrint>,
            writeText<Vs, &Vs::setOracleCloudInfrastructureFingerPrint>,
            "Error [%d] returned from getOracleCloudInfrastructureFingerPrint for Oracle Cloud Infrastructure instance",
            "Error returned from [setOracleCloudInfrastructureFingerPrint] for Oracle Cloud Infrastructure instance",
            0x5300061A),
    textRow("private key file name", F::oracleCloudInfrastructure, Oci::privateKeyFile, kPresent,
            readText<Vs, &Vs::getOracleCloudInfrastructurePrivateKeyFileName>,
            writeText<Vs, &Vs::setOracleCloudInfrastructurePrivateKeyFileName>,
            "Error [%d] returned from getOracleCloudInfrastructurePrivateKeyFileName (Private key file name) for "
            "Oracle Cloud Infrastructure instance.",
            "Error returned from [setOracleCloudInfrastructurePrivateKeyFileName] for Oracle Cloud Infrastructure "
            "instance",
            0x5300061B),
    secretRow("private key password", F::oracleCloudInfrastructure, Oci::privateKeyPassword,
              readPassword<Vs, &Vs::getOracleCloudInfrastructurePrivateKeyPassword>,
              writeText<Vs, &Vs::setOracleCloudInfrastructurePrivateKeyPassword>,
              "Error [%d] returned from getOracleCloudInfrastructurePrivateKeyPassword for Oracle Cloud "
              "Infrastructure instance",
              "Error returned from [setOracleCloudInfrastructurePrivateKeyPassword] for Oracle Cloud Infrastructure "
              "instance"),
    textRow("region name", F::oracleCloudInfrastructure, Oci::homeRegion, kPresent,
            readText<Vs, &Vs::getOracleCloudInfrastructureRegionName>,
            writeText<Vs, &Vs::setOracleCloudInfrastructureRegionName>,
            "Error [%d] returned from getOracleCloudInfrastructureRegionName (Region name) for Oracle Cloud "
            "Infrastructure instance.",
            "Error returned from [setOracleCloudInfrastructureRegionName] for Oracle Cloud Infrastructure instance"),
};

namespace Dk = EVGui::DockerInstanceInfoFields;
const SettingRow<Vs> kDocker[] = {
    userRow(F::docker, Dk::account, kPresent, "Error [%d] returned from getVirtualServerUser() for Docker instance",
            "Error returned from [setVirtualServerUser] for Docker instance", 0x53000138),
    passwordRow(F::docker, Dk::account, "Error [%d] returned from getVirtualServerPassword() for Docker instance.",
                "Error returned from [setVirtualServerPassword] for Docker instance", 0x53000139),
};

namespace Os = EVGui::RedHatOpenShiftFields;
const SettingRow<Vs> kRedHatOpenShift[] = {
    userRow(F::redHatOpenShift, Os::account, kPresent,
            "Error [%d] returned from getVirtualServerUser() for Red Hat OpenShift instance",
            "Error returned from [setVirtualServerUser] for Red Hat OpenShift instance", 0x53000138),
    passwordRow(F::redHatOpenShift, Os::account,
                "Error [%d] returned from getVirtualServerPassword() for Red Hat OpenShift instance.",
                "Error returned from [setVirtualServerPassword] for Red Hat OpenShift instance", 0x53000139),
    textRow("service token", F::redHatOpenShift, Os::serviceToken, kPresent,
            readText<Vs, &Vs::getRedHatOpenShiftServiceToken>, writeText<Vs, &Vs::setRedHatOpenShiftServiceToken>,
            "Error [%d] returned from getRedHatOpenShiftServiceToken() for Red Hat OpenShift instance.",
            "Error returned from [setRedHatOpenShiftServiceToken] for Red Hat OpenShift instance", 0x53000600),
};

struct VendorStep {
    T types[2];
    FkField object;
    bool onlyWhenCarried;  // the step is skipped when the instance info does not carry the object
    const SettingRow<Vs>* rows;
    size_t count;
    unsigned long audit;
};

template <size_t N>
constexpr VendorStep step(T a, T b, FkField object, bool onlyWhenCarried, const SettingRow<Vs> (&rows)[N],
                          unsigned long audit) {
    return {{a, b}, object, onlyWhenCarried, rows, N, audit};
}

const VendorStep kVendorSteps[] = {
    step(T::Azure, T::Azure, F::azure, false, kAzure, 0x5500046B),
    step(T::AzureV2, T::AzureV2Second, F::azureV2, true, kAzureV2, 0x5500046B),
    step(T::OracleCloud, T::OracleCloud, F::oracleCloud, false, kOracleCloud, 0x55000573),
    step(T::GoogleCloud, T::GoogleCloud, F::googleCloud, false, kGoogleCloud, 0x550005FB),
    step(T::AlibabaCloud, T::AlibabaCloud, F::alibabaCloud, false, kAlibabaCloud, 0x5500064B),
    step(T::OracleCloudInfrastructure, T::OracleCloudInfrastructure, F::oracleCloudInfrastructure, false,
         kOracleCloudInfrastructure, 0x5500064F),
    step(T::Docker, T::Docker, F::docker, false, kDocker, 0x55000574),
    step(T::RedHatOpenShift, T::RedHatOpenShift, F::redHatOpenShift, false, kRedHatOpenShift, 0x5500069C),
};

// The request's Gluster credentials replace the stored ones; an entry without
// a password (and 3#6 0) keeps the password of the stored entry of its host
// and user, the last such entry winning. False when they could not be stored.
bool storeGlusterCredentials(InstanceSettingRequest& state, SettingRecord& record, FkMessageBase& settings) {
    namespace G = EVGui::RedHatOpenShiftGlusterCredentialsFields;
    FkMessageBase& openShift = *settings.getObjectAccessor(true, F::redHatOpenShift);
    std::vector<EVGui::RedHatOpenShiftGlusterCredentials> entries;
    if (auto* list = openShift.getlistobject<EVGui::RedHatOpenShiftGlusterCredentials>(Os::glusterCredentials, false))
        entries = *list;
    std::wstring storedText;
    if (state.instance.getRedHatOpenShiftGlusterCredentials(storedText, nullptr) == 0 && !storedText.empty()) {
        EVGui::RedHatOpenShift stored;
        stored.unserialize(FXString::ToString(storedText));
        auto* storedList = stored.getlistobject<FkMessageBase>(Os::glusterCredentials, false);
        for (EVGui::RedHatOpenShiftGlusterCredentials& entry : entries) {
            FkMessageBase& account = *entry.getObjectAccessor(true, G::account);
            if (entry.getint64(G::number) != 0 || !account.getpstringobjectByRef(Account::password).value.empty())
                continue;
            for (FkMessageBase& old : storedList ? *storedList : std::vector<FkMessageBase>{}) {
                FkMessageBase& oldAccount = *old.getObjectAccessor(true, G::account);
                if (old.getstringByRef(G::hostName) == entry.getstringByRef(G::hostName) &&
                    oldAccount.getstringByRef(Account::userName) == account.getstringByRef(Account::userName))
                    account.setpstringobject(Account::password, oldAccount.getpstringobjectByRef(Account::password));
            }
        }
    }
    for (EVGui::RedHatOpenShiftGlusterCredentials& entry : entries)
        if (FkMessageBase* account = entry.getObjectAccessor(false, G::account))
            account->setpstringobject(Account::password,
                                      storedFormOf(account->getpstringobjectByRef(Account::password)));
    EVGui::RedHatOpenShift merged;
    merged.setlistobject(Os::glusterCredentials, entries);
    std::wstring text;
    XMLSerializeWrapper(&merged, text);
    if (text.empty()) return true;
    if (int status = state.instance.setRedHatOpenShiftGlusterCredentials(text, nullptr)) {
        setting_writer::logFailure(record, "Error [%d] returned from setRedHatOpenShiftGlusterCredentials.", status);
        record.notStored = "Gluster credentials";
        return false;
    }
    return true;
}

// The Kubernetes properties: url, secret name and type written even when
// empty, the secret key (kept in its stored form) only when given. False at
// a property that could not be stored.
bool storeKubernetes(InstanceSettingRequest& state, SettingRecord& record, FkMessageBase& settings) {
    namespace K = EVGui::KubernetesInstanceInfoFields;
    struct Prop {
        const char* name;
        FkField field;
        bool secret;
        const char* readLog;
    };
    const Prop kProps[] = {
        {K8sInstance::ENDPOINT_URL, K::endpointUrl, false, "DB returned error [%d] to get url"},
        {K8sInstance::SECRET_NAME, K::secretName, false, "DB returned error [%d] to get secret name"},
        {K8sInstance::SECRET_KEY, K::secretKey, true, "DB returned error [%d] to get secret key"},
        {K8sInstance::SECRET_TYPE, K::secretType, false, "DB returned error [%d] to get secret type"},
    };
    const FkMessageBase& kubernetes = *settings.getObjectAccessor(true, F::kubernetes);
    std::string oldSecretName;
    for (const Prop& prop : kProps) {
        std::string stored;
        if (int status = state.instance.getProp(prop.name, stored, nullptr, prop.secret))
            setting_writer::logFailure(record, prop.readLog, status);
        std::string wanted = kubernetes.getstring(prop.field);
        if (prop.name == K8sInstance::SECRET_NAME) oldSecretName = stored;
        const bool written = wanted != stored && (!prop.secret || !wanted.empty());
        const int status = written ? state.instance.setProp(prop.name, wanted, nullptr, prop.secret) : 0;
        if (prop.secret) {
            OPENSSL_cleanse(stored.data(), stored.size());
            OPENSSL_cleanse(wanted.data(), wanted.size());
        }
        if (status != 0) {
            setting_writer::logFailure(record, "Error [%d] returned from setProp.", status);
            record.notStored = prop.name;
            return false;
        }
        if (wanted != stored) state.changed = true;
    }
    if (!state.changed) return true;
    EvMessageContainer parameter;
    parameter.SetMessageID(0x550006A3, true);
    parameter << oldSecretName.c_str() << kubernetes.getstringByRef(K::secretName).data();
    state.audit.addGUIAuditParam(parameter, 0, 0, nullptr, nullptr);
    state.audited = true;
    return true;
}

}  // namespace

long applyCloudVendorSettings(InstanceSettingRequest& state) {
    auto* prop =
        state.request.getObjectAccessor<EVGui::ApplicationProp>(true, EVGui::SetApplicationPropertyReqFields::appProp);
    FkMessageBase& settings = *prop->getObjectAccessor(true, kInfo);
    SettingRecord record{state.call.event, kTag, state.alert, state.audit, state.changed, state.audited};
    for (const VendorStep& step : kVendorSteps) {
        if (step.types[0] != state.instanceType && step.types[1] != state.instanceType) continue;
        if (step.onlyWhenCarried && !settings.isSet(step.object)) continue;
        if (!writeSettings(record, *prop, state.instance, step.rows, step.count))
            return setting_writer::notStored(state.call, record);
        if (state.changed) setting_writer::auditParameter(record, step.audit);
    }
    const bool stored =
        (state.instanceType != T::RedHatOpenShift || storeGlusterCredentials(state, record, settings)) &&
        (state.instanceType != T::Kubernetes || storeKubernetes(state, record, settings));
    return stored ? 0 : setting_writer::notStored(state.call, record);
}
