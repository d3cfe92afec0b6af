// The property page of one virtualization-agent instance: its vendor code,
// the vendor's own settings, the common settings, the saved credential, the
// ESX servers, member servers and the "VMInfoProp_" properties. Only reads;
// no password leaves the server but the cloud infrastructure account's
// private key password, in its stored (sealed) form.

#include "entity/lookup/EntityLookupHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/VirtualServer.h"
#include "platform/base/FXString.h"
#include "platform/entity/ApplProperties.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "virtualization/SettingWriter.h"
#include "virtualization/VendorTable.h"
#include "virtualization/VirtualizationHandlers.h"
#include "virtualization/XmlReplies.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Vs = InstanceTypeVirtualServer;
namespace F = EVGui::VirtaulServerInstanceInfoFields;
namespace Account = Common::UserPasswordFields;
using T = VsInstanceType;

constexpr const char* kTag = "getVirtualServerApplicationProps";

constexpr auto kGetInstanceProperties = XmlFrame::console("getVirtualServerApplicationProps")
                                            .sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem)
                                            .lines(kErrorLines);

// The console's vendor code of an instance type.
struct VendorCode {
    T type;
    int vsVendor;
    bool isVirtualCenter;
};
constexpr VendorCode kVendorCodes[] = {
    {T::VMwareHost, 1, false},
    {T::VMwareVCenter, 1, true},
    {T::DefaultVendor, 2, false},
    {T::VCloud, 15, false},
    {T::Xen, 3, false},
    {T::Amazon, 4, true},
    {T::Azure, 5, true},
    {T::AzureV2, 7, true},
    {T::AzureV2Second, 17, true},
    {T::Vendor6, 6, false},
    {T::NutanixAhv, 9, false},
    {T::Vendor10, 10, false},
    {T::Vendor14, 14, false},
    {T::Vendor12, 12, false},
    {T::Docker, 11, false},
    {T::OracleCloud, 13, false},
    {T::OracleCloudInfrastructure, 19, false},
    {T::Vendor8, 8, false},
    {T::GoogleCloud, 16, false},
    {T::AlibabaCloud, 18, false},
    {T::Kubernetes, 20, false},
    {T::RedHatOpenShift, 21, false},
};

// Which instance types a read row serves.
enum class Types { Only, AllBut, All };

// One setting of the instance record: the types it is read for, where it
// goes, how the instance reads it and what a failed read logs.
struct LookupRow {
    Types which;
    T types[7];
    FkField path[2];
    int depth;
    SettingKind kind;
    int (*read)(Vs&, SettingValue&);
    const char* failure;     // null: not logged
    bool debugOnly = false;  // a level-2 debug line instead of an error
};

constexpr FkField kUser = Account::userName;

// A password in the form the instance stores it, answered as it is.
template <auto Getter>
int readStoredPassword(Vs& instance, SettingValue& value) {
    return (instance.*Getter)(value.text, true, nullptr);
}

