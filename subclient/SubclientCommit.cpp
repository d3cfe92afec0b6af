// The commit of one edited subclient: rights, identity, agent lists,
// content, filters and properties, the reply to the console and the change
// records, then the reset for the next subclient of the request.

#include "catalogue/items/SubclientCommit.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "framework/LegacyFrame.h"
#include "framework/LegacyStream.h"
#include "platform/base/Utf8Wide.h"
#include "platform/db/DBtran.h"
#include "platform/entity/OracleRACDBProperty.h"
#include "platform/entity/RefTimes.h"
#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityNew.h"
#include "subclient/EvSubClient.h"
#include "subclient/SubclientContentChecks.h"
#include "subclient/SubclientEdit.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <list>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr const char* kTag = "EvSubClient::EvSubClientCommit";
constexpr int kConsoleCallerKind = 13;
constexpr uint32_t kOperationDelete = 2;
constexpr int kEditPolicyPermission = 175, kClientEntity = 3, kAgentEntity = 4, kInstanceEntity = 5,
              kBackupSetEntity = 6, kSubclientEntity = 7;
constexpr unsigned long kPolicyClient = 2;
constexpr long kRefusalCondition = 12;
constexpr unsigned long kEntityRefused = 0x5300011C;
constexpr int kSubclientLimitReached = 50241;
constexpr uint32_t kContentChanged = 0x53000308, kPropertiesAdded = 0x53000307, kPropertiesRemoved = 0x53000306;
constexpr uint32_t kAuditUpdate = 0x54000115;
constexpr uint32_t kChangeBit = 1;
// Types 111 to 113, both ends included, are the stored Exchange entries that specialEntries puts
// back into the content. Type 111 is also the one whose names are reported when properties change.
constexpr int kMailboxEntryProperty = 111, kExchangeDatabaseProperty = 112, kExchangeEntryLast = 113;
// Fills the text fields of an Exchange database property for which a content line has no value.
const char* const kNoValue = "no_value_prop";
constexpr int kWindowsPolicyKind = 2;
// Both are control characters, so they do not collide with printable text in paths and titles. The
// first splits a Notes line into key, title and rest; the second splits the rest of a document
// entry.
constexpr char kFieldSeparator = 0x12, kViewSeparator = 0x15;
constexpr unsigned kPolicyContentType = 18;
const char* const kSystemState = "[System State]";
const char* const kSystemStateBcd = "[System State BCD]";
const char* const kOcs = "[OCS]";
const char* const kNoContent = "*No content*";

// The filter kinds written in order, with the alert messages of their added
// and removed entries (0: none recorded).
struct FilterKind {
    unsigned kind;
    uint32_t mask;  // bit of m_filterTypeMask that asks for the kind (0: always)
    // readStored has to be true for a kind with message ids, and for kinds 11 and 12, whose old
    // text is reported. Without the read the stored list would look empty and the wanted entries
    // would be recorded as new. personalToken makes a change of the kind set m_pwsTokenNeeded.
    bool readStored, personalToken;
    uint32_t added, removed;
};
constexpr FilterKind kFilterKinds[] = {
    {2, 0, true, true, 0x55000484, 0x55000485},
    {3, 0, true, true, 0x55000482, 0x55000483},
    {4, 0, false, true, 0, 0},
    {5, 0, true, true, 0x55000551, 0x55000552},
    {6, 0, false, false, 0, 0},
    {7, 0, false, false, 0, 0},
    {8, 0, false, false, 0, 0},
    {11, 2, true, false, 0, 0},
    {12, 4, true, false, 0, 0},
    {15, 0, false, false, 0, 0},
};
constexpr uint32_t kTurboNasProxySet = 0x55000347, kTurboNasProxyChanged = 0x55000348;
constexpr uint32_t kGlobalFilerOn = 0x55000338, kGlobalFilerOff = 0x55000339;
constexpr unsigned kWindowsFileSystemSlot = 9;  // winfsconf, 0-based
constexpr uint32_t kMailboxExcludeAdded = 0x55000553, kMailboxExcludeRemoved = 0x55000554;
constexpr uint32_t kFilter11Changed = 0x530003A1, kFilter12Changed = 0x530003A2;

// The separator goes between entries and not at the ends: "/a" and "/b" with "; " give "/a; /b".
// An empty list gives an empty string, which callers use as the sign that no text was collected.
std::string joinedContent(const BackupContent& content, const char* separator) {
    std::string text;
    for (const std::string* entry : content) {
        if (!text.empty()) text += separator;
        text += *entry;
    }
    return text;
}

// One entry of an agent list: its key and the property it becomes when none
// of that key is stored.
struct ListEntry {
    std::string key;
    ApplProperty made;
};

// The path is both the key and a constructor argument of the property. Synchronisation finds
// stored entries by comparing this key with the property's name, so the two have to stay the same
// text.
std::vector<ListEntry> listEntries(const std::list<SybaseDatabaseItem>& items) {
    std::vector<ListEntry> entries;
    for (const SybaseDatabaseItem& item : items)
        entries.push_back(
            {item.path(), SybaseProperty(static_cast<unsigned long>(item.number(16)), item.path(), item.text(152, 64),
                                         item.number(0), item.number(40), item.number(48), item.number(56),
                                         item.number(64), item.number(24), item.number(72), item.number(32), 0, 0)});
    return entries;
}

std::vector<ListEntry> listEntries(const std::list<SybaseIQDataspaceItem>& items) {
    std::vector<ListEntry> entries;
    for (const SybaseIQDataspaceItem& item : items)
        entries.push_back({item.path(), SybaseIQProperty(item.number(208), item.path(), item.text(80, 64),
                                                         item.text(144, 64), static_cast<int>(item.number(8)))});
    return entries;
}

// MySQL and PostgreSQL databases share their record: name, size and creation time.
template <class Property, class... Extra>
std::vector<ListEntry> smallDatabaseEntries(const std::list<MySqlDatabaseItem>& items, Extra... extra) {
    // One function takes both agents' lists because their item types are one type. Should they
    // become different types, the build stops here. The extra arguments are for a property whose
    // constructor takes more, as MySQL's does with its trailing 0.
    static_assert(std::is_same_v<MySqlDatabaseItem, PostgreSQLDatabaseItem>);
    std::vector<ListEntry> entries;
    for (const MySqlDatabaseItem& item : items)
        entries.push_back({item.path(), Property(item.path(), item.number(0), item.number(16), extra...)});
    return entries;
}

// How a list's synchronisation treats its stored entries: whether their
// names join the stored-content text, and whether each step is logged.
struct ListRules {
    bool storedNames, traced;
};

// A Notes content entry: its key (the path with its separator), its title
// and the rest, split at the field separator.
struct NotesEntry {
    std::string key, title, rest;
};
// With | for the field separator, "\mail|Inbox|1:2:3:4" gives key "\mail", title "Inbox" and rest
// "1:2:3:4". The third field takes the whole remainder, further separators included. A text
// without a separator is a key with empty title and rest.
NotesEntry notesEntry(const std::string& prefixed) {
    NotesEntry entry;
    std::string* fields[] = {&entry.key, &entry.title, &entry.rest};
    size_t from = 0;
    for (size_t field = 0; field < 3 && from <= prefixed.size(); ++field) {
        const size_t to = field == 2 ? std::string::npos : prefixed.find(kFieldSeparator, from);
        *fields[field] = prefixed.substr(from, to == std::string::npos ? std::string::npos : to - from);
        // One past the size ends the loop. The size itself must remain a valid start, because a
        // text that ends in a separator still has an empty field after it.
        from = to == std::string::npos ? prefixed.size() + 1 : to + 1;
    }
    return entry;
}

// The property of `type` named `key` in `properties`, or null.
const ApplProperty* findProperty(const PropertiesList& properties, int type, const std::string& key) {
    // The type is compared along with the name because one list holds properties of several kinds.
    // The result points into the list, so the list has to outlive it; the callers keep theirs
    // until the end of the method.
    for (const ApplProperty* property : properties)
        if (property->getType() == type && property->getName() == key) return property;
    return nullptr;
}

