// The client-group quota limit switch: read, set (audited on change only),
// refused to a caller who may not manage the Halvorn, and a failing store.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "msg/App.h"
#include "platform/event/EvEvent.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace quota_limit_switch_test {

namespace Answer = App::QuotaLimitsRespFields;

// Everything one answer says, compared as a whole. An absent switch (nullopt) differs from a
// switch of 0, so a test also fails when an answer carries a switch it should leave out.
struct Outcome {
    long long code;
    std::string text;
    std::optional<int64_t> enabled;  // the switch the answer carries
    bool operator==(const Outcome& other) const {
        return std::tie(code, text, enabled) == std::tie(other.code, other.text, other.enabled);
    }
};

class QuotaLimitSwitch : public RightsFixture {
protected:
    // Every test starts as console 1, for which the set tests expect success. The refusal test
    // moves the same envelope to console 10.
    void SetUp() override {
        RightsFixture::SetUp();
        envelope.console(1);
    }

    // Type 1 reads the switch and type 2 sets it. An omitted argument leaves its field unset
    // rather than zero, so call(2) is a set without a value, while call(2, 0) turns the switch
    // off.
    Outcome call(std::optional<int64_t> type, std::optional<int64_t> value = std::nullopt) {
        App::QuotaLimitsReq request;
        if (type) request.setint64(App::QuotaLimitsReqFields::requestType, *type);
        if (value) request.setint64(App::QuotaLimitsReqFields::value, *value);
        return outcomeOf(callXml("onMsgQuotaLimitsReq", request, envelope));
    }
    // The handler's own result must be 0 even for a refusal, because the error travels inside the
    // answer's generic response. The checks are EXPECT since ASSERT needs a void function, so
    // decoding goes on after a failed one.
    static Outcome outcomeOf(const XmlAnswer& answer) {
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<App::QuotaLimitsResp>();
        EXPECT_TRUE(response.isSet(Answer::response)) << answer.xml;
        auto* generic = response.getObjectAccessor<App::GenericResp>(true, Answer::response);
        Outcome outcome{generic->getint64(App::GenericRespFields::errorCode),
                        generic->getstring(App::GenericRespFields::errorMessage), std::nullopt};
        if (response.isSet(Answer::enabled)) outcome.enabled = response.getint64(Answer::enabled);
        return outcome;
    }

    // Writes the parameter directly, without going through the handler. A failed ASSERT here
    // returns from this helper only; the calling test still runs on.
    static void store(bool on) { ASSERT_EQ(KZGlobalParam().setEnableClientGroupQuotaLimit(on), 0); }
    // Reads the parameter directly, so a set is checked against the store and not against the
    // handler's answer. A failed read fails the test.
    static bool stored() {
        bool on = false;
        EXPECT_EQ(KZGlobalParam().getEnableClientGroupQuotaLimit(on), 0);
        return on;
    }
    static std::string localized(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

    Envelope envelope;
};

TEST_F(QuotaLimitSwitch, GetAnswersTheSwitchWithCodeZero) {
    // Both values are tried so that a handler with a fixed answer cannot pass.
    for (bool on : {false, true}) {
        store(on);
        EXPECT_EQ(call(1), (Outcome{0, "", on ? 1 : 0}));
    }
}

// A switch never stored is off; one whose stored text is not a switch cannot
// be read: a get fails with the store's code, a set counts it as off.
TEST_F(QuotaLimitSwitch, AnUnstoredSwitchIsOffAnUnreadableOneFailsAGet) {
    // This has to come before anything in the test stores the switch.
    EXPECT_EQ(call(1), (Outcome{0, "", 0}));
    // Goes through the setter by name, since the typed one takes a bool and could not store such
    // text.
    ASSERT_EQ(KZGlobalParam().set("EnableClientGroupQuotaLimit", "maybe"), 0);
    EXPECT_EQ(call(1), (Outcome{KZGP_BAD_VALUE, localized(Msg::GUIMSG_GENERIC_FAILURE), std::nullopt}));
    // The unreadable text counts as off, so setting 0 changes nothing and leaves no audit. Setting
    // 1 afterwards is a change from off and gives the two audit lines below.
    EXPECT_EQ(call(2, 0), (Outcome{0, "", std::nullopt}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(call(2, 1), (Outcome{0, "", std::nullopt}));
    EXPECT_TRUE(stored());
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "540001EE user 1 entity 0:0",
                                    "  5500056D 0 0 Client group quota limits enabled",
                                }));
}

