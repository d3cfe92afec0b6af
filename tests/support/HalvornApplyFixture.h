#pragma once
// The apply request of the Halvorn properties dialog on the rights world.
//   Halvorn 2, client 2 "server" (server.lan) its central server; clients 5
//   and 6 have the mail package (6 is marked, status 2), 7 does not.
//   Users as RightsFixture: 1 the administrator, 10 alice without the right.
//   Passwords are sealed with a key of the test's own folder.
// apply() sends items from a console with a sealed connection (`console`).

#include "tests/support/HandlerHarness.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"

#include <cstdlib>
#include <string>
#include <vector>

class HalvornApplyFixture : public RightsFixture {
protected:
    static constexpr uint32_t kAdmin = 1, kAlice = 10;

    void SetUp() override {
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        RightsFixture::SetUp();
        seedSession(1, 1);
        seedSession(10, 10);
        seedHalvorn(2, "Halvorn").guid("guid-2");
        seedClient(2, "server").host("server.lan");
        seedClient(5, "mail-a").host("a.lan");
        seedClient(6, "mail-b").host("b.lan").status(2);
        seedClient(7, "files").host("f.lan");
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 24, 1), (6, 24, 1), "
            "(7, 51, 1)");
    }

    void TearDown() override {
        RightsFixture::TearDown();
        unsetenv("KZ_KEY_DIR");
    }

    LegacyAnswer apply(const RequestItems& items, uint32_t user = kAdmin, int count = -1) {
        Envelope env;
        env.console(user, user == kAdmin ? 1 : user);
        console.attach(env);
        items.writeTo(env.info());
        if (count >= 0) env->setItemCount(static_cast<uint32_t>(count));
        return callLegacy("onHalvornParametersReturn", env);
    }

    // Every status the request answered, in order: the status, then its text.
    static std::vector<std::pair<uint32_t, std::string>> statuses(const LegacyAnswer& answer) {
        std::vector<std::pair<uint32_t, std::string>> all;
        for (const ReplyFrame& frame : answer.reply.frames)
            if (frame.kind == 2) all.emplace_back(frame.flushCode, frame.items.empty() ? "" : frame.items[0].data);
        return all;
    }

    // A global parameter's stored text, empty when none.
    static std::string parameter(const std::string& name) {
        const std::vector<std::string> values = column("SELECT value FROM QZGlobalParam WHERE name = '" + name + "'");
        return values.empty() ? "" : values.front();
    }
    static void storeParameter(const std::string& name, const std::string& value) {
        sql("INSERT INTO QZGlobalParam (name, value) VALUES ('" + name + "', '" + value + "')");
    }
    // The message ids of the audit parameters written, in order.
    static std::vector<std::string> auditMessages() {
        return column("SELECT printf('0x%08X', messageId) FROM EvGuiAuditParams ORDER BY rowid");
    }

    // One apply request and what it leaves: the parameters stored before, the
    // items, one parameter after, the answer's status and the audit entries.
    struct StoredCase {
        const char* name;
        std::vector<std::pair<const char*, const char*>> stored;
        RequestItems items;
        const char* parameter;
        const char* value;
        uint32_t status;
        std::vector<std::string> audits;
    };
    // Runs each case on parameters and audit records of its own.
    void expectStored(const std::vector<StoredCase>& cases) {
        for (const StoredCase& c : cases) {
            sql("DELETE FROM QZGlobalParam");
            sql("DELETE FROM EvGuiAuditParams");
            for (const auto& [name, value] : c.stored) storeParameter(name, value);
            const LegacyAnswer answer = apply(c.items);
            EXPECT_EQ(answer.reply.status(), c.status) << c.name << ": " << answer.reply.statusText();
            EXPECT_EQ(parameter(c.parameter), c.value) << c.name;
            EXPECT_EQ(auditMessages(), c.audits) << c.name;
        }
    }

    SealedConsole console;
};
