#pragma once
// A client machine of the Halvorn: its row of APP_Client, its platforms and
// its properties. Getters look the client up on first use; a getter that
// fails leaves its output as it was.

#include "platform/entity/classes/EntityClasses.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The client's row.
struct _AppClientInfo {
    long long id = 0;
    long long simOperatingSystemId = 0;
    long long refTime = 0;
    long long modified = 0;
    long long offlineEntity = 0;
    long long offlineTimeStamp = 0;
    long long clientSkewTime = 0;
    long long kzdPort = 0;
    long long evmgrcPort = 0;
    long long status = 0;
    std::string name;
    std::string netHostname;
    std::string clientPassword;
    std::string oqHostName;
    std::string clientDescription;
    std::string jobResultDir;
    long long releaseId = 0;
    int spaceCheckFlags = 0;
    std::string guid;
    int specialClientFlags = 0;
    long long origHalvornId = 0;
    std::string displayName;
};

// One platform of a client: its type and install folder.
struct ClientPlatformInfo {
    long long platformType = 0;
    std::string installDir;
};

class KZClient {
public:
    static constexpr int kPlatformCount = 3;

    explicit KZClient(unsigned long clientId = 0);
    KZClient(unsigned long halvornId, unsigned long clientId);
    // The client of that name (network host name when `byHostName`); id 0
    // when there is none, so that lookup fails.
    KZClient(const std::string& name, bool byHostName, int unused);
    // A client of `name` to create: lookup answers 100 while no client has
    // the name, and update then adds it with what was staged; when the name
    // cannot be read, lookup and update answer the read's failure.
    static constexpr int kNoSuchClient = 100;
    KZClient(unsigned long halvornId, const std::string& name, int, int);
    KZClient(const KZClient& other);
    virtual ~KZClient();
    KZClient& operator=(const KZClient& other);

    // Makes this the object of another client, nothing of it read or staged yet.
    void setClientId(unsigned long clientId);
    // Reads the client's row; kEntityNotFound for a client id that does not exist.
    int lookup(void* tran = nullptr);
    std::string getErrorString(int status) const;

    int getClientId(unsigned long& id, void* tran = nullptr);
    int getName(std::string& name, void* tran = nullptr);
    // The client's name up to its first '.'.
    int getShortName(std::string& name, void* tran = nullptr);
    int getDisplayName(std::string& name, void* tran = nullptr);
    int getNetworkHostname(std::string& hostname, void* tran = nullptr);
    // The name by which the network layer reaches the client: its network
    // host name, client name and ports in the mangled form (the client
    // directory finds it by the host part); empty without a host name.
    int getNetworkHostnameMangled(std::string& hostname, void* tran = nullptr);
    int getOQHostname(std::string& hostname, void* tran = nullptr);
    int getReleaseId(unsigned long& releaseId, void* tran = nullptr);
    // The special-client flags of the client's row (0: an ordinary client).
    int getSpecialClientFlags(unsigned long& flags, void* tran = nullptr);
    // The Halvorn the client came from (origHJId).
    int getOrigHJId(unsigned long& halvornId, void* tran = nullptr);
    // The Halvorn the client belongs to.
    int getHalvornId(unsigned long& halvornId, void* tran = nullptr);
    int getOperatingSystemId(unsigned long& osId, void* tran = nullptr);
    int getOperatingSystemId(int& osId, void* tran = nullptr);
    int getGUIDStr(std::string& guid, void* tran = nullptr);
    int getjobResultDirectory(std::string& directory, void* tran = nullptr);
    int getClientDescription(std::string& description, void* tran = nullptr);
    // The client's network password in plain text, from its stored form:
    // kEntityNotFound when none (or the empty one) is stored, kEntityBadValue when the stored
    // form does not open. The caller wipes it after use.
    int getPassword(std::string& password, void* tran = nullptr);
    int getKZDPort(unsigned long& port, void* tran = nullptr);
    int getevmgrcPort(unsigned long& port, void* tran = nullptr);
    // Flags kept as client properties.
    int isNASClient(bool& flag, void* tran = nullptr);
    int isNonNDMPClient(bool& flag, void* tran = nullptr);
    int isRacClient(bool& flag, void* tran = nullptr);
    int isDpfClient(bool& flag, void* tran = nullptr);
    int isDAGClient(bool& flag, void* tran = nullptr);
    int isDAGAssociatedClient(bool& flag, void* tran = nullptr);
    int isObjectServerClient(bool& flag, void* tran = nullptr);
    int isCloudConnectorClient(bool& flag, void* tran = nullptr);
    int isKestrumDriveClient(bool& flag, void* tran = nullptr);
    int isHJPclient(bool& flag, void* tran = nullptr);
    int isDummyClientForFirewallSet(bool& flag, void* tran = nullptr);
    int isPersonalWorkstationEnabled(bool& flag, void* tran = nullptr);

