// The file systems of a NAS client as its detect Brankel lists them (a
// scripted client machine), the choice between the array interface and
// NDMP, the registry's switches, the SCM entries of a client and the
// credentials of an array control host.

#include "entity/setting/EntitySettingHandlers.h"
#include "msg/NAS.h"
#include "platform/services/NasFileServers.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <fstream>

namespace nas_file_systems_test {

using Texts = std::vector<std::string>;

// Filer 7 (NetApp, operating system 16) is detected by Brankel 8 (bz.lan).
class NasFileSystems : public BrowseFixture {
protected:
    void SetUp() override {
        BrowseFixture::SetUp();
        seedClient(7, "filer").host("filer.lan").os(16);
        seedClient(8, "bz").host("bz.lan").os(1);
        seedClient(9, "nas19").host("nas19.lan").os(19);
        sql("INSERT INTO SMControlHost (ControlHostId, ClientId, SnapVendorName, SMArrayId, SMHostName, "
            "SMHostUserName, SMHostPassword, SMHostIP, SMHostOption) VALUES "
            "(31, 7, 'NetApp', 'filer-array', 'filer-mgmt', 'admin', 'stored-pw', '10.0.0.7', 3), "
            "(32, 9, 'NetApp', 'nas19-array', 'nas19-mgmt', 'admin', 'stored-pw', '', 3)");
        sql("INSERT INTO MMNDMPHostInfo (ClientId, Login, Password, ListenPort) VALUES (7, 'ndmp', 'ndmp-pw', 10000), "
            "(9, 'ndmp', 'ndmp-pw', 10000)");
        sql("INSERT INTO NASFileServerBrankel (fileServerClientId, brankelClientId) VALUES (7, 8), (9, 8)");
        m_settings = tempDir().file("platform.ini");
        reset();
    }

    // The settings without a NAS section and the arrays of type 3, as a case starts.
    void reset() {
        m_brankel.publish("bz.lan", m_settings);
        sql("UPDATE SMControlHost SET SMHostOption = 3");
    }

    void registry(const std::string& lines) {
        std::ofstream(m_settings, std::ios::app) << "[NAS]\n" << lines;
        KZPlatformInfo::setSettingsFile(m_settings);
    }

    static std::string response(int64_t code, int64_t type, const Texts& fileSystems, const std::string& text = "") {
        NAS::NccBZ_GetFileSystemListResp answer;
        NAS::NccBZ_FileServerResponseHdr header;
        header.setint64(NAS::NccBZ_FileServerResponseHdrFields::errorCode, code);
        header.setint64(NAS::NccBZ_FileServerResponseHdrFields::fileServerType, type);
        header.setstring(NAS::NccBZ_FileServerResponseHdrFields::errorText, text);
        answer.setObjectAccessor(NAS::NccBZ_GetFileSystemListRespFields::header, header);
        answer.setliststring(NAS::NccBZ_GetFileSystemListRespFields::fileSystems, fileSystems);
        std::string xml;
        answer.serialize(xml, false);
        return xml;
    }

    void answers(const std::string& xml) {
        m_brankel.on(kNasClientConfig, {ClientPeer::single(kNasClientConfig + 1, xml)});
    }

    Reply mountPoints(uint32_t client, uint32_t user = kAdmin) {
        return request("onMsgGetMountPointList", {client}, user);
    }

    // The method the last request carried, -1 when none arrived.
    int64_t sentMethod() const {
        const std::vector<PeerMessage> sent = m_brankel.received();
        if (sent.empty()) return -1;
        NAS::NccBZ_GetFileSystemListReq request;
        EXPECT_EQ(request.unserialize(sent.back().payload), 0);
        return request.getint64(NAS::NccBZ_GetFileSystemListReqFields::method);
    }

    static Texts mountTexts(const Reply& reply) {
        Texts out;
        for (const ReplyItem& item : reply.items())
            if (item.id == 2099) out.push_back(item.data);
        return out;
    }

