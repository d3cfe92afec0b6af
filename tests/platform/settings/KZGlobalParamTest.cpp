#include <gtest/gtest.h>

#include <climits>
#include <thread>
#include <vector>

#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/ServerDb.h"

namespace kz_global_param_test {

class KZGlobalParamTest : public ServerDbTest {
protected:
    void store(const std::string& name, const std::string& value) {
        std::string error;
        ASSERT_EQ(dbExecute(nullptr, "INSERT INTO QZGlobalParam (name, value) VALUES (?1, ?2)", {name, value}, &error),
                  0)
            << error;
    }
    long long rowCount(const std::string& name) {
        std::vector<DbRow> rows = ::rows("SELECT COUNT(*) FROM QZGlobalParam WHERE name = ?1", {name});
        return rows.empty() ? -1 : rows[0][0].asInt64();
    }

    KZGlobalParam params;
};

TEST_F(KZGlobalParamTest, MissingNameKeepsTheCallersDefault) {
    int number = 15;
    std::string text = "default";
    bool flag = true;
    unsigned long big = 99;
    EXPECT_EQ(params.get("NoSuchParameter", number), KZGP_NOT_FOUND);
    EXPECT_EQ(params.get("NoSuchParameter", text), KZGP_NOT_FOUND);
    EXPECT_EQ(params.get("NoSuchParameter", flag), KZGP_NOT_FOUND);
    EXPECT_EQ(params.getGuiTimeout(big), KZGP_NOT_FOUND);
    EXPECT_EQ(params.getIISServerPort(number, true), KZGP_NOT_FOUND);
    EXPECT_EQ(params.getAppPriority(4, number), KZGP_NOT_FOUND);
    EXPECT_EQ(number, 15);
    EXPECT_EQ(text, "default");
    EXPECT_TRUE(flag);
    EXPECT_EQ(big, 99u);
}

TEST_F(KZGlobalParamTest, ValuesRoundTripByType) {
    ASSERT_EQ(params.set("Text", std::string("a 'quoted' value")), 0);
    ASSERT_EQ(params.set("CText", "c string"), 0);
    ASSERT_EQ(params.set("Empty", ""), 0);
    ASSERT_EQ(params.set("Int", -42), 0);
    ASSERT_EQ(params.set("Unsigned", ULONG_MAX), 0);
    ASSERT_EQ(params.set("Wide", LLONG_MIN), 0);
    ASSERT_EQ(params.set("Flag", true), 0);

    std::string text;
    ASSERT_EQ(params.get("Text", text), 0);
    EXPECT_EQ(text, "a 'quoted' value");
    ASSERT_EQ(params.getProperty("CText", text), 0);
    EXPECT_EQ(text, "c string");
    ASSERT_EQ(params.get("Empty", text), 0);
    EXPECT_EQ(text, "");
    int number = 0;
    ASSERT_EQ(params.get("Int", number), 0);
    EXPECT_EQ(number, -42);
    unsigned long big = 0;
    ASSERT_EQ(params.get("Unsigned", big), 0);
    EXPECT_EQ(big, ULONG_MAX);
    long long wide = 0;
    ASSERT_EQ(params.get("Wide", wide), 0);
    EXPECT_EQ(wide, LLONG_MIN);
    bool flag = false;
    ASSERT_EQ(params.get("Flag", flag), 0);
    EXPECT_TRUE(flag);
    ASSERT_EQ(params.get("Flag", text), 0);
    EXPECT_EQ(text, "1");
}

TEST_F(KZGlobalParamTest, StoredTextsReadAsTheirType) {
    struct Case {
        const char* stored;
        int intResult;
        int intValue;
        int boolResult;
        bool boolValue;
    } cases[] = {
        {"12", 0, 12, 0, true},
        {" 7\r\n", 0, 7, 0, true},
        {"0", 0, 0, 0, false},
        {"-3", 0, -3, 0, true},
        {"true", KZGP_BAD_VALUE, 5, 0, true},
        {"FALSE", KZGP_BAD_VALUE, 5, 0, false},
        {"", KZGP_BAD_VALUE, 5, KZGP_BAD_VALUE, true},
        {"12abc", KZGP_BAD_VALUE, 5, KZGP_BAD_VALUE, true},
        {"99999999999", KZGP_BAD_VALUE, 5, 0, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        std::string name = "Stored" + std::to_string(index++);
        store(name, c.stored);
        int number = 5;
        bool flag = true;
        EXPECT_EQ(params.get(name, number), c.intResult) << c.stored;
        EXPECT_EQ(number, c.intValue) << c.stored;
        EXPECT_EQ(params.get(name, flag), c.boolResult) << c.stored;
        EXPECT_EQ(flag, c.boolValue) << c.stored;
    }
    store("Negative", "-1");
    unsigned long big = 3;
    EXPECT_EQ(params.get("Negative", big), KZGP_BAD_VALUE);
    EXPECT_EQ(big, 3u);
}

TEST_F(KZGlobalParamTest, NamesIgnoreLetterCaseAndSetReplacesTheValue) {
    ASSERT_EQ(params.set("WebConsoleURL", "http://one"), 0);
    ASSERT_EQ(params.set("webconsoleurl", "http://two"), 0);
    EXPECT_EQ(rowCount("WebConsoleURL"), 1);
    std::string url;
    ASSERT_EQ(params.getWebConsoleURL(url), 0);
    EXPECT_EQ(url, "http://two");

    std::vector<DbRow> rows;
    std::string error;
    ASSERT_EQ(
        dbQuery(nullptr, "SELECT created, modified FROM QZGlobalParam WHERE name = 'WebConsoleURL'", {}, &rows, &error),
        0);
    EXPECT_GT(rows[0][0].asInt64(), 0);
    EXPECT_GE(rows[0][1].asInt64(), rows[0][0].asInt64());
}

TEST_F(KZGlobalParamTest, NamedAccessorsKeepTheirOwnRows) {
    ASSERT_EQ(params.setIISServerName("web-true", true), 0);
    ASSERT_EQ(params.setIISServerName("web-false", false), 0);
    ASSERT_EQ(params.setAppPriority(4, 60), 0);
    ASSERT_EQ(params.setAppPriority(13, 80), 0);
    ASSERT_EQ(params.setThrottleJobs(true), 0);
    ASSERT_EQ(params.setSystemOwnerCapabilities(1LL << 40), 0);

    std::string name;
    ASSERT_EQ(params.getIISServerName(name, true), 0);
    EXPECT_EQ(name, "web-true");
    ASSERT_EQ(params.getIISServerName(name, false), 0);
    EXPECT_EQ(name, "web-false");
    int priority = 0;
    ASSERT_EQ(params.getAppPriority(4, priority), 0);
    EXPECT_EQ(priority, 60);
    ASSERT_EQ(params.getAppPriority(13, priority), 0);
    EXPECT_EQ(priority, 80);
    bool throttle = false;
    ASSERT_EQ(params.IsThrottleJobsEnabled(throttle), 0);
    EXPECT_TRUE(throttle);
    long long mask = 0;
    ASSERT_EQ(params.getSystemOwnerCapabilities(mask), 0);
    EXPECT_EQ(mask, 1LL << 40);
}

TEST_F(KZGlobalParamTest, WritesFollowTheCallersTransaction) {
    {
        DBtran tran;
        ASSERT_EQ(tran.startTran(), 0);
        ASSERT_EQ(params.set(SHOW_AGED_DATA, 1, &tran), 0);
        int inside = 0;
        ASSERT_EQ(params.get(SHOW_AGED_DATA, inside, &tran), 0);
        EXPECT_EQ(inside, 1);
        ASSERT_EQ(tran.rollbackTran(), 0);
    }
    int value = 7;
    EXPECT_EQ(params.get(SHOW_AGED_DATA, value), KZGP_NOT_FOUND);
    EXPECT_EQ(value, 7);

    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    ASSERT_EQ(params.set(SHOW_AGED_DATA, 2, &tran), 0);
    ASSERT_EQ(tran.commitTran(), 0);
    ASSERT_EQ(params.get(SHOW_AGED_DATA, value), 0);
    EXPECT_EQ(value, 2);
}

TEST_F(KZGlobalParamTest, ConcurrentWritersKeepOneRowPerName) {
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            KZGlobalParam own;
            for (int i = 0; i < 20; ++i) EXPECT_EQ(own.set("Shared", t * 100 + i), 0);
        });
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(rowCount("Shared"), 1);
}

