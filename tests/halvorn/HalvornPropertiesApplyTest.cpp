// The apply request of the Halvorn properties dialog: the walk over its
// items, the additional settings and the completion steps.

#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/entity/services/CNsmtp.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/RecordedChanges.h"

#include <string>
#include <vector>

namespace halvorn_properties_apply_test {

constexpr uint32_t kXml = 9002;

class HalvornPropertiesApply : public HalvornApplyFixture {
protected:
    // The additional settings naming `client`, with one registry key.
    static std::string additionalSettings(uint32_t client, const std::string& keyName) {
        EVGui::GenericXMLClientProperty property;
        auto* task = property.getObjectAccessor<EVGui::RegistryTaskResp>(
            true, EVGui::GenericXMLClientPropertyFields::registryKeys);
        task->getObjectAccessor<KzEntities::ClientEntity>(true, EVGui::RegistryTaskRespFields::client)
            ->setint64(KzEntities::ClientEntityFields::clientId, client);
        EVGui::RegistryKeyInfo key;
        namespace K = EVGui::RegistryKeyInfoFields;
        key.setstring(K::keyName, keyName);
        key.setstring(K::path, "EventManager");
        key.setstring(K::type, "INTEGER");
        key.setstring(K::value, "1");
        task->setlistobject(std::vector<EVGui::RegistryKeyInfo>{key}, EVGui::RegistryTaskRespFields::registryKeys.pos,
                            EVGui::RegistryTaskRespFields::registryKeys.num,
                            EVGui::RegistryTaskRespFields::registryKeys.classKey,
                            EVGui::RegistryTaskRespFields::registryKeys.fieldKey);
        std::string xml;
        property.serialize(xml);
        return xml;
    }
    // The text in chunks of item 9002, without NULs.
    static RequestItems chunks(const std::string& text, size_t size) {
        RequestItems items;
        for (size_t at = 0; at < text.size(); at += size) {
            const std::string part = text.substr(at, size);
            items.add(kXml, part.data(), static_cast<uint32_t>(part.size()));
        }
        return items;
    }
};

TEST_F(HalvornPropertiesApply, RequestWithoutItemsRunsTheCompletionSteps) {
    CNsmtp::takeCheckForNewMailParams();
    const LegacyAnswer answer = apply(RequestItems());
    // The mail senders read the mail settings anew before they next send.
    EXPECT_TRUE(CNsmtp::takeCheckForNewMailParams());
    ASSERT_TRUE(answer.reply.hasStatus());
    EXPECT_EQ(answer.reply.status(), 1u);
    EXPECT_EQ(answer.reply.statusText(), "");
    // Token 48 to each client with the mail package that is not marked (status bit 2).
    EXPECT_EQ(number("SELECT clientId FROM APP_WorkQueue WHERE token = 48"), 5);
    EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue WHERE token = 48"), 1);
    // Nothing changed, nothing recorded.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

TEST_F(HalvornPropertiesApply, ItemsTheWalkSkipsOrEndsAt) {
    const std::string xml = additionalSettings(0, "nLogLevel");
    struct Case {
        const char* name;
        RequestItems items;
        int count;
        long long keysSaved;
    } cases[] = {
        {"unknown items around the settings", chunks(xml, 4000).u32(2052, 0).u32(7777, 1), -1, 1},
        {"an item count below the items sent", chunks(xml, 60), 1, 0},
        {"an item over the copy buffer ends the walk",
         RequestItems().add(kXml, std::string(5000, 'x').data(), 5000).u32(2052, 0), -1, 0},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM KzEntityRegistryKeys");
        EvLogCapture log;
        const LegacyAnswer answer = apply(c.items, kAdmin, c.count);
        EXPECT_EQ(answer.reply.status(), 1u) << c.name;
        EXPECT_EQ(number("SELECT count(*) FROM KzEntityRegistryKeys WHERE entityId = 2"), c.keysSaved) << c.name;
    }
    EvLogCapture log;
    apply(chunks(xml, 4000).u32(2052, 0));
    EXPECT_TRUE(log.contains("Invalid Operation type [2052]"));
}

TEST_F(HalvornPropertiesApply, AdditionalSettingsOfClientZeroGoToClientTwo) {
    const LegacyAnswer answer = apply(chunks(additionalSettings(0, "nLogLevel"), 100));
    EXPECT_EQ(answer.reply.status(), 1u);
    EXPECT_EQ(number("SELECT count(*) FROM KzEntityRegistryKeys WHERE entityType = 3 AND entityId = 2 AND keyName = "
                     "'nLogLevel'"),
              1);
    // One audit record of the difference.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "54000142 user 1 entity 0:0",
                  "  55000F01 0 0 Additional setting [nLogLevel] of [EventManager] added with value [1]"}));
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{"alert 1020 condition 7 user 1 halvorn 2",
                                                          "  55000F01 [EventManager] [nLogLevel] [1]"}));
    EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue WHERE token = 11 AND clientId = 2"), 1) << "the push";
}

