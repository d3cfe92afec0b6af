/*
 * Runs deconfigurations of clients, agents, instances and media servers on a seeded server
 * database, with a scripted peer in place of the media server's machine, and compares the marks,
 * log lines, replies and records they leave. CleanClientTest seeds the rows and drives CleanClient
 * directly or by command line. ForcedCleanupRequest adds users and sessions and sends the same
 * work through the console's message handler, while EndpointClientDeletion adds a client group and
 * removes it inside a transaction the test owns. Each SetUp runs its base's first. The fault tests
 * take the undisturbed run as number 0 and describe each failing read or write by the lines that
 * differ from it.
 */
#include "catalogue/items/ClientProps.h"
#include "catalogue/messages/Common.h"
#include "entity/deletion/CleanClient.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "entity/deletion/ForcedDeconfiguration.h"
#include "platform/db/DBtran.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/services/BrankelConfiguration.h"
#include "platform/services/KZCslEvMgr.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace clean_client_test {

// Clients: alpha (5; agents 33 and 29, an instance 40 of agent 33 with
// subclient 400), filer (6; NAS agent 13), bz (7; a media server with the NDMP
// remote server component, its machine a scripted peer) and beta (8; agent 33).
class CleanClientTest : public ServerDbTest {
protected:
    // The base SetUp runs first because the seeds write to the database it prepares. The settings
    // are written last and can already name the peer's port, since the peer is a member and was
    // constructed before SetUp began.
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(2, "server").host("cs.example").os(1);
        seedClient(5, "alpha").host("alpha.example").os(1);
        seedClient(6, "filer").host("filer.example").os(1);
        seedClient(7, "bz").host("bz.example").os(1);
        seedClient(8, "beta").host("beta.example").os(1);
        // The ids 50, 51, 60, 70 and 80 are the agents' row ids, and these are what marks()
        // prints. Cleaning agent type 33 of alpha therefore shows up as "agent 50", not as "agent
        // 33".
        seedAgent(5, 33).id(50);
        seedAgent(5, 29).id(51);
        seedAgent(6, 13).id(60);
        seedAgent(7, 33).id(70);
        seedAgent(8, 33).id(80);
        // The subclient starts with status 0, so its deletion bit is clear and marks() leaves it
        // out until a clean-up of instance 40 sets that bit.
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, subclientStatus) VALUES (400, 5, 33, 40, "
            "0)");
        // Both packages start active, so they appear in the expected marks of clean-ups of other
        // clients too. MediaServerRefusals shows the order in which they go: 1004, the NDMP
        // component, is deactivated first and 1002, the media-server role, last.
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (7, 1002, 1), (7, 1004, 1)");
        writeSettings(libraryFolder());
    }
    // The settings path is static and names a file in this test's temporary folder. It is replaced
    // before the base TearDown so that it does not outlive the test that wrote the file.
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    // The test program sits in tests/ of the build, the library in lib/.
    static std::string libraryFolder() {
        // On Linux /proc/self/exe links to the running program. For a program at /b/tests/prog the
        // two parent_path() steps give /b/tests and then /b, so the result is /b/lib, whatever
        // folder the test was started from. A failure to read the link throws.
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib").string();
    }
    // The settings, the peer answering for bz.example and for `otherHost` when one is given.
    void writeSettings(const std::string& libraries, const std::string& otherHost = "") {
        // Opening the stream truncates the file, so a second call in the same test replaces the
        // settings whole. Tests use this to switch the library folder or to add a host halfway
        // through.
        std::ofstream settings(tempDir().file("platform.ini"));
        // The log folder is the temporary folder, which is where statusLog() looks. The
        // ClientMachines section sends traffic meant for bz.example to the local peer, and dLIBDIR
        // decides where the configuration library is loaded from, so a wrong folder here is how
        // the load failures are provoked.
        settings << "[Base]\nsClientName = server\ndEVLOGDIR = " << tempDir().path().string()
                 << "\ndLIBDIR = " << libraries << "\n[ClientMachines]\nbz.example = 127.0.0.1:" << peer.port() << "\n";
        // Without the check a call with no second host would write a line with an empty key.
        if (!otherHost.empty()) settings << otherHost << " = 127.0.0.1:" << peer.port() << "\n";
        // Closing flushes the text to disk before the path is handed over. Left open, the stream
        // could still hold part of the settings in its buffer when they are read.
        settings.close();
        KZPlatformInfo::setSettingsFile(tempDir().file("platform.ini"));
    }
    // Scripts the peer's answer to a configuration request: the reply's type is the request's type
    // plus one and its body is the status. Status 0 is acceptance. MarksExactlyItsTarget also uses
    // 5 as a refusal and shows that the clean-up still succeeds then.
    void machineAnswers(uint32_t status) {
        peer.on(static_cast<uint32_t>(BrankelConfiguration::kConfigureRequest),
                {ClientPeer::single(static_cast<uint32_t>(BrankelConfiguration::kConfigureRequest) + 1,
                                    ClientPeer::be32(status))});
    }
    // Reads the log from the folder that writeSettings() names as dEVLOGDIR. If either place
    // changes, the other has to follow.
    std::string statusLog() const { return readFile(tempDir().file(KZCslEvMgr::kFileName)); }
    // The status log's lines without the date and time each starts with.
    std::string statusLines() const {
        // The log is split and rebuilt line by line so that whole texts can be compared although
        // the times differ from run to run.
        std::istringstream log(statusLog());
        std::string out;
        // Drops the first 15 characters of a line, the width of the date and time. A line of 20
        // characters keeps its last 5. The min() matters for lines shorter than 15: substr()
        // throws when its start lies beyond the end, while a start equal to the size gives an
        // empty string. A newline is put back after each line, so expected texts end in one.
        for (std::string line; std::getline(log, line);) out += line.substr(std::min(line.size(), size_t{15})) + "\n";
        return out;
    }

    // The current deletion marks and active packages, as the reconfigurations read them.
    static std::vector<std::string> marks() {
        // Joins four queries into one list. Rows with modified = 0 are the current ones, and LIKE
        // 'Deleted%' catches both "Deleted" and "Deleted Platform:4" of a client. SQLite binds &
        // tighter than <>, so the last condition tests bit 4 of the status. UNION ALL keeps
        // duplicates, so a mark stored twice would be seen. The result is sorted as text: agents,
        // clients, packages, then subclients, and expected lists must be written in that order.
        return column(
            "SELECT 'agent ' || componentNameId FROM APP_JOVProp WHERE attrName = 'Deleted' AND attrVal <> '0' AND "
            "modified = 0 UNION "
            "ALL SELECT 'client ' || componentNameId || ' ' || attrName FROM APP_ClientProp WHERE attrName LIKE "
            "'Deleted%' AND modified = 0 UNION ALL SELECT 'package ' || simPackageID FROM simInstalledPackages WHERE "
            "IsActive = 1 UNION ALL SELECT 'subclient ' || id FROM APP_Application WHERE subclientStatus & 4 <> 0 "
            "ORDER BY 1");
    }

    // gtest builds a fresh fixture for each test, so the messages in peer.received() are those of
    // the current test. They do add up over the cases within one test.
    ClientPeer peer;
};

// The result of one clean-up: the value Clean() returned and the text it left in the caller's
// error buffer, which is empty when it wrote none.
struct Outcome {
    bool done;
    std::string error;
};

// Runs one clean-up through the constructor that takes the target, without a command line. An
// instanceId of 0 names no instance. The tests that clean an instance pass kind 0 together with
// the instance's id.
Outcome clean(unsigned long clientId, unsigned long kind, unsigned long appType, long instanceId = 0) {
    EvEvent event;
    CleanClient cleanUp(clientId, 2, kind, event, appType, instanceId, 1);
    cleanUp.setSeqNum(7);
    // Clean() writes into a buffer owned by the caller, so it gets its full kErrorSize here. The
    // buffer is zero-filled, so it reads as an empty text if nothing is written.
    std::string buffer(CleanClient::kErrorSize, '\0');
    char* error = buffer.data();
    const bool done = cleanUp.Clean(&error);
    // c_str() cuts the text at its first zero. Returning the buffer itself would give a string of
    // kErrorSize characters, which would not equal a short expected text such as "67109060".
    return {done, buffer.c_str()};
}

// What marks() gives right after SetUp: no deletion marks and the two active packages of client 7.
// A refused clean-up that changed nothing must still give this list.
const std::vector<std::string> kUntouched = {"package 1002", "package 1004"};

