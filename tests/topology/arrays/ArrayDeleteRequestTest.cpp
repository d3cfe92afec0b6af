// The console's array deletion through the host's table, on a seeded server
// database: the rows a deletion changes, the vendors and host flags that
// keep the snapshot configuration, the credential association, the
// procedure's refusals with their trimmed texts, and the refusals that change
// nothing.

#include "catalogue/messages/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/support/ArrayUsersFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"
#include "tests/topology/arrays/EachWriteRefused.h"
#include "topology/arrays/ArrayServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace array_delete_request_test {

// The users of ArrayUsersFixture. Entry 40 (NetApp "filer") has an alias,
// an access node, a configuration value, a credential association and a
// live link to its SMArray row.
class ArrayDeleteRequest : public ArrayUsersFixture {
protected:
    // Credential 8 is what every association made by reset() refers to. Its table is not among
    // those that reset() empties, so inserting it once per test is enough.
    void SetUp() override {
        ArrayUsersFixture::SetUp();
        sql("INSERT INTO APP_Credential (id, name, userName, password) VALUES (8, 'login', 'svc', 'S')");
    }

    // Empties the tables a deletion touches and builds entry 40 anew, so that each case starts
    // from the same rows whatever the last one removed. Numbers assigned by the database are not
    // set back: the expected texts of the Cases test show access node ids running from 1 to 5 over
    // the successive cases.
    static void reset(const std::string& vendor, int hostFlags, int credentialAssoc) {
        // The audits are emptied as well, so the records checked after a case are its own. A table
        // that a deletion newly writes to belongs in this list, or its rows would leak into the
        // next case.
        for (const char* table : {"SMControlHost", "SMArray", "SMArrayCtrlHostMap", "SMArrayAlias", "SMArrayController",
                                  "SMConfigs", "APP_CredentialAssoc", "ArchGroupControlHost", "EvGuiAudits"})
            sql(std::string("DELETE FROM ") + table);
        // The CredentialId column holds the id of the association row and not the id of the
        // credential, which is 8. Zero means that the entry names no association.
        sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName, SMHostFlags, "
            "CredentialId) VALUES (40, ?1, 'filer', 'filer.lan', ?2, ?3)",
            {vendor, hostFlags, credentialAssoc});
        // An association row is inserted even when the entry names none; it then gets id 30. This
        // row points at entry 40, but nothing in the entry points back, and the cases expect the
        // deletion to leave it alone.
        sql("INSERT INTO APP_CredentialAssoc (id, credentialId, entityType, entityId) VALUES (?1, 8, 153, 40)",
            {credentialAssoc != 0 ? credentialAssoc : 30});
        sql("INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (40, 'filer-a', 1)");
        sql("INSERT INTO SMArrayController (ControlHostId, ClientId, Options) VALUES (40, 21, 0)");
        sql("INSERT INTO SMConfigs (ArrayId, MasterConfigId, ValueStr) VALUES (40, 5, 'v')");
        // The array's own row has id 3 while the entry has id 40. The two meet only in the map row
        // below, so the tests must not mix up the ids: aliases and access nodes carry 40, the map
        // carries both.
        sql("INSERT INTO SMArray (Id, ClientId, ArrayName) VALUES (3, 30, 'filer')");
        // DeleteTime is left out and so stays NULL, which marks the link as live. A deletion sets
        // it and keeps the row.
        sql("INSERT INTO SMArrayCtrlHostMap (ArrayId, ControlHostId, CreationTime) VALUES (3, 40, "
            "datetime('now'))");
    }

    // Sends the deletion the way the console does, through the handler's registered name and as
    // XML, so decoding, the rights check and the answer are all exercised. The caller is carried
    // in the envelope and not in the request: user 1 by default, while user 7 lacks the right.
    static XmlAnswer remove(long long id, uint32_t user = 1) {
        EVGui::MMSMDeleteArrayReq request;
        request.getObjectAccessor(true, EVGui::MMSMDeleteArrayReqFields::array)->setint64(EVGui::IdNameFields::id, id);
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgMMSMDeleteArrayReq", request, envelope);
    }

    // The table name is joined into the text because an SQL parameter can stand for a value but
    // not for a table. It suits tables with a ControlHostId column; the configuration values are
    // keyed by ArrayId and are counted separately.
    static long long live(const char* table) {
        return number(std::string("SELECT count(*) FROM ") + table + " WHERE ControlHostId = 40");
    }
};

