#include "halvorn/registration/HalvornRegistrationHandlers.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/db/DbSql.h"
#include "tests/halvorn/registration/FreshCaseFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace registered_halvorns_test {

namespace Info = EVGui::Fk2HalvornInfoFields;

// This Halvorn (2, GUID G2) and the registered Halvorns 3 (central server
// cs3, client 10), 4 (cs4, client 11) and 5 (cs5, client 7, which user 13
// owns); 6 is of type 0 and 7 has no client row.
class RegisteredHalvornsTest : public FreshCaseFixture {
protected:
    void SetUp() override {
        FreshCaseFixture::SetUp();
        EVGui::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        sql("INSERT INTO APP_Client (id, name, net_hostname) VALUES (7, 'cs5', 'cs5.lan'), (10, 'cs3', 'cs3.lan'), "
            "(11, 'cs4', 'cs4.lan')");
        sql("INSERT INTO APP_Halvorn (id, number, clientId, aliasName, oqGUID, type) VALUES (2, 1, 2, 'here', 'G2', "
            "0), "
            "(3, 12, 10, 'far', 'G3', 1), (4, 13, 11, 'vault', 'G4', 1), (5, 14, 7, 'near', 'G5', 1), "
            "(6, 15, 10, 'other', 'G6', 0), (7, 16, 99, 'lost', 'G7', 1)");
        sql("INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, longlongVal, created, modified) VALUES "
            "(3, 27, 7, 1, 0, 100, 0), (4, 33, 7, 1, 0, 100, 0)");
    }

    // The listing for `user`; with `router` the service Halvorns of this router.
    std::vector<std::string> listed(uint32_t user, bool router, long* result = nullptr) {
        EVGui::Fk2GetRegHalvornsReq request;
        request.setint64(EVGui::Fk2GetRegHalvornsReqFields::isRouter, router ? 1 : 0);
        Envelope envelope;
        envelope.console(user);
        const XmlAnswer answer = callXml("onMsgGetRegHalvornsFk2", request, envelope);
        if (result) *result = answer.result;
        std::vector<std::string> entries;
        if (answer.xml.empty()) return {"(no answer)"};
        auto response = answer.decode<EVGui::Fk2GetRegHalvornsResp>();
        auto* halvorns =
            response.getlistobject<EVGui::Fk2HalvornInfo>(EVGui::Fk2GetRegHalvornsRespFields::halvorns, false);
        for (auto& info : halvorns ? *halvorns : std::vector<EVGui::Fk2HalvornInfo>())
            entries.push_back(describe(info, router));
        return entries;
    }

    static std::string describe(EVGui::Fk2HalvornInfo& info, bool router) {
        const auto* entity = info.getObjectAccessor<KzEntities::HalvornEntity>(false, Info::halvorn);
        std::string text = std::to_string(entity->getint64(KzEntities::HalvornEntityFields::halvornId)) + " " +
                           entity->getstring(KzEntities::HalvornEntityFields::halvornName) + " " +
                           entity->getstring(KzEntities::HalvornEntityFields::halvornGUID) + " client " +
                           std::to_string(info.getint64(Info::clientId)) + " " + info.getstring(Info::clientName) +
                           " " + info.getstring(Info::hostName) + " number " +
                           std::to_string(info.getint64(Info::halvornNumber)) + " registered " +
                           std::to_string(info.getint64(Info::isRegistered)) + " offline " +
                           std::to_string(info.getint64(Info::isOfflineRegistration)) + " scheduled " +
                           std::to_string(info.getint64(Info::isMonitoringScheduled));
        if (info.isSet(Info::lastImportTime))
            text += " imported " + std::to_string(info.getint64(Info::lastImportTime));
        const bool routerFieldSet = info.isSet(Info::roleBits) || info.isSet(Info::roleText) ||
                                    info.isSet(Info::serviceHalvornKind) || info.isSet(Info::isServiceHalvorn);
        if (!router) return routerFieldSet ? text + " (router fields set)" : text;
        text += " kind " + std::to_string(info.getint64(Info::serviceHalvornKind)) + " idp " +
                std::to_string(info.getint64(Info::isGlobalIdentityProvider)) + " service " +
                std::to_string(info.getint64(Info::isServiceHalvorn)) + " roles " +
                std::to_string(info.getint64(Info::roleBits)) + " [" + info.getstring(Info::roleText) + "] web " +
                std::to_string(info.getint64(Info::isGlobalWebConsole));
        if (info.isSet(Info::routerRegistrationTime))
            text += " since " + std::to_string(info.getint64(Info::routerRegistrationTime));
        if (info.isSet(Info::syncStatus)) text += " synced";
        return text;
    }
};