// Sorting copies lets two contents be compared without regard to order: {a, b} equals {b, a}. A
// repeated entry still counts, so {a, a} differs from {a}.
std::vector<std::string> sortedContent(const BackupContent& content) {
    std::vector<std::string> entries;
    for (const std::string* entry : content) entries.push_back(*entry);
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Carries one commit through its steps. The data received for the subclient lives in the
// EvSubClient, which outlasts this object; the members here are findings that one step leaves for
// later ones, such as the texts of old and new content. A step returns false to stop the commit.
// Where it has already answered the console it also clears m_editResult, so that no second answer
// follows.
class Commit {
public:
    Commit(EvSubClient& sc, MessageInfo* request) : m_sc(sc), m_request(request) {}
    bool run();

private:
    // Logs and returns false, so a step can end with one statement. No reply is sent and
    // m_editResult is left alone, which leaves the answer to the commit item. The format has to
    // take exactly one integer.
    bool fail(const char* format, int value) {
        m_event.Error(kTag, format, value);
        return false;
    }
    DBtran* tran() const { return m_sc.tran(); }
    // A message with texts on the alert and the audit.
    template <class... Texts>
    void record(uint32_t messageId, const Texts&... texts) {
        // The alert and the audit get the same texts in the same order. These are the arguments of
        // the message, so the caller has to pass them in the order the message expects.
        m_sc.m_alert.SetComments(messageId);
        EvMessageContainer container;
        container.SetMessageID(static_cast<int>(messageId), true);
        ((m_sc.m_alert << texts, container << texts), ...);
        m_sc.m_audit.addGUIAuditParam(container, 0, 0, nullptr, nullptr);
    }

    bool rights();
    bool subclientFacts();
    bool identity();
    bool agentLists();
    bool synchronise(SubclientConf& conf, int type, const std::vector<ListEntry>& entries, bool& changed,
                     ListRules rules = {true, false});
    // The configuration that holds the agent's lists.
    SubclientConf* listOwner();
    // False after its log line when the configuration's operation failed.
    bool confResult(SubclientConf& conf, int rc, const char* operation) {
        if (rc) m_event.Error(kTag, "SubclientConf::%s failed. Error [%s]", operation, conf.getErrorString(rc).c_str());
        return rc == 0;
    }
    bool storedProperties(SubclientConf& conf, PropertiesList& stored) {
        return confResult(conf, conf.getProperties(stored, tran()), "getProperties");
    }
    bool databaseList(int type, const std::vector<ListEntry>& entries, ListRules rules);
    bool exchangeDatabases();
    bool sqlServerLists();
    bool notesEntries();
    void archivingDefaults();
    bool nasContent();
    bool specialEntries();
    bool content();
    bool dataPaths();
    bool properties();
    bool filters();
    void turboNasProxy();
    void globalFiler();
    void racStreams();
    bool classificationQuery();
    bool agentConfiguration();
    bool reply();
    void contentChangeRecords();
    void finishRecords();

    // The configuration of the subclient's agent; null (logged with `what`) when it has none.
    SubclientConf* configuration(const char* what) {
        // The result is also kept in the EvSubClient, where later steps such as turboNasProxy find
        // it. The pointer is replaced even by null, so a step must test the return value before
        // using it.
        m_sc.m_subclientConf = m_sc.returnSubclientConfByApptype(m_sc.m_appType, m_sc.m_backupSetId);
        if (!m_sc.m_subclientConf)
            m_event.Error(kTag, "Unable to get conf object and complete subclient update for %s, apptype [%d]", what,
                          static_cast<int>(m_sc.m_appType));
        return m_sc.m_subclientConf;
    }

    EvSubClient& m_sc;
    MessageInfo* m_request;
    EvEvent m_event;
    EvExternal m_names{0};
    // Both texts grow over several steps, joined by "; ", and end up in the content-changed
    // message. An empty m_newContent means that no agent list supplied a text, and the content to
    // add is used instead.
    std::string m_newContent, m_storedContent;
    bool m_consoleCaller = false;
    // Set by specialEntries and read by content and filters, so it keeps its false when the
    // special entries are skipped.
    bool m_systemState = false;
    // 0 means that the subclient belongs to no policy. content uses it to choose which stored
    // content to compare with.
    unsigned long m_policyId = 0;
    // Filter kinds 11 and 12 that changed, with their stored and new entries.
    std::vector<std::pair<uint32_t, std::pair<std::string, std::string>>> m_ruleChanges;
};

bool Commit::rights() {
    EvSubClient& sc = m_sc;
    const std::string user = m_request->userName;
    if (sc.m_appType == AppType::SubclientPolicy) {
        // The permission is asked on the policy's own backup set, so there has to be an id for it.
        // A request without one passes this step.
        if (!sc.m_gotBackupSetId) return true;
        EvSecurityNew security(tran(), static_cast<int>(m_event.getLocaleId()));
        bool allowed = false;
        // The permission is checked along the whole chain of entities: the policy client, the
        // policy agent, the default instance and this backup set. `allowed` starts as false, so a
        // call that leaves it untouched refuses.
        security.hasPermissionForUserOnEntity(
            allowed, kEditPolicyPermission, static_cast<int>(m_request->userId), kClientEntity,
            static_cast<int>(kPolicyClient), kAgentEntity, static_cast<int>(AppType::SubclientPolicy), kInstanceEntity,
            static_cast<int>(KZ_DEFAULT_INSTANCE_ID), kBackupSetEntity, static_cast<int>(sc.m_backupSetId), 0, 0);
        if (allowed) return true;
        char name[1025];
        int rc = 0;
        m_names.getBackupSetName(static_cast<int>(sc.m_backupSetId), name, &rc, tran());
        // The name is needed for the refusal text. Failing to read it stops the commit as well,
        // but without a reply from here, and m_editResult stays as it was.
        if (rc) return fail("Error [%d] returned from getSubclientPolicyName.", rc);
        m_event.Error(kTag, "User [%s] doesn't have [Edit Subclient Policy] permission on [%s] [Subclient Policy].",
                      user.c_str(), name);
        // The texts first: each rendering takes the arguments given so far.
        const std::string right = m_event.evPrintf(Msg::GUIMSG_PERMISSION_SUBCLIENT_POLICY_EDIT),
                          entity = m_event.evPrintf(Msg::GUIMSG_ENTITY_TYPE_SUBCLIENT_POLICY);
        // The four arguments are user, right, policy name and entity type, in the order the
        // message uses them. The same rendered text then goes to the console and into the alert.
        m_event << user.c_str() << right.c_str() << name << entity.c_str();
        const std::string text = m_event.evPrintf(Msg::GUIMSG_SEC_ERROR_MESSAGE_WITH_TYPE);
        sc.sendFailure(m_request, text);
        sc.m_alert.setCondition(kRefusalCondition);
        sc.m_alert.setComment(text);
        sc.m_alert.sendAlert(0, 0, 0);
        sc.m_editResult = false;  // answered: the commit item adds no answer of its own
        return false;
    }
    EvSecurityCheck security(static_cast<long long>(m_request->requestValue()));
    // Just the answer 1 grants access; other values go on to the refusal. The reason comes from
    // the security object, so it has to be read while that object exists.
    if (security.canManageApplication(m_request->userId, sc.m_cellId, sc.m_clientId, sc.m_appType, sc.m_instanceId,
                                      sc.m_backupSetId, sc.m_subclientId) == 1)
        return true;
    const std::string& text = security.getResponseString();
    sc.sendFailure(m_request, text);
    m_event.Error(kTag, "%s", text.c_str());
    sc.m_alert.setCondition(kRefusalCondition);
    sc.m_alert.SetComments(kEntityRefused);
    sc.m_alert << text;
    sc.m_alert.getMsgString() = sc.m_alert.getComment();
    sc.m_alert.sendAlert(0, 0, 0);
    sc.m_editResult = false;
    return false;
}

bool Commit::subclientFacts() {
    SubclientConf* subclient = m_sc.m_appId.getSubclient();
    if (!subclient) return true;  // resolved by the identity step
    // The policy id is kept for content. The run calls this after identity, when the ids of a
    // newly created subclient are known as well.
    if (int rc = subclient->getSubclientPolicyId(m_policyId, tran()))
        return fail("Unable to getSubclientPolicyId, error [%d]", rc);
    if (KZClient* client = m_sc.m_appId.getClient()) {
        bool personal = false;
        const int rc = client->isPersonalWorkstationEnabled(personal, tran());
        // Not found is accepted here, while another error stops the commit before something is
        // written to the subclient's lists or content.
        if (rc != 0 && rc != kEntityNotFound)
            return fail("Unable to check isPersonalWorkstationEnabled, error [%d]", rc);
    }
    return true;
}

bool Commit::identity() {
    EvSubClient& sc = m_sc;
    // An earlier item may have resolved the subclient already. The ids then stand, and neither the
    // required parts nor the agent configuration are gone through again.
    if (sc.m_appIdResolved) return true;
    const std::pair<bool, const char*> required[] = {
        {sc.m_gotCell, "No halvorn specified (SUB_CLIENT_COMMIT_ITEM)."},
        {sc.m_gotClient, "No client specified (SUB_CLIENT_COMMIT_ITEM)."},
        {sc.m_gotAppType, "No application type specified (SUB_CLIENT_COMMIT_ITEM)."},
        {sc.m_gotInstance, "No instance specified (SUB_CLIENT_COMMIT_ITEM)."},
        {sc.m_gotBackupSetId || sc.m_gotBackupSetName, "No backup set id or name specified (SUB_CLIENT_COMMIT_ITEM)."},
        {sc.m_gotSubclientId || sc.m_gotSubclientName, "No sub-client id or name specified (SUB_CLIENT_COMMIT_ITEM)."},
    };
    // The parts are tested from the cell down to the subclient and the first missing one is
    // logged. If client and instance are both absent, the log names the client.
    for (const auto& [got, line] : required)
        if (!got) {
            m_event.Error(kTag, "%s", line);
            return false;
        }
    AppIdInfo info;
    info.halvornId = sc.m_cellId;
    info.clientId = sc.m_clientId;
    info.appTypeId = sc.m_appType;
    info.instanceId = sc.m_instanceId;
    // A received id names an existing subclient and is looked up. Without an id the name is used
    // and the subclient is created if needed. The id wins when both came.
    if (sc.m_gotSubclientId) {
        info.backupSetId = sc.m_backupSetId;
        info.subclientId = sc.m_subclientId;
        sc.setIdentity(info);
        if (sc.m_appId.getApplicationId(nullptr) != 0) {
            logApplicationIdFailure(m_event, kTag, sc);
            return false;
        }
    } else {
        // The backup set may itself be known by name alone. Then the id in `info` stays unset and
        // the name takes its place.
        if (sc.m_gotBackupSetId)
            info.backupSetId = sc.m_backupSetId;
        else
            info.backupSetName = sc.m_backupSetName.data();
        info.subclientName = sc.m_subclientName.data();
        sc.setIdentity(info);
        int rc = sc.m_appId.createApplicationId(tran());
        // The limit gets its own reply because the user can act on it. Other creation errors are
        // logged below and left to the commit item to answer.
        if (rc == kSubclientLimitReached) {
            m_event.Error(kTag, "Maximum number of subClients for this Rarazize has been reached.");
            sc.sendFailure(m_request, m_event, Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
            sc.m_editResult = false;  // answered: the commit item adds no answer of its own
            return false;
        }
        // A subclient of that name is the one the commit writes.
        if (rc == ApplicationId::kApplicationExists) rc = sc.m_appId.getApplicationId(tran());
        if (rc != 0) return fail("Failed to create ApplicationId; error [%d]", rc);
    }
    sc.m_appIdResolved = 1;
    // A subclient found or created by name gets its number here. Later steps build objects from
    // m_subclientId, among them the policy content, the classification settings and the audit
    // entity, and would otherwise work with the id from before.
    unsigned long id = 0;
    if (SubclientConf* subclient = sc.m_appId.getSubclient(); subclient && subclient->getSubclientId(id) == 0)
        sc.m_subclientId = static_cast<uint32_t>(id);
    return sc.initSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
}

// The lists of the database agents come with their items; the Exchange
// databases are content entries of a server, a backslash and a database.
bool Commit::agentLists() {
    EvSubClient& sc = m_sc;
    const unsigned long type = sc.m_appType;
    // SQL Server comes first and without a test for an empty list, because for it an empty
    // database list is an instruction to remove the stored ones. For Sybase, Sybase IQ and MySQL
    // an empty list means that none was sent, and the stored entries stay.
    if (AppTypeSet::sqlbackpackAgents(type)) return sqlServerLists();
    if (AppTypeSet::sybaseconfAgents(type))
        return sc.m_sybaseDatabases.empty() ||
               databaseList(SybaseProperty::kTypeCode, listEntries(sc.m_sybaseDatabases), {false, false});
    if (AppTypeSet::sybIqbackpackAgents(type)) {
        if (sc.m_sybaseIqDataspaces.empty()) return true;
        m_event.DebugLvl(kTag, 7, "Apptype:KZ_APPTYPE_SYBASE_IQ");
        // The texts start afresh, so the content record of this agent holds nothing but dataspace
        // names.
        m_newContent.clear();
        m_storedContent.clear();
        return databaseList(SybaseIQProperty::kTypeCode, listEntries(sc.m_sybaseIqDataspaces), {true, true});
    }
    if (AppTypeSet::mysqlconfAgents(type))
        return sc.m_mySqlDatabases.empty() ||
               databaseList(MySqlProperty::kTypeCode, smallDatabaseEntries<MySqlProperty>(sc.m_mySqlDatabases, 0),
                            {false, false});
    if (AppTypeSet::postgresqlconfAgents(type)) {
        // The default subclient holds what no other subclient names: an empty list empties it too.
        bool isDefault = false;
        if (SubclientConf* subclient = sc.m_appId.getSubclient()) subclient->isDefaultSubclient(isDefault, tran());
        if (sc.m_postgreSqlDatabases.empty() && !isDefault) return true;
        m_event.DebugLvl(kTag, 7, "Apptype:KZ_APPTYPE_POSTGRESS");
        return databaseList(PostgreSqlProperty::kTypeCode,
                            smallDatabaseEntries<PostgreSqlProperty>(sc.m_postgreSqlDatabases), {false, true});
    }
    // The remaining agents take their lists from the content lines. Without lines nothing is
    // synchronised, and an agent that has no list of its own passes through unchanged.
    if (sc.m_contentPaths.empty()) return true;
    if (AppTypeSet::exchangeDatabaseListAgents(type)) return exchangeDatabases();
    if (AppTypeSet::notesDatabaseListAgents(type) || AppTypeSet::notesDocumentListAgents(type)) return notesEntries();
    return true;
}

SubclientConf* Commit::listOwner() {
    // Falls back to the plain subclient object when the agent has no configuration of its own.
    // Unlike configuration(), this neither logs nor stores the pointer in the EvSubClient, so a
    // null result ends the list step without a log line.
    SubclientConf* conf = m_sc.returnSubclientConfByApptype(m_sc.m_appType, m_sc.m_backupSetId);
    return conf ? conf : m_sc.m_appId.getSubclient();
}

bool Commit::databaseList(int type, const std::vector<ListEntry>& entries, ListRules rules) {
    SubclientConf* conf = listOwner();
    if (!conf) return false;
    bool changed = false;
    if (!synchronise(*conf, type, entries, changed, rules)) return false;
    // The bit is set and not cleared, so a change found by one step survives later steps that find
    // none.
    if (changed) m_sc.m_changeMask |= kChangeBit;
    return true;
}

// The stored entries of the list's type that the list names stay, the ones it
// adds are made, the others are removed; `changed` when one was added or
// removed. The write's own result does not stop the commit.
bool Commit::synchronise(SubclientConf& conf, int type, const std::vector<ListEntry>& entries, bool& changed,
                         ListRules rules) {
    PropertiesList stored;
    // With A and B stored and B and C received, B keeps its stored property, C is made, A is
    // removed and `changed` becomes true. The new text reads "B; C", and the stored text "A; B"
    // when the rules ask for it.
    if (!storedProperties(conf, stored)) return false;
    auto storedEntry = [&](const std::string& key) { return findProperty(stored, type, key); };
    PropertiesList wanted;
    for (const ListEntry& entry : entries) {
        if (!m_newContent.empty()) m_newContent += "; ";
        m_newContent += entry.key;
        if (rules.traced) m_event.DebugLvl(kTag, 7, "Received from Gui:[%s]", entry.key.c_str());
        if (const ApplProperty* known = storedEntry(entry.key)) {
            if (rules.traced) m_event.DebugLvl(kTag, 7, "Already exists in properties:[%s]", entry.key.c_str());
            // A known entry is written back as it is stored, not as the item describes it. Its
            // other values therefore survive, and a difference in them does not count as a change.
            wanted.add(*known);
        } else {
            if (rules.traced) m_event.DebugLvl(kTag, 7, "Newly created in properties:[%s]", entry.key.c_str());
            wanted.add(entry.made);
            changed = true;
        }
    }
    for (const ApplProperty* property : stored) {
        // Properties of other types share the list and must be passed over, or synchronising the
        // databases would remove the file groups next to them.
        if (property->getType() != type) continue;
        if (rules.storedNames) {
            if (!m_storedContent.empty()) m_storedContent += "; ";
            m_storedContent += property->getName();
        }
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&](const ListEntry& entry) { return entry.key == property->getName(); });
        if (rules.traced)
            m_event.DebugLvl(kTag, 7, "To be retainList[%s] removeList[%s] Flag[%d]", m_newContent.c_str(),
                             property->getName().c_str(), listed ? 0 : 1);
        // An entry whose removal fails is passed over: it does not set `changed` and the loop goes
        // on with the next one.
        if (listed || conf.removeProperty(property->getName(), tran()) != 0) continue;
        changed = true;
        if (rules.traced) m_event.DebugLvl(kTag, 7, "Removed[%s]", property->getName().c_str());
    }
    conf.setProperties(wanted, tran());
    return true;
}

