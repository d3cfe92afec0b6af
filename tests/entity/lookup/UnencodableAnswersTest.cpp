// Lookups whose answer cannot be encoded: they fail with the encoder's
// failure, change nothing, and do not hand the request text back as if it
// were the answer.

#include "framework/XmlErrors.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"

namespace unencodable_answers_test {

std::string encoded(const FkMessageBase& request) {
    std::string text;
    EXPECT_EQ(request.serialize(text, false), 0);
    return text;
}

class UnencodableAnswers : public BrowseFixture {};

TEST_F(UnencodableAnswers, FailWithTheEncodersFailureAndNoAnswer) {
    KZGui::GetBackupSetListReq policies;
    policies.setint64(KZGui::GetBackupSetListReqFields::appTypeId, 33);
    struct Case {
        const char* handler;
        std::string request;
        long result;  // the Exchange versions return nothing
    } cases[] = {
        {"onGetExchangeVersionsReq", "<EVGui_GetExchangeVersionsReq/>", 0},
        {"HandleGetSubclientListForCIPolicy", encoded(Jov::GetSubclientsForFileContentIndexPolicyReq()),
         kXmlSerializeFailed},
        {"onMsgGetPoliciesList", encoded(policies), kXmlSerializeFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        Envelope env;
        env->userId = kAdmin;
        XmlAnswer answer;
        FkMessageTestHooks::failSerialize(true);
        const RowChanges changes = changesBy([&] { answer = callXmlText(c.handler, c.request, env); });
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.xml, "");
        EXPECT_TRUE(changes.empty()) << changes.describe();
        EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
    }
}

}  // namespace unencodable_answers_test
