// The conflict records of the replication-pair checks, and the test whether a
// detected mount point is already a pair's source path.

#include "catalogue/items/Common.h"
#include "catalogue/items/Replication.h"
#include "catalogue/items/SubclientEdit.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/replication/DataPairConflict.h"
#include "platform/entity/replication/ReplicationPairs.h"
#include "platform/log/EvDebug.h"
#include "topology/TopologyHandlers.h"

#include <cstring>
#include <list>

namespace {

constexpr const char* kConflictTag = "returnConflictsToGUI";
// The limit applies to the two submitted paths. Names and stored paths go out at their full
// length.
constexpr size_t kPathItemMax = 1023;
constexpr uint32_t kVolumeConflictCode = 1002;

// A field may be filled to its last byte with no terminator, so the length is bounded by the
// array: four letters in a char[4] give all four.
template <size_t N>
std::string fieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

void addNumber(EvReturnData& reply, unsigned long item, uint32_t value) { reply.add(item, &value, sizeof value); }

void addText(EvReturnData& reply, unsigned long item, const std::string& text) {
    reply.add(item, text.data(), static_cast<unsigned long>(text.size()));
}

void addIdAndName(EvReturnData& reply, unsigned long item, uint64_t id, const std::string& name) {
    // The item has room for a 32-bit id ahead of the name, so the low half is sent: 0x100000007
    // goes out as 7.
    const uint32_t low = static_cast<uint32_t>(id);
    std::string data(reinterpret_cast<const char*>(&low), sizeof low);
    addText(reply, item, data + name);
}

// A stored path of the conflicting pair; empty, logged, when it cannot be read.
std::string storedPath(unsigned long pairId, bool source) {
    FileReplicationSubClient pair(pairId);
    std::string path;
    const int status = source ? pair.getsrcPath(path) : pair.getdestPath(path);
    if (status != 0) {
        EvDebug::Error(kConflictTag, source ? "Unable to getsrcPath, error [%d]" : "Unable to getdestpath, error [%d]",
                       status);
        // Drops whatever a failed read may have left behind, so the caller gets either the stored
        // path or an empty one.
        path.clear();
    }
    return path;
}

}  // namespace

bool TopologyHandlers::doesSrcPathExistInRepSet(unsigned long agentType, unsigned long setId, std::string path,
                                                std::vector<std::string>& sourcePaths,
                                                std::vector<std::string>& destinationPaths,
                                                std::vector<int>& /*operations*/) {
    std::list<unsigned long> ids;
    std::list<std::string> names;
    if (ClientApplicationList::getSubclientList(ids, names, agentType, setId, nullptr, 1) != 0) {
        EvDebug::Error("doesSrcPathExistInRepSet", "%s", "Get Replication Pair List Failed\n");
        // A list that cannot be read counts as a match, so true means that the path is taken or
        // that this could not be found out.
        return true;
    }
    for (unsigned long id : ids) {
        std::string stored;
        // The paths are compared byte for byte, so "/data" and "/data/" are different. Invisible
        // pairs and pairs without a readable source path do not count.
        if (isVisiblePair(id) && FileReplicationSubClient(id).getsrcPath(stored) == 0 && !stored.empty() &&
            stored == path)
            return true;
    }
    // The submitted destination paths count as well as the source paths. Empty entries are
    // skipped, so an empty path matches nothing.
    for (const auto* submitted : {&sourcePaths, &destinationPaths})
        for (const std::string& entry : *submitted)
            if (!entry.empty() && entry == path) return true;
    return false;
}

void TopologyHandlers::returnConflictsToGUI(DataPairConflict& conflict, unsigned long pairId, std::string sourcePath,
                                            std::string destinationPath, bool* headerSent) {
    // The kind goes out once, ahead of the first conflict, and is taken from that one: code 1002
    // gives 3, other codes give 2. The caller must pass the same flag for all conflicts of a reply
    // and start it as false.
    if (!*headerSent) {
        addNumber(*this, itemId(Item::ConflictKind), conflict.code == kVolumeConflictCode ? 3 : 2);
        *headerSent = true;
    }
    addNumber(*this, itemId(Item::SubclientId), 0);
    addText(*this, itemId(Item::SourcePathForGuid), sourcePath.substr(0, kPathItemMax));
    // Cutting the destination is logged with the full path, while the source above is cut without
    // a line.
    if (destinationPath.size() > kPathItemMax) {
        EvDebug::Error(kConflictTag, "Pair[%lu], FLR_DESTINATION_PATH_ITEM: Truncating destinationPath[%s]", pairId,
                       destinationPath.c_str());
        destinationPath.resize(kPathItemMax);
    }
    addText(*this, itemId(Item::DestinationPathForGuid), destinationPath);
    addIdAndName(*this, itemId(Item::ConflictClient), conflict.clientId, fieldText(conflict.clientName));
    addIdAndName(*this, itemId(Item::ConflictReplicationSet), conflict.repSetId, fieldText(conflict.repSetName));
    addNumber(*this, itemId(Item::ConflictPairId), static_cast<uint32_t>(conflict.pairId));
    // An id of 0 means the conflict names no stored pair. The source is then sent empty and the
    // destination comes from the conflict's own path field.
    const unsigned long stored = static_cast<unsigned long>(conflict.pairId);
    addText(*this, itemId(Item::ConflictSourcePath), stored ? storedPath(stored, true) : std::string());
    addText(*this, itemId(Item::ConflictDestinationPath),
            stored ? storedPath(stored, false) : fieldText(conflict.path));
    // Closes this conflict's items, so that the next call starts a new record.
    const uint32_t end = 0;
    add(itemId(Item::End), &end, sizeof end);
}
