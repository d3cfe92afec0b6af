// The replication-set request: the walk (the set created or opened by the
// operation item, each property written on a difference), the end item, the
// reply, the client's change notification and the alert. The set is created
// whole in one transaction; each later entity call stores on its own, and
// writes before a refusal stay.

#include "topology/ReplicationSetRequest.h"

#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/CommandLineCredentials.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/ReplicationSets.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/configuration/StoragePolicyMoves.h"
#include "platform/entity/replication/ReplicationSetCreation.h"
#include "platform/event/EvExternal.h"
#include "platform/services/KZFLRClientApi.h"
#include "platform/services/KZSVCClientSession.h"
#include "topology/ReplicationSetFacts.h"
#include "topology/ReplicationSetProperties.h"
#include "topology/TopologyHandlers.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

namespace properties = replication_set_properties;
using Outcome = ReplicationSetRequest::Outcome;

constexpr const char* kTag = "EvAppMgr::onMsgSetReplicationSets";
constexpr unsigned long kHalvorn = 2;
constexpr long kAlertId = 3021, kChangeCondition = 7;
constexpr unsigned long kCreatedComment = 0x53000067, kRefusalComment = 0x5300011b;
constexpr unsigned long kPolicyEvent = 0x500000CA;
constexpr uint32_t kCreate = 1, kDelete = 2, kUpdate = 3;
constexpr uint64_t kFiltersChanged = 0x400000000000, kPathChanged = 0x20000000000, kShareChanged = 0x40000000000;
constexpr uint64_t kOwnPrePostOption = 0x4000;
constexpr size_t kStatusTextMax = 1024 - 4 - 1, kStoredFormSize = 4104, kErrorTextSize = 1024;
constexpr uint32_t kFirstFilterKind = 2;

uint32_t u32Of(const char* data, uint32_t length) {
    uint32_t value = 0;
    std::memcpy(&value, data, std::min<size_t>(length, sizeof value));
    return value;
}

std::string textOf(const char* data, uint32_t length, size_t offset = 0) {
    if (length <= offset) return {};
    return std::string(data + offset, strnlen(data + offset, length - offset));
}

// Items that act on the set: they need the operation item first.
bool actsOnSet(uint32_t id) {
    switch (static_cast<ItemId>(id)) {
    case Item::ReplicationOptionFlags:
    case Item::ReplicationResyncOptionFlags:
    case Item::BaseMountPath:
    case Item::CifsShareName:
    case Item::ReplicationFilter:
    case Item::SubclientPropertiesFlags:
    case Item::GlobalFilters:
    case Item::SetPreBackupCommand:
    case Item::SetPostBackupCommand:
    case Item::PrePostUser:
    case Item::PrePostUserPassword:
    case Item::FsUserCredential:
    case Item::OracleDomainUserPassword:
    case Item::AgentUserPassword:
    case Item::Description:
    case Item::End: return true;
    default: return properties::isPlainProperty(id);
    }
}

// A password item deciphered: its clear text (wiped when it goes) and the
// form to store.
struct SubmittedPassword {
    SubmittedPassword(const MessageInfo* request, const char* data, uint32_t length) {
        std::vector<char> stored(kStoredFormSize);
        unsigned long capacity = stored.size();
        deciphered = EvExternal(0).decryptAndPrepForStorage(request, data, length, EvExternal::kPassword, clear,
                                                            nullptr, &capacity, stored.data()) == 1;
        if (deciphered) storedForm.assign(stored.data(), std::min<size_t>(capacity, stored.size()));
        OPENSSL_cleanse(stored.data(), stored.size());
    }
    ~SubmittedPassword() { OPENSSL_cleanse(clear.data(), clear.size()); }
    SubmittedPassword(const SubmittedPassword&) = delete;
    SubmittedPassword& operator=(const SubmittedPassword&) = delete;

    bool deciphered = false;
    std::string clear, storedForm;
};

// A stored value that is not there yet reads as empty.
int readStored(int status) { return status == kEntityNotFound ? 0 : status; }

}  // namespace

