// The source and destination paths of a restore job from its job options:
// 1 when answered, 0 after a failure answered by a generic response of code 1.

#include "msg/EVGui.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace restore_paths_test {

constexpr const char* kHandler = "onMsgGetRestoreSrcAndDescPath";
namespace Answer = EVGui::RestorePathRespFields;

class RestorePaths : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        sql("INSERT INTO JMJobOptions (halvornId, jobId, optionName, optionValue) VALUES "
            "(2, 70, 'Source Path', 'C:\\data'), (2, 70, 'Source Path', 'D:\\more'), "
            "(2, 70, 'Destination Path', 'E:\\restore'), (2, 70, 'Destination Path', 'F:\\second'), "
            "(2, 71, 'Source Path', '/home'), (3, 71, 'Destination Path', '/other-halvorn')");
    }
    static XmlAnswer paths(int64_t job, int64_t halvorn) {
        EVGui::RestorePathReq request;
        request.setint64(EVGui::RestorePathReqFields::jobId, job);
        request.setint64(EVGui::RestorePathReqFields::halvornId, halvorn);
        Envelope envelope;
        envelope.console(1);
        return callXml(kHandler, request, envelope);
    }
};

TEST_F(RestorePaths, TheJobsOptionsAreAnswered) {
    struct Case {
        const char* name;
        int64_t job, halvorn;
        std::vector<std::string> sources;
        std::optional<std::string> destination;
    };
    const Case cases[] = {
        {"both, the first destination", 70, 2, {"C:\\data", "D:\\more"}, "E:\\restore"},
        {"sources without a destination", 71, 2, {"/home"}, std::nullopt},
        {"a job without options", 72, 2, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XmlAnswer answer = paths(c.job, c.halvorn);
        EXPECT_EQ(answer.result, 1);
        auto response = answer.decode<EVGui::RestorePathResp>();
        const auto* sources = response.getliststring(Answer::sourcePaths, false);
        EXPECT_EQ(sources ? *sources : std::vector<std::string>{}, c.sources);
        EXPECT_EQ(response.isSet(Answer::destinationPath), c.destination.has_value());
        if (c.destination) {
            EXPECT_EQ(response.getstring(Answer::destinationPath), *c.destination);
        }
    }
}

TEST_F(RestorePaths, FailuresAreAnsweredWithCodeOneAndReturnZero) {
    Envelope envelope;
    envelope.console(1);
    const XmlAnswer undecoded = callXmlText(kHandler, "<not xml", envelope);
    EXPECT_EQ(undecoded.result, 0);
    EXPECT_EQ(undecoded.failure(), (GenericFailure{1, "XML Message unserilization failed"}));

    sql("DROP TABLE JMJobOptions");
    const XmlAnswer unread = paths(70, 2);
    EXPECT_EQ(unread.result, 0);
    EXPECT_EQ(unread.failure(), (GenericFailure{1, "Failed to read from DB"}));
}

}  // namespace restore_paths_test
