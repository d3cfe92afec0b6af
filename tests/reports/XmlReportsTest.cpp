#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xml_reports_test {

const std::string kHelpPage = "?p=features/reports/metrics/t_rptm_user_group_permissions_view_report.htm";

class XmlReportsTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        App::RegisterSubsystem();
        EVGui::RegisterSubsystem();
        Api::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        seedClient(5, "esx-proxy").host("esx.lan");
        seedInstance(60, "vcenter");
        seedBackupSet(70, "defaultBackupSet");
        seedSubclient(5, 106, 60, 70, "vms").id(80);
        seedSubclient(5, 33, 60, 70, "files").id(81);
        sql("INSERT INTO APP_EntityExtendedSummary (entityType, entityId, header, data) VALUES "
            "(3, 5, 'Client esx-proxy', 'Jobs: 4'), (3, 6, NULL, 'orphan data')");
        sql("INSERT INTO IdxSIDBStore (SIDBStoreId, SIDBStoreName) VALUES (12, 'ddb-east')");
        sql("INSERT INTO IdxSIDBStoreHistory (SIDBStoreId, sampleTime, primaryEntries, secondaryEntries, dataSize) "
            "VALUES (12, 2000, 20, 200, 2048), (12, 1000, 10, 100, 1024)");
    }

    static App::ExtendedSummaryReq summaryOf(long long type, long long clientId) {
        App::ExtendedSummaryReq request;
        auto* entity =
            request.getObjectAccessor<KzEntities::GenericEntity>(true, App::ExtendedSummaryReqFields::entity);
        entity->setint64(KzEntities::GenericEntityFields::entityType, type);
        entity->setint64(KzEntities::GenericEntityFields::clientId, clientId);
        return request;
    }
    static EVGui::SubclientSummaryPageReq vsaSummaryOf(long long subclientId) {
        EVGui::SubclientSummaryPageReq request;
        request.getObjectAccessor<KzEntities::SubClientEntity>(true, EVGui::SubclientSummaryPageReqFields::subclient)
            ->setint64(KzEntities::SubClientEntityFields::subclientId, subclientId);
        return request;
    }
    static EVGui::DedupStoreHistoryReq historyOf(long long storeId) {
        EVGui::DedupStoreHistoryReq request;
        request.setint64(EVGui::DedupStoreHistoryReqFields::storeId, storeId);
        return request;
    }

    Envelope envelope;
};

TEST_F(XmlReportsTest, ExtendedSummaryAnswersTheEntitysTextsOrNothing) {
    const struct {
        long long type, id;
        std::string header, data;  // empty: an empty answer
    } cases[] = {{3, 5, "Client esx-proxy", "Jobs: 4"}, {3, 6, "", ""}, {3, 7, "", ""}, {28, 5, "", ""}};
    for (const auto& c : cases) {
        XmlAnswer answer = callXml("onMsgExtendedSummaryReq", summaryOf(c.type, c.id), envelope);
        EXPECT_EQ(answer.result, 0) << c.id;
        if (c.header.empty()) {
            EXPECT_EQ(answer.xml, "") << c.id;
            continue;
        }
        auto summary = answer.decode<App::ExtendedSummary>();
        EXPECT_EQ(summary.getstring(App::ExtendedSummaryFields::header), c.header);
        EXPECT_EQ(summary.getstring(App::ExtendedSummaryFields::data), c.data);
    }
}

TEST_F(XmlReportsTest, ExtendedSummaryFailuresReturnMinusOneWithoutText) {
    std::string wellFormed;
    summaryOf(3, 5).serialize(wellFormed);
    const struct {
        std::string request;
        bool layerFails, encodeFails, tableGone;
    } cases[] = {{"<App_ExtendedSummaryReq", false, false, false},
                 {wellFormed, true, false, false},
                 {wellFormed, false, true, false},
                 {wellFormed, false, false, true}};
    for (const auto& c : cases) {
        if (c.tableGone) sql("DROP TABLE APP_EntityExtendedSummary");
        FkMessageTestHooks::failInitialize(c.layerFails);
        FkMessageTestHooks::failSerialize(c.encodeFails);
        XmlAnswer answer = callXmlText("onMsgExtendedSummaryReq", c.request, envelope);
        FkMessageTestHooks::failInitialize(false);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(answer.result, -1) << c.request;
        EXPECT_EQ(answer.xml, "") << c.request;  // no text of its own, and not the request's
    }
}

TEST_F(XmlReportsTest, VsaSummaryAnswersTheProceduresDocument) {
    XmlAnswer answer = callXml("onMsgGetVSASubclientSummageReq", vsaSummaryOf(80), envelope);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml.rfind("<?xml version='1.0' encoding='utf-8' ?>", 0), 0u) << answer.xml;
    auto summary = answer.decode<EVGui::SubclientSummaryPageResp>();
    EXPECT_EQ(summary.getstring(EVGui::SubclientSummaryPageRespFields::clientName), "esx-proxy");
    EXPECT_EQ(summary.getstring(EVGui::SubclientSummaryPageRespFields::instanceName), "vcenter");
    EXPECT_EQ(summary.getstring(EVGui::SubclientSummaryPageRespFields::backupSetName), "defaultBackupSet");
    EXPECT_EQ(
        summary.getObjectAccessor<KzEntities::SubClientEntity>(true, EVGui::SubclientSummaryPageRespFields::subclient)
            ->getstring(KzEntities::SubClientEntityFields::subclientName),
        "vms");
}