// Each clean-up marks exactly its target; the refusals change nothing.
TEST_F(CleanClientTest, MarksExactlyItsTarget) {
    // One row per target, with the arguments of clean() first and then the expected result. The
    // kinds 2 and 4 are the media server and the client or agent. With 4, app type 0 means the
    // whole client and another value a single agent, except for NAS type 13, which takes the whole
    // client along.
    const struct {
        const char* name;
        unsigned long clientId, kind, appType;
        // The instance row passes app type 29 although instance 40 belongs to agent 33, and
        // subclient 400 is marked all the same: the instance id decides, not the type.
        long instanceId;
        uint32_t machine;  // the media server's answer
        bool done;
        // Compared character by character, so the space that ends "67109308 " is part of the
        // expectation. The numbers are decimal message numbers: 67109308 is 0x40001BC and 67109060
        // is 0x40000C4.
        std::string error;
        // An empty list is the media server's success: both packages went inactive and no deletion
        // mark was set. The row whose machine answers 5 expects the same, so the machine's refusal
        // undoes nothing.
        std::vector<std::string> marks;
    } cases[] = {
        {"agent", 5, CleanClient::kClientOrAgent, 33, 0, 0, true, "", {"agent 50", "package 1002", "package 1004"}},
        {"whole client",
         5,
         CleanClient::kClientOrAgent,
         0,
         0,
         0,
         true,
         "",
         {"agent 50", "agent 51", "client 5 Deleted", "client 5 Deleted Platform:4", "package 1002", "package 1004"}},
        {"kind other than 2 and 4 cleans the whole client",
         8,
         9,
         33,
         0,
         0,
         true,
         "",
         {"agent 80", "client 8 Deleted", "client 8 Deleted Platform:4", "package 1002", "package 1004"}},
        {"NAS agent cleans the whole client",
         6,
         CleanClient::kClientOrAgent,
         13,
         0,
         0,
         true,
         "",
         {"agent 60", "client 6 Deleted", "client 6 Deleted Platform:4", "package 1002", "package 1004"}},
        {"instance", 5, 0, 29, 40, 0, true, "", {"package 1002", "package 1004", "subclient 400"}},
        {"agent not configured", 5, CleanClient::kClientOrAgent, 22, 0, 0, false, "67109308 ", kUntouched},
        {"unknown client", 99, CleanClient::kClientOrAgent, 0, 0, 0, false, "67109060", kUntouched},
        {"no client named", 0, CleanClient::kClientOrAgent, 0, 0, 0, false, "67108869", kUntouched},
        {"media server", 7, CleanClient::kMediaServer, 0, 0, 0, true, "", {}},
        {"media server whose machine refuses", 7, CleanClient::kMediaServer, 0, 0, 5, true, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the four statements bring it back to its seeded state.
        // Otherwise the marks of one case would appear in the expected list of the next, and the
        // second media-server case would start with both packages already inactive.
        sql("DELETE FROM APP_JOVProp");
        sql("DELETE FROM APP_ClientProp");
        sql("UPDATE simInstalledPackages SET IsActive = 1");
        sql("UPDATE APP_Application SET subclientStatus = 0");
        // The answer is scripted before the run because the media-server clean-up contacts the
        // machine while it works.
        machineAnswers(c.machine);
        const Outcome run = clean(c.clientId, c.kind, c.appType, c.instanceId);
        EXPECT_EQ(run.done, c.done);
        EXPECT_EQ(run.error, c.error);
        // The list covers all seeded clients, so a mark set on a client other than the target
        // fails the case as well.
        EXPECT_EQ(marks(), c.marks);
    }
}

// The marks of a deconfiguration go in one transaction: one that cannot
// A media server whose host name is longer than the 255 characters the
// machine's configuration call takes is reached by the name cut to them:
// only that name leads to the machine.
TEST_F(CleanClientTest, AMediaServerReachedByItsHostNameCutTo255) {
    // The suffix has 12 characters, hence 250 + 12 = 262. Cut to 255, the name keeps the 250
    // letters and ".exam".
    const std::string host = std::string(250, 'h') + ".example.lan";  // 262 characters
    sql("UPDATE APP_Client SET net_hostname = ?1 WHERE id = 7", {DbValue(host)});
    // The settings are rewritten with the cut name as a second host. The full name of 262
    // characters is left out, so a lookup by the full name would not find the peer.
    writeSettings(libraryFolder(), host.substr(0, 255));
    machineAnswers(0);
    const Outcome run = clean(7, CleanClient::kMediaServer, 0);
    EXPECT_TRUE(run.done);
    EXPECT_EQ(run.error, "");
    // Counts the configuration requests alone, so other messages the peer may have received do not
    // disturb the result.
    size_t told = 0;
    for (const PeerMessage& message : peer.received())
        told += message.messageType == static_cast<uint32_t>(BrankelConfiguration::kConfigureRequest);
    // This count is the real check. The clean-up also succeeds when the machine refuses, so its
    // success by itself would not prove that the machine was reached.
    EXPECT_EQ(told, 1u) << "the machine is reached only by the name cut to 255 characters";
}

// start or commit, or a mark refused after others, keeps none of them.
TEST_F(CleanClientTest, ADeconfigurationThatFailsKeepsNoMark) {
    // Each case makes another step of storing the marks fail: the start of the transaction, its
    // commit, or one insert in between. In all three, no mark may remain, even though in the
    // commit case the marks themselves had been accepted.
    struct Case {
        const char* name;
        // Set for failures of the transaction itself, which need underFault(). When it is empty,
        // the call runs normally and the trigger below supplies the failure.
        std::optional<WriteFault> fault;
        // SQL that creates a trigger, or null. The trigger refuses the mark of agent row 51 alone,
        // so alpha's other marks can still be written, and these are the ones that must be rolled
        // back.
        const char* refusal;  // a trigger
    } cases[] = {
        {"start refused", WriteFault::heldLock(), nullptr},
        {"commit refused", WriteFault::refusedCommit(), nullptr},
        {"the last agent's mark refused", std::nullopt,
         "CREATE TRIGGER refused BEFORE INSERT ON APP_JOVProp WHEN NEW.componentNameId = 51 BEGIN SELECT "
         "RAISE(ABORT, 'kept'); END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refusal) sql(c.refusal);
        // Calls the deconfiguration without a surrounding transaction, so it has to open, commit
        // and roll back its own. It names alpha by its client name, not by its id.
        const auto deconfigure = [] {
            return ForcedDeconfiguration::deconfigure("alpha", ForcedDeconfiguration::kWholeClient, 0);
        };
        // Constructed before the call so that the lines the call logs are captured.
        EvLogCapture log;
        // All three failures, wherever they strike, must give the same generic return code.
        const int rc = c.fault ? underFault(*c.fault, dbPath(), deconfigure) : deconfigure();
        // IF EXISTS is needed because two of the three cases create no trigger. A trigger left
        // behind would refuse marks in later cases.
        sql("DROP TRIGGER IF EXISTS refused");
        EXPECT_EQ(rc, static_cast<int>(Msg::GUIMSG_GENERIC_FAILURE));
        // The marks alone cannot show who undid them. The absence of this line shows that the
        // failing code rolled back itself and left no open transaction for someone else to close.
        EXPECT_FALSE(log.contains("own transaction left open")) << "rolled back where it failed";
        // Compares with the seeded list, so a client mark or an agent mark that was written before
        // the failure would be seen.
        EXPECT_EQ(marks(), kUntouched);
    }
}

// The NDMP remote server component is deconfigured before the storage check;
// a refusal keeps the media-server role and the machine hears nothing.
TEST_F(CleanClientTest, MediaServerRefusals) {
    // A data path hosted by client 7 is what the storage check objects to. It answers with
    // 67109317, which is 0x40001C5.
    sql("INSERT INTO MMDataPath (CopyId, HostClientId, DataPathId) VALUES (1, 7, 1)");
    machineAnswers(0);
    Outcome run = clean(7, CleanClient::kMediaServer, 0);
    EXPECT_FALSE(run.done);
    EXPECT_EQ(run.error, "67109317");
    // Package 1004 is gone and 1002 is still active: the component's step came before the check
    // and is not taken back when the check refuses.
    EXPECT_EQ(marks(), (std::vector<std::string>{"package 1002"}));
    // The second half needs the storage check to pass and both packages to be active again, so
    // that the failure can come from the library alone.
    sql("DELETE FROM MMDataPath");
    sql("UPDATE simInstalledPackages SET IsActive = 1");
    // The temporary folder exists but holds no configuration library, so loading fails after the
    // storage check has passed.
    writeSettings(tempDir().path().string());  // no library there
    run = clean(7, CleanClient::kMediaServer, 0);
    EXPECT_FALSE(run.done);
    EXPECT_NE(statusLog().find("Failed to load KZBZConfigAPI: "), std::string::npos);
    // The same result as for the storage refusal: the component is deconfigured, the role is kept.
    EXPECT_EQ(marks(), (std::vector<std::string>{"package 1002"}));
    // The peer has gathered messages since the start of the test, so this covers both refusals at
    // once.
    EXPECT_TRUE(peer.received().empty());
}

// An instance that cannot be deconfigured stops the clean-up with the
// install helper's number and its text as the log's last critical lines;
// the subclients marked before the failure stay marked.
TEST_F(CleanClientTest, AnInstanceThatCannotBeDeconfigured) {
    // A second subclient of instance 40 makes a partial failure possible: 400 can be marked before
    // 401 is refused.
    sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, subclientStatus) VALUES (401, 5, 33, 40, "
        "0)");
    // Two ways to fail. Instance 41 has no subclient, which gives 524289 (0x80001) and marks
    // nothing. For instance 40 the trigger aborts the update of 401, and the error is 19, SQLite's
    // code for a constraint failure.
    const struct {
        const char* name;
        long instanceId;
        const char* refusal;  // a trigger
        std::string error;
        // The second case expects "subclient 400" to stay in the list. The subclients of an
        // instance are thus not marked as one unit, unlike the marks of a client deconfiguration,
        // which go together or not at all.
        std::vector<std::string> marks;
        // The whole log of one run, without times. Its last two lines are the helper's text and
        // the abort line, and a line added, dropped or reordered fails the comparison.
        std::string log;
    } cases[] = {
        {"an instance without subclients", 41, nullptr, "524289", kUntouched,
         "Forced De-configure Status Info ............................Info: Starting Forced De-configure\n"
         "Forced De-configure Status Info Proceeding to delete the client application instance \n"
         "Forced De-configure Event Critical the instance 41 has no subclient\n"
         "Forced De-configure Status Critical .................Error: Forced-Deconfigure Aborting on error!\n"},
        {"the second subclient's mark refused",
         40,
         "CREATE TRIGGER refused BEFORE UPDATE ON APP_Application WHEN NEW.id = 401 BEGIN SELECT RAISE(ABORT, "
         "'kept'); END",
         "19",
         {"package 1002", "package 1004", "subclient 400"},
         "Forced De-configure Status Info ............................Info: Starting Forced De-configure\n"
         "Forced De-configure Status Info Proceeding to delete the client application instance \n"
         "Forced De-configure Event Critical the subclient 401 could not be marked deleted\n"
         "Forced De-configure Status Critical .................Error: Forced-Deconfigure Aborting on error!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is deleted so that the text compared below comes from this case alone. remove()
        // merely returns false when there is no such file, as may be so in the first case.
        std::filesystem::remove(tempDir().file(KZCslEvMgr::kFileName));
        // Clears the deletion bit of both subclients, so that a mark seen afterwards was set by
        // this run.
        sql("UPDATE APP_Application SET subclientStatus = 0");
        if (c.refusal) sql(c.refusal);
        const Outcome run = clean(5, 0, 29, c.instanceId);
        // Dropped before the checks, so the next case starts without it. The first case has none,
        // hence IF EXISTS.
        sql("DROP TRIGGER IF EXISTS refused");
        EXPECT_FALSE(run.done);
        EXPECT_EQ(run.error, c.error);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(statusLines(), c.log);
    }
}

// A media server whose configuration library cannot be loaded, or holds no
// configuration entry, keeps its role: the clean-up stops with the loader's
// text as the log's last critical lines and the machine hears nothing.
TEST_F(CleanClientTest, AMediaServerWhoseConfigurationLibraryFails) {
    // A folder that will hold a loadable library under the expected file name, to reach the step
    // after loading.
    const std::string withoutEntry = tempDir().file("without-entry");
    std::filesystem::create_directory(withoutEntry);
    // The link gives another library of the build the configuration library's name. Loading
    // therefore succeeds, but the lookup of ConfigureBrankel fails with "undefined symbol". An
    // empty file would fail at loading already and only repeat the first case.
    std::filesystem::create_symlink(libraryFolder() + "/libKzCurlWrapper.so", withoutEntry + "/libKZBZConfigAPI.so");
    // The first and last lines are the same in both cases. Only the loader's text between them
    // differs.
    const std::string start =
        "Forced De-configure Status Info ............................Info: Starting Forced De-configure\n";
    const std::string aborted =
        "Forced De-configure Status Critical .................Error: Forced-Deconfigure Aborting on error!\n";
    // Each case pairs a library folder with the log it must lead to: a file that cannot be opened,
    // and a file that opens but lacks the entry.
    const struct {
        const char* name;
        std::string libraries;
        std::string log;
    } cases[] = {
        {"no library there", tempDir().path().string(),
         start +
             "Forced De-configure Event Critical Failed to load KZBZConfigAPI: <tmp>/libKZBZConfigAPI.so: cannot "
             "open shared object file: No such file or directory\n" +
             aborted},
        {"a library without the entry", withoutEntry,
         start +
             "Forced De-configure Event Critical Failed to import ConfigureBrankel: <tmp>/without-entry/"
             "libKZBZConfigAPI.so: undefined symbol: ConfigureBrankel\n" +
             aborted},
    };
    // The machine would accept if it were asked, so the empty list of messages below comes from
    // the clean-up stopping early.
    machineAnswers(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would find the first one's lines ahead of its own.
        std::filesystem::remove(tempDir().file(KZCslEvMgr::kFileName));
        // The previous case has already deactivated 1004. With both active again, the result shows
        // that this run deactivated it too.
        sql("UPDATE simInstalledPackages SET IsActive = 1");
        writeSettings(c.libraries);
        const Outcome run = clean(7, CleanClient::kMediaServer, 0);
        EXPECT_FALSE(run.done);
        // Here the reason reaches the log but not the error buffer. A caller that looks at the
        // error text alone sees a failure without an explanation, in contrast to the storage
        // refusal with its number.
        EXPECT_EQ(run.error, "");
        EXPECT_EQ(marks(), (std::vector<std::string>{"package 1002"}));
        // The loader's text contains the path of the temporary folder, which changes from run to
        // run. The expected texts carry <tmp> in its place.
        EXPECT_EQ(withStableNames(statusLines()), c.log);
        EXPECT_TRUE(peer.received().empty());
    }
}

// Counts how often a text occurs. The search goes on one character after each hit, so overlapping
// hits count too: "aa" occurs twice in "aaa".
size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The whole-client clean-up runs first, then the agent's own, each logged whole.
TEST_F(CleanClientTest, StatusLogOfANasAgent) {
    // An assertion, because the log lines counted below mean little if the clean-up itself failed.
    ASSERT_TRUE(clean(6, CleanClient::kClientOrAgent, 13).done);
    const std::string log = statusLog();
    // Two starts and two successes: for app type 13 the whole client is cleaned and then the
    // agent, and each run writes its own start and end. A count of 1 would mean that one of them
    // was skipped.
    EXPECT_EQ(occurrences(log, "Starting Forced De-configure"), 2u);
    EXPECT_EQ(occurrences(log, "Forced De-configure Successful!"), 2u);
}

// De-configured, then reconfigured: the rows are as they were.
TEST_F(CleanClientTest, ReconfigurationRestoresTheRows) {
    // Taken from the database rather than from kUntouched, because the claim is that the state
    // before and the state after are equal.
    const std::vector<std::string> before = marks();
    ASSERT_TRUE(clean(5, CleanClient::kClientOrAgent, 0).done);
    // Guards the test against passing for nothing: had the clean-up marked nothing, the comparison
    // at the end would hold without any restoring.
    ASSERT_NE(marks(), before);
    App_InstallHelper helper;
    // Undoing takes one call for the client and one for each agent type. UndeleteAgent is given
    // the types 33 and 29, which stand for the rows 50 and 51 that the clean-up marked.
    ASSERT_EQ(helper.UndeleteClient(5), 0);
    for (unsigned int agent : {33u, 29u}) ASSERT_EQ(helper.UndeleteAgent(5, agent, false), 0);
    EXPECT_EQ(marks(), before);
}

// The outcome of a command line, and whether it printed the usage.
std::pair<Outcome, bool> commandLine(std::vector<std::string> arguments) {
    // The pointers refer to the characters of the strings in arguments. That vector is the
    // function's own copy and lives until the return, so the parser may write into them.
    std::vector<char*> argv;
    // The loop variable must be a reference. With a copy, data() would point into a string that is
    // gone after each round.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    CleanClient cleanUp;
    std::string buffer(CleanClient::kErrorSize, '\0');
    char* error = buffer.data();
    // Standard output is captured just around the call. The capture has to be ended in any case,
    // since gtest allows one capture of a stream at a time.
    testing::internal::CaptureStdout();
    const bool done = cleanUp.Clean(static_cast<int>(argv.size()), argv.data(), &error);
    const std::string printed = testing::internal::GetCapturedStdout();
    // rfind() with position 0 can match at the very start only, so this asks whether the output
    // begins with "Usage " without searching the rest of it.
    return {{done, buffer.c_str()}, printed.rfind("Usage ", 0) == 0};
}

TEST_F(CleanClientTest, CommandLine) {
    // Argument vectors with the program's name in front. The rows show rules of the parser: a
    // slash works like a dash, "-help" is accepted alone but not after an unknown option, and a
    // line with fewer than six entries is refused unless it asks for help. An app type must be a
    // number other than 0, so "All" is refused as well.
    const struct {
        std::vector<std::string> arguments;
        bool done;
        const char* error;
        // Most mistakes print the usage. The missing platform option does not, and neither does a
        // refusal by the clean-up itself, such as 67109317, because by then the command line was
        // in order.
        bool usage;
    } cases[] = {
        {{"CleanClient", "-cn", "beta", "-cc", "-vm", "Instance001"}, true, "", false},
        {{"CleanClient", "-cn", "beta", "-cc"}, false, "Error: Insufficient number of arguments", true},
        {{"CleanClient", "-cn", "beta", "-bz", "-cc"}, false, "Error: Insufficient number of arguments", true},
        {{"CleanClient", "-help"}, true, "", true},
        {{"CleanClient", "-x", "-help"}, false, "Error: invalid argument, -x", true},
        {{"CleanClient", "/cn", "beta", "-da", "0", "-vm", "Instance001"},
         false,
         "Error: invalid apptype provided",
         true},
        {{"CleanClient", "-cn", "beta", "-da", "All", "-vm", "Instance001"},
         false,
         "Error: invalid apptype provided",
         true},
        {{"CleanClient", "-cn", "beta", "-vm", "Instance001", "-x"}, false, "Error: invalid argument, -x", true},
        {{"CleanClient", "-cc", "-vm", "Instance001", "-bz", "-cn"},
         false,
         "clienName to be provided with -cn option, check upsage for details",
         true},
        {{"CleanClient", "-cn", "beta", "-vm", "Instance001", "-cn", "beta"},
         false,
         "Error: Need to give the platform to be deleted i.e -cc|-bz|-da <appType>",
         false},
        {{"CleanClient", "-cn", "beta", "-vm", "Instance001", "-bz"}, false, "67109317", false},
    };
    for (const auto& c : cases) {
        // The trace names the first option and the number of entries, for example "-cn 6". Several
        // rows begin with -cn, so the option alone would not tell which one failed.
        SCOPED_TRACE(c.arguments.size() > 1 ? c.arguments[1] + " " + std::to_string(c.arguments.size()) : "");
        // Gives beta a data path for the rows that succeed and for the refused -bz row. The -cc
        // row thereby shows that the storage check does not stop a client clean-up, while the same
        // data path makes -bz fail with 67109317.
        if (c.done || std::string(c.error) == "67109317")
            sql("INSERT INTO MMDataPath (CopyId, HostClientId, DataPathId) VALUES (1, 8, 1)");
        const auto [run, usage] = commandLine(c.arguments);
        EXPECT_EQ(run.done, c.done);
        EXPECT_EQ(run.error, c.error);
        EXPECT_EQ(usage, c.usage);
        // Runs after each row, whether or not a data path was added, so that none is carried into
        // the next one.
        sql("DELETE FROM MMDataPath");
    }
    // The marks are not reset between the rows, so this is a total over all of them: the one
    // successful -cc row marked beta, and no refused row did.
    EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp WHERE componentNameId = 8 AND attrName = 'Deleted'"), 1);
}

// The usage: 38 lines, the platform lines laid out as the console shows them.
TEST_F(CleanClientTest, UsageText) {
    // The table ends with a null pointer, so the loop stops at the line count.
    size_t lines = 0;
    while (CleanClient::USAGE_MESSAGE[lines]) ++lines;
    EXPECT_EQ(lines, 38u);
    // Lines are counted from 0, so 37 in the next check is the last of the 38. The tabs are
    // compared literally, as they make the columns line up.
    EXPECT_STREQ(CleanClient::USAGE_MESSAGE[14], "\t\tNAS FS \t\t\t: 13");
    EXPECT_STREQ(CleanClient::USAGE_MESSAGE[37], "\t\tUnix TRU32 FS\t\t: 38");
}

// The console's request: item 8290 through the property dispatcher.
class ForcedCleanupRequest : public CleanClientTest {
protected:
    // Adds the users, rights and sessions that a console request needs. The base has already
    // seeded the clients the role refers to.
    void SetUp() override {
        CleanClientTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Client Admin', '0,2')");
        // Ties Alice's role to client 5. This one row is why she may clean alpha and is refused
        // for beta.
        sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 5)");
        // Session 7 belongs to user 1 and session 9 to user 10. request() picks the session by the
        // same pairing, so both places must change together.
        seedSession(7, 1);
        seedSession(9, 10);
        // These names appear in replies, audits and events. Type 22 gets none, which is why the
        // expected texts call it "Unknown".
        sql("INSERT INTO APP_jOVType (type, displayName) VALUES (33, 'File System'), (29, 'Linux File System')");
    }
    // The body of one request item, sent as raw memory: six 32-bit fields, 24 bytes, no padding.
    // The order of the fields is the layout the handler reads, so none may be moved. As an
    // example, {2, 5, 4, 33, 0, 1} forces the clean-up of agent type 33 of client 5, and a kind of
    // 2 names the media server.
    struct Target {
        uint32_t halvornId, clientId, kind, appType, instanceId, forced;
    };
    // Sends one message with one or more items and returns the handler's answer. A shortLength
    // other than 0 sends just that many leading bytes of each item: 8 bytes carry halvornId and
    // clientId and leave out kind, type, instance and the forced flag.
    LegacyAnswer request(uint32_t user, const std::vector<Target>& items, uint32_t shortLength = 0) {
        Envelope env;
        // Of the users the tests send, 10 uses session 9 and the administrator session 7.
        env.console(user, user == 10 ? 9 : 7);
        RequestItems body;
        for (const Target& item : items)
            body.add(itemId(Item::CleanClient), &item, shortLength ? shortLength : static_cast<uint32_t>(sizeof item));
        body.writeTo(env.info());
        return callLegacy("onMsgGUIDataClient", env);
    }
    // A handler's true reaches the host as result 0, which answers the success status.
    static bool cleaned(const LegacyAnswer& answer) { return answer.result == 0; }
    // Counts the audits of one operation. %X gives capital hexadecimal digits without a prefix, so
    // the argument must be written as "54000041", not as "0x54000041".
    static long long audits(const char* operation) {
        return number(std::string("SELECT count(*) FROM EvGuiAudits WHERE printf('%X', operation) = '") + operation +
                      "'");
    }
};

TEST_F(ForcedCleanupRequest, CleansWhatTheCallerMayManage) {
    const LegacyAnswer agent = request(1, {{2, 5, 4, 33, 0, 1}});
    EXPECT_TRUE(cleaned(agent));
    // The single-agent request marks row 50 and leaves alpha's other agent, row 51, and the client
    // itself alone.
    EXPECT_EQ(marks(), (std::vector<std::string>{"agent 50", "package 1002", "package 1004"}));
    // In the expected records 0x54000041 stands for an agent or instance, 0x54000042 for a whole
    // client and 0x54000040 for a media server.
    EXPECT_EQ(audits("54000041"), 1);

    // Alice manages alpha only: beta stays.
    const RowSnapshot before = RowSnapshot::take();
    // Beta is outside the role that ties Alice to client 5, so the request is turned down although
    // the target itself could be cleaned.
    const LegacyAnswer refused = request(10, {{2, 8, 4, 0, 0, 1}});
    EXPECT_FALSE(cleaned(refused));
    // Asserted, because the status is read next and has to be there. Status 0 marks the failure,
    // and the text gives the reason.
    ASSERT_TRUE(refused.reply.hasStatus());
    EXPECT_EQ(refused.reply.status(), 0u);
    EXPECT_FALSE(refused.reply.statusText().empty());
    // A refusal still leaves an alert or an event. The loop lets tables with these two prefixes
    // change and no others, so a mark or an audit would fail the test.
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    for (const std::string& table : changes.tables())
        EXPECT_TRUE(table.rfind("EvAlert", 0) == 0 || table.rfind("EvEvent", 0) == 0) << changes.describe();
}

// An instance is refused while a job runs for any instance of its agent.
TEST_F(ForcedCleanupRequest, RunningJobsRefuse) {
    // Subclient 401 belongs to instance 41 of agent 33. It is the busy one in the second case,
    // whose target is instance 40 of the same agent.
    sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance) VALUES (401, 5, 33, 41)");
    // The first case puts the job on a subclient of the client being cleaned. The second shows
    // that the check for an instance looks at the agent and not at the instance: a job on 401
    // blocks instance 40.
    const struct {
        const char* name;
        long long busyAppId;
        Target target;
    } cases[] = {
        {"whole client", 400, {2, 5, 4, 0, 0, 1}},
        {"instance, another instance of its agent busy", 401, {2, 5, 4, 33, 40, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both job tables are emptied so that one job exists per case, on the subclient that the
        // case names.
        sql("DELETE FROM JMJobStats");
        sql("DELETE FROM JMJobInfo");
        sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (900, 2)");
        // The job is tied to a subclient by appId, and through the subclient's row to an agent and
        // a client.
        sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (900, 2, ?1)", {c.busyAppId});
        const LegacyAnswer answer = request(1, {c.target});
        EXPECT_FALSE(cleaned(answer));
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_NE(answer.reply.statusText().find("jobs are running"), std::string::npos) << answer.reply.statusText();
        EXPECT_EQ(marks(), kUntouched);
    }
}

// The job manager out of reach, and a file-system agent of a media server
// whose drive pools a NAS client's storage policy writes through: each
// refused, the whole run compared.
TEST_F(ForcedCleanupRequest, JobManagerAndNasRefusals) {
    // The rows from here on build one chain: NAS subclient 600 of filer writes to storage policy
    // 300, whose copy 400 uses drive pool 100, which belongs to alpha, and this row makes alpha a
    // media server. Break one link and the refusal has no ground. Copy 400 has nothing to do with
    // subclient 400 but the number.
    sql("INSERT INTO APP_Platform (clientId, platformType, refTime) VALUES (5, 2, 0)");
    sql("INSERT INTO MMDrivePool (DrivePoolId, ClientId) VALUES (100, 5)");
    sql("INSERT INTO APP_Application (id, clientId, appTypeId, dataArchGrpID, logArchGrpID) VALUES (600, 6, 13, 300, "
        "300)");
    seedStoragePolicy(300, "sp-nas").defaultCopy(400);
    sql("INSERT INTO archGroupCopy (id, archGroupId, name) VALUES (400, 300, 'primary')");
    sql("INSERT INTO MMDataPath (CopyId, DrivePoolId, DataPathId) VALUES (400, 100, 9)");
    // Taken after the rows above, so that they do not count as changes made by the request.
    RowSnapshot before = RowSnapshot::take();
    // Type 33 is a file-system agent, and that matters: the refusal applies to such an agent on a
    // media server with this kind of storage policy.
    const LegacyAnswer nas = request(1, {{2, 5, 4, 33, 0, 1}});
    // The whole outcome is compared: the answer, then "rows: none" and "records: none", so that
    // neither a mark nor an audit or alert may appear, and the single error line in the log.
    EXPECT_EQ(outcomeText(legacyAnswerText(nas.result, nas.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 1
status code 0 request 0x29: NAS client filer.example writes through storage policy sp-nas of this media server: the file system agent cannot be de-configured.
rows: none
records: none
log:
error EvAppMgr::onMsgSetCleanClient: AppType is a filesystem type, and the client is also a brankel, and this brankel has storage policies attached to it that have NAS clients associated with it. Force deconfigure not allowed.
)");
    EXPECT_FALSE(cleaned(nas));
    EXPECT_NE(nas.reply.statusText().find("filer.example"), std::string::npos) << nas.reply.statusText();
    EXPECT_NE(nas.reply.statusText().find("sp-nas"), std::string::npos) << nas.reply.statusText();

    // Without its table the job manager cannot be initialised. That must refuse the clean-up: if
    // the jobs cannot be looked up, it is not known that none is running.
    sql("DROP TABLE JMJobInfo");
    // A new snapshot, so that the comparison below covers the second request alone.
    before = RowSnapshot::take();
    // The target is now beta, which is not a media server, so the storage-policy refusal cannot
    // come first.
    const LegacyAnswer unreachable = request(1, {{2, 8, 4, 0, 0, 1}});
    EXPECT_EQ(
        outcomeText(legacyAnswerText(unreachable.result, unreachable.reply), before.changesTo(RowSnapshot::take())),
        R"(answer: legacy, result 1
status code 0 request 0x29: The job manager could not be reached.
rows: none
records: none
log:
error JobManager: no such table: JMJobInfo
error EvAppMgr::onMsgSetCleanClient: Unable to init with Job Manager for Forced De-Configure beta
)");
    EXPECT_FALSE(cleaned(unreachable));
    EXPECT_EQ(unreachable.reply.statusText(), "The job manager could not be reached.");
    // Covers both requests: neither left a mark, on whichever client.
    EXPECT_EQ(marks(), kUntouched);
}

// The first item fails and is answered; the second still runs and gives the result.
TEST_F(ForcedCleanupRequest, TwoItemsTheFirstFailing) {
    // The first item forces agent type 22, which alpha lacks. The second re-configures type 33 of
    // beta, with the forced flag 0. The order matters, because the last item decides the result
    // while the first one's failure is what the reply says.
    const LegacyAnswer answer = request(1, {{2, 5, 4, 22, 0, 1}, {2, 8, 4, 33, 0, 0}});
    EXPECT_TRUE(cleaned(answer));
    ASSERT_TRUE(answer.reply.hasStatus());
    // 587203847 is 0x23000507, the number a forced clean-up gives here. The re-configure of the
    // same missing agent gives 67109308 instead, as EachTargetAnsweredWhole shows.
    EXPECT_NE(answer.reply.statusText().find("587203847"), std::string::npos) << answer.reply.statusText();
    // "agent 80" proves that the second item ran after the first had failed. Nothing of alpha is
    // marked.
    EXPECT_EQ(marks(), (std::vector<std::string>{"agent 80", "package 1002", "package 1004"}));
    EXPECT_EQ(audits("54000041"), 1);  // the re-configure is audited too
}

// An item of 8 bytes: a whole-client re-configure.
TEST_F(ForcedCleanupRequest, ShortItemCleansTheWholeClient) {
    // The 8 bytes hold halvorn 2 and client 8. The zeros after them in the initialiser are not
    // sent, so the handler has to manage without a kind and a type.
    EXPECT_TRUE(cleaned(request(1, {{2, 8, 0, 0, 0, 0}}, 8)));
    EXPECT_EQ(marks(), (std::vector<std::string>{"agent 80", "client 8 Deleted", "client 8 Deleted Platform:4",
                                                 "package 1002", "package 1004"}));
    // The audit for a whole client, in contrast to the one for an agent: the short item is
    // recorded as what it did.
    EXPECT_EQ(audits("54000042"), 1);
}

// Each target forced or re-configured, each run on the world as it is: the
// reply, the marks, the event, the audit and the alert of each, whole.
TEST_F(ForcedCleanupRequest, EachTargetAnsweredWhole) {
    // The media-server case needs an accepting machine. The other cases do not depend on it.
    machineAnswers(0);
    // Most targets come forced and re-configured, which shows what the flag changes: the wording,
    // the event's number and, for an agent the client lacks, the error number. The marks of the
    // successful pairs are the same, since a re-configure sets them as well.
    struct Case {
        const char* what;
        uint32_t user;
        Target target;
        // When set, the job sits on an agent other than the target in the first of the two cases:
        // cleaning type 29 is refused for a job on subclient 400, which is of type 33. For a
        // single agent type the whole client must be idle.
        bool jobRunning;  // on subclient 400 of alpha's instance 40
        // Under "rows" a plus alone is a new row, and a minus followed by a plus with the same id
        // is a changed one. In the instance case subclientStatus goes from 0 to 4, the bit marks()
        // tests. Times are replaced by <time>.
        const char* outcome;
    } cases[] = {
        {"forced, one agent type", 1, {2, 5, 4, 29, 0, 1}, false, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=51 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000041 userId=1 text=0x54000041
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Linux File System)
alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=29 whomId=1 comment=Morvane successfully deleted. msgString=Morvane successfully deleted.
event severity=1 messageId=0x23000112 text=User admin de-configured Linux File System of client alpha by force.
)"},
        {"re-configure, one agent type", 1, {2, 5, 4, 29, 0, 0}, false, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=51 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000041 userId=1 text=0x54000041
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Linux File System)
alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=29 whomId=1 comment=Morvane successfully deleted. msgString=Morvane successfully deleted.
event severity=1 messageId=0x2300016E text=User admin re-configured Linux File System of client alpha.
)"},
        {"forced, an instance", 1, {2, 5, 4, 33, 40, 1}, false, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=400 clientId=5 appTypeId=33 instance=40 backupSet=0 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName= subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=400 clientId=5 appTypeId=33 instance=40 backupSet=0 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=0 subclientName= subclientStatus=4 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=400 attrName=Deleted Time attrType=7 attrVal=<time> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000041 userId=1 text=0x54000041
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File System)
  messageId=0x550000CF text=0x550000CF (orders)
alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=33 whomId=1 comment=Morvane successfully deleted. msgString=Morvane successfully deleted.
)"},
        {"forced, the whole client", 1, {2, 8, 4, 0, 0, 1}, false, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=1 componentNameId=8 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=8 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=80 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000042 userId=1 text=0x54000042
  messageId=0x550000CA text=0x550000CA (beta)
alert alertId=1020 condition=1011 halvornId=2 clientId=8 clientName=beta whomId=1 comment=Client successfully deleted. msgString=Client successfully deleted.
event severity=1 messageId=0x23000112 text=User admin de-configured All Agents of client beta by force.
)"},
        {"re-configure, the whole client", 1, {2, 8, 4, 0, 0, 0}, false, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=1 componentNameId=8 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=8 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=80 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000042 userId=1 text=0x54000042
  messageId=0x550000CA text=0x550000CA (beta)
alert alertId=1020 condition=1011 halvornId=2 clientId=8 clientName=beta whomId=1 comment=Client successfully deleted. msgString=Client successfully deleted.
event severity=1 messageId=0x2300016E text=User admin re-configured All of client beta.
)"},
        {"forced, the media server", 1, {2, 7, 2, 0, 0, 1}, false, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- simInstalledPackages id=2 ClientId=7 simPackageID=1004 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
+ simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
+ simInstalledPackages id=2 ClientId=7 simPackageID=1004 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records:
audit operation=0x54000040 userId=1 text=0x54000040
  messageId=0x550000D5 text=0x550000D5 (bz)
alert alertId=1020 condition=1011 halvornId=2 brankelId=7 brankelName=bz whomId=1 comment=Brankel successfully deleted. msgString=Brankel successfully deleted.
event severity=1 messageId=0x23000114 text=User admin de-configured media server bz by force.
)"},
        {"forced, an agent the client lacks", 1, {2, 5, 4, 22, 0, 1}, false, R"(answer: legacy, result 1
status code 0 request 0x29: The forced de-configure of Unknown on client alpha failed with error 587203847.
rows: none
records:
alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=22 whomId=1 comment=User [admin], Forced De-Configure for [alpha] failed.\nThe forced de-configure of Unknown on client alpha failed with error 587203847. msgString=User [admin], Forced De-Configure for [alpha] failed.\nThe forced de-configure of Unknown on client alpha failed with error 587203847.
event severity=2 messageId=0x23000113 text=User admin could not de-configure Unknown of client alpha by force: error 587203847.
)"},
        {"re-configure, an agent the client lacks", 1, {2, 5, 4, 22, 0, 0}, false, R"(answer: legacy, result 1
status code 0 request 0x29: The re-configure of Unknown on client alpha failed with error 67109308.
rows: none
records:
alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=22 whomId=1 comment=User [admin], Re-Configure for [alpha] failed.\nThe re-configure of Unknown on client alpha failed with error 67109308. msgString=User [admin], Re-Configure for [alpha] failed.\nThe re-configure of Unknown on client alpha failed with error 67109308.
event severity=2 messageId=0x2300016C text=User admin could not re-configure Unknown of client alpha: error 67109308.
)"},
        {"forced, an unknown client", 1, {2, 99, 4, 0, 0, 1}, false, R"(answer: legacy, result 1
status code 0 request 0x29: The forced de-configure of All Agents on client  failed with error 587203847.
rows: none
records:
alert alertId=1020 condition=1011 halvornId=2 clientId=99 whomId=1 comment=User [admin], Forced De-Configure for [] failed.\nThe forced de-configure of All Agents on client  failed with error 587203847. msgString=User [admin], Forced De-Configure for [] failed.\nThe forced de-configure of All Agents on client  failed with error 587203847.
event severity=2 messageId=0x23000113 text=User admin could not de-configure All Agents of client  by force: error 587203847.
)"},
        {"re-configure, an instance the client lacks", 1, {2, 5, 4, 22, 41, 0}, false, R"(answer: legacy, result 1
status code 0 request 0x29: The re-configure of instance  of Unknown on client alpha failed with error 524289.
rows: none
records:
alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=22 whomId=1 comment=User [admin], Re-Configure for [alpha] failed.\nThe re-configure of instance  of Unknown on client alpha failed with error 524289. msgString=User [admin], Re-Configure for [alpha] failed.\nThe re-configure of instance  of Unknown on client alpha failed with error 524289.
event severity=2 messageId=0x2300016B text=User admin could not re-configure instance  of Unknown on client alpha: error 524289.
)"},
        {"forced, a client the caller may not manage", 10, {2, 8, 4, 0, 0, 1}, false, R"(answer: legacy, result 1
status code 0 request 0x29: User [alice] does not have the right to [Agent Management] on [Client [8]]
rows: none
records:
alert alertId=1020 condition=12 halvornId=2 clientId=8 clientName=beta whomId=10 comment=Attempt to run emergency uninstall denied.\n\nUser [alice] does not have the right to [Agent Management] on [Client [8]]\n msgString=Attempt to run emergency uninstall denied.\n\nUser [alice] does not have the right to [Agent Management] on [Client [8]]\n
)"},
        {"forced, one agent type, a job running on the client",
         1,
         {2, 5, 4, 29, 0, 1},
         true,
         R"(answer: legacy, result 1
status code 0 request 0x29: Linux File System of client alpha cannot be de-configured: jobs are running on client alpha.
rows: none
records:
alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=29 whomId=1 comment=Linux File System of client alpha cannot be de-configured: jobs are running on client alpha. msgString=Linux File System of client alpha cannot be de-configured: jobs are running on client alpha.
)"},
        {"re-configure, an instance, a job running for its agent",
         1,
         {2, 5, 4, 33, 40, 0},
         true,
         R"(answer: legacy, result 1
status code 0 request 0x29: Instance orders of File System cannot be re-configured: jobs are running on client alpha (alpha).
rows: none
records:
alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=33 whomId=1 comment=Instance orders of File System cannot be re-configured: jobs are running on client alpha (alpha). msgString=Instance orders of File System cannot be re-configured: jobs are running on client alpha (alpha).
)"},
    };
    // The name appears in the texts about instance 40, as in "(orders)". Instance 41 gets none,
    // which is why its failure text has two spaces after the word "instance".
    seedInstance(40, "orders");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The jobs of an earlier case would refuse the later targets, so the tables are emptied
        // before the optional job is added.
        sql("DELETE FROM JMJobStats");
        sql("DELETE FROM JMJobInfo");
        if (c.jobRunning) {
            sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (900, 2)");
            sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (900, 2, 400)");
        }
        // Created after the job rows, so that the run starts from them.
        WorldCopies world;
        // Run 0 is the run without a denied read. The harness is the same as in the fault tests,
        // so the outcomes have the same form.
        const DeniedRun run = world.run(0, [&] {
            const LegacyAnswer answer = request(c.user, {c.target});
            return legacyAnswerText(answer.result, answer.reply);
        });
        EXPECT_EQ(run.outcome, c.outcome);
    }
}

