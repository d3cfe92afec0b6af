/*
 * Sends external group requests through HandleUMDSMsg and checks the reply, the changed rows, the
 * audit records and the log. A GroupSpec describes the group, olderRequest and apiRequest turn it
 * into the XML of the two message sets, call sends that as a console user, and reply, code and
 * replyText decode the answer. The directory server is played by a DirectoryPeer, which settings
 * has to publish in the platform's settings file before a request is sent. Whole outcomes contain
 * the ids that were handed out, so they depend on what the same test stored before.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Security.h"
#include "framework/XmlErrors.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KzADuserInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "security/EvAppUMDS.h"
#include "tests/support/AdminAndClerkFixture.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace umds_group_operations_test {

namespace G = EVGui::UMDSGroupFields;
namespace AG = Api::UMDSGroupFields;

// The types are passed to the host beside the request text. The first two carry add, modify and
// delete of an external group, each in its own message set; the third only changes the local
// groups of an external group that is already stored.
constexpr unsigned long kOlderSet = 0x0D00061B, kApiSet = 0x76D78E79, kLocalGroups = 0x0D00061C;
// These are the values of operationType. Delete is 2 and modify is 3, which is easily mixed up, as
// the tests mostly run modify before delete.
constexpr long kAdd = 1, kDelete = 2, kModify = 3;
constexpr int kCorp = 4, kDown = 6, kAcme = 100;
// This is the one group the set-up stores, hence the group count of 1 after a refusal and the
// condition id <> 30 in the clean-ups. The first external group of a test gets 31.
constexpr long long kLaptopUsers = 30;

DirectoryContent corp() {
    DirectoryContent content;
    content.netBiosName = "CORP";
    content.groups = {{"Sales", "", "sales@corp.example", "{S-1}", {}}, {"Ops", "", "ops@corp.example", "{O-1}", {}}};
    return content;
}

// A group of either set: id, name, provider, and with the older set its
// additional settings.
struct GroupSpec {
    // Lets a case be written as {0, "Sales"}, with CORP as the provider when none is named. Adds
    // pass id 0, as the group has no id before it is stored.
    GroupSpec(long long groupId, std::string groupName, long long providerId = kCorp)
        : id(groupId), name(std::move(groupName)), provider(providerId) {}

    long long id;
    std::string name;
    long long provider;
    std::string email{}, guid{};  // as the request sends them (the directory's replace them)
    std::vector<EVGui::RegistryKeyInfo> settings;
    long long associationPermission = -1;  // none below 0
    std::vector<EVGui::UMDSLocalGroupOp> localOps;
};

// Builds an operation of type 1, which associates a local group. The group can be named by its id
// with an empty name or by its name with id 0; the tests use both forms and reach group 30 either
// way. An unknown name with id 0, such as Nobody, is answered with code 2.
EVGui::UMDSLocalGroupOp associate(long long id, const std::string& name) {
    EVGui::UMDSLocalGroupOp op;
    op.setint64(EVGui::UMDSLocalGroupOpFields::operationType, 1);
    // The pointer leads into op, so the two setters fill the operation that is returned and
    // nothing has to be set back into it.
    auto* group = op.getObjectAccessor<KzEntities::UserGroupEntity>(true, EVGui::UMDSLocalGroupOpFields::localGroup);
    group->setint64(KzEntities::UserGroupEntityFields::userGroupId, id);
    group->setstring(KzEntities::UserGroupEntityFields::userGroupName, name);
    return op;
}

// Providers: 4 CORP (directory on dc1), 6 DOWN (its machine does not
// answer), 100 the company Acme. Users: 1 the administrator (session 7), 9
// a clerk without rights (session 9). Group 30 "Laptop users" is local.
class UmdsGroupOperations : public AdminAndClerkFixture {
protected:
    void SetUp() override {
        AdminAndClerkFixture::SetUp();
        // The sealed password is bound once as ?1 and serves both directory providers. Acme has no
        // host and no login, so there is no directory its groups could be looked up in.
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled) VALUES "
            "(4, 'CORP', 'dc1.corp.example', 'admin', ?1, 2, 1), (6, 'DOWN', 'dc9.down.example', 'admin', ?1, 2, 1), "
            "(100, 'Acme', '', '', '', 5, 1)",
            {sealPassword("secret")});
        // Provider 0 makes the group local. It gets no row in UMDSgroups, which is why a test can
        // expect that table to be empty when an add has stored nothing.
        sql("INSERT INTO UMGroups (id, name, umdsProviderId) VALUES (30, 'Laptop users', 0)");
        settings(false);
    }

    // Writes the settings file that the requests of a test run with. With false the switch is not
    // written at all, rather than written as 0, so the usual case is also the one of a missing
    // setting.
    void settings(bool validationOff) {
        const std::string file = tempDir().file("platform.ini");
        // The last argument names the machine that is to be down. The connection to it is refused,
        // as the logs below show, so a case with provider 6 fails without waiting for a timeout.
        directory.publish({"dc1.corp.example"}, file, {"dc9.down.example"});
        // Opened after publish and for appending, so that the entries of the peer stay and the
        // section for the switch follows them.
        std::ofstream out(file, std::ios::app);
        if (validationOff) out << "[Rarazize]\nnDisableADGroupValidate = 1\n";
        // Closed before the path is handed on, as the text could otherwise still be in the
        // stream's buffer when the settings are read.
        out.close();
        KZPlatformInfo::setSettingsFile(file);
    }

    // Builds the request of the older set. An empty address, GUID or list and a negative
    // permission are left out instead of being sent empty. Id, name and provider are sent even
    // when they are 0 or empty, because several refusals are about exactly these values.
    static std::string olderRequest(long operation, const GroupSpec& spec) {
        EVGui::UMDSGroup group;
        group.setint64(G::groupId, spec.id);
        group.setstring(G::name, spec.name);
        if (!spec.email.empty()) group.setstring(G::email, spec.email);
        if (!spec.guid.empty()) group.setstring(G::guid, spec.guid);
        EVGui::UMDSProviderReference provider;
        provider.setint64(EVGui::UMDSProviderReferenceFields::providerId, spec.provider);
        // The name is CORP whatever the provider's id is. That is why the log for the unknown
        // provider speaks of name [CORP] and id[77], and why Acme's requests carry a name that is
        // not theirs.
        provider.setstring(EVGui::UMDSProviderReferenceFields::providerName, "CORP");
        group.setObjectAccessor(G::provider, provider);
        if (!spec.settings.empty()) group.setlistobject(G::additionalSettings, spec.settings);
        if (spec.associationPermission >= 0)
            group.setObjectAccessor(G::securityAssociations, associations(spec.associationPermission));
        EVGui::UMDSExternalGroupOpsReq request;
        request.setint64(EVGui::UMDSExternalGroupOpsReqFields::operationType, operation);
        request.setObjectAccessor(EVGui::UMDSExternalGroupOpsReqFields::group, group);
        // The operations on local groups belong to the request and not to the group, unlike the
        // settings and the security associations set above.
        if (!spec.localOps.empty())
            request.setlistobject(EVGui::UMDSExternalGroupOpsReqFields::localGroupOps, spec.localOps);
        return request.getSerializedXMLString(true);
    }

    // Builds the same request in the Api set. The GUID, the settings and the local group
    // operations of the spec are not carried over, so a case that needs them has to use the older
    // set. No provider name is sent either, hence Domain[] in the log where the older set has
    // Domain[CORP].
    static std::string apiRequest(long operation, const GroupSpec& spec) {
        Api::UMDSGroup group;
        group.setint64(AG::groupId, spec.id);
        group.setstring(AG::name, spec.name);
        if (!spec.email.empty()) group.setstring(AG::email, spec.email);
        Api::UMDSProviderReference provider;
        provider.setint64(Api::UMDSProviderReferenceFields::providerId, spec.provider);
        group.setObjectAccessor(AG::provider, provider);
        if (spec.associationPermission >= 0)
            group.setObjectAccessor(AG::securityAssociations, associations(spec.associationPermission));
        Api::UMDSExternalGroupOpsReq request;
        request.setint64(Api::UMDSExternalGroupOpsReqFields::operationType, operation);
        request.setObjectAccessor(Api::UMDSExternalGroupOpsReqFields::group, group);
        return request.getSerializedXMLString(true);
    }

    // User 9 gets permission `permission` on the group.
    static App::SecurityAssociationForEntityList associations(long long permission = 3) {
        // The message is nested: the list holds one association, which pairs a list of users or
        // groups with a permission set, which in turn holds a list of permissions. It is filled
        // from the inside out, since each setter is given a finished object.
        App::SecurityAssociationForEntityList list;
        list.setint64(App::SecurityAssociationForEntityListFields::associationsOperationType, 1);
        App::SecurityAssociation association;
        // The same entity class serves for both ends. What an entity stands for depends on the
        // field that is filled, userId in the one and permissionId in the other.
        KzEntities::GenericEntity user, granted;
        user.setint64(KzEntities::GenericEntityFields::userId, 9);
        association.setlistobject(App::SecurityAssociationFields::userOrGroup,
                                  std::vector<KzEntities::GenericEntity>{user});
        granted.setint64(KzEntities::GenericEntityFields::permissionId, permission);
        App::SecurityPermissionSet permissions;
        permissions.setlistobject(App::SecurityPermissionSetFields::permissions,
                                  std::vector<KzEntities::GenericEntity>{granted});
        association.setObjectAccessor(App::SecurityAssociationFields::permissions, permissions);
        list.setlistobject(App::SecurityAssociationForEntityListFields::associations,
                           std::vector<App::SecurityAssociation>{association});
        return list;
    }

    // The type is given to the host explicitly, so it is not taken from the root element of the
    // text. User and session default to the administrator's; a call as the clerk has to pass 9 for
    // both, as session 9 is the clerk's.
    XmlAnswer call(unsigned long type, const std::string& request, uint32_t user = 1, uint32_t session = 7) {
        Envelope envelope;
        envelope.console(user, session);
        return callXmlText("HandleUMDSMsg", request, envelope, {type});
    }

    static KZGui::GenericResp reply(const XmlAnswer& answer) {
        KZGui::GenericResp response;
        // This is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
        // value. After a failed decode the test therefore goes on, and the printed XML tells what
        // came instead of a generic response.
        EXPECT_EQ(response.unserialize(answer.xml), 0) << answer.xml;
        return response;
    }
    static long code(const XmlAnswer& answer) {
        return static_cast<long>(reply(answer).getint64(KZGui::GenericRespFields::errorCode));
    }
    static std::string replyText(const XmlAnswer& answer) {
        return reply(answer).getstring(KZGui::GenericRespFields::errorMessage);
    }
    // Takes the expected text from the catalogue by its id, without arguments, so that a changed
    // wording does not break the checks that use it. The whole outcomes do spell the wording out
    // and have to be changed with it.
    static std::string catalogue(unsigned long id) { return EvEvent().evPrintf(id); }
    static long long audits(unsigned long operation) {
        return number("SELECT COUNT(*) FROM EvGuiAudits WHERE operation = ?1", {static_cast<long long>(operation)});
    }
    // Gives id|provider|address|GUID|name, the last from UMDSgroups. The left join keeps a group
    // without a row there and shows it as "-". Each column that may be null goes through ifnull,
    // since joining a null with || would make the whole line null. A name that is not stored gives
    // an empty text, which the tests read as "no such group".
    static std::string group(const std::string& name) {
        return queryText(
            "SELECT g.id || '|' || g.umdsProviderId || '|' || ifnull(g.email, '') || '|' || ifnull(g.GUID, '') "
            "|| '|' || ifnull(d.name, '-') FROM UMGroups g LEFT JOIN UMDSgroups d ON d.id = g.id "
            "WHERE g.name = ?1",
            {name});
    }

    // The peer is built with the fixture, before SetUp publishes it, and its content can be
    // replaced while a test runs.
    DirectoryPeer directory{corp()};
};

// The whole outcome of `run`, which keeps its answer: the answer, the rows it
// changed and its records.
template <class Run>
std::string wholeOutcome(XmlAnswer& answer, Run&& run) {
    // Old records are dropped and the rows are captured right before the run, so that the text
    // covers this one call. The answer leaves through the reference because the return value is
    // the text, and the callers go on to decode it. A second run starts from the rows the first
    // one left.
    forgetRecords();
    const RowSnapshot before = RowSnapshot::take();
    answer = run();
    return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
}

// Follows one group from its add to its delete. The steps build on each other: the modify and the
// delete use the id the add stored, and the association and the setting made by the add must
// survive the modify so that the delete has something to remove.
TEST_F(UmdsGroupOperations, AddModifyAndDeleteInTheOlderSet) {
    GroupSpec sales{0, "Sales"};
    // Only the id is sent. The audit text still says "Laptop users", so the name in it comes from
    // the stored group and not from the request.
    sales.localOps = {associate(kLaptopUsers, "")};
    EVGui::RegistryKeyInfo key;
    key.setstring(EVGui::RegistryKeyInfoFields::keyName, "nLaptopSetting");
    key.setstring(EVGui::RegistryKeyInfoFields::value, "1");
    sales.settings = {key};
    XmlAnswer added;
    EXPECT_EQ(wholeOutcome(added, [&] { return call(kOlderSet, olderRequest(kAdd, sales)); }), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
+ KzEntityRegistryKeys id=1 entityType=15 entityId=31 keyPath= keyName=nLaptopSetting valueType= value=1 protectedValue= comment= modified=<time>
+ UMDSLocalGroupExternalGroups externalGroupId=31 localGroupId=30
+ UMDSgroups id=31 umdsProviderId=4 enabled=1 name=Sales description= email=sales@corp.example lastCredSetTime=0 oldId=0
+ UMGroups id=31 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name=Sales description= origHJId=0 GUID={S-1} umdsProviderId=4 email=sales@corp.example lastCredSetTime=0
records:
audit operation=0x54000129 userId=1 text=External group added
  messageId=0x550000D6 text=External group [Sales]
  text2=<EVGui_UMDSLocalGroupsForExternalGroup email="sales@corp.example" guid="{S-1}"><externalGroup userGroupId="31" userGroupName="Sales" /><provider providerId="4" providerName="CORP" /><localGroups userGroupId="30" userGroupName="Laptop users" /></EVGui_UMDSLocalGroupsForExternalGroup> text=0x00000000
log:
error EvAppUMDS::returnGenericResp: Error [0] []
)");
    ASSERT_EQ(added.result, 0) << added.xml;
    EXPECT_EQ(code(added), 0) << replyText(added);
    const long long id = number("SELECT id FROM UMGroups WHERE name = 'Sales'");
    EXPECT_EQ(group("Sales"), std::to_string(id) + "|4|sales@corp.example|{S-1}|Sales");
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSLocalGroupExternalGroups WHERE externalGroupId = ?1 AND "
                     "localGroupId = ?2",
                     {id, kLaptopUsers}),
              1);
    // The setting is tied to the group by entity type 15 and the group's id, the same pair that a
    // security association is stored under.
    EXPECT_EQ(number("SELECT COUNT(*) FROM KzEntityRegistryKeys WHERE entityType = 15 AND entityId = ?1", {id}), 1);
    // The group's properties as its audit records give them.
    const auto properties = [id](const std::string& email) {
        return "<EVGui_UMDSLocalGroupsForExternalGroup email=\"" + email +
               "\" guid=\"{S-1}\"><externalGroup userGroupId=\"" + std::to_string(id) +
               "\" userGroupName=\"Sales\" /><provider providerId=\"4\" providerName=\"CORP\" /><localGroups "
               "userGroupId=\"30\" userGroupName=\"Laptop users\" /></EVGui_UMDSLocalGroupsForExternalGroup>";
    };
    // This line is the same in all three records, as the name does not change. Only the add and
    // the modify are followed by a line with the difference of the properties.
    const std::string named = "  550000D6 0 0 External group [Sales]";
    // The add's difference is against an empty text.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000129 user 1 entity 0:0", named,
                                        "  0 0 0 [|" + properties("sales@corp.example") + "] 0x00000000"}));
    forgetRecords();

    sales.id = id;
    // The lists are emptied so that the modify does not mention them. The outcome below has no row
    // of the association or of the setting, which shows that leaving them out keeps them and does
    // not remove them.
    sales.localOps.clear();
    sales.settings.clear();
    // Only the directory changes here, while the request still sends no address. The new address
    // in the rows therefore shows that a modify reads the directory again. The GUID stays {S-1},
    // as only the address of the first group is replaced.
    directory.set([] {
        DirectoryContent content = corp();
        content.groups[0].email = "sales-team@corp.example";
        return content;
    }());
    XmlAnswer modified;
    // The record holds the old properties in text1 and the new ones in text2, so the old ones have
    // to be read before the rows are updated. The address is kept in UMDSgroups and in UMGroups,
    // and both rows must change together, or the two would disagree.
    EXPECT_EQ(wholeOutcome(modified, [&] { return call(kOlderSet, olderRequest(kModify, sales)); }),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
- UMDSgroups id=31 umdsProviderId=4 enabled=1 name=Sales description= email=sales@corp.example lastCredSetTime=0 oldId=0
+ UMDSgroups id=31 umdsProviderId=4 enabled=1 name=Sales description= email=sales-team@corp.example lastCredSetTime=0 oldId=0
- UMGroups id=31 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name=Sales description= origHJId=0 GUID={S-1} umdsProviderId=4 email=sales@corp.example lastCredSetTime=0
+ UMGroups id=31 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name=Sales description= origHJId=0 GUID={S-1} umdsProviderId=4 email=sales-team@corp.example lastCredSetTime=0
records:
audit operation=0x5400012A userId=1 text=External group modified
  messageId=0x550000D6 text=External group [Sales]
  text1=<EVGui_UMDSLocalGroupsForExternalGroup email="sales@corp.example" guid="{S-1}"><externalGroup userGroupId="31" userGroupName="Sales" /><provider providerId="4" providerName="CORP" /><localGroups userGroupId="30" userGroupName="Laptop users" /></EVGui_UMDSLocalGroupsForExternalGroup> text2=<EVGui_UMDSLocalGroupsForExternalGroup email="sales-team@corp.example" guid="{S-1}"><externalGroup userGroupId="31" userGroupName="Sales" /><provider providerId="4" providerName="CORP" /><localGroups userGroupId="30" userGroupName="Laptop users" /></EVGui_UMDSLocalGroupsForExternalGroup> text=0x00000000
log:
error EvAppUMDS::returnGenericResp: Error [0] []
)");
    EXPECT_EQ(code(modified), 0) << replyText(modified);
    EXPECT_EQ(group("Sales"), std::to_string(id) + "|4|sales-team@corp.example|{S-1}|Sales");
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{"5400012A user 1 entity 0:0", named,
                                                          "  0 0 0 [" + properties("sales@corp.example") + "|" +
                                                              properties("sales-team@corp.example") + "] 0x00000000"}));
    forgetRecords();

    XmlAnswer deleted;
    // One request removes four rows: the setting, the association and the group's row in both
    // tables. The local group 30 itself stays. The record names the group but holds neither text
    // of its properties.
    EXPECT_EQ(wholeOutcome(deleted, [&] { return call(kOlderSet, olderRequest(kDelete, sales)); }),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
- KzEntityRegistryKeys id=1 entityType=15 entityId=31 keyPath= keyName=nLaptopSetting valueType= value=1 protectedValue= comment= modified=<time>
- UMDSLocalGroupExternalGroups externalGroupId=31 localGroupId=30
- UMDSgroups id=31 umdsProviderId=4 enabled=1 name=Sales description= email=sales-team@corp.example lastCredSetTime=0 oldId=0
- UMGroups id=31 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name=Sales description= origHJId=0 GUID={S-1} umdsProviderId=4 email=sales-team@corp.example lastCredSetTime=0
records:
audit operation=0x5400004C userId=1 text=External group deleted
  messageId=0x550000D6 text=External group [Sales]
log:
error EvAppUMDS::returnGenericResp: Error [0] []
)");
    EXPECT_EQ(code(deleted), 0) << replyText(deleted);
    EXPECT_EQ(group("Sales"), "");
    EXPECT_EQ(number("SELECT COUNT(*) FROM KzEntityRegistryKeys WHERE entityType = 15 AND entityId = ?1", {id}), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSLocalGroupExternalGroups"), 0);
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{"5400004C user 1 entity 0:0", named}));
}

// A refusal is an ordinary answer: the call returns 0 and the reason is in the generic response.
// No row may change and nothing may be audited. Each case is checked by its code and text in the
// loop and once more as a whole against the list at the end, so a new case needs an entry in both
// places.
TEST_F(UmdsGroupOperations, RefusalsAndTheirReplies) {
    struct Case {
        const char* name;
        unsigned long type;
        long operation;
        GroupSpec group;
        long code;
        // Left empty where the loop does not compare the text. The clerk's refusal is such a case,
        // as its text names the user, the right and the entity; the whole outcome still covers it.
        std::string text;
        // The defaults keep most cases short. As the members are filled in order, a case with
        // another user has to write the validation flag as well, as "no right" does with false, 9.
        bool validationOff = false;
        uint32_t user = 1;
    };
    const std::string notInDirectory = catalogue(Msg::GroupNotInDirectory);
    // Not being in the directory and not reaching the directory are answered with the same code,
    // 0xA0001, which the outcomes show as 655361. Only the text tells them apart, so these cases
    // must compare it. The machine and the cause of a failed connection are in the log and not in
    // the reply.
    const std::string unreachable = catalogue(Msg::RequestNotCompleted);
    // The cases also fix the order of the checks. With an empty name and the provider that is
    // down, the Api set answers the failed connection, so it connects first; with CORP, which
    // answers, the same name gets GroupNameEmpty. The older set refuses an empty name even for a
    // company. A delete reaches the directory as well: it fails there for provider 6, whereas with
    // the validation off or for a company it gets as far as the missing group 55 and answers 2.
    const std::vector<Case> cases{
        {"provider id 0", kOlderSet, kAdd, {0, "Sales", 0}, kXmlDispatchFailed, catalogue(Msg::GUIMSG_GENERIC_FAILURE)},
        {"no right", kOlderSet, kAdd, {0, "Sales"}, kXmlRightsRefused, "", false, 9},
        {"empty name, older set", kOlderSet, kAdd, {0, ""}, Msg::GroupNameEmpty, catalogue(Msg::GroupNameEmpty)},
        {"empty name for a company, older set",
         kOlderSet,
         kAdd,
         {0, "", kAcme},
         Msg::GroupNameEmpty,
         catalogue(Msg::GroupNameEmpty)},
        {"empty name, Api set, after the connection", kApiSet, kAdd, {0, "", kDown}, 0xA0001, unreachable},
        {"whole name in the older set", kOlderSet, kAdd, {0, "CORP\\Sales"}, 0xA0001, notInDirectory},
        {"not in the directory", kApiSet, kAdd, {0, "Nobody"}, 0xA0001, notInDirectory},
        {"modify of a group the directory no longer has", kOlderSet, kModify, {55, "Nobody"}, 0xA0001, notInDirectory},
        {"delete, directory unreachable", kOlderSet, kDelete, {55, "Sales", kDown}, 0xA0001, unreachable},
        {"delete, unreachable, Api set", kApiSet, kDelete, {55, "Sales", kDown}, 0xA0001, unreachable},
        {"delete, validation off", kOlderSet, kDelete, {55, "Sales", kDown}, 2, "Group [55] does not exist.", true},
        {"delete for a company", kOlderSet, kDelete, {55, "Sales", kAcme}, 2, "Group [55] does not exist."},
        {"unknown provider", kOlderSet, kAdd, {0, "Sales", 77}, 100, catalogue(Msg::EntryNotReadOrCreated)},
        {"empty name, Api set, once connected",
         kApiSet,
         kAdd,
         {0, ""},
         Msg::GroupNameEmpty,
         catalogue(Msg::GroupNameEmpty)},
    };
    // Each refusal whole: its answer, the rows it changed and its records, in the order of the cases.
    std::vector<std::string> outcomes;
    for (const Case& c : cases) {
        // Written for each case, since the one with the validation off is followed by others that
        // run with it on.
        settings(c.validationOff);
        const std::string request =
            c.type == kApiSet ? apiRequest(c.operation, c.group) : olderRequest(c.operation, c.group);
        forgetRecords();
        // Captured when the settings and the request are ready, so that the outcome holds nothing
        // but the effect of the call.
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = call(c.type, request, c.user, c.user == 1 ? 7 : 9);
        outcomes.push_back(
            outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())));
        // Ends the whole test, before the answer is decoded as a generic response.
        ASSERT_EQ(answer.result, 0) << c.name;
        EXPECT_EQ(code(answer), c.code) << c.name;
        if (!c.text.empty()) {
            EXPECT_EQ(replyText(answer), c.text) << c.name;
        }
        // The one group is Laptop users. The counts can be absolute although the cases share a
        // database, because a case that stores anything fails right here.
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMGroups"), 1) << c.name;
        EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 0) << c.name;
    }
    // The log lines name the handler that served the request, so the list also shows which message
    // set was at work. A refusal for a missing right and the delete for a company leave no line of
    // the handler, only that of returnGenericResp. A name with a backslash appears here with two,
    // as the outcome text doubles it.
    EXPECT_EQ(outcomes, (std::vector<std::string>{
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="720902" errorMessage="OPERATION FAILED: Please check logs for more details." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_UMDSExternalGroupOpsReq: UMDSProviderId sent by GUI is 0. Hence can't add external groups.
error EvAppUMDS::returnGenericResp: Error [720902] [OPERATION FAILED: Please check logs for more details.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="720901" errorMessage="User [clerk] does not have the right to [Administrative Management] on [Halvorn [2]]" f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::returnGenericResp: Error [720901] [User [clerk] does not have the right to [Administrative Management] on [Halvorn [2]]]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587205108" errorMessage="The name of the group cannot be empty." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_UMDSExternalGroupOpsReq: Group name cannot be empty
error EvAppUMDS::returnGenericResp: Error [587205108] [The name of the group cannot be empty.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587205108" errorMessage="The name of the group cannot be empty." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_UMDSExternalGroupOpsReq: Group name cannot be empty
error EvAppUMDS::returnGenericResp: Error [587205108] [The name of the group cannot be empty.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="655361" errorMessage="The request could not be completed." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_ApiUMDSExternalGroupOpsReq: Error[Directory server [dc9.down.example]: cannot connect to client machine 'dc9.down.example' at 127.0.0.1:1: Connection refused] initializing connection to AD server
error EvAppUMDS::returnGenericResp: Error [655361] [The request could not be completed.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="655361" errorMessage="The group does not exist in the directory of its provider." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_UMDSExternalGroupOpsReq: Group[CORP\\Sales] does not exist in Domain[CORP].  Group Not Added.
error EvAppUMDS::returnGenericResp: Error [655361] [The group does not exist in the directory of its provider.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="655361" errorMessage="The group does not exist in the directory of its provider." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_ApiUMDSExternalGroupOpsReq: Group[Nobody] does not exist in Domain[].  Group Not Added.
error EvAppUMDS::returnGenericResp: Error [655361] [The group does not exist in the directory of its provider.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="655361" errorMessage="The group does not exist in the directory of its provider." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_UMDSExternalGroupOpsReq: Group[Nobody] does not exist in Domain[CORP].  Group Not Added.
error EvAppUMDS::returnGenericResp: Error [655361] [The group does not exist in the directory of its provider.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="655361" errorMessage="The request could not be completed." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_UMDSExternalGroupOpsReq: Error[Directory server [dc9.down.example]: cannot connect to client machine 'dc9.down.example' at 127.0.0.1:1: Connection refused] initializing connection to AD server
error EvAppUMDS::returnGenericResp: Error [655361] [The request could not be completed.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="655361" errorMessage="The request could not be completed." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_ApiUMDSExternalGroupOpsReq: Error[Directory server [dc9.down.example]: cannot connect to client machine 'dc9.down.example' at 127.0.0.1:1: Connection refused] initializing connection to AD server
error EvAppUMDS::returnGenericResp: Error [655361] [The request could not be completed.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="2" errorMessage="Group [55] does not exist." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_UMDSExternalGroupOpsReq: nDisableADGroupValidate is set. External Group Validation will be skipped.
error EvAppUMDS::returnGenericResp: Error [2] [Group [55] does not exist.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="2" errorMessage="Group [55] does not exist." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::returnGenericResp: Error [2] [Group [55] does not exist.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="100" errorMessage="The requested entry could not be read or created." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_UMDSExternalGroupOpsReq: Could not find entry for provider with name [CORP] and id[77] (no more rows).
error EvAppUMDS::returnGenericResp: Error [100] [The requested entry could not be read or created.]
)",
                            R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587205108" errorMessage="The name of the group cannot be empty." f3_6="0" f4_7="" />
rows: none
records: none
log:
error EvAppUMDS::handle_ApiUMDSExternalGroupOpsReq: Group name cannot be empty
error EvAppUMDS::returnGenericResp: Error [587205108] [The name of the group cannot be empty.]
)",
                        }));
}

// The company's groups reach the procedure unchecked by a directory: a
// name, address or GUID its columns cannot hold is refused whole, and a
// modify so refused keeps the group as it was.
TEST_F(UmdsGroupOperations, ATextWiderThanItsColumnIsRefusedAndNothingChanges) {
    // This group is there for the modify cases and for the add whose name is taken. Its add has to
    // succeed, or keptId would lead to no group.
    GroupSpec kept{0, "Kept", kAcme};
    kept.email = "kept@acme.example";
    ASSERT_EQ(code(call(kOlderSet, olderRequest(kAdd, kept))), 0);
    const long long keptId = number("SELECT id FROM UMGroups WHERE name = 'Kept'");
    const std::string truncated = "String or binary data would be truncated: the group ";
    // The constructor of GroupSpec takes neither address nor GUID, so they are set afterwards. An
    // empty one is left out of the request by both builders.
    const auto spec = [](long long id, const std::string& name, const std::string& email, const std::string& guid) {
        GroupSpec group{id, name, kAcme};
        group.email = email, group.guid = guid;
        return group;
    };
    // Each text is one byte over its limit: 511 against 510 for the name and the address, 65
    // against 64 for the GUID. The add after the loop uses exactly 510, 510 and 64, so both sides
    // of each limit are tested.
    const std::string name511(511, 'n'), email511(511, 'e'), guid65(65, 'g');
    struct Case {
        const char* name;
        unsigned long type;
        long operation;
        GroupSpec group;
        std::string text;
    };
    const std::vector<Case> cases{
        {"a name over its column", kOlderSet, kAdd, spec(0, name511, "", ""), "name is longer than 510 bytes."},
        {"a name over its column, Api set", kApiSet, kAdd, spec(0, name511, "", ""), "name is longer than 510 bytes."},
        {"an address over its column", kOlderSet, kAdd, spec(0, "Sales", email511, ""),
         "e-mail address is longer than 510 bytes."},
        {"a GUID over its column", kOlderSet, kAdd, spec(0, "Sales", "", guid65), "GUID is longer than 64 bytes."},
        // Refused for its width before the name is looked for.
        {"an address over its column, for a name that is taken", kOlderSet, kAdd, spec(0, "Kept", email511, ""),
         "e-mail address is longer than 510 bytes."},
        {"a modify to a name over its column", kOlderSet, kModify, spec(keptId, name511, "", ""),
         "name is longer than 510 bytes."},
        {"a modify to an address over its column, Api set", kApiSet, kModify, spec(keptId, "Kept", email511, ""),
         "e-mail address is longer than 510 bytes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string request =
            c.type == kApiSet ? apiRequest(c.operation, c.group) : olderRequest(c.operation, c.group);
        XmlAnswer answer;
        const RowChanges changes = changesBy([&] { answer = call(c.type, request); });
        EXPECT_EQ(answer.result, 0);
        // The code is the same for each column, so only the text tells which one was too narrow.
        EXPECT_EQ(code(answer), 8152);
        EXPECT_EQ(replyText(answer), truncated + c.text);
        // The description is cut because rows with texts of 511 characters would flood the output
        // of a failed check.
        EXPECT_TRUE(changes.empty()) << changes.describe().substr(0, 2000);
    }
    // As long as the columns hold, the texts are stored whole.
    XmlAnswer fits = call(
        kOlderSet, olderRequest(kAdd, spec(0, std::string(510, 'n'), std::string(510, 'e'), std::string(64, 'g'))));
    EXPECT_EQ(code(fits), 0) << replyText(fits);
    // The id is keptId + 1 although five adds were refused in between, so a refused add uses up no
    // id. The name is expected twice, first as the one searched for in UMGroups and at the end as
    // the one stored in UMDSgroups.
    EXPECT_EQ(group(std::string(510, 'n')), std::to_string(keptId + 1) + "|100|" + std::string(510, 'e') + "|" +
                                                std::string(64, 'g') + "|" + std::string(510, 'n'));
}

// The Api set searches the directory for "Sales", the part after the backslash, while the older
// set searches for the whole name and refuses the same group in RefusalsAndTheirReplies. That the
// search succeeded can be seen from the address, which the request does not send.
TEST_F(UmdsGroupOperations, TheApiSetLooksUpTheNameAfterItsDomain) {
    XmlAnswer added;
    EXPECT_EQ(wholeOutcome(added,
                           [&] {
                               return call(kApiSet, apiRequest(kAdd, {0, "CORP\\Sales"}));
                           }),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
+ UMDSgroups id=31 umdsProviderId=4 enabled=1 name=CORP\\Sales description= email=sales@corp.example lastCredSetTime=0 oldId=0
+ UMGroups id=31 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name=CORP\\Sales description= origHJId=0 GUID= umdsProviderId=4 email=sales@corp.example lastCredSetTime=0
records:
audit operation=0x54000129 userId=1 text=External group added
  messageId=0x550000D6 text=External group [CORP\\Sales]
  text2=<EVGui_UMDSLocalGroupsForExternalGroup email="sales@corp.example" guid=""><externalGroup userGroupId="31" userGroupName="CORP\\Sales" /><provider providerId="4" providerName="CORP" /></EVGui_UMDSLocalGroupsForExternalGroup> text=0x00000000
log:
error EvAppUMDS::returnGenericResp: Error [0] []
)");
    EXPECT_EQ(code(added), 0) << replyText(added);
    // No GUID in the Api set; the full name is kept.
    const long long id = number("SELECT id FROM UMGroups WHERE name = 'CORP\\Sales'");
    EXPECT_EQ(group("CORP\\Sales"), std::to_string(id) + "|4|sales@corp.example||CORP\\Sales");
    EXPECT_EQ(audits(Msg::ExternalGroupAdded), 1);
    // An empty name for a company goes to the procedure in the Api set.
    XmlAnswer company;
    // Code 0 and a group with an empty name are expected here. In this set the refusal of an empty
    // name comes after the connection to a directory, and a company has none. The older set
    // answers GroupNameEmpty to the same group.
    EXPECT_EQ(wholeOutcome(company,
                           [&] {
                               return call(kApiSet, apiRequest(kAdd, {0, "", kAcme}));
                           }),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
+ UMDSgroups id=32 umdsProviderId=100 enabled=1 name= description= email= lastCredSetTime=0 oldId=0
+ UMGroups id=32 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name= description= origHJId=0 GUID= umdsProviderId=100 email= lastCredSetTime=0
records:
audit operation=0x54000129 userId=1 text=External group added
  messageId=0x550000D6 text=External group []
  text2=<EVGui_UMDSLocalGroupsForExternalGroup email="" guid=""><externalGroup userGroupId="32" userGroupName="" /><provider providerId="100" providerName="Acme" /></EVGui_UMDSLocalGroupsForExternalGroup> text=0x00000000
log:
error EvAppUMDS::returnGenericResp: Error [0] []
)");
    EXPECT_EQ(code(company), 0) << replyText(company);
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMGroups WHERE name = '' AND umdsProviderId = 100"), 1);
}

TEST_F(UmdsGroupOperations, AnExistingGroupAnswersTheCatalogueText) {
    for (unsigned long type : {kOlderSet, kApiSet}) {
        const std::string request = type == kApiSet ? apiRequest(kAdd, {0, "Ops"}) : olderRequest(kAdd, {0, "Ops"});
        // The answer of the first add is not looked at. That it went through follows from the
        // second one being refused and from the audit count at the end.
        call(type, request);
        XmlAnswer again = call(type, request);
        EXPECT_EQ(code(again), 2601);
        EXPECT_EQ(replyText(again), catalogue(Msg::ExternalGroupExists));
        // Ops has to go from both tables, or the first add of the next message set would already
        // find it. The audits are not cleared, so the count after the loop covers both sets: one
        // add each, and none for the repeated request.
        sql("DELETE FROM UMDSgroups");
        sql("DELETE FROM UMGroups WHERE id <> 30");
    }
    EXPECT_EQ(audits(Msg::ExternalGroupAdded), 2);
}

TEST_F(UmdsGroupOperations, AnUnknownOperationChangesNothingAndIsAuditedAsADelete) {
    call(kOlderSet, olderRequest(kAdd, {0, "Sales"}));
    const long long id = number("SELECT id FROM UMGroups WHERE name = 'Sales'");
    // 7 is neither an add nor a delete nor a modify. It is answered with code 0 and the group
    // stays, but it leaves the record of a delete. OneRecordPerOperation has the same value as its
    // last case, so a change to this rule has to be made in both tests.
    XmlAnswer seventh = call(kOlderSet, olderRequest(7, {id, "Sales"}));
    EXPECT_EQ(code(seventh), 0) << replyText(seventh);
    EXPECT_NE(group("Sales"), "");
    EXPECT_EQ(audits(Msg::ExternalGroupDeleted), 1);
}

TEST_F(UmdsGroupOperations, AFailedSettingsSaveIsAFailureWithTheGroupKept) {
    GroupSpec sales{0, "Sales"};
    // The setting has a value but no key name, which makes saving it fail. The group is stored by
    // then and stays, while no audit is written, so the settings are saved after the group and
    // before the record. The caller gets a failure although the group now exists, and a repeated
    // add would meet it.
    EVGui::RegistryKeyInfo nameless;
    nameless.setstring(EVGui::RegistryKeyInfoFields::value, "1");
    sales.settings = {nameless};
    XmlAnswer answer = call(kOlderSet, olderRequest(kAdd, sales));
    EXPECT_EQ(answer.failure().first, kXmlDispatchFailed) << answer.xml;
    EXPECT_NE(group("Sales"), "");
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 0);
}

TEST_F(UmdsGroupOperations, AssociationsAreSetOnTheNewGroupAndAFailureIsStillAudited) {
    struct Case {
        const char* name;
        unsigned long type;
        long long permission;
        long code;
        long long rows;
        const char* outcome;
    };
    // The outcomes hold for this order only. The clean-up deletes the group after each case, but
    // ids are not used again, so the three groups are 31, 32 and 33. A case put in between shifts
    // the ids in the texts that follow.
    const std::vector<Case> cases{{"older set", kOlderSet, 3, 0, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
+ UMDSgroups id=31 umdsProviderId=4 enabled=1 name=Sales description= email=sales@corp.example lastCredSetTime=0 oldId=0
+ UMGroups id=31 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name=Sales description= origHJId=0 GUID={S-1} umdsProviderId=4 email=sales@corp.example lastCredSetTime=0
+ UMUserandGroupEntityAssociation userId=9 groupId=0 providerId=0 capabilities=8 entityType=15 objectId=31 ownerUserId=0
records:
audit operation=0x54000129 userId=1 text=External group added
  messageId=0x550000D6 text=External group [Sales]
  text2=<EVGui_UMDSLocalGroupsForExternalGroup email="sales@corp.example" guid="{S-1}"><externalGroup userGroupId="31" userGroupName="Sales" /><provider providerId="4" providerName="CORP" /></EVGui_UMDSLocalGroupsForExternalGroup> text=0x00000000
log:
error EvAppUMDS::returnGenericResp: Error [0] []
)"},
                                  {"Api set", kApiSet, 3, 0, 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" f3_6="0" f4_7="" />
rows:
+ UMDSgroups id=32 umdsProviderId=4 enabled=1 name=Sales description= email=sales@corp.example lastCredSetTime=0 oldId=0
+ UMGroups id=32 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name=Sales description= origHJId=0 GUID= umdsProviderId=4 email=sales@corp.example lastCredSetTime=0
+ UMUserandGroupEntityAssociation userId=9 groupId=0 providerId=0 capabilities=8 entityType=15 objectId=32 ownerUserId=0
records:
audit operation=0x54000129 userId=1 text=External group added
  messageId=0x550000D6 text=External group [Sales]
  text2=<EVGui_UMDSLocalGroupsForExternalGroup email="sales@corp.example" guid=""><externalGroup userGroupId="32" userGroupName="Sales" /><provider providerId="4" providerName="CORP" /></EVGui_UMDSLocalGroupsForExternalGroup> text=0x00000000
log:
error EvAppUMDS::returnGenericResp: Error [0] []
)"},
                                  {"a permission no entity takes", kOlderSet, 70, 1, 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Permission [70] cannot be given on an entity" f3_6="0" f4_7="" />
rows:
+ UMDSgroups id=33 umdsProviderId=4 enabled=1 name=Sales description= email=sales@corp.example lastCredSetTime=0 oldId=0
+ UMGroups id=33 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name=Sales description= origHJId=0 GUID={S-1} umdsProviderId=4 email=sales@corp.example lastCredSetTime=0
records:
audit operation=0x54000129 userId=1 text=External group added
  messageId=0x550000D6 text=External group [Sales]
  text2=<EVGui_UMDSLocalGroupsForExternalGroup email="sales@corp.example" guid="{S-1}"><externalGroup userGroupId="33" userGroupName="Sales" /><provider providerId="4" providerName="CORP" /></EVGui_UMDSLocalGroupsForExternalGroup> text=0x00000000
log:
error EvAppUMDS::handle_UMDSExternalGroupOpsReq: Failed to set security on the user group entity with error code [1]
error EvAppUMDS::returnGenericResp: Error [1] [Permission [70] cannot be given on an entity]
)"}};
    // The associations are set once the group is stored. When that fails, as with permission 70,
    // the reply carries the code and text of the failure, but the group stays and its add is
    // audited. A failed save of the settings differs in this: it leaves the group without a
    // record.
    for (const Case& c : cases) {
        GroupSpec sales{0, "Sales"};
        sales.associationPermission = c.permission;
        XmlAnswer answer;
        EXPECT_EQ(
            wholeOutcome(
                answer,
                [&] { return call(c.type, c.type == kApiSet ? apiRequest(kAdd, sales) : olderRequest(kAdd, sales)); }),
            c.outcome)
            << c.name;
        EXPECT_EQ(code(answer), c.code) << c.name << ": " << replyText(answer);
        if (c.code != 0) {
            EXPECT_EQ(replyText(answer), "Permission [70] cannot be given on an entity") << c.name;
        }
        const long long id = number("SELECT id FROM UMGroups WHERE name = 'Sales'");
        // Permission 3 is stored as capabilities 8, which is 1 shifted left by 3. The row belongs
        // to user 9 and is bound to the group by entity type 15 and its id.
        EXPECT_EQ(number("SELECT COUNT(*) FROM UMUserandGroupEntityAssociation WHERE entityType = 15 AND "
                         "objectId = ?1 AND userId = 9 AND capabilities = 8",
                         {id}),
                  c.rows)
            << c.name;
        // The group stays and its add is audited either way.
        EXPECT_EQ(audits(Msg::ExternalGroupAdded), 1) << c.name;
        // The four tables are emptied because the next case adds Sales again: a group left behind
        // would make that a duplicate, and an audit left behind would make the count 2. Group 30
        // is spared.
        sql("DELETE FROM UMDSgroups");
        sql("DELETE FROM UMGroups WHERE id <> 30");
        sql("DELETE FROM UMUserandGroupEntityAssociation");
        sql("DELETE FROM EvGuiAudits");
    }
}

TEST_F(UmdsGroupOperations, AnAddWithAnUnknownLocalGroupStoresNothing) {
    GroupSpec sales{0, "Sales"};
    // The first operation is valid and the second names a local group that does not exist. Nothing
    // of either is stored, so the group and its local groups are added together or not at all.
    // This differs from the settings and the security associations, whose failure leaves the group
    // in place.
    sales.localOps = {associate(kLaptopUsers, ""), associate(0, "Nobody")};
    XmlAnswer answer = call(kOlderSet, olderRequest(kAdd, sales));
    EXPECT_EQ(code(answer), 2);
    EXPECT_EQ(group("Sales"), "");
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSgroups"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSLocalGroupExternalGroups"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 0);
}

TEST_F(UmdsGroupOperations, LocalGroupOperation) {
    // The group is added without local groups, so an association found later can only come from
    // the separate request tested here.
    call(kOlderSet, olderRequest(kAdd, {0, "Sales"}));
    const long long id = number("SELECT id FROM UMGroups WHERE name = 'Sales'");
    EVGui::UMDSLocalGroupOpsReq request;
    // The external group is given by its id alone. As in associate, the setter writes through the
    // pointer into the request.
    request.getObjectAccessor<KzEntities::UserGroupEntity>(true, EVGui::UMDSLocalGroupOpsReqFields::externalGroup)
        ->setint64(KzEntities::UserGroupEntityFields::userGroupId, id);
    request.setlistobject(EVGui::UMDSLocalGroupOpsReqFields::localGroupOps,
                          std::vector<EVGui::UMDSLocalGroupOp>{associate(0, "Laptop users")});
    // The same text is sent by the clerk and by the administrator, so the different answers come
    // from the user and not from the request. The refused call goes first, while the table is
    // still empty, so that a row it stored would be seen.
    const std::string text = request.getSerializedXMLString(true);
    XmlAnswer refused = call(kLocalGroups, text, 9, 9);
    EXPECT_EQ(code(refused), kXmlRightsRefused);
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSLocalGroupExternalGroups"), 0);
    XmlAnswer done;
    // This request changes the association only: it leaves no audit record and no log line, unlike
    // the add, modify and delete of a group. Its reply has no f3_6 and f4_7, so a reader of the
    // response must not count on them. The local group was sent by name with id 0 and is stored as
    // 30.
    EXPECT_EQ(wholeOutcome(done, [&] { return call(kLocalGroups, text); }), R"(answer: xml, result 0
<?xml version='1.0' encoding='utf-8' ?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
+ UMDSLocalGroupExternalGroups externalGroupId=31 localGroupId=30
records: none
)");
    EXPECT_EQ(code(done), 0) << done.xml;
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSLocalGroupExternalGroups WHERE localGroupId = ?1", {kLaptopUsers}), 1);
    // An unknown local group changes nothing and answers code 2.
    request.setlistobject(EVGui::UMDSLocalGroupOpsReqFields::localGroupOps,
                          std::vector<EVGui::UMDSLocalGroupOp>{associate(0, "Nobody")});
    XmlAnswer unknown = call(kLocalGroups, request.getSerializedXMLString(true));
    EXPECT_EQ(code(unknown), 2);
}

TEST_F(UmdsGroupOperations, RarazizeSettingIsReadEachTime) {
    EvAppUMDS umds;
    // The value starts at 7 so that the write is seen: for a missing setting the method returns -1
    // and also sets the value to 0. A caller that ignores the return value therefore gets 0 and
    // not what it had before.
    unsigned long value = 7;
    EXPECT_EQ(umds.getRegistryItemValueRarazizer("nDisableADGroupValidate", value), -1);
    EXPECT_EQ(value, 0u);
    // The setting is written while umds already exists. The same object then returns 0 and the
    // value 1, so the miss before was not remembered.
    settings(true);
    EXPECT_EQ(umds.getRegistryItemValueRarazizer("nDisableADGroupValidate", value), 0);
    EXPECT_EQ(value, 1u);
}

}  // namespace umds_group_operations_test
