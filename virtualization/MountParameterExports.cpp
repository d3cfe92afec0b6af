// The mount parameters the host asks for when it mounts protected
// virtual-machine data: a snapshot mount of a virtual-server subclient and a
// block-level mount.

#include "Db/Tbl/JMJobDataLink.h"
#include "framework/DirectEntries.h"
#include "msg/App.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "msg/VirtualServer.h"
#include "platform/db/DBtable.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/services/JovBackup.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"

#include <strings.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

namespace Mount = Jov::BlockLevelMountInfoFields;
namespace Snap = VirtualServer::VMMountInfoFields;
namespace Proxy = VirtualServer::VMLivebrowseProxyFields;
namespace Entity = KzEntities::GenericEntityFields;

// The Brankel's part of a mount path.
constexpr const char* kBrankelPath = "/Brankel/";
constexpr const char* kSnapTag = "EvAppMgr::GetVSASnapMountXMLParams";
constexpr const char* kSettingTag = "EvAppMgr_GetVSASnapMountXMLParams";
constexpr const char* kVmInstanceProperty = "Discovered VM Instance";
// Job links from a VM-level job to the job of its parent application.
constexpr int kVmJobLink = 7, kVmLiveJobLink = 8;
// Halvorn ids above this one are Halvorns migrated into this one.
constexpr unsigned long kLocalHalvorn = 2;
constexpr unsigned long kServerClient = 2;
constexpr unsigned long kLiveBrowsePackage = 713;
constexpr unsigned long kEsxHostInstance = 100, kAmazonInstance = 301;
constexpr int64_t kSubclientEntity = 7;
constexpr const char* kSettingsKey = "VirtualServer";
constexpr const char* kLiveBrowseSetting = "bEnableOQForVSALiveBrowse";
// Results of the local steps.
constexpr unsigned int kUnusableSnapInfo = 1, kNoOutput = 14, kEmptyServerName = 18, kNoEncryptedSize = 19,
                       kEncryptFailed = 20, kNoMemory = 21, kBrokenCredentialText = 22;

// Fields 6 or 7 and 9 from the handed-through id and its selector, and the
// fixed field 14: the same in both mount messages.
void setMountPlace(FkMessageBase& message, const FkField& mountId, const FkField& otherMountId,
                   const FkField& isMountId, const FkField& brankelPath, unsigned long id, bool selected) {
    message.setint64(selected ? mountId : otherMountId, static_cast<int64_t>(id));
    message.setint64(isMountId, selected ? 1 : 0);
    message.setstring(brankelPath, kBrankelPath);
}

// A setting the subclient does not have reads as its empty value.
int unlessAbsent(int status) { return status == kEntityNotFound ? 0 : status; }

// The parent application of a VM-level subclient from its newest job link; 0 when none.
unsigned long GetParentAppIdForVMAppId(unsigned long subclientId) {
    JMJobDataLink links(nullptr);
    links.setWhere("childAppId = %lu AND linkType in (%d, %d)", subclientId, kVmJobLink, kVmLiveJobLink);
    links.setOrderBy("childJobID desc");
    links.setTop(1);
    if (getOneRow(&links, false, 0, 0) != 0) {
        EvDebug::Debug("GetParentAppIdForVMAppId",
                       "Failed to fetch parent appId from JMJobDataLink for childAppId [%lu]", subclientId);
        return 0;
    }
    return static_cast<unsigned long>(links.getDataPtr()->parentAppid);
}

bool isVMInstance(Instance* instance) {
    PropertiesList properties;
    if (!instance || instance->getProperties(properties) != 0) return false;
    for (const ApplProperty* property : properties) {
        if (strcasecmp(property->getName().c_str(), kVmInstanceProperty) == 0 &&
            std::atol(property->getStringValue().c_str()) == 1) {
            EvDebug::DebugLvl("isVMInstance", 2, "%s", "VM level instance [TRUE]");
            return true;
        }
    }
    return false;
}

