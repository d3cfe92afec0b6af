#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntitySetting.h"
#include "catalogue/messages/Topology.h"
#include "platform/base/TimeZoneRecords.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KZFLRClientApi.h"
#include "platform/services/KzADuserInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/entity/setting/ErrorLines.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace app_type_property_request_test {

constexpr uint32_t kBob = 11;  // no rights on any client
constexpr uint32_t kDataMigrator = 58, kReplication = 84, kClassification = 85, kDocsAgent = 33;

class AppTypePropertyRequestTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name) VALUES (58, 'Data Migrator'), (84, 'File Replication'), "
            "(85, 'Data Classification')");
        seedAgent(5, 58);
        seedAgent(5, 84);
        seedAgent(5, 85);
    }
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        SubclientEditFixture::TearDown();
    }

    // A request for agent `appType` of alpha (Halvorn 2, client 5).
    static RequestItems forAgent(uint32_t appType) {
        const uint32_t header[3] = {2, kClient, appType};
        RequestItems items;
        items.u32(itemId(Item::PropertyRequest), PropertyChange::AppTypeProperties)
            .add(itemId(Item::AppTypeHeader), header, sizeof header);
        return items;
    }

    LegacyAnswer sendSealed(const RequestItems& items, uint32_t user = kAdmin) {
        return callConsoleItems("onMsgGUIDataClient", items, user, kOpenSession, &m_console);
    }

    std::string sealed(const std::string& clear) { return sealedOn(m_console, clear); }

    // A run's whole outcome since `before`: its answer, the rows it changed,
    // its records and its error lines.
    static std::string outcome(const LegacyAnswer& answer, const RowSnapshot& before) {
        return outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
    }
    // The same without the error lines, for the tables that compare those apart.
    static std::string outcomeBesideLog(const LegacyAnswer& answer, const RowSnapshot& before) {
        return outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply),
                                     before.changesTo(RowSnapshot::take()));
    }

    // The change alert of agent `appType` with its comments, as recordedAlerts()
    // reads it; none without a comment.
    static std::vector<std::string> changeAlert(uint32_t appType, std::vector<std::string> comments) {
        if (!comments.empty())
            comments.insert(comments.begin(),
                            "alert 3021 condition 7 user 1 halvorn 2 client 5 agent " + std::to_string(appType));
        return comments;
    }

    // The messages of the agent-type audit records.
    static std::vector<std::string> auditEntries() {
        return column(
            "SELECT printf('%X', p.messageId) FROM EvGuiAuditParams p JOIN "
            "EvGuiAudits a ON a.recordKey = p.auditKey WHERE a.operation = 1409286418 ORDER BY a.id, p.position");
    }
    static std::string agentProperty(uint32_t appType, const std::string& name) {
        const std::vector<std::string> values = column(
            "SELECT p.attrVal FROM APP_JOVProp p JOIN APP_JOVName j ON j.id = p.componentNameId WHERE j.clientId = 5 "
            "AND j.appTypeId = " +
            std::to_string(appType) + " AND p.modified = 0 AND p.attrName = '" + name + "'");
        return values.empty() ? "" : values[0];
    }

    // A request under a fault and what it must leave: the tables whose rows
    // changed, the value of the property checked, the comments of the change
    // alert and the audit.
    struct FaultCase {
        WriteFault fault;
        std::vector<std::string> changed;
        std::string stored;
        std::vector<std::string> comments, audit;
    };
    // The tables of a request that kept what came before its failure.
    inline static const std::vector<std::string> kKept = {"APP_JOVProp", "EvAlertComments", "EvAlerts",
                                                          "EvGuiAuditParams", "EvGuiAudits"};
    // Under each case's fault the request fails with the dispatcher's answer
    // and leaves what the case says.
    void expectFailures(const RequestItems& request, uint32_t appType, const std::string& property,
                        const std::vector<FaultCase>& cases) {
        for (const FaultCase& c : cases) {
            SCOPED_TRACE(c.fault.name);
            const auto [answer, changes] = changesUnderFault(c.fault, dbPath(), [&] { return send(request); });
            ASSERT_TRUE(answer.reply.hasStatus());
            EXPECT_EQ(answer.reply.status(), 0u);
            EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(Msg::AgentPropertiesNotSet));
            EXPECT_EQ(changes.tables(), c.changed) << changes.describe();
            EXPECT_EQ(agentProperty(appType, property), c.stored);
            EXPECT_EQ(recordedAlerts(), changeAlert(appType, c.comments));
            EXPECT_EQ(auditEntries(), c.audit);
            forgetAuditsAndAlerts();
            sql("DELETE FROM APP_JOVProp");
        }
    }

    // A sealed name as the console sends it: a number, then the name.
    std::string sealedName(const std::string& name) { return sealed(std::string(4, '\0') + name); }

    CBaseSecureSocket m_console;
};

// Each changed item is compared, written and recorded on the alert and the
// audit; an unchanged one writes nothing; a request that cannot be applied
// whole is refused before it changes anything.
TEST_F(AppTypePropertyRequestTest, AppliesTheItemsOfTheNamedAgent) {
    const std::string header = "550000CA", agentName = "550000CE";
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        bool done;
        std::string status;  // the failure text, "" when none
        std::vector<std::string> alerts, audit;
        const char* property;  // a property of the file-system agent and its value; null: none
        const char* value;
        const char* outcome;
    };
    const Case cases[] = {
        {"time between recalls audited under its own id",
         forAgent(kDocsAgent).u32(itemId(Item::TimeBetweenRecalls), 30).u32(itemId(Item::End), 0),
         kAdmin,
         true,
         "",
         changeAlert(kDocsAgent, {"  530000E4 [0] [30]"}),
         {header, agentName, "530000E3"},
         "TimeBtwRecalls",
         "30",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=1 attrName=TimeBtwRecalls attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x530000E3 text=0x530000E3 (0, 30)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x530000E4 (0, 30)
  eventMessageId=0x4A00003F commentMessageId=0x530000E4 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E4 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E4 argumentType=6 sequence=1 text=30
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530000E4 (0, 30)]
)"},
        {"the same value writes nothing",
         forAgent(kDocsAgent).u32(itemId(Item::TimeBetweenRecalls), 30),
         kAdmin,
         true,
         "",
         {},
         {},
         "TimeBtwRecalls",
         "30",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"no limit of stub recoveries named by its text",
         forAgent(kDocsAgent).u32(itemId(Item::MaxSimultaneousStubRecoveries), 0xFFFFFFFF),
         kAdmin,
         true,
         "",
         changeAlert(kDocsAgent, {"  530000D3 [0] [0x53000194]"}),
         {header, agentName, "530000D3"},
         "MaxSimultStubRecoveries",
         "-1",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=2 componentNameId=1 attrName=MaxSimultStubRecoveries attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x530000D3 text=0x530000D3 (0, 0x53000194)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x530000D3 (0, 0x53000194)
  eventMessageId=0x4A00003F commentMessageId=0x530000D3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000D3 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000D3 argumentType=11 sequence=1 text=0x53000194
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530000D3 (0, 0x53000194)]
)"},
        {"the end-user erase flag 2 means off, 1 on",
         forAgent(kDocsAgent).u32(itemId(Item::EndUserEraseEnabled), 2).u32(itemId(Item::EndUserEraseEnabled), 1),
         kAdmin,
         true,
         "",
         changeAlert(kDocsAgent, {"  5300019F [0]"}),
         {header, agentName, "5300019F"},
         "End User Erase Enabled",
         "1",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=3 componentNameId=1 attrName=End User Erase Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x5300019F text=0x5300019F
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x5300019F (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300019F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300019F argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300019F (0)]
)"},
        {"OCS with any non-zero value",
         forAgent(kDocsAgent).u32(itemId(Item::OcsEnabled), 2),
         kAdmin,
         true,
         "",
         changeAlert(kDocsAgent, {"  53000295 [0]"}),
         {header, agentName, "53000295"},
         "EnableOCS",
         "1",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=4 componentNameId=1 attrName=EnableOCS attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x53000295 text=0x53000295
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x53000295 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000295 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000295 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000295 (0)]
)"},
        {"a change before the header is refused",
         RequestItems()
             .u32(itemId(Item::PropertyRequest), PropertyChange::AppTypeProperties)
             .u32(itemId(Item::OcsEnabled), 0),
         kAdmin,
         false,
         "The agent property request must name its agent before it changes it.",
         {},
         {},
         "EnableOCS",
         "1",
         R"(answer: legacy, result 1
status code 0 request 0x29: The agent property request must name its agent before it changes it.
rows: none
records: none
)"},
        {"hosted Exchange set and recorded by its on text",
         forAgent(kDocsAgent).u32(itemId(Item::HostedExchange), 1).u32(itemId(Item::OcsEnabled), 1),
         kAdmin,
         true,
         "",
         changeAlert(kDocsAgent, {"  5500026B [enabled]"}),
         {header, agentName, "5500026B"},
         "Hosted Exchange",
         "1",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=5 componentNameId=1 attrName=Hosted Exchange attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x5500026B text=0x5500026B (enabled)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x5500026B (enabled)
  eventMessageId=0x4A00003F commentMessageId=0x5500026B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500026B argumentType=11 sequence=1 text=enabled
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5500026B (enabled)]
)"},
        {"refused rights: nothing written, the refusal alert",
         forAgent(kDocsAgent).u32(itemId(Item::OcsEnabled), 0),
         kBob,
         false,
         "User [bob] does not have the right*",
         {"alert 3021 condition 12 user 11 halvorn 2 client 5 agent 33",
          "  53000118 [Application Properties] [User [bob] does not have the right to [Agent Management] on [Client "
          "[5] Agent [33]]]"},
         {},
         "EnableOCS",
         "1",
         R"(answer: legacy, result 1
status code 0 request 0x29: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33]]
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=33 whomId=11 comments=Permission denied for [Application Properties]: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33]]
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33]]
log:
error EvAppMgr::onMsgSetAppTypeProperties: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33]]
error EvAlertEx: Alert [3021] condition [12] client [5] agent [33] user [11] [Permission denied for [Application Properties]: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [33]]]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(c.items, c.user);
        EXPECT_EQ(outcome(answer, before), c.outcome);
        if (c.done) {
            EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
        } else {
            ASSERT_TRUE(answer.reply.hasStatus());
            EXPECT_EQ(answer.reply.status(), 0u);
            const std::string text = answer.reply.statusText();
            const std::string expected = c.status.back() == '*' ? c.status.substr(0, c.status.size() - 1) : c.status;
            EXPECT_EQ(text.substr(0, c.status.back() == '*' ? expected.size() : std::string::npos), expected);
        }
        EXPECT_EQ(recordedAlerts(), c.alerts);
        EXPECT_EQ(auditEntries(), c.audit);
        if (c.property) {
            EXPECT_EQ(agentProperty(kDocsAgent, c.property), c.value);
        }
        forgetAuditsAndAlerts();
    }
}

// The NFS share for EMC is a setting of the data migrator alone, and only on
// a client below the 8.0 release.
TEST_F(AppTypePropertyRequestTest, TheNfsShareForEmcIsSetOnADataMigratorBelowEightZeroOnly) {
    struct Case {
        const char* name;
        uint32_t release, appType;
        bool stored;
    };
    const Case cases[] = {
        {"a data migrator at release 8.0 or above", 16, kDataMigrator, false},
        {"another agent below 8.0", 12, kDocsAgent, false},
        {"a data migrator below 8.0", 12, kDataMigrator, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE APP_Client SET releaseId = ?1 WHERE id = ?2", {c.release, kClient});
        EXPECT_TRUE(edited(send(forAgent(c.appType).u32(itemId(Item::NfsShareForEmc), 1))));
        EXPECT_EQ(agentProperty(c.appType, "Enable NFS Share For EMC"), c.stored ? "1" : "");
        EXPECT_EQ(recordedAlerts(), changeAlert(c.appType, c.stored ? std::vector<std::string>{"  53000101 [enabled]"}
                                                                    : std::vector<std::string>{}));
        forgetAuditsAndAlerts();
    }
}

// Archiving for an agent gives every subclient of it the archiving defaults
// in one transaction; switching it off touches no subclient.
TEST_F(AppTypePropertyRequestTest, ArchivingGivesTheSubclientsTheirDefaults) {
    ASSERT_TRUE(edited(send(forAgent(kDocsAgent).u32(itemId(Item::ArchivePropertiesEnabled), 2))));
    EXPECT_EQ(agentProperty(kDocsAgent, "Enable Archive"), "1");
    EXPECT_EQ(property(docs, "MinFileSize"), "1024");
    EXPECT_EQ(property(docs, "NumDaysOld"), "90");
    EXPECT_EQ(property(docs, "NumDaysOldModified"), "90");
    EXPECT_EQ(property(docs, "PercentFreeDiskSpace"), "80");
    EXPECT_EQ(property(docs, "LowPercentFreeDiskSpace"), "50");
    EXPECT_EQ(property(docs, "DMRuleFlag"), "2");
    EXPECT_EQ(property(docs, "UseArchiveBit"), "") << "only the NAS agent's subclients use the archive bit";
    EXPECT_EQ(recordedAlerts(), changeAlert(kDocsAgent, {"  530003A9 [0]"}));

    sql("UPDATE APP_SubClientProp SET attrVal = '7' WHERE attrName = 'MinFileSize'");
    ASSERT_TRUE(edited(send(forAgent(kDocsAgent).u32(itemId(Item::ArchivePropertiesEnabled), 0))));
    EXPECT_EQ(agentProperty(kDocsAgent, "Enable Archive"), "0");
    EXPECT_EQ(property(docs, "MinFileSize"), "7");
}

// Archiving switched on whose agent or subclient write fails, or whose
// transaction cannot start under a held database lock, keeps nothing of it:
// the failure is answered and logged, nothing is recorded.
TEST_F(AppTypePropertyRequestTest, ArchivingWhoseWriteFailsKeepsNothing) {
    const char* const notSet = R"(answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
rows: none
records: none
)";
    const char* const logged =
        "error EvAppMgr::onMsgSetAppTypeProperties: Could not [set] [Enable For Archiving property] client[5], "
        "appType[33].\n";
    struct Case {
        WriteFault fault;
        const char* outcome;
        const char* logged;
    };
    const Case cases[] = {
        {WriteFault::at(FaultAt::First, "APP_JOVProp", 1), notSet, logged},
        {WriteFault::at(FaultAt::First, "APP_SubClientProp", 6), notSet, logged},
        {WriteFault::at(FaultAt::Middle, "APP_SubClientProp", 6), notSet, logged},
        {WriteFault::at(FaultAt::Last, "APP_SubClientProp", 6), notSet, logged},
        {WriteFault::heldLock(), notSet,
         "error EvAppMgr::onMsgSetAppTypeProperties: Failed to start transaction [5]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.name);
        const RowSnapshot before = RowSnapshot::take();
        const EvLogCapture capture;
        const LegacyAnswer answer = underFault(c.fault, dbPath(), [&] {
            return send(forAgent(kDocsAgent).u32(itemId(Item::ArchivePropertiesEnabled), 2));
        });
        EXPECT_EQ(outcomeBesideLog(answer, before), c.outcome);
        EXPECT_EQ(errorLines(capture), c.logged);
        forgetAuditsAndAlerts();
    }
}

// The directory credentials of the data migrator are bound against the
// directory server before they are stored; a refused bind is answered once
// and stores nothing.
TEST_F(AppTypePropertyRequestTest, DirectoryCredentialsAreBoundBeforeTheyAreStored) {
    ClientPeer directory;
    directory.publish("dc.lan", tempDir().file("platform.ini"));
    const PeerReply accepted = ClientPeer::single(KzADuserInfo::kBind + 1, ClientPeer::be32(0));
    const PeerReply refused = ClientPeer::single(KzADuserInfo::kBind + 1, ClientPeer::be32(49));
    const auto request = [&] {
        return forAgent(kDataMigrator)
            .text(itemId(Item::AdServerName), "dc.lan")
            .add(itemId(Item::AdUserName), sealed("svc-migrate").data(),
                 static_cast<uint32_t>(sealed("svc-migrate").size()))
            .add(itemId(Item::AdUserPassword), sealed("s3cret").data(), static_cast<uint32_t>(sealed("s3cret").size()))
            .u32(itemId(Item::End), 0);
    };

    directory.on(KzADuserInfo::kBind, {refused});
    LegacyAnswer answer = sendSealed(request());
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(agentProperty(kDataMigrator, "AD Server Name"), "");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    ASSERT_EQ(directory.received().size(), 1u);
    EXPECT_EQ(directory.received()[0].payload, std::string("svc-migrate\0s3cret\0", 19));

    directory.on(KzADuserInfo::kBind, {accepted});
    answer = sendSealed(request());
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(agentProperty(kDataMigrator, "AD Server Name"), "dc.lan");
    EXPECT_EQ(agentProperty(kDataMigrator, "AD User Name"), "svc-migrate");
    const std::string stored = agentProperty(kDataMigrator, "AD User Password");
    EXPECT_TRUE(KZPassword::isStoredForm(stored.c_str())) << stored;
    EXPECT_EQ(recordedAlerts(),
              changeAlert(kDataMigrator, {"  53000102 [] [dc.lan]", "  53000103 [] [svc-migrate]", "  53000104"}));

    // Another user without a password is bound with the stored one.
    forgetAuditsAndAlerts();
    const std::string other = sealed("svc-other");
    const RowSnapshot before = RowSnapshot::take();
    answer = sendSealed(forAgent(kDataMigrator)
                            .text(itemId(Item::AdServerName), "dc.lan")
                            .add(itemId(Item::AdUserName), other.data(), static_cast<uint32_t>(other.size()))
                            .u32(itemId(Item::End), 0));
    EXPECT_EQ(outcome(answer, before), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=2 componentNameId=5 attrName=AD User Name attrType=1 attrVal=svc-migrate created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=5 attrName=AD User Name attrType=1 attrVal=svc-migrate created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=4 componentNameId=5 attrName=AD User Name attrType=1 attrVal=svc-other created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Migrator)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x53000103 (svc-migrate, svc-other)
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=11 sequence=1 text=svc-migrate
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=11 sequence=1 text=svc-other
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [58] user [1] [0x53000103 (svc-migrate, svc-other)]
)");
    ASSERT_EQ(directory.received().size(), 3u);
    EXPECT_EQ(directory.received()[2].payload, std::string("svc-other\0s3cret\0", 17));

    // A server name without a user name is refused without a bind.
    forgetAuditsAndAlerts();
    answer = sendSealed(forAgent(kDataMigrator).text(itemId(Item::AdServerName), "dc2.lan").u32(itemId(Item::End), 0));
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(directory.received().size(), 3u);
    EXPECT_EQ(agentProperty(kDataMigrator, "AD Server Name"), "dc.lan");
}