TEST_F(XmlReportsTest, StoreHistoryListsTheSamplesOldestFirst) {
    XmlAnswer answer = callXml("onMsgGetDedupStoreHistoryReq", historyOf(12), envelope);
    EXPECT_EQ(answer.result, 0);
    auto history = answer.decode<EVGui::DedupStoreHistoryResp>();
    EXPECT_EQ(history.getstring(EVGui::DedupStoreHistoryRespFields::storeName), "ddb-east");
    auto* samples =
        history.getlistobject<EVGui::DedupStoreHistoryRecord>(EVGui::DedupStoreHistoryRespFields::history, false);
    ASSERT_TRUE(samples);
    ASSERT_EQ(samples->size(), 2u);
    EXPECT_EQ((*samples)[0].getint64(EVGui::DedupStoreHistoryRecordFields::sampleTime), 1000);
    EXPECT_EQ((*samples)[1].getint64(EVGui::DedupStoreHistoryRecordFields::dataSize), 2048);
}

TEST_F(XmlReportsTest, SummaryFailuresAnswerAGenericResponseWithCodeOne) {
    const std::string vsaText =
        "Error returned while getting the Virtual Server Subclient Summary Properties. Please check VoVizu Log for "
        "more details";
    const std::string storeText =
        "Error returned while getting the DedupStore History Properties. Please check VoVizu Log for more details";
    const struct {
        const char* handler;
        std::string request;
        std::string text;
    } cases[] = {
        {"onMsgGetVSASubclientSummageReq",
         [] {
             std::string x;
             vsaSummaryOf(81).serialize(x);
             return x;
         }(),
         vsaText},
        {"onMsgGetVSASubclientSummageReq", "<EVGui_SubclientSummaryPageReq", "XML Message unserialization failed."},
        {"onMsgGetDedupStoreHistoryReq",
         [] {
             std::string x;
             historyOf(13).serialize(x);
             return x;
         }(),
         storeText},
        {"onMsgGetDedupStoreHistoryReq", "<EVGui_DedupStoreHistoryReq", "XML Message unserialization failed."},
    };
    for (const auto& c : cases) {
        XmlAnswer answer = callXmlText(c.handler, c.request, envelope);
        EXPECT_EQ(answer.result, 1) << c.handler << " " << c.request;
        EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{1, c.text})) << c.request;
    }
}

TEST_F(XmlReportsTest, CapabilityReportLinksToTheConsoleOrToTheHelpPage) {
    const std::string defaultLink = "https://documentation.tarnwick.com/tarnwick/v11/article" + kHelpPage;
    const struct {
        const char* consoleUrl;  // WebConsoleURL, null: not set
        const char* helpBase;    // "Documentation Address", null: not set
        const char* helpSite;    // OnlineHelpSite, null: not set
        std::string name, link;
        long code;
    } cases[] = {
        {"https://console.lan/", nullptr, nullptr, "User Capability Report",
         "https://console.lan/reports/userCapability", 0},
        {nullptr, nullptr, nullptr, "User and User Group Permissions", defaultLink, 1},
        {nullptr, nullptr, "https://help.lan", "User and User Group Permissions",
         "https://help.lan/tarnwick/v11/article" + kHelpPage, 1},
        {nullptr, "https://docs.lan/books", nullptr, "User and User Group Permissions",
         "https://docs.lan/books/v11/article" + kHelpPage, 1},
        {nullptr, "https://docs.lan/article", nullptr, "User and User Group Permissions",
         "https://docs.lan/article" + kHelpPage, 1},
        {nullptr, "/a", nullptr, "User and User Group Permissions", "/a/v11/article" + kHelpPage, 1},
    };
    for (const auto& c : cases) {
        sql("DELETE FROM QZGlobalParam WHERE name IN ('WebConsoleURL', 'Documentation Address', 'OnlineHelpSite')");
        if (c.consoleUrl) {
            ASSERT_EQ(KZGlobalParam().set("WebConsoleURL", c.consoleUrl), 0);
        }
        if (c.helpBase) {
            ASSERT_EQ(KZGlobalParam().set("Documentation Address", c.helpBase), 0);
        }
        if (c.helpSite) {
            ASSERT_EQ(KZGlobalParam().set(ONLINE_HELP_SITE, c.helpSite), 0);
        }
        XmlAnswer answer = callXmlText("onMsgGetUserCapabilityReportInfoReq", "", envelope);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<Api::GetUserCapabilityReportInfoResp>();
        EXPECT_EQ(response.getstring(Api::GetUserCapabilityReportInfoRespFields::reportName), c.name);
        EXPECT_EQ(response.getstring(Api::GetUserCapabilityReportInfoRespFields::reportLink), c.link);
        auto* status =
            response.getObjectAccessor<Api::GenericResp>(true, Api::GetUserCapabilityReportInfoRespFields::response);
        EXPECT_EQ(status->getint64(Api::GenericRespFields::errorCode), c.code) << c.link;
        if (c.code != 0) {
            EXPECT_EQ(status->getstring(Api::GenericRespFields::errorString),
                      "The web console address (WebConsoleURL) is not set");
        }
    }
}

// The report reads no request and starts no message layer: a layer that
// cannot start does not stop it.
TEST_F(XmlReportsTest, CapabilityReportNeedsNoMessageLayer) {
    ASSERT_EQ(KZGlobalParam().set("WebConsoleURL", "https://console.lan/"), 0);
    FkMessageTestHooks::failInitialize(true);
    XmlAnswer answer = callXmlText("onMsgGetUserCapabilityReportInfoReq", "", envelope);
    FkMessageTestHooks::failInitialize(false);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.decode<Api::GetUserCapabilityReportInfoResp>().getstring(
                  Api::GetUserCapabilityReportInfoRespFields::reportLink),
              "https://console.lan/reports/userCapability");
}

}  // namespace xml_reports_test