TEST_F(RegisteredHalvornsTest, ListsTheRegisteredHalvornsTheCallerMaySee) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        uint32_t user;
        std::vector<std::string> expected;
    };
    const std::string far = "3 far G2*G3 client 10 cs3 cs3.lan number 12 registered 1 offline 0 scheduled 0";
    const std::string vault = "4 vault G2*G4 client 11 cs4 cs4.lan number 13 registered 0 offline 1 scheduled 0";
    const std::string near = "5 near G2*G5 client 7 cs5 cs5.lan number 14 registered 0 offline 0 scheduled 0";
    const std::vector<Case> cases = {
        {"the administrator sees every registered Halvorn", {}, 1, {far, vault, near}},
        {"a user sees the Halvorn of the one central server client in view", {}, 13, {near}},
        {"a user without rights on any client sees none", {}, 17, {}},
        {"no registered Halvorn", {"DELETE FROM APP_Halvorn WHERE id > 2"}, 1, {}},
        {"the unregistered marker leaves a Halvorn out",
         {"INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal) VALUES (3, 30, 7, 1), (4, 30, 7, 0)"},
         1,
         {vault, near}},
        {"a live schedule task",
         {"INSERT INTO TM_Task (taskId, taskName) VALUES (77, 'grc')",
          "INSERT INTO TM_SubTask (subTaskId, taskId, deleted) VALUES (1, 77, 0)",
          "INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, longlongVal) VALUES (5, 19, 7, 0, 77)"},
         1,
         {far, vault, "5 near G2*G5 client 7 cs5 cs5.lan number 14 registered 0 offline 0 scheduled 1"}},
        {"the last import's created time when modified is 0, else its modified time",
         {"INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, created, modified) VALUES "
          "(3, 22, 7, 9, 1700000000, 0), (5, 22, 7, 9, 1700000000, 1700000500)"},
         1,
         {far + " imported 1700000000", vault, near + " imported 1700000500"}},
    };
    for (const Case& c : cases) {
        restart();
        for (const std::string& statement : c.setup) sql(statement);
        long result = -1;
        EXPECT_EQ(listed(c.user, false, &result), c.expected) << c.name;
        EXPECT_EQ(result, 0) << c.name;
    }
}

TEST_F(RegisteredHalvornsTest, AScheduleWhoseTaskWasDeletedIsResetWhileListed) {
    sql("INSERT INTO TM_Task (taskId, taskName, deleted) VALUES (77, 'grc', 1)");
    sql("INSERT INTO TM_SubTask (subTaskId, taskId, deleted) VALUES (1, 77, 1)");
    sql("INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, longlongVal) VALUES (3, 19, 7, 77, 5)");
    EXPECT_EQ(listed(1, false).front(),
              "3 far G2*G3 client 10 cs3 cs3.lan number 12 registered 1 offline 0 scheduled 0");
    EXPECT_EQ(column("SELECT longVal || ':' || longlongVal FROM GRC_HalvornProp WHERE halvornId = 3 AND "
                     "propId = 19"),
              std::vector<std::string>{"0:0"});
}

// A reset that cannot be stored answers no list: the schedule stays as it was.
TEST_F(RegisteredHalvornsTest, AScheduleThatCannotBeResetAnswersNoList) {
    sql("INSERT INTO TM_Task (taskId, taskName, deleted) VALUES (77, 'grc', 1)");
    sql("INSERT INTO TM_SubTask (subTaskId, taskId, deleted) VALUES (1, 77, 1)");
    sql("INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, longlongVal) VALUES (3, 19, 7, 77, 5)");
    const RowSnapshot before = RowSnapshot::take();
    long result = 0;
    {
        const FailingWrite refused("GRC_HalvornProp", 1);
        EXPECT_EQ(listed(1, false, &result), std::vector<std::string>{"(no answer)"});
    }
    EXPECT_NE(result, 0);
    EXPECT_EQ(outcomeText("", before.changesTo(RowSnapshot::take())), R"(rows: none
records: none
log:
error EvAppMgr::onMsgGetRegHalvornsFk2: Error: Failed to update table GRC_HalvornProp.
)");
}

