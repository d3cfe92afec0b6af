// Software cache lookups.

#include "tools/SoftwareCacheLookups.h"

#include "Db/Proc/GetPatchMultiCacheInfo.h"
#include "Db/Proc/GetPatchUAContentConfig.h"
#include "Db/Proc/GetSPCUVersion.h"
#include "Db/TblCommon/simAllOmbrelRel.h"
#include "framework/XmlFrame.h"
#include "platform/base/FXFile.h"
#include "platform/entity/install/OSTypes.h"
#include "platform/log/EvDebug.h"

#include <sys/stat.h>

namespace {

const char kTag[] = "SoftwareCacheLookups";

// The operating systems of the update area by number; a number not listed
// is taken as 1.
struct UpdateAreaOS {
    int id;
    const char* name;
    bool unix;
    bool servicePackFolder;
};
constexpr UpdateAreaOS kUpdateAreaOS[] = {
    {0, "Windows", false, false}, {1, "Windows", false, true}, {2, "Windows", false, true}, {3, "WinX64", false, true},
    {4, "Windows", false, true},  {5, "Unix", false, false},   {6, "Windows", true, true},  {7, "Windows", true, true},
    {8, "Windows", true, true},   {9, "Linux", true, true},    {10, "Windows", true, true}, {11, "Windows", true, true},
    {12, "Darwin", true, true},   {13, "Windows", true, true},
};

const UpdateAreaOS& updateAreaOS(int osId) {
    for (const UpdateAreaOS& os : kUpdateAreaOS)
        if (os.id == osId) return os;
    return kUpdateAreaOS[1];
}

// The operating systems whose cache contents are asked: 1 to 34 but 2, 4 and 5.
constexpr int kLastContentsOS = 34;
bool asksContentsOf(int osId) { return osId != 2 && osId != 4 && osId != 5; }

constexpr size_t kPatternBuffer = 1024;
constexpr int kReadUncommitted = 4;
constexpr int kNewestReleases = 2;
constexpr int kContentConfigOwner = 3;
// Up to release 15 a service pack "0" is none.
constexpr int kLastReleaseWithoutSP0 = 15;

const char* text(const char* value) { return value ? value : ""; }

struct Release {
    int id;
    std::string name;
};

// The newest releases first, at most `count`; a failed read ends the list.
std::vector<Release> newestReleases(int count) {
    SimAllOmbrelRel releases(0, nullptr);
    releases.setOrderBy("id DESC");
    std::vector<Release> newest;
    int rows = 0;
    while (static_cast<int>(newest.size()) < count && getNextRow(&releases, &rows, -1, 0) == 0)
        newest.push_back({releases.getDataPtr()->id, releases.getDataPtr()->release});
    return newest;
}

}  // namespace

bool IsUnix(int osId) { return updateAreaOS(osId).unix; }

std::string getOSName(int osId) { return updateAreaOS(osId).name; }

bool FindSPPathForOS(int osId, _SPVersion servicePack, std::string& path) {
    const UpdateAreaOS& os = updateAreaOS(osId);
    if (!os.servicePackFolder) return false;
    path += "/SP" + servicePack.ToStr(false) + "/Updates";
    if (os.unix) path += std::string("/") + os.name;
    return true;
}

bool GetHighestSP(_SPVersion& highest, const char* folder) {
    const std::string pattern = std::string(text(folder)) + "/*.*";
    if (pattern.size() >= kPatternBuffer) {
        EvDebug::Error(kTag, "The folder [%s] is too long to search", text(folder));
        return false;
    }
    auto_find_handle search;
    FXFile::CFileData entry;
    CYulError result = FXFile::KZFindFirstFile(search, pattern, entry);
    if (result.IsError() && !search.valid()) return false;
    _SPVersion found;
    for (; !result.IsError(); result = FXFile::KZFindNextFile(search, entry)) {
        const std::string& name = entry.getFileNameAsString();
        if (name.compare(0, 2, "SP") != 0 || !S_ISDIR(entry.getAttributes())) continue;
        _SPVersion candidate(name, "", 0, 0, 0);
        if (candidate > found) found = candidate;
    }
    search.reset();
    highest = found;
    return true;
}

