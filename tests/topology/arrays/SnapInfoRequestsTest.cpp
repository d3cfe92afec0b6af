// The older snap information requests through the host's table, and the
// removal of one control host called directly, on a seeded server database:
// the list with passwords in their stored form, the refused message types
// and callers, the login changes and what a removal leaves.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologyArrays.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/crypto/Kzc.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/msg/GenericResponse.h"
#include "platform/password/KZPassword.h"
#include "tests/support/ArrayUsersFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"
#include "tests/topology/arrays/EachWriteRefused.h"
#include "topology/arrays/SnapInfoRequests.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace snap_info_requests_test {

namespace Info = EVGui::SnapInfoFields;
namespace Account = Common::UserPasswordFields;
namespace Change = EVGui::MMSMChangeArrayCredentialsFields;

const std::string kRefusedText =
    "User does not have required capability [Administrative Management] for this Halvorn and this operation";

// The users of ArrayUsersFixture. Entries 40 and 41 are the two control
// hosts of array "filer" (NetApp), 42 the one of "other"; each holds a
// stored password.
class SnapInfoRequests : public ArrayUsersFixture {
protected:
    void SetUp() override {
        ArrayUsersFixture::SetUp();
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        stored = sealPassword("old-secret");
        sql("INSERT INTO SMControlHost (ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, SMHostIP, "
            "SMHostName, SMHostPortNumber, SMHostUserName, SMHostPassword, SMHostFlags, SMHostStatus, "
            "SMHostDescription, SnapShotEngineName, SMHostOption) VALUES "
            "(40, 3, 'NetApp', 'filer', '10.0.0.4', 'filer.lan', 443, 'root', ?1, 2, 1, 'first', 'ONTAP', 4), "
            "(41, 3, 'NetApp', 'filer', '10.0.0.5', 'filer-b.lan', 443, 'root', ?1, 0, 0, '', 'ONTAP', 0), "
            "(42, 27, 'Dell EMC Isilon', 'other', '', 'other.lan', 0, 'admin', ?1, 0, 0, '', '', 0)",
            {stored});
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ArrayUsersFixture::TearDown();
    }

    // The host passes the class key of the request's root element as its type.
    static XmlAnswer list(uint32_t user, bool listRequest = true) {
        Envelope envelope;
        envelope->userId = user;
        if (listRequest) return callXml("handleSnapInfoRequest", EVGui::GetSnapInfoListReq(), envelope);
        return callXml("handleSnapInfoRequest", EVGui::RemoveSnapInfoReq(), envelope);
    }

    static XmlAnswer change(const std::string& array, const std::string* password, uint32_t user = 1) {
        EVGui::MMSMChangeArrayCredentials request;
        request.getObjectAccessor(true, Change::array)->setstring(EVGui::IdNameFields::name, array);
        if (password) {
            FkMessageBase& login = *request.getObjectAccessor(true, Change::userPassword);
            login.setstring(Account::userName, "operator");
            login.setpstringobject(Account::password, FkProtectedText{*password, 1});
        }
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgMMSMChangeArrayPswdReq", request, envelope);
    }

    static std::string login(int controlHostId) {
        std::vector<DbRow> rows = ::rows(
            "SELECT SMHostUserName, SMHostPassword FROM SMControlHost WHERE ControlHostId = ?1", {controlHostId});
        return rows.empty() ? "" : rows[0][0].asText() + "/" + rows[0][1].asText();
    }

    std::string stored;
};

