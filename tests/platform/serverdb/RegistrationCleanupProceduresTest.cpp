// The bodies that an unregistration runs: the removal of a Halvorn's
// application and of what a router registration kept for its GUID.

#include "Db/Proc/AppSetThirdPartyAppInfo.h"
#include "Db/Proc/MHJ_UnregisterServiceHalvorn.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace registration_cleanup_procedures_test {

constexpr int kNoRow = 100;

class RegistrationCleanupProcedures : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        App::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        sql("INSERT INTO App_ThirdPartyApp (appType, appKey, appName) VALUES (4, 'k3', 'G3'), (4, 'k4', 'G4')");
        sql("INSERT INTO MHJ_RouterRedirects (routerGUID) VALUES ('G3'), ('G4')");
        sql("INSERT INTO APP_HalvornMetadata (halvornGUID) VALUES ('G2'), ('G3')");
    }
    static std::string removal(long long operation, const std::vector<std::string>& keys) {
        App::SetClientThirdPartyAppPropReq request;
        request.setint64(App::SetClientThirdPartyAppPropReqFields::operation, operation);
        std::vector<App::ClientThirdPartyAppProp> apps;
        for (const std::string& key : keys) {
            App::ClientThirdPartyAppProp app;
            app.setstring(App::ClientThirdPartyAppPropFields::appKey, key);
            apps.push_back(app);
        }
        request.setlistobject(App::SetClientThirdPartyAppPropReqFields::apps, apps);
        std::string xml;
        EXPECT_EQ(request.serialize(xml, false), 0);
        return xml;
    }
};

TEST_F(RegistrationCleanupProcedures, OperationTwoRemovesTheListedApplications) {
    struct Case {
        const char* name;
        std::string request;
        bool done;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {"an empty key changes nothing", removal(2, {""}), true, {"k3", "k4"}},
        {"another operation fails", removal(1, {"k3"}), false, {"k3", "k4"}},
        {"a text that is no request fails", "<App_Other/>", false, {"k3", "k4"}},
        {"the listed key goes", removal(2, {"k3"}), true, {"k4"}},
    };
    for (const Case& c : cases) {
        AppSetThirdPartyAppInfo procedure(nullptr);
        procedure.setValues(c.request.c_str(), 0);
        const int rc = getOneRow(&procedure, false, -1, 0);
        EXPECT_EQ(rc == 0 || rc == kNoRow, c.done) << c.name << ": " << procedure.getErrorStr(rc);
        EXPECT_EQ(column("SELECT appKey FROM App_ThirdPartyApp ORDER BY appKey"), c.keys) << c.name;
    }
}

TEST_F(RegistrationCleanupProcedures, TheRouterRecordsOfAGuidGo) {
    struct Case {
        const char* name;
        std::string guid;
        std::vector<std::string> redirects, metadata;
    };
    const std::vector<Case> cases = {
        {"an empty GUID changes nothing", "", {"G3", "G4"}, {"G2", "G3"}},
        {"a GUID", "G3", {"G4"}, {"G2"}},
    };
    for (const Case& c : cases) {
        MHJ_UnregisterServiceHalvorn procedure(nullptr);
        procedure.setValues(c.guid.c_str());
        const int rc = getOneRow(&procedure, false, -1, 0);
        EXPECT_TRUE(rc == 0 || rc == kNoRow) << c.name << ": " << procedure.getErrorStr(rc);
        EXPECT_EQ(column("SELECT routerGUID FROM MHJ_RouterRedirects ORDER BY 1"), c.redirects) << c.name;
        EXPECT_EQ(column("SELECT halvornGUID FROM APP_HalvornMetadata ORDER BY 1"), c.metadata) << c.name;
    }
}

}  // namespace registration_cleanup_procedures_test