const LookupRow kVendorBlocks[] = {
    {Types::Only,
     {T::VCloud},
     {F::adminAccount, EVGui::AdminAccountInfoFields::enableAdminAccount},
     2,
     SettingKind::Flag,
     readFlag<Vs, &Vs::getAmazonEnableAdminAccount>,
     "Problems fetching set Enable Admin Account"},
    {Types::Only,
     {T::VCloud},
     {F::adminAccount, EVGui::AdminAccountInfoFields::adminInstanceId},
     2,
     SettingKind::Number,
     readNumber<Vs, unsigned long, &Vs::getAmazonAdminInstanceId>,
     "Problems fetching set Admin Instance Id"},
    {Types::Only,
     {T::VCloud},
     {F::vCloud, App::VCloudInstanceInfoFields::organizationName},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerVCloudOrgName>,
     "Problems fetching orgnization name"},
    {Types::Only,
     {T::VCloud},
     {F::vCloud, App::VCloudInstanceInfoFields::organizationGuid},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerVCloudOrgGuid>,
     "Problems fetching orgnization guid"},
    {Types::Only,
     {T::Amazon},
     {F::amazon, EVGui::AmazonInstanceInfoFields::accessKey},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getAmazonAccessKey>,
     "Problems fetching Amazon Access Key"},
    {Types::Only,
     {T::Amazon},
     {F::amazon, EVGui::AmazonInstanceInfoFields::useIamRole},
     2,
     SettingKind::Flag,
     readFlag<Vs, &Vs::getAmazonUseIamRole>,
     "Problems fetching Amazon IAM Role"},
    {Types::Only,
     {T::Amazon},
     {F::amazon, EVGui::AmazonInstanceInfoFields::enableAdminAccount},
     2,
     SettingKind::Flag,
     readFlag<Vs, &Vs::getAmazonEnableAdminAccount>,
     "Problems fetching set Enable Admin Account"},
    {Types::Only,
     {T::Amazon},
     {F::amazon, EVGui::AmazonInstanceInfoFields::adminInstanceId},
     2,
     SettingKind::Number,
     readNumber<Vs, unsigned long, &Vs::getAmazonAdminInstanceId>,
     "Problems fetching set Admin Instance Id"},
    {Types::Only,
     {T::Amazon},
     {F::amazon, EVGui::AmazonInstanceInfoFields::host},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerHost>,
     nullptr},
    {Types::Only,
     {T::Azure},
     {F::azure, EVGui::AzureInstanceInfoFields::account},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerUser>,
     "Problems fetching Azure subscription id"},
    {Types::Only,
     {T::AzureV2, T::AzureV2Second},
     {F::azureV2, EVGui::AzureV2InstanceInfoFields::account},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerUser>,
     "Problems fetching Azure Application id"},
    {Types::Only,
     {T::AzureV2, T::AzureV2Second},
     {F::azureV2, EVGui::AzureV2InstanceInfoFields::subscriptionId},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getAzureSubscriptionId>,
     "Problems fetching Azure Subscription id"},
    {Types::Only,
     {T::AzureV2, T::AzureV2Second},
     {F::azureV2, EVGui::AzureV2InstanceInfoFields::tenantId},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getAzureTenantId>,
     "Problems fetching Azure Tenant id"},
    {Types::Only,
     {T::AzureV2, T::AzureV2Second},
     {F::azureV2, EVGui::AzureV2InstanceInfoFields::resourceManagerUrl},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerHost>,
     "Problems fetching Azure ResourceManager URL"},
    {Types::Only,
     {T::Vendor12},
     {F::account, Account::domainName},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerDomain>,
     "Problems fetching Virtual Server Domain"},
    {Types::Only,
     {T::Docker},
     {F::docker, EVGui::DockerInstanceInfoFields::account},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerUser>,
     "Problems fetching Docker User Name"},
    {Types::Only,
     {T::Docker},
     {F::docker, EVGui::DockerInstanceInfoFields::hostName},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerHost>,
     "Problems fetching Docker Hostname"},
    {Types::Only,
     {T::OracleCloud},
     {F::oracleCloud, EVGui::OracleCloudInstanceInfoFields::account},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerUser>,
     "Problems fetching Oracle Cloud User Name"},
    {Types::Only,
     {T::OracleCloud},
     {F::oracleCloud, EVGui::OracleCloudInstanceInfoFields::hostName},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerHost>,
     "Problems fetching Oracle Cloud Hostname"},
    {Types::Only,
     {T::OracleCloud},
     {F::oracleCloud, EVGui::OracleCloudInstanceInfoFields::identityDomain},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getOracleCloudIdentityDomain>,
     nullptr},
    {Types::Only,
     {T::OracleCloudInfrastructure},
     {F::oracleCloudInfrastructure, EVGui::OracleCloudInfrastructureInstanceInfoFields::tenancyId},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getOracleCloudInfrastructureTenancyId>,
     "Problems fetching Oracle Cloud Infrastructure Tenancy Id"},
    {Types::Only,
     {T::OracleCloudInfrastructure},
     {F::oracleCloudInfrastructure, EVGui::OracleCloudInfrastructureInstanceInfoFields::userId},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getOracleCloudInfrastructureUserId>,
     "Problems fetching Oracle Cloud Infrastructure User Id"},
    {Types::Only,
     {T::OracleCloudInfrastructure},
     {F::oracleCloudInfrastructure, EVGui::OracleCloudInfrastructureInstanceInfoFields::fingerPrint},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getOracleCloudInfrastructureFingerPrint>,
     "Problems fetching Oracle Cloud Infrastructure Finger Print"},
    {Types::Only,
     {T::OracleCloudInfrastructure},
     {F::oracleCloudInfrastructure, EVGui::OracleCloudInfrastructureInstanceInfoFields::privateKeyFile},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getOracleCloudInfrastructurePrivateKeyFileName>,
     "Problems fetching Oracle Cloud Infrastructure Private Key file path"},
    {Types::Only,
     {T::OracleCloudInfrastructure},
     {F::oracleCloudInfrastructure, EVGui::OracleCloudInfrastructureInstanceInfoFields::privateKeyPassword},
     2,
     SettingKind::Password,
     readStoredPassword<&Vs::getOracleCloudInfrastructurePrivateKeyPassword>,
     "Problems fetching Oracle Cloud Infrastructure Private Key's Password"},
    {Types::Only,
     {T::OracleCloudInfrastructure},
     {F::oracleCloudInfrastructure, EVGui::OracleCloudInfrastructureInstanceInfoFields::homeRegion},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getOracleCloudInfrastructureRegionName>,
     "Problems fetching Oracle Cloud Infrastructure Home Region Name"},
    {Types::Only,
     {T::GoogleCloud},
     {F::googleCloud, EVGui::GoogleCloudInstanceInfoFields::account},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerUser>,
     "Problems fetching Google Cloud Private Key file path"},
    {Types::Only,
     {T::GoogleCloud},
     {F::googleCloud, EVGui::GoogleCloudInstanceInfoFields::projectId},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getGoogleCloudProjectId>,
     "Problems fetching Google Cloud project Id"},
    {Types::Only,
     {T::GoogleCloud},
     {F::googleCloud, EVGui::GoogleCloudInstanceInfoFields::serviceAccountId},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getGoogleCloudServiceAccountId>,
     "Problems fetching Google Cloud Service account Id"},
    {Types::Only,
     {T::AlibabaCloud},
     {F::alibabaCloud, EVGui::AlibabaCloudInstanceInfoFields::accessKey},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getAlibabaAccessKey>,
     "Problems fetching Alibaba Cloud Access Key"},
    {Types::Only,
     {T::RedHatOpenShift},
     {F::redHatOpenShift, EVGui::RedHatOpenShiftFields::account},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerUser>,
     "Problems fetching Red Hat OpenShift user name"},
    {Types::Only,
     {T::RedHatOpenShift},
     {F::redHatOpenShift, EVGui::RedHatOpenShiftFields::hostName},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerHost>,
     "Problems fetching Red Hat OpenShift host name"},
};

