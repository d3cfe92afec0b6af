#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPropertyRequest.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "msg/FkSession.h"
#include "platform/event/EvEvent.h"
#include "platform/net/CKzNetwork.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/entity/setting/ErrorLines.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace job_results_directory_test {

constexpr uint32_t kBob = 11;  // no rights
constexpr uint32_t kAlpha = 5, kBeta = 6;

std::string textOf(unsigned long messageId, const std::string& first = "", uint32_t second = 0) {
    EvEvent event;
    if (!first.empty()) event << first.c_str() << second;
    return event.evPrintf(messageId);
}

// The argument line split as the client splits it: white space between
// arguments, quotes group, a backslash escapes a quote, backslashes before a
// quote are halved.
std::vector<std::string> clientArguments(const std::string& line) {
    std::vector<std::string> arguments;
    std::string current;
    bool quoted = false, any = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\') {
            size_t count = 0;
            while (i < line.size() && line[i] == '\\') ++count, ++i;
            if (i < line.size() && line[i] == '"') {
                current.append(count / 2, '\\');
                if (count % 2) {
                    current.push_back('"');
                } else {
                    quoted = !quoted;
                }
            } else {
                current.append(count, '\\');
                --i;
            }
            any = true;
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) arguments.push_back(current);
            current.clear();
            any = false;
        } else {
            current.push_back(c);
            any = true;
        }
    }
    if (any) arguments.push_back(current);
    return arguments;
}

class JobResultsDirectoryTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        sql("UPDATE APP_Client SET jobResultDir = 'C:\\Jobs' WHERE id = 5");
        sql("UPDATE APP_Client SET jobResultDir = '/var/jobs' WHERE id = 6");
    }
    void TearDown() override {
        m_peer.reset();
        KZPlatformInfo::setSettingsFile("");
        SubclientEditFixture::TearDown();
    }

    // A client peer for `host` whose "movedir.exe" ends with `code`.
    void peerExiting(uint32_t code, const char* host = "alpha.lan") {
        m_peer = std::make_unique<ClientPeer>();
        m_peer->on(CKzNetwork::kRemoteExecuteType,
                   {ClientPeer::single(CKzNetwork::kRemoteExecuteReplyType, ClientPeer::be32(code))});
        m_peer->publish(host, tempDir().file("platform.ini"));
    }
    // The commands the peer ran: program and arguments as the client reads them.
    std::vector<std::vector<std::string>> commands() const {
        std::vector<std::vector<std::string>> runs;
        if (!m_peer) return runs;
        for (const PeerMessage& message : m_peer->received()) {
            const size_t end = message.payload.find('\0');
            FkSession::kzsRemoteExecuteAsUserRequestType request;
            EXPECT_EQ(request.unserialize(message.payload.substr(end + 1)), 0);
            const auto* command = request.getObjectAccessor<FkSession::Record1>(
                false, FkSession::kzsRemoteExecuteAsUserRequestTypeFields::command);
            if (!command) continue;
            std::vector<std::string> run{command->getstring(FkSession::Record1Fields::executable)};
            for (const std::string& argument : clientArguments(command->getstring(FkSession::Record1Fields::arguments)))
                run.push_back(argument);
            runs.push_back(run);
        }
        return runs;
    }

    static RequestItems header(uint32_t client = kAlpha) {
        const uint32_t words[2] = {2, client};
        RequestItems items;
        items.add(itemId(Item::ClientHeader), words, sizeof words);
        return items;
    }
    long check(const RequestItems& items, uint32_t user = kAdmin, uint32_t session = kOpenSession) {
        Envelope env;
        env.console(user, session);
        m_console.attach(env);
        items.writeTo(env.info());
        long result = -7;
        m_reply = env.run([&](MessageInfo* info) {
            result = EntitySettingHandlers::of(WholeApp().app()).checkToUpdateJobResultsProps(info);
        });
        return result;
    }
    static std::string directory(uint32_t client = kAlpha) {
        return column("SELECT jobResultDir FROM APP_Client WHERE id = " + std::to_string(client)).at(0);
    }
    static std::string storedProperty(uint32_t client, const std::string& name) {
        const std::vector<std::string> values = column(
            "SELECT attrVal FROM APP_ClientProp WHERE modified = 0 AND componentNameId = " + std::to_string(client) +
            " AND attrName = '" + name + "'");
        return values.empty() ? "-" : values[0];
    }
    void expectAnswer(uint32_t status, const std::string& text) const {
        ASSERT_TRUE(m_reply.hasStatus());
        EXPECT_EQ(m_reply.status(), status);
        EXPECT_EQ(m_reply.statusText(), text);
    }

    std::unique_ptr<ClientPeer> m_peer;
    SealedConsole m_console;
    Reply m_reply;
};

