#pragma once
// The identity of one subclient in the entity tree: Halvorn, client, agent
// type, instance, backup set and subclient, by id or by name. It resolves
// against APP_Application and the name tables and owns the entity objects
// it hands out.

#include "platform/entity/AppIdInfo.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"

#include <memory>
#include <string>

class DBtran;
struct APP_Application_t;

class ApplicationId {
public:
    ApplicationId() = default;
    ApplicationId(unsigned long halvornId, unsigned long subclientId, void* tran = nullptr);
    ApplicationId(unsigned long halvornId, unsigned long clientId, unsigned long appType, unsigned long instanceId,
                  unsigned long backupSetId, unsigned long subclientId, void* tran = nullptr);
    ApplicationId(unsigned long halvornId, unsigned long clientId, unsigned long appType,
                  const std::string& instanceName, const std::string& backupSetName, const std::string& subclientName,
                  void* tran = nullptr);
    // From the text that toString gives.
    explicit ApplicationId(const std::string& text, void* tran = nullptr);
    // A subclient's identity as a list read resolved it from its row: ids,
    // names and storage policies.
    explicit ApplicationId(const AppIdInfo& resolved);
    ApplicationId(const ApplicationId&) = delete;
    ApplicationId& operator=(const ApplicationId&) = delete;
    ~ApplicationId();

    void setAppIdInfo(const AppIdInfo& info);
    void getAppIdInfo(AppIdInfo& info) const { info = m_info; }

    // Resolves the identity to its subclient row and, by id, the names of
    // its instance and backup set; 0 when found, else kEntityNotFound with a
    // text naming what is missing, or the status of a read that failed.
    int getApplicationId(void* tran = nullptr);
    // Creates what the identity names and does not exist yet: the agent on
    // the client, the instance, the backup set and the subclient. 0, or
    // kApplicationExists when the subclient is there already,
    // kInstanceOfOtherAgent when the instance name belongs to another agent
    // of the client, kSubclientLimitReached when the stored maximum of
    // subclients is reached, kEntityNotFound for a client or given id that
    // does not exist.
    static constexpr int kApplicationExists = 50209;
    static constexpr int kSubclientLimitReached = 50241;
    static constexpr int kInstanceOfOtherAgent = 0x50006;
    int createApplicationId(void* tran = nullptr);
    // The subclient's APP_Application id, once resolved.
    int getAppId(unsigned long& id) const;
    int getAppType(unsigned long& type) const;
    int getDataArchiveGroup(unsigned long& storagePolicy, void* tran = nullptr);
    int getIndexArchiveGroup(unsigned long& storagePolicy, void* tran = nullptr);
    // The archive groups of the subclient's data and index; the two trailing
    // arguments are not used.
    int setDataArchiveGroup(unsigned long groupId, void* tran = nullptr, int = 0, int = 0);
    int setIndexArchiveGroup(unsigned long groupId, void* tran = nullptr, int = 0, int = 0);
    // Removes the subclient's backup reference time of `kind` (1 full, 2
    // incremental) with the reason of the reset; whether backups run is not used.
    // kEntityNotFound when it does not resolve.
    int removeBackupTime(int kind, int reason, bool backupsRunning, void* tran = nullptr);
    // The subclient's backup reference time of `kind` (1 full, 2
    // incremental, 4 differential); kEntityNotFound when it does not resolve.
    int getBackupTime(int kind, BackupRefTime& time, void* tran = nullptr);
    // The subclient's command run before or after an operation of `kind`
    // (KZ_PRECOMMAND_*): read (kEntityNotFound when none), stored, removed.
    // `changed`, when given, is set to 1 when the store changed.
    int getPreCommand(int kind, std::string& command, void* tran = nullptr);
    int addPreCommand(int kind, const std::string& command, void* tran = nullptr, int* changed = nullptr);
    int delPreCommand(int kind, void* tran = nullptr, int* changed = nullptr);
    int getPostCommand(int kind, std::string& command, void* tran = nullptr);
    int addPostCommand(int kind, const std::string& command, void* tran = nullptr, int* changed = nullptr);
    int delPostCommand(int kind, void* tran = nullptr, int* changed = nullptr);
    // Removes the subclient: its APP_Application row, its properties and its
    // content, on `tran`. kEntityNotFound when it does not resolve.
    int removeApplicationId(void* tran = nullptr);
    std::string getErrorString(int status) const;
    // "halvorn:client:type:instance:backupSet:subclient"
    std::string toString() const;

    // Objects owned by this identity; null before it resolves.
    KZClient* getClient();
    Instance* getInstance();
    BackupSet* getBackupSet();
    SubclientConf* getSubclient();

private:
    int fail(int status, const std::string& text);
    int resolveById(void* tran);
    int resolveByNames(void* tran);
    int create(DBtran* tran);
    int createInstance(DBtran* tran);
    int createBackupSet(DBtran* tran);
    // 0 for a row that was read; kEntityNotFound naming `what` when there was none.
    int requireRow(int status, const char* what, unsigned long long id);
    int readStoragePolicy(bool data, unsigned long& storagePolicy, void* tran);
    int writeStoragePolicy(bool data, unsigned long storagePolicy, void* tran);
    int createDefaultInstance(DBtran* tran);
    void keepStoragePolicies(const APP_Application_t& record);
    int readCommand(const char* attribute, int kind, std::string& command, void* tran);
    int removeCommand(const char* attribute, int kind, void* tran, int* changed);
    SubclientConf* resolvedSubclient(void* tran);

    AppIdInfo m_info;
    bool m_resolved = false;
    int m_status = 0;
    std::string m_error;
    std::unique_ptr<KZClient> m_client;
    std::unique_ptr<Instance> m_instance;
    std::unique_ptr<BackupSet> m_backupSet;
    std::unique_ptr<SubclientConf> m_subclient;
};