const LookupRow kCommonSettings[] = {
    {Types::All,
     {},
     {F::hostName},
     1,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerHost>,
     "Problems fetching Virtual Center Hostname"},
    {Types::All,
     {},
     {F::description},
     1,
     SettingKind::Text,
     readText<Vs, &Vs::getUserDescription>,
     "Problems fetching Virtual Server user description."},
    {Types::All,
     {},
     {F::vCenterPluginRegistered},
     1,
     SettingKind::Flag,
     readFlag<Vs, &Vs::getVcenterPluginRegistered>,
     "Problems fetching Virtual Center pluginRegistered"},
    {Types::All,
     {},
     {F::vCenterWebPluginHost},
     1,
     SettingKind::Text,
     readText<Vs, &Vs::getVCenterWebPluginHost>,
     "Problems fetching Virtual Center Web Plugin Host"},
    {Types::All,
     {},
     {F::createClientsForAllVms},
     1,
     SettingKind::Flag,
     readFlag<Vs, &Vs::getCreateClientsForAllVms>,
     "Problems fetching Virtual Center Create clients for all VMs option"},
    {Types::AllBut,
     {T::Amazon, T::Azure, T::AzureV2, T::AzureV2Second, T::OracleCloud, T::GoogleCloud, T::AlibabaCloud},
     {F::account, kUser},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerUser>,
     "Problems fetching Virtual Server Username"},
    {Types::All,
     {},
     {F::vCloudHostName},
     1,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerVCloudHost>,
     "Problems fetching Virtual Center VCloud Hostname"},
    {Types::All,
     {},
     {F::vCloudAccount, kUser},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualServerVCloudUser>,
     "Problems fetching Virtual Server VCloud Username"},
    {Types::All,
     {},
     {F::guestAccount, kUser},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualMachineGuestUser>,
     "Problems fetching Virtual Machine Guest Username"},
    {Types::All,
     {},
     {F::applicationAccount, kUser},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualMachineApplicationUser>,
     "Problems fetching Virtual Machine Application Username"},
    {Types::All,
     {},
     {F::sshKey, VirtualServer::SSHKeyInfoFields::useSshKey},
     2,
     SettingKind::Flag,
     readFlag<Vs, &Vs::isUseSSHKeySet>,
     "Problems fetching isUseSSHKeySet",
     true},
    {Types::All,
     {},
     {F::sshKey, VirtualServer::SSHKeyInfoFields::keyFilePath},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getVirtualMachineSSHKeyFilePath>,
     "Problems fetching sshKeyFilePath",
     true},
};

