/*
 * Checks the value types of the pair store: identifiers parsed from text, the defaults of a new
 * pair and its properties, and copies that share nothing with their source.
 */
#include <gtest/gtest.h>

#include "platform/services/BlrRecords.h"

namespace blr_records_test {

TEST(BlrUUID, NullUntilBuiltFromText) {
    BlrUUID a, b;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.empty());

    // Braces and capitals are accepted on input, but toString gives lower case without braces.
    // Texts should be compared after parsing, not as written.
    BlrUUID id("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(id.toString(), "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
    EXPECT_TRUE(BlrUUID(id.toString()) == id);
    id.clear();
    EXPECT_TRUE(id == BlrUUID());
}

TEST(BlrUUID, MalformedTextGivesTheNullIdentifier) {
    // After the empty text come one digit too few, a "g" that is no hex digit, a missing hyphen at
    // the right total length of 36, and an opening brace without its partner. The constructor
    // reports none of them; callers have to ask empty().
    const char* texts[] = {"",
                           "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f",
                           "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8fg",
                           "0a1b2c3d4e5f-6071-8293-a4b5c6d7e8f9a",
                           "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9",
                           "not a uuid"};
    for (const char* text : texts) EXPECT_TRUE(BlrUUID(text).empty()) << text;
}

TEST(BlrPairProps, ConstructorGivesTheRecoveryDefaults) {
    BlrDB::PairProps props;
    EXPECT_EQ(props.firstWord, 0);
    EXPECT_EQ(props.propertiesTime, 0);
    EXPECT_EQ(props.recoveryType, 1);
    EXPECT_EQ(props.crashConsistentRpFrequency, 15);
    EXPECT_EQ(props.appConsistentRpFrequency, 3600);
    EXPECT_EQ(props.rpIntervalAtRetentionEnd, 21600);
    EXPECT_EQ(props.mergeRpsOlderThan, 43200);
    EXPECT_EQ(props.changeJournalRetention, 604800);
    EXPECT_EQ(props.switchToLiveAfterRpStoreOffline, 900);
    EXPECT_TRUE(props.offPeakPruneAndMerge);
}

TEST(BlrPair, DefaultPairIsAnEmptyFilter) {
    BlrDB::Pair pair;
    // An id of -1 means "not set". Zero would not do, as it would look like a value to filter by.
    EXPECT_EQ(pair.pairId, -1);
    EXPECT_EQ(pair.subclientId, -1);
    EXPECT_EQ(pair.headClientId, -1);
    EXPECT_EQ(pair.flags, 0);
    EXPECT_TRUE(pair.sourceGuid.empty());
    EXPECT_TRUE(pair.disks.empty());
}

TEST(BlrPair, CopyHasItsOwnDisks) {
    BlrDB::Pair pair;
    pair.pairId = 8;
    pair.flags = BlrDB::PAIR_FLAG_FROM_REQUEST;
    BlrDB::Disk disk;
    disk.sourceName = "/data";
    disk.kind = "File System";
    disk.sourceGuid = BlrUUID("00000000-0000-0000-0000-000000000001");
    pair.disks.push_back(disk);

    BlrDB::Pair copy = pair;
    // Changes one disk and adds another in the copy; the source must keep its single disk and its
    // old name.
    copy.disks.front().sourceName = "/other";
    copy.disks.push_back(BlrDB::Disk());
    EXPECT_EQ(pair.disks.size(), 1u);
    EXPECT_EQ(pair.disks.front().sourceName, "/data");
    EXPECT_EQ(copy.pairId, 8);
    EXPECT_TRUE(copy.disks.front().sourceGuid == disk.sourceGuid);

    BlrDB::Pair assigned;
    assigned = pair;
    EXPECT_EQ(assigned.disks.front().kind, "File System");
}

}  // namespace blr_records_test