// The stored form of `clear` into `out`; neither text reaches the log.
unsigned int EncryptPasswordVSA(const std::string& clear, std::string* out) {
    static const char* const tag = "EncryptPasswordVSA";
    if (!out) return kNoOutput;
    KZPassword password;
    unsigned long size = 0;
    if (!password.encrypt(clear.c_str(), nullptr, &size)) {
        EvDebug::Debug(tag, "%s", "Failed to get the size of the encrypted password");
        return kNoEncryptedSize;
    }
    unsigned long capacity = size + 2;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[capacity]());
    if (!buffer) {
        EvDebug::Debug(tag, "%s", "Failed to allocate the encrypted password");
        return kNoMemory;
    }
    if (!password.encrypt(clear.c_str(), buffer.get(), &capacity)) {
        EvDebug::Debug(tag, "%s", "Failed to encrypt the password");
        return kEncryptFailed;
    }
    out->assign(buffer.get());
    std::memset(buffer.get(), 0, size + 2);
    return 0;
}

// The hypervisor access of an instance: its host, the ESX host, the user and the stored password.
struct HostAccess {
    std::string vCenter, esx, user, password;
};

// Loads the credentials of the instance the snapshot was taken with into `access`.
unsigned int GetVSSnapInfo(InstanceTypeVirtualServer& instance, const std::string& snapInfo, HostAccess& access,
                           bool& otherInstance, bool force) {
    static const char* const tag = "GetVSSnapInfo";
    EvDebug::Debug(tag, "Snap Info : [%s]", snapInfo.c_str());
    if (snapInfo.empty()) return 0;
    VirtualServer::VSSnapInfo info;
    if (int rc = info.unserialize(snapInfo)) {
        EvDebug::Debug(tag, "Failed to unserialize VM content xml: [%s]", snapInfo.c_str());
        return static_cast<unsigned int>(rc);
    }
    if (!info.isSet(VirtualServer::VSSnapInfoFields::instance)) {
        EvDebug::Debug(tag, "%s", "Failed to get instance details from Snap Info XML");
        return kUnusableSnapInfo;
    }
    const auto* entity =
        info.getObjectAccessor<KzEntities::InstanceEntity>(false, VirtualServer::VSSnapInfoFields::instance);
    const auto snapInstanceId =
        static_cast<unsigned int>(entity->getint64(KzEntities::InstanceEntityFields::instanceId));
    EvDebug::Debug(tag, "Instance Id from Snap Info: %u", snapInstanceId);
    if (snapInstanceId == 0) {
        EvDebug::Debug(tag, "%s",
                       "Instance Id from Snap Info is zero. Skipping loading of details using that instance id.");
        return 0;
    }
    unsigned long ownId = 0;
    instance.getInstanceId(ownId);
    if (snapInstanceId == ownId && !force) return 0;
    InstanceTypeVirtualServer snapInstance(snapInstanceId);
    if (int rc = snapInstance.getVirtualServerHost(access.vCenter)) {
        EvDebug::Debug(tag, "Failed to get server name using instance id '%u'. Error: [%s]", snapInstanceId,
                       snapInstance.getErrorString(rc).c_str());
        return kUnusableSnapInfo;
    }
    if (access.vCenter.empty()) {
        EvDebug::Debug(tag, "Server name using instance id '%u' is empty", snapInstanceId);
        return kEmptyServerName;
    }
    if (int rc = snapInstance.getVirtualServerUser(access.user)) {
        EvDebug::Debug(tag, "Failed to get user name using instance id '%u'. Error: [%s]", snapInstanceId,
                       snapInstance.getErrorString(rc).c_str());
        return kUnusableSnapInfo;
    }
    if (int rc = snapInstance.getVirtualServerPassword(access.password, true)) {
        EvDebug::Debug(tag, "Failed to get user's password using instance id '%u'. Error: [%s]", snapInstanceId,
                       snapInstance.getErrorString(rc).c_str());
        return kUnusableSnapInfo;
    }
    if (snapInstanceId != ownId) otherInstance = true;
    return 0;
}

unsigned int GetCredentialsFromInstance(InstanceTypeVirtualServer& instance, std::string& user, std::string& password) {
    static const char* const tag = "GetCredentialsFromInstance";
    if (int rc = instance.getVirtualServerUser(user)) {
        EvDebug::Error(tag, "%s", "Failed to get Virtual Server User Name");
        return static_cast<unsigned int>(rc);
    }
    if (int rc = instance.getVirtualServerPassword(password, true)) {
        EvDebug::Error(tag, "%s", "Failed to get the Virtual Server Password.");
        return static_cast<unsigned int>(rc);
    }
    return 0;
}