const LookupRow kDiscoverySettings[] = {
    {Types::Only,
     {T::Amazon, T::Azure, T::AzureV2, T::AzureV2Second},
     {F::amazon, EVGui::AmazonInstanceInfoFields::email},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getAmazonEmail>,
     "Problems fetching Amazon Email"},
    {Types::Only,
     {T::Amazon, T::Azure, T::AzureV2, T::AzureV2Second},
     {F::amazon, EVGui::AmazonInstanceInfoFields::cloudDiscoveryFlags},
     2,
     SettingKind::Number,
     readNumber<Vs, int, &Vs::getCloudDiscoveryFlags>,
     "Problems fetching Cloud discovery flags"},
    {Types::Only,
     {T::Amazon, T::Azure, T::AzureV2, T::AzureV2Second},
     {F::amazon, EVGui::AmazonInstanceInfoFields::discoveryAmiList},
     2,
     SettingKind::Text,
     readText<Vs, &Vs::getCloudDiscoveryAMIList>,
     "Problems fetching Cloud discovery ami list"},
};

bool serves(const LookupRow& row, T type) {
    if (row.which == Types::All) return true;
    bool listed = false;
    for (T listedType : row.types)
        if (static_cast<uint32_t>(listedType) != 0 && listedType == type) listed = true;
    return row.which == Types::Only ? listed : !listed;
}

