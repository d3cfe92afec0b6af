// The subclients with their storage policies, and a change of many at once:
// one subclient, a backup set's or an instance's, all in one transaction,
// audited per subclient, alerted once, synthetic fulls for those named.

#include "catalogue/messages/EntityCommit.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/services/JMAppMgr.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <map>

namespace storage_policy_associations_test {

using Entry = EVGui::SubclientArchiveGroupAssociation;
namespace Field = EVGui::SubclientArchiveGroupAssociationFields;

// Beside "docs" (33): an Oracle agent (22) of alpha with instance 40 and its
// subclients 411 (backup set 41) and 421 (42); a Db2 agent (62) with instance
// 50, its command-line subclient 511 and subclient 512; a Unix file system
// (29) with subclient 611. Every policy is 1.
class StoragePolicyAssociations : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedAgent(5, 22);
        seedAgent(5, 62);
        seedAgent(5, 29);
        sql("INSERT INTO APP_jOVType (type, name) VALUES (22, 'Oracle'), (62, 'DB2'), (29, 'Unix File System')");
        seedInstance(40, "orcl");
        seedInstance(50, "db2inst");
        seedBackupSet(41, "ora1");
        seedBackupSet(42, "ora2");
        seedBackupSet(51, "db2set");
        seedBackupSet(61, "unix");
        seedSubclient(5, 22, 40, 41, "a").id(411).dataPolicy(1).logPolicy(1);
        seedSubclient(5, 22, 40, 42, "b").id(421).dataPolicy(1).logPolicy(1);
        seedSubclient(5, 62, 50, 51, "(command line)").id(511).dataPolicy(1).logPolicy(1);
        seedSubclient(5, 62, 50, 51, "plain").id(512).dataPolicy(1).logPolicy(1);
        seedSubclient(5, 29, 1, 61, "home").id(611).dataPolicy(1).logPolicy(1);
        Subclient commandLine(511);
        ASSERT_EQ(commandLine.setProperty(ApplProperty("CommandLineSubclient", ApplProperty::kText, "1", 0)), 0);
        envelope.console(kAdmin);
    }

    static Entry entry(uint32_t appType, uint32_t instance, uint32_t backupSet, uint32_t subclient,
                       const char* copyType, uint32_t policy = 3) {
        Entry e;
        e.setstring(Field::clientName, "alpha");
        e.setstring(Field::subclientName, "entry");
        e.setstring(Field::copyType, copyType);
        e.setint64(Field::clientId, kClient);
        e.setint64(Field::appTypeId, appType);
        e.setint64(Field::instanceId, instance);
        e.setint64(Field::backupsetId, backupSet);
        e.setint64(Field::subclientId, subclient);
        e.setint64(Field::storagePolicyId, policy);
        return e;
    }

    XmlAnswer change(const std::vector<Entry>& entries, bool syntheticFull = false) {
        EVGui::SetSubclientAndStoragePolicyListReq request;
        request.setlistobject(EVGui::SetSubclientAndStoragePolicyListReqFields::associations, entries);
        request.setint64(EVGui::SetSubclientAndStoragePolicyListReqFields::runSyntheticFull, syntheticFull ? 1 : 0);
        return callXml("onMsgSetSubclientAndStoragePolicyList", request, envelope);
    }
    // A run's whole outcome since `before`: its answer, the rows, the records
    // and the error lines.
    static std::string outcome(const XmlAnswer& answer, const RowSnapshot& before) {
        return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
    }

    // "data,log" policies of each subclient, by id.
    static std::map<long long, std::string> policies() {
        std::map<long long, std::string> out;
        std::vector<DbRow> rows;
        std::string error;
        EXPECT_EQ(
            dbQuery(nullptr, "SELECT id, dataArchGrpID || ',' || logArchGrpID FROM APP_Application", {}, &rows, &error),
            0);
        for (const DbRow& row : rows) out[row[0].asInt64()] = row[1].asText();
        return out;
    }

    // The copy kinds and policies of the subclients listed, by subclient id.
    std::map<long long, std::string> listed(const std::vector<std::string>& clients, uint32_t user) {
        EVGui::GetSubclientAndStoragePolicyListReq request;
        std::vector<KzEntities::ClientEntity> named;
        for (const std::string& name : clients) {
            KzEntities::ClientEntity client;
            client.setstring(KzEntities::ClientEntityFields::clientName, name);
            named.push_back(client);
        }
        if (!named.empty()) request.setlistobject(EVGui::GetSubclientAndStoragePolicyListReqFields::clients, named);
        envelope->userId = user;
        const XmlAnswer answer = callXml("onMsgGetSubclientAndStoragePolicyList", request, envelope);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.xml.rfind("<?xml version='1.1'", 0), 0u) << answer.xml;
        const auto response = answer.decode<EVGui::GetSubclientAndStoragePolicyListResp>();
        std::map<long long, std::string> out;
        auto* entries = const_cast<EVGui::GetSubclientAndStoragePolicyListResp&>(response).getlistobject<Entry>(
            EVGui::GetSubclientAndStoragePolicyListRespFields::associations, false);
        if (!entries) return out;
        for (const Entry& e : *entries) {
            std::string& text = out[e.getint64(Field::subclientId)];
            text +=
                (text.empty() ? "" : " ") + e.getstring(Field::copyType) + ":" + e.getstring(Field::storagePolicyName);
        }
        return out;
    }

    Envelope envelope;
};

