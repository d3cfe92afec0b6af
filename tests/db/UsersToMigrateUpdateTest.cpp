/*
 * Runs the procedure that gives existing users the identity they have at a provider, and checks
 * the user table after each request. request() turns a list of Identity values into the XML text
 * the procedure takes, and a Case pairs such a text with the expected error code and table state.
 * The one test loops over the cases, puts the same user rows back before each run and reads them
 * again through users(). A request that fails in any part must leave all rows as they were.
 */
#include "Db/Proc/AppUpdateUsersToMigrateToAD.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace users_to_migrate_update_test {

// The email address selects the rows. The name, guid and provider are what ends up in login,
// userGuid and umDSproviderId.
struct Identity {
    std::string email, name, guid;
    long long provider;
};

// The update of `identities`, for the users of `company` when it is above 0.
std::string request(const std::vector<Identity>& identities, long long company = 0) {
    std::vector<App::UserInfo> users;
    for (const Identity& identity : identities) {
        App::UserInfo user;
        user.setstring(App::UserInfoFields::email, identity.email);
        auto* entity = user.getObjectAccessor<KzEntities::UserEntity>(true, App::UserInfoFields::user);
        entity->setstring(KzEntities::UserEntityFields::name, identity.name);
        entity->setstring(KzEntities::UserEntityFields::userGUID, identity.guid);
        user.getObjectAccessor<KzEntities::ProviderEntity>(true, App::UserInfoFields::provider)
            ->setint64(KzEntities::ProviderEntityFields::providerId, identity.provider);
        users.push_back(user);
    }
    App::UpdateUserPropertiesRequest update;
    update.setlistobject(App::UpdateUserPropertiesRequestFields::users, users);
    // With no company the field is left unset, not sent as 0.
    if (company > 0) update.setint64(App::UpdateUserPropertiesRequestFields::companyId, company);
    std::string text;
    update.serialize(text);
    return text;
}

// Ann's address is partly in capitals here and differently written in the table, so her case
// passes only if the comparison ignores case.
const Identity kAnn{"ANN@acme.example", "ACME\\ann", "A-1", 7}, kBob{"bob@acme.example", "ACME\\bob", "B-2", 7};

struct Case {
    const char* name;
    std::string input;
    int errorCode;
    std::vector<std::string> users;  // login|userGuid|umDSproviderId of users 1, 10, 11, 12
};

// This must match the rows the test restores before each case, or the refused requests would seem
// to change something.
const std::vector<std::string> kUnchanged = {"admin||0", "ann||0", "bob||0", "ann.too||0"};

class UsersToMigrateUpdate : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO UMDSProviders (id, domainName, serviceType, enabled) VALUES (7, 'acme.example', 2, 1)");
        // Users 1, 10 and 12 share one address apart from case, in companies 0, 4 and 5. That lets
        // a single identity show the exception for the administrator and the limit to a company.
        sql("INSERT INTO UMUsers (id, login, email, enabled, companyId) VALUES (1, 'admin', 'ann@acme.example', 1, "
            "0), (10, 'ann', 'ann@acme.example', 1, 4), (11, 'bob', 'bob@acme.example', 1, 4), "
            "(12, 'ann.too', 'Ann@Acme.example', 1, 5)");
    }

    // Nulls are turned into '' and 0 so that an unset identity reads the same however it is
    // stored, and the order by id gives each user a fixed place in the list.
    static std::vector<std::string> users() {
        std::vector<std::string> found;
        for (const DbRow& row : rows("SELECT login || '|' || ifnull(userGuid, '') || '|' || "
                                     "ifnull(umDSproviderId, 0) FROM UMUsers ORDER BY id"))
            found.push_back(row[0].asText());
        return found;
    }
};

TEST_F(UsersToMigrateUpdate, EveryUserOfTheRequestTakesItsIdentityOrNoneDoes) {
    // The faulty identities below are sent after kAnn, which would succeed alone. If the procedure
    // kept the users it could handle, Ann's rows would differ from kUnchanged.
    const Identity unknownAddress{"zed@acme.example", "ACME\\zed", "Z", 7};
    const Identity unknownProvider{"bob@acme.example", "X\\bob", "B", 99};
    const Identity noName{"bob@acme.example", "", "B", 7};
    const std::vector<Case> cases = {
        // Every row of an address, case ignored, but the administrator's.
        {"moved", request({kAnn, kBob}), 0, {"admin||0", "ACME\\ann|A-1|7", "ACME\\bob|B-2|7", "ACME\\ann|A-1|7"}},
        // A company named: only its users, another company's user of the same address keeps its identity.
        {"company 4", request({kAnn, kBob}, 4), 0, {"admin||0", "ACME\\ann|A-1|7", "ACME\\bob|B-2|7", "ann.too||0"}},
        {"company 5", request({kAnn}, 5), 0, {"admin||0", "ann||0", "bob||0", "ACME\\ann|A-1|7"}},
        {"an address only another company's user has", request({kBob}, 5), 1, kUnchanged},
        {"an empty list", request({}), 0, kUnchanged},
        {"an address no user has", request({kAnn, unknownAddress}), 1, kUnchanged},
        {"a provider that does not exist", request({kAnn, unknownProvider}), 1, kUnchanged},
        {"a user without a name", request({kAnn, noName}), 1, kUnchanged},
        {"a text that is no request", "this is no XML", 1, kUnchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful case overwrites the logins, so the rows are restored by id and not by
        // login.
        sql("UPDATE UMUsers SET login = CASE id WHEN 1 THEN 'admin' WHEN 10 THEN 'ann' WHEN 11 THEN 'bob' "
            "ELSE 'ann.too' END, userGuid = '', umDSproviderId = 0");
        AppUpdateUsersToMigrateToAD update(nullptr);
        update.setValues(c.input.c_str());
        // A refused request still returns a row: the refusal is in errorCode, not in the return
        // code.
        ASSERT_EQ(getOneRow(&update, false, -1, 0), 0);
        EXPECT_EQ(update.getDataPtr()->errorCode, c.errorCode) << update.getDataPtr()->errorString;
        // The error text must be present exactly when the request is refused. Null and "" both
        // count as no text.
        EXPECT_EQ(c.errorCode == 0,
                  update.getDataPtr()->errorString == nullptr || *update.getDataPtr()->errorString == '\0');
        EXPECT_EQ(users(), c.users);
    }
}

}  // namespace users_to_migrate_update_test