// Writes each row the type is served by. A user record gets the user name
// only: a field that is a record is the user name of that record.
template <size_t N>
void readInto(FkMessageBase& info, Vs& instance, T type, const LookupRow (&rows)[N], EvEvent& event) {
    for (const LookupRow& row : rows) {
        if (!serves(row, type)) continue;
        SettingValue value;
        if (row.read(instance, value) != 0) {
            if (row.failure && row.debugOnly)
                event.DebugLvl(kTag, 2, "%s", row.failure);
            else if (row.failure)
                event.Error(kTag, "%s", row.failure);
            continue;
        }
        FkMessageBase* holder = &info;
        for (int i = 0; i + 1 < row.depth; ++i) holder = holder->getObjectAccessor(true, row.path[i]);
        FkField field = row.path[row.depth - 1];
        if (field.kind == FkFieldKind::Message) {
            holder = holder->getObjectAccessor(true, field);
            field = kUser;
        }
        if (row.kind == SettingKind::Text)
            holder->setstring(field, value.text);
        else if (row.kind == SettingKind::Password)
            holder->setpstringobject(field, FkProtectedText{value.text, 1});
        else
            holder->setint64(field, value.number);
    }
}

void kubernetes(FkMessageBase& info, Vs& instance, EvEvent& event) {
    struct Prop {
        const char* name;
        FkField field;
        const char* failure;
    };
    const Prop kProps[] = {
        {K8sInstance::ENDPOINT_URL, EVGui::KubernetesInstanceInfoFields::endpointUrl, "failed to get k8s url"},
        {K8sInstance::SECRET_NAME, EVGui::KubernetesInstanceInfoFields::secretName, "failed to get k8s secret"},
        {K8sInstance::SECRET_TYPE, EVGui::KubernetesInstanceInfoFields::secretType, "failed to get k8s secret type"},
    };
    FkMessageBase* record = info.getObjectAccessor(true, F::kubernetes);
    for (const Prop& prop : kProps) {
        std::string value;
        if (instance.getProp(prop.name, value, nullptr, false) != 0)
            event.Error(kTag, "%s", prop.failure);
        else
            record->setstring(prop.field, value);
    }
}

void glusterCredentials(FkMessageBase& info, Vs& instance, EvEvent& event) {
    std::wstring stored;
    if (instance.getRedHatOpenShiftGlusterCredentials(stored, nullptr) != 0) {
        event.Error(kTag, "%s", "Problems fetching Red Hat OpenShift Gluster credentials");
        return;
    }
    if (stored.empty()) return;
    EVGui::RedHatOpenShift decoded;
    decoded.unserialize(FXString::ToString(stored));
    namespace G = EVGui::RedHatOpenShiftGlusterCredentialsFields;
    std::vector<EVGui::RedHatOpenShiftGlusterCredentials> entries;
    if (auto* list = decoded.getlistobject<EVGui::RedHatOpenShiftGlusterCredentials>(
            EVGui::RedHatOpenShiftFields::glusterCredentials, false))
        for (EVGui::RedHatOpenShiftGlusterCredentials& stored : *list) {
            EVGui::RedHatOpenShiftGlusterCredentials entry;
            if (FkMessageBase* account = stored.getObjectAccessor(false, G::account))
                entry.getObjectAccessor(true, G::account)->setstring(kUser, account->getstring(kUser));
            if (stored.isSet(G::hostName)) entry.setstring(G::hostName, stored.getstring(G::hostName));
            entry.setint64(G::number, stored.isSet(G::number) ? stored.getint64(G::number) : 0);
            if (stored.isSet(G::text4)) entry.setstring(G::text4, stored.getstring(G::text4));
            if (stored.isSet(G::text5)) entry.setstring(G::text5, stored.getstring(G::text5));
            entries.push_back(entry);
        }
    info.getObjectAccessor(true, F::redHatOpenShift)
        ->setlistobject(EVGui::RedHatOpenShiftFields::glusterCredentials, entries);
}

// The vendor code and the vendor's own block.
void vendorBlock(FkMessageBase& info, Vs& instance, unsigned long instanceId, unsigned long type, EvEvent& event) {
    const VendorCode* code = nullptr;
    for (const VendorCode& row : kVendorCodes)
        if (static_cast<unsigned long>(row.type) == type) code = &row;
    if (!code) {
        if (instanceId != 0) event.Error(kTag, "Unknown Instance Type[%lu] from DB", type);
        return;
    }
    info.setint64(F::vsVendor, code->vsVendor);
    info.setint64(F::isVirtualCenter, code->isVirtualCenter ? 1 : 0);
    if (code->type == T::Kubernetes) kubernetes(info, instance, event);
    readInto(info, instance, code->type, kVendorBlocks, event);
    if (code->type == T::RedHatOpenShift) glusterCredentials(info, instance, event);
}

