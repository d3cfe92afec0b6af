#include "catalogue/PropertyChange.h"
#include "catalogue/PropertyFailure.h"
#include "catalogue/items/ClientProps.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Common.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/PropertyRoutes.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "subclient/EvSubClient.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <string>

namespace property_routes_test {

std::string textOf(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

const uint32_t kSubCoded = itemId(Item::PropertyRequest);
constexpr uint32_t kUnrouted = 12345;

class PropertyRoutesTest : public SubclientEditFixture {};

// Requests through the dispatcher: the first routing item decides, items
// before it are logged and passed over, items after it are not looked at.
TEST_F(PropertyRoutesTest, RoutesTheRequestByItsFirstRoutingItem) {
    struct Case {
        const char* name;
        RequestItems items;
        bool success;
        std::string status;  // "" when nothing is answered
        std::string logged;  // a line the walk logs, "" when none
    };
    const Case cases[] = {
        {"client properties with nothing to change", RequestItems().u32(kSubCoded, PropertyChange::ClientProperties),
         true, "", ""},
        {"only the first routed item",
         RequestItems().u32(itemId(Item::AgentTypeSelector9), 0).u32(kSubCoded, PropertyChange::ClientProperties), true,
         "", ""},
        {"an unprocessed item before a route",
         RequestItems().u32(kUnrouted, 1).u32(itemId(Item::SqlInstanceProperties), 0), true, "",
         "unprocessed element type [12345-"},
        {"a sub-code outside the table", RequestItems().u32(kSubCoded, 8005), false, "",
         "unprocessed element type [8529-"},
        {"a sub-coded item without its word", RequestItems().add(kSubCoded, "", 0), false, "",
         "unprocessed element type [8529-"},
        {"no item", RequestItems(), false, "", ""},
        {"agent properties with nothing to change", RequestItems().u32(kSubCoded, PropertyChange::AppTypeProperties),
         true, "", ""},
        {"agent type 9", RequestItems().u32(itemId(Item::AgentTypeSelector9), 0), true, "", ""},
        {"agent type 8", RequestItems().u32(itemId(Item::AgentTypeSelector8), 0), true, "", ""},
        {"backup set properties with nothing to change",
         RequestItems().u32(kSubCoded, PropertyChange::BackupSetProperties), true, "", ""},
        {"XMB backup set properties with nothing to change", RequestItems().u32(itemId(Item::XmbBackupSetFlag), 1),
         true, "", ""},
        {"instance properties without their header", RequestItems().u32(kSubCoded, PropertyChange::InstanceProperties),
         false, "The instance property request names no instance header.", ""},
        {"SQL Server backup set with nothing to change", RequestItems().u32(itemId(Item::SqlBackupSetProperties), 0),
         true, "", ""},
        {"SQL Server agent with nothing to change", RequestItems().u32(itemId(Item::SqlAppTypeProperties), 0), true, "",
         ""},
        {"forced clean-up of no client", RequestItems().u32(itemId(Item::CleanClient), 0), false,
         "The re-configure of All on client  failed with error 67108869.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvLogCapture capture;
        const LegacyAnswer answer = send(c.items);
        EXPECT_EQ(edited(answer), c.success);
        if (c.status.empty()) {
            EXPECT_EQ(answer.reply.frames.empty(), !c.success) << "only the host's success status";
        } else {
            ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
            EXPECT_EQ(answer.reply.status(), 0u);
            EXPECT_EQ(answer.reply.statusText(), c.status);
        }
        if (!c.logged.empty()) {
            EXPECT_TRUE(capture.contains(c.logged)) << c.logged;
        }
    }
}

// What a route answers after its handler's result, with or without a pending
// reply of the subclient object and a message in the instance container.
TEST_F(PropertyRoutesTest, AnswersAHandlersResultAsItsRouteSays) {
    constexpr unsigned long kSetterMessage = Msg::BackupSetPropertiesNotSet;
    struct Case {
        const char* name;
        uint32_t item, subCode;
        long result;
        const char* pending;   // the subclient object's pending text, or null
        int containerMessage;  // 0: the container holds none
        std::string status;    // "" when nothing is answered
        bool returns;
    };
    const uint32_t agent = PropertyChange::AppTypeProperties, backupSet = PropertyChange::BackupSetProperties,
                   instance = PropertyChange::InstanceProperties, client = PropertyChange::ClientProperties;
    const uint32_t xmb = itemId(Item::XmbBackupSetFlag), selector = itemId(Item::AgentTypeSelector9),
                   subclient = itemId(Item::SubclientRequestOption), sql = itemId(Item::SqlBackupSetProperties);
    const Case cases[] = {
        {"client: failed", kSubCoded, client, 0, nullptr, 0, textOf(Msg::ClientPropertiesNotSet), false},
        {"client: done", kSubCoded, client, 1, nullptr, 0, "", true},
        {"client: answered", kSubCoded, client, 100, nullptr, 0, "", false},
        {"client: another value", kSubCoded, client, 2, nullptr, 0, "", true},
        {"agent: the pending reply alone", kSubCoded, agent, 0, "held back", 0, "held back", false},
        {"agent: failed", kSubCoded, agent, 0, nullptr, 0, textOf(Msg::AgentPropertiesNotSet), false},
        {"agent: another value", kSubCoded, agent, 2, "held back", 0, "", true},
        {"agent: answered", kSubCoded, agent, 100, nullptr, 0, "", false},
        {"agent selector: no pending check", selector, 0, 0, "held back", 0, textOf(Msg::AgentPropertiesNotSet), false},
        {"agent selector: done", selector, 0, 1, nullptr, 0, "", true},
        {"backup set: the pending reply", kSubCoded, backupSet, 0, "held back", 0, "held back", false},
        {"backup set: failed", kSubCoded, backupSet, 0, nullptr, 0, textOf(Msg::BackupSetPropertiesNotSet), false},
        {"backup set: a result of 2", kSubCoded, backupSet, 2, nullptr, 0, "", false},
        {"backup set: done", kSubCoded, backupSet, 1, nullptr, 0, "", true},
        {"XMB: the pending reply is dropped", xmb, 0, 0, "held back", 0, textOf(Msg::XmbBackupSetPropertiesNotSet),
         false},
        {"XMB: done", xmb, 0, 1, nullptr, 0, "", true},
        {"instance: the setter's message", kSubCoded, instance, 0, nullptr, 0, textOf(kSetterMessage), false},
        {"instance: the container first", kSubCoded, instance, 0, "held back", Msg::ClientPropertiesNotSet,
         textOf(Msg::ClientPropertiesNotSet), false},
        {"instance: then the pending reply", kSubCoded, instance, 0, "held back", 0, "held back", false},
        {"instance: answered", kSubCoded, instance, 100, nullptr, 0, "", false},
        {"instance: another value", kSubCoded, instance, 2, nullptr, 0, "", false},
        {"instance: done", kSubCoded, instance, 1, nullptr, 0, "", true},
        {"subclient: failed with a pending reply", subclient, 0, 0, "held back", 0, "held back", false},
        {"subclient: done keeps its pending text", subclient, 0, 1, "held back", 0, "", true},
        {"subclient: failed, answered already", subclient, 0, 0, nullptr, 0, "", false},
        {"SQL Server: no answer", sql, 0, 0, "held back", 0, "", false},
        {"SQL Server: done", sql, 0, 1, nullptr, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PropertyRoute* route = findPropertyRoute(c.item, c.subCode);
        ASSERT_NE(route, nullptr);
        EvSubClient subclientObject;
        if (c.pending) std::snprintf(subclientObject.returnResponse(), EvSubClient::kResponseSize, "%s", c.pending);
        EvMessageContainer container;
        if (c.containerMessage) container.SetMessageID(c.containerMessage, true);
        EvEvent event;
        bool returned = false;
        Envelope env;
        const Reply reply = env.run([&](MessageInfo* info) {
            returned = answerPropertyRoute(*route, c.result, {info, event, subclientObject, container, kSetterMessage});
        });
        EXPECT_EQ(returned, c.returns);
        if (c.status.empty()) {
            EXPECT_TRUE(reply.frames.empty());
        } else {
            ASSERT_EQ(reply.frames.size(), 1u) << "one answer";
            EXPECT_EQ(reply.status(), 0u);
            EXPECT_EQ(reply.statusText(), c.status);
        }
    }
}

TEST_F(PropertyRoutesTest, TheInstanceRouteStartsFromItsOwnFailureMessage) {
    Envelope env;
    env->userId = kAdmin;
    RequestItems().u32(kSubCoded, PropertyChange::InstanceProperties).writeTo(env.info());
    WholeApp whole;
    EntitySettingHandlers& manager = EntitySettingHandlers::of(whole.app());
    manager.pendingErrorMessageId = Msg::ClientPropertiesNotSet;
    env.run([&](MessageInfo* info) { EXPECT_FALSE(manager.onMsgGUIDataClient(nullptr, info)); });
    EXPECT_EQ(manager.pendingErrorMessageId, PropertyFailure::InstanceProperties);
}

}  // namespace property_routes_test