TEST_F(StoragePolicyAssociations, ListsWhatTheUserSeesForAllOrNamedClients) {
    sql("UPDATE APP_Application SET logArchGrpID = 3 WHERE id = 411");
    const auto all = listed({}, kAdmin);
    EXPECT_EQ(all.at(411), "data:Default Policy log:Gold Policy");
    EXPECT_EQ(all.count(docs), 1u);
    const long long beta = number("SELECT id FROM APP_Application WHERE clientId = 6");
    EXPECT_EQ(all.count(beta), 1u);
    EXPECT_EQ(listed({"beta"}, kAdmin).size(), 1u);
    EXPECT_EQ(listed({"alpha", "nobody"}, kAdmin).count(beta), 0u);
    const auto alices = listed({}, kAlice);
    EXPECT_EQ(alices.count(beta), 0u);
    EXPECT_EQ(alices.count(411), 1u);
}

TEST_F(StoragePolicyAssociations, EntriesChangeTheirSubclientsPoliciesByKind) {
    struct Case {
        const char* name;
        Entry entry;
        std::map<long long, std::string> changed;
        const char* outcome;
    };
    const Case cases[] = {
        {"an Oracle instance's log policy",
         entry(22, 40, 0, 0, "log"),
         {{411, "1,3"}, {421, "1,3"}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_Application id=411 clientId=5 appTypeId=22 instance=40 backupSet=41 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=a subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=421 clientId=5 appTypeId=22 instance=40 backupSet=42 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=b subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=411 clientId=5 appTypeId=22 instance=40 backupSet=41 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=0 subclientName=a subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=421 clientId=5 appTypeId=22 instance=40 backupSet=42 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=0 subclientName=b subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (orcl)
  messageId=0x550000D0 text=0x550000D0 (ora1)
  messageId=0x550000D3 text=0x550000D3 (a)
  messageId=0x5500001A text=0x5500001A (Not Assigned)
  messageId=0x5500001D text=0x5500001D (Gold Policy)
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (orcl)
  messageId=0x550000D0 text=0x550000D0 (ora2)
  messageId=0x550000D3 text=0x550000D3 (b)
  messageId=0x5500001A text=0x5500001A (Not Assigned)
  messageId=0x5500001D text=0x5500001D (Gold Policy)
alert alertId=1020 condition=7 whomId=1 comments=Storage policies changed for the subclients [alpha/Oracle/orcl;alpha/Oracle/orcl]\nEnd of the storage policy changes.
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=11 sequence=1 text=alpha/Oracle/orcl;alpha/Oracle/orcl
  eventMessageId=0x4A00003F commentMessageId=0x530001B6 argumentType=14 sequence=2
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Storage policies changed for the subclients [alpha/Oracle/orcl;alpha/Oracle/orcl]; End of the storage policy changes.]
)"},
        {"one Oracle backup set's data policy", entry(22, 40, 42, 0, "data"), {{421, "3,1"}}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_Application id=421 clientId=5 appTypeId=22 instance=40 backupSet=42 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=b subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=421 clientId=5 appTypeId=22 instance=40 backupSet=42 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=b subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (orcl)
  messageId=0x550000D0 text=0x550000D0 (ora2)
  messageId=0x550000D3 text=0x550000D3 (b)
  messageId=0x5500001A text=0x5500001A (Not Assigned)
  messageId=0x5500001D text=0x5500001D (Gold Policy)
alert alertId=1020 condition=7 whomId=1 comments=Storage policies changed for the subclients [alpha/Oracle/orcl/ora2]\nEnd of the storage policy changes.
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=11 sequence=1 text=alpha/Oracle/orcl/ora2
  eventMessageId=0x4A00003F commentMessageId=0x530001B6 argumentType=14 sequence=2
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Storage policies changed for the subclients [alpha/Oracle/orcl/ora2]; End of the storage policy changes.]
)"},
        {"a named file-system subclient takes both",
         entry(29, 1, 61, 611, "log"),
         {{611, "3,3"}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_Application id=611 clientId=5 appTypeId=29 instance=1 backupSet=61 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=611 clientId=5 appTypeId=29 instance=1 backupSet=61 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (unix)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5500001A text=0x5500001A (Not Assigned)
  messageId=0x5500001D text=0x5500001D (Gold Policy)
alert alertId=1020 condition=7 whomId=1 comments=Storage policies changed for the subclients [alpha/Unix File System/DefaultInstanceName/unix/home]\nStorage policies changed for the subclients of the backup sets and instances []
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=11 sequence=1 text=alpha/Unix File System/DefaultInstanceName/unix/home
  eventMessageId=0x4A00003F commentMessageId=0x530001B5 argumentType=14 sequence=2
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Storage policies changed for the subclients [alpha/Unix File System/DefaultInstanceName/unix/home]; Storage policies changed for the subclients of the backup sets and instances []]
)"},
        {"a named Oracle subclient takes the log policy",
         entry(22, 40, 41, 411, "log"),
         {{411, "1,3"}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_Application id=411 clientId=5 appTypeId=22 instance=40 backupSet=41 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=a subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=411 clientId=5 appTypeId=22 instance=40 backupSet=41 appNumber=0 dataArchGrpID=1 logArchGrpID=3 refTime=0 modified=0 subclientName=a subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (orcl)
  messageId=0x550000D0 text=0x550000D0 (ora1)
  messageId=0x550000D3 text=0x550000D3 (a)
  messageId=0x5500001A text=0x5500001A (Not Assigned)
  messageId=0x5500001D text=0x5500001D (Gold Policy)
alert alertId=1020 condition=7 whomId=1 comments=Storage policies changed for the subclients [alpha/Oracle/orcl/ora1/a]\nStorage policies changed for the subclients of the backup sets and instances []
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=11 sequence=1 text=alpha/Oracle/orcl/ora1/a
  eventMessageId=0x4A00003F commentMessageId=0x530001B5 argumentType=14 sequence=2
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Storage policies changed for the subclients [alpha/Oracle/orcl/ora1/a]; Storage policies changed for the subclients of the backup sets and instances []]
)"},
        {"a Db2 instance changes its command-line subclient only",
         entry(62, 50, 0, 0, "data"),
         {{511, "3,1"}},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_Application id=511 clientId=5 appTypeId=62 instance=50 backupSet=51 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=511 clientId=5 appTypeId=62 instance=50 backupSet=51 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=6 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (db2inst)
  messageId=0x550000D0 text=0x550000D0 (db2set)
  messageId=0x550000D3 text=0x550000D3 ((command line))
  messageId=0x5500001A text=0x5500001A (Not Assigned)
  messageId=0x5500001D text=0x5500001D (Gold Policy)
alert alertId=1020 condition=7 whomId=1 comments=Storage policies changed for the subclients [alpha/DB2/db2inst]\nEnd of the storage policy changes.
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=11 sequence=1 text=alpha/DB2/db2inst
  eventMessageId=0x4A00003F commentMessageId=0x530001B6 argumentType=14 sequence=2
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Storage policies changed for the subclients [alpha/DB2/db2inst]; End of the storage policy changes.]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE APP_Application SET dataArchGrpID = 1, logArchGrpID = 1");
        auto expected = policies();
        for (const auto& [id, value] : c.changed) expected[id] = value;
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = change({c.entry});
        EXPECT_EQ(answer.failure(), (GenericFailure{0, ""}));
        EXPECT_EQ(policies(), expected);
        EXPECT_EQ(outcome(answer, before), c.outcome);
    }
}

