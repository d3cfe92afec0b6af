// A request whose entity carries a value its field cannot hold (an id
// outside 32 bits, a name that is not UTF-8) fails to decode, and one whose
// id its field holds but that names no entity is answered as one: the set
// request answers the decode failure and stores and audits nothing.

#include "platform/db/DbSql.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace refused_values_test {

class RefusedValues : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        envelope->userId = 1;
    }

    Envelope envelope;
};

TEST_F(RefusedValues, ASetRequestWithAnEntityItsFieldsCannotHoldStoresNothing) {
    const char* const entities[] = {
        "entityType=\"3\" clientId=\"-5\" clientName=\"c\"",
        "entityType=\"3\" clientId=\"4294967297\" clientName=\"c\"",
        "entityType=\"28\" clientGroupId=\"99999999999\" clientGroupName=\"g\"",
        "entityType=\"1\" halvornId=\"-7\" halvornName=\"h\"",
        "entityType=\"3\" clientId=\"5\" clientName=\"bad \xC3\"",
        // Ids the fields take that name no entity.
        "entityType=\"3\" clientId=\"4294967295\" clientName=\"c\"",
        "entityType=\"1\" halvornId=\"2147483648\" halvornName=\"h\"",
    };
    for (const char* entity : entities) {
        const std::string request = std::string("<App_SetJobErrorDecision><entity ") + entity +
                                    "/><rules f1_1=\"7\"/></App_SetJobErrorDecision>";
        XmlAnswer answer = callXmlText("onMsgSetJobErrorDecision", request, envelope);
        EXPECT_EQ(answer.failure(), (GenericFailure{1, "XML Message unserialization failed."})) << entity;
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM JobErrorRules"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 0);

    // The same request with values the fields hold is stored.
    const std::string accepted =
        "<App_SetJobErrorDecision><entity entityType=\"3\" clientId=\"2147483647\" clientName=\"\xC3\xA9\"/>"
        "<rules f1_1=\"7\"/></App_SetJobErrorDecision>";
    EXPECT_EQ(callXmlText("onMsgSetJobErrorDecision", accepted, envelope).failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM JobErrorRules WHERE entityId = 2147483647"), 1);
}

}  // namespace refused_values_test
