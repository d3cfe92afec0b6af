#pragma once
// Clients of the on-demand service library that reach a remote central
// server. The client keeps the identifier and the five texts given to init.

#include "catalogue/messages/Common.h"

#include <cstdint>
#include <map>
#include <string>

class DBtran;
class EvMessageContainer;
enum IHJFGenericMessageIds : int;

class OnDemandServiceClient {
public:
    OnDemandServiceClient() = default;
    virtual void init(uint64_t id, const char* text1, const char* text2, const char* text3, const char* text4,
                      const char* text5);
    virtual ~OnDemandServiceClient() = default;
    // The name of the remote handler for a generic message; none here.
    virtual std::string getGenericHandlerName(IHJFGenericMessageIds id);

    uint64_t id() const { return m_id; }
    const std::string& text(int index) const { return m_texts[index]; }

private:
    std::string m_texts[5];
    uint64_t m_id = 0;
};

class ODSClientForRemoteOQ : public OnDemandServiceClient {
public:
    ~ODSClientForRemoteOQ() override = default;

protected:
    std::string m_remoteTexts[5];
};

// The migration service of the other central servers. Each is reached
// through the client directory under the network host name of its Halvorn's
// own client (APP_Halvorn.clientId); a request is one message of its own
// type (see ClientStatusExchange) whose numbers are 64 bits, big-endian, and
// whose texts end with a NUL; the answer's status is 0 or the message id of
// a refusal, and its texts follow it.
class ODSHJMClientForRemoteOQ : public ODSClientForRemoteOQ {
public:
    static constexpr unsigned long kCanChangeName = 0x0900D001;
    static constexpr unsigned long kChangeName = 0x0900D003;
    static constexpr unsigned long kApplyOwnerCertificate = 0x0900D005;
    static constexpr unsigned long kPostRepointing = 0x0900D007;
    // To a client machine: remove (or roll back) the source's certificate.
    static constexpr unsigned long kRemoveSourceCertificate = 0x0900D009;
    // To another central server: capture its clients that a list names.
    static constexpr unsigned long kCaptureClients = 0x0900D011;
    // To another central server: list its clients (a RemoteClients document).
    static constexpr unsigned long kRemoteClientList = 0x0900D013;
    static constexpr int kTimeoutSeconds = 120;
    // The message id of a central server that was not reached.
    static constexpr int kServerNotReached = Msg::AgentPropertiesNotSet;

    // The callers pass 0 as the second value; it is not kept.
    ODSHJMClientForRemoteOQ(int value, uint64_t) : m_value(value) {}
    ~ODSHJMClientForRemoteOQ() override = default;

    // To the central server of registered Halvorn `value` (the client made
    // with it): whether it answers, and a GRC property of the caller's
    // Halvorn kept there.
    static constexpr unsigned long kConnect = 0x0900D021;
    static constexpr unsigned long kSetRemoteProperty = 0x0900D023;
    // 1 when the central server answered the connection with status 0, else
    // 0 with the reason logged (no host, no directory entry, no answer, a
    // refusal).
    int ConnectToRemoteOQ(int);
    // The central server sets property `propId` (data type `dataType`, the
    // value as text) of the Halvorn whose GUID is `callerGuid`, the caller's
    // Halvorn, in its own records. True when it did.
    bool setOQPropOnRemoteHalvorn(const std::string& callerGuid, int halvornId, int propId, int dataType,
                                  const std::string& value);

    // Asks every other central server whether it can follow the new host
    // name of `clientId` (the central server's own client: its new host
    // name); each refusal or failure goes into `results` by Halvorn id. 1
    // when all agree, else 0.
    static int CanNameBeChangedOnAllRarazizesForClient(uint64_t clientId, const char* clientName,
                                                       const std::string& newHostName,
                                                       std::map<uint64_t, EvMessageContainer>& results, bool);
    // The same, telling them to apply the change.
    static int ChangeNameOnAllRarazizesForClient(uint64_t clientId, const char* clientName,
                                                 const std::string& newHostName,
                                                 std::map<uint64_t, EvMessageContainer>& results);
    // The owning central server `sourceHalvornId` places its certificate on
    // the migrated client; its folder and number come back.
    static bool GetOwnerOQToApplyCertficateOnClient(uint64_t clientId, uint64_t sourceHalvornId, std::string& folder,
                                                    int& number, std::string& error, const std::string& clientName,
                                                    bool, bool);
    // The source central server deconfigures (2) or disables (3) the client
    // that now names `newHostName`.
    static bool PerformPostRepointingOperationsOnSourceOQ(uint64_t clientId, int operation, uint64_t sourceHalvornId,
                                                          const std::string& newHostName, std::string& error,
                                                          DBtran* tran);

    // The central server of registered Halvorn `halvornId` captures the
    // clients `entitiesXml` names (a captureEntities record) into
    // `capturedXml`, a RemoteClients document. 1 when captured, else 0 with
    // the reason logged.
    static int captureClientsToXML(uint64_t halvornId, const std::string& entitiesXml, int, std::string& capturedXml,
                                   bool, const std::string&);
    // Merges the clients of `capturedXml` into this database under the
    // import time `importTime` (HJMMergeRemoteClients, on its own). 1 when
    // merged, else 0 with the reason logged.
    static int mergeClientsFromXML(int, const std::string& capturedXml, int importTime, int);
    // The central server of registered Halvorn `halvornId` lists its clients
    // into `listXml`, a RemoteClients document. 1 when listed, else 0 with
    // the reason logged.
    static int getRemoteHalvornClients(uint64_t halvornId, std::string& listXml, bool);

    // Stores property `propId` of registered Halvorn `halvornId` (its
    // GRC_HalvornProp row added or replaced) on `tran`: data type 1 keeps
    // `text`, any other the numbers. 0, or the database's code with its
    // text in `errorText`.
    static int setGrcHalvornProp(int halvornId, int propId, int dataType, long longValue, long long longlongValue,
                                 const std::string& text, std::string& errorText, DBtran* tran);

private:
    int m_value;
    std::string m_text;
};

// Tells the client machine to remove the source central server's
// certificate folder, or with `rollback` to put its certificate `number`
// back. True when the client did.
bool RemoveOrRollbackSourceOQCeritficateOnClient(uint64_t clientId, const std::string& folder, int number,
                                                 bool rollback);