// The Exchange databases are content entries of a server, a backslash and a database.
bool Commit::exchangeDatabases() {
    EvSubClient& sc = m_sc;
    SubclientConf* conf = listOwner();
    if (!conf) return false;
    std::vector<ListEntry> databases;
    for (const std::string& text : sc.m_contentPaths) {
        if (text == kNoContent) {
            // The marker stands for an empty list. Clearing the mark keeps content() from storing
            // the marker as if it were a path. If it is the first line, the list stays empty and
            // synchronise removes the stored databases.
            sc.m_contentReceived = false;
            break;
        }
        // The split is at the first backslash: "EX1\DB1" gives server "EX1" and database "DB1". A
        // line without a backslash names no database and is skipped.
        const size_t at = text.find('\\');
        if (at == std::string::npos) continue;
        const std::string server = text.substr(0, at), database = text.substr(at + 1);
        // The database with its server, as the subclient lookup reads it back.
        databases.push_back({database, ExchangeDBProperty(database, server, kNoValue, kNoValue, true, 0)});
    }
    bool changed = false;
    if (!synchronise(*conf, kExchangeDatabaseProperty, databases, changed)) return false;
    if (changed) sc.m_changeMask |= kChangeBit;
    return true;
}

// A SQL Server subclient's databases (all of them: an empty list removes
// every stored one), then its files and file groups when any came; a change
// stamps the subclient's change time.
bool Commit::sqlServerLists() {
    EvSubClient& sc = m_sc;
    SubclientConf* conf = listOwner();
    if (!conf) return false;
    // Copies four bytes out of the item's record, which works at offsets that are not aligned for
    // a 32-bit value. The caller has to keep the offset and the three bytes after it inside the
    // record.
    auto word = [](const char* bytes, size_t at) {
        uint32_t value = 0;
        std::memcpy(&value, bytes + at, sizeof value);
        return value;
    };
    std::vector<ListEntry> databases, fileGroups;
    for (const SQLDatabaseItem& item : sc.m_sqlDatabases)
        databases.push_back({item.path(), MSSQLDBProperty(item.path(), word(item.bytes.data(), 0), 0)});
    for (const SQLFFGItem& item : sc.m_sqlFileGroups)
        fileGroups.push_back({item.path(), MSSQLFFGProperty(item.path(), word(item.bytes.data(), 4),
                                                            word(item.bytes.data(), 0), false, 0)});
    bool changed = false;
    if (!synchronise(*conf, MSSQLDBProperty::kTypeCode, databases, changed)) return false;
    // Unlike the databases, an empty list of file groups is not synchronised, so stored file
    // groups stay. Both calls share `changed`, and one change in either is enough for the time
    // stamp below.
    if (!fileGroups.empty() && !synchronise(*conf, MSSQLFFGProperty::kTypeCode, fileGroups, changed)) return false;
    if (changed) {
        ChangeRefTime now;
        now.setTime(static_cast<long>(std::time(nullptr)));
        conf->setChangeTimeStamp(now, tran());
        sc.m_changeMask |= kChangeBit;
    }
    return true;
}