// The saved credential: false with the text when its association cannot be resolved.
bool credential(FkMessageBase& info, Vs& instance, EvEvent& event, std::string& failure) {
    int association = 0;
    if (instance.getVirtualServerCredentialAssocId(association, nullptr) != 0 || association == 0) return true;
    CredentialMgrHelper credentials;
    int credentialId = 0, entityId = 0, entityType = 0;
    char text[256] = {};
    std::string name;
    if (credentials.getCredentialIdFromAssocIdForEntity(association, credentialId, entityId, entityType, nullptr)) {
        std::snprintf(text, sizeof text, "Could not get credentialId for credential associationId [%d]", association);
    } else if (credentials.getCredentialNameForId(credentialId, name, nullptr)) {
        std::snprintf(text, sizeof text, "Could not get credential name for credential Id [%d]", credentialId);
    } else {
        FkMessageBase* entity = info.getObjectAccessor(true, F::credential);
        entity->setint64(KzEntities::CredentialEntityFields::credentialId, credentialId);
        entity->setstring(KzEntities::CredentialEntityFields::credentialName, name);
        return true;
    }
    event.Debug(kTag, "%s", text);
    failure = text;
    return false;
}

void esxServers(FkMessageBase& info, Vs& instance) {
    std::wstring stored;
    if (instance.getESXserverBlob(stored, nullptr) != 0 || stored.empty()) return;
    EVGui::ESXServerDBList list;
    XMLUnserializeWrapper(&list, stored);
    std::vector<EVGui::ESXServer> servers;
    if (auto* entries = list.getlistobject<EVGui::ESXServerDB>(EVGui::ESXServerDBListFields::servers, false))
        for (EVGui::ESXServerDB& entry : *entries) {
            EVGui::ESXServer server;
            server.setint64(EVGui::ESXServerFields::operation, 0);
            server.setstring(EVGui::ESXServerFields::serverName, entry.getstring(EVGui::ESXServerDBFields::serverName));
            server.setstring(EVGui::ESXServerFields::userName, entry.getstring(EVGui::ESXServerDBFields::userName));
            server.setpstringobject(EVGui::ESXServerFields::password, FkProtectedText{});
            servers.push_back(server);
        }
    info.setlistobject(F::esxServers, servers);
}

// The SQL login record goes out with its password part empty.
void sqlLogin(EVGui::ApplicationProp& response, Vs& instance) {
    std::wstring stored;
    if (instance.getSQLLoginCredentialsBlob(stored, nullptr) == 0 && !stored.empty()) {
        EVGui::SQLLoginCredentials login;
        XMLUnserializeWrapper(&login, stored);
        if (FkMessageBase* account = login.getObjectAccessor(false, EVGui::SQLLoginCredentialsFields::account))
            account->setpstringobject(Account::password, FkProtectedText{});
        response.setObjectAccessor(EVGui::ApplicationPropFields::sqlLogin, login);
    }
    int method = 0;
    instance.getDataCollectionMethod(method, nullptr);
    response.setint64(EVGui::ApplicationPropFields::dataCollectionMethod, method);
}

std::vector<KzEntities::GenericEntity> memberEntities(const std::wstring& stored) {
    App::MemberServers servers;
    XMLUnserializeWrapper(&servers, stored);
    std::vector<KzEntities::GenericEntity> entities;
    if (auto* list = servers.getlistobject<App::MemberServer>(App::MemberServersFields::servers, false))
        for (App::MemberServer& member : *list)
            if (auto* entity =
                    member.getObjectAccessor<KzEntities::GenericEntity>(false, App::MemberServerFields::entity))
                entities.push_back(*entity);
    return entities;
}

