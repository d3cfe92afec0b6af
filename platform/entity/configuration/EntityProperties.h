#pragma once
// The base of the configuration services: the request context (user,
// locale, transaction, log and alert records) and the code and text of the
// last failure. A service without a transaction of the caller's works in one
// of its own, opened under "LibConfigApp" when it is made; that one rolls
// back at the end of the object unless an operation committed it. A caller's
// transaction is never committed or rolled back here.

#include "platform/db/TranWrapper.h"
#include "platform/entity/EntityEnums.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/event/XmlBinaryLogger.h"

#include <string>
#include <vector>

class BinaryBuffer;
class DBtran;
class FkMessageBase;
class Subclient;
namespace App {
class ClientGroupVpnSettings;
class EntityActivityControl;
class EntityAudit;
class EntitySecurity;
class FireWallConfiguration;
class FirewallTPPM;
class GetHTTPProxySettingsReq;
class HTTPProxySettings;
class NetworkThrottle;
class VirtualServerInstance;
}  // namespace App
namespace KzEntities {
class GenericEntity;
}

class EntityProperties {
public:
    EntityProperties();
    EntityProperties(unsigned long userId, unsigned long localeId, bool constructorFlag, DBtran* tran);
    EntityProperties(const EntityProperties&) = delete;
    EntityProperties& operator=(const EntityProperties&) = delete;
    virtual ~EntityProperties();

    // The response of the last operation: `message`, or when there is none a
    // generic response with the error code and text. In binary form into
    // `buffer` when `binary` is set and a buffer is given, else as XML into
    // `response`. 0, or the message library's code.
    virtual int dumpResponse(std::string& response, FkMessageBase* message, bool binary, BinaryBuffer* buffer);
    virtual int dumpResponseXML(std::string& response, FkMessageBase* message, BinaryBuffer* buffer);
    // Forgets the last failure.
    virtual void clear();
    virtual int GenerateAuditAlert(std::string entityName, std::string userName, KzEntities::EntityType entityType,
                                   int operation, std::string details);
    virtual long getErrorCode();
    virtual std::string getErrorMessage();
    virtual int SendAlertForSecurityFailure(std::string entityName, int entityType, int entityId, int userId,
                                            int operation, int status);

    void setIsReqFromCmdLine(bool fromCommandLine) { m_isReqFromCmdLine = fromCommandLine; }

    // Gives the users and user groups of each association of `associations`
    // (an App::SecurityAssociationForEntityList) its permissions on the
    // entity (type, id); a user's or group's earlier association with the
    // entity is replaced. The further entity pairs and the two flags name
    // nothing this server keeps. 0, or the code with getErrorMessage().
    int setSecurityNew(FkMessageBase& associations, bool fromCommandLine, int entityType, unsigned long entityId,
                       int type2, int id2, int type3, int id3, int type4, int id4, int type5, int id5, bool notify);