// The directory reaches "movedir.exe" as one argument and is recorded only
// when the client reports success or a partial success.
TEST_F(JobResultsDirectoryTest, TheClientsAnswerDecidesWhetherTheDirectoryIsRecorded) {
    const std::string wanted = "D:\\new \"dir\" ; & x\\";
    struct Case {
        const char* name;
        int64_t code;  // -1: no client peer
        long result;
        bool recorded;
        std::string answer;  // "-": none
        std::string logged;  // the error lines
    };
    // The change alert, logged as it is sent.
    const std::string moved =
        "error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [Job results "
        "directory changed from [C:\\Jobs] to [" +
        wanted + "]]\n";
    const std::vector<Case> cases{
        {"success", 0, 1, true, "-", moved},
        {"a partial success", Msg::JobResultsMovedOldFilesKept, 100, true,
         textOf(Msg::JobResultsMovedWithWarning, "C:\\Jobs", Msg::JobResultsMovedOldFilesKept), moved},
        {"the last partial success", Msg::JobResultsMovedRestartNeeded, 100, true,
         textOf(Msg::JobResultsMovedWithWarning, "C:\\Jobs", Msg::JobResultsMovedRestartNeeded), moved},
        {"the warning message itself", Msg::JobResultsMovedWithWarning, 100, false,
         textOf(Msg::JobResultsMovedWithWarning), ""},
        {"a failure of the catalogue", Msg::JobResultsDirectoryNotCreated, 100, false,
         textOf(Msg::JobResultsDirectoryNotCreated), ""},
        {"a code the catalogue does not know", 0x12345678, 100, false, textOf(Msg::JobResultsDirectoryNotSet),
         "error EvAppMgr::checkToUpdateJobResultsProps: Unable to lookup locale message for process return code "
         "[12345678] (expected only for various UNIX clients).\n"},
        {"no client peer", -1, 100, false, textOf(Msg::JobResultsDirectoryNotSet),
         "error EvAppMgr::checkToUpdateJobResultsProps: Error returned from executeRemoteCommand movedir.exe\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE APP_Client SET jobResultDir = 'C:\\Jobs' WHERE id = 5");
        forgetRecords();
        m_peer.reset();
        KZPlatformInfo::setSettingsFile("");
        if (c.code >= 0) peerExiting(static_cast<uint32_t>(c.code));
        const EvLogCapture capture;
        EXPECT_EQ(check(header().text(itemId(Item::JobResultsDir), wanted)), c.result);
        EXPECT_EQ(errorLines(capture), c.logged);
        if (c.answer == "-") {
            EXPECT_TRUE(m_reply.empty());
        } else {
            expectAnswer(0, c.answer);
        }
        EXPECT_EQ(directory(), c.recorded ? wanted : "C:\\Jobs");
        const std::vector<std::vector<std::string>> run{{"movedir.exe", "alpha.lan", wanted, "4", "5", "0"}};
        EXPECT_EQ(commands(), c.code >= 0 ? run : std::vector<std::vector<std::string>>{});
        const std::vector<std::string> moved = {"alert 3020 condition 7 user 1 halvorn 2 client 5",
                                                "  5300010D [C:\\Jobs] [" + wanted + "]"};
        EXPECT_EQ(recordedAlerts(), c.recorded ? moved : std::vector<std::string>{});
    }
}

TEST_F(JobResultsDirectoryTest, AnUnchangedDirectoryRunsNothingAndCaseMattersOnlyOnUnix) {
    peerExiting(0);
    EXPECT_EQ(check(header().text(itemId(Item::JobResultsDir), "c:\\JOBS")), 1);
    EXPECT_TRUE(m_reply.empty());
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(directory(), "C:\\Jobs");

    peerExiting(0, "beta.lan");
    EXPECT_EQ(check(header(kBeta).text(itemId(Item::JobResultsDir), "/var/JOBS")), 1);
    EXPECT_EQ(directory(kBeta), "/var/JOBS");
    ASSERT_EQ(commands().size(), 1u);
}

