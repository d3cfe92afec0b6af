#pragma once
// The software the installer records: the packages installed on clients
// (simInstalledPackages), the packages the cache offers (simInstallPackages),
// the applications a client runs (simClientApps, APP_JOVName) and the
// releases (simAllOmbrelRel, simReleaseName). Each call runs on `tran` (null:
// the thread's connection) and answers 0 or the database's code, with its
// text in `error` when one is given.

#include "platform/db/DbValue.h"

#include <string>
#include <vector>

class DBtran;

namespace SoftwarePackageRows {

// The client's newest active installed package, or with an application type
// other than 0 the newest that serves it, at most one row: release, build,
// HighestSP, releaseId, AdditionalPatches, Baseline, client name.
long installedPackage(long long clientId, long long appType, std::vector<DbRow>& found, DBtran* tran,
                      std::string* error);
// One row over the client's active packages: the highest baseline and the
// missing patches, one a line.
long updateSummary(unsigned long clientId, std::vector<DbRow>& found, std::string* error);
// Whether the package is active on the client (a row when it is).
long activePackage(unsigned long clientId, unsigned long packageId, std::vector<DbRow>& found, DBtran* tran,
                   std::string* error);
// The client's highest service pack of its active packages: HighestSP, SpMinorVersion (no row when none).
long servicePackLevel(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The package's rows on the client: IsActive, HighestSP.
long packageStatus(unsigned long clientId, unsigned long packageId, std::vector<DbRow>& found, DBtran* tran,
                   std::string* error);
long removeInstalled(unsigned long clientId, DBtran* tran, std::string* error);

// Records a package of the cache as an additional package, unless it is known.
long addAdditionalPackage(long long id, const std::string& name, long long platform, std::string* error);
// The additional packages, by id: id.
long additionalPackages(std::vector<DbRow>& found, std::string* error);
// The commands of the packages listed in `ids` (a JSON list): id, installCommand, postInstallCommand.
long packageCommands(const std::string& ids, std::vector<DbRow>& found, std::string* error);

// An application of a client as the installer records it.
struct ClientApplication {
    unsigned long clientId = 0, osId = 0;
    std::string release;
    int kind = 0;
    unsigned long appType = 0;
    int flags = 0, packageId = 0;
};
long addClientApplication(const ClientApplication& application, DBtran* tran, std::string* error);
// The job options row of the client's agent, unless it has one.
long addJobOptionsName(unsigned long clientId, unsigned long appType, DBtran* tran, std::string* error);

// The client's release when it has one: releaseId, release text.
long clientRelease(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error);
// The version text of the release (no row when none).
long releaseVersionText(unsigned long releaseId, std::vector<DbRow>& found, DBtran* tran, std::string* error);

}  // namespace SoftwarePackageRows