TEST_F(RegisteredHalvornsTest, RouterModeListsTheServiceHalvornsWithTheirRoles) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        std::vector<std::string> expected;
    };
    const std::string routerRow =
        "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longlongVal, modified) VALUES "
        "(1048, 2, 1, 1, 0)";
    const std::string far = "3 far G2*G3 client 10 cs3 cs3.lan number 12 registered 1 offline 0 scheduled 0";
    const std::string near = "5 near G2*G5 client 7 cs5 cs5.lan number 14 registered 0 offline 0 scheduled 0";
    const std::vector<Case> cases = {
        {"this Halvorn is no router", {}, {}},
        {"service Halvorns only, each with its role",
         {routerRow,
          "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longlongVal, created, "
          "modified) VALUES (1048, 3, 2, 1, 0, 0), (1048, 5, 2, 0, 0, 0), (1048, 5, 2, 1, 0, 1700000000), "
          "(1049, 5, 1, 0, 6000000000, 0)",
          "INSERT INTO APP_HalvornProp (HalvornId, HalvornType) VALUES (3, 0), (5, 5)",
          "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
          "(7, 'IsGlobalWebConsoleConfigured', 1, '1', 0), (10, 'IsGlobalWebConsoleConfigured', 1, '0', 0)"},
         {far + " kind 2 idp 1 service 0 roles 0 [] web 0",
          near + " kind 4 idp 0 service 1 roles 5 [ROUTER HALVORN,IDP HALVORN] web 1 since " +
              std::to_string(static_cast<int32_t>(6000000000LL))}},
        {"a Halvorn without role row, its sync status decoded",
         {routerRow,
          "INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longlongVal, stringVal, "
          "modified) VALUES (1048, 3, 2, 7, NULL, 0), (1051, 3, 4, 0, '<EVGui_Fk2CellRegSyncStatus />', 0)"},
         {far + " kind 0 idp 0 service 0 roles 0 [] web 0 synced"}},
    };
    for (const Case& c : cases) {
        restart();
        for (const std::string& statement : c.setup) sql(statement);
        long result = -1;
        EXPECT_EQ(listed(1, true, &result), c.expected) << c.name;
        EXPECT_EQ(result, 0) << c.name;
    }
}

