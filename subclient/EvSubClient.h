#pragma once
// The working state of one legacy request that creates or edits subclients
// and backup sets: the identity the entity items collect, the agent
// configuration objects, the alert and audit of the request, its transaction
// and its pending failure text. One object serves one request on one thread;
// its state is shared by the editor's item families.

#include "framework/FrameTransaction.h"
#include "platform/entity/ApplProperty.h"
#include "platform/entity/BackupContent.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/SubclientDataPaths.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/net/CYulSocket.h"
#include "subclient/DatabaseContentRecords.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class EvEvent;
struct MessageInfo;

// Tells the client machines concerned that the data-classification scan
// setting of a subclient changed; failures are logged.
void AppCallBackClientForDCScanModification(unsigned long clientId, unsigned long appType, unsigned long subclientId,
                                            bool enabled);

class EvSubClient {
public:
    static constexpr size_t kTextSize = 4104;
    static constexpr size_t kResponseSize = 1025;
    static constexpr size_t kSlotCount = 35;
    using TextBuffer = std::array<char, kTextSize>;

    EvSubClient();
    ~EvSubClient();
    EvSubClient(const EvSubClient&) = delete;
    EvSubClient& operator=(const EvSubClient&) = delete;

    // The item editor: true when nothing is left for the caller to send.
    bool onMsgGUIDataSubClient(void* caller, MessageInfo* request, EvEvent& event);
    // Sends the pending failure text unless `handled`; true when it sent one.
    bool checkToSendResponse(bool handled, long long requestValue, CYulSocket socket);
    char* returnResponse() { return m_responseText.data(); }
    char* getErrorMsg() { return m_responseText.data(); }
    // The texts joined by ";  ".
    static void listToString(const std::list<const char*>& texts, std::string& out);
    // Writes the console audit record of the request's entity.
    void EvSubClientAudit(unsigned long userId, unsigned long auditOperation);

    // Resolves the request's subclient: creates it or confirms it may be edited.
    bool EvSubClientCreate(MessageInfo* info);
    // Whether the caller may manage the subclient (the creation's check); a
    // refusal answers the console and is put on the alert.
    // The request's cell, client, agent, instance and backup set numbers,
    // with its subclient number when `withSubclient`.
    AppIdInfo requestNumbers(bool withSubclient) const;
    bool canManageSubclient(MessageInfo* info, unsigned long clientId, unsigned long appType, unsigned long instanceId,
                            unsigned long backupSetId, unsigned long subclientId);
    // Finds or adds the request's content-mining backup set and copies the
    // client's suitable subclients into it: true when at least one was copied
    // (or the request's subclient is resolved already).
    bool EvMiningSubClientCreate(MessageInfo* info);
    // Writes the edited subclient and answers the console with its identity;
    // false when it was not written.
    bool EvSubClientCommit(MessageInfo* request);
    // Queues a mailbox, Exchange or SharePoint database entry (a text ending
    // with a NUL, which is read and left as it is) as a property to add or to
    // remove.
    void contentForSubclientProp(bool add, unsigned long appType, char* entry);
    // Clears what one subclient's items collected, for the next one.
    void resetForNextSubclient();
    // Creates the reserved hidden subclient of the agent type in the backup
    // set, when the request named one; failures are logged.
    void checkDoNotSubclient(long long requestValue, unsigned long clientId, unsigned long appType,
                             unsigned long instanceId, unsigned long backupSetId);
    // Switches the activity of operation type `operationType` of subclient
    // `subclientId` (the other numbers and names are the callers' context):
    // switched, unchanged (already so) or failed, the reason in m_responseText.
    static constexpr int8_t kActivitySwitched = 1, kActivityUnchanged = -1, kActivityFailed = 0;
    int8_t updateActivityControl(unsigned long userId, unsigned long activityType, unsigned long operationType,
                                 bool enabled, unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                 unsigned long backupSetId, unsigned long subclient, unsigned long subclientId,
                                 const char* backupSetName, const char* subclientName);
    // The same with a delayed re-enable; always true (a failure is logged).
    bool updateSubclientActivityControlAfterDelay(unsigned long operationType, unsigned long subclientId, bool enabled,
                                                  long reEnableTimeZone, uint64_t reEnableTime);
    // Moves subclient `app` to data policy `dataPolicy` and log policy
    // `logPolicy` (0: unchanged; a data move may derive the log policy):
    // changed, refused or failed (the reason answered or in m_responseText),
    // or nothing to change.
    static constexpr int kPoliciesChanged = 1, kPoliciesRefused = 0, kPoliciesUnchanged = -1;
    int addStoragePoliciesForSubclient(MessageInfo* info, unsigned long halvornId, ApplicationId* app, int dataPolicy,
                                       int logPolicy, bool resetBackupTimes, int* oldDataPolicyOut, DBtran* tran,
                                       bool checkRunningBackups);
    // Switches a subclient to the second indexing version through its
    // server procedure: 0, or the failing step's code.
    static int EnableIndexingV2UsingSP(int appType, int subclientId, int clientId, int extra);
    // Hands an agent's XML document of subclient settings to its writer.
    static constexpr long kXmlDone = 0, kXmlStopped = 1, kXmlFailed = 2;
    long processXmlItem(std::string& xml, unsigned appType, int userId);
    // Writes the Documentum settings that the document changes: 0, or the
    // entity status of the last failed read or write.
    long setDocumentumSubclientProperties(std::string& xml);
    // The other agents' writers, each answering as processXmlItem does: the
    // symbolic-link associations of a Unix file system, the archive options
    // of Oracle and SQL Server, the database availability group, the
    // archivers' migration rules, the virtual-server and the EDC settings.
    long setUnixSubclientProperties(std::string& xml);
    long setDBArchiveContentXml(std::string& xml);
    long setDAGSubclientProperties(std::string& xml);
    long setExchangeMigSubclientProperties(std::string& xml);
    long setVSSubclientProperties(std::string& xml, int userId);
    long setEDCSubclientProperties(std::string& xml);
    // Writes the cross-account settings of a cloud database subclient's
    // document to `conf`: 0, the decoder's code, or the failed write's.
    long setAWSSharedProperties(SubclientConf* conf, std::string xml);

