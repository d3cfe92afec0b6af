// The owners' capabilities: the system mask with the sharing rows, and the
// owners' capability numbers under both security models.

#include "msg/App.h"
#include "msg/EVGui.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace owner_capabilities_test {

namespace Owners = App::EntityOwnerCapabilitiesFields;

constexpr uint32_t kAdmin = 1, kAlice = 10;
constexpr const char* kSetFailed = "Failed to Set Client Owner Capabilities";

class OwnerCapabilities : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        sql("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, capabilities, entityType, "
            "objectId, ownerUserId) VALUES (0, 0, 0, 1, 2009, 8, 12), (0, 0, 0, 1, 3, 9, 12)");
    }
    static void olderModel() { KZGlobalParam().set("Use New Security Model", std::string("0")); }
    static XmlAnswer call(const char* name, const std::string& text, uint32_t user = kAdmin) {
        Envelope env;
        env->userId = user;
        return callXmlText(name, text, env);
    }
    static std::string encoded(const FkMessageBase& message) {
        std::string xml;
        EXPECT_EQ(message.serialize(xml, true), 0);
        return xml;
    }
    static XmlAnswer setSystem(long long mask, uint32_t user = kAdmin) {
        EVGui::SetSystemOwnerCapabilitiesReq request;
        request.setint64(EVGui::SetSystemOwnerCapabilitiesReqFields::capabilities, mask);
        return call("onMsgSetSystemOwnerCapabilities", encoded(request), user);
    }
    static XmlAnswer setOwners(const std::vector<int64_t>& capabilities, int64_t operation, uint32_t user = kAdmin) {
        App::SetEntityOwnerCapabilitiesReq request;
        auto* owners = request.getObjectAccessor<App::EntityOwnerCapabilities>(
            true, App::SetEntityOwnerCapabilitiesReqFields::owners);
        owners->setlistint64(Owners::capabilities, capabilities);
        owners->setint64(Owners::operationType, operation);
        return call("onMsgSetEntityOwnersCapabilities", encoded(request), user);
    }
    static std::optional<std::vector<int64_t>> owners() {
        const XmlAnswer answer = call("onMsgGetEntityOwnersCapabilities", "<App_GetEntityOwnerCapabilitiesReq />");
        auto response = answer.decode<App::GetEntityOwnerCapabilitiesResp>();
        FkMessageBase* record = response.getObjectAccessor(false, App::GetEntityOwnerCapabilitiesRespFields::owners);
        if (!record) return std::nullopt;
        const std::vector<int64_t>* list = record->getlistint64(Owners::capabilities, false);
        return list ? *list : std::vector<int64_t>{};
    }
    static std::optional<std::string> mask() {
        std::string value;
        if (KZGlobalParam().get("SystemOwnerCapabilities", value) != 0) return std::nullopt;
        return value;
    }
};

TEST_F(OwnerCapabilities, SystemMaskIsStoredWithTheSharingRows) {
    for (long long value : {0x0BLL, 0LL}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(setSystem(value).failure(), (GenericFailure{0, ""}));
        EXPECT_EQ(mask(), std::to_string(value));
        EXPECT_EQ(number("SELECT capabilities FROM UMUserandGroupEntityAssociation WHERE entityType = 2009"), value);
        EXPECT_EQ(number("SELECT capabilities FROM UMUserandGroupEntityAssociation WHERE entityType = 3"), 1);
        auto answer =
            call("onMsgGetSystemOwnerCapabilities", "not a message").decode<EVGui::GetSystemOwnerCapabilitiesResp>();
        EXPECT_EQ(answer.getint64(EVGui::GetSystemOwnerCapabilitiesRespFields::capabilities), value);
    }
    sql("DELETE FROM UMUserandGroupEntityAssociation WHERE entityType = 2009");
    EXPECT_EQ(setSystem(5).failure(), (GenericFailure{0, ""})) << "no sharing row";
}

TEST_F(OwnerCapabilities, SharingRowFailingRollsTheMaskBack) {
    KZGlobalParam().setSystemOwnerCapabilities(3);
    {
        FailingWrite fault("UMUserandGroupEntityAssociation", 1);
        EXPECT_EQ(setSystem(9).failure(), (GenericFailure{1, kSetFailed}));
    }
    EXPECT_EQ(mask(), "3");
}

