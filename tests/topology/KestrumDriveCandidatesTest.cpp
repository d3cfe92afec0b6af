// Endpoint drives: the machines with an active installation of package 252
// offered as member servers, and the index servers of the drive's
// procedure document.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/MemberServerTexts.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrum_drive_candidates_test {

// One of the user ids that RightsFixture provides; indexServers sends its requests as this user,
// and the member server test compares her list with that of user 1.
constexpr uint32_t kAlice = 10;

class KestrumDriveCandidatesTest : public RightsFixture {
protected:
    // Package 252: 40 active, 41 inactive, 42 a drive pseudo client, 43
    // serves object server 30, 44 a parent that is gone, 45 of release 5;
    // index caches: 40 of type 2, 43 two of type 1.
    void SetUp() override {
        RightsFixture::SetUp();
        seedClient(40, "k40").host("k40.lab").release(16);
        seedClient(41, "k41").release(16);
        seedClient(42, "kd42").release(16);
        seedClient(43, "k43").host("k43.lab").release(16);
        seedClient(44, "k44").release(16);
        seedClient(45, "k45").release(5);
        seedClient(30, "objsrv30").release(16);
        // Client 41 has the one row with IsActive 0, and 30 holds package 730 instead of 252, so
        // 30 can appear as the parent of 43 but not as a server of its own.
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (40, 252, 1), (41, 252, 0), "
            "(42, 252, 1), (43, 252, 1), (44, 252, 1), (45, 252, 1), (30, 730, 1)");
        // Client 42 also has an active row of package 252; this mark is what keeps it out of the
        // member servers.
        ClientProperties(42).setKestrumDriveClient(true);
        ClientProperties(43).setParentObjectServerId(30);
        // No client 77 is seeded, so 44 points at a parent that cannot be resolved and is expected
        // as plain 44:k44.
        ClientProperties(44).setParentObjectServerId(77);
        // Client 43 has two rows of one type and is inserted before 40, while the expected answer
        // names it once and after 40: neither duplicates nor insertion order may show through.
        sql("INSERT INTO IdxAccessPath (clientId, cacheType, path) VALUES (43, 1, '/idx/a'), (40, 2, '/idx'), "
            "(43, 1, '/idx/b')");
    }
    // Turns each member server into the text id:name, followed by the id and name of its object
    // server when there is one. The result check is an EXPECT because gtest's ASSERT cannot be
    // used in a function that returns a value.
    static std::vector<std::string> listedServers(uint32_t user) {
        Envelope envelope;
        envelope->userId = user;
        const XmlAnswer answer = callXml("discoverKestrumDriveServers", App::KestrumDriveProxyDiscoverReq(), envelope);
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<App::KestrumDriveProxyDiscoverResp>();
        return memberServerTexts(response.getlistobject<KzEntities::MemberServerEntity>(
            App::KestrumDriveProxyDiscoverRespFields::memberServers, false));
    }
    // Takes the request as text rather than as a message object, so that a test can also send a
    // document of another kind.
    static XmlAnswer indexServers(const std::string& request) {
        Envelope envelope;
        envelope->userId = kAlice;
        return callXmlText("discoverKestrumIndexServers", request, envelope);
    }
    // Without a value the field is left out, which asks for caches of every type; a value such as
    // 1 narrows the list to that type.
    static std::string requestOf(std::optional<long long> cacheType) {
        App::KestrumDriveIndexServerDiscoverReq request;
        if (cacheType) request.setint64(App::KestrumDriveIndexServerDiscoverReqFields::cacheType, *cacheType);
        std::string text;
        EXPECT_EQ(request.serialize(text), 0);
        return text;
    }
};

// No rights and no release are checked: every active installation counts.
TEST_F(KestrumDriveCandidatesTest, MemberServersOfTheActiveInstallations) {
    // Missing are 41 (inactive), 42 (pseudo client) and 30 (another package). Client 45 stays in
    // spite of its release 5.
    const std::vector<std::string> listed{"40:k40", "43:k43>30:objsrv30", "44:k44", "45:k45"};
    EXPECT_EQ(listedServers(1), listed);
    EXPECT_EQ(listedServers(kAlice), listed) << "a user who manages none of them";
    bool flag = false;
    EXPECT_EQ(KZClient(42).isKestrumDriveClient(flag), kEntityOk);
    EXPECT_TRUE(flag);
    // The flag is still true from client 42, so the check after this call also proves that the
    // call writes false and does not just leave the variable alone.
    EXPECT_EQ(KZClient(40).isKestrumDriveClient(flag), kEntityOk);
    EXPECT_FALSE(flag);
}