TEST_F(StoragePolicyAssociations, ARefusedEntryUndoesTheWholeRequest) {
    const auto before = policies();
    RowSnapshot rows = RowSnapshot::take();
    const XmlAnswer refusedAnswer =
        change({entry(22, 40, 0, 0, "data"), entry(29, 1, 61, 9999, "data"), entry(29, 1, 61, 611, "data")});
    const GenericFailure refused = refusedAnswer.failure();
    EXPECT_EQ(refused.first, 1);
    EXPECT_EQ(policies(), before);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 0);
    EXPECT_EQ(outcome(refusedAnswer, rows), R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="the subclient 9999 does not exist" />
rows: none
records: none
log:
error onMsgSetSubclientAndStoragePolicyList: 3. Cannot modify Storage Policy for Subclient [entry] - [9999], return code[0].
)");

    envelope->userId = 11;  // Bob manages nothing
    rows = RowSnapshot::take();
    const XmlAnswer bobs = change({entry(29, 1, 61, 611, "data")});
    EXPECT_EQ(bobs.failure().first, 1);
    EXPECT_EQ(policies(), before);
    EXPECT_EQ(outcome(bobs, rows), R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [bob] does not have the right to [Agent Management] on [Client [5] Agent [29] Instance [1] Backup set [61] Subclient [611]]" />
rows: none
records: none
log:
error onMsgSetSubclientAndStoragePolicyList: User [bob] does not have the right to [Agent Management] on [Client [5] Agent [29] Instance [1] Backup set [61] Subclient [611]]
)");

    envelope->userId = kAdmin;
    rows = RowSnapshot::take();
    const XmlAnswer empty = change({});
    EXPECT_EQ(empty.failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvAlerts"), 0);
    EXPECT_EQ(outcome(empty, rows), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows: none
records: none
)");
}

