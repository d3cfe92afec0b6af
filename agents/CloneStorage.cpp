// The storage layout of a database to clone or migrate
// (onMsgGetAppStorageConfig): the rules that map a path to a mount point or
// drive letter, the size headroom, the client's machine configuration
// (ResponseFile::ResponseFileBean, its latest Quendal response file) and the
// SQL Server layout. The request is read only: no rights check, no
// transaction; a failed layout answers -1 with what it filled written.
// Requests and answers are logged in their logXML() forms.

#include "agents/CloneStorage.h"

#include "agents/AgentsHandlers.h"
#include "framework/XmlFrame.h"
#include "msg/KzEntities.h"
#include "platform/entity/agents/ExtendedProperties.h"
#include "platform/log/EvDebug.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgGetAppStorageConfig";
constexpr long double kSqlHeadroom = 1.5L;
constexpr int64_t kGiB = int64_t{1} << 30;
constexpr int64_t kSqlMinimum = 10 * kGiB, kSqlSystemExtra = 50 * kGiB;
constexpr int64_t kSqlServer = 81, kOracle = 22;

namespace V = Jov::CloudStorageVolumeFields;

// The request never answers with a generic response: a failure of the
// frame's own answers the empty layout, as a kind without a layout does.
constexpr auto kGetAppStorageConfig =
    XmlFrame::answeredBy("onMsgGetAppStorageConfig", emptyResponseFailure<Jov::GetAppStorageConfigResp>)
        .sets(Jov::RegisterSubsystem, KzEntities::RegisterSubsystem, ResponseFile::RegisterSubsystem)
        .fromHeader();

std::string mountPointOf(const Jov::CloudStorageVolume& volume) {
    auto* record =
        const_cast<Jov::CloudStorageVolume&>(volume).getObjectAccessor<KzEntities::Record35>(false, V::mountPoint);
    return record ? record->getstring(KzEntities::Record35Fields::mountPoint) : std::string();
}

Jov::CloudStorageVolume volumeOf(const std::string& mountPoint, int64_t size) {
    Jov::CloudStorageVolume volume;
    volume.getObjectAccessor<KzEntities::Record35>(true, V::mountPoint)
        ->setstring(KzEntities::Record35Fields::mountPoint, mountPoint);
    volume.setint64(V::size, size);
    return volume;
}

// The answer written over the request, whatever the layout reported; -1
// when it could not be written or the layout failed.
long answer(const Jov::GetAppStorageConfigReq&, const Jov::GetAppStorageConfigResp& response, int layout,
            std::string& xml) {
    xml.clear();
    response.serialize(xml, false);
    EvDebug::DebugLvl(kTag, 1, "Output XML- %s", response.logXML().c_str());
    return xml.empty() || layout != 0 ? -1 : 0;
}

}  // namespace

bool compare_nocase(const std::string& a, const std::string& b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const int left = std::tolower(static_cast<unsigned char>(a[i]));
        const int right = std::tolower(static_cast<unsigned char>(b[i]));
        if (left != right) return left > right;
    }
    return a.size() > b.size();
}

std::string GetMountPoint(const std::list<std::string>& mountPoints, const std::string& path) {
    for (const std::string& candidate : mountPoints) {
        EvDebug::DebugLvl("GetMountPoint", 6, "Mount point[%s], Path [%s]", candidate.c_str(), path.c_str());
        if (path.compare(0, candidate.size(), candidate) != 0) continue;
        const bool boundary = path.size() == candidate.size() || candidate == "/" || path[candidate.size()] == '/' ||
                              path[candidate.size()] == '\\';
        if (boundary) return candidate;
    }
    return std::string();
}

std::string ExtractDir(const std::string& path) {
    const size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? std::string() : path.substr(0, last);
}

int GetWinMountPoint(const std::string& path, std::string& driveLetter) {
    const size_t colon = path.find(':');
    if (colon == 1) {
        if (!std::isalpha(static_cast<unsigned char>(path[0]))) {
            EvDebug::DebugLvl("GetWinMountPoint", 2, "Unable to find mount point for path [%s]", path.c_str());
            return -1;
        }
        driveLetter = path.substr(0, 1);
    }
    EvDebug::DebugLvl("GetWinMountPoint", 2, " [%s] -> [%s]", path.c_str(), driveLetter.c_str());
    return 0;
}

void AdjustStorageSize(std::map<std::string, int64_t>& sizes, long double factor, int64_t minimum,
                       int64_t extraForSystemVolume) {
    for (auto& [mountPoint, size] : sizes) {
        size = static_cast<int64_t>(static_cast<long double>(size) * factor);
        if (size < minimum) size = minimum;
        if (extraForSystemVolume > 0 && (mountPoint == "/" || mountPoint == "C")) size += extraForSystemVolume;
    }
}

int GetQuendalMachineConfig(unsigned long clientId, std::string& xml) {
    constexpr const char* tag = "GetQuendalMachineConfig";
    ExtendedProperties properties(clientId, 0, 0, 0);
    std::list<unsigned long> times;
    std::list<std::string> files;
    if (int rc = properties.getAllQuendalResponseFilesAndTimes(times, files)) {
        EvDebug::Error(tag, "Error from getAllQuendalReponseFilesAndTimes for given combination clientId[%d] ",
                       static_cast<int>(clientId));
        return rc;
    }
    const unsigned long latest = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    if (times.empty() || properties.getQuendalResponseFileByTime(latest, xml) != 0) {
        EvDebug::Error(tag, "Error from getQuendalReponseByTime for given time %lu", latest);
        return -1;
    }
    EvDebug::DebugLvl(tag, 1, "Quendal XML [%s]", xml.c_str());
    return 0;
}