// Three hundred registered Halvorns with every kind of property the list
// reads (markers, schedules live and deleted, imports, service records of a
// router, roles, sync states, web consoles), some without a central server
// client; the replies are the ones the list answered before it read the
// role rows by an index (their digests), for the administrator, a user who
// manages every third central server and the router's view.
TEST_F(RegisteredHalvornsTest, ASeededListAnswersAsBefore) {
    sql("DELETE FROM APP_Halvorn WHERE id > 2");
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longlongVal, modified) VALUES "
        "(1048, 2, 1, 1, 0)");
    sql("INSERT INTO TM_Task (taskId, taskName) VALUES (500, 'grc')");
    sql("INSERT INTO TM_SubTask (subTaskId, taskId, deleted) VALUES (1, 500, 0)");
    for (int id = 100; id < 400; ++id) {
        const int client = id % 17 == 0 ? 0 : 1000 + id;
        if (id % 13 != 0 && client != 0)
            sql("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?3)",
                {client, "cs" + std::to_string(id) + (id % 50 == 7 ? " <&>" : ""), "cs" + std::to_string(id) + ".lan"});
        sql("INSERT INTO APP_Halvorn (id, number, clientId, aliasName, oqGUID, type) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            {id, id + 5000, client, "h" + std::to_string(id), "G" + std::to_string(id), id % 11 == 0 ? 0 : 1});
        if (id % 3 == 0 && client != 0)
            sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, "
                "appTypeId, instanceId, backupsetId) VALUES (16, 0, 1, 2, 0, ?1, 0, 0, 0)",
                {client});
        const int props[] = {30, 27, 33, 19, 22};
        const int prop = props[id % 5];
        sql("INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, longlongVal, created, modified) "
            "VALUES (?1, ?2, 7, ?3, ?4, ?5, ?6)",
            {id, prop, id % 7 == 0 ? 0 : (prop == 19 && id % 2 ? 500 : 1), prop == 19 ? 600 : 0, 1700000000 + id,
             id % 4 == 0 ? 1700001000 + id : 0});
        if (id % 4 != 3)
            sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longlongVal, created, "
                "modified) VALUES (1048, ?1, 2, ?2, 0, 0), (1049, ?1, 1, 0, ?3, 0)",
                {id, id % 3 == 0 ? 1 : (id % 3 == 1 ? 0 : 5), 1600000000 + id});
        if (id % 6 == 0)
            sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, stringVal, modified) "
                "VALUES (1051, ?1, 4, '<EVGui_Fk2CellRegSyncStatus />', 0)",
                {id});
        if (id % 5 != 4) sql("INSERT INTO APP_HalvornProp (HalvornId, HalvornType) VALUES (?1, ?2)", {id, id % 16});
        if (id % 8 == 0 && client != 0)
            sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
                "(?1, 'IsGlobalWebConsoleConfigured', 1, '1', 0)",
                {client});
    }
    struct Case {
        uint32_t user;
        bool router;
        const char* digest;
    } cases[] = {{1, false, "1006d78313d4f022024be05ae1b9f1cbc3123879486d0e151c501f0952ee147e"},
                 {16, false, "a6b664c2e2a2e95413d0645b668090679db55d440b7c5401ec7163093f452130"},
                 {1, true, "84acd942b8378c73624c78bfbca13afe0158c114a5b5a08df89375da48f5878a"}};
    for (const Case& c : cases) {
        EVGui::Fk2GetRegHalvornsReq request;
        request.setint64(EVGui::Fk2GetRegHalvornsReqFields::isRouter, c.router ? 1 : 0);
        Envelope envelope;
        envelope.console(c.user);
        const XmlAnswer answer = callXml("onMsgGetRegHalvornsFk2", request, envelope);
        EXPECT_EQ(answer.result, 0);
        EXPECT_GT(answer.xml.size(), 10000u) << "user " << c.user << " router " << c.router;
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest) << "user " << c.user << " router " << c.router;
    }
}

TEST_F(RegisteredHalvornsTest, ARightsReadThatFailsAnswersNoList) {
    sql("DROP TABLE UMRoleAssociations");
    long result = 0;
    EXPECT_EQ(listed(13, false, &result), std::vector<std::string>{"(no answer)"});
    EXPECT_NE(result, 0);
}

TEST_F(RegisteredHalvornsTest, ARequestThatDoesNotDecodeIsNotAnswered) {
    Envelope envelope;
    envelope.console(1);
    const XmlAnswer answer = callXmlText("onMsgGetRegHalvornsFk2", "<EVGui_Other/>", envelope);
    EXPECT_NE(answer.result, 0);
    EXPECT_EQ(answer.xml, "");
}

TEST_F(RegisteredHalvornsTest, RoleTextsFollowTheBitsInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        bool found;
        int bits;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"router and identity provider",
         {"INSERT INTO APP_HalvornProp (HalvornId, HalvornType) VALUES (3, 5)"},
         true,
         5,
         "ROUTER HALVORN,IDP HALVORN"},
        {"every role",
         {"INSERT INTO APP_HalvornProp (HalvornId, HalvornType) VALUES (3, 15)"},
         true,
         15,
         "ROUTER HALVORN,ROUTER SERVICEHALVORN,IDP HALVORN,IDP SERVICEHALVORN"},
        {"no role", {"INSERT INTO APP_HalvornProp (HalvornId, HalvornType) VALUES (3, 0)"}, true, 0, ""},
        {"no row", {}, false, -1, ""},
    };
    for (const Case& c : cases) {
        restart();
        for (const std::string& statement : c.setup) sql(statement);
        std::string text;
        int bits = -1;
        EXPECT_EQ(HalvornRegistrationHandlers::of(WholeApp().app()).getHalvornRoleString(3, text, bits), c.found)
            << c.name;
        EXPECT_EQ(bits, c.bits) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

// Each read of a listing denied in turn, held against the whole run: for a
// user who sees one central server's Halvorn, the router's view, and the
// administrator's list that resets a schedule whose task was deleted. A
// read of rights, of this Halvorn or of the registered ones that fails
// answers no list.
TEST_F(RegisteredHalvornsTest, EachReadDeniedOfAListing) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        uint32_t user;
        bool router;
        const char* whole;
        // What each denied read changes of the whole outcome, by read.
        std::vector<std::string> denied;
    };
    const Case cases[] = {
        {"a user who sees one central server",
         {},
         13,
         false,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2GetRegHalvornsResp>
  <halvorns clientId="7" clientName="cs5" hostName="cs5.lan" isMonitoringScheduled="0" isRegistered="0" halvornNumber="14" isOfflineRegistration="0">
    <halvorn halvornId="5" halvornName="near" halvornGUID="G2*G5" />
  </halvorns>
</EVGui_Fk2GetRegHalvornsResp>
rows: none
records: none
)",
         {
             // 1: APP_Halvorn
             R"(- answer: xml, result 0
- (6 more)
+ answer: xml, result 1
+ log:
+ error EvAppMgr::onMsgGetRegHalvornsFk2: Error retrieving data from APP_Halvorn.
)",
             // 2: UMUsers
             R"(+ log:
+ error EvSecurityMgr: Rights check [hasPermissionForUserOnEntity] for user [13] failed while reading the user: [access to UMUsers.login is prohibited]
)",
             // 3: UMGroups
             R"(+ log:
