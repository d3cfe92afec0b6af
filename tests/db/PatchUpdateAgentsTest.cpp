// The update-agent setters: each answers exactly one row, creates or changes
// the agent's rows, and writes nothing when it fails.

#include "Db/Proc/GetPatchUAContentConfig.h"
#include "Db/Proc/SetPatchApplianceOS.h"
#include "Db/Proc/SetPatchUAContentConfig.h"
#include "Db/Proc/SetPatchUpdateAgentInfo.h"
#include "Db/Tbl/PatchUpdateAgentInfo.h"
#include "msg/EVGui.h"
#include "tests/db/SeededDb.h"

#include <string>

namespace patch_update_agents_test {

// Runs the update-agent setters against a seeded database and checks both the row each one answers
// and the tables it leaves behind. Every setter goes through run, which builds a new procedure
// object, binds the arguments, fetches one row and hands back the status; the tests then read the
// tables with plain SQL or a table reader. Steps within a test build on each other: later calls
// expect the rows that earlier ones stored. Failure cases therefore come after a successful set,
// so that unchanged data can be told from missing data.
class UpdateAgents : public SeededDb {
protected:
    // Runs a setter as its callers do: one row, any other code a failure.
    template <class P, class... A>
    static int run(typename P::Record* out, A... args) {
        P procedure(nullptr);
        procedure.setValues(args...);
        int status = getOneRow(&procedure, false, -1, 0);
        // Copied before the procedure goes out of scope, and whatever the status is. Callers that
        // expect a failure pass nullptr, so they read no row.
        if (out) *out = *procedure.getDataPtr();
        return status;
    }
};

// Gives run a row type it can name from P alone, so a call spells out one template argument. The
// inherited constructors keep P(nullptr) valid.
template <class P, class R>
struct With : P {
    using Record = R;
    using P::P;
};
using SetAgent = With<SetPatchUpdateAgentInfo, SetPatchUpdateAgentInfo_t>;
using SetContent = With<SetPatchUAContentConfig, SetPatchUAContentConfig_t>;
using SetOS = With<SetPatchApplianceOS, SetPatchApplianceOS_t>;

TEST_F(UpdateAgents, ASetCreatesThenChangesTheAgentAndADeleteMarksIt) {
    SetPatchUpdateAgentInfo_t row{};
    ASSERT_EQ(run<SetAgent>(&row, 5, 1, 1, 0, "/cache", "", "", 0, "\\\\share\\sw"), 0);
    EXPECT_EQ(row.oModified, 0);
    EXPECT_EQ(row.rupdateCount, 1);

    PatchUpdateAgentInfo agent(nullptr);
    agent.setWhere("clientId = %d", 5);
    ASSERT_EQ(getOneRow(&agent, false, -1, 0), 0);
    // Kept by value, because later reads refill the agent's row and the id must be compared across
    // them.
    const int id = agent.getDataPtr()->id;
    EXPECT_STREQ(agent.getDataPtr()->cachePath, "/cache");
    EXPECT_STREQ(agent.getDataPtr()->username, "");
    EXPECT_STREQ(agent.getDataPtr()->SWSharePath, "\\\\share\\sw");
    EXPECT_EQ(agent.getDataPtr()->isLocalDrive, 1);

    // The same client again takes the change path: oModified turns from 0 to 1, while the row
    // count and the id stay as they were.
    ASSERT_EQ(run<SetAgent>(&row, 5, 0, 1, 1, "/cache2", "svc", "stored", 0, ""), 0);
    EXPECT_EQ(row.oModified, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM PatchUpdateAgentInfo"), 1);
    ASSERT_EQ(getOneRow(&agent, false, -1, 0), 0);
    EXPECT_EQ(agent.getDataPtr()->id, id);
    EXPECT_STREQ(agent.getDataPtr()->passwd, "stored");

    // The set request's own update of the cache status.
    agent.setWhere("id = %d", id);
    // Uses the id filter just set, which also serves the read after the delete. The flag written
    // here must survive that delete.
    EXPECT_EQ(agent.rowUpdate("InSyncWithOQ = %d", 1), 0);

    // The eighth argument, 1, asks for the delete. The empty strings passed with it are not
    // stored: the row stays, with isDeleted set and cachePath still "/cache2".
    ASSERT_EQ(run<SetAgent>(&row, 5, 0, 0, 0, "", "", "", 1, ""), 0);
    EXPECT_EQ(row.rupdateCount, 1);
    ASSERT_EQ(getOneRow(&agent, false, -1, 0), 0);
    EXPECT_EQ(agent.getDataPtr()->isDeleted, 1);
    EXPECT_EQ(agent.getDataPtr()->inSyncWithOQ, 1);
    EXPECT_STREQ(agent.getDataPtr()->cachePath, "/cache2");
    // Deleting what is not there still answers its row.
    ASSERT_EQ(run<SetAgent>(&row, 6, 0, 0, 0, "", "", "", 1, ""), 0);
    EXPECT_EQ(row.rupdateCount, 0);
}

TEST_F(UpdateAgents, ContentConfigurationsAreStoredPerClientAndRemoved) {
    // Two releases, so the check for releaseId 16 below shows that the higher id was picked.
    sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (15, 'R15'), (16, 'R16')");
    const std::string configs =
        "<EVGui_PatchUAContentConfigs><configs clientId=\"5\" os=\"linux\"/><configs clientId=\"6\"/>"
        "</EVGui_PatchUAContentConfigs>";
    SetPatchUAContentConfig_t row{};
    ASSERT_EQ(run<SetContent>(&row, 1, configs.c_str(), 1), 0);
    EXPECT_EQ(row.rcount, 2);
    std::vector<DbRow> stored = rows(
        "SELECT clientId, releaseId, contentXml, performOptimalSync FROM PatchUAContentConfig "
        "ORDER BY clientId");
    // Asserted rather than expected, since the lines below index into the rows.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0][1].asInt64(), 16);
    // Each client's row holds the whole document, the other client's configs included; narrowing
    // it to one client happens on reading.
    EXPECT_EQ(stored[0][2].asText(), configs);
    EXPECT_EQ(stored[1][3].asInt64(), 1);
    // Storing the same clients again replaces their rows: the count stays 2, not 4.
    ASSERT_EQ(run<SetContent>(&row, 1, configs.c_str(), 0), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM PatchUAContentConfig"), 2);

    // Operation 3 removes the clients the document names, so client 5 goes and client 6 remains.
    ASSERT_EQ(run<SetContent>(
                  &row, 3, "<EVGui_PatchUAContentConfigs><configs clientId=\"5\"/></EVGui_PatchUAContentConfigs>", 0),
              0);
    EXPECT_EQ(row.rcount, 1);
    EXPECT_EQ(number("SELECT clientId FROM PatchUAContentConfig"), 6);

    // A truncated document and operation 2 both fail, and the one remaining row must outlast them.
    EXPECT_NE(run<SetContent>(nullptr, 1, "<EVGui_PatchUAContentConfigs><configs", 0), 0);
    EXPECT_NE(run<SetContent>(nullptr, 2, configs.c_str(), 0), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM PatchUAContentConfig"), 1);
}

// Read back as the update-agent list reads it: 3, the agent's client, the
// newest release (the first id of simAllOmbrelRel, newest first), 0.
TEST_F(UpdateAgents, AnAgentsContentConfigurationIsReadBackForTheNewestRelease) {
    sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (15, 'R15'), (16, 'R16')");
    const std::string configs =
        "<EVGui_PatchUAContentConfigs><configs clientId=\"5\" os=\"linux\"/><configs clientId=\"6\"/>"
        "<configs clientId=\"5\" os=\"windows\"/></EVGui_PatchUAContentConfigs>";
    ASSERT_EQ(run<SetContent>(nullptr, 1, configs.c_str(), 0), 0);
    // Inserted directly because the setter files its rows under the newest release, 16, and this
    // case needs one under 15.
    sql("INSERT INTO PatchUAContentConfig (clientId, releaseId, contentXml) VALUES (7, 15, ?1)", {configs});
    const int newest = static_cast<int>(number("SELECT id FROM simAllOmbrelRel ORDER BY id DESC LIMIT 1"));
    const struct {
        int client, release;
        std::string document;
    } cases[] = {
        {5, newest,
         "<EVGui_PatchUAContentConfigs><configs clientId=\"5\" os=\"linux\"/><configs clientId=\"5\" "
         "os=\"windows\"/></EVGui_PatchUAContentConfigs>"},
        {6, newest, "<EVGui_PatchUAContentConfigs><configs clientId=\"6\"/></EVGui_PatchUAContentConfigs>"},
        {7, newest, "<EVGui_PatchUAContentConfigs />"},  // stored for an older release only
        {8, newest, "<EVGui_PatchUAContentConfigs />"},
    };
    for (const auto& c : cases) {
        GetPatchUAContentConfig read(nullptr);
        read.setValues(3, c.client, c.release, 0);
        ASSERT_EQ(getOneRow(&read, false, -1, 0), 0) << read.getErrorStr(-1);
        // outputXML may be null, and a std::string must not be built from a null pointer.
        const std::string text = read.getDataPtr()->outputXML ? read.getDataPtr()->outputXML : "";
        EXPECT_EQ(text, c.document) << c.client;
        EVGui::PatchUAContentConfigs decoded;
        // The empty document for clients 7 and 8 has to decode as well.
        EXPECT_EQ(decoded.unserialize(text), 0) << c.client;
    }
}

TEST_F(UpdateAgents, ApplianceSystemsAreClearedOrReplacedWhole) {
    SetPatchApplianceOS_t row{};
    // Comma and semicolon both separate ids and the space is skipped, giving 7, 9 and 11.
    ASSERT_EQ(run<SetOS>(&row, 5, 1, "7, 9;11"), 0);
    EXPECT_EQ(row.rcount, 3);
    // One bad id refuses the whole list: 7 does not replace the three stored rows.
    EXPECT_NE(run<SetOS>(nullptr, 5, 1, "7,x"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM PatchApplianceOS WHERE clientId = 5"), 3);
    // Mode 2 clears the client's rows and rcount tells how many went: 3 here, then 0 when nothing
    // is left.
    ASSERT_EQ(run<SetOS>(&row, 5, 2, ""), 0);
    EXPECT_EQ(row.rcount, 3);
    EXPECT_EQ(number("SELECT COUNT(*) FROM PatchApplianceOS"), 0);
    ASSERT_EQ(run<SetOS>(&row, 5, 2, ""), 0);
    EXPECT_EQ(row.rcount, 0);
}

TEST_F(UpdateAgents, AFailingSetLeavesTheAgentAsItWas) {
    // The agent must exist first: the trigger fires on updates only, so the second set has to take
    // the change path.
    ASSERT_EQ(run<SetAgent>(nullptr, 5, 1, 1, 0, "/cache", "", "", 0, ""), 0);
    // A trigger that refuses the change makes the setter fail half-way.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON PatchUpdateAgentInfo BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_NE(run<SetAgent>(nullptr, 5, 0, 0, 0, "/other", "", "", 0, ""), 0);
    // Both columns differ in the refused call ("/other" and zeros), so a partly kept change would
    // make this count 0.
    EXPECT_EQ(number("SELECT COUNT(*) FROM PatchUpdateAgentInfo WHERE cachePath = '/cache' AND isEnabled = 1"), 1);
}

}  // namespace patch_update_agents_test