// The Notes databases or documents of the content: a changed entry is
// written as its property; a stored one the content no longer names loses
// its property and its content line.
bool Commit::notesEntries() {
    EvSubClient& sc = m_sc;
    const bool database = AppTypeSet::notesDatabaseListAgents(sc.m_appType);
    const int type = database ? LotusNotesDBProperty::kTypeCode : LotusNotesDocProperty::kTypeCode;
    SubclientConf* conf = listOwner();
    if (!conf) return false;
    unsigned long osId = 0;
    int family = 0;
    std::string osName, release, osType;
    ClientApplicationList::getSimOSType(sc.m_clientId, osId, osName, release, osType, family, tran());
    // Slash agents use '/' on whatever system. For the data migrator the client's system decides,
    // '/' on Unix and '\' elsewhere. The remaining agents use '\'. The separator becomes the first
    // character of the key, so a wrong choice would make stored entries look new.
    const char separator =
        AppTypeSet::notesSlashKeyAgents(sc.m_appType) ||
                (sc.m_appType == AppType::LotusNotesDataMigrator && family == ClientApplicationList::kUnixFamily)
            ? '/'
            : '\\';
    PropertiesList stored;
    if (!storedProperties(*conf, stored)) return false;
    auto storedEntry = [&](const std::string& key) { return findProperty(stored, type, key); };
    PropertiesList changedEntries;
    std::set<std::string> keys;
    for (const std::string& text : sc.m_contentPaths) {
        if (text == kNoContent) {
            // After the marker no further line is read. Stored entries whose keys were not
            // collected up to here are dropped below, and content() is kept from writing the
            // marker.
            sc.m_contentReceived = false;
            break;
        }
        if (!m_newContent.empty()) m_newContent += "; ";
        m_newContent += text;
        const NotesEntry entry = notesEntry(separator + text);
        // The key is noted before the unchanged test, because an unchanged entry leaves the loop
        // early and must still count as named. Otherwise the removal below would drop it.
        keys.insert(entry.key);
        const ApplProperty* known = storedEntry(entry.key);
        if (database) {
            // The four numbers start at 0, so a line with fewer of them leaves the missing ones at
            // 0: "5:6" gives 5, 6, 0, 0. They are compared with the stored id to see whether the
            // entry changed.
            std::array<long long, 4> id{};
            std::sscanf(entry.rest.c_str(), "%lld:%lld:%lld:%lld", &id[0], &id[1], &id[2], &id[3]);
            if (known && LotusNotesDBProperty(*known).getDatabaseTitle() == entry.title &&
                LotusNotesDBProperty(*known).getDBIID() == id)
                continue;
            // The path is the key, which the lookup sends back without its separator.
            changedEntries.add(LotusNotesDBProperty(entry.key, entry.title, id, entry.key, false, 0));
        } else {
            // With ^ for the view separator, "Main^R1^C1" gives view "Main", replica "R1" and
            // canonical name "C1". Without a separator the whole rest is the view and the other
            // two are empty.
            const size_t viewEnd = entry.rest.find(kViewSeparator);
            const std::string view = entry.rest.substr(0, viewEnd);
            const std::string more = viewEnd == std::string::npos ? std::string() : entry.rest.substr(viewEnd + 1);
            const size_t replicaEnd = more.find(kViewSeparator);
            const std::string replica = more.substr(0, replicaEnd);
            const std::string canonical = replicaEnd == std::string::npos ? std::string() : more.substr(replicaEnd + 1);
            if (known && LotusNotesDocProperty(*known).getDatabaseTitle() == entry.title &&
                LotusNotesDocProperty(*known).getPreferredView() == view)
                continue;
            changedEntries.add(LotusNotesDocProperty(entry.key, canonical, entry.title, view, entry.key, replica, ""));
        }
    }
    // The list holds new and altered entries alone, not the complete wanted list as in
    // synchronise. Unchanged entries were skipped above and stay stored.
    if (changedEntries.size() != 0) {
        if (!confResult(*conf, conf->setProperties(changedEntries, tran()), "setProperties")) return false;
        sc.m_changeMask |= kChangeBit;
    }
    // Read before the loop because the line of a dropped document entry is looked up here by its
    // key. A database line needs no lookup: it is rebuilt from the property.
    BackupContent storedLines;
    if (!confResult(*conf, conf->getFiles(storedLines, tran()), "getFiles")) return false;
    BackupContent droppedLines;
    PropertiesList dropped;
    for (const ApplProperty* property : stored) {
        if (property->getType() != type) continue;
        std::string line;
        if (database) {
            const LotusNotesDBProperty known(*property);
            if (!m_storedContent.empty()) m_storedContent += "; ";
            m_storedContent += known.getDatabaseTitle();
            if (keys.count(known.getName())) continue;
            const auto& id = known.getDBIID();
            // The same layout that notesEntry splits: key, title and four numbers with colons. It
            // has to match the content line to be removed, so a change in one place needs the same
            // change in the other.
            line = known.getName() + kFieldSeparator + known.getDatabaseTitle() + kFieldSeparator +
                   std::to_string(id[0]) + ':' + std::to_string(id[1]) + ':' + std::to_string(id[2]) + ':' +
                   std::to_string(id[3]);
        } else {
            const LotusNotesDocProperty known(*property);
            if (!m_storedContent.empty()) m_storedContent += "; ";
            m_storedContent += known.getDatabaseTitle();
            if (keys.count(known.getName())) continue;
            findFilter(storedLines, known.getName(), line);
        }
        // A document entry without a content line leaves `line` empty. Its property is dropped all
        // the same.
        if (!line.empty()) droppedLines.addToContent(line);
        dropped.add(*property);
    }
    if (dropped.size() == 0) return true;
    int changed = 0;
    // The content lines go first, then the properties. An error in the first stops the commit
    // before the properties are removed.
    if (!confResult(*conf, conf->removeFromFiles(droppedLines, tran(), &changed), "removeFromFiles")) return false;
    if (changed) sc.m_changeMask |= kChangeBit;
    return confResult(*conf, conf->removeProperties(dropped, tran()), "removeProperties");
}

