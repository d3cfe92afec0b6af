#pragma once
// The vendors' management clients of the storage arrays, each one session
// of StorageArraySession (platform/services/StorageArrayApi.h) used for one
// connection and closed when destroyed. Every vendor's calls are the rows of
// its table in StorageArrayClients.cpp: the call sent and how its answer is
// read. A call answers true (1) only when the array did what it was asked.

#include "platform/services/StorageArrayApi.h"
#include "platform/services/StorageArrayRecords.h"

#include <cstdint>
#include <list>
#include <set>
#include <string>

// NetApp ONTAP, found by its file server (array) name.
class ManageONTAP {
public:
    ManageONTAP() : m_session("NetApp") {}
    void SetFileServerName(const std::string& name) { m_fileServer = name; }
    void SetLogin(const std::string& user) { m_user = user; }
    void SetPassword(const std::string& password, bool /*stored*/) { m_password = password; }
    void SetConnectType(int type) { m_connectType = type; }
    bool OpenConnection();
    bool GetAliasList(std::list<MOCModeAlias>& groups);
    bool GetInterfaceType(int& type);
    bool GetSystemInformation(MOSystemInfo& info);
    bool getArrayVersion(std::string& version);
    // The vServer of the cluster that serves `hostName` (the vServer's own
    // stored unique identifier beside it, empty for none): true with its name
    // (vserverName), the array name to use (text2, may be empty), its unique
    // identifier (text3, may be empty), its interface type (int1) and its
    // alias groups; false when the cluster serves no such host.
    bool GetVserverForHost(MOVserverInfo_t& info, const std::string& hostName,
                           const std::string& storedUniqueIdentifier);
    // The file server's SnapVault and SnapMirror relationships: true with
    // their document (one element "relationship" each, with the attributes
    // sourceFiler, sourcePath, destinationFiler and destinationPath).
    bool GetSVSMRelationshipList(std::string& xml);
    // The code of the last failure (33: the credentials were rejected).
    int GetLastError() const { return static_cast<int>(m_session.lastCode()); }

private:
    StorageArraySession m_session;
    std::string m_fileServer, m_user, m_password;
    int m_connectType = 0;
};

// Dell EMC Isilon, found by its control host.
class ManageIsilon {
public:
    ManageIsilon() : m_session("Dell EMC Isilon") {}
    void SetFileServer(const std::string& host) { m_host = host; }
    void SetUser(const std::string& user) { m_user = user; }
    void SetPasswd(const std::string& password) { m_password = password; }
    int OpenConnection();
    int GetExternalIPs(std::list<std::string>& addresses);
    int GetVersionInfo(std::list<_IsilonVersionInfo>& versions);
    void CloseConnection() { m_session.close(); }
    void GetLastError(std::string& code, std::string& message) const;

private:
    StorageArraySession m_session;
    std::string m_host, m_user, m_password;
};

// Dell EMC Unity, found by its control host.
class ManageEMCUnity {
public:
    ManageEMCUnity() : m_session("Dell EMC Unity") {}
    void SetFileServer(const std::string& host) { m_host = host; }
    void SetUser(const std::string& user) { m_user = user; }
    void SetPasswd(const std::string& password, bool /*stored*/, bool /*wide*/) { m_password = password; }
    int OpenConnection(bool /*verify*/);
    int GetNASServers(std::list<_UnityNASServer>& servers, const std::string& filter);
    int GetBasicSystemInformation(_UnityBasicSystemInfo& info);
    void CloseConnection(bool /*logout*/) { m_session.close(); }
    // Code 5: the credentials were rejected.
    void GetLastError(int64_t& code, std::string& message) const;

private:
    StorageArraySession m_session;
    std::string m_host, m_user, m_password;
};

// Hitachi NAS, found by its control host; reached through its metro server.
class KzManageHNAS {
public:
    explicit KzManageHNAS(int64_t /*context*/) : m_session("Hitachi NAS") {}
    int init(const std::string& user, const std::string& password, const std::string& kind,
             const std::string& controlHost, const std::string& metroAddress, int metroPort);
    int getVirtualServers(std::list<__HNASVirtualServers>& servers);
    // Code 5: the credentials were rejected.
    int64_t getLastError() const { return m_session.lastCode(); }

private:
    StorageArraySession m_session;
};

// Huawei, found by its control host.
class KzManageHuawei {
public:
    explicit KzManageHuawei(int64_t /*context*/) : m_session("Huawei") {}
    int createSession(const std::string& user, const std::string& password, const std::string& controlHost);
    // "-12345" when the session belongs to no vStore.
    std::string getvStoreId();
    int getVStoreNameFromId(const std::string& id, std::string& name);
    int getSystemInformation(_HuaweiSystemInformation& info);
    // texts: address, vStore id, role, flag ("1" set).
    int getArrayInterfaces(std::list<_HuaweiArrayInterfaces>& interfaces);
    void closeSession() { m_session.close(); }
    // Code 0x4040CA1E: the credentials were rejected.
    void GetErrorInfo(int64_t& code, std::string& message) const;

private:
    StorageArraySession m_session;
};

// Dell EMC VNX / Celerra, found by its control host.
class ManageCelerra {
public:
    ManageCelerra() : m_session("Dell EMC VNX / Celerra") {}
    void SetControlHostInfo(const std::string& host, const std::string& user, const std::string& password);
    int GetAliasList(const std::string& arrayName, std::set<std::string>& aliases);
    // HTTP error 2: the credentials were rejected; 3: the interface address
    // was not validated.
    int GetLastCelerraHttpError() const { return static_cast<int>(m_session.lastCode()); }

private:
    StorageArraySession m_session;
    std::string m_host, m_user, m_password;
};
