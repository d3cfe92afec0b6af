// The Halvorn properties reply: every row of its table in order, the
// credentials behind the right, the rewrites, and a session that closes.

#include "catalogue/AppType.h"
#include "framework/LegacyFrame.h"
#include "halvorn/EvHalvornParams.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/halvorn/PasswordKeyFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace halvorn_properties_reply_test {

using Ids = std::vector<uint32_t>;

constexpr uint32_t kAdmin = 1, kAlice = 10, kCarol = 12;
constexpr uint32_t kOpen = 1, kClosed = 2;

class HalvornPropertiesReply : public KeyFolderFixture {
protected:
    void SetUp() override {
        KeyFolderFixture::SetUp();
        seedSession(1, 1);
        seedSession(2, 1).closed();
        seedHalvorn(2, "Halvorn").guid("guid-2");
        sql("INSERT INTO APP_Client (id, name, net_hostname, displayName) VALUES (2, 'server', 'server.lan', "
            "'Central server')");
    }

    LegacyAnswer load(uint32_t user = kAdmin, uint32_t session = kOpen, uint32_t prioritySwitch = 0) {
        Envelope env;
        env.console(user, session, &m_socket);
        env->setFirstWord(prioritySwitch);
        env->bodyLength = 16;
        return callLegacy("onMsgGetHalvornParameters", env);
    }

    std::string open(const ReplyItem& item) const {
        std::vector<unsigned char> plain;
        EXPECT_TRUE(m_socket.DecryptData(item.data.data(), static_cast<unsigned>(item.data.size()), plain));
        return std::string(plain.begin(), plain.end());
    }

    static Ids ids(const Reply& reply) {
        Ids out;
        for (const ReplyItem& item : reply.items()) out.push_back(item.id);
        return out;
    }
    static std::string u32s(std::initializer_list<uint32_t> values) {
        std::string out;
        for (uint32_t v : values) out.append(reinterpret_cast<const char*>(&v), 4);
        return out;
    }
    static std::string numbered(uint32_t number, const std::string& text) { return u32s({number}) + text; }

    static void param(const std::string& name, const std::string& value) {
        ASSERT_EQ(KZGlobalParam().set(name, value), 0) << name;
    }
    static std::string sealedForm(const std::string& clear) {
        KZPassword password;
        EXPECT_NE(password.createEncryptKey(), 0);
        char out[512] = {};
        unsigned long size = sizeof out;
        EXPECT_NE(password.encrypt(clear.c_str(), out, &size), 0);
        return out;
    }

    CBaseSecureSocket m_socket;
};

// The items of the reply in their order, without the agent priorities.
const Ids kEveryItem = {15915, 15913, 2019,  9797,  15181, 15191, 15187, 15190, 15182, 15185, 15183, 15175, 15192,
                        15188, 15189, 15176, 15186, 9392,  9393,  15179, 15177, 9737,  9738,  15957, 15958, 15920,
                        15921, 15917, 7137,  7141,  7183,  7182,  7184,  7146,  7109,  9496,  9113,  9641,  9652,
                        9799,  9586,  9587,  10301, 10302, 10303, 10304, 15988, 7190,  7191,  7192,  15970, 2421,
                        7110,  10234, 2231,  7126,  7133,  15961, 15962, 15963, 15964, 15413, 15517, 7805,  7115,
                        7988,  16276, 7938,  7939,  7116,  16064, 16066, 9628,  16002, 16000, 15980, 16012, 16036,
                        7909,  7910,  7911,  15997, 7460,  8510,  9609,  9611,  9685,  8578,  7151,  4134,  4135,
                        4136,  4137,  16263, 5513,  15925, 2407,  16003, 16004, 15915, 9365,  9530,  16065, 16040,
                        16041, 16067, 16042, 16043, 16039, 16104, 16062, 10255, 10256, 9767,  9002};

