// Notification messages, their default texts and token sections, and the
// run-command action of a rule (alert type 3, the fixture's default texts).

#include "msg/Common.h"
#include "platform/db/DBtran.h"
#include "platform/log/EvDebug.h"
#include "security/alerts/AlertMsgManager.h"
#include "tests/security/alerts/AlertFixture.h"
#include "tests/support/Outcome.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace alert_notifications_test {

namespace Detail = KZGui::AlertDetailFields;
namespace Item = KZGui::AlertListItemFields;
namespace Rule = KZGui::AlertRuleDetailFields;
namespace Message = KZGui::AlertNotifMsgFields;
namespace Content = KZGui::NotifMessageContentFields;
namespace Command = KZGui::CmdBrowseInfoFields;

// Messages as type, level and main text.
using Messages = std::vector<std::tuple<int64_t, int64_t, std::string>>;

class AlertNotificationsTest : public AlertFixture {
protected:
    static KZGui::AlertNotifMsg message(int64_t type, int64_t level, const std::string& text) {
        KZGui::AlertNotifMsg m;
        m.setint64(Message::notifType, type);
        m.setint64(Message::escalationLevel, level);
        m.setstring(Message::text, text);
        return m;
    }
    static Messages messagesOf(KZGui::AlertDetail& detail) {
        Messages out;
        if (auto* list = detail.getlistobject<KZGui::AlertNotifMsg>(Detail::notifications, false))
            for (const auto& m : *list)
                out.emplace_back(m.getint64(Message::notifType), m.getint64(Message::escalationLevel),
                                 m.getstring(Message::text));
        return out;
    }
    // A rule of criterion 1 naming `types`, with a main text when not empty.
    static KZGui::AlertRuleDetail rule(std::vector<int64_t> types, int operation, const std::string& text = "",
                                       int flags = 0x1) {
        KZGui::AlertRuleDetail rule;
        rule.setlistint64(Rule::notifTypes, types);
        rule.setint64(Rule::notifListOperation, operation);
        rule.setint64(Rule::modificationFlags, flags);
        KZGui::AlertRuleCriterion criterion;
        criterion.setint64(KZGui::AlertRuleCriterionFields::criteriaId, 1);
        rule.setObjectAccessor(Rule::criterion, criterion);
        KZGui::NotifMessageContent content;
        if (!text.empty()) content.setstring(Content::textMessage, text);
        rule.setObjectAccessor(Rule::content, content);
        return rule;
    }
    // A manager whose detail is of alert type 3 and holds `stored`.
    std::unique_ptr<AlertMsgManager> manager(bool modifying, const std::vector<KZGui::AlertNotifMsg>& stored = {},
                                             int previous = 0) {
        auto made = std::make_unique<AlertMsgManager>(m_tran, &envelope.info());
        if (modifying) made->setModification();
        made->previousNotifTypes = previous;
        made->alertDetail.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem)
            ->setObjectAccessor(Item::alertType, idName(3, "Job failed"));
        made->alertDetail.setlistobject(Detail::notifications, stored);
        return made;
    }
    static int64_t mask(AlertMsgManager& m, const FkField& field = Item::notifTypeMask) {
        return m.alertDetail.getObjectAccessor<KZGui::AlertListItem>(true, Detail::listItem)->getint64(field);
    }

    DBtran m_tran;
};

