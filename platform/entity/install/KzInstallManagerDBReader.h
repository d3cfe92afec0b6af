#pragma once
// What the install database says about the software on clients. A client
// has the media-server (Brankel) component when its platform rows list it.

#include <string>

class DBtran;

// The release and service-pack level of a client's installed software.
struct SPVersion {
    int release = 0;
    int build = 0;
    int servicePack = 0;
    int minorServicePack = 0;
    std::string friendlyName;
};

class KzInstallManagerDBReader {
public:
    explicit KzInstallManagerDBReader(DBtran* tran = nullptr) : m_tran(tran) {}

    // False as well when the rows cannot be read.
    bool isBrankel(unsigned long clientId) const;
    // The version text of release `releaseId` (simReleaseName): true with
    // `text`, else false with `text` as it was.
    bool GetReleaseStringFromReleaseId(std::string& text, unsigned long releaseId) const;
    // The client's row of package `packageId` (simInstalledPackages): whether
    // there is one, whether it is active, and its highest service pack; with
    // `activeOnly` an inactive row counts as none. False when the rows
    // cannot be read (the outputs then false and 0).
    bool GetPackageStatus(unsigned long clientId, unsigned long packageId, bool& installed, bool& active,
                          int& servicePack, bool activeOnly) const;

    // The client's level (simGetClientPackageSPVersion): 0 with `version`
    // filled, 100 when the client has no row (`version` as it was), else the
    // database's code. The package number selects nothing further.
    int GetClientPackageSPVersion(unsigned long clientId, int packageId, SPVersion& version) const;

private:
    DBtran* m_tran;
};