+ error EvSecurityMgr: Rights check [hasPermissionForUserOnEntity] for user [13] failed while reading the groups: [access to UMGroups.allCapabilities is prohibited]
)",
             // 4: UMRoles
             R"(+ log:
+ error EvSecurityMgr: Rights check [hasPermissionForUserOnEntity] for user [13] failed while reading the role associations: [access to UMRoles.capabilitiesBitMask is prohibited]
)",
             // 5: UMUsers
             R"(- answer: xml, result 0
- (6 more)
+ answer: xml, result 1
+ log:
+ error EvAppMgr::onMsgGetRegHalvornsFk2: The clients user [13] may see were not read: [23] access to UMUsers.login is prohibited
)",
             // 6: UMGroups
             R"(- answer: xml, result 0
- (6 more)
+ answer: xml, result 1
+ log:
+ error EvAppMgr::onMsgGetRegHalvornsFk2: The clients user [13] may see were not read: [23] access to UMGroups.allCapabilities is prohibited
)",
             // 7: UMRoles
             R"(- answer: xml, result 0
- (6 more)
+ answer: xml, result 1
+ log:
+ error EvAppMgr::onMsgGetRegHalvornsFk2: The clients user [13] may see were not read: [23] access to UMRoles.capabilitiesBitMask is prohibited
)",
             // 8: UMUserandGroupEntityAssociation
             R"(- answer: xml, result 0
- (6 more)
+ answer: xml, result 1
+ log:
+ error EvAppMgr::onMsgGetRegHalvornsFk2: The clients user [13] may see were not read: [-1] access to UMUserandGroupEntityAssociation.entityType is prohibited
)",
             // 9: APP_Client
             R"(- answer: xml, result 0
- (6 more)
+ answer: xml, result 1
+ log:
+ error EvAppMgr::onMsgGetRegHalvornsFk2: The clients user [13] may see were not read: [-1] access to APP_Client.id is prohibited
)",
             // 10: APP_Halvorn
             R"(- answer: xml, result 0
- (6 more)
+ answer: xml, result 1
+ log:
+ error EvAppMgr::onMsgGetRegHalvornsFk2: Error retrieving data from APP_Halvorn: [-1] access to APP_Halvorn.id is prohibited
)",
         }},
        {"the router's view",
         {"INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longlongVal, modified) VALUES "
          "(1048, 2, 1, 1, 0), (1048, 5, 2, 1, 0)",
          "INSERT INTO APP_HalvornProp (HalvornId, HalvornType) VALUES (5, 5)"},
         1,
         true,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2GetRegHalvornsResp>
  <halvorns clientId="7" clientName="cs5" hostName="cs5.lan" isMonitoringScheduled="0" isRegistered="0" halvornNumber="14" isOfflineRegistration="0" isGlobalIdentityProvider="1" serviceHalvornKind="2" roleBits="5" roleText="ROUTER HALVORN,IDP HALVORN">
    <halvorn halvornId="5" halvornName="near" halvornGUID="G2*G5" />
  </halvorns>
</EVGui_Fk2GetRegHalvornsResp>
rows: none
records: none
)",
         {
             // 1: APP_Halvorn
             R"(- answer: xml, result 0
- (6 more)
+ answer: xml, result 1
+ log:
+ error EvAppMgr::onMsgGetRegHalvornsFk2: Error retrieving data from APP_Halvorn.
)",
             // 2: UMUsers
             R"(+ log:
