// Creation and resolution of the request's subclient: the identity items,
// the caller's rights and the state of the backup set are checked, then the
// subclient (and a named backup set) is created with its storage policies,
// or an existing one is confirmed editable. Every write runs on the
// request's transaction.

#include "Db/Cursor/GetDefaultSubclient.h"
#include "Db/Proc/AppAssociateNewBackupsetToSCP.h"
#include "Db/Proc/SetSubclientPruneProperty.h"
#include "Db/Proc/sec_setCreatorForEntity.h"
#include "Db/Tbl/UMRoles.h"
#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Subclient.h"
#include "framework/LegacyFrame.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/classes/CommandLineSubclient.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityNew.h"
#include "subclient/EvSubClient.h"
#include "subclient/MiningSubclients.h"
#include "subclient/SubclientHandlers.h"

#include <ctime>
#include <string>

namespace {

constexpr const char* kTag = "EvSubClient::EvSubClientCreate";
constexpr int kEditPolicyPermission = 175;
// Entity type codes. The permission and creator calls take them in pairs, each type followed by
// the id at that level, from the client downwards.
constexpr int kClientEntity = 3, kAgentEntity = 4, kInstanceEntity = 5, kBackupSetEntity = 6, kSubclientEntity = 7;
// Subclient policies are looked up and checked under this client id, not under the client id of
// the request.
constexpr unsigned long kPolicyClient = 2;
constexpr long kRefusalCondition = 12;
// run() chooses between these two itself and overwrites the operation that came in. logRequest
// runs earlier and so still shows the one requested.
constexpr uint32_t kOperationAdd = 1, kOperationUpdate = 3;
// A result of createApplicationId that is answered with a message of its own, both for the new
// subclient and for the DB2 command-line one.
constexpr int kMaximumReached = 50241;
constexpr unsigned long kGenericFailure = 1;
constexpr int kSharePointDataStreams = 2;

const char* operationName(uint32_t operation) {
    switch (operation) {
    case 1: return "Add";
    case 2: return "Delete";
    case 3: return "Update";
    default: return "Unknown";
    }
}

// Works on one request. The items come in as members of the EvSubClient, and the chosen operation,
// storage policies and ids go back into the same members, so later steps see what earlier ones
// changed. A step that fails logs or answers and returns false, and the steps after it do not run.
// The class neither commits nor rolls back: when a step fails after the first write, what was
// written stays on the transaction for its owner to deal with.
class Creation {
public:
    Creation(EvSubClient& sc, MessageInfo* info) : m_sc(sc), m_info(info) {
        // Set before any text is rendered. policyRights passes the same locale on to its
        // permission check.
        m_event.setLocaleId(static_cast<long long>(info->requestValue()));
    }

    bool run();
    bool mining();

private:
    // Writes to the log only; the requester learns nothing from it. Steps that must also answer
    // call respond first. Both return false so that a step can end on the call.
    bool fail(const char* text) {
        m_event.Error(kTag, "%s", text);
        return false;
    }
    // Sends the message with the arguments streamed into m_event so far, so a step streams them
    // before it calls this.
    bool respond(unsigned long messageId) {
        m_sc.sendFailure(m_info, m_event, messageId);
        return false;
    }
    bool requiredItems();
    void logRequest();
    bool rights();
    bool agentRights();
    bool policyRights();
    bool backupSetUnchanged();
    void setIdentity();
    bool wildcardBackupSet();
    bool confirmUpdate();
    bool create();
    void recordCreators();
    bool agentDefaults();
    bool commandLineDefaults();
    bool backupSetIdByName();
    bool defaultSubclientIndex();
    bool db2Defaults();
    bool db2CommandLineSubclient();
    int creatorOf(int role, bool backupSet);
    // A new copy at each call, because the identity changes as the request goes on: a backup set
    // known by name at first has an id after its creation. Do not keep a copy taken before
    // createApplicationId.
    AppIdInfo resolved() const {
        AppIdInfo info;
        m_sc.m_appId.getAppIdInfo(info);
        return info;
    }

    // What a new DB2 backup set and its command-line subclient take from the instance.
    struct Db2InstanceDefaults {
        // Filled by db2Defaults and used by db2CommandLineSubclient, which is why create() runs
        // them in that order. A failed read is only logged, and these starting values are what a
        // default has unless its getter sets it.
        unsigned long commandLinePolicy = 0;
        int networkAgents = 0, softwareCompression = 0, encryption = 0;
        std::string user, password;
    };

