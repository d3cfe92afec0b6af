// The currency settings: the procedures' documents as the answers, the
// check of the read's document, and the set's two results.

#include "msg/EVGui.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RightsFixture.h"

#include <string>
#include <vector>

namespace currency_settings_test {

constexpr uint32_t kAdmin = 1, kAlice = 10;
constexpr long kXmlUnserializeFailed = 0xB0002;

class CurrencySettings : public RightsFixture {
protected:
    XmlAnswer get(const std::string& text) {
        Envelope env;
        env->userId = kAdmin;
        return callXmlText("onGetCurrencyInfo", text, env);
    }
    XmlAnswer get() { return get(EVGui::CurrencyInfoReq().getSerializedXMLString()); }
    XmlAnswer prefer(const std::string& code, uint32_t user = kAdmin) {
        EVGui::SetPreferredCurrency request;
        request.setstring(EVGui::SetPreferredCurrencyFields::currencyCode, code);
        Envelope env;
        env->userId = user;
        return callXml("setPreferredCurrency", request, env);
    }
    std::string preferred() {
        const XmlAnswer answer = get();
        EXPECT_EQ(answer.result, 0);
        return answer.decode<EVGui::CurrencyInfoResp>().getstring(EVGui::CurrencyInfoRespFields::preferredCurrency);
    }
};

TEST_F(CurrencySettings, TheReadAnswersEveryCurrencyAndThePreferredOne) {
    const XmlAnswer answer = get();
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.xml.rfind("<?xml version='1.0' encoding='utf-8' ?>", 0), 0u) << answer.xml;
    auto response = answer.decode<EVGui::CurrencyInfoResp>();
    const auto* currencies =
        response.getlistobject<EVGui::CurrencyEntry>(EVGui::CurrencyInfoRespFields::currencies, false);
    ASSERT_NE(currencies, nullptr);
    std::vector<std::string> codes;
    for (const auto& currency : *currencies) codes.push_back(currency.getstring(EVGui::CurrencyEntryFields::code));
    EXPECT_EQ(codes, (std::vector<std::string>{"AUD", "CAD", "CHF", "CNY", "EUR", "GBP", "INR", "JPY", "USD"}));
    EXPECT_EQ(response.getstring(EVGui::CurrencyInfoRespFields::preferredCurrency), "");
}

TEST_F(CurrencySettings, TheSetAnswersTheProceduresDocumentAndReturnsZero) {
    XmlAnswer answer = prefer("eur");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{0, ""}));
    EXPECT_EQ(preferred(), "EUR");
    EXPECT_EQ(prefer("GBP").result, 0);
    EXPECT_EQ(preferred(), "GBP");
    EXPECT_EQ(number("SELECT COUNT(*) FROM App_Currency WHERE preferred = 1"), 1);

    // The procedure's refusal is its document, passed on unchecked.
    answer = prefer("XXX");
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.failureAs<EVGui::GenericResp>(), (GenericFailure{1, "The currency [XXX] is not known."}));
    EXPECT_EQ(preferred(), "GBP");
}

TEST_F(CurrencySettings, EveryFailureOfTheSetReturnsOne) {
    XmlAnswer refused = prefer("EUR", kAlice);
    EXPECT_EQ(refused.result, 1);
    EXPECT_EQ(refused.failureAs<EVGui::GenericResp>().first, 1);
    EXPECT_EQ(preferred(), "");

    Envelope env;
    env->userId = kAdmin;
    XmlAnswer broken = callXmlText("setPreferredCurrency", "<broken", env);
    EXPECT_EQ(broken.result, 1);
    EXPECT_EQ(broken.failureAs<EVGui::GenericResp>(), (GenericFailure{1, "XML Message unserialization failed."}));

    sql("DROP TABLE App_Currency");
    XmlAnswer failed = prefer("EUR");
    EXPECT_EQ(failed.result, 1);
    EXPECT_EQ(failed.failureAs<EVGui::GenericResp>().first, 1);
}

TEST_F(CurrencySettings, TheReadNeverAnswersAnotherDocument) {
    XmlAnswer undecodable = get("<broken");
    EXPECT_EQ(undecodable.result, kXmlUnserializeFailed);
    EXPECT_EQ(undecodable.xml, "");

    sql("DROP TABLE App_Currency");  // the procedure fails: no document
    XmlAnswer failed = get();
    EXPECT_EQ(failed.result, kXmlUnserializeFailed);
    EXPECT_EQ(failed.xml, "");
}

}  // namespace currency_settings_test
