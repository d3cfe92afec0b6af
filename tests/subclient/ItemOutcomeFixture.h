#pragma once
// Editor items sent through the property dispatcher on a console's secure
// connection, each run's whole outcome compared with the text a case
// expects: the answer, the rows it changed and its records.

#include "catalogue/items/SubclientEdit.h"
#include "platform/log/EvDebug.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>
#include <string>

class ItemOutcomeFixture : public SubclientEditFixture {
protected:
    // The items that open an edit of `subclient` of `appType` in "weekly".
    static RequestItems editOf(uint32_t appType, uint32_t subclient) {
        RequestItems items = agentItems(3, appType, KZ_DEFAULT_INSTANCE_ID);
        items.u32(itemId(Item::SubclientBackupSet), kWeekly)
            .u32(itemId(Item::BackupSetModifiedTime), weeklyTime())
            .u32(itemId(Item::SubclientId), subclient);
        return items;
    }
    // A subclient `name` of agent type `type` in "weekly", its type known.
    static uint32_t subclientOf(uint32_t type, const std::string& name) {
        sql("INSERT OR IGNORE INTO APP_jOVType (type, name) VALUES (?1, ?2)", {type, "type " + std::to_string(type)});
        return subclientRow(type, name);
    }
    // `items` with `item` holding `value`, then the commit.
    static RequestItems with(RequestItems items, ItemId item, const std::string& value) {
        items.add(itemId(item), value.data(), static_cast<uint32_t>(value.size()))
            .u32(itemId(Item::SubclientCommit), 0);
        return items;
    }
    static std::string text(const std::string& value) { return value + '\0'; }
    static std::string word64(uint64_t value) { return std::string(reinterpret_cast<const char*>(&value), 8); }
    static void store(uint32_t subclient, const std::string& name, const std::string& value) {
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(?1, ?2, 7, ?3, 1, 0)",
            {subclient, name, value});
    }

    // The whole outcome of `items` sent on the console's secure connection;
    // a reply item that reads as a time of the run is that time alone, not
    // also its bytes.
    std::string outcomeOf(const RequestItems& items) {
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession);
        const std::string text =
            outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
        static const std::regex timeItem(R"((\n  \d+ \w+: )[^\n]* \(<time>\)\n)");
        return std::regex_replace(text, timeItem, "$1<time>\n");
    }

    struct Case {
        const char* what;
        std::function<void()> world;  // rows of the case, before its run
        std::function<RequestItems()> request;
        const char* outcome;
        // The request's n-th write of `refusedTable` (of any table when
        // empty) refused during its run; 0: none.
        const char* refusedTable = "";
        int refusedWrite = 0;
        // A line the run logs; null: not checked.
        const char* logged = nullptr;
    };
    // Each case in turn on the world the earlier ones left, the backup sets
    // changed last at one time, so that the time the reply hands back reads
    // alike whenever the run falls.
    template <size_t N>
    void expectOutcomes(const Case (&cases)[N]) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            sql("UPDATE APP_BackupSetName SET modified = " + std::to_string(kWeeklyTime));
            if (c.world) c.world();
            const RequestItems items = c.request();
            std::optional<FailingWrite> refused;
            if (c.refusedWrite) refused.emplace(c.refusedTable, c.refusedWrite);
            std::optional<EvLogCapture> log;
            if (c.logged) log.emplace();
            const std::string actual = outcomeOf(items);
            EXPECT_EQ(actual, c.outcome);
            if (c.logged) {
                EXPECT_TRUE(log->contains(c.logged)) << c.logged;
            }
        }
    }

    SealedConsole console;
};