// A forced de-configure of one file-system agent and of the media server,
// each with its reads denied in turn, each run on the world as it was: a
// read the request needs that fails answers a failure and keeps nothing.
TEST_F(ForcedCleanupRequest, EachReadFailingInTurn) {
    // Scripted as accepting, so that failures in the media-server part come from the denied reads
    // and not from the machine.
    machineAnswers(0);
    // Two targets that take different paths: an agent, whose marks go together, and a media
    // server, whose two packages are deactivated one after the other.
    const struct {
        const char* what;
        Target target;
        // Keyed by the number of the denied read. Key 0 holds the whole text of the undisturbed
        // run, the others just the lines that differ from it: a minus for a line that is gone, a
        // plus for a new one, "(9 more)" for further lost lines. An empty text means that the
        // denial changed nothing. byRead() spreads one text over several numbers, so {5, 9, 10,
        // 11} fills four keys. The numbers follow the order of the reads, so a read added to the
        // handler shifts the later ones.
        std::map<int, std::string> expected;
    } cases[] = {
        {"one agent type",
         {2, 5, 4, 29, 0, 1},
         byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=51 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000041 userId=1 text=0x54000041
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Linux File System)
alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=29 whomId=1 comment=Morvane successfully deleted. msgString=Morvane successfully deleted.
event severity=1 messageId=0x23000112 text=User admin de-configured Linux File System of client alpha by force.
)"},
                 {{1}, R"(- answer: legacy, result 0
- (9 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
)"},
                 {{2}, R"(-   messageId=0x550000CA text=0x550000CA (alpha)
+   messageId=0x550000CA text=0x550000CA ()
- alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=29 whomId=1 comment=Morvane successfully deleted. msgString=Morvane successfully deleted.
- (1 more)
+ alert alertId=1020 condition=1011 halvornId=2 clientId=5 appTypeId=29 whomId=1 comment=Morvane successfully deleted. msgString=Morvane successfully deleted.
+ event severity=1 messageId=0x23000112 text=User admin de-configured Linux File System of client  by force.
)"},
                 {{3}, R"(- answer: legacy, result 0
- (3 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000041 userId=1 text=0x54000041
- (4 more)
+ alert alertId=1020 condition=12 halvornId=2 clientId=5 clientName=alpha appTypeId=29 whomId=1 comment=Attempt to run emergency uninstall denied.\n\nThe rights of user [1] could not be checked: access to UMUsers.login is prohibited\n msgString=Attempt to run emergency uninstall denied.\n\nThe rights of user [1] could not be checked: access to UMUsers.login is prohibited\n
)"},
                 {{4}, R"(-   messageId=0x550000CE text=0x550000CE (Linux File System)
+   messageId=0x550000CE text=0x550000CE (Unknown)
- event severity=1 messageId=0x23000112 text=User admin de-configured Linux File System of client alpha by force.
+ event severity=1 messageId=0x23000112 text=User admin de-configured Unknown of client alpha by force.
)"},
                 {{5, 9, 10, 11}, R"()"},
                 {{6}, R"(- answer: legacy, result 0
- (3 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: Linux File System of client alpha cannot be de-configured: jobs are running on client alpha.
+ rows: none
- audit operation=0x54000041 userId=1 text=0x54000041
- (4 more)
+ alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=29 whomId=1 comment=Linux File System of client alpha cannot be de-configured: jobs are running on client alpha. msgString=Linux File System of client alpha cannot be de-configured: jobs are running on client alpha.
)"},
                 {{7, 8, 12, 13, 14, 15, 16, 17}, R"(- answer: legacy, result 0
- (3 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The forced de-configure of Linux File System on client alpha failed with error 587203847.
+ rows: none
- audit operation=0x54000041 userId=1 text=0x54000041
- (4 more)
+ alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=29 whomId=1 comment=User [admin], Forced De-Configure for [alpha] failed.\nThe forced de-configure of Linux File System on client alpha failed with error 587203847. msgString=User [admin], Forced De-Configure for [alpha] failed.\nThe forced de-configure of Linux File System on client alpha failed with error 587203847.
+ event severity=2 messageId=0x23000113 text=User admin could not de-configure Linux File System of client alpha by force: error 587203847.
)"}})},
        {"the media server",
         {2, 7, 2, 0, 0, 1},
         byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- simInstalledPackages id=2 ClientId=7 simPackageID=1004 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
+ simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
+ simInstalledPackages id=2 ClientId=7 simPackageID=1004 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records:
audit operation=0x54000040 userId=1 text=0x54000040
  messageId=0x550000D5 text=0x550000D5 (bz)
alert alertId=1020 condition=1011 halvornId=2 brankelId=7 brankelName=bz whomId=1 comment=Brankel successfully deleted. msgString=Brankel successfully deleted.
event severity=1 messageId=0x23000114 text=User admin de-configured media server bz by force.
)"},
                 {{1}, R"(- answer: legacy, result 0
- (11 more)
+ answer: legacy, result 1
+ no reply
+ rows: none
+ records: none
)"},
                 {{2}, R"(-   messageId=0x550000D5 text=0x550000D5 (bz)
- (2 more)
+   messageId=0x550000D5 text=0x550000D5 ()
+ alert alertId=1020 condition=1011 halvornId=2 brankelId=7 whomId=1 comment=Brankel successfully deleted. msgString=Brankel successfully deleted.
+ event severity=1 messageId=0x23000114 text=User admin de-configured media server  by force.
)"},
                 {{3}, R"(- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ rows: none
- audit operation=0x54000040 userId=1 text=0x54000040
- (3 more)
+ alert alertId=1020 condition=12 halvornId=2 brankelId=7 brankelName=bz whomId=1 comment=Attempt to run emergency uninstall denied.\n\nThe rights of user [1] could not be checked: access to UMUsers.login is prohibited\n msgString=Attempt to run emergency uninstall denied.\n\nThe rights of user [1] could not be checked: access to UMUsers.login is prohibited\n
)"},
                 {{4}, R"(- answer: legacy, result 0
- (11 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: Media server bz cannot be de-configured: jobs are running on media server bz.
+ rows: none
+ records: none
)"},
                 {{5, 6, 11, 12}, R"(- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The forced de-configure of media server bz failed with error 67109060.
+ rows: none
- audit operation=0x54000040 userId=1 text=0x54000040
- (3 more)
+ alert alertId=1020 condition=1011 halvornId=2 brankelId=7 brankelName=bz whomId=1 comment=User [admin], Forced De-Configure for [bz] failed.\nThe forced de-configure of media server bz failed with error 67109060. msgString=User [admin], Forced De-Configure for [bz] failed.\nThe forced de-configure of media server bz failed with error 67109060.
+ event severity=2 messageId=0x23000115 text=User admin could not de-configure media server bz by force: error 67109060.
)"},
                 {{7, 8, 9, 10}, R"()"},
                 {{13}, R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The forced de-configure of media server bz failed with error 67109316.
- - simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- + simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- audit operation=0x54000040 userId=1 text=0x54000040
- (3 more)
+ alert alertId=1020 condition=1011 halvornId=2 brankelId=7 brankelName=bz whomId=1 comment=User [admin], Forced De-Configure for [bz] failed.\nThe forced de-configure of media server bz failed with error 67109316. msgString=User [admin], Forced De-Configure for [bz] failed.\nThe forced de-configure of media server bz failed with error 67109316.
+ event severity=2 messageId=0x23000115 text=User admin could not de-configure media server bz by force: error 67109316.
)"},
                 {{14, 15}, R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The forced de-configure of media server bz failed with error 67109060.
- - simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- + simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- audit operation=0x54000040 userId=1 text=0x54000040
- (3 more)
+ alert alertId=1020 condition=1011 halvornId=2 brankelId=7 brankelName=bz whomId=1 comment=User [admin], Forced De-Configure for [bz] failed.\nThe forced de-configure of media server bz failed with error 67109060. msgString=User [admin], Forced De-Configure for [bz] failed.\nThe forced de-configure of media server bz failed with error 67109060.
+ event severity=2 messageId=0x23000115 text=User admin could not de-configure media server bz by force: error 67109060.
)"}})},
    };
    // The agent runs through 17 reads and the media server through 15. Read 6 of the agent and
    // read 4 of the media server show the cautious rule for jobs: a failed lookup is answered as
    // if jobs were running. For reads 13, 14 and 15 of the media server the lines of package 1004
    // are not among the lost ones, so it stays inactive although the request fails.
    for (const auto& c : cases) {
        // The denied runs include the whole request, from the handler's entry to its records, and
        // not just the deconfiguration.
        const std::map<int, std::string> outcomes = deletionReadsDeniedInTurn([&] { return request(1, {c.target}); });
        // Both maps are compared whole, so a change in the number of reads fails the test, even if
        // each outcome stays the same.
        EXPECT_EQ(outcomes, c.expected) << c.what;
    }
}

// The same forced de-configures with each write refused in turn, each run
// on the world as it was, its error lines kept: a write that fails answers
// a failure and keeps nothing.
TEST_F(ForcedCleanupRequest, EachWriteRefusedInTurn) {
    // An accepting machine again, so that a refused write is the only cause of failure.
    machineAnswers(0);
    // The same two targets as for the reads. The agent makes one write that counts here and the
    // media server two.
    const struct {
        const char* what;
        Target target;
        // Built like the map of the denied reads, with write numbers as keys. The media server's
        // write 1 deactivates package 1004 and write 2 package 1002: when write 2 is refused, the
        // lost lines are those of 1002 alone and 1004 stays inactive. The log shows the error as
        // 0x23000507 and the reply shows the same number as 587203847.
        std::map<int, std::string> expected;
    } cases[] = {
        {"one agent type",
         {2, 5, 4, 29, 0, 1},
         byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=51 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000041 userId=1 text=0x54000041
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Linux File System)
alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=29 whomId=1 comment=Morvane successfully deleted. msgString=Morvane successfully deleted.
event severity=1 messageId=0x23000112 text=User admin de-configured Linux File System of client alpha by force.
log:
error EvAlertEx: Alert [1020] condition [1011] client [5] agent [29] user [1] []
)"},
                 {{1}, R"(- answer: legacy, result 0
- (3 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The forced de-configure of Linux File System on client alpha failed with error 587203847.
+ rows: none
- audit operation=0x54000041 userId=1 text=0x54000041
- (4 more)
+ alert alertId=1020 condition=1011 halvornId=2 clientId=5 clientName=alpha appTypeId=29 whomId=1 comment=User [admin], Forced De-Configure for [alpha] failed.\nThe forced de-configure of Linux File System on client alpha failed with error 587203847. msgString=User [admin], Forced De-Configure for [alpha] failed.\nThe forced de-configure of Linux File System on client alpha failed with error 587203847.
+ event severity=2 messageId=0x23000113 text=User admin could not de-configure Linux File System of client alpha by force: error 587203847.
+ error ForcedDeconfiguration: Deconfiguring [29] of client [alpha] failed: [0x23000507].
+ error EvEvent: Minor event [0x23000113] [User admin could not de-configure Linux File System of client alpha by force: error 587203847.]
)"}})},
        {"the media server",
         {2, 7, 2, 0, 0, 1},
         byRead({{{0}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- simInstalledPackages id=2 ClientId=7 simPackageID=1004 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
+ simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
+ simInstalledPackages id=2 ClientId=7 simPackageID=1004 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records:
audit operation=0x54000040 userId=1 text=0x54000040
  messageId=0x550000D5 text=0x550000D5 (bz)
alert alertId=1020 condition=1011 halvornId=2 brankelId=7 brankelName=bz whomId=1 comment=Brankel successfully deleted. msgString=Brankel successfully deleted.
event severity=1 messageId=0x23000114 text=User admin de-configured media server bz by force.
log:
error EvAlertEx: Alert [1020] condition [1011] client [0] agent [0] user [1] []
)"},
                 {{1}, R"(- answer: legacy, result 0
- (6 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The forced de-configure of media server bz failed with error 587203847.
+ rows: none
- audit operation=0x54000040 userId=1 text=0x54000040
- (3 more)
+ alert alertId=1020 condition=1011 halvornId=2 brankelId=7 brankelName=bz whomId=1 comment=User [admin], Forced De-Configure for [bz] failed.\nThe forced de-configure of media server bz failed with error 587203847. msgString=User [admin], Forced De-Configure for [bz] failed.\nThe forced de-configure of media server bz failed with error 587203847.
+ event severity=2 messageId=0x23000115 text=User admin could not de-configure media server bz by force: error 587203847.
+ error ForcedDeconfiguration: Deconfiguring [1004] of client [bz] failed: [0x23000507].
+ error EvEvent: Minor event [0x23000115] [User admin could not de-configure media server bz by force: error 587203847.]
)"},
                 {{2}, R"(- answer: legacy, result 0
- (1 more)
+ answer: legacy, result 1
+ status code 0 request 0x29: The forced de-configure of media server bz failed with error 587203847.
- - simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- + simInstalledPackages id=1 ClientId=7 simPackageID=1002 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=0 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
- audit operation=0x54000040 userId=1 text=0x54000040
- (3 more)
+ alert alertId=1020 condition=1011 halvornId=2 brankelId=7 brankelName=bz whomId=1 comment=User [admin], Forced De-Configure for [bz] failed.\nThe forced de-configure of media server bz failed with error 587203847. msgString=User [admin], Forced De-Configure for [bz] failed.\nThe forced de-configure of media server bz failed with error 587203847.
+ event severity=2 messageId=0x23000115 text=User admin could not de-configure media server bz by force: error 587203847.
+ error ForcedDeconfiguration: Deconfiguring [1002] of client [bz] failed: [0x23000507].
+ error EvEvent: Minor event [0x23000115] [User admin could not de-configure media server bz by force: error 587203847.]
)"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Passing outcomeText keeps the log lines in each outcome, so the expected texts also fix
        // which package or agent the error names.
        const auto outcomes = deletionWritesRefusedInTurn([&] { return request(1, {c.target}); }, outcomeText);
        EXPECT_EQ(outcomes, c.expected);
    }
}

// The endpoint group 30 holds alpha and beta; its instance is of type 1.
class EndpointClientDeletion : public ForcedCleanupRequest {
protected:
    // Adds what a group removal reads beyond a single clean-up: the group with its members and
    // type, a halvorn, and a backup set for the subclients.
    void SetUp() override {
        ForcedCleanupRequest::SetUp();
        seedClientGroup(30, "Laptops");
        // Two members are the least that can show the rule of all or none: one can succeed before
        // the other fails.
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (30, 5), (30, 8)");
        sql("INSERT INTO APP_ClientGroupProp (componentNameId, attrName, attrVal) VALUES (30, 'EDC Instance Type', "
            "'1')");
        seedHalvorn(2, "Halvorn One").guid("guid").type(100);
        sql("INSERT INTO APP_BackupSetName (id, name, origHJId) VALUES (21, 'defaultBackupSet', 2)");
        // Gives beta a subclient of its own, so that a job can run on beta and its backup set can
        // be taken away without touching alpha.
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, backupSet) VALUES (800, 8, 33, 21)");
        // There is no WHERE, so subclient 400, seeded without a backup set, gets 21 too. A
        // subclient whose backup set does not exist fails the whole group, as
        // TheGroupsClientsGoAllOrNone shows.
        sql("UPDATE APP_Application SET backupSet = 21");
    }
    // Removes the clients of group 30 on behalf of the given user. The caller owns the
    // transaction: a result of 0 commits and another value rolls back, and this rollback is what
    // takes back the marks of alpha when beta fails.
    int remove(unsigned long user, std::string& error) {
        DBtran tran;
        EXPECT_EQ(tran.startTran(), 0);
        // The WholeApp object is a temporary. It lives until the end of this statement and so
        // through the whole call, but a reference to its app must not be kept beyond it.
        const int rc = EntityDeletionHandlers::of(WholeApp().app()).deleteEDCClients(30, 2, user, 41, error, tran);
        // Decided by the return code alone, since the error text can be empty or untouched on a
        // failure.
        if (rc == 0)
            tran.commitTran();
        else
            tran.rollbackTran();
        return rc;
    }
    // The removal by the administrator as text: its result and error text.
    std::string removal() {
        // Gives, for example, "answer: 0 []" on success. The text ends with a newline because
        // outcomeText() adds its own lines after it.
        std::string error;
        const int rc = remove(1, error);
        return "answer: " + std::to_string(rc) + " [" + error + "]\n";
    }
};

TEST_F(EndpointClientDeletion, TheGroupsClientsGoAllOrNone) {
    // Nothing has been removed yet, so this is the list each failing attempt must return to.
    const std::vector<std::string> before = marks();
    // A text set in advance shows whether the call writes the error at all. After the job refusal
    // it is empty, so it was overwritten; for the missing backup set it stays as it was.
    std::string error = "untouched";
    // A job on the second client: the first is not removed either.
    sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (901, 2)");
    // Subclient 800 is beta's, so alpha has no running job of its own and still has to stay.
    sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (901, 2, 800)");
    EXPECT_EQ(remove(1, error), -1);
    EXPECT_EQ(error, "");
    EXPECT_EQ(marks(), before);
    // Removing the job's main row is enough to free the client, although its row in JMJobStats
    // remains.
    sql("DELETE FROM JMJobInfo");
    // Alice may manage alpha only.
    EXPECT_EQ(remove(10, error), -1);
    // Unlike the job refusal, the missing right comes with a text for the caller.
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(marks(), before);

    // An agent whose backup set is gone fails the whole group, without a text.
    sql("UPDATE APP_Application SET backupSet = 99 WHERE id = 800");
    // Set again, because the attempts before this one have overwritten it.
    error = "untouched";
    EXPECT_EQ(remove(1, error), -1);
    EXPECT_EQ(error, "untouched");
    // Gives both subclients their backup set back, so that the next attempt gets as far as storing
    // the marks.
    sql("UPDATE APP_Application SET backupSet = 21");

    // A client whose clean cannot be stored fails the group with the clean's error number.
    sql("CREATE TRIGGER refused BEFORE INSERT ON APP_ClientProp BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Reset once more, so that the number checked below can only come from this attempt.
    error = "untouched";
    EXPECT_EQ(remove(1, error), -1);
    // The error text is the number in decimal: 0x23000507 becomes "587203847". The log lines in
    // the tests below show the same number in hexadecimal.
    EXPECT_EQ(error, std::to_string(0x23000507)) << "its decimal error number";
    EXPECT_EQ(marks(), before);
    // The trigger refuses all inserts of client marks, so the final attempt could not succeed with
    // it in place.
    sql("DROP TRIGGER refused");

    // The same call that failed four times now succeeds, which shows that the refusals above came
    // from the conditions set for them and left nothing behind.
    ASSERT_EQ(remove(1, error), 0) << error;
    // Both clients and their three agents are marked. The two packages of client 7 are still
    // active, since bz is not in the group.
    EXPECT_EQ(marks(), (std::vector<std::string>{"agent 50", "agent 51", "agent 80", "client 5 Deleted",
                                                 "client 5 Deleted Platform:4", "client 8 Deleted",
                                                 "client 8 Deleted Platform:4", "package 1002", "package 1004"}));
}

// The group's clients removed with each read denied in turn, each run on
// the world as it was, its error lines kept: a read the removal needs that
// fails removes no client.
TEST_F(EndpointClientDeletion, EachReadDeniedInTurn) {
    // The local variable has the same name as the method and hides it, so the method is called
    // through this. Without that, the name would mean the variable itself.
    const AnswerText removal = [&] { return this->removal(); };
    WorldCopies world;
    // The undisturbed run does two things: its outcome is what the others are compared with, and
    // its number of reads sets how many runs follow.
    const DeniedRun whole = world.run(0, removal, outcomeText);
    std::map<int, std::string> outcomes{{0, whole.outcome}};
    // Runs are numbered from 1, one for each read of the undisturbed run. A denied run may end
    // early, but it starts from the same world as the others.
    for (int nth = 1; nth <= whole.reads; ++nth)
        outcomes[nth] = linesChanged(whole.outcome, world.run(nth, removal, outcomeText).outcome);
    // The 40 reads fall into phases. Up to 10 they concern the group, the backup sets, the rights
    // and the jobs of both clients, and from 16 on the marks. Reads 33 to 40 belong to beta's
    // deconfiguration, at a point where alpha's is already done, and still "rows: none" is
    // expected: the rollback takes alpha back too. 67109308 in the answer and 0x40001BC in the log
    // are the same number.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: 0 []
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=5 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=8 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=8 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=51 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=50 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=80 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
                                {{1}, R"(- answer: 0 []
- (8 more)
+ answer: -1 [the clients of the group could not be read (-1)]
+ rows: none
)"},
                                {{2, 5, 9}, R"(- answer: 0 []
- (8 more)
+ answer: -1 []
+ rows: none
)"},
                                {{3, 4, 8, 13, 30}, R"()"},
                                {{6}, R"(- answer: 0 []
- (8 more)
+ answer: -1 [The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
+ rows: none
+ log:
+ error EvSecurityMgr: Rights check [canManageClient] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
+ error deleteEDCClients: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
                                {{7}, R"(- answer: 0 []
- (8 more)
+ answer: -1 []
+ rows: none
+ log:
+ error JobManager: access to APP_Application.clientId is prohibited
+ error deleteEDCClients: Cannot Force De-Configure alpha, jobs are running on client [alpha]
)"},
                                {{10}, R"(- answer: 0 []
- (8 more)
+ answer: -1 []
+ rows: none
+ log:
+ error JobManager: access to APP_Application.clientId is prohibited
+ error deleteEDCClients: Cannot Force De-Configure beta, jobs are running on client [beta]
)"},
                                {{11, 12, 14, 15, 28, 29, 31, 32}, R"(- answer: 0 []
- (8 more)
+ answer: -1 [67109060]
+ rows: none
)"},
                                {{16, 17, 18, 19, 23, 27}, R"(- answer: 0 []
- (8 more)
+ answer: -1 [587203847]
+ rows: none
+ log:
+ error ForcedDeconfiguration: Deconfiguring [0] of client [alpha] failed: [0x23000507].
)"},
                                {{20, 21, 22, 24, 25, 26}, R"(- answer: 0 []
- (8 more)
+ answer: -1 [67109308]
+ rows: none
+ log:
+ error ForcedDeconfiguration: Deconfiguring [0] of client [alpha] failed: [0x40001BC].
)"},
                                {{33, 34, 35, 36, 40}, R"(- answer: 0 []
- (8 more)
+ answer: -1 [587203847]
+ rows: none
+ log:
+ error ForcedDeconfiguration: Deconfiguring [0] of client [beta] failed: [0x23000507].
)"},
                                {{37, 38, 39}, R"(- answer: 0 []
- (8 more)
+ answer: -1 [67109308]
+ rows: none
+ log:
+ error ForcedDeconfiguration: Deconfiguring [0] of client [beta] failed: [0x40001BC].
)"}}));
}

// The job manager's tables out of reach: one that cannot be reached, or
// whose jobs cannot be read, removes no client, the whole run compared.
TEST_F(EndpointClientDeletion, AJobTableOutOfReachRemovesNoClient) {
    // The two tables fail at different points. Without JMJobInfo the job manager cannot be set up
    // and the caller gets a text. Without JMJobStats it is set up, but the lookup fails, counts as
    // running jobs, and leaves the error text empty.
    const struct {
        const char* table;
        const char* outcome;
    } cases[] = {
        {"JMJobInfo", R"(answer: -1 [The job manager could not be reached.]
rows: none
records: none
log:
error JobManager: no such table: JMJobInfo
error deleteEDCClients: Unable to init with Job Manager for Re-Configure alpha
)"},
        {"JMJobStats", R"(answer: -1 []
rows: none
records: none
log:
error JobManager: no such table: JMJobStats
error deleteEDCClients: Cannot Force De-Configure alpha, jobs are running on client [alpha]
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Each case compares with its own snapshot, so the changes shown are those of its own
        // removal.
        const RowSnapshot before = RowSnapshot::take();
        // Declared outside the block because it is used after the table is back.
        std::string answer;
        {
            // The object takes the table away for the length of the block. Just the removal runs
            // inside, and the second snapshot is taken after the block has ended.
            const FailingRead absent(c.table, FailingRead::kNoTable);
            answer = removal();
        }
        EXPECT_EQ(outcomeText(answer, before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

// The group's clients removed with each write refused in turn, each run on
// the world as it was, its error lines kept: a write that fails removes no
// client.
TEST_F(EndpointClientDeletion, EachWriteRefusedInTurn) {
    // A world of its own for the run without a refusal and for the refused ones, so that no
    // refusal meets what another run has left.
    WorldCopies world;
    const auto outcomes = writesRefusedInTurnOn(
        world, [&] { return removal(); }, outcomeText);
    // There are seven writes, one for each row of the undisturbed run: 1 to 4 are alpha's two
    // client marks and two agents, 5 to 7 beta's two client marks and its agent. The log names the
    // client that failed, but for beta's writes alpha's four rows must be gone as well.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: 0 []
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=5 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=8 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=8 attrName=Deleted Platform:4 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=51 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=50 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=80 attrName=Deleted attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
                                {{1, 2, 3, 4}, R"(- answer: 0 []
- (8 more)
+ answer: -1 [587203847]
+ rows: none
+ log:
+ error ForcedDeconfiguration: Deconfiguring [0] of client [alpha] failed: [0x23000507].
)"},
                                {{5, 6, 7}, R"(- answer: 0 []
- (8 more)
+ answer: -1 [587203847]
+ rows: none
+ log:
+ error ForcedDeconfiguration: Deconfiguring [0] of client [beta] failed: [0x23000507].
)"}}));
}

// Tells an empty group from a missing one. With no members there is nothing to remove and the call
// succeeds with 0. Once the group's own row is gone as well, the same call fails with -1, so a
// wrong group id is not taken for an empty group.
TEST_F(EndpointClientDeletion, AGroupWithoutClients) {
    sql("DELETE FROM APP_ClientGroupAssoc");
    std::string error;
    EXPECT_EQ(remove(1, error), 0);
    sql("DELETE FROM APP_ClientGroup");
    EXPECT_EQ(remove(1, error), -1);
}

}  // namespace clean_client_test
