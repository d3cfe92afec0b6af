/*
 * Checks how the lookup of a VM backup set's parent answers for a match, a miss, a zero id and a
 * failed query. One parent link is seeded, then each case runs the lookup on an app of its own and
 * compares both outputs and the error lines logged.
 */
#include "entity/lookup/EntityLookupHandlers.h"
#include "platform/log/EvDebug.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

namespace vm_parent_instance_test {

class VmParentInstanceTest : public VirtualServerFixture {};

TEST_F(VmParentInstanceTest, TheHypervisorClientAndInstanceOfAVmBackupSet) {
    // Backup set 41 of instance 31 on alpha is the parent of VM backup set 77. A query that fails
    // answers nothing, which does not decode: logged, and no owner.
    sql("INSERT INTO APP_VMBackupSet (VMClientId, ParentBackupSetId, ChildBackupSetId) VALUES (8, 41, 77)");
    const struct {
        const char* name;
        unsigned long backupSet;
        bool unreadable;  // the VM backup sets cannot be read
        bool found;
        unsigned long client, instance;
        std::vector<std::string> errors;
    } cases[] = {
        {"a VM's backup set", 77, false, true, 5, 31, {}},
        {"a backup set of no VM", 78, false, false, 0, 0, {}},
        {"backup set 0", 0, false, false, 0, 0, {}},
        {"an answer that does not decode", 77, true, false, 0, 0, {"Unserialize Failed. Output XML[]"}},
    };
    for (const auto& c : cases) {
        // The rename comes before the capture starts, so the log holds only what follows it. It is
        // undone before the checks, so a case added after this one can read the table again.
        if (c.unreadable) sql("ALTER TABLE APP_VMBackupSet RENAME TO Unread");
        EvLogCapture log;
        unsigned long client = 0, instance = 0;
        EXPECT_EQ(EntityLookupHandlers::of(WholeApp().app()).GetVMParentInstanceId(c.backupSet, client, instance),
                  c.found)
            << c.name;
        if (c.unreadable) sql("ALTER TABLE Unread RENAME TO APP_VMBackupSet");
        EXPECT_EQ(client, c.client) << c.name;
        EXPECT_EQ(instance, c.instance) << c.name;
        EXPECT_EQ(log.contains("Input xml for querying Parent InstanceId"), c.backupSet != 0)
            << c.name << ": backup set 0 runs nothing";
        std::vector<std::string> errors;
        // Only level 1 lines with the method's own tag count, so other messages of the app cannot
        // disturb the comparison.
        for (const EvLogLine& line : log.lines())
            if (line.level == 1 && line.tag == "GetVMParentInstanceId") errors.push_back(line.text);
        EXPECT_EQ(errors, c.errors) << c.name;
    }
}

}  // namespace vm_parent_instance_test
