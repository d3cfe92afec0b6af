#include "msg/Common.h"
#include "msg/EVGui.h"
#include "platform/base/FXString.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/ScaledWaits.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace restore_destinations_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

constexpr uint32_t kRequest = 15602, kReply = 15603;
const std::string kDocument = "<EVGui_VirtualMachineDestination host=\"esx1\"></EVGui_VirtualMachineDestination>";

namespace Q = EVGui::GetVirtualMachineDestinationsReqFields;

// Instance 31 (alpha) with its access node gamma (8, release 15); beta (6,
// release 14) and old (11, release 13, package 1) may be named. Each is
// reached through a direct session to one scripted peer.
class RestoreDestinationsTest : public VirtualServerFixture {
    // Every network wait of these tests runs at a tenth of its time-out.
    scaled_waits::ScaledWaits m_waits{0.1};

protected:
    void SetUp() override {
        VirtualServerFixture::SetUp();
        Common::RegisterSubsystem();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seedClient(11, "old").host("old.lan").release(13);
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (11, 1, 1)");
        freshRelay();
        instanceType(101);
        memberServers({8});
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        VirtualServerFixture::TearDown();
    }
    // A peer that has received nothing yet, the node of gamma, beta and old
    // (and of alpha, the instance's own client, when asked).
    void freshRelay(bool alphaToo = false) {
        relay = std::make_unique<ClientPeer>();
        const std::string port = std::to_string(relay->port());
        std::ofstream(tempDir().file("nodes.ini"))
            << "[ClientMachines]\n"
            << (alphaToo ? "alpha.lan = 127.0.0.1:" + port + "\n" : "") << "gamma.lan = 127.0.0.1:" << port
            << "\nbeta.lan = 127.0.0.1:" << port << "\nold.lan = 127.0.0.1:" << port
            << "\n[EventManager]\nPowerOnClientPollingIntervalInSeconds_GUI = 0\n";
        KZPlatformInfo::setSettingsFile(tempDir().file("nodes.ini"));
    }
    static void instanceType(int type) {
        InstanceTypeVirtualServer instance(kVCenter);
        ASSERT_EQ(instance.setProperty(
                      ApplProperty("Virtual Server Instance Type", ApplProperty::kNumber, std::to_string(type), 0)),
                  0);
    }
    struct Ask {
        std::string password = "given", user = "bob", domain, textA, textB;
        bool passwordSet = true;  // an empty password is set too
        bool flag = false;
        bool instance = true;  // the request names instance 31 of client 5
        long node = 0, selector = 0;
        uint32_t callerId = kAdmin;
    };
    static EVGui::GetVirtualMachineDestinationsReq request(const Ask& a) {
        EVGui::GetVirtualMachineDestinationsReq r;
        if (a.instance) {
            auto* instance = r.getObjectAccessor(true, Q::instance);
            instance->setint64(KzEntities::InstanceEntityFields::instanceId, 31);
            instance->setint64(KzEntities::InstanceEntityFields::clientId, 5);
        }
        r.setint64(Q::vendor, a.selector);
        r.setint64(Q::proxyClientId, a.node);
        r.setstring(Q::serverName, "vc1");
        auto* account = r.getObjectAccessor(true, Q::account);
        if (!a.user.empty()) account->setstring(Common::UserPasswordFields::userName, a.user);
        if (!a.domain.empty()) account->setstring(Common::UserPasswordFields::domainName, a.domain);
        if (a.passwordSet)
            account->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{a.password, 1});
        r.setint64(Q::option, 4);
        if (!a.textA.empty()) r.setstring(Q::textA, a.textA);
        if (!a.textB.empty()) r.setstring(Q::textB, a.textB);
        if (a.flag) r.setint64(Q::flag, 1);
        return r;
    }
    // Asks with the node answering `pieces` (XML pieces of item 9002) over its direct session.
    XmlAnswer ask(const Ask& a, const std::vector<std::string>& pieces = {kDocument}) {
        std::vector<PeerItem> items;
        for (const std::string& piece : pieces) items.push_back({9002, piece});
        std::string message = ClientPeer::chunk(9, 0, items).message;
        message.replace(0, 4, ClientPeer::be32(kReply));
        relay->on(kRequest, {ClientPeer::raw(kReply, message)});
        Envelope env;
        caller(env, a.callerId);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgVirtualServer", request(a), env);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }
    std::string block() {
        const std::vector<PeerMessage> sent = relay->received();
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) return "";
        EXPECT_EQ(sent[0].messageType, kRequest);
        return sent[0].payload;
    }
    static std::string text(const std::string& b, size_t at) { return std::string(b.c_str() + at); }
    // The block's fields as its form holds them, each text field's bytes up
    // to its last non-zero one (a byte left behind its text shows).
    static std::string blockText(const std::string& b) {
        const auto field = [&](const char* name, size_t at) {
            std::string bytes = b.size() >= at + 1024 ? b.substr(at, 1024) : "";
            bytes.erase(bytes.find_last_not_of('\0') + 1);
            return std::string(name) + " [" + escapedBytes(bytes) + "]\n";
        };
        std::string out = "size " + std::to_string(b.size()) + ", head [" + escapedBytes(b.substr(0, 8)) + "]\n" +
                          field("server", 8) + field("user", 1032) + field("password", 2056);
        if (b.size() < 3096) return out;
        out += "option " + std::to_string(word(b, 3080)) + ", type " + std::to_string(word(b, 3084)) + ", instance " +
               std::to_string(word(b, 3088)) + "\n";
        if (b.size() < 4120) return out;
        out += field("text A", 3092) + "flag " + std::to_string(int(b[4116])) + "\n";
        if (b.size() < 6168) return out;
        return out + field("text B", 4117) + field("text C", 5141);
    }
    static uint32_t word(const std::string& b, size_t at) {
        uint32_t value = 0;
        std::memcpy(&value, b.data() + at, 4);
        return value;
    }

    std::unique_ptr<ClientPeer> relay;
};