// The classification agent stores its tags at the end item and tells the
// client's event manager of each changed setting.
TEST_F(AppTypePropertyRequestTest, ClassificationSettingsReachTheClient) {
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    ASSERT_TRUE(edited(send(forAgent(kClassification)
                                .text(itemId(Item::ClassificationTag), "pii")
                                .text(itemId(Item::ClassificationTag), "hr")
                                .u32(itemId(Item::ClassificationEnabled), 2)
                                .u32(itemId(Item::End), 0))));
    EXPECT_EQ(agentProperty(kClassification, "Data Classification Tags"), "pii\nhr\n");
    EXPECT_EQ(agentProperty(kClassification, "DC Enabled"), "1");
    const std::vector<PeerMessage> received = client.receivedAtLeast(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].messageType, 15518u);
    ASSERT_EQ(received[0].payload.size(), 2052u);
    uint32_t clientId = 0;
    std::memcpy(&clientId, received[0].payload.data(), 4);
    EXPECT_EQ(clientId, kClient);
    EXPECT_STREQ(received[0].payload.data() + 4, "Data Class Enabled");
    EXPECT_STREQ(received[0].payload.data() + 4 + 1024, "1");
    EXPECT_EQ(recordedAlerts(), changeAlert(kClassification, {"  530000DE [enabled]", "  53000105"}));

    // The same again: the tags are written again, nothing is sent.
    ASSERT_TRUE(edited(send(forAgent(kClassification).u32(itemId(Item::ClassificationEnabled), 1))));
    EXPECT_EQ(client.received().size(), 1u);
}

// The end item of the replication agent writes the kept log location and
// always notifies the client of what changed, a mask of 0 included.
TEST_F(AppTypePropertyRequestTest, ReplicationChangesAreWrittenAtTheEndItemAndNotified) {
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    client.on(KZFLRClientApi::kChangeNotification,
              {ClientPeer::single(KZFLRClientApi::kChangeNotification + 1, ClientPeer::be32(0))});
    seedSubclient(5, 84, 1, 31, "pairs");
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, path) SELECT 4, id, 0, 'D:\\data' FROM "
        "APP_Application WHERE subclientName = 'pairs'");
    const auto mask = [](uint64_t bits) {
        std::string bytes = ClientPeer::be32(kClient);
        for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back('\0');
        for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(bits >> shift));
        return bytes;
    };

    // No end item: nothing written, nothing sent.
    ASSERT_TRUE(edited(send(forAgent(kReplication).text(itemId(Item::CdrLogLocation), "E:\\logs"))));
    EXPECT_EQ(agentProperty(kReplication, "Log File Location"), "");
    EXPECT_TRUE(client.received().empty());

    ASSERT_TRUE(edited(send(forAgent(kReplication).u32(itemId(Item::End), 0))));
    ASSERT_EQ(client.received().size(), 1u);
    EXPECT_EQ(client.received()[0].payload, mask(0));

    ASSERT_TRUE(
        edited(send(forAgent(kReplication).text(itemId(Item::CdrLogLocation), "E:\\logs").u32(itemId(Item::End), 0))));
    EXPECT_EQ(agentProperty(kReplication, "Log File Location"), "E:\\logs");
    ASSERT_EQ(client.received().size(), 2u);
    EXPECT_EQ(client.received()[1].payload, mask(0x1000000000000ULL));

    // A location on a source volume is refused with one answer.
    const LegacyAnswer answer =
        send(forAgent(kReplication).text(itemId(Item::CdrLogLocation), "d:\\logs").u32(itemId(Item::End), 0));
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(Msg::LogLocationOnReplicatedVolume));
    EXPECT_EQ(agentProperty(kReplication, "Log File Location"), "E:\\logs");
    EXPECT_EQ(client.received().size(), 3u);
}

// The older agent items: flags compared as truth values, the snapshot
// cache size recorded even when unchanged, the description compared without
// letter case, the time zone written whatever was stored.
TEST_F(AppTypePropertyRequestTest, OlderAgentItemsCompareAsTheirKindAsks) {
    sql("INSERT INTO SchedTimeZone (TimeZoneID, TimeZoneName, Bias) VALUES (41, '(UTC+01:00) Paris', -60)");
    TimeZoneItem zone;
    zone.id = 41;
    std::strcpy(zone.text, "(UTC+01:00) Paris");
    struct Case {
        const char* name;
        RequestItems items;
        std::vector<std::string> comments;
        const char* property;
        const char* value;
        const char* outcome;
    };
    const Case cases[] = {
        {"create-new-index switched on",
         forAgent(kDocsAgent).u32(itemId(Item::CreateNewIndex), 1),
         {"  530001E6 [0]"},
         "CreateNewIndex",
         "1",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=1 attrName=CreateNewIndex attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x530001E6 text=0x530001E6
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x530001E6 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001E6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001E6 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530001E6 (0)]
)"},
        {"5 counts as the stored true",
         forAgent(kDocsAgent).u32(itemId(Item::CreateNewIndex), 5),
         {},
         "CreateNewIndex",
         "1",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"new index on failure on, then off",
         forAgent(kDocsAgent).u32(itemId(Item::NewIndexIfFail), 1).u32(itemId(Item::NewIndexIfFail), 0),
         {"  530001E8 [0]", "  530001E9 [0]"},
         "NewIndexIfFail",
         "0",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=2 componentNameId=1 attrName=NewIndexIfFail attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=3 componentNameId=1 attrName=NewIndexIfFail attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x530001E8 text=0x530001E8
  messageId=0x530001E9 text=0x530001E9
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x530001E8 (0)\n0x530001E9 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001E8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001E8 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001E9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001E9 argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530001E8 (0); 0x530001E9 (0)]
)"},
        {"snapshot cache size recorded though unchanged",
         forAgent(kDocsAgent).u32(itemId(Item::MaxSnapshotCacheSize), 0),
         {"  530001E5 [0] [0]"},
         nullptr,
         nullptr,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x530001E5 text=0x530001E5 (0, 0)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x530001E5 (0, 0)
  eventMessageId=0x4A00003F commentMessageId=0x530001E5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001E5 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001E5 argumentType=8 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530001E5 (0, 0)]
)"},
        {"description written",
         forAgent(kDocsAgent).text(itemId(Item::Description), "Finance"),
         {},
         "UserDescription",
         "Finance",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=4 componentNameId=1 attrName=UserDescription attrType=1 attrVal=Finance created=<time> modified=0 hjpId=0
records: none
)"},
        {"description in other letter case kept",
         forAgent(kDocsAgent).text(itemId(Item::Description), "FINANCE"),
         {},
         "UserDescription",
         "Finance",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"a first time zone written without comment",
         forAgent(kDocsAgent).add(itemId(Item::AgentTimeZone), &zone, static_cast<uint32_t>(zone.length())),
         {},
         "TimeZone",
         "41",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=5 componentNameId=1 attrName=TimeZone attrType=7 attrVal=41 created=<time> modified=0 hjpId=0
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(c.items);
        EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
        EXPECT_EQ(outcome(answer, before), c.outcome);
        EXPECT_EQ(recordedAlerts(), changeAlert(kDocsAgent, c.comments));
        if (c.property) {
            EXPECT_EQ(agentProperty(kDocsAgent, c.property), c.value);
        }
        forgetAuditsAndAlerts();
    }
}

// The storage policy of the content-indexing subclient: without a default
// subclient to take the instance and backup set from, one answer ends the
// request; with one, the subclient is made and takes the policy.
TEST_F(AppTypePropertyRequestTest, IndexingSubclientIsMadeForItsStoragePolicy) {
    const auto request = [] {
        return forAgent(kDocsAgent).u32(itemId(Item::StoragePolicy), 3).u32(itemId(Item::CreateNewIndex), 1);
    };
    LegacyAnswer answer = send(request());
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(Msg::AgentPropertiesNotSet));
    EXPECT_EQ(agentProperty(kDocsAgent, "CreateNewIndex"), "") << "the items after it are not applied";
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE subclientName = 'Indexing Subclient'"), 0);

    sql("UPDATE APP_Application SET subclientStatus = 8 WHERE subclientName = 'docs'");
    sql("UPDATE APP_BackupSetName SET status = 8 WHERE id = 31");
    answer = send(request());
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE subclientName = 'Indexing Subclient' AND "
                     "clientId = 5 AND appTypeId = 33 AND backupSet = 31"),
              3);
    EXPECT_EQ(agentProperty(kDocsAgent, "CreateNewIndex"), "1");
}

// The NAS login and password of items 2401 and 2408 reach the client's NDMP
// hosts after the last item, the password in its stored form.
TEST_F(AppTypePropertyRequestTest, NasCredentialsReachTheNdmpHosts) {
    seedAgent(5, 13);
    sql("INSERT INTO MMNDMPHostInfo (NDMPHostId, Login, Password, ClientId) VALUES (1, 'old', '3old', 5)");
    const std::string name = sealedName("root"), password = sealed("filer-secret");
    const LegacyAnswer answer =
        sendSealed(forAgent(13)
                       .add(itemId(Item::FsUserCredential), name.data(), static_cast<uint32_t>(name.size()))
                       .add(itemId(Item::AgentUserPassword), password.data(), static_cast<uint32_t>(password.size())));
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(column("SELECT Login FROM MMNDMPHostInfo WHERE ClientId = 5"), std::vector<std::string>{"root"});
    const std::string stored = column("SELECT Password FROM MMNDMPHostInfo WHERE ClientId = 5").at(0);
    EXPECT_TRUE(KZPassword::isStoredForm(stored.c_str())) << stored;

    // A login without a password changes nothing.
    sendSealed(forAgent(13).add(itemId(Item::FsUserCredential), sealedName("admin").data(),
                                static_cast<uint32_t>(sealedName("admin").size())));
    EXPECT_EQ(column("SELECT Login FROM MMNDMPHostInfo WHERE ClientId = 5"), std::vector<std::string>{"root"});
}

// The replication settings add their bits to the mask the end item sends;
// a quick-recovery credential block is stored with its password in stored
// form, and a block whose lengths run past its end is refused.
TEST_F(AppTypePropertyRequestTest, ReplicationBitsAndQuickRecoveryCredentials) {
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    client.on(KZFLRClientApi::kChangeNotification,
              {ClientPeer::single(KZFLRClientApi::kChangeNotification + 1, ClientPeer::be32(0))});
    ASSERT_TRUE(edited(send(forAgent(kReplication)
                                .u32(itemId(Item::DestinationLogVolumeThrottle), 20)
                                .u32(itemId(Item::TransferRateMbPerSecond), 0)
                                .add(itemId(Item::ReplicationRestart), "", 0)
                                .u32(itemId(Item::End), 0))));
    EXPECT_EQ(agentProperty(kReplication, "Destination Log Volume Throttle Percent"), "20");
    ASSERT_EQ(client.received().size(), 1u);
    const std::string payload = client.received()[0].payload;
    ASSERT_EQ(payload.size(), 20u);
    uint64_t mask = 0;
    for (size_t i = 12; i < 20; ++i) mask = (mask << 8) | static_cast<unsigned char>(payload[i]);
    EXPECT_EQ(mask, 0x2000000000000ULL | 0x100000000000000ULL);
    EXPECT_EQ(recordedAlerts(), changeAlert(kReplication, {"  530000D6 [0] [20]", "  530000DC [0]"}));

    // The block: id, then each text with its length and its byte pairs swapped.
    const auto field = [](const std::string& text, uint32_t length) {
        std::string swapped(text.size(), '\0');
        swab(text.data(), swapped.data(), static_cast<ssize_t>(text.size()));
        const uint32_t big = htonl(length);
        return std::string(reinterpret_cast<const char*>(&big), 4) + swapped;
    };
    const auto block = [&](uint32_t id, uint32_t userLength) {
        const uint32_t big = htonl(id);
        return sealed(std::string(reinterpret_cast<const char*>(&big), 4) +
                      field(std::string("qr-user\0", 8), userLength) + field(std::string("qr-pass\0", 8), 8));
    };
    const std::string good = block(15, 8), overrun = block(9, 1000);
    LegacyAnswer answer =
        sendSealed(forAgent(kReplication)
                       .add(itemId(Item::AppCredential), good.data(), static_cast<uint32_t>(good.size()))
                       .text(itemId(Item::ExchangeServerName), "exch01"));
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    const std::string stored = agentProperty(kReplication, "App Credentials 15");
    ASSERT_EQ(stored.substr(0, 8), std::string("qr-user\x15"));
    const size_t end = stored.find('\x15', 8);
    ASSERT_NE(end, std::string::npos);
    const std::string password = stored.substr(8, end - 8);
    EXPECT_TRUE(KZPassword::isStoredForm(password.c_str())) << password;
    EXPECT_EQ(stored.substr(end),
              "\x15"
              "exch01");

    answer = sendSealed(
        forAgent(kReplication).add(itemId(Item::AppCredential), overrun.data(), static_cast<uint32_t>(overrun.size())));
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(agentProperty(kReplication, "App Credentials 9"), "");

    // A server name in a request that stored no credential is not written; a
    // block that does not open is skipped; the server name goes to the first
    // Exchange credential, past one of another kind.
    const auto credentials = [&] {
        return column(
            "SELECT p.attrName || '=' || p.attrVal FROM APP_JOVProp p JOIN APP_JOVName j ON j.id = "
            "p.componentNameId WHERE j.appTypeId = ?1 AND p.attrName LIKE 'App Credentials%' AND "
            "p.modified = 0 ORDER BY p.attrName",
            {kReplication});
    };
    const std::vector<std::string> before = credentials();
    answer = sendSealed(forAgent(kReplication).text(itemId(Item::ExchangeServerName), "exch02"));
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    answer = sendSealed(forAgent(kReplication).add(itemId(Item::AppCredential), "not sealed", 10));
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(credentials(), before);
    const std::string other = block(1, 8);
    answer = sendSealed(forAgent(kReplication)
                            .add(itemId(Item::AppCredential), other.data(), static_cast<uint32_t>(other.size()))
                            .text(itemId(Item::ExchangeServerName), "exch03"));
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    const std::string first = agentProperty(kReplication, "App Credentials 1");
    EXPECT_EQ(first.substr(0, 8), std::string("qr-user\x15"));
    EXPECT_EQ(first.find("exch"), std::string::npos) << "not an Exchange credential";
    EXPECT_EQ(agentProperty(kReplication, "App Credentials 15"), stored +
                                                                     "\x15"
                                                                     "exch03");
}

// Backups from a replica: a database availability group keeps them as they
// are; bit 0 alone changes no comment and resets nothing, bit 1 is
// commented; the Azure account key is kept in stored form and compared
// without letter case.
TEST_F(AppTypePropertyRequestTest, MailAgentSettings) {
    seedAgent(5, 53);
    seedAgent(5, 69);
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(5, 'DAG Client', 7, '1', 0)");
    const RowSnapshot before = RowSnapshot::take();
    EXPECT_EQ(outcome(sendSealed(forAgent(53).u32(itemId(Item::ReplicaBackupFlags), 3)), before),
              R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)");
    sql("DELETE FROM APP_ClientProp WHERE attrName = 'DAG Client'");
    ASSERT_TRUE(edited(send(forAgent(53).u32(itemId(Item::ReplicaBackupFlags), 1))));
    EXPECT_EQ(agentProperty(53, "Backup From Replica"), "1");
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    ASSERT_TRUE(edited(send(forAgent(53).u32(itemId(Item::ReplicaBackupFlags), 2))));
    EXPECT_EQ(agentProperty(53, "Backup From Replica"), "0");
    EXPECT_EQ(agentProperty(53, "Continue From Replica After Failover"), "1");
    EXPECT_EQ(recordedAlerts(), changeAlert(53, {"  530001EC [0]"}));

    ASSERT_TRUE(edited(send(forAgent(69).text(itemId(Item::AzureAccountKey), "AbCd0123"))));
    const std::string key = agentProperty(69, "AzureAccountKey");
    EXPECT_TRUE(KZPassword::isStoredForm(key.c_str())) << key;
    ASSERT_TRUE(edited(send(forAgent(69).text(itemId(Item::AzureAccountKey), "abcd0123"))));
    EXPECT_EQ(agentProperty(69, "AzureAccountKey"), key) << "the same key in other letter case";
}

