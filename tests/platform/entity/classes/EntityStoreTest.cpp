/*
 * Runs the entity classes against the server database and checks both sides, what the objects
 * answer and which rows they leave. The fixture inserts a client, an instance, a backup set, a
 * subclient and an agent through the table classes and keeps their ids, from which the tests build
 * entity objects. Typed subclient setters stage values until update writes them, while setProperty
 * and removeProperty write at once. A changed property closes its old row with a nonzero modified
 * and gains a new row. Fresh objects, table rows and SQL show what was really stored.
 */
#include "Db/Tbl/APP_Application.h"
#include "Db/Tbl/APP_BackupSetName.h"
#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_ClientProp.h"
#include "Db/Tbl/APP_InstanceName.h"
#include "Db/Tbl/APP_InstanceProp.h"
#include "Db/Tbl/APP_JOVName.h"
#include "Db/Tbl/APP_JOVProp.h"
#include "Db/Tbl/APP_SubClientProp.h"
#include "Db/Tbl/APP_jOVType.h"
#include "platform/base/KZDate.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/ServiceRecords.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/ServerDb.h"

#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace entity_store_test {

class EntityStoreTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        // The quote in the name makes the lookups that meet it prove that they handle one.
        clientId = insertClient("client'one", 15);
        instanceId = insertNamed<APP_InstanceName>("Instance001");
        backupSetId = insertNamed<APP_BackupSetName>("defaultBackupSet");
        // insertSubclient takes the client, instance and backup set from the members, so those
        // three rows must be in first.
        subclientId = insertSubclient("default", 8);
        APP_JOVName agent(nullptr);
        agent.getDataPtr()->clientId = clientId;
        agent.getDataPtr()->appTypeId = 29;
        ASSERT_EQ(agent.rowInsert(true), 0);
        // The row's own id, not the type 29: the agent's properties hang on this number.
        agentRowId = agent.getDataPtr()->id;
    }

    int insertClient(const char* name, int release) {
        APP_Client client(nullptr);
        kzstrcpy(client.getDataPtr()->name, name, sizeof client.getDataPtr()->name);
        kzstrcpy(client.getDataPtr()->net_hostname, "host.example", sizeof client.getDataPtr()->net_hostname);
        client.getDataPtr()->releaseId = release;
        // rowInsert(true) leaves the new row's id in the record, where the next line reads it. A
        // function that returns a value can use EXPECT but not ASSERT, whose plain return would
        // not compile.
        EXPECT_EQ(client.rowInsert(true), 0);
        return client.getDataPtr()->id;
    }

    template <class Table>
    int insertNamed(const char* name) {
        Table table(nullptr);
        // sizeof bounds the copy because name is a char array in the record; with a pointer it
        // would give the pointer's size.
        kzstrcpy(table.getDataPtr()->name, name, sizeof table.getDataPtr()->name);
        EXPECT_EQ(table.rowInsert(true), 0);
        return table.getDataPtr()->id;
    }

    // The row always goes under the fixture's client, instance and backup set with type 29. A test
    // that needs another parent fills an APP_Application row itself.
    int insertSubclient(const char* name, int status) {
        APP_Application row(nullptr);
        APP_Application_t* record = row.getDataPtr();
        record->clientId = clientId;
        record->appTypeId = 29;
        record->instance = instanceId;
        record->backupSet = backupSetId;
        record->subclientStatus = status;
        kzstrcpy(record->subclientName, name, sizeof record->subclientName);
        EXPECT_EQ(row.rowInsert(true), 0);
        return record->id;
    }

    // The current and closed rows of one subclient property, by SQL.
    std::vector<std::string> subclientRows(const char* name, bool current) {
        APP_SubClientProp rows(nullptr);
        // A row with modified 0 is the one in force; another value there marks a closed row.
        rows.setWhere(current ? "componentNameId = %d AND attrName = '%s' AND modified = 0"
                              : "componentNameId = %d AND attrName = '%s' AND modified <> 0",
                      subclientId, name);
        std::vector<std::string> values;
        int count = 0;
        // Any nonzero answer ends the loop, so a failed read looks like a short or empty list. A
        // null value is taken as an empty text.
        while (getNextRow(&rows, &count, -1, 0) == 0)
            values.push_back(rows.getDataPtr()->attrVal ? rows.getDataPtr()->attrVal : "");
        return values;
    }

    template <class Table>
    void insertProperty(int owner, const char* name, int type, const char* value) {
        Table row(nullptr);
        auto* record = row.getDataPtr();
        record->componentNameId = owner;
        kzstrcpy(record->attrName, name, sizeof record->attrName);
        record->attrType = type;
        // attrVal is a char array in some property tables and a pointer in others. if constexpr
        // drops the branch that would not compile for the table at hand; an ordinary if would need
        // both to compile.
        if constexpr (std::is_array_v<decltype(record->attrVal)>) {
            kzstrcpy(record->attrVal, value, sizeof record->attrVal);
        } else {
            // The pointer form needs memory of its own for the text, with one more byte for the
            // closing zero.
            record->attrVal = new char[strlen(value) + 1];
            strcpy(record->attrVal, value);
        }
        ASSERT_EQ(row.rowInsert(true), 0);
    }

    // Ids of the rows made in SetUp. gtest builds a new fixture object for each test, so they are
    // set afresh every time.
    int clientId = 0, instanceId = 0, backupSetId = 0, subclientId = 0, agentRowId = 0;
};

