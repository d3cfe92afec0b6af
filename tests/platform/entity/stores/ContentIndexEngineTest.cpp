// The content-indexing engine's clouds, properties and nodes on the server
// database.

#include "platform/db/DBtran.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/stores/ContentIndexEngine.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace content_index_engine_test {

namespace Property = ContentIndexCloudProperty;

class ContentIndexEngineTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(7, "node7").host("node7");
        seedClient(8, "node8").host("node8");
        seedClient(9, "node9").host("node9");
    }

    // A new cloud's id; the test fails when it cannot be added.
    static unsigned long long addCloud(const std::string& name, const std::string& kind = "") {
        ContentIndexEngine engine;
        std::string error;
        EXPECT_EQ(engine.addCloud(name, kind, 1, 0, 1700000000, error, nullptr), 0) << error;
        return engine.getCloudId();
    }

    static long long liveRows(unsigned long long cloudId, int property) {
        return number(
            "SELECT count(*) FROM APP_ComponentProp WHERE componentType = 2 AND componentId = ?1 AND "
            "propertyTypeId = ?2 AND modified = 0",
            {static_cast<long long>(cloudId), property});
    }

    static int searchCloudOf(unsigned long clientId) {
        int cloudId = -1;
        ClientProperties(clientId).getSearchEngineCloudId(cloudId, nullptr);
        return cloudId;
    }
};

TEST_F(ContentIndexEngineTest, AddedCloudIsItsOwnRowWithItsTypesAndKind) {
    const unsigned long long search = addCloud("Search One");
    const unsigned long long analytics = addCloud("Logs", ContentIndexEngine::kLogMonitoringKind);
    EXPECT_EQ(number("SELECT count(*) FROM APP_ComponentProp WHERE id = ?1 AND componentType = 1 AND componentId = 2 "
                     "AND propertyTypeId = 1 AND modified = 0 AND stringVal = 'Search One' AND created = 1700000000",
                     {static_cast<long long>(search)}),
              1);
    EXPECT_EQ(number("SELECT longVal FROM APP_ComponentProp WHERE componentType = 2 AND componentId = ?1 AND "
                     "propertyTypeId = ?2 AND modified = 0",
                     {static_cast<long long>(search), Property::kEngineType}),
              1);
    EXPECT_EQ(liveRows(search, Property::kIndexType), 1);
    EXPECT_EQ(liveRows(search, Property::kLogMonitoringMark), 0);
    EXPECT_EQ(number("SELECT count(*) FROM APP_ComponentProp WHERE componentType = 2 AND componentId = ?1 AND "
                     "propertyTypeId = 1014 AND stringVal = 'LM 1.0' AND modified = 0",
                     {static_cast<long long>(analytics)}),
              1);

    ContentIndexEngine found;
    EXPECT_EQ(found.getCloudFromName("search one", nullptr), 0);
    EXPECT_EQ(found.getCloudId(), search);
}

TEST_F(ContentIndexEngineTest, RefusedCloudsAddNothing) {
    addCloud("Taken");
    const long long before = number("SELECT count(*) FROM APP_ComponentProp");
    struct Case {
        const char* name;
        const char* kind;
        int status;
        const char* text;
    } const cases[] = {
        {"taken", "", kEntityInUse, "a search cloud named [taken] already exists"},
        {"", "", kEntityBadArgument, "a search cloud needs a name"},
        {"Fresh", "Other kind", kEntityBadArgument, "unknown kind of search cloud [Other kind]"},
    };
    for (const Case& c : cases) {
        ContentIndexEngine engine(4);
        std::string error;
        EXPECT_EQ(engine.addCloud(c.name, c.kind, 1, 0, 0, error, nullptr), c.status) << c.name;
        EXPECT_EQ(error, c.text);
        EXPECT_EQ(engine.getErrorString(), c.text);
    }
    EXPECT_EQ(number("SELECT count(*) FROM APP_ComponentProp"), before);
    ContentIndexEngine missing;
    EXPECT_EQ(missing.getCloudFromName("Nobody", nullptr), kEntityNotFound);
    EXPECT_EQ(missing.getErrorString(), "no search cloud is named [Nobody]");
}

