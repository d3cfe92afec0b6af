// The console's array save request through the host's table, on a seeded
// server database with the arrays one scripted array peer on loopback: a
// preview, an add, edits with and without reaching the array, the refusals
// and the host-name check, and the client each new array gets.

#include "catalogue/messages/TopologyArrays.h"
#include "framework/PasswordWrapper.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "msg/NAS.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/services/NasFileServers.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/ArrayUsersFixture.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/ServerDb.h"
#include "tests/support/StorageArrayPeer.h"
#include "tests/topology/EachReadDenied.h"
#include "tests/topology/arrays/EachWriteRefused.h"
#include "topology/arrays/ArrayCopies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace array_save_request_test {

// Sends an array save request as XML through the handler table and compares the answer, the
// changed rows, the audits and the log with a full expected text. entry() describes the array,
// save() turns it into a request for a chosen user, and grant() adds a security list to it.
// reset() puts back the same two array entries and one client, while a scripted peer plays the
// arrays and counts the calls that reach it. The table in Cases covers the request's branches; the
// tests after it cover the plan's node, the log tags, the security list, and refused writes and
// reads. This constant is the password entry() gives to a new array.
constexpr const char* kPlainPassword = "Plain-Filer-Secret";

// The users of ArrayUsersFixture. Entries: 40 NetApp "filer" (unique
// identifier uuid-40), 41 IBM XIV "xiv1". Client 30 "nas" (host name
// nas.lan). Credential 8.
class ArraySaveRequest : public ArrayUsersFixture {
protected:
    // The order here is fixed: the key directory must be known before a password is sealed, and
    // the settings file must exist before the array peer is published into it. The base has to
    // come first, since the temporary directory and the database are used straight away.
    void SetUp() override {
        ArrayUsersFixture::SetUp();
        // Keeps the key material of this test inside the temporary directory. The variable has to
        // be set before the first password is sealed, or sealing and opening could look for their
        // key in different places.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        PasswordWrapper sealed(std::string("Credential-Secret"));
        // The sealed form is bound as a parameter, so its characters need no quoting. Credential 8
        // can be opened during a request, unlike credential 9 in some of the cases, whose password
        // column holds plain text that was never sealed.
        sql("INSERT INTO APP_Credential (id, name, userName, password) VALUES (8, 'login', 'svc', ?1)",
            {std::string(sealed.strongEncrypt())});
        m_settings = tempDir().file("platform.ini");
        // Creating the file truncates it, so this must stay ahead of publish(), which is handed
        // the same file; the other way round would wipe whatever publish() had put there.
        std::ofstream(m_settings) << "";
        // Only NetApp arrays that a test may call are published. The IBM XIV names are left out,
        // as the cases with that vendor expect no call to an array.
        m_arrays.publish({"filer", "filer2", "lun1"}, m_settings);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a variable left set would point later
        // tests at a directory that no longer belongs to them.
        unsetenv("KZ_KEY_DIR");
        ArrayUsersFixture::TearDown();
    }

    // The rows each case starts from.
    static void reset() {
        // The user rights set up by ArrayUsersFixture and the APP_Credential rows are not in this
        // list and live on from case to case. That is why a case that adds credential 9 uses
        // INSERT OR REPLACE. Deleting rows does not restart the id counters either, so new ids
        // keep climbing within a test.
        for (const char* table : {"SMControlHost", "SMArray", "SMArrayCtrlHostMap", "SMArrayAlias", "SMArrayController",
                                  "APP_ClientProp", "MMConfigs", "EvGuiAudits", "APP_CredentialAssoc"})
            sql(std::string("DELETE FROM ") + table);
        // The first two clients stay, since they are there before the test's own data; client 30
        // and any client created by an earlier case go.
        sql("DELETE FROM APP_Client WHERE id > 2");
        sql("INSERT INTO APP_Client (id, name, net_hostname, simOperatingSystemId) VALUES (30, 'nas', 'nas.lan', 3)");
        // Entry 40 starts with SMHostFlags 2, while the requests built by entry() carry no option.
        // A plain edit of entry 40 therefore clears the flag, which is what the audit line "NetApp
        // array option 2 removed" in the expected outcomes records. Both entries start without a
        // client and without a credential.
        sql("INSERT INTO SMControlHost (ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, SMHostName, "
            "SMHostUserName, SMHostPassword, SMHostFlags, UniqueIdentifier, ClientId, CredentialId) VALUES "
            "(40, 3, 'NetApp', 'filer', 'filer.lan', 'admin', '3', 2, 'uuid-40', 0, 0), "
            "(41, 9, 'IBM XIV', 'xiv1', 'xiv1.lan', 'admin', '3', 0, '', 0, 0)");
    }

    // Gives the peer good answers to the three questions the NetApp path asks: aliases, system
    // information and version. Each answer is a success flag, an error number, an error text and
    // the rows.
    void scriptOntap() {
        // The first field of the row is stored as AliasType and the second as AliasName, as the
        // expected SMArrayAlias rows show. The alias "filer2-a" does not match client 30's host
        // name "nas.lan", which the mismatch cases depend on.
        m_arrays.on("NetApp", "GetAliasList", {true, 0, "", {{"1", "filer2-a"}}});
        // The identifier is read from the fifth field: "uuid-2" is what turns up in the log and in
        // UniqueIdentifier. The single letters are fillers that make the row 13 fields long and
        // would show up if another field were read.
        m_arrays.on("NetApp", "GetSystemInformation",
                    {true, 0, "", {{"a", "b", "c", "d", "uuid-2", "f", "g", "h", "i", "j", "k", "l", "m"}}});
        // The preview cases expect this version back as their message, and an added NetApp array
        // stores it with its client.
        m_arrays.on("NetApp", "GetArrayVersion", {true, 0, "", {{"9.12"}}});
    }

    // An id of 0 makes the description an add and any other id an edit of that entry. The vendor's
    // 3 ends up in SnapShotEngineId and the control host follows from the name, so "filer" gives
    // "filer.lan", the same host that reset() stores for entry 40.
    static ArrayClientDetails entry(const std::string& vendor, const std::string& name, uint32_t id = 0) {
        ArrayClientDetails details;
        details.arrayAdd = id == 0;
        details.arrayInfo.vendor = {3, vendor};
        details.arrayInfo.array = {id, name};
        details.arrayInfo.controlHost = name + ".lan";
        // An add gets a password and an edit an empty one. save() reads the empty password as "not
        // typed", so a case that wants a typed password on an edit has to set it afterwards, as
        // withPassword does.
        details.arrayInfo.userPassword = {"admin", id == 0 ? kPlainPassword : ""};
        return details;
    }

