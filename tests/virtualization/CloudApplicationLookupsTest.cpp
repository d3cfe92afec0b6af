// The cloud application lookups on the provisioning Halvorn: cloud database
// snapshots, vendor regions, copy region maps read and written, and a client
// group's cloud VM power management.

#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ProvisioningFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/EachReadDenied.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace cloud_application_lookups_test {

namespace S = App::ArchViewCloudSnapsReqFields;
namespace U = App::ArchViewCloudSnapsRespUnitFields;
namespace M = App::RegionMapRequestFields;
namespace C = KzEntities::StoragePolicyCopyEntityFields;

// Bound as ?1 into each snapshot row that SetUp inserts, so even the row with dbType 'postgres'
// carries engine "mysql". That mismatch lets a test tell the dbType column from the engine parsed
// out of the attributes.
constexpr const char* kAttributes = "<App_RDSAttributes engine=\"mysql\" />";

// The handlers under test take one string for both directions: it goes in holding the request XML
// and comes back holding the answer. The helpers follow that shape. snapRequest and regionMaps
// build a request, the handler overwrites it, and snapNames and regionMapStatus decode what is
// left in the same string. A request that is to be used twice must therefore be copied or built
// again.
class CloudApplicationLookups : public ProvisioningFixture {
protected:
    void SetUp() override {
        ProvisioningFixture::SetUp();
        // Instance 31 has two snapshots under subclients 41 and 42, and instance 32 has one that
        // must stay out of the answers for 31. The tests expect "snap-new" (createTime 200) before
        // "snap-old" (100), the reverse of the insertion order, so an unsorted answer would show.
        sql("INSERT INTO archCloudDbSnapshot (instanceId, subclientId, snapShotName, dbName, dbType, createTime, "
            "copyId, rdsAttributes) VALUES (31, 41, 'snap-old', 'orders', 'mysql', 100, 3, ?1), "
            "(31, 42, 'snap-new', 'users', 'postgres', 200, 3, ?1), (32, 43, 'snap-b', 'other', 'mysql', 300, 3, ?1)",
            {DbValue(kAttributes)});
        // Two regions for vendor 301 and one for 401, enough to tell a filtered list from the full
        // list that vendor 0 gives.
        sql("INSERT INTO App_CloudVendorRegion (vendorType, name, code) VALUES (301, 'US East', 'us-east-1'), "
            "(301, 'EU West', 'eu-west-1'), (401, 'West Europe', 'westeurope')");
        // Copies 7 and 8 share archGroupId 70 and copy 9 sits in 90. Application 500 below has
        // dataArchGrpID 70, which is the link that makes a region map read for subclient 500
        // return 7 and 8 but not 9.
        sql("INSERT INTO archGroupCopy (id, archGroupId, name) VALUES (7, 70, 'primary'), (8, 70, 'secondary'), "
            "(9, 90, 'other')");
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, dataArchGrpID, logArchGrpID) "
            "VALUES (500, 5, 106, 31, 70, 0)");
    }

    // An id that is not wanted is left unset instead of being sent as 0, so the handler's check
    // for a missing instance can be reached. The ids are fixed: instance 31 holds both 'snap-old'
    // and 'snap-new', and adding subclient 42 narrows that to 'snap-new'.
    static std::string snapRequest(bool withInstance, bool withSubclient) {
        App::ArchViewCloudSnapsReq request;
        KzEntities::GenericEntity entity;
        if (withInstance) entity.setint64(KzEntities::GenericEntityFields::instanceId, 31);
        if (withSubclient) entity.setint64(KzEntities::GenericEntityFields::subclientId, 42);
        request.setObjectAccessor(S::entity, entity);
        std::string xml;
        EXPECT_EQ(request.serialize(xml, true), 0);
        return xml;
    }
    // Returns the names in answer order, which the callers compare exactly. An answer without the
    // list gives an empty vector, and an answer that does not decode fails the running test with
    // its text but does not stop it.
    static std::vector<std::string> snapNames(const std::string& xml) {
        App::ArchViewCloudSnapsResp response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        std::vector<std::string> names;
        if (auto* units = response.getlistobject<App::ArchViewCloudSnapsRespUnit>(
                App::ArchViewCloudSnapsRespFields::snaps, false))
            for (const auto& unit : *units) names.push_back(unit.getstring(U::snapShotName));
        return names;
    }
    // Builds one entry for a region map write. The region ids that the tests pass are small plain
    // numbers, and no test here checks them against the seeded vendor regions.
    static App::RegionMap map(int64_t copy, int64_t region) {
        App::RegionMap entry;
        KzEntities::StoragePolicyCopyEntity copyEntity;
        copyEntity.setint64(C::copyId, copy);
        entry.setObjectAccessor(App::RegionMapFields::copy, copyEntity);
        KzEntities::RegionEntity regionEntity;
        regionEntity.setint64(KzEntities::RegionEntityFields::regionId, region);
        entry.setObjectAccessor(App::RegionMapFields::region, regionEntity);
        return entry;
    }
    // Operation 2 writes the given maps and operation 1 reads them back by subclient. A subclient
    // of 0 leaves the entity out of the request altogether, which is how the tests send a read
    // without ids. The user is stored on the shared envelope and stays there after the call, so
    // later direct handler calls run with the user of the latest regionMaps call.
    std::string regionMaps(int operation, const std::vector<App::RegionMap>& maps, int64_t subclient,
                           uint32_t user = kAdmin) {
        App::RegionMapRequest request;
        request.setint64(M::operationType, operation);
        request.setlistobject(M::regionMaps, maps);
        if (subclient) {
            KzEntities::SubClientEntity entity;
            entity.setint64(KzEntities::SubClientEntityFields::subclientId, subclient);
            request.setObjectAccessor(M::subclient, entity);
        }
        std::string xml;
        EXPECT_EQ(request.serialize(xml, true), 0);
        envelope->userId = user;
        // The temporary WholeApp lives until the end of the full expression, so the handler
        // reference taken from it is valid for this call. Storing that reference and using it in a
        // later statement would leave it dangling. The expected true means that an answer was
        // written, not that the operation succeeded: refusals return true as well and carry their
        // code in the XML.
        EXPECT_TRUE(VirtualizationHandlers::of(WholeApp().app()).callAppCopyRegionMappingSP(&envelope.info(), xml));
        return xml;
    }
    // Returns a copy because the accessor's pointer leads into the local response, which is gone
    // once the function returns. An answer without a status member yields a default-constructed
    // GenericResp instead of a null dereference.
    static App::GenericResp regionMapStatus(const std::string& xml) {
        App::RegionMapResponse response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        const auto* generic =
            response.getObjectAccessor<App::GenericResp>(false, App::RegionMapResponseFields::response);
        return generic ? *generic : App::GenericResp();
    }
};