    // The agent configuration of an application type.
    SubclientConf* returnSubclientConfByApptype(unsigned long appType, unsigned long backupSetId);
    bool initSubclientConfByApptype(unsigned long appType, unsigned long backupSetId);
    bool updateSubclientConfByApptype(unsigned long appType, unsigned long backupSetId);

    // The localized text of `messageId` as the pending failure text.
    void setResponse(EvEvent& event, unsigned long messageId);
    // `info` as the identity of m_appId. The configuration object goes with
    // the old identity, so m_subclientConf and the slots, which borrow it, are emptied.
    void setIdentity(const AppIdInfo& info);
    // A failure status on the request's socket, marked in m_failureSent.
    void sendFailure(const MessageInfo* info, const std::string& text);
    void sendFailure(const MessageInfo* info, EvEvent& event, unsigned long messageId);

    // Quick-recovery volumes. Whether the snapshot engines of a volume and of
    // QR policy `policyId` are the same (engine kinds 5 and 7 count as one);
    // false when either cannot be read.
    bool CheckSnapEngine(int volumeId, int policyId, bool& sameEngine);
    // Adds volume `volumeId` with its tab-separated content paths to the
    // subclient's volume map and sends the map; the first volume of a list
    // (`*firstVolume`, which the call clears) empties the map first. A volume
    // refused for its engine leaves the reason in `errorText` (1,024 bytes).
    bool setVolumesForSubclient(ReplicationSubclientConfiguration* conf, bool* firstVolume, int volumeId,
                                char* volumeText, int textLength, char* errorText, SnapshotVolSubclient* snapSubclient,
                                char* snapText);
    // Drops the volume's snapshot parameters unless another live subclient of
    // the agent type still maps it; true when done, absent or still in use.
    bool RemoveVolSnapParam(int volumeId);

    // Response and reporting.
    // False for callers that answer themselves (XML requests): a refusal's
    // text is then kept in m_responseText instead of going to the socket.
    bool m_answersOnSocket = true;
    std::array<char, kResponseSize> m_responseText{};
    // A failure status went to the socket since the edit's last commit reply.
    bool m_failureSent = false;
    uint64_t m_responseStatus = 0;
    EvAlertEx m_alert;
    // The alerts of the request's commit items: sent once the request's
    // transaction commits, never when it rolls back.
    std::vector<EvAlertEx> m_alertsAfterCommit;
    EvGuiAudit m_audit{nullptr};