int ReadMachineConfig(unsigned long clientId, const char* tag, MachineConfig& config) {
    std::string xml;
    if (int rc = GetQuendalMachineConfig(clientId, xml)) return rc;
    ResponseFile::ResponseFileBean bean;
    bean.unserialize(xml);
    config.hardware = *bean.getObjectAccessor<ResponseFile::HardwareConfig>(
        true, ResponseFile::ResponseFileBeanFields::hardwareConfig);
    if (auto* listed = config.hardware.getlistobject<ResponseFile::MountPoint>(
            ResponseFile::HardwareConfigFields::mountPoints, false))
        config.mountPoints = *listed;
    for (const ResponseFile::MountPoint& mountPoint : config.mountPoints) {
        config.sortedNames.push_back(mountPoint.getstring(ResponseFile::MountPointFields::name));
        EvDebug::DebugLvl(tag, 6, "Mount point Name [%s]", config.sortedNames.back().c_str());
    }
    config.sortedNames.sort(compare_nocase);
    return 0;
}

int GetCloudStorageList(unsigned long clientId, const std::list<std::string>& paths,
                        std::vector<Jov::CloudStorageVolume>* volumes) {
    constexpr const char* tag = "::GetCloudStorageList";
    MachineConfig config;
    if (int rc = ReadMachineConfig(clientId, tag, config)) {
        EvDebug::DebugLvl(tag, 1, "GetQuendalMachineConfig failed for client [%lu]", clientId);
        return rc;
    }
    std::set<std::string> used;
    for (const std::string& path : paths) used.insert(GetMountPoint(config.sortedNames, path));
    for (const ResponseFile::MountPoint& mountPoint : config.mountPoints) {
        const std::string name = mountPoint.getstring(ResponseFile::MountPointFields::name);
        if (!used.count(name)) continue;
        Jov::CloudStorageVolume volume = volumeOf(name, mountPoint.getint64(ResponseFile::MountPointFields::size));
        volume.setstring(V::path, "Dummy");
        volume.setstring(V::usageTags, "");
        volumes->push_back(volume);
    }
    return 0;
}

int GetSQLStorageConfig(Jov::GetAppStorageConfigReq& req, Jov::GetAppStorageConfigResp& resp) {
    constexpr const char* tag = "GetSQLStorageConfig";
    auto* files = req.getlistobject<Jov::CloudStorageVolume>(Jov::GetAppStorageConfigReqFields::files, false);
    if (!files) {
        EvDebug::Error(tag, "Database file list is empty");
        return -1;
    }
    std::map<std::string, int64_t> sizes;
    for (const Jov::CloudStorageVolume& file : *files) {
        std::string letter;
        if (GetWinMountPoint(file.getstring(V::path), letter) != 0 || letter.empty()) continue;
        const int64_t size = file.getint64(V::size);
        sizes[letter] += size;
        EvDebug::DebugLvl(tag, 1, "Mount point [%s], size [%lld]", letter.c_str(), static_cast<long long>(size));
    }
    AdjustStorageSize(sizes, kSqlHeadroom, kSqlMinimum, kSqlSystemExtra);
    std::vector<Jov::CloudStorageVolume> volumes;
    for (const auto& [letter, size] : sizes) volumes.push_back(volumeOf(letter, size));
    resp.setlistobject(Jov::GetAppStorageConfigRespFields::volumes, volumes);
    return 0;
}

namespace {

// The layout's answer written over the request, and its result.
long layOut(std::string& xml) {
    Jov::GetAppStorageConfigReq request;
    request.unserialize(xml);
    EvDebug::DebugLvl(kTag, 1, "Input XML- %s", request.logXML().c_str());
    Jov::GetAppStorageConfigResp response;
    if (request.isSet(Jov::GetAppStorageConfigReqFields::ebsLayout)) {
        EvDebug::DebugLvl(kTag, 1, "%s", "Calling GetOraEBSStorageConfig");
        GetOraEBSStorageConfig(request, response);
        return answer(request, response, 0, xml);
    }
    auto* instance =
        request.getObjectAccessor<KzEntities::InstanceEntity>(false, Jov::GetAppStorageConfigReqFields::instance);
    const int64_t appType = instance ? instance->getint64(KzEntities::InstanceEntityFields::appTypeId) : -1;
    if (appType != kSqlServer && appType != kOracle) {
        EvDebug::Error("onMsgGetAppStorageConfig", "Unknown application type [%d]", static_cast<int>(appType));
        return answer(request, response, -1, xml);
    }
    const int layout =
        appType == kOracle ? GetOracleStorageConfig(request, response) : GetSQLStorageConfig(request, response);
    if (auto* volumes =
            response.getlistobject<Jov::CloudStorageVolume>(Jov::GetAppStorageConfigRespFields::volumes, false))
        for (const Jov::CloudStorageVolume& volume : *volumes)
            EvDebug::DebugLvl(kTag, 6, "Mount Point [%s], Tag [%s], Size [%lld]", mountPointOf(volume).c_str(),
                              volume.getstring(V::usageTags).c_str(), static_cast<long long>(volume.getint64(V::size)));
    return answer(request, response, layout, xml);
}

}  // namespace

// The layout's result stays the worker's, so that the frame answers only its
// own failures.
long AgentsHandlers::onMsgGetAppStorageConfig(std::string& xml) {
    long result = -1;
    const long framed = runXmlFrame(kGetAppStorageConfig, nullptr, xml, nullptr, [&](XmlCall&) -> long {
        result = layOut(xml);
        return 0;
    });
    return framed == 0 ? result : -1;
}
