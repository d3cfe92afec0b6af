#include "framework/XmlErrors.h"
#include "msg/KZGui.h"
#include "msg/TMMsg.h"
#include "platform/crypto/Kzc.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/serverdb/ServerProcedures.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace install_packages_test {

namespace Request = TMMsg::InstallPackageListReqFields;
namespace Reply = TMMsg::InstallPackageListRespFields;
namespace Package = TMMsg::InstallPackageInfoFields;

// The central server (client 2) runs release 11 (its package folders are
// PATCHES/KzPackages/11.0/...); Windows packages 5, 1000, 3000 and 0 with
// the cache's additional package 7 (folder 7_Extra), Unix packages 1001 and
// 2999, additional package 9 that the cache lacks.
class InstallPackages : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        patches = tempDir().file("patches");
        std::filesystem::create_directories(patches + "/KzPackages/11.0/Windows");
        std::filesystem::create_directories(patches + "/AdditionalPackages/7_Extra");
        ASSERT_EQ(KZGlobalParam().setRarazizePatchDirectory(patches), 0);
        sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (30, '11')");
        seedClient(2, "server").release(30);
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (2, 1, 1)");
        sql("INSERT INTO simInstallPackages (id, name, platform, additional, installCommand, postInstallCommand) "
            "VALUES (0, 'zero', 0, 0, '', ''), (5, 'base', 0, 0, 'setup -s', 'post'), (1000, 'w', 0, 0, '', ''), "
            "(3000, 'o', 0, 0, '', ''), (1001, 'u', 1, 0, '', ''), (2999, 'n', 1, 0, '', ''), "
            "(9, 'gone', 0, 1, '', '')");
    }
    static TMMsg::InstallPackageListReq request(long long platform, long long subFolders, long long addPackages) {
        TMMsg::InstallPackageListReq request;
        request.setint64(Request::platform, platform);
        if (subFolders >= 0) request.setint64(Request::subFolders, subFolders);
        if (addPackages >= 0) request.setint64(Request::addPackages, addPackages);
        return request;
    }
    XmlAnswer list(const TMMsg::InstallPackageListReq& request) {
        envelope.console(1);
        return callXml("onMsgGetPackageInfoReq", request, envelope);
    }
    // Each package as "ID[:SUBFOLDER][:INSTALL|POST]".
    static std::vector<std::string> packages(TMMsg::InstallPackageListResp& reply) {
        std::vector<std::string> listed;
        if (auto* list = reply.getlistobject<TMMsg::InstallPackageInfo>(Reply::packages, false))
            for (const TMMsg::InstallPackageInfo& package : *list) {
                std::string text = std::to_string(package.getint64(Package::id));
                if (package.isSet(Package::subFolder)) text += ":" + package.getstring(Package::subFolder);
                if (package.isSet(Package::installCommand))
                    text += ":" + package.getstring(Package::installCommand) + "|" +
                            package.getstring(Package::postInstallCommand);
                listed.push_back(text);
            }
        return listed;
    }
    static std::string present(const TMMsg::InstallPackageListResp& reply) {
        return reply.isSet(Reply::present) ? std::to_string(reply.getint64(Reply::present)) : "unset";
    }

    std::string patches;
    Envelope envelope;
};