    std::string m_settings;
    ClientPeer m_brankel;
};

TEST_F(NasFileSystems, MethodAndListByCase) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        uint32_t client;
        std::string answer;
        int64_t method;
        Texts listed;
    } cases[] = {
        {"array interface for a NetApp filer",
         {},
         7,
         response(0, 1, {"/vol/a", "/vol/b"}),
         1,
         {"/", "/vol/a", "/vol/b"}},
        {"array type other than 3: NDMP",
         [] { sql("UPDATE SMControlHost SET SMHostOption = 2"); },
         7,
         response(0, 1, {"/vol/a"}),
         0,
         {"/", "/vol/a"}},
        {"operating system 19 with NAS type 1: never the array interface",
         [] { clientProperty(9, "NAS OS Type", "1"); },
         9,
         response(0, 1, {"/x"}),
         0,
         {"/", "/x"}},
        {"the array lookup switched off",
         [this] { registry("sSkipZAPIMountPointLookup = Yes\n"); },
         7,
         response(0, 1, {}),
         0,
         {"/"}},
        {"no root", {}, 7, response(0x27000058, 1, {"/vol/a"}), 1, {"/vol/a"}},
        {"a file server of type 9 leaves out shares and exports",
         {},
         7,
         response(0, 9, {"/__SHARE__/a", "/vol/a", "/__EXPORT__"}),
         1,
         {"/", "/vol/a"}},
        {"shares of another type are listed", {}, 7, response(0, 1, {"/__SHARE__/a"}), 1, {"/", "/__SHARE__/a"}},
        {"a filer without its detecting Brankel row: the client's own property names it",
         [] {
             sql("DELETE FROM NASFileServerBrankel WHERE fileServerClientId = 7");
             clientProperty(7, "Detect BZ For NDMP", "8");
         },
         7,
         response(0, 1, {"/vol/c"}),
         1,
         {"/", "/vol/c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        if (c.setUp) c.setUp();
        answers(c.answer);
        const Reply reply = mountPoints(c.client);
        EXPECT_EQ(lastResult, 1);
        ASSERT_FALSE(reply.items().empty());
        EXPECT_EQ(reply.items()[0].id, 2051u);
        EXPECT_EQ(mountTexts(reply), c.listed);
        EXPECT_EQ(sentMethod(), c.method);
    }
}

TEST_F(NasFileSystems, RegistryStopsDetectionBeforeAnyRequest) {
    registry("sDONOTDETECTFILESYSTEMS = y\n");
    const Reply reply = mountPoints(7);
    EXPECT_EQ(lastResult, 1);
    EXPECT_EQ(mountTexts(reply), Texts{"/"});
    EXPECT_TRUE(m_brankel.received().empty());
}

TEST_F(NasFileSystems, ClientFoundByHostNameAndCredentialsSent) {
    answers(response(0, 1, {"/vol/a"}));
    request("onMsgGetMountPointList", {0}, kAdmin, kOpenSession, kEntriesOnly, [](MessageInfo& info) {
        std::memcpy(info.body + 12, "filer.lan", 9);
        info.bodyLength = 12 + 9;
    });
    EXPECT_EQ(lastResult, 1);
    const std::vector<PeerMessage> sent = m_brankel.received();
    ASSERT_EQ(sent.size(), 1u);
    NAS::NccBZ_GetFileSystemListReq request;
    ASSERT_EQ(request.unserialize(sent[0].payload), 0);
    const FkMessageBase* header = request.getObjectAccessor(false, NAS::NccBZ_GetFileSystemListReqFields::header);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getstring(NAS::NccBZ_FileServerRequestHdrFields::arrayName), "filer-array");
    EXPECT_EQ(header->getstring(NAS::NccBZ_FileServerRequestHdrFields::login), "admin");
    EXPECT_EQ(header->getint64(NAS::NccBZ_FileServerRequestHdrFields::clientId), 7);
}

