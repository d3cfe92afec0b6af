#include "catalogue/DbStatus.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Db2Pages.h"
#include "catalogue/messages/Common.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityAccess.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace db2_pages_test {

// A Db2 instance "db2inst1" (81) of agent 62 on alpha, its default backup
// set 91 and default subclient 801; a partitioned instance (82, agent 103)
// with backup set 92; images of both data sets.
class Db2PagesTest : public DatabaseInstanceFixture {
protected:
    static constexpr uint32_t kDb2 = 62, kDb2Partitioned = 103, kBob = 11;

    struct DataSetRecord {
        uint32_t requestValue[2], halvornId, clientId, appType, instanceId, backupSetId, flags, pointInTime, further;
    };

    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (62, 'DB2 on Unix', 'DB2'), "
            "(103, 'DB2 MultiNode', 'DB2 MultiNode')");
        seedAgent(5, 62);
        seedAgent(5, 103);
        seedInstance(81, "db2inst1");
        seedInstance(82, "db2 inst");
        seedInstance(83, "db2inst3");
        seedBackupSet(91, "SAMPLE").status(8);
        seedBackupSet(92, "PART").status(8);
        seedSubclient(5, 62, 81, 91, "default").id(801).status(8);
        seedSubclient(5, 62, 82, 92, "default").id(802).status(8);
        sql("INSERT INTO AMDb2BackupImage (clientId, appType, instanceId, backupSetId, imageText, first, second, "
            "third, fourth, fifth, sixth) VALUES (5, 62, 81, 91, '20261201120000', 7, 2, 3, 4, 5, 6), "
            "(5, 62, 81, 91, '20261202120000', 8, 12, 13, 14, 15, 4294967312), "
            "(5, 103, 82, 92, '20261203120000', 9, 1, 1, 1, 1, 1)");
    }

    static LegacyAnswer ask(const std::string& handler, const DataSetRecord& record, uint32_t user = kAdmin,
                            uint64_t requestValue = 0) {
        Envelope env;
        env->userId = user;
        env->browserSessionId = kOpenSession;
        env.record(record);
        env->setRequestValue(requestValue);
        return callLegacy(handler, env);
    }
    static std::vector<std::string> entries(const Reply& reply) {
        std::vector<std::string> out;
        std::string entry;
        for (const ReplyItem& item : reply.items()) {
            if (item.id == itemId(Item::End)) {
                out.push_back(entry);
                entry.clear();
                continue;
            }
            std::string value;
            if (item.id == itemId(Item::Db2ImageName) || item.id == itemId(Item::Db2ImageFirstNumber)) {
                value = item.data;
            } else {
                uint32_t number = 0;
                std::memcpy(&number, item.data.data(), std::min(item.data.size(), sizeof number));
                value = std::to_string(number);
            }
            entry += (entry.empty() ? "" : " ") + std::to_string(item.id) + "=" + value;
        }
        return out;
    }
};

