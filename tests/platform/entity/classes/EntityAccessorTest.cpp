/*
 * Exercises the getters and setters of the entity classes on objects built in memory, with no
 * database fixture behind them. Values go in through setters, or through updatePropCache where a
 * test needs a certain stored type or text, and come out through the typed getters. One rule runs
 * through the tests: a getter that fails reports why in its status and leaves its output as it
 * was. Identity fields such as names and owner ids are answered from the object itself.
 */
#include "platform/entity/classes/EntityClasses.h"

#include <gtest/gtest.h>

namespace entity_accessor_test {

TEST(EntityAccessors, GettersLeaveTheOutputAloneWhenNothingIsStored) {
    Subclient subclient(1);
    EXPECT_NE(subclient.lookup(), 0);  // no such subclient
    // The outputs start at values unlike an empty default, so a getter that clears its output
    // before failing is caught.
    int streams = -3;
    std::string user = "unchanged";
    bool flag = true;
    unsigned long group = 99;
    EXPECT_EQ(subclient.getMaxNumberOfStreams(streams), kEntityNotFound);
    EXPECT_EQ(subclient.getUNCPathUserName(user), kEntityNotFound);
    EXPECT_EQ(subclient.isDeleted(flag), kEntityNotFound);
    EXPECT_EQ(subclient.getOldDataArchiveGroup(group), kEntityNotFound);
    EXPECT_EQ(streams, -3);
    EXPECT_EQ(user, "unchanged");
    EXPECT_TRUE(flag);
    EXPECT_EQ(group, 99u);
}

TEST(EntityAccessors, StagedValuesReadBackAndAreMarkedForUpdate) {
    Subclient subclient(1);
    EXPECT_EQ(subclient.setMaxNumberOfStreams(8), 0);
    // The quote and the %s would do damage if the text were pasted into SQL or used as a format,
    // so it has to come back unchanged.
    EXPECT_EQ(subclient.setUNCPathUserName("o'brien %s"), 0);
    EXPECT_EQ(subclient.setDeleted(), 0);
    EXPECT_EQ(subclient.setRetentionTime(-1), 0);
    // 4000000000 is beyond a signed 32-bit integer, so a setter or getter that went through int
    // would change it.
    EXPECT_EQ(subclient.setOldDataArchiveGroup(4000000000ul), 0);

    int streams = 0;
    std::string user;
    bool deleted = false;
    // Starting at 0 makes the -1 a value that was really read: a negative retention time is a
    // stored value like another, not a sign of failure.
    long retention = 0;
    unsigned long group = 0;
    EXPECT_EQ(subclient.getMaxNumberOfStreams(streams), 0);
    EXPECT_EQ(subclient.getUNCPathUserName(user), 0);
    EXPECT_EQ(subclient.isDeleted(deleted), 0);
    EXPECT_EQ(subclient.getRetentionTime(retention), 0);
    EXPECT_EQ(subclient.getOldDataArchiveGroup(group), 0);
    EXPECT_EQ(streams, 8);
    EXPECT_EQ(user, "o'brien %s");
    EXPECT_TRUE(deleted);
    EXPECT_EQ(retention, -1);
    EXPECT_EQ(group, 4000000000ul);

    // The type is kept beside the value, a number here and text below, and comes from the setter
    // that staged it.
    const ApplProperty* stored = subclient.findInPropCache("MaxNumberOfStreams");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getType(), ApplProperty::kNumber);
    EXPECT_EQ(subclient.findInPropCache("UNCPathUserName")->getType(), ApplProperty::kText);

    EXPECT_EQ(subclient.setUndeleted(), 0);
    EXPECT_EQ(subclient.isDeleted(deleted), 0);
    EXPECT_FALSE(deleted);
}