TEST_F(NasFileSystems, FailuresAnswerAStatusWithTheirText) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string expected;
    } cases[] = {
        {"the Brankel's error", [this] { answers(response(5, 1, {}, "volume offline")); }, "volume offline"},
        {"a Brankel that answers with another message",
         [this] { m_brankel.on(kNasClientConfig, {ClientPeer::single(kNasClientConfig + 7, "x")}); },
         "The file systems could not be detected: the detect Brankel [bz] did not answer."},
        {"a Brankel that hangs up", [this] { m_brankel.on(kNasClientConfig, {ClientPeer::hangUp()}); },
         "The file systems could not be detected: the detect Brankel [bz] did not answer."},
        {"no NDMP credentials",
         [] {
             sql("DELETE FROM SMControlHost");
             sql("DELETE FROM MMNDMPHostInfo");
         },
         "The NDMP credentials of this client were not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        c.setUp();
        const Reply reply = mountPoints(7);
        EXPECT_EQ(lastResult, 0);
        ASSERT_TRUE(reply.hasStatus());
        EXPECT_EQ(reply.status(), 0u);
        EXPECT_EQ(reply.statusText().substr(0, c.expected.size()), c.expected);
        EXPECT_TRUE(reply.items().empty());
    }
}

TEST_F(NasFileSystems, UserWithoutTheClientRightIsRefused) {
    answers(response(0, 1, {"/vol/a"}));
    const Reply reply = mountPoints(7, kAlice);
    EXPECT_EQ(lastResult, 0);
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.status(), 0u);
    EXPECT_TRUE(m_brankel.received().empty());
}

TEST_F(NasFileSystems, ScmEntriesOrTheirFailure) {
    const auto word = [](const ReplyItem& item) {
        uint32_t value = 0;
        std::memcpy(&value, item.data.data(), 4);
        return value;
    };
    Reply none = request("onMsgGetScmInfoList", {7});
    ASSERT_EQ(none.items().size(), 1u);
    EXPECT_EQ(word(none.items()[0]), 0u);
    EXPECT_EQ(none.items()[0].data.substr(4), "The SCM information of the client could not be read.");

    sql("INSERT INTO MMScmInfo (clientId, entry) VALUES (7, 'scm one'), (7, 'scm two'), (8, 'other')");
    Reply two = request("onMsgGetScmInfoList", {7});
    ASSERT_EQ(ids(two), (std::vector<uint32_t>{2051, 2097, 2097}));
    EXPECT_EQ(word(two.items()[0]), 1u);
    EXPECT_EQ(two.items()[2].data, "scm two");

    // The same run whole: its result, the reply and no change.
    Envelope env;
    const uint32_t client = 7;
    std::memcpy(env->body + 8, &client, 4);
    env->bodyLength = 12;
    env->userId = kAdmin;
    env->browserSessionId = kOpenSession;
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = callLegacy("onMsgGetScmInfoList", env);
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 1
items type 1097
  2051 Status: \x01\x00\x00\x00 (1)
  2097 ScmEntry: scm one
  2097 ScmEntry: scm two
end type 1097
rows: none
records: none
)");
}

TEST_F(NasFileSystems, ArrayCredentialsByControlHost) {
    std::string array = "x", cluster = "x", vserver = "x", login = "x", password = "x";
    EXPECT_FALSE(EntitySettingHandlers::GetArrayCredentialsByHostId(0, array, cluster, vserver, login, password));
    EXPECT_EQ(array + cluster + vserver + login + password, "");

    EXPECT_TRUE(EntitySettingHandlers::GetArrayCredentialsByHostId(31, array, cluster, vserver, login, password));
    EXPECT_EQ(array, "filer-array");
    EXPECT_EQ(login, "admin");
    EXPECT_EQ(cluster, "");

    // A tunnelled vserver takes the login of its cluster's control host.
    sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostUserName, SMHostPassword) "
        "VALUES (40, 'NetApp', 'cluster-mgmt', 'cluster-admin', 'cluster-pw')");
    sql("UPDATE SMControlHost SET SourceId = 40 WHERE ControlHostId = 31");
    sql("INSERT INTO SMMasterConfigs (Id, Name) VALUES (501, 'SMCONFIG_NAME_USE_TUNNELING')");
    sql("INSERT INTO SMConfigs (MasterConfigId, ArrayId, ValueInt) VALUES (501, 31, 1)");
    EXPECT_TRUE(EntitySettingHandlers::GetArrayCredentialsByHostId(31, array, cluster, vserver, login, password));
    EXPECT_EQ(vserver, "10.0.0.7");
    EXPECT_EQ(cluster, "cluster-mgmt");
    EXPECT_EQ(login, "cluster-admin");
    EXPECT_EQ(password, "cluster-pw");
}

}  // namespace nas_file_systems_test