// One record per control host, by number; the password in its stored form.
TEST_F(SnapInfoRequests, TheListNamesEveryControlHostWithItsStoredPassword) {
    XmlAnswer answer = list(1);
    EXPECT_EQ(answer.result, 0) << answer.xml;
    EVGui::GetSnapInfoListResp response = answer.decode<EVGui::GetSnapInfoListResp>();
    const auto* list = response.getlistobject<EVGui::SnapInfo>(EVGui::GetSnapInfoListRespFields::snapInfos, false);
    ASSERT_TRUE(list);
    const std::vector<EVGui::SnapInfo>& infos = *list;
    ASSERT_EQ(infos.size(), 3u);
    FkMessageBase first = infos[0];
    EXPECT_EQ(first.getint64(Info::controlHostId), 40);
    EXPECT_EQ(first.getObjectAccessor(false, Info::engine)->getint64(EVGui::IdNameFields::id), 3);
    EXPECT_EQ(first.getObjectAccessor(false, Info::engine)->getstring(EVGui::IdNameFields::name), "NetApp");
    EXPECT_EQ(first.getstring(Info::hostIP), "10.0.0.4");
    EXPECT_EQ(first.getstring(Info::arrayId), "filer");
    EXPECT_EQ(first.getstring(Info::hostName), "filer.lan");
    EXPECT_EQ(first.getint64(Info::hostPortNumber), 443);
    const FkMessageBase& account = *first.getObjectAccessor(false, Info::userPassword);
    EXPECT_EQ(account.getstring(Account::userName), "root");
    EXPECT_EQ(account.getpstringobjectByRef(Account::password), (FkProtectedText{stored, 1}));
    EXPECT_EQ(first.getint64(Info::hostFlags), 2);
    EXPECT_EQ(first.getint64(Info::hostStatus), 1);
    EXPECT_EQ(first.getstring(Info::description), "first");
    EXPECT_EQ(first.getstring(Info::snapShotEngineName), "ONTAP");
    EXPECT_EQ(first.getint64(Info::hostOption), 4);
    EXPECT_EQ(infos[2].getint64(Info::controlHostId), 42);
    EXPECT_EQ(answer.xml.find("old-secret"), std::string::npos);
}

// Three hundred control hosts, in no order of their numbers: texts that need
// escaping or are empty, numbers at the ends of their columns, a password in
// a stored form or empty. The reply's text is
// the one the list answered when it made each entry of a record filled from
// its row (its digest), with the control character XML cannot hold written
// as U+FFFD.
TEST_F(SnapInfoRequests, ASeededListAnswersEveryControlHostAsItsRowHoldsIt) {
    const std::string odd = "a & b <c> \"d\" 'e' \xc3\xa9 \t\x01 end";
    const long long numbers[] = {0, 1, -1, 443, 4294967295, 4294967296, INT64_MAX, INT64_MIN};
    sql("DELETE FROM SMControlHost");
    for (int i = 0; i < 300; ++i) {
        const std::string n = std::to_string(i);
        sql("INSERT INTO SMControlHost (ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, SMHostIP, "
            "SMHostName, SMHostPortNumber, SMHostUserName, SMHostPassword, SMHostFlags, SMHostStatus, "
            "SMHostDescription, SnapShotEngineName, SMHostOption) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
            "?11, ?12, ?13, ?14)",
            {(i * 7919) % 100003 + 100, numbers[i % 8], i % 5 ? "NetApp" : odd, "array" + n, i % 3 ? "10.0.0." + n : "",
             i % 7 ? "host" + n + ".lan" : odd, numbers[(i + 3) % 8], i % 4 ? "root" : "",
             i % 6 ? "AAAA3sealed+/=" + n : "", numbers[(i + 5) % 8], i % 2, i % 9 ? std::string(i, 'd') : odd,
             i % 11 ? "engine " + n : "", numbers[(i + 1) % 8]});
    }
    XmlAnswer answer = list(1);
    EXPECT_EQ(answer.result, 0);
    EVGui::GetSnapInfoListResp response = answer.decode<EVGui::GetSnapInfoListResp>();
    const auto* infos = response.getlistobject<EVGui::SnapInfo>(EVGui::GetSnapInfoListRespFields::snapInfos, false);
    EXPECT_EQ(infos ? infos->size() : 0u, 300u);
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), "5c0f43629c9117fd92cf10b3351cf9815db197fb7e8246da19f707ac459586cf")
        << answer.xml.size();
}

