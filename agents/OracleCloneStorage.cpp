// The Oracle storage layouts of a clone: one instance on ASM or on file
// systems (the mount points of its machine that hold its data files and its
// recovery, home and archive locations, with the directories it uses), and
// an Oracle E-Business Suite system, node by node.

#include "agents/CloneStorage.h"

#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/OracleBackupContent.h"
#include "platform/log/EvDebug.h"

#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "GetOracleStorageConfig";
constexpr int kOracle = 22, kAsm = 2;
constexpr int64_t kGiB = int64_t{1} << 30;

namespace Resp = Jov::GetAppStorageConfigRespFields;
namespace V = Jov::CloudStorageVolumeFields;

Jov::AppMetaData fact(const std::string& name, const std::string& value) {
    Jov::AppMetaData entry;
    entry.setint64(Jov::AppMetaDataFields::number, 0);
    entry.setstring(Jov::AppMetaDataFields::name, name);
    entry.setstring(Jov::AppMetaDataFields::value, value);
    return entry;
}

Jov::CloudStorageVolume volume(const std::string& mountPoint, int64_t size, const std::string* tags) {
    Jov::CloudStorageVolume entry;
    entry.getObjectAccessor<KzEntities::Record35>(true, V::mountPoint)
        ->setstring(KzEntities::Record35Fields::mountPoint, mountPoint);
    entry.setint64(V::size, size);
    entry.setstring(V::path, "Dummy");
    if (tags) entry.setstring(V::usageTags, *tags);
    return entry;
}

// What the layout of an instance on file systems learns: the mount points
// that hold something of it with their tags, and the directories it uses.
struct Usage {
    std::list<std::string> mountPoints;  // sorted by compare_nocase
    std::map<std::string, std::set<std::string>> tags;
    std::set<std::string> directories;

    void add(const std::string& path, const std::string& directory, const char* tag) {
        directories.insert(directory);
        const std::string mountPoint = GetMountPoint(mountPoints, path);
        if (!mountPoint.empty()) tags[mountPoint].insert(tag);
    }
};

void addDataFiles(Usage& usage, std::vector<Jov::OraTableSpace>* spaces) {
    if (!spaces) return;
    for (Jov::OraTableSpace& space : *spaces)
        if (auto* files = space.getlistobject<Jov::OraDataFile>(Jov::OraTableSpaceFields::dataFiles, false))
            for (const Jov::OraDataFile& file : *files) {
                const std::string path = file.getstring(Jov::OraDataFileFields::path);
                usage.add(path, ExtractDir(path), "Data Files");
            }
}

void addLocations(Usage& usage, OracleInstance& instance) {
    using Getter = int (OracleInstance::*)(std::string&, void*);
    const struct {
        Getter get;
        const char* tag;
    } locations[] = {
        {&OracleInstance::getFRALocation, "FRA"},           {&OracleInstance::getOracleHome, "Oracle HOME"},
        {&OracleInstance::getArchiveDest1, "Archive Dest"}, {&OracleInstance::getArchiveDest2, "Archive Dest"},
        {&OracleInstance::getArchiveDest3, "Archive Dest"}, {&OracleInstance::getArchiveDest4, "Archive Dest"},
        {&OracleInstance::getArchiveDest5, "Archive Dest"},
    };
    for (const auto& location : locations) {
        std::string value;
        if ((instance.*location.get)(value, nullptr) == 0 && !value.empty()) usage.add(value, value, location.tag);
    }
}

std::string joined(const std::set<std::string>& tags) {
    std::string text;
    for (const std::string& tag : tags) text += (text.empty() ? "" : ",") + tag;
    return text;
}

}  // namespace

uint64_t GetOracleDBMaxSize(unsigned long instanceId) {
    Jov::OraDataSize size;
    namespace S = Jov::OraDataSizeFields;
    size.setint64(S::instanceId, static_cast<int64_t>(instanceId));
    size.setint64(S::option4, 1);
    size.setint64(S::option5, 2);
    size.setint64(S::option3, 0);
    if (JovBackup::getDataSize(kOracle, 0, size) != 0)
        EvDebug::Error("::GetDBMaxSize", "%s", "JovBackup::getDataSize() execution failed");
    return static_cast<uint64_t>(size.getint64(S::sizeBytes));
}