// The replication agent's option flags: on a client of operating system 2
// the client first switches its snapshot engine; a refusal answers the
// client's text once, writes no flags and still notifies the client; on
// other clients the flags are written without an engine change.
TEST_F(AppTypePropertyRequestTest, OptionFlagsSwitchTheClientsSnapshotEngine) {
    constexpr uint32_t kEngineRefused = Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR;
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    client.on(KZFLRClientApi::kChangeNotification,
              {ClientPeer::single(KZFLRClientApi::kChangeNotification + 1, ClientPeer::be32(0))});
    const auto engine = [&](uint32_t status) {
        client.on(KZFLRClientApi::kSetSnapEngine,
                  {ClientPeer::single(KZFLRClientApi::kSetSnapEngine + 1, ClientPeer::be32(status))});
    };
    const auto flags = [&](uint32_t value) {
        return send(forAgent(kReplication).u32(itemId(Item::ReplicationOptionFlags), value).u32(itemId(Item::End), 0));
    };
    const auto sent = [&](uint32_t type) {
        std::vector<std::string> payloads;
        for (const PeerMessage& message : client.received())
            if (message.messageType == type) payloads.push_back(message.payload);
        return payloads;
    };
    const auto notifiedMask = [&] {
        const std::string payload = sent(KZFLRClientApi::kChangeNotification).back();
        uint64_t mask = 0;
        for (size_t i = 12; i < payload.size(); ++i) mask = (mask << 8) | static_cast<unsigned char>(payload[i]);
        return mask;
    };
    sql("UPDATE APP_Client SET simOperatingSystemId = 2 WHERE id = 5");

    engine(kEngineRefused);
    LegacyAnswer answer = flags(1);
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(kEngineRefused));
    EXPECT_EQ(agentProperty(kReplication, "Replication Option Flags"), "");
    EXPECT_EQ(sent(KZFLRClientApi::kSetSnapEngine),
              std::vector<std::string>{ClientPeer::be32(kClient) + ClientPeer::be32(1)});
    ASSERT_EQ(sent(KZFLRClientApi::kChangeNotification).size(), 1u) << "notified after the refusal";
    EXPECT_EQ(notifiedMask(), 0u);
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    engine(0);
    answer = flags(1);
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(agentProperty(kReplication, "Replication Option Flags"), "1");
    EXPECT_EQ(notifiedMask(), 0x40000000000000ULL);
    EXPECT_EQ(recordedAlerts(), changeAlert(kReplication, {"  53000106 [LVM] [Teskal]"}));
    forgetAuditsAndAlerts();

    answer = flags(0);
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(sent(KZFLRClientApi::kSetSnapEngine).back(), ClientPeer::be32(kClient) + ClientPeer::be32(0));
    EXPECT_EQ(recordedAlerts(), changeAlert(kReplication, {"  53000106 [Teskal] [LVM]"}));
    forgetAuditsAndAlerts();

    // Another operating system: no engine change, the flags written.
    sql("UPDATE APP_Client SET simOperatingSystemId = 1 WHERE id = 5");
    engine(kEngineRefused);
    answer = flags(5);
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(agentProperty(kReplication, "Replication Option Flags"), "5");
    EXPECT_EQ(sent(KZFLRClientApi::kSetSnapEngine).size(), 3u);
}

// The reset-archive-group item is read before the walk: with 0, before or
// after the storage-policy item, the new policy keeps the indexing
// subclient's reference times; without it they are reset.
TEST_F(AppTypePropertyRequestTest, ResetArchiveGroupIsReadWherePlaced) {
    sql("INSERT INTO APP_AdvanceSettings (keyName, relativePath, type, value, enabled, deleted, entityType, entityId) "
        "VALUES ('bEnablePopUpMessageDuringStoragePolicyChange', 'OstrandDB.Console', 'BOOLEAN', 'true', 1, 0, 3, 2)");
    sql("UPDATE APP_Application SET subclientStatus = 8 WHERE subclientName = 'docs'");
    sql("UPDATE APP_BackupSetName SET status = 8 WHERE id = 31");
    ASSERT_TRUE(edited(send(forAgent(kDocsAgent).u32(itemId(Item::StoragePolicy), 3))));
    const auto indexing = static_cast<uint32_t>(
        number("SELECT id FROM APP_Application WHERE subclientName = 'Indexing Subclient' AND appTypeId = 33"));
    struct Case {
        const char* name;
        RequestItems items;
        bool reset;
        const char* outcome;
    };
    const Case cases[] = {
        {"0 after the policy item",
         forAgent(kDocsAgent).u32(itemId(Item::StoragePolicy), 1).u32(itemId(Item::ResetArchiveGroup), 0), false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Has received an unprocessed element type [15969-ResetArchiveGroup]
)"},
        {"0 before the policy item",
         forAgent(kDocsAgent).u32(itemId(Item::ResetArchiveGroup), 0).u32(itemId(Item::StoragePolicy), 3), false,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Has received an unprocessed element type [15969-ResetArchiveGroup]
)"},
        {"without the item", forAgent(kDocsAgent).u32(itemId(Item::StoragePolicy), 1), true, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=8 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=9 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
+ APP_WorkQueue id=4 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"1 after the policy item",
         forAgent(kDocsAgent).u32(itemId(Item::StoragePolicy), 3).u32(itemId(Item::ResetArchiveGroup), 1), true,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=1 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=33 instance=1 backupSet=31 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=Indexing Subclient subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=10 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=11 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=11 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Has received an unprocessed element type [15969-ResetArchiveGroup]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_SubClientProp WHERE componentNameId = ?1 AND attrName LIKE 'BackupTime:%'", {indexing});
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
            "(?1, 'BackupTime:1', 7, '1700000000', 0), (?1, 'BackupTime:2', 7, '1700000100', 0)",
            {indexing});
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(c.items);
        EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
        EXPECT_EQ(outcome(answer, before), c.outcome);
        EXPECT_EQ(property(indexing, "BackupTime:1"), c.reset ? "" : "1700000000");
        EXPECT_EQ(property(indexing, "BackupTime:2"), c.reset ? "" : "1700000100");
    }
}

// Content-indexing locations: an empty text is one empty pair, a directory
// with its share one pair, a directory alone nothing; the list is written
// after the last item when its directories differ from the stored ones.
TEST_F(AppTypePropertyRequestTest, ContentIndexingLocationsTakeThreeForms) {
    const std::string share = std::string("D:\\ci") + static_cast<char>(0x15) + "ci$";
    const std::string lone = "E:\\alone";
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        const char* stored;
        std::vector<std::string> comments;  // stored and new texts
        const char* outcome;
    };
    const Case cases[] = {
        {"a directory and its share", {share}, "D:\\ci\tci$\n", {"  53000323 [] [D:\\ci]"}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=1 attrName=Online CI Location Shares attrType=1 attrVal=D:\\ci\tci$\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x53000323 text=0x53000323 (, D:\\ci)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x53000323 (, D:\\ci)
  eventMessageId=0x4A00003F commentMessageId=0x53000323 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000323 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000323 argumentType=11 sequence=1 text=D:\\ci
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000323 (, D:\\ci)]
)"},
        {"the same again", {share}, "D:\\ci\tci$\n", {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"a directory alone adds nothing", {lone}, "D:\\ci\tci$\n", {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"an empty text is one empty pair", {""}, "\t\n", {"  53000323 [D:\\ci] []"}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=1 componentNameId=1 attrName=Online CI Location Shares attrType=1 attrVal=D:\\ci\tci$\n created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=Online CI Location Shares attrType=1 attrVal=D:\\ci\tci$\n created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=Online CI Location Shares attrType=1 attrVal=\t\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x53000323 text=0x53000323 (D:\\ci, )
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x53000323 (D:\\ci, )
  eventMessageId=0x4A00003F commentMessageId=0x53000323 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000323 argumentType=11 sequence=1 text=D:\\ci
  eventMessageId=0x4A00003F commentMessageId=0x53000323 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000323 (D:\\ci, )]
)"},
        {"pairs joined by their directories",
         {share, lone, share},
         "D:\\ci\tci$\nD:\\ci\tci$\n",
         {"  53000323 [] [D:\\ci;D:\\ci]"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=2 componentNameId=1 attrName=Online CI Location Shares attrType=1 attrVal=\t\n created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=Online CI Location Shares attrType=1 attrVal=\t\n created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=3 componentNameId=1 attrName=Online CI Location Shares attrType=1 attrVal=D:\\ci\tci$\nD:\\ci\tci$\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x53000323 text=0x53000323 (, D:\\ci;D:\\ci)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x53000323 (, D:\\ci;D:\\ci)
  eventMessageId=0x4A00003F commentMessageId=0x53000323 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000323 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000323 argumentType=11 sequence=1 text=D:\\ci;D:\\ci
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x53000323 (, D:\\ci;D:\\ci)]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items = forAgent(kDocsAgent);
        for (const std::string& text : c.texts) items.text(itemId(Item::ContentIndexingShare), text);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
        EXPECT_EQ(outcome(answer, before), c.outcome);
        EXPECT_EQ(agentProperty(kDocsAgent, "Online CI Location Shares"), c.stored);
        EXPECT_EQ(recordedAlerts(), changeAlert(kDocsAgent, c.comments));
        forgetAuditsAndAlerts();
    }
}

// An item whose change cannot be stored fails the request with the
// dispatcher's failure: the items before it stay with their records; its own
// records go, and the items after it are not applied.
TEST_F(AppTypePropertyRequestTest, AnItemNotStoredFailsTheRequestUnrecorded) {
    const std::string header = "550000CA", agentName = "550000CE";
    const RequestItems request = forAgent(kDocsAgent)
                                     .u32(itemId(Item::CreateNewIndex), 1)
                                     .u32(itemId(Item::NewIndexIfFail), 1)
                                     .u32(itemId(Item::OcsEnabled), 1);
    constexpr int kWrites = 3;  // the property row each item stages
    const std::string table = "APP_JOVProp";
    expectFailures(request, kDocsAgent, "EnableOCS",
                   {{WriteFault::at(FaultAt::First, table, kWrites), {}, "", {}, {}},
                    {WriteFault::at(FaultAt::Middle, table, kWrites),
                     kKept,
                     "",
                     {"  530001E6 [0]"},
                     {header, agentName, "530001E6"}},
                    {WriteFault::at(FaultAt::Last, table, kWrites),
                     kKept,
                     "",
                     {"  530001E6 [0]", "  530001E8 [0]"},
                     {header, agentName, "530001E6", "530001E8"}},
                    {WriteFault::heldLock(), {}, "", {}, {}}});
}

// A tag list that cannot be stored fails the request with the
// dispatcher's failure: the list an earlier end item stored stays with its
// comment, the failed one is neither stored nor named.
TEST_F(AppTypePropertyRequestTest, ATagListNotStoredFailsTheRequest) {
    const RequestItems request = forAgent(kClassification)
                                     .text(itemId(Item::ClassificationTag), "pii")
                                     .u32(itemId(Item::End), 0)
                                     .text(itemId(Item::ClassificationTag), "hr")
                                     .u32(itemId(Item::End), 0);
    constexpr int kWrites = 3;  // the first list's row; the second closes it and adds its own
    const std::string table = "APP_JOVProp";
    const std::vector<std::string> agentNamed = {"550000CA", "550000CE"};  // the tags have a comment alone
    expectFailures(request, kClassification, "Data Classification Tags",
                   {{WriteFault::at(FaultAt::First, table, kWrites), {}, "", {}, {}},
                    {WriteFault::at(FaultAt::Middle, table, kWrites), kKept, "pii\n", {"  53000105"}, agentNamed},
                    {WriteFault::at(FaultAt::Last, table, kWrites), kKept, "pii\n", {"  53000105"}, agentNamed},
                    {WriteFault::heldLock(), {}, "", {}, {}}});
}

// An item whose write fails fails the request with the dispatcher's failure,
// whichever writer it goes through (a shared compare-and-set row, a body of
// its own, a compared setting or a row of the mail table): the item before it
// stays with its records, the failing one is neither stored nor named.
TEST_F(AppTypePropertyRequestTest, AnItemWhoseWriteFailsFailsTheRequest) {
    const std::string header = "550000CA", agentName = "550000CE";
    struct Case {
        uint32_t appType;
        ItemId item;
        uint32_t value;
        const char* property;
    };
    const Case cases[] = {
        {kDocsAgent, Item::TimeToWaitAfterMax, 5, "TimeToWaitAfterMax"},
        {kDocsAgent, Item::MaxSimultaneousStubRecoveries, 7, "MaxSimultStubRecoveries"},
        {kDocsAgent, Item::AutoDiscoverOracle, 1, "Auto Discover Oracle Instances"},
        {kDocsAgent, Item::HostedExchange, 1, "Hosted Exchange"},
        {kReplication, Item::DestinationLogVolumeThrottle, 50, "Destination Log Volume Throttle Percent"},
    };
    constexpr int kWrites = 2;  // the item before, then the item: one property row each
    const std::string table = "APP_JOVProp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        const RequestItems request =
            forAgent(c.appType).u32(itemId(Item::TimeBetweenRecalls), 30).u32(itemId(c.item), c.value);
        expectFailures(request, c.appType, c.property,
                       {{WriteFault::at(FaultAt::First, table, kWrites), {}, "", {}, {}},
                        {WriteFault::at(FaultAt::Last, table, kWrites),
                         kKept,
                         "",
                         {"  530000E4 [0] [30]"},
                         {header, agentName, "530000E3"}},
                        {WriteFault::heldLock(), {}, "", {}, {}}});
    }
}