TEST_F(KZGlobalParamTest, PasswordsAreKeptOnlyInStoredForm) {
    setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
    char stored[KZPassword::kMaxShortForm + 1];
    unsigned long capacity = sizeof stored;
    ASSERT_TRUE(KZPassword().encryptStrong("s3cret", stored, &capacity));

    EXPECT_EQ(params.setTollinderPassword("s3cret"), KZGP_BAD_VALUE);
    EXPECT_EQ(params.setIISServerPassword("1s3cret", true), KZGP_BAD_VALUE);
    std::string back;
    EXPECT_EQ(params.getTollinderPassword(back), KZGP_NOT_FOUND);

    ASSERT_EQ(params.setTollinderPassword(stored), 0);
    ASSERT_EQ(params.getTollinderPassword(back), 0);
    EXPECT_EQ(back, stored);
    ASSERT_EQ(params.setIISServerPassword(stored, false), 0);
    EXPECT_EQ(params.getIISServerPassword(back, true), KZGP_NOT_FOUND);
    ASSERT_EQ(params.setMSSQLUserPassword(""), 0);
    ASSERT_EQ(params.getMSSQLUserPassword(back), 0);
    EXPECT_EQ(back, "");
    unsetenv("KZ_KEY_DIR");
}

// A proxy server is its host under the setting's name and its port under
// the name and ".Port", written together; either alone reads, neither is
// not found.
TEST_F(KZGlobalParamTest, AServerKeepsItsHostAndPortTogether) {
    std::string host = "kept";
    int port = 7;
    EXPECT_EQ(params.getRarazizePatchHTTPProxyServer(host, port), KZGP_NOT_FOUND);
    EXPECT_EQ(host, "kept");
    EXPECT_EQ(port, 7);
    ASSERT_EQ(params.setRarazizePatchHTTPProxyServer("proxy.lan", 3128), 0);
    ASSERT_EQ(params.getRarazizePatchHTTPProxyServer(host, port), 0);
    EXPECT_EQ(host, "proxy.lan");
    EXPECT_EQ(port, 3128);
    EXPECT_EQ(rowCount("RarazizePatchHTTPProxyServer.Port"), 1);
    EXPECT_EQ(params.getRarazizePatchFTPProxyServer(host, port), KZGP_NOT_FOUND);
    store("RarazizePatchFTPProxyServer.Port", "21");
    ASSERT_EQ(params.getRarazizePatchFTPProxyServer(host, port), 0);
    EXPECT_EQ(port, 21);
    EXPECT_EQ(host, "proxy.lan");
    store("RarazizePatchFTPProxyServer", "ftp-proxy.lan");
    ASSERT_EQ(params.set("RarazizePatchFTPProxyServer.Port", "twenty-one"), 0);
    EXPECT_EQ(params.getRarazizePatchFTPProxyServer(host, port), KZGP_BAD_VALUE);

    // Inside the caller's transaction, a rollback takes both back.
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    ASSERT_EQ(params.setRarazizePatchHTTPProxyServer("other.lan", 8080, &tran), 0);
    ASSERT_EQ(tran.rollbackTran(), 0);
    ASSERT_EQ(params.getRarazizePatchHTTPProxyServer(host, port), 0);
    EXPECT_EQ(host, "proxy.lan");
    EXPECT_EQ(port, 3128);

    for (const char* secret : {"RarazizeFTPSitePassword", "RarazizePatchHTTPProxyPassword",
                               "RarazizePatchFTPProxyPassword", "RarazizePatchDirectoryPassword"})
        EXPECT_TRUE(KZGlobalParam::isSecret(secret)) << secret;
    EXPECT_FALSE(KZGlobalParam::isSecret("RarazizeFTPSiteUserName"));
}

}  // namespace kz_global_param_test