TEST_F(OwnerCapabilities, EveryHandlerRefusesACallerWithoutTheRight) {
    EXPECT_EQ(setSystem(7, kAlice).failure().first, 1);
    EXPECT_EQ(call("onMsgGetSystemOwnerCapabilities", "", kAlice).failure().first, 1);
    EXPECT_EQ(setOwners({1}, 1, kAlice).failure().first, 1);
    EXPECT_EQ(call("onMsgGetEntityOwnersCapabilities", "<App_GetEntityOwnerCapabilitiesReq />", kAlice).failure().first,
              1);
    EXPECT_EQ(mask(), std::nullopt);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{}));
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

TEST_F(OwnerCapabilities, OlderModelAppliesTheOperationToTheMask) {
    olderModel();
    KZGlobalParam().setSystemOwnerCapabilities(0b1011);
    EXPECT_EQ(owners(), (std::vector<int64_t>{1, 2, 4}));
    struct Case {
        const char* name;
        std::vector<int64_t> capabilities;
        int64_t operation;
        std::string maskAfter;
        std::vector<int64_t> listed;
    };
    for (const Case& c :
         {Case{"add what is there", {2}, 2, "11", {1, 2, 4}}, Case{"remove what is not there", {3}, 3, "11", {1, 2, 4}},
          Case{"add 64", {64}, 2, std::to_string(static_cast<long long>(0x800000000000000BULL)), {1, 2, 4, 64}},
          Case{"remove", {1, 64}, 3, "10", {2, 4}}, Case{"replace with nothing", {}, 1, "0", {}}}) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        EXPECT_EQ(setOwners(c.capabilities, c.operation).failure(), (GenericFailure{0, ""}));
        EXPECT_EQ(mask(), c.maskAfter);
        EXPECT_EQ(owners(), c.listed);
        // One record, written also when nothing changed: its one parameter has no arguments.
        EXPECT_EQ(recordedAudits(),
                  (std::vector<std::string>{"550003C3 user 1 entity 0:0", "  550003C3 0 0 0x550003C3"}));
    }
}

