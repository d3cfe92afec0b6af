// Halvorn-wide parameters set as properties: stored by name, a password
// parameter refused, a failing store reported.

#include "platform/entity/ApplProperty.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace global_param_interface_db_test {

class GlobalParamInterfaceDBTest : public ServerDbTest {};

TEST_F(GlobalParamInterfaceDBTest, SetPropertyStoresByName) {
    struct Case {
        const char* name;
        std::string parameter;
        bool failingStore;
        bool stored;
    };
    const Case cases[] = {
        {"a parameter", "TOVRAPackageIsReady", false, true},
        {"a password parameter", DR_CLOUD_PASSWORD, false, false},
        {"no name", "", false, false},
        {"a store that fails", "TOVRAPackageIsReady", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        std::unique_ptr<FailingWrite> fault;
        if (c.failingStore) fault = std::make_unique<FailingWrite>("QZGlobalParam", 1);
        std::string errorText = "stale";
        const int rc = GlobalParamInterfaceDB().setProperty(ApplProperty(c.parameter, ApplProperty::kText, "1", 1),
                                                            errorText, false, nullptr);
        fault.reset();
        EXPECT_EQ(rc == 0, c.stored);
        EXPECT_EQ(errorText.empty(), c.stored) << errorText;
        std::string value;
        EXPECT_EQ(KZGlobalParam().get(c.parameter, value) == 0, c.stored);
        if (c.stored) {
            EXPECT_EQ(value, "1");
        }
    }
}

}  // namespace global_param_interface_db_test
