// The host-name renames and the client-group property setters, run on seeded
// rows of a server database.

#include "Db/Cursor/CGUpdateProp.h"
#include "Db/Cursor/DagClientNameChange.h"
#include "Db/Cursor/NasClientNameChange.h"
#include "Db/Proc/DLPClientGroupProp.h"
#include "tests/db/SeededDb.h"

#include <ctime>
#include <string>
#include <vector>
#include "tests/support/Seeds.h"

namespace client_renames_and_group_properties_test {

// Reads the library host names back in id order. The tests can then compare the whole list, and a
// row that wrongly changed or stayed shows up as well as the count.
class ClientRenames : public SeededDb {
protected:
    std::vector<std::string> hosts() {
        std::vector<std::string> names;
        for (const DbRow& row : rows("SELECT nethostname FROM MMLibraryHostInfo ORDER BY id"))
            names.push_back(row[0].asText());
        return names;
    }
};

TEST_F(ClientRenames, LibraryHostsNamedAfterTheOldHostAreRenamed) {
    for (const char* host : {"old.example", "other.example", "OLD.example"})
        sql("INSERT INTO MMLibraryHostInfo (LibraryId, nethostname) VALUES (1, ?1)", {host});
    NasClientNameChange rename(nullptr);
    // The new name comes before the old one. No row has LibraryId 7 (all carry 1), yet two are
    // renamed, so the host name alone selects them. OLD.example is one of the two, so case does
    // not matter.
    rename.setValues(7, "new.example", "old.example");
    ASSERT_EQ(getOneRow(&rename, false, -1, 0), 0) << rename.getErrorStr(-1);
    EXPECT_EQ(rename.getDataPtr()->dummyReturn, 2);
    EXPECT_EQ(hosts(), (std::vector<std::string>{"new.example", "other.example", "new.example"}));

    // The same object takes new values and runs again. An old name that matches nothing is no
    // failure: the status stays 0 and the count is 0.
    rename.setValues(7, "x", "nobody.example");
    ASSERT_EQ(getOneRow(&rename, false, -1, 0), 0);
    EXPECT_EQ(rename.getDataPtr()->dummyReturn, 0);
}

// Both names are passed with 1100 characters and cut to 1024. Had the old name kept its full
// length, it would not equal the stored 1024 letters and the count would be 0.
TEST_F(ClientRenames, HostNamesAreHeldToTheirVariablesOf1024Characters) {
    sql("INSERT INTO MMLibraryHostInfo (nethostname) VALUES (?1)", {std::string(1024, 'a')});
    NasClientNameChange rename(nullptr);
    rename.setValues(1, std::string(1100, 'b').c_str(), std::string(1100, 'a').c_str());
    ASSERT_EQ(getOneRow(&rename, false, -1, 0), 0);
    EXPECT_EQ(rename.getDataPtr()->dummyReturn, 1);
    EXPECT_EQ(hosts(), (std::vector<std::string>{std::string(1024, 'b')}));
}

TEST_F(ClientRenames, OnlyCurrentClientPropertiesAreRenamed) {
    // Only the first row should change. The second has the same component and name, but its
    // non-zero modified marks it as a past value; the third has another component and another
    // name.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES "
        "(3, 'dag1.example', 'a', 0), (3, 'dag1.example', 'b', 1700000000), (4, 'dag2.example', 'c', 0)");
    DagClientNameChange rename(nullptr);
    rename.setValues(3, "dag9.example", "dag1.example");
    ASSERT_EQ(getOneRow(&rename, false, -1, 0), 0) << rename.getErrorStr(-1);
    EXPECT_EQ(rename.getDataPtr()->dummyReturn, 1);
    std::vector<DbRow> found = rows("SELECT attrName, attrVal FROM APP_ClientProp ORDER BY id");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0][0].asText(), "dag9.example");
    EXPECT_EQ(found[1][0].asText(), "dag1.example");
    EXPECT_EQ(found[2][0].asText(), "dag2.example");
}

// Groups 1 to 3 exist for every test here; any other id, such as the 9 used below, is unknown to
// the database.
class GroupProperties : public SeededDb {
protected:
    void SetUp() override {
        SeededDb::SetUp();
        seedClientGroup(1, "g1");
        seedClientGroup(2, "g2");
        seedClientGroup(3, "g3");
    }
    // Seeds a row with created = 1, so that a row written later by the setter can be told from it
    // by its time.
    static void oldRow(int group, int type, int value) {
        sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, longVal, created) "
            "VALUES (8, ?1, ?2, 10, ?3, 1)",
            {group, type, value});
    }
    // componentId, longVal, created of the rows of a property type, by group.
    static std::vector<DbRow> properties(int type) {
        // Ordering by group fixes which index belongs to which group. Besides the columns named
        // above, index 3 is modified and index 4 is dataType.
        return rows(
            "SELECT componentId, longVal, created, modified, dataType FROM APP_ComponentProp "
            "WHERE componentType = 8 AND propertyTypeId = ?1 ORDER BY componentId",
            {type});
    }
    // Returns the status instead of asserting on it, because one test expects failures. The row's
    // retCode is only looked at when a row was fetched.
    static int run(int group, int type, int value, const char* xml) {
        CGUpdateProp update(nullptr);
        update.setValues(group, type, value, xml);
        int status = getOneRow(&update, false, -1, 0);
        if (status == 0) {
            EXPECT_EQ(update.getDataPtr()->retCode, 0);
        }
        return status;
    }
};

