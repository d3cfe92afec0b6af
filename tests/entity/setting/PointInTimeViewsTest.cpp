#include "catalogue/messages/Common.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvEvent.h"
#include "platform/security/EvSecurityCheck.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace point_in_time_views_test {

constexpr uint32_t kBob = 11;  // no rights
constexpr uint32_t kNfsServer = 9, kOtherNfsServer = 10;
constexpr long long kFailed = Msg::GUIMSG_INTERNALERROR;

// Subclient "docs" of alpha exported through the NFS server client
// "nfs-one" (9); "nfs-two" (10) is another server.
class PointInTimeViewsTest : public SubclientEditFixture {
protected:
    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedClient(9, "nfs-one");
        seedClient(10, "nfs-two");
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, modified) VALUES "
            "(?1, 'Vornex NFS Servers', 'nfs-one', 0), (?1, 'Vornex View Configuration', 'daily', 0)",
            {docs});
    }

    static App::setPointInTimeViewsRequest request(long long subclient, const std::string& views,
                                                   const std::string& server = "") {
        App::setPointInTimeViewsRequest r;
        if (subclient >= 0) {
            KzEntities::SubClientEntity entity;
            entity.setint64(KzEntities::SubClientEntityFields::subclientId, subclient);
            r.setObjectAccessor(App::setPointInTimeViewsRequestFields::subclient, entity);
        }
        r.setstring(App::setPointInTimeViewsRequestFields::viewConfiguration, views);
        if (!server.empty()) r.setstring(App::setPointInTimeViewsRequestFields::nfsServerName, server);
        return r;
    }
    // The answer's code and text.
    static GenericFailure answer(const App::setPointInTimeViewsRequest& r, uint32_t user = kAdmin) {
        Envelope envelope;
        envelope.console(user);
        const XmlAnswer reply = callXml("onMsgSetPointInTimeViewsRequest", r, envelope);
        EXPECT_EQ(reply.result, 0);
        auto response = reply.decode<App::setPointInTimeViewsResponse>();
        auto* status = response.getObjectAccessor<App::GenericEntityResponse>(
            false, App::setPointInTimeViewsResponseFields::response);
        if (!status) {
            ADD_FAILURE() << reply.xml;
            return {};
        }
        return {status->getint64(App::GenericEntityResponseFields::errorCode),
                status->getstring(App::GenericEntityResponseFields::errorString)};
    }
    std::string views() const {
        std::string value;
        Subclient(docs).getvornexViewConfiguration(value);
        return value;
    }
    // "client:details" of the queued work items, ';' after each.
    static std::string queued() {
        std::string out;
        for (const std::string& row :
             column("SELECT clientId || ':' || details FROM APP_WorkQueue WHERE token = 32 ORDER BY rowid"))
            out += row + ";";
        return out;
    }
    bool inProgress() const { return property(docs, "Vornex Config Operation In Progress") == "1"; }
};

// A change is stored, queued for the share's server with the request's text
// and marked in progress; an unchanged one, a refusal and every failure
// leave all three as they were.
TEST_F(PointInTimeViewsTest, StoresQueuesAndMarksAChange) {
    const std::string refusal = [&] {
        EvSecurityCheck security(MessageInfo::makeRequestValue(0, 41));
        security.canManageApplication(kBob, 2, kClient, kFileSystem, KZ_DEFAULT_INSTANCE_ID, kWeekly, docs);
        return security.getResponseString();
    }();
    const std::string failedText = EvEvent().evPrintf(static_cast<unsigned long>(kFailed));
    struct Case {
        const char* name;
        App::setPointInTimeViewsRequest request;
        uint32_t user;
        GenericFailure expected;
        const char* views;
        bool queued;
    };
    const Case cases[] = {
        {"unchanged", request(docs, "daily"), kAdmin, {0, ""}, "daily", false},
        {"no subclient", request(-1, "hourly"), kAdmin, {Msg::RequestWithoutSubclient, failedText}, "daily", false},
        {"unknown subclient", request(999, "hourly"), kAdmin, {kFailed, failedText}, "daily", false},
        {"refused",
         request(docs, "hourly"),
         kBob,
         {Msg::GUIMSG_GENERIC_FAILURE_NO_PERMISSION, refusal},
         "daily",
         false},
        {"unknown server", request(docs, "hourly", "nfs-gone"), kAdmin, {kFailed, failedText}, "daily", false},
        {"the configured server", request(docs, "hourly"), kAdmin, {0, ""}, "hourly", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answer(c.request, c.user), c.expected);
        EXPECT_EQ(views(), c.views);
        EXPECT_EQ(inProgress(), c.queued);
        EXPECT_EQ(!queued().empty(), c.queued);
    }
    const std::string item = queued();
    EXPECT_EQ(item.rfind(std::to_string(kNfsServer) + ":", 0), 0u) << item;
    EXPECT_NE(item.find("hourly"), std::string::npos) << item;

    // A server named by the request is the one told.
    EXPECT_EQ(answer(request(docs, "weekly", "nfs-two")), (GenericFailure{0, ""}));
    EXPECT_NE(queued().find(std::to_string(kOtherNfsServer) + ":"), std::string::npos);
}

}  // namespace point_in_time_views_test