    EvSubClient& m_sc;
    MessageInfo* m_info;
    EvEvent m_event;
    EvExternal m_names{0};
    Db2InstanceDefaults m_db2;
};

// Instance, backup set and subclient may each come as an id or a name, and one of the two is
// enough. A failure here is logged but not answered.
bool Creation::requiredItems() {
    const EvSubClient& sc = m_sc;
    if (!sc.m_gotCell) return fail("No halvorn specified (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).");
    if (!sc.m_gotClient) return fail("No client specified (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).");
    if (!sc.m_gotAppType) return fail("No application type specifed (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).");
    if (!sc.m_gotInstance && !sc.m_gotInstanceName)
        return fail("No instance specifed (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).");
    if (!sc.m_gotBackupSetId && !sc.m_gotBackupSetName)
        return fail("No backup set specifed (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).");
    if (!sc.m_gotSubclientId && !sc.m_gotSubclientName)
        return fail("No sub-client specifed (SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM).");
    // A named parent needs named children, down to the subclient. An instance name with a backup
    // set id fails here; an instance id, a backup set name and a subclient id pass this test and
    // fail at the last one.
    if (sc.m_gotInstanceName && !sc.m_gotBackupSetName)
        return fail("Instance name specified without a backup set name.");
    if (sc.m_gotInstanceName && !sc.m_gotSubclientName)
        return fail("Instance name specified without a sub-client name.");
    if (sc.m_gotBackupSetName && !sc.m_gotSubclientName)
        return fail("Backup set name specified without a sub-client name.");
    return true;
}

void Creation::logRequest() {
    const EvSubClient& sc = m_sc;
    // `name` serves both the instance and the backup set look-up, so each result is formatted into
    // `part` and appended before the next look-up overwrites it.
    char halvorn[256], client[256], agent[256], name[1025];
    std::string line;
    char part[2400];
    // The names are read in the line's order, whatever order the compiler gives arguments.
    const char* halvornName = m_names.getHalvornName(static_cast<int>(sc.m_cellId), halvorn);
    const char* clientName = m_names.getClientName(static_cast<int>(sc.m_clientId), client);
    const char* agentName = m_names.getApplicationTypeName(static_cast<int>(sc.m_appType), agent);
    // snprintf cuts the text at the size of `part`, so very long names shorten the log line
    // instead of overrunning the buffer.
    std::snprintf(part, sizeof part, "Operation=[%d-%s], Halvorn=[%d-%s], Client=[%d-%s], AppType=[%d-%s]",
                  static_cast<int>(sc.m_operation), operationName(sc.m_operation), static_cast<int>(sc.m_cellId),
                  halvornName, static_cast<int>(sc.m_clientId), clientName, static_cast<int>(sc.m_appType), agentName);
    line = part;
    if (sc.m_gotInstance) {
        std::snprintf(part, sizeof part, ", Instance=[%d-%s]", static_cast<int>(sc.m_instanceId),
                      m_names.getInstanceName(static_cast<int>(sc.m_instanceId), name));
        line += part;
    }
    if (sc.m_gotInstanceName) line += ", InstanceName=[" + std::string(sc.m_instanceName.data()) + "]";
    if (sc.m_gotBackupSetId) {
        std::snprintf(part, sizeof part, ", BackupSet=[%d-%s]", static_cast<int>(sc.m_backupSetId),
                      m_names.getBackupSetName(static_cast<int>(sc.m_backupSetId), name));
        line += part;
    }
    if (sc.m_gotBackupSetName) line += ", BackupSetName=[" + std::string(sc.m_backupSetName.data()) + "]";
    if (sc.m_gotSubclientId) line += ", SubClient=[" + std::to_string(sc.m_subclientId) + "]";
    if (sc.m_gotSubclientName) line += ", SubClientName=[" + std::string(sc.m_subclientName.data()) + "]";
    m_event.DebugLvl(kTag, 10, "%s", line.c_str());
}

// Permission 175 on a subclient policy; a policy the request names by a new
// name is a creation at agent level on the policies' client.
bool Creation::policyRights() {
    EvSubClient& sc = m_sc;
    unsigned long policyId = sc.m_backupSetId;
    // Policies are kept as backup sets of the policies' client under the default instance, so a
    // policy name is looked up as a backup set name there. An id that came with the request is
    // used as it is.
    if (!sc.m_gotBackupSetId)
        m_names.getBackupSetIdFromName(&policyId, sc.m_backupSetName.data(), kPolicyClient, sc.m_appType,
                                       KZ_DEFAULT_INSTANCE_ID, nullptr, sc.tran());
    if (policyId == 0) return sc.canManageSubclient(m_info, kPolicyClient, sc.m_appType, 0, 0, 0);
    EvSecurityNew security(sc.tran(), static_cast<int>(m_event.getLocaleId()));
    // The call's own result is not read: access is granted only if it sets this to true, so a
    // check that fails without setting it ends in a refusal.
    bool allowed = false;
    // The path runs from the client down to the policy in its place as backup set; the closing
    // zeros name no subclient.
    security.hasPermissionForUserOnEntity(
        allowed, kEditPolicyPermission, static_cast<int>(m_info->userId), kClientEntity,
        static_cast<int>(kPolicyClient), kAgentEntity, static_cast<int>(sc.m_appType), kInstanceEntity,
        static_cast<int>(KZ_DEFAULT_INSTANCE_ID), kBackupSetEntity, static_cast<int>(policyId), 0, 0);
    if (allowed) return true;
    char name[257];
    const std::string user = m_info->userName;
    // getBackupSetName also fills `name`, which the message below uses. If this log line is
    // removed, the look-up has to stay.
    m_event.Error(kTag, "User [%s] doesn't have [Edit Subclient Policy] permission on [%s] [Subclient Policy].",
                  user.c_str(), m_names.getBackupSetName(static_cast<int>(policyId), name, nullptr, sc.tran()));
    // The texts first: each rendering takes the arguments given so far.
    const std::string right = m_event.evPrintf(Msg::GUIMSG_PERMISSION_SUBCLIENT_POLICY_EDIT),
                      entity = m_event.evPrintf(Msg::GUIMSG_ENTITY_TYPE_SUBCLIENT_POLICY);
    m_event << user.c_str() << right.c_str() << name << entity.c_str();
    const std::string text = m_event.evPrintf(Msg::GUIMSG_SEC_ERROR_MESSAGE_WITH_TYPE);
    m_sc.sendFailure(m_info, text);
    // The alert carries the same text that was sent to the requester.
    sc.m_alert.setCondition(kRefusalCondition);
    sc.m_alert.setComment(text);
    sc.m_alert.sendAlert(0, 0, 0);
    return false;
}

// Shared by run() and mining(). Both branches answer and raise an alert themselves when they
// refuse, so the callers just return.
bool Creation::agentRights() {
    EvSubClient& sc = m_sc;
    if (sc.m_appType == AppType::SubclientPolicy) return policyRights();
    return sc.canManageSubclient(m_info, sc.m_clientId, sc.m_appType, sc.m_instanceId, sc.m_backupSetId,
                                 sc.m_subclientId);
}

// Two questions in turn: may the user do this, and may the backup set take a new subclient of its
// own. A backup set that follows a subclient policy may not.
bool Creation::rights() {
    EvSubClient& sc = m_sc;
    if (!agentRights()) return false;
    // The second question arises only for a new subclient in a backup set given by id. A subclient
    // given by id alone is an edit, and policies themselves are exempt.
    if (sc.m_appType == AppType::SubclientPolicy || !sc.m_gotSubclientName || !sc.m_gotBackupSetId) return true;
    BackupSet backupSet(sc.m_backupSetId);
    int policy = 0;
    // A failed read is logged and does not refuse by itself; if policy is still 0 the request goes
    // on as for a backup set without a policy.
    if (int rc = backupSet.getSubclientPolicyId(policy, sc.tran()))
        m_event.Error(kTag, "Failed to getSubclientPolicyId, error [%d]", rc);
    if (policy == 0) return true;
    char backupSetName[257], policyName[257];
    m_names.getBackupSetName(static_cast<int>(sc.m_backupSetId), backupSetName, nullptr, sc.tran());
    m_names.getBackupSetName(static_cast<int>(policy), policyName, nullptr, sc.tran());
    m_event.Error(kTag, "Cannot add subclient [%s] to backupset [%s] because backupset is associated with SCP [%s]",
                  sc.m_subclientName.data(), backupSetName, policyName);
    // Three arguments in the order of the message: subclient, backup set, policy. They must be in
    // place before setResponse takes the event.
    m_event << sc.m_subclientName.data() << backupSetName << policyName;
    sc.setResponse(m_event, Msg::BackupSetFollowsPolicy);
    return false;
}

// Guards against overwriting a change made since the console loaded its view, by comparing the
// backup set's modification time with the one the console sent.
bool Creation::backupSetUnchanged() {
    EvSubClient& sc = m_sc;
    // A backup set given only by name has no time to compare.
    if (!sc.m_gotBackupSetId) return true;
    BackupSet backupSet(sc.m_backupSetId);
    // A side result that outlives this check: agentDefaults reads the flag when it sets up a new
    // subclient of a policy.
    backupSet.IsUserCentricBackupSet(sc.m_isUserCentricBackupSet, sc.tran());
    m_event.DebugLvl(kTag, 7, "Is this user centric backupset [%d]", sc.m_isUserCentricBackupSet ? 1 : 0);
    // 0 stands for "not read yet"; a time already held is kept and saves the query.
    if (sc.m_backupSetModifiedTime == 0) {
        long modified = 0;
        backupSet.getmodifiedTime(modified, sc.tran());
        sc.m_backupSetModifiedTime = static_cast<uint64_t>(modified);
    }
    // Any difference counts, not just a newer time. With 1000 from the console and 1060 in the
    // database the request is refused and the user is asked to refresh.
    if (sc.m_backupSetModifiedTime == sc.m_consoleBackupSetTime) return true;
    respond(Msg::ClientViewOutOfDate);
    return fail(
        "There have been changes made to this subclient or backupset. Please Refresh Halvorn Browser and "
        "resubmit your changes.");
}

// Turns the request's mix of ids and names into the one identity that createApplicationId and
// getApplicationId work from. For backup set and subclient a name takes the place of the id, which
// is then not passed on.
void Creation::setIdentity() {
    EvSubClient& sc = m_sc;
    AppIdInfo info;
    info.halvornId = sc.m_cellId;
    info.clientId = sc.m_clientId;
    info.appTypeId = sc.m_appType;
    const bool named = sc.m_gotSubclientName;
    // These agents fall back to the default instance. With instance 7 sent, a backup set id keeps
    // 7, while a backup set name gives the default instance, except for WinFsDataMigrator, which
    // keeps what was sent. An instance of 0 counts as not sent when there is no backup set name.
    if (AppTypeSet::defaultInstanceAgents(sc.m_appType)) {
        const bool instanceSent = sc.m_gotInstance && sc.m_instanceId != 0;
        if (sc.m_gotBackupSetName)
            info.instanceId = sc.m_appType == AppType::WinFsDataMigrator ? sc.m_instanceId : KZ_DEFAULT_INSTANCE_ID;
        else
            info.instanceId = instanceSent ? sc.m_instanceId : KZ_DEFAULT_INSTANCE_ID;
    } else if (!sc.m_gotInstanceName) {
        // With an instance name the id stays unset, and the name set below identifies the
        // instance.
        info.instanceId = sc.m_instanceId;
    }
    if (sc.m_gotInstanceName) info.instanceName = sc.m_instanceName.data();
    if (sc.m_gotBackupSetName)
        info.backupSetName = sc.m_backupSetName.data();
    else
        info.backupSetId = sc.m_backupSetId;
    if (named)
        info.subclientName = sc.m_subclientName.data();
    else
        info.subclientId = sc.m_subclientId;
    // A subclient named under entities given by id is found by its names.
    char name[1025];
    // Only for a named subclient. An edit by id needs no names and skips both look-ups.
    if (named && info.instanceName.empty())
        info.instanceName = m_names.getInstanceName(static_cast<int>(info.instanceId), name, nullptr, sc.tran());
    if (named && info.backupSetName.empty())
        info.backupSetName = m_names.getBackupSetName(static_cast<int>(info.backupSetId), name, nullptr, sc.tran());
    sc.setIdentity(info);
}

// Keeps new subclients out of a backup set whose content is a wildcard. Requests by subclient id,
// new backup sets and agents outside the checked set pass without a query.
bool Creation::wildcardBackupSet() {
    EvSubClient& sc = m_sc;
    if (!sc.m_gotSubclientName || !sc.m_gotBackupSetId || !AppTypeSet::wildcardCheckedAgents(sc.m_appType)) return true;
    BackupSet backupSet(sc.m_backupSetId);
    bool wildcard = false;
    const int rc = backupSet.isWildCardContentBackupset(wildcard, sc.tran());
    // An entity that is not found is no error here: wildcard keeps its false and the creation goes
    // on. Other codes end the request with a log entry only.
    if (rc != 0 && rc != kEntityNotFound) {
        m_event.Error(kTag, "Error [%d] returned from isWildCardContentBackupset.", rc);
        return false;
    }
    if (!wildcard) return true;
    char backupSetName[257], clientName[512];
    // Backup set first, then client, as arguments of the message that respond sends next.
    m_event << m_names.getBackupSetName(static_cast<int>(sc.m_backupSetId), backupSetName, nullptr, sc.tran())
            << m_names.getClientName(static_cast<int>(sc.m_clientId), clientName, nullptr, sc.tran());
    respond(Msg::WildcardBackupSet);
    return fail("Cannot create subclient for backupset having wildcard content set");
}

// The path of a subclient that came by id: nothing is created, the subclient only has to exist and
// be neither deleted nor uninstalled.
bool Creation::confirmUpdate() {
    EvSubClient& sc = m_sc;
    sc.m_operation = kOperationUpdate;
    // Resolves the identity to the existing subclient, and so has to come before the agent's
    // configuration object is set up and asked for its state.
    if (sc.m_appId.getApplicationId(sc.tran()) != 0) return fail("ApplicationId does not exist error.");
    if (!sc.initSubclientConfByApptype(sc.m_appType, sc.m_backupSetId))
        return respond(Msg::RequestItemMissingOrInvalid);
    SubclientConf* subclient = sc.m_appId.getSubclient();
    bool state = false;
    // Not found passes as "not deleted", because state starts as false.
    if (int rc = subclient->isDeleted(state, sc.tran()); rc != 0 && rc != kEntityNotFound) {
        m_event.Error(kTag, "Error [%d] returned from isDeleted.", rc);
        return false;
    }
    if (state) {
        respond(Msg::SubclientDeletedAlready);
        return fail("Unable to update subclient because it has already been deleted.");
    }
    // state is still false here, as a true one returned above, so it can be used again and not
    // found reads as "not uninstalled".
    if (int rc = subclient->isUninstalled(state, sc.tran()); rc != 0 && rc != kEntityNotFound) {
        m_event.Error(kTag, "Error [%d] returned from isUninstalled.", rc);
        return false;
    }
    if (state) {
        respond(Msg::SubclientUninstalled);
        return fail("Unable to update subclient because it has already been uninstalled.");
    }
    return true;
}

// The "Master" role's creator record of the new backup set or subclient.
int Creation::creatorOf(int role, bool backupSet) {
    EvSubClient& sc = m_sc;
    Sec_setCreatorForEntity procedure(sc.tran());
    // Ids whose object is missing stay 0 in the call below.
    unsigned long backupSetId = 0;
    if (BackupSet* set = sc.m_appId.getBackupSet()) set->getBackupSetId(backupSetId);
    unsigned long subclientId = 0, instanceId = 0;
    if (Instance* instance = sc.m_appId.getInstance()) instance->getInstanceId(instanceId);
    if (SubclientConf* subclient = sc.m_appId.getSubclient()) subclient->getSubclientId(subclientId);
    // For a backup set the subclient's type and id are both 0, so the record stops at the backup
    // set level. For a subclient the path goes one level further.
    procedure.setValues(static_cast<int>(m_info->userId), role, "", 0, "", kClientEntity,
                        static_cast<int>(sc.m_clientId), kAgentEntity, static_cast<int>(sc.m_appType), kInstanceEntity,
                        static_cast<int>(instanceId), kBackupSetEntity, static_cast<int>(backupSetId),
                        backupSet ? 0 : kSubclientEntity, backupSet ? 0 : static_cast<int>(subclientId), 0, 1,
                        static_cast<int>(m_info->userId));
    const char* what = backupSet ? "backupset" : "subclient";
    const int rc = getOneRow(&procedure, false, -1, 0);
    // Two kinds of failure: the call itself, or an error code the procedure puts in its row. Both
    // are only logged, and for the second the return value is still 0.
    if (rc != 0) {
        m_event.Error(kTag, "Sec_setCreatorForEntity failed with DB error [%d] errorString [%s] for %s association", rc,
                      procedure.getErrorStr(rc).c_str(), what);
    } else if (procedure.getDataPtr()->errorCodeOutput != 0) {
        m_event.Error(kTag, "Sec_setCreatorForEntity failed with error [%d] errorString [%s] for %s association",
                      procedure.getDataPtr()->errorCodeOutput, procedure.getDataPtr()->errorStringOutput, what);
    }
    return rc;
}

// Runs right after createApplicationId, since the records need the new ids. Nothing here can fail
// the creation.
void Creation::recordCreators() {
    UMRoles roles(m_sc.tran());
    // Either of the two low bits of flags is enough: 1, 2 and 3 match, 4 does not.
    roles.setWhere("flags & %d <> 0 AND name = '%s' ", 3, "Master");
    // Without such a role no creator is recorded and the creation continues.
    if (getOneRow(&roles, false, -1, 0) != 0) return;
    const int role = roles.getDataPtr()->id;
    // A backup set name means that the backup set is created with this request, so it gets a
    // record as well.
    if (m_sc.m_gotBackupSetName) creatorOf(role, true);
    creatorOf(role, false);
}

// Agent-specific settings of a new subclient.
bool Creation::agentDefaults() {
    EvSubClient& sc = m_sc;
    if (sc.m_appType == AppType::ObjectServerKind1) {
        unsigned long subclientId = 0;
        SubclientConf* subclient = sc.m_appId.getSubclient();
        // Each condition relies on the one before: the object must exist to give its id, and the
        // id must be read before the data store subclient is created for it.
        if (!subclient || subclient->getSubclientId(subclientId) != 0 ||
            !SubclientHandlers().createObjServerDataStoreSubclient(sc.m_clientId, sc.m_appType, subclientId, sc.tran()))
            return fail("Failed to create datastore subclient");
    }
    if (sc.m_appType == AppType::SharePoint) {
        // The cast gives null for a missing object or one of another class. That becomes
        // kEntityNotFound, so one error branch serves both this and a failed call.
        auto* subclient = dynamic_cast<MsSqlSubclient*>(sc.m_appId.getSubclient());
        const int rc = subclient ? subclient->setDataBkpStream(kSharePointDataStreams, sc.tran()) : kEntityNotFound;
        if (rc) {
            m_event.Error(kTag, "Unable to setDataBkpStream , error [%d]", rc);
            return false;
        }
    }
    // The flag was read in backupSetUnchanged, long before this point.
    if (sc.m_appType == AppType::SubclientPolicy && sc.m_isUserCentricBackupSet) {
        SubclientConf* subclient = sc.m_appId.getSubclient();
        int rc = subclient ? subclient->setUserCentricSubclient(sc.tran()) : kEntityNotFound;
        // A missing subclient has already set rc to non-zero, so the pointer is not used here.
        if (rc == 0) rc = subclient->update(sc.tran());
        if (rc) {
            m_event.Error(kTag, "Unable to setUserCentricSubclient , error [%d]", rc);
            return false;
        }
    }
    if (sc.m_appType != AppType::Nas) return true;
    unsigned long appId = 0;
    // The procedure below is addressed by this id, so a NAS subclient without one fails the
    // creation.
    if (int rc = sc.m_appId.getAppId(appId)) {
        m_event.Error(kTag,
                      "Could not determine the new subclient Id to set Indexing V2 options. Client:[%d] "
                      "subclient:[%lu][%s]. DB error:[%d][%s].",
                      static_cast<int>(sc.m_clientId), appId, sc.m_subclientName.data(), rc,
                      sc.m_appId.getErrorString(rc).c_str());
        return false;
    }
    SetSubclientPruneProperty procedure(sc.tran());
    procedure.setValues("", 1, static_cast<int>(appId));
    const int rc = getOneRow(&procedure, false, -1, 0);
    // 100 means that the procedure gave no row, which counts as success.
    if (rc != 0 && rc != 100) {
        m_event.Error(kTag,
                      "Could not set NDMP agent index V2 pruning settings on new client:[%d] subclient:[%lu][%s]. DB "
                      "error:[%d][%s].",
                      static_cast<int>(sc.m_clientId), appId, sc.m_subclientName.data(), rc,
                      procedure.getErrorStr(rc).c_str());
        return false;
    }
    m_event.Debug(kTag, "Using indexing V2 for this new NDMP agent subclient. Client:[%d] subclient:[%lu][%s].",
                  static_cast<int>(sc.m_clientId), appId, sc.m_subclientName.data());
    return true;
}

// The log storage policy of the instance's command-line subclient, and for
// Oracle its log streams, go to the new subclient.
bool Creation::commandLineDefaults() {
    EvSubClient& sc = m_sc;
    if (!AppTypeSet::commandLineDefaultAgents(sc.m_appType)) return true;
    const AppIdInfo ids = resolved();
    std::unique_ptr<ApplicationId> commandLine = CommandLineSubclient::getCommandLineAppId(
        ids.halvornId, ids.clientId, ids.appTypeId, ids.instanceId, 0, sc.tran());
    // For these agents the instance must have a command-line subclient; without one the creation
    // fails, as there is no log policy to take over.
    if (!commandLine) {
        m_event.Error(kTag,
                      "Unable to find the command line subclient for halvorn [%lu] client [%lu] appType [%lu] "
                      "instance [%lu]",
                      static_cast<unsigned long>(ids.halvornId), static_cast<unsigned long>(ids.clientId),
                      static_cast<unsigned long>(ids.appTypeId), static_cast<unsigned long>(ids.instanceId));
        return false;
    }
    unsigned long indexPolicy = 0;
    if (int rc = commandLine->getIndexArchiveGroup(indexPolicy, sc.tran())) {
        m_event.Error(kTag, "Error [%d] returned from getIndexArchiveGroup", rc);
        return false;
    }
    // Replaces whatever log policy the request carried. create() writes the member to the
    // subclient only after this step, so the order of the two matters.
    sc.m_indexArchiveGroupId = static_cast<uint32_t>(indexPolicy);
    if (!AppTypeSet::oracleLogStreamAgents(sc.m_appType)) return true;
    // A null from the cast, for a missing subclient or one of another class, becomes
    // kEntityNotFound below and is logged like a failed read.
    auto* source = dynamic_cast<OracleBackpack*>(commandLine->getSubclient());
    int streams = 0;
    if (int rc = source ? source->getLogBackupStreams(streams, sc.tran()) : kEntityNotFound) {
        m_event.Error(kTag, "Error [%d] returned from getLogBackupStreams", rc);
        return false;
    }
    auto* target = dynamic_cast<OracleBackpack*>(sc.m_appId.getSubclient());
    // Lookup, set and update form a chain: the first non-zero code stops it and is the one logged,
    // so a failed lookup is never followed by a write.
    int rc = target ? target->lookup(sc.tran()) : kEntityNotFound;
    if (rc == 0) rc = target->setLogBackupStreams(streams, sc.tran());
    if (rc == 0) rc = target->update(sc.tran());
    if (rc) {
        m_event.Error(kTag, "Error [%d] returned from setLogBackupStreams", rc);
        return false;
    }
    return true;
}

// The request's backup set found by its name when no id came with it.
bool Creation::backupSetIdByName() {
    EvSubClient& sc = m_sc;
    unsigned long id = 0;
    // Takes the instance from the resolved identity, since the request may have named it. The
    // backup set must exist by now, so this works only after createApplicationId has run.
    m_names.getBackupSetIdFromName(&id, sc.m_backupSetName.data(), sc.m_clientId, sc.m_appType, resolved().instanceId,
                                   nullptr, sc.tran());
    // id starts at 0 and a 0 afterwards means that no such backup set was found.
    if (id == 0) {
        m_event.Error(kTag, "Failed lookup for backupset id; backupSet=%s", sc.m_backupSetName.data());
        return false;
    }
    sc.m_backupSetId = static_cast<uint32_t>(id);
    return true;
}

// A MySQL or PostgreSQL subclient logs to the storage policy of its backup
// set's default subclient.
bool Creation::defaultSubclientIndex() {
    EvSubClient& sc = m_sc;
    if (!AppTypeSet::defaultSubclientIndexAgents(sc.m_appType)) return true;
    // 0 is the state of a backup set that came by name and was just created.
    if (sc.m_backupSetId == 0 && !backupSetIdByName()) return false;
    if (sc.m_appType == AppType::PostgreSql) {
        PostgreSQLBackupSet backupSet(sc.m_backupSetId);
        bool fileSystem = false;
        backupSet.isDefaultFSBackupSet(fileSystem, sc.tran());
        // A PostgreSQL backup set that is not the file system one keeps the policy the request
        // carried. A failed read counts as that too, unless it sets the flag.
        if (!fileSystem) return true;
    }
    GetDefaultSubclient query(sc.tran());
    query.setValues(static_cast<int>(sc.m_backupSetId));
    if (getOneRow(&query, false, -1, 0) != 0) {
        m_event.Error(kTag, "Unable to get default subclient for RepSet [%d].  Cannot save PrePost Props.",
                      static_cast<int>(sc.m_backupSetId));
        return false;
    }
    // A second identity, built from the default subclient's id only to read its policy; the
    // request's own identity is left alone.
    ApplicationId defaultSubclient(sc.m_cellId, static_cast<unsigned long>(query.getDataPtr()->subclientId), sc.tran());
    unsigned long indexPolicy = 0;
    if (int rc = defaultSubclient.getIndexArchiveGroup(indexPolicy, sc.tran())) {
        m_event.Error(kTag, "Error [%d] returned from getDefaultIndexSP", rc);
        return false;
    }
    // Like the command-line default, this replaces the request's log policy before create() writes
    // it.
    sc.m_indexArchiveGroupId = static_cast<uint32_t>(indexPolicy);
    return true;
}

// A DB2 subclient logs to its backup set's default index policy; the one
// named "default" also backs up data and logs. The instance's command-line
// defaults are kept for a new backup set.
bool Creation::db2Defaults() {
    EvSubClient& sc = m_sc;
    if (!AppTypeSet::db2Agents(sc.m_appType)) return true;
    // The name is used also when the member holds an id that the request did not send. Everything
    // below needs a valid id.
    if ((sc.m_backupSetId == 0 || !sc.m_gotBackupSetId) && !backupSetIdByName()) return false;
    DB2DatabaseBackupSet backupSet(sc.m_backupSetId);
    if (backupSet.lookup(sc.tran()) != 0) {
        m_event.Error(kTag, "Failed lookup; backupSet=%d", static_cast<int>(sc.m_backupSetId));
        return false;
    }
    unsigned long indexPolicy = 0;
    const int indexRead = backupSet.getDefaultIndexSP(indexPolicy, sc.tran());
    // The match is exact, so "Default" takes the first branch. There a failed read is logged and
    // the request's own policy stays in force; for "default" the same failure is answered and ends
    // the creation.
    if (std::string(sc.m_subclientName.data()) != "default") {
        if (indexRead)
            m_event.Error(kTag, "Error [%d] returned from getDefaultIndexSP.", indexRead);
        else
            sc.m_indexArchiveGroupId = static_cast<uint32_t>(indexPolicy);
    } else {
        if (indexRead) return respond(kGenericFailure);
        sc.m_indexArchiveGroupId = static_cast<uint32_t>(indexPolicy);
        auto* backpack = dynamic_cast<DB2Backpack*>(sc.m_appId.getSubclient());
        if (!backpack) return fail("Failed to get default subclient DB2Backpack object");
        // Data and logs are both switched on before the single update that writes them; a failure
        // in between leaves the update out.
        int rc = backpack->setBackupData(1, sc.tran());
        if (rc == 0) rc = backpack->setBackupLogs(1, sc.tran());
        if (rc == 0) rc = backpack->update(sc.tran());
        if (rc) {
            m_event.Error(kTag, "Error [%d] returned from update of the default DB2 subclient", rc);
            return false;
        }
    }
    DB2Instance instance(resolved().instanceId);
    if (instance.lookup(sc.tran()) != 0) {
        m_event.Error(kTag, "failed to lookup instance %d", static_cast<int>(resolved().instanceId));
        return false;
    }
    // Logs a failed read and carries on, so a missing default does not stop the creation. Each
    // text must hold exactly one %d for the code.
    auto read = [&](int rc, const char* text) {
        if (rc) m_event.Error(kTag, text, rc);
    };
    read(instance.getDefaultCommandLineSP(m_db2.commandLinePolicy, sc.tran()),
         "Error [%d] returned from getDefaultCommandLineSP.");
    read(instance.getDefaultCommandLineSCNetworkAgents(m_db2.networkAgents, sc.tran()),
         "Error [%d] returned from getDefaultCommandLineSCNetworkAgents.");
    read(instance.getDefaultCommandLineSCSWComp(m_db2.softwareCompression, sc.tran()),
         "Error [%d] returned from getDefaultCommandLineSCSWComp.");
    read(instance.getDefaultCommandLineSCEncryptionFlag(m_db2.encryption, sc.tran()),
         "Error [%d] returned from getDefaultCommandLineSCEncryptionFlag.");
    read(instance.getDomainName(m_db2.user, sc.tran()), "Error [%d] returned from getDomainName.");
    read(instance.getDomainPassword(m_db2.password, sc.tran()), "Error [%d] returned from getDomainPassword.");
    instance.update(sc.tran());
    backupSet.update(sc.tran());
    // From here until run() sets it again, code that needs the backup set's id has to ask
    // resolved(), as db2CommandLineSubclient does.
    sc.m_backupSetId = 0;  // read back from the identity at the end
    return true;
}

// A new DB2 backup set gets the instance's connect user and its
// command-line subclient with the instance's defaults.
bool Creation::db2CommandLineSubclient() {
    EvSubClient& sc = m_sc;
    if (!AppTypeSet::db2Agents(sc.m_appType) || !sc.m_gotBackupSetName) return true;
    // Taken after the creation, so it holds the id of the new backup set.
    AppIdInfo ids = resolved();
    DB2DatabaseBackupSet backupSet(ids.backupSetId);
    int rc = backupSet.setSqlConnect(m_db2.user, sc.tran());
    if (rc == 0) rc = backupSet.setSqlConnectPassword(m_db2.password, sc.tran());
    if (rc == 0) rc = backupSet.update(sc.tran());
    if (rc) {
        m_event.Error(kTag, "Failed to set password for new backupset [%s] [%d]", sc.m_backupSetName.data(), rc);
        return false;
    }
    // The same client, instance and backup set with another subclient name. The id must be 0,
    // otherwise the copy would still point at the subclient just created.
    AppIdInfo commandLineIds = ids;
    commandLineIds.subclientId = 0;
    commandLineIds.subclientName = "(command line)";
    ApplicationId commandLine;
    commandLine.setAppIdInfo(commandLineIds);
    rc = commandLine.createApplicationId(sc.tran());
    if (rc == kMaximumReached) {
        m_event.Error(kTag, "Maximum number of subClients for this Rarazize has been reached.");
        return respond(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
    }
    // Unlike in create(), an existing subclient is no error here: it is loaded and given the
    // instance's defaults like a new one.
    if (rc == ApplicationId::kApplicationExists) rc = commandLine.getApplicationId(sc.tran());
    if (rc) {
        m_event.Error(kTag, "Failed to create ApplicationId for commandLineSubclient, error [%d]", rc);
        return false;
    }
    SubclientConf* subclient = commandLine.getSubclient();
    // The row is looked up before it is marked and updated, and the first error stops the chain.
    rc = subclient ? subclient->lookup(sc.tran()) : kEntityNotFound;
    if (rc == 0) rc = subclient->setCommandLineSubclient(sc.tran());
    if (rc == 0) rc = subclient->update(sc.tran());
    if (rc) {
        m_event.Error(kTag, "Failed to mark the command line subclient, error [%d]", rc);
        return false;
    }
    if (int set = commandLine.setDataArchiveGroup(m_db2.commandLinePolicy, sc.tran())) {
        m_event.Error(kTag, "Failed to set data archive group for ApplicationId error [%d]", set);
        return false;
    }
    // The archive configuration of the new subclient; a failure is logged with its identity.
    auto logIdentity = [&](const char* text) {
        m_event.Error(kTag, text, static_cast<int>(ids.halvornId), static_cast<int>(ids.clientId),
                      static_cast<int>(ids.appTypeId), static_cast<int>(ids.instanceId),
                      static_cast<int>(ids.backupSetId), static_cast<int>(ids.subclientId));
    };
    CreateArchConfigArgs_t config;
    // This concerns the subclient the user asked for, not the command-line one. Neither failure
    // ends the creation; the log entry is the only trace.
    if (sc.m_appId.getAppId(config.appId) != 0) {
        logIdentity("Failed to get AppId; halvorn=%d client=%d appType=%d instance=%d backupSet=%d subClient=%d.");
    } else {
        config.compressionLocation = m_db2.softwareCompression;
        config.value = m_db2.networkAgents;
        config.tran = sc.tran();
        CreateArchConfigRet_t result;
        if (ArchiveManagerOQ().createArchConfig(&config, &result) != 0)
            logIdentity(
                "Failed to set compression where value for halvorn=%d client=%d appType=%d instance=%d backupSet=%d "
                "subClient=%d.");
    }
    // A second update of the same object, after the one that marked it as the command-line
    // subclient.
    rc = subclient->setEncryptionFlag(m_db2.encryption, sc.tran());
    if (rc == 0) rc = subclient->update(sc.tran());
    if (rc) {
        m_event.Error(kTag, "Failed to set the encryption flag of the command line subclient, error [%d]", rc);
        return false;
    }
    // The policy that db2Defaults settled on, so the command-line subclient logs to the same place
    // as the new one.
    if (int set = commandLine.setIndexArchiveGroup(sc.m_indexArchiveGroupId, sc.tran())) {
        m_event.Error(kTag, "Failed to set index archive group for ApplicationId error [%d]", set);
        return respond(Msg::RequestItemMissingOrInvalid);
    }
    return true;
}

bool Creation::create() {
    EvSubClient& sc = m_sc;
    sc.m_operation = kOperationAdd;
    // Refused before the first write, so nothing has to be undone.
    if (sc.m_appType == AppType::Tru32FileSystem && sc.m_gotBackupSetName) {
        m_event.Error(kTag, "Subclients of agent type [%d] are created with defaults this server does not make",
                      static_cast<int>(sc.m_appType));
        return respond(Msg::RequestItemMissingOrInvalid);
    }
    // The first write of the request. It also gives the identity its ids, which all steps below
    // build on.
    const int rc = sc.m_appId.createApplicationId(sc.tran());
    if (rc == kMaximumReached) {
        respond(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
        return fail("Maximum number of subClients for this Rarazize has been reached.");
    }
    if (rc == ApplicationId::kApplicationExists) {
        respond(Msg::DefaultSubclientExists);
        return fail("Cannot create new subclient with default name when subclient flagged as default already exists.");
    }
    if (rc != 0) {
        m_event.Error(kTag, "Failed to create ApplicationId error [%d]", rc);
        return respond(Msg::RequestItemMissingOrInvalid);
    }
    recordCreators();
    // Sets up the agent's configuration object, which the agent-specific steps below cast to their
    // own classes.
    if (!sc.initSubclientConfByApptype(sc.m_appType, sc.m_backupSetId))
        return respond(Msg::RequestItemMissingOrInvalid);
    const bool storagePolicies = !AppTypeSet::noStoragePolicyAgents(sc.m_appType);
    if (storagePolicies) {
        // The data policy goes in as the request gave it. The log policy has to wait, because the
        // next steps may replace it.
        if (int set = sc.m_appId.setDataArchiveGroup(sc.m_dataArchiveGroupId, sc.tran())) {
            m_event.Error(kTag, "Failed to set data archive group for ApplicationId error [%d]", set);
            return respond(Msg::RequestItemMissingOrInvalid);
        }
    }
    // All three ask for their own agent types and pass for others. They must run between the
    // creation, whose ids they use, and setIndexArchiveGroup, which writes the policy they choose.
    if (!commandLineDefaults() || !defaultSubclientIndex() || !db2Defaults()) return false;
    if (storagePolicies) {
        if (int set = sc.m_appId.setIndexArchiveGroup(sc.m_indexArchiveGroupId, sc.tran())) {
            m_event.Error(kTag, "Failed to set index archive group for ApplicationId error [%d]", set);
            return respond(Msg::RequestItemMissingOrInvalid);
        }
    }
    if (sc.m_gotBackupSetName) {
        unsigned long backupSetId = 0;
        // backupSetId stays 0 if the identity has no backup set object.
        if (BackupSet* backupSet = sc.m_appId.getBackupSet()) backupSet->getBackupSetId(backupSetId);
        AppAssociateNewBackupsetToSCP procedure(sc.tran());
        procedure.setValues(static_cast<int>(backupSetId));
        const int associated = getOneRow(&procedure, false, -1, 0);
        // 0 and 100 both pass: a procedure that returns no row has not failed.
        if (associated != 0 && associated != 100) {
            m_event.Error(
                "EvSubClientCreate",
                "AppAssociateNewBackupsetToSCP failed to associate new backupset with subclient policy, error "
                "[%d]",
                associated);
            return respond(Msg::RequestItemMissingOrInvalid);
        }
    }
    // The command-line subclient takes the log policy and the instance defaults found above, so it
    // cannot move before db2Defaults.
    return db2CommandLineSubclient() && agentDefaults();
}

bool Creation::run() {
    EvSubClient& sc = m_sc;
    if (!browserSessionOpen(m_info, kTag)) return false;
    sc.m_newName[4] = '\0';
    // A request whose identity was resolved before skips the item, rights and change checks and
    // goes on with the identity it has.
    if (!sc.m_appIdResolved) {
        if (!requiredItems()) return false;
        logRequest();
        if (AppTypeSet::agentCheckedAgents(sc.m_appType)) {
            // Starts as false, so an agent counts as missing unless the look-up says otherwise.
            bool supported = false;
            m_names.isAppTypeSupported(sc.m_clientId, sc.m_appType, supported, sc.tran());
            if (!supported) {
                respond(Msg::ClientViewOutOfDate);
                m_event.Debug(kTag, "Error: client [%d] do not have agent [%d], please refresh client on GUI.",
                              static_cast<int>(sc.m_clientId), static_cast<int>(sc.m_appType));
                return false;
            }
        }
        // Rights come before the change check, so a user without them learns nothing about the
        // state of the backup set.
        if (!rights() || !backupSetUnchanged()) return false;
        setIdentity();
        sc.m_appIdResolved = 1;
    }
    // Outside the block above, so it also runs for an identity that was already resolved.
    if (!wildcardBackupSet()) return false;
    // The name decides: a request with a subclient name creates, even if an id came too, and one
    // with only an id is confirmed as an edit.
    if (!(sc.m_gotSubclientName ? create() : confirmUpdate())) return false;
    sc.m_appIdResolved = 1;
    unsigned long id = 0;
    // Puts the final ids where later code reads them, including the backup set id that db2Defaults
    // set to 0. Each is stored only when its read succeeds; otherwise the member stays as it is.
    if (BackupSet* backupSet = sc.m_appId.getBackupSet(); backupSet && backupSet->getBackupSetId(id) == 0)
        sc.m_backupSetId = static_cast<uint32_t>(id);
    if (SubclientConf* subclient = sc.m_appId.getSubclient(); subclient && subclient->getSubclientId(id) == 0)
        sc.m_subclientId = static_cast<uint32_t>(id);
    return true;
}

// Checks that the parent entities are given and that the user has the right, then leaves the
// creation to createMiningSubclients. No subclient item is asked for, and the policy association,
// modification time and wildcard checks of run() do not apply.
bool Creation::mining() {
    EvSubClient& sc = m_sc;
    // Taken before any other work, so the time handed on is that of the request's start.
    const int64_t start = static_cast<int64_t>(std::time(nullptr));
    if (!browserSessionOpen(m_info, kTag)) return false;
    sc.m_newName[4] = '\0';
    if (sc.m_appIdResolved) return true;
    if (!sc.m_gotCell) return fail("No halvorn specified (BACKUPSET_PROPERTIES_FLAGS_ITEMM).");
    if (!sc.m_gotClient) return fail("No client specified (BACKUPSET_PROPERTIES_FLAGS_ITEM).");
    if (!sc.m_gotAppType) return fail("No application type specifed (BACKUPSET_PROPERTIES_FLAGS_ITEM).");
    if (!sc.m_gotInstance && !sc.m_gotInstanceName)
        return fail("No instance specifed (BACKUPSET_PROPERTIES_FLAGS_ITEM).");
    if (!sc.m_gotBackupSetId && !sc.m_gotBackupSetName)
        return fail("No backup set specifed (BACKUPSET_PROPERTIES_FLAGS_ITEM).");
    if (sc.m_gotInstanceName && !sc.m_gotBackupSetName)
        return fail("Instance name specified without a backup set name.");
    logRequest();
    // Uses agentRights rather than rights(), and the && keeps the creation from starting after a
    // refusal.
    return agentRights() && createMiningSubclients(sc, m_info, m_event, start);
}

}  // namespace

bool EvSubClient::canManageSubclient(MessageInfo* info, unsigned long clientId, unsigned long appType,
                                     unsigned long instanceId, unsigned long backupSetId, unsigned long subclientId) {
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    // Only a result of exactly 1 grants access; an error code refuses just like a plain no.
    if (security.canManageApplication(info->userId, m_cellId, clientId, appType, instanceId, backupSetId,
                                      subclientId) == 1)
        return true;
    sendFailure(info, security.getResponseString());
    EvDebug::Error(kTag, "%s", security.getResponseString().c_str());
    m_alert.setCondition(kRefusalCondition);
    m_alert.SetComments(0x5300011D);
    // The response is streamed in before getComment is called, so the comment that becomes the
    // alert's message can include it.
    m_alert << security.getResponseString();
    m_alert.getMsgString() = m_alert.getComment();
    m_alert.sendAlert(0, 0, 0);
    return false;
}

// The Creation lives for this one call, so its event and DB2 defaults do not carry over; what must
// last is kept in this object.
bool EvSubClient::EvSubClientCreate(MessageInfo* info) { return Creation(*this, info).run(); }

bool EvSubClient::EvMiningSubClientCreate(MessageInfo* info) { return Creation(*this, info).mining(); }