TEST_F(CloudApplicationLookups, SnapshotsOfAnInstanceAndOfOneSubclient) {
    WholeApp whole;
    VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
    std::string all = snapRequest(true, false);
    EXPECT_EQ(manager.onCloudAppsSnapReqest(&envelope.info(), all), 0);
    EXPECT_EQ(snapNames(all), (std::vector<std::string>{"snap-new", "snap-old"})) << "subclient 0: every subclient";

    // Subclient 42 narrows the list to the row of 'snap-new', so the fields below must be those of
    // the second seeded row: users, postgres, 200.
    std::string one = snapRequest(true, true);
    EXPECT_EQ(manager.onCloudAppsSnapReqest(&envelope.info(), one), 0);
    App::ArchViewCloudSnapsResp response;
    ASSERT_EQ(response.unserialize(one), 0);
    App::ArchViewCloudSnapsRespUnit unit =
        response.getlistobject<App::ArchViewCloudSnapsRespUnit>(App::ArchViewCloudSnapsRespFields::snaps, false)
            ->front();
    EXPECT_EQ(unit.getstring(U::dbName), "users");
    EXPECT_EQ(unit.getstring(U::dbType), "postgres");
    EXPECT_EQ(unit.getint64(U::createTime), 200);
    EXPECT_EQ(unit.getint64(U::copyId), 3);
    // The attributes must arrive as a decoded object, not as the column's text. The engine reads
    // "mysql" although dbType above is "postgres", so the two values cannot have come from the
    // same column.
    ASSERT_NE(unit.getObjectAccessor<App::RDSAttributes>(false, U::rdsAttributes), nullptr);
    EXPECT_EQ(unit.getObjectAccessor<App::RDSAttributes>(false, U::rdsAttributes)
                  ->getstring(App::RDSAttributesFields::engine),
              "mysql");
}