TEST_F(ContentIndexEngineTest, FlagsReadZeroUntilSetAndOneAfter) {
    struct Case {
        const char* name;
        std::function<int(ContentIndexEngine&, unsigned long&)> read;
        std::function<int(ContentIndexEngine&, unsigned long)> write;
    };
    const std::vector<Case> cases = {
        {"large files", [](ContentIndexEngine& e, unsigned long& f) { return e.getSupportLargeFiles(f, nullptr); },
         [](ContentIndexEngine& e, unsigned long f) { return e.setSupportLargeFiles(f, nullptr); }},
        {"unity server", [](ContentIndexEngine& e, unsigned long& f) { return e.getUnityServerFlag(f, nullptr); },
         [](ContentIndexEngine& e, unsigned long f) { return e.setUnityServerFlag(f, nullptr); }},
    };
    ContentIndexEngine engine(addCloud("Flags"));
    for (const Case& c : cases) {
        unsigned long flag = 9;
        EXPECT_EQ(c.read(engine, flag), 0) << c.name;
        EXPECT_EQ(flag, 0u) << c.name;
        EXPECT_EQ(c.write(engine, 5), 0) << c.name;
        EXPECT_EQ(c.read(engine, flag), 0) << c.name;
        EXPECT_EQ(flag, 1u) << c.name;
        EXPECT_EQ(c.write(engine, 0), 0) << c.name;
        EXPECT_EQ(c.read(engine, flag), 0) << c.name;
        EXPECT_EQ(flag, 0u) << c.name;

        ContentIndexEngine missing(999);
        flag = 9;
        EXPECT_EQ(c.read(missing, flag), kEntityNotFound) << c.name;
        EXPECT_EQ(flag, 9u) << c.name;
        EXPECT_EQ(c.write(missing, 1), kEntityNotFound) << c.name;
        EXPECT_EQ(missing.getErrorString(), "search cloud [999] does not exist");
    }
}

TEST_F(ContentIndexEngineTest, RenameKeepsTheCloudIdAndRefusesAnotherCloudsName) {
    const unsigned long long cloudId = addCloud("Before");
    addCloud("Other");
    ContentIndexEngine engine(cloudId);
    EXPECT_EQ(engine.setNewSearchEngineName("other", nullptr), kEntityInUse);
    EXPECT_EQ(engine.setNewSearchEngineName("BEFORE", nullptr), 0);
    EXPECT_EQ(engine.setNewSearchEngineName("After", nullptr), 0);
    EXPECT_EQ(number("SELECT count(*) FROM APP_ComponentProp WHERE id = ?1 AND stringVal = 'After'",
                     {static_cast<long long>(cloudId)}),
              1);
    EXPECT_EQ(engine.setDescription("first", nullptr), 0);
    EXPECT_EQ(engine.setDescription("second", nullptr), 0);
    EXPECT_EQ(number("SELECT count(*) FROM APP_ComponentProp WHERE componentType = 2 AND componentId = ?1 AND "
                     "propertyTypeId = ?2 AND modified = 0 AND stringVal = 'second'",
                     {static_cast<long long>(cloudId), Property::kDescription}),
              1);
}

