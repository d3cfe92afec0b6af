#include "tests/support/WholeApp.h"
#include "tools/ToolsHandlers.h"

#include "platform/db/DbSql.h"
#include "tests/support/Envelope.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

class DataClassificationRequests : public ServerDbTest {};

TEST_F(DataClassificationRequests, IlmCheckAnswersWhetherTheAgentIsInstalled) {
    std::string error;
    ASSERT_EQ(
        dbExecute(nullptr, "INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (3, 85), (4, 29), (5, 85), (5, 85)",
                  {}, &error),
        0)
        << error;
    struct Case {
        uint32_t clientId;
        uint32_t installed;
    } cases[] = {{3, 1}, {4, 0}, {5, 1}, {99, 0}};
    for (const Case& c : cases) {
        Envelope env;
        env->setRequestValue(MessageInfo::makeRequestValue(2, 500));
        env->setFirstWord(c.clientId);
        Reply reply = env.run([](MessageInfo* info) {
            WholeApp whole;
            ToolsHandlers& handler = ToolsHandlers::of(whole.app());
            handler.onMsgDoIlmClassesExist(info);
        });
        ASSERT_FALSE(reply.malformed);
        ASSERT_TRUE(reply.ended()) << c.clientId;
        EXPECT_EQ(reply.frames[0].messageType, 1024u);
        EXPECT_EQ(reply.frames[0].requestValue, MessageInfo::makeRequestValue(2, 500));
        ASSERT_EQ(reply.items().size(), 1u);
        EXPECT_EQ(reply.item(2051).data.size(), 4u);
        EXPECT_EQ(reply.item(2051).u32(), c.installed) << c.clientId;
    }
}

TEST_F(DataClassificationRequests, IlmCheckAnswersNotInstalledWhenTheLookupFails) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, "DROP TABLE APP_JOVName", {}, &error), 0) << error;
    Envelope env;
    env->setFirstWord(3);
    Reply reply = env.run([](MessageInfo* info) {
        WholeApp whole;
        ToolsHandlers& handler = ToolsHandlers::of(whole.app());
        handler.onMsgDoIlmClassesExist(info);
    });
    EXPECT_EQ(reply.item(2051).u32(), 0u);
    EXPECT_TRUE(reply.ended());
}

namespace data_classification_requests_test {
Reply askVolumes(uint32_t clientId, uint32_t appType) {
    Envelope env;
    env->setRequestValue(MessageInfo::makeRequestValue(0, 501));
    env->setFirstWord(clientId);
    env->setItemCount(appType);
    return env.run([](MessageInfo* info) {
        WholeApp whole;
        ToolsHandlers& handler = ToolsHandlers::of(whole.app());
        handler.onMsgGetVolumesMountpoints(info);
    });
}

TEST_F(DataClassificationRequests, VolumesStreamTheirPathAndFourNumbers) {
    std::string error;
    const std::string longPath(3000, 'p');
    ASSERT_EQ(dbExecute(nullptr,
                        "INSERT INTO DCVolumeMountPaths VALUES "
                        "(3, 91, 1, 1, 2, 3, 4, 5, 6, 7, '/data'), "
                        "(3, 91, 2, 0, 0, 4294967301, 40, 50, 60, 0, ?1), "
                        "(3, 92, 1, 9, 9, 9, 9, 9, 9, 9, '/other agent')",
                        {longPath}, &error),
              0)
        << error;
    Reply reply = askVolumes(3, 91);
    ASSERT_FALSE(reply.malformed);
    ASSERT_TRUE(reply.ended());
    EXPECT_EQ(reply.frames[0].messageType, 15501u);
    const std::vector<ReplyItem> items = reply.items();
    ASSERT_EQ(items.size(), 12u);
    const uint32_t ids[] = {15502, 15503, 15504, 15505, 15506, 2052};
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].id, ids[i % 6]) << i;
    EXPECT_EQ(items[0].data, "/data");
    EXPECT_EQ(items[1].u32(), 3u);  // members 3, 5, 4, 6 of the record
    EXPECT_EQ(items[2].u32(), 5u);
    EXPECT_EQ(items[3].u32(), 4u);
    EXPECT_EQ(items[4].u32(), 6u);
    EXPECT_EQ(items[5].u32(), 0u);
    EXPECT_EQ(items[6].data, longPath.substr(0, 2047));
    EXPECT_EQ(items[7].u32(), 5u);  // 4294967301 cut to its low 32 bits
    EXPECT_EQ(items[8].u32(), 50u);
}

TEST_F(DataClassificationRequests, ClientWithoutVolumesAnswersAnEmptyReply) {
    Reply reply = askVolumes(8, 91);
    ASSERT_TRUE(reply.ended());
    EXPECT_FALSE(reply.hasStatus());
    EXPECT_TRUE(reply.items().empty());
}

TEST_F(DataClassificationRequests, VolumeLookupFailureAnswersAFailedStatus) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, "DROP TABLE DCVolumeMountPaths", {}, &error), 0) << error;
    Reply reply = askVolumes(3, 91);
    ASSERT_TRUE(reply.hasStatus());
    EXPECT_EQ(reply.status(), 0u);
    EXPECT_EQ(reply.statusText(), "The volumes of the data-classification agent could not be read.");
    EXPECT_FALSE(reply.ended());
    EXPECT_TRUE(reply.items().empty());
}

}  // namespace data_classification_requests_test
