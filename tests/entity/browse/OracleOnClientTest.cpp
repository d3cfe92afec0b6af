/*
 * Gives client 6 each case's agent types and checks that isOracleInstalledOnClient answers true
 * when at least one of them counts as Oracle, as 22, 80, 2 and 23 do here.
 */
#include "entity/browse/EntityBrowseHandlers.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace oracle_on_client_test {

class OracleOnClientTest : public BrowseFixture {};

TEST_F(OracleOnClientTest, AnyOracleAgentTypeCounts) {
    struct Case {
        std::vector<unsigned> agents;
        bool installed;
    };
    const Case cases[] = {
        {{}, false}, {{33}, false}, {{22}, true}, {{80}, true}, {{2}, true}, {{33, 23}, true}, {{81, 24}, false},
    };
    constexpr unsigned kClient = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.agents));
        // Clears the agents of the previous case; otherwise type 22 from the third case would turn
        // the later {81, 24} case true.
        sql("DELETE FROM APP_JOVName WHERE clientId = ?1", {kClient});
        for (unsigned type : c.agents) seedAgent(kClient, type);
        EXPECT_EQ(EntityBrowseHandlers::of(WholeApp().app()).isOracleInstalledOnClient(kClient), c.installed);
    }
}

}  // namespace oracle_on_client_test