TEST(AlertTokens, SectionsStayForTheirCriteria) {
    struct Case {
        std::string text;
        std::vector<int> ids;
        std::string resolved;
    };
    const Case cases[] = {
        {"a <MsgTokSep 5,7 sev MsgTokSep> b", {7}, "a  sev b"},
        {"a <MsgTokSep 5,7 sev MsgTokSep> b", {3}, "a b"},
        {"a <MsgTokSep 1 end MsgTokSep>", {1}, "a  end "},
        {"a <MsgTokSep 1 end MsgTokSep>", {2}, "a "},
        {"a <MsgTokSep 1 open b", {1}, "a <MsgTokSep 1 open b"},
        {"x y<MsgTokSepMsgTokSep>", {}, "x y<MsgTokSepMsgTokSep>"},
        {"x <MsgTokSep 1MsgTokSep> y", {}, "x <MsgTokSep 1MsgTokSep> y"},
        {"a <MsgTokSep x,1 any MsgTokSep> b", {0}, "a  any b"},
        {"&lt;MsgTokSep 1 x MsgTokSep&gt; y <MsgTokSep 2 z MsgTokSep> w", {1, 2}, " x y  z w"},
        {"&lt;MsgTokSep 1 x MsgTokSep&gt; y <MsgTokSep 2 z MsgTokSep> w", {}, "y w"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(processTokenForAlert(text, c.ids), 1);
        EXPECT_EQ(text, c.resolved) << c.text;
    }
    std::string plainOnly = "&lt;MsgTokSep 1 x MsgTokSep&gt; <MsgTokSep 1 y MsgTokSep> z";
    processTokenForAlert(plainOnly, {1}, false);
    EXPECT_EQ(plainOnly, "&lt;MsgTokSep 1 x MsgTokSep&gt;  y z");
}

TEST_F(AlertNotificationsTest, MessagesOfANewRule) {
    const std::string fifty(50, 'f'), fiftyOne(51, 'g');
    auto withSecond = [](KZGui::AlertRuleDetail r, const std::string& second) {
        r.getObjectAccessor<KZGui::NotifMessageContent>(true, Rule::content)->setstring(Content::secondText, second);
        return r;
    };
    struct Case {
        const char* what;
        KZGui::AlertRuleDetail rule;
        bool done;
        Messages messages;
        std::string second, error;
        const char* detail;  // the whole detail afterwards
    };
    const Case cases[] = {
        {"a default text has its sections resolved",
         rule({4}, 1),
         true,
         {{4, 1, "Job <JOB ID>  failed on <CLIENT>"}},
         "",
         "",
         R"(<KZGui_AlertDetail>
  <listItem notifTypeMask="4">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="4" escalationLevel="1" localeId="0" f4_4="0" text="Job &lt;JOB ID&gt;  failed on &lt;CLIENT&gt;" f9_15="0" />
</KZGui_AlertDetail>
)"},
        {"a given text is stored as given",
         rule({4}, 1, "Mine <MsgTokSep 9 x MsgTokSep>"),
         true,
         {{4, 1, "Mine <MsgTokSep 9 x MsgTokSep>"}},
         "",
         "",
         R"(<KZGui_AlertDetail>
  <listItem notifTypeMask="4">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="4" escalationLevel="1" localeId="0" f4_4="0" text="Mine &lt;MsgTokSep 9 x MsgTokSep&gt;" f9_15="0" />
</KZGui_AlertDetail>
)"},
        {"a second text of 50 characters takes the default",
         withSecond(rule({1}, 1), fifty),
         true,
         {{1, 1, "Job failed now"}},
         "Long text",
         "",
         R"(<KZGui_AlertDetail>
  <listItem notifTypeMask="1">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="1" escalationLevel="1" localeId="0" f4_4="0" text="Job failed now" secondText="Long text" f9_15="1" />
</KZGui_AlertDetail>
)"},
        {"a second text of 51 characters is kept",
         withSecond(rule({1}, 1), fiftyOne),
         true,
         {{1, 1, "Job failed now"}},
         fiftyOne,
         "",
         R"(<KZGui_AlertDetail>
  <listItem notifTypeMask="1">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="1" escalationLevel="1" localeId="0" f4_4="0" text="Job failed now" secondText="ggggggggggggggggggggggggggggggggggggggggggggggggggg" f9_15="1" />
</KZGui_AlertDetail>
)"},
        {"a type a new rule may not name",
         rule({1, 2}, 1),
         false,
         {{1, 1, "Job failed now"}},
         "",
         "These notification types cannot be set on a new alert: [2: Pager notification , ]",
         R"(<KZGui_AlertDetail>
  <listItem>
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="1" escalationLevel="1" localeId="0" f4_4="0" text="Job failed now" secondText="Long text" f9_15="1" />
</KZGui_AlertDetail>
)"},
        {"a mask of only 0x20000",
         rule({0x20000}, 1, "x"),
         false,
         {{0x20000, 1, "x"}},
         "",
         "The alert rule has no notification type.",
         R"(<KZGui_AlertDetail>
  <listItem>
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="131072" escalationLevel="1" localeId="0" f4_4="0" text="x" f9_15="1" />
</KZGui_AlertDetail>
)"},
        {"a type without default text", rule({8}, 1), false, {}, "", "", R"(<KZGui_AlertDetail notifications="">
  <listItem>
    <alertType id="3" name="Job failed" />
  </listItem>
</KZGui_AlertDetail>
)"},
        {"a workflow text that does not decode",
         rule({0x10000}, 1, "not xml"),
         false,
         {},
         "",
         "",
         R"(<KZGui_AlertDetail notifications="">
  <listItem>
    <alertType id="3" name="Job failed" />
  </listItem>
</KZGui_AlertDetail>
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = manager(false);
        EXPECT_EQ(m->setNotifMsgs(c.rule), c.done);
        EXPECT_EQ(messagesOf(m->alertDetail), c.messages);
        EXPECT_EQ(m->errorMsg, c.error);
        EXPECT_EQ(withStableNames(xmlLines(m->alertDetail.getSerializedXMLString(true))), c.detail);
        if (!c.second.empty()) {
            EXPECT_EQ(m->alertDetail.getlistobject<KZGui::AlertNotifMsg>(Detail::notifications, true)
                          ->at(0)
                          .getstring(Message::secondText),
                      c.second);
        }
    }
}

// A modify may name every type: each message carries its type's send flag
// (9/15) and its second text where the type has one.
TEST_F(AlertNotificationsTest, EveryTypeOfAModifyCarriesItsSendFlag) {
    KZGui::AlertRuleDetail named = rule(
        {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 4096, 8192, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000},
        2, "<KzEntities_GenericEntity clientName=\"w\" />");
    auto* content = named.getObjectAccessor<KZGui::NotifMessageContent>(true, Rule::content);
    content->setstring(Content::secondText, std::string(51, 's'));
    content->setstring(Content::pagerText, "pager");
    auto m = manager(true);
    EXPECT_TRUE(m->setNotifMsgs(named)) << m->errorMsg;
    EXPECT_EQ(m->errorMsg, "");
    EXPECT_EQ(withStableNames(xmlLines(m->alertDetail.getSerializedXMLString(true))), R"(<KZGui_AlertDetail commands="">
  <listItem notifTypeMask="2078703">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="1" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" secondText="sssssssssssssssssssssssssssssssssssssssssssssssssss" f9_15="1" />
  <notifications notifType="2" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="1" />
  <notifications notifType="4" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="0" />
  <notifications notifType="8" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="0" />
  <notifications notifType="32" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="1" />
  <notifications notifType="64" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="1" />
  <notifications notifType="128" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="1" />
  <notifications notifType="256" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="1" />
  <notifications notifType="512" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" secondText="sssssssssssssssssssssssssssssssssssssssssssssssssss" f9_15="1" />
  <notifications notifType="1024" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="0" />
  <notifications notifType="4096" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="1" />
  <notifications notifType="8192" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" secondText="pager" f9_15="1" />
  <notifications notifType="32768" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="0" />
  <notifications notifType="65536" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" secondText="sssssssssssssssssssssssssssssssssssssssssssssssssss" f9_15="1">
    <entity clientName="w" />
  </notifications>
  <notifications notifType="131072" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="1" />
  <notifications notifType="262144" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="1" />
  <notifications notifType="524288" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="1" />
  <notifications notifType="1048576" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="1" />
</KZGui_AlertDetail>
)");
}

// A new rule may name 0x8000 and a workflow; an overwrite keeps the stored
// content of types 512, 1024 and 0x8000 under the new text.
TEST_F(AlertNotificationsTest, TypesANewRuleMayNameAndContentAnOverwriteKeeps) {
    const auto withLongSecond = [](KZGui::AlertRuleDetail r) {
        r.getObjectAccessor<KZGui::NotifMessageContent>(true, Rule::content)
            ->setstring(Content::secondText, std::string(51, 's'));
        return r;
    };
    auto created = manager(false);
    EXPECT_TRUE(created->setNotifMsgs(
        withLongSecond(rule({0x8000, 0x10000}, 1, "<KzEntities_GenericEntity clientName=\"w\" />"))))
        << created->errorMsg;
    EXPECT_EQ(withStableNames(xmlLines(created->alertDetail.getSerializedXMLString(true))), R"(<KZGui_AlertDetail>
  <listItem notifTypeMask="98304">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="32768" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" f9_15="0" />
  <notifications notifType="65536" escalationLevel="1" localeId="0" f4_4="0" text="&lt;KzEntities_GenericEntity clientName=&quot;w&quot; /&gt;" secondText="sssssssssssssssssssssssssssssssssssssssssssssssssss" f9_15="1">
    <entity clientName="w" />
  </notifications>
</KZGui_AlertDetail>
)");

    std::vector<KZGui::AlertNotifMsg> stored;
    for (const int64_t type : {512, 1024, 0x8000, 4}) {
        KZGui::AlertNotifMsg old = message(type, 1, "old");
        old.setstring(Message::secondText, "old second");
        stored.push_back(old);
    }
    auto overwritten = manager(true, stored);
    EXPECT_TRUE(overwritten->setNotifMsgs(withLongSecond(rule({512, 1024, 0x8000, 4}, 1, "new"))))
        << overwritten->errorMsg;
    EXPECT_EQ(withStableNames(xmlLines(overwritten->alertDetail.getSerializedXMLString(true))), R"(<KZGui_AlertDetail>
  <listItem notifTypeMask="34308">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="512" escalationLevel="1" localeId="0" f4_4="0" text="new" secondText="sssssssssssssssssssssssssssssssssssssssssssssssssss" f9_15="1" />
  <notifications notifType="1024" escalationLevel="1" localeId="0" f4_4="0" text="new" secondText="old second" f9_15="0" />
  <notifications notifType="32768" escalationLevel="1" localeId="0" f4_4="0" text="new" secondText="old second" f9_15="0" />
  <notifications notifType="4" escalationLevel="1" localeId="0" f4_4="0" text="new" f9_15="0" />
</KZGui_AlertDetail>
)");
}

TEST_F(AlertNotificationsTest, MessagesOfAModify) {
    const std::string kOverwrite = " Invalid notification listoperationType it will work as overWrite";
    const std::vector<KZGui::AlertNotifMsg> stored = {message(1, 1, "one"), message(4, 1, "four"),
                                                      message(0x40000, 1, "kept"), message(4, 2, "escalated")};
    struct Case {
        const char* what;
        KZGui::AlertRuleDetail rule;
        Messages messages;
        int64_t mask;
        size_t overwriteLines;  // one per type added by an overwrite, one more for an operation other than 1
        const char* detail;     // the whole detail afterwards
    };
    const Case cases[] = {
        {"the same types a new rule may not name",
         rule({1, 2}, 1, "x"),
         {{0x40000, 1, "kept"}, {4, 2, "escalated"}, {1, 1, "x"}, {2, 1, "x"}},
         0x40003,
         2,
         R"(<KZGui_AlertDetail>
  <listItem notifTypeMask="262147">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="262144" escalationLevel="1" text="kept" />
  <notifications notifType="4" escalationLevel="2" text="escalated" />
  <notifications notifType="1" escalationLevel="1" localeId="0" f4_4="0" text="x" secondText="Long text" f9_15="1" />
  <notifications notifType="2" escalationLevel="1" localeId="0" f4_4="0" text="x" f9_15="1" />
</KZGui_AlertDetail>
)"},
        {"an add keeps a message the level has",
         rule({4}, 2, "new"),
         {{1, 1, "one"}, {4, 1, "four"}, {0x40000, 1, "kept"}, {4, 2, "escalated"}},
         0x40005,
         0,
         R"(<KZGui_AlertDetail>
  <listItem notifTypeMask="262149">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="1" escalationLevel="1" text="one" />
  <notifications notifType="4" escalationLevel="1" text="four" />
  <notifications notifType="262144" escalationLevel="1" text="kept" />
  <notifications notifType="4" escalationLevel="2" text="escalated" />
</KZGui_AlertDetail>
)"},
        {"a delete leaves the previous types less the deleted",
         rule({4}, 3, "x"),
         {{1, 1, "one"}, {0x40000, 1, "kept"}, {4, 2, "escalated"}},
         0x40001,
         0,
         R"(<KZGui_AlertDetail>
  <listItem notifTypeMask="262145">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="1" escalationLevel="1" text="one" />
  <notifications notifType="262144" escalationLevel="1" text="kept" />
  <notifications notifType="4" escalationLevel="2" text="escalated" />
</KZGui_AlertDetail>
)"},
        {"an overwrite keeps 0x40000",
         rule({8}, 1, "eight"),
         {{0x40000, 1, "kept"}, {4, 2, "escalated"}, {8, 1, "eight"}},
         0x40008,
         1,
         R"(<KZGui_AlertDetail>
  <listItem notifTypeMask="262152">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="262144" escalationLevel="1" text="kept" />
  <notifications notifType="4" escalationLevel="2" text="escalated" />
  <notifications notifType="8" escalationLevel="1" localeId="0" f4_4="0" text="eight" f9_15="0" />
</KZGui_AlertDetail>
)"},
        {"an operation of no meaning works as an overwrite",
         rule({8}, 5, "eight"),
         {{0x40000, 1, "kept"}, {4, 2, "escalated"}, {8, 1, "eight"}},
         0x40008,
         2,
         R"(<KZGui_AlertDetail>
  <listItem notifTypeMask="262152">
    <alertType id="3" name="Job failed" />
  </listItem>
  <notifications notifType="262144" escalationLevel="1" text="kept" />
  <notifications notifType="4" escalationLevel="2" text="escalated" />
  <notifications notifType="8" escalationLevel="1" localeId="0" f4_4="0" text="eight" f9_15="0" />
</KZGui_AlertDetail>
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = manager(true, stored, 0x40005);
        EvLogCapture log;
        EXPECT_TRUE(m->setNotifMsgs(c.rule)) << m->errorMsg;
        EXPECT_EQ(messagesOf(m->alertDetail), c.messages);
        EXPECT_EQ(mask(*m), c.mask);
        EXPECT_EQ(withStableNames(xmlLines(m->alertDetail.getSerializedXMLString(true))), c.detail);
        const auto lines = log.lines();
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(), [&](const EvLogLine& line) { return line.text == kOverwrite; }),
            static_cast<long>(c.overwriteLines));
    }
    auto untouched = manager(true, stored, 5);
    EXPECT_TRUE(untouched->setNotifMsgs(rule({8}, 1, "eight", 0x2)));
    EXPECT_EQ(messagesOf(untouched->alertDetail).size(), stored.size());
    EXPECT_EQ(mask(*untouched), 0);
}

TEST_F(AlertNotificationsTest, EscalatedMessagesWriteTheirOwnMask) {
    auto m = manager(true);
    KZGui::AlertRuleAdvancedDetail advanced;
    advanced.setObjectAccessor(KZGui::AlertRuleAdvancedDetailFields::rule, rule({}, 1));
    advanced.setlistint64(KZGui::AlertRuleAdvancedDetailFields::escalatedNotifTypes, {0x20000});
    advanced.setint64(KZGui::AlertRuleAdvancedDetailFields::modificationFlags, 0x4);
    KZGui::NotifMessageContent content;
    content.setstring(Content::textMessage, "later");
    advanced.setObjectAccessor(KZGui::AlertRuleAdvancedDetailFields::escalatedContent, content);
    EXPECT_TRUE(m->setNotifMsgs(advanced));
    EXPECT_EQ(messagesOf(m->alertDetail), (Messages{{0x20000, 2, "later"}}));
    EXPECT_EQ(mask(*m, Item::escalatedNotifTypeMask), 0x20000);
}

TEST_F(AlertNotificationsTest, RunCommandsBecomeTheActionOfTheirLevel) {
    auto info = [](const std::string& path, const std::string& user, const std::string& domain) {
        KZGui::RunCommandInfo run;
        run.setstring(KZGui::RunCommandInfoFields::path, path);
        run.setstring(KZGui::RunCommandInfoFields::secondText, "-v");
        Common::UserPassword account;
        account.setstring(Common::UserPasswordFields::userName, user);
        account.setstring(Common::UserPasswordFields::domainName, domain);
        account.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{"sealed", 5});
        run.setObjectAccessor(KZGui::RunCommandInfoFields::account, account);
        return run;
    };
    struct Case {
        KZGui::RunCommandInfo info;
        bool account;
        std::string name;
        int64_t network;
    };
    const Case cases[] = {
        {info("C:\\run.bat", "", "CORP"), false, "", 0},
        {info("\\\\share\\run.bat", "ann", "CORP"), true, "CORP\\ann", 1},
        {info(" \\\\share\\run.bat", "ann", ""), true, "ann", 0},
    };
    for (const Case& c : cases) {
        auto m = manager(false);
        KZGui::CmdBrowseInfo command = m->ConvertRunCommandInfoToCmdBrowseInfo(c.info);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(command.getint64(Command::kind), 1);
        EXPECT_EQ(command.isSet(Command::hasAccount), c.account);
        EXPECT_EQ(command.getstring(Command::account), c.name);
        EXPECT_EQ(command.getint64(Command::networkPath), c.network);
        EXPECT_EQ(command.getstring(Command::secondText), "-v");
        if (c.account) {
            EXPECT_EQ(command.getpstringobjectByRef(Command::password), (FkProtectedText{"sealed", 1}));
        }
    }
    auto m = manager(false);
    KZGui::AlertRuleDetail withCommand = rule({16}, 1);
    withCommand.setObjectAccessor(Rule::runCommand, info("run.sh", "", ""));
    EXPECT_TRUE(m->setNotifMsgs(withCommand));
    EXPECT_EQ(mask(*m), 16);
    auto& commands = *m->alertDetail.getlistobject<KZGui::CmdBrowseInfo>(Detail::commands, true);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].getint64(Command::escalationLevel), 1);
    m->setModification();
    m->previousNotifTypes = 16 | 1;
    EXPECT_TRUE(m->setNotifMsgs(rule({16}, 3)));
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(mask(*m), 1);

    // An add (operation 2) puts in a command with a path; one without a path adds nothing.
    const struct {
        const char* path;
        const char* detail;
    } adds[] = {{"run.sh", R"(<KZGui_AlertDetail notifications="">
  <listItem notifTypeMask="17">
    <alertType id="3" name="Job failed" />
  </listItem>
  <commands kind="1" escalationLevel="1" networkPath="0" path="run.sh" secondText="-v" />
</KZGui_AlertDetail>
)"},
                {"", R"(<KZGui_AlertDetail commands="" notifications="">
  <listItem notifTypeMask="1">
    <alertType id="3" name="Job failed" />
  </listItem>
</KZGui_AlertDetail>
)"}};
    for (const auto& add : adds) {
        SCOPED_TRACE(add.path);
        auto adding = manager(true);
        adding->previousNotifTypes = 1;
        KZGui::AlertRuleDetail added = rule({16}, 2);
        added.setObjectAccessor(Rule::runCommand, info(add.path, "", ""));
        EXPECT_TRUE(adding->setNotifMsgs(added));
        EXPECT_EQ(withStableNames(xmlLines(adding->alertDetail.getSerializedXMLString(true))), add.detail);
    }
}

TEST_F(AlertNotificationsTest, TheTokenRuleIsReadFromTheRulesProperties) {
    sql("INSERT INTO NTnotificationProp (componentNameId, attrName, attrType, attrVal) VALUES "
        "(40, 'Alert Token Rule Xml', 0, '<TokenRule/>')");
    auto m = manager(false);
    for (const auto& [rule, text] : {std::pair{40, "<TokenRule/>"}, std::pair{41, ""}}) {
        m->ruleId = rule;
        EXPECT_TRUE(m->retrieveTokenRuleForAlert());
        EXPECT_EQ(m->alertDetail.getstring(Detail::tokenRule), text);
    }
}

}  // namespace alert_notifications_test