// A NAS filer setting whose write fails names its operation, the client,
// the agent type and the value it could not store.
TEST_F(AppTypePropertyRequestTest, ANasFilerWriteThatFailsNamesItsOperation) {
    constexpr uint32_t kNas = 13;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (13, 'NDMP')");
    seedAgent(5, 13);
    const struct {
        RequestItems request;
        const char* line;
    } cases[] = {
        {forAgent(kNas).u32(itemId(Item::FPolicyPrimaryClient), 6),
         "Unable to setFPolicyPrimaryClientId (clientId[5], appTypeId[13], newVal[6], error ["},
        {forAgent(kNas).u32(itemId(Item::NasHttpPort), 8080),
         "Unable to setCeleraNasHTTPport (clientId[5], appTypeId[13], newVal[8080], error ["},
        {forAgent(kNas).text(itemId(Item::ProxyStubAddress), "stubs.lan"),
         "Unable to set Proxy Stub Address (clientId[5], appTypeId[13], newVal[stubs.lan], error ["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        FailingWrite fault("APP_JOVProp", 1);
        EvLogCapture log;
        EXPECT_FALSE(edited(send(c.request)));
        EXPECT_TRUE(log.contains(c.line));
    }
}

// A write that fails in the header's emptying of the document lists, in the
// full backup a new backup level forces, or in the subclients' Exchange
// Online defaults fails the request with the dispatcher's failure, the item
// unrecorded: the lists, the level and the reference times stay as stored.
TEST_F(AppTypePropertyRequestTest, AWriteOfAnItemsFurtherStepsFailsTheRequest) {
    constexpr uint32_t kNotes = 7, kMailbox = 8;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (7, 'Lotus Notes Document'), (8, 'Exchange Mailbox')");
    seedAgent(5, 7);
    seedAgent(5, 8);
    seedInstance(40, "documents");
    seedInstance(41, "mailboxes");
    seedBackupSet(60, "docs");
    seedBackupSet(61, "mail");
    seedSubclient(5, 7, 40, 60, "default");
    seedSubclient(5, 8, 41, 61, "differential");
    ASSERT_TRUE(edited(
        send(forAgent(kNotes).text(itemId(Item::NotesViewName), "Inbox").text(itemId(Item::NotesViewName), "Sent"))));
    const auto mailbox = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE appTypeId = 8"));
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(?1, 'Backup Level', 2, '1', 0), (?1, 'BackupTime:1', 7, '1700000000', 0), "
        "(?1, 'BackupTime:2', 7, '1700000100', 0)",
        {mailbox});
    forgetAuditsAndAlerts();
    // Each case's road writes alone: the names are already listed, the level
    // already stored.
    struct Case {
        const char* name;
        RequestItems request;
        std::string table;  // its first write fails, and every retry
        std::function<void()> unchanged;
    };
    const Case cases[] = {
        {"the document lists emptied", forAgent(kNotes).text(itemId(Item::NotesViewName), "Inbox"), "APP_InstanceProp",
         [] {
             EXPECT_EQ(column("SELECT attrVal FROM APP_InstanceProp WHERE componentNameId = 40 AND "
                              "attrName = 'Default View Names' AND modified = 0"),
                       std::vector<std::string>{"Inbox\nSent\n"});
         }},
        {"the full backup forced", forAgent(kMailbox).u32(itemId(Item::AgentBackupLevel), 1), "APP_SubClientProp",
         [&] {
             EXPECT_EQ(property(mailbox, "Backup Level"), "1");
             EXPECT_EQ(property(mailbox, "BackupTime:1"), "1700000000");
         }},
        {"the Exchange Online defaults", forAgent(kMailbox).u32(itemId(Item::ExchangeOnlineEnabled), 1),
         "APP_SubClientProp", [&] { EXPECT_EQ(property(mailbox, "BackupArchiveMailbox"), ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LegacyAnswer answer =
            underFault(WriteFault::at(FaultAt::First, c.table, 1), dbPath(), [&] { return send(c.request); });
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(Msg::AgentPropertiesNotSet));
        c.unchanged();
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(auditEntries(), std::vector<std::string>{});
    }
}

// The settings of the mail and collaboration agents, each item sent alone on
// its agent: the mailbox instance's server, profile, mailbox and online
// names, flags, discovery text, online account and throttling; the Exchange
// agent's discovery, search optimizing, version and managed content; the
// NetApp migrator's filer name; the SharePoint database agent's settings on
// a client of release 8.0 or later; the Lotus Notes recovered-items flag.
// Each change is compared, stored and recorded once; an obsolete item and a
// recall item of an agent type without recalls change nothing.
TEST_F(AppTypePropertyRequestTest, MailAndCollaborationAgentItems) {
    constexpr uint32_t kArchiver = 45, kNetAppMigrator = 73, kSharePoint = 78, kNotesMigrator = 90, kMailbox = 8,
                       kSharePointDb = 69;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (45, 'Exchange Mailbox Archiver'), (73, 'NetApp Migrator'), "
        "(78, 'SharePoint Server'), (90, 'Notes Migrator'), (8, 'Exchange Mailbox'), (69, 'SharePoint Database')");
    for (uint32_t type : {kArchiver, kNetAppMigrator, kSharePoint, kNotesMigrator, kMailbox, kSharePointDb})
        seedAgent(5, type);
    seedInstance(40, "archive");
    seedBackupSet(60, "mail");
    seedSubclient(5, kArchiver, 40, 60, "default");
    const auto named = [](const std::string& name) { return std::string(4, '\0') + name; };
    const auto with = [](uint32_t appType, ItemId item, const std::string& value) {
        return forAgent(appType).add(itemId(item), value.data(), static_cast<uint32_t>(value.size()));
    };
    const std::string account = sealed(std::string("\x0a\0\0\0", 4) + "svc-online"), password = sealed("online-pw");
    struct Case {
        const char* name;
        RequestItems items;
        const char* outcome;
    };
    const Case cases[] = {
        {"the mailbox server name after its first four bytes", with(kArchiver, Item::FilerName, named("mx01")),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=2 componentNameId=40 attrName=Server Name attrType=1 attrVal=mx01 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000EB text=0x530000EB (, mx01)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000EB (, mx01)
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=11 sequence=1 text=mx01
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000EB (, mx01)]
)"},
        {"the same server name again", with(kArchiver, Item::FilerName, named("mx01")), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the profile name", forAgent(kArchiver).text(itemId(Item::ExchangeProfileName), "outlook"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=3 componentNameId=40 attrName=Profile Name attrType=1 attrVal=outlook created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000F0 text=0x530000F0 (, outlook)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000F0 (, outlook)
  eventMessageId=0x4A00003F commentMessageId=0x530000F0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F0 argumentType=11 sequence=1 text=outlook
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000F0 (, outlook)]
)"},
        {"the mailbox name", forAgent(kArchiver).text(itemId(Item::ExchangeMailboxName), "backup"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=4 componentNameId=40 attrName=Mailbox Name attrType=1 attrVal=backup created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000F1 text=0x530000F1 (, backup)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000F1 (, backup)
  eventMessageId=0x4A00003F commentMessageId=0x530000F1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F1 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F1 argumentType=11 sequence=1 text=backup
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000F1 (, backup)]
)"},
        {"the online profile name", forAgent(kArchiver).text(itemId(Item::ExchangeOnlineProfileName), "cloud"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=5 componentNameId=40 attrName=Exchange Online Profile Name attrType=1 attrVal=cloud created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x5300057C text=0x5300057C (, cloud)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x5300057C (, cloud)
  eventMessageId=0x4A00003F commentMessageId=0x5300057C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300057C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300057C argumentType=11 sequence=1 text=cloud
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x5300057C (, cloud)]
)"},
        {"deleted-item retention as a raw flag of 2",
         forAgent(kArchiver).u32(itemId(Item::BackupDeletedItemRetention), 2), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=6 componentNameId=40 attrName=Backup Deleted Item Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000F2 text=0x530000F2 (0, 2)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000F2 (0, 2)
  eventMessageId=0x4A00003F commentMessageId=0x530000F2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F2 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F2 argumentType=6 sequence=1 text=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000F2 (0, 2)]
)"},
        {"hidden mailboxes", forAgent(kArchiver).u32(itemId(Item::BackupHiddenMailbox), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=7 componentNameId=40 attrName=Backup Hidden Mailbox attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000F4 text=0x530000F4 (0, 1)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000F4 (0, 1)
  eventMessageId=0x4A00003F commentMessageId=0x530000F4 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F4 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F4 argumentType=6 sequence=1 text=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000F4 (0, 1)]
)"},
        {"recalls for the Outlook add-in", forAgent(kArchiver).u32(itemId(Item::ForceRecallsForOutlookAddin), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=8 componentNameId=40 attrName=Force Recalls For Outlook Addin User attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000FD text=0x530000FD (0, 1)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000FD (0, 1)
  eventMessageId=0x4A00003F commentMessageId=0x530000FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000FD argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000FD argumentType=6 sequence=1 text=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000FD (0, 1)]
)"},
        {"recalls for web access", forAgent(kArchiver).u32(itemId(Item::ForceRecallsForOwa), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=9 componentNameId=40 attrName=Force Recalls OWA User attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000FE text=0x530000FE (0, 1)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000FE (0, 1)
  eventMessageId=0x4A00003F commentMessageId=0x530000FE argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000FE argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000FE argumentType=6 sequence=1 text=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000FE (0, 1)]
)"},
        {"web access recalls of an agent type without recalls",
         forAgent(kMailbox).u32(itemId(Item::ForceRecallsForOwa), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)"},
        {"directory discovery text", forAgent(kArchiver).text(itemId(Item::UseCsvdeDiscovery), "csvde"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=10 componentNameId=40 attrName=Use CSVDE Discovery attrType=1 attrVal=csvde created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x53000061 text=0x53000061 (, csvde)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x53000061 (, csvde)
  eventMessageId=0x4A00003F commentMessageId=0x53000061 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000061 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000061 argumentType=11 sequence=1 text=csvde
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x53000061 (, csvde)]
)"},
        {"the online account and its password",
         with(kArchiver, Item::ExchangeOnlineAccount, account)
             .add(itemId(Item::ExchangeOnlineAccountPassword), password.data(), static_cast<uint32_t>(password.size())),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=11 componentNameId=40 attrName=Exchange Online Account attrType=1 attrVal=svc-online created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=12 componentNameId=40 attrName=Exchange Online Account Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x5300057A text=0x5300057A
  messageId=0x5300057B text=0x5300057B
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x5300057A (0)\n0x5300057B (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300057A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300057A argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300057B argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300057B argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x5300057A (0); 0x5300057B (0)]
)"},
        {"throttling", forAgent(kArchiver).u32(itemId(Item::ThrottlingParameter), 12), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=13 componentNameId=40 attrName=Throttling Parameter attrType=7 attrVal=12 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x5300011F text=0x5300011F (0, 12)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x5300011F (0, 12)
  eventMessageId=0x4A00003F commentMessageId=0x5300011F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011F argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300011F argumentType=5 sequence=1 text=12
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x5300011F (0, 12)]
)"},
        {"agent auto discovery on", forAgent(kArchiver).u32(itemId(Item::AutoDiscoveryEnabled), 3),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=8 attrName=Auto Discovery Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000E5 text=0x530000E5 (enabled)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000E5 (enabled)
  eventMessageId=0x4A00003F commentMessageId=0x530000E5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E5 argumentType=11 sequence=1 text=enabled
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000E5 (enabled)]
)"},
        {"search optimizing on", forAgent(kArchiver).u32(itemId(Item::OptimizeDataForSearch), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=2 componentNameId=8 attrName=Optimize Data For Search attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x53000367 text=0x53000367
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x53000367 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000367 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000367 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x53000367 (0)]
)"},
        {"search optimizing off", forAgent(kArchiver).u32(itemId(Item::OptimizeDataForSearch), 0),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=2 componentNameId=8 attrName=Optimize Data For Search attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=8 attrName=Optimize Data For Search attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=3 componentNameId=8 attrName=Optimize Data For Search attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x53000368 text=0x53000368
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x53000368 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000368 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000368 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x53000368 (0)]
)"},
        {"the Exchange version", forAgent(kArchiver).u32(itemId(Item::ExchangeVersion), 3), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=4 componentNameId=8 attrName=jOV Version attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530003E1 text=0x530003E1 (Exchange unknown version, Exchange unknown version)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530003E1 (Exchange unknown version, Exchange unknown version)
  eventMessageId=0x4A00003F commentMessageId=0x530003E1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003E1 argumentType=11 sequence=1 text=Exchange unknown version
  eventMessageId=0x4A00003F commentMessageId=0x530003E1 argumentType=11 sequence=1 text=Exchange unknown version
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530003E1 (Exchange unknown version, Exchange unknown version)]
)"},
        {"content managed automatically", forAgent(kArchiver).u32(itemId(Item::DbAutoDiscovery), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=5 componentNameId=8 attrName=Manage Content Automatically attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000E5 text=0x530000E5 (enabled)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000E5 (enabled)
  eventMessageId=0x4A00003F commentMessageId=0x530000E5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E5 argumentType=11 sequence=1 text=enabled
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000E5 (enabled)]
)"},
        {"the mining tool path is obsolete", forAgent(kArchiver).text(itemId(Item::ExchangeMiningToolPath), "C:\\m"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: EXCH_MINING_TOOL_PATH_ITEM moved to client property.
)"},
        {"the NetApp filer name", with(kNetAppMigrator, Item::FilerName, named("filer1")), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=6 componentNameId=9 attrName=Filer Name attrType=1 attrVal=filer1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (NetApp Migrator)
  messageId=0x530000EA text=0x530000EA (, filer1)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 whomId=1 comments=0x530000EA (, filer1)
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=11 sequence=1 text=filer1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x530000EA (, filer1)]
)"},
        {"SharePoint: topology lock, index path and remote database",
         forAgent(kSharePoint)
             .u32(itemId(Item::ReleaseTopologyManagerLock), 1)
             .text(itemId(Item::IndexBackupRestorePath), "D:\\index")
             .u32(itemId(Item::SqlDatabaseOnRemoteServer), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=7 componentNameId=10 attrName=ReleaseTopologyManagerLock attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=8 componentNameId=10 attrName=IndexBackupRestorePath attrType=1 attrVal=D:\\index created=<time> modified=0 hjpId=0
+ APP_JOVProp id=9 componentNameId=10 attrName=SQLDBHostedRemoteSQLSrv attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SharePoint Server)
  messageId=0x530000ED text=0x530000ED (on)
  messageId=0x530000EE text=0x530000EE (, D:\\index)
  messageId=0x530000EF text=0x530000EF (on)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 whomId=1 comments=0x530000ED (on)\n0x530000EE (, D:\\index)\n0x530000EF (on)
  eventMessageId=0x4A00003F commentMessageId=0x530000ED argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000ED argumentType=11 sequence=1 text=on
  eventMessageId=0x4A00003F commentMessageId=0x530000EE argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000EE argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000EE argumentType=11 sequence=2 text=D:\\index
  eventMessageId=0x4A00003F commentMessageId=0x530000EF argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000EF argumentType=11 sequence=3 text=on
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530000ED (on); 0x530000EE (, D:\\index); 0x530000EF (on)]
)"},
        {"Notes: restores to the recovered-items folder",
         forAgent(kNotesMigrator).u32(itemId(Item::ForceRecallsForOutlookAddin), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=10 componentNameId=11 attrName=Restore To Recovered Items Folder attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Notes Migrator)
  messageId=0x53000349 text=0x53000349
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=90 whomId=1 comments=0x53000349 ()
  eventMessageId=0x4A00003F commentMessageId=0x53000349 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000349 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [90] user [1] [0x53000349 ()]
)"},
        {"the three restore messages",
         forAgent(kArchiver)
             .text(itemId(Item::RestoreMessageMagnetic), "on disk")
             .text(itemId(Item::RestoreMessageTape), "on tape")
             .text(itemId(Item::RestoreMessageOffline), "offline"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=14 componentNameId=40 attrName=Restore In Progress Message Magnetic attrType=1 attrVal=on disk created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=40 attrName=Restore In Progress Message Tape attrType=1 attrVal=on tape created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=40 attrName=Restore In Progress Message Offline attrType=1 attrVal=offline created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000FA text=0x530000FA (, on disk)
  messageId=0x530000FB text=0x530000FB (, on tape)
  messageId=0x530000FC text=0x530000FC (, offline)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000FA (, on disk)\n0x530000FB (, on tape)\n0x530000FC (, offline)
  eventMessageId=0x4A00003F commentMessageId=0x530000FA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000FA argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000FA argumentType=11 sequence=1 text=on disk
  eventMessageId=0x4A00003F commentMessageId=0x530000FB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000FB argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000FB argumentType=11 sequence=2 text=on tape
  eventMessageId=0x4A00003F commentMessageId=0x530000FC argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000FC argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000FC argumentType=11 sequence=3 text=offline
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000FA (, on disk); 0x530000FB (, on tape); 0x530000FC (, offline)]
)"},
        {"a restore message of an agent type without them",
         forAgent(kMailbox).text(itemId(Item::RestoreMessageTape), "on tape"), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)"},
        {"the journal mailbox threshold", forAgent(kArchiver).u32(itemId(Item::JobResultsThreshold), 80),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=17 componentNameId=40 attrName=Journal Mailbox Threshold attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000F3 text=0x530000F3 (0, 80)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000F3 (0, 80)
  eventMessageId=0x4A00003F commentMessageId=0x530000F3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F3 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F3 argumentType=5 sequence=1 text=80
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000F3 (0, 80)]
)"},
        {"the NetApp stubs location", forAgent(kNetAppMigrator).text(itemId(Item::StubsLocation), "/vol/stubs"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=11 componentNameId=9 attrName=Stubs Location attrType=1 attrVal=/vol/stubs created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (NetApp Migrator)
  messageId=0x530000EC text=0x530000EC (, /vol/stubs)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 whomId=1 comments=0x530000EC (, /vol/stubs)
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EC argumentType=11 sequence=1 text=/vol/stubs
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x530000EC (, /vol/stubs)]
)"},
        {"the stubs location of another agent type",
         forAgent(kArchiver).text(itemId(Item::StubsLocation), "/vol/stubs"), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the SharePoint database agent's topology lock",
         forAgent(kSharePointDb).u32(itemId(Item::ReleaseTopologyManagerLock), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=12 componentNameId=13 attrName=ReleaseTopologyManagerLock attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SharePoint Database)
  messageId=0x530000ED text=0x530000ED (on)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=69 whomId=1 comments=0x530000ED (on)
  eventMessageId=0x4A00003F commentMessageId=0x530000ED argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000ED argumentType=11 sequence=1 text=on
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [69] user [1] [0x530000ED (on)]
)"},
        {"the SharePoint stub retention, written from release 8.0, audited beside a recorded change",
         forAgent(kSharePoint)
             .u32(itemId(Item::StubRetentionTime), 30)
             .u32(itemId(Item::ReleaseTopologyManagerLock), 0),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=7 componentNameId=10 attrName=ReleaseTopologyManagerLock attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=13 componentNameId=10 attrName=Stub Retention Time attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=14 componentNameId=10 attrName=ReleaseTopologyManagerLock attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=7 componentNameId=10 attrName=ReleaseTopologyManagerLock attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SharePoint Server)
  messageId=0x550001AC text=0x550001AC (alpha, 30)
  messageId=0x530000ED text=0x530000ED (off)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 whomId=1 comments=0x530000ED (off)
  eventMessageId=0x4A00003F commentMessageId=0x530000ED argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000ED argumentType=11 sequence=1 text=off
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530000ED (off)]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendSealed(c.items);
        EXPECT_EQ(outcome(answer, before), c.outcome);
        forgetAuditsAndAlerts();
    }
}