// The threshold alone moves the stored directory; release 11 and later (and
// a release that cannot be read) get the threshold as a fifth argument.
TEST_F(JobResultsDirectoryTest, AThresholdAloneRunsTheMoverWithTheStoredDirectory) {
    struct Case {
        const char* name;
        uint32_t release;
        std::vector<std::string> command;
    };
    const std::vector<Case> cases{
        {"release 16", 16, {"movedir.exe", "alpha.lan", "C:\\Jobs", "4", "5", "750"}},
        {"release 10", 10, {"movedir.exe", "alpha.lan", "C:\\Jobs", "4", "5"}},
        {"no release", 0, {"movedir.exe", "alpha.lan", "C:\\Jobs", "4", "5", "750"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_ClientProp");
        forgetRecords();
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = 5", {c.release});
        peerExiting(0);
        EXPECT_EQ(check(header().u32(itemId(Item::JobResultsThreshold), 750)), 1);
        EXPECT_EQ(storedProperty(kAlpha, "JobResultsThresholdMB"), "750");
        EXPECT_EQ(commands(), (std::vector<std::vector<std::string>>{c.command}));
        EXPECT_EQ(recordedAlerts(),
                  (std::vector<std::string>{"alert 3020 condition 7 user 1 halvorn 2 client 5",
                                            "  530000B3 [" + textOf(Msg::JobResultsThresholdSet, "alpha", 750) + "]"}));
    }
}

TEST_F(JobResultsDirectoryTest, ActiveReplicationPairsKeepTheDirectoryButNotTheThreshold) {
    sql("INSERT INTO APP_Application (id, clientId, appTypeId, subclientName) VALUES (90, 5, 84, 'FLR_pair')");
    sql("INSERT INTO APP_ScReplicationPair (pairId, propType, intVal, modified) VALUES (90, 1, 1, 0)");
    peerExiting(0);
    EXPECT_EQ(check(header().u32(itemId(Item::JobResultsThreshold), 20).text(itemId(Item::JobResultsDir), "E:\\r")),
              100);
    expectAnswer(0, textOf(Msg::JobResultsDirectoryInUseByReplication));
    EXPECT_EQ(directory(), "C:\\Jobs");
    EXPECT_EQ(storedProperty(kAlpha, "JobResultsThresholdMB"), "20");
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 3020 condition 7 user 1 halvorn 2 client 5",
                                        "  530000B3 [" + textOf(Msg::JobResultsThresholdSet, "alpha", 20) + "]"}));
}

// The account of a Windows client's directory: checked before it is
// stored, sealed at rest; other clients' credential items are skipped.
TEST_F(JobResultsDirectoryTest, TheDirectoryAccountIsStoredOnlyWithTheRightsAndOnWindows) {
    auto account = [&](uint32_t client) {
        RequestItems items = header(client);
        m_console.addSealed(items, Item::JobResultsUser, m_console.seal("CORP\\svc"));
        m_console.addSealed(items, Item::JobResultsPassword, m_console.seal("s3cret"));
        return items;
    };
    peerExiting(0);
    EXPECT_EQ(check(account(kAlpha), kBob), 100);
    ASSERT_TRUE(m_reply.hasStatus());
    EXPECT_EQ(m_reply.status(), 0u);
    EXPECT_EQ(storedProperty(kAlpha, "Job Results Dir Username"), "-");
    EXPECT_EQ(storedProperty(kAlpha, "Job Results Dir Password"), "-");
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 3020 condition 12 user 11 halvorn 2 client 5",
                                        "  53000118 [Job Results Directory] [User [bob] does not have "
                                        "the right to [Agent Management] on [Client [5]]]"}))
        << "the refusal's own alert";
    forgetRecords();

    EXPECT_EQ(check(account(kAlpha)), 1);
    EXPECT_EQ(storedProperty(kAlpha, "Job Results Dir Username"), "CORP\\svc");
    const std::string stored = storedProperty(kAlpha, "Job Results Dir Password");
    ASSERT_TRUE(KZPassword::isStoredForm(stored.c_str())) << stored;
    std::vector<char> clear(stored.size() + 1);
    unsigned long capacity = clear.size();
    KZPassword().decrypt(stored.c_str(), clear.data(), &capacity);
    EXPECT_STREQ(clear.data(), "s3cret");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 3020 condition 7 user 1 halvorn 2 client 5",
                                                          "  5300010B [] [CORP\\svc]", "  5300010C [0]"}));
    EXPECT_EQ(commands().size(), 1u) << "a changed account moves the directory again";

    peerExiting(0, "beta.lan");
    forgetRecords();
    EXPECT_EQ(check(account(kBeta)), 1);
    EXPECT_EQ(storedProperty(kBeta, "Job Results Dir Username"), "-") << "a Unix client";
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// Items that change nothing: an account whose name or password is not
// sealed, the stored password again, the stored threshold again; a new
// threshold is refused to a user without rights. One run each, whole, with
// the commands the client ran.
TEST_F(JobResultsDirectoryTest, ItemsThatChangeNothingAndARefusedThreshold) {
    peerExiting(0);
    RequestItems stored = header();
    m_console.addSealed(stored, Item::JobResultsPassword, m_console.seal("s3cret"));
    stored.u32(itemId(Item::JobResultsThreshold), 9);
    ASSERT_EQ(check(stored), 1);
    forgetRecords();
    RequestItems samePassword = header();
    m_console.addSealed(samePassword, Item::JobResultsPassword, m_console.seal("s3cret"));
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        const char* outcome;
    };
    const Case cases[] = {
        {"a name and a password that are not sealed",
         header().text(itemId(Item::JobResultsUser), "CORP\\svc").text(itemId(Item::JobResultsPassword), "plain"),
         kAdmin, R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvAppMgr::checkToUpdateJobResultsProps: failed to decrypt user name
error EvAppMgr::checkToUpdateJobResultsProps: failed to decrypt password
commands run: 0
)"},
        {"the stored password again", samePassword, kAdmin, R"(answer: legacy, result 1
no reply
rows: none
records: none
commands run: 0
)"},
        {"the stored threshold again", header().u32(itemId(Item::JobResultsThreshold), 9), kAdmin,
         R"(answer: legacy, result 1
no reply
rows: none
records: none
commands run: 0
)"},
        {"a new threshold without rights", header().u32(itemId(Item::JobResultsThreshold), 12), kBob,
         R"(answer: legacy, result 100
status code 0 request 0x29: User [bob] does not have the right to [Agent Management] on [Client [5]]
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 whomId=11 comments=Permission denied for [Job Results Folder Threshold (MB)]: User [bob] does not have the right to [Agent Management] on [Client [5]]
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Job Results Folder Threshold (MB)
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=User [bob] does not have the right to [Agent Management] on [Client [5]]
log:
error EvAppMgr::checkToUpdateJobResultsProps: User [bob] does not have the right to [Agent Management] on [Client [5]]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [0] user [11] [Permission denied for [Job Results Folder Threshold (MB)]: User [bob] does not have the right to [Agent Management] on [Client [5]]]
commands run: 0
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t ran = commands().size();
        const RowSnapshot before = RowSnapshot::take();
        const long result = check(c.items, c.user);
        EXPECT_EQ(outcomeText(legacyAnswerText(result, m_reply), before.changesTo(RowSnapshot::take())) +
                      "commands run: " + std::to_string(commands().size() - ran) + "\n",
                  c.outcome);
        forgetRecords();
    }
}

