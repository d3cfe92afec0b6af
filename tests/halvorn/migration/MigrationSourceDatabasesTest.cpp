// The source databases of a migration export: the central-server databases
// of the local database server in the configured folder, and the linked
// server of an export, which this database server cannot create (the list
// is then empty). Only a user who may manage the central server asks for
// the linked server; its password reaches no log.

#include "msg/Common.h"
#include "msg/TMMsg.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace migration_source_databases_test {

namespace Req = TMMsg::GetOstrandDBListReqFields;
namespace Linked = TMMsg::SqlLinkedServerFields;
namespace Info = TMMsg::OstrandDBInfoFields;

constexpr uint32_t kAdmin = 1, kAlice = 10;
constexpr const char* kSecret = "Linked-Login-Secret";

class MigrationSourceDatabases : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        const std::string folder = (tempDir().path() / "halvorns").string();
        std::filesystem::create_directories(folder);
        database(folder + "/alpha.db", 7, "Alpha");
        database(folder + "/beta.db", 9, "Beta");
        ASSERT_EQ(KZGlobalParam().set("Halvorn Database Folder", folder), 0);
    }
    static void database(const std::string& path, int number, const std::string& alias) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        const std::string sql =
            "CREATE TABLE APP_Halvorn (id INTEGER, number INTEGER, aliasName TEXT);"
            "CREATE TABLE APP_Client (id INTEGER, releaseId INTEGER);"
            "CREATE TABLE MMHost (ClientId INTEGER);"
            "INSERT INTO APP_Halvorn VALUES (2, " +
            std::to_string(number) + ", '" + alias + "'); INSERT INTO APP_Client VALUES (2, 16);";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    static TMMsg::GetOstrandDBListReq request(bool linked) {
        TMMsg::GetOstrandDBListReq request;
        request.setint64(Req::useLinkedServer, linked ? 1 : 0);
        auto* server = request.getObjectAccessor<TMMsg::SqlLinkedServer>(true, Req::linkedServer);
        server->setstring(Linked::sqlServer, "sql.example\\BACKUP");
        auto* account = server->getObjectAccessor<Common::UserPassword>(true, Linked::credentials);
        account->setstring(Common::UserPasswordFields::userName, "sa");
        account->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{kSecret, 1});
        return request;
    }
    static std::vector<std::string> listed(const XmlAnswer& answer) {
        auto response = answer.decode<TMMsg::GetOstrandDBListResp>();
        std::vector<std::string> rows;
        if (auto* list =
                response.getlistobject<TMMsg::OstrandDBInfo>(TMMsg::GetOstrandDBListRespFields::databases, false))
            for (const TMMsg::OstrandDBInfo& row : *list)
                rows.push_back(std::to_string(row.getint64(Info::halvornNumber)) + " " +
                               row.getstring(Info::halvornName) + " " + row.getstring(Info::databaseName));
        return rows;
    }
};

TEST_F(MigrationSourceDatabases, ListsLocallyOrThroughTheLinkedServer) {
    struct Case {
        const char* what;
        bool linked;
        uint32_t user;
        std::vector<std::string> rows;
        bool linkedServerTried;
    };
    const Case cases[] = {
        {"the local database server's databases, in name order",
         false,
         kAdmin,
         {"7 Alpha alpha", "9 Beta beta"},
         false},
        {"a user without the right lists locally too", false, kAlice, {"7 Alpha alpha", "9 Beta beta"}, false},
        {"no linked server can be created here: an empty list", true, kAdmin, {}, true},
        {"a user without the right creates no linked server", true, kAlice, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EvLogCapture log;
        Envelope env;
        env->userId = c.user;
        const XmlAnswer answer = callXml("onMsgGetOstrandDBList", request(c.linked), env);
        EXPECT_EQ(listed(answer), c.rows) << answer.xml;
        EXPECT_EQ(log.contains("Failed to run proc addSQL_LinkedServer error code"), c.linkedServerTried);
        EXPECT_FALSE(log.contains(kSecret));
    }
}

TEST_F(MigrationSourceDatabases, ARequestThatDoesNotDecodeAnswersAnEmptyList) {
    EvLogCapture log;
    Envelope env;
    env->userId = kAdmin;
    const XmlAnswer answer = callXmlText("onMsgGetOstrandDBList", "<TMMsg_GetOstrandDBListReq", env);
    EXPECT_TRUE(listed(answer).empty()) << answer.xml;
    EXPECT_TRUE(log.contains("Failed to unserialize GetOstrandDBListReq message Error Code["));
}

}  // namespace migration_source_databases_test
