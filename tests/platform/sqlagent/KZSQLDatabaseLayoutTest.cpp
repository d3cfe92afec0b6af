// The layout tree of the older SQL Server agent: the flag word's marks, deep
// copies, the setter view, and the layouts the agent library reads from the
// server database.

#include "platform/sqlagent/KZSQLDatabaseLayout.h"
#include "platform/sqlagent/KZSQLRecords.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kzsql_database_layout_test {

using Flags = KZSQLDatabaseLayoutFlags;

// Marking for addition sets 0x20 unless 0x04 is present; marking for deletion sets 0x40 only if
// one of 0x04, 0x08 or 0x10 is present. So 0x08 becomes 0x28 or 0x48, 0x04 stays as it is on add,
// and 0x02 stays as it is on delete.
TEST(KZSQLDatabaseLayoutFlags, MarksOnlyWhereTheyApply) {
    struct Case {
        uint64_t word;
        uint64_t afterAdd, afterDelete;
    } cases[] = {
        {0x00, 0x20, 0x00}, {0x04, 0x04, 0x44}, {0x08, 0x28, 0x48}, {0x10, 0x30, 0x50},
        {0x0C, 0x0C, 0x4C}, {0x02, 0x22, 0x02}, {0x01, 0x21, 0x01},
    };
    for (const Case& c : cases) {
        // Two fresh objects per case, so the add mark cannot influence the delete result.
        Flags add, remove;
        add.flagOn(c.word);
        remove.flagOn(c.word);
        add.setAddOperationOn();
        remove.setDeleteOperationOn();
        EXPECT_EQ(add.layoutFlags(), c.afterAdd) << c.word;
        EXPECT_EQ(remove.layoutFlags(), c.afterDelete) << c.word;
    }
}

// isFlagOn asks whether the word and the argument share a bit, not whether all bits of the
// argument are set. With 0x08 in the word, 0x0C matches through 0x08, while 0x14 has nothing in
// common with it.
TEST(KZSQLDatabaseLayoutFlags, AnyBitOfTheArgumentCounts) {
    Flags flags;
    flags.flagOn(0x08);
    EXPECT_TRUE(flags.isFlagOn(0x0C));
    EXPECT_TRUE(flags.isFileGroupConfigured());
    EXPECT_FALSE(flags.isConfigured());
    EXPECT_FALSE(flags.isFlagOn(0x14));
    // flagOn adds to the word: 0x08 and 0x12 give 0x1A, in which 0x02 answers for the removed
    // client and 0x10 for the configured file.
    flags.flagOn(0x12);
    EXPECT_TRUE(flags.isClientRemoved() && flags.isFileConfigured());
    EXPECT_EQ(flags.clear().layoutFlags(), 0u);
}

// Builds database 7 with three groups, FG1 to FG3, each holding one file with id 10, 20 or 30. The
// agent values of the groups need more than 32 bits, so a shortened copy would be noticed.
KZSQLDatabaseLayout sampleLayout() {
    KZSQLDatabaseLayout layout;
    KZSQLDatabaseLayoutInternal setter(layout);
    setter.setSqlDatabaseId(7);
    setter.setDatabaseName() = "Sales";
    for (uint64_t g = 1; g <= 3; ++g) {
        KZSQLDatabaseFileGroup& group =
            setter.setFileGroupList().emplace_back(0xABCDEF0000000000ull + g, g, "FG" + std::to_string(g));
        group.fileList().emplace_back(0x1234, g * 10, "logical", "C:\\f.ndf");
    }
    // The setter collects the values on its side; update() carries them into the bound layout and
    // so has to come before the return.
    setter.update();
    return layout;
}