// Each image is one entry in the original's item order; the partitioned agent's
// entries carry the first number as text after 4302; only the 32 low bits go.
TEST_F(Db2PagesTest, BackupImagesAreEntriesInListOrder) {
    struct Case {
        const char* what;
        DataSetRecord record;
        std::vector<std::string> entries;
    } cases[] = {
        {"Db2",
         {{0, 0}, 0, 5, kDb2, 81, 91, 0, 0, 0},
         {"13156=20261201120000 13035=2 13030=4 13031=5 8533=6 4302=3",
          "13156=20261202120000 13035=12 13030=14 13031=15 8533=16 4302=13"}},
        {"partitioned Db2",
         {{0, 0}, 2, 5, kDb2Partitioned, 82, 92, 0, 0, 0},
         {"13156=20261203120000 13035=1 13030=1 13031=1 8533=1 4302=1 13157=9"}},
        {"no images", {{0, 0}, 2, 5, kDb2, 83, 91, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyAnswer answer = ask("onMsgGetDb2BackupImages", c.record, kBob);
        ASSERT_FALSE(answer.reply.frames.empty());
        EXPECT_EQ(answer.reply.frames.front().messageType, ReplyCode::Db2BackupImages) << "no rights check";
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_EQ(entries(answer.reply), c.entries);
    }
}

// The server's Db2 agent gets the command with the whole request value; a
// refusal, a missing default subclient or an instance name that is no word
// fail and start nothing.
TEST_F(Db2PagesTest, DatabasesStartTheServersAgentWithTheRequestValue) {
    seedBackupSet(93, "none");
    const long long value = static_cast<long long>(MessageInfo::makeRequestValue(3, 41));
    struct Case {
        const char* what;
        DataSetRecord record;
        uint32_t user;
        std::string command;  // empty: failure
        std::string failure;
    } cases[] = {
        {"started",
         {{0, 0}, 0, 5, kDb2, 81, 91, 0, 0, 0},
         kAdmin,
         "INSTDBLIST -in db2inst1 -a 2:801 -sn " + std::to_string(value),
         ""},
        {"no browse right", {{0, 0}, 0, 5, kDb2, 81, 91, 0, 0, 0}, kBob, "", "Browse"},
        {"no default subclient", {{0, 0}, 0, 5, kDb2, 83, 93, 0, 0, 0}, kAdmin, "", textOf(DbStatus::Failure)},
        {"an instance name with a blank", {{0, 0}, 0, 5, kDb2, 82, 92, 0, 0, 0}, kAdmin, "", textOf(DbStatus::Failure)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto agent = browseAgent(0, PeerReply{});
        publish({{"server.lan", agent.get()}});
        const LegacyAnswer answer = ask("onMsgGetDb2Databases", c.record, c.user, static_cast<uint64_t>(value));
        if (c.command.empty()) {
            ASSERT_TRUE(answer.reply.hasStatus());
            EXPECT_EQ(answer.reply.status(), 0u);
            EXPECT_NE(answer.reply.statusText().find(c.failure), std::string::npos) << answer.reply.statusText();
            EXPECT_TRUE(agent->received().empty());
            continue;
        }
        EXPECT_TRUE(answer.reply.empty()) << "the program answers the console";
        const std::vector<PeerMessage> received = agent->receivedAtLeast(1);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].messageType, CKzNetwork::kAttachType);
        EXPECT_NE(received[0].payload.find("SrvDb2Agent.exe"), std::string::npos);
        EXPECT_NE(received[0].payload.find(c.command), std::string::npos) << received[0].payload;
    }
}

// Storage paths as the backup set records them, now or as of a point in time.
TEST_F(Db2PagesTest, StoragePathsAsOfThePointInTime) {
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(91, 'DB2 Storage Paths', 1, '/db2/old', 100, 200), "
        "(91, 'DB2 Storage Paths', 1, '/db2/a\n/db2/b\n' || printf('/%.1100c', 'x'), 200, 0)");
    struct Case {
        const char* what;
        DataSetRecord record;
        uint32_t user;
        std::vector<std::string> paths;  // none with `ended` false: no reply
        bool ended;
        uint32_t status;
    } cases[] = {
        {"current, the overlong path refused",
         {{0, 0}, 0, 5, kDb2, 81, 91, 0, 0, 0},
         kAdmin,
         {"/db2/a", "/db2/b"},
         true,
         1},
        {"the restore view as of 150", {{0, 0}, 0, 5, kDb2, 81, 91, 1, 150, 0}, kAdmin, {"/db2/old"}, true, 1},
        {"the restore view before any path", {{0, 0}, 0, 5, kDb2, 81, 91, 1, 50, 0}, kAdmin, {}, true, 1},
        {"both bits: the restore view", {{0, 0}, 0, 5, kDb2, 81, 91, 3, 150, 0}, kAdmin, {"/db2/old"}, true, 1},
        {"a forced refresh reads the current paths",
         {{0, 0}, 0, 5, kDb2, 81, 91, 2, 150, 0},
         kAdmin,
         {"/db2/a", "/db2/b"},
         true,
         1},
        {"no such backup set", {{0, 0}, 0, 5, kDb2, 81, 99, 0, 0, 0}, kAdmin, {}, false, 0},
        {"no browse right", {{0, 0}, 0, 5, kDb2, 81, 91, 0, 0, 0}, kBob, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyAnswer answer = ask("onMsgGetStoragePaths", c.record, c.user);
        EXPECT_EQ(answer.result, static_cast<long>(c.status));
        if (!c.ended) {
            EXPECT_EQ(answer.reply.ended(), false);
            EXPECT_EQ(answer.reply.hasStatus(), c.user == kBob);
            continue;
        }
        ASSERT_FALSE(answer.reply.frames.empty());
        EXPECT_EQ(answer.reply.frames.front().messageType, ReplyCode::Db2StoragePaths);
        std::vector<std::string> paths;
        for (const ReplyItem& item : answer.reply.items())
            if (item.id == itemId(Item::Db2StoragePath)) paths.push_back(item.data);
        EXPECT_EQ(paths, c.paths);
        EXPECT_EQ(answer.reply.items().back().id, itemId(Item::End));
    }
}

// The storage groups in the response's info record, the generic part code 0,
// or code 1 with the text of what failed.
TEST_F(Db2PagesTest, StorageGroupsAnswerTheInfoRecordOrTheFailure) {
    Jov::Db2StorageGroupInfo stored;
    stored.setliststring({"IBMSTOGROUP", "SG_HOT"}, Jov::Db2StorageGroupInfoFields::storageGroups.pos,
                         Jov::Db2StorageGroupInfoFields::storageGroups.num);
    std::string storedXml;
    ASSERT_EQ(stored.serialize(storedXml, true), 0);
    DB2DatabaseBackupSet present(91), broken(92);
    ASSERT_EQ(present.setProperties(EntityAccess::single("DB2 Storage Groups", storedXml)), 0);
    ASSERT_EQ(broken.setProperties(EntityAccess::single("DB2 Storage Groups", std::string("not xml"))), 0);
    sql("UPDATE APP_BackupSetProp SET created = 100 WHERE attrName = 'DB2 Storage Groups'");
    struct Case {
        const char* what;
        long backupSet;    // -1: not given
        long pointInTime;  // -1: none
        long result, code;
        std::string text;
        std::vector<std::string> groups;
    } cases[] = {
        {"present", 91, -1, 0, 0, "", {"IBMSTOGROUP", "SG_HOT"}},
        {"as of a time before them: empty", 91, 50, 0, 0, "", {}},
        {"none stored: empty", 93, -1, 0, 0, "", {}},
        {"missing backup set", 99, -1, 0, 1, "Failed lookup; backupset=99", {}},
        {"stored text no record",
         92,
         -1,
         0,
         1,
         "Failed to unserialize output from getStorageGroups for backupSet Id [92]",
         {}},
        {"no backup set number", -1, -1, 1, 1, "Invalid XML request, backupset ID is missing in the XML [", {}},
    };
    seedBackupSet(93, "EMPTY");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Jov::DB2StorageGroupsReq request;
        if (c.backupSet >= 0) request.setint64(Jov::DB2StorageGroupsReqFields::backupSetId, c.backupSet);
        if (c.pointInTime >= 0)
            request.getObjectAccessor<KzEntities::Record50>(true, Jov::DB2StorageGroupsReqFields::pointInTime)
                ->setint64(KzEntities::Record50Fields::time, c.pointInTime);
        Envelope env;
        env->userId = kAdmin;
        const XmlAnswer answer = callXml("onMsgGetStorageGroups", request, env);
        EXPECT_EQ(answer.result, c.result) << answer.xml;
        Jov::DB2StorageGroupsResp response = answer.decode<Jov::DB2StorageGroupsResp>();
        Jov::GenericResp* generic =
            response.getObjectAccessor<Jov::GenericResp>(false, Jov::DB2StorageGroupsRespFields::response);
        ASSERT_NE(generic, nullptr) << answer.xml;
        EXPECT_EQ(generic->getint64(Jov::GenericRespFields::errorCode), c.code);
        EXPECT_EQ(generic->getstring(Jov::GenericRespFields::errorMessage).substr(0, c.text.size()), c.text);
        Jov::Db2StorageGroupInfo* info = response.getObjectAccessor<Jov::Db2StorageGroupInfo>(
            false, Jov::DB2StorageGroupsRespFields::storageGroupInfo);
        std::vector<std::string> groups;
        if (info)
            if (auto* list = info->getliststring(Jov::Db2StorageGroupInfoFields::storageGroups.pos,
                                                 Jov::Db2StorageGroupInfoFields::storageGroups.num, 0, 0, false))
                groups = *list;
        EXPECT_EQ(groups, c.groups) << answer.xml;
    }
    // A request that does not decode: code 1 with the catalogue's text.
    Envelope env;
    env->userId = kAdmin;
    EvLogCapture log;
    const XmlAnswer answer = callXmlText("onMsgGetStorageGroups", "<Jov_DB2StorageGroupsReq", env);
    EXPECT_EQ(answer.result, 1);
    Jov::DB2StorageGroupsResp response = answer.decode<Jov::DB2StorageGroupsResp>();
    auto* generic = response.getObjectAccessor<Jov::GenericResp>(false, Jov::DB2StorageGroupsRespFields::response);
    ASSERT_NE(generic, nullptr) << answer.xml;
    EXPECT_EQ(generic->getint64(Jov::GenericRespFields::errorCode), 1);
    EXPECT_EQ(generic->getstring(Jov::GenericRespFields::errorMessage), textOf(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR));
    EXPECT_TRUE(log.contains("returned from unserialize.") && !log.contains("ErrorCode ["));
}