void Commit::archivingDefaults() {
    EvSubClient& sc = m_sc;
    // The defaults are for a backup set that came without an id, thus by name. One known by its id
    // keeps the rules it has.
    if (sc.m_gotBackupSetId) return;
    ApplicationTypeFS agent(sc.m_clientId, sc.m_appType);
    bool enabled = false;
    const int rc = agent.isEnableArchiveProperties(enabled, nullptr);
    // Not found leaves `enabled` false and ends quietly below. Another error is logged, and the
    // commit goes on without the defaults, since they are not needed to save the subclient.
    if (rc != 0 && rc != kEntityNotFound) {
        m_event.Error(kTag, "Could not fetch [Enable For Archiving] property from DB for clientId[%d], appTypeId[%d]",
                      static_cast<int>(sc.m_clientId), static_cast<int>(sc.m_appType));
        return;
    }
    SubclientConf* conf = sc.m_appId.getSubclient();
    if (!enabled || !conf) return;
    constexpr long kMinimumFileSize = 1024;
    constexpr int kDaysOld = 90, kLowFreeSpace = 50, kFreeSpace = 80, kFullLowMark = 100, kRuleFlag = 0x2012;
    conf->setMinFileSize(kMinimumFileSize, tran());
    conf->setNumDaysOld(kDaysOld, tran());
    conf->setNumDaysOldModified(kDaysOld, tran());
    int lowMark = 0;
    conf->getLowPercentFreeDiskSpace(lowMark, tran());
    // A low mark of 100 is what applyFileSystemDefaults writes and is kept together with its
    // partner. Another value, such as 0, is replaced by 50 for the low mark and 80 for the upper
    // one.
    if (lowMark != kFullLowMark) {
        conf->setLowPercentFreeDiskSpace(kLowFreeSpace, tran());
        conf->setPercentFreeDiskSpace(kFreeSpace, tran());
    }
    conf->setDMRuleFlag(kRuleFlag, tran());
}

bool Commit::nasContent() {
    EvSubClient& sc = m_sc;
    if (sc.m_appType != AppType::Nas) return true;
    std::string text;
    // The check runs before the content is written. The text it fills in is the reply to the
    // console.
    if (ValidateNasSubclientContent(sc.m_appType, sc.m_operation, sc.m_clientId, sc.m_backupSetId, sc.m_subclientId,
                                    *sc.m_contentToAdd, tran(), text))
        return true;
    sc.sendFailure(m_request, text);
    // Takes back what the request's open transaction holds, including a subclient that identity
    // has just created in it. The cleared m_editResult shows that the answer has been sent.
    sc.m_tran.rollback();
    sc.m_editResult = false;
    return false;
}

bool Commit::specialEntries() {
    EvSubClient& sc = m_sc;
    // With a received name the entries below are not added. m_systemState then stays false, and
    // the later steps work with the content that was sent.
    if (sc.m_gotSubclientName) return true;
    // Taken before the special entries join the list, so that the change record shows what the
    // request brought. A text collected by the agent lists is kept.
    if (m_newContent.empty()) {
        m_newContent = joinedContent(*sc.m_contentToAdd, "; ");
        m_event.DebugLvl(kTag, 7, "new content=[%s]", m_newContent.c_str());
    }
    bool fileSystem = AppTypeSet::systemStateContentAgents(sc.m_appType);
    if (sc.m_appType == AppType::SubclientPolicy) {
        int kind = 0;
        SubclientPolicy(sc.m_backupSetId).getSubclientPolicyjOVType(kind, tran());
        // For a subclient policy its stored kind decides instead of the agent type, because the
        // policy's own type says nothing about the agents it serves.
        fileSystem = kind == kWindowsPolicyKind;
    }
    SubclientConf* subclient = sc.m_appId.getSubclient();
    if (fileSystem && subclient) {
        subclient->isSystemState(m_systemState, tran());
        // The content that is written next replaces the stored one when the console sent it. The
        // entries the subclient already has must therefore join the list, or saving would switch
        // the system state off.
        if (m_systemState) {
            sc.m_contentToAdd->addToContent(kSystemState);
            sc.m_contentToAdd->addToContent(kSystemStateBcd);
        }
        bool ocs = false;
        subclient->isBackupOCS(ocs, tran());
        // Added if it is not there yet, so a console that sends the entry itself does not cause a
        // second one.
        if (ocs && !sc.m_contentToAdd->contains(kOcs, true)) sc.m_contentToAdd->addToContent(kOcs);
    }
    if (sc.m_appType == AppType::Endpoint) sc.m_contentToAdd->addToContent(kSystemState);
    if (sc.m_gotAppType && AppTypeSet::exchangeEntryContentAgents(sc.m_appType) && subclient) {
        PropertiesList stored;
        if (subclient->getProperties(stored, tran()) != 0) {
            m_event.Error(kTag, "Subclient configuration lookup failed.");
            return false;
        }
        for (const ApplProperty* property : stored) {
            // Stored Exchange entries are put back into the content, as the entries above are.
            // Other property types have no place in it.
            if (property->getType() < kMailboxEntryProperty || property->getType() > kExchangeEntryLast) continue;
            std::string name = property->getName();
            if (property->getType() == kMailboxEntryProperty) {
                size_t at = 0;
                // Finds the third field separator and cuts the name there: with | for the
                // separator, "a|b|c|d" becomes "a|b|c". The search restarts one character after
                // the last hit. A name with fewer than three separators stays whole.
                for (int separators = 0; separators < 3 && at != std::string::npos; ++separators)
                    at = name.find(kFieldSeparator, separators ? at + 1 : 0);
                if (at != std::string::npos) name.resize(at);
            }
            sc.m_contentToAdd->addToContent(name);
        }
        if (sc.m_contentReceived) {
            if (!configuration("writeSubclientContent")) return false;
            int changed = 0;
            // This list is added to the stored files instead of replacing them. The received mark
            // is then cleared so that content() does not write the same list again as a
            // replacement.
            if (int rc = sc.m_subclientConf->addToFiles(*sc.m_contentToAdd, tran(), &changed))
                return fail("Failed to add files to sub-client configuration error [%d]", rc);
            sc.m_contentReceived = false;
            if (changed) sc.m_changeMask |= kChangeBit;
        }
    }
    return true;
}