TEST_F(QuotaLimitSwitch, SetWritesAndAuditsOnlyAChange) {
    struct Case {
        const char* name;
        bool before;
        // The value as sent, which may be other than 0 or 1. Changes are judged on the switch, not
        // the number: 5 on a switch that is already on leaves no audit.
        int64_t value;
        bool after;
        std::vector<std::string> audits;
    };
    const Case cases[] = {
        {"on",
         false,
         1,
         true,
         {
             "540001EE user 1 entity 0:0",
             "  5500056D 0 0 Client group quota limits enabled",
         }},
        {"any non-zero value is on",
         false,
         5,
         true,
         {
             "540001EE user 1 entity 0:0",
             "  5500056D 0 0 Client group quota limits enabled",
         }},
        {"off",
         true,
         0,
         false,
         {
             "540001EE user 1 entity 0:0",
             "  5500056E 0 0 Client group quota limits disabled",
         }},
        {"already on", true, 5, true, {}},
        {"already off", false, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.before);
        // Drops what earlier cases recorded; otherwise the second case would see the first one's
        // audit lines as well as its own.
        forgetRecords();
        EXPECT_EQ(call(2, c.value), (Outcome{0, "", std::nullopt}));
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(recordedAudits(), c.audits);
    }
}

TEST_F(QuotaLimitSwitch, BadRequestsAreRefusedWithoutAChange) {
    // Starts from off so that a refused request whose value of 1 was written anyway would show up
    // in stored().
    store(false);
    const std::string xmlError = localized(Msg::GUIMSG_XMLERROR);
    EXPECT_EQ(call(3, 1), (Outcome{1, xmlError, std::nullopt}));
    EXPECT_EQ(call(std::nullopt, 1), (Outcome{1, xmlError, std::nullopt}));
    // A set without a value is refused, not read as a request to turn the switch off.
    EXPECT_EQ(call(2), (Outcome{1, xmlError, std::nullopt}));
    EXPECT_FALSE(stored());
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// A message layer that cannot start and a request that does not decode are
// answered with their own codes.
TEST_F(QuotaLimitSwitch, MessageLayerFailuresAnswerTheirOwnCodes) {
    App::QuotaLimitsReq undecoded;
    // Takes the expected code from the decoder itself, using the same broken text that the
    // expected log line quotes, so no decoder code is written into the test.
    const long long decoderCode = XMLDecoder().unSerialize(undecoded, "<not-xml", nullptr);
    // The code must differ from 0 (success) and from 1 (the code of the refused requests above),
    // or the comparison below could not tell a decoding failure from either of them.
    ASSERT_NE(decoderCode, 0);
    ASSERT_NE(decoderCode, 1);
    struct Case {
        const char* name;
        bool failInitialize;
        long long code;
        unsigned long message;
        const char* line;  // logged whole, or null
    };
    const Case cases[] = {
        {"the message layer cannot start", true, FkError::InitializeFailed, Msg::GUIMSG_XML_MESSAGE_INIT_FAILED_ERR,
         nullptr},
        {"the request does not decode", false, decoderCode, Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR,
         "Failed to unserialize XML request [<not-xml]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MessageLayerFailure failure =
            callWithMessageLayerFailure("onMsgQuotaLimitsReq", envelope, c.failInitialize);
        EXPECT_EQ(outcomeOf(failure.answer), (Outcome{c.code, localized(c.message), std::nullopt}));
        if (c.line) {
            EXPECT_TRUE(failure.logged(c.line, c.line));
        }
    }
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// Setting needs the management of the Halvorn; reading does not.
TEST_F(QuotaLimitSwitch, OnlyAHalvornManagerSetsTheSwitch) {
    store(false);
    envelope.console(10);
    const Outcome refused = call(2, 1);
    // The wording of the refusal is left open; it only has to be there.
    EXPECT_EQ(refused.code, 1);
    EXPECT_FALSE(refused.text.empty());
    EXPECT_FALSE(stored());
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    // The console that was just refused can still read, and the 0 it gets confirms that the switch
    // stayed off.
    EXPECT_EQ(call(1), (Outcome{0, "", 0}));
}

TEST_F(QuotaLimitSwitch, AFailedWriteLeavesTheSwitchUnaudited) {
    store(false);
    Outcome outcome;
    {
        // The initial store(false) has to succeed, so it comes before the fault. The inner block
        // ends the fault's lifetime before the switch is read back, and the outcome is declared
        // outside so that it outlasts the block.
        FailingWrite fault("QZGlobalParam", 1);
        outcome = call(2, 1);
    }
    // Any non-zero code will do, but the text must be the generic failure message, as for an
    // unreadable switch.
    EXPECT_NE(outcome.code, 0);
    EXPECT_EQ(outcome.text, localized(Msg::GUIMSG_GENERIC_FAILURE));
    EXPECT_FALSE(stored());
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

}  // namespace quota_limit_switch_test