TEST_F(SnapInfoRequests, ListCases) {
    struct Case {
        const char* name;
        uint32_t user;
        bool listRequest;  // else the family's removal request
        bool empty;        // no control hosts stored
        long result;
        GenericFailure failure;  // code 0: the list answered
        size_t entries;
    };
    const Case cases[] = {
        {"another message type of the family",
         1,
         false,
         false,
         0,
         {1, "Message Type no longer supported. Please use the XML from the Array Management Save As Script option."},
         0},
        {"a caller who may not manage the Halvorn", 7, true, false, -1, {-1, kRefusedText}, 0},
        {"three control hosts", 1, true, false, 0, {0, ""}, 3},
        {"no control hosts", 1, true, true, 0, {0, ""}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.empty) sql("DELETE FROM SMControlHost");
        XmlAnswer answer = list(c.user, c.listRequest);
        EXPECT_EQ(answer.result, c.result) << answer.xml;
        if (c.failure.first != 0) {
            EXPECT_EQ(answer.failure(), c.failure);
            continue;
        }
        EVGui::GetSnapInfoListResp response = answer.decode<EVGui::GetSnapInfoListResp>();
        const auto* infos = response.getlistobject<EVGui::SnapInfo>(EVGui::GetSnapInfoListRespFields::snapInfos, false);
        EXPECT_EQ(infos ? infos->size() : 0u, c.entries);
    }
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 12 user 7 halvorn 2",
                                        "  53000044 [Array Management Operation] [User [op] does not have the right to "
                                        "[Administrative Management] on [Halvorn [2]]]"}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

TEST_F(SnapInfoRequests, PasswordChangeCases) {
    const std::string plain = "new-secret", empty;
    struct Case {
        const char* name;
        std::string array;
        const std::string* password;
        uint32_t user;
        GenericFailure failure;
        std::string first, second, other;  // the logins of 40, 41 and 42 afterwards ("sealed": a new stored form)
        std::string outcome;               // the run whole
    };
    const std::string before = "root/" + stored;
    const Case cases[] = {
        {"a caller who may not manage the Halvorn",
         "filer",
         &plain,
         7,
         {-1, kRefusedText},
         before,
         before,
         "admin/" + stored,
         R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="User does not have required capability [Administrative Management] for this Halvorn and this operation" />
rows: none
records:
alert alertId=1020 condition=12 halvornId=2 whomId=7 comments=Permission denied for [Array Management Operation] on the Halvorn: User [op] does not have the right to [Administrative Management] on [Halvorn [2]]
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=Array Management Operation
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=User [op] does not have the right to [Administrative Management] on [Halvorn [2]]
log:
error long int EvAppMgr::onMsgMMSMChangeArrayPswdReq(MessageInfo*, std::string&): User [admin] does not have [Manager Application] permissions for Rarazize
error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [7] [Permission denied for [Array Management Operation] on the Halvorn: User [op] does not have the right to [Administrative Management] on [Halvorn [2]]]
)"},
        {"an unknown array changes nothing",
         "nowhere",
         &plain,
         1,
         {0, ""},
         before,
         before,
         "admin/" + stored,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" />
rows: none
records: none
log:
error ChangeArrayPswd: Changing the login of the control hosts of array [nowhere]
)"},
        {"no password field: the empty login",
         "filer",
         nullptr,
         1,
         {0, ""},
         "/3",
         "/3",
         "admin/" + stored,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" />
rows:
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP=10.0.0.4 SMHostName=filer.lan SMHostPortNumber=443 SMHostUserName=root SMHostPassword=<sealed#1> SMHostFlags=2 SMHostStatus=1 SMHostDescription=first SnapShotEngineName=ONTAP DeviceGroupName= SMHostOption=4 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
- SMControlHost ControlHostId=41 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP=10.0.0.5 SMHostName=filer-b.lan SMHostPortNumber=443 SMHostUserName=root SMHostPassword=<sealed#1> SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName=ONTAP DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP=10.0.0.4 SMHostName=filer.lan SMHostPortNumber=443 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=1 SMHostDescription=first SnapShotEngineName=ONTAP DeviceGroupName= SMHostOption=4 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
+ SMControlHost ControlHostId=41 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP=10.0.0.5 SMHostName=filer-b.lan SMHostPortNumber=443 SMHostUserName= SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName=ONTAP DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records: none
log:
error ChangeArrayPswd: Changing the login of the control hosts of array [filer]
)"},
        {"an empty password is stored as 3",
         "other",
         &empty,
         1,
         {0, ""},
         "/3",
         "/3",
         "operator/3",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" />
rows:
- SMControlHost ControlHostId=42 SnapShotEngineId=27 SnapVendorName=Dell EMC Isilon SMArrayId=other SMHostIP= SMHostName=other.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=<sealed#1> SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=42 SnapShotEngineId=27 SnapVendorName=Dell EMC Isilon SMArrayId=other SMHostIP= SMHostName=other.lan SMHostPortNumber=0 SMHostUserName=operator SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records: none
log:
error ChangeArrayPswd: Changing the login of the control hosts of array [other]
)"},
        {"a new password in its stored form",
         "filer",
         &plain,
         1,
         {0, ""},
         "sealed",
         "sealed",
         "operator/3",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" />
rows:
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP=10.0.0.4 SMHostName=filer.lan SMHostPortNumber=443 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=1 SMHostDescription=first SnapShotEngineName=ONTAP DeviceGroupName= SMHostOption=4 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
- SMControlHost ControlHostId=41 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP=10.0.0.5 SMHostName=filer-b.lan SMHostPortNumber=443 SMHostUserName= SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName=ONTAP DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP=10.0.0.4 SMHostName=filer.lan SMHostPortNumber=443 SMHostUserName=operator SMHostPassword=<sealed#1> SMHostFlags=2 SMHostStatus=1 SMHostDescription=first SnapShotEngineName=ONTAP DeviceGroupName= SMHostOption=4 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
+ SMControlHost ControlHostId=41 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP=10.0.0.5 SMHostName=filer-b.lan SMHostPortNumber=443 SMHostUserName=operator SMHostPassword=<sealed#1> SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName=ONTAP DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records: none
log:
error ChangeArrayPswd: Changing the login of the control hosts of array [filer]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvLogCapture log;
        const RowSnapshot snapshot = RowSnapshot::take();
        XmlAnswer answer = change(c.array, c.password, c.user);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), snapshot.changesTo(RowSnapshot::take())),
                  c.outcome);
        EXPECT_EQ(answer.result, c.failure.first) << answer.xml;
        EXPECT_EQ(answer.failure(), c.failure);
        for (const auto& [id, expected] : {std::pair{40, c.first}, {41, c.second}, {42, c.other}}) {
            if (expected != "sealed") {
                EXPECT_EQ(login(id), expected) << id;
                continue;
            }
            const std::string now = login(id);
            ASSERT_EQ(now.rfind("operator/", 0), 0u) << now;
            EXPECT_EQ(openPassword(now.substr(9)), plain);
        }
        EXPECT_FALSE(log.contains(plain));
        EXPECT_FALSE(log.contains(stored));
    }
}

