// The browse and recovery options: the read in its order with its absent
// options, the change option by option with its audit, and its failures.

#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/halvorn/HalvornCaller.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WriteFaults.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace browse_recovery_options_test {

namespace Fields = EVGui::BrowseRecoveryOptionsFields;
namespace Client = KzEntities::ClientEntityFields;

using halvorn_caller::kAdmin;
using halvorn_caller::kAlice;
constexpr const char* kGetFailed = "Failed to get Browse Recovery Options.";
constexpr const char* kSetFailed = "Failed to save Browse Recovery Options.";

class BrowseRecoveryOptions : public RightsFixture {
protected:
    void SetUp() override {
        RightsFixture::SetUp();
        seedHalvorn(2, "Halvorn").guid("guid-2");
    }
    static XmlAnswer get() {
        Envelope env;
        halvorn_caller::asCaller(env, kAdmin);
        return callXmlText("onMsgGetBrowseRecoveryOptions", "<EVGui_BrowseRecoveryOptionsGetReq />", env);
    }
    // The options a get answers, by field number.
    static std::map<int, int64_t> read() {
        const XmlAnswer answer = get();
        EXPECT_EQ(answer.result, 0) << answer.xml;
        auto response = answer.decode<EVGui::BrowseRecoveryOptionsGetResp>();
        FkMessageBase* options = response.getObjectAccessor(false, EVGui::BrowseRecoveryOptionsGetRespFields::options);
        std::map<int, int64_t> values;
        if (!options) return values;
        for (int field = 1; field <= 20; ++field)
            if (field != 13 && options->isSet(field, field)) values[field] = options->getint64(field, field);
        if (FkMessageBase* client = options->getObjectAccessor(false, Fields::webSearchServer))
            values[13] = client->getint64(Client::clientId);
        return values;
    }
    static EVGui::BrowseRecoveryOptionsSetReq change(const std::map<int, int64_t>& values) {
        EVGui::BrowseRecoveryOptionsSetReq request;
        auto* options = request.getObjectAccessor<EVGui::BrowseRecoveryOptions>(
            true, EVGui::BrowseRecoveryOptionsSetReqFields::options);
        for (const auto& [field, value] : values) {
            if (field == 13) {
                auto* client = options->getObjectAccessor<KzEntities::ClientEntity>(true, Fields::webSearchServer);
                client->setint64(Client::clientId, value);
                client->setstring(Client::clientName, "search" + std::to_string(value));
            } else {
                options->setint64(value, field, field);
            }
        }
        return request;
    }
    static XmlAnswer set(const EVGui::BrowseRecoveryOptionsSetReq& request, uint32_t user = kAdmin) {
        Envelope env;
        halvorn_caller::asCaller(env, user);
        XmlAnswer answer = callXml("onMsgSetBrowseRecoveryOptions", request, env);
        EXPECT_EQ(answer.result, 0);
        return answer;
    }
    static std::optional<std::string> stored(const std::string& name) {
        std::string value;
        if (KZGlobalParam().get(name, value) != 0) return std::nullopt;
        return value;
    }
};

TEST_F(BrowseRecoveryOptions, GetNeedsShowAgedDataAndReadsPointInTimeAsZero) {
    EXPECT_EQ(get().failure(), (GenericFailure{1, kGetFailed})) << "show aged data never stored";
    KZGlobalParam params;
    params.set(SHOW_AGED_DATA, 1);
    params.setWebSearchServerForSuperSearch((1ul << 32) + 7);
    params.setIndexPruningProperties(30, 40, 50);
    params.setHideBackupSystemStateOnFullOption(1);
    const std::map<int, int64_t> values = read();
    EXPECT_EQ(values.at(1), 1);
    EXPECT_EQ(values.at(9), 0);
    EXPECT_EQ(values.at(13), 7) << "cut to 32 bits";
    EXPECT_EQ(values.at(12), 1);
    EXPECT_EQ((std::vector<int64_t>{values.at(16), values.at(17), values.at(18)}), (std::vector<int64_t>{30, 40, 50}));
    EXPECT_EQ(values.count(10), 0u);
    params.set(KZ_ALLOW_PIT_RESTORE, std::string("soon"));
    EXPECT_EQ(get().failure(), (GenericFailure{1, kGetFailed})) << "a point in time that is no number";
}

