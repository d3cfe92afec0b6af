// The file-system data migrator and EDC instance pages.

#include "msg/Jov.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/log/EvDebug.h"
#include "tests/support/InstancePageFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/SessionClosedAfter.h"

#include <sqlite3.h>

#include <cstring>

namespace data_migrator_edc_instance_pages_test {

using Ids = std::vector<uint32_t>;

class DataMigratorEdcInstancePages : public InstancePageFixture {
protected:
    static void edcInstance(long long id, const char* type, Properties more = {}) {
        databaseInstance(127, id, more);
        Instance(static_cast<unsigned long>(id))
            .setProperty(ApplProperty("EDC Instance Type", ApplProperty::kText, type, 0));
    }
};

const Ids kMigratorItems{2407,  9279,  15514, 15515, 10210, 10211, 15983, 15984, 15987, 10212, 9270, 9480,
                         10213, 15954, 15955, 4118,  16021, 16017, 16020, 16019, 16018, 16049, 16050};

TEST_F(DataMigratorEdcInstancePages, DataMigratorItemsReleasesAndStops) {
    databaseInstance(58, 230,
                     {{"FSDM Instance Type", "2"},
                      {"AD User Name", "CORP\\ad"},
                      {"Time Between Recalls", "30"},
                      {"Filer Name", "filer-1"},
                      {"Filer User Name", "root"},
                      {"Stubs Location", "/stubs"},
                      {"Filer UID", "501"}});
    agent(5, 58, {{"Proxy File Prune Interval", "12"}, {"Proxy File Expiration", "7"}});
    EvLogCapture capture;
    Reply reply = instancePage(58, 230);
    EXPECT_EQ(ids(reply), kMigratorItems);
    EXPECT_TRUE(capture.contains("Item[FILER_USER_NAME_ITEM]"));
    EXPECT_FALSE(capture.contains("CORP\\ad")) << "account names are never logged";
    EXPECT_EQ(lastResult, 1);
    EXPECT_EQ(reply.item(9279).u32(), 2u);
    EXPECT_EQ(reply.item(15514).data, "") << "no AD server name";
    EXPECT_EQ(opened(reply.item(15515)), "CORP\\ad");
    EXPECT_EQ(reply.item(10210).u32(), 7u);
    EXPECT_EQ(reply.item(10211).u32(), 12u);
    EXPECT_EQ(reply.item(15983).u32(), 30u) << "its own value, not the prune interval";
    EXPECT_EQ(reply.item(15954).data, "filer-1");
    EXPECT_EQ(opened(reply.item(15955)), "root");
    EXPECT_EQ(reply.item(16018).u32(), 501u);

    // A text of the page's whole 2047 bytes is sealed whole; a longer one is cut there.
    const std::string longest(2047, 'n');
    Instance(230).setProperty(ApplProperty("Filer NET User Name", ApplProperty::kText, longest, 0));
    Instance(230).setProperty(ApplProperty("Celerra User Name", ApplProperty::kText, longest + "xyz", 0));
    Reply longNames = instancePage(58, 230);
    EXPECT_EQ(ids(longNames), kMigratorItems);
    EXPECT_EQ(opened(longNames.item(16021)), longest);
    EXPECT_EQ(opened(longNames.item(16050)), longest);

    // A closed session stops the page at its first sealed item.
    EXPECT_EQ(ids(instancePage(58, 230, kClosedSession)), Ids(kMigratorItems.begin(), kMigratorItems.begin() + 3));
    EXPECT_EQ(lastResult, 0);
    // A session closed after the second check: the filer's account has no
    // check of its own, so the page stops at the next account after it.
    {
        SessionClosedAfter closing(dbPath(), 2);
        EXPECT_EQ(ids(instancePage(58, 230)), Ids(kMigratorItems.begin(), kMigratorItems.begin() + 16));
        EXPECT_EQ(lastResult, 0);
    }
    sql("UPDATE UMBrowserSessions SET closed = 0 WHERE id = 7");

    sql("UPDATE APP_Client SET releaseId = 12 WHERE id = 5");
    EXPECT_EQ(ids(instancePage(58, 230)), Ids{2407}) << "release 12: no page";
    EXPECT_EQ(lastResult, 1);
    EXPECT_EQ(ids(instancePage(58, 999)), Ids{2407});
    sql("UPDATE APP_Client SET releaseId = 16 WHERE id = 5");
    EXPECT_EQ(ids(instancePage(58, 999)), Ids{2407}) << "no such instance";
    EXPECT_EQ(lastResult, 0);
}

TEST_F(DataMigratorEdcInstancePages, EdcTypesAccountAndClientGroup) {
    seedClientGroup(4, "laptops");
    edcInstance(240, "11",
                {{"NBU Master Server Name", "master"},
                 {"NBU Staging Path", "/stage"},
                 {"Data Home Path", "/data"},
                 {"EXE Location Path", "/bin"},
                 {"User Name", "edc-user"},
                 {"Associated Client Group", "4"}});
    edcInstance(250, "14", {{"NBU Master Server Name", "unused"}, {"User Name", "u14"}});
    edcInstance(260, "20");
    edcInstance(270, "12", {{"NBU Master Server Name", "unused"}});
    // A type past 32 bits is compared whole, not as its low word (1).
    edcInstance(280, "4294967297", {{"NBU Master Server Name", "unused"}});
    // Each type of its own code, with the paths it reads; 0, 4, 5 and 6 are "other".
    const Properties allPaths = {{"NBU Master Server Name", "master"},
                                 {"NBU Staging Path", "/stage"},
                                 {"Data Home Path", "/data"},
                                 {"EXE Location Path", "/bin"}};
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16})
        edcInstance(400 + 2 * type, std::to_string(type).c_str(), allPaths);
    const struct {
        long long instance;
        int64_t code;
        const char* master;
        const char* staging;
        const char* user;
        uint32_t group;
        const char* groupName;
    } cases[] = {
        {240, 11, "master", "/stage", "edc-user", 4, "laptops"},
        {250, 17, nullptr, nullptr, "u14", 0, ""},
        {260, 17, nullptr, nullptr, nullptr, 0, ""},
        {270, 12, nullptr, nullptr, nullptr, 0, ""},
        {280, 17, nullptr, nullptr, nullptr, 0, ""},
        {400, 17, nullptr, nullptr, nullptr, 0, ""},
        {402, 1, "master", nullptr, nullptr, 0, ""},
        {404, 2, "master", nullptr, nullptr, 0, ""},
        {406, 3, nullptr, nullptr, nullptr, 0, ""},
        {408, 17, nullptr, nullptr, nullptr, 0, ""},
        {410, 17, nullptr, nullptr, nullptr, 0, ""},
        {412, 17, nullptr, nullptr, nullptr, 0, ""},
        {414, 7, nullptr, nullptr, nullptr, 0, ""},
        {416, 8, "master", nullptr, nullptr, 0, ""},
        {418, 9, "master", "/stage", nullptr, 0, ""},
        {420, 10, "master", "/stage", nullptr, 0, ""},
        {426, 13, nullptr, nullptr, nullptr, 0, ""},
        {430, 15, nullptr, nullptr, nullptr, 0, ""},
        {432, 16, "master", nullptr, nullptr, 0, ""},
    };
    namespace G = Jov::GenericInstancePropertiesFields;
    namespace E = Jov::EDCInstancePropertyFields;
    for (const auto& c : cases) {
        Reply reply = instancePage(127, static_cast<uint32_t>(c.instance));
        ASSERT_EQ(ids(reply), (Ids{2407, 9002})) << c.instance;
        EXPECT_EQ(lastResult, 1);
        Jov::EDCInstanceProperty root;
        ASSERT_EQ(root.unserialize(reply.item(9002).data), 0) << reply.item(9002).data;
        EXPECT_EQ(root.getint64(E::edcType), c.code) << c.instance;
        auto* generic = root.getObjectAccessor<Jov::GenericInstanceProperties>(false, E::genericProperties);
        ASSERT_NE(generic, nullptr);
        EXPECT_EQ(generic->getint64(G::instanceId), c.instance);
        EXPECT_EQ(generic->getstring(G::instanceName), "db-" + std::to_string(c.instance));
        EXPECT_EQ(generic->isSet(G::masterServerName), c.master != nullptr) << c.instance;
        if (c.master) {
            EXPECT_EQ(generic->getstring(G::masterServerName), c.master);
        }
        EXPECT_EQ(generic->isSet(G::stagingPath), c.staging != nullptr) << c.instance;
        if (c.staging) {
            EXPECT_EQ(generic->getstring(G::dataHomePath), "/data");
        }
        auto* account = generic->getObjectAccessor<Common::UserPassword>(false, G::userAccount);
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->getstring(Common::UserPasswordFields::userName), c.user ? c.user : "");
        auto* group = root.getObjectAccessor<KzEntities::ClientGroupEntity>(false, E::clientGroup);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->getint64(KzEntities::ClientGroupEntityFields::clientGroupId), c.group);
        EXPECT_EQ(group->getstring(KzEntities::ClientGroupEntityFields::clientGroupName), c.groupName);
    }
    EXPECT_EQ(ids(instancePage(127, 999)), Ids{2407});
    EXPECT_EQ(lastResult, 0);
}

}  // namespace data_migrator_edc_instance_pages_test
