// Pruning the dangling jobs and volumes of a volume-reconciliation run.
//
// World: users 1 (admin) and 7 (no rights); run 50 left jobs 901, 902 and
// volumes 31, 32 dangling.

#include "catalogue/messages/TopologySnapshots.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace volume_reconciliation_pruning_test {

constexpr const char* kDeclaration = "<?xml version='1.0' encoding='utf-8' ?>";

class VolumeReconciliationPruning : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        sql("INSERT INTO MMVolReconDanglingJob (AdminJobId, JobId) VALUES (50, 901), (50, 902)");
        sql("INSERT INTO MMVolReconDanglingVolume (AdminJobId, VolumeId) VALUES (50, 31), (50, 32)");
    }
    static XmlAnswer run(const char* handler, const FkMessageBase& request, uint32_t user = 1) {
        Envelope envelope;
        envelope->userId = user;
        return callXml(handler, request, envelope);
    }
};

EVGui::PruneVolReconDangleJobsReq jobs(const std::vector<std::pair<long long, long long>>& entries) {
    EVGui::PruneVolReconDangleJobsReq request;
    std::vector<EVGui::PruneVolReconDangleJobEntry> list;
    for (const auto& [admin, job] : entries) {
        EVGui::PruneVolReconDangleJobEntry entry;
        entry.setint64(EVGui::PruneVolReconDangleJobEntryFields::adminJobId, admin);
        entry.setint64(EVGui::PruneVolReconDangleJobEntryFields::jobId, job);
        list.push_back(entry);
    }
    if (!list.empty()) request.setlistobject(EVGui::PruneVolReconDangleJobsReqFields::jobs, list);
    return request;
}

TEST_F(VolumeReconciliationPruning, TwoOfThreeJobsPrunedAndAudited) {
    const XmlAnswer answer = run("onMsgPruneMagLibVolReconDangledJobsReq", jobs({{50, 902}, {50, 903}, {50, 901}}));
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml, std::string(kDeclaration) +
                              "<EVGui_PruneVolReconDangleJobsResp><jobs adminJobId=\"50\" jobId=\"902\" />"
                              "<jobs adminJobId=\"50\" jobId=\"901\" /></EVGui_PruneVolReconDangleJobsResp>");
    EXPECT_EQ(number("SELECT COUNT(*) FROM MMVolReconDanglingJob"), 0);
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000139 user 1 entity 0:0", "  550002A2 0 0 Job [902]",
                                        "  550002A3 0 0 Volume reconciliation job [50]", "54000139 user 1 entity 0:0",
                                        "  550002A2 0 0 Job [901]", "  550002A3 0 0 Volume reconciliation job [50]"}));

    // Nothing left to prune: the empty answer, no audit.
    const XmlAnswer again = run("onMsgPruneMagLibVolReconDangledJobsReq", jobs({{50, 901}}));
    EXPECT_EQ(again.result, 0);
    EXPECT_EQ(again.xml, "");
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000139 user 1 entity 0:0", "  550002A2 0 0 Job [902]",
                                        "  550002A3 0 0 Volume reconciliation job [50]", "54000139 user 1 entity 0:0",
                                        "  550002A2 0 0 Job [901]", "  550002A3 0 0 Volume reconciliation job [50]"}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

TEST_F(VolumeReconciliationPruning, AVolumeIsPrunedWithoutAudit) {
    EVGui::PruneVolReconDangleVolsReq request;
    EVGui::PruneVolReconDangleVolEntry entry;
    entry.setint64(EVGui::PruneVolReconDangleVolEntryFields::adminJobId, 50);
    entry.setint64(EVGui::PruneVolReconDangleVolEntryFields::volumeId, 32);
    request.setlistobject(EVGui::PruneVolReconDangleVolsReqFields::volumes,
                          std::vector<EVGui::PruneVolReconDangleVolEntry>{entry});
    const XmlAnswer answer = run("onMsgPruneMagLibVolReconDangledVolsReq", request);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml, std::string(kDeclaration) +
                              "<EVGui_PruneVolReconDangleVolsResp><volumes adminJobId=\"50\" volumeId=\"32\" />"
                              "</EVGui_PruneVolReconDangleVolsResp>");
    EXPECT_EQ(number("SELECT COUNT(*) FROM MMVolReconDanglingVolume"), 1);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

TEST_F(VolumeReconciliationPruning, Refusals) {
    struct Case {
        const char* what;
        EVGui::PruneVolReconDangleJobsReq request;
        uint32_t user;
        long result;
    } cases[] = {
        {"an empty list", jobs({}), 1, 1},
        {"a user without the Halvorn's administration", jobs({{50, 901}}), 7, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlAnswer answer = run("onMsgPruneMagLibVolReconDangledJobsReq", c.request, c.user);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.failureAs<KZGui::GenericResp>().first, c.result);
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM MMVolReconDanglingJob"), 2);

    sql("DROP TABLE MMVolReconDanglingJob");
    const XmlAnswer failed = run("onMsgPruneMagLibVolReconDangledJobsReq", jobs({{50, 901}}));
    EXPECT_EQ(failed.result, -1);
    EXPECT_EQ(failed.failureAs<KZGui::GenericResp>(), (GenericFailure{-1, "DB error"}));
}

}  // namespace volume_reconciliation_pruning_test
