/*
 * Checks how single edit items change a subclient of agent type 106: the stored property, the
 * alert strings, the number of audit parameters and whether the edit goes on or fails. Each test
 * passes an item and its raw value to apply, with optional steps that run on the edit before and
 * after the item, then reads the property back. The fixture makes the subclient in SetUp and keeps
 * a console that seals passwords. The file-system subclient docs, agent type 33, serves as the
 * contrast.
 */
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/password/KZPassword.h"
#include "tests/support/ItemEditFixture.h"
#include "tests/support/SealedConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace virtual_machine_items_test {

using Alert = std::vector<std::string>;

class VirtualMachineItemsTest : public ItemEditFixture {
protected:
    void SetUp() override {
        // The base goes first, since subclientOf below relies on what it sets up.
        ItemEditFixture::SetUp();
        vm = subclientOf(106, "vms");
    }
    Setup onConsole() {
        // Captures this, so the returned step must run while the fixture is alive. Without the
        // attach, the request would not be tied to the console that sealed the password.
        return [this](SubclientEdit& edit) { console.attach(*edit.request); };
    }
    // The value goes out with its terminating NUL counted in its length: text("root") is 5 bytes.
    static std::string text(const std::string& value) { return value + '\0'; }

    uint32_t vm = 0;
    SealedConsole console;
};

