#include "platform/log/EvDebug.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/EachReadDenied.h"
#include "tests/virtualization/FrameFailures.h"
#include "virtualization/VendorTable.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <string>

namespace instance_properties_test {

class InstancePropertiesTest : public VirtualServerFixture {
protected:
    // A request on client 5, agent 106, for `instance` (0: a new one named `name`).
    static EVGui::SetApplicationPropertyReq request(unsigned long instance, const std::string& name,
                                                    unsigned long headerUser = 0) {
        EVGui::SetApplicationPropertyReq r;
        if (headerUser)
            r.getObjectAccessor(true, 0, 0)
                ->getObjectAccessor(true, KzEntities::ProcessingInstructionInfoFields::user)
                ->setint64(KzEntities::UserEntityFields::id, headerUser);
        auto* prop = r.getObjectAccessor<EVGui::ApplicationProp>(true, EVGui::SetApplicationPropertyReqFields::appProp);
        auto* appId = prop->getObjectAccessor<EVGui::AppId>(true, EVGui::ApplicationPropFields::appId);
        appId->setint64(EVGui::AppIdFields::clientId, 5);
        appId->setint64(EVGui::AppIdFields::appType, 106);
        appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(instance));
        if (!name.empty()) appId->setstring(EVGui::AppIdFields::instanceName, name);
        prop->getObjectAccessor(true, EVGui::ApplicationPropFields::vsInstanceInfo)
            ->setint64(EVGui::VirtaulServerInstanceInfoFields::vsVendor, 1);
        return r;
    }
    static XmlAnswer set(const EVGui::SetApplicationPropertyReq& r, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        return callXml("onMsgVirtualServer", r, env);
    }
};

TEST_F(InstancePropertiesTest, ANewInstanceIsCreatedWithItsDefaultBackupSetAndSubclient) {
    XmlAnswer answer = set(request(0, "esx-farm"));
    auto reply = answer.decode<EVGui::AppId>();
    const long long created = number("SELECT id FROM APP_InstanceName WHERE name = 'esx-farm'");
    ASSERT_GT(created, 0);
    EXPECT_EQ(reply.getint64(EVGui::AppIdFields::instanceId), created);
    EXPECT_EQ(reply.getint64(EVGui::AppIdFields::clientId), 5);
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application a JOIN APP_BackupSetName b ON b.id = a.backupSet WHERE "
                     "a.clientId = 5 AND a.appTypeId = 106 AND a.instance = ?1 AND b.name = 'defaultBackupSet' AND "
                     "a.subclientName = 'default' AND (b.status & 8) = 8 AND (a.subclientStatus & 8) = 8",
                     {created}),
              1);
}

// Refusals write nothing: the rows before and after are the same.
TEST_F(InstancePropertiesTest, RefusedRequestsAnswerCodeOneAndWriteNothing) {
    struct Case {
        const char* name;
        EVGui::SetApplicationPropertyReq request;
        uint32_t user;
        std::string text;
    };
    const Case cases[] = {
        {"instance 0 without a name", request(0, ""), kAdmin,
         "The request names no instance: give an instance number, or a name for a new instance."},
        {"a name the client has", request(0, "vcenter"), kAdmin,
         "An instance of that name already exists on the client."},
        {"a user without rights", request(0, "new-one"), kAlice,
         "User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]"},
        {"the header's user does not stand in for the session's", request(0, "new-one", kAdmin), kAlice,
         "User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = set(c.request, c.user);
        EXPECT_EQ(answer.failure(), (GenericFailure{1, c.text}));
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        for (const char* table : {"APP_InstanceName", "APP_Application", "APP_BackupSetName", "APP_InstanceProp"})
            EXPECT_TRUE(changes.addedTo(table).empty() && changes.removedFrom(table).empty()) << changes.describe();
    }
}

// The router drops the handler's result; a refusal returns 0, other failures
// 1. A refusal that cannot be encoded leaves the answer empty after its line.
TEST_F(InstancePropertiesTest, ARefusedUserIsAnsweredCodeOneWhileTheHandlerReturnsZero) {
    using frame_failures::Fault;
    struct Case {
        const char* name;
        uint32_t user;
        std::string xml;
        Fault fault;
        const char* outcome;
    };
    std::string refusable;
    ASSERT_EQ(request(0, "new-one").serialize(refusable, false), 0);
    const Case cases[] = {
        {"refused", kAlice, refusable, Fault::None, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]" />
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 appTypeId=106 whomId=10 comments=Permission denied for [Application Properties]: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]
log:
error setVirtualServerApplicationProps: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [106] user [10] [Permission denied for [Application Properties]: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]]
)"},
        {"undecodable", kAdmin, "<EVGui_Nothing/>", Fault::None, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error setVirtualServerApplicationProps: Error [32515] returned from unserialize.
)"},
        {"refused, no encoding", kAlice, refusable, Fault::Encode, R"(answer: xml, result 0
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 appTypeId=106 whomId=10 comments=Permission denied for [Application Properties]: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]
log:
error setVirtualServerApplicationProps: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [106] user [10] [Permission denied for [Application Properties]: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106]]]
error setVirtualServerApplicationProps: Error [32517] returned from respErr::serialize.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        caller(env, c.user);
        EXPECT_EQ(frame_failures::outcomeUnder(c.fault, c.xml,
                                               [&](std::string& xml) {
                                                   return VirtualizationHandlers::of(WholeApp().app())
                                                       .setVirtualServerApplicationProps(&env.info(), xml);
                                               }),
                  c.outcome);
    }
}

