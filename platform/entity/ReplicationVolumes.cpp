// The replicated volumes of a quick-recovery subclient, kept as lines
// "key<TAB>path<TAB>path...", and the destination volumes of a
// snapshot-volume subclient, lines "key<TAB>destination".

#include "platform/entity/EntityStatus.h"
#include "platform/entity/PropertyLines.h"

namespace {

constexpr const char* kVolumesProperty = "QR Volumes";
constexpr const char* kDestinationsProperty = "QR Destination Volumes";

}  // namespace

std::map<int, BackupContent>::const_iterator ReplicationSubclientConfiguration::begin() {
    contentByType_.clear();
    eachPropertyLine(*this, kVolumesProperty, nullptr, [&](const std::vector<std::string>& fields) {
        BackupContent& content = contentByType_[static_cast<int>(fieldNumber(fields, 0))];
        for (size_t i = 1; i < fields.size(); ++i) content.addToContent(fields[i]);
    });
    return contentByType_.cbegin();
}

std::map<int, BackupContent>::const_iterator ReplicationSubclientConfiguration::end() { return contentByType_.cend(); }

void ReplicationSubclientConfiguration::getNextVolItem(std::map<int, BackupContent>::const_iterator& item) { ++item; }

int SnapshotVolSubclient::getDestinationVol(int volume, std::string& destination, void* tran) {
    volumeNames_.clear();
    if (int rc = eachPropertyLine(*this, kDestinationsProperty, tran, [&](const std::vector<std::string>& fields) {
            volumeNames_[static_cast<int>(fieldNumber(fields, 0))] = fieldText(fields, 1);
        }))
        return rc;
    auto found = volumeNames_.find(volume);
    if (found == volumeNames_.end()) return kEntityNotFound;
    destination = found->second;
    return kEntityOk;
}