// A key that cannot be used: nothing is stored and the answer says why.
TEST_F(SnapInfoRequests, AFailedEncryptionChangesNothing) {
    const std::string folder = tempDir().file("open-keys");
    mkdir(folder.c_str(), 0700);
    std::ofstream(folder + "/password.key") << std::string(32, 'k');
    chmod((folder + "/password.key").c_str(), 0644);
    setenv("KZ_KEY_DIR", folder.c_str(), 1);
    const std::string plain = "new-secret";
    XmlAnswer answer = change("filer", &plain);
    EXPECT_EQ(answer.result, 100);
    EXPECT_EQ(answer.failure(), (GenericFailure{100, "Error encrypting password"}));
    EXPECT_EQ(login(40), "root/" + stored);
}

// A password that claims its stored form and does not open is neither stored
// empty nor logged.
TEST_F(SnapInfoRequests, AStoredFormThatDoesNotOpenChangesNothing) {
    EVGui::MMSMChangeArrayCredentials request;
    request.getObjectAccessor(true, Change::array)->setstring(EVGui::IdNameFields::name, "filer");
    FkMessageBase& account = *request.getObjectAccessor(true, Change::userPassword);
    account.setstring(Account::userName, "operator");
    account.setpstringobject(Account::password, FkProtectedText{"not-a-stored-form", 2});
    Envelope envelope;
    envelope->userId = 1;
    EvLogCapture log;
    XmlAnswer answer = callXml("onMsgMMSMChangeArrayPswdReq", request, envelope);
    EXPECT_EQ(answer.failure(), (GenericFailure{100, "Error encrypting password"}));
    EXPECT_EQ(login(40), "root/" + stored);
    EXPECT_EQ(login(41), "root/" + stored);
    EXPECT_FALSE(log.contains("not-a-stored-form"));
}