// A new password whose write fails is logged and left uncommented; its
// change mark stays, so the directory is moved with the account as for a
// stored one.
TEST_F(JobResultsDirectoryTest, APasswordWhoseWriteFailsIsLoggedAndLeft) {
    peerExiting(0);
    sql("CREATE TRIGGER refused BEFORE INSERT ON APP_ClientProp WHEN NEW.attrName = 'Job Results Dir Password' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    RequestItems items = header();
    m_console.addSealed(items, Item::JobResultsUser, m_console.seal("CORP\\svc"));
    m_console.addSealed(items, Item::JobResultsPassword, m_console.seal("s3cret"));
    const size_t ran = commands().size();
    const RowSnapshot before = RowSnapshot::take();
    const long result = check(items);
    EXPECT_EQ(outcomeText(legacyAnswerText(result, m_reply), before.changesTo(RowSnapshot::take())) +
                  "commands run: " + std::to_string(commands().size() - ran) + "\n",
              R"(answer: legacy, result 1
no reply
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=Job Results Dir Username attrType=1 attrVal=CORP\\svc created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=Job results directory user changed from [] to [CORP\\svc]
  eventMessageId=0x4A00003F commentMessageId=0x5300010B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300010B argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300010B argumentType=11 sequence=1 text=CORP\\svc
log:
error EvAppMgr::checkToUpdateJobResultsProps: Error [19] returned from setJobResultsDirUserPassword
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [Job results directory user changed from [] to [CORP\\svc]]
commands run: 1
)");
}

TEST_F(JobResultsDirectoryTest, NasAndPseudoClientsAndClosedSessions) {
    peerExiting(0);
    // A RAC client's directory marks no change, but a move sends and records it.
    clientProperty(kAlpha, "RAC Client", "1");
    EXPECT_EQ(check(header().text(itemId(Item::JobResultsDir), "R:\\rac")), 1);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(check(header().text(itemId(Item::JobResultsDir), "R:\\rac").u32(itemId(Item::JobResultsThreshold), 9)),
              1);
    EXPECT_EQ(directory(), "R:\\rac");
    EXPECT_EQ(commands().size(), 1u);

    // A NAS filer: nothing changes.
    sql("UPDATE APP_Client SET simOperatingSystemId = 16 WHERE id = 5");
    EXPECT_EQ(check(header().text(itemId(Item::JobResultsDir), "N:\\nas").u32(itemId(Item::JobResultsThreshold), 3)),
              1);
    EXPECT_EQ(directory(), "R:\\rac");
    EXPECT_EQ(storedProperty(kAlpha, "JobResultsThresholdMB"), "9");

    EXPECT_EQ(check(header().u32(itemId(Item::JobResultsThreshold), 1), kAdmin, kClosedSession), 0);
    EXPECT_TRUE(m_reply.empty());
    EXPECT_EQ(commands().size(), 1u);
}

}  // namespace job_results_directory_test
