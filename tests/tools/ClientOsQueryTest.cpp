#include "framework/RequestPairState.h"
#include "msg/EVGui.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "topology/TopologyHandlers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace client_os_query_test {

// Waits of 120 s become 1.2 s.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.01", 1);

constexpr uint32_t kQuestion = 15927, kAnswer = 15928;
constexpr uint32_t kOs = 15929, kServicePack = 15930, kPatches = 15926;

std::string be64(uint64_t value) { return ClientPeer::be32(value >> 32) + ClientPeer::be32(value & 0xFFFFFFFF); }

// The request value of a received question (as the builder wrote it).
uint64_t requestValueOf(const PeerMessage& question) {
    uint64_t value = 0;
    std::memcpy(&value, question.payload.data(), 8);
    return value;
}

// A client's answer on its session: a data chunk of message 15928 carrying
// the question's request value back.
PeerReply sessionAnswer(uint64_t requestValue, const std::vector<PeerItem>& items) {
    std::string body = be64(requestValue) + ClientPeer::be32(kAnswer) + ClientPeer::be32(items.size());
    for (const PeerItem& item : items)
        body += ClientPeer::be32(item.id) + ClientPeer::be32(item.data.size()) + item.data;
    return ClientPeer::single(9, body);
}

// The same answer as the host hands it over when it comes as a message of its own.
void deliverAnswer(uint64_t requestValue, const std::vector<PeerItem>& items) {
    MessageInfo info;
    RequestItems body;
    for (const PeerItem& item : items) body.add(item.id, item.data.data(), item.data.size());
    body.writeTo(info);
    info.setRequestValue(requestValue);
    info.setFirstWord(kAnswer);
    TopologyHandlers::of(WholeApp().app()).OnMsgRetClientOSandSPinfoFromClient(&info);
}

const std::vector<PeerItem> kLinux = {
    {kOs, std::string("Linux 6.1\0junk", 14)}, {kServicePack, "SP2"}, {kPatches, "KB100,KB200"}, {15364, "other"}};