int GetOracleStorageConfig(Jov::GetAppStorageConfigReq& req, Jov::GetAppStorageConfigResp& resp) {
    namespace Req = Jov::GetAppStorageConfigReqFields;
    auto* entity = req.getObjectAccessor<KzEntities::InstanceEntity>(false, Req::instance);
    if (!entity || !entity->isSet(KzEntities::InstanceEntityFields::instanceId)) {
        EvDebug::Error(kTag, "%s", "Error, instance object is invalid");
        return 1;
    }
    const auto instanceId = static_cast<unsigned long>(entity->getint64(KzEntities::InstanceEntityFields::instanceId));
    int64_t total = 0;
    if (const uint64_t bytes = GetOracleDBMaxSize(instanceId)) {
        total = static_cast<int64_t>(bytes / kGiB) + 2;
        EvDebug::DebugLvl(kTag, 1, "Oracle Total DB Size - [%lld]", static_cast<long long>(total));
    } else {
        EvDebug::Error(kTag, "%s", "Unable to get total Oracle DB size");
    }
    OracleInstance instance(instanceId);
    int storageType = 0;
    if (instance.getStorageType(storageType) == 0 && storageType == kAsm) {
        resp.setlistobject(Resp::volumes, std::vector<Jov::CloudStorageVolume>{volume("/OraData", total, nullptr)});
        resp.setlistobject(Resp::metaData, std::vector<Jov::AppMetaData>{fact("DB DIR", "/OraData"),
                                                                         fact("Oracle Storage Type", "ASM")});
        resp.setint64(Resp::databaseSizeGb, total);
        return 0;
    }
    if (req.getint64(Req::pointInTime) == 0) req.setint64(Req::pointInTime, static_cast<int64_t>(std::time(nullptr)));
    MachineConfig config;
    if (ReadMachineConfig(static_cast<unsigned long>(entity->getint64(KzEntities::InstanceEntityFields::clientId)),
                          kTag, config) != 0)
        return 0;
    Usage usage;
    usage.mountPoints = config.sortedNames;

    Jov::OraDatabaseContent content;
    namespace C = Jov::OraDatabaseContentFields;
    content.setint64(C::instanceId, static_cast<int64_t>(instanceId));
    content.setint64(C::pointInTime, req.getint64(Req::pointInTime));
    content.setint64(C::option5, 6);
    GetDatabaseContent(content);
    if (auto* pdbs = content.getlistobject<Jov::OraPDB>(C::pdbs, false))
        for (Jov::OraPDB& pdb : *pdbs)
            addDataFiles(usage, pdb.getlistobject<Jov::OraTableSpace>(Jov::OraPDBFields::tableSpaces, false));
    else
        addDataFiles(usage, content.getlistobject<Jov::OraTableSpace>(C::tableSpaces, false));
    addLocations(usage, instance);

    std::vector<Jov::CloudStorageVolume> volumes;
    for (const ResponseFile::MountPoint& mountPoint : config.mountPoints) {
        const auto used = usage.tags.find(mountPoint.getstring(ResponseFile::MountPointFields::name));
        if (used == usage.tags.end()) continue;
        const std::string tags = joined(used->second);
        volumes.push_back(volume(used->first, mountPoint.getint64(ResponseFile::MountPointFields::size), &tags));
    }
    std::vector<Jov::AppMetaData> facts;
    for (const std::string& directory : usage.directories) facts.push_back(fact("DB DIR", directory));
    resp.setint64(Resp::hardwareValue9, config.hardware.getint64(ResponseFile::HardwareConfigFields::hardwareValue9));
    resp.setint64(Resp::hardwareValue11, config.hardware.getint64(ResponseFile::HardwareConfigFields::hardwareValue11));
    resp.setlistobject(Resp::volumes, volumes);
    resp.setlistobject(Resp::metaData, facts);
    resp.setint64(Resp::databaseSizeGb, total);
    return 0;
}

int GetOraEBSStorageConfig(Jov::GetAppStorageConfigReq& req, Jov::GetAppStorageConfigResp& resp) {
    constexpr const char* tag = "::GetOraEBSStorageConfig";
    std::string xml;
    req.getObjectAccessor<Jov::Record504>(true, Jov::GetAppStorageConfigReqFields::ebsLayout)->serialize(xml, false);
    Jov::Record504& layout = *resp.getObjectAccessor<Jov::Record504>(true, Resp::ebsLayout);
    layout.unserialize(xml);
    // One node: the volumes of its machine that hold `paths`, into its storage record.
    const auto serve = [&](KzEntities::ClientEntity* client, const std::list<std::string>& paths,
                           Jov::Record362& storage, const char* line) -> int {
        const std::string name = client ? client->getstring(KzEntities::ClientEntityFields::clientName) : "";
        unsigned long clientId = 0;
        KZClient(name, false, 0).getClientId(clientId);
        EvDebug::DebugLvl(tag, 1, line, name.c_str(), clientId);
        std::vector<Jov::CloudStorageVolume> volumes;
        if (int rc = GetCloudStorageList(clientId, paths, &volumes)) {
            EvDebug::DebugLvl(tag, 1, "%s", "GetCloudStorageList failed");
            return rc;
        }
        storage.setlistobject(Jov::Record362Fields::volumes, volumes);
        return 0;
    };
    if (auto* tier = layout.getObjectAccessor<Jov::Record502>(false, Jov::Record504Fields::dbTier))
        if (auto* nodes = tier->getlistobject<Jov::OraEBSDBNode>(Jov::Record502Fields::nodes, false))
            for (Jov::OraEBSDBNode& node : *nodes) {
                namespace N = Jov::OraEBSDBNodeFields;
                const std::string home = node.getstring(N::oracleHome);
                EvDebug::DebugLvl(tag, 1, "Oracle Home [%s]", home.c_str());
                if (int rc = serve(node.getObjectAccessor<KzEntities::ClientEntity>(false, N::client), {home},
                                   *node.getObjectAccessor<Jov::Record362>(true, N::storage),
                                   "DB Client Name [%s], ID [%lu]"))
                    return rc;
            }
    if (auto* tier = layout.getObjectAccessor<Jov::Record503>(false, Jov::Record504Fields::appTier))
        if (auto* nodes = tier->getlistobject<Jov::OraEBSAppNode>(Jov::Record503Fields::nodes, false))
            for (Jov::OraEBSAppNode& node : *nodes) {
                namespace N = Jov::OraEBSAppNodeFields;
                namespace X = Jov::OraEBSContextFields;
                std::list<std::string> paths;
                if (auto* contexts = node.getlistobject<Jov::OraEBSContext>(N::contexts, false))
                    for (const Jov::OraEBSContext& context : *contexts)
                        for (const FkField* field : {&X::path1, &X::path2, &X::path3, &X::path4})
                            paths.push_back(context.getstring(*field));
                if (int rc = serve(node.getObjectAccessor<KzEntities::ClientEntity>(false, N::client), paths,
                                   *node.getObjectAccessor<Jov::Record362>(true, N::storage),
                                   "App Client Name [%s], ID [%lu]"))
                    return rc;
            }
    return 0;
}
