/*
 * Drives the client name control request through its handler and checks the answer, the changed
 * rows, the alerts, audits and log lines, and the messages sent to other machines. Operation 138
 * repoints the clients of an old central-server host, 139 does so for a given list and can migrate
 * them, and 147 renames the central server itself. The base fixture seeds the rows and a scripted
 * peer that every reachable machine name leads to; a test scripts the peer, sends the request and
 * compares the result. The derived fixture packs three successful requests into parameterless
 * runs, so that helpers can repeat them with one read or write refused at a time. Cases in one
 * test share a database, so each loop puts back the rows, the peer and the settings before its
 * next case.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "catalogue/messages/HalvornMigration.h"
#include "msg/EVGui.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/services/InstallManagerService.h"
#include "platform/services/KZRemoteClientUpdate.h"
#include "platform/services/OnDemandServiceClient.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace server_host_name_test {

namespace Req = EVGui::ClientNameControlReqFields;
namespace Resp = EVGui::ClientNameControlRespFields;

// The user that SetUp seeds under id 1 and that each envelope carries. It comes back in the
// expected texts as whomId=1 of the alerts and userId=1 of the audits, so another id here would
// change those texts too.
constexpr uint32_t kAdmin = 1;
// The message type that tells a client its new names. It is 151035921 in the expected texts below,
// both in the list of told clients and in the "asked" lines of the migrations.
constexpr uint32_t kUpdate = KZRemoteClientUpdate::kUpdateNames;

// Builds an expected text with the same event class that formats catalogue messages: the arguments
// are streamed in order, then the message id is formatted. For example CentralServersNotFollowing
// with "Halvorn Two, Halvorn Three" and the text of CentralServerHostNameInvalid gives "The
// central servers [Halvorn Two, Halvorn Three] cannot follow the host-name change: The new
// central-server host name is not valid." Without arguments the message is formatted as it stands.
std::string localized(unsigned long id, const std::vector<std::string>& arguments = {}) {
    EvEvent event;
    for (const std::string& argument : arguments) event << argument;
    return event.evPrintf(id);
}

// The central server cs.old.example (client 2) with the clients alpha and
// beta that run the base package, the NAS client filer, the pseudo client
// ghost, and two other central servers (Halvorns 3 and 4); one scripted
// peer answers for every machine and service.
class ServerHostName : public ServerDbTest {
protected:
    // Seeds rows with fixed ids, because the tests select by id (5 to 8 for the clients, 2 for the
    // server) and the expected texts print the ids. Adding a row here can shift automatic ids in
    // those texts, such as id=2 of alpha's installed package.
    void SetUp() override {
        // The base fixture goes first: the seeding and the settings file below use the database
        // and the temporary directory it provides.
        ServerDbTest::SetUp();
        // The handler checks the rights of the requesting user against the user table. With that
        // read denied the whole request ends with "The rights of user [1] could not be checked",
        // so this row has to exist for any case to get further.
        seedUser(1, "Administrator", "admin");
        // Halvorn 2 is the server the requests are made for; its own machine is client 2. Its GUID
        // guid-2 differs from the one a test later gives to client 2, so the two sources of a GUID
        // can be told apart in the messages.
        seedHalvorn(2, "Halvorn One").client(2).guid("guid-2");
        // Halvorns 3 and 4 sit on clients 9 and 10, whose hosts lead to the scripted peer. They
        // are the servers that must agree to a rename, and Halvorn 3 is also the source server of
        // a migrated client.
        seedHalvorn(3, "Halvorn Two").client(9).guid("guid-3");
        seedHalvorn(4, "Halvorn Three").client(10).guid("guid-4");
        // Clients 5 to 8 name cs.old.example as their central server, so they are the ones a
        // change of that name concerns. The server's own row names itself, and clients 9 and 10
        // name their own hosts, which is why a request that lists client 9 finds nothing to
        // repoint.
        sql("INSERT INTO APP_Client (id, name, net_hostname, oqHostName) VALUES (2, 'server', 'cs.old.example', "
            "'cs.old.example'), (5, 'alpha', 'alpha.example', 'cs.old.example'), (6, 'beta', 'beta.example', "
            "'cs.old.example'), (7, 'filer', 'filer.example', 'cs.old.example'), (8, 'ghost', 'ghost.example', "
            "'cs.old.example'), (9, 'server2', 'cs2.example', 'cs2.example'), (10, 'server3', 'cs3.example', "
            "'cs3.example')");
        // This agent sets the filer apart from alpha. Both have package 1 active, yet only alpha
        // is sent a message about its new names; the filer's row is changed without contacting it.
        seedAgent(7, 13);
        // Alpha and beta hold different package ids, 1 and 1002, and both are told their new
        // names. The ghost has no row at all here. The order of the values also matters: alpha's
        // row is the second and so gets id 2, which the expected texts of the failed migrations
        // print.
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (2, 1, 1), (5, 1, 1), (6, "
            "1002, 1), (7, 1, 1)");
        // Done last, and done again by the tests between their cases, so it must not touch the
        // database.
        SetUpPeerSettings();
    }
    // A fresh peer and the settings that name it for every host.
    void SetUpPeerSettings() {
        // Replacing the object drops the old peer together with the answers it still held and the
        // messages it recorded. Checks such as "nothing was received" therefore count from the
        // last call of this method, not from the start of the test.
        peer = std::make_unique<ClientPeer>();
        // The same path is used at each call, and it is kept in a member because some tests append
        // their own section to the file.
        settings = tempDir().file("platform.ini");
        // Opening for output empties the file, so a section that an earlier case appended, or a
        // host name that a rename stored, does not leak into the next case.
        std::ofstream file(settings);
        // This section is the directory in which the code looks up how to reach a machine or
        // service by name; a name without an entry is reported as not reached.
        file << "[ClientMachines]\n";
        // Every name gets the same port, so one peer sees all traffic in one sequence and the
        // tests can check the order across machines. The filer, the ghost and FirewallControl are
        // left out; that is why a successful rename of the server logs twice that
        // 'FirewallControl' has no entry in the client directory.
        for (const char* host : {"alpha.example", "beta.example", "cs2.example", "cs3.example", "InstallManager"})
            file << host << " = 127.0.0.1:" << peer->port() << "\n";
        // These entries make the old and the new server name resolvable without a real name
        // service. A name that is not listed, such as nowhere.example, serves as the host that
        // cannot be resolved.
        file << "[HostNames]\ncs.new.example = 10.0.0.7\ncs.old.example = 10.0.0.6\n";
        // Closing flushes the text to disk. The file is handed over on the next line, so text
        // still in the stream's buffer at that point could be lost to the reader.
        file.close();
        // Repeated even though the path is the same, after the file was written anew with the port
        // of the new peer. Tests that append a section make the same call again after their
        // append.
        KZPlatformInfo::setSettingsFile(settings);
    }
    void TearDown() override {
        // The settings path is set through a static call and so outlives the fixture object. It is
        // turned away from this test's file before the base fixture cleans up, so that a later
        // test does not go on using it.
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    // Gives four names in the fixed order alpha, beta, filer, ghost, which the expected lists rely
    // on. After a run in which only beta refuses, the result is new, old, new, old. The central
    // server's own row and clients 9 and 10 lie outside the range.
    static std::vector<std::string> serverHosts() {
        return column("SELECT oqHostName FROM APP_Client WHERE id BETWEEN 5 AND 8 ORDER BY id");
    }

    // The client name control request of `operation`; its answer, and in
    // `whole` (when given) the run's whole outcome.
    EVGui::ClientNameControlResp send(long operation, const std::string& oldName, const std::string& newName,
                                      const std::vector<int64_t>& clients,
                                      const std::vector<std::pair<FkField, int64_t>>& numbers = {},
                                      std::string* whole = nullptr) {
        // Fields are set one by one from the parameters, then the handler is called directly. The
        // checks in here are of the non-fatal kind, so the answer is still decoded and returned
        // when one of them does not hold.
        EVGui::ClientNameControlReq request;
        // The request is made for Halvorn 2, the local server of these tests. A migrated client
        // ends up with 2 as its owner, and a client whose owner is 2 already is refused.
        request.setint64(Req::halvornId, 2);
        request.setint64(Req::operationType, operation);
        request.setstring(Req::oldName, oldName);
        request.setstring(Req::newName, newName);
        // An empty list leaves the field unset and does not send a list of length zero. Operations
        // 138 and 147 are sent that way, while 139 carries its clients here.
        if (!clients.empty()) request.setlistint64(Req::clientIds, clients);
        // Extra number fields, such as migration or keepChangeOnClientFailure, are written last. A
        // pair that names a field already set above would therefore replace that value.
        for (const auto& [field, value] : numbers) request.setint64(field, value);
        Envelope env;
        // The envelope tells the handler who asks. The rights check, the alerts and the audits all
        // refer to this user.
        env->userId = kAdmin;
        // Capturing starts before the handler is called, since the check for the open transaction
        // further down can only see lines logged while the capture exists.
        const EvLogCapture log;
        // Taken directly before the call, so that the difference to the second snapshot holds what
        // the handler changed and none of the rows that a test prepared.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgClientNameControl", request, env);
        // The second snapshot is taken only when the caller wants the whole outcome, and it is
        // taken before the answer is decoded. The text joins the raw XML answer with the changed
        // rows, records and log lines.
        if (whole)
            *whole = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        // The handler's own result is 0 even when the request is refused; success or failure is
        // carried by the error info inside the answer. Tests must therefore look at outcome() and
        // not at this value.
        EXPECT_EQ(answer.result, 0);
        // The message is one the server logs when a request finishes without ending the
        // transaction it started. Looking for it here covers each case that goes through send, the
        // refused ones included.
        EXPECT_FALSE(log.contains("own transaction left open")) << "the worker ends its transaction itself";
        // The typed answer is returned by value, so callers can pass it on to outcome and
        // clientErrors, which take it by reference.
        return answer.decode<EVGui::ClientNameControlResp>();
    }

    // Reduces the answer to its error code and text. In these tests 1 stands for a request that
    // was carried out, 0 for a failure and 16 for other central servers that cannot follow; -1 is
    // not a code of the handler but marks an answer without error info.
    static std::pair<int64_t, std::string> outcome(EVGui::ClientNameControlResp& response) {
        // Asked with false, the accessor can give a null pointer, so the result is tested before
        // use.
        const auto* error = response.getObjectAccessor<EVGui::ErrorInfo>(false, Resp::errorInfo);
        // A code that no case expects, so an answer without error info shows up as a difference
        // and is not mistaken for a failure with code 0.
        if (!error) return {-1, ""};
        return {error->getint64(EVGui::ErrorInfoFields::errorCode),
                error->getstring(EVGui::ErrorInfoFields::errorString)};
    }
    // Client id and text of each entry of the client error list.
    static std::vector<std::pair<int64_t, std::string>> clientErrors(EVGui::ClientNameControlResp& response) {
        // Stays empty when the answer has no error list, so a run without failed clients can be
        // compared with an empty vector. The entries keep the order in which the answer holds
        // them.
        std::vector<std::pair<int64_t, std::string>> out;
        // The list pointer may be null when no client failed; the loop is then skipped.
        if (auto* list = response.getlistobject<EVGui::ClientError>(Resp::clientErrors, false))
            for (EVGui::ClientError& entry : *list) {
                // The text sits one level deeper, in an error info of its own for each client.
                // That inner object can be absent as well.
                const auto* info =
                    entry.getObjectAccessor<EVGui::ErrorInfo>(false, EVGui::ClientErrorFields::errorInfo);
                // An entry without error info still counts, with an empty text, so that a client
                // reported without a reason is not lost from the comparison. The code of the inner
                // error info is not part of the result.
                out.emplace_back(entry.getint64(EVGui::ClientErrorFields::clientId),
                                 info ? info->getstring(EVGui::ErrorInfoFields::errorString) : "");
            }
        return out;
    }

    // Owned by the fixture and replaced by SetUpPeerSettings. A reference or a list of received
    // messages taken from it must not be used after that call.
    std::unique_ptr<ClientPeer> peer;
    // Path of the settings file of this test. Tests append to it or compare against what the
    // server stored in it.
    std::string settings;
};

// Builds a reply whose type is the request's type plus one and whose payload starts with a
// four-byte big-endian status. For example status(kUpdate, 9) is a message of type 151035922 with
// the bytes 00 00 00 09. The texts are attached unchanged, so a caller that needs a terminating
// zero has to include it and give the string an explicit length.
PeerReply status(uint32_t type, uint32_t value, const std::string& texts = "") {
    return ClientPeer::single(type + 1, ClientPeer::be32(value) + texts);
}

// `peer` answering each step of a migrated client: its owner places the
// certificate of folder certs-3, then `sync`, the client update, `source`
// and the certificate's removal.
void answerMigration(ClientPeer& peer, const PeerReply& sync, const PeerReply& source) {
    using Odshjm = ODSHJMClientForRemoteOQ;
    // The explicit length of 10 is needed because the payload contains zero bytes, at which a
    // plain C string would end: "certs-3" and its zero make 8 bytes, "4" and its zero make 2. The
    // literal is split in two because "\0" directly followed by the digit 4 would be read as one
    // octal escape.
    peer.on(Odshjm::kApplyOwnerCertificate, {status(Odshjm::kApplyOwnerCertificate, 0,
                                                    std::string("certs-3\0"
                                                                "4\0",
                                                                10))});
    // The package sync comes before the names are told. If this reply carries a status other than
    // 0, the client is not told and its old name comes back.
    peer.on(InstallManagerService::kSyncPackages, {sync});
    // Telling the names succeeds in each scripted migration, so failures in those tests come from
    // the sync, the source server or the configuration.
    peer.on(kUpdate, {status(kUpdate, 0)});
    // The source server's reply decides whether the client is reported as failed, but not whether
    // it keeps its new name: at this point the client has already been told.
    peer.on(Odshjm::kPostRepointing, {source});
    // Scripted for failed runs too. The removal is asked for even when the package sync failed and
    // the steps between were left out, so the placed certificate is cleaned up on both paths.
    peer.on(Odshjm::kRemoveSourceCertificate, {status(Odshjm::kRemoveSourceCertificate, 0)});
}

// The migration of client alpha from cs.old.example to cs.new.example.
EVGui::ClientNameControlReq alphaMigration(int64_t sourceConfiguration) {
    // Returned as a request object and not sent, so that callers can add fields, run it through a
    // refusal helper, or call the handler and keep the raw answer.
    EVGui::ClientNameControlReq request;
    request.setint64(Req::halvornId, 2);
    // Operation 139 works on the listed clients only. The list below holds just alpha, so beta,
    // filer and ghost must keep their old host name in each migration.
    request.setint64(Req::operationType, 139);
    request.setstring(Req::oldName, "cs.old.example");
    request.setstring(Req::newName, "cs.new.example");
    request.setlistint64(Req::clientIds, {5});
    // This flag turns the repointing into a migration. Without it the same operation changes the
    // name and tells the client, but takes no certificate, sync or source step.
    request.setint64(Req::migration, 1);
    // Chooses what the source server is asked to do with the client afterwards: the cases that
    // deconfigure it pass 2, the one that disables it passes 3.
    request.setint64(Req::sourceConfiguration, sourceConfiguration);
    return request;
}

// The repointing of every client of cs.old.example to cs.new.example, the
// central server's own rename to it, and alpha's migration from its source
// server (Halvorn 3), each with its peers answering afresh.
class ServerHostNameRuns : public ServerHostName {
protected:
    // Each run starts with its own peer, because the refusal helpers call it many times and a peer
    // that had used up its answers, or still held unused ones, would make a later run depend on an
    // earlier one.
    XmlAnswer repointing() {
        SetUpPeerSettings();
        // One list of answers for alpha and one for beta, the two clients that are contacted. The
        // filer's row changes without a message, so no third list is needed.
        peer->onEach(kUpdate, {{status(kUpdate, 0)}, {status(kUpdate, 0)}});
        EVGui::ClientNameControlReq request;
        request.setint64(Req::halvornId, 2);
        // Operation 138 takes its clients from the old name and not from a list, so no client ids
        // are set in this request.
        request.setint64(Req::operationType, 138);
        request.setstring(Req::oldName, "cs.old.example");
        request.setstring(Req::newName, "cs.new.example");
        Envelope env;
        env->userId = kAdmin;
        // The raw answer is returned unchecked. The refusal helpers turn it into text themselves,
        // and many of their runs are expected to answer a failure.
        return callXml("onMsgClientNameControl", request, env);
    }
    // The rename takes two rounds with the other servers: first each is asked whether it can
    // follow, then, once the local change stands, each is told to follow. Both rounds need answers
    // here for the undisturbed run to succeed.
    XmlAnswer centralRename() {
        SetUpPeerSettings();
        using Odshjm = ODSHJMClientForRemoteOQ;
        // Halvorn 3 and Halvorn 4 each give one consent. Without both, the answer would have code
        // 16 and the database would stay as it was.
        peer->onEach(Odshjm::kCanChangeName,
                     {{status(Odshjm::kCanChangeName, 0)}, {status(Odshjm::kCanChangeName, 0)}});
        // The second round is used only after the database and the settings were changed. A
        // refusal here no longer undoes the rename; the server in question is merely named in the
        // answer.
        peer->onEach(Odshjm::kChangeName, {{status(Odshjm::kChangeName, 0)}, {status(Odshjm::kChangeName, 0)}});
        EVGui::ClientNameControlReq request;
        request.setint64(Req::halvornId, 2);
        // Operation 147 concerns the server's own host name. The clients that named the old host
        // follow in the database and get a work item; they are not contacted during the request.
        request.setint64(Req::operationType, 147);
        request.setstring(Req::oldName, "cs.old.example");
        request.setstring(Req::newName, "cs.new.example");
        Envelope env;
        env->userId = kAdmin;
        return callXml("onMsgClientNameControl", request, env);
    }
    // Expects that alpha's owner is already set to Halvorn 3, which the calling test inserts
    // before the first run. The undisturbed run changes that owner to 2.
    XmlAnswer migration() {
        SetUpPeerSettings();
        // Both variable replies are successes, so a failure in a run comes from the read or write
        // the helper refused.
        answerMigration(*peer, status(InstallManagerService::kSyncPackages, 0),
                        status(ODSHJMClientForRemoteOQ::kPostRepointing, 0));
        Envelope env;
        env->userId = kAdmin;
        // The source is asked to deconfigure the client (value 2), and no configuration on this
        // server is requested.
        return callXml("onMsgClientNameControl", alphaMigration(2), env);
    }
};

// Clients repointed to a new central-server host name: every selected
// client's name changes at once, then each client is told; a client that
// refuses, drops the session or does not answer gets its old name back and
// an entry in the list, and the others keep theirs.
TEST_F(ServerHostName, RepointsClientsAndUndoesTheFailedOnes) {
    const std::string oldHost = "cs.old.example", newHost = "cs.new.example";
    const std::string someFailed = localized(Msg::SomeClientsNotRenamed);
    // The inner message is formatted first and becomes the argument of the outer one. Clients that
    // refuse with a status and clients that drop the session get the same text, so a single
    // expectation serves both.
    const std::string stepFailed =
        localized(Msg::CentralServerNamesNotTaken, {localized(Msg::CentralServerNamesNotUpdated)});
    // One repointing and what is expected of it in the answer, the client rows and the alerts.
    struct Case {
        const char* name;
        // An empty list is sent as operation 138, any other as operation 139 with these ids.
        std::vector<int64_t> clients;
        // One inner list for each contacted client, in the order of contact. In the case with
        // clients 5, 6 and 7 there are still two lists, since the filer is not contacted.
        std::vector<std::vector<PeerReply>> answers;  // alpha's, then beta's
        // With 1, the names stay changed even for a client that failed, and the answer then
        // reports neither a text nor a client error.
        int64_t keepOnFailure;                        // field 3/3
        // Is 1 when a selected client keeps its new name, also if others failed. It turns 0 when
        // the contacted clients all failed, or when nothing matched the old host.
        int64_t code;
        std::string text;
        std::vector<std::pair<int64_t, std::string>> errors;
        std::vector<std::string> hosts;  // of clients 5 to 8
        // Number of host-name alerts. Each client that took the new name raises one, so two
        // successes give 2, one refusal leaves 1, and the filer adds none unless a setting asks
        // for it.
        size_t alerts;
    };
    // The ghost keeps the old name even when all clients of the old host are repointed, because
    // this operation does not change the pseudo client's row. The filer in third place does move.
    const std::vector<std::string> allMoved = {newHost, newHost, newHost, oldHost};
    // In "one of three fails" alpha answers 0 and beta answers 9: beta gets the old name back,
    // alpha and the filer keep the new one, and the code is still 1 with one alert. If alpha hangs
    // up as well, nothing is left of the change and the code is 0. Listing only the server's own
    // client 2 succeeds without changing a row, whereas client 9, which names another host, makes
    // the request fail.
    const Case cases[] = {
        {"all succeed", {}, {{status(kUpdate, 0)}, {status(kUpdate, 0)}}, 0, 1, "", {}, allMoved, 2},
        {"one of three fails",
         {5, 6, 7},
         {{status(kUpdate, 0)}, {status(kUpdate, 9)}},
         0,
         1,
         someFailed,
         {{6, stepFailed}},
         {newHost, oldHost, newHost, oldHost},
         1},
        {"every counted client fails",
         {5, 6},
         {{ClientPeer::hangUp()}, {status(kUpdate, 9)}},
         0,
         0,
         someFailed,
         {{5, stepFailed}, {6, stepFailed}},
         {oldHost, oldHost, oldHost, oldHost},
         0},
        {"kept on failure", {}, {{status(kUpdate, 0)}, {status(kUpdate, 9)}}, 1, 1, "", {}, allMoved, 1},
        {"the server's own client listed", {2}, {{}}, 0, 1, "", {}, {oldHost, oldHost, oldHost, oldHost}, 0},
        {"no client of the old host",
         {9},
         {{}},
         0,
         0,
         localized(Msg::ClientPropertiesNotSet),
         {},
         {oldHost, oldHost, oldHost, oldHost},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answers are scripted before sending, since the handler contacts the clients while
        // the call runs.
        peer->onEach(kUpdate, c.answers);
        // An empty list selects the operation for all clients, so the operation number and the
        // list cannot contradict each other in a case.
        EVGui::ClientNameControlResp response = send(c.clients.empty() ? 138 : 139, oldHost, newHost, c.clients,
                                                     {{Req::keepChangeOnClientFailure, c.keepOnFailure}});
        EXPECT_EQ(outcome(response), std::make_pair(c.code, c.text));
        // Compares ids and texts in order, which also shows that successful clients are not
        // listed.
        EXPECT_EQ(clientErrors(response), c.errors);
        EXPECT_EQ(serverHosts(), c.hosts);
        // The number is 0x530000B2, the comment id seen in the full expected texts. Counting
        // distinct alert keys is necessary because one alert holds several rows with this id: the
        // second alert repeats alpha's comment and adds beta's, and each comment has further rows
        // for its arguments.
        EXPECT_EQ(number("SELECT COUNT(DISTINCT alertKey) FROM EvAlertComments WHERE commentMessageId = 1392509106"),
                  static_cast<long long>(c.alerts));
        // Puts the names back by id and not by their current value, since a case leaves a mixture
        // of old and new names. The rows of clients 2, 9 and 10 were not changed and need no
        // reset.
        sql("UPDATE APP_Client SET oqHostName = 'cs.old.example' WHERE id BETWEEN 5 AND 8");
        // The alert count above looks at the whole table, so alerts of a finished case would be
        // added to those of the next one.
        for (const char* table : {"EvAlertComments", "EvAlerts"}) sql(std::string("DELETE FROM ") + table);
        SetUpPeerSettings();
    }
}

// Each client that runs the base package is told its id, its host, the new
// central-server host, the server's client name and the server's GUID: its
// client's, or the Halvorn's when the setting asks.
TEST_F(ServerHostName, EachClientIsToldItsIdAndTheNewNames) {
    // Client 2 is seeded with no GUID of its own. It gets one here that differs from the Halvorn's
    // guid-2, so that the message shows which of the two was used.
    sql("UPDATE APP_Client SET GUID = 'guid-client-2' WHERE id = 2");
    // Two runs of the same request under different settings; nothing but the last text of each
    // message may differ.
    const struct {
        const char* what;
        const char* setting;
        // Each entry is the message type, a space and the payload with its unprintable bytes
        // escaped. The payload begins with the client id in four big-endian bytes, so 5 appears as
        // \x00\x00\x00\x05, and the texts after it each end in a zero byte. The last one is
        // guid-client-2 by default and guid-2 when the setting asks for the Halvorn's.
        std::vector<std::string> told;
    } cases[] = {
        {"the server client's GUID",
         "",
         {R"(151035921 \x00\x00\x00\x05alpha.example\x00\x00\x00server\x00cs.new.example\x00guid-client-2\x00)",
          R"(151035921 \x00\x00\x00\x06beta.example\x00\x00\x00server\x00cs.new.example\x00guid-client-2\x00)"}},
        {"the Halvorn's GUID",
         "[Rarazize]\nUseHJGUIDForOQGUIDInNameChange = 1\n",
         {R"(151035921 \x00\x00\x00\x05alpha.example\x00\x00\x00server\x00cs.new.example\x00guid-2\x00)",
          R"(151035921 \x00\x00\x00\x06beta.example\x00\x00\x00server\x00cs.new.example\x00guid-2\x00)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewrites the settings file, so each case starts without the other's section, and gives a
        // peer whose list of received messages is empty.
        SetUpPeerSettings();
        // The temporary stream is closed at the end of this statement, so the added section is on
        // disk before the path is set again. Append mode keeps the machine entries written just
        // before.
        std::ofstream(settings, std::ios::app) << c.setting;
        // Handed over once more because the file has changed since SetUpPeerSettings passed it on.
        KZPlatformInfo::setSettingsFile(settings);
        peer->onEach(kUpdate, {{status(kUpdate, 0)}, {status(kUpdate, 0)}});
        EVGui::ClientNameControlResp response = send(138, "cs.old.example", "cs.new.example", {});
        EXPECT_EQ(outcome(response), std::make_pair(int64_t{1}, std::string()));
        // All received messages are collected, not just those of the expected type. An unexpected
        // message to any machine, or one for the filer or the ghost, would make the list differ.
        std::vector<std::string> told;
        for (const PeerMessage& message : peer->received())
            told.push_back(std::to_string(message.messageType) + " " + escapedBytes(message.payload));
        EXPECT_EQ(told, c.told);
        // Without this the second case would find no client of the old host, and the request would
        // fail in place of telling the clients.
        sql("UPDATE APP_Client SET oqHostName = 'cs.old.example' WHERE id BETWEEN 5 AND 8");
    }
}

// With the server's setting on, the NAS client and the pseudo client, which
// are not told, are named by the host-name alert too, as the clients told
// are; the whole run: the answer, the names and the alerts.
TEST_F(ServerHostName, NasAndPseudoClientsAreAlertedWhenTheSettingAsks) {
    {
        // The inner block ends the stream's life, and with it flushes and closes the file before
        // the path is set again below. The section is appended so that the peer's entries stay in
        // force.
        std::ofstream file(settings, std::ios::app);
        file << "[Rarazize]\nSendAlertForClientOqHostNameChange = 1\n";
    }
    KZPlatformInfo::setSettingsFile(settings);
    // Two answers are enough although four clients are named by alerts: the setting adds alerts
    // for the filer and the ghost, but no messages to them.
    peer->onEach(kUpdate, {{status(kUpdate, 0)}, {status(kUpdate, 0)}});
    EVGui::ClientNameControlReq request;
    request.setint64(Req::halvornId, 2);
    request.setint64(Req::operationType, 138);
    request.setstring(Req::oldName, "cs.old.example");
    request.setstring(Req::newName, "cs.new.example");
    Envelope env;
    env->userId = kAdmin;
    // Taken after the settings and the peer are prepared and directly before the handler runs, so
    // the listed rows are the request's own.
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = callXml("onMsgClientNameControl", request, env);
    // Four alerts are expected, each repeating the comments of those before it: the first names
    // alpha, the second alpha and beta, the third adds the filer, the fourth the ghost. The ghost
    // is alerted although its row is not among the changed ones. Without the setting the same
    // request leaves just the first two alerts.
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="138">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
records:
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)\n0x530000B2 (beta, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=beta
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=cs.new.example
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)\n0x530000B2 (beta, cs.old.example, cs.new.example)\n0x530000B2 (filer, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=beta
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=cs.new.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=3 text=filer
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=3 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=3 text=cs.new.example
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)\n0x530000B2 (beta, cs.old.example, cs.new.example)\n0x530000B2 (filer, cs.old.example, cs.new.example)\n0x530000B2 (ghost, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=beta
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=cs.new.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=3 text=filer
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=3 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=3 text=cs.new.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=4 text=ghost
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=4 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=4 text=cs.new.example
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example)]
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example); 0x530000B2 (beta, cs.old.example, cs.new.example)]
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example); 0x530000B2 (beta, cs.old.example, cs.new.example); 0x530000B2 (filer, cs.old.example, cs.new.example)]
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example); 0x530000B2 (beta, cs.old.example, cs.new.example); 0x530000B2 (filer, cs.old.example, cs.new.example); 0x530000B2 (ghost, cs.old.example, cs.new.example)]
)");
}

// A selected client whose new name cannot be stored: no client is renamed,
// none is told, and the request answers the failure.
TEST_F(ServerHostName, ANameThatCannotBeStoredRenamesNoClient) {
    // The trigger makes SQLite abort the update of beta's row and of no other. Alpha, listed
    // before beta, can be stored first, so the test shows that a name already written is taken
    // back when a later one is refused.
    sql("CREATE TRIGGER refused BEFORE UPDATE ON APP_Client WHEN NEW.id = 6 BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END");
    // Alpha and beta are listed in this order so that the refused row is the second. No answers
    // are scripted, because no client may be contacted.
    EVGui::ClientNameControlResp response = send(139, "cs.old.example", "cs.new.example", {5, 6});
    // One general text for the whole request, and no error entry per client is looked for: the
    // failure belongs to the storing step, which treats the selected clients as a unit.
    EXPECT_EQ(outcome(response), std::make_pair(int64_t{0}, localized(Msg::ClientPropertiesNotSet)));
    EXPECT_EQ(serverHosts(), std::vector<std::string>(4, "cs.old.example"));
    // Holds because the clients are contacted only after all new names are stored. If telling came
    // between the writes, alpha would already have heard a name that is then withdrawn.
    EXPECT_TRUE(peer->received().empty()) << "no client is told";
}

// A migrated client: its owning central server places its certificate, its
// packages are synchronised, it is told its names, and its source central
// server deconfigures it; a source that fails reports the client with its
// text while the client keeps its new name.
TEST_F(ServerHostName, MigratesAClientFromItsSourceServer) {
    // The owner property names the source server of the migration. With the value 3 that is
    // Halvorn 3, whose host leads to the scripted peer.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'OwnerHalvornId', '3', "
        "0)");
    const std::string oldHost = "cs.old.example", newHost = "cs.new.example";
    using Odshjm = ODSHJMClientForRemoteOQ;
    // The first round lets the source server succeed, the second lets it fail with status 5 and a
    // text of its own.
    for (const uint32_t sourceStatus : {0u, 5u}) {
        SCOPED_TRACE(sourceStatus);
        // The text is part of the reply in both rounds, but it has a use only with a status other
        // than 0; in the first round the answer's text stays empty.
        answerMigration(*peer, status(InstallManagerService::kSyncPackages, 0),
                        status(Odshjm::kPostRepointing, sourceStatus, std::string("still in use\0", 12)));
        // The same fields that alphaMigration sets, given here as extra numbers. The value 2 asks
        // the source server to deconfigure the client.
        EVGui::ClientNameControlResp response =
            send(139, oldHost, newHost, {5}, {{Req::migration, 1}, {Req::sourceConfiguration, 2}});
        if (sourceStatus == 0) {
            EXPECT_EQ(outcome(response), std::make_pair(int64_t{1}, std::string()));
            EXPECT_TRUE(clientErrors(response).empty());
        } else {
            // The code is 0 because alpha, the only selected client, is reported as failed. It
            // does not mean that the change was undone, which the check of the host names further
            // down makes plain.
            EXPECT_EQ(outcome(response), std::make_pair(int64_t{0}, localized(Msg::SomeClientsNotRenamed)));
            EXPECT_EQ(clientErrors(response),
                      (std::vector<std::pair<int64_t, std::string>>{
                          {5, localized(Msg::RepointedSourceOperationFailed, {"still in use"})}}));
        }
        // Outside the branch on purpose: the new name stays in both rounds, and the three clients
        // that were not listed keep the old one.
        EXPECT_EQ(serverHosts(), (std::vector<std::string>{newHost, oldHost, oldHost, oldHost}));
        // Collects the types in order of arrival. Since all machines share one peer, this is the
        // order of the steps across the owner, the package service, the client and the source.
        std::vector<uint32_t> types;
        for (const PeerMessage& message : peer->received()) types.push_back(message.messageType);
        // The order is a rule and not a detail: the certificate must be in place before the
        // packages are read from the client, the source is asked only after the client has its new
        // names, and the certificate is removed last. The list is the same when the source fails,
        // so the removal does not depend on its success.
        EXPECT_EQ(types, (std::vector<uint32_t>{Odshjm::kApplyOwnerCertificate, InstallManagerService::kSyncPackages,
                                                kUpdate, Odshjm::kPostRepointing, Odshjm::kRemoveSourceCertificate}));
        // The owner is now 2, this server, in exactly one row. Comparing with a list of one
        // element also rules out that a second owner row was added beside the first.
        EXPECT_EQ(column("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 5 AND attrName = "
                         "'OwnerHalvornId' AND modified = 0"),
                  std::vector<std::string>{"2"});
        // Only alpha was selected, so just its row needs the old name again.
        sql("UPDATE APP_Client SET oqHostName = 'cs.old.example' WHERE id = 5");
        // The owner row is removed and inserted anew, which brings back the value 3 for the next
        // round whatever the handler left in it. Otherwise alpha would belong to this server
        // already and the migration would be refused.
        sql("DELETE FROM APP_ClientProp WHERE attrName = 'OwnerHalvornId'");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'OwnerHalvornId', "
            "'3', 0)");
        // Starts the list of received messages anew, which the check of the exact message types in
        // the next round needs. After the last round it also serves the refusals that follow,
        // where nothing may be received.
        SetUpPeerSettings();
    }
    // A client that already belongs here changes nothing.
    sql("UPDATE APP_ClientProp SET attrVal = '2' WHERE attrName = 'OwnerHalvornId'");
    // The same request as in the loop, now with an owner equal to the server the request is made
    // for. No peer answers are scripted, as the request has to end before a machine is asked.
    EVGui::ClientNameControlResp response =
        send(139, oldHost, newHost, {5}, {{Req::migration, 1}, {Req::sourceConfiguration, 2}});
    // The text names the client by its name and not by its id. It is spelled out here, so a change
    // of the catalogue wording shows up in this test.
    EXPECT_EQ(outcome(response),
              std::make_pair(int64_t{0}, std::string("The client [alpha] already belongs to this central server.")));
    EXPECT_EQ(serverHosts(), (std::vector<std::string>{oldHost, oldHost, oldHost, oldHost}));
    EXPECT_TRUE(peer->received().empty());

    // A source that cannot be named: an owner of 1 or less, or none and no
    // central server whose own client names the client's central server.
    // Nothing changes.
    struct Refusal {
        // A state of the rows in which no source server can be found, with the statement that
        // prepares it and the one that takes it back.
        const char* name;
        const char* setUp;
        const char* tearDown;
    };
    // The order of the two matters. The first ends by deleting the owner row, and the second
    // relies on that: with no owner, the source is sought through a server whose own client names
    // the old host. Changing the server's row to cs.local takes that way out too.
    const Refusal refusals[] = {
        {"an owner of 1", "UPDATE APP_ClientProp SET attrVal = '1' WHERE attrName = 'OwnerHalvornId'",
         "DELETE FROM APP_ClientProp WHERE attrName = 'OwnerHalvornId'"},
        {"no owner and no server of the old host", "UPDATE APP_Client SET oqHostName = 'cs.local' WHERE id = 2",
         "UPDATE APP_Client SET oqHostName = 'cs.old.example' WHERE id = 2"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        sql(r.setUp);
        EVGui::ClientNameControlResp refused =
            send(139, oldHost, newHost, {5}, {{Req::migration, 1}, {Req::sourceConfiguration, 2}});
        // Both states end in the general text for a failed read from the database, not in one that
        // speaks of migration.
        EXPECT_EQ(outcome(refused), std::make_pair(int64_t{0}, localized(Msg::GUIMSG_REASON_DATABASE_ERROR_RETRIEVE)));
        // No name was written, or it was taken back, for the selected alpha as well as for the
        // others.
        EXPECT_EQ(serverHosts(), (std::vector<std::string>{oldHost, oldHost, oldHost, oldHost}));
        EXPECT_TRUE(peer->received().empty());
        if (*r.tearDown) sql(r.tearDown);
    }
}

// Every client repointed with each read denied in turn, each run on the
// world as it was and with its peers answering afresh: a client whose step
// fails gets its old name back, and a read the change needs that fails
// answers a failure.
TEST_F(ServerHostNameRuns, ARepointingWithEachReadDenied) {
    // The helper repeats the run and denies one read at a time; the key is the number of the
    // denied read and 0 is the undisturbed run. The lambda matters here: it builds the peer and
    // its answers again at each call.
    const std::map<int, std::string> outcomes = deletionReadsDeniedInTurn([&] { return repointing(); });
    // Entry 0 is the full text and the others are differences from it, with a number in brackets
    // for lines left out. In reads 2 to 6 "(21 more)" covers six row lines, the records heading
    // and fourteen alert lines, so the whole change is gone. Reads that end alike share one entry,
    // as 4, 5 and 6 do. Read 1 is the rights check, which raises an alert of its own. A new read
    // in the handler shifts the numbers after it.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="138">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
records:
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)\n0x530000B2 (beta, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=beta
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=cs.new.example
)"},
                                {{1}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
- rows:
- (6 more)
+ rows: none
- alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)
- (13 more)
+ alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
                                {{2}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="Failed to get local OQ name" />
- rows:
- (21 more)
+ rows: none
+ records: none
)"},
                                {{3}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The client properties could not be set." />
- rows:
- (21 more)
+ rows: none
+ records: none
)"},
                                {{4, 5, 6}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="the database could not be read." />
- rows:
- (21 more)
+ rows: none
+ records: none
)"}}));
}

// A client migrated from its source server with each read denied in turn,
// each run on the world as it was and with its peers answering afresh: a
// read the change needs that fails answers a failure and keeps nothing.
TEST_F(ServerHostNameRuns, AMigrationWithEachReadDenied) {
    // Inserted once before the runs, as the starting state from which each of them migrates. The
    // undisturbed run turns this row's value from 3 to 2.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'OwnerHalvornId', '3', "
        "0)");
    // A migration reads more than a repointing, so the numbers go up to 13 here. Their meaning
    // differs from the other test: the same number need not be the same read.
    const std::map<int, std::string> outcomes = deletionReadsDeniedInTurn([&] { return migration(); });
    // The point of failure decides what remains. Reads 1 to 5 fail before a change is kept, so no
    // rows differ. Reads 6 and 7 fail while alpha is being moved: the old host name comes back and
    // the client is listed with a reason. Read 12 belongs to the step on the source server, so the
    // new name stays and only the answer changes. An empty text, as for reads 8 to 11 and 13,
    // means the outcome equals the undisturbed one.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="139">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=3 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=2 created=0 modified=0 hjpId=0
records:
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
)"},
                                {{1}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
- rows:
- (4 more)
+ rows: none
- alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)
- (4 more)
+ alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
                                {{2}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="Failed to get local OQ name" />
- rows:
- (10 more)
+ rows: none
+ records: none
)"},
                                {{3}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The client properties could not be set." />
- rows:
- (10 more)
+ rows: none
+ records: none
)"},
                                {{4, 5}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="the database could not be read." />
- rows:
- (10 more)
+ rows: none
+ records: none
)"},
                                {{6}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="the database could not be read." />
+   <clientErrors clientId="5">
+     <errorInfo errorCode="0" errorString="the database could not be read." />
+   </clientErrors>
- + APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- (8 more)
+ + APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ - simInstalledPackages id=2 ClientId=5 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
+ records: none
)"},
                                {{7}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The central-server host name could not be changed for some of the clients." />
+   <clientErrors clientId="5">
+     <errorInfo errorCode="0" errorString="The client could not take its new central-server names: access to APP_Client.net_hostname is prohibited" />
+   </clientErrors>
- + APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- (8 more)
+ + APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ - simInstalledPackages id=2 ClientId=5 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
+ records: none
)"},
                                {{8, 9, 10, 11, 13}, R"()"},
                                {{12}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The central-server host name could not be changed for some of the clients." />
+   <clientErrors clientId="5">
+     <errorInfo errorCode="0" errorString="The client was repointed, but the operation on its source central server failed: access to APP_Client.net_hostname is prohibited" />
+   </clientErrors>
)"}}));
}

// The central server's rename with each read denied in turn, each run on
// the world as it was, its error lines kept: a read the rename needs that
// fails answers a failure, and no audit names a change that was not kept.
TEST_F(ServerHostNameRuns, TheCentralServersRenameWithEachReadDenied) {
    // Passing outcomeText as the second argument keeps the log lines in the compared text. The two
    // tests before this one use the helper's default and their expected texts have no log section.
    const auto outcomes = deletionReadsDeniedInTurn([&] { return centralRename(); }, outcomeText);
    // Reads 4, 5 and 6 fail while the three servers are asked for their consent, so the answer has
    // code 16 and nothing changes. Reads 10, 11 and 12 hit the same servers in the second round,
    // where the rename already stands: the code is 1 and the text names who did not follow. Read 9
    // belongs to the change of the database, so the rows go back and the audit carries 0x5500020E
    // in place of 0x5500020D. Reads 7 and 8 leave the outcome as it is.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="147">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.old.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=3 token=34 clientId=7 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=4 token=34 clientId=8 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
records:
audit operation=0x54000110 userId=1 text=0x54000110
  messageId=0x5500020D text=0x5500020D (cs.old.example, cs.new.example)
log:
error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
)"},
                                {{1}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
- rows:
- (14 more)
+ rows: none
- audit operation=0x54000110 userId=1 text=0x54000110
- (1 more)
+ alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
- error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
- (1 more)
+ error EvSecurityMgr: Rights check [canManageRarazize] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
+ error EvAppMgr::onMsgClientNameControl: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
)"},
                                {{2}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The new central-server host name is not valid." />
- rows:
- (17 more)
+ rows: none
+ records: none
- error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
- (1 more)
+ error EvAppMgr::changeOQHostName: Failed to set client names: access to APP_Client.net_hostname is prohibited.
)"},
                                {{3}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The new central-server host name is not valid." />
- rows:
- (17 more)
+ rows: none
+ records: none
- error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
- (1 more)
+ error EvAppMgr::changeOQHostName: Failed to set client names: access to APP_Client.name is prohibited.
)"},
                                {{4}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="16" errorString="The central servers [Halvorn One] cannot follow the host-name change: The agent properties could not be set." />
- rows:
- (17 more)
+ rows: none
+ records: none
- error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
- (1 more)
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: Cannot change OQ Host Name in OQ [Halvorn One]. MessageID [587202603]
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: HJM API returned failure. force=[false]
+ error EvAppMgr::changeOQHostName: CanOQHostNameBeChangedOnAllRarazizes() indicates a potential failure to update OQ Host Name on other Rarazizers
)"},
                                {{5}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="16" errorString="The central servers [Halvorn Two] cannot follow the host-name change: The agent properties could not be set." />
- rows:
- (17 more)
+ rows: none
+ records: none
- error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
- (1 more)
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: Cannot change OQ Host Name in OQ [Halvorn Two]. MessageID [587202603]
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: HJM API returned failure. force=[false]
+ error EvAppMgr::changeOQHostName: CanOQHostNameBeChangedOnAllRarazizes() indicates a potential failure to update OQ Host Name on other Rarazizers
)"},
                                {{6}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="16" errorString="The central servers [Halvorn Three] cannot follow the host-name change: The agent properties could not be set." />
- rows:
- (17 more)
+ rows: none
+ records: none
- error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
- (1 more)
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: Cannot change OQ Host Name in OQ [Halvorn Three]. MessageID [587202603]
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: HJM API returned failure. force=[false]
+ error EvAppMgr::changeOQHostName: CanOQHostNameBeChangedOnAllRarazizes() indicates a potential failure to update OQ Host Name on other Rarazizers
)"},
                                {{7, 8}, R"()"},
                                {{9}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The central server&apos;s name could not be changed in the database." />
- rows:
- (14 more)
+ rows: none
-   messageId=0x5500020D text=0x5500020D (cs.old.example, cs.new.example)
+   messageId=0x5500020E text=0x5500020E (cs.old.example, cs.new.example)
- error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
- (1 more)
+ error EvAppMgr::changeOQHostName: Name Change failed to update OQ DB on Rarazizer: access to APP_Client.id is prohibited.
)"},
                                {{10}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="1" errorString="This server is renamed to [cs.new.example], but these central servers did not follow: Halvorn One." />
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: Cannot change OQ Host Name in OQ [Halvorn One]. MessageID [587202603]
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: HJM API returned failure. force=[true]
+ error EvAppMgr::changeOQHostName: This server is renamed to [cs.new.example], but these central servers did not follow: Halvorn One.
)"},
                                {{11}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="1" errorString="This server is renamed to [cs.new.example], but these central servers did not follow: Halvorn Two." />
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: Cannot change OQ Host Name in OQ [Halvorn Two]. MessageID [587202603]
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: HJM API returned failure. force=[true]
+ error EvAppMgr::changeOQHostName: This server is renamed to [cs.new.example], but these central servers did not follow: Halvorn Two.
)"},
                                {{12}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="1" errorString="This server is renamed to [cs.new.example], but these central servers did not follow: Halvorn Three." />
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: Cannot change OQ Host Name in OQ [Halvorn Three]. MessageID [587202603]
+ error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: HJM API returned failure. force=[true]
+ error EvAppMgr::changeOQHostName: This server is renamed to [cs.new.example], but these central servers did not follow: Halvorn Three.
)"}}));
}

// The repointing and the migration with each write refused in turn, each
// run on the world as it was, its error lines kept: a write that fails
// answers a failure, and no audit names a change that was not kept.
TEST_F(ServerHostNameRuns, EachWriteRefusedInTurn) {
    // The three runs of the fixture with their expected outcomes. The numbers count writes here,
    // and a refusal lasts from the chosen write to the end of the run, as the work items of the
    // rename show.
    const struct {
        const char* what;
        // A callable and not an answer, because the helper starts it again for each refused write.
        // The lambdas capture the fixture by reference and are used only while the test runs.
        std::function<XmlAnswer()> run;
        // Decides whether the owner row is inserted before the runs. The case that needs it stands
        // last, so the other two run without such a row.
        bool owned;  // alpha names its owner (Halvorn 3)
        // Repointing: writes 1 to 3 are the rows of alpha, beta and the filer, and refusing any of
        // them undoes all. Rename: writes 1 to 5 are the server and its four clients, refused as a
        // unit and audited as failed; writes 6 to 9 are the work items, whose loss is logged while
        // the rename stands. With write 7 refused, client 5 has its item and clients 6, 7 and 8 do
        // not. Migration: write 1 stores the name, write 2 concerns the modified time and write 3
        // the owner.
        std::map<int, std::string> expected;
    } cases[] = {
        {"the repointing", [&] { return repointing(); }, false,
         byRead({{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="138">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
records:
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)\n0x530000B2 (beta, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=beta
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=2 text=cs.new.example
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example)]
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example); 0x530000B2 (beta, cs.old.example, cs.new.example)]
)"},
                 {{1}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The client properties could not be set." />
- rows:
- (21 more)
+ rows: none
+ records: none
- error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example)]
- (1 more)
+ error EvAppMgr::changeOQHostNameForClientList: ErrorCode [19] returned from update for client [alpha].
)"},
                 {{2}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The client properties could not be set." />
- rows:
- (21 more)
+ rows: none
+ records: none
- error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example)]
- (1 more)
+ error EvAppMgr::changeOQHostNameForClientList: ErrorCode [19] returned from update for client [beta].
)"},
                 {{3}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The client properties could not be set." />
- rows:
- (21 more)
+ rows: none
+ records: none
- error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example)]
- (1 more)
+ error EvAppMgr::changeOQHostNameForClientList: ErrorCode [19] returned from update for client [filer].
)"}})},
        {"the central server's rename", [&] { return centralRename(); }, false,
         byRead(
             {{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="147">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.old.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=3 token=34 clientId=7 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=4 token=34 clientId=8 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
records:
audit operation=0x54000110 userId=1 text=0x54000110
  messageId=0x5500020D text=0x5500020D (cs.old.example, cs.new.example)
log:
error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
)"},
              {{1, 2, 3, 4, 5}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The central server&apos;s name could not be changed in the database." />
- rows:
- (14 more)
+ rows: none
-   messageId=0x5500020D text=0x5500020D (cs.old.example, cs.new.example)
+   messageId=0x5500020E text=0x5500020E (cs.old.example, cs.new.example)
- error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
- (1 more)
+ error EvAppMgr::changeOQHostName: Name Change failed to update OQ DB on Rarazizer: write refused.
)"},
              {{6},
               R"(- + APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
- (3 more)
+ error CWorkQueueRequest: Work item [34] for client [5] not queued: write refused
+ error bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [5].
+ error CWorkQueueRequest: Work item [34] for client [6] not queued: write refused
+ error bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [6].
+ error CWorkQueueRequest: Work item [34] for client [7] not queued: write refused
+ error bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [7].
+ error CWorkQueueRequest: Work item [34] for client [8] not queued: write refused
+ error bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [8].
)"},
              {{7},
               R"(- + APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
- (2 more)
+ error CWorkQueueRequest: Work item [34] for client [6] not queued: write refused
+ error bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [6].
+ error CWorkQueueRequest: Work item [34] for client [7] not queued: write refused
+ error bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [7].
+ error CWorkQueueRequest: Work item [34] for client [8] not queued: write refused
+ error bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [8].
)"},
              {{8},
               R"(- + APP_WorkQueue id=3 token=34 clientId=7 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
- (1 more)
+ error CWorkQueueRequest: Work item [34] for client [7] not queued: write refused
+ error bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [7].
+ error CWorkQueueRequest: Work item [34] for client [8] not queued: write refused
+ error bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [8].
)"},
              {{9},
               R"(- + APP_WorkQueue id=4 token=34 clientId=8 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ error CWorkQueueRequest: Work item [34] for client [8] not queued: write refused
+ error bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [8].
)"}})},
        {"the migration", [&] { return migration(); }, true,
         byRead(
             {{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="139">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=3 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=2 created=0 modified=0 hjpId=0
records:
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example)]
)"},
              {{1}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The client properties could not be set." />
- rows:
- (10 more)
+ rows: none
+ records: none
- error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example)]
+ error EvAppMgr::changeOQHostNameForClientList: ErrorCode [19] returned from update for client [alpha].
)"},
              {{2},
               R"(- + APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- (2 more)
+ + APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
)"},
              {{3},
               R"(- - APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=3 created=0 modified=0 hjpId=0
- (1 more)
)"}})},
    };
    // The trace names the run, since the write numbers alone do not tell which of the three a
    // difference belongs to.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Inserted before the helper is called, so that the row is part of the world each run
        // starts from.
        if (c.owned)
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, "
                "'OwnerHalvornId', '3', 0)");
        // The log lines are compared too, because for some refused writes, such as those of the
        // work items, the answer stays the same and the log is where the failure can be seen.
        const auto outcomes = deletionWritesRefusedInTurn(c.run, outcomeText);
        EXPECT_EQ(outcomes, c.expected);
    }
}

// The steps after a migrated client took its new names, each answered by its
// peer: its packages, its configuration here (as a whole or agent by agent)
// and the operation on its source server (deconfigure or disable); a failed
// package sync takes the change back, a later failure keeps it and names
// what failed. The whole run of each: answer, rows and records.
TEST_F(ServerHostName, TheStepsAfterAMigratedClientsNewNames) {
    // Present before the rows are saved below, so each restore gives alpha back its owner, Halvorn
    // 3.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'OwnerHalvornId', '3', "
        "0)");
    using Odshjm = ODSHJMClientForRemoteOQ;
    // One migration: the replies of two peers, whether a work item can be queued, what the request
    // asks for, and the whole text expected from it.
    struct Case {
        const char* name;
        // The reply to the package sync and the reply of the source server. The other steps
        // succeed in all cases.
        PeerReply sync, source;
        // False installs a trigger that refuses rows in the work queue, which is how the
        // configuration on this server is made to fail without touching the other steps.
        bool configurable;  // else the reconfiguration's work item is refused
        // The first number asks for the configuration on this server; with 0 none is attempted and
        // no work item appears. The second is the operation on the source, 2 to deconfigure and 3
        // to disable. They are independent: in the case where both fail, the client's text joins
        // the two reasons with "; and".
        int64_t configureHere, sourceConfiguration;
        // The "asked" line lists the message types in order: 151048197 places the certificate,
        // 151040013 syncs the packages, 151035921 tells the names, 151048199 goes to the source
        // and 151048201 removes the certificate. When the sync fails, only the first, the second
        // and the last are there, and the old host name is back. When the configuration here
        // fails, all five are there and the new name stays.
        const char* expected;
    } cases[] = {
        {"the packages not synchronised", status(InstallManagerService::kSyncPackages, 7),
         status(Odshjm::kPostRepointing, 0), true, 0, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="139">
  <errorInfo errorCode="0" errorString="The central-server host name could not be changed for some of the clients." />
  <clientErrors clientId="5">
    <errorInfo errorCode="0" errorString="The client could not take its new central-server names: " />
  </clientErrors>
</EVGui_ClientNameControlResp>
asked 151048197 151040013 151048201
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- simInstalledPackages id=2 ClientId=5 simPackageID=1 OpTime=NULL OpType= UserID=0 HighestSP=0 AdditionalPatches=NULL MissingPatches=NULL Node= IsActive=1 SpMinorVersion=0 Baseline=0 BaselineDeltaSP=NULL BaselineDeltaUpdate=NULL SPVersionId=0 UPNumber=0
records: none
log:
error EvAppMgr::syncPackagesWithClientRegistry: SynchPackagesWithRemoteClients Failed with Unknown Error.Please check KZInstallManager.log for more details.
error EvAppMgr::changeOQHostNameForClientList: Failed to sync packages from registry for client [alpha - 5].
)"},
        {"configured here, disabled on the source", status(InstallManagerService::kSyncPackages, 0),
         status(Odshjm::kPostRepointing, 0), true, 1, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="139">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
asked 151048197 151040013 151035921 151048199 151048201
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=3 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=2 created=0 modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (alpha)
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example)]
)"},
        {"not configured here, the source refuses", status(InstallManagerService::kSyncPackages, 0),
         status(Odshjm::kPostRepointing, 5, std::string("still in use\0", 12)), false, 2, 3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="139">
  <errorInfo errorCode="0" errorString="The central-server host name could not be changed for some of the clients." />
  <clientErrors clientId="5">
    <errorInfo errorCode="0" errorString="The client was repointed, but the operation on its source central server failed: still in use; and it could not be configured on this central server: The client could not be reconfigured." />
  </clientErrors>
</EVGui_ClientNameControlResp>
asked 151048197 151040013 151035921 151048199 151048201
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=3 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=2 created=0 modified=0 hjpId=0
records:
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example)]
error CWorkQueueRequest: Work item [4] for client [5] not queued: refused
error ::onMsgReconfigureClient: Failed to send workqueue WORK_TOKEN_OSC for client [5] as part of reconfigure operation.
error ::onMsgReconfigureClient: sending xml error to gui
error EvAppMgr::hjmConfigureClientAfterNameChange: Failed to configure the client [id : 5].
error EvAppMgr::changeOQHostNameForClientList: Manually configure client [alpha] on destination Rarazizer.
error EvAppMgr::changeOQHostNameForClientList: Failed to disable operations that will be started by source Rarazizer [3] on client [alpha], please do it manually. Please check VoVizU.log in destination Rarazizer and HJMManager.log in source Rarazizer
)"},
        {"not configured here, deconfigured on the source", status(InstallManagerService::kSyncPackages, 0),
         status(Odshjm::kPostRepointing, 0), false, 1, 2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="139">
  <errorInfo errorCode="0" errorString="The central-server host name could not be changed for some of the clients." />
  <clientErrors clientId="5">
    <errorInfo errorCode="0" errorString="The client was repointed, but it could not be configured on this central server: The client could not be reconfigured." />
  </clientErrors>
</EVGui_ClientNameControlResp>
asked 151048197 151040013 151035921 151048199 151048201
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=<time> offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=3 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=OwnerHalvornId attrType=0 attrVal=2 created=0 modified=0 hjpId=0
records:
alert alertId=3020 condition=7 whomId=1 comments=0x530000B2 (alpha, cs.old.example, cs.new.example)
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.old.example
  eventMessageId=0x4A00003F commentMessageId=0x530000B2 argumentType=11 sequence=1 text=cs.new.example
log:
error EvAlertEx: Alert [3020] condition [7] client [0] agent [0] user [1] [0x530000B2 (alpha, cs.old.example, cs.new.example)]
error CWorkQueueRequest: Work item [4] for client [5] not queued: refused
error ::onMsgReconfigureClient: Failed to send workqueue WORK_TOKEN_OSC for client [5] as part of reconfigure operation.
error ::onMsgReconfigureClient: sending xml error to gui
error EvAppMgr::hjmConfigureClientAfterNameChange: Failed to configure the client [id : 5].
error EvAppMgr::changeOQHostNameForClientList: Manually configure client [alpha] on destination Rarazizer.
)"},
    };
    // Keeps the rows as they are now, with the owner in place, so that each case can start from
    // the same state. Where a case changes several tables this replaces a reset by hand for each
    // of them.
    const SavedRows world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restoring at the start of a case also covers the rows a previous case left behind,
        // whichever way it ended.
        world.restore();
        SetUpPeerSettings();
        // Scripts all five steps even for the case that stops after the sync. The answers that are
        // not used have no effect, and the "asked" line shows which steps were really taken.
        answerMigration(*peer, c.sync, c.source);
        // Created after the restore and before the snapshot. The abort text "refused" comes back
        // in the expected log line about work item 4 for client 5.
        if (!c.configurable)
            sql("CREATE TRIGGER refused BEFORE INSERT ON APP_WorkQueue BEGIN SELECT RAISE(ABORT, 'refused'); END");
        EVGui::ClientNameControlReq request = alphaMigration(c.sourceConfiguration);
        // Added to the common migration request, which leaves this field unset.
        request.setint64(Req::configureHere, c.configureHere);
        // The request names its user in the processing instructions as well as in the envelope
        // below. The objects are asked for with true and used without a null test, in contrast to
        // the reading helpers of the fixture, which ask with false and test.
        request.getProcessinginstructioninfo(true)
            ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, kAdmin);
        Envelope env;
        env->userId = kAdmin;
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgClientNameControl", request, env);
        // Each type is preceded by a space, so that the line reads "asked" followed by the
        // numbers, and by nothing if no message was received.
        std::string asked;
        for (const PeerMessage& message : peer->received()) asked += " " + std::to_string(message.messageType);
        // The "asked" line is put between the answer and the rows by adding it to the answer's
        // text before the two parts are joined. The expected texts have it at the same place.
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml) + "asked" + asked + "\n",
                              before.changesTo(RowSnapshot::take())),
                  c.expected);
        // IF EXISTS is needed because just two of the four cases create the trigger. It has to go
        // before the next case: creating it a second time under the same name would fail.
        sql("DROP TRIGGER IF EXISTS refused");
    }
}

// The server's own host name: it must resolve and pass the helper's check,
// the other central servers must agree (a refusal they mark as passed over
// does not count), then the database and the local settings change, the
// clients that named the old host get a work item, and the change is
// audited; the other servers are told last.
TEST_F(ServerHostName, RenamesTheCentralServer) {
    using Odshjm = ODSHJMClientForRemoteOQ;
    const std::string oldHost = "cs.old.example", newHost = "cs.new.example";
    // What serverHosts gives when nothing happened; used by the cases that end before the database
    // is changed.
    const std::vector<std::string> unchanged = {oldHost, oldHost, oldHost, oldHost};
    const PeerReply agree = status(Odshjm::kCanChangeName, 0);
    // The status is itself a message id, and the text after it is that message's argument. The
    // length 15 counts the 14 characters of the name and the terminating zero. The id shows up in
    // the expected log lines as MessageID 587203860.
    const PeerReply refuse =
        status(Odshjm::kCanChangeName, Msg::CentralServerHostNameInvalid, std::string("cs.new.example\0", 15));
    // A status other than 0 that is nevertheless not counted as a refusal. In the case "one
    // refusal" Halvorn 4 answers with it, and the text of the answer names Halvorn Two alone.
    const PeerReply passOver = status(Odshjm::kCanChangeName, 0x6A00004F);
    // Checks that an argument sent by the other server reaches the user: "disk full" is put into
    // the message and ends up at the end of the answer's text. The length 10 includes the
    // terminating zero.
    const PeerReply refuseWithReason =
        status(Odshjm::kCanChangeName, Msg::GUIMSG_FAILED_TO_RECONFIGURE_WITH_REASON, std::string("disk full\0", 10));
    // The reason as it appears inside the joint message. Two servers that refuse for the same
    // reason are named together and the reason is given once.
    const std::string refusalText = localized(Msg::CentralServerHostNameInvalid, {"cs.new.example"});
    // A rename and the traces it may leave: the answer, the rows, the work items, the audits and
    // the whole outcome as text.
    struct Case {
        const char* name;
        // The host name asked for. The old name is always cs.old.example, so a case with that
        // value here asks for no change.
        std::string newName;
        // One inner list per server asked. The two cases that end before the other servers are
        // asked have one list that is not used.
        std::vector<std::vector<PeerReply>> consents;  // Halvorn 3's, then 4's
        int64_t code;
        std::string text;
        // The server's own net_hostname after the run, which is a different column from the one
        // that serverHosts reads for the clients.
        std::string serverHost;
        std::vector<std::string> hosts;
        // Ids of the clients that got a work item. It is filled only in the case that really
        // renames, and the checks below use that to tell this case from one that succeeds without
        // a change.
        std::vector<std::string> workItems;
        std::vector<std::string> audits;  // message ids
        const char* whole;                // the whole outcome
    };
    // The cases follow the order of the checks. A name that does not resolve fails with code 0
    // before a server is asked. The present name is answered with code 1 but leaves no row, audit
    // or work item. A refusal gives code 16 and leaves the database alone. With both servers
    // agreeing, the server row and four client rows change, four work items are queued and one
    // audit is written.
    const Case cases[] = {
        {"unresolvable",
         "nowhere.example",
         {{agree}},
         0,
         localized(Msg::CentralServerHostNameInvalid),
         oldHost,
         unchanged,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="147">
  <errorInfo errorCode="0" errorString="The new central-server host name is not valid." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::changeOQHostName: The new OQ host is invalid: nowhere.example.
)"},
        {"nothing to change", oldHost, {{agree}}, 1, "", oldHost, unchanged, {}, {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="147">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::changeOQHostName: Verifying input names returned message [The server's host name is [cs.old.example] already.]
)"},
        {"one refusal",
         newHost,
         {{refuse}, {passOver}},
         16,
         "The central servers [Halvorn Two] cannot follow the host-name change: The new central-server host name is "
         "not valid.",
         oldHost,
         unchanged,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="147">
  <errorInfo errorCode="16" errorString="The central servers [Halvorn Two] cannot follow the host-name change: The new central-server host name is not valid." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: Cannot change OQ Host Name in OQ [Halvorn Two]. MessageID [587203860]
error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: HJM API returned failure. force=[false]
error EvAppMgr::changeOQHostName: CanOQHostNameBeChangedOnAllRarazizes() indicates a potential failure to update OQ Host Name on other Rarazizers
)"},
        {"a refusal that names its reason",
         newHost,
         {{refuseWithReason}, {agree}},
         16,
         "The central servers [Halvorn Two] cannot follow the host-name change: The agent could not be reconfigured: "
         "disk full",
         oldHost,
         unchanged,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="147">
  <errorInfo errorCode="16" errorString="The central servers [Halvorn Two] cannot follow the host-name change: The agent could not be reconfigured: disk full" />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: Cannot change OQ Host Name in OQ [Halvorn Two]. MessageID [587203271]
error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: HJM API returned failure. force=[false]
error EvAppMgr::changeOQHostName: CanOQHostNameBeChangedOnAllRarazizes() indicates a potential failure to update OQ Host Name on other Rarazizers
)"},
        {"two refusals",
         newHost,
         {{refuse}, {refuse}},
         16,
         localized(Msg::CentralServersNotFollowing, {"Halvorn Two, Halvorn Three", refusalText}),
         oldHost,
         unchanged,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="147">
  <errorInfo errorCode="16" errorString="The central servers [Halvorn Two, Halvorn Three] cannot follow the host-name change: The new central-server host name is not valid." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: Cannot change OQ Host Name in OQ [Halvorn Two]. MessageID [587203860]
error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: Cannot change OQ Host Name in OQ [Halvorn Three]. MessageID [587203860]
error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: HJM API returned failure. force=[false]
error EvAppMgr::changeOQHostName: CanOQHostNameBeChangedOnAllRarazizes() indicates a potential failure to update OQ Host Name on other Rarazizers
)"},
        {"renamed",
         newHost,
         {{agree}, {agree}},
         1,
         "",
         newHost,
         {newHost, newHost, newHost, newHost},
         {"5", "6", "7", "8"},
         {"1426063885"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="147">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.old.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=3 token=34 clientId=7 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=4 token=34 clientId=8 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
records:
audit operation=0x54000110 userId=1 text=0x54000110
  messageId=0x5500020D text=0x5500020D (cs.old.example, cs.new.example)
log:
error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers for the first round. Each server consumes its own list, so the first list
        // belongs to Halvorn 3 and the second to Halvorn 4.
        peer->onEach(Odshjm::kCanChangeName, c.consents);
        // A single script for the second round, as both servers answer it alike. It is set for
        // refused renames too, where the count below shows that it was not used.
        peer->on(Odshjm::kChangeName, {status(Odshjm::kChangeName, 0)});
        std::string whole;
        // The whole outcome is written through the pointer during the call, so it can be compared
        // along with the decoded answer from the same single run.
        EVGui::ClientNameControlResp response = send(147, oldHost, c.newName, {}, {}, &whole);
        EXPECT_EQ(whole, c.whole);
        EXPECT_EQ(outcome(response), std::make_pair(c.code, c.text));
        EXPECT_EQ(column("SELECT net_hostname FROM APP_Client WHERE id = 2"), std::vector<std::string>{c.serverHost});
        EXPECT_EQ(serverHosts(), c.hosts);
        // Token 34 marks the work items of a name change. Sorting by client makes the comparison
        // independent of the order in which they were queued.
        EXPECT_EQ(column("SELECT clientId FROM APP_WorkQueue WHERE token = 34 ORDER BY clientId"), c.workItems);
        // 1409286416 is 0x54000110, the operation shown in the expected audit lines, and the id
        // 1426063885 expected for the rename is 0x5500020D. The message ids are in the parameter
        // table, which is joined to the audits by their key.
        EXPECT_EQ(column("SELECT p.messageId FROM EvGuiAuditParams p JOIN EvGuiAudits a ON a.recordKey = p.auditKey "
                         "WHERE a.operation = 1409286416"),
                  c.audits);
        // Reads the name the server stored in its local settings. The variable starts out empty
        // and is compared as such in the cases that store none.
        std::string recorded;
        KZPlatformInfo().getString("Rarazize", "HostName", recorded);
        // Code 1 alone does not prove a rename, because asking for the present name also answers
        // 1. Only together with queued work items does it mean that the settings must hold the new
        // name.
        EXPECT_EQ(recorded, c.code == 1 && !c.workItems.empty() ? newHost : "");
        size_t applied = 0;
        // Adds 1 for each message of the type and 0 for the others, as a comparison gives a bool
        // that converts to a number.
        for (const PeerMessage& message : peer->received()) applied += message.messageType == Odshjm::kChangeName;
        // Two messages, one for Halvorn 3 and one for Halvorn 4, and none when the request was
        // refused or had nothing to change. The other servers must not take over a name that this
        // server does not have.
        EXPECT_EQ(applied, c.workItems.empty() ? 0u : 2u) << "the other servers follow only a change";
        // Needs its own statement, since the server's row has a host name to reset and the
        // clients' rows do not.
        sql("UPDATE APP_Client SET net_hostname = 'cs.old.example', oqHostName = 'cs.old.example' WHERE id = 2");
        sql("UPDATE APP_Client SET oqHostName = 'cs.old.example' WHERE id BETWEEN 5 AND 8");
        // The checks above read these tables for a token or an operation and not for a single run,
        // so rows from the rename would turn up in a case added after it.
        for (const char* table : {"APP_WorkQueue", "EvGuiAuditParams", "EvGuiAudits"})
            sql(std::string("DELETE FROM ") + table);
        // Writing the settings file anew also removes the host name that a rename stored there, so
        // the check of that setting starts clean.
        SetUpPeerSettings();
    }
}

// Settings that cannot be written after the database changed: the database
// goes back, and the failure is audited.
// The server's rename past the other servers' consent: one that then does
// not follow is named in the answer of a rename that stands; a database that
// refuses the new names changes nothing and audits the attempt; a client's
// work item that cannot be queued is logged and the rename stands. The whole
// run of each: answer, rows and records.
TEST_F(ServerHostName, TheServersRenameWhenAStepAfterTheConsentFails) {
    using Odshjm = ODSHJMClientForRemoteOQ;
    // Both servers agree in all cases here, so each failure comes from a later step.
    const PeerReply agree = status(Odshjm::kCanChangeName, 0);
    // One rename with the answers of the second round, an optional trigger that disturbs the
    // database, and the whole expected text.
    struct Case {
        const char* name;
        // Replies to the order to follow. They matter only if the database took the new names; in
        // the case where it refuses them the other servers are not told.
        std::vector<std::vector<PeerReply>> applied;  // Halvorn 3's, then 4's
        // Null for the case without a disturbance of the database. The triggers are limited to one
        // row: client 8 among the updates, client 6 among the work items.
        const char* refusal;                          // a trigger
        // A server that does not follow leaves code 1 and a text naming Halvorn Three. If the last
        // of the five updates is refused, the four before it are taken back, no row differs, and
        // the audit is 0x5500020E. If the work item of client 6 is refused, those of clients 5, 7
        // and 8 are still queued under ids 1 to 3, the code is 1, and just the log tells of the
        // failure.
        const char* expected;
    } cases[] = {
        {"a server that does not follow",
         {{status(Odshjm::kChangeName, 0)}, {status(Odshjm::kChangeName, Msg::CentralServerHostNameInvalid)}},
         nullptr,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="147">
  <errorInfo errorCode="1" errorString="This server is renamed to [cs.new.example], but these central servers did not follow: Halvorn Three." />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.old.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=3 token=34 clientId=7 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=4 token=34 clientId=8 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
records:
audit operation=0x54000110 userId=1 text=0x54000110
  messageId=0x5500020D text=0x5500020D (cs.old.example, cs.new.example)
log:
error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: Cannot change OQ Host Name in OQ [Halvorn Three]. MessageID [587203860]
error EvAppMgr::CanOQHostNameBeChangedOnAllRarazizes: HJM API returned failure. force=[true]
error EvAppMgr::changeOQHostName: This server is renamed to [cs.new.example], but these central servers did not follow: Halvorn Three.
)"},
        {"the database refuses the new name of the last client",
         {{status(Odshjm::kChangeName, 0)}, {status(Odshjm::kChangeName, 0)}},
         "CREATE TRIGGER refused BEFORE UPDATE ON APP_Client WHEN OLD.id = 8 BEGIN SELECT RAISE(ABORT, 'refused'); "
         "END",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="147">
  <errorInfo errorCode="0" errorString="The central server&apos;s name could not be changed in the database." />
</EVGui_ClientNameControlResp>
rows: none
records:
audit operation=0x54000110 userId=1 text=0x54000110
  messageId=0x5500020E text=0x5500020E (cs.old.example, cs.new.example)
log:
error EvAppMgr::changeOQHostName: Name Change failed to update OQ DB on Rarazizer: refused.
)"},
        {"a work item refused",
         {{status(Odshjm::kChangeName, 0)}, {status(Odshjm::kChangeName, 0)}},
         "CREATE TRIGGER refused BEFORE INSERT ON APP_WorkQueue WHEN NEW.clientId = 6 BEGIN SELECT RAISE(ABORT, "
         "'refused'); END",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="147">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.old.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=2 token=34 clientId=7 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=3 token=34 clientId=8 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
records:
audit operation=0x54000110 userId=1 text=0x54000110
  messageId=0x5500020D text=0x5500020D (cs.old.example, cs.new.example)
log:
error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
error EvAppMgr::changeOQHostName: The firewall control service was not reached: client machine 'FirewallControl' has no entry in the client directory
error CWorkQueueRequest: Work item [34] for client [6] not queued: refused
error bool EvAppMgr::changeOQHostName(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE WorkQueue request for Client Id [6].
)"},
    };
    // Taken once before the first case, while the rows are as SetUp left them.
    const SavedRows world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.restore();
        SetUpPeerSettings();
        // Created after the restore, which itself writes rows, so that the trigger meets the
        // statements of the handler and not those of the preparation.
        if (c.refusal) sql(c.refusal);
        // The consent of both servers is needed to reach the step each case is about.
        peer->onEach(Odshjm::kCanChangeName, {{agree}, {agree}});
        peer->onEach(Odshjm::kChangeName, c.applied);
        EVGui::ClientNameControlReq request;
        request.setint64(Req::halvornId, 2);
        request.setint64(Req::operationType, 147);
        request.setstring(Req::oldName, "cs.old.example");
        request.setstring(Req::newName, "cs.new.example");
        Envelope env;
        env->userId = kAdmin;
        // The trigger and the restored rows are in place by now, so the comparison shows the
        // effect of the request alone.
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgClientNameControl", request, env);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.expected);
        // Removes the trigger before the next restore, and frees its name: two cases create a
        // trigger called "refused". IF EXISTS covers the first case, which creates none.
        sql("DROP TRIGGER IF EXISTS refused");
    }
}

// Makes the last local step fail after the database took the new names, and checks that rows, work
// items and audit all tell the same story: the rename did not happen.
TEST_F(ServerHostName, RollsTheDatabaseBackWhenTheSettingsFail) {
    // The settings path now leads to a directory, which cannot be opened for writing as a file.
    // Storing the host name must therefore fail, whereas the database stays usable.
    KZPlatformInfo::setSettingsFile(tempDir().path().string());
    // With the path changed, the machine and host entries of the usual file are not in reach. The
    // new name is therefore a numeric address, which needs no lookup, and the other servers are
    // skipped so that the request gets as far as the settings.
    EVGui::ClientNameControlResp response = send(147, "cs.old.example", "10.0.0.9", {}, {{Req::skipOtherServers, 1}});
    // The text speaks of the host name that could not be set and differs from the one for a
    // refused database change, so the two failures can be told apart in the answer.
    EXPECT_EQ(outcome(response), std::make_pair(int64_t{0}, localized(Msg::CentralServerHostNameNotSet)));
    // The server's row and the clients' rows are checked separately, because the rename changes
    // net_hostname in the first and oqHostName in the others, and both have to go back.
    EXPECT_EQ(column("SELECT net_hostname FROM APP_Client WHERE id = 2"), std::vector<std::string>{"cs.old.example"});
    EXPECT_EQ(serverHosts(), std::vector<std::string>(4, "cs.old.example"));
    // A work item left behind would make a client act on a name the server does not have.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_WorkQueue"), 0);
    // 1426063886 is 0x5500020E, the same id that a refused database change leaves, against
    // 0x5500020D for a rename that stands. Exactly one audit is expected, so the attempt is not
    // recorded as a success first.
    EXPECT_EQ(column("SELECT p.messageId FROM EvGuiAuditParams p JOIN EvGuiAudits a ON a.recordKey = p.auditKey "
                     "WHERE a.operation = 1409286416"),
              std::vector<std::string>{"1426063886"});
}

// With the web console installed on the server, a rename moves the console's
// address to the new host name when it names the old one; an address on
// another host stays. Each case: the answer's code and text, then the rows
// the rename changed.
TEST_F(ServerHostName, TheWebConsoleAddressFollowsTheRename) {
    // Package 726 on client 2 is what makes the server count as one with the web console; the
    // seeds give it package 1 only.
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (2, 726, 1)");
    // A stored console address and the outcome of the same rename with it.
    struct Case {
        const char* what;
        const char* address;
        // Code and text in the first line, then the changed rows. With an empty text the line ends
        // in a space after the colon, which has to be kept in the literal.
        const char* outcome;
    };
    const Case cases[] = {
        {"an address on the old host", "https://cs.old.example/webconsole", R"(code 1: 
- APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.old.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=3 token=34 clientId=7 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=4 token=34 clientId=8 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
- QZGlobalParam id=3 name=WebConsoleURL value=https://cs.old.example/webconsole created=0 modified=0
+ QZGlobalParam id=3 name=WebConsoleURL value=https://cs.new.example/webconsole created=0 modified=<time>
)"},
        {"an address on another host", "https://portal.example/webconsole", R"(code 1: 
- APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.old.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.old.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=8 name=ghost simOperatingSystemId=0 net_hostname=ghost.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=cs.new.example clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_WorkQueue id=5 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=6 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=7 token=34 clientId=7 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
+ APP_WorkQueue id=8 token=34 clientId=8 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="1" /> flags=0 queued=<time>
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the address of the previous case, or one that the database already held, so that
        // a single row with this name exists.
        sql("DELETE FROM QZGlobalParam WHERE name = 'WebConsoleURL'");
        // The address is passed as a bound parameter and not pasted into the statement, so its
        // characters need no quoting.
        sql("INSERT INTO QZGlobalParam (name, value) VALUES ('WebConsoleURL', ?1)", {std::string(c.address)});
        peer->onEach(ODSHJMClientForRemoteOQ::kCanChangeName, {{status(ODSHJMClientForRemoteOQ::kCanChangeName, 0)},
                                                               {status(ODSHJMClientForRemoteOQ::kCanChangeName, 0)}});
        peer->on(ODSHJMClientForRemoteOQ::kChangeName, {status(ODSHJMClientForRemoteOQ::kChangeName, 0)});
        // Taken after the address was inserted, so the row appears in the outcome only if the
        // rename changes it.
        const RowSnapshot before = RowSnapshot::take();
        // The other servers are left out by this field, which keeps the outcome to the local rows.
        EVGui::ClientNameControlResp response =
            send(147, "cs.old.example", "cs.new.example", {}, {{Req::skipOtherServers, 1}});
        const auto [code, text] = outcome(response);
        // The helper withStableNames makes the row text comparable between runs; times, which
        // differ each time, are expected as a constant placeholder. The answer's code and text are
        // put in front so that one comparison covers both.
        EXPECT_EQ("code " + std::to_string(code) + ": " + text + "\n" +
                      withStableNames(changedRowsText(before.changesTo(RowSnapshot::take()))),
                  c.outcome);
        // The rows are reset by hand here and not through saved rows. The address itself is
        // replaced at the start of the next case.
        sql("UPDATE APP_Client SET net_hostname = 'cs.old.example', oqHostName = 'cs.old.example' WHERE id = 2");
        sql("UPDATE APP_Client SET oqHostName = 'cs.old.example' WHERE id BETWEEN 5 AND 8");
        // Deleting the rows does not start the numbering again: the first case queues items 1 to 4
        // and the second expects 5 to 8. Changing the order or number of the cases therefore
        // changes the expected ids.
        sql("DELETE FROM APP_WorkQueue");
        SetUpPeerSettings();
    }
}

}  // namespace server_host_name_test
