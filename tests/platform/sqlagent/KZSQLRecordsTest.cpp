/*
 * Checks the small record types of the SQL Server agent in memory, without a database. They pack
 * flags into words, offer one value under several names, or refer to another object in place of
 * holding a copy. Several tests therefore set a value through one accessor and read it through
 * another, or compare addresses to tell a shared object from a copied one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/sqlagent/KZSQLRecords.h"

namespace kzsql_records_test {

// The two low bits hold a level from 0 to 3, 0x04 is the network flag and 0x08 the data statistics
// flag. Levels are compared for equality: 3 is level 3 only, not also 1 and 2. The word 6 thus
// reads as level 2 with network, and 12 as both flags with no level.
TEST(KZSQLDebugLevel, LevelAndFlagsShareOneWord) {
    struct Case {
        unsigned long word;
        bool level1, level2, level3, network, dataStats;
    } cases[] = {
        {0, false, false, false, false, false}, {1, true, false, false, false, false},
        {2, false, true, false, false, false},  {3, false, false, true, false, false},
        {6, false, true, false, true, false},   {9, true, false, false, false, true},
        {15, false, false, true, true, true},   {12, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        KZSQLDebugLevel debug;
        EXPECT_EQ(debug.debugLevel(c.word), c.word);
        EXPECT_EQ(debug.isLevel1(), c.level1) << c.word;
        EXPECT_EQ(debug.isLevel2(), c.level2) << c.word;
        EXPECT_EQ(debug.isLevel3(), c.level3) << c.word;
        EXPECT_EQ(debug.isNetwork(), c.network) << c.word;
        EXPECT_EQ(debug.isDataStats(), c.dataStats) << c.word;
    }
}

// Switching a flag keeps the level: 2 becomes 6 with network, then 10 once statistics are on and
// network is off. Assigning a whole word replaces everything, so debugLevel(1) clears both flags.
TEST(KZSQLDebugLevel, FlagSwitchesLeaveTheOtherBits) {
    KZSQLDebugLevel debug;
    debug.debugLevel(2);
    debug.enableNetwork();
    EXPECT_EQ(debug.debugLevel(), 6u);
    EXPECT_TRUE(debug.isLevel2());
    EXPECT_TRUE(debug.isNetwork());
    EXPECT_FALSE(debug.isDataStats());
    debug.enableDataStats();
    debug.disableNetwork();
    EXPECT_EQ(debug.debugLevel(), 10u);
    debug.debugLevel(1);
    EXPECT_FALSE(debug.isNetwork());
    EXPECT_FALSE(debug.isDataStats());
    EXPECT_EQ(debug.vdiTimeout(300), 300u);
    EXPECT_EQ(debug.vdiTimeout(), 300u);
}

// Each property has one bit: 1 system, 4 master, 16 model, 32 msdb. Master does not imply system,
// as the word 4 shows. 0x35 has all four set, and 0x4A consists only of other bits.
TEST(KZSQLDatabase, SystemFlagsAreIndependentBits) {
    struct Case {
        unsigned long flags;
        bool system, master, model, msdb;
    } cases[] = {
        {0, false, false, false, false}, {1, true, false, false, false},     {4, false, true, false, false},
        {5, true, true, false, false},   {16, false, false, true, false},    {32, false, false, false, true},
        {0x35, true, true, true, true},  {0x4A, false, false, false, false},
    };
    for (const Case& c : cases) {
        KZSQLDatabase database;
        database.setSystemFlags(c.flags);
        EXPECT_EQ(database.isSystemDatabase(), c.system) << c.flags;
        EXPECT_EQ(database.isMaster(), c.master) << c.flags;
        EXPECT_EQ(database.isModel(), c.model) << c.flags;
        EXPECT_EQ(database.isMSDB(), c.msdb) << c.flags;
    }
}

// The login and the Windows user are two views of one credential, so setting the SQL user also
// changes what ntUser() returns. The server id is likewise readable as the instance id.
TEST(KZSQLServer, LoginAndWindowsUserAreOneCredential) {
    KZSQLServer server;
    server.setSqlId(42);
    server.credential().setSqlUser("sa");
    server.credential().setSqlPassword("secret");
    EXPECT_EQ(server.sqlId(), 42u);
    EXPECT_EQ(server.instanceId(), 42u);
    EXPECT_EQ(server.sa(), server.ntUser());
    EXPECT_EQ(server.ntUser(), "sa");
    EXPECT_EQ(server.saPassword(), server.ntUserPassword());
    EXPECT_FALSE(server.setDeleteFlag().isDeleted());
}

TEST(KZSQLDatabaseLayoutFlags, ClearedOnConstruction) {
    KZSQLDatabaseLayoutFlags flags;
    EXPECT_EQ(flags.layoutFlags(), 0u);
    flags.setLayoutFlags(0x8000000000000001ull);
    EXPECT_EQ(flags.clear().layoutFlags(), 0u);
}

// use() does two things: it remembers which flags object is bound and copies its word at that
// moment. A later change from 0x30 to 0x1 in the bound object is not seen until use() is called
// again.
TEST(KZSQLDatabaseLayoutFlagsInternal, KeepsTheWordCopiedByUse) {
    KZSQLDatabaseLayoutFlagsInternal internal;
    EXPECT_EQ(internal.layoutFlags(), 0u);

    KZSQLDatabaseLayoutFlags bound;
    bound.setLayoutFlags(0x30);
    internal.use(bound);
    EXPECT_EQ(internal.layoutFlags(), 0x30u);
    EXPECT_EQ(&internal.flagsInUse(), &bound);
    bound.setLayoutFlags(0x1);
    EXPECT_EQ(internal.layoutFlags(), 0x30u);
    internal.use(bound);
    EXPECT_EQ(internal.layoutFlags(), 0x1u);
}

// An object that has not been bound refers to itself. Its copy must refer to the copy, not to the
// source, so the source is destroyed before the copy is read; a pointer taken over unchanged would
// dangle here.
TEST(KZSQLDatabaseLayoutFlagsInternal, CopyOfASelfMirrorMirrorsItself) {
    auto source = std::make_unique<KZSQLDatabaseLayoutFlagsInternal>();
    KZSQLDatabaseLayoutFlagsInternal copy(*source);
    source.reset();
    EXPECT_EQ(copy.flagsInUse().layoutFlags(), 0u);
    EXPECT_EQ(&copy.flagsInUse().clear(), &copy.flagsInUse());
}

TEST(KZSQLAppType, Sql2000IsTypeSixteen) {
    KZSQLServerDSN dsn;
    dsn.setSqlAppType().setSql2000AppType();
    EXPECT_EQ(dsn.sqlAppType().sqlAppType(), 16u);
}

// The config refers to the subclient it was given, so streams set through it appear in the
// subclient. The subclient has to outlive the config.
TEST(KZSQLFileSubClientConfig, StreamsAreThoseOfItsSubclient) {
    KZSQLFileSubClient subClient;
    KZSQLFileSubClientConfig config(subClient);
    config.streams().setStreams(4);
    config.streams().setMaxStreams(8);
    EXPECT_EQ(&config.fileSubClient(), &subClient);
    EXPECT_EQ(subClient.streams().streams(), 4u);
    EXPECT_EQ(subClient.streams().maxStreams(), 8u);
}

// The credential and data source are reached by reference, so values set through one call are
// there on the next. The error number starts at 0.
TEST(KZSQLClassProperties, CredentialAndDataSourceAreItsOwn) {
    KZSQLClassProperties properties;
    properties.getSQLUserAndPassword().setSqlUser("sa");
    properties.getSQLDSN().setSqlAppType().setSql2000AppType();
    properties.setRemoteSqlHostName("sqlhost");
    EXPECT_EQ(properties.getSQLUserAndPassword().sqlUser(), "sa");
    EXPECT_EQ(properties.getSQLDSN().sqlAppType().sqlAppType(), 16u);
    EXPECT_EQ(properties.remoteSqlHostName(), "sqlhost");
    EXPECT_EQ(properties.getLastError().number(), 0u);
}

}  // namespace kzsql_records_test