TEST_F(OwnerCapabilities, UnknownOperationsAndCapabilitiesAreRefused) {
    olderModel();
    KZGlobalParam().setSystemOwnerCapabilities(6);
    for (const auto& [capabilities, operation] : {std::pair{std::vector<int64_t>{1}, int64_t{4}},
                                                  {std::vector<int64_t>{1}, int64_t{0}},
                                                  {std::vector<int64_t>{65}, int64_t{1}},
                                                  {std::vector<int64_t>{0}, int64_t{2}}}) {
        SCOPED_TRACE(operation);
        EXPECT_EQ(setOwners(capabilities, operation).failure(), (GenericFailure{1, kSetFailed}));
    }
    EXPECT_EQ(mask(), "6");
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

TEST_F(OwnerCapabilities, NewerModelLeavesTheWorkToTheProcedures) {
    EXPECT_EQ(owners(), std::vector<int64_t>{}) << "no row";
    EXPECT_EQ(setOwners({3, 5}, 1).failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(owners(), (std::vector<int64_t>{3, 5}));
    EXPECT_EQ(setOwners({3}, 3).failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(owners(), (std::vector<int64_t>{5}));
    EXPECT_EQ(mask(), std::nullopt) << "the mask is the older model's";
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{"550003C3 user 1 entity 0:0", "  550003C3 0 0 0x550003C3",
                                                          "550003C3 user 1 entity 0:0", "  550003C3 0 0 0x550003C3"}));
    // Permission numbers have no mask to fit: 0 and those past 64 are kept as they are.
    EXPECT_EQ(setOwners({0, 70}, 2).failure(), (GenericFailure{0, ""}));
    EXPECT_EQ(owners(), (std::vector<int64_t>{0, 5, 70}));
    EXPECT_EQ(setOwners({1}, 4).failure(), (GenericFailure{1, kSetFailed})) << "an unknown operation";
    EXPECT_EQ(owners(), (std::vector<int64_t>{0, 5, 70}));
}

TEST_F(OwnerCapabilities, EntityRequestsThatDoNotDecodeAnswerTheDecodersCode) {
    const GenericFailure answer = call("onMsgGetEntityOwnersCapabilities",
                                       "<App_GetEntityOwnerCapabilitiesReq><x></App_GetEntityOwnerCapabilitiesReq>")
                                      .failure();
    EXPECT_NE(answer.first, 0);
    EXPECT_EQ(answer.second, "XML Message unserialization failed.");
    EXPECT_EQ(call("onMsgSetSystemOwnerCapabilities", "not a message").failure(),
              (GenericFailure{1, "XML Message unserialization failed."}));
}

// The owners' requests of each model held whole, with the mask or the
// permissions that cannot be stored (their table's first write failing) or
// read (the request's last read failing): the answer, the rows changed and
// the records of each.
TEST_F(OwnerCapabilities, EachOwnersRunWhole) {
    struct Case {
        const char* name;
        bool older;
        std::function<XmlAnswer()> run;
        const char* failingTable;  // its first write fails
        bool lastReadFails;
        const char* outcome;
        int deniedRead = 0;  // this read denied, or none (lastReadFails: the last)
    };
    const auto get = [] { return call("onMsgGetEntityOwnersCapabilities", "<App_GetEntityOwnerCapabilitiesReq />"); };
    const auto add = [] { return setOwners({64}, 2); };
    const Case cases[] = {
        {"the older model's get", true, get, nullptr, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GetEntityOwnerCapabilitiesResp>
  <owners>
    <capabilities>1</capabilities>
    <capabilities>2</capabilities>
    <capabilities>4</capabilities>
  </owners>
</App_GetEntityOwnerCapabilitiesResp>
rows: none
records: none
)"},
        {"an older get whose mask cannot be read", true, get, nullptr, true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="23" errorMessage="Failed to Get Client Owner Capabilities" />
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [SystemOwnerCapabilities]: access to QZGlobalParam.value is prohibited
error onMsgGetEntityOwnerCapabilities: Error [23] returned from getSystemOwnerCapabilities
)"},
        {"an older add", true, add, nullptr, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- QZGlobalParam id=10 name=SystemOwnerCapabilities value=11 created=<time> modified=<time>
+ QZGlobalParam id=10 name=SystemOwnerCapabilities value=-9223372036854775797 created=<time> modified=<time>
records:
audit operation=0x550003C3 userId=1 text=0x550003C3
  messageId=0x550003C3 text=0x550003C3
)"},
        {"an older add whose mask cannot be read", true, add, nullptr, true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="23" errorMessage="Failed to Set Client Owner Capabilities" />
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [SystemOwnerCapabilities]: access to QZGlobalParam.name is prohibited
error EvAppMgr::onMsgSetEntityOwnersCapabilities: Error [23] returned from setSystemOwnerCapabilities
)"},
        // Its third read, after the rights and the model.
        {"an older add whose stored mask cannot be read", true, add, nullptr, false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="23" errorMessage="Failed to Set Client Owner Capabilities" />
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [SystemOwnerCapabilities]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetEntityOwnersCapabilities: Error [23] returned from getSystemOwnerCapabilities
)",
         3},
        {"an older add whose mask cannot be stored", true, add, "QZGlobalParam", false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="Failed to Set Client Owner Capabilities" />
rows: none
records: none
log:
error KZGlobalParam: Failed to store parameter [SystemOwnerCapabilities]: write refused
error EvAppMgr::onMsgSetEntityOwnersCapabilities: Error [19] returned from setSystemOwnerCapabilities
)"},
        {"a newer get whose permissions cannot be read", false, get, nullptr, true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="23" errorMessage="Failed to Get Client Owner Capabilities" />
rows: none
records: none
log:
error int EvAppMgr::onMsgGetEntityOwnersCapabilities(MessageInfo*, std::string&): Error [23] returned from sec_getOwnerPermissionsWrapper
)"},
        {"a newer replace whose permissions cannot be stored", false,
         [] {
             return setOwners({3, 5}, 1);
         },
         "UMOwnerPermissions", false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="587204332" />
rows: none
records: none
log:
error int EvAppMgr::onMsgSetEntityOwnersCapabilities(MessageInfo*, std::string&): Failed in executing SP Sec_BackWardCompatabilityForOwners
)"},
    };
    const auto arrange = [](const Case& c) {
        sql("DELETE FROM QZGlobalParam");
        if (c.older) {
            olderModel();
            KZGlobalParam().setSystemOwnerCapabilities(0b1011);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int reads = 0;
        if (c.lastReadFails) {
            arrange(c);
            const DeniedRead counted(0);
            c.run();
            reads = counted.reads();
        }
        arrange(c);
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            std::optional<FailingWrite> fault;
            if (c.failingTable) fault.emplace(c.failingTable, 1);
            const DeniedRead denied(c.deniedRead ? c.deniedRead : reads);
            answer = c.run();
        }
        const std::string got =
            outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        EXPECT_EQ(got, c.outcome);
    }
}

}  // namespace owner_capabilities_test