TEST_F(RestoreDestinationsTest, TheRequestsAccountGoesInTheBlockAndTheAnswerComesBack) {
    EvLogCapture log;
    XmlAnswer answer = ask({});
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<EVGui_VirtualMachineDestination host="esx1">
</EVGui_VirtualMachineDestination>
rows: none
records: none
log:
error getVirtualMachineDestForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_9635DDB9_7012_480E_A987_DC8A91DD0C98_appmgr-test-<pid>]
error getVirtualMachineDestination: sending xml data to gui
)");
    ASSERT_EQ(answer.result, 0) << answer.xml;
    EXPECT_EQ(answer.xml, kDocument);
    const std::string b = block();
    ASSERT_EQ(b.size(), 3096u);
    EXPECT_EQ(text(b, 8), "vc1");
    EXPECT_EQ(text(b, 1032), "bob");
    EXPECT_EQ(text(b, 2056), "given");
    EXPECT_EQ(word(b, 3080), 4u);
    EXPECT_EQ(word(b, 3084), 101u);
    EXPECT_EQ(word(b, 3088), 31u);
    EXPECT_FALSE(log.contains("given"));
    EXPECT_TRUE(log.contains("serialized xml [" + kDocument + "]"));
}

// The request's flag is the byte before text B.
TEST_F(RestoreDestinationsTest, TheBlockFormFollowsTheTextsAndTheNodesRelease) {
    struct Case {
        const char* name;
        Ask ask;
        size_t size;
        char flag;
        const char* texts;  // text A, text B and text C where the form holds them
    };
    Ask textA, textB, old;
    textA.textA = "A";
    textB.textA = "A";
    textB.textB = "B";
    textB.flag = true;
    old.node = 11;
    old.textA = "A";
    const Case cases[] = {{"text A", textA, 4120, 0, "[A]"},
                          {"text B and the flag", textB, 6168, 1, "[A][B][]"},
                          {"below release 14", old, 3080, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRelay();
        ASSERT_EQ(ask(c.ask).result, 0);
        const std::string b = block();
        EXPECT_EQ(b.size(), c.size);
        if (b.size() > 4116) {
            EXPECT_EQ(b[4116], c.flag);
        }
        std::string texts;
        for (size_t at : {size_t{3092}, size_t{4117}, size_t{5141}})
            if (b.size() >= at + 1024) texts += "[" + text(b, at) + "]";
        EXPECT_EQ(texts, c.texts);
    }
}

// The user joins the domain with a backslash for type 901, else with 0x12;
// an instance without a type takes the selector's.
TEST_F(RestoreDestinationsTest, DomainsAndSelectors) {
    struct Case {
        int type;
        long selector;
        std::string user;
        uint32_t sentType;
    };
    const Case cases[] = {{901, 0, "CORP\\bob", 901},
                          {101, 0,
                           "CORP\x12"
                           "bob",
                           101},
                          {0, 15,
                           "CORP\x12"
                           "bob",
                           103},
                          {0, 2,
                           "CORP\x12"
                           "bob",
                           102}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.selector);
        freshRelay();
        instanceType(c.type);
        Ask a;
        a.domain = "CORP";
        a.selector = c.selector;
        ASSERT_EQ(ask(a).result, 0);
        const std::string b = block();
        EXPECT_EQ(text(b, 1032), c.user);
        EXPECT_EQ(word(b, 3084), c.sentType);
    }
}