unsigned int GetAmazonCredentialsFromInstance(InstanceTypeVirtualServer& instance, std::string& accessKey,
                                              std::string& encryptedSecretKey) {
    static const char* const tag = "GetAmazonCredentialsFromInstance";
    if (int rc = instance.getAmazonAccessKey(accessKey)) {
        EvDebug::Error(tag, "%s", "Failed to get Virtual Server User Name");
        return static_cast<unsigned int>(rc);
    }
    std::string secretKey;
    if (int rc = instance.getAmazonSecretKey(secretKey, false)) {
        EvDebug::Error(tag, "%s", "Failed to get the Virtual Server Password.");
        return static_cast<unsigned int>(rc);
    }
    const unsigned int rc = EncryptPasswordVSA(secretKey, &encryptedSecretKey);
    std::fill(secretKey.begin(), secretKey.end(), '\0');
    return rc;
}

unsigned int GetHostDetailsFromInstance(InstanceTypeVirtualServer& instance, unsigned long appId, HostAccess& access) {
    static const char* const tag = "GetHostDetailsFromInstance";
    unsigned long type = 0;
    if (int rc = instance.getInstanceType(type)) {
        EvDebug::Error(tag, "unable to get instance type for appId[%ld]", static_cast<long>(appId));
        return static_cast<unsigned int>(rc);
    }
    if (int rc = instance.getVirtualServerHost(access.vCenter)) {
        EvDebug::Error(tag, "%s", "Failed to get the ESX server name");
        return static_cast<unsigned int>(rc);
    }
    if (type == kEsxHostInstance) access.esx = access.vCenter;
    if (type == kAmazonInstance) return GetAmazonCredentialsFromInstance(instance, access.user, access.password);
    return GetCredentialsFromInstance(instance, access.user, access.password);
}

// The credential text the mount tools split at its commas and closing
// brace: a value holding either would break the fields, so it is refused
// (the line names the field, never the value).
bool credentialText(const HostAccess& access, std::string& text) {
    const std::pair<const char*, const std::string*> fields[] = {{"vcname", &access.vCenter},
                                                                 {"esxname", &access.esx},
                                                                 {"username", &access.user},
                                                                 {"password", &access.password}};
    for (const auto& [name, value] : fields) {
        if (value->find_first_of(",}") != std::string::npos) {
            EvDebug::Error(kSnapTag, "The %s of the mount credentials holds ',' or '}': refused", name);
            return false;
        }
    }
    text = "{vcname:" + access.vCenter + ",esxname:" + access.esx + ",username:" + access.user +
           ",password:" + access.password + "}";
    return true;
}

// One subclient resolved for the mount: its identity, its virtual-server
// configuration and instance (null when it has none).
struct MountSubclient {
    MountSubclient(unsigned long halvornId, unsigned long subclientId) : identity(halvornId, subclientId) {
        if (identity.getApplicationId() != 0) return;
        configuration = dynamic_cast<VirtualServerSubclientConfiguration*>(identity.getSubclient());
        instance = dynamic_cast<InstanceTypeVirtualServer*>(identity.getInstance());
    }
    bool usable() const { return configuration && instance; }
    ApplicationId identity;
    VirtualServerSubclientConfiguration* configuration = nullptr;
    InstanceTypeVirtualServer* instance = nullptr;
};

// The working state of one snapshot-mount call.
class SnapMount {
public:
    SnapMount(unsigned long halvornId, unsigned long subclientId, const std::string& fbrName)
        : m_halvornId(halvornId), m_subclientId(subclientId), m_workingId(subclientId), m_fbrName(fbrName) {}

    unsigned int build(unsigned long mountId, bool isMountId, std::string& xml);

private:
    // The parent of a VM-level subclient resolved, when it has an instance.
    std::unique_ptr<MountSubclient> parentWithInstance(unsigned long parentId) {
        auto parent = std::make_unique<MountSubclient>(m_halvornId, parentId);
        if (parent->usable()) return parent;
        EvDebug::Error(kSnapTag, "unable to get instance for appId[%lu]", parentId);
        return nullptr;
    }
    bool indexingV2() {
        bool on = false;
        return m_clientProperties && m_clientProperties->getUseIndexingV2ForVSA(on) == 0 && on;
    }
    unsigned int esxFromSnapMountProxy(InstanceTypeVirtualServer& instance) {
        if (int rc = instance.getSnapMountProxy(m_access.esx)) {
            EvDebug::Error(kSnapTag, "%s", "Failed to get ESX server name from instance level");
            return static_cast<unsigned int>(rc);
        }
        EvDebug::Debug(kSnapTag, "ESX from instance level:[%s]", m_access.esx.c_str());
        return 0;
    }
    void logAccess() const {
        EvDebug::Debug(kSnapTag, "vc:[%s] ESX server:[%s] User:[%s]", m_access.vCenter.c_str(), m_access.esx.c_str(),
                       m_access.user.c_str());
    }
    unsigned int ownHostDetails(MountSubclient& subclient);
    unsigned int parentDetails(bool& noParentInstance);
    void fbrBrankel();
    unsigned int proxies();
    void addProxy(KZClient& client, int osId, bool fbr);
    void serverProxy();