TEST_F(InstallPackages, ThreeModes) {
    struct Case {
        const char* name;
        long long platform, subFolders, addPackages;
        std::vector<std::string> packages;
        std::string present;
    };
    const Case cases[] = {
        {"presence of the Windows packages", 0, -1, -1, {"0", "5", "9", "1000", "3000"}, "1"},
        {"presence of the Unix packages, whose folder is missing", 1, 0, 0, {"1001", "2999"}, "0"},
        {"sub-folders",
         0,
         1,
         0,
         {"0:Packages/Others", "5:Packages/Windows", "9:Packages/Windows", "1000:Packages/Windows",
          "3000:Packages/Others"},
         "unset"},
        {"Unix sub-folders", 1, 1, -1, {"1001:Packages/Unix", "2999:Packages/Netware"}, "unset"},
        {"install commands before sub-folders", 0, 1, 1, {"0", "5:setup -s|post", "7", "9", "1000", "3000"}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = list(request(c.platform, c.subFolders, c.addPackages));
        EXPECT_EQ(answer.result, 0);
        auto reply = answer.decode<TMMsg::InstallPackageListResp>();
        EXPECT_EQ(packages(reply), c.packages);
        EXPECT_EQ(present(reply), c.present);
        const std::vector<int64_t>* missing = reply.getlistint64(Reply::missingAdditional, false);
        EXPECT_EQ(missing ? *missing : std::vector<int64_t>{}, std::vector<int64_t>{9});
    }
    // The cache's additional package was registered once, by the request that asked.
    EXPECT_EQ(number("SELECT count(*) FROM simInstallPackages WHERE id = 7 AND name = 'Extra' AND additional = 1"), 1);
}

// A database whose procedure answers packages with more than an id and a
// name: the sub-folders are added to what each package carries.
TEST_F(InstallPackages, SubFoldersKeepWhatTheProcedureAnswers) {
    const auto body = [](ProcedureCall& call, std::string* error) {
        TMMsg::InstallPackageListResp reply;
        auto& list = *reply.getlistobject<TMMsg::InstallPackageInfo>(Reply::packages, true);
        list.resize(4);
        list[0].setint64(Package::id, 5);
        list[0].setstring(Package::name, "base");
        list[0].setstring(Package::installCommand, "setup -s");
        list[1].setint64(Package::id, 1001);
        list[1].setstring(Package::postInstallCommand, "after");
        list[2].setint64(Package::id, 2000);
        list[2].setstring(Package::subFolder, "Old/Place");
        list[3].setstring(Package::name, "no number");
        return call.answerXml(reply, "simPackageDetailsInfo", error);
    };
    const ServerProcedures::Native stored = ServerProcedures::registerNative("simPackageDetailsInfo", body);
    const XmlAnswer answer = list(request(0, 1, 0));
    ServerProcedures::registerNative("simPackageDetailsInfo", stored);
    EXPECT_EQ(answer.result, 0);
    auto reply = answer.decode<TMMsg::InstallPackageListResp>();
    EXPECT_EQ(packages(reply), (std::vector<std::string>{"5:Packages/Windows:setup -s|", "1001:Packages/Unix",
                                                         "2000:Packages/Netware", "0:Packages/Others"}));
    const auto& listed = *reply.getlistobject<TMMsg::InstallPackageInfo>(Reply::packages, false);
    EXPECT_EQ(listed[0].getstring(Package::name), "base");
    EXPECT_EQ(listed[1].getstring(Package::postInstallCommand), "after");
    EXPECT_FALSE(listed[2].isSet(Package::name));
    EXPECT_FALSE(listed[3].isSet(Package::id));
    EXPECT_EQ(listed[3].getstring(Package::name), "no number");
}

TEST_F(InstallPackages, NoPackagesAnswerAnEmptyTextAndADatabaseFailureDbError) {
    sql("DELETE FROM simInstallPackages WHERE platform = 1");
    XmlAnswer answer = list(request(1, 0, 0));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml, "");

    // A read that fails at its first row, or after some, answers the failure and no part of the list.
    for (const long long fromRowid : {0, 5}) {
        FailingRead broken("simInstallPackages", fromRowid);
        answer = list(request(0, 0, 0));
        EXPECT_EQ(answer.result, -1) << fromRowid;
        EXPECT_EQ(answer.failure(), (GenericFailure{-1, "DB error"})) << fromRowid;
    }

    sql("DROP TABLE simInstallPackages");
    answer = list(request(0, 0, 0));
    EXPECT_EQ(answer.result, -1);
    EXPECT_EQ(answer.failure(), (GenericFailure{-1, "DB error"}));
}

