#include "msg/App.h"
#include "msg/KzEntities.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tools/CommandExpansion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace command_expansion_test {

namespace Entity = KzEntities::GenericEntityFields;

// Client alpha (5) installed in /opt/x with its log folder kept as a
// registry key, the server's client (2), Brankel bz (8) and client group 9.
class CommandExpansion : public ServerDbTest {
protected:
    void SetUp() override {
        ServerDbTest::SetUp();
        seedClient(2, "server").host("server.lan");
        seedClient(5, "alpha").host("alpha.lan");
        seedClient(8, "bz").host("bz.lan");
        sql("INSERT INTO APP_Platform (clientId, platformType, install_dir) VALUES (5, 4, '/opt/x'), "
            "(2, 1, '/opt/server'), (8, 2, '/opt/bz')");
        seedClientGroup(9, "web servers");
        sql("INSERT INTO KzEntityRegistryKeys (entityType, entityId, keyPath, keyName, valueType, value) VALUES "
            "(3, 5, 'EventManager', 'dEVLOGDIR', 'STRING', '/var/log/x')");
    }

    static KzEntities::GenericEntity entity(int64_t type, int64_t id) {
        KzEntities::GenericEntity e;
        e.setint64(Entity::entityType, type);
        if (type == 3) e.setint64(Entity::clientId, id);
        if (type == 11) e.setint64(Entity::mediaAgentId, id);
        if (type == 28) e.setint64(Entity::clientGroupId, id);
        return e;
    }
    static std::vector<App::ArgNameValue> arguments(const std::vector<std::pair<std::string, std::string>>& given) {
        std::vector<App::ArgNameValue> list;
        for (const auto& [name, value] : given) {
            App::ArgNameValue a;
            a.setstring(App::ArgNameValueFields::name, name);
            a.setstring(App::ArgNameValueFields::value, value);
            list.push_back(a);
        }
        return list;
    }
    // The expansion of `text` and the number of arguments it took.
    static std::pair<std::string, long> expand(const std::string& text, const std::vector<App::ArgNameValue>& args,
                                               KzEntities::GenericEntity target) {
        std::string out = "<";
        ToolArgument next = args.begin();
        EXPECT_EQ(expandCommandParam(next, args.end(), text, out, &target), 1);
        return {out.substr(1), static_cast<long>(next - args.begin())};
    }
};

TEST_F(CommandExpansion, TextsExpand) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> args;
        const char* expected;
        long taken;
    };
    const Case cases[] = {
        {"plain text", {}, "plain text", 0},
        {"cost \\$5", {}, "cost $5", 0},
        {"a\\\\b", {}, "a\\b", 0},
        {"C:\\tmp", {}, "C:\\tmp", 0},
        {"x$$y", {{"a", "1"}}, "xy", 0},
        {"x$$y", {{"", "empty"}}, "xemptyy", 1},
        {"$%%$", {{"%%", "no"}}, "", 0},
        {"echo $unterminated", {}, "echo $unterminated", 0},
        {"echo $un\\$terminated \\\\", {}, "echo $un$terminated \\", 0},
        {"$%CLIENT_NAME%$ -v", {}, "alpha -v", 0},
        {"%CLIENT_NAME%", {}, "%CLIENT_NAME%", 0},
        {"$%CLIENT_NET_HOSTNAME%$:$%CLIENT_INSTALL_DIR%$:$%INSTALLDIR%$:$%LOGFILE%$",
         {},
         "alpha.lan:/opt/x:/opt/x:/var/log/x",
         0},
        {"$%NO_SUCH%$!", {}, "!", 0},
        {"$%\\%$", {{"%\\%", "arg"}}, "arg", 1},
        {"cd \"$dir$\"", {{"dir", "C:\\tmp\\"}}, "cd \"C:\\tmp\\\\\"", 1},
        {"cd \"$dir$\"", {{"dir", "C:\\tmp\\\\"}}, "cd \"C:\\tmp\\\\\"", 1},
        {"cd $dir$ x", {{"dir", "C:\\tmp\\"}}, "cd C:\\tmp\\ x", 1},
        {"$a$ $b$", {{"a", "1"}, {"b", "2"}}, "1 2", 2},
        {"$a$ $b$", {{"b", "2"}, {"a", "1"}}, " 2", 1},
        {"$b$ $a$", {{"b", "2"}, {"a", "1"}}, "2 1", 2},
        {"$na\\$me$", {{"na\\$me", "v"}}, "v", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expand(c.text, arguments(c.args), entity(3, 5)), std::make_pair(std::string(c.expected), c.taken))
            << c.text;
}

TEST_F(CommandExpansion, SpecialVariablesFollowTheEntity) {
    struct Case {
        KzEntities::GenericEntity target;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {entity(1, 0), "$%CLIENT_NAME%$ $%INSTALLDIR%$", "server /opt/server"},
        {entity(11, 8), "$%CLIENT_NAME%$ $%INSTALLDIR%$", "bz /opt/bz"},
        {entity(28, 9), "[$%CLIENT_NAME%$][$%CLIENT_GROUP_NAME%$][$%INSTALLDIR%$]", "[][web servers][]"},
        {entity(3, 5), "[$%CLIENT_GROUP_NAME%$]", "[]"},
        {entity(17, 5), "[$%CLIENT_NAME%$]", "[]"},
        {entity(11, 8), "[$%LOGFILE%$]", "[]"},  // no key kept
    };
    for (const Case& c : cases) EXPECT_EQ(expand(c.text, {}, c.target).first, c.expected) << c.text;
}

TEST_F(CommandExpansion, TheQuoteRuleCountsTrailingBackslashes) {
    for (const auto& [value, odd] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"a", false}, {"a\\", true}, {"a\\\\", false}, {"\\\\\\", true}})
        EXPECT_EQ(isformatDoubleQuote(value), odd) << value;
    std::string value;
    KzEntities::GenericEntity client = entity(3, 5);
    EXPECT_FALSE(convertSpeacialVar("%CLIENT_NAME%", value, nullptr));
    EXPECT_TRUE(convertSpeacialVar("%CLIENT_NAME%", value, &client));
    EXPECT_EQ(value, "alpha");
}

}  // namespace command_expansion_test