// Clients 11 (alpha, release 16: through its session) and 12 (beta, release
// 10: a direct connection) on one scripted machine, 13 (gamma, release 16)
// on another; 14 (delta) has no machine in the directory.
class ClientOsQuery : public ServerDbTest {
protected:
    void SetUp() override {
        (void)kFastTimeouts;
        ServerDbTest::SetUp();
        seedClient(11, "alpha").host("alpha.lan").release(16);
        seedClient(12, "beta").host("beta.lan").release(10);
        seedClient(13, "gamma").host("gamma.lan").release(16);
        seedClient(14, "delta").host("delta.lan").release(16);
        seedUser(1, "Administrator", "admin");
        const std::string settings = tempDir().file("platform.ini");
        std::ofstream(settings) << "[ClientMachines]\nalpha.lan = 127.0.0.1:" << machine.port()
                                << "\nbeta.lan = 127.0.0.1:" << machine.port()
                                << "\ngamma.lan = 127.0.0.1:" << otherMachine.port() << "\n";
        KZPlatformInfo::setSettingsFile(settings);
        osInfoFromClient = "stale", spInfoFromClient = "stale", kbInfoFromClient = "stale";
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    static XmlAnswer ask(const std::string& clientId) {
        Envelope env;
        env.console(1);
        return callXmlText("getClientOSandSPinfo", "<EVGui_ClientOSandSPinfoReq clientId=\"" + clientId + "\" />", env);
    }
    static void expectTexts(const XmlAnswer& answer, const std::string& os, const std::string& sp,
                            const std::string& kb) {
        EXPECT_EQ(answer.result, 0) << answer.xml;
        const auto response = answer.decode<EVGui::ClientOSandSPinfoResp>();
        EXPECT_EQ(response.getstring(EVGui::ClientOSandSPinfoRespFields::osInfo), os);
        EXPECT_EQ(response.getstring(EVGui::ClientOSandSPinfoRespFields::spInfo), sp);
        EXPECT_EQ(response.getstring(EVGui::ClientOSandSPinfoRespFields::kbInfo), kb);
    }
    // The client asked answers on its session with `items`, then ends it.
    void answersOnSession(ClientPeer& peer, std::vector<PeerItem> items) {
        peer.answerWith(kQuestion, [items](const PeerMessage& question) {
            return std::vector<PeerReply>{sessionAnswer(requestValueOf(question), items), ClientPeer::hangUp()};
        });
    }

    ClientPeer machine, otherMachine;
};

// The question: message 15927 with the empty item 15364 and request value 0.
TEST_F(ClientOsQuery, TheSessionPathReadsTheAnswerOnTheRequestsThread) {
    answersOnSession(machine, kLinux);
    EvLogCapture log;
    expectTexts(ask("11"), "Linux 6.1", "SP2", "KB100,KB200");
    const std::vector<PeerMessage> questions = machine.received();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].messageType, kQuestion);
    EXPECT_EQ(requestValueOf(questions[0]), 0u);
    EXPECT_EQ(questions[0].payload.substr(12), ClientPeer::le32(1) + ClientPeer::le32(15364) + ClientPeer::le32(0));
    EXPECT_TRUE(log.contains("done send - waiting for response"));
    EXPECT_TRUE(log.contains("received response"));
    EXPECT_EQ(clientResponse, nullptr);
    std::vector<std::pair<int, std::string>> answerLines;
    for (const EvLogLine& line : log.lines())
        if (line.tag == "OnMsgRetClientOSandSPinfoFromClient") answerLines.emplace_back(line.level, line.text);
    EXPECT_EQ(answerLines,
              (std::vector<std::pair<int, std::string>>{
                  {EvDebug::kUnlevelled, "begin"},
                  {7, "osInfoFromClient=[Linux 6.1], spInfoFromClient=[SP2], kbInfoFromClient=[KB100,KB200]"},
                  {7, "end"}}));
}

// The direct path closes the connection once the question is sent; the host
// hands the answer over on another thread while the request holds
// clientInfoCS.
TEST_F(ClientOsQuery, TheDirectPathTakesTheAnswerTheHostHandsOver) {
    std::thread host([&] {
        const std::vector<PeerMessage> questions = machine.receivedAtLeast(1);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].messageType, kQuestion);
        deliverAnswer(requestValueOf(questions[0]), {{kOs, "Windows Server 2019"}, {kServicePack, "SP1"}});
    });
    const XmlAnswer answer = ask("12");
    host.join();
    expectTexts(answer, "Windows Server 2019", "SP1", "");
}

