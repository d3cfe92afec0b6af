#include "framework/EvAppMgr.h"

#include "platform/db/DbSql.h"
#include "tests/support/Envelope.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

class DataClassificationRequests : public ServerDbTest {};

TEST_F(DataClassificationRequests, IlmCheckAnswersWhetherTheAgentIsInstalled) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr, "INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (3, 85), (4, 29), (5, 85), (5, 85)",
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
            EvAppMgr handler;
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
        EvAppMgr handler;
        handler.onMsgDoIlmClassesExist(info);
    });
    EXPECT_EQ(reply.item(2051).u32(), 0u);
    EXPECT_TRUE(reply.ended());
}