// The backup images of a partitioned instance, the storage paths as of a
// point in time and the databases started on the server's agent, each with
// its reads denied in turn: what each answers when a read fails.
TEST_F(Db2PagesTest, EachReadDeniedInTurn) {
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(91, 'DB2 Storage Paths', 1, '/db2/old', 100, 200), (91, 'DB2 Storage Paths', 1, '/db2/a\n/db2/b', 200, 0)");
    auto agent = browseAgent(0, PeerReply{});
    publish({{"server.lan", agent.get()}});
    struct Case {
        const char* what;
        const char* handler;
        DataSetRecord record;
        const char* outcome;
    };
    const Case cases[] = {
        {"the images of a partitioned instance",
         "onMsgGetDb2BackupImages",
         {{0, 0}, 2, 5, kDb2Partitioned, 82, 92, 0, 0, 0},
         R"(whole, 1 reads:
answer: legacy, result 0
items type 13155 request 0x3000000000029
  13156 Db2ImageName: 20261203120000
  13035 Db2DataBackupStreams: \x01\x00\x00\x00 (1)
  13030 Db2BackupMode: \x01\x00\x00\x00 (1)
  13031 Db2SettingA: \x01\x00\x00\x00 (1)
  8533 BackupLevel: \x01\x00\x00\x00 (1)
  4302 Db2ImageThirdNumber: \x01\x00\x00\x00 (1)
  13157 Db2ImageFirstNumber: 9
  2052 End: \x00\x00\x00\x00 (0)
end type 13155 request 0x3000000000029
rows: none
records: none
read 1 AMDb2BackupImage:
answer: legacy, result 0
end type 13155 request 0x3000000000029
rows: none
records: none
log:
error ArchiveManagerOQ: access to AMDb2BackupImage.imageText is prohibited
)"},
        {"the storage paths as of 150",
         "onMsgGetStoragePaths",
         {{0, 0}, 0, 5, kDb2, 81, 91, 1, 150, 0},
         R"(whole, 6 reads:
answer: legacy, result 1
items type 13158 request 0x3000000000029
  13138 Db2StoragePath: /db2/old
  2052 End: \x00\x00\x00\x00 (0)
end type 13158 request 0x3000000000029
rows: none
records: none
log:
error EvAppMgr::onMsgGetStoragePaths: Restore; do not repopulate.
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgGetStoragePaths: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x3000000000029: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 3 APP_BackupSetName:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvAppMgr::onMsgGetStoragePaths: Restore; do not repopulate.
error EvAppMgr::onMsgGetStoragePaths: Failed lookup; backupset=91
read 4 APP_BackupSetName: as read 3 APP_BackupSetName
read 5 APP_Application: as read 3 APP_BackupSetName
read 6 APP_BackupSetProp: as read 3 APP_BackupSetName
)"},
        {"the current storage paths", "onMsgGetStoragePaths", {{0, 0}, 0, 5, kDb2, 81, 91, 0, 0, 0}, R"(whole, 6 reads:
answer: legacy, result 1
items type 13158 request 0x3000000000029
  13138 Db2StoragePath: /db2/a
  13138 Db2StoragePath: /db2/b
  2052 End: \x00\x00\x00\x00 (0)
end type 13158 request 0x3000000000029
rows: none
records: none
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgGetStoragePaths: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x3000000000029: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 3 APP_BackupSetName:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvAppMgr::onMsgGetStoragePaths: Failed lookup; backupset=91
read 4 APP_BackupSetName: as read 3 APP_BackupSetName
read 5 APP_Application: as read 3 APP_BackupSetName
read 6 APP_BackupSetProp: as read 3 APP_BackupSetName
)"},
        {"the databases", "onMsgGetDb2Databases", {{0, 0}, 0, 5, kDb2, 81, 91, 0, 0, 0}, R"(whole, 11 reads:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvAppMgr::onMsgGetDb2Databases: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgGetDb2Databases: commandLineArgs = INSTDBLIST -in db2inst1 -a 2:801 -sn 844424930132009
read 1 UMUsers:
answer: legacy, result 0
status code 0 request 0x3000000000029: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 2 APP_Application:
answer: legacy, result 0
status code 0 request 0x3000000000029: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::returnDefaults: Error getting default backupset [-1].
error EvAppMgr::onMsgGetDb2Databases: No default subclient for instance [81].
read 3 APP_BackupSetName: as read 2 APP_Application
read 4 APP_Application:
answer: legacy, result 0
status code 0 request 0x3000000000029: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::onMsgGetDb2Databases: No default subclient for instance [81].
read 5 APP_Application: as the whole run
read 6 APP_InstanceName: as the whole run
read 7 APP_Application:
answer: legacy, result 0
status code 0 request 0x3000000000029: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::onMsgGetDb2Databases: Failed to get ApplicationId; halvorn=2 client=5 appType=62 instance=81 backupSet=91 subClient=801.
read 8 APP_InstanceName: as read 7 APP_Application
read 9 APP_InstanceName:
answer: legacy, result 0
status code 0 request 0x3000000000029: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::onMsgGetDb2Databases: The instance name [] is not one word of letters, digits and _.-
read 10 APP_Client: the whole run but
  + error EvAppMgr::onMsgGetDb2Databases: Failed to start SrvDb2Agent
read 11 APP_Client: as read 10 APP_Client
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeniedReadsSweep sweep;
        EXPECT_EQ(sweep.everyRead([&] {
            const LegacyAnswer answer = ask(c.handler, c.record, kAdmin, MessageInfo::makeRequestValue(3, 41));
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.outcome);
    }
}

}  // namespace db2_pages_test