+ error EvSecurityMgr: Rights check [hasPermissionForUserOnEntity] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
)",
             // 3: APP_ComponentProp
             R"()",
             // 4: APP_Halvorn
             R"(- answer: xml, result 0
- (6 more)
+ answer: xml, result 1
+ log:
+ error EvAppMgr::onMsgGetRegHalvornsFk2: Error retrieving data from APP_Halvorn: [-1] access to APP_Halvorn.id is prohibited
)",
         }},
        {"a schedule whose task was deleted",
         {"INSERT INTO TM_Task (taskId, taskName, deleted) VALUES (77, 'grc', 1)",
          "INSERT INTO TM_SubTask (subTaskId, taskId, deleted) VALUES (1, 77, 1)",
          "INSERT INTO GRC_HalvornProp (halvornId, propId, dataType, longVal, longlongVal) VALUES (3, 19, 7, 77, 5)"},
         1,
         false,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_Fk2GetRegHalvornsResp>
  <halvorns clientId="10" clientName="cs3" hostName="cs3.lan" isMonitoringScheduled="0" isRegistered="1" halvornNumber="12" isOfflineRegistration="0">
    <halvorn halvornId="3" halvornName="far" halvornGUID="G2*G3" />
  </halvorns>
  <halvorns clientId="11" clientName="cs4" hostName="cs4.lan" isMonitoringScheduled="0" isRegistered="0" halvornNumber="13" isOfflineRegistration="1">
    <halvorn halvornId="4" halvornName="vault" halvornGUID="G2*G4" />
  </halvorns>
  <halvorns clientId="7" clientName="cs5" hostName="cs5.lan" isMonitoringScheduled="0" isRegistered="0" halvornNumber="14" isOfflineRegistration="0">
    <halvorn halvornId="5" halvornName="near" halvornGUID="G2*G5" />
  </halvorns>
</EVGui_Fk2GetRegHalvornsResp>
rows:
- GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=77 longlongVal=5 stringVal=NULL created=0 modified=0
+ GRC_HalvornProp halvornId=3 propId=19 dataType=7 longVal=0 longlongVal=0 stringVal=NULL created=0 modified=0
records: none
)",
         {
             // 1: APP_Halvorn
             R"(- answer: xml, result 0
- (15 more)
+ answer: xml, result 1
+ rows: none
+ log:
+ error EvAppMgr::onMsgGetRegHalvornsFk2: Error retrieving data from APP_Halvorn.
)",
             // 2: UMUsers
             R"(+ log:
+ error EvSecurityMgr: Rights check [hasPermissionForUserOnEntity] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
)",
             // 3: APP_Halvorn
             R"(- answer: xml, result 0
- (15 more)
+ answer: xml, result 1
+ rows: none
+ log:
+ error EvAppMgr::onMsgGetRegHalvornsFk2: Error retrieving data from APP_Halvorn: [-1] access to APP_Halvorn.id is prohibited
)",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        for (const std::string& statement : c.setup) sql(statement);
        const AnswerText request = [&] {
            EVGui::Fk2GetRegHalvornsReq request;
            request.setint64(EVGui::Fk2GetRegHalvornsReqFields::isRouter, c.router ? 1 : 0);
            Envelope envelope;
            envelope.console(c.user);
            const XmlAnswer answer = callXml("onMsgGetRegHalvornsFk2", request, envelope);
            return xmlAnswerText(answer.result, answer.xml);
        };
        WorldCopies world;
        const DeniedRun whole = world.run(0, request, outcomeText);
        EXPECT_EQ(whole.outcome, c.whole);
        ASSERT_EQ(whole.reads, static_cast<int>(c.denied.size()));
        for (int nth = 1; nth <= whole.reads; ++nth) {
            SCOPED_TRACE("read " + std::to_string(nth) + " denied");
            EXPECT_EQ(linesChanged(c.whole, world.run(nth, request, outcomeText).outcome), c.denied[nth - 1]);
        }
    }
}

}  // namespace registered_halvorns_test
