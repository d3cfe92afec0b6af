// The desktop console's settings block: per client or for the Halvorn, with
// the Halvorn's chaining setting kept in step and the change audited.

#include "msg/EVGui.h"
#include "msg/KZGui.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/ClientGroupFixture.h"
#include "tests/support/HandlerHarness.h"

#include <string>
#include <vector>

namespace desktop_console_properties_test {

namespace Set = EVGui::SetDesktopGuiPropertiesReqFields;
namespace Get = EVGui::GetDesktopGuiPropertiesReqFields;
namespace Resp = EVGui::DesktopGuiPropertiesResponseFields;
namespace Block = EVGui::DesktopGuiPropertiesFields;

constexpr uint32_t kAdmin = 1, kErin = 14;

class DesktopConsoleProperties : public ClientGroupFixture {
protected:
    // The chaining value goes into the block and the override number beside it in the request, so
    // one call can save a block with or without override. The answer comes back undecoded because
    // callers check its result and its decoded fields separately.
    static XmlAnswer set(uint32_t user, int64_t client, int64_t chaining, int64_t overrides) {
        EVGui::DesktopGuiProperties block;
        block.setint64(Block::allowChaining, chaining);
        EVGui::SetDesktopGuiPropertiesReq request;
        request.setint64(Set::clientId, client);
        request.setObjectAccessor(Set::properties, block);
        request.setint64(Set::overrideGlobalSettings, overrides);
        Envelope env;
        env->userId = user;
        return callXml("onMsgSetDesktopGuiProperties", request, env);
    }
    // The override flag and the block's chaining field read back for `client`.
    static std::pair<int64_t, int64_t> get(int64_t client) {
        EVGui::GetDesktopGuiPropertiesReq request;
        request.setint64(Get::clientId, client);
        Envelope env;
        env->userId = kAdmin;
        XmlAnswer answer = callXml("onMsgGetDesktopGuiProperties", request, env);
        EXPECT_EQ(answer.result, 0);
        auto response = answer.decode<EVGui::DesktopGuiPropertiesResponse>();
        auto* block = response.getObjectAccessor<EVGui::DesktopGuiProperties>(false, Resp::properties);
        // A response without a block gives -1, which no case expects, so a missing block cannot
        // pass for chaining switched off (0).
        return {response.getint64(Resp::overrideGlobalSettings), block ? block->getint64(Block::allowChaining) : -1};
    }
    // The value starts at -1 and keeps it when the getter writes nothing; the refused request
    // below relies on that to show that no setting was stored.
    static int chaining() {
        int value = -1;
        KZGlobalParam().getFLRAllowChaining(value);
        return value;
    }
    // The old and the new text of every audit of the settings.
    static std::vector<std::string> audits() {
        return column(
            "SELECT p.text1 || ' -> ' || p.text2 FROM EvGuiAuditParams p JOIN EvGuiAudits a ON a.recordKey = "
            "p.auditKey WHERE a.operation = 0x54000202 ORDER BY a.id");
    }
};

TEST_F(DesktopConsoleProperties, BlocksAreStoredPerClientAndForTheHalvorn) {
    struct Case {
        const char* name;
        int64_t client, chaining, overrides;
        int halvornChaining;
        std::pair<int64_t, int64_t> client3, halvorn;
    };
    // The cases build on one another in this order. Override 5 of the first is read back as 1; the
    // third turns client 3 and the setting to 0 while the Halvorn's own block stays {0, 1} from
    // the second.
    const Case cases[] = {
        {"a client's block turns chaining on for the Halvorn", 3, 1, 5, 1, {1, 1}, {0, 0}},
        {"the Halvorn's block", 0, 1, 1, 1, {1, 1}, {0, 1}},
        {"a client's block without override turns chaining off", 3, 0, 0, 0, {0, 0}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XmlAnswer answer = set(kAdmin, c.client, c.chaining, c.overrides);
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.decode<KZGui::GenericResp>().getint64(KZGui::GenericRespFields::errorCode), 0);
        EXPECT_EQ(chaining(), c.halvornChaining);
        EXPECT_EQ(get(3), c.client3);
        EXPECT_EQ(get(0), c.halvorn);
    }
    const std::vector<std::string> trail = audits();
    ASSERT_EQ(trail.size(), 3u);
    // rfind with position 0 matches just at the start, so the text opens with the arrow and the
    // old side is empty.
    EXPECT_EQ(trail[0].rfind(" -> ", 0), 0u) << "the first block of a client replaces nothing";
    // The third audit replaces client 3's first block. The new block has chaining 0, so a 1 in the
    // text can come from the old side alone.
    EXPECT_NE(trail[2].find("allowChaining=\"1\""), std::string::npos) << trail[2];
}

TEST_F(DesktopConsoleProperties, ARefusedUserChangesNothing) {
    XmlAnswer answer = set(kErin, 3, 1, 1);
    EXPECT_EQ(answer.result, 1);
    auto response = answer.decode<KZGui::GenericResp>();
    EXPECT_EQ(response.getint64(KZGui::GenericRespFields::errorCode), 1);
    EXPECT_FALSE(response.getstring(KZGui::GenericRespFields::errorMessage).empty());
    EXPECT_EQ(chaining(), -1);
    // Reading as the admin gives {0, 0}, the values of a client with no stored block, where a
    // stored one would give {1, 1}.
    EXPECT_EQ(get(3), (std::pair<int64_t, int64_t>{0, 0}));
    EXPECT_TRUE(audits().empty());
    EXPECT_EQ(
        column(
            "SELECT DISTINCT printf('%d/%X', a.condition, c.commentMessageId) FROM EvAlerts a JOIN EvAlertComments c "
            "ON c.alertKey = a.recordKey WHERE a.alertId = 3020 AND c.commentMessageId <> 0"),
        std::vector<std::string>{"12/5300014E"});
}

}  // namespace desktop_console_properties_test
