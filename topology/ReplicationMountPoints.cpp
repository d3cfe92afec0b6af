// The mount points of the replication-pair request: the flags of the
// submitted paths, and the pairs added for mount points found below a
// submitted source path.

#include "framework/ReleaseCheck.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "topology/ReplicationPairRequest.h"
#include "topology/TopologyHandlers.h"

#include <strings.h>
#include <cctype>

namespace {

constexpr const char* kTag = "EvAppMgr::onMsgSetReplicationPairs";
constexpr unsigned long kHalvorn = 2, kNamedVolumeListRelease = 12;
constexpr size_t kLongPathPrefix = 4;

std::string trimmed(std::string path) {
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

// A mount path of the volume service without its long-path prefix.
std::string mountPathOf(const std::string& reported) {
    return trimmed(reported.size() > kLongPathPrefix ? reported.substr(kLongPathPrefix) : reported);
}

std::string withSeparator(std::string path) {
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

// The first mount point that is `path` or lies above it: its path, and
// whether it is the path itself.
bool flagged(const std::vector<KZSVCClientVolumeInfo>& volumes, const std::string& submitted, bool destination,
             bool& isMountPoint, bool& isChild, std::string& mountPoint) {
    const std::string path = trimmed(submitted);
    const char* side = destination ? "dest" : "src";
    for (const KZSVCClientVolumeInfo& volume : volumes)
        for (const KZSVCClientMountPointInfo& mount : volume.getMountPoints()) {
            const std::string mountPath = mountPathOf(mount.mountPath);
            EvDebug::DebugLvl(kTag, 6, "comparing mountpath [%s] to submitted %s path [%s]", mountPath.c_str(),
                              destination ? "dest" : "src", path.c_str());
            if (mountPath.size() == path.size() && strcasecmp(mountPath.c_str(), path.c_str()) == 0) {
                EvDebug::DebugLvl(kTag, 10, "%s MP flagged: mountPath = [%s], submittedPath = [%s]", side,
                                  mountPath.c_str(), path.c_str());
                isMountPoint = true;
            } else if (mountPath.size() > 3 && path.size() > mountPath.size() &&
                       strncasecmp(mountPath.c_str(), path.c_str(), mountPath.size()) == 0 &&
                       path[mountPath.size()] == '\\') {
                EvDebug::DebugLvl(kTag, 10, "%s ChildOfMP flagged: mountPath = [%s], submittedPath = [%s]", side,
                                  mountPath.c_str(), path.c_str());
                isChild = true;
            } else {
                continue;
            }
            mountPoint = mountPath;
            return true;
        }
    return false;
}

}  // namespace

std::vector<KZSVCClientVolumeInfo> ReplicationPairRequest::volumesOf(unsigned long clientId,
                                                                     const std::string& hostName) {
    std::vector<KZSVCClientVolumeInfo> volumes;
    KZSVCClientSession session(hostName, clientId);
    std::string name;
    KZClient(kHalvorn, clientId).getName(name);
    const bool read = isClientAtOrAboveRelease(clientId, kNamedVolumeListRelease, nullptr)
                          ? session.getVolumeListLocalFixedOnly(volumes, name, 0)
                          : session.getVolumeListLocalFixedOnly(volumes);
    if (!read) {
        EvDebug::Error(kTag,
                       "Mount Points will not be automatically added because of failure to getVolumeList on client "
                       "[%d-%s], error [%d]",
                       static_cast<int>(clientId), hostName.c_str(), session.lastErrorCode());
        EvDebug::Error(kTag, "%s", session.lastError().c_str());
        volumes.clear();
    }
    return volumes;
}

void ReplicationPairRequest::mountPointFlags() {
    const std::vector<KZSVCClientVolumeInfo> destinationVolumes =
        volumesOf(static_cast<unsigned long>(m_destinationClient), m_destinationHost);
    m_sourceVolumes = volumesOf(m_sourceClient, m_sourceHost);
    for (RequestedPair& pair : m_pairs) {
        flagged(destinationVolumes, pair.destination, true, pair.destinationIsMountPoint,
                pair.destinationIsChildOfMountPoint, pair.destinationMountPoint);
        flagged(m_sourceVolumes, pair.source, false, pair.sourceIsMountPoint, pair.sourceIsChildOfMountPoint,
                pair.sourceMountPoint);
    }
}

void ReplicationPairRequest::detectedPairs() {
    std::vector<std::string> sources, destinations;
    std::vector<int> operations;
    for (const RequestedPair& pair : m_pairs) {
        sources.push_back(pair.source), destinations.push_back(pair.destination);
        operations.push_back(static_cast<int>(pair.operation));
    }
    const size_t submitted = m_pairs.size();
    for (const KZSVCClientVolumeInfo& volume : m_sourceVolumes)
        for (const KZSVCClientMountPointInfo& mount : volume.getMountPoints()) {
            std::string path = mount.mountPath;
            if (path.rfind("\\\\", 0) == 0 && path.size() > kLongPathPrefix) path = path.substr(kLongPathPrefix);
            path = trimmed(path);
            if (path.size() > 1 && path[1] == ':') path[0] = static_cast<char>(std::toupper(path[0]));
            EvDebug::DebugLvl(kTag, 10, "Searching for parent of Mount Point [%s]", path.c_str());
            uint64_t position = 0;
            const int found = m_sourcePaths.search(path, position, 1);
            EvDebug::DebugLvl(kTag, 6, "return code [%d], Value [%llu]", found,
                              static_cast<unsigned long long>(position));
            if (position == 0 || position > submitted ||
                (found != TPathCache::kFound && found != TPathCache::kNotFound))
                continue;
            if (m_manager.doesSrcPathExistInRepSet(m_agentType, m_setId, path, sources, destinations, operations)) {
                EvDebug::DebugLvl(kTag, 3, "%s", "pair already exists with this src path");
                continue;
            }
            const RequestedPair& parent = m_pairs[position - 1];
            const std::string parentSource = withSeparator(parent.source);
            RequestedPair added;
            added.operation = 1;
            added.source = path;
            added.sourceIsMountPoint = true;
            added.sourceMountPoint = path;
            added.destination = withSeparator(parent.destination);
            if (parentSource.size() < path.size()) added.destination += path.substr(parentSource.size());
            added.destinationMountPoint = added.destination;
            EvDebug::DebugLvl(kTag, 10, "ModifiedPath=%s, SrcPathChild=%s, DstPathChild=%s", path.c_str(),
                              parent.source.c_str(), added.destination.c_str());
            if (m_appLists.size() == m_pairs.size() && position - 1 < m_appLists.size())
                m_appLists.push_back(m_appLists[position - 1]);
            m_pairs.push_back(std::move(added));
            sources.push_back(path), destinations.push_back(m_pairs.back().destination);
            operations.push_back(1);
        }
}
