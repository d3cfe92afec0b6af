// The default backup set of an instance and the default subclient of a
// backup set.

#include "entity/browse/EntityBrowseHandlers.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

namespace default_subclients_test {

class DefaultSubclients : public BrowseFixture {};

TEST_F(DefaultSubclients, FirstFlaggedDefaultsOrZero) {
    // Instance 11 of alpha's RAC agent: backup set 21 (default) and 22.
    sql("UPDATE APP_Application SET subclientStatus = 8 WHERE backupSet = 21 AND subclientName = 'default'");
    seedSubclient(5, 80, 11, 21, "second default").id(60).status(8);
    seedSubclient(5, 80, 11, 21, "deleted").id(61).status(12);
    const long long first = number("SELECT id FROM APP_Application WHERE subclientName = 'default' AND backupSet = 21");
    // Instance 13 of beta: its backup set 23 is the default, without a default subclient.
    WholeApp whole;
    EntityBrowseHandlers& manager = EntityBrowseHandlers::of(whole.app());
    struct Case {
        const char* what;
        int client, type, instance;
        int backupSet, subclient;
    } cases[] = {
        {"the first default of each list", 5, 80, 11, 21, static_cast<int>(first)},
        {"a backup set without a default subclient", 6, 33, 13, 23, 0},
        {"an instance without backup sets", 5, 80, 99, 0, 0},
    };
    for (const Case& c : cases) {
        int backupSet = -1, subclient = -1;
        EXPECT_TRUE(manager.returnDefaults(2, c.client, c.type, c.instance, &backupSet, &subclient)) << c.what;
        EXPECT_EQ(backupSet, c.backupSet) << c.what;
        EXPECT_EQ(subclient, c.subclient) << c.what;
    }
    int subclient = -1;
    EXPECT_TRUE(manager.returnDefaultSubclient(0, 0, 80, 0, 21, &subclient));
    EXPECT_EQ(subclient, first);

    sql("DROP TABLE APP_Application");
    int backupSet = -1;
    subclient = -1;
    EXPECT_FALSE(manager.returnDefaults(2, 5, 80, 11, &backupSet, &subclient));
    EXPECT_EQ(backupSet, 0);
    EXPECT_EQ(subclient, 0);
    EXPECT_FALSE(manager.returnDefaultSubclient(0, 0, 80, 0, 21, &subclient));
}

}  // namespace default_subclients_test