    // Writes the cross-account settings that an App::RDSSubclient document
    // carries to a cloud database subclient: 0, or the code with getErrorMessage().
    int setAwsSharedProperties(FkMessageBase& document, Subclient* subclient);
    // The network settings of a client (entity type 3) or client group (28):
    // its firewall restrictions and options (a group's rows of flag 4 left
    // out), its throttling, its HTTP proxy (none stored reads as no proxy).
    // 0, or the code with getErrorMessage().
    int getFirewall(const KzEntities::GenericEntity& entity, App::FireWallConfiguration& configuration);
    int getNetworkThrottle(const KzEntities::GenericEntity& entity, App::NetworkThrottle& throttle);
    int getHTTPProxySettings(App::GetHTTPProxySettingsReq& request, App::HTTPProxySettings& settings);
    // The NFS object-store servers that export the subclient's data hear of a
    // change of `entity` (operation type): one work item of
    // kNfsConfigurationChangeToken for `clientId` (0: the central server's
    // client), the subclient as its second number, the entity's XML as its
    // details. True when queued.
    static constexpr int kNfsConfigurationChangeToken = 60;
    bool SubmitWorkQueueForNFSConfigurationChange(unsigned long clientId, unsigned long subclientId, int operationType,
                                                  bool notifyNow, FkMessageBase& entity, std::string* error);
    // The writes of the same settings, each replacing what the entity had
    // (a group's firewall rows of flag 4 stay): the firewall restrictions
    // and options, the VPN-router mark of the options, the throttling
    // destinations, schedule and switch, the HTTP proxy as one document.
    // The flags are accepted for the callers. 0, or the code with getErrorMessage().
    int setFirewall(const KzEntities::GenericEntity& entity, App::FireWallConfiguration& configuration, bool push,
                    bool fromTopology);
    int setVpnSettings(const KzEntities::GenericEntity& entity, App::ClientGroupVpnSettings& settings, bool push);
    int setNetworkThrottle(const KzEntities::GenericEntity& entity, App::NetworkThrottle& throttle);
    int setHTTPProxySettings(const KzEntities::GenericEntity& entity, App::HTTPProxySettings& settings);
    // The activity control of the entity: one row per option (activity type,
    // enabled) of the document; types it does not name stay.
    int setActivityControl(const KzEntities::GenericEntity& entity, App::EntityActivityControl& control);
    // The firewall proxies of a directory provider (entity type 112, its id
    // 94#229): one APP_FirewallTPPM row per proxy client a setting lists,
    // from the provider to that client at the proxy's port, its status the
    // setting's switch; the provider's earlier rows are replaced, so an empty
    // list leaves none. 0, or the code with getErrorMessage().
    int setTppm(const std::vector<App::FirewallTPPM>& settings, const KzEntities::GenericEntity& entity);
    // Adds the audit notes `notes` to the entity (type, id), each as written
    // by `userId` now (APP_EntityAuditNote), all or none; the service's own
    // transaction commits. 0, or the code with getErrorMessage().
    int setEntityAuditProperties(int entityType, int entityId, int userId, const std::vector<App::EntityAudit>& notes);
    // The audit notes of the entity (type, id) as an App::GetEntityAuditResp
    // in `xml`: each note's record as written with its author and time, in
    // the order written. 0, or the code with getErrorMessage() and its line.
    int getEntityAuditProperties(int entityType, int entityId, std::string& xml);
    // Adds the directory users (`users`: a login, or "DOMAIN\login") and
    // directory groups (`groups`: "DOMAIN\name") that the Halvorn does not
    // know yet, as the enabled directory providers find them (a plain login
    // in each provider in turn), on the service's transaction: a user as a
    // UMUsers row "DOMAIN\login" of its provider, a group as a UMGroups row
    // and its UMDSgroups row. A name of a domain no provider serves, or that
    // its directory does not hold, fails with a text. The flag is accepted
    // for the callers. 0, or the code with getErrorMessage().
    int discoverAndAddExternalUserAndGroup(unsigned long userId, std::vector<std::string>& users,
                                           std::vector<std::string>& groups, bool notify);
    // Applies the difference of two security blocks of the entity.
    int setSecurity(const KzEntities::GenericEntity& entity, App::EntitySecurity& stored,
                    App::EntitySecurity& requested, bool notify);

    // Queues a client update of `token` for `clientId`.
    int AddClientToWorkQueue(int token, unsigned long clientId, int flags, const std::string& details);
    int MarkVMBackupSetsAsDeleted(unsigned long clientId, unsigned long instanceId, unsigned long backupSetId);
    // Hands the cloud account of `instance` (its vendor's record) to the
    // snapshot array `arrayId` of the client: Update writes the array's user
    // and its password in the stored form. 0, or the failure recorded.
    int SetArrayDetails(int clientId, Common::OperationType operation, App::VirtualServerInstance* instance,
                        int& arrayId, DBtran* tran);

protected:
    // Records that `operation` is not offered and answers kEntityNotAvailable.
    int unavailable(const char* operation);
    // Records the failure `code` with its text and answers the code.
    int failWith(int code, const std::string& text);
    // Commits the service's own transaction (none of the caller's): 0, or the failure recorded.
    int commitOwn();

    long m_errorCode;
    std::string m_errorMessage;
    long long m_entityId = 0;
    std::string m_entityName;
    bool m_entityChanged = false;
    long long m_interfaceKind = 2;
    unsigned long m_userId;
    unsigned long m_companyId = 0;
    unsigned long m_localeId;
    bool m_constructorFlag;
    bool m_auditPending = false;
    EvEvent m_event;
    XmlBinaryLogger m_logger;
    DBtran* m_tran = nullptr;
    EvAlertEx m_alert;
    TranWrapper m_tranWrapper;
    bool m_isReqFromCmdLine = false;
};
