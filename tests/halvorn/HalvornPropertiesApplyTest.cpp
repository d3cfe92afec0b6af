// The apply request of the Halvorn properties dialog: the walk over its
// items, the additional settings and the completion steps.

#include "msg/EVGui.h"
#include "msg/KzEntities.h"
#include "platform/db/DbSql.h"
#include "platform/entity/services/CNsmtp.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/KZPI_Focus.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HalvornApplyFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <optional>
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

// The completion steps' roads held whole: the answer, the rows, the records
// and the error lines, from the same world each time.
TEST_F(HalvornPropertiesApply, CompletionRoadsAreAnsweredWhole) {
    struct Case {
        const char* name;
        RequestItems items;
        const char* missingHalvorn;  // the SQL that takes the Halvorn away, or null
        const char* failingWrite;    // the table whose first write fails, or null
        const char* failingRead;     // the table whose first row fails to read, or null
        const char* outcome;
    };
    const std::string settings = additionalSettings(0, "nLogLevel");
    const Case cases[] = {
        {"no item", RequestItems(), nullptr, nullptr, nullptr, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
)"},
        {"additional settings of client 0", chunks(settings, 100), nullptr, nullptr, nullptr,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=1 token=11 clientId=2 secondId=0 details=receive\nEventManager\tnLogLevel flags=0 queued=<time>
+ APP_WorkQueue id=2 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
+ KzEntityRegistryKeys id=1 entityType=3 entityId=2 keyPath=EventManager keyName=nLogLevel valueType=INTEGER value=1 protectedValue= comment= modified=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x55000F01 text=Additional setting [nLogLevel] of [EventManager] added with value [1]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=Additional setting [nLogLevel] of [EventManager] added with value [1]
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=1 text=EventManager
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=1 text=nLogLevel
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=1 text=1
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [Additional setting [nLogLevel] of [EventManager] added with value [1]]
)"},
        {"additional settings that do not decode", chunks("<EVGui_GenericXMLClientProperty", 100), nullptr, nullptr,
         nullptr, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Error. Failed to unserialize EVGui::GenericXMLClientProperty
)"},
        {"no Halvorn to look up", RequestItems(), "DELETE FROM APP_Halvorn WHERE id = 2", nullptr, nullptr,
         R"(answer: legacy, result 0
status code 0 request 0x29: Unable to save any Halvorn Properties at this time.
rows: none
records: none
log:
error ::onHalvornParametersReturn: Unable to lookup KZHalvorn object.
)"},
        {"a Halvorn setting saved", RequestItems().text(7141, "smtp.lan"), nullptr, nullptr, nullptr,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_HalvornSetting id=1 halvornId=2 name=SMTPServer position=0 value=smtp.lan created=<time> modified=0
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000142 userId=1 text=Halvorn properties changed
  messageId=0x550002CE text=Mail server changed from [] to [smtp.lan]
alert alertId=1020 condition=7 halvornId=2 whomId=1 comments=The mail server changed from [] to [smtp.lan].
  eventMessageId=0x4A00003F commentMessageId=0x5300001C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300001C argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300001C argumentType=11 sequence=1 text=smtp.lan
log:
error EvAlertEx: Alert [1020] condition [7] client [0] agent [0] user [1] [The mail server changed from [] to [smtp.lan].]
)"},
        {"the Halvorn's save refused", RequestItems().text(7141, "smtp.lan"), nullptr, "APP_HalvornSetting", nullptr,
         R"(answer: legacy, result 0
status code 0 request 0x29: Failed to save properties to Halvorn table.\n
rows:
+ APP_WorkQueue id=1 token=48 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error ::onHalvornParametersReturn: Unable to update KZHalvorn object.
)"},
        {"a mail client's token refused", RequestItems(), nullptr, "APP_WorkQueue", nullptr, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error CWorkQueueRequest: Work item [48] for client [5] not queued: write refused
error void EvHalvornParams::onHalvornParametersReturn(MessageInfo*): Failed to insert work token WORK_TOKEN_REFRESH_SMTP_CONFIG for Client Id [5]
)"},
        {"the mail clients unreadable", RequestItems(), nullptr, nullptr, "APP_Client", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error void EvHalvornParams::onHalvornParametersReturn(MessageInfo*): Error [1] in getting list of clients for work token WORK_TOKEN_REFRESH_SMTP_CONFIG. 
)"},
    };
    const SavedRows world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.restore();
        if (c.missingHalvorn) sql(c.missingHalvorn);
        const RowSnapshot before = RowSnapshot::take();
        LegacyAnswer answer;
        {
            std::optional<FailingWrite> refused;
            if (c.failingWrite) refused.emplace(c.failingWrite, 1);
            std::optional<FailingRead> broken;
            if (c.failingRead) broken.emplace(c.failingRead, 1);
            answer = apply(c.items);
        }
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

}  // namespace halvorn_properties_apply_test
