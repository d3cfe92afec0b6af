#pragma once
// What the installer and the update service know of the software on a
// client: the package that serves an agent on the client's operating system
// (simPackageAppType), its installed row (simInstalledPackages) and the
// client's release (simAllOmbrelRel).

#include "platform/entity/ServiceRecords.h"

#include <memory>
#include <string>
#include <vector>

class CKzNetwork;
class DBtran;
class FkMessageBase;
class KZApplicationType;
namespace TMMsg {
class InstallPackageListResp;
}
namespace UpdatePatches {
class BinaryV11;
class GenericResponse;
}  // namespace UpdatePatches

// The kinds of lock the update library keeps on a software cache; a lock of
// one kind is one file.
enum QU_LOCKTYPE : int { QU_LOCK_CACHE_DELETE = 2 };

class KZSimDb {
public:
    // The settings of an install session (a forced de-configuration).
    int setFocus(const char* focus);
    void setForceDeConfig(bool force) { m_forceDeConfig = force; }
    void setSeqNum(long long seqNum) { m_seqNum = seqNum; }
    void setVirtualNodeUnInstall(bool virtualNode) { m_virtualNodeUnInstall = virtualNode; }
    bool isForceDeConfig() const { return m_forceDeConfig; }
    bool isVirtualNodeUnInstall() const { return m_virtualNodeUnInstall; }
    // Whether the media server's storage is deleted: no data path of a
    // storage policy copy goes through it. True when answered; else
    // getLastError says why.
    bool isArchiveGroupDeleted(const std::string& clientName, bool& deleted, unsigned long clientId, void* tran);
    // Marks the client's package `packageId` deleted (its installed-package
    // row made inactive); the kind, the third number and the last argument
    // are accepted for the callers. True when marked; else getLastError and
    // `errorText` (when given) say why.
    bool markDeleteClientApplication(unsigned long clientId, const std::string& clientName, int kind, int packageId,
                                     int, std::string* errorText, DBtran* tran, int);
    int getLastError() const { return m_lastError; }
    const std::string& getLastErrorText() const { return m_lastErrorText; }

    // The installed version of an agent: the release's name, its build, the
    // version text ("release SPn"), the service pack, the release id and the
    // additional patches. 0, or kEntityNotFound when the agent's package is
    // not installed (the outputs are then left as they were). The package
    // type code is the licence type the agent was installed under.
    static int GetVersionInfo(std::string& release, std::string& build, std::string& versionName, long& servicePack,
                              long& releaseId, std::string& patches, int clientId, int appType, int typeCode,
                              void* tran = nullptr);
    // The client's patch rows of `appType` (0: of every agent).
    static int DeletePatchInfoTbl(unsigned long clientId, unsigned long appType, DBtran* tran = nullptr);
    // Records software of a client the server creates: a row of `kind` (4 the
    // base), `appType` and package `packageId` on release `release`. 1 when
    // written, 0 otherwise.
    static int updateSimClientApplication(unsigned long clientId, unsigned long osId, const std::string& release,
                                          int kind, unsigned long appType, int flags, int packageId, DBtran* tran);
    // The agent's row of the client, made when it has none: 0 or the database code.
    static int createRowInJOVNameTbl(KZApplicationType& agent, int flag, DBtran* tran);
    // The type of an operating system (SimOperatingSystem): 1 Windows, 2 Unix,
    // 3 NetWare, 0 any other or unknown.
    static int getOSType(long long simOperatingSystemId, void* tran = nullptr);
    // The client's release: its name (simAllOmbrelRel, empty when unnamed)
    // and its number. 0, kEntityNotFound for a client without a release, or
    // the database's code.
    static int GetReleaseString(unsigned long clientId, std::string& release, unsigned long& releaseNumber,
                                void* tran = nullptr);

private:
    std::string m_focus;
    bool m_forceDeConfig = false;
    bool m_virtualNodeUnInstall = false;
    long long m_seqNum = 0;
    int m_lastError = 0;
    std::string m_lastErrorText;
};