TEST_F(EntityStoreTest, LookupFillsTheIdentityAndUnknownIdsFail) {
    Subclient subclient(subclientId);
    ASSERT_EQ(subclient.lookup(), 0) << subclient.getErrorString(-1);
    std::string name;
    subclient.getSubclientName(name);
    EXPECT_EQ(name, "default");

    Instance instance(instanceId);
    ASSERT_EQ(instance.lookup(), 0);
    instance.getInstanceName(name);
    EXPECT_EQ(name, "Instance001");
    BackupSet backupSet(backupSetId);
    ASSERT_EQ(backupSet.lookup(), 0);
    unsigned long owner = 0;
    // The backup set's row was inserted with a name and no client. The owner has to come by way of
    // the subclient row that ties the two together.
    backupSet.getClientIdForBackupSet(owner);
    EXPECT_EQ(owner, static_cast<unsigned long>(clientId));
    // The agent row holds a type number and no name. The name comes from APP_jOVType, so this row
    // is inserted before the lookup that reads it.
    APP_jOVType typeRow(nullptr);
    typeRow.getDataPtr()->type = 29;
    kzstrcpy(typeRow.getDataPtr()->name, "File System", sizeof typeRow.getDataPtr()->name);
    ASSERT_EQ(typeRow.rowInsert(true), 0);
    KZApplicationType agent(clientId, 29);
    EXPECT_EQ(agent.lookup(), 0);
    std::string typeName;
    agent.getAppTypeName(typeName);
    EXPECT_EQ(typeName, "File System");
    ApplicationTypeNameFromId names;
    std::string byId = "untouched";
    // Type 30 has no name row, so the lookup fails and byId keeps its text; the next call shows
    // that the same object can go on to answer for 29.
    EXPECT_EQ(names.getApplicationTypeName(30, byId), kEntityNotFound);
    EXPECT_EQ(byId, "untouched");
    ASSERT_EQ(names.getApplicationTypeName(29, byId), 0);
    EXPECT_EQ(byId, "File System");

    struct Missing {
        const char* what;
        int status;
        std::string text;
    };
    Subclient noSubclient(9999);
    Instance noInstance(0);
    KZApplicationType noAgent(clientId, 30);
    // Expressions in a braced list run from left to right, so in each entry lookup has failed
    // before getErrorString is asked for the text. As plain function arguments they would have no
    // such order.
    std::vector<Missing> missing = {
        {"subclient", noSubclient.lookup(), noSubclient.getErrorString(kEntityNotFound)},
        {"instance", noInstance.lookup(), noInstance.getErrorString(kEntityNotFound)},
        {"agent", noAgent.lookup(), noAgent.getErrorString(kEntityNotFound)},
    };
    for (const Missing& m : missing) {
        EXPECT_EQ(m.status, kEntityNotFound) << m.what;
        EXPECT_NE(m.text.find("does not exist"), std::string::npos) << m.text;
    }
    std::string untouched = "kept";
    EXPECT_EQ(noSubclient.getSubclientName(untouched), 0);  // identity fields answer what the object holds
    EXPECT_EQ(untouched, "");
}

TEST_F(EntityStoreTest, StagedSettersWriteOnUpdateAndKeepHistory) {
    Subclient subclient(subclientId);
    ASSERT_EQ(subclient.lookup(), 0);
    ASSERT_EQ(subclient.setMaxNumberOfStreams(4), 0);
    // The backslash, the quote and the percent sign must reach the column as they are, through SQL
    // and through any formatting on the way.
    ASSERT_EQ(subclient.setUNCPathUserName("dom\\o'brien 100%"), 0);
    EXPECT_TRUE(subclientRows("MaxNumberOfStreams", true).empty());  // staged only
    ASSERT_EQ(subclient.update(), 0) << subclient.getErrorString(-1);
    EXPECT_EQ(subclientRows("MaxNumberOfStreams", true), std::vector<std::string>{"4"});
    EXPECT_EQ(subclientRows("UNCPathUserName", true), std::vector<std::string>{"dom\\o'brien 100%"});

    // The change from 4 to 6 closes the row of 4 and adds one for 6, so the old value stays
    // readable as history.
    ASSERT_EQ(subclient.setMaxNumberOfStreams(6), 0);
    ASSERT_EQ(subclient.update(), 0);
    EXPECT_EQ(subclientRows("MaxNumberOfStreams", true), std::vector<std::string>{"6"});
    EXPECT_EQ(subclientRows("MaxNumberOfStreams", false), std::vector<std::string>{"4"});

    ASSERT_EQ(subclient.setMaxNumberOfStreams(6), 0);  // the same value adds no row
    ASSERT_EQ(subclient.update(), 0);
    EXPECT_EQ(subclientRows("MaxNumberOfStreams", false).size(), 1u);

    Subclient reread(subclientId);
    int streams = 0;
    std::string user;
    EXPECT_EQ(reread.getMaxNumberOfStreams(streams), 0);  // looks the subclient up on first use
    EXPECT_EQ(reread.getUNCPathUserName(user), 0);
    EXPECT_EQ(streams, 6);
    EXPECT_EQ(user, "dom\\o'brien 100%");
}