TEST_F(GroupProperties, AGroupAloneGetsTheNewValue) {
    oldRow(1, 3200, 5);
    oldRow(2, 3200, 5);
    oldRow(1, 1306, 0);
    // Taken before the call, so a created time at or after it can only come from the new row; the
    // seeded rows carry 1.
    const long long start = std::time(nullptr);
    ASSERT_EQ(run(1, 3200, 42, ""), 0);
    std::vector<DbRow> found = properties(3200);
    // Two rows, not three: group 1's old value was replaced, while group 2 and property 1306 keep
    // theirs.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0][1].asInt64(), 42);
    EXPECT_GE(found[0][2].asInt64(), start);
    EXPECT_EQ(found[0][3].asInt64(), 0);
    EXPECT_EQ(found[0][4].asInt64(), 10);
    EXPECT_EQ(found[1][1].asInt64(), 5);
    EXPECT_EQ(properties(1306).size(), 1u);
}

TEST_F(GroupProperties, ListedGroupsGetOneRowEachAndUnknownIdsLoseTheirs) {
    // Group 9 has a value but no group row. The list names it, and its value must go; group 3's 5
    // must become 7.
    oldRow(9, 3200, 5);
    oldRow(3, 3200, 5);
    const char xml[] =
        "<App_Associations><entity clientGroupId=\"2\"/><entity clientGroupId=\"3\"/>"
        "<entity clientGroupId=\"2\"/><entity clientGroupId=\"9\"/><entity/></App_Associations>";
    // Group 0 leaves the choice to the list, which names 2 twice and has an entity without an id.
    // Neither that nor the second pass may add rows.
    for (int pass = 0; pass < 2; ++pass) ASSERT_EQ(run(0, 3200, 7, xml), 0);
    // Group 2 is now both the argument and in the list, and still gets one row; group 3 gets the
    // other.
    ASSERT_EQ(run(2, 1306, 1, xml), 0);
    std::vector<DbRow> found = properties(3200);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0][0].asInt64(), 2);
    EXPECT_EQ(found[1][0].asInt64(), 3);
    for (const DbRow& row : found) EXPECT_EQ(row[1].asInt64(), 7);
    EXPECT_EQ(properties(1306).size(), 2u);
}

TEST_F(GroupProperties, AFailureLeavesTheRowsAsTheyWere) {
    oldRow(1, 3200, 5);
    // The XML breaks off inside an element. The call must fail before the old value is lost.
    EXPECT_NE(run(1, 3200, 9, "<App_Associations><entity"), 0);
    // Without the group table even a valid call fails. The property table is still there, so the
    // old 5 can be checked.
    sql("DROP TABLE APP_ClientGroup");
    EXPECT_NE(run(1, 3200, 9, ""), 0);
    std::vector<DbRow> found = properties(3200);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0][1].asInt64(), 5);
}

TEST_F(GroupProperties, DlpPropertiesReportWhetherTheyChanged) {
    auto set = [](int group, const char* name, const char* value) {
        DLPClientGroupProp property(nullptr);
        property.setValues(group, 0, 0, name, value);
        EXPECT_EQ(getOneRow(&property, false, -1, 0), 0) << property.getErrorStr(-1);
        // The row is returned by value, since the object that holds it ends with this lambda.
        return *property.getDataPtr();
    };
    DLPClientGroupProp_t first = set(1, "dlpContents", "C:\\Users;D:\\Data;");
    EXPECT_EQ(first.errCode, 0);
    EXPECT_EQ(first.hasChanged, 1);
    EXPECT_GT(first.propId, 0);
    EXPECT_EQ(set(1, "dlpContents", "C:\\Users;D:\\Data;").hasChanged, 0);
    // A new value gets a row with its own propId, and the old row stays with a non-zero modified.
    // That leaves two rows in all, one of them current.
    DLPClientGroupProp_t changed = set(1, "dlpContents", "E:\\;");
    EXPECT_EQ(changed.hasChanged, 1);
    EXPECT_NE(changed.propId, first.propId);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientGroupProp WHERE modified = 0"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_ClientGroupProp"), 2);

    // The call itself still succeeds, as the lambda checks; an unknown group is reported in the
    // row's errCode and errString.
    DLPClientGroupProp_t unknown = set(77, "enableDLP", "1");
    EXPECT_NE(unknown.errCode, 0);
    EXPECT_EQ(unknown.hasChanged, 0);
    EXPECT_STREQ(unknown.errString, "No client group exists with id = 77");
}

}  // namespace client_renames_and_group_properties_test