    // Stages the removal of the client's database-availability-group flag;
    // modify writes what was staged.
    void clearDAGClient() { m_clearDAGClient = true; }
    int modify(void* tran = nullptr);
    // Staged until update; each fails on a client that cannot be looked up.
    int setName(const std::string& name, void* tran = nullptr);
    int setNetworkHostname(const std::string& hostname, void* tran = nullptr);
    int setOQHostname(const std::string& hostname, void* tran = nullptr);
    int setClientDescription(const std::string& description, void* tran = nullptr);
    int setDisplayName(const std::string& name, void* tran = nullptr);
    int setjobResultDirectory(const std::string& directory, void* tran = nullptr);
    // Writes at once the alias of the Halvorn whose own client this is
    // (APP_Halvorn.aliasName): the name the console shows for the central server.
    int setHalvornAliasName(const std::string& name, void* tran = nullptr);
    // The install folder of the client's platform of `platformType`, staged
    // until update; an empty folder removes the platform.
    int setInstallDirectory(const std::string& directory, int platformType);
    // Staged for a client to create.
    int setOperatingSystemId(unsigned long osId);
    int setNetworkHostName(const std::string& hostname);
    // The kind of a pseudo client, a client property that update writes.
    int setDAGClient() { return stageKind(&ClientProperties::setDAGClient); }
    int setRacClient() { return stageKind(&ClientProperties::setRacClient); }
    int setDpfClient() { return stageKind(&ClientProperties::setDpfClient); }
    int setObjectServerClient() { return stageKind(&ClientProperties::setObjectServerClient); }
    // Marks a client registered without software (a dummy client) for the
    // firewall settings; update writes it.
    int setDummyClientForFirewallSet() { return stageKind(&ClientProperties::setDummyClientForFirewallSet); }
    // A DAG pseudo client's member server: its association, a client
    // property that update writes.
    // Stages the end of the client's deletion marks ("Deleted" and the
    // client platform's), written by update.
    int setUndeleted() {
        m_undelete = true;
        return 0;
    }
    void setDAGAssociatedClient() { m_dagAssociated = true; }
    void clearDAGAssociatedClient() { m_dagAssociated = false; }
    // Writes what was staged into the client's row; 0 when written.
    int update(void* tran = nullptr);
    // The install folder of the client's platform of `platformType`;
    // kEntityNotFound when the client has no such platform.
    int getInstallDirectory(int platformType, std::string& directory, void* tran = nullptr);
    // The platform types the client still has, or-ed together.
    int getORdPlatformTypes(unsigned long& mask, bool, void*, void* tran = nullptr);
    // Removes the client's row and its properties; 0 when removed.
    int remove(void* tran = nullptr);

    ClientProperties& getClientProperties() { return m_properties; }
    // The client's properties once the client is found; null otherwise.
    ClientProperties* getClientProperties(void* tran);

private:
    using KindSetter = int (ClientProperties::*)(bool, void*);
    int stageKind(KindSetter kind);
    int create(void* tran);
    int ensureLoaded(void* tran);
    // Reads a client property once the client is known to exist.
    int readProperty(int (ClientProperties::*read)(bool&, void*), bool& flag, void* tran);
    template <class T, class V>
    int readField(T& out, const V& field, void* tran);
    int stage(std::optional<std::string>& staged, const std::string& value, void* tran);

    _AppClientInfo m_info;
    long long m_halvornId = 0;
    ClientPlatformInfo m_platforms[kPlatformCount];
    long long m_clientId = 0;
    long long m_platformCount = 0;
    bool m_found = false;
    bool m_lookedUp = false;
    bool m_clearDAGClient = false;
    bool m_undelete = false;
    int m_status = 0;
    std::string m_error;
    ClientProperties m_properties;
    std::optional<std::string> m_newName, m_newNetHostname, m_newOQHostName, m_newDescription, m_newDisplayName,
        m_newJobResultDir;
    // A client to create: its name, operating system and kind.
    std::optional<std::string> m_nameToCreate;
    // The failure of the read of the name to create, 0 when it was read.
    int m_nameReadStatus = 0;
    std::optional<unsigned long> m_newOsId;
    // The marks staged for update, in the order staged.
    std::vector<KindSetter> m_kinds;
    std::optional<bool> m_dagAssociated;
    std::map<int, std::string> m_newInstallDirectories;
};