// A snapshot is answered with every column the procedure gives for it.
TEST_F(CloudApplicationLookups, ASnapshotIsAnsweredWithEveryColumn) {
    // Gives the remaining columns values that differ from one another (77, 4, 2, 5), so two
    // swapped columns would change the text. The copy moves from the seeded 3 to 5 for the same
    // reason. The whole answer is compared as text, so an extra or lost attribute fails too.
    sql("UPDATE archCloudDbSnapshot SET archFileId = 77, halvornId = 4, status = 2, copyId = 5 WHERE snapShotName = "
        "'snap-new'");
    WholeApp whole;
    std::string one = snapRequest(true, true);
    const long result = VirtualizationHandlers::of(whole.app()).onCloudAppsSnapReqest(&envelope.info(), one);
    EXPECT_EQ(xmlAnswerText(result, one), R"(answer: xml, result 0
<App_ArchViewCloudSnapsResp>
  <snaps snapShotName="snap-new" dbName="users" dbType="postgres" createTime="200" archFileId="77" halvornId="4" copyId="5" status="2">
    <rdsAttributes engine="mysql" />
  </snaps>
</App_ArchViewCloudSnapsResp>
)");
}

// The snapshots of an instance and the region maps of a subclient read back,
// each with each of its reads denied in turn: the answer whole.
TEST_F(CloudApplicationLookups, EachDeniedReadAnswersItsOutcomeWhole) {
    // The maps are written before any read is denied, so the region map case has rows to find:
    // copies 7 and 8 belong to the policy of subclient 500, which the request below names.
    regionMaps(2, {map(7, 1), map(8, 2)}, 0);
    App::RegionMapRequest read;
    read.setint64(M::operationType, 1);
    KzEntities::SubClientEntity entity;
    entity.setint64(KzEntities::SubClientEntityFields::subclientId, 500);
    read.setObjectAccessor(M::subclient, entity);
    std::string readText;
    ASSERT_EQ(read.serialize(readText, true), 0);
    // The indexes in "each" point into "outcomes", so reads that fail alike can share one text. A
    // value of {0} stands for a single read whose denial gives the first outcome.
    struct Case {
        const char* name;
        std::function<std::string()> run;
        std::vector<const char*> outcomes;  // each once
        std::vector<int> each;              // the nth read's outcome
    };
    const Case cases[] = {
        {"snapshots",
         [&] {
             // The request is made anew inside the lambda because the handler replaces it with the
             // answer. A string shared between runs would feed the second run the answer of the
             // first.
             std::string xml = snapRequest(true, false);
             const long result =
                 VirtualizationHandlers::of(WholeApp().app()).onCloudAppsSnapReqest(&envelope.info(), xml);
             return xmlAnswerText(result, xml);
         },
         {R"(answer: xml, result 23
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="23" errorMessage="access to archCloudDbSnapshot.snapShotName is prohibited" />
rows: none
records: none
)"},
         {0}},
        {"region maps",
         [&] {
             std::string xml = readText;
             const bool done =
                 VirtualizationHandlers::of(WholeApp().app()).callAppCopyRegionMappingSP(&envelope.info(), xml);
             // Here the bool is turned into a status, true becoming 0. The denied read thus shows
             // "result 0" next to a non-zero errorCode: the handler did answer, and the failure is
             // found in the XML alone.
             return xmlAnswerText(done ? 0 : 1, xml);
         },
         {R"(answer: xml, result 0
<App_RegionMapResponse>
  <response errorCode="587202562" errorMessage="Failed to get copy app region map." />
</App_RegionMapResponse>
rows: none
records: none
)"},
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(c.run), c.outcomes, c.each);
    }
}