TEST_F(HalvornPropertiesReply, EveryRowInOrderAndTheJobPrioritiesOnlyWhenAsked) {
    LegacyAnswer plain = load();
    ASSERT_TRUE(plain.reply.ended());
    Ids sent = ids(plain.reply);
    sent.erase(std::remove_if(sent.begin(), sent.end(), [](uint32_t id) { return id == 9310 || id == 9311; }),
               sent.end());
    EXPECT_EQ(sent, kEveryItem);

    param("AppPriority.33", "7");
    const Reply asked = load(kAdmin, kOpen, 1).reply;
    const auto priorities = asked.items(7142);
    Ids types;
    for (unsigned long type : AppTypeSet::supportedAppTypesInOrder)
        if (!AppTypeSet::prioritySkippedAppTypes(type)) types.push_back(static_cast<uint32_t>(type));
    ASSERT_EQ(priorities.size(), 69u);
    for (size_t k = 0; k < priorities.size(); ++k) {
        uint32_t type = 0;
        std::memcpy(&type, priorities[k].data.data() + 4, 4);
        EXPECT_EQ(type, types[k]) << k;
    }
    EXPECT_EQ(priorities.front().data.substr(0, 8), u32s({7, 33}));
    const Ids withPriorities = ids(asked);
    const auto first = std::find(withPriorities.begin(), withPriorities.end(), 7142u);
    EXPECT_EQ(*(first - 1), 16002u);
    EXPECT_EQ(*(first + 69), 16000u);
}

TEST_F(HalvornPropertiesReply, StoredValuesAndTheirRewrites) {
    struct Case {
        const char* name;
        const char* stored;
        uint32_t item;
        uint32_t sent;
    } cases[] = {
        {"EnableTwoFactorAuthentication", "2", 9641, 1},
        {"EnableTwoFactorAuthentication", "3", 9641, 3},
        {"OstrandSurveyEnabled", "0", 9586, 0xFFFFFFFFu},
        {"OstrandSurveyEnabled", "4", 9586, 4},
        {"JobPriorityPrecedence", "3", 7116, 2},
        {"HideSRMAgentlessNode", "not a number", 16062, 1},
        {"HideSRMAgentlessNode", "0", 16062, 0},
        {"Password History Count", "5", 9799, 5},
        {"MaxEvents", "5000", 7109, 5000},
        {"PreventAdminAccessToUserData", "1", 9652, 1},
        {"PreventAdminAccessToUserData", "not a flag", 9652, 0},
    };
    for (const Case& c : cases) {
        param(c.name, c.stored);
        EXPECT_EQ(load().reply.item(c.item).u32(), c.sent) << c.name << " = " << c.stored;
    }
}

TEST_F(HalvornPropertiesReply, RowsReadEachOfTheirSources) {
    param("ERArchiveGroup", "12");
    param("KzAccountsSSOURL", "https://sso.lan");
    sql("INSERT INTO APP_HalvornSetting (halvornId, name, position, value, created) VALUES (2, 'SMTPPort', 0, '587', "
        "1), (2, 'HideNCO', 0, '1', 1)");
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(2, 'Version Info', 1, '11 SP24', 1, 0), (2, 'VM Operating System', 1, 'Linux', 1, 0), "
        "(2, 'NW Err Retry Frequency', 7, '45', 1, 0)");
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (2, 401, 1)");
    sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_STRING_AUXCOPY_DETAILS_IN_APPLICATION_SIZE', 2)");
    const Reply reply = load().reply;
    struct Case {
        uint32_t item;
        std::string data;
    } cases[] = {
        {2019, numbered(2, "Central server")},
        {9797, numbered(2, "server.lan")},
        {15913, "11.0.0(BUILD80)"},
        {9738, "https://sso.lan"},
        {2231, u32s({12})},
        {7182, u32s({587})},
        {2421, u32s({1})},
        {9609, numbered(1, "11 SP24")},
        {9611, numbered(1, "")},
        {9685, numbered(1, "Linux")},
        {9628, u32s({1})},
        {16065, u32s({1})},
        {7151, u32s({1})},
        {9767, u32s({1})},
        {15915, u32s({1, 45, 40})},
    };
    for (const Case& c : cases) EXPECT_EQ(reply.item(c.item).data, c.data) << c.item;
    EXPECT_NE(reply.item(9002).data.find("halvornNumber=\"2\""), std::string::npos);
}

