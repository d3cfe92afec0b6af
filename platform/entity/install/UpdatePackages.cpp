// The update library's view of the install packages: the additional
// packages of the server's software cache, folders "ID_NAME" of
// "PATCH DIRECTORY/AdditionalPackages", against the packages the database
// lists (simInstallPackages), and the packages' install commands.

#include "msg/TMMsg.h"
#include "platform/db/DbIdList.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/rows/SoftwarePackageRows.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr char kTag[] = "CKZPatchesUpdateDBServer";
// The Unix packages' numbers; the others install on Windows.
constexpr long long kFirstUnixPackage = 1001, kLastUnixPackage = 1999;

// The additional packages the cache holds, by number, with their names;
// false when the folder exists and cannot be read.
bool cachedPackages(std::map<long long, std::string>& packages) {
    std::string directory;
    KZGlobalParam().getRarazizePatchDirectory(directory, nullptr);
    const std::filesystem::path folder = std::filesystem::path(directory) / "AdditionalPackages";
    std::error_code error;
    // An unset directory or an absent folder is an empty cache, not a failure: `error` stays clear
    // and the result is true with no packages. If the folder's existence cannot be determined,
    // `error` is set and the result is false.
    if (directory.empty() || !std::filesystem::exists(folder, error)) return !error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_directory(error)) continue;
        const std::string name = it->path().filename().string();
        // At most nine digits are taken, so the number fits an int and std::stoll cannot overflow.
        size_t digits = 0;
        while (digits < name.size() && digits < 9 && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
        // "1005_Tools" gives number 1005 and name "Tools". "Tools", "1005" and "1234567890_Tools"
        // are skipped, the last because its tenth character is a digit and not "_".
        if (digits == 0 || digits == name.size() || name[digits] != '_') continue;
        // Leading zeros vanish, so "7_A" and "07_B" share number 7 and the folder visited last
        // gives the name.
        packages[std::stoll(name.substr(0, digits))] = name.substr(digits + 1);
    }
    if (error)
        EvDebug::Error(kTag, "The additional packages of [%s] cannot be read: %s", folder.c_str(),
                       error.message().c_str());
    return !error;
}

}  // namespace

bool CKZPatchesUpdateDBServer::AddNewAdditionalPackages() {
    std::map<long long, std::string> cached;
    if (!cachedPackages(cached)) return false;
    // Each cached folder is passed on in ascending order of number, without asking first whether
    // the database lists it. The first failure ends the loop, so higher numbers are not tried.
    for (const auto& [id, name] : cached) {
        // Both bounds count as Unix: 1001 and 1999 give platform 1, while 1000 and 2000 give 0.
        const long long platform = id >= kFirstUnixPackage && id <= kLastUnixPackage ? 1 : 0;
        if (SoftwarePackageRows::addAdditionalPackage(id, name, platform, &m_lastError) != 0) {
            EvDebug::Error(kTag, "The additional package [%lld] cannot be registered: %s", id, m_lastError.c_str());
            return false;
        }
    }
    return true;
}

bool CKZPatchesUpdateDBServer::ComputeMissingAdditionalPackages(std::vector<int>& missing) {
    std::map<long long, std::string> cached;
    // An unreadable cache has to stop here; taken as empty, it would make every listed package
    // look missing.
    if (!cachedPackages(cached)) return false;
    std::vector<DbRow> rows;
    if (SoftwarePackageRows::additionalPackages(rows, &m_lastError) != 0) return false;
    // Numbers are appended and `missing` is not cleared. With 5 and 1005 listed and only 1005
    // cached, 5 is added.
    for (const DbRow& row : rows)
        if (!cached.count(row[0].asInt64())) missing.push_back(static_cast<int>(row[0].asInt64()));
    return true;
}

bool CKZPatchesUpdateDBServer::insertInstAndPostInstCmds(TMMsg::InstallPackageListResp& reply) {
    namespace Package = TMMsg::InstallPackageInfoFields;
    auto* packages =
        reply.getlistobject<TMMsg::InstallPackageInfo>(TMMsg::InstallPackageListRespFields::packages, false);
    // A reply without packages needs no commands; returning here also avoids a query with an empty
    // id list.
    if (!packages || packages->empty()) return true;
    std::vector<long long> packageIds;
    for (const TMMsg::InstallPackageInfo& package : *packages) packageIds.push_back(package.getint64(Package::id));
    // All ids go into one query, so the number of packages does not multiply the database calls.
    const std::string ids = dbIdList(packageIds);
    std::vector<DbRow> rows;
    if (SoftwarePackageRows::packageCommands(ids, rows, &m_lastError) != 0) return false;
    std::map<long long, const DbRow*> commands;
    // The map points into `rows`, which must stay unchanged while `commands` is in use.
    for (const DbRow& row : rows) commands[row[0].asInt64()] = &row;
    for (TMMsg::InstallPackageInfo& package : *packages) {
        const auto found = commands.find(package.getint64(Package::id));
        if (found == commands.end()) continue;
        const DbRow& row = *found->second;
        // An empty command is not copied, so the package keeps whatever the reply already held in
        // that field.
        if (!row[1].asText().empty()) package.setstring(Package::installCommand, row[1].asText());
        if (!row[2].asText().empty()) package.setstring(Package::postInstallCommand, row[2].asText());
    }
    return true;
}