// Changes a file deep inside the copy and expects the source to stay at 0. This covers assignment
// of a whole layout; the second half does the same for a single group, by copy construction and
// then by assignment.
TEST(KZSQLDatabaseLayout, CopiesAreDeep) {
    const KZSQLDatabaseLayout source = sampleLayout();
    KZSQLDatabaseLayout copy;
    copy = source;
    copy.fileGroupList().front().fileList().front().layoutFlags().setAddOperationOn();
    EXPECT_EQ(source.fileGroupList().front().fileList().front().layoutFlags().layoutFlags(), 0u);
    EXPECT_EQ(copy.fileGroupList().front().fileList().front().layoutFlags().layoutFlags(), 0x20u);

    const KZSQLDatabaseFileGroup group = copy.fileGroupList().back();
    KZSQLDatabaseFileGroup assigned;
    assigned = group;
    EXPECT_EQ(assigned.agentValue(), 0xABCDEF0000000003ull);
    EXPECT_EQ(assigned.fileList().front().agentValue(), 0x1234u);
    EXPECT_EQ(assigned.fileGroupName(), "FG3");
}

// The setter takes its own copy of the layout when it is constructed and writes all of it back on
// update(). Values already there, such as id 7 and "Sales", therefore survive, but a change made
// directly to the layout in between is overwritten.
TEST(KZSQLDatabaseLayout, UpdateReplacesTheWholeBoundLayout) {
    KZSQLDatabaseLayout layout = sampleLayout();
    KZSQLDatabaseLayoutInternal setter(layout);
    layout.fileGroupList().front().layoutFlags().setAddOperationOn();
    setter.setSqlFileSubClientId(44);
    setter.update();
    EXPECT_EQ(layout.sqlFileSubClientId(), 44u);
    EXPECT_EQ(layout.sqlDatabaseId(), 7u);
    EXPECT_EQ(layout.databaseName(), "Sales");
    EXPECT_EQ(layout.fileGroupList().front().layoutFlags().layoutFlags(), 0u) << "a mark set in between is lost";

    layout.clear();
    EXPECT_TRUE(layout.fileGroupList().empty());
    EXPECT_EQ(layout.sqlDatabaseId() + layout.sqlFileSubClientId(), 0u);
    EXPECT_EQ(layout.databaseName(), "");
}

// Database 7 "Sales": PRIMARY (1: files 11, 12) and DATA (2: files 21, 22,
// 22 removed with its client); subclient 1 holds PRIMARY whole, subclient 2
// the files 21 and 22.
class LayoutStoreTest : public ServerDbTest {
protected:
    // The rows are the smallest set that shows both ways of holding content. In
    // sqlFileSubClientContent a fileId of 0 stands for the whole group, as in (1, 1, 0), while (2,
    // 2, 21) names a single file.
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO sqlDatabase (databaseId, databaseName, streams, maxStreams, logStreams) "
            "VALUES (7, 'Sales', 2, 4, 1)");
        sql("INSERT INTO sqlFileGroup (databaseId, fileGroupId, fileGroupName, agentValue) VALUES "
            "(7, 1, 'PRIMARY', 9), (7, 2, 'DATA', 0)");
        sql("INSERT INTO sqlFile (databaseId, fileGroupId, fileId, logicalName, physicalName, clientRemoved) VALUES "
            "(7, 1, 11, 'Sales', 'C:\\sales.mdf', 0), (7, 1, 12, 'Sales2', 'C:\\sales2.ndf', 0), "
            "(7, 2, 21, 'data1', 'D:\\data1.ndf', 0), (7, 2, 22, 'data2', 'D:\\data2.ndf', 1)");
        sql("INSERT INTO sqlFileSubClient (fileSubClientId, databaseId, applicationNumber, subClientName, streams, "
            "maxStreams) VALUES (1, 7, 601, 'primary', 3, 6), (2, 7, 602, 'data', 1, 2)");
        sql("INSERT INTO sqlFileSubClientContent (fileSubClientId, fileGroupId, fileId) VALUES "
            "(1, 1, 0), (2, 2, 21), (2, 2, 22)");
    }
    // Every node's flag word, groups and their files in order.
    static std::vector<uint64_t> words(const KZSQLDatabaseLayout& layout) {
        std::vector<uint64_t> out;
        for (const KZSQLDatabaseFileGroup& group : layout.fileGroupList()) {
            out.push_back(group.layoutFlags().layoutFlags());
            for (const KZSQLDatabaseFile& file : group.fileList()) out.push_back(file.layoutFlags().layoutFlags());
        }
        return out;
    }
};

