// A client group's job and service settings changed through the client-group
// request, each run compared whole (answer, rows, records): the settings that
// compare with what is stored, and the same update with each of its reads
// denied in turn.

#include "catalogue/messages/Topology.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/thread/KzThread.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/topology/EachReadDenied.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace client_group_service_settings_test {

namespace Info = App::ClientGroupInfoFields;
namespace Throttle = App::ClientGroupJobThrottleFields;

using Fill = std::function<void(App::ClientGroupInfo&)>;

// Group 20 "Web servers" with stored settings: forced download 3 (3700),
// jobs past the operation window on (1038).
class ClientGroupServiceSettings : public ClientGroupFixture {
protected:
    // The two rows are added after the base fixture has set up the world they belong to. They take
    // ids 1 and 2 of APP_ComponentProp, so the first row an update adds gets id 3, and the
    // expected texts below spell those ids out; one more row seeded here would shift them. A live
    // value has modified 0, while a replaced value stays in the table with the time of its
    // replacement.
    void SetUp() override {
        ClientGroupFixture::SetUp();
        // Stored 3 against the 5 that everySetting asks for makes the forced download a
        // replacement, while stored 1 against an asked 1 makes the window switch a setting that
        // must not show among the changed rows at all. The pair covers both results of comparing
        // the request with what is stored.
        sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, modified, longVal) "
            "VALUES (8, 20, 3700, 7, 0, 3), (8, 20, 1038, 2, 0, 1)");
    }

    // An update of group 20 carrying the fields `fill` sets, as the answer's text.
    static std::string update(const Fill& fill) {
        // The request is built from the outside in: the operation, the group block, the group's
        // identity, then whatever fill adds. Sending it and waiting for its threads are part of
        // this helper, so a caller that compares rows afterwards sees the finished work of the
        // request and not a part of it.
        App::PerformClientGroupReq req;
        req.setint64(App::PerformClientGroupReqFields::operationType, 2);
        // Passing true has the nested block made inside the request when it is not there yet, so
        // the pointer can be used at once and what is set through it travels with the request. The
        // group identity below is reached in the same way.
        auto* info =
            req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
        auto* entity = info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, Info::clientGroup);
        entity->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, 20);
        entity->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, "Web servers");
        // The identity is in place before fill runs, so a fill has to set just the settings its
        // test is about. It gets the block inside the request, not a copy, and could also
        // overwrite the identity.
        fill(*info);
        Envelope envelope;
        envelope->userId = 1;
        // The session is looked up before anything else: with read 1 denied in the last test, the
        // answer has result -1 and carries the request's own text instead of a generic response.
        envelope->browserSessionId = kOpenSession;
        const XmlAnswer reply = callXml("manageClientGroup", req, envelope);
        // Threads the request started may still be reading the audit's snapshots and writing
        // records when the answer is back. Waiting here keeps them inside the measured run.
        // Without it a row comparison could miss their work, and a denied read of the late range
        // 61 to 75 could fall outside the run it is counted for.
        KzThread::waitForStartedThreads();
        return xmlAnswerText(reply.result, reply.xml);
    }

    // Runs one update between two row snapshots and joins the answer, the changed rows and the
    // records into one text. Comparing that text whole means that an unexpected extra row or
    // record fails a test just as a missing one does.
    static std::string outcomeOf(const Fill& fill) {
        const RowSnapshot before = RowSnapshot::take();
        // The answer is kept in a variable before the second snapshot is taken. Written directly
        // as two arguments of outcomeText, the update and the snapshot could run in either order,
        // as C++ leaves the evaluation order of arguments open, and the changes could then come
        // out empty.
        const std::string answer = update(fill);
        return outcomeText(answer, before.changesTo(RowSnapshot::take()));
    }
};

// The arguments follow the order in which the settings come out as rows. throttle(1, 1, 7, 9) ends
// as the rows of properties 3964 to 3967 with the values 1, 1, 7 and 9; the two thresholds differ
// so that a mix-up between them would show.
App::ClientGroupJobThrottle throttle(long long limit, long long immediate, long long data, long long log) {
    App::ClientGroupJobThrottle block;
    block.setint64(Throttle::limitRunningJobs, limit);
    block.setint64(Throttle::excludeImmediateJobs, immediate);
    block.setint64(Throttle::dataJobThreshold, data);
    block.setint64(Throttle::logJobThreshold, log);
    return block;
}