void memberServers(FkMessageBase& info, Vs& instance, T type) {
    std::wstring stored;
    if (type == T::VCloud && instance.getVCenterMemberServers(stored, nullptr) == 0 && !stored.empty()) {
        App::MemberServers vCenters;
        XMLUnserializeWrapper(&vCenters, stored);
        info.getObjectAccessor(true, F::vCloud)->setObjectAccessor(App::VCloudInstanceInfoFields::vCenters, vCenters);
    }
    stored.clear();
    if (instance.getVSMemberServers(stored, nullptr) == 0 && !stored.empty())
        info.setlistobject(F::memberServers, memberEntities(stored));
}

void fileBrowseMediaServers(FkMessageBase& info, Vs& instance) {
    struct Brankel {
        int (Vs::*read)(unsigned long&, void*);
        FkField field;
    };
    const Brankel kBrankels[] = {{&Vs::getFBRUnixBrankel, F::fbrUnixBrankel},
                                 {&Vs::getFBRWinBrankel, F::fbrWindowsBrankel}};
    for (const Brankel& brankel : kBrankels) {
        unsigned long clientId = 0;
        if ((instance.*brankel.read)(clientId, nullptr) != 0 || clientId == 0) continue;
        std::string name;
        KZClient(clientId).getName(name, nullptr);
        FkMessageBase* entity = info.getObjectAccessor(true, brankel.field);
        entity->setint64(KzEntities::BrankelEntityFields::clientId, static_cast<int64_t>(clientId));
        entity->setstring(KzEntities::BrankelEntityFields::clientName, name);
    }
}

void vmInfoProperties(FkMessageBase& info, Vs& instance, EvEvent& event) {
    static const std::string kPrefix = "VMInfoProp_";
    PropertiesList properties;
    instance.getProperties(properties, nullptr);
    std::vector<App::AttributeInfo> attributes;
    for (const ApplProperty* property : properties) {
        if (property->getName().compare(0, kPrefix.size(), kPrefix) != 0) continue;
        App::AttributeInfo attribute;
        attribute.setstring(App::AttributeInfoFields::name, property->getName());
        attribute.setint64(App::AttributeInfoFields::type, static_cast<int64_t>(property->getType()));
        attribute.setstring(App::AttributeInfoFields::value, property->getStringValue());
        event.DebugLvl(kTag, 8, "Adding Property [Name:%s][Type:%lu][Value:%s]", property->getName().c_str(),
                       static_cast<unsigned long>(property->getType()), property->getStringValue().c_str());
        attributes.push_back(attribute);
    }
    info.setlistobject(F::vmInfoProperties, attributes);
}

void autoProxyManagement(FkMessageBase& info, Vs& instance, EvEvent& event) {
    bool enabled = false;
    FkMessageBase* record = info.getObjectAccessor(true, F::autoProxyManagement);
    const int status = instance.isAutoProxyManagementEnabled(enabled, nullptr);
    if (status == 0)
        record->setint64(EVGui::AutoProxyManagementInfoFields::enabled, enabled ? 1 : 0);
    else if (status < 0)
        event.Error(kTag, "Fetching AutoProxyManagementEnabled option failed, Error :[%d]", status);
    int policy = 0;
    const int policyStatus = instance.getVMAllocationPolicy(policy, nullptr);
    if (policyStatus == 0)
        record->setint64(EVGui::AutoProxyManagementInfoFields::vmAllocationPolicy, policy);
    else if (policyStatus < 0)
        event.Error(kTag, "Fetching AutoProxy VMPolicy option failed, Error :[%d]", policyStatus);
}

}  // namespace