// A refusal is answered as a generic response of its code, never with the request text.
TEST_F(CloudApplicationLookups, SnapshotRefusalsAreAnsweredAsFailures) {
    // Reads an answer as a pair of code and message. The result inside XmlAnswer is a fixed 0
    // because the handler's own return value is checked separately on the line before each use.
    const auto failure = [](const std::string& xml) { return XmlAnswer{0, xml}.failureAs<App::GenericResp>(); };
    WholeApp whole;
    VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
    // A subclient alone is not enough: the request names subclient 42, which has a snapshot, and
    // is still refused for want of the instance.
    std::string noInstance = snapRequest(false, true);
    EXPECT_EQ(manager.onCloudAppsSnapReqest(&envelope.info(), noInstance), Msg::RequiredEntryMissing);
    EXPECT_EQ(failure(noInstance), (GenericFailure{Msg::RequiredEntryMissing, "Instance Id not set."}));

    // Spoils one of the two rows of instance 31, the one that is listed last. 'snap-new' still has
    // good attributes, yet the whole request must fail instead of returning that one name.
    sql("UPDATE archCloudDbSnapshot SET rdsAttributes = '<not xml' WHERE snapShotName = 'snap-old'");
    std::string broken = snapRequest(true, false);
    EvLogCapture log;
    EXPECT_EQ(manager.onCloudAppsSnapReqest(&envelope.info(), broken), Msg::GUIMSG_XMLERROR) << "no partial list";
    EXPECT_EQ(failure(broken), (GenericFailure{Msg::GUIMSG_XMLERROR, "XML Message unserilization failed"}));
    EXPECT_TRUE(log.contains("Failed unserialize rdsAttributes [<not xml]"));

    std::string garbage = "<not a request";
    // The code is not fixed here. What counts is that the returned value and the errorCode inside
    // the answer agree, so a caller may rely on either.
    const int code = manager.onCloudAppsSnapReqest(&envelope.info(), garbage);
    EXPECT_NE(code, 0);
    EXPECT_EQ(failure(garbage), (GenericFailure{code, "XML Message unserilization failed"}));

    // A list that cannot be read is no empty list.
    sql("DROP TABLE archCloudDbSnapshot");
    // Placed at the end because the table is gone for the rest of this test. The code and message
    // are checked for being present and, for the code, for matching the returned status.
    std::string unread = snapRequest(true, false);
    const int status = manager.onCloudAppsSnapReqest(&envelope.info(), unread);
    EXPECT_NE(status, 0);
    EXPECT_EQ(failure(unread).first, status);
    EXPECT_NE(failure(unread).second, "");
}

TEST_F(CloudApplicationLookups, VendorRegionsComeThroughTheProcedure) {
    // Vendor 0 means no filter and returns the regions of both vendors. Vendor 999 has none, and
    // that is a success with an empty list, not a failure. The codes are compared in order, which
    // for these rows is the order of insertion.
    const struct {
        int64_t vendor;
        std::vector<std::string> codes;
    } cases[] = {{301, {"us-east-1", "eu-west-1"}}, {0, {"us-east-1", "eu-west-1", "westeurope"}}, {999, {}}};
    for (const auto& c : cases) {
        App::GetRegionsInfoReq request;
        request.setint64(App::GetRegionsInfoReqFields::vendorType, c.vendor);
        std::string xml;
        ASSERT_EQ(request.serialize(xml, true), 0);
        ASSERT_EQ(VirtualizationHandlers::of(WholeApp().app()).onCloudRegionsReqest(xml), 0) << c.vendor;
        App::GetRegionsInfoResp response;
        ASSERT_EQ(response.unserialize(xml), 0) << xml;
        std::vector<std::string> codes;
        if (auto* regions =
                response.getlistobject<KzEntities::RegionEntity>(App::GetRegionsInfoRespFields::regions, false))
            for (const auto& region : *regions)
                codes.push_back(region.getstring(KzEntities::RegionEntityFields::regionCode));
        EXPECT_EQ(codes, c.codes) << c.vendor;
    }
    std::string garbage = "<garbage";
    const int code = VirtualizationHandlers::of(WholeApp().app()).onCloudRegionsReqest(garbage);
    EXPECT_NE(code, 0);
    EXPECT_EQ((XmlAnswer{0, garbage}.failureAs<App::GenericResp>()),
              (GenericFailure{code, "Failed to get region list"}));
}

TEST_F(CloudApplicationLookups, RegionMapsAreWrittenByCopyAndReadBySubclient) {
    // Copy 9 belongs to another storage policy; an entry without a copy is skipped.
    App::RegionMap noCopy;
    // Four entries go in and three rows come out. Copies 7, 8 and 9 are stored whatever their
    // policy, since the write goes by copy, and the entry without a copy is passed over without
    // failing the request.
    std::string written = regionMaps(2, {map(7, 1), map(8, 2), map(9, 3), noCopy}, 0);
    EXPECT_EQ(regionMapStatus(written).getint64(App::GenericRespFields::errorCode), 0);
    EXPECT_EQ(regionMapStatus(written).getstring(App::GenericRespFields::errorMessage), "");
    EXPECT_EQ(number("SELECT count(*) FROM archCopyAppRegionMap"), 3);

    // Subclient 500 leads to policy 70 through its application row, so the map of copy 9 in policy
    // 90 exists in the table but is not returned.
    std::string read = regionMaps(1, {}, 500);
    App::RegionMapResponse maps;
    ASSERT_EQ(maps.unserialize(read), 0) << read;
    std::vector<int64_t> copies;
    for (App::RegionMap entry : *maps.getlistobject<App::RegionMap>(App::RegionMapResponseFields::regionMaps, true))
        copies.push_back(
            entry.getObjectAccessor<KzEntities::StoragePolicyCopyEntity>(false, App::RegionMapFields::copy)
                ->getint64(C::copyId));
    EXPECT_EQ(copies, (std::vector<int64_t>{7, 8})) << "the copies of the subclient's policy only";

    EXPECT_EQ(regionMapStatus(regionMaps(2, {}, 0)).getint64(App::GenericRespFields::errorCode), 0)
        << "an empty list writes nothing and succeeds";
}