// Compares the flag words of all nodes for the database as a whole and for each subclient.
TEST_F(LayoutStoreTest, LayoutsMarkWhatTheSubclientsHold) {
    KZSQLClassProperties properties;
    // The words run PRIMARY, 11, 12, DATA, 21, 22. A group held whole gets 0x0C and its files
    // 0x08; a file held by itself gets 0x14. File 22 adds 0x02 for its removed client, giving
    // 0x16, and keeps that 0x02 even for subclient 1, which does not hold it. DATA stays 0x00
    // although both its files are held one by one.
    struct Case {
        unsigned long fileSubClient;
        std::vector<uint64_t> words;
    } cases[] = {
        {0, {0x0C, 0x08, 0x08, 0x00, 0x14, 0x16}},
        {1, {0x0C, 0x08, 0x08, 0x00, 0x00, 0x02}},
        {2, {0x00, 0x00, 0x00, 0x00, 0x14, 0x16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileSubClient);
        KZSQLDatabaseLayout layout;
        // Subclient 0 means the layout of the database itself, which combines the marks of both
        // subclients and reports 0 as its subclient id.
        if (c.fileSubClient == 0) {
            KZSQLDatabase database(properties, nullptr);
            ASSERT_EQ(database.getDatabaseLayout(7, layout), 1);
        } else {
            KZSQLFileSubClient subClient(properties);
            KZSQLFileSubClientConfig config(subClient);
            ASSERT_EQ(config.getFileSubClientLayout(c.fileSubClient, layout), 1);
        }
        EXPECT_EQ(words(layout), c.words);
        EXPECT_EQ(layout.sqlDatabaseId(), 7u);
        EXPECT_EQ(layout.sqlFileSubClientId(), c.fileSubClient);
        EXPECT_EQ(layout.databaseName(), "Sales");
        EXPECT_EQ(layout.fileGroupList().front().agentValue(), 9u);
        EXPECT_EQ(layout.fileGroupList().back().fileList().front().physicalName(), "D:\\data1.ndf");
    }
}

// A query returns 1 when the record is found and 0 when it is not; the reason is then read from
// the object that was asked.
TEST_F(LayoutStoreTest, QueriesAnswerOneOrTheReason) {
    KZSQLClassProperties properties;
    KZSQLDatabase database(properties, nullptr);
    ASSERT_EQ(database.query(7), 1);
    EXPECT_EQ(database.databaseName(), "Sales");
    EXPECT_EQ(database.setStreams().logStreams(), 1u);
    EXPECT_EQ(database.setStreams().maxStreams(), 4u);
    KZSQLFileSubClient subClient(properties);
    ASSERT_EQ(subClient.query(1), 1);
    EXPECT_EQ(subClient.applicationNumber(), 601u);
    EXPECT_EQ(subClient.streams().streams(), 3u);

    // The same object that has just loaded database 7 is asked for an unknown one, so the failure
    // must be reported even after an earlier success.
    EXPECT_EQ(database.query(8), 0);
    EXPECT_EQ(database.getLastError().formatLastErrorMessage(), "The SQL Server database 8 is not known");
    KZSQLDatabaseLayout layout;
    KZSQLFileSubClientConfig config(subClient);
    // The error sits on the config, which made the request, and the layout passed in remains
    // empty.
    EXPECT_EQ(config.getFileSubClientLayout(9, layout), 0);
    EXPECT_EQ(config.getLastError().formatLastErrorMessage(), "The SQL Server file subclient 9 is not known");
    EXPECT_TRUE(layout.fileGroupList().empty());
}

}  // namespace kzsql_database_layout_test
