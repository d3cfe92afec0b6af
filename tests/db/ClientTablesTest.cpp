/*
 * Runs the generated table classes against a server database: rows are inserted, read, updated and
 * deleted, and the SQL text, the transactions and the column descriptions behind them are checked.
 * An object is built on a DBtran or on nullptr, gets its condition from setWhere, and then reads
 * through getOneRow or getNextRow or writes through rowUpdate or rowDelete; the current row is
 * reached through getDataPtr. The tests rest on the statuses these calls return: 0 for success,
 * 100 for no row, 1004 when one row was asked for and several match, and other values for errors.
 */
#include "Db/Tbl/APP_Client.h"
#include "Db/Tbl/APP_Halvorn.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DBtran.h"
#include "platform/log/EvDebug.h"
#include "tests/support/ServerDb.h"

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class ClientTables : public ServerDbTest {};

namespace client_tables_test {
// Inserts one client and returns the id that the insert put into the row. Each row gets the same
// GUID and releaseId 17, and a later test uses that to match several rows at once.
int insertClient(DBtran* tran, const char* name, const char* description = nullptr) {
    APP_Client client(tran);
    APP_Client_t* row = client.getDataPtr();
    kzstrcpy(row->name, name, sizeof row->name);
    kzstrcpy(row->GUID, "guid-1", sizeof row->GUID);
    row->releaseId = 17;
    if (description) {
        // The description is a pointer that starts out null, so it needs a buffer of its own, with
        // one byte more for the terminator.
        row->clientDescription = new char[std::strlen(description) + 1];
        std::strcpy(row->clientDescription, description);
    }
    // ASSERT only works in functions that return void, so a failed insert is reported here and the
    // helper still returns.
    EXPECT_EQ(client.rowInsert(true), 0) << client.getErrorStr(-1);
    return row->id;
}

TEST_F(ClientTables, InsertReadUpdateDeleteThroughTheDatabase) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    int id = insertClient(&tran, "alpha", "first client");
    EXPECT_GT(id, 0);
    ASSERT_EQ(tran.commitTran(false), 0);

    APP_Client read(nullptr);
    read.setWhere("id = %d", id);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_STREQ(read.getDataPtr()->name, "alpha");
    EXPECT_STREQ(read.getDataPtr()->clientDescription, "first client");
    EXPECT_EQ(read.getDataPtr()->releaseId, 17);

    APP_Client update(nullptr);
    update.setWhere("id = %d", id);
    // The text passed here is the SET part; the condition comes from the setWhere before it.
    EXPECT_EQ(update.rowUpdate("status = %d, net_hostname = '%s'", 5, "host.example"), 0);
    APP_Client updated(nullptr);
    updated.setWhere("NAME = N'%s'", "ALPHA");  // names and texts compare case-insensitively
    ASSERT_EQ(getOneRow(&updated, false, -1, 0), 0);
    EXPECT_EQ(updated.getDataPtr()->status, 5);
    EXPECT_STREQ(updated.getDataPtr()->net_hostname, "host.example");

    APP_Client remove(nullptr);
    remove.setWhere("id = %d", id);
    EXPECT_EQ(remove.rowDelete(), 0);
    // The row is already gone, and deleting nothing answers 100, just as reading and updating a
    // missing row do below.
    EXPECT_EQ(remove.rowDelete(), 100);
    APP_Client gone(nullptr);
    gone.setWhere("id = %d", id);
    EXPECT_EQ(getOneRow(&gone, false, -1, 0), 100);
    EXPECT_EQ(gone.rowUpdate("status = %d", 1), 100);
}

TEST_F(ClientTables, HostileTextsReachTheDatabaseAsText) {
    // Each text would upset some careless way of building a statement: quotes that end the
    // literal, percent signs read as conversions in a second formatting, a doubled quote that
    // collapses to one, or an N prefix and a lock hint altered inside a value.
    const char* texts[] = {
        "O'Brien", "'); DROP TABLE APP_Client; --", "100% sure", "%d %s %n", "a''b", "\\'", "N'x'", "x WITH (NOLOCK)"};
    for (const char* text : texts) {
        int id = insertClient(nullptr, text);
        APP_Client byName(nullptr);
        byName.setWhere("name = '%s'", text);
        ASSERT_EQ(getOneRow(&byName, false, -1, 0), 0) << text;
        EXPECT_EQ(byName.getDataPtr()->id, id);
        EXPECT_STREQ(byName.getDataPtr()->name, text);
        // The text now takes the other route, through the SET part of an update, and is then
        // searched for with the N prefix. The id in that condition ties the match to this round's
        // row.
        APP_Client update(nullptr);
        update.setWhere("id = %d", id);
        EXPECT_EQ(update.rowUpdate("displayName = '%s'", text), 0);
        APP_Client reread(nullptr);
        reread.setWhere("displayName = N'%s' AND id = %d", text, id);
        ASSERT_EQ(getOneRow(&reread, false, -1, 0), 0) << text;
    }
    APP_Client all(nullptr);
    // Starts at -1, so the 0 checked below must have been written by the call. The row count shows
    // that none of the texts dropped or added rows.
    int error = -1;
    EXPECT_EQ(all.getRowsInTable(&error, false), static_cast<long>(std::size(texts)));
    EXPECT_EQ(error, 0);
}

