// The stored result of a volume reconciliation through the host's handler
// table.
//   reconciliation run 500 of copy 7: 40 volumes checked, 2 dangling, 1 job

#include "catalogue/messages/Common.h"
#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace volume_reconciliation_result_test {

namespace R = EVGui::GetVolReconResultRespFields;

constexpr char kDeclaration[] = "<?xml version='1.0' encoding='utf-8' ?>";

class VolumeReconciliationResultTest : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO MMVolReconResult (AdminJobId, CopyId, VolumesChecked, DanglingVolumes, DanglingJobs, "
            "FinishedTime) VALUES (500, 7, 40, 2, 1, 1700000000)");
    }

    static XmlAnswer recon(long long copy, long long adminJob) {
        EVGui::GetVolReconResultReq message;
        message.setint64(EVGui::GetVolReconResultReqFields::copyId, copy);
        message.setint64(EVGui::GetVolReconResultReqFields::adminJobId, adminJob);
        message.setint64(EVGui::GetVolReconResultReqFields::mode, 1);
        Envelope envelope;
        envelope.console(1);
        return callXml("onMsgGetMagLibVolReconResultReq", message, envelope);
    }
};

TEST_F(VolumeReconciliationResultTest, AReconciliationResultIsTheStoredOneOrNothing) {
    const XmlAnswer stored = recon(7, 500);
    EXPECT_EQ(stored.result, 0);
    EXPECT_EQ(stored.xml.rfind(kDeclaration, 0), 0u) << stored.xml;
    const EVGui::GetVolReconResultResp result = stored.decode<EVGui::GetVolReconResultResp>();
    EXPECT_EQ(result.getint64(R::adminJobId), 500);
    EXPECT_EQ(result.getint64(R::copyId), 7);
    EXPECT_EQ(result.getint64(R::volumesChecked), 40);
    EXPECT_EQ(result.getint64(R::danglingVolumes), 2);
    EXPECT_EQ(result.getint64(R::danglingJobs), 1);
    EXPECT_EQ(result.getint64(R::finishedTime), 1700000000);

    for (const auto& [copy, adminJob] : {std::pair{8LL, 500LL}, std::pair{7LL, 501LL}}) {
        const XmlAnswer none = recon(copy, adminJob);
        EXPECT_EQ(none.result, 0);
        EXPECT_EQ(none.xml, "");
    }

    sql("DROP TABLE MMVolReconResult");
    const XmlAnswer failed = recon(7, 500);
    EXPECT_EQ(failed.result, -1);
    EXPECT_EQ(failed.failureAs<KZGui::GenericResp>(), (GenericFailure{-1, "DB error"}));
}

// A result that does not decode as the reconciliation's response stays the
// answer, and the handler returns 0xB0002.
TEST_F(VolumeReconciliationResultTest, AResultOfAnotherClassIsAFailure) {
    const struct {
        const char* what;
        std::string document;
    } cases[] = {
        {"another class's document", "<KZGui_GenericResp errorCode=\"0\" />"},
        {"no document", "not a document"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReplacedProcedure answering("MMGetMagLibVolReconResult", [&c](ProcedureCall& call, std::string*) {
            call.result = {{DbValue(c.document)}};
            return 0;
        });
        const XmlAnswer answer = recon(7, 500);
        EXPECT_EQ(answer.result, 0xB0002);
        EXPECT_NE(answer.xml.find(c.document), std::string::npos) << answer.xml;
    }
}

TEST_F(VolumeReconciliationResultTest, AReconciliationRequestThatDoesNotDecodeIsNotAnswered) {
    Envelope envelope;
    envelope.console(1);
    const XmlAnswer broken = callXmlText("onMsgGetMagLibVolReconResultReq", "<broken", envelope);
    EXPECT_EQ(broken.result, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
    EXPECT_EQ(broken.xml, "");
}

}  // namespace volume_reconciliation_result_test