    unsigned long m_halvornId, m_subclientId, m_workingId;
    const std::string& m_fbrName;
    VirtualServer::VMMountInfo m_info;
    HostAccess m_access;
    std::string m_snapInfo;
    bool m_migrated = false, m_vmInstance = false, m_otherInstance = false;
    unsigned long m_fbrClientId = 0;
    std::unique_ptr<MountSubclient> m_subclient;
    std::unique_ptr<ClientProperties> m_clientProperties;
    std::vector<VirtualServer::VMLivebrowseProxy> m_proxies;
    std::vector<App::MemberServer> m_noMembers;
};

unsigned int SnapMount::build(unsigned long mountId, bool isMountId, std::string& xml) {
    unsigned long originHalvorn = m_halvornId;
    Subclient stored(m_subclientId);
    if (stored.lookup() == 0) {
        unsigned long origin = 0;
        // A subclient of this Halvorn stores no origin.
        if (stored.getOrigHJId(origin) == 0 && origin != 0) originHalvorn = origin;
    }
    if (originHalvorn > kLocalHalvorn) {
        EvDebug::Debug(kSnapTag, "This is a migrated halvorn. HJId [%lu]", originHalvorn);
        m_migrated = true;
    }
    xml.clear();
    if (m_subclientId == 0) {
        EvDebug::Debug(kSnapTag, "%s", "Subclient ID is not set for this request.");
        return 0;
    }
    m_subclient = std::make_unique<MountSubclient>(m_halvornId, m_subclientId);
    if (!m_subclient->usable()) {
        EvDebug::Error(kSnapTag, "unable to get instance for appId[%lu]", m_subclientId);
        return 0;
    }
    InstanceTypeVirtualServer& instance = *m_subclient->instance;
    m_info.setint64(Snap::subclientId, static_cast<int64_t>(m_subclientId));
    unsigned long appType = 0;
    if (int rc = m_subclient->identity.getAppType(appType)) {
        EvDebug::Error(kSnapTag, "unable to get appTypeId for appId[%lu]", m_subclientId);
        return static_cast<unsigned int>(rc);
    }
    m_info.setint64(Snap::appTypeId, static_cast<int64_t>(appType));
    m_info.setint64(Snap::halvornId, static_cast<int64_t>(originHalvorn));
    KZClient* client = m_subclient->identity.getClient();
    if (!client) {
        EvDebug::Error(kSnapTag, "unable to get client for appId[%lu]", m_subclientId);
        return 0;
    }
    unsigned long clientId = 0;
    if (int rc = client->getClientId(clientId)) {
        EvDebug::Error(kSnapTag, "unable to get client Information for appId[%lu]", m_subclientId);
        return static_cast<unsigned int>(rc);
    }
    m_info.setint64(Snap::clientId, static_cast<int64_t>(clientId));
    m_clientProperties = std::make_unique<ClientProperties>(clientId);
    if (m_clientProperties->lookup() != 0) m_clientProperties.reset();
    int snapEngine = 0;
    if (int rc = unlessAbsent(m_subclient->configuration->getSnapEngine(snapEngine))) {
        EvDebug::Error(kSnapTag, "unable to get snap Engine for appId[%lu]", m_subclientId);
        return static_cast<unsigned int>(rc);
    }
    m_info.setint64(Snap::snapEngineId, snapEngine);
    if (int rc = unlessAbsent(m_subclient->configuration->getESXHostName(m_access.esx))) {
        EvDebug::Error(kSnapTag, "%s", "Failed to get the ESX host name");
        return static_cast<unsigned int>(rc);
    }
    if (m_subclient->configuration->getVSSnapInfo(m_snapInfo) == 0 && !m_migrated &&
        GetVSSnapInfo(instance, m_snapInfo, m_access, m_otherInstance, m_vmInstance) != 0)
        return kUnusableSnapInfo;
    logAccess();
    if (!m_otherInstance) {
        if (unsigned int rc = ownHostDetails(*m_subclient)) return rc;
    }
    if ((m_access.vCenter.empty() || m_info.getint64(Snap::snapEngineId) == 0) && indexingV2() &&
        isVMInstance(&instance)) {
        m_vmInstance = true;
        m_workingId = GetParentAppIdForVMAppId(m_subclientId);
        if (m_workingId != 0) {
            bool noParentInstance = false;
            if (unsigned int rc = parentDetails(noParentInstance)) return rc;
            if (noParentInstance) return 0;
        }
    }
    EvDebug::Debug(kSnapTag, "VSSnapInfo [%s]", m_snapInfo.c_str());
    std::string credentials;
    if (!credentialText(m_access, credentials)) return kBrokenCredentialText;
    m_info.setstring(Snap::credentials, credentials);
    setMountPlace(m_info, Snap::mountId, Snap::otherMountId, Snap::isMountId, Snap::brankelPath, mountId, isMountId);
    fbrBrankel();
    if (unsigned int rc = proxies()) return rc;
    m_info.setlistobject(Snap::liveBrowseProxies, m_proxies);
    if (int rc = m_info.serialize(xml)) {
        EvDebug::Error(kSnapTag, "Failed to serialize (XML) SNAP BACKUP file. Code [%d]", rc);
        xml.clear();
        return static_cast<unsigned int>(rc);
    }
    return 0;
}

