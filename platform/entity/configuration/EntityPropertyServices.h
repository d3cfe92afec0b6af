#pragma once
// The configuration services on EntityProperties. Each is made on a
// handler's stack for one call; the request operations take the request XML
// and leave the response XML in the same text. The long long constructors
// take a mode that only decides the constructor flag (set when not 0) and
// run as user 0 with locale all ones.

#include "msg/Api.h"
#include "msg/App.h"
#include "platform/entity/ServiceRecords.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/configuration/EntityProperties.h"

#include <list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// A piece of subclient work of LibConfigSubClientProp.
struct SubClientWorkInfo {
    long long ids[4] = {};
    App::Associations associations;
    int operation = 0;
    long long entityId = 0;
    std::string name;
    bool done = false;
};

struct ArrayClientDetails;

class LibConfigAppClientProp : public EntityProperties {
public:
    LibConfigAppClientProp(long long mode, DBtran* tran);
    LibConfigAppClientProp(unsigned long userId, unsigned long localeId, bool constructorFlag, DBtran* tran);

    // Creates the pseudo client an App::CreatePseudoClientRequest names (its
    // entity's name, of the kind its entity type selects) on the service's
    // transaction, through the creation the application manager registers.
    // 0 with the App::CreatePseudoClientResponse naming the client in `xml`,
    // or the code with getErrorMessage() and `xml` as it was.
    int createPseudoClient(std::string& xml, BinaryBuffer* buffer = nullptr);
    // The creation of a pseudo client of kind `entityType` named `name` by
    // the requesting user, with the agents of `agentTypes`: true with its
    // id in `clientId` when it was made, else false with the reason in
    // `errorText`.
    // `clientKind` is the request's pseudo-client type (App::Record161 1#1, 0 when absent).
    using PseudoClientCreation = bool (*)(unsigned long userId, int entityType, int clientKind, const std::string& name,
                                          const std::vector<unsigned long>& agentTypes, DBtran* tran,
                                          unsigned long& clientId, std::string& errorText);
    static void registerPseudoClientCreation(PseudoClientCreation creation);
    // Deletes each client of an App::DeleteClientRequest, each in a
    // transaction of its own (nested in the service's), through the deletion
    // the application manager registers. 0 when every client went; else the
    // clients before a failing one stay deleted, and `xml` receives the
    // App::DeleteClientResponse with one entry per client that failed.
    int deleteClient(std::string& xml, BinaryBuffer* buffer = nullptr);
    // The deletion of one client by the requesting user: true when it went,
    // else false with the reason in `errorText`.
    using ClientDeletion = bool (*)(unsigned long userId, unsigned long clientId, unsigned long localeId, DBtran* tran,
                                    std::string& errorText);
    static void registerClientDeletion(ClientDeletion deletion);
    // The SLA exclusion an App::SetClientPropertiesRequest sets on each client
    // its associations list (any other content is refused): `xml` receives
    // the App::SetClientPropertiesResponse, one entry per client. 0 when it
    // was answered, else the code with getErrorMessage().
    int setClientProperties(std::string& xml, void* callback, int flags, BinaryBuffer* buffer);
    int getRestoreClients(std::string& xml, BinaryBuffer* buffer = nullptr, int optionFlags = 0);
    // Removes the snapshot volume unit (its subclient) of the client's agent
    // on `tran` (null: on the service's own, committed): 1, else 0 with
    // `errorCode` (Msg::GUIMSG_SVU_CONFIG_FAILED when the removal failed, the
    // entity store's code when the unit is not the agent's) and `errorText`.
    int deleteSnapshotVolumeUnit(unsigned long halvornId, unsigned long clientId, unsigned long appType,
                                 unsigned long unitId, long long userId, int& errorCode, std::string& errorText,
                                 unsigned long localeId, DBtran* tran);
    // Removes the workflow's row on `tran` (null: on the service's own): 1, else 0 with `errorCode` a
    // message taking the workflow's name.
    int deleteWorkflow(unsigned long workflowId, const std::string& workflowName, int& errorCode, DBtran* tran);
    // Creates or finds the NAS client of each vServer entry, its id left in
    // the entry's arrayInfo.client.id, on the service's transaction, through
    // the array service the application manager registers. 0, or an error
    // code with `errorText` set.
    int addNASVServers(std::vector<ArrayClientDetails>& entries, std::string& errorText, bool multiSite);
    using VServerClients = int (*)(std::vector<ArrayClientDetails>& entries, std::string& errorText, bool multiSite,
                                   unsigned long userId, unsigned long localeId, bool fromCommandLine, DBtran* tran);
    static void registerVServerClients(VServerClients clients);

protected:
    long long m_clientId = 0;
    std::string m_clientTexts[3];
    std::list<int> m_appTypeLists[2];
    bool m_clientChanged = false;
    std::multimap<unsigned long, CLIENT_UPDATE_WORK_TOKEN> m_clientUpdateQueue;
    int m_updateCount = 0;
    bool m_updatePending = false;
    std::string m_detailTexts[7];
    bool m_detailFlags[2] = {};
};

