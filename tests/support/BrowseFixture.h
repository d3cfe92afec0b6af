#pragma once
// A small Halvorn for the browse: Halvorns 1, 2 (the local one) and 5; two
// clients, alpha (5) and beta (6); agents, instances and backup sets below
// them, written through the tables and entity classes the system writes.
//   user 1 admin: the administrator
//   user 10 alice: a role on client alpha only, so beta is hidden from her
//   browser session 7 is open, 8 is closed
//
//   alpha (5): File System (33, no instance: "<default>"), Oracle RAC (80)
//              with instances 11 rac-one (backup sets 21 default, 22 hidden)
//              and 12 (hidden), and agent 81 without instances
//   beta (6, status 0x80): File System (33) with instance 13 and backup set 23

#include "entity/browse/BrowseRecords.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/EntityClasses.h"
#include "tests/support/Envelope.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

class BrowseFixture : public ServerDbTest {
protected:
    static constexpr uint32_t kOpenSession = 7;
    static constexpr uint32_t kClosedSession = 8;
    static constexpr uint32_t kAdmin = 1;
    static constexpr uint32_t kAlice = 10;

    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(10, "Alice", "alice");
        seedUser(11, "Bob", "bob");
        seedUser(12, "Off", "off").disabled();
        sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (1, 'Client Admin', '0,2')");
        sql("INSERT INTO UMRoleAssociations (userId, roleId, halvornId, clientId) VALUES (10, 1, 2, 5)");
        seedSession(7, 1);
        seedSession(8, 1).closed();
        seedHalvorn(1, "Remote");
        seedHalvorn(2, "Halvorn One").guid("8c4e11d2-guid");
        seedHalvorn(5, "Other");
        seedClient(5, "alpha").host("alpha.lan").os(1).release(16).description("first client");
        seedClient(6, "beta").host("beta.lan").os(2).status(128).release(15).description("");
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (33, 'Windows File System', 'File System'), "
            "(80, 'Oracle RAC', 'Oracle RAC Database'), (81, 'Unix Agent', 'Unix')");
        seedAgent(5, 33);
        seedAgent(5, 80);
        seedAgent(5, 81);
        seedAgent(6, 33);
        seedInstance(11, "rac-one");
        seedInstance(12, "rac-two");
        seedInstance(13, "beta-fs");
        seedBackupSet(21, "defaultBackupSet").status(8);
        seedBackupSet(22, "archive");
        seedBackupSet(23, "beta-set").status(8);
        seedSubclient(5, 80, 11, 21, "default");
        seedSubclient(5, 80, 11, 22, "logs");
        seedSubclient(5, 80, 12, 21, "other");
        seedSubclient(6, 33, 13, 23, "default");
        Instance hiddenInstance(12);
        ASSERT_EQ(hiddenInstance.setHidden(), 0);
        ASSERT_EQ(hiddenInstance.update(), 0);
        BackupSet hiddenSet(22);
        ASSERT_EQ(hiddenSet.setHidden(), 0);
        ASSERT_EQ(hiddenSet.update(), 0);
    }

    static void clientProperty(unsigned long client, const std::string& name, const std::string& value) {
        ClientProperties properties(client);
        ASSERT_EQ(properties.setProperty(ApplProperty(name, ApplProperty::kText, value, 0)), 0) << name;
    }

    // What a list sends of each entry besides the entry itself (the
    // envelope's lookup options).
    enum Expand : unsigned { kEntriesOnly = 0, kChildren = 1, kProperties = 2, kChildrenAndProperties = 3 };

    // Runs the handler named `handler` on a request whose record holds
    // `words` from byte 8 on; a lookup takes `numbers` as its further arguments.
    Reply request(const std::string& handler, std::initializer_list<uint32_t> words, uint32_t user = kAdmin,
                  uint32_t session = kOpenSession, Expand expand = kEntriesOnly,
                  const std::function<void(MessageInfo&)>& adjust = {},
                  const std::vector<unsigned long>& numbers = {}) {
        Envelope env;
        size_t at = 8;
        for (uint32_t word : words) {
            std::memcpy(env->body + at, &word, 4);
            at += 4;
        }
        env->bodyLength = static_cast<uint32_t>(at);
        return run(handler, env, user, session, expand, adjust, numbers);
    }
    // The same on a typed record (entity/browse/BrowseRecords.h).
    template <class Record>
    Reply request(const std::string& handler, const Record& record, uint32_t user = kAdmin,
                  uint32_t session = kOpenSession, Expand expand = kEntriesOnly,
                  const std::function<void(MessageInfo&)>& adjust = {}) {
        Envelope env;
        env.record(record);
        return run(handler, env, user, session, expand, adjust, {});
    }

    // The records of the lists below a client, an agent and an instance.
    static browse::MsgGetAppTypes agentsOf(uint32_t client) {
        browse::MsgGetAppTypes record{};
        record.clientId = client;
        return record;
    }
    static browse::MsgGetInstances instancesOf(uint32_t client, uint32_t appType) {
        browse::MsgGetInstances record{};
        record.clientId = client;
        record.appType = appType;
        return record;
    }
    static browse::MsgGetBackupSets backupSetsOf(uint32_t client, uint32_t appType, uint32_t instance) {
        browse::MsgGetBackupSets record{};
        record.clientId = client;
        record.appType = appType;
        record.instanceId = instance;
        return record;
    }

    Reply run(const std::string& handler, Envelope& env, uint32_t user, uint32_t session, Expand expand,
              const std::function<void(MessageInfo&)>& adjust, const std::vector<unsigned long>& numbers) {
        env.console(user, session);
        env->lookupOptions[0] = (expand & kChildren) ? 1 : 0;
        env->lookupOptions[1] = (expand & kProperties) ? 1 : 0;
        if (adjust) adjust(env.info());
        LegacyAnswer answer = callLegacy(handler, env, numbers);
        lastResult = answer.result;
        return answer.reply;
    }

    static std::vector<uint32_t> ids(const Reply& reply) {
        std::vector<uint32_t> out;
        for (const ReplyItem& item : reply.items()) out.push_back(item.id);
        return out;
    }

    // The {int32, text} record of an item.
    static std::pair<uint32_t, std::string> record(const ReplyItem& item) {
        uint32_t number = 0;
        if (item.data.size() >= 4) std::memcpy(&number, item.data.data(), 4);
        return {number, item.data.size() > 4 ? item.data.substr(4) : std::string()};
    }

    // The names of the entries with item id `entryId`, in order.
    static std::vector<std::string> entryNames(const Reply& reply, uint32_t entryId) {
        std::vector<std::string> names;
        for (const ReplyItem& item : reply.items())
            if (item.id == entryId) names.push_back(record(item).second);
        return names;
    }

    long lastResult = 0;
};