TEST_F(BrowseRecoveryOptions, SetStoresTheOptionsAndAuditsWhatChanged) {
    EXPECT_EQ(set(change({{1, 1},
                          {2, 1},
                          {3, 1},
                          {8, 5},
                          {9, 1},
                          {10, 1},
                          {11, 1},
                          {12, 1},
                          {13, 4},
                          {14, 250},
                          {19, 2},
                          {20, 1}}))
                  .failure(),
              (GenericFailure{0, ""}));
    EXPECT_EQ(stored("ConfirmKillRestore"), "1");
    EXPECT_EQ(stored(SHOW_AGED_DATA), "1");
    EXPECT_EQ(stored("ExchangeDelegateSearch"), "1") << "stored as a flag";
    EXPECT_EQ(stored("WebSearchServerForSuperSearch"), "4");
    EXPECT_EQ(stored("GlobalPageSize"), "250");
    EXPECT_EQ(stored("HideBackupSystemStateOnFull"), std::nullopt) << "field 12 is never written";
    bool exact = false;
    KZHalvorn(2).isUseExactIndexForRestore(exact);
    EXPECT_TRUE(exact);
    // Options never stored read 0 before and after a 0: only the others changed.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000201 user 1 entity 0:0", "  550005B1 0 0 0x550005B1",
                                        "  550005A9 0 0 0x550005A9", "  550005AB 0 0 0x550005AB",
                                        "  550005B3 0 0 0x550005B3 (search4)", "  550005AE 0 0 0x550005AE (250)"}));

    // The same values again change nothing: no audit record.
    forgetRecords();
    set(change({{1, 1}, {3, 1}, {9, 1}, {13, 4}, {14, 250}}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    // Turned off: the off message of each; field 9, which the record leaves
    // at its 0, is stored as 0 too.
    forgetRecords();
    set(change({{1, 0}, {3, 0}}));
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{"54000201 user 1 entity 0:0", "  550005B2 0 0 0x550005B2",
                                                          "  550005A8 0 0 0x550005A8", "  550005AA 0 0 0x550005AA"}));
}

TEST_F(BrowseRecoveryOptions, ClientIdZeroAndAbsentPageSizeLeaveThoseAlone) {
    KZGlobalParam().setWebSearchServerForSuperSearch(4);
    KZGlobalParam().setGlobalPageSize(100);
    set(change({{13, 0}}));
    EXPECT_EQ(stored("WebSearchServerForSuperSearch"), "4");
    EXPECT_EQ(stored("GlobalPageSize"), "100");
    set(change({{13, -3}}));
    EXPECT_EQ(stored("WebSearchServerForSuperSearch"), "4");
}

TEST_F(BrowseRecoveryOptions, PruningIsStoredWhenOnOrAskedFor) {
    struct Case {
        const char* name;
        std::optional<std::string> storedBefore;
        std::map<int, int64_t> request;
        std::optional<std::string> pruningAfter, firstPropertyAfter;
    };
    for (const Case& c : {Case{"off, field 15 unset", std::nullopt, {}, std::nullopt, std::nullopt},
                          Case{"on, field 15 unset", "1", {}, "0", std::nullopt},
                          Case{"asked for", std::nullopt, {{15, 1}, {16, 7}, {17, 8}, {18, 9}}, "1", "7"}}) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM QZGlobalParam");
        if (c.storedBefore) KZGlobalParam().set("IndexPruningEnabled", *c.storedBefore);
        set(change(c.request));
        EXPECT_EQ(stored("IndexPruningEnabled"), c.pruningAfter);
        EXPECT_EQ(stored("IndexPruningProperty.1"), c.firstPropertyAfter);
    }
}