// The accounts of the agent types, each sent sealed with its password: the
// file-system user of the NetWare, directory, Active Directory and
// SharePoint database agents and of the SharePoint agent's mailbox instance;
// the account of the NetApp migrator, the SharePoint agent and the mailbox
// archiver's instance. Each name is compared, stored and recorded; each
// password is stored in its stored form.
TEST_F(AppTypePropertyRequestTest, AccountsOfEachAgentType) {
    constexpr uint32_t kNetware = 12, kDirectory = 10, kActiveDirectory = 41, kSharePointDb = 69, kSharePoint = 78,
                       kNetAppMigrator = 73, kArchiver = 45;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (12, 'NetWare File System'), (10, 'NDS'), "
        "(41, 'Active Directory'), (69, 'SharePoint Database'), (78, 'SharePoint Server'), (73, 'NetApp Migrator'), "
        "(45, 'Exchange Mailbox Archiver')");
    for (uint32_t type :
         {kNetware, kDirectory, kActiveDirectory, kSharePointDb, kSharePoint, kNetAppMigrator, kArchiver})
        seedAgent(5, type);
    seedInstance(40, "archive");
    seedBackupSet(60, "mail");
    seedSubclient(5, kArchiver, 40, 60, "default");
    seedInstance(41, "farm");
    seedBackupSet(61, "sites");
    seedSubclient(5, kSharePoint, 41, 61, "default");
    const auto account = [&](uint32_t appType, ItemId nameItem, ItemId passwordItem, const std::string& name) {
        const std::string user = sealedName(name), password = sealed(name + "-pw");
        return forAgent(appType)
            .add(itemId(nameItem), user.data(), static_cast<uint32_t>(user.size()))
            .add(itemId(passwordItem), password.data(), static_cast<uint32_t>(password.size()));
    };
    struct Case {
        const char* name;
        uint32_t appType;
        ItemId nameItem, passwordItem;
        const char* user;
        const char* outcome;
    };
    const Case cases[] = {
        {"NetWare file-system user", kNetware, Item::FsUserCredential, Item::AgentUserPassword, "nw-admin",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=8 attrName=FsUserId attrType=1 attrVal=nw-admin created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=8 attrName=FsUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (NetWare File System)
  messageId=0x530000F9 text=User name changed from [] to [nw-admin]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=12 whomId=1 comments=User name changed from [] to [nw-admin]
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1 text=nw-admin
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [12] user [1] [User name changed from [] to [nw-admin]]
)"},
        {"NetWare file-system user again", kNetware, Item::FsUserCredential, Item::AgentUserPassword, "nw-admin",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=2 componentNameId=8 attrName=FsUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=8 attrName=FsUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=3 componentNameId=8 attrName=FsUserPassword attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records: none
)"},
        {"directory user", kDirectory, Item::FsUserCredential, Item::AgentUserPassword, "nds-admin",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=4 componentNameId=9 attrName=FsUserId attrType=1 attrVal=nds-admin created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=9 attrName=FsUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (NDS)
  messageId=0x530000F9 text=User name changed from [] to [nds-admin]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=10 whomId=1 comments=User name changed from [] to [nds-admin]
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1 text=nds-admin
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [10] user [1] [User name changed from [] to [nds-admin]]
)"},
        {"Active Directory user", kActiveDirectory, Item::FsUserCredential, Item::AgentUserPassword, "ad-admin",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=6 componentNameId=10 attrName=AD User Name attrType=1 attrVal=ad-admin created=<time> modified=0 hjpId=0
+ APP_JOVProp id=7 componentNameId=10 attrName=AD User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Active Directory)
  messageId=0x530000F9 text=User name changed from [] to [ad-admin]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=41 whomId=1 comments=User name changed from [] to [ad-admin]
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1 text=ad-admin
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [41] user [1] [User name changed from [] to [ad-admin]]
)"},
        {"SharePoint database server user", kSharePointDb, Item::FsUserCredential, Item::AgentUserPassword, "sql-sp",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=8 componentNameId=11 attrName=RemoteSQLSrvUserName attrType=1 attrVal=sql-sp created=<time> modified=0 hjpId=0
+ APP_JOVProp id=9 componentNameId=11 attrName=RemoteSQLSrvUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SharePoint Database)
  messageId=0x530000F9 text=User name changed from [] to [sql-sp]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=69 whomId=1 comments=User name changed from [] to [sql-sp]
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1 text=sql-sp
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [69] user [1] [User name changed from [] to [sql-sp]]
)"},
        {"SharePoint mailbox instance user", kSharePoint, Item::FsUserCredential, Item::AgentUserPassword, "sp-farm",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=2 componentNameId=41 attrName=User Name attrType=1 attrVal=sp-farm created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=41 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SharePoint Server)
  messageId=0x530000E7 text=0x530000E7 (, sp-farm)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 whomId=1 comments=0x530000E7 (, sp-farm)\n0x530000E9 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530000E7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E7 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E7 argumentType=11 sequence=1 text=sp-farm
  eventMessageId=0x4A00003F commentMessageId=0x530000E9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000E9 argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530000E7 (, sp-farm); 0x530000E9 (0)]
)"},
        {"NetApp migrator account", kNetAppMigrator, Item::FilerUserCredential, Item::AgentSecondPassword, "filer",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=10 componentNameId=13 attrName=User Name attrType=1 attrVal=filer created=<time> modified=0 hjpId=0
+ APP_JOVProp id=11 componentNameId=13 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (NetApp Migrator)
  messageId=0x530000E6 text=0x530000E6 (, filer)
  messageId=0x530000E8 text=0x530000E8
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 whomId=1 comments=0x530000E6 (, filer)\n0x530000E8 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530000E6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E6 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E6 argumentType=11 sequence=1 text=filer
  eventMessageId=0x4A00003F commentMessageId=0x530000E8 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000E8 argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x530000E6 (, filer); 0x530000E8 (0)]
)"},
        {"SharePoint account", kSharePoint, Item::FilerUserCredential, Item::AgentSecondPassword, "sp-sql",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=12 componentNameId=12 attrName=RemoteSQLSrvUserName attrType=1 attrVal=sp-sql created=<time> modified=0 hjpId=0
+ APP_JOVProp id=13 componentNameId=12 attrName=RemoteSQLSrvUserPassword attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SharePoint Server)
  messageId=0x530000E6 text=0x530000E6 (, sp-sql)
  messageId=0x530000E8 text=0x530000E8
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 whomId=1 comments=0x530000E6 (, sp-sql)\n0x530000E8 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530000E6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E6 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E6 argumentType=11 sequence=1 text=sp-sql
  eventMessageId=0x4A00003F commentMessageId=0x530000E8 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000E8 argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x530000E6 (, sp-sql); 0x530000E8 (0)]
)"},
        {"mailbox archiver account", kArchiver, Item::FilerUserCredential, Item::AgentSecondPassword, "exch-svc",
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=4 componentNameId=40 attrName=User Name attrType=1 attrVal=exch-svc created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=40 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000E7 text=0x530000E7 (, exch-svc)
  messageId=0x530000E9 text=0x530000E9
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000E7 (, exch-svc)\n0x530000E9 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530000E7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E7 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E7 argumentType=11 sequence=1 text=exch-svc
  eventMessageId=0x4A00003F commentMessageId=0x530000E9 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000E9 argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000E7 (, exch-svc); 0x530000E9 (0)]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendSealed(account(c.appType, c.nameItem, c.passwordItem, c.user));
        EXPECT_EQ(outcome(answer, before), c.outcome);
        forgetAuditsAndAlerts();
    }
}

// The common agent items of the agent types they concern, each request on
// one agent: storage resource management; the NAS filer's policy clients,
// HTTP port, CIFS path and proxy stub address; the data migrator's account;
// the SQL Server settings bound by the global-authentication item, and
// those sent before it; the Db2 and Oracle instance discovery; the
// archiving of a NAS agent's subclients; a meta-data location too long for
// the client. Each change is compared, stored and recorded as its kind asks.
TEST_F(AppTypePropertyRequestTest, CommonItemsOfEachAgentType) {
    constexpr uint32_t kNas = 13, kSqlServer = 81, kDb2 = 37, kOracle = 80;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (13, 'NAS'), (37, 'DB2')");
    seedAgent(5, kNas);
    seedAgent(5, kDb2);
    seedBackupSet(62, "filer");
    seedSubclient(5, kNas, KZ_DEFAULT_INSTANCE_ID, 62, "volumes");
    const auto sealedItem = [&](RequestItems items, ItemId id, const std::string& clear) {
        const std::string value = sealed(clear);
        return items.add(itemId(id), value.data(), static_cast<uint32_t>(value.size()));
    };
    struct Case {
        const char* name;
        RequestItems items;
        const char* outcome;
    };
    const Case cases[] = {
        {"storage resource management on", forAgent(kDocsAgent).u32(itemId(Item::SrmEnabled), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=1 attrName=Enabled For SRM attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x5300036B text=0x5300036B (alpha)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x5300036B (alpha)
  eventMessageId=0x4A00003F commentMessageId=0x5300036B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300036B argumentType=11 sequence=1 text=alpha
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300036B (alpha)]
)"},
        {"storage resource management off", forAgent(kDocsAgent).u32(itemId(Item::SrmEnabled), 0),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=1 componentNameId=1 attrName=Enabled For SRM attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=Enabled For SRM attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=Enabled For SRM attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x5300036C text=0x5300036C (alpha)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x5300036C (alpha)
  eventMessageId=0x4A00003F commentMessageId=0x5300036C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300036C argumentType=11 sequence=1 text=alpha
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x5300036C (alpha)]
)"},
        {"NAS filer: policy clients, HTTP port, CIFS path and proxy stub address",
         forAgent(kNas)
             .u32(itemId(Item::FPolicyPrimaryClient), 5)
             .u32(itemId(Item::FPolicySecondaryClient), 6)
             .u32(itemId(Item::NasHttpPort), 8080)
             .text(itemId(Item::CifsPath), "\\\\filer\\share")
             .text(itemId(Item::ProxyStubAddress), "10.0.0.9"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=3 componentNameId=8 attrName=FPolicy Primary Client Id attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=8 attrName=FPolicy Secondary Client Id attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=8 attrName=Celera NAS HTTP Port attrType=7 attrVal=8080 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=8 attrName=Celera CIFS Path attrType=1 attrVal=\\\\filer\\share created=<time> modified=0 hjpId=0
+ APP_JOVProp id=7 componentNameId=8 attrName=Proxy Stub Address attrType=1 attrVal=10.0.0.9 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (NAS)
  messageId=0x53000417 text=0x53000417 (alpha)
  messageId=0x53000418 text=0x53000418 (beta)
  messageId=0x53000419 text=0x53000419 (8080)
  messageId=0x5300041A text=0x5300041A (\\\\filer\\share)
  messageId=0x5300029F text=0x5300029F (10.0.0.9)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 whomId=1 comments=0x53000417 (alpha)\n0x53000418 (beta)\n0x53000419 (8080)\n0x5300041A (\\\\filer\\share)\n0x5300029F (10.0.0.9)
  eventMessageId=0x4A00003F commentMessageId=0x53000417 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000417 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x53000418 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000418 argumentType=11 sequence=2 text=beta
  eventMessageId=0x4A00003F commentMessageId=0x53000419 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000419 argumentType=6 sequence=3 text=8080
  eventMessageId=0x4A00003F commentMessageId=0x5300041A argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300041A argumentType=11 sequence=4 text=\\\\filer\\share
  eventMessageId=0x4A00003F commentMessageId=0x5300029F argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300029F argumentType=11 sequence=5 text=10.0.0.9
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x53000417 (alpha); 0x53000418 (beta); 0x53000419 (8080); 0x5300041A (\\\\filer\\share); 0x5300029F (10.0.0.9)]
)"},
        {"NAS filer items of another agent type", forAgent(kDocsAgent).u32(itemId(Item::NasHttpPort), 8080),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the data migrator's account",
         sealedItem(sealedItem(forAgent(kDataMigrator), Item::DataMigratorUserName, "fsdm-svc"), Item::FsdmUserPassword,
                    "fsdm-pw"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=8 componentNameId=5 attrName=FSDM User Name attrType=1 attrVal=fsdm-svc created=<time> modified=0 hjpId=0
+ APP_JOVProp id=9 componentNameId=5 attrName=AD User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Migrator)
  messageId=0x530000DF text=0x530000DF (, fsdm-svc)
  messageId=0x530000E3 text=0x530000E3
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x530000E2 (, fsdm-svc)\n0x530000E3 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E2 argumentType=11 sequence=1 text=fsdm-svc
  eventMessageId=0x4A00003F commentMessageId=0x530000E3 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000E3 argumentType=5 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [58] user [1] [0x530000E2 (, fsdm-svc); 0x530000E3 (0)]
)"},
        {"the same data migrator account again",
         sealedItem(sealedItem(forAgent(kDataMigrator), Item::DataMigratorUserName, "fsdm-svc"), Item::FsdmUserPassword,
                    "fsdm-pw"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"SQL Server items before the agent is bound",
         forAgent(kSqlServer).u32(itemId(Item::SqlUseWindowsAuth), 1).u32(itemId(Item::AutoDiscoverSqlServer), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Item [16003-SqlUseWindowsAuth] is skipped: it comes before the SQL Server agent is named
error EvAppMgr::onMsgSetAppTypeProperties: Item [9376-AutoDiscoverSqlServer] is skipped: it comes before the SQL Server agent is named
)"},
        {"SQL Server: global authentication overridden, Windows authentication, account and discovery",
         sealedItem(sealedItem(forAgent(kSqlServer)
                                   .u32(itemId(Item::SqlOverrideGlobalAuth), 1)
                                   .u32(itemId(Item::SqlUseWindowsAuth), 1),
                               Item::SqlUserName, "sa-backup"),
                    Item::SqlUserPassword, "sa-pw")
             .u32(itemId(Item::AutoDiscoverSqlServer), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=10 componentNameId=3 attrName=Override Global Auth attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=11 componentNameId=3 attrName=Use Windows Auth attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=12 componentNameId=3 attrName=SQL User Name attrType=1 attrVal=sa-backup created=<time> modified=0 hjpId=0
+ APP_JOVProp id=13 componentNameId=3 attrName=SQL User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_JOVProp id=14 componentNameId=3 attrName=Auto Discover SQL Instances attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x5300012A text=0x5300012A (enabled)
  messageId=0x53000127 text=SQL Server authentication changed: Windows authentication.
  messageId=0x53000128 text=The SQL Server user name changed from [] to [sa-backup].
  messageId=0x53000129 text=The SQL Server password changed.
  messageId=0x53000127 text=SQL Server authentication changed: Windows authentication.
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 whomId=1 comments=0x5300012A (enabled)\nSQL Server authentication changed: Windows authentication.\nThe SQL Server user name changed from [] to [sa-backup].\nThe SQL Server password changed.\nSQL Server authentication changed: Windows authentication.
  eventMessageId=0x4A00003F commentMessageId=0x5300012A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300012A argumentType=11 sequence=1 text=enabled
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=11 sequence=2 text=Windows authentication
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000128 argumentType=11 sequence=3 text=sa-backup
  eventMessageId=0x4A00003F commentMessageId=0x53000129 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000129 argumentType=5 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x53000127 argumentType=11 sequence=5 text=Windows authentication
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x5300012A (enabled); SQL Server authentication changed: Windows authentication.; The SQL Server user name changed from [] to [sa-backup].; The SQL Server password changed.; SQL Server authentication changed: Windows authentication.]
)"},
        {"Db2 instances discovered", forAgent(kDb2).u32(itemId(Item::AutoDiscoverDb2), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=15 componentNameId=9 attrName=Auto Discover DB2 Instances attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
        {"Oracle instances discovered", forAgent(kOracle).u32(itemId(Item::AutoDiscoverOracle), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=16 componentNameId=2 attrName=Auto Discover Oracle Instances attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
)"},
        {"archiving of a NAS agent gives its subclients the archive bit",
         forAgent(kNas).u32(itemId(Item::ArchivePropertiesEnabled), 2), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=17 componentNameId=8 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=DMRuleFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=MinFileSize attrType=7 attrVal=1024 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=NumDaysOld attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=NumDaysOldModified attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=PercentFreeDiskSpace attrType=7 attrVal=80 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=LowPercentFreeDiskSpace attrType=7 attrVal=50 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=UseArchiveBit attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 entityType=4 entityId=13 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (NAS)
  messageId=0x530003A9 text=0x530003A9
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=13 whomId=1 comments=0x530003A9 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530003A9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003A9 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [13] user [1] [0x530003A9 (0)]
)"},
        {"a meta-data location too long for the client",
         forAgent(kClassification).text(itemId(Item::MetaDataFileLocation), std::string(1024, 'm')),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: The meta data location of [1024] characters is refused: at most [1023] fit
)"},
        {"cache sizes and the object server interval, written after the last item",
         forAgent(kDocsAgent)
             .u32(itemId(Item::MaxCacheSize), 100)
             .u32(itemId(Item::MinCacheSize), 10)
             .u32(itemId(Item::ObjectServerInterval), 15),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=18 componentNameId=1 attrName=Interval Time attrType=7 attrVal=15 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=19 componentNameId=1 attrName=Max Cache Size attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=20 componentNameId=1 attrName=Min Cache Size attrType=7 attrVal=10 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x530003AD text=0x530003AD (0, 15)
  messageId=0x53000108 text=0x53000108 (0, 100)
  messageId=0x53000109 text=0x53000109 (0, 10)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x530003AD (0, 15)\n0x53000108 (0, 100)\n0x53000109 (0, 10)
  eventMessageId=0x4A00003F commentMessageId=0x530003AD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AD argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003AD argumentType=8 sequence=1 text=15
  eventMessageId=0x4A00003F commentMessageId=0x53000108 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000108 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000108 argumentType=8 sequence=2 text=100
  eventMessageId=0x4A00003F commentMessageId=0x53000109 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000109 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000109 argumentType=8 sequence=3 text=10
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530003AD (0, 15); 0x53000108 (0, 100); 0x53000109 (0, 10)]
)"},
        {"the same cache sizes again", forAgent(kDocsAgent).u32(itemId(Item::MaxCacheSize), 100),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the data migrator's erase folders, written after the last item",
         forAgent(kDataMigrator).text(itemId(Item::EndUserEraseFolders), "C:\\erase"), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=21 componentNameId=5 attrName=End User Erase Folders attrType=1 attrVal=C:\\erase\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Migrator)
  messageId=0x53000315 text=0x53000315 (, C:\\erase)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x53000315 (, C:\\erase)
  eventMessageId=0x4A00003F commentMessageId=0x53000315 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000315 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000315 argumentType=11 sequence=1 text=C:\\erase
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [58] user [1] [0x53000315 (, C:\\erase)]
)"},
        {"stub recoveries from one limit to another",
         forAgent(kDocsAgent)
             .u32(itemId(Item::MaxSimultaneousStubRecoveries), 5)
             .u32(itemId(Item::MaxSimultaneousStubRecoveries), 8),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=22 componentNameId=1 attrName=MaxSimultStubRecoveries attrType=7 attrVal=5 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=23 componentNameId=1 attrName=MaxSimultStubRecoveries attrType=7 attrVal=8 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x530000D5 text=0x530000D5 (0, 5)
  messageId=0x530000D5 text=0x530000D5 (5, 8)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x530000D5 (0, 5)\n0x530000D5 (5, 8)
  eventMessageId=0x4A00003F commentMessageId=0x530000D5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000D5 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000D5 argumentType=5 sequence=1 text=5
  eventMessageId=0x4A00003F commentMessageId=0x530000D5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000D5 argumentType=5 sequence=2 text=5
  eventMessageId=0x4A00003F commentMessageId=0x530000D5 argumentType=5 sequence=2 text=8
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530000D5 (0, 5); 0x530000D5 (5, 8)]
)"},
        {"SQL Server content managed automatically", forAgent(kSqlServer).u32(itemId(Item::DbAutoDiscovery), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=24 componentNameId=3 attrName=Manage Content Automatically attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Unix Agent)
  messageId=0x530000E5 text=0x530000E5 (enabled)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=81 whomId=1 comments=0x530000E5 (enabled)
  eventMessageId=0x4A00003F commentMessageId=0x530000E5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E5 argumentType=11 sequence=1 text=enabled
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [81] user [1] [0x530000E5 (enabled)]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendSealed(c.items);
        EXPECT_EQ(outcome(answer, before), c.outcome);
        forgetAuditsAndAlerts();
    }
}

// The ONTAP account of the replication agent: a new user name is stored,
// recorded and named in the change mask the end item sends the client; the
// password is stored in its stored form and named in the mask whenever it
// comes; the same user name again changes nothing of its own.
TEST_F(AppTypePropertyRequestTest, OntapAccountOfTheReplicationAgent) {
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    client.on(KZFLRClientApi::kChangeNotification,
              {ClientPeer::single(KZFLRClientApi::kChangeNotification + 1, ClientPeer::be32(0))});
    const auto account = [&](const std::string& user) {
        const std::string name = sealed(user), password = sealed("ontap-pw");
        return forAgent(kReplication)
            .add(itemId(Item::OntapUserCredential), name.data(), static_cast<uint32_t>(name.size()))
            .add(itemId(Item::OntapPassword), password.data(), static_cast<uint32_t>(password.size()))
            .u32(itemId(Item::End), 0);
    };
    const auto lastMask = [&] {
        const std::string payload = client.received().back().payload;
        uint64_t mask = 0;
        for (size_t i = 12; i < payload.size() && i < 20; ++i)
            mask = (mask << 8) | static_cast<unsigned char>(payload[i]);
        return mask;
    };
    struct Case {
        const char* name;
        std::string user;
        uint64_t mask;
        const char* outcome;
    };
    const Case cases[] = {
        {"a new account", "filer-admin", 0x40000000000000ULL | 0x80000000000000ULL, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=6 attrName=ONTAP User Name attrType=1 attrVal=filer-admin created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=6 attrName=ONTAP Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File Replication)
  messageId=0x530000F9 text=User name changed from [] to [filer-admin]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=84 whomId=1 comments=User name changed from [] to [filer-admin]
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1 text=filer-admin
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [84] user [1] [User name changed from [] to [filer-admin]]
)"},
        {"the same user again", "filer-admin", 0x80000000000000ULL, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=2 componentNameId=6 attrName=ONTAP Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=6 attrName=ONTAP Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=3 componentNameId=6 attrName=ONTAP Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records: none
)"},
    };
    size_t notified = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendSealed(account(c.user));
        EXPECT_EQ(outcome(answer, before), c.outcome);
        ASSERT_EQ(client.received().size(), ++notified);
        EXPECT_EQ(lastMask(), c.mask);
        forgetAuditsAndAlerts();
    }
}