TEST_F(EntityStoreTest, RowsWrittenBySqlAreReadByTheClasses) {
    // This property belongs to the agent row's id. The agent object below is built from client and
    // type, so it must find that row before it can find the property.
    insertProperty<APP_JOVProp>(agentRowId, "Enable Archive", 7, "0");
    insertProperty<APP_InstanceProp>(instanceId, "MSSQL Version", 1, "15");
    APP_Application mark(nullptr);
    mark.setWhere("id = %d", subclientId);
    // The 4 is or-ed in to keep the bit 8 the subclient was inserted with, giving 12. isDeleted
    // below reads this bit; no property is involved.
    ASSERT_EQ(mark.rowUpdate("subclientStatus = subclientStatus | %d", 4), 0);
    insertProperty<APP_ClientProp>(clientId, "NW Err Retry Count", 7, "12");
    insertProperty<APP_ClientProp>(clientId, "RAC Client", 7, "1");
    // The platform number is part of the attribute's name, so this row answers for platform 4
    // alone. The question for platform 2 finds nothing and reports false with status 0.
    insertProperty<APP_ClientProp>(clientId, "Deleted Platform:4", 7, "1");
    insertProperty<APP_InstanceProp>(instanceId, "Virtual Server Instance Type", 7, "301");

    ApplicationTypeFS agent(clientId, 29);
    bool archive = true;
    EXPECT_EQ(agent.isEnableArchiveProperties(archive), 0);
    EXPECT_FALSE(archive);

    Instance instance(instanceId);
    ASSERT_EQ(instance.lookup(), 0);
    int error = -1;
    EXPECT_EQ(instance.getProperty("mssql version", error), "15");  // names compare without case
    EXPECT_EQ(error, 0);

    Subclient subclient(subclientId);
    bool deleted = false;
    EXPECT_EQ(subclient.isDeleted(deleted), 0);
    EXPECT_TRUE(deleted);

    ClientProperties client(clientId);
    // encrypt starts at 0 so that the 2 read below can come from nowhere but the getter's own
    // default.
    int retries = 0, encrypt = 0;
    EXPECT_EQ(client.getNetworkErrorRetryCount(retries), 0);
    EXPECT_EQ(client.getEncryptType(encrypt), 0);  // absent: the default
    EXPECT_EQ(retries, 12);
    EXPECT_EQ(encrypt, 2);
    bool platformDeleted = false, otherDeleted = true;
    EXPECT_EQ(client.isDeletedPlatform(platformDeleted, 4), 0);
    EXPECT_EQ(client.isDeletedPlatform(otherDeleted, 2), 0);
    EXPECT_TRUE(platformDeleted);
    EXPECT_FALSE(otherDeleted);
    EXPECT_NE(ClientProperties(clientId + 40).isDeletedPlatform(otherDeleted, 4), 0);  // no such client

    // KZClient treats an absent property differently from ClientProperties above: it answers not
    // found and leaves the output alone, where the other answers 0 and writes a default. Callers
    // cannot be moved from one class to the other without checking this.
    KZClient kzClient(clientId);
    bool rac = false, dag = true;
    EXPECT_EQ(kzClient.isRacClient(rac), 0);
    EXPECT_TRUE(rac);
    EXPECT_EQ(kzClient.isDAGClient(dag), kEntityNotFound);  // no such property: left as it was
    EXPECT_TRUE(dag);

    InstanceTypeVirtualServer virtualServer(instanceId);
    unsigned long type = 0;
    EXPECT_EQ(virtualServer.getInstanceType(type), 0);
    EXPECT_EQ(type, 301u);
}

TEST_F(EntityStoreTest, ImmediateSettersAndPropertyListsWriteAtOnce) {
    ClientProperties client(clientId);
    // No update follows: these setters have written when they return. The KZClient below is a
    // separate object, so it can know of the flag just from the database.
    ASSERT_EQ(client.setNASClient(true), 0) << client.getErrorString(-1);
    ASSERT_EQ(client.setVersionInfo("11 SP22"), 0);
    KZClient kzClient(clientId);
    bool nas = false;
    EXPECT_EQ(kzClient.isNASClient(nas), 0);
    EXPECT_TRUE(nas);

    Subclient subclient(subclientId);
    // A base reference to the same object, so what is written through cache must also show in
    // subclient's own property cache.
    ApplProperties& cache = subclient;
    ASSERT_EQ(cache.setProperty(ApplProperty("Turbo Mode Enable Stubbing", 7, "1", 0)), 0);
    EXPECT_EQ(subclientRows("Turbo Mode Enable Stubbing", true), std::vector<std::string>{"1"});
    // Removal closes the row and does not delete it: the live list is empty and the closed list
    // holds one row. The cached copy goes as well, or a later getter would still answer it.
    ASSERT_EQ(cache.removeProperty("Turbo Mode Enable Stubbing"), 0);
    EXPECT_TRUE(subclientRows("Turbo Mode Enable Stubbing", true).empty());
    EXPECT_EQ(subclientRows("Turbo Mode Enable Stubbing", false).size(), 1u);
    EXPECT_EQ(subclient.findInPropCache("Turbo Mode Enable Stubbing"), nullptr);

    Subclient missing(4242);
    EXPECT_EQ(missing.setProperty(ApplProperty("x", 1, "y", 0)), kEntityNotFound);
    // A refused write must not leave its value in the cache, or the object would answer a property
    // that the database does not have.
    EXPECT_EQ(missing.findInPropCache("x"), nullptr);
}

// The columns compare without case; a stored value does not.
TEST_F(EntityStoreTest, AValueThatDiffersInCaseOrTypeIsAChange) {
    Subclient subclient(subclientId);
    ApplProperties& cache = subclient;
    // The writes share the caller's transaction and are checked before its commit, which works
    // because SQLite shows uncommitted rows to the connection that wrote them.
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    // Each entry is a write and the live and closed texts expected after it. An SQL comparison on
    // the column would take "weekly" for "Weekly" and skip the second write. The third changes
    // just the type, from 1 to 7, and that alone closes a row.
    const struct {
        int type;
        const char* value;
        std::vector<std::string> current, closed;
    } writes[] = {
        {1, "Weekly", {"Weekly"}, {}},
        {1, "weekly", {"weekly"}, {"Weekly"}},
        {7, "weekly", {"weekly"}, {"Weekly", "weekly"}},
        {7, "weekly", {"weekly"}, {"Weekly", "weekly"}},  // held: nothing written
    };
    for (const auto& write : writes) {
        ASSERT_EQ(cache.setProperty(ApplProperty("Schedule Name", write.type, write.value, 0), &tran), 0);
        EXPECT_EQ(subclientRows("Schedule Name", true), write.current) << write.type << " " << write.value;
        EXPECT_EQ(subclientRows("Schedule Name", false), write.closed) << write.type << " " << write.value;
    }
    ASSERT_EQ(tran.commitTran(), 0);
}