TEST_F(StoragePolicyAssociations, NamedSubclientsGetSyntheticFullsAndTheAlertNamesTheChanges) {
    ClientPeer jobManager;
    jobManager.on(JMAppMgr::kSubmitSyntheticFull,
                  {ClientPeer::single(JMAppMgr::kSubmitSyntheticFull + 1, ClientPeer::be32(0))});
    jobManager.publish(JMAppMgr::kServiceHost, tempDir().file("jobs.ini"));
    // A named subclient that keeps its policy still gets its synthetic full.
    RowSnapshot rows = RowSnapshot::take();
    const XmlAnswer answer =
        change({entry(22, 40, 41, 411, "log", 1), entry(22, 40, 0, 0, "data"), entry(29, 1, 61, 611, "data")}, true);
    EXPECT_EQ(answer.failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(outcome(answer, rows), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_Application id=411 clientId=5 appTypeId=22 instance=40 backupSet=41 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=a subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=421 clientId=5 appTypeId=22 instance=40 backupSet=42 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=b subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=611 clientId=5 appTypeId=29 instance=1 backupSet=61 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=411 clientId=5 appTypeId=22 instance=40 backupSet=41 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=a subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=421 clientId=5 appTypeId=22 instance=40 backupSet=42 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=b subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=611 clientId=5 appTypeId=29 instance=1 backupSet=61 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=home subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (orcl)
  messageId=0x550000D0 text=0x550000D0 (ora1)
  messageId=0x550000D3 text=0x550000D3 (a)
  messageId=0x5500001A text=0x5500001A (Not Assigned)
  messageId=0x5500001D text=0x5500001D (Gold Policy)
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (orcl)
  messageId=0x550000D0 text=0x550000D0 (ora2)
  messageId=0x550000D3 text=0x550000D3 (b)
  messageId=0x5500001A text=0x5500001A (Not Assigned)
  messageId=0x5500001D text=0x5500001D (Gold Policy)
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000D0 text=0x550000D0 (unix)
  messageId=0x550000D3 text=0x550000D3 (home)
  messageId=0x5500001A text=0x5500001A (Not Assigned)
  messageId=0x5500001D text=0x5500001D (Gold Policy)
alert alertId=1020 condition=7 whomId=1 comments=Storage policies changed for the subclients [alpha/Unix File System/DefaultInstanceName/unix/home]\nStorage policies changed for the subclients of the backup sets and instances [alpha/Oracle/orcl;alpha/Oracle/orcl]\nEnd of the storage policy changes.
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=11 sequence=1 text=alpha/Unix File System/DefaultInstanceName/unix/home
  eventMessageId=0x4A00003F commentMessageId=0x530001B5 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001B5 argumentType=11 sequence=2 text=alpha/Oracle/orcl;alpha/Oracle/orcl
  eventMessageId=0x4A00003F commentMessageId=0x530001B6 argumentType=14 sequence=3
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Storage policies changed for the subclients [alpha/Unix File System/DefaultInstanceName/unix/home]; Storage policies changed for the subclients of the backup sets and instances [alpha/Oracle/orcl;alpha/Oracle/orcl]; End of the storage policy changes.]
)");
    const auto sent = jobManager.receivedAtLeast(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, ClientPeer::be32(2) + ClientPeer::be32(411) + ClientPeer::be32(611));
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 3);

    // Changes through an instance only: the entry's names, once per changed
    // subclient, go with the first comment; an empty closing comment follows.
    sql("DELETE FROM EvAlertComments");
    sql("DELETE FROM EvAlerts");
    rows = RowSnapshot::take();
    const XmlAnswer throughInstance = change({entry(22, 40, 0, 0, "log")});
    EXPECT_EQ(throughInstance.failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(outcome(throughInstance, rows), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_Application id=411 clientId=5 appTypeId=22 instance=40 backupSet=41 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=a subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=421 clientId=5 appTypeId=22 instance=40 backupSet=42 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=0 subclientName=b subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=411 clientId=5 appTypeId=22 instance=40 backupSet=41 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=a subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=421 clientId=5 appTypeId=22 instance=40 backupSet=42 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=0 subclientName=b subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=4 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=5 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (orcl)
  messageId=0x550000D0 text=0x550000D0 (ora1)
  messageId=0x550000D3 text=0x550000D3 (a)
  messageId=0x5500001A text=0x5500001A (Not Assigned)
  messageId=0x5500001D text=0x5500001D (Gold Policy)
audit operation=0x54000009 userId=1 text=0x54000009
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (orcl)
  messageId=0x550000D0 text=0x550000D0 (ora2)
  messageId=0x550000D3 text=0x550000D3 (b)
  messageId=0x5500001A text=0x5500001A (Not Assigned)
  messageId=0x5500001D text=0x5500001D (Gold Policy)
alert alertId=1020 condition=7 whomId=1 comments=Storage policies changed for the subclients [alpha/Oracle/orcl;alpha/Oracle/orcl]\nEnd of the storage policy changes.
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300010F argumentType=11 sequence=1 text=alpha/Oracle/orcl;alpha/Oracle/orcl
  eventMessageId=0x4A00003F commentMessageId=0x530001B6 argumentType=14 sequence=2
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Storage policies changed for the subclients [alpha/Oracle/orcl;alpha/Oracle/orcl]; End of the storage policy changes.]
)");
    EXPECT_EQ(column("SELECT commentMessageId || ':' || text FROM EvAlertComments ORDER BY position"),
              (std::vector<std::string>{
                  std::to_string(Msg::StoragePoliciesChangedSubclients) + ":",
                  std::to_string(Msg::StoragePoliciesChangedSubclients) + ":alpha/Oracle/orcl;alpha/Oracle/orcl",
                  std::to_string(Msg::EndStoragePolicyChanges) + ":"}));
}