// The subclient's own instance gives the host, the credentials and, when
// the configuration names none, the ESX host.
unsigned int SnapMount::ownHostDetails(MountSubclient& subclient) {
    InstanceTypeVirtualServer& instance = *subclient.instance;
    if (unsigned int rc = GetHostDetailsFromInstance(instance, m_subclientId, m_access)) return rc;
    logAccess();
    if (m_access.esx.empty()) {
        if (unsigned int rc = esxFromSnapMountProxy(instance)) return rc;
    }
    if (m_access.esx.empty() && indexingV2() && isVMInstance(&instance)) {
        m_vmInstance = true;
        if (const unsigned long parentId = GetParentAppIdForVMAppId(m_subclientId)) {
            if (auto parent = parentWithInstance(parentId))
                if (unsigned int rc = esxFromSnapMountProxy(*parent->instance)) return rc;
        }
    }
    return 0;
}

// A VM-level subclient under Indexing V2 takes what it lacks from its parent
// application (the working id). A parent without an instance leaves no
// mount data.
unsigned int SnapMount::parentDetails(bool& noParentInstance) {
    std::unique_ptr<MountSubclient> parent = parentWithInstance(m_workingId);
    if (!parent) {
        noParentInstance = true;
        return 0;
    }
    if (int rc = unlessAbsent(parent->configuration->getESXHostName(m_access.esx))) {
        EvDebug::Error(kSnapTag, "%s", "Failed to get the ESX host name");
        return static_cast<unsigned int>(rc);
    }
    if (m_access.esx.empty()) {
        if (unsigned int rc = esxFromSnapMountProxy(*parent->instance)) return rc;
    }
    int snapEngine = 0;
    if (parent->configuration->getSnapEngine(snapEngine) == 0) m_info.setint64(Snap::snapEngineId, snapEngine);
    if (parent->configuration->getVSSnapInfo(m_snapInfo) == 0 && !m_migrated) {
        if (GetVSSnapInfo(*parent->instance, m_snapInfo, m_access, m_otherInstance, true) != 0)
            return kUnusableSnapInfo;
        logAccess();
    }
    if (m_access.vCenter.empty() || m_access.user.empty()) {
        if (unsigned int rc = GetHostDetailsFromInstance(*parent->instance, m_workingId, m_access)) return rc;
        logAccess();
    }
    return 0;
}