TEST_F(EntityStoreTest, StatusFlagsAreBitsOfTheEntityRow) {
    Subclient subclient(subclientId);
    bool flag = false;
    ASSERT_EQ(subclient.isDefaultSubclient(flag), 0);
    EXPECT_TRUE(flag);  // inserted with bit 8
    // The status starts at 8. Setting the deleted bit and clearing the default one gives 8, then
    // 12, then 4, and a single update writes the result.
    ASSERT_EQ(subclient.setDeleted(), 0);
    ASSERT_EQ(subclient.clearDefaultSubclient(), 0);
    ASSERT_EQ(subclient.update(), 0) << subclient.getErrorString(-1);
    APP_Application row(nullptr);
    row.setWhere("id = %d", subclientId);
    ASSERT_EQ(getOneRow(&row, false, -1, 0), 0);
    EXPECT_EQ(row.getDataPtr()->subclientStatus, 4);

    BackupSet backupSet(backupSetId);
    ASSERT_EQ(backupSet.setOnDemandBackupset(true), 0);
    ASSERT_EQ(backupSet.setDefaultBackupSet(), 0);
    ASSERT_EQ(backupSet.update(), 0);
    APP_BackupSetName name(nullptr);
    name.setWhere("id = %d", backupSetId);
    ASSERT_EQ(getOneRow(&name, false, -1, 0), 0);
    // Both setters work on one column, so their bits must end up together as 72. A setter that
    // replaced the status would lose the bit of the other.
    EXPECT_EQ(name.getDataPtr()->status, 64 | 8);
    BackupSet reread(backupSetId);
    ASSERT_EQ(reread.isOnDemandBackupset(flag), 0);
    EXPECT_TRUE(flag);

    BackupSet missing(5555);
    flag = true;
    // With no row there is no bit to read: the call fails and the flag keeps its value, where a
    // plain false would pass for a real answer.
    EXPECT_EQ(missing.isDefaultBackupSet(flag), kEntityNotFound);
    EXPECT_TRUE(flag);
}

// A property read alone answers what a lookup would have cached, now and as
// of a time in the history, whatever the case of the name asked for; the
// entity's cache stays as it was.
TEST_F(EntityStoreTest, APropertyReadAloneIsTheOneALookupReads) {
    // The last two numbers are created and modified, the span in which the value held; a modified
    // of 0 means that it still holds.
    const char* rows[] = {
        "(?1, 'Deleted Time', 7, '1700', 100, 0)",
        "(?1, 'Schedule Name', 1, 'Weekly', 100, 200)",  // then changed at 200
        "(?1, 'Schedule Name', 1, 'Daily', 200, 0)",
        "(?1, 'Old Note', 1, 'gone', 100, 150)",
    };
    for (const char* row : rows) {
        std::string error;
        ASSERT_EQ(dbExecute(nullptr,
                            std::string("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, "
                                        "created, modified) VALUES ") +
                                row,
                            {subclientId}, &error),
                  0)
            << error;
    }
    const char* names[] = {"Deleted Time", "deleted TIME", "Schedule Name", "SCHEDULE NAME", "Old Note", "Absent"};
    // By the spans above, time 120 falls where the schedule is Weekly and Old Note exists, while
    // at 250 the schedule is Daily and the note is closed. The names include other spellings and
    // one that was never stored.
    for (long long refTime : {0LL, 120LL, 250LL}) {
        for (const char* name : names) {
            SCOPED_TRACE(std::string(name) + " as of " + std::to_string(refTime));
            KZDate when(refTime);
            // Two objects for the same subclient and time: looked loads its cache by a full lookup
            // and supplies the expected answer, and alone reads the one property. Both must be
            // given the time before they read.
            Subclient looked(subclientId), alone(subclientId);
            looked.setRefTime(when);
            alone.setRefTime(when);
            ASSERT_EQ(looked.lookup(), 0);
            const ApplProperty* cached = looked.findInPropCache(name);
            ApplProperty read(name, ApplProperty::kText, "unset", 0);
            // Starts as the wrong answer, so readProperty has to set it in both directions.
            bool present = !cached;
            ASSERT_EQ(alone.readProperty(read, present), 0) << alone.getErrorString(-1);
            ASSERT_EQ(present, cached != nullptr);
            EXPECT_EQ(alone.findInPropCache(name), nullptr);
            if (!cached) {
                // An absent property is no failure: the status is 0, present is false and the
                // caller's own property is left as it was built.
                EXPECT_EQ(read.getStringValue(), "unset");
                continue;
            }
            // The name comes back in the spelling the lookup cached, not in the one asked for, so
            // a request for "deleted TIME" gives "Deleted Time".
            EXPECT_EQ(read.getName(), cached->getName());
            EXPECT_EQ(read.getType(), cached->getType());
            EXPECT_EQ(read.getStringValue(), cached->getStringValue());
        }
    }

    // A value set since the last update is the one read; a missing subclient fails.
    Subclient staged(subclientId);
    // No update runs, so this value exists in the object alone. readProperty has to look there
    // before it asks the table.
    ASSERT_EQ(staged.setUNCPathUserName("staged"), 0);
    ApplProperty description("UNCPathUserName", ApplProperty::kText, std::string(), 0);
    bool present = false;
    ASSERT_EQ(staged.readProperty(description, present), 0);
    EXPECT_TRUE(present);
    EXPECT_EQ(description.getStringValue(), "staged");
    EXPECT_EQ(Subclient(4242).readProperty(description, present), kEntityNotFound);
}

