#include "platform/entity/ApplProperties.h"
#include "platform/log/EvDebug.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/virtualization/EachReadDenied.h"
#include "virtualization/SubclientServers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace subclient_servers_test {

using Details = EVGui::ESXSubclientServerDetails;
namespace D = EVGui::ESXSubclientServerDetailsFields;
namespace A = Common::UserPasswordFields;

// Backup set 51 of instance 31 (vCenter, type 101): subclients 61 and 62
// name esx-a, 63 names esx-b, 64 has an account but no server, 65 is
// deleted and names esx-c.
class SubclientServersTest : public VirtualServerFixture {
protected:
    void SetUp() override {
        VirtualServerFixture::SetUp();
        seedBackupSet(51, "farm");
        seedSubclient(5, 106, 31, 51, "one").id(61);
        seedSubclient(5, 106, 31, 51, "two").id(62);
        seedSubclient(5, 106, 31, 51, "three").id(63);
        seedSubclient(5, 106, 31, 51, "four").id(64);
        seedSubclient(5, 106, 31, 51, "five").id(65);
        Subclient deleted(65);
        ASSERT_EQ(deleted.setDeleted(), 0);
        ASSERT_EQ(deleted.update(), 0);
        instanceType(101);
        server(61, "esx-a", "root", "stored-1");
        server(62, "esx-a", "admin", "stored-2");
        server(63, "esx-b", "ops", "stored-3");
        server(64, "", "lonely", "stored-4");
        server(65, "esx-c", "gone", "stored-5");
    }
    static void instanceType(int type) {
        InstanceTypeVirtualServer instance(kVCenter);
        ASSERT_EQ(instance.setProperty(
                      ApplProperty("Virtual Server Instance Type", ApplProperty::kNumber, std::to_string(type), 0)),
                  0);
    }
    static void server(unsigned long subclient, const std::string& name, const std::string& user,
                       const std::string& password) {
        Subclient entity(subclient);
        const auto text = [&](const char* property, const std::string& value) {
            ASSERT_EQ(entity.setProperty(ApplProperty(property, ApplProperty::kText, value, 0)), 0);
        };
        if (!name.empty()) {
            text("Virtual Server ESX Host name", name);
            text("Virtual Server ESX Server Name", name + "-by-server-name");
        }
        text("Virtual Server ESX User Name", user);
        text("Virtual Server ESX Password", password);
    }
    static EVGui::SubClientsESXListReq request(long backupSet, long instance, long subclient = -1,
                                               long subclientBackupSet = -1) {
        EVGui::SubClientsESXListReq r;
        auto* bs = r.getObjectAccessor<KzEntities::BackupSetEntity>(true, EVGui::SubClientsESXListReqFields::backupSet);
        namespace B = KzEntities::BackupSetEntityFields;
        if (backupSet >= 0) bs->setint64(B::backupSetId, backupSet);
        if (instance >= 0) bs->setint64(B::instanceId, instance);
        bs->setint64(B::clientId, 5);
        bs->setint64(B::appTypeId, 106);
        if (subclient >= 0 || subclientBackupSet >= 0) {
            auto* sc =
                r.getObjectAccessor<KzEntities::SubClientEntity>(true, EVGui::SubClientsESXListReqFields::subclient);
            if (subclient >= 0) sc->setint64(KzEntities::SubClientEntityFields::subclientId, subclient);
            if (subclientBackupSet >= 0)
                sc->setint64(KzEntities::SubClientEntityFields::backupSetId, subclientBackupSet);
        }
        return r;
    }
    // Each listed server as "name user password/type".
    static std::vector<std::string> listed(XmlAnswer& answer) {
        auto response = answer.decode<EVGui::SubClientsESXListRes>();
        std::vector<std::string> lines;
        if (auto* servers = response.getlistobject<Details>(EVGui::SubClientsESXListResFields::servers, false))
            for (Details& entry : *servers) {
                auto* account = entry.getObjectAccessor<Common::UserPassword>(true, D::account);
                const FkProtectedText password = account->getpstringobject(A::password.pos, A::password.num);
                lines.push_back(entry.getstring(D::serverName) + " " + account->getstring(A::userName) + " " +
                                password.value + "/" + std::to_string(password.encryptionType));
            }
        return lines;
    }
    static XmlAnswer ask(const EVGui::SubClientsESXListReq& r, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        return callXml("onMsgVirtualServer", r, env);
    }
};

