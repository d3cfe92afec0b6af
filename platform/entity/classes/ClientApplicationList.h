#pragma once
// Lists of the entity tree under a client, read from APP_Application and the
// name tables. Ids come in ascending order, each with its name at the same
// place. Deleted subclients (status bit 4) place nothing in a list.

#include <list>
#include <set>
#include <string>

class ClientApplicationList {
public:
    // The agent types configured on `clientId` (APP_JOVName).
    static int getApplicationTypes(unsigned long clientId, std::list<unsigned long>& types, void* tran = nullptr);
    // The same with the types' names; `kind` is accepted for the callers.
    static int getApplicationTypes(std::list<unsigned long>& types, std::list<std::string>& names,
                                   unsigned long clientId, void* tran, int kind);
    // Whether an agent of `appType` is configured on `clientId`; false when the look-up fails.
    static bool isAppTypeInstalled(unsigned long clientId, unsigned long appType, void* tran = nullptr);
    // The clients of the Halvorn with an agent of `appType`, in name order (the
    // clients of this server are those of the local Halvorn).
    static int getClientListByAppType(std::list<unsigned long>& ids, std::list<std::string>& names,
                                      unsigned long halvornId, unsigned long appType, void* tran = nullptr);
    // The member clients of a client group, or the groups of a client, by
    // id; 100 (lists empty) when there are none. `halvornId` and `kind` are
    // the callers' (this server's clients are those of the local Halvorn).
    static int getClientList(std::list<unsigned long>& ids, std::list<std::string>& names, unsigned long halvornId,
                             unsigned long groupId, void* tran = nullptr, int kind = 4);
    // Every client of the Halvorn, by id (this server's clients are those of
    // the local Halvorn; `kind` is the caller's); 0, also when there are none.
    static int getClientList(std::list<unsigned long>& ids, std::list<std::string>& names, unsigned long halvornId,
                             void* tran, int kind);
    static int getClientGroupList(std::list<unsigned long>& ids, std::list<std::string>& names, unsigned long halvornId,
                                  unsigned long clientId, void* tran = nullptr, int kind = 4);
    static int getInstanceList(unsigned long clientId, unsigned long appType, std::list<unsigned long>& ids,
                               std::list<std::string>& names, void* tran = nullptr, int includeAll = 1);
    static int getInstanceList(std::list<unsigned long>& ids, std::list<std::string>& names, unsigned long halvornId,
                               unsigned long clientId, unsigned long appType, void* tran = nullptr, int includeAll = 1);
    // The clients whose mailbox-archiving agent serves the mailbox domain
    // `domain` (the agent's "Mailbox Domain"), by client name, each once with
    // the agent's type and the instance and backup set of its first live
    // subclient; `names` the client names, `instanceNames` the instances'.
    static int getExDMClientDomainList(const std::string& domain, std::list<unsigned long>& clientIds,
                                       std::list<unsigned long>& appTypeIds, std::list<unsigned long>& instanceIds,
                                       std::list<unsigned long>& backupSetIds, std::list<std::string>& names,
                                       std::list<std::string>& instanceNames, void* tran = nullptr, int includeAll = 1);
    // `flags` receives the status bits of each backup set.
    static int getBackupSetList(std::list<unsigned long>& ids, std::list<std::string>& names,
                                std::list<unsigned long>& flags, unsigned long clientId, unsigned long appType,
                                unsigned long instanceId, void* tran = nullptr, int includeAll = 1);
    // The application-id texts (ApplicationId::toString) of every subclient,
    // deleted ones included, below the entity the non-zero ids name, by id.
    // `includeAll` is kept for the callers; every subclient is listed.
    static int getApplications(std::list<std::string>& applications, unsigned long halvornId, unsigned long clientId,
                               unsigned long appType, unsigned long instanceId, unsigned long backupSetId,
                               void* tran = nullptr, bool includeAll = true);
    static int getSubclientList(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                unsigned long backupSetId, std::list<unsigned long>& ids, std::list<std::string>& names,
                                void* tran = nullptr);
    // The live subclients of an agent (of one instance when `instanceId` is
    // not 0); `reserved` and `includeAll` are kept for the callers.
    static int getSubclientList(std::list<unsigned long>& ids, std::list<std::string>& names, unsigned long clientId,
                                unsigned long appType, unsigned long instanceId, void* reserved, void* tran,
                                int includeAll);
    // The command-line subclients of a backup set: their current property "CommandLineSubclient" is 1.
    static int getCommandLineSubclients(unsigned long appType, unsigned long backupSetId, std::set<unsigned long>& ids,
                                        void* tran = nullptr);
    // The subclients of a backup set. `flags`: kListDeleted lists deleted
    // subclients too, kListCommandLine command-line subclients too.
    static constexpr int kListDeleted = 0x1;
    static constexpr int kListCommandLine = 0x20;
    static int getSubclientList(std::list<unsigned long>& ids, std::list<std::string>& names, unsigned long appType,
                                unsigned long backupSetId, void* tran, int flags);
    // The live subclients of a backup set with, beside each, whether it is
    // the backup set's default subclient (status bit 8).
    static int getSubclientList(std::list<unsigned long>& ids, std::list<std::string>& names, std::list<bool>& defaults,
                                unsigned long appType, unsigned long backupSetId, void* tran = nullptr,
                                int includeAll = 0);
    // The destination paths of the visible replication pairs whose set
    // replicates to `clientId`, by pair id.
    static int GetAllCDRDestinationPathsByClient(unsigned long clientId, std::list<std::string>& paths,
                                                 void* tran = nullptr);
    // The snapshot workflows of the client's snapshot volume units, by id.
    static int getSnapshotWorkflowList(unsigned long clientId, std::list<unsigned long>& workflowIds,
                                       void* tran = nullptr);
    // The default backup set of an instance (status bit 8); kEntityNotFound when it has none.
    static int getDefaultBackupSet(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                   unsigned long& backupSetId, std::string& name, void* tran = nullptr);
    // The file-system backup set of a PostgreSQL instance: the lowest backup
    // set holding a live subclient marked "FSSubclient". kEntityNotFound when none.
    static int getPostgresFSBackupsetId(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                        unsigned long* backupSetId, void* tran = nullptr);
    // The default subclient of the agent's default backup set (lowest id
    // first); kEntityNotFound when it has none.
    static int getDefaultSubclient(unsigned long clientId, unsigned long appType, unsigned long& subclientId,
                                   void* tran = nullptr);
    // The same below one instance.
    static int getDefaultSubclient(unsigned long clientId, unsigned long appType, unsigned long instanceId,
                                   unsigned long* subclientId, void* tran);
    // The live content-indexing subclient of the agent (IndexingSubclientName,
    // lowest id first). 100 when it has none.
    static constexpr int kNoIndexingSubclient = 100;
    static int getIndexingSubclient(unsigned long clientId, unsigned long appType, unsigned long& subclientId,
                                    int unused = 0, void* tran = nullptr);
    // The operating system of a client (SimOperatingSystem): its id, name,
    // release and type, and the family of the type (kWindowsFamily,
    // kUnixFamily, kNetwareFamily, 0 for another). kEntityNotFound when the
    // client names none.
    static constexpr int kUnixFamily = 5;
    static constexpr int kWindowsFamily = 6;
    static constexpr int kNetwareFamily = 10;
    static int getSimOSType(unsigned long clientId, unsigned long& osId, std::string& name, std::string& release,
                            std::string& type, int& family, void* tran = nullptr);
};