// One operating-system record of the installer (SimOperatingSystem), looked
// up by its number under the settings focus of the server.
class KZSimOS {
public:
    void setFocus(const char* focus) { m_focus = focus ? focus : ""; }
    // Loads the record of `osId`: 0, kEntityNotFound without one, or the database's code.
    int lookupSystemOS(unsigned long osId, void* tran = nullptr);
    // The number of the record loaded (0 before a lookup).
    unsigned long getOSId() const { return m_osId; }
    const std::string& getOSName() const { return m_name; }

private:
    std::string m_focus;
    unsigned long m_osId = 0;
    std::string m_name;
};

class KZSimSystemOS : public KZSimOS {
public:
    explicit KZSimSystemOS(int unused = 1) { (void)unused; }
    // The client's operating-system number; 0 when the client is unknown.
    int getClientOS(unsigned long clientId, void* tran = nullptr);
};

// The install records of operating systems (SimOperatingSystem).
class KZSimOperatingSystem {
public:
    explicit KZSimOperatingSystem(DBtran* tran = nullptr) : m_tran(tran) {}
    // Whether the records call the operating system a NAS filer's (type
    // "NAS"); an unknown number is none. 0 or the database's code.
    int IsNAS(int osNumber, bool& isNas);
    // The operating system of a client: its type ("Windows", "Unix", ...),
    // its name as sub-type, its release, no processor text (the records keep
    // none) and its number. 0, kEntityNotFound when the client names no
    // known system (the outputs then stay as they were), or the database's code.
    int GetSIMOperatingSystemInfoByClientId(unsigned long clientId, std::string& type, std::string& subType,
                                            std::string& release, std::string& processor, unsigned long& osId);

private:
    DBtran* m_tran;
};

// The update library: what the server database knows of the software on
// clients, and the update service of a client machine. The service is the
// one named kUpdateService on the machine that the client directory reaches
// by the client's network host name; a request is one XML message on a
// session attached to it, answered by an UpdatePatches::GenericResponse.
class CKZPatchesUpdateDBServer {
public:
    static constexpr const char* kUpdateService = "UpdateService";
    // Seconds to attach and to wait for the service's answer.
    static constexpr int kServiceSeconds = 120;

    CKZPatchesUpdateDBServer();
    // Attaches to the update service of the client machine `clientHostName`
    // on `network`, or on a session of its own when null, as `serverHostName`;
    // the numbers and the flag are the connection's kind as the callers pass
    // them. A failed attach leaves the object unconnected: the next send
    // fails with the reason.
    CKZPatchesUpdateDBServer(const char* serverHostName, int serverKind, const char* clientHostName, int clientKind,
                             CKzNetwork* network, unsigned long flags, int peerKind, bool secure);
    ~CKZPatchesUpdateDBServer();
    CKZPatchesUpdateDBServer(const CKZPatchesUpdateDBServer&) = delete;
    CKZPatchesUpdateDBServer& operator=(const CKZPatchesUpdateDBServer&) = delete;

    // Sends `request` to the attached service and reads its answer into
    // `response`: true when the service carried the request out (code 0);
    // else lastError() says why.
    bool SendAndReceiveXMLMsg(FkMessageBase* request, UpdatePatches::GenericResponse* response);
    // Runs a software-cache operation on the update service of the cache's
    // client (the record's client, else the client of its name): true when
    // the service carried it out. `messageId` receives the number of the
    // localized message to show (0 for none; Msg::UpdateServiceNotReached
    // when the service did not answer) and `errorText` the reason of a failure.
    bool PerformOperationOnSWAgentCache(SWCacheOperation& operation, std::string& errorText, unsigned long& messageId);
    // The cache status of the client's update agent: its in-sync mark when
    // `setInSync`, its package status when `setPackageStatus`. 0, or the
    // database's code.
    int SetUpdateAgentCacheStatus(int clientId, int inSync, int packageStatus, bool setInSync, bool setPackageStatus);
    const std::string& lastError() const { return m_lastError; }

    // Answers of getLockOnRemoteSwCache.
    static constexpr int kLockTaken = 3, kLockNotMade = 4, kLockHeld = 5;
    // Takes the lock of `type` on the software cache of the client named
    // `cacheName`: a file created exclusively in the folder the local setting
    // [UpdateFlags] sCacheLockDirectory names (kLockFolderKey), named after
    // the type and the name encoded so that it stays in that folder, holding
    // the holder's process id and `holder`. kLockTaken with the file's path
    // in `lockFile`; kLockHeld while another holds it; kLockNotMade when no
    // folder is set or the file cannot be made. `lockFile` names a lock
    // taken only.
    int getLockOnRemoteSwCache(QU_LOCKTYPE type, std::string cacheName, std::string& lockFile, unsigned long holder);
    static constexpr const char* kLockFolderKey = "UpdateFlags";
    static constexpr const char* kLockFolderName = "sCacheLockDirectory";