// Without a password in the request the instance's account goes, its password in stored form.
TEST_F(RestoreDestinationsTest, TheInstancesAccountFillsAMissingPassword) {
    InstanceTypeVirtualServer instance(kVCenter);
    ASSERT_EQ(instance.setVirtualServerUser("svc"), 0);
    ASSERT_EQ(instance.setVirtualServerPassword("instance-secret"), 0);
    Ask a;
    a.passwordSet = false;
    a.user.clear();
    ASSERT_EQ(ask(a).result, 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<EVGui_VirtualMachineDestination host="esx1">
</EVGui_VirtualMachineDestination>
rows: none
records: none
log:
error getVirtualMachineDestForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_9635DDB9_7012_480E_A987_DC8A91DD0C98_appmgr-test-<pid>]
error getVirtualMachineDestination: sending xml data to gui
)");
    const std::string b = block();
    EXPECT_EQ(text(b, 1032), "svc");
    EXPECT_EQ(text(b, 2056).substr(0, 1), "1");
    EXPECT_EQ(text(b, 2056).find("instance-secret"), std::string::npos);
}

// Without a password in the request the account follows the instance's
// type: a Xen instance whose client is at release 15 or above takes the
// instance's account like a vCenter, one below it (and a VMware host) the
// password of the first stored ESX server as the list keeps it, without a
// user. What the node receives: the user and the password ("sealed" for the
// instance's stored form).
TEST_F(RestoreDestinationsTest, TheAccountFollowsTheInstanceType) {
    InstanceTypeVirtualServer instance(kVCenter);
    ASSERT_EQ(instance.setVirtualServerUser("svc"), 0);
    ASSERT_EQ(instance.setVirtualServerPassword("instance-secret"), 0);
    EVGui::ESXServerDBList servers;
    std::vector<EVGui::ESXServerDB> list(2);
    list[0].setstring(EVGui::ESXServerDBFields::serverName, "esx-a");
    list[0].setpstringobject(EVGui::ESXServerDBFields::password, FkProtectedText{"esx-secret", 1});
    list[1].setstring(EVGui::ESXServerDBFields::serverName, "esx-b");
    list[1].setpstringobject(EVGui::ESXServerDBFields::password, FkProtectedText{"other-secret", 1});
    servers.setlistobject(EVGui::ESXServerDBListFields::servers, list);
    ASSERT_EQ(instance.setESXserverBlob(FXString::ToWString(servers.getSerializedXMLString(true))), 0);
    struct Case {
        const char* name;
        int type;
        int clientRelease;
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {"Xen, a recent client", 201, 16, "svc", "sealed"},
        {"Xen, an older client", 201, 14, "", "esx-secret"},
        {"a VMware host", 100, 16, "", "esx-secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        instanceType(c.type);
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 5", {c.clientRelease});
        freshRelay();
        Ask a;
        a.passwordSet = false;
        a.user.clear();
        ASSERT_EQ(ask(a).result, 0);
        const std::string b = block();
        EXPECT_EQ(text(b, 1032), c.user);
        const std::string password = text(b, 2056);
        EXPECT_EQ(KZPassword::isStoredForm(password.c_str()) ? "sealed" : password, c.password);
    }
}

// A VMware host whose stored server list is missing or holds no server
// sends no user and an empty password; the request still answers.
TEST_F(RestoreDestinationsTest, AVMwareHostWithoutAStoredServerSendsNoPassword) {
    instanceType(100);
    InstanceTypeVirtualServer instance(kVCenter);
    ASSERT_EQ(instance.setVirtualServerUser("svc"), 0);
    ASSERT_EQ(instance.setVirtualServerPassword("instance-secret"), 0);
    EVGui::ESXServerDBList empty;
    empty.setlistobject(EVGui::ESXServerDBListFields::servers, std::vector<EVGui::ESXServerDB>());
    for (const std::string& stored : {std::string(), empty.getSerializedXMLString(true), std::string("<not xml")}) {
        SCOPED_TRACE(stored);
        ASSERT_EQ(instance.setESXserverBlob(FXString::ToWString(stored)), 0);
        freshRelay();
        Ask a;
        a.passwordSet = false;
        a.user.clear();
        ASSERT_EQ(ask(a).result, 0);
        EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<EVGui_VirtualMachineDestination host="esx1">
</EVGui_VirtualMachineDestination>
rows: none
records: none
log:
error getVirtualMachineDestForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_9635DDB9_7012_480E_A987_DC8A91DD0C98_appmgr-test-<pid>]
error getVirtualMachineDestination: sending xml data to gui
)");
        const std::string b = block();
        EXPECT_EQ(text(b, 1032), "");
        EXPECT_EQ(text(b, 2056), "");
    }
}