bool Commit::content() {
    EvSubClient& sc = m_sc;
    // The write goes ahead when content was received, or when the subclient has a system state and
    // the caller is not the console. A console request without content thus leaves the stored
    // content alone.
    if (!(m_systemState || sc.m_contentReceived) || !(sc.m_contentReceived || !m_consoleCaller)) return true;
    if (!configuration("sState || writeSubclientContent")) return false;
    SubclientConf& conf = *sc.m_subclientConf;
    int changed = 0;
    if (AppTypeSet::deltaContentAgents(sc.m_appType)) {
        m_event.Error(kTag, "Saving delta for content - did GUI send delta for this jOV [%d]?",
                      static_cast<int>(sc.m_appType));
        // The entries to add, then those to remove, in one write.
        BackupContent stored;
        // The stored list is the base of the delta. If reading it fails, the code is kept and the
        // write is skipped, because writing then would replace the content with the delta alone.
        int rc = conf.getFiles(stored, tran());
        for (const std::string* entry : *sc.m_contentToAdd)
            if (!stored.contains(*entry, conf.isContentCaseSensitive())) stored.addToContent(*entry);
        // Removal follows addition, so an entry in both lists ends up removed.
        for (const std::string* entry : *sc.m_contentToRemove)
            stored.removeFromContent(*entry, conf.isContentCaseSensitive());
        if (rc == 0) rc = conf.updateFiles(stored, tran(), &changed);
        if (rc) {
            m_event.Error(kTag, "SubclientConf::simpleUpdateFiles failed. Error [%s]", conf.getErrorString(rc).c_str());
            return false;
        }
    } else if (AppTypeSet::noContentWriteAgents(sc.m_appType)) {
        return true;
    } else {
        BackupContent stored;
        conf.getFiles(stored, tran());
        if (m_policyId != 0 && sc.m_appType != AppType::SubclientPolicy) {
            // A subclient of a policy compares with the content it has of the policy.
            SubclientConf subclient(sc.m_subclientId);
            subclient.initContent(tran(), false, true);
            stored.cleanUpContent();
            subclient.getFiles(kPolicyContentType, stored, tran());
        }
        for (const std::string* entry : stored) {
            // This text is the old side of the content-changed message. For a subclient of a
            // policy it holds the policy content chosen just above.
            if (!m_storedContent.empty()) m_storedContent += "; ";
            m_storedContent += *entry;
            m_event.DebugLvl(kTag, 2, "DB content=[%s]", entry->c_str());
        }
        // Validation comes before the write and its code stays in m_lastErrorCode, where it
        // outlives this step.
        sc.m_lastErrorCode = validateFSSubclinetContent(sc.m_appType, sc.m_operation, sc.m_backupSetId,
                                                        sc.m_subclientId, sc.m_contentToAdd.get(), tran());
        if (sc.m_lastErrorCode)
            return fail("Failed to add files to sub-client as content validation is failed with error [%d]",
                        static_cast<long>(sc.m_lastErrorCode));
        // Content the console sent is the whole content: it replaces what is
        // stored; the special entries alone are added to it.
        if (int rc = sc.m_contentReceived ? conf.updateFiles(*sc.m_contentToAdd, tran(), &changed)
                                          : conf.addToFiles(*sc.m_contentToAdd, tran(), &changed))
            return fail("Failed to add files to sub-client configuration error [%d]", rc);
        if (changed) {
            for (const std::string* entry : *sc.m_contentToAdd)
                m_event.DebugLvl(kTag, 2, "new content=[%s]", entry->c_str());
            // The write may report a change when the entries merely came in another order.
            // Comparing sorted copies keeps such a save from asking for a new token and from being
            // recorded as a content change.
            if (sortedContent(stored) != sortedContent(*sc.m_contentToAdd)) {
                sc.m_pwsTokenNeeded = true;
                sc.m_changeMask |= kChangeBit;
            }
        }
        return true;
    }
    // Reached by the delta agents; the full write has set the bit itself under its stricter test.
    if (changed) sc.m_changeMask |= kChangeBit;
    return true;
}

// The data paths of item 8379 (the current SQL Server agent's go to its own
// slot, which is the configuration of its type).
bool Commit::dataPaths() {
    EvSubClient& sc = m_sc;
    if (sc.m_dataPaths.empty()) return true;
    if (!configuration("atdpList")) return false;
    if (sc.m_subclientConf->updateSCdataPaths(sc.m_dataPaths, tran()) == 0) return true;
    m_event.Error(kTag, "Unable to get conf object and complete subclient update for atdpList, apptype [%d]",
                  static_cast<int>(sc.m_appType));
    return false;
}

bool Commit::properties() {
    EvSubClient& sc = m_sc;
    if (sc.m_propertiesToAdd.size() == 0 && sc.m_propertiesToRemove.size() == 0) return true;
    if (!configuration("properties")) return false;
    // Collects the names of type 111 entries, each followed by a semicolon: "a;b;". Other types
    // add nothing, so a list without such entries gives an empty text.
    auto names = [](const PropertiesList& list) {
        std::string text;
        for (const ApplProperty* property : list)
            if (property->getType() == kMailboxEntryProperty) text += property->getName() + ";";
        return text;
    };
    auto write = [&](const PropertiesList& list, bool add, uint32_t messageId) {
        if (list.size() == 0) return true;
        const int rc =
            add ? sc.m_subclientConf->setProperties(list, tran()) : sc.m_subclientConf->removeProperties(list, tran());
        if (rc) {
            m_event.Error(kTag,
                          add ? "SubclientConf::setProperties failed. Error [%s]"
                              : "SubclientConf::removeProperties failed. Error [%s]",
                          sc.m_subclientConf->getErrorString(rc).c_str());
            return false;
        }
        const std::string text = names(list);
        // Lists with named entries get a message of their own. The others have no names to show
        // and set the change bit, which leads to the general content message.
        if (text.empty())
            sc.m_changeMask |= kChangeBit;
        else
            record(messageId, text);
        return true;
    };
    // Additions go first, and the removals are not tried when the additions fail.
    return write(sc.m_propertiesToAdd, true, kPropertiesAdded) &&
           write(sc.m_propertiesToRemove, false, kPropertiesRemoved);
}