// The network retry records, the central server's and the Halvorn's own
// client's (both client 2 here), each flag, interval and count as stored.
TEST_F(HalvornPropertiesReply, NetworkRetryRecordsCarryTheStoredValues) {
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(2, 'NW Err Retry Flag', 7, '0', 1, 0), (2, 'NW Err Retry Frequency', 7, '45', 1, 0), "
        "(2, 'NW Err Retry Count', 7, '7', 1, 0)");
    std::vector<std::string> records;
    for (const ReplyItem& item : load().reply.items(15915)) records.push_back(item.data);
    EXPECT_EQ(records, (std::vector<std::string>{u32s({0, 45, 7}), u32s({0, 45, 7})}));
}

// The aux copy setting is the media configuration of its own name, not the
// first one stored.
TEST_F(HalvornPropertiesReply, AuxCopyDetailsAreReadByTheirName) {
    struct Case {
        const char* name;
        const char* configs;
        std::string data;
    } cases[] = {
        {"off behind another configuration",
         "('MMS2_CONFIG_OTHER', 5), ('MMS2_CONFIG_STRING_AUXCOPY_DETAILS_IN_APPLICATION_SIZE', 0)", u32s({0})},
        {"on behind another configuration",
         "('MMS2_CONFIG_OTHER', 0), ('MMS2_CONFIG_STRING_AUXCOPY_DETAILS_IN_APPLICATION_SIZE', 3)", u32s({1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM MMConfigs");
        sql(std::string("INSERT INTO MMConfigs (name, value) VALUES ") + c.configs);
        EXPECT_EQ(load().reply.item(16065).data, c.data);
    }
}

TEST_F(HalvornPropertiesReply, ReleaseTextsOfTheCentralServer) {
    struct Case {
        const char* stored;  // nullptr: no release
        const char* sent;
    } cases[] = {
        {"9.0.0(BUILD84)", "9.0 R2"},
        {"10(BUILD116)", "10 R2"},
        {"10(BUILD120)", "10(BUILD120)"},
        {nullptr, "Unavailable"},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM simAllOmbrelRel");
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 2", {c.stored ? 16 : 0});
        if (c.stored) sql("INSERT INTO simAllOmbrelRel (id, release) VALUES (16, ?1)", {std::string(c.stored)});
        EXPECT_EQ(load().reply.item(8510).data, numbered(1, c.sent)) << (c.stored ? c.stored : "none");
    }
}

TEST_F(HalvornPropertiesReply, WebServerRecordsWithEveryLookupFailing) {
    const Reply reply = load().reply;
    // The failure values pair as they are: 80 protocol, 443 port, 1 SSL port.
    for (uint32_t id : {15191u, 15192u}) EXPECT_EQ(reply.item(id).u32(), 80u);
    for (uint32_t id : {15187u, 15188u}) EXPECT_EQ(reply.item(id).u32(), 443u);
    for (uint32_t id : {15190u, 15189u}) EXPECT_EQ(reply.item(id).u32(), 1u);
    for (uint32_t id : {15185u, 15179u, 9392u}) EXPECT_EQ(reply.item(id).u32(), 0u);
    for (uint32_t id : {15181u, 15175u, 15182u, 15176u, 15186u, 9393u}) EXPECT_TRUE(reply.item(id).data.empty());

    param("IISServerPort.1", "15187");
    param("IISServerSSLPort.0", "15189");
    param("IISServerName.0", "web-b");
    const Reply stored = load().reply;
    EXPECT_EQ(stored.item(15187).u32(), 15187u);
    EXPECT_EQ(stored.item(15189).u32(), 15189u);
    EXPECT_EQ(stored.item(15175).data, "web-b");
    EXPECT_TRUE(stored.item(15181).data.empty());
}

TEST_F(HalvornPropertiesReply, CredentialsOnlyForACallerWithTheRight) {
    param("TollinderUserName", "portal-user");
    param("TollinderPassword", sealedForm("portal-secret"));
    param("LinkToKBforJPRPassword", "");
    param("IISServerUserName.1", "web-user");
    sql("INSERT INTO APP_HalvornSetting (halvornId, name, position, value, created) VALUES (2, 'SMTPPassword', 0, "
        "'stored-form', 1)");
    seedSession(10, 10);
    seedSession(12, 12);
    struct Case {
        uint32_t user;
        bool reads;
    } cases[] = {{kAdmin, true}, {kCarol, true}, {kAlice, false}};
    for (const Case& c : cases) {
        const Reply reply = load(c.user, c.user == kAdmin ? kOpen : c.user).reply;
        ASSERT_TRUE(reply.ended()) << c.user;
        EXPECT_EQ(ids(reply).size(), ids(load().reply).size()) << "the same items for every caller";
        EXPECT_EQ(open(reply.item(15957)), c.reads ? "portal-user" : "") << c.user;
        EXPECT_EQ(open(reply.item(15958)), c.reads ? "portal-secret" : "") << c.user;
        EXPECT_EQ(open(reply.item(15921)), "") << "an empty stored password goes as an empty text";
        EXPECT_EQ(open(reply.item(15183)), c.reads ? "web-user" : "") << c.user;
        EXPECT_EQ(reply.item(16039).data, c.reads ? "stored-form" : "") << c.user;
        for (const ReplyItem& item : reply.items())
            EXPECT_EQ(item.data.find("portal-secret"), std::string::npos) << "item " << item.id << " in clear";
    }
}

TEST_F(HalvornPropertiesReply, ClosedSessionLeavesNothing) {
    const LegacyAnswer answer = load(kAdmin, kClosed);
    EXPECT_TRUE(answer.reply.items().empty());
    EXPECT_FALSE(answer.reply.ended());
}

TEST_F(HalvornPropertiesReply, ClosedSessionDropsOnlyTheWebServerUserName) {
    Envelope env;
    env->userId = kAdmin;
    env->browserSessionId = kClosed;
    env->secureSocket = &m_socket;
    EvHalvornParams front;
    constexpr auto kAlone = LegacyFrame<NoRecord>::tagged("webServers").replies(7001);
    const Reply reply = env.run([&](MessageInfo* info) {
        runLegacyFrame(front, kAlone, info, [&](LegacyCall&, const NoRecord&) {
            front.getIISServerSetting(info, false);
            return 0L;
        });
    });
    EXPECT_TRUE(reply.ended());
    EXPECT_EQ(ids(reply), (Ids{15175, 15192, 15188, 15189, 15176, 15186, 9392, 9393, 15179}));
}

TEST_F(HalvornPropertiesReply, DrBackupSubclientItems) {
    // Without a DR backup subclient the items still come, read for subclient 0.
    const Reply none = load().reply;
    for (uint32_t id : {4134u, 4135u, 4136u, 4137u}) EXPECT_EQ(none.item(id).data, numbered(0, ""));
    EXPECT_EQ(open(none.item(5513)), std::string(4, '\0'));

    sql("INSERT INTO APP_Application (id, clientId, appTypeId) VALUES (77, 2, 1000)");
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(77, 'UsePrePostUser', 7, '1', 1, 0), (77, 'PrePostUserName', 1, 'dr-user', 1, 0), "
        "(77, 'PrePostOption', 7, '7', 1, 0), (77, 'PreCommand:1', 1, 'pre-scan', 1, 0)");
    const Reply dr = load().reply;
    const uint32_t flag = htonl(1);
    EXPECT_EQ(open(dr.item(5513)), std::string(reinterpret_cast<const char*>(&flag), 4) + "dr-user");
    EXPECT_EQ(open(dr.item(5513)).substr(0, 4), std::string("\0\0\0\1", 4));
    EXPECT_EQ(dr.item(15925).u32(), 3u) << "only bits 0x1 and 0x2";
    EXPECT_EQ(dr.item(4134).data, numbered(0, "pre-scan"));

    // A caller without the right to read credentials gets an empty record.
    seedSession(10, 10);
    const Reply refused = load(kAlice, 10).reply;
    EXPECT_EQ(open(refused.item(5513)), "");
    EXPECT_EQ(refused.item(4134).data, numbered(0, "pre-scan")) << "the commands are no credentials";
}

// Stored DR subclient values that cannot be read come as none; the reply
// goes on.
TEST_F(HalvornPropertiesReply, DrBackupSubclientValuesThatCannotBeReadComeEmpty) {
    sql("INSERT INTO APP_Application (id, clientId, appTypeId) VALUES (77, 2, 1000)");
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(77, 'UsePrePostUser', 7, '1', 1, 0), (77, 'PrePostUserName', 1, 'dr-user', 1, 0), "
        "(77, 'UseVSS', 7, '1', 1, 0), (77, 'PreCommand:1', 1, 'pre-scan', 1, 0), "
        "(77, 'PostCommand:2', 1, 'post-backup', 1, 0)");
    const RowSnapshot before = RowSnapshot::take();
    Reply reply;
    {
        const FailingRead unreadable("APP_SubClientProp", 1);
        reply = load().reply;
    }
    for (uint32_t id : {4134u, 4135u, 4136u, 4137u}) EXPECT_EQ(reply.item(id).data, numbered(0, "")) << id;
    EXPECT_EQ(reply.item(16263).u32(), 0u);
    EXPECT_EQ(open(reply.item(5513)), std::string(4, '\0'));
    // The subclient's values are read once: the first read's failure is logged.
    EXPECT_EQ(errorLinesText(before.changesTo(RowSnapshot::take())),
              "error GetIISServerSetting: dockLink ptr is NULL\n"
              "error ::onMsgGetHalvornParameters: Unable to getPreCommand, error [1]\n");
}

TEST_F(HalvornPropertiesReply, UpdateBaselineRows) {
    sql("INSERT INTO APP_jOVType (type, name) VALUES (33, 'File System'), (34, 'Oracle')");
    seedAgent(2, 33);
    seedAgent(2, 34);
    sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 0, 700), "
        "(34, 0, 701)");
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive, Node, Baseline, BaselineDeltaSP, "
        "BaselineDeltaUpdate) VALUES (2, 700, 1, 'node-a', 16, '12', '3'), (2, 701, 1, '', 2, '12', NULL)");
    const auto rows = load().reply.items(9245);
    ASSERT_EQ(rows.size(), 2u);
    const auto name = [](const ReplyItem& row) { return std::string(row.data.c_str() + 4); };
    const auto delta = [](const ReplyItem& row) { return std::string(row.data.c_str() + 4 + 1024 + 4); };
    EXPECT_EQ(name(rows[0]), "File System (node-a)");
    EXPECT_EQ(delta(rows[0]), "3") << "bit 0x10: the update delta";
    EXPECT_EQ(rows[0].data.size(), 1033u + 1);
    EXPECT_EQ(name(rows[1]), "Oracle") << "a row without node: the bare type name";
    EXPECT_EQ(delta(rows[1]), "SP12");
}

TEST_F(HalvornPropertiesReply, LongTextsAreCutBetweenCharacters) {
    std::string text(2046, 'a');
    text += "\xC3\xA9";  // a two-byte character across the limit
    param("DRDumpLocation", text);
    EXPECT_EQ(load().reply.item(7110).data, std::string(2046, 'a'));
}

TEST_F(HalvornPropertiesReply, EmptySummaryAddsNoSummaryItems) {
    sql("DELETE FROM APP_Halvorn");
    const Ids sent = ids(load().reply);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 9310u), 0);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 9311u), 0);
    EXPECT_EQ(sent.front(), 15915u);
}

}  // namespace halvorn_properties_reply_test
