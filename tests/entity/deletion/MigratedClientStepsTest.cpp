#include "framework/EvAppMgr.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

namespace migrated_client_steps_test {

// Client 5 came from Halvorn 7; the local Halvorn is 2.
class MigratedClientSteps : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO APP_Client (id, name) VALUES (5, 'moved')");
    }
    static long long owners(const char* value, bool current) {
        return number(std::string("SELECT COUNT(*) FROM APP_ClientProp WHERE componentNameId = 5 AND attrName = "
                                  "'OwnerHalvornId' AND attrVal = ?1 AND ") +
                          (current ? "modified = 0" : "modified <> 0"),
                      {value});
    }
};

// The owner's row is closed and the local Halvorn's written in one
// transaction: a refused write leaves the earlier owner current.
TEST_F(MigratedClientSteps, TheLocalHalvornBecomesTheOwnerWholeOrNotAtAll) {
    const struct {
        const char* what;
        bool earlierOwner;
        const char* refusal;  // a trigger that refuses a write
        bool recorded;
    } cases[] = {
        {"an earlier owner", true, nullptr, true},
        {"no earlier owner", false, nullptr, true},
        {"a refused insert", true, "BEFORE INSERT", false},
        {"a refused close", true, "BEFORE UPDATE", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM APP_ClientProp");
        if (c.earlierOwner)
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, "
                "'OwnerHalvornId', '7', 0)");
        if (c.refusal)
            sql(std::string("CREATE TRIGGER refused ") + c.refusal +
                " ON APP_ClientProp BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const int result = EvAppMgr().hjmReEnableClientActivityAfterNameChange(5, "moved");
        sql("DROP TRIGGER IF EXISTS refused");
        EXPECT_EQ(result == 0, c.recorded) << result;
        EXPECT_EQ(owners("2", true), c.recorded ? 1 : 0);
        EXPECT_EQ(owners("7", true), c.earlierOwner && !c.recorded ? 1 : 0);
        EXPECT_EQ(owners("7", false), c.earlierOwner && c.recorded ? 1 : 0);
    }
}

}  // namespace migrated_client_steps_test