TEST_F(InstancePropertiesTest, AVmInstanceAnswersItsIdAndChangesNothing) {
    const RowSnapshot before = RowSnapshot::take();
    EvLogCapture log;
    XmlAnswer answer = set(request(kVmGuest, ""));
    EXPECT_EQ(answer.decode<EVGui::AppId>().getint64(EVGui::AppIdFields::instanceId), static_cast<int64_t>(kVmGuest));
    EXPECT_TRUE(log.contains("Instance [32] is a VM Instance. Do not update any properties of it."));
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

TEST(VendorTable, VendorValuesGiveTheirInstanceTypes) {
    struct Case {
        int64_t vendor;
        bool vCenter;
        VsInstanceType type;
    };
    const Case cases[] = {
        {1, false, VsInstanceType::VMwareHost},     {1, true, VsInstanceType::VMwareVCenter},
        {2, true, VsInstanceType::DefaultVendor},   {0, false, VsInstanceType::DefaultVendor},
        {22, false, VsInstanceType::DefaultVendor}, {4, true, VsInstanceType::Amazon},
        {15, false, VsInstanceType::VCloud},        {21, false, VsInstanceType::RedHatOpenShift},
    };
    for (const Case& c : cases)
        EXPECT_EQ(instanceTypeOfVendor(c.vendor, c.vCenter), c.type) << c.vendor << " " << c.vCenter;
}

// A new instance with each of its reads denied in turn, each run from the
// same rows: the outcome of each, whole.
TEST_F(InstancePropertiesTest, EachDeniedReadOfACreationAnswersItsOutcomeWhole) {
    const SavedRows saved;
    const auto run = [] {
        const XmlAnswer answer = set(request(0, "esx-farm"));
        return xmlAnswerText(answer.result, answer.xml);
    };
    // A read the creation needs answers code 1 and keeps nothing (the refused rights with their
    // alert); the audit's entity names not read are left empty in a creation that stands.
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(run, [&] { saved.restore(); }),
                                     {
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" />
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 appTypeId=106 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="33" instanceName="esx-farm" />
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=33 backupSet=42 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=42 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=33 name=esx-farm refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=33 attrName=Virtual Server Instance Type attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (esx-farm)
  messageId=0x550001B7 text=Instance type [VMware host]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=33 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware host]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware host
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The instance could not be created." />
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="33" instanceName="esx-farm" />
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=33 backupSet=42 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=42 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=33 name=esx-farm refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=33 attrName=Virtual Server Instance Type attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (esx-farm)
  messageId=0x550001B7 text=Instance type [VMware host]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=33 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware host]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware host
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="33" instanceName="esx-farm" />
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=33 backupSet=42 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=42 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=33 name=esx-farm refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=33 attrName=Virtual Server Instance Type attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (esx-farm)
  messageId=0x550001B7 text=Instance type [VMware host]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=33 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware host]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware host
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_AppId clientId="5" appType="106" instanceId="33" instanceName="esx-farm" />
rows:
+ APP_Application id=3 clientId=5 appTypeId=106 instance=33 backupSet=42 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=42 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=33 name=esx-farm refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=33 attrName=Virtual Server Instance Type attrType=7 attrVal=100 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E5 userId=1 text=Instance properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550001B7 text=Instance type [VMware host]
alert alertId=3020 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=33 whomId=1 comments=Instance type changed from [Other hypervisor] to [VMware host]
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=Other hypervisor
  eventMessageId=0x4A00003F commentMessageId=0x53000137 argumentType=11 sequence=1 text=VMware host
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Problem fetching properties for jOv. Consult Server Log for details." />
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [instance type] could not be saved." />
rows: none
records: none
)o"},
                                     {0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 8});
}

}  // namespace instance_properties_test