TEST_F(CloudApplicationLookups, RegionMapRefusals) {
    // The requests run while this array is being initialised, in the order written, so both have
    // finished before the loop checks them. The second one stores copy 7, fails on copy 77 and
    // never reaches copy 8, which leaves the single row counted after the loop.
    const struct {
        const char* name;
        std::string answer;
        int64_t code;
        std::string text;
    } cases[] = {
        {"no ids to read", regionMaps(1, {}, 0), Msg::RequiredEntryMissing,
         "Invalid data provided. Failed to get copy app region map."},
        {"a copy that does not exist", regionMaps(2, {map(7, 1), map(77, 1), map(8, 1)}, 0), Msg::GUIMSG_INTERNALERROR,
         "Failed to set copy app region map."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(regionMapStatus(c.answer).getint64(App::GenericRespFields::errorCode), c.code) << c.name;
        EXPECT_EQ(regionMapStatus(c.answer).getstring(App::GenericRespFields::errorMessage), c.text) << c.name;
    }
    EXPECT_EQ(number("SELECT count(*) FROM archCopyAppRegionMap"), 1) << "the write stops at the first failed map";

    // Copy 8 exists and the admin could map it, so the refusal comes from the user. The envelope
    // keeps kAlice afterwards: the two direct handler calls below run with that user, until the
    // last regionMaps call sets the admin again.
    const std::string refused = regionMaps(2, {map(8, 1)}, 0, kAlice);
    EXPECT_EQ(regionMapStatus(refused).getint64(App::GenericRespFields::errorCode), Msg::GUIMSG_INTERNALERROR);
    EXPECT_NE(regionMapStatus(refused).getstring(App::GenericRespFields::errorMessage), "");
    EXPECT_EQ(number("SELECT count(*) FROM archCopyAppRegionMap"), 1) << "alice may not change region maps";

    std::string garbage = "<garbage";
    EXPECT_TRUE(VirtualizationHandlers::of(WholeApp().app()).callAppCopyRegionMappingSP(&envelope.info(), garbage));
    EXPECT_EQ(regionMapStatus(garbage).getint64(App::GenericRespFields::errorCode), Msg::GUIMSG_XMLERROR);

    // With no operationType set, the request is refused with the "set" wording and not the "get"
    // wording that a read without ids receives.
    App::RegionMapRequest noOperation;
    std::string xml;
    ASSERT_EQ(noOperation.serialize(xml, true), 0);
    EXPECT_TRUE(VirtualizationHandlers::of(WholeApp().app()).callAppCopyRegionMappingSP(&envelope.info(), xml));
    EXPECT_EQ(regionMapStatus(xml).getint64(App::GenericRespFields::errorCode), Msg::RequiredEntryMissing);
    EXPECT_EQ(regionMapStatus(xml).getstring(App::GenericRespFields::errorMessage),
              "Invalid data provided. Failed to set copy app region map.");

    // A read that fails is answered as a failure, never as an empty list.
    sql("DROP TABLE archCopyAppRegionMap");
    // The same read for subclient 500 succeeds in the test above. Here its table has just been
    // dropped, so nothing that needs region maps can follow in this test.
    const std::string unread = regionMaps(1, {}, 500);
    EXPECT_EQ(regionMapStatus(unread).getint64(App::GenericRespFields::errorCode), Msg::GUIMSG_INTERNALERROR);
    EXPECT_EQ(regionMapStatus(unread).getstring(App::GenericRespFields::errorMessage),
              "Failed to get copy app region map.");
}

// A request that does not decode is answered with its line; an answer that
// cannot be encoded leaves the request text and returns false, after the
// line of what it would have answered.
TEST_F(CloudApplicationLookups, RegionMapAnswersThatCannotBeEncoded) {
    std::string garbage = "<garbage";
    {
        // The inner block ends this capture before the loop opens its own, so each capture is
        // checked for the lines of its own call.
        EvLogCapture log;
        EXPECT_TRUE(VirtualizationHandlers::of(WholeApp().app()).callAppCopyRegionMappingSP(&envelope.info(), garbage));
        EXPECT_TRUE(log.contains("Unserialize Failed. Input XML[<garbage]"));
        EXPECT_EQ(regionMapStatus(garbage).getstring(App::GenericRespFields::errorMessage), "XML ERROR");
    }
    // One case for each way an answer is encoded: a write of no maps has a successful answer to
    // encode, and a read without ids has a refusal. The log line tells the two apart once encoding
    // fails, since the caller just gets false.
    const struct {
        const char* name;
        int operation;
        const char* line;
    } cases[] = {
        {"a write of no maps", 2, "Failed to serialize RegionMapResponse without errors."},
        {"a read without ids", 1, "Failed to serialize RegionMapResponse with error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App::RegionMapRequest request;
        request.setint64(M::operationType, c.operation);
        std::string xml;
        ASSERT_EQ(request.serialize(xml, true), 0);
        const std::string sent = xml;
        EvLogCapture log;
        // The hook goes on after the request has been encoded, because that step uses serialize
        // too, and off again before any check. No assertion stands between the two switches, so an
        // early return cannot leave encoding broken for later tests.
        FkMessageTestHooks::failSerialize(true);
        const bool answered =
            VirtualizationHandlers::of(WholeApp().app()).callAppCopyRegionMappingSP(&envelope.info(), xml);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_FALSE(answered);
        EXPECT_EQ(xml, sent);
        EXPECT_TRUE(log.contains(c.line));
    }
}

TEST_F(CloudApplicationLookups, PowerManagementOfAClientGroup) {
    namespace P = App::CloudVMPowerManagementInfoFields;
    // Property 3501 holds the power switch and 3502 the controller's client id, with the group as
    // componentId. Group 3 is on with client 5. Group 4 names client 99, which does not exist, and
    // its switch row has modified set to 1, so it does not count.
    sql("INSERT INTO APP_ComponentProp (componentType, componentId, propertyTypeId, longVal, modified) VALUES "
        "(8, 3, 3501, 1, 0), (8, 3, 3502, 5, 0), (8, 4, 3502, 99, 0), (8, 4, 3501, 1, 1)");
    const struct {
        const char* name;
        int group;
        int64_t enabled;
        int64_t controller;
        std::string controllerName;
    } cases[] = {
        {"on, with its controller", 3, 1, 5, "alpha"},
        {"a controller that names no client, power off (the on row is old)", 4, 0, 0, ""},
        {"no properties", 12, 0, 0, ""},
    };
    for (const auto& c : cases) {
        App::CloudVMPowerManagementInfo info;
        ASSERT_TRUE(VirtualizationHandlers::of(WholeApp().app()).GetCloudVMPowerManagementInfoForCG(c.group, info))
            << c.name;
        // The feature and applied flags are 1 in all three cases, even for a group without
        // properties. The virtual client is likewise present each time, and id 0 with an empty
        // name means that there is no controller.
        EXPECT_EQ(info.getint64(P::featureEnabled), 1) << c.name;
        EXPECT_EQ(info.getint64(P::applied), 1) << c.name;
        EXPECT_EQ(info.getint64(P::enabled), c.enabled) << c.name;
        const auto* controller = info.getObjectAccessor<KzEntities::ClientEntity>(false, P::virtualClient);
        ASSERT_NE(controller, nullptr) << c.name;
        EXPECT_EQ(controller->getint64(KzEntities::ClientEntityFields::clientId), c.controller) << c.name;
        EXPECT_EQ(controller->getstring(KzEntities::ClientEntityFields::clientName), c.controllerName) << c.name;
    }

    // The request: the group's information and the cloud controllers.
    sql("INSERT INTO MMHost (ClientId) VALUES (6)");
    EVGui::GetClientGroupCloudVMManagementInfoReq request;
    request.setint64(EVGui::GetClientGroupCloudVMManagementInfoReqFields::clientGroupId, 3);
    auto response = call("onMsgGetClientgroupCloudVMManagementInfoReq", request)
                        .decode<EVGui::GetClientGroupCloudVMManagementInfoResp>();
    namespace R = EVGui::GetClientGroupCloudVMManagementInfoRespFields;
    ASSERT_NE(response.getObjectAccessor<App::CloudVMPowerManagementInfo>(false, R::info), nullptr);
    EXPECT_EQ(response.getObjectAccessor<App::CloudVMPowerManagementInfo>(false, R::info)->getint64(P::enabled), 1);
    // The list comes from the MMHost rows and not from the group. Host client 6 appears as "beta",
    // while the group's own controller, client 5 "alpha", has no host row and is absent.
    std::vector<std::string> controllers;
    for (const auto& client : *response.getlistobject<KzEntities::ClientEntity>(R::cloudControllers, true))
        controllers.push_back(client.getstring(KzEntities::ClientEntityFields::clientName));
    EXPECT_EQ(controllers, (std::vector<std::string>{"beta"}));

    // Controllers that cannot be listed answer the failure, not the group without them.
    sql("DROP TABLE MMHost");
    const XmlAnswer unread = call("onMsgGetClientgroupCloudVMManagementInfoReq", request);
    EXPECT_EQ(unread.failureAs<EVGui::GenericResp>().first, 261);
}

TEST_F(CloudApplicationLookups, CloudControllersAreAnsweredAsTheProcedureRecordHoldsThem) {
    // Names cut at the record's 2,048 bytes between two characters, ids to
    // their signed 32 bits, in the procedure's order; a host whose own power
    // is managed is left out.
    seedClient(101, "zz" + std::string(3000, 'n'));
    // The name has 2,047 one-byte characters followed by a two-byte one, so a cut at 2,048 bytes
    // would split that character. It is dropped whole and 2,047 bytes remain. The "t" after \xA9
    // also ends the hex escape; a letter from a to f there would be taken into it.
    seedClient(102, std::string(2047, 'a') + "\xC3\xA9tail");
    seedClient(103, "caf\xC3\xA9 & <co>");
    // An id too large for signed 32 bits: 3000000000 - 4294967296 = -1294967296, the value
    // expected in the answer.
    seedClient(3000000000LL, "wide");
    seedClient(104, "managed");
    // Attribute 32768 keeps client 104 out of the list, while a value of 1 does not exclude client
    // 101. Client 101 is inserted first but expected last, since the answer follows the names:
    // "aaa", "caf", "wide", "zz".
    sql("INSERT INTO MMHost (ClientId, Attribute) VALUES (101, 1), (102, 0), (103, 0), (3000000000, 0), "
        "(104, 32768)");
    EVGui::GetClientGroupCloudVMManagementInfoReq request;
    request.setint64(EVGui::GetClientGroupCloudVMManagementInfoReqFields::clientGroupId, 12);
    const XmlAnswer answer = call("onMsgGetClientgroupCloudVMManagementInfoReq", request);
    EXPECT_EQ(answer.result, 0);
    // Client 101's name of 3,002 bytes is cut to "zz" and 2,046 letters, 2,048 in all. In the name
    // of 103 the markup characters are escaped while the two-byte letter passes unchanged. Group
    // 12 has no properties, hence the zeros and the empty name in the info element.
    EXPECT_EQ(answer.xml,
              "<EVGui_GetClientGroupCloudVMManagementInfoResp><info enabled=\"0\" applied=\"1\" "
              "featureEnabled=\"1\"><virtualClient clientId=\"0\" clientName=\"\" /></info>"
              "<cloudControllers clientId=\"102\" clientName=\"" +
                  std::string(2047, 'a') +
                  "\" /><cloudControllers clientId=\"103\" clientName=\"caf\xC3\xA9 &amp; "
                  "&lt;co&gt;\" /><cloudControllers clientId=\"-1294967296\" clientName=\"wide\" />"
                  "<cloudControllers clientId=\"101\" clientName=\"zz" +
                  std::string(2046, 'n') + "\" /></EVGui_GetClientGroupCloudVMManagementInfoResp>");
}

TEST_F(CloudApplicationLookups, PowerManagementFeatureOff) {
    const std::string file = tempDir().file("platform.ini");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the settings are pointed at it. A named stream would still be open, and its text
    // perhaps unwritten, when the file is read.
    std::ofstream(file) << "[MediaManager]\nbPowerManagementFeature = 0\n";
    KZPlatformInfo::setSettingsFile(file);
    App::CloudVMPowerManagementInfo info;
    ASSERT_TRUE(VirtualizationHandlers::of(WholeApp().app()).GetCloudVMPowerManagementInfoForCG(3, info));
    EXPECT_EQ(info.getint64(App::CloudVMPowerManagementInfoFields::featureEnabled), 0);
    EXPECT_FALSE(info.isSet(App::CloudVMPowerManagementInfoFields::virtualClient)) << "only field 3 is set";
}

// The lookups called as the host calls them, with a request that does not
// decode, a message layer that cannot start or an answer that cannot be
// encoded: each result with its whole outcome (the answer, no row, the lines).
TEST_F(CloudApplicationLookups, EachLookupsFailureBeforeItsAnswerIsWhole) {
    EVGui::GetClientGroupCloudVMManagementInfoReq power;
    power.setint64(EVGui::GetClientGroupCloudVMManagementInfoReqFields::clientGroupId, 3);
    std::string powerXml;
    ASSERT_EQ(power.serialize(powerXml, true), 0);
    // The three lambdas bring different handlers to one signature for the table. For the region
    // maps the cast turns true into 1, so "result 1" in that case means answered, the opposite of
    // the mapping used in the denied-read test.
    const auto snapshots = [this](std::string& xml) {
        return static_cast<long>(
            VirtualizationHandlers::of(WholeApp().app()).onCloudAppsSnapReqest(&envelope.info(), xml));
    };
    const auto powerInfo = [this](std::string& xml) {
        return static_cast<long>(VirtualizationHandlers::of(WholeApp().app())
                                     .onMsgGetClientgroupCloudVMManagementInfoReq(&envelope.info(), xml));
    };
    const auto maps = [this](std::string& xml) {
        return static_cast<long>(
            VirtualizationHandlers::of(WholeApp().app()).callAppCopyRegionMappingSP(&envelope.info(), xml));
    };
    // The two flags choose which message hook fails during the call. The outcome is the full text
    // of answer, row changes and log lines, so an unexpected write or an additional log line fails
    // the case as well.
    struct Case {
        const char* name;
        std::function<long(std::string&)> lookup;
        std::string request;
        bool layerFails, encodeFails;
        const char* outcome;
    };
    // The last case differs from the others: with the layer failing, the region map handler still
    // decodes its request and gives its ordinary refusal for missing ids. In the "no encode" case
    // two lines are logged, because the error answer tried after the response cannot be encoded
    // either.
    const Case cases[] = {
        {"snapshots: no decode", snapshots, "<not a request", false, false, R"(answer: xml, result 720898
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="720898" errorMessage="XML Message unserilization failed" />
rows: none
records: none
log:
error int EvAppMgr::onCloudAppsSnapReqest(MessageInfo*, std::string&): UnSerialization failed for input message [<not a request]
)"},
        {"snapshots: no layer", snapshots, snapRequest(true, false), true, false, R"(answer: xml, result 720897
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericResp errorCode="720897" errorMessage="XML Message initilization failed" />
rows: none
records: none
)"},
        {"power: no decode", powerInfo, "<not a request", false, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="720898" errorMessage="XML Message unserilization failed" />
rows: none
records: none
log:
error bool EvAppMgr::onMsgGetClientgroupCloudVMManagementInfoReq(MessageInfo*, std::string&): Failed to unserialize the XML[<not a request].
)"},
        {"power: no layer", powerInfo, powerXml, true, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="720897" errorMessage="XML Message initilization failed" />
rows: none
records: none
)"},
        {"power: no encode", powerInfo, powerXml, false, true, R"(answer: xml, result 0
rows: none
records: none
log:
error bool EvAppMgr::onMsgGetClientgroupCloudVMManagementInfoReq(MessageInfo*, std::string&): Failed to serialize the response object into XML.
error bool EvAppMgr::onMsgGetClientgroupCloudVMManagementInfoReq(MessageInfo*, std::string&): ErrorCode [32517] returned from respErr::serialize.
)"},
        {"maps: need no layer", maps, "<App_RegionMapRequest operationType=\"1\" />", true, false,
         R"(answer: xml, result 1
<App_RegionMapResponse>
  <response errorCode="587203011" errorMessage="Invalid data provided. Failed to get copy app region map." />
</App_RegionMapResponse>
rows: none
records: none
log:
error bool EvAppMgr::callAppCopyRegionMappingSP(std::string&): Error: subclientId and/or copyId are not set in the input XML [<App_RegionMapRequest operationType="1" />]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string xml = c.request;
        // The rows are recorded before the hooks are set, and both hooks are cleared right after
        // the call, so the injected failure touches the lookup alone and not the comparison or the
        // next case.
        const RowSnapshot before = RowSnapshot::take();
        FkMessageTestHooks::failInitialize(c.layerFails);
        FkMessageTestHooks::failSerialize(c.encodeFails);
        const long result = c.lookup(xml);
        FkMessageTestHooks::failInitialize(false);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(outcomeText(xmlAnswerText(result, xml), before.changesTo(RowSnapshot::take())), c.outcome);
    }
}

}  // namespace cloud_application_lookups_test