// Every job and service setting of one update: the forced download changed,
// the window switch as stored, conflicting jobs queued, the job throttle and
// priority set.
void everySetting(App::ClientGroupInfo& b) {
    b.setint64(Info::forcedClientSideDownload, 5);
    // Sent although it equals the stored 1. The setting is still read and compared, which is why
    // denying read 46 fails the update with the message about this setting, even though the
    // undenied update leaves its row alone.
    b.setint64(Info::allowJobsPastOperationWindow, 1);
    b.setint64(Info::queueConflictingJobs, 1);
    b.setObjectAccessor(Info::jobThrottle, throttle(1, 1, 7, 9));
    b.setint64(Info::jobPriority, 3);
}

// The update's outcome: the forced download's live row retired and written
// anew, the window switch left as stored, each other setting written, the
// last modifier recorded.
const char* const kEverySettingStored = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3700 dataType=7 longVal=3 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3700 dataType=7 longVal=3 longlongVal=0 stringVal=NULL created=0 modified=<time>
+ APP_ComponentProp id=10 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=3 componentType=8 componentId=20 propertyTypeId=3700 dataType=7 longVal=5 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=4 componentType=8 componentId=20 propertyTypeId=1802 dataType=2 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=5 componentType=8 componentId=20 propertyTypeId=3964 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=6 componentType=8 componentId=20 propertyTypeId=3965 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=7 componentType=8 componentId=20 propertyTypeId=3966 dataType=7 longVal=7 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=8 componentType=8 componentId=20 propertyTypeId=3967 dataType=7 longVal=9 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=9 componentType=8 componentId=20 propertyTypeId=3968 dataType=7 longVal=3 longlongVal=0 stringVal= created=<time> modified=0
records: none
)";

// The expected ids follow the order of the writes: 3 for the new forced download, 4 for the
// queueing, 5 to 8 for the throttle, 9 for the priority and 10 for the last modifier. Within a
// table rows stand in text order, so id=10 is listed before id=3. No audit is expected: these
// settings are not part of the audit's text, so its text before and after is the same.
TEST_F(ClientGroupServiceSettings, EverySettingOfOneUpdate) { EXPECT_EQ(outcomeOf(everySetting), kEverySettingStored); }

// An SLA setting the request carries is written; those it leaves out keep
// their live rows (days behind 4, RPO 30).
TEST_F(ClientGroupServiceSettings, TheSlaSettingsTheRequestLeavesOutStay) {
    // These rows take ids 3 and 4 after the two of SetUp, so the modifier row of the update is
    // expected with id 5. Were one of them retired by the update, it would show as a pair of lines
    // with its modified time changed.
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, dataType, modified, longVal) "
        "VALUES (8, 20, 3305, 2, 0, 4), (8, 20, 3306, 2, 0, 30)");
    // The request carries a copy redundancy of 0 while group 20 has none stored, and the expected
    // changes hold no row for it: just the group's own row and the last modifier. The days behind
    // and the RPO are absent from the list, which is how the test sees that they stayed.
    EXPECT_EQ(outcomeOf([](App::ClientGroupInfo& b) { b.setint64(Info::slaCopyRedundancy, 0); }),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
+ APP_ComponentProp id=5 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records: none
)");
}