// The end item runs again at a second end item; after selector 9005 a
// classification item is not applied, as the agent type is no longer 85.
TEST_F(AppTypePropertyRequestTest, EndItemsAndSelectorsFollowTheWalk) {
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    ASSERT_TRUE(edited(send(forAgent(kClassification)
                                .text(itemId(Item::ClassificationTag), "pii")
                                .u32(itemId(Item::End), 0)
                                .text(itemId(Item::ClassificationTag), "hr")
                                .u32(itemId(Item::End), 0))));
    EXPECT_EQ(agentProperty(kClassification, "Data Classification Tags"), "pii\nhr\n");
    EXPECT_EQ(recordedAlerts(), changeAlert(kClassification, {"  53000105", "  53000105"}));
    forgetAuditsAndAlerts();

    ASSERT_TRUE(edited(send(forAgent(kClassification)
                                .u32(itemId(Item::AgentTypeSelector9), 0)
                                .u32(itemId(Item::ClassificationEnabled), 2)
                                .u32(itemId(Item::End), 0))));
    EXPECT_EQ(agentProperty(kClassification, "DC Enabled"), "");
    EXPECT_TRUE(client.received().empty());
}

// The backup level of every live subclient of the agent: incremental after
// differential forces a full backup (the reference times go), the same
// level is left alone, a deleted subclient is skipped; level 1 forces a
// full backup of every live subclient.
TEST_F(AppTypePropertyRequestTest, BackupLevelReachesEveryLiveSubclient) {
    constexpr uint32_t kMailbox = 8;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (8, 'Exchange Mailbox')");
    seedAgent(5, 8);
    seedInstance(40, "mailboxes");
    seedBackupSet(60, "mail-a");
    seedBackupSet(61, "mail-b");
    seedSubclient(5, 8, 40, 60, "differential");
    seedSubclient(5, 8, 40, 61, "gone").status(4);
    seedSubclient(5, 8, 40, 61, "incremental");
    const auto id = [](const char* name) {
        return static_cast<uint32_t>(
            number(std::string("SELECT id FROM APP_Application WHERE subclientName = '") + name + "'"));
    };
    const uint32_t differential = id("differential"), gone = id("gone"), incremental = id("incremental");
    for (const auto& [subclient, level] : {std::pair{differential, "4"}, {gone, "4"}, {incremental, "2"}})
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
            "(?1, 'Backup Level', 2, ?2, 0), (?1, 'BackupTime:1', 7, '1700000000', 0), "
            "(?1, 'BackupTime:2', 7, '1700000100', 0)",
            {subclient, level});
    const auto level = [&](uint32_t value) {
        return send(RequestItems()
                        .u32(itemId(Item::PropertyRequest), PropertyChange::AppTypeProperties)
                        .add(itemId(Item::AppTypeHeader), std::vector<uint32_t>{2, kClient, kMailbox}.data(), 12)
                        .u32(itemId(Item::AgentBackupLevel), value));
    };
    const std::string incrementalText = EvEvent().evPrintf(Msg::IncrementalBackup),
                      fullText = EvEvent().evPrintf(Msg::FullBackup);

    ASSERT_TRUE(edited(level(2)));
    EXPECT_EQ(property(differential, "Backup Level"), "2");
    EXPECT_EQ(property(differential, "BackupTime:1"), "") << "a full backup forced";
    EXPECT_EQ(property(differential, "BackupTime:2"), "");
    EXPECT_EQ(property(incremental, "BackupTime:1"), "1700000000") << "its level unchanged";
    EXPECT_EQ(property(gone, "Backup Level"), "4");
    EXPECT_EQ(property(gone, "BackupTime:1"), "1700000000");
    // The texts of the last subclient's stored level and of the new one.
    EXPECT_EQ(recordedAlerts(),
              changeAlert(kMailbox, {"  53000312 [" + incrementalText + "] [" + incrementalText + "]"}));
    forgetAuditsAndAlerts();

    ASSERT_TRUE(edited(level(2)));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});

    ASSERT_TRUE(edited(level(1)));
    EXPECT_EQ(property(incremental, "Backup Level"), "1");
    EXPECT_EQ(property(incremental, "BackupTime:1"), "");
    EXPECT_EQ(property(gone, "BackupTime:1"), "1700000000");
    EXPECT_EQ(recordedAlerts(), changeAlert(kMailbox, {"  53000312 [" + incrementalText + "] [" + fullText + "]"}));
}

// The Dunvary agent's activity-log item binds the agent that the
// change-journal account items after it change; without it they change
// nothing.
TEST_F(AppTypePropertyRequestTest, DunvaryChangeJournalAccountFollowsTheActivityLogItem) {
    constexpr uint32_t kDunvary = 53;
    seedAgent(5, 53);
    const std::string user = sealed("svc-journal"), password = sealed("journal-secret");
    const auto account = [&](RequestItems items) {
        return sendSealed(
            items.add(itemId(Item::ChangeJournalUserCredential), user.data(), static_cast<uint32_t>(user.size()))
                .add(itemId(Item::ChangeJournalPassword), password.data(), static_cast<uint32_t>(password.size())));
    };

    LegacyAnswer answer = account(forAgent(kDunvary));
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(agentProperty(kDunvary, "Change Journal User Name"), "");
    EXPECT_EQ(number("SELECT count(*) FROM APP_JOVProp WHERE attrName LIKE 'Change Journal%'"), 0);

    answer = account(forAgent(kDunvary).u32(itemId(Item::GenerateActivityLog), 1));
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_EQ(agentProperty(kDunvary, "Generate Activity Log"), "1");
    EXPECT_EQ(agentProperty(kDunvary, "Change Journal User Name"), "svc-journal");
    const std::string stored = agentProperty(kDunvary, "Change Journal Password");
    EXPECT_TRUE(KZPassword::isStoredForm(stored.c_str())) << stored;
    EXPECT_EQ(recordedAlerts(), changeAlert(kDunvary, {"  53000324 [0]", "  53000327 [] [svc-journal]", "  53000328"}));
}

// The account of an Exchange mailbox agent is stored on its one instance,
// and once every value the agent needs is there, its install is complete;
// the directory servers are written at the end item.
TEST_F(AppTypePropertyRequestTest, ExchangeAccountCompletesTheInstall) {
    constexpr uint32_t kMailbox = 8;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (8, 'Exchange Mailbox')");
    seedAgent(5, 8);
    seedInstance(40, "mailboxes");
    seedBackupSet(60, "mail");
    seedSubclient(5, 8, 40, 60, "default");
    KZApplicationType agent(kClient, kMailbox);
    ASSERT_EQ(agent.setProperty(ApplProperty("Requires More Config", ApplProperty::kText, "1", 0)), 0);
    Instance mailboxes(40);
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"Mailbox Domain", "lan"}, {"Mailbox Name", "backup"}, {"Profile Name", "prof"}, {"Server Name", "mx"}})
        ASSERT_EQ(mailboxes.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0);
    const auto complete = [&] {
        bool requiresMore = true;
        EXPECT_EQ(KZApplicationType(kClient, kMailbox).getRequiresMoreConfig(requiresMore), 0);
        return !requiresMore;
    };
    const std::string user = sealedName("svc-backup"), password = sealed("mail-secret");

    LegacyAnswer answer = sendSealed(
        forAgent(kMailbox).add(itemId(Item::FilerUserCredential), user.data(), static_cast<uint32_t>(user.size())));
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_FALSE(complete()) << "the password is still missing";

    answer =
        sendSealed(forAgent(kMailbox)
                       .add(itemId(Item::AgentSecondPassword), password.data(), static_cast<uint32_t>(password.size()))
                       .text(itemId(Item::AdServer), "dc1.lan")
                       .text(itemId(Item::AdServer), "dc2.lan")
                       .u32(itemId(Item::End), 0));
    EXPECT_TRUE(edited(answer)) << answer.reply.statusText();
    EXPECT_TRUE(complete());
    MsExchangeMBoxInstance stored(40);
    std::string name, storedPassword;
    std::list<std::string> servers;
    ASSERT_EQ(stored.getUserName(name), 0);
    EXPECT_EQ(name, "svc-backup");
    ASSERT_EQ(stored.getUserPassword(storedPassword), 0);
    EXPECT_TRUE(KZPassword::isStoredForm(storedPassword.c_str())) << storedPassword;
    ASSERT_EQ(stored.getADServerList(servers), 0);
    EXPECT_EQ(servers, (std::list<std::string>{"dc1.lan", "dc2.lan"}));
    // The user name's alert, then the password's and the server list's.
    std::vector<std::string> alerts = changeAlert(kMailbox, {"  530000E7 [] [svc-backup]"});
    const std::vector<std::string> passwordAlert = changeAlert(kMailbox, {"  530000E9 [0]", "  53000107 [0]"});
    alerts.insert(alerts.end(), passwordAlert.begin(), passwordAlert.end());
    EXPECT_EQ(recordedAlerts(), alerts);
}

// The Dunvary agent's snapshot writer and copy backups, each change
// commented and the subclients' reference times removed; the SharePoint
// agent's Office 365 and Azure accounts and its tenant address, stored
// unrecorded; and Exchange Online switched on, which turns the archive
// mailbox and the watermarks off on every subclient of the instance and
// gives a discovering backup set its wildcard discovery in place of the
// storage-group and directory-group ones.
TEST_F(AppTypePropertyRequestTest, DunvarySharePointAndExchangeOnlineItems) {
    constexpr uint32_t kDunvary = 53, kSharePoint = 78, kMailbox = 8;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (53, 'Dunvary Database'), (78, 'SharePoint Server'), "
        "(8, 'Exchange Mailbox')");
    for (uint32_t type : {kDunvary, kSharePoint, kMailbox}) seedAgent(5, type);
    seedInstance(40, "journal");
    seedInstance(41, "mailboxes");
    seedBackupSet(60, "databases").status(8);
    seedBackupSet(61, "mail");
    seedBackupSet(62, "more mail");
    seedSubclient(5, kDunvary, 40, 60, "default");
    seedSubclient(5, kMailbox, 41, 61, "default");
    seedSubclient(5, kMailbox, 41, 61, "executives");
    seedSubclient(5, kMailbox, 41, 62, "journal");
    const auto database = static_cast<uint32_t>(number("SELECT id FROM APP_Application WHERE appTypeId = 53"));
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(?1, 'BackupTime:1', 7, '1700000000', 0), (?1, 'BackupTime:2', 7, '1700000100', 0)",
        {database});
    sql("INSERT INTO APP_BackupSetProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(61, 'EnableDiscovery', 7, '1', 0), (61, 'StorageGrpForDiscContent', 7, '1', 0), "
        "(61, 'ActiveDirGrpForDiscContent', 7, '1', 0)");
    const auto with = [](uint32_t appType, ItemId item, const std::string& value) {
        return forAgent(appType).add(itemId(item), value.data(), static_cast<uint32_t>(value.size()));
    };
    const std::string named = std::string("\x0a\0\0\0", 4), replicationPassword = sealed("repl-pw");
    struct Case {
        const char* name;
        RequestItems items;
        const char* outcome;
    };
    const Case cases[] = {
        {"the snapshot writer on", forAgent(kDunvary).u32(itemId(Item::UsesSnapshotWriter), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=8 attrName=Use Snapshot Writer attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupTime:1 attrType=7 attrVal=1700000000 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupTime:2 attrType=7 attrVal=1700000100 created=0 modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Dunvary Database)
  messageId=0x53000313 text=0x53000313
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 whomId=1 comments=0x53000313 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000313 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000313 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000313 (0)]
)"},
        {"the snapshot writer on again", forAgent(kDunvary).u32(itemId(Item::UsesSnapshotWriter), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the snapshot writer off", forAgent(kDunvary).u32(itemId(Item::UsesSnapshotWriter), 0),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=1 componentNameId=8 attrName=Use Snapshot Writer attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=8 attrName=Use Snapshot Writer attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=8 attrName=Use Snapshot Writer attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Dunvary Database)
  messageId=0x53000314 text=0x53000314
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 whomId=1 comments=0x53000314 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000314 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000314 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000314 (0)]
)"},
        {"copy backups on", forAgent(kDunvary).u32(itemId(Item::CopyBackupEnabled), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=3 componentNameId=8 attrName=Copy Backup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Dunvary Database)
  messageId=0x5300034B text=0x5300034B
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 whomId=1 comments=0x5300034B (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300034B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300034B argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x5300034B (0)]
)"},
        {"copy backups by a negative number: off", forAgent(kDunvary).u32(itemId(Item::CopyBackupEnabled), 0xFFFFFFFF),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=3 componentNameId=8 attrName=Copy Backup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=8 attrName=Copy Backup attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=4 componentNameId=8 attrName=Copy Backup attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Dunvary Database)
  messageId=0x5300034C text=0x5300034C
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 whomId=1 comments=0x5300034C (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300034C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300034C argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x5300034C (0)]
)"},
        {"copy backups off again", forAgent(kDunvary).u32(itemId(Item::CopyBackupEnabled), 0),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the Office 365 user", with(kSharePoint, Item::Office365UserCredential, sealed(named + "o365-admin")),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=5 componentNameId=9 attrName=Office365Username attrType=1 attrVal=o365-admin created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)"},
        {"the Office 365 user again", with(kSharePoint, Item::Office365UserCredential, sealed(named + "o365-admin")),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)"},
        {"the Office 365 password", with(kSharePoint, Item::Office365Password, sealed("o365-secret")),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=6 componentNameId=9 attrName=Office365Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)"},
        {"the Azure user account", with(kSharePoint, Item::AzureUserAccountCredential, sealed(named + "azure-svc")),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=7 componentNameId=9 attrName=AzureUserAccount attrType=1 attrVal=azure-svc created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)"},
        {"the tenant address", forAgent(kSharePoint).text(itemId(Item::TenantUrl), "https://t.example"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=8 componentNameId=9 attrName=TenantUrl attrType=1 attrVal=https://t.example created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)"},
        {"the File Replication destination account",
         with(kReplication, Item::FsUserCredential, sealedName("repl-svc"))
             .add(itemId(Item::AgentUserPassword), replicationPassword.data(),
                  static_cast<uint32_t>(replicationPassword.size())),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=10 componentNameId=6 attrName=Destination Machine Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_JOVProp id=9 componentNameId=6 attrName=Destination Machine User attrType=1 attrVal=repl-svc created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File Replication)
  messageId=0x530000F9 text=User name changed from [] to [repl-svc]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=84 whomId=1 comments=User name changed from [] to [repl-svc]
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000F9 argumentType=11 sequence=1 text=repl-svc
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [84] user [1] [User name changed from [] to [repl-svc]]
)"},
        {"Exchange Online on", forAgent(kMailbox).u32(itemId(Item::ExchangeOnlineEnabled), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_BackupSetName id=61 name=mail refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=61 name=mail refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetProp id=3 componentNameId=61 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=0 modified=0 hjpId=0
- APP_BackupSetProp id=4 componentNameId=61 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=1 created=0 modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=61 attrName=StorageGrpForDiscContent attrType=7 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=61 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=61 attrName=StorageGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=6 componentNameId=61 attrName=ActiveDirGrpForDiscContent attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=61 attrName=WildCardForDiscContent attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=41 attrName=Exchange Online Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=9 attrName=BackupArchiveMailbox attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=9 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=9 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=BackupArchiveMailbox attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=8 attrName=BackupArchiveMailbox attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=UseSizeWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=8 attrName=UseSpaceWatermark attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x53000578 text=0x53000578
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000578 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000578 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000578 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000578 (0)]
)"},
        {"Exchange Online on again", forAgent(kMailbox).u32(itemId(Item::ExchangeOnlineEnabled), 1),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"Exchange Online off", forAgent(kMailbox).u32(itemId(Item::ExchangeOnlineEnabled), 0),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=2 componentNameId=41 attrName=Exchange Online Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=41 attrName=Exchange Online Enabled attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=3 componentNameId=41 attrName=Exchange Online Enabled attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x53000579 text=0x53000579
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000579 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000579 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000579 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000579 (0)]
)"},
        {"the tenant address in capitals: the same",
         forAgent(kSharePoint).text(itemId(Item::TenantUrl), "HTTPS://T.Example"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)"},
        {"the tenant address cleared", forAgent(kSharePoint).text(itemId(Item::TenantUrl), ""),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=8 componentNameId=9 attrName=TenantUrl attrType=1 attrVal=https://t.example created=<time> modified=0 hjpId=0
+ APP_JOVProp id=11 componentNameId=9 attrName=TenantUrl attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_JOVProp id=8 componentNameId=9 attrName=TenantUrl attrType=1 attrVal=https://t.example created=<time> modified=<time> hjpId=0
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)"},
        {"the Office 365 user cleared", with(kSharePoint, Item::Office365UserCredential, sealed(named)),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=5 componentNameId=9 attrName=Office365Username attrType=1 attrVal=o365-admin created=<time> modified=0 hjpId=0
+ APP_JOVProp id=12 componentNameId=9 attrName=Office365Username attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=9 attrName=Office365Username attrType=1 attrVal=o365-admin created=<time> modified=<time> hjpId=0
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)"},
        {"another Office 365 user", with(kSharePoint, Item::Office365UserCredential, sealed(named + "o365-other")),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=12 componentNameId=9 attrName=Office365Username attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_JOVProp id=12 componentNameId=9 attrName=Office365Username attrType=1 attrVal= created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=13 componentNameId=9 attrName=Office365Username attrType=1 attrVal=o365-other created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendSealed(c.items);
        EXPECT_EQ(outcome(answer, before), c.outcome);
        forgetAuditsAndAlerts();
    }
}

