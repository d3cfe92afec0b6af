#include "entity/commit/EntityCommitHandlers.h"
#include "platform/db/DBtran.h"
#include "platform/db/DbSql.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace storage_policy_audit_test {

using Params = std::vector<std::pair<long long, std::string>>;

class StoragePolicyAuditTest : public SubclientEditFixture {
protected:
    static constexpr long kOtherInstance = 7;

    void SetUp() override {
        SubclientEditFixture::SetUp();
        seedInstance(kOtherInstance, "nightly");
    }

    int audit(long newPolicy, long oldPolicy, long instance, long backupSet, long subclient, const char* setName,
              DBtran* tran = nullptr) {
        char client[] = "alpha", agent[] = "File System";
        std::string name = setName ? setName : "";
        return EntityCommitHandlers::of(WholeApp().app())
            .createAuditTrailWhenChangeStoragePolicy(2, kAdmin, newPolicy, oldPolicy, client, agent, instance,
                                                     backupSet, subclient, nullptr, nullptr, nullptr,
                                                     setName ? name.data() : nullptr, tran);
    }

    // The parameters of the newest audit record: message id and text.
    static Params lastParams() {
        std::vector<DbRow> rows = ::rows(
            "SELECT p.messageId, p.text FROM EvGuiAuditParams p WHERE p.auditKey = (SELECT recordKey "
            "FROM EvGuiAudits WHERE operation = 1409286153 ORDER BY rowid DESC LIMIT 1) ORDER BY "
            "p.position");
        Params params;
        for (const DbRow& row : rows) params.emplace_back(row[0].asInt64(), row[1].asText());
        return params;
    }
};

TEST_F(StoragePolicyAuditTest, RecordsTheEntityAndBothPoliciesByName) {
    const auto entry = [](long long id, const std::string& argument) {
        char text[32];
        std::snprintf(text, sizeof text, "0x%08llX", id);
        return std::make_pair(id, std::string(text) + " (" + argument + ")");
    };
    const auto client = entry(0x550000CA, "alpha"), agent = entry(0x550000CE, "File System");
    struct Case {
        const char* name;
        long newPolicy, oldPolicy, instance, backupSet, subclient;
        const char* setName;
        Params params;
    };
    const Case cases[] = {
        {"a subclient's policy",
         3,
         1,
         KZ_DEFAULT_INSTANCE_ID,
         kWeekly,
         docs,
         "ignored",
         {client, agent, entry(0x550000D0, "weekly"), entry(0x550000D3, "docs"), entry(0x5500001A, "Not Assigned"),
          entry(0x5500001D, "Gold Policy")}},
        {"a policy the archive manager does not know",
         77,
         0,
         KZ_DEFAULT_INSTANCE_ID,
         0,
         0,
         nullptr,
         {client, agent, entry(0x5500001A, "Not Assigned"), entry(0x5500001D, "ArchiveGroup 77")}},
        {"a backup set named by name, of another instance",
         1,
         3,
         kOtherInstance,
         0,
         0,
         "replicated",
         {client, agent, entry(0x550000CF, "nightly"), entry(0x550000D1, "replicated"),
          entry(0x5500001A, "Gold Policy"), entry(0x5500001D, "Not Assigned")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(audit(c.newPolicy, c.oldPolicy, c.instance, c.backupSet, c.subclient, c.setName), 0);
        EXPECT_EQ(lastParams(), c.params);
    }
}

TEST_F(StoragePolicyAuditTest, GoesWithTheCallersTransaction) {
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0) << tran.errorText();
    EXPECT_EQ(audit(3, 1, KZ_DEFAULT_INSTANCE_ID, kWeekly, docs, nullptr, &tran), 0);
    ASSERT_EQ(tran.rollbackTran(), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits WHERE operation = 1409286153"), 0);
}

}  // namespace storage_policy_audit_test
