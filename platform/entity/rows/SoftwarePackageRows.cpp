#include "platform/entity/rows/SoftwarePackageRows.h"

#include "platform/entity/rows/RowQueries.h"

namespace SoftwarePackageRows {

using namespace RowQueries;

long installedPackage(long long clientId, long long appType, std::vector<DbRow>& found, DBtran* tran,
                      std::string* error) {
    if (appType == 0)
        return rows(tran,
                    "SELECT ifnull(R.release, ''), ifnull(R.buildNum, 0), P.HighestSP, C.releaseId, "
                    "ifnull(P.AdditionalPatches, ''), P.Baseline, C.name FROM APP_Client C "
                    "JOIN simInstalledPackages P ON P.ClientId = C.id AND P.IsActive = 1 "
                    "LEFT JOIN simAllOmbrelRel R ON R.id = C.releaseId WHERE C.id = ?1 ORDER BY P.id DESC LIMIT 1",
                    {clientId}, found, error);
    return rows(tran,
                "SELECT ifnull(R.release, ''), ifnull(R.buildNum, 0), P.HighestSP, C.releaseId, "
                "ifnull(P.AdditionalPatches, ''), P.Baseline, C.name FROM APP_Client C "
                "JOIN simPackageAppType A ON A.appTypeId = ?2 AND A.simOperatingSystemId = C.simOperatingSystemId "
                "JOIN simInstalledPackages P ON P.ClientId = C.id AND P.simPackageID = A.simPackageID AND "
                "P.IsActive = 1 LEFT JOIN simAllOmbrelRel R ON R.id = C.releaseId WHERE C.id = ?1 ORDER BY P.id "
                "DESC LIMIT 1",
                {clientId, appType}, found, error);
}

long updateSummary(unsigned long clientId, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr,
                "SELECT ifnull(MAX(Baseline), 0), ifnull(group_concat(NULLIF(MissingPatches, ''), char(10)), '') "
                "FROM simInstalledPackages WHERE ClientId = ?1 AND IsActive <> 0",
                {static_cast<long long>(clientId)}, found, error);
}

long activePackage(unsigned long clientId, unsigned long packageId, std::vector<DbRow>& found, DBtran* tran,
                   std::string* error) {
    return rows(tran,
                "SELECT 1 FROM simInstalledPackages WHERE ClientId = ?1 AND simPackageID = ?2 AND IsActive = 1 LIMIT 1",
                {clientId, packageId}, found, error);
}

long servicePackLevel(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT ifnull(HighestSP, 0), ifnull(SpMinorVersion, 0) FROM simInstalledPackages WHERE ClientId = "
                "?1 AND IsActive = 1 ORDER BY HighestSP DESC, SpMinorVersion DESC LIMIT 1",
                {clientId}, found, error);
}

long packageStatus(unsigned long clientId, unsigned long packageId, std::vector<DbRow>& found, DBtran* tran,
                   std::string* error) {
    return rows(tran, "SELECT IsActive, HighestSP FROM simInstalledPackages WHERE ClientId = ?1 AND simPackageID = ?2",
                {clientId, packageId}, found, error);
}

long removeInstalled(unsigned long clientId, DBtran* tran, std::string* error) {
    return execute(tran, "DELETE FROM simInstalledPackages WHERE ClientId = ?1", {clientId}, error);
}

long addAdditionalPackage(long long id, const std::string& name, long long platform, std::string* error) {
    return execute(nullptr,
                   "INSERT OR IGNORE INTO simInstallPackages (id, name, platform, additional) VALUES (?1, ?2, ?3, 1)",
                   {id, name, platform}, error);
}

long additionalPackages(std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr, "SELECT id FROM simInstallPackages WHERE additional = 1 ORDER BY id", {}, found, error);
}

long packageCommands(const std::string& ids, std::vector<DbRow>& found, std::string* error) {
    return rows(nullptr,
                "SELECT id, installCommand, postInstallCommand FROM simInstallPackages WHERE id IN "
                "(SELECT value FROM json_each(?1))",
                {ids}, found, error);
}

long addClientApplication(const ClientApplication& application, DBtran* tran, std::string* error) {
    return execute(tran,
                   "INSERT INTO simClientApps (clientId, simOperatingSystemId, release, kind, appTypeId, flags, "
                   "simPackageID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                   {application.clientId, application.osId, application.release, application.kind, application.appType,
                    application.flags, application.packageId},
                   error);
}

long addJobOptionsName(unsigned long clientId, unsigned long appType, DBtran* tran, std::string* error) {
    return execute(tran,
                   "INSERT INTO APP_JOVName (clientId, appTypeId) SELECT ?1, ?2 WHERE NOT EXISTS "
                   "(SELECT 1 FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2)",
                   {clientId, appType}, error);
}

long clientRelease(unsigned long clientId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran,
                "SELECT C.releaseId, ifnull(R.release, '') FROM APP_Client C LEFT JOIN simAllOmbrelRel R ON "
                "R.id = C.releaseId WHERE C.id = ?1 AND C.releaseId <> 0",
                {static_cast<long long>(clientId)}, found, error);
}

long releaseVersionText(unsigned long releaseId, std::vector<DbRow>& found, DBtran* tran, std::string* error) {
    return rows(tran, "SELECT versionText FROM simReleaseName WHERE releaseId = ?1", {releaseId}, found, error);
}

}  // namespace SoftwarePackageRows