    // The additional packages of the server's cache (docs/tools.md): the
    // folders "ID_NAME" of "PATCH DIRECTORY/AdditionalPackages". Registers
    // those the database does not list yet (simInstallPackages, marked
    // additional); false when the folder or the rows cannot be read or written.
    bool AddNewAdditionalPackages();
    // The additional packages the database lists whose folder the cache lacks.
    bool ComputeMissingAdditionalPackages(std::vector<int>& missing);
    // Gives each package of the reply its install and post-install commands.
    bool insertInstAndPostInstCmds(TMMsg::InstallPackageListResp& reply);

    // The console's updates folder of an operating-system type below the
    // patch directory that `folder` holds, which it replaces: with `package`
    // false "ConsoleUpdates/TYPE", with it true the console package of the
    // newest transaction, "ConsolePackage/TRANSACTION/TYPE". True when the
    // folder exists; `kind` is 16 for the console.
    bool getUpdatesFolder(int kind, int osType, std::string& folder, bool package);
    // The files below `updatesFolder`, relative to it ("/" between folders),
    // in name order; false with `errorText` when it cannot be read.
    bool GetGUIJarUpdates(const std::string& updatesFolder, int osType, std::vector<std::string>& names,
                          std::string& errorText);
    // The console package's files as "BinaryInfo.xml" of `cacheFolder` (an
    // UpdatePatches::BinaryInfo) lists them, in its order; false when it
    // cannot be read.
    bool GetGUIPackageFiles(const std::string& cacheFolder, int osType, std::vector<UpdatePatches::BinaryV11>& files);

    // The update baseline of the agent's installed package: 0 up to date,
    // else the stored baseline status; kEntityNotFound with status 0 when
    // the package is not installed.
    int GetUpdateStatus(unsigned long clientId, unsigned long appType, _BaselineStatus& status, void* tran = nullptr);
    // The client's update status over its active packages: the highest
    // baseline status (0 up to date) and, as the message, the patches they
    // miss, one package's a line. 0, or the database's code with status 0.
    int GetUpdateStatus(unsigned long clientId, _BaselineStatus& status, bool);
    // Whether the client is a node of the central server (its property
    // "OQ Node"): 0, or the database's code with `node` false.
    int isOQNode(unsigned long clientId, bool& node);
    // The clients that are nodes of the central server, by id: 0 or the database's code.
    int GetAllOQClientIds(std::vector<int>& clients);
    // The updates installed beyond the service pack, as text (empty when none);
    // application type 0 reads the client's newest package.
    int GetUpdateInfo(int clientId, std::string& text, unsigned long appType, bool all, void* tran = nullptr);
    // The update agent that serves the client's software cache (the client's
    // "UPDATE CACHE AGENT ID") and that agent's client; both 0 when none is
    // named. False when it cannot be read or names an agent that has no row.
    bool GetCacheSourceForClient(int clientId, int& agentId, int& agentClientId, int&, int&, DBtran* tran = nullptr);

private:
    bool attach(const std::string& clientHostName, const std::string& requester);

    std::unique_ptr<CKzNetwork> m_ownSession;
    CKzNetwork* m_session = nullptr;
    std::string m_lastError;
};

// The installed-package rows of clients (simInstalledPackages).
class KZInstalledPackages {
public:
    explicit KZInstalledPackages(DBtran* tran) : m_tran(tran) {}
    // Every package row of the client; 0 or the database's code.
    int DeletePackageInfoForClient(unsigned long clientId, bool);
    // Whether the client has an active row of the package; 0 or the
    // database's code (`installed` then false).
    int IsPackageInstalled(unsigned long clientId, unsigned long packageId, bool& installed);
    static constexpr int kNoPackageRow = 100;
    // The highest service pack of the client's active packages and its minor
    // version: 0, kNoPackageRow (both left as they were) when the client has
    // no active package, or the database's code.
    int GetServicePackLevel(unsigned long clientId, int& level, int& minorVersion);

private:
    DBtran* m_tran;
};