// The same update with each read denied: the session, the stored group and
// the rights fail it (a rights read that fails is the restricted update); a
// setting whose stored value cannot be read and differs fails its step, a
// job throttle or priority read that fails is written over; the audit's
// snapshots, read after the change, leave the change stored.
TEST_F(ClientGroupServiceSettings, EachReadDeniedInTurn) {
    // Shared by three separate ranges of reads, 2 to 16, 22 to 30 and 32 to 35. In each the update
    // cannot get hold of the group's stored information, so it answers this failure and leaves no
    // row behind.
    const std::string kSettings2 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the client group information] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)";
    // Expected for read 19, before the settings are dealt with, and again for read 60, after their
    // writes. The second one matters more: "rows: none" there shows that settings already written
    // in the same update are undone with it.
    const std::string kSettings3 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the client group] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)";
    // Each entry gives a first read, a last read and the outcome expected when any read of that
    // range is denied; 0 to 0 holds the outcome of the undenied update. The ranges join up from 0
    // to 75 without a gap, so a read added to or taken from the request's path moves the bounds
    // that follow. From 61 on the change is stored, but the audit has just its text before the
    // change, which then counts as a difference and brings an audit and an alert. The callable
    // returns the answer alone, and rows and records are compared around it.
    each_read_denied::expectEachReadDenied("every setting", [] { return update(everySetting); },
                                           {{0, 0, kEverySettingStored},
                                            {1, 1, R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_PerformClientGroupReq operationType="2">
  <clientGroupInfo allowJobsPastOperationWindow="1" forcedClientSideDownload="5" queueConflictingJobs="1" jobPriority="3">
    <clientGroup clientGroupId="20" clientGroupName="Web servers" />
    <jobThrottle limitRunningJobs="1" excludeImmediateJobs="1" dataJobThreshold="7" logJobThreshold="9" />
  </clientGroupInfo>
</App_PerformClientGroupReq>
rows: none
records: none
)"},
                                            {2, 16, kSettings2},
                                            {17, 17, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
+ APP_ComponentProp id=3 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
records:
alert alertId=7 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
                                            {18, 18, kEverySettingStored},
                                            {19, 19, kSettings3},
                                            {20, 21, kEverySettingStored},
                                            {22, 30, kSettings2},
                                            {31, 31, kEverySettingStored},
                                            {32, 35, kSettings2},
                                            {36, 36, kEverySettingStored},
                                            {37, 38, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the firewall configuration] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
                                            {39, 41, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the network throttle] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
                                            {42, 42, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to get [the HTTP proxy settings] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
                                            {43, 43, kEverySettingStored},
                                            {44, 45, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the forced client-side download] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
                                            {46, 46, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the permission for jobs to run past the operation window] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
                                            {47, 48, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [Queue jobs if conflicting jobs found setting at Client Group level] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
                                            {49, 49, kEverySettingStored},
                                            {50, 50, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the job throttle] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
                                            {51, 51, kEverySettingStored},
                                            {52, 52, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the exclusion of immediate jobs from the job throttle] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
                                            {53, 53, kEverySettingStored},
                                            {54, 54, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the data job throttle threshold] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
                                            {55, 55, kEverySettingStored},
                                            {56, 56, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the log job throttle threshold] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
                                            {57, 57, kEverySettingStored},
                                            {58, 58, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="587203847" errorMessage="Failed to set [the job priority] for [client group] with error [OPERATION FAILED: Please check logs for more details.]." />
rows: none
records: none
)"},
                                            {59, 59, kEverySettingStored},
                                            {60, 60, kSettings3},
                                            {61, 75, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="0" errorMessage="Client group updated successfully" />
rows:
- APP_ClientGroup id=20 name=Web servers description=NULL flag=0 status=0 userId=0 refTime=0 modified=0 fwPorts= origHJId=0 GUID=
+ APP_ClientGroup id=20 name=Web servers description= flag=0 status=0 userId=1 refTime=0 modified=<time> fwPorts= origHJId=2 GUID=
- APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3700 dataType=7 longVal=3 longlongVal=0 stringVal=NULL created=0 modified=0
+ APP_ComponentProp id=1 componentType=8 componentId=20 propertyTypeId=3700 dataType=7 longVal=3 longlongVal=0 stringVal=NULL created=0 modified=<time>
+ APP_ComponentProp id=10 componentType=8 componentId=20 propertyTypeId=3200 dataType=10 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=3 componentType=8 componentId=20 propertyTypeId=3700 dataType=7 longVal=5 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=4 componentType=8 componentId=20 propertyTypeId=1802 dataType=2 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=5 componentType=8 componentId=20 propertyTypeId=3964 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=6 componentType=8 componentId=20 propertyTypeId=3965 dataType=7 longVal=1 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=7 componentType=8 componentId=20 propertyTypeId=3966 dataType=7 longVal=7 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=8 componentType=8 componentId=20 propertyTypeId=3967 dataType=7 longVal=9 longlongVal=0 stringVal= created=<time> modified=0
+ APP_ComponentProp id=9 componentType=8 componentId=20 propertyTypeId=3968 dataType=7 longVal=3 longlongVal=0 stringVal= created=<time> modified=0
records:
audit operation=0x5400015D userId=1 entityType=28 entityId=20 text=0x5400015D
  messageId=0x550000DE text=Client group [Web servers]
  text1=<App_PerformClientGroupReq><clientGroupInfo description="" isSmartClientGroup="0" isHalvornGroup="0" automaticMembership="0" isDistributedSystem="0"><clientGroup clientGroupId="20" clientGroupName="Web servers" /><associatedClients clientId="3" clientName="web01" hostName="web01.example" /><associatedClients clientId="4" clientName="web02" hostName="web02.example" /><activityControl options=""><entity entityType="28" clientGroupId="20" /></activityControl><securityAssociations associations="" /><firewallConfiguration restrictions="" /><networkThrottle destinations="" enabled="1" /><owner><user><user id="1" name="admin" /></user></owner></clientGroupInfo></App_PerformClientGroupReq> text=0x00000000
alert alertType=59 alertCriteria=16 alertStatus=9 halvornId=2 clientGroupId=20 clientGroupName=Web servers whomId=1 comment=The properties changed.
)"}});
}

}  // namespace client_group_service_settings_test
