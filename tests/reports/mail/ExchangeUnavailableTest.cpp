/*
 * Calls the Exchange requests both by handler name through an envelope and directly on the
 * manager, and expects a result of 0 from each. The XML calls take their text as input and output,
 * so an unchanged string is part of the contract.
 */
#include "platform/log/EvDebug.h"
#include "reports/mail/ReportsMailHandlers.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <string>

namespace exchange_unavailable_test {

class ExchangeUnavailableTest : public ServerDbTest {};

TEST_F(ExchangeUnavailableTest, TheLegacyRequestsAnswerNothing) {
    for (const char* handler :
         {"onMsgGetNewFound", "onMsgListNotesPartitions", "onMsgListDatabaseViews", "onMsgCancelExchangeDiscovery"}) {
        SCOPED_TRACE(handler);
        Envelope env;
        env.console(1, 7);
        const LegacyAnswer answer = callLegacy(handler, env);
        EXPECT_EQ(answer.result, 0);
    }
}

TEST_F(ExchangeUnavailableTest, TheXmlOnesLeaveTheTextAsItWas) {
    WholeApp whole;
    ReportsMailHandlers& manager = ReportsMailHandlers::of(whole.app());
    Envelope env;
    std::string xml = "<App_Request />";
    // Both calls get the same string, so the comparison after them covers the two together.
    EXPECT_EQ(manager.getExchangeServiceAccountCheckReadinessReport(&env.info(), xml), 0);
    EXPECT_EQ(manager.discoverExchangeBrowse(&env.info(), xml), 0);
    EXPECT_EQ(xml, "<App_Request />");
    EXPECT_EQ(manager.callClientDiscoverForExchangeMB(0, nullptr, 2, 1, 5, 8, true, false), 0);
}

}  // namespace exchange_unavailable_test