// A password the request sets is used even when empty: the instance's
// account stays out, and so does the restriction of the destination browse.
TEST_F(RestoreDestinationsTest, AnEmptyPasswordOfTheRequestIsUsed) {
    InstanceTypeVirtualServer instance(kVCenter);
    ASSERT_EQ(instance.setVirtualServerUser("svc"), 0);
    ASSERT_EQ(instance.setVirtualServerPassword("instance-secret"), 0);
    ASSERT_EQ(KZGlobalParam().setIsVMRestoreBrowseRestrictionEnabled(true), 0);
    Ask a;
    a.password.clear();
    a.user.clear();
    EvLogCapture log;
    ASSERT_EQ(ask(a).result, 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<EVGui_VirtualMachineDestination host="esx1">
</EVGui_VirtualMachineDestination>
rows: none
records: none
log:
error getVirtualMachineDestForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_9635DDB9_7012_480E_A987_DC8A91DD0C98_appmgr-test-<pid>]
error getVirtualMachineDestination: sending xml data to gui
)");
    const std::string b = block();
    EXPECT_EQ(text(b, 1032), "");
    EXPECT_EQ(text(b, 2056), "");
    EXPECT_FALSE(log.contains("QzGlobalParam is set to enable permission check"));
}

// With the browse restriction on, a request without a password needs the
// browse permission on the instance's client: without it the checker's text
// answers and no node is asked.
TEST_F(RestoreDestinationsTest, TheRestrictionNeedsTheBrowsePermission) {
    ASSERT_EQ(KZGlobalParam().setIsVMRestoreBrowseRestrictionEnabled(true), 0);
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (20, 'live', '31'), (21, 'destinations', '31,240')");
    for (const auto& [role, allowed] : {std::pair{20, false}, std::pair{21, true}}) {
        SCOPED_TRACE(role);
        sql("DELETE FROM UMRoleAssociations");
        sql("INSERT INTO UMRoleAssociations (roleId, userId, halvornId, clientId) VALUES (?1, ?2, 2, 5)",
            {role, static_cast<long long>(kAlice)});
        freshRelay();
        Ask a;
        a.passwordSet = false;
        a.callerId = kAlice;
        EvLogCapture log;
        const XmlAnswer answer = ask(a);
        EXPECT_TRUE(log.contains("QzGlobalParam is set to enable permission check for restore destination browse."));
        if (allowed) {
            EXPECT_EQ(answer.xml, kDocument);
            continue;
        }
        const GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, 1);
        EXPECT_FALSE(failure.second.empty());
        EXPECT_TRUE(log.contains(failure.second));
        EXPECT_TRUE(log.contains("sending xml error to gui"));
        EXPECT_TRUE(relay->received().empty());
    }
}

// A console user needs the live-browse right on the request's instance:
// the right on another instance of the same client answers the checker's
// refusal and no node is asked. The server's own caller (user 0) is not
// checked.
TEST_F(RestoreDestinationsTest, TheLiveBrowseRightIsTheRequestedInstances) {
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (20, 'live', '31')");
    const struct Case {
        uint32_t user;
        unsigned long instance;
        const char* expected;
    } cases[] = {
        {kAlice, kVCenter, R"(answer: xml, result 0
<EVGui_VirtualMachineDestination host="esx1">
</EVGui_VirtualMachineDestination>
rows: none
records: none
log:
error getVirtualMachineDestForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_9635DDB9_7012_480E_A987_DC8A91DD0C98_appmgr-test-<pid>]
error getVirtualMachineDestination: sending xml data to gui
asked 1
)"},
        {kAlice, kVmGuest, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31]]" />