// A change whose transaction cannot start under a held database lock, whose
// write fails or whose commit is refused answers the failure and keeps
// nothing of its entries, not even a record.
TEST_F(StoragePolicyAssociations, AChangeThatCannotBeStoredKeepsNothing) {
    const std::vector<Entry> entries = {entry(22, 40, 0, 0, "data"), entry(29, 1, 61, 611, "log")};
    const char* const failed = R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" />
rows: none
records: none
log:
)";
    struct Case {
        WriteFault fault;
        std::string outcome;
    };
    const Case cases[] = {
        {WriteFault::heldLock(),
         failed + std::string("error onMsgSetSubclientAndStoragePolicyList: ErrorCode [5] returned from startTran.\n")},
        {WriteFault::at(FaultAt::First, "APP_Application", 3),
         failed + std::string("error EvSubClient::addStoragePoliciesForSubclient: Failed to set data archive group for "
                              "ApplicationId, error [19]\nerror onMsgSetSubclientAndStoragePolicyList: 2. Cannot "
                              "modify Storage Policy for Subclient [entry] - [411], return code[0].\n")},
        {WriteFault::at(FaultAt::Last, "APP_Application", 3), R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="write refused" />
rows: none
records: none
log:
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
error onMsgSetSubclientAndStoragePolicyList: 3. Cannot modify Storage Policy for Subclient [entry] - [611], return code[0].
)"},
        {WriteFault::refusedCommit(),
         failed +
             std::string("error onMsgSetSubclientAndStoragePolicyList: ErrorCode [19] returned from commitTran.\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.name);
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = underFault(c.fault, dbPath(), [&] { return change(entries); });
        EXPECT_EQ(outcome(answer, before), c.outcome);
    }
}

}  // namespace storage_policy_associations_test