// The FBR Brankel: the caller's choice, else the instance's (or under
// Indexing V2 its parent's) FBR Unix Brankel.
void SnapMount::fbrBrankel() {
    if (!m_fbrName.empty()) {
        KZClient fbr(m_fbrName, false, 0);
        if (int rc = fbr.getClientId(m_fbrClientId))
            EvDebug::Error(kSnapTag, "Failed to get FBR client id with error [%d]", rc);
        m_info.setstring(Snap::fbrBrankelName, m_fbrName);
        return;
    }
    InstanceTypeVirtualServer& instance = *m_subclient->instance;
    instance.getFBRUnixBrankel(m_fbrClientId);
    if (m_fbrClientId == 0) {
        EvDebug::Debug(kSnapTag, "%s", "Can't get FBR client ID. Trying parent instance if it is Indexing V2.");
        if (indexingV2()) {
            EvDebug::Debug(kSnapTag, "%s", "It is Indexing V2.");
            if (isVMInstance(&instance)) {
                EvDebug::Debug(kSnapTag, "%s", "It is Indexing V2 VM client.");
                m_vmInstance = true;
                if (const unsigned long parentId = GetParentAppIdForVMAppId(m_subclientId)) {
                    EvDebug::Debug(kSnapTag, "%s", "Got parent appId for Indexing V2.");
                    m_workingId = parentId;
                    if (auto parent = parentWithInstance(parentId)) parent->instance->getFBRUnixBrankel(m_fbrClientId);
                }
            }
        }
    }
    KZClient fbr(m_fbrClientId);
    std::string name;
    if (int rc = fbr.getName(name)) {
        EvDebug::Error(kSnapTag, "Failed to get FBR BZ name with error [%d]", rc);
        return;
    }
    EvDebug::Debug(kSnapTag, "Get FBR BZ [%s] from VSA instance properties", name.c_str());
    m_info.setstring(Snap::fbrBrankelName, name);
}

void SnapMount::addProxy(KZClient& client, int osId, bool fbr) {
    VirtualServer::VMLivebrowseProxy& proxy = m_proxies.emplace_back();
    std::string host;
    if (client.getNetworkHostnameMangled(host) == 0) proxy.setstring(Proxy::hostName, host);
    proxy.setint64(Proxy::osId, osId);
    proxy.setint64(Proxy::isFbrBrankel, fbr ? 1 : 0);
    std::string name;
    if (fbr && m_info.getstring(Snap::fbrBrankelName).empty() && client.getName(name) == 0)
        m_info.setstring(Snap::fbrBrankelName, name);
}

// The proxies that can serve a live browse: the member servers, the FBR
// Brankel and, when the setting allows it, the central server.
unsigned int SnapMount::proxies() {
    App::GetVSMemberServersRequest request;
    auto* entity =
        request.getObjectAccessor<KzEntities::GenericEntity>(true, App::GetVSMemberServersRequestFields::entity);
    entity->setint64(Entity::entityType, kSubclientEntity);
    entity->setint64(Entity::subclientId, static_cast<int64_t>(m_vmInstance ? m_workingId : m_subclientId));
    request.setint64(App::GetVSMemberServersRequestFields::expandClientGroups, 1);
    std::string text;
    if (int rc = request.serialize(text)) {
        EvDebug::Error(kSnapTag, "%s", "Failed to serialize XML object to request VM proxy servers.");
        return static_cast<unsigned int>(rc);
    }
    if (int rc = JovBackup::getVSMemberServers(m_halvornId, text)) {
        EvDebug::Error(kSnapTag,
                       "Application manager returned failure while requesting VM proxy servers. Error code: [%d].", rc);
        return static_cast<unsigned int>(rc);
    }
    App::GetVSMemberServersResponse response;
    if (int rc = response.unserialize(text)) {
        EvDebug::Error(kSnapTag, "%s", "Failed to unserialize VM proxy server query response.");
        return static_cast<unsigned int>(rc);
    }
    bool fbrAmongMembers = false;
    auto* members =
        response.getObjectAccessor<App::MemberServers>(false, App::GetVSMemberServersResponseFields::memberServers);
    auto* list =
        members ? members->getlistobject<App::MemberServer>(App::MemberServersFields::servers, false) : nullptr;
    for (App::MemberServer& member : list ? *list : m_noMembers) {
        const auto* node = member.getObjectAccessor<KzEntities::GenericEntity>(false, App::MemberServerFields::entity);
        const auto clientId = static_cast<unsigned long>(node ? node->getint64(Entity::clientId) : 0);
        if (clientId != 0 && clientId == m_fbrClientId) fbrAmongMembers = true;
        KZClient client(clientId);
        int osId = 0;
        // A proxy without an operating system is left out; one whose row
        // cannot be read fails the export.
        if (int rc = client.getOperatingSystemId(osId)) {
            EvDebug::Error(kSnapTag, "Could not fetch operating system for proxy [%d].", static_cast<int>(clientId));
            if (rc != kEntityNotFound) return static_cast<unsigned int>(rc);
            continue;
        }
        bool fbr = false;
        if (int rc = unlessAbsent(ClientProperties(clientId).isFBRBZ(fbr))) {
            EvDebug::Error(kSnapTag, "Could not read the properties of proxy [%d].", static_cast<int>(clientId));
            return static_cast<unsigned int>(rc);
        }
        addProxy(client, osId, fbr);
    }
    if (!fbrAmongMembers) {
        // An FBR Brankel that is no client adds no proxy; one whose row
        // cannot be read fails the export.
        KZClient fbr(m_fbrClientId);
        int osId = 0;
        if (int rc = fbr.getOperatingSystemId(osId)) {
            EvDebug::Error(kSnapTag, "Failed to get operating system id of FBR Client, Error [%d]", rc);
            if (rc != kEntityNotFound) return static_cast<unsigned int>(rc);
        } else {
            addProxy(fbr, osId, true);
        }
    }
    serverProxy();
    return 0;
}