// Each setting on the virtual-server subclient: the stored value and what the
// change recorded; the same value again records nothing.
TEST_F(VirtualMachineItemsTest, SettingsAreStoredAndRecordedWithTheSubclientName) {
    // Gives the free-space case below an existing value of 1, so that its 2 is a change over "on".
    store(vm, "PerformDSFreespaceCheckSet", "1");
    struct Case {
        const char* what;
        ItemId item;
        std::string value;
        const char* property;
        const char* stored;
        Alert alert;
        // Counted apart from the alert, because the two differ: the quiesce user has four alert
        // strings but one audit parameter.
        size_t auditParams;
    };
    const Case cases[] = {
        {"VM filters", Item::VmFilters, text("<f/>"), "VMFilters", "<f/>", {"530005D3", "vms"}, 1},
        {"quiesce user",
         Item::VmQuiesceUserName,
         text("root"),
         "VMQuiesceUserName",
         "root",
         {"530005D5", "", "root", "vms"},
         1},
        {"a free-space check of 2 over a stored on",
         Item::VmPerformDsFreeSpaceCheck,
         word(2),
         "PerformDSFreespaceCheckSet",
         "1",
         {"530005D7", "vms"},
         1},
        {"free space required",
         Item::VmDsFreeSpaceRequired,
         word(50),
         "DSFreespaceRequired",
         "50",
         {"530005D8", "0", "50", "vms"},
         1},
        {"backup-set disk filters on",
         Item::VmUseBackupSetDiskFilters,
         word(1),
         "UseBackupSetDiskFilters",
         "1",
         {"530005FD"},
         1},
        {"raw device maps: numbers on the alert, the name alone on the audit",
         Item::VmIncludeRawDeviceMaps,
         word(2),
         "IncludeRawDeviceMapsSet",
         "1",
         {"5300060C", "0", "2", "vms"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Applied applied = apply(c.item, c.value, 106, vm);
        EXPECT_EQ(applied.end, ItemEnd::Next);
        EXPECT_EQ(property(vm, c.property), c.stored);
        EXPECT_EQ(applied.alert, c.alert);
        EXPECT_EQ(applied.auditParams, c.auditParams);
        // These two items send 2 but are stored as 1, so a second 2 still differs from what is
        // stored and could be recorded again.
        if (c.item != Item::VmPerformDsFreeSpaceCheck && c.item != Item::VmIncludeRawDeviceMaps) {
            EXPECT_TRUE(apply(c.item, c.value, 106, vm).alert.empty()) << "the same value again";
        }
    }
}

// Another agent type is passed over; a subclient of a subclient policy
// skips the filters but takes the free-space check.
TEST_F(VirtualMachineItemsTest, OtherAgentsAndPolicySubclientsPassOver) {
    EXPECT_TRUE(apply(Item::VmFilters, text("<f/>"), 33, docs).alert.empty());
    // A property with no row reads as an empty string.
    EXPECT_EQ(property(docs, "VMFilters"), "");
    // A non-zero policy id is what makes the edit count as one of a subclient policy.
    const Setup ofPolicy = [](SubclientEdit& edit) { edit.subclientPolicyId = 7; };
    EXPECT_TRUE(apply(Item::VmFilters, text("<f/>"), 106, vm, ofPolicy).alert.empty());
    EXPECT_EQ(property(vm, "VMFilters"), "");
    EXPECT_EQ(apply(Item::VmPerformDsFreeSpaceCheck, word(1), 106, vm, ofPolicy).alert, (Alert{"530005D7", "vms"}));
}

// A password is kept in its stored form and recorded by the subclient's
// name alone; the same one changes nothing; one that does not open fails.
TEST_F(VirtualMachineItemsTest, PasswordsAreStoredSealedAndComparedByTheirClearText) {
    const std::string sealed = console.seal("guest-s3cret");
    Applied applied = apply(Item::VmApplicationPassword, sealed, 106, vm, onConsole());
    EXPECT_EQ(applied.end, ItemEnd::Next);
    EXPECT_EQ(applied.alert, (Alert{"530005D6", "vms"}));
    const std::string stored = property(vm, "VirtualMachineApplicationPassword");
    // Must stop here when nothing was stored: an empty string would pass the search below.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("guest-s3cret"), std::string::npos) << "never kept in the clear";
    std::vector<char> clear(4104);
    // Passed by address, so decrypt can both read the room available and change it.
    unsigned long capacity = clear.size();
    ASSERT_NE(KZPassword().decrypt(stored.c_str(), clear.data(), &capacity), 0);
    EXPECT_STREQ(clear.data(), "guest-s3cret");

    // Seals the same clear text a second time, so the check does not reuse the first sealed value.
    EXPECT_TRUE(apply(Item::VmApplicationPassword, console.seal("guest-s3cret"), 106, vm, onConsole()).alert.empty());
    EXPECT_EQ(apply(Item::VmQuiesceUserPassword, text("not sealed"), 106, vm, onConsole()).end, ItemEnd::Fail);
    EXPECT_EQ(property(vm, "VMQuiesceUserPassword"), "");
}

// The proxy client goes to the virtual-server configuration and is written
// with it; another agent type only logs.
TEST_F(VirtualMachineItemsTest, ProxyClientOfTheRequestsAgent) {
    // Runs after the item: the item alone only sets the configuration, and this call writes it to
    // the property.
    const Setup written = [](SubclientEdit& edit) { EXPECT_TRUE(edit.sc.updateSubclientConfByApptype(106, kWeekly)); };
    const Applied applied = apply(Item::ProxyClient, word(6), 106, vm, {}, written);
    EXPECT_EQ(applied.end, ItemEnd::Next);
    EXPECT_TRUE(applied.alert.empty());
    EXPECT_EQ(property(vm, "PRoxyClient"), "6");
    EXPECT_EQ(apply(Item::ProxyClient, word(6), 33, docs).end, ItemEnd::Next);
}

// A new zone is stored by its id and recorded by the zones' names; a
// virtual-server subclient's schedules are computed again, others' stay.
TEST_F(VirtualMachineItemsTest, TimeZoneChangeResetsTheSchedulesOfAVirtualServerSubclient) {
    sql("INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName, TimeZoneStdName, Bias) VALUES "
        "(10, 'Zone A', 'Standard A', -60), (20, 'Zone B', 'Standard B', 300)");
    // The starting zone, so the change to 20 has an old name, Zone A, to record.
    store(vm, "SubclientTimeZoneId", "10");
    sql("INSERT INTO TM_Task (taskId, taskName) VALUES (1, 'vm schedule'), (2, 'docs schedule')");
    sql("INSERT INTO TM_SubTask (subTaskId, taskId) VALUES (11, 1), (12, 2)");
    // ?1 is bound to vm and used twice: vm's row gets task 1 and the docs row task 2.
    sql("INSERT INTO TM_AssocEntity (taskId, clientId, backupSetId, subclientId) SELECT CASE id WHEN ?1 THEN 1 "
        "ELSE 2 END, clientId, backupSet, id FROM APP_Application WHERE id IN (?1, ?2)",
        {vm, docs});
    // Both schedules start with the same next run, so a reset of only one of them is visible.
    sql("INSERT INTO TM_RunTime (subTaskId, nextRunTime) VALUES (11, 1800000000), (12, 1800000000)");

    // Zone 99 has no row, so the edit fails before the stored 10 is touched.
    EXPECT_EQ(apply(Item::SubclientTimeZone, word(99), 106, vm).end, ItemEnd::Fail) << "no such zone";
    EXPECT_EQ(property(vm, "SubclientTimeZoneId"), "10");
    EXPECT_TRUE(apply(Item::SubclientTimeZone, word(10), 106, vm).alert.empty()) << "the stored zone";

    EXPECT_EQ(apply(Item::SubclientTimeZone, word(20), 106, vm).alert, (Alert{"4A00055C", "Zone A", "Zone B"}));
    EXPECT_EQ(property(vm, "SubclientTimeZoneId"), "20");
    // Zero marks a next run that has to be computed again.
    EXPECT_EQ(number("SELECT nextRunTime FROM TM_RunTime WHERE subTaskId = 11"), 0);
    EXPECT_EQ(apply(Item::SubclientTimeZone, word(20), 33, docs).end, ItemEnd::Next);
    EXPECT_EQ(property(docs, "SubclientTimeZoneId"), "20");
    EXPECT_EQ(number("SELECT nextRunTime FROM TM_RunTime WHERE subTaskId = 12"), 1800000000) << "not a virtual server";
}

// The cross-account document of a subclient of a subclient policy is passed
// over; an agent type without a configuration ends the edit.
TEST_F(VirtualMachineItemsTest, CrossAccountDocumentOfAPolicySubclientOrWithoutAConfiguration) {
    const std::string document = text("<App_RDSSubclient enableCrossAccount=\"1\"/>");
    const Setup ofPolicy = [](SubclientEdit& edit) { edit.subclientPolicyId = 7; };
    const Applied skipped = apply(Item::CrossAccountDocument, document, 106, vm, ofPolicy);
    EXPECT_EQ(skipped.end, ItemEnd::Next);
    EXPECT_TRUE(skipped.alert.empty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = ?1", {vm}), 0);
    // 9999 is a type with no configuration to look up.
    const Setup noConf = [](SubclientEdit& edit) { edit.sc.m_appType = 9999; };
    // Starts as true so that the check below also fails if inspect is not run.
    bool confKept = true;
    const Setup inspect = [&](SubclientEdit& edit) { confKept = edit.sc.m_subclientConf != nullptr; };
    EXPECT_EQ(apply(Item::CrossAccountDocument, document, 106, vm, noConf, inspect).end, ItemEnd::Fail);
    EXPECT_FALSE(confKept) << "the request's configuration is the one looked up";
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_SubClientProp WHERE componentNameId = ?1", {vm}), 0);
}

}  // namespace virtual_machine_items_test