TEST_F(ClientOsQuery, AnswersLeaveMissingTextsEmpty) {
    const struct {
        const char* what;
        std::vector<PeerItem> items;
        std::string os, sp, kb;
    } cases[] = {
        {"only the operating system", {{kOs, "AIX 7.2"}}, "AIX 7.2", "", ""},
        {"no items", {}, "", "", ""},
        {"texts cut at a NUL, unknown items skipped",
         {{1, "x"}, {kPatches, std::string("KB1\0KB2", 7)}, {kServicePack, std::string("\0SP", 3)}},
         "",
         "",
         "KB1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answersOnSession(machine, c.items);
        expectTexts(ask("11"), c.os, c.sp, c.kb);
    }
}

TEST_F(ClientOsQuery, AClientThatCannotBeReachedOrDoesNotAnswerFails) {
    const struct {
        const char* what;
        std::string clientId;
        const char* line;
        std::string host;
    } cases[] = {
        {"no session to a client without a machine", "14", "AttemptSessionAttach to [delta.lan] failed", "delta.lan"},
        {"a client that names no client", "99", "Failed to setup connection to []", ""},
        {"a session closed without an answer", "11", "exceeded timeout waiting for response", "alpha.lan"},
        {"a direct connection without an answer", "12", "exceeded timeout waiting for response", "beta.lan"},
    };
    machine.on(kQuestion, {ClientPeer::hangUp()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EvLogCapture log;
        const XmlAnswer answer = ask(c.clientId);
        EXPECT_EQ(answer.result, 1);
        const GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, 1);
        EXPECT_NE(failure.second.find("[" + c.host + "]"), std::string::npos) << failure.second;
        EXPECT_TRUE(log.contains(c.line));
        EXPECT_TRUE(log.contains("Unable to getOSandSPinfo from client [" + c.host + "]"));
        EXPECT_TRUE(log.contains("sending xml error to gui"));
        EXPECT_EQ(clientResponse, nullptr);
    }
    // A direct connection that cannot be opened ends at once.
    sql("UPDATE APP_Client SET net_hostname = 'nowhere.lan' WHERE id = 12");
    EvLogCapture log;
    EXPECT_EQ(ask("12").result, 1);
    EXPECT_TRUE(log.contains("Failed to setup connection to [nowhere.lan]"));
}

// An answer while nothing waits changes the texts and wakes nobody; the next
// exchange clears them before it asks. Answers carry no identifier: the one
// handed over while an exchange waits is taken, whatever request value the
// host numbered it with.
TEST_F(ClientOsQuery, AnswersThatNoExchangeAwaits) {
    deliverAnswer(0, {{kOs, "late"}});
    EXPECT_EQ(osInfoFromClient, "late");
    EXPECT_EQ(spInfoFromClient, "stale");
    EXPECT_EQ(clientResponse, nullptr);

    std::thread host([&] {
        machine.receivedAtLeast(1);
        deliverAnswer(MessageInfo::makeRequestValue(0, 7), {{kServicePack, "beta's"}});
    });
    const XmlAnswer answer = ask("12");
    host.join();
    expectTexts(answer, "", "beta's", "");
}

// The exchanges are one at a time: the second request asks only once the
// first has its answer, and each gets its own client's texts.
TEST_F(ClientOsQuery, TwoRequestsAtOnceAreServedInTurn) {
    machine.answerWith(kQuestion, [](const PeerMessage& question) {
        PeerReply reply = sessionAnswer(requestValueOf(question), {{kOs, "alpha's"}});
        reply.delayMs = 300;
        return std::vector<PeerReply>{reply, ClientPeer::hangUp()};
    });
    answersOnSession(otherMachine, {{kOs, "gamma's"}});
    XmlAnswer first, second;
    EvLogCapture log;
    std::thread other([&] {
        machine.receivedAtLeast(1);
        second = ask("13");
    });
    first = ask("11");
    other.join();
    expectTexts(first, "alpha's", "", "");
    expectTexts(second, "gamma's", "", "");
    ASSERT_EQ(machine.received().size(), 1u);
    ASSERT_EQ(otherMachine.received().size(), 1u);
    // Each exchange has its answer before the next one asks.
    std::vector<std::string> steps;
    for (const EvLogLine& line : log.lines())
        if (line.text == "done send - waiting for response" || line.text == "received response")
            steps.push_back(line.text);
    EXPECT_EQ(steps, (std::vector<std::string>{"done send - waiting for response", "received response",
                                               "done send - waiting for response", "received response"}));
}

TEST_F(ClientOsQuery, ARequestThatDoesNotDecodeFails) {
    Envelope env;
    env.console(1);
    EvLogCapture log;
    const XmlAnswer answer = callXmlText("getClientOSandSPinfo", "<EVGui_ClientOSandSPinfoReq clientId=", env);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.failure().first, 1);
    EXPECT_TRUE(log.contains("Error [") && log.contains("] returned from unserialize."));
    EXPECT_TRUE(log.contains("sending xml error to gui"));
    EXPECT_TRUE(machine.received().empty());
}

}  // namespace client_os_query_test