ReplicationSetRequest::ReplicationSetRequest(TopologyHandlers& manager, LegacyCall& call)
    : m_manager(manager), m_call(call), m_event(call.event()), m_security(call.requestValue()) {}

ReplicationSetRequest::~ReplicationSetRequest() = default;

void ReplicationSetRequest::run() {
    m_event.setLocaleId(m_call.requestValue());
    m_alert.setCondition(kChangeCondition);
    m_alert.setWhomId(static_cast<long>(m_call.userId()), nullptr);
    m_alert.setAlert(kAlertId, nullptr);
    unsigned int id = 0, length = 0;
    for (char* item = m_call.firstItem(&id, &length); item; item = m_call.nextItem(&id, &length))
        if (onItem(id, item, length) == Outcome::Ended) return;
    EvDebug::DebugLvl(kTag, 7, "%s", "RepSet create/update success");
    if (m_status == 0)
        EvDebug::DebugLvl(kTag, 7, "but there was a failure configuring CP Backups: %s", m_statusText.c_str());
    answer();
    if (m_operation == kUpdate) notifyClient();
    raiseAlert();
}

Outcome ReplicationSetRequest::onItem(uint32_t id, const char* data, uint32_t length) {
    const uint32_t value = u32Of(data, length);
    switch (static_cast<ItemId>(id)) {
    case Item::BackupSetRename:
    case Item::SourceClient:
    case Item::SubclientAppType: return frozen(id, data, length);
    case Item::SubclientDataPolicy: m_storagePolicy = value; return Outcome::Go;
    case Item::ArchivingModeFlag: m_resetOnPolicyChange = value != 0; return Outcome::Go;
    case Item::HiddenBackupSet: m_fanIn = value != 0; return Outcome::Go;
    case Item::Operation: return operation(value);
    default: break;
    }
    if (!actsOnSet(id)) return Outcome::Go;
    if (!m_opened) {
        EvDebug::Error(kTag, "Item [%u] arrived before the operation", id);
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    switch (static_cast<ItemId>(id)) {
    case Item::ReplicationDestinationClient: return destination(value);
    case Item::ReplicationOptionFlags: return properties::applyReplicationOptions(*this, value);
    case Item::ReplicationResyncOptionFlags: return properties::applyResyncOptions(*this, value);
    case Item::BaseMountPath:
    case Item::CifsShareName: return keepShareItem(static_cast<ItemId>(id) == Item::BaseMountPath, data, length);
    case Item::ReplicationFilter: return filterEntry(data, length);
    case Item::GlobalFilters: return globalFilters(value);
    case Item::SetPreBackupCommand:
    case Item::SetPostBackupCommand:
    case Item::PrePostUser:
    case Item::PrePostUserPassword:
    case Item::SubclientPropertiesFlags: return defaultSubclientItem(id, data, length);
    case Item::FsUserCredential: return lockDataUser(data, length);
    case Item::OracleDomainUserPassword:
    case Item::AgentUserPassword: return lockDataPassword(data, length);
    case Item::Description: m_set->setUserDescritpion(textOf(data, length)); return Outcome::Go;
    case Item::End: return endItem();
    default: return properties::applyPlainProperty(*this, id, value, textOf(data, length));
    }
}

// The set record, the client and the agent type: recorded before the
// operation item, fixed by it.
Outcome ReplicationSetRequest::frozen(uint32_t id, const char* data, uint32_t length) {
    const uint32_t value = u32Of(data, length);
    switch (static_cast<ItemId>(id)) {
    case Item::BackupSetRename:
        if (length >= kSetRecordSize) {
            EvDebug::Error(kTag, "The replication-set record of [%u] bytes does not fit", length);
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
        if (m_opened && value != m_setId) break;
        m_recordSetId = value;
        m_setName = textOf(data, length, sizeof value);
        return Outcome::Go;
    case Item::SourceClient:
        if (m_opened && value != m_client) break;
        m_client = value;
        m_alert.setHalvornId(kHalvorn, nullptr);
        m_alert.setClientId(static_cast<long>(value), nullptr);
        return Outcome::Go;
    default:
        if (m_opened && value != m_agentType) break;
        m_agentType = value;
        m_alert.setHalvornId(kHalvorn, nullptr);
        m_alert.setappTypeId(static_cast<long>(value), nullptr);
        return Outcome::Go;
    }
    EvDebug::Error(kTag, "Item [%u] changes [%u] after the operation", id, value);
    return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
}

Outcome ReplicationSetRequest::operation(uint32_t code) {
    if (m_opened) {
        EvDebug::Error(kTag, "%s", "A second operation in one request");
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    if (code == kDelete) {
        EvDebug::Error(kTag, "%s",
                       "OPERATION_DELETE is not supported for onMsgSaveReplicationSet. GUI must use ControlBackupSet "
                       "protocol instead.");
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    if (code != kCreate && code != kUpdate) {
        EvDebug::Error(kTag, "Unknown operation [%u]", code);
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    if (!rightsGranted()) return Outcome::Ended;
    m_operation = code;
    if (code == kCreate) {
        if (create() == Outcome::Ended) return Outcome::Ended;
    } else {
        if (!isReplicationSetOfClient(m_recordSetId, m_client, m_agentType)) {
            EvDebug::Error(kTag, "Replication set [%u] is not an agent [%u] set of client [%u]", m_recordSetId,
                           m_agentType, m_client);
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
        m_setId = m_recordSetId;
        m_set = std::make_unique<FileReplicationBackupSet>(m_setId);
        m_set->lookup(nullptr);
    }
    m_opened = true;
    m_defaultSubclient = defaultSubclientOf(m_setId);
    return Outcome::Go;
}

bool ReplicationSetRequest::rightsGranted() {
    if (m_security.canManageApplication(m_call.userId(), kHalvorn, m_client, m_agentType, KZ_DEFAULT_INSTANCE_ID,
                                        m_recordSetId, 0) == 1)
        return true;
    const std::string refusal = m_security.getResponseString();
    EvDebug::Error(kTag, "%s", refusal.c_str());
    m_call.answerStatus(0, refusal);
    alertRefusal(m_alert, kRefusalComment, refusal);
    return false;
}

Outcome ReplicationSetRequest::create() {
    std::string error;
    const int status = createReplicationSet(m_client, m_agentType, m_setName, m_setId, error);
    if (status == ApplicationId::kSubclientLimitReached) {
        EvDebug::Error(kTag, "%s", "Maximum number of subClients for this Rarazize has been reached.");
        return refuse(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
    }
    if (status != 0) {
        EvDebug::Error(kTag, "Failed to create ApplicationId; error [%d]: %s", status, error.c_str());
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    m_recordSetId = static_cast<uint32_t>(m_setId);
    m_set = std::make_unique<FileReplicationBackupSet>(m_setId);
    m_set->lookup(nullptr);
    comment(kCreatedComment, {m_setName});
    return Outcome::Go;
}

Outcome ReplicationSetRequest::destination(uint32_t client) {
    if (properties::applyPlainProperty(*this, itemId(Item::ReplicationDestinationClient), client, {}) == Outcome::Ended)
        return Outcome::Ended;
    m_destination = client;
    m_destinationHost.clear();
    KZClient(kHalvorn, client).getNetworkHostname(m_destinationHost);
    return Outcome::Go;
}

// The base mount path and the share name are written by the end item; a
// request that names only one of them keeps the other's stored value.
Outcome ReplicationSetRequest::keepShareItem(bool path, const char* data, uint32_t length) {
    if (!m_shareRead) {
        if (const int status = readStored(m_set->getBaseMountPath(m_oldPath, nullptr)))
            return refuseCall("getBaseMountPath", status);
        if (const int status = readStored(m_set->getCIFSshareName(m_oldShare, nullptr)))
            return refuseCall("getCIFSshareName", status);
        m_newPath = m_oldPath, m_newShare = m_oldShare;
        m_shareRead = true;
    }
    (path ? m_newPath : m_newShare) = textOf(data, length);
    m_shareChanged = m_shareChanged || (path ? m_newPath != m_oldPath : m_newShare != m_oldShare);
    return Outcome::Go;
}

Outcome ReplicationSetRequest::filterEntry(const char* data, uint32_t length) {
    if (!m_filters) m_filters.emplace();
    const uint32_t kind = u32Of(data, length);
    if (kind >= kFirstFilterKind && kind < kFirstFilterKind + kFilterKinds)
        (*m_filters)[kind - kFirstFilterKind].addToContent(textOf(data, length, sizeof kind));
    return Outcome::Go;
}

Outcome ReplicationSetRequest::globalFilters(uint32_t value) {
    constexpr uint32_t kFollowHalvorn = 2;
    SubclientConf conf(m_defaultSubclient);
    conf.lookup(nullptr);
    if (value == kFollowHalvorn) {
        conf.setUseOQSettingForGlobalFilters(true);
    } else {
        conf.setUseOQSettingForGlobalFilters(false);
        conf.setUseGlobalFilters(value != 0);
    }
    if (const int status = conf.update(nullptr)) return refuseCall("update", status);
    return Outcome::Go;
}

Outcome ReplicationSetRequest::defaultSubclientItem(uint32_t id, const char* data, uint32_t length) {
    if (m_defaultSubclient == 0) {
        EvDebug::Error(kTag, "Unable to get default subclient for RepSet [%d]. Cannot save PrePost Props.",
                       static_cast<int>(m_setId));
        return Outcome::Go;
    }
    switch (static_cast<ItemId>(id)) {
    case Item::SetPreBackupCommand: return command(true, textOf(data, length, sizeof(uint32_t)));
    case Item::SetPostBackupCommand: return command(false, textOf(data, length, sizeof(uint32_t)));
    case Item::PrePostUser: return prePostUser(data, length);
    case Item::PrePostUserPassword: return prePostPassword(data, length);
    default: {
        uint64_t flags = 0;
        std::memcpy(&flags, data, std::min<size_t>(length, sizeof flags));
        return prePostOption(flags);
    }
    }
}

Outcome ReplicationSetRequest::command(bool pre, const std::string& text) {
    FileReplicationSubClient subclient(m_defaultSubclient);
    std::string stored;
    const int read = readStored(pre ? subclient.getPreCommand(KZ_PRECOMMAND_BACKUP, stored, nullptr)
                                    : subclient.getPostCommand(KZ_POSTCOMMAND_BACKUP, stored, nullptr));
    if (read != 0) return refuseCall(pre ? "getPreCommand" : "getPostCommand", read);
    if (stored == text) return Outcome::Go;
    const int written = pre ? subclient.addPreCommand(KZ_PRECOMMAND_BACKUP, text, nullptr)
                            : subclient.addPostCommand(KZ_POSTCOMMAND_BACKUP, text, nullptr);
    if (written != 0) return refuseCall(pre ? "addPreCommand" : "addPostommand", written);
    m_changes.props |= pre ? 0x1000000000 : 0x2000000000;
    comment(pre ? 0x5300006b : 0x5300006c, {stored, text});
    return Outcome::Go;
}

// A user name compared as text; the change is commented without the names.
Outcome ReplicationSetRequest::changeName(const std::string& name, const NameAccess& access) {
    std::string stored;
    if (const int status = readStored(access.get(stored))) return refuseCall(access.getter, status);
    if (stored == name) return Outcome::Go;
    if (const int status = access.set(name)) return refuseCall(access.setter, status);
    m_changes.props |= access.changeBit;
    comment(access.comment, {});
    return Outcome::Go;
}

// A password compared with the stored one; neither appears in a log line
// or comment.
Outcome ReplicationSetRequest::changePassword(const char* data, uint32_t length, const NameAccess& access) {
    SubmittedPassword password(m_call.info(), data, length);
    if (!password.deciphered) {
        EvDebug::Error(kTag, "%s", "failed to decrypt password");
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    std::string stored;
    if (const int status = readStored(access.get(stored))) {
        EvDebug::Error(kTag, "Error [%d] returned from %s.", status, access.getter);
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    bool same = false;
    if (!EvExternal(0).compareToOldPassword(stored, password.clear, same)) {
        EvDebug::Error(kTag, "%s", "Unable to compare passwords.");
        return Outcome::Go;
    }
    if (same) return Outcome::Go;
    if (const int status = access.set(password.storedForm)) {
        EvDebug::Error(kTag, "Error [%d] returned from %s", status, access.setter);
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    m_changes.props |= access.changeBit;
    comment(access.comment, {});
    return Outcome::Go;
}

Outcome ReplicationSetRequest::prePostUser(const char* data, uint32_t length) {
    std::string name;
    unsigned long useUser = 0;
    if (EvExternal(0).decryptAndPrepForStorage(m_call.info(), data, length, EvExternal::kUserName, name, &useUser) !=
        1) {
        EvDebug::Error(kTag, "%s", "failed to decrypt user name");
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    FileReplicationSubClient subclient(m_defaultSubclient);
    const NameAccess access{[&](std::string& v) { return subclient.getPrePostUserName(v, nullptr); },
                            [&](const std::string& v) { return subclient.setPrePostUserName(v, nullptr); },
                            "getPrePostUserName",
                            "setPrePostUserName",
                            0x4000000000,
                            0x5300006d};
    if (changeName(name, access) == Outcome::Ended) return Outcome::Ended;
    bool stored = false;
    if (const int status = readStored(subclient.getUsePrePostUser(stored, nullptr)))
        return refuseCall("getUsePrePostUser", status);
    if (stored == (useUser != 0)) return Outcome::Go;
    if (const int status = subclient.setUsePrePostUser(static_cast<int>(useUser), nullptr))
        return refuseCall("setUsePrePostUser", status);
    m_changes.props |= 0x10000000000;
    comment(0x5300006e, {useUser != 0 ? "yes" : "no"});
    return Outcome::Go;
}

Outcome ReplicationSetRequest::prePostPassword(const char* data, uint32_t length) {
    FileReplicationSubClient subclient(m_defaultSubclient);
    return changePassword(data, length,
                          {[&](std::string& v) { return subclient.getPrePostUserPassword(v, nullptr); },
                           [&](const std::string& v) { return subclient.setPrePostUserPassword(v, nullptr); },
                           "getPrePostUserPassword", "setPrePostUserPassword", 0x8000000000, 0x5300006f});
}

Outcome ReplicationSetRequest::prePostOption(uint64_t flags) {
    const int option = (flags & kOwnPrePostOption) ? 2 : 0;
    FileReplicationSubClient subclient(m_defaultSubclient);
    subclient.lookup(nullptr);
    int stored = 0;
    if (const int status = readStored(subclient.getPrePostOption(stored, nullptr)))
        return refuseCall("getPrePostOption", status);
    if (stored == option) return Outcome::Go;
    int status = subclient.setPrePostOption(option, nullptr);
    if (status == 0) status = subclient.update(nullptr);
    if (status != 0) return refuseCall("setPrePostOption", status);
    m_changes.props |= 0x2000000000000;
    comment(0x530001a5, {});
    return Outcome::Go;
}

Outcome ReplicationSetRequest::lockDataUser(const char* data, uint32_t length) {
    std::string name;
    if (EvExternal(0).decryptAndPrepForStorage(m_call.info(), data, length, EvExternal::kUserName, name) != 1) {
        EvDebug::Error(kTag, "%s", "failed to decrypt user name");
        return Outcome::Go;
    }
    return changeName(name, {[&](std::string& v) { return m_set->getLockDataUserName(v, nullptr); },
                             [&](const std::string& v) { return m_set->setLockDataUserName(v, nullptr); },
                             "getLockDataUserName", "setLockDataUserName", 0x100000000000, 0x5300007f});
}

Outcome ReplicationSetRequest::lockDataPassword(const char* data, uint32_t length) {
    return changePassword(data, length,
                          {[&](std::string& v) { return m_set->getLockDataPassword(v, nullptr); },
                           [&](const std::string& v) { return m_set->setLockDataPassword(v, nullptr); },
                           "getLockDataPassword", "setLockDataPassword", 0x200000000000, 0x53000080});
}

Outcome ReplicationSetRequest::endItem() {
    if (!m_setName.empty())
        if (const int status = m_set->setBackupSetName(m_setName, nullptr))
            return refuseCall("setBackupSetName", status);
    if (applyFilters() == Outcome::Ended) return Outcome::Ended;
    if (m_shareChanged) {
        moveShare();
        if (storeShare() == Outcome::Ended) return Outcome::Ended;
    }
    if (const int status = m_set->update(nullptr)) {
        EvDebug::Error(kTag, "Error [%d] returned from update.", status);
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    if (checkPolicy() == Outcome::Ended) return Outcome::Ended;
    char errorText[kErrorTextSize] = {};
    if (!m_manager.configureConsistencyPointsBackup(m_call.info(), m_client, m_agentType, m_storagePolicy,
                                                    m_resetOnPolicyChange, m_fanIn, m_setId, errorText)) {
        m_status = 0;
        m_statusText.assign(errorText, strnlen(errorText, sizeof errorText));
    }
    return Outcome::Go;
}

// The collected filter lists, all four kinds when any entry came.
Outcome ReplicationSetRequest::applyFilters() {
    if (!m_filters) return Outcome::Go;
    SubclientConf conf(m_defaultSubclient);
    conf.lookup(nullptr);
    int changed = 0;
    for (size_t kind = 0; kind < kFilterKinds; ++kind) {
        int listChanged = 0;
        if (conf.updateFilters(static_cast<unsigned>(kind + kFirstFilterKind), (*m_filters)[kind], nullptr,
                               &listChanged) != 0) {
            EvDebug::Error(kTag, "Failed to add filters to default subclient of repset [%d]",
                           static_cast<int>(m_setId));
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
        changed |= listChanged;
    }
    m_filters.reset();
    conf.update(nullptr);
    if (changed) {
        m_changes.props |= kFiltersChanged;
        comment(0x53000081, {});
    }
    return Outcome::Go;
}

// The destination's share moved to the new name and path. A share that
// cannot be added is told in the reply's status.
void ReplicationSetRequest::moveShare() {
    KZSVCClientSession removal(m_destinationHost, m_destination);
    if (!removal.DelCIFSShare(m_oldShare))
        EvDebug::Error(kTag, "Failed to remove share %s on client %s.", m_oldShare.c_str(), m_destinationHost.c_str());
    KZSVCClientSession addition(m_destinationHost, m_destination);
    if (addition.AddCIFSShare(m_newShare, m_newPath, -1)) return;
    const std::string& error = addition.getLastErrorString();
    const std::string reason = error.empty() ? "" : "Reason: " + error;
    EvDebug::Error(kTag, "Failed to add network share %s for mount point %s on client %s. %s", m_newShare.c_str(),
                   m_newPath.c_str(), m_destinationHost.c_str(), reason.c_str());
    m_status = 0;
    m_statusText = reason.substr(0, kStatusTextMax);
}

Outcome ReplicationSetRequest::storeShare() {
    if (const int status = m_set->setBaseMountPath(m_newPath, nullptr)) return refuseCall("setBaseMountPath", status);
    m_changes.props |= kPathChanged;
    comment(0x53000082, {m_oldPath, m_newPath});
    if (const int status = m_set->setCIFSshareName(m_newShare, nullptr)) return refuseCall("setCIFSshareName", status);
    m_changes.props |= kShareChanged;
    comment(0x53000083, {m_oldShare, m_newShare});
    m_shareChanged = false;
    m_oldPath = m_newPath, m_oldShare = m_newShare;
    return Outcome::Go;
}

// The consistency-point policy; none (0) needs no check.
Outcome ReplicationSetRequest::checkPolicy() {
    if (m_storagePolicy == 0) return Outcome::Go;
    int code = 0;
    if (!PropertiesQuery::checkIsStoragePolicyEntityAssociationAllowed(static_cast<int>(m_storagePolicy), code)) {
        m_call.answerStatus(0, m_event.evPrintf(static_cast<unsigned long>(code)));
        return Outcome::Ended;
    }
    if (code == PropertiesQuery::kMuchDataPendingCopy) {
        char name[256] = {};
        int error = 0;
        EvExternal(0).getArchiveGroupName(static_cast<int>(m_storagePolicy), name, &error);
        if (error != 0) name[0] = '\0';
        m_event << static_cast<const char*>(name);
        m_event.MajorEvent(kPolicyEvent, 0, 0);
    }
    return Outcome::Go;
}

void ReplicationSetRequest::answer() {
    long modified = 0;
    FileReplicationBackupSet(m_setId).getmodifiedTime(modified);
    m_call.sendReply(ReplyCode::InstalledAgentCheck, [&](LegacyItems& items) {
        std::string record(sizeof m_status, '\0');
        std::memcpy(&record[0], &m_status, sizeof m_status);
        record += m_statusText;
        items.addBytes(Item::Status, record.data(), record.size());
        items.addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(modified));
    });
}

void ReplicationSetRequest::notifyClient() {
    char host[256] = {};
    EvExternal(0).getClientNetHostName(static_cast<int>(m_client), host);
    KZFLRClientApi client(host, m_client);
    client.FLRChangeNotification(m_setId, m_changes.props);
    client.FLRChangeNotificationAdvanced(m_setId, m_changes.advanced);
    EvDebug::DebugLvl(kTag, 1, "Notified client [%d] of RepSet [%d] props changed [0x%llx], Adv [0x%llx]",
                      static_cast<int>(m_client), static_cast<int>(m_setId),
                      static_cast<unsigned long long>(m_changes.props),
                      static_cast<unsigned long long>(m_changes.advanced));
}

void ReplicationSetRequest::raiseAlert() {
    m_alert.setBackupsetId(static_cast<long>(m_setId), nullptr);
    if (!m_alert.getMsgString().empty()) {
        m_alert.setComment(m_alert.getMsgString());
        m_alert.sendAlert(0, 0, 0);
    } else if (m_alert.getEventMsgCount() > 0) {
        m_alert.sendAlert(0, 0, 0);
    }
}

bool ReplicationSetRequest::snapshotDriverOnDestination() {
    bool installed = false;
    return m_set->isTeskalInstalledOnDestination(installed, nullptr) == 0 && installed;
}

Outcome ReplicationSetRequest::refuse(unsigned long messageId) {
    m_call.answerStatus(0, m_event.evPrintf(messageId));
    return Outcome::Ended;
}

Outcome ReplicationSetRequest::refuseCall(const char* name, int status) {
    EvDebug::Error(kTag, "Unable to %s, error [%d]", name, status);
    return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
}

void ReplicationSetRequest::comment(unsigned long messageId, std::initializer_list<std::string> texts) {
    m_alert.SetComments(messageId);
    for (const std::string& text : texts) m_alert << text;
}

// The request answers its own statuses and replies, and checks the session
// whatever its message type.
constexpr auto kSetReplicationSets =
    LegacyFrame<NoRecord>::tagged("onMsgSetReplicationSets").checksSession(LegacySession::Always);

void TopologyHandlers::onMsgSetReplicationSets(MessageInfo* info) {
    runLegacyFrame(*this, kSetReplicationSets, info, [&](LegacyCall& call, const NoRecord&) {
        ReplicationSetRequest(*this, call).run();
        return 0L;
    });
}