bool Commit::filters() {
    EvSubClient& sc = m_sc;
    if (!sc.m_contentChanged && !m_systemState) return true;
    if (sc.m_contentChanged && AppTypeSet::noFilterWriteAgents(sc.m_appType)) return true;
    if (!configuration("BackupContent")) return false;
    SubclientConf& conf = *sc.m_subclientConf;
    const BackupContent none;
    // Reached for a system-state subclient whose filters did not come with the request. Kinds 2
    // and 3 are written with an empty list; the other kinds are not touched.
    if (!sc.m_contentChanged) {
        for (unsigned kind : {2u, 3u})
            if (int rc = conf.updateFilters(kind, none, tran()))
                return fail("Failed to add files to sub-client configuration error [%d]", rc);
        return true;
    }
    for (const FilterKind& kind : kFilterKinds) {
        // Kinds 11 and 12 are written when the request sets their bit: with a mask of 2, kind 11
        // is handled and kind 12 is skipped. Kinds with mask 0 take part whenever this loop runs.
        if (kind.mask && !(sc.m_filterTypeMask & kind.mask)) continue;
        auto holder = sc.m_filterContents.find(kind.kind);
        // A kind that is missing from the request counts as an empty list and is written as one. A
        // caller that wants to keep a filter has to send it again.
        const BackupContent& wanted = holder == sc.m_filterContents.end() ? none : holder->second;
        BackupContent stored;
        if (kind.readStored) conf.getFilters(kind.kind, stored, tran());
        int changed = 0;
        if (int rc = conf.updateFilters(kind.kind, wanted, tran(), &changed))
            return fail("Failed to add files to sub-client configuration error [%d]", rc);
        if (!changed) continue;
        sc.m_changeMask |= kChangeBit;
        if (kind.personalToken) sc.m_pwsTokenNeeded = true;
        if (kind.kind == 11 || kind.kind == 12) {
            // The texts are put aside, not recorded here, so that they follow the content message
            // in contentChangeRecords.
            m_ruleChanges.push_back({kind.kind == 11 ? kFilter11Changed : kFilter12Changed,
                                     {joinedContent(stored, "; "), joinedContent(wanted, "; ")}});
            continue;
        }
        if (!kind.added) continue;
        const bool mailbox = kind.kind == 3 && sc.m_appType == AppType::ExchangeMailboxClassic;
        auto recordDifference = [&](const BackupContent& first, const BackupContent& second, uint32_t messageId) {
            std::list<std::string*> difference;
            conf.getContentDifference(first, second, difference, conf.isContentCaseSensitive());
            std::list<const char*> texts;
            for (const std::string* entry : difference) texts.push_back(entry->c_str());
            std::string text;
            EvSubClient::listToString(texts, text);
            if (!text.empty()) record(messageId, text);
        };
        // The order of the arguments gives the direction: stored against wanted finds the removed
        // entries, wanted against stored the added ones. With a and b stored and b and c wanted, a
        // is reported as removed and c as added. An empty difference leaves no message.
        recordDifference(stored, wanted, mailbox ? kMailboxExcludeRemoved : kind.removed);
        recordDifference(wanted, stored, mailbox ? kMailboxExcludeAdded : kind.added);
    }
    return true;
}

void Commit::turboNasProxy() {
    EvSubClient& sc = m_sc;
    // Equal values mean that no item changed the proxy. resetForNextSubclient makes them equal
    // again after a commit.
    if (sc.m_turboNasProxyNew == sc.m_turboNasProxyOld) return;
    // Fetched when no earlier step needed it, so that the setting is not lost.
    if (!sc.m_subclientConf) sc.m_subclientConf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    if (!sc.m_subclientConf) {
        m_event.Error(kTag, "Cannot set new GlobalFilerId, [subclientconf] not set!");
        return;
    }
    char oldName[1025] = "", newName[1025] = "";
    // 0 stands for no proxy and has no name to look up. Going from 0 to 12 records the set message
    // with one name; going from 5 to 12 records the changed message with both.
    if (sc.m_turboNasProxyOld) m_names.getClientName(static_cast<int>(sc.m_turboNasProxyOld), oldName, nullptr, tran());
    m_names.getClientName(static_cast<int>(sc.m_turboNasProxyNew), newName, nullptr, tran());
    sc.m_subclientConf->setTurboNASProxyClientId(static_cast<unsigned long>(sc.m_turboNasProxyNew), tran());
    if (sc.m_turboNasProxyOld)
        record(kTurboNasProxyChanged, oldName, newName);
    else
        record(kTurboNasProxySet, newName);
}

void Commit::globalFiler() {
    EvSubClient& sc = m_sc;
    if (sc.m_useGlobalFilerNew == sc.m_useGlobalFilerOld) return;
    // Taken straight from the Windows file-system slot, not from m_subclientConf, since the
    // setting belongs to that configuration whatever step ran before. An empty slot is logged and
    // the commit goes on.
    SubclientConf* conf = sc.m_agentConfSlots[kWindowsFileSystemSlot];
    if (!conf) {
        m_event.Error(kTag, "Cannot set new GlobalFilerId, [winfsconf] not set!");
        return;
    }
    std::wstring wide;
    // The name is for the message alone. If the lookup fails, the placeholder stands in and the
    // setting is still written.
    std::string name = "Unknown Filer";
    if (AdHocInfo().getGlobalFilerNameFromId(1, wide, tran()) == 0) name = wideToUtf8(wide);
    conf->setUseGlobalFilerForUNC(sc.m_useGlobalFilerNew, tran());
    record(sc.m_useGlobalFilerNew ? kGlobalFilerOn : kGlobalFilerOff, name);
}

// The RAC subclient's stream entries, stored as its two node-list properties.
void Commit::racStreams() {
    EvSubClient& sc = m_sc;
    if (sc.m_appType != AppType::OracleRac) return;
    Subclient* subclient = sc.m_appId.getSubclient();
    if (!subclient) return;
    // Both lists go out in one call, also when they are empty. An error is logged and does not
    // stop the commit.
    PropertiesList lists;
    lists.add(OracleRACDBProperty(OracleRACDBProperty::kDataProperties, sc.m_racDataLists.first,
                                  sc.m_racDataLists.second, sc.m_racDataLists.positions));
    lists.add(OracleRACDBProperty(OracleRACDBProperty::kLogProperties, sc.m_racLogLists.first, sc.m_racLogLists.second,
                                  sc.m_racLogLists.positions));
    if (int rc = subclient->setProperties(lists, tran()))
        m_event.Error(kTag, "Error [%d] returned from setProperties for the RAC stream lists", rc);
}

bool Commit::classificationQuery() {
    EvSubClient& sc = m_sc;
    m_event.DebugLvl(kTag, 7, "size of ruleQueryItem = [%zd]", sc.m_classificationQuery.size());
    // An empty query means that none was sent, so a stored query is kept.
    if (sc.m_classificationQuery.empty() || !AppTypeSet::classificationQueryAgents(sc.m_appType)) return true;
    ExtendedProperties settings(sc.m_clientId, sc.m_appType, sc.m_instanceId, sc.m_backupSetId, sc.m_subclientId);
    if (int rc = settings.setDataClassificationQuery(sc.m_classificationQuery, tran()))
        return fail("Error [%d] returned from setDataClassificationQuery", rc);
    return true;
}

bool Commit::agentConfiguration() {
    EvSubClient& sc = m_sc;
    // Runs after the steps that fill the agent's configuration, so it sees their settings. For a
    // subclient policy the associated backup sets are updated next and need the policy's new
    // state.
    if (!sc.updateSubclientConfByApptype(sc.m_appType, sc.m_backupSetId)) return false;
    if (sc.m_appType == AppType::SubclientPolicy) {
        m_event.DebugLvl(kTag, 7, "Going to update backupsets associated with SCP.");
        BackupSet* policy = sc.m_appId.getBackupSet();
        if (int rc = policy ? policy->UpdateAssocBackupset(tran()) : kEntityNotFound)
            return fail("Error [%d] returned from updateAssocBackupsets.", rc);
    }
    // The client hears of the change once the request has committed: a
    // network call inside the transaction would hold it for as long.
    if (sc.m_classificationChanged) sc.m_classificationNotices.push_back({sc.m_clientId, sc.m_subclientId});
    return true;
}