    // Identity of the edited entity.
    ApplicationId m_appId;
    uint32_t m_appIdResolved = 0;
    uint32_t m_operation = 0, m_cellId = 0, m_clientId = 0, m_appType = 0, m_instanceId = 0, m_backupSetId = 0,
             m_subclientId = 0, m_dataArchiveGroupId = 0, m_indexArchiveGroupId = 0;
    bool m_gotOperation = false, m_gotCell = false, m_gotClient = false, m_gotAppType = false, m_gotInstance = false,
         m_gotInstanceName = false, m_gotBackupSetId = false, m_gotBackupSetName = false, m_gotSubclientId = false,
         m_gotSubclientName = false, m_gotDataPolicy = false, m_gotLogPolicy = false, m_gotNewName = false,
         m_contentChanged = false, m_contentReceived = false;
    bool m_isSPDB = false, m_isUserCentricBackupSet = false, m_ilmClassSet = false, m_archivingEnabled = false,
         m_backupTimeFlag = false;
    bool m_isOnDemandSPDoc = false, m_isSPSiteCollection = false, m_isSPOffice365 = false;
    uint64_t m_backupSetModifiedTime = 0, m_consoleBackupSetTime = 0;

    // Agent configuration: one borrowed object per family of agent types.
    std::array<SubclientConf*, kSlotCount> m_agentConfSlots{};
    SubclientConf* m_subclientConf = nullptr;

    uint32_t m_changeMask = 0;
    bool m_editResult = true;
    bool m_markBackupSetDirty = false;
    std::unique_ptr<BackupSet> m_dirtyBackupSet;

    // The request's transaction, from its first start on (startTransaction);
    // until then the request writes without one.
    FrameTransaction m_tran{"EvSubClient::onMsgGUIDataSubClient"};
    bool m_hasTran = false;

    // Content, filters and properties of the subclient being edited, written
    // by its commit.
    std::unique_ptr<BackupContent> m_contentToAdd = std::make_unique<BackupContent>();
    std::unique_ptr<BackupContent> m_contentToRemove = std::make_unique<BackupContent>();
    std::map<unsigned, BackupContent> m_filterContents;  // by filter kind; empty until the first entry
    std::list<std::string> m_contentPaths;               // mailbox and document agents
    PropertiesList m_propertiesToAdd, m_propertiesToRemove;
    uint32_t m_filterTypeMask = 0;
    bool m_deltaReceived = false, m_oraBackupsCleared = false;
    bool m_pwsTokenNeeded = false;
    uint32_t m_lastErrorCode = 0;
    // Settings that their items collect and the commit writes when they changed.
    bool m_classificationChanged = false;
    std::string m_classificationQuery;
    uint64_t m_turboNasProxyNew = 0, m_turboNasProxyOld = 0;
    // The one source application a content-mining request copies (0: every suitable one).
    uint32_t m_miningSourceAppId = 0;
    // The Notes and Exchange folders to migrate and to exclude that items
    // 9263 and 9264 collect for the commit.
    std::list<std::string> m_foldersToMigrate, m_foldersToExclude;
    bool m_useGlobalFilerNew = false, m_useGlobalFilerOld = false;
    // The volumes the subclient's map held when the request's volume list
    // began and that the list has not named again; the volume map is emptied
    // by the first volume of a request.
    std::set<int> m_pendingSnapVolumes;
    bool m_volumeMapNotCleared = true;
    // Subclients whose client's event manager hears of their classification
    // change once the request has committed: {client, subclient}.
    std::list<std::pair<uint32_t, uint32_t>> m_classificationNotices;
    // What the database agents' items collect for the commit: the Oracle
    // archive-log destinations and RAC streams, the databases and file
    // groups of the content, and the Db2 partition streams text.
    std::list<std::string> m_backupArchiveLogDests, m_deleteArchiveLogDests;
    RacStreamLists m_racDataLists, m_racLogLists;
    // The data paths of item 8379, which the commit writes.
    std::list<AppToDataPathItem> m_dataPaths;
    std::list<SQLDatabaseItem> m_sqlDatabases;
    std::list<SQLFFGItem> m_sqlFileGroups;
    std::list<SybaseDatabaseItem> m_sybaseDatabases;
    std::list<MySqlDatabaseItem> m_mySqlDatabases;
    std::list<SybaseIQDataspaceItem> m_sybaseIqDataspaces;
    std::list<PostgreSQLDatabaseItem> m_postgreSqlDatabases;
    std::string m_db2Text;
    bool m_db2TextReceived = false;

    // Item storage: the walker's copy buffer and the texts that outlive their item.
    TextBuffer m_itemBuffer{};
    TextBuffer m_instanceName{}, m_backupSetName{}, m_subclientName{}, m_newName{}, m_instanceExtraText{};

    // Starts the request's transaction unless it has one; false (and none)
    // when it cannot be started.
    bool startTransaction(EvEvent& event, const char* tag);
    DBtran* tran() { return m_hasTran ? static_cast<DBtran*>(m_tran) : nullptr; }
    // Clears the marks that items 4001 and 4002 reset.
    void clearEntityMarks();
};