void SnapMount::serverProxy() {
    unsigned long enabled = 0;
    KZPlatformInfo().getNumber(kSettingsKey, kLiveBrowseSetting, &enabled);
    EvDebug::Debug(kSettingTag, "bEnableOQForVSALiveBrowse is %ld", static_cast<long>(enabled));
    bool installed = false;
    if (enabled == 0 || KZInstalledPackages(nullptr).IsPackageInstalled(kServerClient, kLiveBrowsePackage, installed) ||
        !installed)
        return;
    KZClient server(kServerClient);
    VirtualServer::VMLivebrowseProxy& proxy = m_proxies.emplace_back();
    int osId = 0;
    if (server.getOperatingSystemId(osId) == 0) proxy.setint64(Proxy::osId, osId);
    std::string host;
    if (server.getNetworkHostnameMangled(host) == 0) proxy.setstring(Proxy::hostName, host);
}

}  // namespace

unsigned int EvAppMgr_GetVSASnapMountXMLParams(unsigned long halvornId, unsigned long subclientId,
                                               unsigned long mountId, bool isMountId, const std::string& fbrName,
                                               std::string& xml) {
    xml.clear();
    return SnapMount(halvornId, subclientId, fbrName).build(mountId, isMountId, xml);
}

unsigned int EvAppMgr_GetBlockLevelMountXMLParams(unsigned long halvornId, unsigned long subclientId,
                                                  unsigned long mountId, bool isMountId, unsigned long appTypeId,
                                                  unsigned long value30, unsigned long value31, int value43, bool,
                                                  std::string& xml) {
    static const char* const tag = "EvAppMgr_GetBlockLevelMountXMLParams";
    xml.clear();
    Jov::BlockLevelMountInfo info;
    info.setint64(Mount::subclientId, static_cast<int64_t>(subclientId));
    info.setint64(Mount::appTypeId, static_cast<int64_t>(appTypeId));
    info.setint64(Mount::halvornId, static_cast<int64_t>(halvornId));
    info.setint64(Mount::value30, static_cast<int64_t>(value30));
    info.setint64(Mount::value31, static_cast<int64_t>(value31));
    info.setint64(Mount::value43, value43);
    ApplicationId subclient(halvornId, subclientId);
    if (int rc = subclient.getApplicationId()) {
        EvDebug::Error(tag, "unable to get client Information for appId[%lu]", subclientId);
        return static_cast<unsigned int>(rc);
    }
    AppIdInfo identity;
    subclient.getAppIdInfo(identity);
    info.setint64(Mount::clientId, static_cast<int64_t>(identity.clientId));
    info.setint64(Mount::backupSetId, static_cast<int64_t>(identity.backupSetId));
    setMountPlace(info, Mount::mountId, Mount::otherMountId, Mount::isMountId, Mount::brankelPath, mountId, isMountId);
    if (int rc = info.serialize(xml)) {
        EvDebug::Error(tag, "Failed to serialize (XML) block level mount info. Code [%d]", rc);
        xml.clear();
        return static_cast<unsigned int>(rc);
    }
    EvDebug::DebugLvl(tag, 2, "XML string :[%s]", xml.c_str());
    return 0;
}