// A status bit is read from the entity's own row: its properties are read
// only when a property or their list is asked for.
TEST_F(EntityStoreTest, AStatusBitReadsTheEntityRowAlone) {
    // The properties go in before the trace starts, so their inserts are not counted.
    for (int i = 0; i < 50; ++i)
        insertProperty<APP_SubClientProp>(subclientId, ("Property " + std::to_string(i)).c_str(), 1, "v");
    std::string error;
    sqlite3* db = DbDatabase::threadConnection(&error)->handle();
    int statements = 0;
    // SQLite calls back as each statement starts to run and hands the address of statements back
    // as the context. The trace sits on this thread's connection, so the entity must read through
    // the same one to be counted.
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT,
        [](unsigned, void* count, void*, void*) {
            ++*static_cast<int*>(count);
            return 0;
        },
        &statements);
    Subclient subclient(subclientId);
    bool deleted = true, isDefault = false;
    EXPECT_EQ(subclient.isDeleted(deleted), 0);
    EXPECT_EQ(subclient.isDefaultSubclient(isDefault), 0);
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(isDefault);
    // Two questions cost one statement: the first reads the entity's row, and the second is
    // answered from what was read. Loading the 50 properties along with it would raise the count.
    EXPECT_EQ(statements, 1);
    EXPECT_EQ(subclient.findInPropCache("Property 7"), nullptr);
    std::string value;
    // A property getter is what brings on the full lookup. It fails as this property has no row,
    // yet the others are cached from then on.
    EXPECT_EQ(subclient.getUNCPathUserName(value), kEntityNotFound);
    EXPECT_NE(subclient.findInPropCache("Property 7"), nullptr);  // the lookup read them all

    // A list of the properties after a bit read holds what a lookup caches.
    Subclient listed(subclientId);
    ASSERT_EQ(listed.isDeleted(deleted), 0);
    PropertiesList all;
    ASSERT_EQ(listed.getProperties(all), 0);
    EXPECT_EQ(all.size(), 50u);
    // The connection outlives this test while statements is a local variable, so the callback has
    // to be taken off before the function ends.
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
}

TEST_F(EntityStoreTest, ABackupSetKeepsTheTimeOfItsLastChange) {
    // Kept as SQL so that the stamp can be read past the entity object and compared with what the
    // object answers.
    const std::string stamp = "SELECT modified FROM APP_BackupSetName WHERE id = " + std::to_string(backupSetId);
    // The cases build on one another through the database: the first writes Note, the second
    // repeats it, the third removes it and the fourth finds it gone. Another order would change
    // which of them move the time.
    struct Case {
        const char* name;
        std::function<int(BackupSet&)> change;
        bool moves;
    } cases[] = {
        {"a new property", [](BackupSet& set) { return set.setProperty(ApplProperty("Note", 1, "a", 0)); }, true},
        {"the same value again", [](BackupSet& set) { return set.setProperty(ApplProperty("Note", 1, "a", 0)); },
         false},
        {"a removed property", [](BackupSet& set) { return set.removeProperty("Note"); }, true},
        {"a property that is not there", [](BackupSet& set) { return set.removeProperty("Note"); }, false},
        {"a status bit", [](BackupSet& set) { return set.setHidden() == 0 ? set.update() : -1; }, true},
        {"an update with nothing staged", [](BackupSet& set) { return set.update(); }, false},
    };
    for (const Case& c : cases) {
        // 5 is far from any time a clock would give now, so a stamp that was rewritten cannot
        // equal it by chance.
        sql("UPDATE APP_BackupSetName SET modified = 5");
        BackupSet set(static_cast<unsigned long>(backupSetId));
        ASSERT_EQ(set.lookup(), 0);
        ASSERT_EQ(c.change(set), 0) << c.name;
        EXPECT_EQ(number(stamp) != 5, c.moves) << c.name;
        long modified = 0;
        // The object has to follow its own write: if it kept what lookup read, it would still
        // answer 5 after a change.
        ASSERT_EQ(set.getmodifiedTime(modified), 0);
        EXPECT_EQ(modified, number(stamp)) << c.name;
    }
}

// Without a caller's transaction, a write that would change nothing opens
// none, so it neither takes the write lock nor waits for another writer.
TEST_F(EntityStoreTest, WritesThatChangeNothingOpenNoTransaction) {
    std::string error;
    sqlite3* db = DbDatabase::threadConnection(&error)->handle();
    int begins = 0;
    // For this event the last argument points to the SQL text. Comparing its first five characters
    // counts a BEGIN whatever words follow it.
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT,
        [](unsigned, void* count, void*, void* sql) {
            if (std::strncmp(static_cast<const char*>(sql), "BEGIN", 5) == 0) ++*static_cast<int*>(count);
            return 0;
        },
        &begins);
    // Here too the cases build on one another: each finds the Note the one before it left. Between
    // "a" of type 1 and "a" of type 2 the text is equal, and the type alone makes it a write.
    struct Case {
        const char* name;
        std::function<int(Subclient&)> write;
        bool opens;
    } cases[] = {
        {"a new value", [](Subclient& s) { return s.setProperty(ApplProperty("Note", 1, "a", 0)); }, true},
        {"the same value", [](Subclient& s) { return s.setProperty(ApplProperty("Note", 1, "a", 0)); }, false},
        {"the same text of another type", [](Subclient& s) { return s.setProperty(ApplProperty("Note", 2, "a", 0)); },
         true},
        {"a removed property", [](Subclient& s) { return s.removeProperty("Note"); }, true},
        {"a property that is not there", [](Subclient& s) { return s.removeProperty("Note"); }, false},
    };
    for (const Case& c : cases) {
        // A new object each round has an empty cache, so the decision that nothing changes must
        // rest on what the database holds.
        Subclient subclient(static_cast<unsigned long>(subclientId));
        begins = 0;
        EXPECT_EQ(c.write(subclient), 0) << c.name;
        EXPECT_EQ(begins, c.opens ? 1 : 0) << c.name;
    }
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    // Two closed rows remain: the type 1 row, closed when the type changed, and the type 2 row,
    // closed by the removal. The writes that changed nothing added none.
    EXPECT_EQ(subclientRows("Note", false).size(), 2u);
    EXPECT_TRUE(subclientRows("Note", true).empty());
    Subclient missing(4242);
    EXPECT_EQ(missing.setProperty(ApplProperty("x", 1, "y", 0)), kEntityNotFound);
    EXPECT_EQ(missing.removeProperty("x"), kEntityNotFound);
}