// The removal of one control host, called directly as no request routes to it.
TEST_F(SnapInfoRequests, RemovalCases) {
    const std::string usedText = EvEvent().evPrintf(Msg::ArrayUsedByStoragePolicy);
    const std::string missingText = EvEvent().evPrintf(Msg::SnapInfoNotStored);
    struct Case {
        const char* name;
        std::string vendor;
        bool usedByPolicy;
        long long controlHost;
        GenericFailure answer;
        bool removed, arrayEnded;  // the entry gone; its SMArray row ended by the deconfiguration
        bool encodeFails = false;  // the answer cannot be encoded: none is sent, nor the request text
        std::string outcome = "";  // the run whole, when given
    };
    const Case cases[] = {
        {"a storage policy uses it",
         "NetApp",
         true,
         40,
         {Msg::ArrayUsedByStoragePolicy, usedText},
         false,
         false,
         false,
         R"(answer: xml, result 587204290
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587204290" errorMessage="The array is used by a storage policy and cannot be deleted." />
rows: none
records: none
)"},
        {"Dell EMC Isilon Snap is deconfigured first",
         "Dell EMC Isilon Snap",
         false,
         40,
         {0, "Success"},
         true,
         true,
         false,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Success" />
rows:
- SMArray Id=3 ClientId=30 ArrayName=filer SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=NULL UpdateTime=NULL DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArray Id=3 ClientId=30 ArrayName=filer SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=NULL UpdateTime=NULL DeleteTime=<time> AdminConsole= Properties=NULL OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMArrayAlias ControlHostId=40 AliasName=filer-a AliasType=1
- SMArrayCtrlHostMap Id=2 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=2 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=<time> ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMControlHost ControlHostId=40 SnapShotEngineId=0 SnapVendorName=Dell EMC Isilon Snap SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword= SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
records:
audit operation=0x540002AA userId=1 text=Storage array deleted
  messageId=0x550006A1 text=Array [filer.lan]
)"},
        {"Dell EMC Isilon is not",
         "Dell EMC Isilon",
         false,
         40,
         {0, "Success"},
         true,
         false,
         false,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Success" />
rows:
- SMArrayAlias ControlHostId=40 AliasName=filer-a AliasType=1
- SMArrayCtrlHostMap Id=3 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=3 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=<time> DeleteTime=<time> ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMControlHost ControlHostId=40 SnapShotEngineId=0 SnapVendorName=Dell EMC Isilon SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword= SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
records:
audit operation=0x540002AA userId=1 text=Storage array deleted
  messageId=0x550006A1 text=Array [filer.lan]
)"},
        {"an entry that is not stored",
         "NetApp",
         false,
         77,
         {1016, missingText},
         false,
         false,
         false,
         R"(answer: xml, result 1016
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1016" errorMessage="The snap information of this control host does not exist." />
rows: none
records: none
)"},
        {"an answer that cannot be encoded", "Dell EMC Isilon", false, 40, {0, "Success"}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table :
             {"SMArray", "SMArrayCtrlHostMap", "SMArrayAlias", "ArchGroupControlHost", "EvGuiAudits"})
            sql(std::string("DELETE FROM ") + table);
        sql("INSERT OR REPLACE INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostName) VALUES "
            "(40, ?1, 'filer', 'filer.lan')",
            {c.vendor});
        sql("INSERT INTO SMArray (Id, ClientId, ArrayName) VALUES (3, 30, 'filer')");
        sql("INSERT INTO SMArrayCtrlHostMap (ArrayId, ControlHostId, CreationTime) VALUES (3, 40, datetime('now'))");
        sql("INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (40, 'filer-a', 1)");
        if (c.usedByPolicy) sql("INSERT INTO ArchGroupControlHost (ArchGroupId, ControlHostId) VALUES (5, 40)");
        EVGui::RemoveSnapInfoReq request;
        request.setint64(EVGui::RemoveSnapInfoReqFields::controlHostId, c.controlHost);
        std::string xml, text;
        ASSERT_EQ(request.serialize(xml, true), 0);
        const RowSnapshot snapshot = RowSnapshot::take();
        FkMessageTestHooks::failSerialize(c.encodeFails);
        const long result = RemoveSnapInfo(nullptr, 1, xml, text, nullptr);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(result, c.answer.first);
        if (!c.outcome.empty()) {
            EXPECT_EQ(outcomeText(xmlAnswerText(result, xml), snapshot.changesTo(RowSnapshot::take())), c.outcome);
        }
        EXPECT_EQ(text, c.answer.second);
        if (c.encodeFails) {
            EXPECT_EQ(xml, "");
        } else {
            KZGui::GenericResp answer;
            ASSERT_EQ(answer.unserialize(xml), 0) << xml;
            std::string answered;
            EXPECT_EQ(genericResponseCode(answer, &answered), c.answer.first);
            EXPECT_EQ(answered, c.answer.second);
        }
        EXPECT_EQ(number("SELECT count(*) FROM SMControlHost WHERE ControlHostId = 40"), c.removed ? 0 : 1);
        EXPECT_EQ(number("SELECT count(*) FROM SMArrayAlias"), c.removed ? 0 : 1);
        EXPECT_EQ(number("SELECT count(*) FROM SMArray WHERE DeleteTime IS NOT NULL"), c.arrayEnded ? 1 : 0);
        const std::vector<std::string> audit = {"540002AA user 1 entity 0:0", "  550006A1 0 0 Array [filer.lan]"};
        EXPECT_EQ(recordedAudits(), c.removed ? audit : std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        forgetRecords();
    }
}

// The removal of a deconfigured entry on the request's transaction, each of
// its writes refused in turn: the failure answered, nothing kept.
TEST_F(SnapInfoRequests, EachWriteOfARemovalRefusedInTurn) {
    sql("UPDATE SMControlHost SET SnapVendorName = 'Dell EMC Isilon Snap' WHERE ControlHostId = 40");
    sql("INSERT INTO SMArray (Id, ClientId, ArrayName) VALUES (3, 30, 'filer')");
    sql("INSERT INTO SMArrayCtrlHostMap (ArrayId, ControlHostId, CreationTime) VALUES (3, 40, 100)");
    sql("INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (40, 'filer-a', 1)");
    std::map<int, std::string> outcomes = each_write_refused::outcomes([] {
        EVGui::RemoveSnapInfoReq request;
        request.setint64(EVGui::RemoveSnapInfoReqFields::controlHostId, 40);
        std::string xml, text;
        EXPECT_EQ(request.serialize(xml, true), 0);
        const RowSnapshot before = RowSnapshot::take();
        DBtran tran;
        EXPECT_EQ(tran.startTran(), 0);
        const long result = RemoveSnapInfo(nullptr, 1, xml, text, &tran);
        result == 0 ? tran.commitTran() : tran.rollbackTran();
        return outcomeText(xmlAnswerText(result, xml), before.changesTo(RowSnapshot::take()));
    });
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="Success" />
rows:
- SMArray Id=3 ClientId=30 ArrayName=filer SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=NULL UpdateTime=NULL DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArray Id=3 ClientId=30 ArrayName=filer SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=NULL UpdateTime=NULL DeleteTime=<time> AdminConsole= Properties=NULL OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMArrayAlias ControlHostId=40 AliasName=filer-a AliasType=1
- SMArrayCtrlHostMap Id=1 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=100 DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=1 ArrayId=3 ControlHostId=40 Flags=0 CreationTime=100 DeleteTime=<time> ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=Dell EMC Isilon Snap SMArrayId=filer SMHostIP=10.0.0.4 SMHostName=filer.lan SMHostPortNumber=443 SMHostUserName=root SMHostPassword=<sealed#1> SMHostFlags=2 SMHostStatus=1 SMHostDescription=first SnapShotEngineName=ONTAP DeviceGroupName= SMHostOption=4 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
records:
audit operation=0x540002AA userId=1 text=Storage array deleted
  messageId=0x550006A1 text=Array [filer.lan]
)"},
                                {{1, 2, 3, 4}, R"(answer: xml, result 19
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="The array could not be deleted. Please refer to the logs for more details." />
rows: none
records: none
)"}}));
}

// A new login for both control hosts of an array, each of its writes
// refused in turn: the failure answered, neither host changed.
TEST_F(SnapInfoRequests, EachWriteOfALoginChangeRefusedInTurn) {
    std::map<int, std::string> outcomes = each_write_refused::outcomes([] {
        const std::string password = "new-secret";
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = change("filer", &password);
        return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
    });
    outcomes.erase(0);  // the whole run: the password cases'
    EXPECT_EQ(outcomes, byRead({{{1, 2}, R"(answer: xml, result 19
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="write refused" />
rows: none
records: none
log:
error ChangeArrayPswd: Changing the login of the control hosts of array [filer]
)"}}));
}

}  // namespace snap_info_requests_test