// A few hundred packages of each platform across the cache's folders, some
// whose names need escaping: each mode's reply is the one the list answered
// when its document passed through text twice (its digest).
TEST_F(InstallPackages, ASeededListIsAnsweredAsBefore) {
    for (int id = 12; id < 3400; id += 11)
        sql("INSERT INTO simInstallPackages (id, name, platform, additional, installCommand, postInstallCommand) "
            "VALUES (?1, ?2, ?3, 0, ?4, 'post')",
            {id, "package " + std::to_string(id) + (id % 7 == 0 ? " <a & \"b\">" : ""), id % 2,
             "setup " + std::to_string(id)});
    struct Case {
        long long platform, subFolders, addPackages;
        const char* digest;
    } cases[] = {{0, 1, 0, "f6e586e2ea58cb6e4521d3c83447e971a29ef7c251e8cfbefd061be0936779e5"},
                 {1, 1, 0, "2113d5c79c1f16dcbcb2eebab00d309f5da84eda6c53c3cf8421b28401f401ef"},
                 {0, 0, 1, "e12dbbc81857119dc1fd73213d6ee52062ec6ee2d24b708fe17cfbbfa79c5a49"},
                 {1, 0, 0, "d13f64ab46230eb2699c0b76ed8214058266b8852f1fbda670479d226487b42b"}};
    for (const Case& c : cases) {
        const XmlAnswer answer = list(request(c.platform, c.subFolders, c.addPackages));
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest)
            << c.platform << " " << c.subFolders << " " << c.addPackages << " " << answer.xml.size();
    }
}

TEST_F(InstallPackages, MessageLayerFailuresReturnTheirCodes) {
    envelope.console(1);
    FkMessageTestHooks::failInitialize(true);
    const XmlAnswer notStarted = callXml("onMsgGetPackageInfoReq", request(0, 1, 0), envelope);
    FkMessageTestHooks::failInitialize(false);
    EXPECT_EQ(notStarted.result, kXmlInitializeFailed);
    EXPECT_EQ(notStarted.failure().first, kXmlInitializeFailed);

    const char* line = "TMMsg::InstallPackageListReq::unserialize() failed.";
    const MessageLayerFailure undecoded = callWithMessageLayerFailure("onMsgGetPackageInfoReq", envelope, false);
    EXPECT_EQ(undecoded.answer.result, kXmlUnserializeFailed);
    EXPECT_EQ(undecoded.answer.failure().first, kXmlUnserializeFailed);
    EXPECT_TRUE(undecoded.logged(line, line));
}

TEST_F(InstallPackages, FirewallProxyFromTheGlobalParameters) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> settings;
        std::string host, client, port;
    };
    const Case cases[] = {
        {"none", {}, "unset", "unset", "unset"},
        {"only the host", {{"installviaProxyhostname", "proxy.lan"}}, "proxy.lan", "unset", "unset"},
        {"all three",
         {{"installviaProxyhostname", "p"}, {"installviaProxyportnumber", "8403"}, {"installviaProxyclientname", "c"}},
         "p",
         "c",
         "8403"},
        {"a port that is no number", {{"installviaProxyportnumber", "eighty"}}, "unset", "unset", "0"},
    };
    namespace Field = TMMsg::FirewallConfigRespFields;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam WHERE name LIKE 'installviaProxy%'");
        for (const auto& [name, value] : c.settings) ASSERT_EQ(KZGlobalParam().set(name, value), 0);
        envelope.console(1);
        const XmlAnswer answer = callXmlText("onMsgGetFireWallConfigReq", "", envelope);
        EXPECT_EQ(answer.result, 0);
        const auto reply = answer.decode<TMMsg::FirewallConfigResp>();
        const auto text = [&](const FkField& field) {
            return reply.isSet(field) ? reply.getstring(field) : std::string("unset");
        };
        EXPECT_EQ(text(Field::proxyHostName), c.host);
        EXPECT_EQ(text(Field::proxyClientName), c.client);
        EXPECT_EQ(reply.isSet(Field::proxyPort) ? std::to_string(reply.getint64(Field::proxyPort)) : "unset", c.port);
    }
}

}  // namespace install_packages_test