long VirtualizationHandlers::getVirtualServerApplicationProps(MessageInfo* info, std::string& xml) {
    EVGui::GetApplicationPropertyReq request;
    return runXmlFrame(kGetInstanceProperties, info, xml, &request, [&](XmlCall& call) -> long {
        EvEvent& event = call.event;
        auto* appId = request.getObjectAccessor<EVGui::AppId>(true, EVGui::GetApplicationPropertyReqFields::appId);
        const unsigned long requestedClient = static_cast<uint32_t>(appId->getint64(EVGui::AppIdFields::clientId));
        const unsigned long appType = static_cast<uint32_t>(appId->getint64(EVGui::AppIdFields::appType));
        unsigned long clientId = requestedClient;
        unsigned long instanceId = static_cast<uint32_t>(appId->getint64(EVGui::AppIdFields::instanceId));
        const unsigned long backupSetId = static_cast<uint32_t>(appId->getint64(EVGui::AppIdFields::backupSetId));
        if (backupSetId != 0 &&
            !EntityLookupHandlers::of(app()).GetVMParentInstanceId(backupSetId, clientId, instanceId))
            event.DebugLvl(kTag, 2,
                           "Could not get parent instance details for VM backupset[%d], assuming the request has "
                           "pseudo client and instanceId",
                           static_cast<int>(backupSetId));

        EVGui::ApplicationProp response;
        {
            ApplicationTypeVirtualServer agent(requestedClient, appType);
            bool createNewIndex = false, newIndexIfFail = true;
            if (int rc = agent.isCreateNewIndex(createNewIndex, nullptr))
                event.Error(kTag, "Error [%d] returned from isCreateNewIndex", rc);
            if (int rc = agent.isNewIndexIfFail(newIndexIfFail, nullptr)) {
                newIndexIfFail = true;
                event.Error(kTag, "Error [%d] returned from isNewIndexIfFail", rc);
            }
            auto* answeredId = response.getObjectAccessor(true, EVGui::ApplicationPropFields::appId);
            answeredId->setint64(EVGui::AppIdFields::clientId, static_cast<int64_t>(clientId));
            answeredId->setint64(EVGui::AppIdFields::appType, static_cast<int64_t>(appType));
            answeredId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(instanceId));
            response.setint64(EVGui::ApplicationPropFields::createNewIndex, createNewIndex ? 1 : 0);
            response.setint64(EVGui::ApplicationPropFields::newIndexOnFailure, newIndexIfFail ? 1 : 0);
        }

        Vs instance(instanceId);
        EVGui::VirtaulServerInstanceInfo settings;
        unsigned long type = 0;
        // An instance without a type is answered without its vendor; one
        // whose rows cannot be read fails the lookup.
        const int typeRead = instance.getInstanceType(type, nullptr);
        if (typeRead != 0 && typeRead != kEntityNotFound) {
            event.Error(kTag, "Error [%d] returned from getInstanceType", typeRead);
            return call.fail(instance.getErrorString(typeRead));
        }
        const bool typeKnown = typeRead == 0;
        if (typeKnown) vendorBlock(settings, instance, instanceId, type, event);
        const T instanceType = static_cast<T>(type);
        readInto(settings, instance, typeKnown ? instanceType : T{}, kCommonSettings, event);
        std::string failure;
        if (!credential(settings, instance, event, failure)) return call.fail(failure);
        esxServers(settings, instance);
        sqlLogin(response, instance);
        if (typeKnown) readInto(settings, instance, instanceType, kDiscoverySettings, event);
        memberServers(settings, instance, instanceType);
        fileBrowseMediaServers(settings, instance);
        std::string snapProxy;
        if (instance.getSnapMountProxy(snapProxy, nullptr) == 0 && !snapProxy.empty())
            settings.setliststring(F::snapMountProxy, std::vector<std::string>{snapProxy});
        vmInfoProperties(settings, instance, event);
        autoProxyManagement(settings, instance, event);
        response.setObjectAccessor(EVGui::ApplicationPropFields::vsInstanceInfo, settings);
        return call.respond(response);
    });
}