// One entry a server, the first subclient's account in stored form; the
// backup set given only in the subclient entity is walked too.
TEST_F(SubclientServersTest, EachServerOnceWithTheFirstSubclientsAccount) {
    const std::vector<std::string> expected{"esx-a root stored-1/5", "esx-b ops stored-3/5"};
    XmlAnswer whole = ask(request(51, 31));
    EXPECT_EQ(listed(whole), expected);
    XmlAnswer bySubclientEntity = ask(request(-1, 31, -1, 51));
    EXPECT_EQ(listed(bySubclientEntity), expected);
    XmlAnswer one = ask(request(-1, 31, 63));
    EXPECT_EQ(listed(one), (std::vector<std::string>{"esx-b ops stored-3/5"}));
    XmlAnswer noServer = ask(request(-1, 31, 64));
    EXPECT_TRUE(listed(noServer).empty());
}

TEST_F(SubclientServersTest, TheInstanceTypeChoosesTheServerProperty) {
    struct Case {
        int type;
        std::vector<std::string> servers;
    };
    const Case cases[] = {
        {100, {"esx-a-by-server-name root stored-1/5", "esx-b-by-server-name ops stored-3/5"}},
        {101, {"esx-a root stored-1/5", "esx-b ops stored-3/5"}},
        {102, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        instanceType(c.type);
        XmlAnswer answer = ask(request(51, 31));
        EXPECT_EQ(listed(answer), c.servers);
    }
    sql("DELETE FROM APP_InstanceProp WHERE attrName = 'Virtual Server Instance Type'");
    EvLogCapture log;
    XmlAnswer unreadable = ask(request(51, 31));
    EXPECT_TRUE(log.contains("Failed to get instance type"));
    EXPECT_EQ(listed(unreadable).size(), 2u);
}

// Missing ids answer an empty list with code 0; a caller who may not manage
// the backup set gets code 1 and no password.
TEST_F(SubclientServersTest, MissingIdsAnswerEmptyAndRefusedCallersGetNothing) {
    struct Case {
        const char* name;
        EVGui::SubClientsESXListReq request;
        const char* line;
    };
    const Case cases[] = {
        {"no backup set or subclient", request(-1, 31), "Error request is missing backupset Id and subclient Id."},
        {"no instance", request(51, -1), "Error request is missing instance Id."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvLogCapture log;
        XmlAnswer answer = ask(c.request);
        EXPECT_EQ(answer.result, 0);
        EXPECT_TRUE(listed(answer).empty());
        EXPECT_TRUE(log.contains(c.line));
    }
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer refused = ask(request(51, 31), kAlice);
    EXPECT_EQ(outcomeText(xmlAnswerText(refused.result, refused.xml), before.changesTo(RowSnapshot::take())),
              R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [51]]" />
rows: none
records: none
log:
error getVirtualServerAllBSSubclientProp: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [51]]
)o");
}

// The backup set's walk with each of its reads denied in turn: the outcome
// of each run, whole.
TEST_F(SubclientServersTest, EachDeniedReadOfTheWalkAnswersItsOutcomeWhole) {
    const auto run = [] {
        const XmlAnswer answer = ask(request(51, 31));
        return xmlAnswerText(answer.result, answer.xml);
    };
    // The walk's whole answer; none (its rights place or its subclient list not read); an empty
    // list (the first subclient not read); the first server only (the second not read).
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(run),
                                     {
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SubClientsESXListRes />
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SubClientsESXListRes>
  <servers serverName="esx-a">
    <account userName="root" password="stored-1" password_enc="5" />
  </servers>
  <servers serverName="esx-b">
    <account userName="ops" password="stored-3" password_enc="5" />
  </servers>
</EVGui_SubClientsESXListRes>
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SubClientsESXListRes servers="" />
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_SubClientsESXListRes>
  <servers serverName="esx-a">
    <account userName="root" password="stored-1" password_enc="5" />
  </servers>
</EVGui_SubClientsESXListRes>
rows: none
records: none
)o"},
                                     {0, 1, 1, 1, 0, 0, 1, 1, 2, 2, 2, 2, 2, 1, 1, 3, 3, 3, 3, 3,
                                      1, 1, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
}

TEST(SetEsxInformation, ANewServerNameIsTakenAndAHeldOneIsNot) {
    PropertiesList properties;
    properties.add(ApplProperty("Virtual Server ESX Host name", ApplProperty::kText, "esx-a", 0));
    properties.add(ApplProperty("Virtual Server ESX User Name", ApplProperty::kText, "root", 0));
    std::vector<Details> servers;
    Common::UserPassword account;
    Details details;
    EXPECT_TRUE(setESXInformation(101, properties, account, servers, details));
    EXPECT_EQ(details.getstring(D::serverName), "esx-a");
    EXPECT_EQ(account.getstring(A::userName), "root");
    servers.push_back(details);
    Details again;
    EXPECT_FALSE(setESXInformation(101, properties, account, servers, again));
    std::vector<Details> none;
    EXPECT_FALSE(setESXInformation(100, properties, account, none, again));
}

}  // namespace subclient_servers_test
