// The activity-control procedures: an entity's document before and after a
// change, the change refused without the right, unreadable requests.

#include "Db/Proc/APPGetActivityControlXML.h"
#include "Db/Proc/APPSetActivityControl.h"
#include "platform/db/DbSql.h"
#include "platform/msg/FkMessageBase.h"
#include "tests/support/ServerDb.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace activity_control_test {

FkMessageBase clientEntity(long long clientId) {
    FkMessageBase entity(18, 46);
    entity.setint64(3, 0, 0);
    entity.setint64(clientId, 17, 47);
    return entity;
}

std::string activityRequest(const FkMessageBase& entity, const std::vector<std::pair<int, int>>& options) {
    FkMessageBase request(30, 294);
    request.setObjectAccessor(entity, 1, 1);
    std::vector<FkMessageBase> list;
    for (auto [type, enabled] : options) {
        FkMessageBase option(30, 295);
        option.setint64(type, 1, 1);
        option.setint64(enabled, 2, 2);
        list.push_back(option);
    }
    request.setlistobject(list, 2, 2);
    return request.getSerializedXMLString();
}

// The generic response's code, or -1000 when the answer is not one.
long long setActivity(unsigned long user, const std::string& request) {
    APPSetActivityControl set(nullptr);
    set.setValues(static_cast<int>(user), request.c_str());
    std::string xml;
    EXPECT_EQ(set.openCursor(), 0) << set.getErrorStr(-1);
    EXPECT_EQ(set.fetchColumnBlobW(xml), 0);
    FkMessageBase response(1, 0);
    if (response.unserialize(xml) != 0) return -1000;
    return response.getint64(1, 1);
}

// Activity type to enabled flag, as the entity's document lists them.
std::map<long long, long long> activityOf(const FkMessageBase& entity) {
    APPGetActivityControlXML get(nullptr);
    get.setValues(entity.getSerializedXMLString().c_str());
    EXPECT_EQ(get.openCursor(), 0) << get.getErrorStr(-1);
    EXPECT_EQ(get.fetchCursor(true), 0);
    std::map<long long, long long> options;
    FkMessageBase document(30, 294);
    EXPECT_NE(get.getDataPtr()->xmlStr, nullptr);
    if (!get.getDataPtr()->xmlStr || document.unserialize(get.getDataPtr()->xmlStr) != 0) return options;
    EXPECT_EQ(document.getObjectAccessor(false, 1, 1)->getint64(17, 47), entity.getint64(17, 47));
    if (auto* list = document.getlistobject(2, 2, 0, 0, false))
        for (const FkMessageBase& option : *list) options[option.getint64(1, 1)] = option.getint64(2, 2);
    get.closeCursor();
    return options;
}

class ActivityControl : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        std::string error;
        ASSERT_EQ(dbExecute(nullptr,
                            "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', "
                            "'admin', 1), (10, 'Alice', 'alice', 1)",
                            {}, &error),
                  0)
            << error;
    }
};

TEST_F(ActivityControl, ChangesShowInTheEntityDocument) {
    FkMessageBase client = clientEntity(5);
    EXPECT_TRUE(activityOf(client).empty());
    EXPECT_EQ(setActivity(1, activityRequest(client, {{1, 0}, {2, 0}})), 0);
    EXPECT_EQ(activityOf(client), (std::map<long long, long long>{{1, 0}, {2, 0}}));
    EXPECT_EQ(setActivity(1, activityRequest(client, {{2, 7}, {2048, 1}})), 0);
    EXPECT_EQ(activityOf(client), (std::map<long long, long long>{{1, 0}, {2, 1}, {2048, 1}}));
    EXPECT_TRUE(activityOf(clientEntity(6)).empty());  // another entity keeps its own

    FkMessageBase halvorn(18, 46);
    EXPECT_EQ(setActivity(1, activityRequest(halvorn, {{2048, 0}})), 0);
    EXPECT_EQ(activityOf(halvorn), (std::map<long long, long long>{{2048, 0}}));
}

TEST_F(ActivityControl, AFailingOptionLeavesTheOthersUnwritten) {
    std::string error;
    ASSERT_EQ(dbExecute(nullptr,
                        "CREATE TRIGGER refuse_type_99 BEFORE INSERT ON APP_ActivityControl "
                        "WHEN NEW.activityType = 99 BEGIN SELECT RAISE(ABORT, 'type 99 refused'); END",
                        {}, &error),
              0)
        << error;
    FkMessageBase client = clientEntity(5);
    APPSetActivityControl set(nullptr);
    set.setValues(1, activityRequest(client, {{1, 0}, {99, 1}}).c_str());
    const int status = set.openCursor();
    EXPECT_NE(status, 0);
    EXPECT_NE(set.getErrorStr(status).find("type 99 refused"), std::string::npos) << set.getErrorStr(status);
    set.closeCursor();
    EXPECT_TRUE(activityOf(client).empty());
    EXPECT_EQ(setActivity(1, activityRequest(client, {{1, 0}})), 0);  // the connection is usable again
    EXPECT_EQ(activityOf(client), (std::map<long long, long long>{{1, 0}}));
}

TEST_F(ActivityControl, RefusedOrUnreadableRequestsChangeNothing) {
    FkMessageBase client = clientEntity(5);
    EXPECT_EQ(setActivity(10, activityRequest(client, {{1, 0}})), 1);  // no right on the client
    EXPECT_EQ(setActivity(99, activityRequest(client, {{1, 0}})), 1);  // no such user
    EXPECT_EQ(setActivity(1, "<App_EntityActivityControl"), 1);
    EXPECT_EQ(setActivity(1, "<KZGui_GenericResp errorCode=\"0\" />"), 1);
    EXPECT_TRUE(activityOf(client).empty());

    APPGetActivityControlXML get(nullptr);
    get.setValues("not an entity");
    EXPECT_NE(get.openCursor(), 0);
    EXPECT_NE(get.getErrorStr(-1).find("KzEntities_GenericEntity"), std::string::npos) << get.getErrorStr(-1);
}

}  // namespace activity_control_test