TEST_F(HalvornPropertiesApply, FailedAdditionalSettingsEndOnlyTheirStep) {
    struct Case {
        const char* name;
        std::string xml;
        const char* logged;
    } cases[] = {
        {"a text that does not decode", "<EVGui_GenericXMLClientProperty",
         "Error. Failed to unserialize EVGui::GenericXMLClientProperty"},
        {"settings that name no client", "<EVGui_GenericXMLClientProperty />", nullptr},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM APP_WorkQueue");
        EvLogCapture log;
        const LegacyAnswer answer = apply(chunks(c.xml, 100));
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.name;
        }
        EXPECT_EQ(answer.reply.status(), 1u) << c.name;
        EXPECT_EQ(number("SELECT count(*) FROM KzEntityRegistryKeys"), 0) << c.name;
        EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue WHERE token = 48"), 1)
            << c.name << ": the mail refresh ran";
    }
}

TEST_F(HalvornPropertiesApply, NetworkRetryReachesClientTwo) {
    const int32_t retry[3] = {0, 60, 5};
    const LegacyAnswer answer = apply(RequestItems().add(15915, retry, sizeof retry));
    EXPECT_EQ(answer.reply.status(), 1u);
    EXPECT_EQ(number("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 2 AND attrName = 'NW Err Retry "
                     "Frequency' AND modified = 0"),
              60);
}

TEST_F(HalvornPropertiesApply, FailedNetworkRetryStepAnswersItsText) {
    // The retry step finds the session closed: its failure is collected and answered.
    Envelope env;
    env.console(kAdmin, 99);
    RequestItems().writeTo(env.info());
    const LegacyAnswer answer = callLegacy("onHalvornParametersReturn", env);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_EQ(answer.reply.statusText(), "Failed to save Network Error Retry Properties.\n");
    EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue WHERE token = 48"), 1) << "the mail refresh ran before";
}

TEST_F(HalvornPropertiesApply, PlatformThatCannotBeFocusedAnswersBothRequests) {
    const std::string focus = KZPI_Focus::getFocus();
    KZPI_Focus::setFocus("");
    const LegacyAnswer applied = apply(chunks(additionalSettings(0, "nLogLevel"), 100));
    Envelope env;
    env->userId = kAdmin;
    env->browserSessionId = 1;
    env->bodyLength = 16;
    const LegacyAnswer loaded = callLegacy("onMsgGetHalvornParameters", env);
    KZPI_Focus::setFocus(focus.c_str());
    for (const LegacyAnswer* answer : {&applied, &loaded}) {
        EXPECT_EQ(answer->reply.status(), 0u);
        EXPECT_EQ(answer->reply.statusText(), "Unable to save any Halvorn Properties at this time.");
        EXPECT_TRUE(answer->reply.items().empty());
    }
    EXPECT_EQ(number("SELECT count(*) FROM KzEntityRegistryKeys"), 0) << "nothing applied";
}

TEST_F(HalvornPropertiesApply, CallerWithoutTheRightIsRefused) {
    const LegacyAnswer answer = apply(chunks(additionalSettings(0, "nLogLevel"), 100), kAlice);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_FALSE(answer.reply.statusText().empty());
    EXPECT_EQ(number("SELECT count(*) FROM KzEntityRegistryKeys"), 0);
    EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue"), 0) << "nothing of the request ran";
}

}  // namespace halvorn_properties_apply_test
