#include "entity/lookup/EntityLookupHandlers.h"
#include "platform/log/EvDebug.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

namespace vm_parent_instance_test {

class VmParentInstanceTest : public VirtualServerFixture {};

TEST_F(VmParentInstanceTest, TheHypervisorClientAndInstanceOfAVmBackupSet) {
    // Backup set 41 of instance 31 on alpha is the parent of VM backup set 77.
    sql("INSERT INTO APP_VMBackupSet (VMClientId, ParentBackupSetId, ChildBackupSetId) VALUES (8, 41, 77)");
    const struct {
        const char* name;
        unsigned long backupSet;
        bool found;
        unsigned long client, instance;
    } cases[] = {
        {"a VM's backup set", 77, true, 5, 31},
        {"a backup set of no VM", 78, false, 0, 0},
        {"backup set 0", 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        EvLogCapture log;
        unsigned long client = 0, instance = 0;
        EXPECT_EQ(EntityLookupHandlers::of(WholeApp().app()).GetVMParentInstanceId(c.backupSet, client, instance),
                  c.found)
            << c.name;
        EXPECT_EQ(client, c.client) << c.name;
        EXPECT_EQ(instance, c.instance) << c.name;
        EXPECT_EQ(log.contains("Input xml for querying Parent InstanceId"), c.backupSet != 0)
            << c.name << ": backup set 0 runs nothing";
    }
}

}  // namespace vm_parent_instance_test
