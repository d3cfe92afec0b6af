// The DR plans' settings: the get with its defaults, the set with its
// rights, its transaction and a request without settings.

#include "msg/EVGui.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/halvorn/HalvornCaller.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/WriteFaults.h"

#include <string>
#include <vector>

namespace dr_plan_settings_test {

namespace Fields = EVGui::DRPlanSettingsFields;

using halvorn_caller::kAdmin;
using halvorn_caller::kAlice;
// The whole text of the refusal, compared literally by the tests that send as alice; it comes back
// with code -1.
constexpr const char* kNoCapability =
    "User does not have required capability [Administrative Management] for this Halvorn and this operation";
// The order matters: values(), change() and stored() use the same one, so position 2, for example,
// is the client boot timeout in a request, in an answer and in the store.
const char* const kParameters[] = {"DRPlanParallelBootThreadCount", "DRPlanParallelThreadCount",
                                   "DRPlanClientBootTimeout", "DRPlanClientScriptExecutionTimeout"};

class DrPlanSettings : public RightsFixture {
protected:
    static XmlAnswer get() {
        Envelope env;
        halvorn_caller::asCaller(env, kAdmin);
        return callXmlText("handleDRPlanSettingsRequest", "<EVGui_GetDRPlanSettingsReq />", env);
    }
    // An answer without a settings object gives an empty vector, so a failed get shows up as a
    // mismatch against four numbers and not as a null dereference.
    static std::vector<int64_t> values(const XmlAnswer& answer) {
        auto response = answer.decode<EVGui::GetDRPlanSettingsResp>();
        const FkMessageBase* settings = response.getObjectAccessor(false, EVGui::GetDRPlanSettingsRespFields::settings);
        if (!settings) return {};
        return {settings->getint64(Fields::parallelBootThreadCount), settings->getint64(Fields::parallelThreadCount),
                settings->getint64(Fields::clientBootTimeout),
                settings->getint64(Fields::clientScriptExecutionTimeout)};
    }
    // Builds a set request whose four arguments follow the order of kParameters; change(3, 5, 120,
    // 600) is expected to be stored as "3", "5", "120", "600". Passing true to the accessor
    // creates the settings object, which a default-constructed request lacks.
    static EVGui::SetDRPlanSettingsReq change(int64_t boot, int64_t threads, int64_t bootTimeout, int64_t script) {
        EVGui::SetDRPlanSettingsReq request;
        auto* settings =
            request.getObjectAccessor<EVGui::DRPlanSettings>(true, EVGui::SetDRPlanSettingsReqFields::settings);
        settings->setint64(Fields::parallelBootThreadCount, boot);
        settings->setint64(Fields::parallelThreadCount, threads);
        settings->setint64(Fields::clientBootTimeout, bootTimeout);
        settings->setint64(Fields::clientScriptExecutionTimeout, script);
        return request;
    }
    static XmlAnswer set(const EVGui::SetDRPlanSettingsReq& request, uint32_t user = kAdmin) {
        Envelope env;
        halvorn_caller::asCaller(env, user);
        return callXml("handleDRPlanSettingsRequest", request, env);
    }
    // Reads the parameters directly and not through the handler, so a fault in the get cannot hide
    // one in the set. A parameter that was never stored leaves the "-" in place, which tells it
    // apart from a stored "0" or an empty text.
    static std::vector<std::string> stored() {
        std::vector<std::string> texts;
        for (const char* name : kParameters) {
            std::string value = "-";
            KZGlobalParam().get(name, value);
            texts.push_back(value);
        }
        return texts;
    }
};

TEST_F(DrPlanSettings, GetAnswersTenForWhatWasNeverStored) {
    EXPECT_EQ(values(get()), (std::vector<int64_t>{10, 10, 10, 10}));
    // Two of the four are stored, so defaults and stored values mix in one answer. The stored 0
    // must come back as 0: the default of 10 stands in for a missing parameter, not for a zero.
    KZGlobalParam().set(kParameters[1], 4);
    KZGlobalParam().set(kParameters[3], 0);
    EXPECT_EQ(values(get()), (std::vector<int64_t>{10, 4, 10, 0}));
}

TEST_F(DrPlanSettings, GetFailsOnAValueThatIsNoNumber) {
    // One unreadable value fails the whole get; it is not replaced by the default of 10.
    KZGlobalParam().set(kParameters[2], std::string("soon"));
    EXPECT_EQ(get().failure(), (GenericFailure{KZGP_BAD_VALUE, ""}));
}

TEST_F(DrPlanSettings, SetStoresTheFourAndAnswersSuccess) {
    EXPECT_EQ(set(change(3, 5, 120, 600)).failure(), (GenericFailure{0, "Success"}));
    EXPECT_EQ(stored(), (std::vector<std::string>{"3", "5", "120", "600"}));
    EXPECT_EQ(values(get()), (std::vector<int64_t>{3, 5, 120, 600}));
}

TEST_F(DrPlanSettings, SetIsRefusedOrFailsWithoutWriting) {
    struct Case {
        const char* name;
        uint32_t user;
        bool withSettings;
        GenericFailure answer;
        const char* text = nullptr;  // sent instead of the request when set
    };
    // The undecodable text sent as alice gets the same refusal as her well-formed request, so the
    // right is checked before the settings are decoded. The administrator's request without
    // settings passes that check and fails with its own code, 1.
    for (const Case& c :
         {Case{"no right", kAlice, true, {-1, kNoCapability}},
          Case{"no right, undecodable", kAlice, true, {-1, kNoCapability}, "<EVGui_SetDRPlanSettingsReq><settings"},
          Case{"no settings", kAdmin, false, {1, "The request carries no DR plan settings."}}}) {
        SCOPED_TRACE(c.name);
        Envelope env;
        halvorn_caller::asCaller(env, c.user);
        const XmlAnswer answer = c.text
                                     ? callXmlText("handleDRPlanSettingsRequest", c.text, env)
                                     : set(c.withSettings ? change(1, 2, 3, 4) : EVGui::SetDRPlanSettingsReq(), c.user);
        EXPECT_EQ(answer.failure(), c.answer);
        // The cases share one database, so four dashes here also show that no earlier case left a
        // value behind.
        EXPECT_EQ(stored(), (std::vector<std::string>{"-", "-", "-", "-"}));
    }
}

TEST_F(DrPlanSettings, RefusalRaisesTheDenialAlert) {
    set(change(1, 2, 3, 4), kAlice);
    // The first line is the alert with alice's id 10, the indented one the message it carries. A
    // refusal leaves neither an audit nor an event.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 1020 condition 12 user 10 halvorn 2",
                                        "  53000044 [DR Plan Setttings] [User [alice] does not have the right to "
                                        "[Administrative Management] on [Halvorn [2]]]"}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

TEST_F(DrPlanSettings, ThirdWriteFailingRollsBackTheFirstTwo) {
    // A value stored beforehand makes the rollback visible: the first write turns 7 into 1, and
    // undoing it must bring back 7, not an absent parameter.
    KZGlobalParam().set(kParameters[0], 7);
    {
        // The third write to this table fails. The inner block ends the fault before stored()
        // reads the table.
        FailingWrite fault("QZGlobalParam", 3);
        const GenericFailure answer = set(change(1, 2, 3, 4)).failure();
        EXPECT_NE(answer.first, 0);
        EXPECT_EQ(answer.second, "");
    }
    // The first parameter is 7 again and the second, written as 2 before the failure, is absent
    // again.
    EXPECT_EQ(stored(), (std::vector<std::string>{"7", "-", "-", "-"}));
}

TEST_F(DrPlanSettings, UndecodableSetAndOtherKeysWriteNothing) {
    Envelope env;
    halvorn_caller::asCaller(env, kAdmin);
    // The caller has the right, so this request reaches decoding, where "many" does not fit an
    // integer field. The answer is -1 with an empty text, unlike the refusal, which has the same
    // code but names the capability.
    EXPECT_EQ(callXmlText("handleDRPlanSettingsRequest",
                          "<EVGui_SetDRPlanSettingsReq><settings parallelBootThreadCount=\"many\" />"
                          "</EVGui_SetDRPlanSettingsReq>",
                          env)
                  .failure(),
              (GenericFailure{-1, ""}));
    // A request under a key the handler does not serve comes back unchanged, as the same XML text.
    const std::string other = "<EVGui_GetWebServerListReq />";
    EXPECT_EQ(callXmlText("handleDRPlanSettingsRequest", other, env).xml, other);
    EXPECT_EQ(stored(), (std::vector<std::string>{"-", "-", "-", "-"}));
}

}  // namespace dr_plan_settings_test
