/*
 * Exercises the handlers that list clients for a restore, acknowledge an import and list the scope
 * entities a user may choose. For the restore list a ClientPeer plays the remote side: a test
 * scripts its replies, publishes it under cs2.lan, sends the request and compares the answer with
 * the clients seeded here. The scope tests need no peer; they change the console user in the
 * shared envelope, or break a table, and look at the XML. Answers are mostly compared as text, so
 * attribute order and escaping count too.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/services/OnDemandServiceClient.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/halvorn/registration/RemoteHalvornFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WellFormedXml.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace remote_client_list_test {

using Odshjm = ODSHJMClientForRemoteOQ;

// Client 30 "here1" (GUID C-HERE) is a client of this Halvorn that the
// remote side also lists, client 31 "taken1" one taken over from Halvorn 3
// already.
class RemoteClientListTest : public RemoteHalvornFixture {
protected:
    // Client 10 has the host name cs2.lan, under which the tests publish their peer. Clients 30
    // and 31 differ in origHJId: 0 for the one that belongs here, 3 for the one taken over.
    void SetUp() override {
        RemoteHalvornFixture::SetUp();
        sql("INSERT INTO APP_Client (id, name, net_hostname, GUID, origHJId, specialClientFlags) VALUES (10, 'cs2', "
            "'cs2.lan', '', 0, 0), (30, 'here1', 'here1.lan', 'C-HERE', 0, 0), (31, 'taken1', 'taken1.lan', 'C-T1', 3, "
            "512)");
    }
    static App::GetRemoteClientsForRestoreReq request(long long noRemoteFetch) {
        App::GetRemoteClientsForRestoreReq request;
        auto* halvorn = request.getObjectAccessor<KzEntities::HalvornEntity>(
            true, App::GetRemoteClientsForRestoreReqFields::halvorn);
        halvorn->setint64(KzEntities::HalvornEntityFields::halvornId, 3);
        halvorn->setstring(KzEntities::HalvornEntityFields::halvornName, "cs2");
        request.setint64(App::GetRemoteClientsForRestoreReqFields::noRemoteFetch, noRemoteFetch);
        return request;
    }
    // The failure an answer holds in its generic response; {0, ""} for a list.
    static GenericFailure failureOf(const XmlAnswer& answer) {
        App::GetRemoteClientsForRestoreResp response;
        // The text is searched first, so an answer with a list counts as no failure whatever else
        // it holds. An answer that does not decode gives {0, ""} as well, which is why the tests
        // also check the result or the entries.
        if (answer.xml.find("<remoteClient") != std::string::npos || response.unserialize(answer.xml) != 0) return {};
        auto* generic =
            response.getObjectAccessor<App::GenericResp>(false, App::GetRemoteClientsForRestoreRespFields::response);
        if (!generic) return {};
        return {generic->getint64(App::GenericRespFields::errorCode),
                generic->getstring(App::GenericRespFields::errorMessage)};
    }
    // Counts list requests alone, so other messages that the peer may receive do not disturb the
    // expected numbers.
    size_t listRequests() const {
        size_t asked = 0;
        for (const PeerMessage& message : peer->received())
            asked += message.messageType == Odshjm::kRemoteClientList ? 1 : 0;
        return asked;
    }
};

TEST_F(RemoteClientListTest, TheRemoteListIsMarkedWithWhatIsHere) {
    // The client here1 has id 42 on the remote side and 30 here. The two rows share the GUID
    // C-HERE, so the answer must keep clientId 42 and add localClientId 30. No client here has
    // C-WEB1, so web1 gets 0.
    const std::string list =
        "<RemoteClients oqGUID=\"G3\"><APP_Client><row id=\"41\" name=\"web1\" net_hostname=\"web1.lan\" "
        "GUID=\"C-WEB1\"/><row id=\"42\" name=\"here1\" net_hostname=\"here1.lan\" GUID=\"C-HERE\"/></APP_Client>"
        "</RemoteClients>";
    // Builds an entry as the answer spells it. The host name and GUID follow from the name:
    // listed("42", "here1", "30") gives here1.lan and C-HERE, and a name other than web1 or here1
    // gets C-T1.
    const auto listed = [](const char* id, const char* name, const char* local) {
        return std::string("<remoteClient clientId=\"") + id + "\" clientName=\"" + name + "\" hostName=\"" + name +
               ".lan\" GUID=\"" +
               (std::string(name) == "web1"    ? "C-WEB1"
                : std::string(name) == "here1" ? "C-HERE"
                                               : "C-T1") +
               "\" localClientId=\"" + local + "\"/>";
    };
    // An empty remote means that no reply is scripted. listRequests is the number of times the
    // remote side must have been asked, which tells a refusal made here (0) from one made there
    // (1).
    struct Case {
        const char* name;
        unsigned long user;
        long long noRemoteFetch;
        std::vector<PeerReply> remote;
        long long code;
        std::vector<std::string> clients;
        size_t listRequests;
    };
    // A reply has the request's type plus 1 and holds a four-byte status, then text ended by a
    // zero byte. Status 0 comes with the list, 7 is a refusal. The zero is appended as a char
    // because a "\0" literal would append nothing. 0x100000000 has 32 zero low bits: cut to 32
    // bits it would read as not set and the remote side would be asked, yet the clients taken over
    // are expected.
    std::vector<Case> cases = {
        {"the remote side's list",
         1,
         0,
         {ClientPeer::single(Odshjm::kRemoteClientList + 1, ClientPeer::be32(0) + list + '\0')},
         0,
         {listed("41", "web1", "0"), listed("42", "here1", "30")},
         1},
        {"number 2 set: the clients taken over, the remote side not asked",
         1,
         1,
         {},
         0,
         {listed("0", "taken1", "31")},
         0},
        {"number 2 set only above its low 32 bits", 1, 0x100000000LL, {}, 0, {listed("0", "taken1", "31")}, 0},
        {"a caller who may not manage the Halvorn", 10, 0, {}, Msg::RemoteClientsNotListed, {}, 0},
        {"the remote side refuses",
         1,
         0,
         {ClientPeer::single(Odshjm::kRemoteClientList + 1, ClientPeer::be32(7) + std::string(1, '\0'))},
         Msg::RemoteClientsNotListed,
         {},
         1},
        {"the remote list is no document",
         1,
         0,
         {ClientPeer::single(Odshjm::kRemoteClientList + 1, ClientPeer::be32(0) + "not xml" + '\0')},
         Msg::RemoteClientsNotListed,
         {},
         1},
    };
    // A silent side is waited for two minutes: not a case here.
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed})
        cases.push_back({describe(failure), 1, 0, ClientPeer::failing(failure), Msg::RemoteClientsNotListed, {}, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new peer for each case starts with no received messages and no replies left from the
        // case before; otherwise the count at the end of the loop would add up over the cases. It
        // has to be published again so that cs2.lan leads to it.
        peer = std::make_unique<ClientPeer>();
        peer->publish("cs2.lan", tempDir().file("platform.ini"));
        if (!c.remote.empty()) peer->on(Odshjm::kRemoteClientList, c.remote);
        envelope.console(static_cast<uint32_t>(c.user));
        XmlAnswer answer;
        // Listing must not write: the call runs inside changesBy, and any changed row fails the
        // case.
        const RowChanges changes =
            changesBy([&] { answer = callXml("onMsgGetRemoteClientsForRestore", request(c.noRemoteFetch), envelope); });
        EXPECT_TRUE(changes.empty()) << changes.describe();
        const GenericFailure failure = failureOf(answer);
        EXPECT_EQ(failure.first, c.code) << answer.xml;
        EXPECT_EQ(answer.result, c.code == 0 ? 0 : 1);  // true only for a list
        // A caller without the right gets a message of its own that holds a user name, so just
        // that part is checked. The other failures share one fixed text.
        if (c.user == 10) {
            EXPECT_NE(failure.second.find("alice"), std::string::npos) << failure.second;
        } else if (c.code != 0) {
            EXPECT_EQ(failure.second, "The clients of the remote Halvorn could not be listed for restore.");
        }
        for (const std::string& client : c.clients) EXPECT_NE(answer.xml.find(client), std::string::npos) << answer.xml;
        // rfind with position 0 can match at the very start only, so this checks that the answer
        // begins with the XML declaration.
        if (c.code == 0) {
            EXPECT_EQ(answer.xml.rfind("<?xml version='1.0'", 0), 0u) << answer.xml;
        }
        EXPECT_EQ(listRequests(), c.listRequests);
    }
    envelope.console(1);
    // An undecodable request is answered here with the SERIAL code, whereas the scope handler
    // further down answers with the UNSERIAL one.
    EXPECT_EQ(failureOf(callXmlText("onMsgGetRemoteClientsForRestore", "<App_Other/>", envelope)).first,
              Msg::GUIMSG_XML_SERIAL_FAILED_ERR);
}

// The fetched list is marked with one read of the clients here, however
// long it is; a GUID matches whatever its case.
TEST_F(RemoteClientListTest, TheListIsMarkedInOneReadWhateverItsLength) {
    std::string error;
    // The trace below sees the statements of this one connection, so the count relies on the
    // handler using the connection of the calling thread.
    sqlite3* db = DbDatabase::threadConnection(&error)->handle();
    envelope.console(1);
    // Lists the given number of remote clients and returns how many SQL statements the call ran.
    // The first client has the GUID c-here, which must match C-HERE of client 30 despite its case;
    // the others, C-R1 and up, match nothing here.
    const auto statementsFor = [&](int clients) {
        std::string rows;
        for (int i = 0; i < clients; ++i)
            rows += "<row id=\"" + std::to_string(100 + i) + "\" name=\"r" + std::to_string(i) +
                    "\" net_hostname=\"r.lan\" GUID=\"" + (i == 0 ? std::string("c-here") : "C-R" + std::to_string(i)) +
                    "\"/>";
        peer = std::make_unique<ClientPeer>();
        peer->publish("cs2.lan", tempDir().file("platform.ini"));
        peer->on(Odshjm::kRemoteClientList,
                 {ClientPeer::single(Odshjm::kRemoteClientList + 1,
                                     ClientPeer::be32(0) + "<RemoteClients oqGUID=\"G3\"><APP_Client>" + rows +
                                         "</APP_Client></RemoteClients>" + '\0')});
        int statements = 0;
        // SQLite hands the last argument back to the callback as its second parameter, so a lambda
        // without captures can still count into the local variable.
        sqlite3_trace_v2(
            db, SQLITE_TRACE_STMT,
            [](unsigned, void* count, void*, void*) {
                ++*static_cast<int*>(count);
                return 0;
            },
            &statements);
        const XmlAnswer answer = callXml("onMsgGetRemoteClientsForRestore", request(0), envelope);
        // The trace must be removed before the lambda returns: it holds the address of a local
        // variable, and a later statement would write through a dangling pointer.
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        EXPECT_NE(answer.xml.find("GUID=\"c-here\" localClientId=\"30\""), std::string::npos) << answer.xml;
        // With one client the sole entry is matched and no localClientId of 0 may appear. With 20
        // there are 19 unmatched ones, so it must.
        EXPECT_EQ(answer.xml.find("localClientId=\"0\"") == std::string::npos, clients == 1) << answer.xml;
        return statements;
    };
    statementsFor(1);  // the first call's one-time reads
    // One query per client would make the two counts differ by 19; a single read of the clients
    // here keeps them equal.
    EXPECT_EQ(statementsFor(20), statementsFor(1));
}

// An import is acknowledged whatever it holds; one that does not decode is
// answered with the decoder's own code, which its line names.
TEST_F(RemoteClientListTest, AnImportIsAcknowledgedWhateverItHolds) {
    // The first two texts have the root element that the request expects, the second with content
    // it need not know. The third has another root and the last is cut off.
    const char* const cases[] = {
        "<App_ImportRemoteOstrandDataReq/>",
        "<App_ImportRemoteOstrandDataReq anything=\"x\"><more deep=\"1\"/></App_ImportRemoteOstrandDataReq>",
        "<App_Other/>",
        "<not-xml",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        App::ImportRemoteOstrandDataReq request;
        // The expected code is taken from the same decoder run on the same text, so no code is
        // written out here and 0 stands for a text that decodes.
        const long long decoded = XMLDecoder().unSerialize(request, text, nullptr);
        envelope.console(1);
        // The capture starts after the direct decoding above, so a line it holds comes from the
        // handler's call.
        EvLogCapture log;
        const XmlAnswer answer = callXmlText("onMsgImportRemoteRarazize", text, envelope);
        const GenericFailure failure = answer.failureAs<App::GenericResp>();
        EXPECT_EQ(failure.first, decoded) << answer.xml;
        EXPECT_EQ(failure.second, "");
        // The comparison works both ways: the line must be there when decoding fails and must be
        // absent when it succeeds.
        EXPECT_EQ(log.contains("Failed to unserialize App::ImportRemoteOstrandDataReq message errorcode[" +
                               std::to_string(decoded) + "]"),
                  decoded != 0);
    }
}

// Client groups 9 and 12 and clients 5, 6 and 7: the administrator may
// choose them all, dave (the owner of client 7) client 7 only, erin (a role
// on group 9) group 9.
TEST_F(RemoteClientListTest, TheScopeEntitiesAreThoseInTheCallersView) {
    seedClient(5, "alpha");
    seedClient(6, "beta");
    seedClient(7, "gamma");
    seedClientGroup(9, "north");
    seedClientGroup(12, "south");
    // Id 0 names no client and no group: never a scope.
    seedClient(0, "none");
    seedClientGroup(0, "none");
    // Groups and clients differ in entityType, 28 against 3, and in the names of their id and name
    // attributes. Each text is a whole element, so an id of 5 cannot match inside 55.
    const auto group = [](const char* id, const char* name) {
        return std::string("<scopeEntity entityType=\"28\" clientGroupId=\"") + id + "\" name=\"" + name + "\"/>";
    };
    const auto client = [](const char* id, const char* name) {
        return std::string("<scopeEntity entityType=\"3\" clientId=\"") + id + "\" clientName=\"" + name + "\"/>";
    };
    struct Case {
        const char* name;
        unsigned long user;
        std::vector<std::string> seen, unseen;
    };
    const std::vector<Case> cases = {
        {"the administrator",
         1,
         {group("9", "north"), group("12", "south"), client("5", "alpha"), client("6", "beta")},
         {group("0", "none"), client("0", "none")}},
        {"the owner of a client", 13, {client("7", "gamma")}, {group("9", "north"), client("5", "alpha")}},
        {"a role on a client group", 14, {group("9", "north")}, {group("12", "south"), client("6", "beta")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        envelope.console(static_cast<uint32_t>(c.user));
        const XmlAnswer answer =
            callXml("onMsgGetSCGScopeEntitiesUserReq", App::GetSCGScopeEntitiesUserRequest(), envelope);
        EXPECT_EQ(answer.result, 0);
        // Both lists are checked by searching, so entries that the case does not name, such as the
        // fixture's own clients, do not matter.
        for (const std::string& entity : c.seen) EXPECT_NE(answer.xml.find(entity), std::string::npos) << answer.xml;
        for (const std::string& entity : c.unseen) EXPECT_EQ(answer.xml.find(entity), std::string::npos) << answer.xml;
    }
    envelope.console(1);
    const XmlAnswer refused = callXmlText("onMsgGetSCGScopeEntitiesUserReq", "<App_Other/>", envelope);
    App::GetSCGScopeEntitiesUserResponse response;
    // The reply to an undecodable request is itself a decodable response that holds the failure in
    // its generic part.
    ASSERT_EQ(response.unserialize(refused.xml), 0) << refused.xml;
    auto* generic =
        response.getObjectAccessor<App::GenericResp>(false, App::GetSCGScopeEntitiesUserResponseFields::response);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->getint64(App::GenericRespFields::errorCode), Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    EXPECT_EQ(generic->getstring(App::GenericRespFields::errorMessage),
              "Failed to fetch information from Ostrand database.");
}

// Names stored, or listed by the remote side, with what XML cannot hold
// (control characters, by reference too, and bytes that are not UTF-8) are
// answered with U+FFFD in their place, in well-formed lists.
TEST_F(RemoteClientListTest, NamesXmlCannotHoldAreListedWithTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // The byte C3 opens a two-byte UTF-8 sequence, but the bracket after it is no continuation
    // byte. So C3 alone is replaced and the bracket stays: the name becomes al, U+FFFD, pha,
    // U+FFFD and the bracket.
    seedClient(5, "al\x01pha\xC3(");
    // FF occurs nowhere in UTF-8, and 1B is a control character that XML 1.0 does not allow. Each
    // becomes one U+FFFD.
    seedClientGroup(9, "nor\xFFth\x1B");
    envelope.console(1);
    const XmlAnswer scope = callXml("onMsgGetSCGScopeEntitiesUserReq", App::GetSCGScopeEntitiesUserRequest(), envelope);
    EXPECT_EQ(scope.result, 0);
    // The whole answer is compared, so the order counts: groups come before clients, and clients
    // 10, 30 and 31 from SetUp are listed after client 5. A client added to SetUp has to be added
    // here too.
    EXPECT_EQ(scope.xml,
              "<?xml version='1.0' encoding='utf-8' ?><App_GetSCGScopeEntitiesUserResponse><scopeEntity "
              "entityType=\"28\" clientGroupId=\"9\" name=\"nor" +
                  r + "th" + r + "\"/><scopeEntity entityType=\"3\" clientId=\"5\" clientName=\"al" + r + "pha" + r +
                  "(\"/><scopeEntity entityType=\"3\" clientId=\"10\" clientName=\"cs2\"/><scopeEntity "
                  "entityType=\"3\" clientId=\"30\" clientName=\"here1\"/><scopeEntity entityType=\"3\" "
                  "clientId=\"31\" clientName=\"taken1\"/></App_GetSCGScopeEntitiesUserResponse>");
    EXPECT_EQ(xmlFault(scope.xml), "") << scope.xml;

    peer = std::make_unique<ClientPeer>();
    peer->publish("cs2.lan", tempDir().file("platform.ini"));
    // The three attributes cover both ways in: &#1; and &#x1F; are references to control
    // characters, and FF in the host name is a raw byte. The list must still be read, not refused
    // as no document.
    peer->on(Odshjm::kRemoteClientList,
             {ClientPeer::single(Odshjm::kRemoteClientList + 1,
                                 ClientPeer::be32(0) +
                                     "<RemoteClients oqGUID=\"G3\"><APP_Client><row id=\"41\" name=\"web&#1;1\" "
                                     "net_hostname=\"web1\xFF.lan\" GUID=\"C-WEB1&#x1F;\"/></APP_Client>"
                                     "</RemoteClients>" +
                                     '\0')});
    const XmlAnswer remote = callXml("onMsgGetRemoteClientsForRestore", request(0), envelope);
    EXPECT_EQ(remote.result, 0);
    EXPECT_EQ(remote.xml,
              "<?xml version='1.0' encoding='utf-8' ?><App_GetRemoteClientsForRestoreResp "
              "halvornId=\"3\"><remoteClient clientId=\"41\" clientName=\"web" +
                  r + "1\" hostName=\"web1" + r + ".lan\" GUID=\"C-WEB1" + r +
                  "\" localClientId=\"0\"/></App_GetRemoteClientsForRestoreResp>");
    EXPECT_EQ(xmlFault(remote.xml), "") << remote.xml;
}

// Either table unreadable, or failing as its rows are read: the failure is
// answered, never a part of the list.
TEST_F(RemoteClientListTest, AScopeThatCannotBeReadIsAFailure) {
    // Each table gets two rows, so that a read failing at group 12 or client 6 leaves an earlier
    // row, group 9 or client 5, that could be read. That row must not reach the answer.
    seedClient(5, "alpha");
    seedClient(6, "beta");
    seedClientGroup(9, "north");
    seedClientGroup(12, "south");
    envelope.console(1);
    const struct {
        const char* table;
        long long fromRowid;
    } cases[] = {{"APP_ClientGroup", FailingRead::kNoTable},
                 {"APP_Client", FailingRead::kNoTable},
                 {"APP_ClientGroup", 12},
                 {"APP_Client", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " from " + std::to_string(c.fromRowid));
        XmlAnswer answer;
        {
            // The fault covers the handler's call and is lifted at the end of the block, before
            // the answer is examined.
            FailingRead broken(c.table, c.fromRowid);
            answer = callXml("onMsgGetSCGScopeEntitiesUserReq", App::GetSCGScopeEntitiesUserRequest(), envelope);
        }
        EXPECT_EQ(answer.xml.find("scopeEntity"), std::string::npos) << answer.xml;
        App::GetSCGScopeEntitiesUserResponse response;
        ASSERT_EQ(response.unserialize(answer.xml), 0) << answer.xml;
        auto* generic =
            response.getObjectAccessor<App::GenericResp>(false, App::GetSCGScopeEntitiesUserResponseFields::response);
        ASSERT_NE(generic, nullptr);
        // A failed read answers -1 with the same text as an undecodable request, so the code is
        // what tells the two apart.
        EXPECT_EQ(generic->getint64(App::GenericRespFields::errorCode), -1);
        EXPECT_EQ(generic->getstring(App::GenericRespFields::errorMessage),
                  "Failed to fetch information from Ostrand database.");
    }
}

// Forty client groups and three hundred clients, each in a group, names that
// need escaping among them: the reply is the one the body answered when it
// built a document and saved it (its digest), with U+FFFD for the control
// character XML cannot hold, well-formed, for the administrator, for a user
// with a role on every fourth group and every third client (the other groups
// in view only through their members) and for a user who sees none.
TEST_F(RemoteClientListTest, ASeededScopeIsAnsweredAsBefore) {
    // Multiples of 11 get characters that XML must escape, multiples of 17 get white space, a
    // control character and a valid two-byte letter that must survive. Client 110 has the first
    // ending, 102 the second, and 187, which is 11 times 17, has both.
    const auto named = [](const char* kind, long long id) {
        std::string name = kind + std::to_string(id);
        if (id % 11 == 0) name += " <a & \"b\"> 'c'";
        if (id % 17 == 0) name += "\t\r\n\x01 \xc3\xa9";
        return name;
    };
    // The two parameters are the group and the client, and 0 fills the one that a role does not
    // concern. The rows are all for user 13.
    const std::string role =
        "INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
        "instanceId, backupsetId) VALUES (13, 0, 1, 2, ?1, ?2, 0, 0, 0)";
    for (long long group = 1; group <= 40; ++group) {
        seedClientGroup(group, named("group ", group));
        // Groups 4, 8 and so on up to 40 are given, ten in all.
        if (group % 4 == 0) sql(role, {group, 0});
    }
    for (long long client = 100; client < 400; ++client) {
        seedClient(client, named("client ", client));
        // Spreads the clients over groups 1 to 40: client 100 goes to 100 % 40 + 1 = 21, 119 to 40
        // and 120 to 1. No group stays empty; groups 1 to 20 get seven members and the others
        // eight.
        sql("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (?1, ?2)", {client % 40 + 1, client});
        // The multiples of 3 from 102 to 399 make 100 clients with a role of their own.
        if (client % 3 == 0) sql(role, {0, client});
    }
    struct Case {
        uint32_t user;
        const char* digest;
    } cases[] = {{1, "e3ee58c23089a27df295766f02f6f06d72479f4562d214d80e8bbc00aeb37d40"},
                 {13, "958f6a7b8eac9260b23b75cdbdca62bb3d49e1d7175b75687c9317b32d63883d"},
                 {16, "caed03bcade21e06014e62617c9208339c68acc01b7f60e4b7e2da5ff78a907b"}};
    // Each digest is the SHA-256 of the complete answer in hex, so one changed byte, a new order
    // or another seeded name fails the case. The clients from SetUp are part of what the
    // administrator sees, so changing them changes that digest as well.
    for (const Case& c : cases) {
        envelope.console(c.user);
        const XmlAnswer answer =
            callXml("onMsgGetSCGScopeEntitiesUserReq", App::GetSCGScopeEntitiesUserRequest(), envelope);
        EXPECT_EQ(answer.result, 0);
        // The answer is printed on a mismatch because two digests alone do not show what differs.
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest) << "user " << c.user << " " << answer.xml;
        EXPECT_EQ(xmlFault(answer.xml), "") << answer.xml;
    }
}

}  // namespace remote_client_list_test