// A stored setting that does not read as its number: the item's getter
// fails, its line is logged and the item is left; a content-index flag is
// compared as off and written.
TEST_F(AppTypePropertyRequestTest, AStoredValueThatDoesNotReadLeavesItsItem) {
    constexpr uint32_t kArchiver = 45, kDunvary = 53, kSharePoint = 78;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (45, 'Exchange Mailbox Archiver'), (53, 'Dunvary Database'), "
        "(78, 'SharePoint Server')");
    for (uint32_t type : {kArchiver, kDunvary, kSharePoint}) seedAgent(5, type);
    seedInstance(40, "archive");
    seedBackupSet(60, "mail");
    seedSubclient(5, kArchiver, 40, 60, "default");
    const auto agentRow = [](uint32_t appType, const char* name, const char* value) {
        return "INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, modified) SELECT id, '" +
               std::string(name) + "', 7, '" + value +
               "', 0 FROM APP_JOVName WHERE clientId = 5 AND appTypeId = " + std::to_string(appType);
    };
    struct Case {
        const char* name;
        std::string stored;  // the row whose value does not read
        RequestItems items;
        const char* outcome;
    };
    const Case cases[] = {
        {"the journal threshold",
         "INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (40, "
         "'Journal Mailbox Threshold', 7, 'many', 0)",
         forAgent(kArchiver).u32(itemId(Item::JobResultsThreshold), 5), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Error [524291] returned from getJournalMailBoxThreshold.
)"},
        {"the deleted-item retention",
         "INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (40, "
         "'Backup Deleted Item Retention', 7, 'yes', 0)",
         forAgent(kArchiver).u32(itemId(Item::BackupDeletedItemRetention), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Error [524291] returned from getBackupDeletedItemRetention.
)"},
        {"the recalls for web access",
         "INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (40, "
         "'Force Recalls OWA User', 7, 'yes', 0)",
         forAgent(kArchiver).u32(itemId(Item::ForceRecallsForOwa), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Error [524291] returned from getForceRecallsOWAUser.
)"},
        {"the content-index flag of the file-system agent",
         "INSERT INTO APP_JOVProp (componentNameId, attrName, attrType, attrVal, modified) SELECT id, "
         "'CreateNewIndex', 7, 'on', 0 FROM APP_JOVName WHERE clientId = 5 AND appTypeId = 33",
         forAgent(kDocsAgent).u32(itemId(Item::CreateNewIndex), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=1 componentNameId=1 attrName=CreateNewIndex attrType=7 attrVal=on created=0 modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=1 attrName=CreateNewIndex attrType=7 attrVal=on created=0 modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=1 attrName=CreateNewIndex attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x530001E6 text=0x530001E6
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=33 whomId=1 comments=0x530001E6 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001E6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001E6 argumentType=5 sequence=1
log:
error EvAppMgr::onMsgSetAppTypeProperties: Error [524291] returned from isCreateNewIndex.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [33] user [1] [0x530001E6 (0)]
)"},
        {"the Exchange Online flag",
         "INSERT INTO APP_InstanceProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (40, "
         "'Exchange Online Enabled', 7, 'yes', 0)",
         forAgent(kArchiver).u32(itemId(Item::ExchangeOnlineEnabled), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Error [524291] returned from isExchangeOnlineEnabled.
)"},
        {"the snapshot writer", agentRow(kDunvary, "Use Snapshot Writer", "yes"),
         forAgent(kDunvary).u32(itemId(Item::UsesSnapshotWriter), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=3 componentNameId=9 attrName=Use Snapshot Writer attrType=7 attrVal=yes created=0 modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=9 attrName=Use Snapshot Writer attrType=7 attrVal=yes created=0 modified=<time> hjpId=0
+ APP_JOVProp id=4 componentNameId=9 attrName=Use Snapshot Writer attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Dunvary Database)
  messageId=0x53000313 text=0x53000313
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 whomId=1 comments=0x53000313 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000313 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000313 argumentType=5 sequence=1
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAppMgr::onMsgSetAppTypeProperties: Error [524291] returned from isUseSnapshotWriter.
error getSubclientsAndResetRefTime: More than one instance found [0]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x53000313 (0)]
)"},
        {"copy backups", agentRow(kDunvary, "Copy Backup", "yes"),
         forAgent(kDunvary).u32(itemId(Item::CopyBackupEnabled), 1), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=5 componentNameId=9 attrName=Copy Backup attrType=7 attrVal=yes created=0 modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=9 attrName=Copy Backup attrType=7 attrVal=yes created=0 modified=<time> hjpId=0
+ APP_JOVProp id=6 componentNameId=9 attrName=Copy Backup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Dunvary Database)
  messageId=0x5300034B text=0x5300034B
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 whomId=1 comments=0x5300034B (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300034B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300034B argumentType=5 sequence=1
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAppMgr::onMsgSetAppTypeProperties: Error [524291] returned from isCopyBackupEnabled.
error getSubclientsAndResetRefTime: More than one instance found [0]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x5300034B (0)]
)"},
        {"the replica backups", agentRow(kDunvary, "Backup From Replica", "yes"),
         forAgent(kDunvary).u32(itemId(Item::ReplicaBackupFlags), 3), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=7 componentNameId=9 attrName=Backup From Replica attrType=7 attrVal=yes created=0 modified=0 hjpId=0
+ APP_JOVProp id=7 componentNameId=9 attrName=Backup From Replica attrType=7 attrVal=yes created=0 modified=<time> hjpId=0
+ APP_JOVProp id=8 componentNameId=9 attrName=Backup From Replica attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=9 componentNameId=9 attrName=Continue From Replica After Failover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Dunvary Database)
  messageId=0x530001EC text=0x530001EC
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=53 whomId=1 comments=0x530001EC (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001EC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001EC argumentType=5 sequence=1
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAppMgr::onMsgSetAppTypeProperties: Error [524291] returned from isBackupFromReplica.
error getSubclientsAndResetRefTime: More than one instance found [0]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [53] user [1] [0x530001EC (0)]
)"},
        {"the SharePoint version", agentRow(kSharePoint, "jOV Version", "new"),
         forAgent(kSharePoint).u32(itemId(Item::AgentVersion), 23), R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=10 componentNameId=10 attrName=jOV Version attrType=7 attrVal=new created=0 modified=0 hjpId=0
+ APP_JOVProp id=10 componentNameId=10 attrName=jOV Version attrType=7 attrVal=new created=0 modified=<time> hjpId=0
+ APP_JOVProp id=11 componentNameId=10 attrName=jOV Version attrType=7 attrVal=23 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SharePoint Server)
  messageId=0x53000562 text=0x53000562 (SharePoint unknown version, SharePoint 2013)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=78 whomId=1 comments=0x53000562 (SharePoint unknown version, SharePoint 2013)
  eventMessageId=0x4A00003F commentMessageId=0x53000562 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000562 argumentType=11 sequence=1 text=SharePoint unknown version
  eventMessageId=0x4A00003F commentMessageId=0x53000562 argumentType=11 sequence=1 text=SharePoint 2013
log:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAppMgr::onMsgSetAppTypeProperties: Could not fetch SharePoint Version property from DB for clientId[5], appTypeId[78]. Error Code[524291]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [78] user [1] [0x53000562 (SharePoint unknown version, SharePoint 2013)]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql(c.stored);
        const RowSnapshot before = RowSnapshot::take();
        EXPECT_EQ(outcome(send(c.items), before), c.outcome);
        forgetAuditsAndAlerts();
    }
}

// The mailbox archiver's instance settings and the NetApp migrator's filer
// name, each request with each of its reads denied in turn, its error lines
// beside its answer: a setting whose stored value cannot be read is left
// with its line and the request goes on; a denied read of a write fails the
// request with what came before kept.
TEST_F(AppTypePropertyRequestTest, MailAgentSettingsWithEachReadDenied) {
    constexpr uint32_t kArchiver = 45, kNetAppMigrator = 73;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (45, 'Exchange Mailbox Archiver'), (73, 'NetApp Migrator')");
    seedAgent(5, kArchiver);
    seedAgent(5, kNetAppMigrator);
    seedInstance(40, "archive");
    seedBackupSet(60, "mail");
    seedSubclient(5, kArchiver, 40, 60, "default");
    const std::string server = std::string(4, '\0') + "mx02", filer = std::string(4, '\0') + "filer2";
    const auto sweep = [&](const RequestItems& items) {
        DeniedReadsSweep reads(outcomeWithoutLogText);
        return reads.everyRead([&] {
            const EvLogCapture capture;
            const LegacyAnswer answer = sendSealed(items);
            return legacyAnswerText(answer.result, answer.reply) + "logged:\n" + errorLines(capture);
        });
    };
    EXPECT_EQ(sweep(forAgent(kArchiver)
                        .add(itemId(Item::FilerName), server.data(), static_cast<uint32_t>(server.size()))
                        .text(itemId(Item::ExchangeProfileName), "outlook")
                        .u32(itemId(Item::BackupDeletedItemRetention), 2)
                        .u32(itemId(Item::ForceRecallsForOwa), 1)),
              R"(whole, 36 reads:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000EB (, mx02); 0x530000F0 (, outlook); 0x530000F2 (0, 2); 0x530000FE (0, 1)]
rows:
+ APP_InstanceProp id=2 componentNameId=40 attrName=Server Name attrType=1 attrVal=mx02 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=40 attrName=Profile Name attrType=1 attrVal=outlook created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=40 attrName=Backup Deleted Item Retention attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=40 attrName=Force Recalls OWA User attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000EB text=0x530000EB (, mx02)
  messageId=0x530000F0 text=0x530000F0 (, outlook)
  messageId=0x530000F2 text=0x530000F2 (0, 2)
  messageId=0x530000FE text=0x530000FE (0, 1)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000EB (, mx02)\n0x530000F0 (, outlook)\n0x530000F2 (0, 2)\n0x530000FE (0, 1)
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=11 sequence=1 text=mx02
  eventMessageId=0x4A00003F commentMessageId=0x530000F0 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000F0 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000F0 argumentType=11 sequence=2 text=outlook
  eventMessageId=0x4A00003F commentMessageId=0x530000F2 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000F2 argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000F2 argumentType=6 sequence=3 text=2
  eventMessageId=0x4A00003F commentMessageId=0x530000FE argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530000FE argumentType=5 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530000FE argumentType=6 sequence=4 text=1
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
rows: none
records: none
read 2 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Error getting instance [-1]
error EvAppMgr::onMsgSetAppTypeProperties: Error [524289] returned from setServerName.
rows: none
records: none
read 3 APP_InstanceName: as read 2 APP_Application
read 4 APP_InstanceName: as the whole run
read 5 APP_Application: as the whole run
read 6 APP_InstanceProp: as the whole run
read 7 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 8 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  +   messageId=0x550000CE text=0x550000CE ()
read 9 UMBrowserSessions:
answer: legacy, result 1
no reply
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
rows: none
records: none
read 10 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [45] user [1] [Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 11 APP_InstanceName: as the whole run
read 12 APP_Application: as the whole run
read 13 APP_InstanceProp: as the whole run
read 14 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Error [-1] returned from setServerName.
rows: none
records: none
read 15 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Error [23] returned from setServerName.
rows: none
records: none
read 16 APP_JOVName: the whole run but
  + error verifyCompletionOfInstallation: Error [-1] reading the 'RequiresMoreConfig' flag for clientId=5, appTypeId=45.
read 17 APP_jOVType: as read 16 APP_JOVName
read 18 APP_JOVProp: as read 16 APP_JOVName
read 19 APP_InstanceName: as the whole run
read 20 APP_Application: as the whole run
read 21 APP_InstanceProp: as the whole run
read 22 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Unable to set [9013] [ExchangeProfileName], error [23]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000EB (, mx02)]
rows:
+ APP_InstanceProp id=2 componentNameId=40 attrName=Server Name attrType=1 attrVal=mx02 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000EB text=0x530000EB (, mx02)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000EB (, mx02)
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=11 sequence=1 text=mx02
read 23 APP_InstanceProp: as read 22 APP_InstanceProp
read 24 APP_JOVName: the whole run but
  + error verifyCompletionOfInstallation: Error [23] reading the 'RequiresMoreConfig' flag for clientId=5, appTypeId=45.
read 25 APP_jOVType: as read 24 APP_JOVName
read 26 APP_JOVProp: as read 24 APP_JOVName
read 27 APP_InstanceName: as the whole run
read 28 APP_Application: as the whole run
read 29 APP_InstanceProp: as the whole run
read 30 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Unable to set [9016] [BackupDeletedItemRetention], error [23]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000EB (, mx02); 0x530000F0 (, outlook)]
rows:
+ APP_InstanceProp id=2 componentNameId=40 attrName=Server Name attrType=1 attrVal=mx02 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=40 attrName=Profile Name attrType=1 attrVal=outlook created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox Archiver)
  messageId=0x530000EB text=0x530000EB (, mx02)
  messageId=0x530000F0 text=0x530000F0 (, outlook)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000EB (, mx02)\n0x530000F0 (, outlook)
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EB argumentType=11 sequence=1 text=mx02
  eventMessageId=0x4A00003F commentMessageId=0x530000F0 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000F0 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000F0 argumentType=11 sequence=2 text=outlook
read 31 APP_InstanceProp: as read 30 APP_InstanceProp
read 32 APP_InstanceName: as the whole run
read 33 APP_Application: as the whole run
read 34 APP_InstanceProp: as the whole run
read 35 APP_InstanceProp: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + status code 0 request 0x29: The agent properties could not be set.
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000EB (, mx02); 0x530000F0 (, outlook); 0x530000F2 (0, 2); 0x530000FE (0, 1)]
  + error EvAppMgr::onMsgSetAppTypeProperties: Unable to set [9248] [ForceRecallsForOwa], error [23]
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [45] user [1] [0x530000EB (, mx02); 0x530000F0 (, outlook); 0x530000F2 (0, 2)]
  - + APP_InstanceProp id=5 componentNameId=40 attrName=Force Recalls OWA User attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x530000FE text=0x530000FE (0, 1)
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000EB (, mx02)\n0x530000F0 (, outlook)\n0x530000F2 (0, 2)\n0x530000FE (0, 1)
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=45 whomId=1 comments=0x530000EB (, mx02)\n0x530000F0 (, outlook)\n0x530000F2 (0, 2)
  -   eventMessageId=0x4A00003F commentMessageId=0x530000FE argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530000FE argumentType=5 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530000FE argumentType=6 sequence=4 text=1
read 36 APP_InstanceProp: as read 35 APP_InstanceProp
)");
    EXPECT_EQ(
        sweep(
            forAgent(kNetAppMigrator).add(itemId(Item::FilerName), filer.data(), static_cast<uint32_t>(filer.size()))),
        R"(whole, 11 reads:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [73] user [1] [0x530000EA (, filer2)]
rows:
+ APP_JOVProp id=1 componentNameId=9 attrName=Filer Name attrType=1 attrVal=filer2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (NetApp Migrator)
  messageId=0x530000EA text=0x530000EA (, filer2)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=73 whomId=1 comments=0x530000EA (, filer2)
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000EA argumentType=11 sequence=1 text=filer2
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
rows: none
records: none
read 2 APP_Client: as the whole run
read 3 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 4 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (NetApp Migrator)
  +   messageId=0x550000CE text=0x550000CE ()
read 5 UMBrowserSessions:
answer: legacy, result 1
no reply
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
rows: none
records: none
read 6 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [73] user [1] [Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=73 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 7 APP_JOVName: as the whole run
read 8 APP_jOVType: as the whole run
read 9 APP_JOVProp: as the whole run
read 10 APP_JOVProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Error [-1] returned from setFilerName.
rows: none
records: none
read 11 APP_JOVProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Error [23] returned from setFilerName.
rows: none
records: none
)");
}

