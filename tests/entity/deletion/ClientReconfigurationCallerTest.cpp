#include "entity/deletion/EntityDeletionHandlers.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace client_reconfiguration_caller_test {

namespace Req = TMMsg::ClientReconfigurationReqFields;

constexpr uint32_t kAdmin = 1, kBob = 11, kLongLogin = 12;
// A login long enough that its refusal passes the bound of a failure's text.
const std::string kLongLoginName(1000, 'x');

// The deconfigured client alpha with its agent 33, which no package serves,
// so that the database alone brings it back.
class ClientReconfigurationCaller : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(11, "Bob", "bob");
        seedUser(12, "Carol", kLongLoginName);
        seedClient(2, "server").host("cs.example").os(1);
        seedClient(5, "alpha").host("alpha.example").os(7);
        seedAgent(5, 33).id(50);
        sql("INSERT INTO APP_jOVType (type, displayName) VALUES (33, 'File System')");
        sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrVal, modified) VALUES (50, 'Deleted', '1', 0)");
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Deleted', '1', 0)");
    }
};

// Agent 33 of alpha, the header naming `headerUser` when given.
TMMsg::ClientReconfigurationReq namedAgentOf(std::optional<int64_t> headerUser) {
    TMMsg::ClientReconfigurationReq request;
    if (headerUser) {
        auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, Req::header);
        header->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, *headerUser);
    }
    auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(true, Req::client);
    client->setint64(KzEntities::ClientEntityFields::clientId, 5);
    std::vector<KzEntities::JOVEntity> agents(1);
    agents[0].setint64(KzEntities::JOVEntityFields::appTypeId, 33);
    request.setlistobject(Req::agents, agents);
    return request;
}

constexpr const char* kDoneByAdmin = R"(answer: xml, result 0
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

constexpr const char* kRefusedToBob = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="587204204" errorText="User [bob] does not have the right to [Agent Management] on [Client [5]]" />
rows: none
records:
alert condition=12 comment=User [bob] does not have the right to [Agent Management] on [Client [5]]
log:
error ::onMsgReconfigureClient: User [bob] does not have the right to [Agent Management] on [Client [5]]
error EvAlertEx: Alert [0] condition [12] client [0] agent [0] user [0] []
error ::onMsgReconfigureClient: sending xml error to gui
)";

constexpr const char* kRefusedToNoUser = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="587204204" errorText="User [0] is not known" />
rows: none
records:
alert condition=12 comment=User [0] is not known
log:
error ::onMsgReconfigureClient: User [0] is not known
error EvAlertEx: Alert [0] condition [12] client [0] agent [0] user [0] []
error ::onMsgReconfigureClient: sending xml error to gui
)";

// The refusal of a user without the right: the whole text, in the reply
// too, however long.
std::string refusedTo(const std::string& login) {
    const std::string text = "User [" + login + "] does not have the right to [Agent Management] on [Client [5]]";
    return R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="587204204" errorText=")" +
           text + R"(" />
rows: none
records:
alert condition=12 comment=)" +
           text + R"(
log:
error ::onMsgReconfigureClient: )" +
           text + R"(
error EvAlertEx: Alert [0] condition [12] client [0] agent [0] user [0] []
error ::onMsgReconfigureClient: sending xml error to gui
)";
}

// The caller is the envelope's user, the session's: a user the request's
// header names does not stand in for it.
TEST_F(ClientReconfigurationCaller, IsTheEnvelopesUser) {
    struct Case {
        const char* name;
        uint32_t envelopeUser;
        std::optional<int64_t> headerUser;
        std::string outcome;
    } cases[] = {
        {"the envelope's user", kAdmin, std::nullopt, kDoneByAdmin},
        {"the envelope's user before the header's", kBob, kAdmin, kRefusedToBob},
        {"an envelope without a user, the header naming the administrator", 0, kAdmin, kRefusedToNoUser},
        {"an envelope without a user, the header naming bob", 0, kBob, kRefusedToNoUser},
        {"no user named", 0, std::nullopt, kRefusedToNoUser},
        {"a user without the right whose login is long", kLongLogin, std::nullopt, refusedTo(kLongLoginName)},
    };
    const SavedRows world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.restore();
        Envelope env;
        env->userId = c.envelopeUser;
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgReconfigureClient", namedAgentOf(c.headerUser), env);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// Called by other server code without an envelope: the header names the
// caller.
TEST_F(ClientReconfigurationCaller, WithoutAnEnvelopeIsTheHeadersUser) {
    WholeApp whole;
    struct Case {
        const char* name;
        std::optional<int64_t> headerUser;
        const char* outcome;
    } cases[] = {
        {"the administrator", kAdmin, kDoneByAdmin},
        {"bob", kBob, kRefusedToBob},
        {"no user named", std::nullopt, kRefusedToNoUser},
    };
    const SavedRows world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.restore();
        std::string xml;
        ASSERT_EQ(namedAgentOf(c.headerUser).serialize(xml, false), 0);
        const RowSnapshot before = RowSnapshot::take();
        const long result = EntityDeletionHandlers::of(whole.app()).onMsgReconfigureClient(nullptr, xml);
        EXPECT_EQ(outcomeText(xmlAnswerText(result, xml), before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

}  // namespace client_reconfiguration_caller_test
