// The cloud connector settings: the read as stored, the change of the fields
// the request carries, and the refusals.

#include "msg/App.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/WriteFaults.h"

#include <optional>
#include <string>

namespace cloud_connector_config_test {

namespace Option = App::CloudConnectorConfigOptionFields;

constexpr uint32_t kAdmin = 1, kAlice = 10;

class CloudConnectorConfig : public RightsFixture {
protected:
    XmlAnswer get(const std::string& text = "") {
        Envelope env;
        env->userId = kAdmin;
        return callXmlText("onMsgGetCloudConnectorConfig", text, env);
    }
    XmlAnswer set(std::optional<long long> enabled, std::optional<long long> defaults, uint32_t user = kAdmin,
                  bool withOption = true) {
        App::SetCloudConnectorConfigReq request;
        if (withOption) {
            auto* option = request.getObjectAccessor<App::CloudConnectorConfigOption>(
                true, App::SetCloudConnectorConfigReqFields::option);
            if (enabled) option->setint64(Option::enabled, *enabled);
            if (defaults) option->setint64(Option::defaultServices, *defaults);
        }
        Envelope env;
        env->userId = user;
        return callXml("onMsgSetCloudConnectorConfig", request, env);
    }
    static std::string stored(const char* name) {
        std::string value = "none";
        KZGlobalParam().get(name, value);
        return value;
    }
    static std::pair<long long, long long> option(const XmlAnswer& answer) {
        auto response = answer.decode<App::GetCloudConnectorConfigResp>();
        auto* option = response.getObjectAccessor<App::CloudConnectorConfigOption>(
            false, App::GetCloudConnectorConfigRespFields::option);
        if (!option) return {-1, -1};
        return {option->getint64(Option::enabled), option->getint64(Option::defaultServices)};
    }
    static long long setCode(const XmlAnswer& answer) {
        auto response = answer.decode<App::SetCloudConnectorConfigResp>();
        auto* result =
            response.getObjectAccessor<App::Record292>(false, App::SetCloudConnectorConfigRespFields::result);
        if (!result) return -1;
        auto* list = result->getlistobject<App::GenericEntityResponse>(App::Record292Fields::responses, false);
        if (!list || list->size() != 1) return -1;
        return list->front().getint64(App::GenericEntityResponseFields::errorCode);
    }
};

TEST_F(CloudConnectorConfig, TheReadAnswersEnabledOnlyForOne) {
    KZGlobalParam settings;
    settings.set("bEnableCCServices", std::string("2"));
    settings.set("bDefaultCCServices", std::string("7"));
    const XmlAnswer answer = get();
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(option(answer), std::make_pair(0LL, 7LL));
    settings.set("bEnableCCServices", std::string("1"));
    EXPECT_EQ(option(get("not even XML")), std::make_pair(1LL, 7LL));
}

TEST_F(CloudConnectorConfig, AMissingSettingFailsTheRead) {
    KZGlobalParam().set("bEnableCCServices", std::string("1"));
    const XmlAnswer answer = get();
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "Failed to save properties to Halvorn table.\n"}));
}

TEST_F(CloudConnectorConfig, TheChangeWritesTheFieldsItCarries) {
    struct Case {
        const char* what;
        std::optional<long long> enabled, defaults;
        const char* storedEnabled;
        const char* storedDefaults;
    };
    const Case cases[] = {
        {"both, a non-zero flag stored as 1", 5, 3, "1", "3"},
        {"only the default services", std::nullopt, 9, "1", "9"},
        {"neither", std::nullopt, std::nullopt, "1", "9"},
        {"the flag off", 0, std::nullopt, "0", "9"},
    };
    for (const Case& c : cases) {
        const XmlAnswer answer = set(c.enabled, c.defaults);
        EXPECT_EQ(answer.result, 0) << c.what;
        EXPECT_EQ(setCode(answer), 0) << c.what;
        EXPECT_EQ(stored("bEnableCCServices"), c.storedEnabled) << c.what;
        EXPECT_EQ(stored("bDefaultCCServices"), c.storedDefaults) << c.what;
    }
}

TEST_F(CloudConnectorConfig, RefusalsStoreNothing) {
    XmlAnswer refused = set(1, 4, kAlice);
    EXPECT_EQ(refused.result, 1);
    EXPECT_EQ(refused.failure(), (GenericFailure{1, "Security error: please refer to logs for more details."}));
    EXPECT_EQ(stored("bEnableCCServices"), "none");

    // The stored value is read back as a 32-bit number: a wider one is refused, never stored.
    XmlAnswer wide = set(std::nullopt, 1LL << 32);
    EXPECT_EQ(wide.failure(), (GenericFailure{1, "XML Message unserialization failed."}));
    EXPECT_EQ(stored("bDefaultCCServices"), "none");

    XmlAnswer noOption = set(std::nullopt, std::nullopt, kAdmin, false);
    EXPECT_EQ(noOption.failure(), (GenericFailure{1, "XML Message unserialization failed."}));

    Envelope env;
    env->userId = kAdmin;
    EXPECT_EQ(callXmlText("onMsgSetCloudConnectorConfig", "<broken", env).failure(),
              (GenericFailure{1, "XML Message unserialization failed."}));
}

TEST_F(CloudConnectorConfig, AFailedWriteKeepsTheOneBeforeIt) {
    FailingWrite fault("QZGlobalParam", 2);
    const XmlAnswer answer = set(1, 4);
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "Failed to save properties to Halvorn table.\n"}));
    EXPECT_EQ(stored("bEnableCCServices"), "1");
    EXPECT_EQ(stored("bDefaultCCServices"), "none");
}

}  // namespace cloud_connector_config_test