// The SharePoint agent's stored Office 365 user and tenant address replaced,
// with its Office 365 password and Azure account, each read denied in turn:
// a denied password read skips that item, a denied read of a write fails
// the request with what came before kept.
TEST_F(AppTypePropertyRequestTest, SharePointAccountsWithEachReadDenied) {
    constexpr uint32_t kSharePoint = 78;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (78, 'SharePoint Server')");
    seedAgent(5, kSharePoint);
    KZApplicationType agent(kClient, kSharePoint);
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"Office365Username", "o365-admin"}, {"TenantUrl", "https://t.example"}})
        ASSERT_EQ(agent.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0);
    const std::string user = sealedName("o365-new"), password = sealed("o365-secret"), azure = sealedName("azure-svc");
    const RequestItems items =
        forAgent(kSharePoint)
            .add(itemId(Item::Office365UserCredential), user.data(), static_cast<uint32_t>(user.size()))
            .add(itemId(Item::Office365Password), password.data(), static_cast<uint32_t>(password.size()))
            .add(itemId(Item::AzureUserAccountCredential), azure.data(), static_cast<uint32_t>(azure.size()))
            .text(itemId(Item::TenantUrl), "https://new.example");
    DeniedReadsSweep sweep(outcomeWithoutLogText);
    EXPECT_EQ(sweep.everyRead([&] {
        const EvLogCapture capture;
        const LegacyAnswer answer = sendSealed(items);
        return legacyAnswerText(answer.result, answer.reply) + "logged:\n" + errorLines(capture);
    }),
              R"(whole, 20 reads:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
rows:
- APP_JOVProp id=1 componentNameId=8 attrName=Office365Username attrType=1 attrVal=o365-admin created=<time> modified=0 hjpId=0
- APP_JOVProp id=2 componentNameId=8 attrName=TenantUrl attrType=1 attrVal=https://t.example created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=8 attrName=Office365Username attrType=1 attrVal=o365-admin created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=8 attrName=TenantUrl attrType=1 attrVal=https://t.example created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=3 componentNameId=8 attrName=Office365Username attrType=1 attrVal=o365-new created=<time> modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=8 attrName=Office365Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=8 attrName=AzureUserAccount attrType=1 attrVal=azure-svc created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=8 attrName=TenantUrl attrType=1 attrVal=https://new.example created=<time> modified=0 hjpId=0
records: none
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
rows: none
records: none
read 2 APP_Application: the whole run but
  - error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
  + error EvAppMgr::onMsgSetAppTypeProperties: Error getting instance [-1]
read 3 APP_Client: as the whole run
read 4 APP_jOVType: as the whole run
read 5 UMBrowserSessions:
answer: legacy, result 1
no reply
logged:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
rows: none
records: none
read 6 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [78] user [1] [Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=78 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 7 APP_JOVName: as the whole run
read 8 APP_jOVType: as the whole run
read 9 APP_JOVProp: as the whole run
read 10 APP_JOVName: the whole run but
  + error EvAppMgr::onMsgSetAppTypeProperties: Error [23] returned from getOffice365Password.
  - + APP_JOVProp id=4 componentNameId=8 attrName=Office365Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  - + APP_JOVProp id=5 componentNameId=8 attrName=AzureUserAccount attrType=1 attrVal=azure-svc created=<time> modified=0 hjpId=0
  - + APP_JOVProp id=6 componentNameId=8 attrName=TenantUrl attrType=1 attrVal=https://new.example created=<time> modified=0 hjpId=0
  + + APP_JOVProp id=4 componentNameId=8 attrName=AzureUserAccount attrType=1 attrVal=azure-svc created=<time> modified=0 hjpId=0
  + + APP_JOVProp id=5 componentNameId=8 attrName=TenantUrl attrType=1 attrVal=https://new.example created=<time> modified=0 hjpId=0
read 11 APP_jOVType: as read 10 APP_JOVName
read 12 APP_JOVProp: as read 10 APP_JOVName
read 13 APP_JOVProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAppMgr::onMsgSetAppTypeProperties: Unable to set [22014] [Office365Password], error [-1]
rows:
- APP_JOVProp id=1 componentNameId=8 attrName=Office365Username attrType=1 attrVal=o365-admin created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=8 attrName=Office365Username attrType=1 attrVal=o365-admin created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=3 componentNameId=8 attrName=Office365Username attrType=1 attrVal=o365-new created=<time> modified=0 hjpId=0
records: none
read 14 APP_JOVName: as the whole run
read 15 APP_jOVType: as the whole run
read 16 APP_JOVProp: as the whole run
read 17 APP_JOVProp: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + status code 0 request 0x29: The agent properties could not be set.
  + error EvAppMgr::onMsgSetAppTypeProperties: Unable to set [22015] [AzureUserAccountCredential], error [23]
  - - APP_JOVProp id=2 componentNameId=8 attrName=TenantUrl attrType=1 attrVal=https://t.example created=<time> modified=0 hjpId=0
  - + APP_JOVProp id=2 componentNameId=8 attrName=TenantUrl attrType=1 attrVal=https://t.example created=<time> modified=<time> hjpId=0
  - + APP_JOVProp id=5 componentNameId=8 attrName=AzureUserAccount attrType=1 attrVal=azure-svc created=<time> modified=0 hjpId=0
  - + APP_JOVProp id=6 componentNameId=8 attrName=TenantUrl attrType=1 attrVal=https://new.example created=<time> modified=0 hjpId=0
read 18 APP_JOVName: as the whole run
read 19 APP_jOVType: as the whole run
read 20 APP_JOVProp: as the whole run
)");
}

// An item whose own write fails fails the request with the dispatcher's
// failure, nothing of it stored or recorded: the Dunvary snapshot writer and
// copy backups, the image agent's snapshot cache, the NetWare user and the
// File Replication password, the journal mailbox threshold and the Exchange
// Online flag of the mailbox instance.
TEST_F(AppTypePropertyRequestTest, AnAgentItemsOwnWriteThatFailsFailsTheRequest) {
    constexpr uint32_t kDunvary = 53, kNetware = 12, kArchiver = 45, kMailbox = 8;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (53, 'Dunvary Database'), (12, 'NetWare File System'), "
        "(45, 'Exchange Mailbox Archiver'), (8, 'Exchange Mailbox')");
    for (uint32_t type : {kDunvary, kNetware, kArchiver, kMailbox}) seedAgent(5, type);
    seedInstance(40, "archive");
    seedInstance(41, "mailboxes");
    seedBackupSet(60, "mail");
    seedBackupSet(61, "more mail");
    seedSubclient(5, kArchiver, 40, 60, "default");
    seedSubclient(5, kMailbox, 41, 61, "default");
    const std::string user = sealedName("nw-admin"), password = sealed("repl-pw");
    const std::string migratorUser = sealed("fsdm-svc"), migratorPassword = sealed("fsdm-pw");
    const char* const notSet = R"(answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
rows: none
records: none
)";
    struct Case {
        const char* name;
        RequestItems items;
        const char* table;
        const char* logged;  // the error lines
    };
    const Case cases[] = {
        {"storage resource management", forAgent(kDocsAgent).u32(itemId(Item::SrmEnabled), 1), "APP_JOVProp",
         R"(error EvAppMgr::onMsgSetAppTypeProperties: Unable to Set SRM Agent property for client [5] apptype [33]
)"},
        {"the data migrator's user",
         forAgent(kDataMigrator)
             .add(itemId(Item::DataMigratorUserName), migratorUser.data(), static_cast<uint32_t>(migratorUser.size())),
         "APP_JOVProp",
         R"(error EvAppMgr::onMsgSetAppTypeProperties: Unable to set [10213] [DataMigratorUserName] = [fsdm-svc]
)"},
        {"the data migrator's password",
         forAgent(kDataMigrator)
             .add(itemId(Item::FsdmUserPassword), migratorPassword.data(),
                  static_cast<uint32_t>(migratorPassword.size())),
         "APP_JOVProp", R"(error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from setFSDMUserPassword.
)"},
        {"the cache sizes at the end item",
         forAgent(kDocsAgent)
             .u32(itemId(Item::MaxCacheSize), 900)
             .u32(itemId(Item::MinCacheSize), 100)
             .u32(itemId(Item::End), 0),
         "APP_JOVProp", R"(error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from setMaxCacheSize.
)"},
        {"the snapshot writer", forAgent(kDunvary).u32(itemId(Item::UsesSnapshotWriter), 1), "APP_JOVProp",
         R"(error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from setUseSnapshotWriter.
)"},
        {"copy backups", forAgent(kDunvary).u32(itemId(Item::CopyBackupEnabled), 1), "APP_JOVProp",
         R"(error EvAppMgr::onMsgSetAppTypeProperties: More than one instance found [0]
error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from setCopyBackupEnabled.
)"},
        {"the snapshot cache size", forAgent(kDocsAgent).u32(itemId(Item::MaxSnapshotCacheSize), 512), "APP_JOVProp",
         R"(error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from setMaxSnapshotCacheSize.
)"},
        {"the NetWare user",
         forAgent(kNetware).add(itemId(Item::FsUserCredential), user.data(), static_cast<uint32_t>(user.size())),
         "APP_JOVProp",
         R"(error EvAppMgr::onMsgSetAppTypeProperties: Unable to set [2401] [UNC_USER_NAME_ITEM] = [nw-admin]
)"},
        {"the File Replication password",
         forAgent(kReplication)
             .add(itemId(Item::AgentUserPassword), password.data(), static_cast<uint32_t>(password.size())),
         "APP_JOVProp", R"(error EvAppMgr::onMsgSetAppTypeProperties: Unable to set [2408] [UNC_PASSWORD_ITEM]
)"},
        {"the journal mailbox threshold", forAgent(kArchiver).u32(itemId(Item::JobResultsThreshold), 80),
         "APP_InstanceProp",
         R"(error EvAppMgr::onMsgSetAppTypeProperties: Error [19] returned from setJournalMailBoxThreshold.
)"},
        {"the Exchange Online flag", forAgent(kMailbox).u32(itemId(Item::ExchangeOnlineEnabled), 1), "APP_InstanceProp",
         R"(error EvAppMgr::onMsgSetAppTypeProperties: Unable to setExchangeOnlineEnabled, error [19]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const EvLogCapture capture;
        const LegacyAnswer answer =
            underFault(WriteFault::at(FaultAt::First, c.table, 1), dbPath(), [&] { return sendSealed(c.items); });
        EXPECT_EQ(outcomeBesideLog(answer, before), notSet);
        EXPECT_EQ(errorLines(capture), c.logged);
        forgetAuditsAndAlerts();
    }
}

// The data classification agent's numbers and meta-data location: each
// change is stored and commented, and its new value reaches the client at
// the end item under its property's name; the same value again changes
// nothing and sends nothing.
TEST_F(AppTypePropertyRequestTest, ClassificationNumbersAndLocationReachTheClient) {
    ClientPeer client;
    client.publish("alpha.lan", tempDir().file("platform.ini"));
    struct Case {
        const char* name;
        RequestItems items;
        std::vector<std::pair<std::string, std::string>> sent;  // property, value
        const char* outcome;
    };
    const auto ended = [](RequestItems items) { return items.u32(itemId(Item::End), 0); };
    const Case cases[] = {
        {"priority, interval, inactivity and location",
         ended(forAgent(kClassification)
                   .u32(itemId(Item::ClassificationClientPriority), 3)
                   .u32(itemId(Item::ClassificationUpdateInterval), 60)
                   .u32(itemId(Item::ClassificationInactivityPeriod), 14)
                   .text(itemId(Item::MetaDataFileLocation), "D:\\meta")),
         {{"Data Class Meta Data Location", "D:\\meta"},
          {"Data Class Client Priority", "3"},
          {"Data Class Update Interval", "60"},
          {"Data Class Inactive Period", "14"}},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=7 attrName=DC Client Priority attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=7 attrName=DC Update Interval attrType=7 attrVal=60 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=7 attrName=DC Inactivity Period attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=7 attrName=MetaData File Location attrType=1 attrVal=D:\\meta created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=7 attrName=Data Classification Tags attrType=1 attrVal= created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Classification)
  messageId=0x530000DF text=0x530000DF (0, 3)
  messageId=0x530000E0 text=0x530000E0 (0, 60)
  messageId=0x530000E1 text=0x530000E1 (0, 14)
  messageId=0x530000DD text=0x530000DD (, D:\\meta)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=85 whomId=1 comments=0x530000DF (0, 3)\n0x530000E0 (0, 60)\n0x530000E1 (0, 14)\n0x530000DD (, D:\\meta)\n0x53000105
  eventMessageId=0x4A00003F commentMessageId=0x530000DF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000DF argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000DF argumentType=5 sequence=1 text=3
  eventMessageId=0x4A00003F commentMessageId=0x530000E0 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000E0 argumentType=5 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000E0 argumentType=5 sequence=2 text=60
  eventMessageId=0x4A00003F commentMessageId=0x530000E1 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000E1 argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000E1 argumentType=5 sequence=3 text=14
  eventMessageId=0x4A00003F commentMessageId=0x530000DD argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530000DD argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530000DD argumentType=11 sequence=4 text=D:\\meta
  eventMessageId=0x4A00003F commentMessageId=0x53000105 argumentType=14 sequence=5
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [85] user [1] [0x530000DF (0, 3); 0x530000E0 (0, 60); 0x530000E1 (0, 14); 0x530000DD (, D:\\meta); 0x53000105]
)"},
        {"the same again",
         ended(forAgent(kClassification)
                   .u32(itemId(Item::ClassificationClientPriority), 3)
                   .u32(itemId(Item::ClassificationUpdateInterval), 60)
                   .u32(itemId(Item::ClassificationInactivityPeriod), 14)
                   .text(itemId(Item::MetaDataFileLocation), "D:\\meta")),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Classification)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=85 whomId=1 comments=0x53000105
  eventMessageId=0x4A00003F commentMessageId=0x53000105 argumentType=14 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [85] user [1] [0x53000105]
)"},
        {"the interval alone",
         ended(forAgent(kClassification).u32(itemId(Item::ClassificationUpdateInterval), 30)),
         {{"Data Class Update Interval", "30"}},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=2 componentNameId=7 attrName=DC Update Interval attrType=7 attrVal=60 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=7 attrName=DC Update Interval attrType=7 attrVal=60 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=6 componentNameId=7 attrName=DC Update Interval attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Classification)
  messageId=0x530000E0 text=0x530000E0 (60, 30)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=85 whomId=1 comments=0x530000E0 (60, 30)\n0x53000105
  eventMessageId=0x4A00003F commentMessageId=0x530000E0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000E0 argumentType=5 sequence=1 text=60
  eventMessageId=0x4A00003F commentMessageId=0x530000E0 argumentType=5 sequence=1 text=30
  eventMessageId=0x4A00003F commentMessageId=0x53000105 argumentType=14 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [85] user [1] [0x530000E0 (60, 30); 0x53000105]
)"},
        {"a number of another agent type",
         ended(forAgent(kDocsAgent).u32(itemId(Item::ClassificationClientPriority), 5)),
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
    };
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendSealed(c.items);
        EXPECT_EQ(outcome(answer, before), c.outcome);
        const std::vector<PeerMessage> received = client.receivedAtLeast(seen + c.sent.size());
        ASSERT_EQ(received.size(), seen + c.sent.size());
        for (size_t i = 0; i < c.sent.size(); ++i) {
            const PeerMessage& message = received[seen + i];
            EXPECT_EQ(message.messageType, 15518u);
            ASSERT_EQ(message.payload.size(), 2052u);
            EXPECT_EQ(std::string(message.payload.data() + 4), c.sent[i].first);
            EXPECT_EQ(std::string(message.payload.data() + 4 + 1024), c.sent[i].second);
        }
        seen = received.size();
        forgetAuditsAndAlerts();
    }
}

// The profile document names and view names of a Notes agent's document
// instances: the header of a request that names either empties both lists,
// and the names it carries fill them again, the others stay empty.
TEST_F(AppTypePropertyRequestTest, NotesDocumentListsAreReplacedWhole) {
    constexpr uint32_t kNotes = 7;
    sql("INSERT INTO APP_jOVType (type, name) VALUES (7, 'Lotus Notes Document')");
    seedAgent(5, 7);
    seedInstance(40, "documents");
    seedBackupSet(60, "docs");
    seedSubclient(5, 7, 40, 60, "default");
    struct Case {
        const char* name;
        RequestItems items;
        const char* outcome;
    };
    const Case cases[] = {
        {"two profile documents and a view",
         forAgent(kNotes)
             .text(itemId(Item::ProfileDocumentName), "memo")
             .text(itemId(Item::ProfileDocumentName), "calendar")
             .text(itemId(Item::NotesViewName), "Inbox"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=2 componentNameId=40 attrName=Default View Names attrType=1 attrVal= created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=3 componentNameId=40 attrName=Profile Document Names attrType=1 attrVal= created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=40 attrName=Profile Document Names attrType=1 attrVal=memo\n created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=5 componentNameId=40 attrName=Profile Document Names attrType=1 attrVal=memo\ncalendar\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=40 attrName=Default View Names attrType=1 attrVal=Inbox\n created=<time> modified=0 hjpId=0
records: none
)"},
        {"another profile document alone", forAgent(kNotes).text(itemId(Item::ProfileDocumentName), "tasks"),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=5 componentNameId=40 attrName=Profile Document Names attrType=1 attrVal=memo\ncalendar\n created=<time> modified=0 hjpId=0
- APP_InstanceProp id=6 componentNameId=40 attrName=Default View Names attrType=1 attrVal=Inbox\n created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=40 attrName=Profile Document Names attrType=1 attrVal=memo\ncalendar\n created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=6 componentNameId=40 attrName=Default View Names attrType=1 attrVal=Inbox\n created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=7 componentNameId=40 attrName=Default View Names attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=40 attrName=Profile Document Names attrType=1 attrVal= created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=9 componentNameId=40 attrName=Profile Document Names attrType=1 attrVal=tasks\n created=<time> modified=0 hjpId=0
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendSealed(c.items);
        EXPECT_EQ(outcome(answer, before), c.outcome);
        forgetAuditsAndAlerts();
    }
}

}  // namespace app_type_property_request_test
