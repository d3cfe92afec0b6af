#include "security/CompanyCleanup.h"
#include "tests/support/DeletionFixture.h"
#include "tests/support/RecordedChanges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace listed_backup_set_deletion_test {

// Company 9, marked for deletion, owns backup set 201 of alpha's File
// System agent (subclients 2010 and 2011); backup set 200 is not its own.
class ListedBackupSetDeletion : public DeletionFixture {
protected:
    void SetUp() override {
        DeletionFixture::SetUp();
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, serviceType, enabled, flags) VALUES (9, 'acme', "
            "'Acme', 5, 0, 2)");
    }
    static void owns(const std::vector<long long>& backupSets) {
        for (long long id : backupSets)
            sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (9, 6, ?1)", {id});
    }
    static long long subclientsOf(int backupSet) {
        return number("SELECT COUNT(*) FROM APP_Application WHERE backupSet = ?1", {backupSet});
    }
};

// The console's deletion, as the request's user: the set's rows and its audit.
TEST_F(ListedBackupSetDeletion, TheCompanysBackupSetsGoByRequest) {
    owns({201});
    EXPECT_EQ(DeleteCompanyBackupsets(9, "Acme", static_cast<int>(kAdmin)), 0);
    EXPECT_EQ(subclientsOf(201), 0);
    EXPECT_EQ(subclientsOf(200), 2);
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000046 user 1 entity 4:33",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (Windows File System)",
                                    "  550000D0 0 0 0x550000D0 (set-201)",
                                }));
}

// A set that cannot go fails the stage and keeps the others listed.
TEST_F(ListedBackupSetDeletion, AFailureDeletesNothing) {
    const struct {
        const char* what;
        std::vector<long long> owned;
        uint32_t user;
        long long left201;
    } cases[] = {
        {"no such backup set", {201, 9999}, kAdmin, 2},
        {"a user without rights", {201}, kAlice, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM App_CompanyEntities");
        owns(c.owned);
        EXPECT_EQ(DeleteCompanyBackupsets(9, "Acme", static_cast<int>(c.user)), 1);
        EXPECT_EQ(subclientsOf(201), c.left201);
        EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits"), 0);
    }
    EXPECT_EQ(subclientsOf(200), 2);
}

}  // namespace listed_backup_set_deletion_test