    // The request as the console sends it: an edit without a new password
    // carries no password field; `permission`, when given, goes to user 7 in
    // the entry's security list.
    static XmlAnswer save(ArrayClientDetails details, uint32_t user = 1, int permission = 0) {
        EVGui::MMSMSetArrayDetailsReq request;
        // The structure is copied first and the security list added on top, because the list is
        // not part of the description that entry() builds.
        copyFromStructToXML(request, &details);
        // 0 stands for no security list, so permission number 0 itself cannot be asked for through
        // this helper.
        if (permission) grant(request, permission);
        std::string xml;
        request.serialize(xml);
        // Serializing writes the empty password as an attribute, so it has to be cut out of the
        // text. The first group keeps the tag up to the attribute and the rest of the element is
        // untouched. An edit with a typed password is left alone. Without the cut the request
        // would carry an empty password, which is not the same as carrying none.
        if (!details.arrayAdd && details.arrayInfo.userPassword.password.empty())
            xml = std::regex_replace(xml, std::regex(R"((<userPassword[^>]*) password="[^"]*")"), "$1");
        // The user comes from the envelope and not from the XML; the rights are checked against it
        // and the audit names it.
        Envelope envelope;
        envelope->userId = user;
        return callXmlText("onMsgMMSMSetArrayDetailsReq", xml, envelope);
    }

    // Builds the nested list from the inside out: one user, one permission, one association
    // holding both, and then the association hung into the request's array info. Existing fields
    // of the request are kept, so it has to run before the request is serialized.
    static void grant(EVGui::MMSMSetArrayDetailsReq& request, int permission) {
        KzEntities::GenericEntity holder, given;
        holder.setint64(KzEntities::GenericEntityFields::userId, 7);
        // The permission is sent as a plain number, here 50 or 70. It is stored as a bit position,
        // which TheSecurityAssociationsOfANewArray checks for 50.
        given.setint64(KzEntities::GenericEntityFields::permissionId, permission);
        App::SecurityPermissionSet permissions;
        permissions.setlistobject(App::SecurityPermissionSetFields::permissions,
                                  std::vector<KzEntities::GenericEntity>{given});
        App::SecurityAssociation association;
        association.setlistobject(App::SecurityAssociationFields::userOrGroup,
                                  std::vector<KzEntities::GenericEntity>{holder});
        // The permissions are filled before they are handed over, and the association likewise
        // before it goes into the list, so nothing depends on whether these setters keep a copy or
        // a reference.
        association.setObjectAccessor(App::SecurityAssociationFields::permissions, permissions);
        request.getObjectAccessor(true, EVGui::MMSMSetArrayDetailsReqFields::arrayInfo)
            ->getObjectAccessor(true, EVGui::MMSMArrayInfoFields::securityAssociations)
            ->setlistobject(App::SecurityAssociationForEntityListFields::associations,
                            std::vector<App::SecurityAssociation>{association});
    }

    // 2 right after reset(), for entries 40 and 41. A test that expects nothing to be saved
    // therefore checks for 2 and not for 0.
    static long long entries() { return number("SELECT count(*) FROM SMControlHost"); }

    // The file is shared with the peer and with the cases that append to it. A change takes effect
    // for a case once setSettingsFile is called on it again.
    std::string m_settings;
    // Lives as long as one test, so its script and its list of calls build up over all the cases
    // of a table. Checks on it must compare with a count taken earlier or filter the calls.
    StorageArrayPeer m_arrays;
};

// Runs one request per table row and compares it in full. The helpers below take a description by
// value and return the changed copy, so they can be nested around entry() to combine several
// changes in one row.
TEST_F(ArraySaveRequest, Cases) {
    // With flags at 1 the request only asks the array and reports. Nothing may be stored, but an
    // array that is already present is still refused, as the xiv1 row shows.
    auto preview = [](ArrayClientDetails e) {
        e.flags = 1;
        return e;
    };
    // Used only together with multi-site. A forced NetApp add is turned down there before the
    // rights are looked at, and the same add for another vendor goes on to the rights check.
    auto forced = [](ArrayClientDetails e) {
        e.forceAdd = true;
        return e;
    };
    // Client 30 is the one reset() creates, with the host name "nas.lan". Choosing a client stops
    // a new one from being made, but makes the request compare that host name with the array's
    // aliases.
    auto chosen = [](ArrayClientDetails e) {
        e.clientId = 30;
        return e;
    };
    // Array type 1 is stored as SMHostFlags 1. The array is then neither asked nor given a client
    // or snapshot rows, so the expected changes are one SMControlHost row and its audit.
    auto lun = [](ArrayClientDetails e) {
        e.arrayInfo.arrayType = 1;
        return e;
    };
    // Credential 8 is the one sealed in SetUp. Used on an edit, it makes the request compare it
    // with the credential already stored for the entry.
    auto withCredential = [](ArrayClientDetails e) {
        e.arrayInfo.credential.credentialId = 8;
        return e;
    };
    auto withControlHost = [](ArrayClientDetails e, const std::string& host) {
        e.arrayInfo.controlHost = host;
        return e;
    };
    // The field is passed as a pointer to a member, so one helper serves the description and the
    // unique identifier alike.
    auto withText = [](ArrayClientDetails e, std::string ArrayInfo::*field, const std::string& text) {
        e.arrayInfo.*field = text;
        return e;
    };
    // Takes any number, so a row can name credential 9, whose password cannot be opened, or 77,
    // which does not exist.
    auto withCredentialId = [](ArrayClientDetails e, int credential) {
        e.arrayInfo.credential.credentialId = credential;
        return e;
    };
    // A password that is not empty also stops save() from removing the attribute, so the edit
    // arrives with a password typed by the user.
    auto withPassword = [](ArrayClientDetails e, const std::string& password) {
        e.arrayInfo.userPassword.password = password;
        return e;
    };
    auto withUser = [](ArrayClientDetails e, const std::string& user) {
        e.arrayInfo.userPassword.userName = user;
        return e;
    };
    // Turns on the multi-site configuration by a row in MMConfigs. reset() empties that table, so
    // the switch lasts for one case only.
    auto multiSite = [] {
        sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_SNAP_MULTI_TENANT_SITE', 1)");
    };
    // Appends to the file so that the peer's own entries stay, and then loads it again. Captures
    // the fixture for the path of the file.
    auto ignoreMismatch = [this] {
        std::ofstream(m_settings, std::ios::app) << "[Rarazize]\nbIgnoreArrayAliasMismatch = true\n";
        KZPlatformInfo::setSettingsFile(m_settings);
    };
    // One request and all that is expected of it. The fields are filled by position in the table,
    // so a new field has to go into every row as well.
    struct Case {
        const char* name;
        ArrayClientDetails entry;
        uint32_t user;
        // Runs after reset() and after the good answers are scripted, so it can change the
        // starting rows as well as replace a single answer of the array.
        std::function<void()> setup;
        // False means only that this case adds no answers. reset() works on the database and
        // leaves the peer's script as earlier cases have set it.
        bool scripted;  // the ONTAP answers are there
        long code;
        // A function rather than a string, because an add answers with the id it was given, and
        // that id can be looked up only after the request has run.
        std::function<std::string()> text;
        // Holds even where the request fails: the case without aliases reaches the array and is
        // then refused, while a rights refusal must come before any call.
        bool reached;  // the array peer was called
        std::function<void()> check;
        std::string outcome;  // the run whole
    };
    // The rows depend on their order. Ids climb through the table: the added entries get 42, 43,
    // 44, 45, 46 and 47, and the created clients 31, 32 and 33. Setting lines appended by one case
    // stay in the file as well, so after "nas.lan" has been given an address, the later logs no
    // longer complain about it. Inserting, removing or moving a case that stores something changes
    // the expected texts below it.
    const Case cases[] = {
        {"a NetApp preview answers the version and saves nothing", preview(entry("NetApp", "filer2")), 1, nullptr, true,
         0, [] { return std::string("9.12"); }, true,
         [] {
             // Still the two entries from reset(): the version was fetched from the array, but
             // neither an entry nor a client was kept.
             EXPECT_EQ(entries(), 2);
             EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'filer2'"), 0);
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" errorMessage="9.12" />
rows: none
records: none
log:
error getArrayAliasList: Array [filer2] has unique identifier[uuid-2]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[nas.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[filer.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[xiv1.lan]. Err[no address (1)]
)"},
        {"a NetApp add answers its new id", entry("NetApp", "filer2"), 1, nullptr, true, 0,
         [] { return std::to_string(number("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = 'filer2'")); },
         true,
         [] {
             // The client is looked up by the array's name, since the answer carries the id of the
             // entry and not that of the client. The checks below then tie the entry and the
             // snapshot row to this same client.
             const long long client = number("SELECT id FROM APP_Client WHERE name = 'filer2'");
             // Clients 1 and 2 were there beforehand, so a greater id means the client was made by
             // this request. A missing client must not pass unnoticed either.
             EXPECT_GT(client, 2);
             EXPECT_EQ(number("SELECT ClientId FROM SMControlHost WHERE SMArrayId = 'filer2'"), client);
             EXPECT_EQ(number("SELECT count(*) FROM SMArray WHERE ArrayName = 'filer2' AND ClientId = ?1", {client}),
                       1);
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" errorMessage="42" />
rows:
+ APP_Client id=31 name=filer2 simOperatingSystemId=16 net_hostname=filer2 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=filer2
+ APP_ClientProp id=1 componentNameId=31 attrName=NAS Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=31 attrName=Version Info attrType=1 attrVal=16 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=31 attrName=NAS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=5 componentNameId=31 attrName=NAS Client Version attrType=1 attrVal=9.12 created=<time> modified=0 hjpId=0
+ SMArray Id=1 ClientId=31 ArrayName=filer2 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=<time> UpdateTime=<time> DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=2 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayAlias ControlHostId=42 AliasName=filer2-a AliasType=1
+ SMArrayCtrlHostMap Id=1 ArrayId=1 ControlHostId=42 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer2 SMHostIP= SMHostName=filer2.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=<sealed#1> SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-2 CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
+ UMUserandGroupEntityAssociation userId=1 groupId=0 providerId=0 capabilities=4259254222847 entityType=2009 objectId=31 ownerUserId=0
records:
audit operation=0x54000157 userId=1 entityType=3 entityId=31 text=NAS client added for a storage array
  messageId=0x550000CA text=0x550000CA (filer2)
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [NetApp]
  messageId=0x550006A1 text=Array [filer2]
  messageId=0x5500071F text=Control host [filer2.lan]
  messageId=0x55000721 text=User name [admin]
  messageId=0x5500071A text=NetApp array with no array options
  messageId=0x55000716 text=Description []
  messageId=0x5500071E text=Array flag 2 is off
log:
error getArrayAliasList: Array [filer2] has unique identifier[uuid-2]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[nas.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[filer.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[xiv1.lan]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [filer2]
error setArrayDetails: Completed configuration of array[filer2]
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[42] arrayId[filer2] clientId[31].
)"},
        {"an edit without a new password reaches nothing", entry("NetApp", "filer", 40), 1, nullptr, false, 0,
         [] { return std::string(); }, false, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-40 CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x55000719 text=NetApp array option 2 removed
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
        {"a NetApp edit without a stored unique identifier asks the array for it", entry("NetApp", "filer", 40), 1,
         [] { sql("UPDATE SMControlHost SET UniqueIdentifier = '' WHERE ControlHostId = 40"); }, true, 0,
         [] { return std::string(); }, true,
         [] { EXPECT_EQ(queryText("SELECT UniqueIdentifier FROM SMControlHost WHERE ControlHostId = 40"), "uuid-2"); },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
+ SMArrayAlias ControlHostId=40 AliasName=filer2-a AliasType=1
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-2 CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x55000719 text=NetApp array option 2 removed
log:
error getArrayAliasList: Array [filer] has unique identifier[uuid-2]
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
        {"a NetApp edit whose array cannot list its aliases", entry("NetApp", "filer", 40), 1,
         [this] {
             // An empty stored identifier is what makes a NetApp edit turn to the array. With
             // "uuid-40" left in place the same edit is stored without any call, as an earlier row
             // of this table shows.
             sql("UPDATE SMControlHost SET UniqueIdentifier = '' WHERE ControlHostId = 40");
             // The array reports failure with its own error 5. That number appears in the log
             // only; the request answers 1 with a text naming the array, and the entry stays as it
             // was.
             m_arrays.on("NetApp", "GetAliasList", {false, 5, "no aliases", {}});
         },
         false, 1, [] { return std::string("Failed to get aliases for array[filer]"); }, true,
         [] { EXPECT_EQ(queryText("SELECT UniqueIdentifier FROM SMControlHost WHERE ControlHostId = 40"), ""); },
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Failed to get aliases for array[filer]" />
rows: none
records: none
log:
error getArrayAliasList: Array returned error[5] while getting alias list.
error getArrayAliasList: Failed to get aliases for array[filer]
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Error in getting array aliases. Err[Failed to get aliases for array[filer]]
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:Failed to get aliases for array[filer]] returned from SetArrayDetails
)"},
        {"an edit under multi-site without a stored unique identifier keeps the stored client",
         entry("NetApp", "filer", 40), 1,
         [multiSite] {
             // Under multi-site the missing identifier does not send the edit to the array, so the
             // request succeeds although no answers are scripted for it.
             multiSite();
             // The entry is tied to client 30 beforehand, so the check below can tell a link that
             // was kept from one that was cleared by the edit.
             sql("UPDATE SMControlHost SET UniqueIdentifier = '', ClientId = 30 WHERE ControlHostId = 40");
         },
         false, 0, [] { return std::string(); }, false,
         [] { EXPECT_EQ(number("SELECT ClientId FROM SMControlHost WHERE ControlHostId = 40"), 30); },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=30 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=30 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x55000719 text=NetApp array option 2 removed
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
        {"a NetApp force add under multi-site, before the rights", forced(entry("NetApp", "filer2")), 7, multiSite,
         false, Msg::ForceAddUnderMultiSite, [] { return EvEvent().evPrintf(Msg::ForceAddUnderMultiSite); }, false,
         nullptr, R"(answer: xml, result 587207237
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="587207237" errorMessage="An array cannot be force added while the multi-site configuration is enabled." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[587207237:An array cannot be force added while the multi-site configuration is enabled.] returned from SetArrayDetails
)"},
        {"another vendor's force add under multi-site reaches the rights", forced(entry("IBM XIV", "xiv2")), 7,
         multiSite, false, 1,
         [] { return std::string("User does not have [Administrative Management] permission for this operation"); },
         false, nullptr, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="User does not have [Administrative Management] permission for this operation" />
rows: none
records: none
log:
error onMsgSetArrayDetails: User [7] does not have rights to add ControlHost: User [op] does not have the right to [Administrative Management] on [Halvorn [2]]
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:User does not have [Administrative Management] permission for this operation] returned from SetArrayDetails
)"},
        {"a vendor outside the table previewed", preview(entry("Acme", "acme")), 1, nullptr, false, 0,
         [] { return std::string(); }, false, [] { EXPECT_EQ(entries(), 2); }, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows: none
records: none
)"},
        {"the chosen client's host name is not an alias", chosen(entry("NetApp", "filer2")), 1, nullptr, true, 1,
         [] {
             // The arguments go in as array, client, host name, although the finished sentence
             // names the host before the client. The message picks them by position, so swapping
             // two of them here would swap the names in the expected text.
             EvEvent texts;
             texts << "filer2"
                   << "nas"
                   << "nas.lan";
             return texts.evPrintf(Msg::ArrayAliasClientMismatch);
         },
         true, [] { EXPECT_EQ(entries(), 2); }, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="The array [filer2] is not known by the host name [nas.lan] of client [nas]. Please verify the client host name and that this array belongs to this client." />
rows: none
records: none
log:
error getArrayAliasList: Array [filer2] has unique identifier[uuid-2]
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Adding array [filer2] for client [30,nas] failed to match the client hostname [nas.lan] against the array alias list. Please verify the client hostname is set properly and that this array is correct for this client.
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:The array [filer2] is not known by the host name [nas.lan] of client [nas]. Please verify the client host name and that this array belongs to this client.] returned from SetArrayDetails
)"},
        {"the chosen client's host name resolves to an alias", chosen(entry("NetApp", "filer2")), 1,
         [this] {
             // Gives the host name of client 30 an address through the settings, so the lookup
             // needs no real name server. The line stays in the file for the cases that follow.
             std::ofstream(m_settings, std::ios::app) << "[HostNames]\nnas.lan = 10.0.0.7\n";
             KZPlatformInfo::setSettingsFile(m_settings);
             // Replaces the good alias answer scripted just before. The new third field is the
             // address that "nas.lan" now resolves to, so the client matches by address although
             // its name is no alias. The address is also stored as an alias of its own, which
             // makes two SMArrayAlias rows.
             m_arrays.on("NetApp", "GetAliasList", {true, 0, "", {{"1", "filer2-a", "10.0.0.7"}}});
         },
         true, 0,
         [] { return std::to_string(number("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = 'filer2'")); },
         true, [] { EXPECT_EQ(number("SELECT ClientId FROM SMControlHost WHERE SMArrayId = 'filer2'"), 30); },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" errorMessage="43" />
rows:
+ APP_ClientProp id=6 componentNameId=30 attrName=NAS Client Type attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ SMArray Id=2 ClientId=30 ArrayName=filer2 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=<time> UpdateTime=<time> DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=2 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayAlias ControlHostId=43 AliasName=10.0.0.7 AliasType=1
+ SMArrayAlias ControlHostId=43 AliasName=filer2-a AliasType=1
+ SMArrayCtrlHostMap Id=2 ArrayId=2 ControlHostId=43 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMControlHost ControlHostId=43 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer2 SMHostIP= SMHostName=filer2.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=<sealed#1> SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=30 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-2 CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
records:
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [NetApp]
  messageId=0x550006A1 text=Array [filer2]
  messageId=0x5500071F text=Control host [filer2.lan]
  messageId=0x55000721 text=User name [admin]
  messageId=0x5500071A text=NetApp array with no array options
  messageId=0x55000716 text=Description []
  messageId=0x5500071E text=Array flag 2 is off
log:
error getArrayAliasList: Array [filer2] has unique identifier[uuid-2]
error setArrayDetails: Configuring Array entities for [filer2]
error setArrayDetails: Completed configuration of array[filer2]
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[43] arrayId[filer2] clientId[30].
)"},
        {"the mismatch ignored by the setting", chosen(entry("NetApp", "filer2")), 1, ignoreMismatch, true, 0,
         [] { return std::to_string(number("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = 'filer2'")); },
         true, [] { EXPECT_EQ(number("SELECT ClientId FROM SMControlHost WHERE SMArrayId = 'filer2'"), 30); },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" errorMessage="44" />
rows:
+ APP_ClientProp id=7 componentNameId=30 attrName=NAS Client Type attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ SMArray Id=3 ClientId=30 ArrayName=filer2 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=<time> UpdateTime=<time> DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=2 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayAlias ControlHostId=44 AliasName=filer2-a AliasType=1
+ SMArrayCtrlHostMap Id=3 ArrayId=3 ControlHostId=44 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMControlHost ControlHostId=44 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer2 SMHostIP= SMHostName=filer2.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=<sealed#1> SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=30 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-2 CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
records:
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [NetApp]
  messageId=0x550006A1 text=Array [filer2]
  messageId=0x5500071F text=Control host [filer2.lan]
  messageId=0x55000721 text=User name [admin]
  messageId=0x5500071A text=NetApp array with no array options
  messageId=0x55000716 text=Description []
  messageId=0x5500071E text=Array flag 2 is off
log:
error getArrayAliasList: Array [filer2] has unique identifier[uuid-2]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[filer.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[xiv1.lan]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [filer2]
error setArrayDetails: Completed configuration of array[filer2]
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[44] arrayId[filer2] clientId[30].
)"},
        {"an array stored under another entry, in preview too", preview(entry("IBM XIV", "xiv1")), 1, nullptr, false, 1,
         [] {
             // The first name is the array asked for and the second the entry already stored; here
             // they are the same. The request is a preview, so the refusal shows that the
             // duplicate check is not kept for real adds.
             return std::string(
                 "Array[xiv1] is already added in array management as [xiv1]. Multiple array "
                 "management entries for the same array cannot be added");
         },
         false, nullptr, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Array[xiv1] is already added in array management as [xiv1]. Multiple array management entries for the same array cannot be added" />
rows: none
records: none
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[filer.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[xiv1.lan]. Err[no address (1)]
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Array[xiv1] is already added in array management as [xiv1]. Multiple array management entries for the same array cannot be added
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:Array[xiv1] is already added in array management as [xiv1]. Multiple array management entries for the same array cannot be added] returned from SetArrayDetails
)"},
        {"array type 1: no discovery, no snapshot rows", lun(entry("NetApp", "lun1")), 1, nullptr, false, 0,
         [] { return std::to_string(number("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = 'lun1'")); },
         false, [] { EXPECT_EQ(number("SELECT count(*) FROM SMArray"), 0); }, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" errorMessage="45" />
rows:
+ SMControlHost ControlHostId=45 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=lun1 SMHostIP= SMHostName=lun1.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=<sealed#1> SMHostFlags=1 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
records:
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [NetApp]
  messageId=0x550006A1 text=Array [lun1]
  messageId=0x5500071F text=Control host [lun1.lan]
  messageId=0x55000721 text=User name [admin]
  messageId=0x5500071B text=NetApp array with array option 1
  messageId=0x55000716 text=Description []
  messageId=0x5500071E text=Array flag 2 is off
log:
error setArrayDetails: Configuring Array entities for [lun1]
error setArrayDetails: Completed configuration of array[lun1]
)"},
        {"an XIV array gets its pseudo client", entry("IBM XIV", "xiv2"), 1, nullptr, false, 0,
         [] { return std::to_string(number("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = 'xiv2'")); },
         false,
         [] {
             // XIV takes another way than NetApp: its client comes with a platform row, has no NAS
             // properties and brings no "NAS client added" audit.
             const long long client = number("SELECT id FROM APP_Client WHERE name = 'xiv2'");
             // The flag is set by a write of its own after the client has been created;
             // EachWriteOfAnAddRefusedInTurn shows that refusing this write gives up the whole
             // add.
             EXPECT_EQ(number("SELECT specialClientFlags FROM APP_Client WHERE id = ?1", {client}), 3);
             EXPECT_EQ(number("SELECT ClientId FROM SMControlHost WHERE SMArrayId = 'xiv2'"), client);
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" errorMessage="46" />
rows:
+ APP_Client id=32 name=xiv2 simOperatingSystemId=0 net_hostname=xiv2 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=3 displayName=xiv2
+ APP_Platform clientId=32 platformType=4 install_dir=N/A refTime=0
+ SMArray Id=4 ClientId=32 ArrayName=xiv2 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=<time> UpdateTime=<time> DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=2 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=4 ArrayId=4 ControlHostId=46 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMControlHost ControlHostId=46 SnapShotEngineId=3 SnapVendorName=IBM XIV SMArrayId=xiv2 SMHostIP= SMHostName=xiv2.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=<sealed#1> SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=32 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
records:
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [IBM XIV]
  messageId=0x550006A1 text=Array [xiv2]
  messageId=0x5500071F text=Control host [xiv2.lan]
  messageId=0x55000721 text=User name [admin]
  messageId=0x55000716 text=Description []
  messageId=0x5500071E text=Array flag 2 is off
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[filer.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[xiv1.lan]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [xiv2]
error setArrayDetails: Completed configuration of array[xiv2]
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[46] arrayId[xiv2] clientId[32].
)"},
        {"an add's names, control host and user stored without their blanks",
         withUser(withControlHost(entry("IBM XIV", " xiv2\t"), " xiv2.lan "), " admin "), 1, nullptr, false, 0,
         [] { return std::to_string(number("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = 'xiv2'")); },
         false,
         [] {
             // Joining the columns with a bar makes a leftover blank or tab visible at either end
             // of each value. Entries above 41 are those added since reset(), so the list must
             // hold exactly one line.
             EXPECT_EQ(column("SELECT SMArrayId || '|' || SMHostName || '|' || SMHostUserName FROM SMControlHost WHERE "
                              "ControlHostId > 41"),
                       (std::vector<std::string>{"xiv2|xiv2.lan|admin"}));
             // The trimmed name is used for the client too; otherwise the entry "xiv2" would be
             // tied to a client with a name that differs by its blanks.
             EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'xiv2'"), 1);
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" errorMessage="47" />
rows:
+ APP_Client id=33 name=xiv2 simOperatingSystemId=0 net_hostname=xiv2 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=3 displayName=xiv2
+ APP_Platform clientId=33 platformType=4 install_dir=N/A refTime=0
+ SMArray Id=5 ClientId=33 ArrayName=xiv2 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=<time> UpdateTime=<time> DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=2 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=5 ArrayId=5 ControlHostId=47 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMControlHost ControlHostId=47 SnapShotEngineId=3 SnapVendorName=IBM XIV SMArrayId=xiv2 SMHostIP= SMHostName=xiv2.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=<sealed#1> SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=33 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
records:
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [IBM XIV]
  messageId=0x550006A1 text=Array [xiv2]
  messageId=0x5500071F text=Control host [xiv2.lan]
  messageId=0x55000721 text=User name [admin]
  messageId=0x55000716 text=Description []
  messageId=0x5500071E text=Array flag 2 is off
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[filer.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[xiv1.lan]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [xiv2]
error setArrayDetails: Completed configuration of array[xiv2]
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[47] arrayId[xiv2] clientId[33].
)"},
        {"an edit to a stored credential reaches the array with the credential's login",
         withPassword(withCredential(entry("NetApp", "filer", 40)), "typed"), 1, nullptr, true, 0,
         [] { return std::string(); }, true,
         [this] {
             // Gathers each argument that is either the credential's user "svc" or the password
             // typed into the request. The list of calls covers the whole table so far, but no
             // earlier case uses either word, so what is found here comes from this request.
             std::vector<std::string> users;
             for (const ArrayPeerCall& call : m_arrays.calls())
                 for (const std::string& argument : call.arguments)
                     if (argument == "svc" || argument == "typed") users.push_back(call.call + " " + argument);
             // Needed because the loop below would pass on an empty list, that is, even if no
             // login had been seen at all.
             EXPECT_FALSE(users.empty());
             // Each collected text is the call's name, a blank and the argument, so the part after
             // the blank is compared. A "typed" among them would mean that the password from the
             // request was used instead of the credential's login.
             for (const std::string& user : users) EXPECT_EQ(user.substr(user.find(' ') + 1), "svc") << user;
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
+ APP_CredentialAssoc id=1 credentialId=8 entityType=153 entityId=40
+ SMArrayAlias ControlHostId=40 AliasName=filer2-a AliasType=1
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-40 CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-2 CreatedTime=NULL ModifiedTime=<time> CredentialId=1
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x550006A3 text=Kubernetes secret changed from [] to [login]
  messageId=0x55000719 text=NetApp array option 2 removed
log:
error getArrayAliasList: Array [filer] has unique identifier[uuid-2]
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
        {"an edit naming the credential it is stored with reaches nothing",
         withPassword(withCredential(entry("NetApp", "filer", 40)), "typed"), 1,
         [] {
             // Association 30 links credential 8 to entity 40 of type 153, the type under which
             // array entries are stored in these tables.
             sql("INSERT INTO APP_CredentialAssoc (id, credentialId, entityType, entityId) VALUES (30, 8, 153, 40)");
             // CredentialId holds the id of the association and not that of the credential: 30
             // here, although the credential is 8. The request has to follow the association
             // before it can tell that the credential is unchanged and the array need not be
             // asked.
             sql("UPDATE SMControlHost SET CredentialId = 30 WHERE ControlHostId = 40");
         },
         true, 0, [] { return std::string(); }, false, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-40 CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=30
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x55000719 text=NetApp array option 2 removed
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
        {"an edit naming another credential than the stored one reaches the array",
         withPassword(withCredential(entry("NetApp", "filer", 40)), "typed"), 1,
         [] {
             // The password of the old credential is not sealed, and the edit must still succeed,
             // so it is not needed in order to replace it. The name "other" is what the audit
             // reports as the former credential. REPLACE is used because credentials outlive
             // reset() and another case writes id 9 as well.
             sql("INSERT OR REPLACE INTO APP_Credential (id, name, userName, password) VALUES (9, 'other', 'svc9', "
                 "'not sealed')");
             sql("INSERT INTO APP_CredentialAssoc (id, credentialId, entityType, entityId) VALUES (30, 9, 153, 40)");
             // Points the entry at credential 9 while the request names 8. The change is stored by
             // deleting association 30 and adding 31, and the array is asked again because the
             // login has changed.
             sql("UPDATE SMControlHost SET CredentialId = 30 WHERE ControlHostId = 40");
         },
         true, 0, [] { return std::string(); }, true, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_CredentialAssoc id=30 credentialId=9 entityType=153 entityId=40
+ APP_CredentialAssoc id=31 credentialId=8 entityType=153 entityId=40
+ SMArrayAlias ControlHostId=40 AliasName=filer2-a AliasType=1
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-40 CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-2 CreatedTime=NULL ModifiedTime=<time> CredentialId=31
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x550006A3 text=Kubernetes secret changed from [other] to [login]
  messageId=0x55000719 text=NetApp array option 2 removed
log:
error getArrayAliasList: Array [filer] has unique identifier[uuid-2]
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
        {"an edit whose stored credential association is gone",
         withPassword(withCredential(entry("NetApp", "filer", 40)), "typed"), 1,
         [] { sql("UPDATE SMControlHost SET CredentialId = 55 WHERE ControlHostId = 40"); }, true, 524289,
         [] { return std::string("Failed to fetch credential Id from assoc Id [55]"); }, false, nullptr,
         R"(answer: xml, result 524289
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="524289" errorMessage="Failed to fetch credential Id from assoc Id [55]" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[524289:Failed to fetch credential Id from assoc Id [55]] returned from SetArrayDetails
)"},
        {"a stored credential whose password cannot be opened",
         withPassword(withCredentialId(entry("NetApp", "filer", 40), 9), "typed"), 1,
         [] {
             // The password is plain text where a sealed one is expected, so opening it fails and
             // the request ends with 1 before the array is reached. A credential that does not
             // exist gives the same message with another code, as the next row shows.
             sql("INSERT OR REPLACE INTO APP_Credential (id, name, userName, password) VALUES (9, 'broken', 'svc', "
                 "'not sealed')");
         },
         true, 1, [] { return std::string("Failed to fetch credentials from credential Id."); }, false, nullptr,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Failed to fetch credentials from credential Id." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:Failed to fetch credentials from credential Id.] returned from SetArrayDetails
)"},
        {"a credential that names none", withPassword(withCredentialId(entry("NetApp", "filer", 40), 77), "typed"), 1,
         nullptr, true, 524289, [] { return std::string("Failed to fetch credentials from credential Id."); }, false,
         nullptr, R"(answer: xml, result 524289
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="524289" errorMessage="Failed to fetch credentials from credential Id." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[524289:Failed to fetch credentials from credential Id.] returned from SetArrayDetails
)"},
        {"an add refused", entry("IBM XIV", "xiv2"), 7, nullptr, false, 1,
         [] { return std::string("User does not have [Administrative Management] permission for this operation"); },
         false, [] { EXPECT_EQ(entries(), 2); }, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="User does not have [Administrative Management] permission for this operation" />
rows: none
records: none
log:
error onMsgSetArrayDetails: User [7] does not have rights to add ControlHost: User [op] does not have the right to [Administrative Management] on [Halvorn [2]]
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:User does not have [Administrative Management] permission for this operation] returned from SetArrayDetails
)"},
        {"an edit refused", entry("NetApp", "filer", 40), 7, nullptr, false, 1,
         [] { return std::string("User does not have [Array Management] permission for this operation"); }, false,
         nullptr, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="User does not have [Array Management] permission for this operation" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): User [7] does not have rights to access ControlHost[40]: User [op] does not have the right to [Array Management] on [Storage array [40]]
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:User does not have [Array Management] permission for this operation] returned from SetArrayDetails
)"},
        {"an edit by a user with Array Management on the entry", entry("NetApp", "filer", 40), 8, nullptr, false, 0,
         [] { return std::string(); }, false, nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-40 CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x540002AB userId=8 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x55000719 text=NetApp array option 2 removed
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
        {"an edited entry that does not exist", entry("NetApp", "gone", 99), 1, nullptr, false, 100,
         [] { return std::string("Error in looking up ControlHost[99."); }, false, nullptr, R"(answer: xml, result 100
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="100" errorMessage="Error in looking up ControlHost[99." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Error in looking up ControlHost[99.
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[100:Error in looking up ControlHost[99.] returned from SetArrayDetails
)"},
        {"a credential the user may not use", withCredential(entry("NetApp", "filer", 40)), 8, nullptr, false, 1,
         [] { return std::string("User [8] does not have permission to use credential [8]"); }, false, nullptr,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="User [8] does not have permission to use credential [8]" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): User [8] does not have permission to use credential [8]
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:User [8] does not have permission to use credential [8]] returned from SetArrayDetails
)"},
        {"an array name longer than its column", entry("IBM XIV", std::string(4097, 'x')), 1, nullptr, false, 1,
         [] { return std::string("The array name is longer than 4096 characters."); }, false,
         [] { EXPECT_EQ(entries(), 2); }, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="The array name is longer than 4096 characters." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:The array name is longer than 4096 characters.] returned from SetArrayDetails
)"},
        {"a vendor name longer than its column", entry(std::string(513, 'v'), "xiv5"), 1, nullptr, false, 1,
         [] { return std::string("The vendor name is longer than 512 characters."); }, false,
         [] { EXPECT_EQ(entries(), 2); }, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="The vendor name is longer than 512 characters." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:The vendor name is longer than 512 characters.] returned from SetArrayDetails
)"},
        {"a control host longer than its column", withControlHost(entry("IBM XIV", "xiv5"), std::string(70000, 'h')), 1,
         nullptr, false, 1, [] { return std::string("The control host is longer than 4096 characters."); }, false,
         [] { EXPECT_EQ(entries(), 2); }, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="The control host is longer than 4096 characters." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:The control host is longer than 4096 characters.] returned from SetArrayDetails
)"},
        {"a user name longer than its column", withUser(entry("IBM XIV", "xiv5"), std::string(4097, 'u')), 1, nullptr,
         false, 1, [] { return std::string("The user name is longer than 4096 characters."); }, false,
         [] { EXPECT_EQ(entries(), 2); }, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="The user name is longer than 4096 characters." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:The user name is longer than 4096 characters.] returned from SetArrayDetails
)"},
        {"a description longer than its column",
         withText(entry("IBM XIV", "xiv5"), &ArrayInfo::description, std::string(4097, 'd')), 1, nullptr, false, 1,
         [] { return std::string("The description is longer than 4096 characters."); }, false,
         [] { EXPECT_EQ(entries(), 2); }, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="The description is longer than 4096 characters." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:The description is longer than 4096 characters.] returned from SetArrayDetails
)"},
        {"a unique identifier longer than its column",
         withText(entry("NetApp", "filer", 40), &ArrayInfo::uniqueIdentifier, std::string(4097, 'i')), 1, nullptr,
         false, 1, [] { return std::string("The unique identifier is longer than 4096 characters."); }, false,
         [] { EXPECT_EQ(queryText("SELECT UniqueIdentifier FROM SMControlHost WHERE ControlHostId = 40"), "uuid-40"); },
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="The unique identifier is longer than 4096 characters." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:The unique identifier is longer than 4096 characters.] returned from SetArrayDetails
)"},
    };
    // The calls that reached the peer. A session's "Close" is not counted: the
    // peer records it on its own thread, after the request may have been answered.
    const auto reaching = [this] {
        // Works on a copy of the list, so the count is taken over one fixed state even if the peer
        // records a further call meanwhile.
        const std::vector<ArrayPeerCall> calls = m_arrays.calls();
        return std::count_if(calls.begin(), calls.end(),
                             [](const ArrayPeerCall& call) { return call.call != "Close"; });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same rows, though not from the same id counters or settings
        // file.
        reset();
        // The peer's list is never cleared here, so a case is judged by whether the count has
        // grown since this point.
        const auto before = reaching();
        // The order matters: the general answers go in first and the case's own setup second, so a
        // setup can overrule one of them, as the case with the alias address does.
        if (c.scripted) scriptOntap();
        if (c.setup) c.setup();
        // Started after the setup, so the lines searched below belong to the request alone.
        EvLogCapture log;
        // Taken after the setup as well. Rows a case inserts or updates to prepare itself are thus
        // part of the starting state and do not appear among the expected changes.
        const RowSnapshot snapshot = RowSnapshot::take();
        XmlAnswer answer = save(c.entry, c.user);
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), snapshot.changesTo(RowSnapshot::take())),
                  c.outcome);
        // The same answer is checked twice: as exact text in the outcome, and by its fields here,
        // which gives a clearer message when only the code or the text is off.
        auto response = answer.decode<EVGui::GenericResp>();
        EXPECT_EQ(answer.result, c.code) << answer.xml;
        EXPECT_EQ(response.getint64(EVGui::GenericRespFields::errorCode), c.code);
        // Evaluated only now, since several rows look up the id that the request has just created.
        EXPECT_EQ(response.getstring(EVGui::GenericRespFields::errorMessage), c.text());
        // The comparison works both ways: a failing request must log this line with its message,
        // and a successful one must not log it.
        EXPECT_EQ(log.contains("Error controlling ArrayInfo Manager for Halvorn, Error [" + c.text() + "]"),
                  c.code != 0);
        EXPECT_EQ(reaching() > before, c.reached);
        if (c.check) c.check();
        // Loads the settings file again for the next case. It does not empty the file, so lines
        // appended by a setup remain in force.
        KZPlatformInfo::setSettingsFile(m_settings);
    }
}

// A NetApp preview with a plan and no recorded node goes through the
// plan's default node: its answer is the preview's, the array is not
// reached and nothing is saved.
TEST_F(ArraySaveRequest, APreviewWithAPlanGoesThroughThePlansNode) {
    reset();
    // The array is scripted to answer 9.12 although it must not be asked. Should the preview take
    // the direct way after all, it would get that version instead of failing, and the checks below
    // would tell the two apart.
    scriptOntap();
    sql("INSERT INTO APP_Client (id, name, net_hostname) VALUES (11, 'plannode', 'plannode.lan')");
    sql("INSERT INTO App_Plan (id) VALUES (5)");
    // The plan property names its node by client id: 11 is the client inserted above. That
    // client's host name is the one the peer is published under, which is how the request finds
    // it.
    sql("INSERT INTO App_PlanProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Default Brankel', "
        "'11', 0), (5, 'Storage Policy Id', '3', 0)");
    ClientPeer node;
    node.publish("plannode.lan", m_settings);
    NAS::NccBZ_GetVserverListResp reply;
    // The status code 0 marks the node's answer as good. The version 9.14 differs from the array's
    // scripted 9.12, so the message in the final answer shows who supplied it.
    reply.getObjectAccessor(true, NAS::NccBZ_GetVserverListRespFields::status)
        ->setint64(NAS::NccBZ_ResponseStatusFields::code, 0);
    reply.setstring(NAS::NccBZ_GetVserverListRespFields::arrayVersion, "9.14");
    std::string replyXml;
    reply.serialize(replyXml);
    // The node answers the configuration request with the message numbered one higher, carrying
    // the reply built above.
    node.on(kNasClientConfig, {ClientPeer::single(kNasClientConfig + 1, replyXml)});

    ArrayClientDetails details = entry("NetApp", "filer2");
    details.flags = 1;
    // The request is put together by hand here, because save() has no way to pass a plan. The
    // password needs no cutting out, since this is an add and carries one.
    EVGui::MMSMSetArrayDetailsReq request;
    copyFromStructToXML(request, &details);
    request.setint64(EVGui::MMSMSetArrayDetailsReqFields::planId, 5);
    std::string xml;
    request.serialize(xml);
    Envelope envelope;
    envelope->userId = 1;
    // Counted right before the request, so the check below that the number has not changed covers
    // this request only.
    const size_t calls = m_arrays.calls().size();
    XmlAnswer answer = callXmlText("onMsgMMSMSetArrayDetailsReq", xml, envelope);
    auto response = answer.decode<EVGui::GenericResp>();
    EXPECT_EQ(answer.result, 0) << answer.xml;
    EXPECT_EQ(response.getint64(EVGui::GenericRespFields::errorCode), 0);
    EXPECT_EQ(response.getstring(EVGui::GenericRespFields::errorMessage), "9.14");
    // Exactly one message may arrive at the node: none would mean that the plan was ignored, and
    // two that the preview asked twice.
    EXPECT_EQ(node.received().size(), 1u);
    EXPECT_EQ(m_arrays.calls().size(), calls);
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'filer2'"), 0);
}

// The request's line and the refusal of its rights carry the short tag for
// an add and the worker's signature for an edit.
TEST_F(ArraySaveRequest, TheLinesOfAnAddAndOfAnEditCarryTheirTags) {
    // This is the full signature of the function, which the log uses as the tag for an edit. It
    // has to match character for character, so a changed parameter list means changing this string
    // too.
    const std::string worker =
        "long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*)";
    struct Case {
        const char* name;
        ArrayClientDetails entry;
        std::vector<std::string> lines;  // tag and text of the request's line and the refusal
    };
    // Each case expects two lines in this order, the request's own and the refusal. Both requests
    // are sent as user 7, who may neither add an array nor edit entry 40, so the lines can be
    // compared without anything being stored.
    const Case cases[] = {
        {"an add",
         entry("IBM XIV", "xiv2"),
         {"onMsgSetArrayDetails: Adding array: Preview [false] ArrayName [xiv2] Vendor [IBM XIV] PlanId [0].",
          "onMsgSetArrayDetails: User [7] does not have rights to add ControlHost: "}},
        {"an edit",
         entry("NetApp", "filer", 40),
         {worker + ": Adding array: Preview [false] ArrayName [filer] Vendor [NetApp] PlanId [0].",
          worker + ": User [7] does not have rights to access ControlHost[40]: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        EvLogCapture log;
        // The result 1 confirms that the request was refused; without a refusal the second
        // expected line would never be written.
        EXPECT_EQ(save(c.entry, 7).result, 1);
        // A refusal's line without the security manager's text after "ControlHost...: ".
        std::vector<std::string> lines;
        // Picks two kinds of line and drops the rest. For a refusal, the search for the colon
        // starts at "does not have rights to" and the text is cut just behind it, so "...rights to
        // add ControlHost: User [op] does not..." becomes "...rights to add ControlHost: ". A
        // colon standing earlier in the line does not cut it short.
        for (const EvLogLine& line : log.lines())
            if (line.text.find("Adding array:") == 0)
                lines.push_back(line.tag + ": " + line.text);
            else if (const size_t at = line.text.find(" does not have rights to "); at != std::string::npos)
                lines.push_back(line.tag + ": " + line.text.substr(0, line.text.find(": ", at) + 2));
        EXPECT_EQ(lines, c.lines);
    }
}

// The security list goes to the new entry, so that user 7 may then edit it;
// a permission that cannot be given fails the request, which leaves nothing
// of itself, its pseudo client included.
TEST_F(ArraySaveRequest, TheSecurityAssociationsOfANewArray) {
    reset();
    // User 1 adds the array and passes permission 50 for user 7 along with it. The list is applied
    // to the entry that the same request creates.
    XmlAnswer added = save(entry("IBM XIV", "xiv3"), 1, 50);
    ASSERT_EQ(added.result, 0) << added.xml;
    const long long id = number("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = 'xiv3'");
    // A permission number is stored as a bit: 50 becomes 1 shifted left by 50. The shift needs a
    // 64-bit operand, since it would overflow a plain int.
    EXPECT_EQ(number("SELECT capabilities FROM UMUserandGroupEntityAssociation WHERE entityType = 153 AND "
                     "objectId = ?1 AND userId = 7",
                     {id}),
              int64_t{1} << 50);
    // The same user is refused on entry 40 in Cases, so the success here comes from the permission
    // just stored for this entry.
    XmlAnswer edited = save(entry("IBM XIV", "xiv3", static_cast<uint32_t>(id)), 7);
    EXPECT_EQ(edited.result, 0) << edited.xml;

    reset();
    // Number 70 has no place in a 64-bit mask. The request discovers this only after the client
    // and the entry have been written, so it puts the rollback to the test as well as the refusal.
    XmlAnswer refused = save(entry("IBM XIV", "xiv4"), 1, 70);
    EXPECT_EQ(refused.result, 1);
    EXPECT_EQ(refused.decode<EVGui::GenericResp>().getstring(EVGui::GenericRespFields::errorMessage),
              "Failed to set security associations for Array[xiv4]. Error[1:Permission [70] cannot be given on an "
              "entity]");
    // The failed step comes last, so entry, client and snapshot rows had been written by then and
    // must all have been taken back. Two entries are the ones from reset().
    EXPECT_EQ(entries(), 2);
    EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'xiv4'"), 0);
}

// An added XIV array, its pseudo client and snapshot rows are stored whole
// or not at all, under every write fault and every kill.
TEST_F(ArraySaveRequest, AnAddIsWholeOrNothing) {
    reset();
    // The lambda tells the fault runner whether the request failed, that is, whether it answered
    // with anything but 0. The runner repeats the request under the faults and compares what is
    // left in the database.
    RequestFaults faults([] { return save(entry("IBM XIV", "xiv5")).result != 0; });
    const RequestRun whole = expectWholeOrNothing(faults);
    // These counts are for the run without a fault. They make sure that "whole" really includes
    // the entry, the snapshot row and the client; otherwise an add that stored nothing would also
    // count as whole or nothing.
    EXPECT_EQ(whole.changes.addedTo("SMControlHost").size(), 1u);
    EXPECT_EQ(whole.changes.addedTo("SMArray").size(), 1u);
    EXPECT_EQ(whole.changes.addedTo("APP_Client").size(), 1u);
}

// An added XIV array with a security list, each of its writes refused in
// turn: each step's failure answered, nothing kept.
TEST_F(ArraySaveRequest, EachWriteOfAnAddRefusedInTurn) {
    reset();
    // The snapshot is taken inside the lambda, so each outcome lists the changes of its own run.
    // The request carries permission 50 to bring the security list's write into the sequence.
    std::map<int, std::string> outcomes = each_write_refused::outcomes([] {
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = save(entry("IBM XIV", "xiv6"), 1, 50);
        return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
    });
    outcomes.erase(0);  // the whole run: as the reads test's
    // The groups follow the order of the work: writes 1 to 3 create the pseudo client, 4 sets its
    // flags, 5 stores the entry, 6 to 8 write the snapshot rows and 9 the security list. The
    // answer differs by step, from -1 without a text to 19, SQLite's constraint error, with a full
    // message. Entry 42 and client 31 are named in the later groups alike, so each run starts from
    // the same rows.
    EXPECT_EQ(outcomes, byRead({{{1, 2, 3}, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" />
rows: none
records: none
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[nas.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[filer.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[xiv1.lan]. Err[no address (1)]
error EvAppMgr::createPseudoClient: Error [19] updating client data
error prepareArrayClients: Unable to createPseudoClient: The pseudo client [xiv6] could not be created.
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[-1:] returned from SetArrayDetails
)"},
                                {{4}, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" />
rows: none
records: none
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[nas.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[filer.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[xiv1.lan]. Err[no address (1)]
error prepareArrayClients: Failed to update specialClientFlags for ctrlHostName = [xiv6]
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[-1:] returned from SetArrayDetails
)"},
                                {{5}, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="The array could not be configured. Please check the log for details." />
rows: none
records: none
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[nas.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[filer.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[xiv1.lan]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [xiv6]
error setArrayDetails: Failed to configure array[xiv6]. DB Err[-1:write refused] Exiting...
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Error in configuring array[xiv6]
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[-1:The array could not be configured. Please check the log for details.] returned from SetArrayDetails
)"},
                                {{6, 7, 8}, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="write refused" />
rows: none
records: none
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[nas.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[filer.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[xiv1.lan]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [xiv6]
error setArrayDetails: Completed configuration of array[xiv6]
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[42] arrayId[xiv6] clientId[31].
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[1:write refused] returned from SetArrayDetails
)"},
                                {{9}, R"(answer: xml, result 19
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="19" errorMessage="Failed to set security associations for Array[xiv6]. Error[19:write refused]" />
rows: none
records: none
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[nas.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[filer.lan]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[xiv1.lan]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [xiv6]
error setArrayDetails: Completed configuration of array[xiv6]
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[42] arrayId[xiv6] clientId[31].
error long int EvAppMgr::onMsgSetArrayDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Failed to set security associations for Array[xiv6]. Error[19:write refused]
error long int EvAppMgr::onMsgMMSMSetArrayDetailsReq(MessageInfo*, std::string&): Error[19:Failed to set security associations for Array[xiv6]. Error[19:write refused]] returned from SetArrayDetails
)"}}));
}

// An add and an edit that asks the array for its unique identifier, with each
// of their reads denied in turn.
TEST_F(ArraySaveRequest, EachReadDeniedInTurn) {
    // The complete add as it is answered when no read is denied. It also stands for the reads 2, 3
    // and 7, whose denial does not change the result.
    const std::string kOutcome1 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" errorMessage="42" />
rows:
+ APP_Client id=31 name=xiv5 simOperatingSystemId=0 net_hostname=xiv5 client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=3 displayName=xiv5
+ APP_Platform clientId=31 platformType=4 install_dir=N/A refTime=0
+ SMArray Id=1 ClientId=31 ArrayName=xiv5 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=<time> UpdateTime=<time> DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=2 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=1 ArrayId=1 ControlHostId=42 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=IBM XIV SMArrayId=xiv5 SMHostIP= SMHostName=xiv5.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=<sealed#1> SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
records:
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [IBM XIV]
  messageId=0x550006A1 text=Array [xiv5]
  messageId=0x5500071F text=Control host [xiv5.lan]
  messageId=0x55000721 text=User name [admin]
  messageId=0x55000716 text=Description []
  messageId=0x5500071E text=Array flag 2 is off
)";
    // Outcomes 2 and 3 both come from the check whether the array or client already exists, and
    // differ only in the table that could not be read. If that check cannot be completed, the
    // request stops instead of assuming that there is no duplicate.
    const std::string kOutcome2 = R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Error in checking if Clients/Arrays exist. DB Err[-1:access to SMControlHost.ControlHostId is prohibited]" />
rows: none
records: none
)";
    const std::string kOutcome3 = R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Error in checking if Clients/Arrays exist. DB Err[-1:access to APP_Client.id is prohibited]" />
rows: none
records: none
)";
    // Failure while the pseudo client is being prepared: the code is -1 and the answer carries no
    // message. In the test of refused writes, the log is what names the step behind this same
    // answer.
    const std::string kOutcome4 = R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" />
rows: none
records: none
)";
    const std::string kOutcome5 = R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="The array could not be configured. Please check the log for details." />
rows: none
records: none
)";
    // The complete edit. The stored identifier is blank at the start, so the array is asked and
    // its alias and "uuid-2" are stored. The denials of reads 3 to 7 are expected to end the same
    // way.
    const std::string kOutcome6 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
+ SMArrayAlias ControlHostId=40 AliasName=filer2-a AliasType=1
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-2 CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x55000719 text=NetApp array option 2 removed
)";
    // 23 is SQLite's code for a denied access. Some steps pass it on as the result, while others
    // turn it into -1 or 1, so the code in the answer depends on the step that was denied.
    const std::string kOutcome7 = R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="23" errorMessage="Failed to get array info from db for array [filer]" />
rows: none
records: none
)";
    // The edit keeping its stored credential: stored without reaching the
    // array, the user name left to the credential.
    const std::string kKeptCredential = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-40 CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=30
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x55000719 text=NetApp array option 2 removed
)";
    // Scripted once for all cases and needed by the edits: the one without an identifier asks the
    // array, and the one with a credential does so when a read is denied and the credential looks
    // changed.
    scriptOntap();
    // An edit that names credential 8 and carries a typed password as well. With association 30 in
    // place the credential counts as unchanged, so the array is left alone as long as the reads
    // succeed.
    ArrayClientDetails kept = entry("NetApp", "filer", 40);
    kept.arrayInfo.credential.credentialId = 8;
    kept.arrayInfo.userPassword.password = "typed";
    const struct {
        const char* what;
        ArrayClientDetails entry;
        std::function<void()> setup;
        // Each item gives a first and a last read number and the answer expected when any read in
        // that range is denied; 0 stands for the run with none denied. The ranges run on without
        // gaps, so an additional read in the request shifts the numbers after it. A denied rights
        // check, read 1 in all three cases, is answered as a missing permission and never as a
        // grant.
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"an add",
         entry("IBM XIV", "xiv5"),
         nullptr,
         {{0, 0, kOutcome1},
          {1, 1, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="User does not have [Administrative Management] permission for this operation" />
rows: none
records: none
)"},
          {2, 3, kOutcome1},
          {4, 4, kOutcome2},
          {5, 5, kOutcome3},
          {6, 6, kOutcome4},
          {7, 7, kOutcome1},
          {8, 8, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" />
rows: none
records: none
)"},
          {9, 10, kOutcome4},
          {11, 11, kOutcome5},
          {12, 12, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="The array could not be configured. Please check the log for details." />
rows: none
records: none
)"},
          {13, 13, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Failed to get array info from db for array [xiv5]" />
rows: none
records: none
)"},
          {14, 14, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Failed to set array details." />
rows: none
records: none
)"},
          {15, 15, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="access to SMArray.Id is prohibited" />
rows: none
records: none
)"},
          {16, 16, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="access to SMArrayCtrlHostMap.Id is prohibited" />
rows: none
records: none
)"}}},
        {"an edit",
         entry("NetApp", "filer", 40),
         [] { sql("UPDATE SMControlHost SET UniqueIdentifier = '' WHERE ControlHostId = 40"); },
         {{0, 0, kOutcome6},
          {1, 1, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="User does not have [Array Management] permission for this operation" />
rows: none
records: none
)"},
          {2, 2, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Error in looking up ControlHost[40." />
rows: none
records: none
)"},
          {3, 7, kOutcome6},
          {8, 8, kOutcome2},
          {9, 9, kOutcome3},
          {10, 10, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Error in checking if Clients/Arrays exist. DB Err[-1:access to SMArrayAlias.ControlHostId is prohibited]" />
rows: none
records: none
)"},
          {11, 11, kOutcome7},
          {12, 12, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Failed to edit array details." />
rows: none
records: none
)"},
          {13, 13, kOutcome5},
          {14, 14, kOutcome7},
          {15, 15, R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="23" errorMessage="Failed to set array details." />
rows: none
records: none
)"}}},
        {"an edit keeping its stored credential",
         kept,
         [] {
             // Association 30 ties credential 8 to entry 40, the same arrangement as in the
             // corresponding case of Cases. The number 30 comes back in the message about read 5,
             // which is the one that looks up the association.
             sql("INSERT INTO APP_CredentialAssoc (id, credentialId, entityType, entityId) VALUES (30, 8, 153, 40)");
             sql("UPDATE SMControlHost SET CredentialId = 30 WHERE ControlHostId = 40");
         },
         {{0, 0, kKeptCredential},
          {1, 1, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="User does not have [Array Management] permission for this operation" />
rows: none
records: none
)"},
          {2, 2, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Error in looking up ControlHost[40." />
rows: none
records: none
)"},
          {3, 3, kKeptCredential},
          // The stored row unread is taken as none: the credential reads as
          // changed and the array is reached.
          {4, 4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
+ SMArrayAlias ControlHostId=40 AliasName=filer2-a AliasType=1
- SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-40 CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=40 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.lan SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-2 CreatedTime=NULL ModifiedTime=<time> CredentialId=30
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x55000719 text=NetApp array option 2 removed
)"},
          {5, 5, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Failed to fetch credential Id from assoc Id [30]" />
rows: none
records: none
)"},
          {6, 6, kKeptCredential},
          {7, 7, kOutcome2},
          {8, 8, kOutcome3},
          {9, 9, kOutcome7},
          {10, 10, R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="23" errorMessage="Failed to update Array Details" />
rows: none
records: none
)"},
          {11, 11, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Failed to update Array Details" />
rows: none
records: none
)"},
          {12, 12, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="-1" errorMessage="Failed to edit array details." />
rows: none
records: none
)"},
          {13, 13, kOutcome5},
          {14, 14, kOutcome7},
          {15, 16, R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="23" errorMessage="Failed to set array details" />
rows: none
records: none
)"},
          {17, 17, R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="23" errorMessage="Failed to set array details." />
rows: none
records: none
)"}}},
    };
    for (const auto& c : cases) {
        // Done once per case and not per denied read. The expected texts name entry 42 for several
        // read numbers, so the runs within a case must each begin from the rows prepared here.
        reset();
        if (c.setup) c.setup();
        each_read_denied::expectEachReadDenied(
            c.what,
            [&] {
                // Only the answer is returned from here; the rows and records in the expected
                // texts are not gathered by this lambda. The request is sent as user 1, the
                // default of save(), so a refusal for lack of rights can come only from the denied
                // read.
                const XmlAnswer answer = save(c.entry);
                return xmlAnswerText(answer.result, answer.xml);
            },
            c.outcomes);
    }
}

}  // namespace array_save_request_test