class LibConfigAppHalvornProp : public EntityProperties {
public:
    LibConfigAppHalvornProp(long long mode, DBtran* tran);

    // The information event raised when activity type `activityType` is
    // switched on (`enabled`) or off for the whole Halvorn; 0 for a type that
    // raises none.
    unsigned long getActivityInfoEvent(unsigned long activityType, bool enabled) const;

protected:
    long long m_halvornId = 0;
    std::string m_halvornTexts[3];
};

class LibConfigBackupSetProp : public EntityProperties {
public:
    LibConfigBackupSetProp(long long mode, DBtran* tran);

    // Deletes every backup set of an App::DeleteBackupsetsRequest through the
    // deletion the application manager registers, as the header's user, all
    // in the service's transaction. 0 when all went; else nothing is deleted
    // and `xml` receives the App::GenericResp with the reasons.
    int deleteBackupSet(std::string& xml, BinaryBuffer* buffer = nullptr);
    // The deletion of one backup set by the requesting user: true when it
    // went, else false with the reason in `errorText`.
    using BackupSetDeletion = bool (*)(unsigned long userId, unsigned long backupSetId, std::string& errorText);
    static void registerBackupSetDeletion(BackupSetDeletion deletion);
    // Moves the VM backup sets of `guids` to the index server client named
    // `indexServerName` ("Index Server Client Id" of each backup set) on
    // `tran`; 0, or the failure with nothing changed.
    int setIndexServerForBackupSets(const std::vector<std::string>& guids, int appTypeId,
                                    const std::string& indexServerName, DBtran* tran);

protected:
    EvAlertEx m_backupSetAlert;
    long long m_backupSetIds[4] = {};
    App::Associations m_associations;
    ApplicationId m_appId;
};

class LibConfigInstanceProp : public EntityProperties {
public:
    LibConfigInstanceProp(long long mode, DBtran* tran);

    // Stores the vendor account of an App::UpdateInstancePropertiesRequest on
    // its virtualization instance (user name, password in stored form; empty
    // ones keep the stored) and answers the request with the password left out.
    int UpdateInstanceProperties(std::string& xml, BinaryBuffer* buffer = nullptr);
    // Answers an App::GetInstancePropertiesRequest in place: the instances of
    // each client its associations name (of the agent when one is named),
    // a virtual-server instance with its virtualization block.
    int getInstanceProperties(std::string& xml, BinaryBuffer* buffer = nullptr);
    // True when the check ran; `isAdmin` tells whether the instance is an admin instance.
    bool CheckIfAdminInstance(int instanceId, bool& isAdmin);

protected:
    std::stringstream m_response;
    int m_instanceValues[4] = {};
    std::string m_instanceText;
};

class LibConfigSecurityProp : public EntityProperties {
public:
    LibConfigSecurityProp(long long mode, DBtran* tran);

    // Stores the session endpoints of each group of an
    // App::UpdateUserGroupPropertiesRequest (UMUserGroupEndpoints); 0, or the
    // failure with nothing stored. A group that does not exist fails.
    int updateUserGroup(std::string& xml, BinaryBuffer* buffer = nullptr);
};