TEST_F(EntityStoreTest, NamesSetBeforeUpdateAreWritten) {
    Subclient subclient(subclientId);
    ASSERT_EQ(subclient.setSubclientName("renamed 'one' 100%"), 0);
    ASSERT_EQ(subclient.update(), 0) << subclient.getErrorString(-1);
    APP_Application row(nullptr);
    row.setWhere("id = %d", subclientId);
    ASSERT_EQ(getOneRow(&row, false, -1, 0), 0);
    EXPECT_STREQ(row.getDataPtr()->subclientName, "renamed 'one' 100%");

    Instance instance(instanceId);
    // The setter accepts the long name and update refuses it. The name is not cut to fit, and the
    // row read afterwards still has the old one.
    ASSERT_EQ(instance.setInstanceName(std::string(1100, 'x')), 0);
    EXPECT_EQ(instance.update(), kEntityBadValue);  // longer than the column
    Instance reread(instanceId);
    ASSERT_EQ(reread.lookup(), 0);
    std::string name;
    reread.getInstanceName(name);
    EXPECT_EQ(name, "Instance001");
}

TEST_F(EntityStoreTest, AFailedUpdateInTheCallersTransactionWritesNothing) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    Subclient subclient(subclientId);
    ASSERT_EQ(subclient.lookup(&tran), 0);
    // The update succeeds here; it is the caller's rollback that takes its row away. An entity
    // given a transaction writes inside it and leaves the end of it to the caller, so a status of
    // 0 from update is not yet final.
    subclient.setMaxNumberOfStreams(3);
    ASSERT_EQ(subclient.update(&tran), 0);
    ASSERT_EQ(tran.rollbackTran(), 0);
    EXPECT_TRUE(subclientRows("MaxNumberOfStreams", true).empty());
}

TEST_F(EntityStoreTest, ContentIsKeptPerSubclientAndType) {
    SubclientConf subclient(subclientId);
    BackupContent paths;
    paths.addToContent("C:\\Data\\it's");
    paths.addToContent("/home/100%");
    int changed = 0;
    ASSERT_EQ(subclient.addToFiles(1, paths, nullptr, &changed), 0) << subclient.getErrorString(-1);
    // changed tells that something was altered and is no count: two paths were added and it is 1.
    EXPECT_EQ(changed, 1);
    BackupContent filters;
    filters.addToContent("*.tmp");
    // Files are stored under type 1 and filters under type 3, and below each is read back by its
    // own kind and number.
    ASSERT_EQ(subclient.addToFilters(3, filters, nullptr, &changed), 0);

    SubclientConf reread(subclientId);
    ASSERT_EQ(reread.initAll(nullptr), 0);
    BackupContent files, readFilters;
    ASSERT_EQ(reread.getFiles(1, files), 0);
    ASSERT_EQ(reread.getFilters(3, readFilters), 0);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(**files.begin(), "C:\\Data\\it's");
    EXPECT_EQ(readFilters.size(), 1u);

    // Instance and subclient ids come from separate tables and may be the same number, so content
    // has to be kept by the kind of its owner as well as by id.
    Instance instance(instanceId);
    BackupContent none;
    EXPECT_EQ(instance.getFiles(1, none), 0);  // the instance has content of its own
    EXPECT_EQ(none.size(), 0u);
}

TEST_F(EntityStoreTest, BackupSetContentListsEverySubclientsFiles) {
    int other = insertSubclient("other", 4);  // deleted
    BackupContent mine, theirs;
    mine.addToContent("/data/it's");
    theirs.addToContent("/old");
    ASSERT_EQ(SubclientConf(subclientId).addToFiles(1, mine, nullptr, nullptr), 0);
    ASSERT_EQ(SubclientConf(other).addToFiles(1, theirs, nullptr, nullptr), 0);
    BackupContent filter;
    filter.addToContent("*.tmp");
    // This filter has the same type number as the files. The count of two below shows that
    // getContent leaves filters out.
    ASSERT_EQ(SubclientConf(subclientId).addToFilters(1, filter, nullptr, nullptr), 0);

    std::list<SubclientContentInfo> content;
    BackupsetContent reader;
    ASSERT_EQ(reader.getContent(backupSetId, KZ_FILTERS_TYPES(1), content), 0) << reader.getErrorString();
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(content.front().subclientId, subclientId);
    EXPECT_EQ(content.front().path, "/data/it's");
    EXPECT_EQ(content.front().marker, 0);
    EXPECT_EQ(content.back().subclientId, other);
    // The deleted subclient's files are listed too, with a nonzero marker, while the live one
    // above has 0. A caller that wants live content must look at the marker.
    EXPECT_NE(content.back().marker, 0);

    // The list is emptied by hand, so what follows does not show whether getContent clears it. No
    // files under type 3 gives status 0 and an empty list, not an error.
    content.clear();
    EXPECT_EQ(reader.getContent(backupSetId, KZ_FILTERS_TYPES(3), content), 0);
    EXPECT_TRUE(content.empty());
}