bool GetCUInCacheFromDB(int releaseId, int clientId, int osId,
                        std::vector<EVGui::SoftwareCacheServicePackDetails>& details, std::string releaseText) {
    namespace Fields = EVGui::SoftwareCacheServicePackDetailsFields;
    GetSPCUVersion cache(nullptr);
    cache.setIsolationType(kReadUncommitted);
    cache.setValues(releaseId, clientId, osId);
    int rows = 0, status = 0;
    while ((status = getNextRow(&cache, &rows, -1, 0)) == 0) {
        const GetSPCUVersion_t* row = cache.getDataPtr();
        EVGui::SoftwareCacheServicePackDetails record;
        record.setstring(Fields::osName, GetOSNameFromId(row->o_OSId));
        std::string version;
        if (row->o_HighestSp[0]) {
            version = releaseText + "." + row->o_HighestSp;
            if (row->o_CUNum[0]) version += std::string(".") + row->o_CUNum;
        }
        record.setstring(Fields::version, version);
        if (row->o_AdditionalUpdates && row->o_AdditionalUpdates[0])
            record.setstring(Fields::additionalUpdates, row->o_AdditionalUpdates);
        if (row->o_PackagesInCache && row->o_PackagesInCache[0])
            record.setstring(Fields::packagesInCache, row->o_PackagesInCache);
        details.push_back(std::move(record));
    }
    if (status == 100) return true;
    EvDebug::Error(kTag, "Unable to get software cache information from DB with error [%s] for ClientId [%d] ",
                   cache.getErrorStr(status).c_str(), clientId);
    return false;
}

bool GetSPInCacheFromDB(int releaseId, int clientId, int osId, std::string& servicePack,
                        std::string& additionalUpdates) {
    servicePack.clear();
    additionalUpdates.clear();
    GetPatchMultiCacheInfo cache(nullptr);
    cache.setIsolationType(kReadUncommitted);
    cache.setValues(clientId, releaseId, osId, 0, 0);
    const int status = getOneRow(&cache, false, -1, 0);
    if (status == 100) return true;
    if (status != 0 && status != 1004) {
        EvDebug::Error(kTag, "Unable to read HighestSP from table PatchMultiCache with error [%s] for ClientId [%d] ",
                       cache.getErrorStr(status).c_str(), clientId);
        return false;
    }
    const GetPatchMultiCacheInfo_t* row = cache.getDataPtr();
    const std::string highest = row->oHighestSP;
    if (!highest.empty() && (releaseId > kLastReleaseWithoutSP0 || highest != "0")) servicePack = "SP" + highest;
    if (row->oAddUpdates && row->oAddUpdates[0]) additionalUpdates = row->oAddUpdates;
    return true;
}

bool getSoftwareCacheContents(int clientId, std::vector<EVGui::CacheContents>& contents) {
    const std::vector<Release> releases = newestReleases(kNewestReleases);
    SetOSTypesInfo();
    for (const Release& release : releases) {
        EVGui::CacheContents content;
        content.setstring(EVGui::CacheContentsFields::release, release.name);
        std::vector<EVGui::SoftwareCacheServicePackDetails> details;
        for (int osId = 1; osId <= kLastContentsOS; ++osId)
            if (asksContentsOf(osId)) GetCUInCacheFromDB(release.id, clientId, osId, details, release.name);
        content.setlistobject(EVGui::CacheContentsFields::servicePacks, details);
        contents.push_back(std::move(content));
    }
    return true;
}

int newestReleaseId() {
    const std::vector<Release> newest = newestReleases(1);
    return newest.empty() ? 0 : newest.front().id;
}

bool getPatchUaConfigs(int clientId, EVGui::PatchUAContentConfigs& configs) {
    const int releaseId = newestReleaseId();
    EvDebug::DebugLvl(kTag, 2, "Current cache configuration for release: %d , client: %d", releaseId, clientId);
    GetPatchUAContentConfig stored(nullptr);
    stored.setValues(kContentConfigOwner, clientId, releaseId, 0);
    const int status = getOneRow(&stored, false, -1, 0);
    if (status != 0 && status != 1004) return true;
    const char* xml = text(stored.getDataPtr()->outputXML);
    EvDebug::DebugLvl(kTag, 2, "XML output received from GetPatchUAContentConfig sp %s", xml);
    if (configs.unserialize(xml) != 0) {
        EvDebug::DebugLvl(kTag, 1, "%s", "Failed to unserialize UAContent xml string.");
        return false;
    }
    return true;
}

long openTable(std::string& reply, DBtable* table) {
    int status = table->openCursor();
    if (status != 0) {
        EvDebug::Error(kTag, "%s::openCursor() failed error [%d/%s].", table->getTableName().c_str(), status,
                       table->getErrorStr(status).c_str());
    } else if ((status = table->fetchCursor(true)) != 0) {
        EvDebug::Error(kTag, "%s::fetchCursor() failed error [%d/%s].", table->getTableName().c_str(), status,
                       table->getErrorStr(status).c_str());
        table->closeCursor();
    } else {
        return 0;
    }
    EvDebug::Debug(kTag, "%s", "sending xml error to gui");
    const long code = encodeKZGuiGenericAnswer(1, table->getErrorStr(status), reply);
    if (code != 0) {
        EvDebug::Error(kTag, "Error [%ld] returned from respErr::serialize.", code);
        reply.clear();
    }
    return code;
}
