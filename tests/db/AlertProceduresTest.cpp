// The bodies on the alert catalogue, on the rights fixture's users: the
// entity-list check of an alert rule and the clients an alert type watches.

#include "Db/Proc/NTValidateEntityList.h"
#include "Db/Proc/getAlertTypeCompatClient.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <string>
#include <tuple>
#include <vector>

namespace alert_procedures_test {

// An entity by kind and the ids down its path: client, application type,
// instance, backup set, subclient; or, for a client group, the group id.
struct Entity {
    long long kind;
    std::vector<long long> ids;
};

KzEntities::GenericEntity genericEntity(const Entity& e) {
    namespace F = KzEntities::GenericEntityFields;
    KzEntities::GenericEntity entity;
    entity.setint64(F::entityType, e.kind);
    if (e.kind == 28) {
        entity.setint64(F::clientGroupId, e.ids.at(0));
        return entity;
    }
    const std::pair<int, int> path[] = {{17, 47}, {14, 38}, {11, 29}, {8, 20}, {5, 11}};
    for (size_t i = 0; i < e.ids.size(); ++i) entity.setint64(e.ids[i], path[i].first, path[i].second);
    return entity;
}

// The serialised tree node whose list 12/12 holds the entities.
std::string entityList(const std::vector<Entity>& entities) {
    std::vector<KzEntities::GenericEntity> list;
    for (const Entity& e : entities) list.push_back(genericEntity(e));
    KZGui::HalvornTreeNode tree;
    tree.setlistobject(list, 12, 12);
    std::string xml;
    EXPECT_EQ(tree.serialize(xml), 0);
    return xml;
}

struct Check {
    int rc;
    int retVal;
    std::string text;
};

Check validate(int user, const std::string& list) {
    NTValidateEntityList check(nullptr);
    check.setValues(user, list.c_str());
    int rc = getOneRow(&check, false, -1, 0);
    return {rc, check.getDataPtr()->retVal, rc == 0 ? "" : check.getErrorStr(rc)};
}

const Entity kClient5{3, {5}}, kClient7{3, {7}}, kBackupSet40{6, {20, 1030, 1, 40}}, kLibrary{9, {}};

class AlertProcedures : public RightsFixture {};

TEST_F(AlertProcedures, EntityListIsValidWhenTheUserMaySeeEveryEntity) {
    struct Case {
        const char* name;
        int user;
        std::vector<Entity> entities;
        int retVal;
    } cases[] = {
        {"administrator, any entity", 1, {kClient5, kClient7, {28, {9}}, kLibrary}, 1},
        {"owner of client 7", 13, {kClient7}, 1},
        {"owner of client 7, with client 5 out of view", 13, {kClient7, kClient5}, 0},
        {"owner of client 7, an empty list", 13, {}, 1},
        {"role on a backup set", 14, {kBackupSet40}, 1},
        {"role on a backup set: its subclient", 14, {{7, {20, 1030, 1, 40, 3}}}, 1},
        {"role on a backup set: the way down to it", 14, {{3, {20}}}, 1},
        {"role on a backup set: a sibling", 14, {{6, {20, 1030, 1, 41}}}, 0},
        {"role on a client group", 14, {{28, {9}}}, 1},
        {"role on a client group: another group", 14, {{28, {10}}}, 0},
        {"member of a group with a Halvorn role", 12, {kClient5, {4, {5, 33}}}, 1},
        {"disabled user with a Halvorn role", 11, {kClient5}, 0},
        {"enabled user with a disabled role", 17, {kClient5}, 0},
        {"unknown user", 99, {kClient5}, 0},
        {"all-capability group: a kind outside the tree", 15, {kLibrary}, 1},
        {"a role holder: a kind outside the tree", 10, {kLibrary}, 0},
        {"a client entity without its client id", 1, {{3, {}}}, 0},
        {"a subclient entity without its instance", 1, {{7, {20, 1030, 0, 40, 3}}}, 0},
    };
    for (const Case& c : cases) {
        Check got = validate(c.user, entityList(c.entities));
        EXPECT_EQ(got.rc, 0) << c.name << ": " << got.text;
        EXPECT_EQ(got.retVal, c.retVal) << c.name;
    }
}

// A text that is no tree node, and rights that cannot be read, fail the
// call instead of answering a verdict.
TEST_F(AlertProcedures, EntityListCheckFailsClosed) {
    for (const char* text : {"", "<KZGui_HalvornTreeNode", "<KZGui_GenericResp errorCode=\"0\"/>"}) {
        Check got = validate(1, text);
        EXPECT_EQ(got.rc, 9400) << text;
        EXPECT_NE(got.text.find("XML parsing"), std::string::npos) << got.text;
    }
    sql("DROP TABLE UMRoleAssociations");
    Check got = validate(13, entityList({kClient7}));
    EXPECT_NE(got.rc, 0);
    EXPECT_NE(got.rc, 100);
    EXPECT_NE(got.text.find("could not be read (role associations)"), std::string::npos) << got.text;
}

TEST_F(AlertProcedures, AlertTypeClientsAreTheClientsOfTypesThatWatchThem) {
    seedClient(5, "alpha");
    seedClient(7, "gamma");
    seedClient(8, "Beta");
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (8, 'Deleted', '1', 0), "
        "(7, 'Deleted', '1', 1700000000)");
    sql("INSERT INTO NTAlertType (id, name) VALUES (3, 'client'), (4, 'halvorn'), (6, 'subclient')");
    sql("INSERT INTO NTalertNodeTypeMap (NTalertTypeID, nodeType) VALUES (3, 3), (3, 28), (4, 1), (6, 7)");
    using Row = std::tuple<int, std::string, int, int>;
    const std::vector<Row> all = {{5, "alpha", 0, 0}, {8, "Beta", 0, 1}, {7, "gamma", 0, 0}};
    struct Case {
        const char* name;
        int user, alertType;
        std::vector<Row> rows;
    } cases[] = {
        {"watches clients", 0, 3, all},
        {"watches subclients", 0, 6, all},
        {"watches the Halvorn only", 0, 4, {}},
        {"no such type", 0, 99, {}},
        {"hidden for the owner of client 7", 13, 3, {{7, "gamma", 0, 0}}},
        {"hidden for a disabled user", 11, 3, {}},
    };
    for (const Case& c : cases) {
        GetAlertTypeCompatClient clients(nullptr);
        clients.setValues(c.user, c.alertType);
        std::vector<Row> got;
        int count = 0, rc;
        while ((rc = getNextRow(&clients, &count, -1, 0)) == 0) {
            const GetAlertTypeCompatClient_t& r = *clients.getDataPtr();
            got.emplace_back(r.r_clientId, r.r_clientName, r.r_appType, r.r_deleted);
        }
        EXPECT_EQ(rc, 100) << c.name << ": " << clients.getErrorStr(rc);
        EXPECT_EQ(got, c.rows) << c.name;
    }
}

}  // namespace alert_procedures_test
