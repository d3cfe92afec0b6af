#pragma once
// A server database with the rights fixture's users and readers of what the
// global filter requests store: the lists, the alert comments and the audit
// records.

#include "platform/db/DbSql.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class GlobalFilterFixture : public RightsFixture {
protected:
    static constexpr uint32_t kOpenSession = 7, kClosedSession = 8;

    void SetUp() override {
        RightsFixture::SetUp();
        seedSession(7, 1);
        seedSession(8, 1).closed();
    }

    // The current entries of a list of Halvorn 2, in order.
    static std::vector<std::string> stored(const std::string& list) {
        return column(
            "SELECT value FROM APP_HalvornSetting WHERE halvornId = 2 AND name = ?1 AND modified = 0 ORDER BY "
            "position",
            {list});
    }
    static void store(const std::string& list, const std::vector<std::string>& entries) {
        for (size_t i = 0; i < entries.size(); ++i)
            sql("INSERT INTO APP_HalvornSetting (halvornId, name, position, value) VALUES (2, ?1, ?2, ?3)",
                {list, static_cast<long long>(i), entries[i]});
    }
    // Every audit record: its operation, then each parameter as it reads.
    static std::vector<std::string> audits() {
        return column(
            "SELECT printf('%X', a.operation) || coalesce((SELECT group_concat(' [' || p.text || ']', '') FROM "
            "(SELECT text FROM EvGuiAuditParams WHERE auditKey = a.recordKey ORDER BY position) p), '') FROM "
            "EvGuiAudits a ORDER BY a.id");
    }
    // Every alert: its id and condition, then each comment with its texts.
    static std::vector<std::string> alerts() {
        return column(
            "SELECT printf('%d/%d', a.alertId, a.condition) || coalesce((SELECT group_concat(' ' || c, '') FROM "
            "(SELECT printf('%X', commentMessageId) || coalesce(group_concat(CASE WHEN text = '' THEN NULL ELSE ':' || "
            "text END, ''), '') AS c FROM EvAlertComments WHERE alertKey = a.recordKey GROUP BY sequence ORDER BY "
            "sequence)), "
            "'') FROM EvAlerts a ORDER BY a.id");
    }
};
