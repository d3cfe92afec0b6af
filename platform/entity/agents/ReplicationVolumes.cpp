// The replicated volumes of a quick-recovery subclient, kept as lines
// "key<TAB>path<TAB>path...", and the destination volumes of a
// snapshot-volume subclient, lines "key<TAB>destination".

#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/agents/PropertyLines.h"
#include "platform/entity/rows/ApplicationRows.h"

#include <list>
#include <string>
#include <vector>

namespace {

constexpr const char* kVolumesProperty = "QR Volumes";
constexpr const char* kDestinationsProperty = "QR Destination Volumes";

// Reads the volume map from the stored lines, replacing what is held.
int loadVolumes(Subclient& subclient, std::map<int, BackupContent>& volumes, void* tran) {
    volumes.clear();
    return eachPropertyLine(subclient, kVolumesProperty, tran, [&](const std::vector<std::string>& fields) {
        BackupContent& content = volumes[static_cast<int>(fieldNumber(fields, 0))];
        for (size_t i = 1; i < fields.size(); ++i) content.addToContent(fields[i]);
    });
}

// Reads the destination volumes from the stored lines.
int loadDestinations(Subclient& subclient, std::map<int, std::string>& destinations, void* tran) {
    destinations.clear();
    return eachPropertyLine(subclient, kDestinationsProperty, tran, [&](const std::vector<std::string>& fields) {
        destinations[static_cast<int>(fieldNumber(fields, 0))] = fieldText(fields, 1);
    });
}

}  // namespace

int ReplicationSubclientConfiguration::initContent(void* tran, bool reload, bool lock) {
    if (int rc = SubclientConf::initContent(tran, reload, lock)) return rc;
    if (volumesLoaded_ && !reload) return kEntityOk;
    if (int rc = initProperties(tran)) return rc;
    if (int rc = loadVolumes(*this, contentByType_, tran)) return rc;
    volumesLoaded_ = true;
    return kEntityOk;
}

// The map as the content load left it, or as stored when nothing loaded it.
std::map<int, BackupContent>::const_iterator ReplicationSubclientConfiguration::begin() {
    if (!volumesLoaded_ && loadVolumes(*this, contentByType_, nullptr) == kEntityOk) volumesLoaded_ = true;
    return contentByType_.cbegin();
}

std::map<int, BackupContent>::const_iterator ReplicationSubclientConfiguration::end() { return contentByType_.cend(); }

void ReplicationSubclientConfiguration::getNextVolItem(std::map<int, BackupContent>::const_iterator& item) { ++item; }

int SnapshotVolSubclient::getDestinationVol(int volume, std::string& destination, void* tran) {
    if (int rc = loadDestinations(*this, volumeNames_, tran)) return rc;
    auto found = volumeNames_.find(volume);
    if (found == volumeNames_.end()) return kEntityNotFound;
    destination = found->second;
    return kEntityOk;
}

int SnapshotVolSubclient::setDestinationVol(int volume, const std::string& destination, void* tran) {
    if (int rc = loadDestinations(*this, volumeNames_, tran)) return rc;
    volumeNames_[volume] = destination;
    std::string lines;
    for (const auto& [key, name] : volumeNames_) lines += std::to_string(key) + "\t" + name + "\n";
    return setProperties(EntityAccess::single(kDestinationsProperty, lines), tran);
}

int ReplicationSubclientConfiguration::clearVolMap() {
    contentByType_.clear();
    volumesLoaded_ = true;
    return kEntityOk;
}

int ReplicationSubclientConfiguration::setVolItem(int volume, const BackupContent& content) {
    begin();
    contentByType_[volume] = content;
    return kEntityOk;
}

int ReplicationSubclientConfiguration::sendVolMap(void* tran) {
    std::string lines;
    for (const auto& [volume, content] : contentByType_) {
        lines += std::to_string(volume);
        for (const std::string* path : content.getList()) lines += "\t" + *path;
        lines += "\n";
    }
    return setProperties(EntityAccess::single(kVolumesProperty, lines), tran);
}

int ReplicationSubclientConfiguration::getOverlappingSubclients(std::list<unsigned long long>& subclients, void* tran) {
    subclients.clear();
    std::vector<unsigned long> others;
    unsigned long self = 0;
    getSubclientId(self);
    // The other live subclients of the same agent on the same client.
    if (ApplicationRows::siblingSubclients(self, others, static_cast<DBtran*>(tran), nullptr)) return kEntityNoStore;
    begin();
    for (unsigned long id : others) {
        ReplicationSubclientConfiguration other(id);
        if (int rc = other.initContent(tran, true, false)) return rc;
        for (auto entry = other.begin(); entry != other.end(); other.getNextVolItem(entry))
            if (contentByType_.count(entry->first)) {
                subclients.push_back(id);
                break;
            }
    }
    return kEntityOk;
}