rows: none
records: none
log:
error getVirtualMachineDestination: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31]]
error getVirtualMachineDestination: sending xml error to gui
asked 0
)"},
        {0, kVmGuest, R"o(answer: xml, result 0
<EVGui_VirtualMachineDestination host="esx1">
</EVGui_VirtualMachineDestination>
rows: none
records: none
log:
error getVirtualMachineDestForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_9635DDB9_7012_480E_A987_DC8A91DD0C98_appmgr-test-<pid>]
error getVirtualMachineDestination: sending xml data to gui
asked 1
)o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.user) + " " + std::to_string(c.instance));
        sql("DELETE FROM UMRoleAssociations");
        sql("INSERT INTO UMRoleAssociations (roleId, userId, halvornId, clientId, appTypeId, instanceId) "
            "VALUES (20, ?1, 2, 5, 106, ?2)",
            {static_cast<long long>(kAlice), static_cast<long long>(c.instance)});
        freshRelay();
        Ask a;
        a.callerId = c.user;
        ask(a);
        EXPECT_EQ(lastOutcome + "asked " + std::to_string(relay->received().size()) + "\n", c.expected);
    }
}

// The roads to an answer the cases above do not take: a text at its limit
// (1,024 bytes are refused, not cut), the instance's own client as the
// candidate when it has no proxies (only at release 14).
TEST_F(RestoreDestinationsTest, TheTextLimitAndTheInstancesOwnClientAsCandidate) {
    const struct Case {
        const char* name;
        void (*seed)();
        Ask ask;
        const char* expected;
    } cases[] = {
        {"a text of 1,023 bytes", [] {},
         [] {
             Ask a;
             a.textA = std::string(1023, 'a');
             return a;
         }(),
         R"(answer: xml, result 0
<EVGui_VirtualMachineDestination host="esx1">
</EVGui_VirtualMachineDestination>
rows: none
records: none
log:
error getVirtualMachineDestForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_9635DDB9_7012_480E_A987_DC8A91DD0C98_appmgr-test-<pid>]
error getVirtualMachineDestination: sending xml data to gui
asked 1
)"},
        {"a text of 1,024 bytes", [] {},
         [] {
             Ask a;
             a.textA = std::string(1024, 'a');
             return a;
         }(),
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows: none
records: none
log:
error getVirtualMachineDestForVirtualServerClient: A text of the destination request is 1024 bytes or longer
error getVirtualMachineDestination: getVirtualMachineDestForVirtualServerClient on Physical client:[8] failed.
error getVirtualMachineDestination: sending xml error to gui
asked 0
)"},
        {"no proxies and the instance's client at release 14",
         [] {
             memberServers({});
             sql("UPDATE APP_Client SET releaseId = 14 WHERE id = 5");
         },
         {},
         R"(answer: xml, result 0
<EVGui_VirtualMachineDestination host="esx1">
</EVGui_VirtualMachineDestination>
rows: none
records: none
log:
error getPhysicalClientIds: Error : Failed to get member servers as proc APPGetVSMemberServers returned empty result.
error getPhysicalClientIds: Error : Failed to get member servers as proc APPGetVSMemberServers returned empty result.
error getVirtualMachineDestination: No Physical clients associated with the instance:[31]
error getVirtualMachineDestForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_9635DDB9_7012_480E_A987_DC8A91DD0C98_appmgr-test-<pid>]
error getVirtualMachineDestination: sending xml data to gui
asked 1
)"},
        {"no proxies and the instance's client at release 16", [] { memberServers({}); }, {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The discovery on the client or its access node failed." />
rows: none
records: none
log:
error getPhysicalClientIds: Error : Failed to get member servers as proc APPGetVSMemberServers returned empty result.
error getPhysicalClientIds: Error : Failed to get member servers as proc APPGetVSMemberServers returned empty result.
error getVirtualMachineDestination: No Physical clients associated with the instance:[31]
error getVirtualMachineDestination: sending xml error to gui
asked 0
)"},
    };
    WorldCopies world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.fresh();
        c.seed();
        freshRelay(true);
        ask(c.ask);
        EXPECT_EQ(lastOutcome + "asked " + std::to_string(relay->received().size()) + "\n", c.expected);
    }
}

