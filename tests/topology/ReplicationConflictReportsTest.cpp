#include "platform/entity/replication/DataPairConflict.h"
#include "platform/log/EvDebug.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/ReplicationFixture.h"
#include "tests/support/WholeApp.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace replication_conflict_reports_test {

using Items = std::vector<std::pair<uint32_t, std::string>>;

std::string u32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

class ReplicationConflictReports : public ReplicationFixture {
protected:
    static DataPairConflict conflict(uint64_t pairId, uint64_t code, const char* path) {
        DataPairConflict record;
        std::memset(&record, 0, sizeof record);
        record.clientId = kSource;
        record.repSetId = 30;
        record.pairId = pairId;
        record.code = code;
        std::strcpy(record.clientName, "source.lan");
        std::strcpy(record.repSetName, "repset-30");
        std::strcpy(record.path, path);
        return record;
    }
    // The items of a conflict reply holding `records`, each with the submitted paths.
    static Items report(std::vector<DataPairConflict> records, const std::string& source,
                        const std::string& destination) {
        Envelope env;
        Reply reply = env.run([&](MessageInfo* info) {
            WholeApp whole;
            TopologyHandlers& manager = TopologyHandlers::of(whole.app());
            ASSERT_EQ(manager.begin(1024, 0, &info->socket, true), 0);
            bool headerSent = false;
            for (DataPairConflict& record : records)
                manager.returnConflictsToGUI(record, 0, source, destination, &headerSent);
            EXPECT_TRUE(headerSent);
            manager.end(0);
        });
        Items items;
        for (const ReplyItem& item : reply.items()) items.emplace_back(item.id, item.data);
        return items;
    }
};

TEST_F(ReplicationConflictReports, ARecordNamesTheStoredPairOrCarriesTheConflictText) {
    replicationSet(30, kWindowsDestination);
    pair(3001, 30, "C:\\data", "E:\\copy");
    EvLogCapture log;
    const Items items = report({conflict(0, 1002, "no GUID for C:\\x"), conflict(3001, 0, "unused")}, "C:\\new",
                               std::string(1500, 'd'));
    const std::string destination(1023, 'd');
    const Items expected = {
        {15419, u32(3)},
        // the volume-GUID conflict: no stored pair, its own text
        {4009, u32(0)},
        {15363, "C:\\new"},
        {15364, destination},
        {15358, u32(11) + "source.lan"},
        {15359, u32(30) + "repset-30"},
        {15366, u32(0)},
        {15367, ""},
        {15368, "no GUID for C:\\x"},
        {2052, u32(0)},
        // the stored pair's paths; the kind is sent once
        {4009, u32(0)},
        {15363, "C:\\new"},
        {15364, destination},
        {15358, u32(11) + "source.lan"},
        {15359, u32(30) + "repset-30"},
        {15366, u32(3001)},
        {15367, "C:\\data"},
        {15368, "E:\\copy"},
        {2052, u32(0)},
    };
    EXPECT_EQ(items, expected);
    EXPECT_TRUE(log.contains("Pair[0], FLR_DESTINATION_PATH_ITEM: Truncating destinationPath["));
    // Another code is kind 2.
    EXPECT_EQ(report({conflict(0, 0, "")}, "C:\\a", "E:\\b").at(0), (std::pair<uint32_t, std::string>{15419, u32(2)}));
}

TEST_F(ReplicationConflictReports, ASourcePathExistsWhenStoredOrSubmittedExactly) {
    replicationSet(30, kWindowsDestination);
    pair(3001, 30, "C:\\data\\mnt", "E:\\copy");
    pair(3002, 30, "C:\\gone\\mnt", "E:\\gone", 4);  // deleted
    std::vector<std::string> sources = {"C:\\new", ""}, destinations = {"", "E:\\new\\mnt"};
    std::vector<int> operations = {1, 1};
    struct Case {
        const char* path;
        bool exists;
    };
    const Case cases[] = {{"C:\\data\\mnt", true}, {"c:\\data\\mnt", false}, {"C:\\gone\\mnt", false},
                          {"C:\\new", true},       {"E:\\new\\mnt", true},   {"", false}};
    WholeApp whole;
    TopologyHandlers& manager = TopologyHandlers::of(whole.app());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(manager.doesSrcPathExistInRepSet(84, 30, c.path, sources, destinations, operations), c.exists);
    }
}

}  // namespace replication_conflict_reports_test