TEST_F(KestrumDriveCandidatesTest, IndexServersOfTheProcedureDocument) {
    const struct Case {
        const char* what;
        std::optional<long long> cacheType;
        std::vector<std::string> listed;  // none: an empty answer
    } cases[] = {
        {"every cache type", std::nullopt, {"40:k40", "43:k43"}},
        {"cache type 1", 1, {"43:k43"}},
        {"a type no client keeps: no document", 9, {}},
    };
    for (const Case& c : cases) {
        const XmlAnswer answer = indexServers(requestOf(c.cacheType));
        EXPECT_EQ(answer.result, 0) << c.what;
        if (c.listed.empty()) {
            // A type without caches gives no text at all, not a document with an empty list, so
            // there is nothing to decode and the loop moves on.
            EXPECT_EQ(answer.xml, "") << c.what;
            continue;
        }
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test.
        EXPECT_EQ(answer.xml.rfind("<?xml version='1.0' encoding='utf-8' ?>", 0), 0u) << answer.xml;
        auto response = answer.decode<App::KestrumDriveIndexServerDiscoverResp>();
        std::vector<std::string> listed;
        // The list pointer can be null; the names then stay empty and the comparison below fails,
        // instead of the loop dereferencing null.
        if (auto* servers = response.getlistobject<KzEntities::ClientEntity>(
                App::KestrumDriveIndexServerDiscoverRespFields::indexServers, false))
            for (KzEntities::ClientEntity& server : *servers) listed.push_back(clientText(server));
        EXPECT_EQ(listed, c.listed) << c.what;
    }
    // A well-formed document of another message is refused like unreadable text, with result 1 and
    // a generic failure.
    const XmlAnswer refused = indexServers("<App_CloudConnectorPseudoDiscoverReq instanceType=\"3\"/>");
    EXPECT_EQ(refused.result, 1);
    EXPECT_EQ(refused.failure(), (GenericFailure{1, EvEvent().evPrintf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR)}));
}

// A read that fails answers its message instead of a list: the package rows
// of the member servers, the procedure of the index servers.
TEST_F(KestrumDriveCandidatesTest, AFailedReadAnswersItsMessage) {
    std::string serversRequest;
    ASSERT_EQ(App::KestrumDriveProxyDiscoverReq().serialize(serversRequest), 0);
    const struct Case {
        const char* table;
        const char* handler;
        std::string request;
        unsigned long message;
    } cases[] = {
        {"simInstalledPackages", "discoverKestrumDriveServers", serversRequest, Msg::PackageRowsNotRead},
        {"IdxAccessPath", "discoverKestrumIndexServers", requestOf(std::nullopt), Msg::IndexServersNotRead},
    };
    for (const Case& c : cases) {
        // The renamed table makes the handler's read fail. It has to get its name back at the end
        // of the round, because the next case uses the name gone as well; the checks between are
        // EXPECTs, so a failed one does not skip that.
        sql(std::string("ALTER TABLE ") + c.table + " RENAME TO gone");
        Envelope envelope;
        envelope->userId = 1;
        const XmlAnswer answer = callXmlText(c.handler, c.request, envelope);
        EXPECT_EQ(answer.result, 1) << c.handler;
        EXPECT_EQ(answer.failure(), (GenericFailure{1, EvEvent().evPrintf(c.message)})) << c.handler;
        sql(std::string("ALTER TABLE gone RENAME TO ") + c.table);
    }
}

// Three hundred clients with index caches of three types, some with several,
// and with active and inactive installations of the drive's package, some
// drive pseudo clients, some serving an object server: the index servers of
// every type and of one, and the member servers, answer what they answered
// when their lists were copied into the response (their digests).
TEST_F(KestrumDriveCandidatesTest, SeededListsAnswerAsBefore) {
    const char* const marks[] = {"", " & <co>", " \"q\"", "\t\u00e9"};
    for (int n = 0; n < 300; ++n) {
        // 7 and 300 share no factor, so the 300 values are distinct ids from 100 to 399, seeded
        // out of order: n = 1 gives 107 and n = 43 gives 101.
        const int client = 100 + (n * 7) % 300;
        seedClient(client, "client" + std::to_string(n) + marks[n % 4]);
        // Even n get one cache and odd n two of different types; n = 5 gets types 2 and 0.
        for (int cache = 0; cache <= n % 2; ++cache)
            sql("INSERT INTO IdxAccessPath (clientId, cacheType, path) VALUES (?1, ?2, '/idx')",
                {client, (n + cache) % 3});
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (?1, 252, ?2)",
            {client, n % 6 ? 1 : 0});
        if (n % 10 == 3) ClientProperties(client).setKestrumDriveClient(true);
        // n = 5 gets the existing parent 30, n = 13 the unknown parent 77.
        if (n % 8 == 5) ClientProperties(client).setParentObjectServerId(n % 16 == 5 ? 30 : 77);
    }
    const struct {
        const char* what;
        std::function<XmlAnswer()> call;
        const char* digest;
    } cases[] = {
        {"index servers", [] { return indexServers(requestOf(std::nullopt)); },
         "f9c7d7035226c70d86325c75512a4cb2721283a197758f3a32fd0b645d68d14d"},
        {"index servers of cache type 1", [] { return indexServers(requestOf(1)); },
         "3bd6908270ce430353d9e5dc7a67753b3e4a354e3f464339ab007447f300fa14"},
        {"member servers",
         [] {
             Envelope envelope;
             envelope->userId = kAlice;
             return callXml("discoverKestrumDriveServers", App::KestrumDriveProxyDiscoverReq(), envelope);
         },
         "5b4a9296318391a5697d17eb362d62d1c2efe1296f09822d5b91c0357dcab3df"},
    };
    for (const auto& c : cases) {
        const XmlAnswer answer = c.call();
        // This is a substring search. client29 itself has caches of types 2 and 0, so the answer
        // for type 1 matches through a name such as client291, which has types 0 and 1.
        EXPECT_NE(answer.xml.find("client29"), std::string::npos) << c.what;
        // The digest covers the whole text, so a change in order, escaping or spacing fails it,
        // and so does a change to the clients seeded in SetUp.
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest) << c.what;
    }
}

}  // namespace kestrum_drive_candidates_test