// A request without an instance entity is allowed without a rights check,
// also with the browse restriction on: its type comes from the selector, the
// instance's reads fail and log, and the node the console names is asked
// with instance 0.
TEST_F(RestoreDestinationsTest, ARequestWithoutAnInstanceIsAllowed) {
    ASSERT_EQ(KZGlobalParam().setIsVMRestoreBrowseRestrictionEnabled(true), 0);
    const struct Case {
        const char* name;
        bool passwordSet;
        long selector;
        const char* expected;
    } cases[] = {
        {"its own password, selector 15", true, 15, R"(answer: xml, result 0
<EVGui_VirtualMachineDestination host="esx1">
</EVGui_VirtualMachineDestination>
rows: none
records: none
log:
error getVirtualMachineDestination: Error [524289] returned from getInstanceType.
error getVirtualMachineDestForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_9635DDB9_7012_480E_A987_DC8A91DD0C98_appmgr-test-<pid>]
error getVirtualMachineDestination: sending xml data to gui
sent:
size 3096, head [\x00\x00\x00\x00\x00\x00\x00\x00]
server [vc1]
user [bob]
password [given]
option 4, type 103, instance 0
)"},
        {"no password, selector 0", false, 0, R"(answer: xml, result 0
<EVGui_VirtualMachineDestination host="esx1">
</EVGui_VirtualMachineDestination>
rows: none
records: none
log:
error getVirtualMachineDestination: Error [524289] returned from getInstanceType.
error getVirtualMachineDestForVirtualServerClient: Error: Failed to open shared memory[Interop_shme_9635DDB9_7012_480E_A987_DC8A91DD0C98_appmgr-test-<pid>]
error getVirtualMachineDestination: sending xml data to gui
sent:
size 3096, head [\x00\x00\x00\x00\x00\x00\x00\x00]
server [vc1]
user [bob]
password [3]
option 4, type 102, instance 0
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRelay();
        Ask a;
        a.instance = false;
        a.node = 8;
        a.callerId = kAlice;
        a.passwordSet = c.passwordSet;
        a.selector = c.selector;
        ask(a);
        EXPECT_EQ(lastOutcome + "sent:\n" + withStableNames(blockText(block())), c.expected);
    }
}

// The frame's own failures log the handler's lines.
TEST_F(RestoreDestinationsTest, ARequestThatDoesNotDecodeLogsItsLine) {
    Envelope env;
    caller(env);
    std::string xml = "<EVGui_GetVirtualMachineDestinationsReq";
    EvLogCapture log;
    EXPECT_EQ(VirtualizationHandlers::of(WholeApp().app()).getVirtualMachineDestination(&env.info(), xml), 1);
    EXPECT_TRUE(log.contains("Error [")) << "the line names the code as Error";
    EXPECT_FALSE(log.contains("ErrorCode ["));
    EXPECT_TRUE(log.contains("] returned from unserialize."));
}

// A node below release 15 that answers two documents gets the first only.
TEST_F(RestoreDestinationsTest, AnOlderNodesSecondDocumentIsCut) {
    Ask a;
    a.node = 6;
    XmlAnswer answer =
        ask(a, {kDocument, "<EVGui_VirtualMachineDestination host=\"esx2\"></EVGui_VirtualMachineDestination>"});
    ASSERT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml, kDocument);
}

TEST_F(RestoreDestinationsTest, WithoutACandidateTheRequestFails) {
    memberServers({});
    Envelope env;
    caller(env);
    EvLogCapture log;
    XmlAnswer answer = callXml("onMsgVirtualServer", request({}), env);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "The discovery on the client or its access node failed."}));
    EXPECT_TRUE(log.contains("sending xml error to gui"));
    EXPECT_TRUE(log.contains("serialized xml [" + answer.xml + "]")) << answer.xml;
}

// A node that closes its session or answers no frame in place of the
// destinations is waited for (the setting's minute, scaled to 1.2 s) and the
// request fails with 0x2300050D.
TEST_F(RestoreDestinationsTest, ANodeThatFailsInPlaceOfItsAnswerFailsTheRequest) {
    const scaled_waits::ScaledWaits shortWaits{0.02};
    sql("INSERT INTO QZGlobalParam (name, value) VALUES ('ManualDiscoveryForVSClientTimeout', '1')");
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed}) {
        SCOPED_TRACE(describe(failure));
        freshRelay();
        relay->fail(kRequest, failure);
        Envelope env;
        caller(env);
        const XmlAnswer answer = callXml("onMsgVirtualServer", request({}), env);
        EXPECT_EQ(answer.failure(), (GenericFailure{1, "The discovery on the client or its access node failed."}));
        EXPECT_FALSE(block().empty());
    }
}

}  // namespace restore_destinations_test