TEST_F(ClientTables, FetchesEveryRowInOrderAndReportsSeveralForOneRow) {
    for (const char* name : {"c", "a", "b"}) insertClient(nullptr, name);
    APP_Client all(nullptr);
    // getNextRow raises the count once per fetched row. Three calls succeed, the fourth ends the
    // loop, and the count stays at 3.
    int count = 0;
    std::vector<std::string> names;
    while (getNextRow(&all, &count, -1, 0) == 0) names.push_back(all.getDataPtr()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"c", "a", "b"}));  // order by id
    EXPECT_EQ(count, 3);
    APP_Client one(nullptr);
    one.setWhere("releaseId = %d", 17);
    // All three rows have releaseId 17. The status reports the surplus, yet the first row by id is
    // loaded and can be read.
    EXPECT_EQ(getOneRow(&one, false, -1, 0), 1004);
    EXPECT_STREQ(one.getDataPtr()->name, "c");
    APP_Client top(nullptr);
    // The inner query picks the highest id, which is the row inserted last, "b".
    top.setWhere("id IN (SELECT TOP 1 id FROM APP_Client WITH (NOLOCK) ORDER BY id DESC)");
    ASSERT_EQ(getOneRow(&top, false, -1, 0), 0);
    EXPECT_STREQ(top.getDataPtr()->name, "b");
}

TEST_F(ClientTables, FixedTextsAreBoundedAndRecordsStartEmpty) {
    APP_Client fresh(nullptr);
    APP_Client_t* row = fresh.getDataPtr();
    EXPECT_EQ(row->clientDescription, nullptr);
    EXPECT_STREQ(row->name, "");
    EXPECT_STREQ(row->GUID, "");
    std::string longName(600, 'n');
    // The helper copies with the size of the field, so 600 letters become 510 plus the terminator.
    int id = insertClient(nullptr, longName.c_str());
    APP_Client read(nullptr);
    read.setWhere("id = %d", id);
    ASSERT_EQ(getOneRow(&read, false, -1, 0), 0);
    EXPECT_EQ(std::strlen(read.getDataPtr()->name), 510u);

    APP_Halvorn halvorn(nullptr);
    APP_Halvorn_t* h = halvorn.getDataPtr();
    std::string longText(100, 'g');
    kzstrcpy(h->oqGUID, longText.c_str(), sizeof h->oqGUID);
    kzstrcpy(h->ipAddress, longText.c_str(), sizeof h->ipAddress);
    // The same bound applies to fields of other sizes: 100 letters are cut to 80 in one and to 50
    // in the other.
    EXPECT_EQ(std::strlen(h->oqGUID), 80u);
    EXPECT_EQ(std::strlen(h->ipAddress), 50u);
    h->id = 2;  // an explicit serial value is kept
    ASSERT_EQ(halvorn.rowInsert(false), 0);
    APP_Halvorn local(nullptr);
    local.setWhere("id = %d", 2);
    ASSERT_EQ(getOneRow(&local, false, -1, 0), 0);
    EXPECT_EQ(std::strlen(local.getDataPtr()->oqGUID), 80u);
}

TEST_F(ClientTables, RowDescriptionsFollowTheScheme) {
    APP_Client client(nullptr);
    // The cast is unchecked, so it must name the description class that belongs to this table.
    auto* row = static_cast<APP_Client_t2*>(client.getRowDescription());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getSerialColNum(), 0);
    EXPECT_EQ(row->getPrimaryWhere(), "id = ?");
    EXPECT_EQ(row->getTableName(), "APP_Client");
    EXPECT_EQ(row->getHeaderType(), 1);
    // One code per column, in column order, 24 in all, which matches the size of getData. Column
    // numbers count from 0: number 0 is the serial column, and number 21 is GUID, the s65 entry.
    EXPECT_EQ(row->getStructDef(), "i|s511|i|s511|s511|b|b|i|b|s511|s|s511|i|i|i|i|i|i|i|b|i|s65|i|s511|");
    EXPECT_EQ(row->getData().size(), 24u);
    ASSERT_EQ(row->getPrimaryData().size(), 1u);
    EXPECT_NE(row->getPrimaryData()[0], nullptr);
    EXPECT_EQ(row->getColumnName(21), "GUID");
    // Maps a referenced table to this table's column and then to the column it refers to. Indexing
    // adds a missing key, so the size is checked first.
    auto keys = row->getForeignKeyMap();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys["simOperatingSystem"]["simOperatingSystemId"], "id");
    EXPECT_EQ(keys["simAllOmbrelRel"]["releaseId"], "id");
    EXPECT_EQ(client.getLabel(), "Table APP_Client");

    APP_Halvorn halvorn(nullptr);
    auto* h = static_cast<APP_Halvorn_t2*>(halvorn.getRowDescription());
    EXPECT_EQ(h->getPrimaryWhere(), "id = ?");
    EXPECT_EQ(h->getForeignKeyMap().begin()->first, "APP_Halvorn");
}