TEST_F(ContentIndexEngineTest, NodesJoinOneCloudInOrderAndLeaveIt) {
    const unsigned long long cloudId = addCloud("Nodes");
    const unsigned long long otherId = addCloud("Elsewhere");
    ContentIndexEngine engine(cloudId);
    std::string error;
    EXPECT_EQ(engine.addCloudClientList({9, 7}, {24, 3}, error, nullptr), 0) << error;
    EXPECT_EQ(engine.addCloudClientList({7}, {24}, error, nullptr), 0) << "a node already in it stays";
    std::list<unsigned long> clients, types;
    EXPECT_EQ(engine.getCloudClientList(clients, types, error, nullptr), 0);
    EXPECT_EQ(clients, (std::list<unsigned long>{9, 7}));
    EXPECT_EQ(types, (std::list<unsigned long>{24, 3}));
    EXPECT_EQ(searchCloudOf(7), static_cast<int>(cloudId));
    EXPECT_EQ(searchCloudOf(8), 0);

    // A refused list adds none of its nodes.
    struct Case {
        std::list<unsigned long> clients, types;
        int status;
        const char* text;
    } const refused[] = {
        {{8, 9}, {24, 24}, kEntityInUse, "is a node of search cloud ["},
        {{8, 77}, {24, 24}, kEntityNotFound, "client [77] does not exist"},
        {{8}, {}, kEntityBadArgument, "the lists are not in step"},
    };
    ContentIndexEngine other(otherId);
    for (const Case& c : refused) {
        error.clear();
        EXPECT_EQ(other.addCloudClientList(c.clients, c.types, error, nullptr), c.status);
        EXPECT_NE(error.find(c.text), std::string::npos) << error;
    }
    EXPECT_EQ(liveRows(otherId, Property::kNode), 0);
    EXPECT_EQ(searchCloudOf(8), 0);

    EXPECT_EQ(engine.delCloudClient(9, error, nullptr), 0) << error;
    EXPECT_EQ(searchCloudOf(9), 0);
    EXPECT_EQ(engine.delCloudClient(9, error, nullptr), kEntityNotFound);
    EXPECT_EQ(error, "client [9] is not a node of search cloud [" + std::to_string(cloudId) + "]");
    clients.clear(), types.clear();
    EXPECT_EQ(engine.getCloudClientList(clients, types, error, nullptr), 0);
    EXPECT_EQ(clients, (std::list<unsigned long>{7}));

    ContentIndexEngine missing(999);
    EXPECT_EQ(missing.getCloudClientList(clients, types, error, nullptr), kEntityNotFound);
    EXPECT_EQ(error, "search cloud [999] does not exist");
}

TEST_F(ContentIndexEngineTest, RemovalIsRefusedWhileNodesBelong) {
    const unsigned long long cloudId = addCloud("Gone");
    ContentIndexEngine engine(cloudId);
    std::string error;
    ASSERT_EQ(engine.addCloudClientList({8}, {24}, error, nullptr), 0);
    ASSERT_EQ(engine.setDescription("kept until removed", nullptr), 0);
    EXPECT_EQ(engine.removeCloud(cloudId, "Gone", nullptr), kEntityInUse);
    EXPECT_EQ(engine.getErrorString(), "search cloud [Gone] still has 1 node(s)");
    EXPECT_EQ(liveRows(cloudId, Property::kDescription), 1);

    ASSERT_EQ(engine.delCloudClient(8, error, nullptr), 0);
    EXPECT_EQ(engine.removeCloud(cloudId, "Gone", nullptr), 0);
    EXPECT_EQ(number("SELECT count(*) FROM APP_ComponentProp WHERE (id = ?1 OR componentId = ?1) AND modified = 0",
                     {static_cast<long long>(cloudId)}),
              0);
    EXPECT_EQ(engine.getCloudFromName("Gone", nullptr), kEntityNotFound);
    EXPECT_EQ(engine.removeCloud(cloudId, "Gone", nullptr), kEntityNotFound);
}

TEST_F(ContentIndexEngineTest, WritesJoinTheCallersTransaction) {
    const long long before = number("SELECT count(*) FROM APP_ComponentProp");
    {
        DBtran tran;
        ASSERT_EQ(tran.startTran(), 0);
        ContentIndexEngine engine;
        std::string error;
        ASSERT_EQ(engine.addCloud("Rolled back", "", 1, 0, 0, error, &tran), 0);
        ASSERT_EQ(engine.addCloudClientList({7}, {24}, error, &tran), 0);
        ASSERT_EQ(engine.setUnityServerFlag(1, &tran), 0);
        tran.rollbackTran();
    }
    EXPECT_EQ(number("SELECT count(*) FROM APP_ComponentProp"), before);
    EXPECT_EQ(searchCloudOf(7), 0);
}

}  // namespace content_index_engine_test