// Every case is checked twice. The outcome text pins down the complete answer, row changes,
// records and log lines, and the separate checks after it say in plain terms which part of the
// deletion went wrong.
TEST_F(ArrayDeleteRequest, Cases) {
    struct Case {
        const char* name;
        const char* vendor;
        int hostFlags;
        // The association id that the entry names, with 0 for none. It is passed on to reset() and
        // also decides whether the association is expected to be gone afterwards.
        int credentialAssoc;
        uint32_t user;
        long code;
        std::string text;
        bool deconfigured;       // the links ended by the configuration step or the deletion
        bool configurationStep;  // the array's own row ended, which only that step does
        bool deleted;
        // In this text a line with a minus is a row as it was before and a line with a plus is a
        // row as it is after. A changed row therefore appears as a pair, like the array row that
        // gains a DeleteTime, and a removed row has a minus alone. Times are replaced by a
        // placeholder so that the text is the same on every run.
        std::string outcome;  // the run whole
    };
    // The order of the cases matters. The database goes on counting, so the ids of the access
    // node, the link and the configuration value are 1 in the first case, 2 in the second and so
    // on to 5. A case inserted in the middle raises these ids in all later texts. The refused case
    // comes last and shows no rows.
    const Case cases[] = {
        {"a NetApp entry goes whole", "NetApp", 0, 30, 1, 0, "", true, true, true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" />
rows:
- APP_CredentialAssoc id=30 credentialId=8 entityType=153 entityId=40
- SMArray Id=3 ClientId=30 ArrayName=filer SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=NULL UpdateTime=NULL DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArray Id=3 ClientId=30 ArrayName=filer SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=NULL UpdateTime=NULL DeleteTime=<time> AdminConsole= Properties=NULL OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMArrayAlias ControlHostId=40 AliasName=filer-a AliasType=1
- SMArrayController ArrayControllerId=1 ControlHostId=40 ClientId=21 AssocId=0 AssocType=0 Options=0 Flag=0 LastSuccessfulAccessTime=0
- SMArrayCtrlHostMap Id=1 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=1 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=<time> ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMConfigs ConfigId=1 MasterConfigId=5 ArrayId=40 AssocId=0 AssocType=0 ShowInGUI=0 IsValid=0 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=v Created=0 Modified=0 OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=40 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword= SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
records:
audit operation=0x540002AA userId=1 text=Storage array deleted
  messageId=0x550006A1 text=Array [filer]
log:
error DeleteArray: Completed deletion of array[filer]
)"},
        {"an entry of an older vendor name", "EMC VNX / Celerra", 0, 30, 8, 0, "", true, true, true,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" />
rows:
- APP_CredentialAssoc id=30 credentialId=8 entityType=153 entityId=40
- SMArray Id=3 ClientId=30 ArrayName=filer SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=NULL UpdateTime=NULL DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArray Id=3 ClientId=30 ArrayName=filer SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=NULL UpdateTime=NULL DeleteTime=<time> AdminConsole= Properties=NULL OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMArrayAlias ControlHostId=40 AliasName=filer-a AliasType=1
- SMArrayController ArrayControllerId=2 ControlHostId=40 ClientId=21 AssocId=0 AssocType=0 Options=0 Flag=0 LastSuccessfulAccessTime=0
- SMArrayCtrlHostMap Id=2 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=2 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=<time> ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMConfigs ConfigId=2 MasterConfigId=5 ArrayId=40 AssocId=0 AssocType=0 ShowInGUI=0 IsValid=0 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=v Created=0 Modified=0 OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=40 SnapShotEngineId=0 SnapVendorName=EMC VNX / Celerra SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword= SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
records:
audit operation=0x540002AA userId=8 text=Storage array deleted
  messageId=0x550006A1 text=Array [filer]
log:
error DeleteArray: Completed deletion of array[filer]
)"},
        {"a vendor outside the twelve", "Acme", 0, 0, 1, 0, "", true, false, true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" />
rows:
- SMArrayAlias ControlHostId=40 AliasName=filer-a AliasType=1
- SMArrayController ArrayControllerId=3 ControlHostId=40 ClientId=21 AssocId=0 AssocType=0 Options=0 Flag=0 LastSuccessfulAccessTime=0
- SMArrayCtrlHostMap Id=3 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=3 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=<time> ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMConfigs ConfigId=3 MasterConfigId=5 ArrayId=40 AssocId=0 AssocType=0 ShowInGUI=0 IsValid=0 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=v Created=0 Modified=0 OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=40 SnapShotEngineId=0 SnapVendorName=Acme SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword= SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
records:
audit operation=0x540002AA userId=1 text=Storage array deleted
  messageId=0x550006A1 text=Array [filer]
log:
error DeleteArray: Completed deletion of array[filer]
)"},
        {"host flags 1 skip the configuration step", "NetApp", 1, 30, 1, 0, "", true, false, true,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" />
rows:
- APP_CredentialAssoc id=30 credentialId=8 entityType=153 entityId=40
- SMArrayAlias ControlHostId=40 AliasName=filer-a AliasType=1
- SMArrayController ArrayControllerId=4 ControlHostId=40 ClientId=21 AssocId=0 AssocType=0 Options=0 Flag=0 LastSuccessfulAccessTime=0
- SMArrayCtrlHostMap Id=4 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=4 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=<time> ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMConfigs ConfigId=4 MasterConfigId=5 ArrayId=40 AssocId=0 AssocType=0 ShowInGUI=0 IsValid=0 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=v Created=0 Modified=0 OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=40 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword= SMHostFlags=1 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
records:
audit operation=0x540002AA userId=1 text=Storage array deleted
  messageId=0x550006A1 text=Array [filer]
log:
error DeleteArray: Completed deletion of array[filer]
)"},
        {"the first credential association goes too", "Acme", 0, 1, 1, 0, "", true, false, true,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" />
rows:
- APP_CredentialAssoc id=1 credentialId=8 entityType=153 entityId=40
- SMArrayAlias ControlHostId=40 AliasName=filer-a AliasType=1
- SMArrayController ArrayControllerId=5 ControlHostId=40 ClientId=21 AssocId=0 AssocType=0 Options=0 Flag=0 LastSuccessfulAccessTime=0
- SMArrayCtrlHostMap Id=5 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=5 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=<time> ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMConfigs ConfigId=5 MasterConfigId=5 ArrayId=40 AssocId=0 AssocType=0 ShowInGUI=0 IsValid=0 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=v Created=0 Modified=0 OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=40 SnapShotEngineId=0 SnapVendorName=Acme SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword= SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=1
records:
audit operation=0x540002AA userId=1 text=Storage array deleted
  messageId=0x550006A1 text=Array [filer]
log:
error DeleteArray: Completed deletion of array[filer]
)"},
        {"a refused right changes nothing", "NetApp", 0, 30, 7, -1,
         "User [op] does not have the right to [Array Management] on [Storage array [40]]", false, false, false,
         R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="User [op] does not have the right to [Array Management] on [Storage array [40]]" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMDeleteArrayReq(MessageInfo*, std::string&): User [7] does not have rights to delete ControlHost[40]: User [op] does not have the right to [Array Management] on [Storage array [40]]
error long int EvAppMgr::onMsgMMSMDeleteArrayReq(MessageInfo*, std::string&): Error[-1:User [op] does not have the right to [Array Management] on [Storage array [40]]] returned from DeleteArray
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset has to come before the snapshot; in the other order its own deletions and
        // insertions would be reported as changes of the request.
        reset(c.vendor, c.hostFlags, c.credentialAssoc);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = remove(40, c.user);
        // The answer and the changes are joined into one text, so a mismatch prints the whole run
        // next to the expected one.
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(answer.result, c.code) << answer.xml;
        auto response = answer.decode<KZGui::GenericResp>();
        // The error code inside the XML has to agree with the value the handler returned, because
        // a client may look at either of them.
        EXPECT_EQ(response.getint64(KZGui::GenericRespFields::errorCode), c.code);
        EXPECT_EQ(response.getstring(KZGui::GenericRespFields::errorMessage), c.text);
        EXPECT_EQ(live("SMControlHost"), c.deleted ? 0 : 1);
        // One alias and one access node were seeded, so the sum is 2 while the entry stands and 0
        // once it is gone.
        EXPECT_EQ(live("SMArrayAlias") + live("SMArrayController"), c.deleted ? 0 : 2);
        EXPECT_EQ(number("SELECT count(*) FROM SMConfigs WHERE ArrayId = 40"), c.deleted ? 0 : 1);
        // The link is ended by a time stamp and not removed, so the check counts the rows still
        // without one. This happens in every successful deletion, also where the configuration
        // step is skipped.
        EXPECT_EQ(number("SELECT count(*) FROM SMArrayCtrlHostMap WHERE DeleteTime IS NULL"), c.deconfigured ? 0 : 1);
        // This tells the two ways apart. The array's row gets its DeleteTime from the
        // configuration step alone, so for a vendor outside the list, or with host flags 1, the
        // row stays live although the entry itself is gone.
        EXPECT_EQ(number("SELECT count(*) FROM SMArray WHERE DeleteTime IS NOT NULL"), c.configurationStep ? 1 : 0);
        // The association goes only if the deletion went through and the entry named it. With 0 in
        // the entry, the unreferenced row 30 is still there, and so the count remains 1.
        EXPECT_EQ(number("SELECT count(*) FROM APP_CredentialAssoc"), c.deleted && c.credentialAssoc ? 0 : 1);
        // The deletion's audit record, by the caller.
        const std::vector<std::string> audit = {"540002AA user " + std::to_string(c.user) + " entity 0:0",
                                                "  550006A1 0 0 Array [filer]"};
        // The audit belongs to a successful deletion only, and a refused one must leave none. Its
        // user is the caller from the envelope, which the case with user 8 shows to be more than a
        // constant.
        EXPECT_EQ(recordedAudits(), c.deleted ? audit : std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
}

// The procedure's refusals, their texts trimmed of the bracketed part when
// the host flags are 1, each logged with its text; nothing is deleted.
TEST_F(ArrayDeleteRequest, RefusedByTheProcedure) {
    // The text comes from the message catalogue instead of being repeated here, so a change of its
    // wording does not break the test.
    const std::string used = EvEvent().evPrintf(Msg::ArrayUsedByStoragePolicy);
    struct Case {
        const char* name;
        long long id;
        int hostFlags;
        long code;
        std::string text;
    };
    // The second case asks for entry 41, which reset() does not create, while the storage policy
    // row belongs to entry 40. The two refusals therefore cannot be confused: one comes from the
    // use of the array and the other from its absence.
    const Case cases[] = {
        {"an entry a storage policy uses", 40, 0, Msg::ArrayUsedByStoragePolicy, used},
        {"an entry that does not exist", 41, 0, 1, "The array entry [41] does not exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset("NetApp", c.hostFlags, 30);
        // This has to follow the reset, which empties the table. The row makes a storage policy
        // use entry 40, and that alone is enough for the refusal.
        sql("INSERT INTO ArchGroupControlHost (ArchGroupId, ControlHostId) VALUES (5, 40)");
        XmlAnswer answer;
        // The capture must exist before the request is sent, or the line it is to find would
        // already have been written.
        EvLogCapture log;
        // The request runs inside the call that watches the rows, and the answer is carried out of
        // the lambda by reference.
        const RowChanges changes = changesBy([&] { answer = remove(c.id); });
        EXPECT_EQ(answer.result, c.code) << answer.xml;
        EXPECT_EQ(answer.decode<KZGui::GenericResp>().getstring(KZGui::GenericRespFields::errorMessage), c.text);
        // The log line has to hold the same text as the answer, so that what a user is told can be
        // found again in the log.
        EXPECT_TRUE(log.contains("Error controlling ArrayInfo Manager for Halvorn, Error [" + c.text + "]"));
        // If something did change, the description lists the rows, which says more than a bare
        // "not empty".
        EXPECT_TRUE(changes.empty()) << changes.describe();
    }
}

// The credential association's removal refused: the deletion fails with its
// text and keeps nothing.
TEST_F(ArrayDeleteRequest, ARefusedRemovalOfTheCredentialAssociationKeepsNothing) {
    reset("NetApp", 0, 30);
    // Taken before the fault is set up, so that the comparison covers the request and nothing but
    // the seeded rows counts as the starting point.
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer answer;
    {
        // The object needs a name: an unnamed one would be destroyed at the end of its statement,
        // before the request. The surrounding block limits the refusal to this one request and
        // lifts it before the rows are read again.
        const FailingWrite refused("APP_CredentialAssoc", 1);
        answer = remove(40);
    }
    // By the time the association is removed, the configuration step has already ended the link
    // and the array's row. That the text lists no rows therefore shows that these earlier writes
    // were undone, and no audit is kept either.
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 19
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="Failed to delete association Id for array [filer]" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMDeleteArrayReq(MessageInfo*, std::string&): Error[19:Failed to delete association Id for array [filer]] returned from DeleteArray
)");
}

// Each write of a deletion refused in turn: each step's failure answered,
// nothing kept.
TEST_F(ArrayDeleteRequest, EachWriteRefusedInTurn) {
    // One reset serves all the runs. A refused run keeps nothing, so the next one finds the same
    // entry 40; this breaks as soon as some refusal leaves a change behind, and the later texts
    // would then differ too.
    reset("NetApp", 0, 30);
    // The lambda is run once for each write to be refused and returns the text of that run. The
    // snapshot is taken inside it, so that each run is compared with its own start.
    std::map<int, std::string> outcomes = each_write_refused::outcomes([] {
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = remove(40);
        return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
    });
    // Write numbers with the same outcome are grouped under one text, and number 0 is the run that
    // goes through. Seven writes can be refused: 1 and 2 are answered with 19 and the general
    // text, 3 with the text about the association, and 4 to 7 with -1, the general text and one
    // more log line. A write added to the deletion shifts the numbers after it.
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" />
rows:
- APP_CredentialAssoc id=30 credentialId=8 entityType=153 entityId=40
- SMArray Id=3 ClientId=30 ArrayName=filer SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=NULL UpdateTime=NULL DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArray Id=3 ClientId=30 ArrayName=filer SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=NULL UpdateTime=NULL DeleteTime=<time> AdminConsole= Properties=NULL OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMArrayAlias ControlHostId=40 AliasName=filer-a AliasType=1
- SMArrayController ArrayControllerId=1 ControlHostId=40 ClientId=21 AssocId=0 AssocType=0 Options=0 Flag=0 LastSuccessfulAccessTime=0
- SMArrayCtrlHostMap Id=1 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=1 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=<time> ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMConfigs ConfigId=1 MasterConfigId=5 ArrayId=40 AssocId=0 AssocType=0 ShowInGUI=0 IsValid=0 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=v Created=0 Modified=0 OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=40 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword= SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
records:
audit operation=0x540002AA userId=1 text=Storage array deleted
  messageId=0x550006A1 text=Array [filer]
log:
error DeleteArray: Completed deletion of array[filer]
)"},
                                {{1, 2}, R"(answer: xml, result 19
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="The array could not be deleted. Please refer to the logs for more details." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMDeleteArrayReq(MessageInfo*, std::string&): Error[19:The array could not be deleted. Please refer to the logs for more details.] returned from DeleteArray
)"},
                                {{3}, R"(answer: xml, result 19
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="Failed to delete association Id for array [filer]" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMDeleteArrayReq(MessageInfo*, std::string&): Error[19:Failed to delete association Id for array [filer]] returned from DeleteArray
)"},
                                {{4, 5, 6, 7}, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="The array could not be deleted. Please refer to the logs for more details." />
rows: none
records: none
log:
error DeleteArray: Failed to delete array[filer]. DB Err[-1:write refused]. Exiting...
error long int EvAppMgr::onMsgMMSMDeleteArrayReq(MessageInfo*, std::string&): Error[-1:The array could not be deleted. Please refer to the logs for more details.] returned from DeleteArray
)"}}));
}

// The order of the checks is what is tested. User 7 would be refused for lack of the right, so an
// answer about the message itself shows that decoding failed before the rights were looked at.
TEST_F(ArrayDeleteRequest, AnUndecodableRequestReachesNoRightsCheck) {
    reset("NetApp", 0, 30);
    Envelope envelope;
    envelope->userId = 7;
    // The text breaks off inside the opening tag, so there is no request to read an array id from.
    XmlAnswer answer = callXmlText("onMsgMMSMDeleteArrayReq", "<EVGui_MMSMDeleteArrayReq", envelope);
    EXPECT_EQ(answer.result, 0xB0002);
    EXPECT_EQ(answer.decode<KZGui::GenericResp>().getstring(KZGui::GenericRespFields::errorMessage),
              "XML Message unserilization failed");
    // Entry 40 has to be there still, since a request without a readable id must not delete
    // anything.
    EXPECT_EQ(live("SMControlHost"), 1);
}

// A deletion and its audit are stored whole or not at all, under every
// write fault and every kill.
TEST_F(ArrayDeleteRequest, ADeletionIsWholeOrNothing) {
    // Without this the run would find no entry 40, and the counts at the end of the test need
    // exactly the rows seeded here.
    reset("NetApp", 0, 30);
    // The lambda sends the deletion and returns true when it was refused, which is how the fault
    // runner learns whether a given fault reached the caller as an error.
    RequestFaults faults([] { return remove(40).result != 0; });
    // Returns the run that went through, so the two checks below can make sure that the deletion
    // really did its work and the test did not pass merely because nothing was written at all.
    const RequestRun whole = expectWholeOrNothing(faults);
    // Exactly one row each of the entry and its association must go: the two ends of the deletion
    // that would be left dangling if it stopped halfway.
    EXPECT_EQ(whole.changes.removedFrom("SMControlHost").size(), 1u);
    EXPECT_EQ(whole.changes.removedFrom("APP_CredentialAssoc").size(), 1u);
}

// The cut runs from the first opening bracket to the last closing one, both included. In the first
// case this takes away "[a] is used by [b]" in one piece, with the words between the pairs. The
// spaces on both sides stay, which is why two of them stand in a row in the result.
TEST(ArrayDeleteTexts, TheBracketedPartOfAKeptEntrysText) {
    struct Case {
        const char* text;
        const char* trimmed;
    };
    // The last four texts have no opening bracket followed by a closing one and must come back
    // unchanged. The reversed pair matters most here, because a length computed from its positions
    // would be negative.
    const Case cases[] = {
        {"Array [a] is used by [b] now", "Array  now"},
        {"Array [a] is used", "Array  is used"},
        {"no brackets", "no brackets"},
        {"only [ an opening", "only [ an opening"},
        {"only ] a closing", "only ] a closing"},
        {"reversed ] then [", "reversed ] then ["},
    };
    for (const Case& c : cases) EXPECT_EQ(withoutBracketedPart(c.text), c.trimmed) << c.text;
}

}  // namespace array_delete_request_test