bool Commit::reply() {
    EvSubClient& sc = m_sc;
    unsigned long appType = 0;
    if (int rc = sc.m_appId.getAppType(appType)) return fail("Error [%d] returned from getAppType.", rc);
    AppIdInfo identity;
    // The ids are taken from the resolved identity and the names are read from the database, so
    // the console gets what is stored, including ids that were assigned during this commit.
    sc.m_appId.getAppIdInfo(identity);
    const auto instanceId = static_cast<uint32_t>(identity.instanceId),
               backupSetId = static_cast<uint32_t>(identity.backupSetId),
               subclientId = static_cast<uint32_t>(identity.subclientId);
    char instanceName[1025], backupSetName[1025], subclientName[1025];
    int rc = 0;
    m_names.getInstanceName(static_cast<int>(instanceId), instanceName, &rc, tran());
    if (rc) return fail("Error [%d] returned from getInstanceName.", rc);
    m_names.getBackupSetName(static_cast<int>(backupSetId), backupSetName, &rc, tran());
    if (rc) return fail("Error [%d] returned from getBackupSetName.", rc);
    m_names.getSubclientNameOQ(static_cast<int>(subclientId), subclientName, &rc, tran());
    if (rc) return fail("Error [%d] returned from getSubclientName.", rc);
    bool covered = false;
    // The call reports success without a code, which is why the log line gets a plain 0.
    if (!IsSubClientCoveredBySchedule(subclientId, covered, tran()))
        return fail("Error [%d] returned from IsSubClientCoveredBySchedule.", 0);
    long modified = 0;
    if ((rc = BackupSet(backupSetId).getmodifiedTime(modified, tran())))
        return fail("Error [%d] returned from getmodifiedTime.", rc);

    // The stream is opened after the last lookup that can fail. A commit that returns false from
    // this method has therefore not started a reply.
    LegacyStream stream(m_request, ReplyCode::SubclientList);
    LegacyItems& items = stream.items();
    items.addTerminatedRecord(Item::InstanceEntry, instanceId, instanceName);
    items.addTerminatedRecord(Item::BackupSetEntry, backupSetId, backupSetName);
    items.addTerminatedRecord(Item::SubclientEntry, subclientId, subclientName);
    items.addInt(Item::ScheduleCovered, covered ? 1 : 0);
    items.addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(modified));
    // The end item carries the subclient id, the first bytes of the last record.
    items.addEndFromScratch();
    stream.finish();
    return true;
}

void Commit::contentChangeRecords() {
    EvSubClient& sc = m_sc;
    // The message is for a subclient addressed by its id, thus one that existed before. One
    // addressed by name leaves no content-changed message, whatever the change bit says.
    if (sc.m_gotSubclientId && (sc.m_changeMask & kChangeBit) && !AppTypeSet::noContentAlertAgents(sc.m_appType)) {
        if (m_newContent.empty()) m_newContent = joinedContent(*sc.m_contentToAdd, "; ");
        record(kContentChanged, m_storedContent, m_newContent);
    }
    // The new text has to be longer than one character, so a kind 11 or 12 list that ends up empty
    // adds no message here.
    for (const auto& [messageId, texts] : m_ruleChanges)
        if (texts.second.size() > 1) record(messageId, texts.first, texts.second);
}

void Commit::finishRecords() {
    EvSubClient& sc = m_sc;
    // Some items record an audit entry without an alert comment: those entries are kept too.
    const bool alerted = sc.m_alert.getEventMsgCount() != 0;
    if (!alerted && sc.m_audit.numParam() == 0) return;
    // The alert waits for the commit of the request's transaction, as the audit does.
    if (alerted) sc.m_alertsAfterCommit.push_back(sc.m_alert);
    // The audit goes with the request's transaction.
    sc.m_audit.setTran(tran());
    sc.m_audit.SetEntityParam(kSubclientEntity, static_cast<int>(sc.m_subclientId));
    sc.m_audit.guiAudit(0);
    // The audit entry is written and the alert copied by now, so both can be emptied. Without this
    // the next subclient of the request would repeat these messages. The audit operation is set
    // again because the next entry needs it and the user after the clear.
    sc.m_alert.ClearEventMsgList();
    sc.m_audit.clear();
    sc.m_audit.setGUIAuditOperation(static_cast<int>(kAuditUpdate), static_cast<int>(m_request->userId));
}

bool Commit::run() {
    EvSubClient& sc = m_sc;
    // These results belong to one commit. Left over from an earlier subclient of the request, they
    // would report changes that this one did not have.
    sc.m_changeMask = 0;
    sc.m_pwsTokenNeeded = false;
    sc.m_lastErrorCode = 0;
    m_consoleCaller = m_request->requestOrigin == kConsoleCallerKind;
    if (!browserSessionOpen(m_request, kTag)) return false;
    m_event.setLocaleId(static_cast<long long>(m_request->requestValue()));
    // The order is fixed: rights are checked before something is created, identity supplies the
    // ids, and the facts and lists need the resolved subclient. The chain stops at the first
    // false.
    if (!rights() || !identity() || !subclientFacts() || !agentLists()) return false;
    // A delete ends here, before content, properties and filters are written. It sends no reply
    // from this method and skips the reset below.
    if (sc.m_operation == kOperationDelete) return false;
    archivingDefaults();
    if (!nasContent()) return false;
    // specialEntries has to precede content and filters, because it completes the list to be
    // written and settles m_systemState, which both of them read.
    if (!specialEntries() || !content() || !dataPaths() || !properties() || !filters()) return false;
    turboNasProxy();
    globalFiler();
    racStreams();
    if (!classificationQuery() || !agentConfiguration()) return false;
    if (!reply()) return false;
    // The records follow the reply, so a commit that fails earlier leaves no content message.
    // Changes gathered by the steps above go out with them, and the reset comes last because the
    // records still read the lists it clears.
    contentChangeRecords();
    finishRecords();
    sc.resetForNextSubclient();
    return true;
}

}  // namespace

// Each call gets a new Commit, so the collected texts, flags and rule changes start empty. State
// that must last from one subclient to the next lives in the EvSubClient.
bool EvSubClient::EvSubClientCommit(MessageInfo* request) { return Commit(*this, request).run(); }

// Runs at the end of a successful commit. What the request sent for this subclient is dropped, or
// its lists and filters would be written to the next one as well.
void EvSubClient::resetForNextSubclient() {
    clearEntityMarks();
    m_appIdResolved = 0;
    // The configuration is the committed subclient's object, which the next
    // subclient's identity frees.
    m_subclientConf = nullptr;
    m_filterTypeMask = 0;
    m_backupTimeFlag = false;
    m_deltaReceived = false;
    m_contentPaths.clear();
    m_dataPaths.clear();
    m_propertiesToAdd.clear();
    m_propertiesToRemove.clear();
    // New empty objects replace the old ones, so the pointers are not null between subclients and
    // the steps can use them without a test.
    m_contentToAdd = std::make_unique<BackupContent>();
    m_contentToRemove = std::make_unique<BackupContent>();
    m_filterContents.clear();
    m_classificationChanged = false;
    m_classificationQuery.clear();
    // The new value becomes the old one, here and for the global filer. The next commit then sees
    // a difference if an item brings another value: after a change from 5 to 12 both are 12.
    m_turboNasProxyOld = m_turboNasProxyNew;
    m_useGlobalFilerOld = m_useGlobalFilerNew;
    m_backupArchiveLogDests.clear();
    m_deleteArchiveLogDests.clear();
    m_racDataLists.clear();
    m_racLogLists.clear();
    m_sqlDatabases.clear();
    m_sqlFileGroups.clear();
    m_sybaseDatabases.clear();
    m_mySqlDatabases.clear();
    m_sybaseIqDataspaces.clear();
    m_postgreSqlDatabases.clear();
    m_db2Text.clear();
    m_db2TextReceived = false;
}