TEST_F(ClientTables, RegistersWithItsTransactionOnly) {
    DBtran tran;
    {
        APP_Client onTran(&tran);
        APP_Client alone(nullptr);
        // Two objects exist, but only the one built on the transaction is counted. The inner block
        // ends both before the count is read again.
        EXPECT_EQ(tran.objectCount(), 1u);
        EXPECT_EQ(DBtable::DBCriticalSection.GetLockOwner(), 0u);
    }
    EXPECT_EQ(tran.objectCount(), 0u);
}

TEST_F(ClientTables, ObjectOutlivingItsTransactionGoesOnWithout) {
    auto tran = std::make_unique<DBtran>();
    APP_Client client(tran.get());
    // The transaction ends before the object that was built on it. The object must then hold a
    // null pointer instead of one to freed memory, and its insert must still work.
    tran.reset();
    EXPECT_EQ(client.getTran(), nullptr);
    EXPECT_EQ(client.rowInsert(false), 0);
}

TEST_F(ClientTables, OldLayerHasNoRowDescription) {
    // The switch is static and shared with the other tests, so it has to be set back at the end.
    // EXPECT carries on after a failure, so that line is still reached; an ASSERT would return
    // before it.
    DBtable::b_newDBBase = 0;
    APP_Client client(nullptr);
    EXPECT_EQ(client.getRowDescription(), nullptr);
    DBtable::b_newDBBase = 1;
}

TEST(ClientClassWide, TwoThreadsBuildTheClassWidePartOnce) {
    std::vector<std::thread> threads;
    // Eight threads race to build the shared column list. If two of them filled it, it would hold
    // more than 18 columns. It is read only after all have been joined.
    for (int i = 0; i < 8; ++i) threads.emplace_back([] { APP_Halvorn_t2 row; });
    for (auto& t : threads) t.join();
    EXPECT_EQ(APP_Halvorn_t2::s_classWide.m_staticColumnVec.size(), 18u);
    EXPECT_EQ(APP_Halvorn_t2::s_classWide.s_isInitialized.load(), 1);
}

TEST_F(ClientTables, ObjectsOnATransactionAreRegisteredUntilDestroyed) {
    DBtran tran;
    {
        APP_Client client(&tran);
        EXPECT_EQ(tran.objectCount(), 1u);
        EXPECT_STREQ(APP_Client_desc.headerPath, "Db/Tbl/APP_Client");
        EXPECT_EQ(client.rowInsert(false), 0);
        EXPECT_GT(client.getDataPtr()->id, 0);
    }
    EXPECT_EQ(tran.objectCount(), 0u);
    EXPECT_EQ(DBtable::DBCriticalSection.GetLockOwner(), 0u);
}

TEST_F(ClientTables, ObjectsOnATransactionRollBackWithIt) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    int id = insertClient(&tran, "doomed");
    APP_Client seen(nullptr);  // the thread's open transaction sees its own row
    seen.setWhere("id = %d", id);
    EXPECT_EQ(getOneRow(&seen, false, -1, 0), 0);
    ASSERT_EQ(tran.rollbackTran(), 0);
    // After the rollback the same lookup answers 100, so the insert really belonged to the
    // transaction.
    APP_Client gone(nullptr);
    gone.setWhere("id = %d", id);
    EXPECT_EQ(getOneRow(&gone, false, -1, 0), 100);
}

TEST_F(ClientTables, BadWhereFormatsFailWithText) {
    APP_Client client(nullptr);
    // 1LL << 40 does not fit %d. Cut to its low 32 bits it would be 0, and the search would
    // quietly answer 100 instead of an error.
    client.setWhere("id = %d", 1LL << 40);
    int status = getOneRow(&client, false, -1, 0);
    EXPECT_EQ(status, -1);
    EXPECT_NE(client.getErrorStr(status).find("32-bit"), std::string::npos) << client.getErrorStr(status);
    // The condition that could not be formatted is still set. The delete must fail too, and not
    // run without a condition.
    EXPECT_NE(client.rowDelete(), 0);
    client.setWhere("nosuchcolumn = %d", 1);
    status = getOneRow(&client, false, -1, 0);
    EXPECT_NE(status, 0);
    // 100 would make a misspelt column look like an empty result.
    EXPECT_NE(status, 100);
    EXPECT_NE(client.getErrorStr(status).find("nosuchcolumn"), std::string::npos);
}

TEST_F(ClientTables, TopAndCountFollowTheWhereClause) {
    for (const char* name : {"a", "b", "c", "d"}) insertClient(nullptr, name);
    APP_Client client(nullptr);
    client.setWhere("name <> '%s'", "a");
    int error = -1;
    EXPECT_EQ(client.getRowsInTable(&error, false), 3);
    // The clause is returned with its value already filled in and quoted.
    EXPECT_EQ(client.getWhereClause(), "name <> 'a'");
    // Three rows still match the condition; the limit stops the fetch after two.
    client.setTop(2);
    int count = 0;
    while (getNextRow(&client, &count, -1, 0) == 0) {}
    EXPECT_EQ(count, 2);
}

}  // namespace client_tables_test