TEST_F(EntityStoreTest, ListsUnderAClientLeaveOutDeletedSubclients) {
    // This instance is used by a deleted subclient alone. Instances are listed by way of the
    // subclients under them, so its name row is not enough to bring it in.
    int second = insertNamed<APP_InstanceName>("Instance 'two'");
    APP_Application row(nullptr);
    row.getDataPtr()->clientId = clientId;
    row.getDataPtr()->appTypeId = 29;
    row.getDataPtr()->instance = second;
    row.getDataPtr()->backupSet = backupSetId;
    row.getDataPtr()->subclientStatus = 4;  // deleted: its instance is not listed
    ASSERT_EQ(row.rowInsert(true), 0);
    int other = insertSubclient("second", 0);

    std::list<unsigned long> ids, flags, types;
    std::list<std::string> names;
    ASSERT_EQ(ClientApplicationList::getInstanceList(clientId, 29, ids, names), 0);
    EXPECT_EQ(ids, std::list<unsigned long>{static_cast<unsigned long>(instanceId)});
    EXPECT_EQ(names, std::list<std::string>{"Instance001"});

    std::list<unsigned long> sameIds;
    std::list<std::string> sameNames;
    // This overload takes the output lists first and must give the same ids as the one above.
    ASSERT_EQ(ClientApplicationList::getInstanceList(sameIds, sameNames, 2, clientId, 29), 0);
    EXPECT_EQ(sameIds, ids);

    ASSERT_EQ(ClientApplicationList::getBackupSetList(ids, names, flags, clientId, 29, instanceId), 0);
    EXPECT_EQ(names, std::list<std::string>{"defaultBackupSet"});
    // One flag value comes with each backup set, so the three lists can be read in step.
    EXPECT_EQ(flags.size(), 1u);

    ASSERT_EQ(ClientApplicationList::getSubclientList(clientId, 29, instanceId, backupSetId, ids, names), 0);
    EXPECT_EQ(ids,
              (std::list<unsigned long>{static_cast<unsigned long>(subclientId), static_cast<unsigned long>(other)}));
    EXPECT_EQ(names, (std::list<std::string>{"default", "second"}));

    ASSERT_EQ(ClientApplicationList::getApplicationTypes(clientId, types), 0);
    // Several subclients carry type 29, and the type is listed once.
    EXPECT_EQ(types, std::list<unsigned long>{29});
    // A client without instances answers 0, and ids, which held two subclients from the call
    // above, is emptied.
    ASSERT_EQ(ClientApplicationList::getInstanceList(clientId + 50, 29, ids, names), 0);
    EXPECT_TRUE(ids.empty());
}

TEST_F(EntityStoreTest, ApplicationIdResolvesByIdAndByName) {
    APP_Application policies(nullptr);
    policies.setWhere("id = %d", subclientId);
    // The two numbers differ so that a swap shows: getDataArchiveGroup must answer 11 from
    // dataArchGrpID, and getIndexArchiveGroup 12 from logArchGrpID.
    ASSERT_EQ(policies.rowUpdate("dataArchGrpID = %d, logArchGrpID = %d", 11, 12), 0);

    ApplicationId byId(2, subclientId);
    AppIdInfo info;
    byId.getAppIdInfo(info);
    EXPECT_EQ(info.clientId, static_cast<unsigned long long>(clientId));
    EXPECT_EQ(info.instanceName, "Instance001");
    EXPECT_EQ(info.backupSetName, "defaultBackupSet");
    unsigned long appId = 0, data = 0, log = 0;
    EXPECT_EQ(byId.getAppId(appId), 0);
    EXPECT_EQ(appId, static_cast<unsigned long>(subclientId));
    EXPECT_EQ(byId.getDataArchiveGroup(data), 0);
    EXPECT_EQ(byId.getIndexArchiveGroup(log), 0);
    EXPECT_EQ(data, 11u);
    EXPECT_EQ(log, 12u);
    ASSERT_NE(byId.getSubclient(), nullptr);
    ASSERT_NE(byId.getInstance(), nullptr);
    EXPECT_EQ(byId.getSubclient(), byId.getSubclient());  // owned, built once

    int named = insertSubclient("it's 100%", 0);
    ApplicationId byName(2, clientId, 29, "Instance001", "defaultBackupSet", "it's 100%");
    EXPECT_EQ(byName.getAppId(appId), 0) << byName.getErrorString(kEntityNotFound);
    EXPECT_EQ(appId, static_cast<unsigned long>(named));

    // The text form carries numbers and no names, so the subclient's name found here has been read
    // from the database again.
    ApplicationId fromText(byName.toString());
    fromText.getAppIdInfo(info);
    EXPECT_EQ(info.subclientName, "it's 100%");

    // Pasted into a query as it stands, this name would end the quoted text and make the condition
    // true for all rows. It must be compared as a name, and it matches none.
    ApplicationId missing(2, clientId, 29, "Instance001", "defaultBackupSet", "' OR 1=1 --");
    EXPECT_EQ(missing.getAppId(appId), kEntityNotFound);
    EXPECT_EQ(missing.getSubclient(), nullptr);
    // The subclient id is real, but the client given is not its owner. The parts have to agree, so
    // nothing is resolved and getClient answers null.
    ApplicationId wrongPlace(2, clientId + 1, 29, 0, 0, subclientId);
    EXPECT_EQ(wrongPlace.getClient(), nullptr);
    EXPECT_EQ(ApplicationId(2, 987654).getApplicationId(), kEntityNotFound);
    // A text needs six parts made of digits alone. 18446744073709551617 is 2 to the 64th plus 1
    // and would wrap round to 1, and 9223372036854775808 is one past the largest signed 64-bit
    // number. The usual C conversion functions would accept the plus sign, the leading space and
    // the trailing x.
    for (const std::string text :
         {"junk", "2:-1:29:0:0:0", "2:18446744073709551617:29:0:0:0", "2:9223372036854775808:29:0:0:0", "2:+5:29:0:0:0",
          "2: 5:29:0:0:0", "2:5:29:0:0:0x", "2:5:29:0:0", "2:5:29:0:0:0:0", "2::29:0:0:0"})
        EXPECT_EQ(ApplicationId(text).getErrorString(kEntityBadValue), "\"" + text + "\" is not an application id");
}