TEST_F(BrowseRecoveryOptions, SetFailingAtPointInTimeKeepsWhatWasStoredWithoutAudit) {
    {
        FailingWrite fault("QZGlobalParam", 7);  // 11, then 3, 4, 7, 1 and 5, then 9
        EXPECT_EQ(set(change({{1, 1}, {3, 1}, {4, 1}, {5, 1}, {9, 1}, {11, 1}})).failure(),
                  (GenericFailure{1, kSetFailed}));
    }
    for (const char* name : {"OverwriteStubsOnRecall", "ConfirmKillRestore", "AutoCopyPrecedence",
                             "RestoreAppleEncodedFiles", "ShowAgedData", "Qr8EndUserRestoreSuspended"})
        EXPECT_NE(stored(name), std::nullopt) << name;
    EXPECT_EQ(stored(KZ_ALLOW_PIT_RESTORE), std::nullopt);
    EXPECT_EQ(stored("Qr8ComplianceUserRestoreSuspended"), std::nullopt);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

// A set that asks for pruning and the exact index, each of its writes
// failing in turn, and a get of the stored pruning with each of its reads
// failing: each answered whole, as the lines it changes of the whole run.
TEST_F(BrowseRecoveryOptions, EachWriteOfASetAndEachReadOfAGetFailing) {
    const EVGui::BrowseRecoveryOptionsSetReq request = change({{2, 1}, {15, 1}, {16, 7}, {17, 8}, {18, 9}});
    const auto outcome = [](const std::function<XmlAnswer()>& run) {
        forgetRecords();
        const RowSnapshot before = RowSnapshot::take();
        const XmlAnswer answer = run();
        return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
    };
    WorldCopies world;
    int writes = 0;
    const std::string whole = outcome([&] {
        const FailingWrite counted("", 1000);
        const XmlAnswer answer = set(request);
        writes = counted.writes();
        return answer;
    });
    std::vector<std::string> failing;
    for (int nth = 1; nth <= writes; ++nth) {
        world.fresh();
        failing.push_back(outcome([&] {
            const FailingWrite fault("", nth);
            return set(request);
        }));
    }
    EXPECT_EQ(whole, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
+ QZGlobalParam id=10 name=Qr8ComplianceUserRestoreSuspended value=0 created=<time> modified=<time>
+ QZGlobalParam id=11 name=ExchangeDelegateSearch value=0 created=<time> modified=<time>
+ QZGlobalParam id=12 name=IndexPruningEnabled value=1 created=<time> modified=<time>
+ QZGlobalParam id=13 name=IndexPruningProperty.1 value=7 created=<time> modified=<time>
+ QZGlobalParam id=14 name=IndexPruningProperty.2 value=8 created=<time> modified=<time>
+ QZGlobalParam id=15 name=IndexPruningProperty.3 value=9 created=<time> modified=<time>
+ QZGlobalParam id=16 name=WaitForIndex value=0 created=<time> modified=<time>
+ QZGlobalParam id=17 name=DoNotShowIndexRestoreJobsInHistory value=0 created=<time> modified=<time>
+ QZGlobalParam id=3 name=OverwriteStubsOnRecall value=0 created=<time> modified=<time>
+ QZGlobalParam id=4 name=ConfirmKillRestore value=0 created=<time> modified=<time>
+ QZGlobalParam id=5 name=AutoCopyPrecedence value=0 created=<time> modified=<time>
+ QZGlobalParam id=6 name=RestoreAppleEncodedFiles value=0 created=<time> modified=<time>
+ QZGlobalParam id=7 name=ShowAgedData value=0 created=<time> modified=<time>
+ QZGlobalParam id=8 name=Qr8EndUserRestoreSuspended value=0 created=<time> modified=<time>
+ QZGlobalParam id=9 name=AllowPointInTimeRestore value=0 created=<time> modified=<time>
records: none
)");
    std::vector<std::string> changed;
    for (const std::string& run : failing) changed.push_back(linesChanged(whole, run));
    EXPECT_EQ(changed, (std::vector<std::string>{
                           R"(- <KZGui_GenericResp />
- (17 more)
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
+ rows: none
+ log:
+ error KZGlobalParam: Failed to store parameter [OverwriteStubsOnRecall]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setOverwriteStubsOnRecall.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- (8 more)
- + QZGlobalParam id=4 name=ConfirmKillRestore value=0 created=<time> modified=<time>
- (5 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [ConfirmKillRestore]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setConfirmKillRestore.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- (8 more)
- + QZGlobalParam id=5 name=AutoCopyPrecedence value=0 created=<time> modified=<time>
- (4 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [AutoCopyPrecedence]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setAutoCopyPrecedence.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- (8 more)
- + QZGlobalParam id=6 name=RestoreAppleEncodedFiles value=0 created=<time> modified=<time>
- (3 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [RestoreAppleEncodedFiles]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setRestoreAppleEncodedFilesOption.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- (8 more)
- + QZGlobalParam id=7 name=ShowAgedData value=0 created=<time> modified=<time>
- (2 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [ShowAgedData]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from showAgedData.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- (8 more)
- + QZGlobalParam id=8 name=Qr8EndUserRestoreSuspended value=0 created=<time> modified=<time>
- (1 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [Qr8EndUserRestoreSuspended]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setQr8EndUserRestoreSuspenededState.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- (8 more)
- + QZGlobalParam id=9 name=AllowPointInTimeRestore value=0 created=<time> modified=<time>
+ log:
+ error KZGlobalParam: Failed to store parameter [AllowPointInTimeRestore]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from pointInTime.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- (8 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [Qr8ComplianceUserRestoreSuspended]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setQr8ComplianceUserRestoreSuspenededState.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- + QZGlobalParam id=11 name=ExchangeDelegateSearch value=0 created=<time> modified=<time>
- (6 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [ExchangeDelegateSearch]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setExchangeDelegateSearch.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- + QZGlobalParam id=12 name=IndexPruningEnabled value=1 created=<time> modified=<time>
- (5 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [IndexPruningEnabled]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setEnableIndexPruning.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- + QZGlobalParam id=13 name=IndexPruningProperty.1 value=7 created=<time> modified=<time>
- (4 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [IndexPruningProperty.1]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setIndexPruningProperties.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- + QZGlobalParam id=13 name=IndexPruningProperty.1 value=7 created=<time> modified=<time>
- (4 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [IndexPruningProperty.2]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setIndexPruningProperties.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- + QZGlobalParam id=13 name=IndexPruningProperty.1 value=7 created=<time> modified=<time>
- (4 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [IndexPruningProperty.3]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setIndexPruningProperties.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- + QZGlobalParam id=16 name=WaitForIndex value=0 created=<time> modified=<time>
- (1 more)
+ log:
+ error KZGlobalParam: Failed to store parameter [WaitForIndex]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setWaitForIndexProp.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
- + QZGlobalParam id=17 name=DoNotShowIndexRestoreJobsInHistory value=0 created=<time> modified=<time>
+ log:
+ error KZGlobalParam: Failed to store parameter [DoNotShowIndexRestoreJobsInHistory]: write refused
+ error onMsgSetBrowseRecoveryOptions: Error returned from setDoNotShowIndexRestoreJobsInHistoryProp.
)",
                           R"(- <KZGui_GenericResp />
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to save Browse Recovery Options." />
- + APP_HalvornSetting id=1 halvornId=2 name=UseExactIndexForRestore position=0 value=1 created=<time> modified=0
)",
                       }));

    world.fresh();
    KZGlobalParam params;
    params.set(SHOW_AGED_DATA, 1);
    params.set("IndexPruningEnabled", "1");
    params.setIndexPruningProperties(7, 8, 9);
    const auto getting = [] {
        const XmlAnswer answer = get();
        return xmlAnswerText(answer.result, answer.xml);
    };
    WorldCopies stored;
    const DeniedRun read = stored.run(0, getting);
    std::vector<std::string> denied;
    for (int nth = 1; nth <= read.reads; ++nth)
        denied.push_back(linesChanged(read.outcome, stored.run(nth, getting).outcome));
    EXPECT_EQ(read.outcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BrowseRecoveryOptionsGetResp>
  <options showAgedData="1" useExactIndex="0" confirmKillRestore="0" autoCopyPrecedence="0" endUserRestoreSuspended="0" complianceUserRestoreSuspended="0" restoreAppleEncodedFiles="0" exchangeDelegateSearch="0" pointInTime="0" overwriteStubsOnRecall="0" hideSystemStateOnFull="0" globalPageSize="0" indexPruning="1" indexPruningFirst="7" indexPruningSecond="8" indexPruningThird="9" waitForIndex="0" hideIndexRestoreJobs="0">
    <webSearchServer clientId="0" />
  </options>
</EVGui_BrowseRecoveryOptionsGetResp>
rows: none
records: none
)");
    // Each read failing fails the get alike.
    EXPECT_EQ(denied, std::vector<std::string>(static_cast<size_t>(read.reads), R"(- answer: xml, result 0
+ answer: xml, result 1
- <EVGui_BrowseRecoveryOptionsGetResp>
- (4 more)
+ <KZGui_GenericResp errorCode="1" errorMessage="Failed to get Browse Recovery Options." />
)"));
}

TEST_F(BrowseRecoveryOptions, SetIsRefusedWithoutTheRightOrTheRecord) {
    const XmlAnswer refused = set(change({{3, 1}}), kAlice);
    const GenericFailure answer = refused.failure();
    EXPECT_EQ(answer.first, 1);
    EXPECT_FALSE(answer.second.empty());
    EXPECT_EQ(stored("ConfirmKillRestore"), std::nullopt);
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 12 user 10 halvorn 2",
                                        "  53000044 [Browse/Recovery Options] [" + answer.second + "]"}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});

    const std::vector<std::string> before = column("SELECT name || value FROM QZGlobalParam ORDER BY id");
    EXPECT_EQ(set(EVGui::BrowseRecoveryOptionsSetReq()).failure(),
              (GenericFailure{1, "The request carries no browse and recovery options."}));
    EXPECT_EQ(column("SELECT name || value FROM QZGlobalParam ORDER BY id"), before);
}

}  // namespace browse_recovery_options_test