TEST(EntityAccessors, FixedAttributeNamesAndPairedForms) {
    struct Case {
        const char* attribute;
        const char* value;
        bool expected;
    };
    ApplicationTypeFS fs;
    for (Case c : {Case{"Enable Archive", "0", false}, Case{"Enable Archive", "1", true}}) {
        fs.updatePropCache(ApplProperty(c.attribute, 7, c.value, 0));
        // The output starts as the opposite of the expected answer, so both rounds fail if nothing
        // is written. The second round also shows that a later value of the same name replaces the
        // first.
        bool enabled = !c.expected;
        EXPECT_EQ(fs.isEnableArchiveProperties(enabled), 0);
        EXPECT_EQ(enabled, c.expected);
    }

    FsBackupSet backupSet(3);
    EXPECT_EQ(backupSet.setFLRrepSetId(17), 0);
    // The stored attribute name is checked directly, as a setter and a getter that shared a wrong
    // name would still agree with each other. The number is held as the text "17".
    EXPECT_EQ(backupSet.findInPropCache("FS FileReplication RepSet")->getStringValue(), "17");
    EXPECT_EQ(backupSet.setMyBackupset(true), 0);  // the FS form takes the flag
    EXPECT_EQ(backupSet.clearMyBackupset(), 0);    // the base form still reachable
    bool mine = true;
    EXPECT_EQ(backupSet.isMyBackupset(mine), 0);
    EXPECT_FALSE(mine);
}

TEST(EntityAccessors, KeyedValuesAreKeptPerKey) {
    ApplicationTypeReplication replication;
    replication.lookup();
    EXPECT_EQ(replication.setOracleHome("ORCL", "/u01/orcl"), 0);
    EXPECT_EQ(replication.setOracleHome("TEST", "/u01/test"), 0);
    std::string home;
    EXPECT_EQ(replication.getOracleHome("TEST", home), 0);
    EXPECT_EQ(home, "/u01/test");
    // An unknown key fails and leaves home at the TEST value read before; it does not fall back to
    // another key.
    EXPECT_EQ(replication.getOracleHome("NONE", home), kEntityNotFound);
    EXPECT_EQ(home, "/u01/test");

    Subclient subclient;
    subclient.lookup();
    EXPECT_EQ(subclient.setFullBackupCycleNum(5ul, 3), 0);
    int cycle = 0;
    EXPECT_EQ(subclient.getFullBackupCycleNum(5ul, cycle), 0);
    EXPECT_EQ(cycle, 3);
    // The form without a key does not see the value stored under key 5.
    EXPECT_EQ(subclient.getFullBackupCycleNum(cycle), kEntityNotFound);
}

TEST(EntityAccessors, AStoredValueOfTheWrongTypeIsReportedAndNotWritten) {
    Subclient subclient;
    // "many" is no number at all, and -4 is a number that an unsigned long cannot hold. Both
    // answer kEntityBadValue, which keeps a stored value that cannot be used apart from one that
    // is missing.
    subclient.updatePropCache(ApplProperty("MaxNumberOfStreams", 1, "many", 0));
    subclient.updatePropCache(ApplProperty("OldDataArchiveGroup", 7, "-4", 0));
    int streams = 6;
    unsigned long group = 2;
    EXPECT_EQ(subclient.getMaxNumberOfStreams(streams), kEntityBadValue);
    EXPECT_EQ(subclient.getOldDataArchiveGroup(group), kEntityBadValue);
    EXPECT_EQ(streams, 6);
    EXPECT_EQ(group, 2u);
}

TEST(EntityAccessors, OperationsThisLibraryDoesNotOfferFailWithAText) {
    Subclient subclient;
    EXPECT_EQ(subclient.incrementArchivalCycleNum(), kEntityNotAvailable);
    // The text names the class and the method that was called, so a log line shows which operation
    // was asked for.
    EXPECT_EQ(subclient.getErrorString(kEntityNotAvailable),
              "Subclient::incrementArchivalCycleNum is not available in this entity library");
    KZApplicationType agent;
    EXPECT_EQ(agent.getAppTypeInterface(), nullptr);
    EXPECT_EQ(agent.deleteAll(), kEntityNotAvailable);
    // Status 0 has no text, even right after a failed call on the same object.
    EXPECT_EQ(agent.getErrorString(0), "");
}

TEST(EntityAccessors, IdentityFields) {
    Instance instance(11);
    EXPECT_EQ(instance.setInstanceName("inst 'a'"), 0);
    std::string name;
    EXPECT_EQ(instance.getInstanceName(name), 0);
    EXPECT_EQ(name, "inst 'a'");
    // The client comes first and the application type second, so 4 is the client; two numbers
    // passed the wrong way round would still compile.
    KZApplicationType agent(4, 29);
    unsigned long client = 0;
    EXPECT_EQ(agent.getClientId(client), 0);
    EXPECT_EQ(client, 4u);
}

}  // namespace entity_accessor_test