// The names of the subclient's instance and backup set are part of what a
// resolve by id gives: one that cannot read them has not resolved, and says
// why, as it says when the subclient's row cannot be read.
TEST_F(EntityStoreTest, AnApplicationIdWhoseNamesCannotBeReadIsNotResolved) {
    for (const char* table : {"APP_InstanceName", "APP_BackupSetName", "APP_Application"}) {
        // A new object for each table, so that nothing resolved in an earlier round can hide the
        // failed read.
        ApplicationId byId(2, subclientId);
        int status = 0;
        {
            // The fault lasts until the inner scope ends. The error text is asked for after that,
            // so it has to be what the object kept from the failed read.
            FailingRead fault(table, FailingRead::kNoTable);
            status = byId.getApplicationId();
        }
        EXPECT_NE(status, 0) << table;
        EXPECT_NE(status, kEntityNotFound) << table << ": a failed read is no missing subclient";
        EXPECT_NE(byId.getErrorString(status).find("no such table"), std::string::npos)
            << table << ": " << byId.getErrorString(status);
    }
    // The rows were not harmed, and a new object for the same id resolves once the fault is gone.
    ApplicationId again(2, subclientId);
    EXPECT_EQ(again.getApplicationId(), 0) << "the same subclient once its names can be read";
    AppIdInfo info;
    again.getAppIdInfo(info);
    EXPECT_EQ(info.instanceName, "Instance001");
    EXPECT_EQ(info.backupSetName, "defaultBackupSet");
}

TEST_F(EntityStoreTest, CreateApplicationIdAddsWhatIsMissing) {
    // Makes one request from names, leaving the instance, backup set and subclient ids unset. out
    // receives the ids that createApplicationId found or added, which lets two requests be
    // compared.
    auto create = [&](unsigned long client, unsigned long type, const char* instance, const char* backupSet,
                      const char* subclient, AppIdInfo* out = nullptr) {
        ApplicationId id;
        AppIdInfo info;
        info.halvornId = 2;
        info.clientId = client;
        info.appTypeId = type;
        info.instanceName = instance;
        info.backupSetName = backupSet;
        info.subclientName = subclient;
        id.setAppIdInfo(info);
        int status = id.createApplicationId();
        if (out) id.getAppIdInfo(*out);
        return status;
    };
    AppIdInfo first, second;
    // Nothing exists under type 33 yet, so the first call adds the whole chain from agent to
    // subclient. The second names the same instance and backup set and must reuse them, adding
    // just sc2.
    ASSERT_EQ(create(clientId, 33, "O'Hara 100%", "bs 'x'", "sc1", &first), 0);
    ASSERT_EQ(create(clientId, 33, "O'Hara 100%", "bs 'x'", "sc2", &second), 0);
    EXPECT_NE(first.subclientId, 0u);
    EXPECT_EQ(first.instanceId, second.instanceId);
    EXPECT_EQ(first.backupSetId, second.backupSetId);
    EXPECT_NE(first.subclientId, second.subclientId);
    EXPECT_EQ(KZApplicationType(clientId, 33).lookup(), 0);  // the agent was added

    EXPECT_EQ(create(clientId, 33, "O'Hara 100%", "bs 'x'", "sc1"), ApplicationId::kApplicationExists);
    // The instance of this name already belongs to agent 33, so a request under type 34 is refused
    // and does not take the instance over.
    EXPECT_EQ(create(clientId, 34, "O'Hara 100%", "bs 'x'", "sc1"), ApplicationId::kInstanceOfOtherAgent);
    EXPECT_EQ(create(clientId + 99, 33, "i", "b", "s"), kEntityNotFound);

    APP_InstanceName instances(nullptr);
    instances.setWhere("name = '%s'", "i");
    EXPECT_EQ(getOneRow(&instances, false, -1, 0), 100);  // a refused create leaves nothing behind

    ApplicationId givenIds;
    AppIdInfo ids;
    ids.clientId = clientId;
    ids.appTypeId = 29;
    ids.instanceId = instanceId;
    // A name that is missing gets added, but an id that is given must exist: 4444 is refused, with
    // a text that says which part was at fault.
    ids.backupSetId = 4444;
    ids.subclientName = "sc3";
    givenIds.setAppIdInfo(ids);
    EXPECT_EQ(givenIds.createApplicationId(), kEntityNotFound);
    EXPECT_EQ(givenIds.getErrorString(kEntityNotFound), "the backup set 4444 does not exist");
    ids.backupSetId = backupSetId;
    // The object that has just failed is used again, so setAppIdInfo must clear the way for a new
    // attempt with the corrected id.
    givenIds.setAppIdInfo(ids);
    EXPECT_EQ(givenIds.createApplicationId(), 0);

    // Finding sc2 by name gives the id create reported, so the rows it added are linked the way a
    // lookup by names expects.
    ApplicationId byName(2, clientId, 33, "O'Hara 100%", "bs 'x'", "sc2");
    unsigned long appId = 0;
    EXPECT_EQ(byName.getAppId(appId), 0);
    EXPECT_EQ(appId, static_cast<unsigned long>(second.subclientId));
}

TEST_F(EntityStoreTest, KZClientReadsItsRow) {
    KZClient client(clientId);
    std::string name, host;
    unsigned long release = 0;
    ASSERT_EQ(client.getName(name), 0);
    client.getNetworkHostname(host);
    client.getReleaseId(release);
    EXPECT_EQ(name, "client'one");
    EXPECT_EQ(host, "host.example");
    EXPECT_EQ(release, 15u);

    KZClient missing(777);
    // name still holds the text read from the first client, and a failed read must leave it there.
    EXPECT_EQ(missing.getName(name), kEntityNotFound);
    EXPECT_EQ(name, "client'one");
    EXPECT_EQ(missing.getErrorString(kEntityNotFound), "the client 777 does not exist");
}

}  // namespace entity_store_test