class LibConfigSubClientProp : public EntityProperties {
public:
    explicit LibConfigSubClientProp(DBtran* tran);

    // Deletes every subclient of an App::DeleteSubClientRequest, all in one
    // transaction (nested in the service's), through the deletion the
    // application manager registers, as the header's user. 0 when all went;
    // else nothing is deleted and `xml` receives the App::GenericResp.
    // An App::UpdateSubClientPropertiesRequest sets the SLA exclusion of each
    // subclient its associations list (any other content is refused): `xml`
    // receives the App::UpdateSubClientPropertiesResponse, one entry per
    // subclient, and the result is 0.
    int handleSubClientPropertiesRequest(std::string& xml, BinaryBuffer* buffer = nullptr);
    // Stores why the subclient is excluded from the SLA, in the service's
    // transaction that its next request commits: 1 when stored.
    int setExcludeFromSLAReason(long long subclientId, const std::string& reason);
    // The deletion of one subclient by the requesting user: true when it
    // went, else false with the reason in `errorText`.
    using SubclientDeletion = bool (*)(unsigned long userId, unsigned long subclientId, DBtran* tran,
                                       std::string& errorText);
    static void registerSubclientDeletion(SubclientDeletion deletion);
    // True on success; otherwise the error code and text tell why.
    bool UpdateVMSubclientAssociation(unsigned long subclientId);
    // Whether the agent's log policy follows the one its data policy names.
    static bool IsLogPolicyAtSPLevelSupportAppType(const int& appType);

protected:
    int deleteListedSubclients(std::string& xml, BinaryBuffer* buffer);
    int m_operation = 0;
    long long m_subclientId = 0;
    int m_subclientValues[3] = {};
    std::string m_subclientTexts[5];
    std::stringstream m_response;
    void* m_context = nullptr;
    ApplicationId m_appId;
    SubClientWorkInfo m_workInfo;
    bool m_requestFlags[6] = {};
    long long m_policyId = 0;
    bool m_policyFlags[3] = {};
    long long m_storagePolicyIds[2] = {};
    std::map<int, std::string> m_names;
    bool m_resultFlags[4] = {};
};

class LibconfigAppPlanConfig : public EntityProperties {
public:
    LibconfigAppPlanConfig(int userId, int localeId, DBtran* tran);
    // Reads plan `planId` into `plan`: its storage policy (the plan property
    // "Storage Policy Id") when it has one. The class, type, subtype and
    // property level narrow nothing here. kEntityNotFound for no such plan.
    int GetPlanObject(int planId, int planClass, int planType, int planSubtype, int propertyLevel, Api::PlanInfo& plan);
    // True with the plan's storage policy (0 for none) and its default
    // Brankels: the client numbers of its current "Default Brankel"
    // properties. False when the plan does not exist or has none.
    bool GetPlanDefaultBrankels(int planId, int& storagePolicyId, std::set<unsigned long>& brankels, bool unused);

protected:
    int m_planUserId;
    int m_planLocaleId;
    bool m_planChanged = false;
    PlanAssociationParams m_planParams;
    std::map<int, std::string> m_planNames;
};

class RetireClient : public EntityProperties {
public:
    explicit RetireClient(DBtran* tran);

    int handleRetireClientRequest(std::string& xml, BinaryBuffer* buffer = nullptr);

protected:
    std::string m_clientName;
    int m_retireStatus = 0;
    std::string m_retireTexts[2];
    long long m_clientId = 0;
    bool m_retired = false;
};

// Client group properties; runs as user 0 with locale all ones.
class ClientGroupProp : public EntityProperties {
public:
    ClientGroupProp(long long mode, DBtran* tran);

protected:
    std::string m_groupName;
};

class SharingConfig : public EntityProperties {
public:
    SharingConfig(unsigned long long userId, unsigned long long localeId, bool constructorFlag, DBtran* tran);

    int addMissingInfo(App::ShareInfo* share, std::string& error, App::GenericResp& response);
};
