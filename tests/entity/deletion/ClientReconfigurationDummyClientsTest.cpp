#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/services/InstallManagerService.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace client_reconfiguration_dummy_clients_test {

namespace Req = TMMsg::ClientReconfigurationReqFields;

// The deconfigured client alpha with its agent 33, which a package serves on
// alpha's operating system; the install manager on a loopback peer.
class ClientReconfigurationDummyClients : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedClient(2, "server").host("cs.example").os(1);
        seedClient(5, "alpha").host("alpha.example").os(7);
        seedAgent(5, 33).id(50);
        sql("INSERT INTO APP_jOVType (type, displayName) VALUES (33, 'File System')");
        sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrVal, modified) VALUES (50, 'Deleted', '1', 0)");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Deleted', '1', 0)");
        sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 7, 1)");
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }

    // The whole outcome of reconfiguring `request` by the administrator, an
    // install manager on a loopback peer that answers `answered` (its status
    // and text; by default that it reconfigured), and the message types it
    // was sent.
    std::string reconfigured(const TMMsg::ClientReconfigurationReq& request,
                             const std::string& answered = ClientPeer::be32(0)) {
        ClientPeer installManager;
        installManager.on(
            static_cast<uint32_t>(InstallManagerService::kReconfigureClient),
            {ClientPeer::single(static_cast<uint32_t>(InstallManagerService::kReconfigureClient) + 1, answered)});
        installManager.publish(InstallManagerService::kServiceHost, tempDir().file("platform.ini"));
        Envelope env;
        env->userId = 1;
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgReconfigureClient", request, env);
        std::string asked;
        for (const PeerMessage& message : installManager.received()) {
            char type[16];
            std::snprintf(type, sizeof type, "0x%08X", message.messageType);
            asked += (asked.empty() ? "" : " ") + std::string(type);
        }
        return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())) +
               "install manager asked: " + asked;
    }
};

TMMsg::ClientReconfigurationReq agent33OfAlpha() {
    TMMsg::ClientReconfigurationReq request;
    request.getObjectAccessor<KzEntities::ClientEntity>(true, Req::client)
        ->setint64(KzEntities::ClientEntityFields::clientId, 5);
    std::vector<KzEntities::JOVEntity> agents(1);
    agents[0].setint64(KzEntities::JOVEntityFields::appTypeId, 33);
    request.setlistobject(Req::agents, agents);
    return request;
}

// The install manager reconfigured the agent's package: the database
// brings back the client alone.
constexpr const char* kByTheInstallManager = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B8 userId=1 text=0x540002B8
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File System)
)";

// A dummy client: the install manager is not asked and the database brings
// the agent back.
constexpr const char* kFromTheAgentRows = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=1 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=50 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B8 userId=1 text=0x540002B8
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File System)
)";

// A client whose Exchange single-pass flag is set is a dummy client: the
// install manager is not asked and the database brings its agent back; a flag
// that is off, or one that cannot be read (logged), leaves it a real client.
TEST_F(ClientReconfigurationDummyClients, AnExchangeSinglePassClientIsOne) {
    struct Case {
        const char* name;
        const char* flag;  // the client's "Exchange Trindle Client", null for none
        const char* outcome;
        const char* asked;  // of the install manager
    } cases[] = {
        {"no flag", nullptr, kByTheInstallManager, "0x0900B003"},
        {"the flag set", "1", kFromTheAgentRows, ""},
        {"the flag off", "0", kByTheInstallManager, "0x0900B003"},
        {"a flag that does not read", "maybe", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B8 userId=1 text=0x540002B8
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File System)
log:
error ::onMsgReconfigureClient: isExhcangeTrindleClient failed: the stored value does not have the expected type
)",
         "0x0900B003"},
    };
    const SavedRows world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.restore();
        if (c.flag)
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (5, "
                "'Exchange Trindle Client', 1, ?, 0)",
                {DbValue(std::string(c.flag))});
        EXPECT_EQ(reconfigured(agent33OfAlpha()), c.outcome + std::string("install manager asked: ") + c.asked);
    }
}

// A virtual machine that the virtual-server agent discovered (its live
// "VSA Subclient Id") and that indexes in version 2 is a dummy client; either
// mark alone, or a subclient id no longer live, leaves it a real client.
TEST_F(ClientReconfigurationDummyClients, ADiscoveredVirtualMachineIndexingInVersion2IsOne) {
    struct Case {
        const char* name;
        const char* indexingV2;   // the client's "UseIndexingV2ForVSA", null for none
        const char* subclientId;  // its "VSA Subclient Id", null for none
        int subclientIdModified;
        const char* outcome;
        const char* asked;  // of the install manager
    } cases[] = {
        {"neither", nullptr, nullptr, 0, kByTheInstallManager, "0x0900B003"},
        {"indexing in version 2 only", "1", nullptr, 0, kByTheInstallManager, "0x0900B003"},
        {"discovered only", nullptr, "8", 0, kByTheInstallManager, "0x0900B003"},
        {"discovered, not indexing in version 2", "0", "8", 0, kByTheInstallManager, "0x0900B003"},
        {"discovered and indexing in version 2", "1", "8", 0, kFromTheAgentRows, ""},
        {"indexing in version 2, its subclient id no longer live", "1", "8", 1700000000, kByTheInstallManager,
         "0x0900B003"},
    };
    const SavedRows world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.restore();
        if (c.indexingV2)
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (5, "
                "'UseIndexingV2ForVSA', 1, ?, 0)",
                {DbValue(std::string(c.indexingV2))});
        if (c.subclientId)
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (5, "
                "'VSA Subclient Id', 7, ?, ?)",
                {DbValue(std::string(c.subclientId)), DbValue(c.subclientIdModified)});
        EXPECT_EQ(reconfigured(agent33OfAlpha()), c.outcome + std::string("install manager asked: ") + c.asked);
    }
}

// A real client that the install manager refuses: the failure's message
// followed by the install manager's text, kept within the bound however long
// that text is.
TEST_F(ClientReconfigurationDummyClients, ARealClientsRefusalTextIsBounded) {
    const std::string head = "The client could not be reconfigured.";
    const size_t room = 1024 - head.size();
    const auto refusedWith = [](const std::string& text) {
        return R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="587204204" errorText=")" +
               text + R"(" />
rows: none
records: none
log:
error ::onMsgReconfigureClient: sending xml error to gui
install manager asked: 0x0900B003)";
    };
    struct Case {
        const char* name;
        std::string detail;  // the install manager's text
        std::string text;    // the reply's
    } cases[] = {
        {"a short text", "the package is busy", head + "the package is busy"},
        {"a text that just fits", std::string(room, 'y'), head + std::string(room, 'y')},
        {"a text one longer", std::string(room + 1, 'y'), head + std::string(room, 'y')},
        {"a long text", std::string(3000, 'y'), head + std::string(room, 'y')},
    };
    const SavedRows world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.restore();
        EXPECT_EQ(reconfigured(agent33OfAlpha(), ClientPeer::be32(1) + c.detail), refusedWith(c.text));
    }
}

}  // namespace client_reconfiguration_dummy_clients_test
